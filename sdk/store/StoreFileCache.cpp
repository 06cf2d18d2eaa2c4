#include "sdk/store/StoreFileCache.h"

#include "sdk/SdkLogCategories.h"
#include "sdk/store/StoreFileReplace.h"
#include "sdk/store/StoreXmlNames.h"
#include "sdk/store/StoreXmlReader.h"
#include "sdk/store/StoreXmlWriter.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string keyOf(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// The names the program gives its store files; see setOwnFolder.
constexpr const char* kOwnFileNames[]
    = {"appProfile_Default.xml", "appProfile_FN.xml", "appProfile_Magnetic.xml", "appMacro.xml", "SeniorKeyConfig.xml"};

QString asidePath(const QString& path)
{
    const QString base
        = path + QStringLiteral(".corrupt-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString candidate = base;
    struct stat info;
    for (int n = 2; ::lstat(QFile::encodeName(candidate).constData(), &info) == 0; ++n)
        candidate = base + QLatin1Char('-') + QString::number(n);
    return candidate;
}

// Renames whatever stands at from (a link itself, not what it names; a
// folder or FIFO as well as a file).
bool moveTo(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A temporary file a write of ours leaves when the program is killed in the
// middle of it, beside the file or its backup. Only the store's own marked
// names qualify: "<file>.backup" or "<file>.before" may be the user's copy.
// The six-letter temporaries of QSaveFile that earlier versions left
// ("<file>.XXXXXX") cannot be told from such a copy, so they are left alone.
bool isStrayTemporaryName(const QByteArray& name)
{
    return std::any_of(std::begin(kOwnFileNames), std::end(kOwnFileNames), [&name](const char* own) {
        const QByteArray file(own);
        return StoreFileReplace::isTemporaryOf(name, file) || StoreFileReplace::isTemporaryOf(name, file + ".bak");
    });
}

} // namespace

void StoreFileCache::setOwnFolder(const QString& folder)
{
    m_ownFolder = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

bool StoreFileCache::isOwnFile(const QString& path) const
{
    if (m_ownFolder.isEmpty())
        return false;
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.fileName());
    if (std::none_of(std::begin(kOwnFileNames), std::end(kOwnFileNames),
                     [&name](const char* own) { return name == own; }))
        return false;
    // The folder is compared as written and as it resolves, so neither a
    // relative path nor a link to the folder makes a difference.
    const QString folder = QDir::cleanPath(info.absolutePath());
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString ownCanonical = QFileInfo(m_ownFolder).canonicalFilePath();
    const auto inside = [](const QString& folder, const QString& own) {
        return !own.isEmpty() && (folder == own || folder.startsWith(own + QLatin1Char('/')));
    };
    return inside(folder, m_ownFolder) || inside(canonical, ownCanonical);
}

void StoreFileCache::sweepFolderOf(const QString& path)
{
    if (!isOwnFile(path))
        return;
    const QString folder = QFileInfo(path).absolutePath();
    if (!m_sweptFolders.insert(keyOf(folder)).second)
        return;
    // Once a run, before the folder's files are first used: no write of
    // this run is under way then, so what matches is left by an earlier one.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QByteArray encoded = QFile::encodeName(name);
        if (!isStrayTemporaryName(encoded))
            continue;
        const QByteArray stray = QFile::encodeName(folder + QLatin1Char('/') + name);
        struct stat info;
        // Only a regular file of ours; a link is removed as the link.
        if (::lstat(stray.constData(), &info) != 0 || !(S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)))
            continue;
        if (::unlink(stray.constData()) == 0)
            qCInfo(sdkLcStore) << "profile store: removed a temporary file an interrupted write left:" << stray;
    }
}

