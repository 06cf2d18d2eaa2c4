#pragma once

#include "sdk/store/StoreFileStamp.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Writes store files: the one place that turns bytes into a store file on
// disk, called at once by the store or, for writes queued here, on a thread
// of the writer's own, so the thread that changed the store never waits for
// the disk.
//
// A write keeps the file's previous version as "<file>.bak" (a hard link,
// else a copy) and then replaces the file whole (StoreFileReplace). Queued writes
// run one at a time, in the order they were queued. A file queued again
// before its earlier write began is written once, with the latest bytes, in
// the place of that latest change; "<file>.bak" then holds the version the
// last write before it left, since the replaced bytes never reached the
// disk. The thread starts with the first queued write and, when the writer
// goes, ends only after writing everything queued.
class StoreFileWriter
{
public:
    enum class Outcome { Written, TooLarge, Failed };

    struct Job
    {
        QString path;
        QByteArray bytes;
        bool keepBackup = true;
        // Cancels the write just before its rename, as a crash there would.
        bool failCommit = false;
    };

    // A queued write that has run. stamp is the file's right after it was
    // written; none when it was not written or is gone already.
    struct Done
    {
        QString path;
        unsigned long long ticket = 0;
        Outcome outcome = Outcome::Failed;
        std::optional<StoreFileStamp> stamp;
        // Why it was not written, as the system put it; empty when the
        // store itself refused.
        QString reason;
    };

    StoreFileWriter();
    StoreFileWriter(const StoreFileWriter&) = delete;
    StoreFileWriter& operator=(const StoreFileWriter&) = delete;
    ~StoreFileWriter();

    // Whether bytes are small enough to be written (and read back) as
    // path; says why not when they are not.
    static bool fits(const QByteArray& bytes, const QString& path);
    // Writes now, on the calling thread; *why says why not as the system
    // put it (no space left, permission denied, ...), when it did.
    static Outcome write(const Job& job, QString* why = nullptr);

    // Queues job; its ticket comes back in its Done. A ticket is larger than
    // every earlier one.
    unsigned long long enqueue(Job job);
    // The writes that ran since the last call, in the order they ran.
    std::vector<Done> takeDone();
    // Returns once everything queued so far is written (or failed), and any
    // call of the failure callback for it has returned.
    void waitUntilIdle();
    // Called on the writer's thread after each queued write that failed,
    // once its Done can be taken; none by default. Once this returns, the
    // callback it replaced is neither running nor called again. The
    // callback must not call back into the writer.
    void setFailureCallback(std::function<void()> callback);

private:
    struct Queued
    {
        Job job;
        unsigned long long ticket;
    };

    void run();
    void reportFailure();

    std::mutex m_mutex;
    // Apart from m_mutex, so the callback runs while the caller's thread
    // still queues and collects.
    std::mutex m_callbackMutex;
    std::function<void()> m_onFailure;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Queued> m_queue;
    std::vector<Done> m_done;
    unsigned long long m_lastTicket = 0;
    bool m_writing = false;
    bool m_stopping = false;
    std::thread m_thread;
};
