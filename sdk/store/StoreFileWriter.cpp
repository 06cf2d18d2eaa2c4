#include "sdk/store/StoreFileWriter.h"

#include "sdk/SdkLogCategories.h"
#include "sdk/store/StoreFileCache.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

StoreFileWriter::~StoreFileWriter()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

quint64 StoreFileWriter::submit(const QString& path, const QByteArray& bytes, bool keepBackup, bool failCommit,
                                quint64* tookOver)
{
    quint64 id = 0;
    if (tookOver)
        *tookOver = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        id = ++m_nextId;
        auto queued = std::find_if(m_queue.begin(), m_queue.end(), [&](const Job& job) { return job.path == path; });
        if (queued != m_queue.end()) {
            // Not begun yet: the latest bytes take its place in the line.
            if (tookOver)
                *tookOver = queued->id;
            queued->id = id;
            queued->bytes = bytes;
            queued->failCommit = failCommit;
        } else {
            m_queue.push_back(Job{id, path, bytes, keepBackup, failCommit});
        }
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_all();
    return id;
}

void StoreFileWriter::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_queue.empty())
            return; // stopping, and everything handed over is written
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        m_current = job.path;
        lock.unlock();

        Result result;
        result.id = job.id;
        result.path = job.path;
        result.written = writeFile(job.path, job.bytes, job.keepBackup, job.failCommit);
        struct stat info;
        if (result.written && ::stat(QFile::encodeName(job.path).constData(), &info) == 0 && S_ISREG(info.st_mode)) {
            result.stamp.device = info.st_dev;
            result.stamp.inode = info.st_ino;
            result.stamp.size = info.st_size;
            result.stamp.seconds = info.st_mtim.tv_sec;
            result.stamp.nanoseconds = info.st_mtim.tv_nsec;
        }

        lock.lock();
        m_current.clear();
        m_finished[job.id] = result;
        m_done.notify_all();
    }
}

bool StoreFileWriter::busyWithLocked(const QString& path) const
{
    if (path.isEmpty())
        return !m_queue.empty() || !m_current.isEmpty();
    return m_current == path
           || std::any_of(m_queue.begin(), m_queue.end(), [&](const Job& job) { return job.path == path; });
}

bool StoreFileWriter::busyWith(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return busyWithLocked(path);
}

bool StoreFileWriter::waitFor(const std::vector<quint64>& ids, Clock::time_point deadline,
                              std::vector<Result>* finished)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto allFinished
        = [&] { return std::all_of(ids.begin(), ids.end(), [&](quint64 id) { return m_finished.count(id) > 0; }); };
    const bool all = deadline == Clock::time_point::max() ? (m_done.wait(lock, allFinished), true)
                                                          : m_done.wait_until(lock, deadline, allFinished);
    for (quint64 id : ids) {
        auto it = m_finished.find(id);
        if (it == m_finished.end())
            continue;
        finished->push_back(it->second);
        m_finished.erase(it);
    }
    return all;
}

void StoreFileWriter::waitIdle(const QString& path)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [&] { return !busyWithLocked(path); });
}

std::vector<StoreFileWriter::Result> StoreFileWriter::takeFinished(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Result> results;
    for (auto it = m_finished.begin(); it != m_finished.end();) {
        if (!path.isEmpty() && it->second.path != path) {
            ++it;
            continue;
        }
        results.push_back(std::move(it->second));
        it = m_finished.erase(it);
    }
    return results;
}

bool StoreFileWriter::writeFile(const QString& path, const QByteArray& bytes, bool keepBackup, bool failCommit)
{
    // A link would carry the write out of the folder, and anything else
    // that is not a regular file is not ours to replace.
    if (StoreFileCache::irregularAt(path)) {
        qCWarning(sdkLcStore) << "profile store: not written, not a regular file:" << path;
        return false;
    }
    struct stat info;
    const QByteArray from = QFile::encodeName(path);
    if (keepBackup && ::stat(from.constData(), &info) == 0 && S_ISREG(info.st_mode)) {
        // A hard link keeps the previous version without copying it; the
        // commit below replaces the name, not the linked inode.
        const QByteArray backup = QFile::encodeName(path + QStringLiteral(".bak"));
        const QByteArray staging = backup + ".new";
        ::unlink(staging.constData());
        bool kept = ::linkat(AT_FDCWD, from.constData(), AT_FDCWD, staging.constData(), AT_SYMLINK_FOLLOW) == 0
                    && ::rename(staging.constData(), backup.constData()) == 0;
        // rename() leaves both names when the backup already is that same file.
        ::unlink(staging.constData());
        if (!kept) {
            QByteArray previous;
            QSaveFile copy(QFile::decodeName(backup));
            kept = StoreFileCache::readAll(path, &previous) && copy.open(QIODevice::WriteOnly)
                   && copy.write(previous) == previous.size() && copy.commit();
        }
        if (!kept) {
            qCWarning(sdkLcStore) << "profile store: cannot keep a backup of" << path;
            return false;
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(sdkLcStore) << "profile store: cannot write" << path << file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        qCWarning(sdkLcStore) << "profile store: cannot write" << path << file.errorString();
        file.cancelWriting();
    }
    if (failCommit)
        file.cancelWriting();
    if (!file.commit()) {
        qCWarning(sdkLcStore) << "profile store: cannot write" << path << file.errorString();
        return false;
    }
    return true;
}