const StoreDocument* StoreFileCache::document(const QString& path, Status* status, OnCorrupt onCorrupt)
{
    Status ignored;
    Status& result = status ? *status : ignored;
    takeUpWrites();
    const std::string key = keyOf(path);
    // Until it is on disk, the file would only show an older version.
    if (auto it = m_entries.find(key); it != m_entries.end() && (it->second.pending || it->second.writeTicket != 0)) {
        result = Status::Ok;
        return &it->second.document;
    }
    sweepFolderOf(path);
    // A link, folder or FIFO at one of our own names is not our file: it is
    // set aside like a damaged one, never read or written through.
    if (isOwnFile(path) && StoreFileStamp::irregularAt(path)) {
        m_entries.erase(key);
        result = Status::Corrupt;
        if (onCorrupt == OnCorrupt::Fail)
            return nullptr;
        qCWarning(sdkLcStore) << "profile store: not a regular file" << path;
        recover(path, QStringLiteral("not a regular file"));
        result = Status::Recovered;
        return nullptr;
    }
    const std::optional<StoreFileStamp> stamp = StoreFileStamp::of(path);
    if (!stamp) {
        m_entries.erase(key);
        result = Status::Missing;
        return nullptr;
    }
    if (stamp->size > kMaxFileBytes) {
        m_entries.erase(key);
        qCWarning(sdkLcStore) << "profile store: refused, larger than" << kMaxFileBytes << "bytes:" << path;
        result = Status::TooLarge;
        return nullptr;
    }
    if (!m_reparse) {
        auto it = m_entries.find(key);
        if (it != m_entries.end() && it->second.stamp == *stamp) {
            if (!it->second.broken) {
                result = Status::Ok;
                return &it->second.document;
            }
            // Known broken and unchanged: try again to move it aside, the
            // folder may have become writable.
            result = Status::Corrupt;
            if (onCorrupt == OnCorrupt::Recover)
                recover(path, it->second.reason, false);
            return nullptr;
        }
    }
    QByteArray bytes;
    bool tooLarge = false;
    if (!StoreFileBytes::read(path, &bytes, &tooLarge)) {
        result = tooLarge ? Status::TooLarge : Status::Unreadable;
        return nullptr;
    }
    StoreDocument parsed;
    QString reason;
    if (!StoreXmlReader::read(bytes, &parsed, &reason)) {
        m_entries.erase(key);
        result = Status::Corrupt;
        // A file that was never ours (say, one the user picked to import) is
        // not moved: only a damaged store file, one with a backup, or one at
        // our own name in our folder is.
        const bool ours = bytes.contains(StoreXmlNames::kRootTag) || QFile::exists(path + QStringLiteral(".bak"))
                          || isOwnFile(path);
        if (onCorrupt == OnCorrupt::Fail || !ours)
            return nullptr;
        qCWarning(sdkLcStore) << "profile store: cannot read" << path << reason;
        recover(path, reason);
        result = Status::Recovered;
        return nullptr;
    }
    Entry& entry = m_reparse ? m_scratch : m_entries[key];
    entry.stamp = *stamp;
    entry.document = std::move(parsed);
    entry.broken = false;
    result = Status::Ok;
    return &entry.document;
}

bool StoreFileCache::modify(const QString& path, const std::function<Edit(StoreDocument&)>& edit, OnCorrupt onCorrupt)
{
    const StoreDocument* current = document(path, nullptr, onCorrupt);
    if (!current)
        return false;
    StoreDocument changed = *current;
    switch (edit(changed)) {
    case Edit::Refused:
        return false;
    case Edit::Unchanged:
        return true;
    case Edit::Changed:
        break;
    }
    if (m_batchDepth == 0 || m_writeThrough)
        return commit(path, std::move(changed));
    Entry& entry = m_entries[keyOf(path)];
    if (!entry.pending)
        m_pending.push_back(path);
    entry.pending = true;
    entry.document = std::move(changed);
    return true;
}

bool StoreFileCache::commit(const QString& path, StoreDocument document)
{
    QByteArray bytes = StoreXmlWriter::write(document);
    if (writesInBackground(path))
        return queue(path, std::move(document), std::move(bytes), true);
    if (!write(path, bytes, true))
        return false;
    const std::optional<StoreFileStamp> stamp = StoreFileStamp::of(path);
    if (m_reparse || !stamp) {
        m_entries.erase(keyOf(path));
        return true;
    }
    Entry& entry = m_entries[keyOf(path)];
    entry.stamp = *stamp;
    entry.document = std::move(document);
    entry.broken = false;
    entry.pending = false;
    return true;
}

bool StoreFileCache::queue(const QString& path, StoreDocument document, QByteArray bytes, bool keepBackup)
{
    // Refused at once, as a write would be, so the caller can still say why.
    m_lastWriteTooLarge = !StoreFileWriter::fits(bytes, path);
    if (m_lastWriteTooLarge)
        return false;
    Entry& entry = m_entries[keyOf(path)];
    entry.document = std::move(document);
    entry.broken = false;
    entry.pending = false;
    entry.writeTicket = m_writer.enqueue({path, std::move(bytes), keepBackup, m_failCommits});
    return true;
}

void StoreFileCache::beginBatch()
{
    ++m_batchDepth;
}

