#include "sdk/store/StoreFileWriter.h"

#include "sdk/SdkLogCategories.h"
#include "sdk/store/StoreFileBytes.h"
#include "sdk/store/StoreFileReplace.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

StoreFileWriter::StoreFileWriter()
{
    // A writer that goes at exit still writes, and may log, after main():
    // the category is made first so it is destroyed after the writer.
    sdkLcStore();
}

StoreFileWriter::~StoreFileWriter()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

bool StoreFileWriter::fits(const QByteArray& bytes, const QString& path)
{
    // The store reads no file above the limit, so it writes none: a file it
    // could not read back would take every profile of it out of reach.
    if (bytes.size() <= StoreFileBytes::kMaxFileBytes)
        return true;
    qCWarning(sdkLcStore) << "profile store: not written, would be larger than" << StoreFileBytes::kMaxFileBytes
                          << "bytes:" << path;
    return false;
}

StoreFileWriter::Outcome StoreFileWriter::write(const Job& job, QString* why)
{
    const QString& path = job.path;
    if (!fits(job.bytes, path))
        return Outcome::TooLarge;
    // A link would carry the write out of the folder, and anything else
    // that is not a regular file is not ours to replace.
    if (StoreFileStamp::irregularAt(path)) {
        qCWarning(sdkLcStore) << "profile store: not written, not a regular file:" << path;
        return Outcome::Failed;
    }
    if (job.keepBackup && StoreFileStamp::of(path)) {
        // A hard link keeps the previous version without copying it; the
        // replace below puts a new file at the name, not into the linked
        // inode.
        const QString backup = path + QStringLiteral(".bak");
        QString linkFailure;
        bool kept = StoreFileReplace::linkAs(path, backup, &linkFailure);
        QString copyFailure;
        if (!kept) {
            QByteArray previous;
            if (!StoreFileBytes::read(path, &previous))
                qCWarning(sdkLcStore) << "profile store: cannot read" << path << "to keep a backup";
            else
                kept = StoreFileReplace::replace(backup, previous, &copyFailure);
        }
        if (!kept) {
            qCWarning(sdkLcStore) << "profile store: cannot keep a backup of" << path << "- link:" << linkFailure
                                  << "- copy:" << copyFailure;
            if (why)
                *why = copyFailure;
            return Outcome::Failed;
        }
    }
    QString reason;
    if (StoreFileReplace::replace(path, job.bytes, &reason, job.failCommit))
        return Outcome::Written;
    if (job.failCommit) {
        qCWarning(sdkLcStore) << "profile store: cannot write" << path << "cut short before its rename";
        return Outcome::Failed;
    }
    qCWarning(sdkLcStore) << "profile store: cannot write" << path << reason;
    if (why)
        *why = reason;
    return Outcome::Failed;
}

unsigned long long StoreFileWriter::enqueue(Job job)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Bytes not yet written are outdated by these; the write moves to the
    // end so files are still written in the order of their latest changes.
    m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(),
                                 [&job](const Queued& queued) { return queued.job.path == job.path; }),
                  m_queue.end());
    m_queue.push_back(Queued{std::move(job), ++m_lastTicket});
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    m_wake.notify_one();
    return m_lastTicket;
}

std::vector<StoreFileWriter::Done> StoreFileWriter::takeDone()
{
    std::vector<Done> done;
    std::lock_guard<std::mutex> lock(m_mutex);
    done.swap(m_done);
    return done;
}

void StoreFileWriter::waitUntilIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_writing; });
}

void StoreFileWriter::setFailureCallback(std::function<void()> callback)
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    m_onFailure = std::move(callback);
}

void StoreFileWriter::reportFailure()
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    if (m_onFailure)
        m_onFailure();
}

void StoreFileWriter::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return !m_queue.empty() || m_stopping; });
        if (m_queue.empty())
            return; // stopping, and everything queued is written
        Queued next = std::move(m_queue.front());
        m_queue.pop_front();
        m_writing = true;
        // The caller's thread queues and collects meanwhile: only the
        // queue is shared, never the disk's time.
        lock.unlock();
        Done done;
        done.path = next.job.path;
        done.ticket = next.ticket;
        done.outcome = write(next.job, &done.reason);
        if (done.outcome == Outcome::Written)
            done.stamp = StoreFileStamp::of(next.job.path);
        const bool failed = done.outcome != Outcome::Written;
        lock.lock();
        m_done.push_back(std::move(done));
        if (failed) {
            // After the Done is there to take, so whoever the callback
            // wakes finds it; before going idle, so a flush also waits for
            // the callback.
            lock.unlock();
            reportFailure();
            lock.lock();
        }
        m_writing = false;
        if (m_queue.empty())
            m_idle.notify_all();
    }
}
