#pragma once

#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <functional>

// Waits for one answer of a keyboard (a signal of its link) without holding
// the thread: the continuation runs once, from the answer, from the deadline
// passing, or when the sender goes, whichever comes first. Nothing is
// processed on the caller's stack, so nothing of the window can run in the
// middle of the caller's work.
class DPendingAnswer : public QObject
{
    Q_OBJECT

public:
    // answered: the signal came before the deadline.
    using Done = std::function<void(bool answered)>;

    explicit DPendingAnswer(QObject* parent = nullptr);

    // Starts a wait; one still running is dropped without its continuation.
    // With alreadyAnswered the continuation runs at once, before this returns.
    template<typename Sender, typename Signal>
    void start(const Sender* sender, Signal signal, int timeoutMs, bool alreadyAnswered, Done done)
    {
        cancel();
        if (alreadyAnswered || !sender) {
            done(alreadyAnswered);
            return;
        }
        m_done = std::move(done);
        m_sender = sender;
        m_answer = connect(sender, signal, this, [this] { finish(true); });
        m_gone = connect(sender, &QObject::destroyed, this, [this] { finish(false); });
        m_deadline.start(timeoutMs);
    }
    // Drops the running wait; its continuation is not called.
    void cancel();
    bool isWaiting() const { return bool(m_done); }
    // What the running wait listens to, or null.
    const QObject* sender() const { return isWaiting() ? m_sender : nullptr; }

private:
    void finish(bool answered);

    Done m_done;
    const QObject* m_sender = nullptr;
    QMetaObject::Connection m_answer;
    QMetaObject::Connection m_gone;
    QTimer m_deadline;
};
