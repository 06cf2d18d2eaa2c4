/*
 * Measures how long the thread that called start went without handling events: a precise timer
 * ticks every 5 ms, each tick records the time since the last one and, from that thread's
 * schedstat file, how much of it the thread spent waiting for a CPU. start resets the figures and
 * opens the file once; stop takes a last reading. Figures are kept in nanoseconds and read out in
 * whole milliseconds.
 */
#include "support/GuiGapProbe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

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

GuiGapProbe::~GuiGapProbe()
{
    // -1 means the file was never opened or could not be.
    if (m_schedStat >= 0)
        ::close(m_schedStat);
}

void GuiGapProbe::start()
{
    // "thread-self" is the thread that opens it, and the descriptor stays
    // with that thread.
    if (m_schedStat < 0)
        m_schedStat = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    m_longestGapNs = 0;
    m_longestHeldNs = 0;
    m_longestHeldRunningNs = 0;
    m_clock.start();
    m_lastNs = 0;
    // cpuTimes returns m_last when it cannot read, so it is zeroed first; a failed read then
    // starts from zero rather than from an earlier run's counts.
    m_last = CpuTimes();
    m_last = cpuTimes();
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
    const qint64 now = m_clock.nsecsElapsed();
    const CpuTimes times = cpuTimes();
    const qint64 gap = now - m_lastNs;
    m_longestGapNs = qMax(m_longestGapNs, gap);
    // The gap less the time spent waiting on a run queue: a 40 ms gap with 30 ms of waiting gives
    // a hold of 10 ms.
    const qint64 held = gap - (times.waitedNs - m_last.waitedNs);
    if (held > m_longestHeldNs) {
        m_longestHeldNs = held;
        // Capped at the hold, so the running share is never reported larger than the hold it
        // belongs to.
        m_longestHeldRunningNs = qMin(held, times.runningNs - m_last.runningNs);
    }
    m_lastNs = now;
    m_last = times;
}

GuiGapProbe::CpuTimes GuiGapProbe::cpuTimes() const
{
    if (m_schedStat < 0)
        return m_last;
    // Time on a CPU, time waiting on a run queue, time slices.
    char text[96] = {};
    // pread at offset 0 reads the file afresh each tick through the one descriptor; the last byte
    // stays zero to end the text for sscanf.
    const ssize_t got = ::pread(m_schedStat, text, sizeof text - 1, 0);
    unsigned long long onCpu = 0;
    unsigned long long waiting = 0;
    if (got <= 0 || std::sscanf(text, "%llu %llu", &onCpu, &waiting) != 2)
        return m_last;
    return CpuTimes{qint64(onCpu), qint64(waiting)};
}

QString GuiGapProbe::summary() const
{
    if (!seesWaitsForCpu())
        return QStringLiteral("the thread held %1 ms (waits for a CPU not known)").arg(longestHeldMs());
    return QStringLiteral("the thread held %1 ms, %2 ms of it running (longest gap %3 ms, waits for a CPU taken out)")
        .arg(longestHeldMs())
        .arg(longestHeldRunningMs())
        .arg(longestGapMs());
}

qint64 GuiGapProbe::allowedHoldMs(qint64 releaseBudgetMs)
{
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer the budget triples: a 50 ms release budget allows 150 ms.
    constexpr qint64 kSanitizedSlowdown = 3;
#else
    constexpr qint64 kSanitizedSlowdown = 1;
#endif
    return releaseBudgetMs * kSanitizedSlowdown;
}