bool StoreFileCache::endBatch(bool waitForDisk)
{
    takeUpWrites();
    Q_ASSERT_X(m_batchDepth > 0, "profile store", "a write batch ended that was never begun");
    if (m_batchDepth == 0)
        return true;
    if (--m_batchDepth > 0)
        return !m_batchAbandoned;
    if (m_batchAbandoned) {
        dropPending();
        return false;
    }
    bool written = true;
    std::vector<QString> pending;
    pending.swap(m_pending);
    std::vector<QString> onTheirWay;
    for (const QString& path : pending) {
        auto it = m_entries.find(keyOf(path));
        if (it == m_entries.end() || !it->second.pending)
            continue;
        // Changing a file never creates it, but one made in the background
        // is on its way to the disk.
        const bool made = it->second.writeTicket != 0 || StoreFileStamp::of(path);
        StoreDocument document = std::move(it->second.document);
        it->second.pending = false;
        if (!made || !commit(path, std::move(document))) {
            // Memory is left as the file is.
            forget(path);
            qCWarning(sdkLcStore) << "profile store: the changes held back for" << path << "could not be written";
            written = false;
        } else {
            auto queued = m_entries.find(keyOf(path));
            if (queued != m_entries.end() && queued->second.writeTicket != 0)
                onTheirWay.push_back(path);
        }
    }
    if (!waitForDisk || onTheirWay.empty())
        return written;
    flush();
    // A write that failed has dropped its file's entry; one that was
    // written has no ticket left.
    for (const QString& path : onTheirWay) {
        auto it = m_entries.find(keyOf(path));
        if (it == m_entries.end() || it->second.writeTicket != 0)
            written = false;
    }
    return written;
}

void StoreFileCache::abandonBatch()
{
    Q_ASSERT_X(m_batchDepth > 0, "profile store", "a write batch was given up that was never begun");
    if (m_batchDepth == 0)
        return;
    m_batchAbandoned = true;
    if (--m_batchDepth == 0)
        dropPending();
}

void StoreFileCache::dropPending()
{
    m_batchAbandoned = false;
    std::vector<QString> pending;
    pending.swap(m_pending);
    for (const QString& path : pending) {
        auto it = m_entries.find(keyOf(path));
        // Read again from the file on next use, which never saw the changes.
        if (it != m_entries.end() && it->second.pending)
            forget(path);
    }
}

void StoreFileCache::forget(const QString& path)
{
    auto it = m_entries.find(keyOf(path));
    if (it == m_entries.end())
        return;
    const bool queued = it->second.writeTicket != 0;
    m_entries.erase(it);
    if (queued)
        flush();
}

bool StoreFileCache::writesInBackground(const QString& path) const
{
    // Only the program's own files: a caller reads an export target or a
    // staging copy by its path as soon as the call returns.
    return m_background && !m_reparse && isOwnFile(path);
}

void StoreFileCache::takeUpWrites()
{
    for (const StoreFileWriter::Done& done : m_writer.takeDone()) {
        auto it = m_entries.find(keyOf(done.path));
        const bool cached = it != m_entries.end();
        // A later write of the file is still to come and holds this one's
        // changes too: its outcome is the one that counts.
        if (cached && it->second.writeTicket != done.ticket)
            continue;
        if (done.outcome == StoreFileWriter::Outcome::Written) {
            if (cached) {
                it->second.writeTicket = 0;
                // Without a stamp, the next read finds the file changed.
                it->second.stamp = done.stamp.value_or(StoreFileStamp());
            }
            continue;
        }
        qCWarning(sdkLcStore) << "profile store: a change could not be saved, the file keeps its earlier version:"
                              << done.path << done.reason;
        if (cached)
            m_entries.erase(it);
        storeRecoveryInfo note;
        note.path = QFile::encodeName(done.path).toStdString();
        note.outcome = storeRecoveryInfo::NotSaved;
        note.reason = done.reason.toStdString();
        m_notes.push_back(note);
    }
}

void StoreFileCache::setBackgroundWrites(bool on)
{
    m_background = on;
    if (!on)
        flush();
}

void StoreFileCache::setWriteFailedCallback(std::function<void()> callback)
{
    m_writer.setFailureCallback(std::move(callback));
}

void StoreFileCache::flush()
{
    m_writer.waitUntilIdle();
    takeUpWrites();
}

void StoreFileCache::flushWritesOf(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    if (isOwnFile(path) || (!target.isEmpty() && isOwnFile(target)))
        flush();
}

