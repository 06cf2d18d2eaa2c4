#pragma once

#include <QObject>

#include <atomic>

// Brings the store's news of a failed background write to the thread this
// object lives on, so the program can tell the user at once rather than at
// the next change, which may never come. Failures that come before the
// signal is delivered are told by one signal: whoever takes the store's
// notes then finds them all.
class DStoreWriteFailureWatch : public QObject
{
    Q_OBJECT

public:
    // Listens from now on; one at a time, since the store holds a single
    // callback.
    explicit DStoreWriteFailureWatch(QObject* parent = nullptr);
    // Stops listening: no call from the store reaches this object afterwards.
    ~DStoreWriteFailureWatch() override;

signals:
    // A background write failed; its NotSaved note waits in the store.
    void writeFailed();

private:
    // On the store's thread.
    static void onWriteFailed(void* context);

    std::atomic<bool> m_signalQueued{false};
};
