#include "support/GuiGapProbe.h"

namespace {
constexpr int kProbeIntervalMs = 5;
}

GuiGapProbe::GuiGapProbe(QObject* parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kProbeIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
}

void GuiGapProbe::start()
{
    m_longestGapMs = 0;
    m_clock.start();
    m_lastMs = 0;
    m_timer.start();
}

void GuiGapProbe::stop()
{
    // What the thread was kept from up to now counts too.
    tick();
    m_timer.stop();
}

void GuiGapProbe::tick()
{
    const qint64 now = m_clock.elapsed();
    m_longestGapMs = qMax(m_longestGapMs, now - m_lastMs);
    m_lastMs = now;
}