bool StoreFileCache::create(const QString& path, const std::function<void(StoreDocument&)>& init)
{
    sweepFolderOf(path);
    if (isOwnFile(path) && StoreFileStamp::irregularAt(path)) {
        // The first read sets it aside; the backup or a fresh file stands
        // in its place for the second.
        document(path);
        return document(path) != nullptr;
    }
    if (StoreFileStamp::irregularAt(path))
        return false; // a link, folder or device under that name: not ours to replace or write through
    if (StoreFileStamp::of(path))
        return document(path) != nullptr;
    takeUpWrites();
    if (auto it = m_entries.find(keyOf(path)); it != m_entries.end() && it->second.writeTicket != 0)
        return true; // made already, on its way to the disk
    if (QFile::exists(path))
        return false;
    StoreDocument fresh;
    if (init)
        init(fresh);
    QByteArray bytes = StoreXmlWriter::write(fresh);
    // A keyboard seen for the first time gets its files while its page
    // opens: the window does not wait for the disk to make them either.
    if (writesInBackground(path))
        return queue(path, std::move(fresh), std::move(bytes), false);
    if (!write(path, bytes, false))
        return false;
    return document(path) != nullptr;
}

std::optional<StoreDocument> StoreFileCache::readOnly(const QString& path, QString* error, Status* status)
{
    Status ignored;
    Status& result = status ? *status : ignored;
    QByteArray bytes;
    bool tooLarge = false;
    // Only a regular file is opened: a FIFO would hold the program up.
    if (!StoreFileStamp::of(path) || !StoreFileBytes::read(path, &bytes, &tooLarge)) {
        if (error)
            *error = tooLarge ? QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(kMaxFileBytes)
                              : QStringLiteral("cannot open %1").arg(path);
        result = tooLarge ? Status::TooLarge : Status::Unreadable;
        return std::nullopt;
    }
    result = Status::Corrupt;
    StoreDocument parsed;
    if (!StoreXmlReader::read(bytes, &parsed, error))
        return std::nullopt;
    result = Status::Ok;
    return parsed;
}

bool StoreFileCache::write(const QString& path, const QByteArray& bytes, bool keepBackup)
{
    const StoreFileWriter::Outcome outcome = StoreFileWriter::write({path, bytes, keepBackup, m_failCommits});
    m_lastWriteTooLarge = outcome == StoreFileWriter::Outcome::TooLarge;
    return outcome == StoreFileWriter::Outcome::Written;
}

void StoreFileCache::recover(const QString& path, const QString& reason, bool noteLeftInPlace)
{
    storeRecoveryInfo note;
    note.path = QFile::encodeName(path).toStdString();
    note.reason = reason.toStdString();
    const QString aside = asidePath(path);
    if (!moveTo(path, aside)) {
        note.outcome = storeRecoveryInfo::LeftInPlace;
        // Remembered as broken until the file changes, so the note is made once.
        if (auto stamp = StoreFileStamp::of(path)) {
            Entry& entry = m_entries[keyOf(path)];
            entry = Entry();
            entry.stamp = *stamp;
            entry.broken = true;
            entry.reason = reason;
        }
        if (noteLeftInPlace) {
            qCWarning(sdkLcStore) << "profile store: cannot move aside" << path;
            m_notes.push_back(note);
        }
        return;
    }
    m_entries.erase(keyOf(path));
    note.movedAsidePath = QFile::encodeName(aside).toStdString();

    // The store keeps its backup as a file of its own: whatever else stands
    // at that name (a link, a FIFO) is no backup and is never followed.
    const QString backupPath = path + QStringLiteral(".bak");
    QByteArray backup;
    StoreDocument parsed;
    const bool backupUsable = !StoreFileStamp::irregularAt(backupPath) && StoreFileBytes::read(backupPath, &backup)
                              && StoreXmlReader::read(backup, &parsed, nullptr);
    if (backupUsable && write(path, backup, false)) {
        note.outcome = storeRecoveryInfo::RestoredFromBackup;
    } else if (write(path, StoreXmlWriter::write(StoreDocument()), false)) {
        note.outcome = storeRecoveryInfo::FreshFile;
    } else {
        // The folder took the rename but no new file: put the original back.
        moveTo(aside, path);
        note.movedAsidePath.clear();
        note.outcome = storeRecoveryInfo::LeftInPlace;
    }
    qCWarning(sdkLcStore) << "profile store: recovered" << path << "outcome" << note.outcome;
    m_notes.push_back(note);
}

void StoreFileCache::takeRecoveryNotes(std::list<storeRecoveryInfo>* notes)
{
    takeUpWrites();
    if (notes)
        notes->splice(notes->end(), m_notes);
    else
        m_notes.clear();
}

void StoreFileCache::setReparseEveryCall(bool reparse)
{
    m_reparse = reparse;
    clear();
}

void StoreFileCache::setFailCommits(bool fail)
{
    m_failCommits = fail;
}

void StoreFileCache::setWriteThrough(bool writeThrough)
{
    m_writeThrough = writeThrough;
}

void StoreFileCache::clear()
{
    flush();
    for (auto it = m_entries.begin(); it != m_entries.end();)
        it = it->second.pending ? std::next(it) : m_entries.erase(it);
}
