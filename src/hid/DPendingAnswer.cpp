#include "hid/DPendingAnswer.h"

#include <utility>

DPendingAnswer::DPendingAnswer(QObject* parent)
    : QObject(parent)
{
    m_deadline.setSingleShot(true);
    // The deadline is the timeout path of a protocol step: a coarse timer
    // could end it early.
    m_deadline.setTimerType(Qt::PreciseTimer);
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish(false); });
}

void DPendingAnswer::cancel()
{
    disconnect(m_answer);
    disconnect(m_gone);
    m_deadline.stop();
    m_done = nullptr;
    m_sender = nullptr;
}

void DPendingAnswer::finish(bool answered)
{
    if (!m_done)
        return;
    // Taken first: the continuation may start the next wait on this object.
    Done done = std::exchange(m_done, nullptr);
    cancel();
    done(answered);
}
