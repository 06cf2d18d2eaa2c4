#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

// The one thread that writes the profile store's files, so the GUI thread
// never sits in a disk sync.
//
// Each write replaces a whole file the way the store always has: the
// version it replaces is kept as "<file>.bak", the new one goes through a
// temporary file that is synced and renamed over the old, so the file on
// disk is always one whole version. Files are written in the order they were
// handed over. A file handed over again before its queued write began is
// written once, with the latest bytes (the older version would be replaced
// at once anyway); one handed over while it is being written is written
// again afterwards, so a file's versions reach the disk in order.
class StoreFileWriter
{
public:
    struct Stamp
    {
        unsigned long long device = 0, inode = 0;
        long long size = -1, seconds = 0, nanoseconds = 0;
    };
    struct Result
    {
        quint64 id = 0;
        QString path;
        bool written = false;
        Stamp stamp; // of the file just written; size -1 when it could not be looked at
    };
    using Clock = std::chrono::steady_clock;

    StoreFileWriter() = default;
    // Writes everything handed over before it returns.
    ~StoreFileWriter();

    StoreFileWriter(const StoreFileWriter&) = delete;
    StoreFileWriter& operator=(const StoreFileWriter&) = delete;

    // Queues bytes as path's next version. The id names the write whose
    // result tells whether these bytes reached the file. tookOver: the id of
    // a queued write of path these bytes replaced before it began (its
    // result never comes; this one answers for both), else 0.
    quint64 submit(const QString& path, const QByteArray& bytes, bool keepBackup, bool failCommit,
                   quint64* tookOver = nullptr);

    // Waits until each of ids is finished or the deadline passes, and hands
    // over the results of those that finished (each result is handed out
    // once). False when one is still under way.
    bool waitFor(const std::vector<quint64>& ids, Clock::time_point deadline, std::vector<Result>* finished);
    // Waits until nothing for path (every path when empty) is queued or under way.
    void waitIdle(const QString& path = QString());
    // The results not yet handed out for path (for every path when empty),
    // oldest first.
    std::vector<Result> takeFinished(const QString& path = QString());
    // Whether a write for path is queued or under way.
    bool busyWith(const QString& path);

    // One whole replacement of path, on the calling thread: the rules above.
    static bool writeFile(const QString& path, const QByteArray& bytes, bool keepBackup, bool failCommit);

private:
    struct Job
    {
        quint64 id = 0;
        QString path;
        QByteArray bytes;
        bool keepBackup = true;
        bool failCommit = false;
    };

    void run();
    bool busyWithLocked(const QString& path) const;

    std::mutex m_mutex;
    std::condition_variable m_wake; // the thread: work arrived or it should stop
    std::condition_variable m_done; // waiters: a write finished
    std::deque<Job> m_queue;
    QString m_current; // the path under way, empty when none
    std::map<quint64, Result> m_finished;
    quint64 m_nextId = 0;
    bool m_stop = false;
    std::thread m_thread;
};
