#pragma once

#include "sdk/include/StoreFileChecks.h"
#include "sdk/store/StoreDocument.h"
#include "sdk/store/StoreFileBytes.h"
#include "sdk/store/StoreFileStamp.h"
#include "sdk/store/StoreFileWriter.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <list>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Keeps every store file parsed in memory and writes changes through.
//
// A file is parsed on first use and again only when it changed on disk (a
// stat per call). A change is applied to a copy of the document, written whole
// (StoreFileWriter) after the previous version has been kept as "<file>.bak", and
// takes the cached document's place only once it is on disk; a failed write
// leaves file and memory as they were.
//
// Inside a write batch (beginBatch() .. endBatch(), nested as deep as the
// callers like) a change only replaces the cached document and marks it
// pending; reads are served from the pending document. The outermost
// endBatch() writes each pending file once, exactly as modify() would have
// written it, so "<file>.bak" holds the version from before the batch. A
// pending document is the newer truth: the file is not read again while the
// batch is open, and a change made to it behind the store's back in that time
// is kept only as the backup.
//
// With background writes on, a change to one of the program's own files (see
// setOwnFolder) takes the cached document's place at once and its bytes are
// queued for the StoreFileWriter's thread, so a change never waits for the
// disk; files elsewhere (export targets, staging copies) are still written
// before the call returns, since their callers read them by path next. Like
// a pending document, a queued one is the newer truth until its write has
// run. What a write left (the file's new stamp, or a failure) is taken up at
// the start of the next call, on the caller's thread, which alone touches
// the cache: a failed write drops the file's cached document, so the next
// read shows what is on disk, and leaves a NotSaved note.
//
// A store file that does not parse is moved aside as
// "<file>.corrupt-<yyyyMMdd-hhmmss>"; "<file>.bak" takes its place when it
// parses, else an empty store file. The call that met the broken file fails,
// and a note is kept for the program to show. A file that never was a store
// file (no root element of ours, no backup, not one of the store's own names
// in the program's folder) is only refused.
//
// What stands at one of the store's own names in the program's folder is the
// program's file: when it cannot be read (empty, garbage, a folder, FIFO or
// link in its place) it is recovered like any damaged store file. Nothing is
// ever written through a link or into anything but a regular file, nothing
// but a regular file is opened for reading (a FIFO, socket or device at a
// store file's or a backup's name is never opened, and a link at a backup's
// name is not followed), and no file larger than kMaxFileBytes is read or
// written.
class StoreFileCache
{
public:
    enum class Status { Ok, Missing, Unreadable, Corrupt, Recovered, TooLarge };
    enum class Edit { Changed, Unchanged, Refused };
    enum class OnCorrupt { Recover, Fail };

    const StoreDocument* document(const QString& path, Status* status = nullptr,
                                  OnCorrupt onCorrupt = OnCorrupt::Recover);

    // Applies edit to the document of path. True when the file afterwards holds
    // the change: written (Changed) or already so (Unchanged); with background
    // writes, queued to be written.
    bool modify(const QString& path, const std::function<Edit(StoreDocument&)>& edit,
                OnCorrupt onCorrupt = OnCorrupt::Recover);

    // Writes an empty store file where there is none. An existing file is kept
    // as it is; true when a readable store file is there afterwards (with
    // background writes on, one of the program's own files is made like a
    // change: served at once, written by the writer's thread).
    bool create(const QString& path, const std::function<void(StoreDocument&)>& init = {});

    void beginBatch();
    // Ends one level. The outermost writes every pending file and is true
    // when all were written; a file that could not be written (or was
    // removed meanwhile: changing a file never creates it) is left on disk as
    // it was and its pending changes are dropped from memory. An inner level
    // writes nothing and is true. waitForDisk: the outermost level returns
    // once the files it queued for the writer's thread are written too, and
    // is false when one of them was not.
    bool endBatch(bool waitForDisk = false);
    // Ends one level and gives the whole batch up: the outermost level then
    // writes nothing and drops every held-back change from memory, so the
    // files and the store read as they did before the batch. The outermost
    // endBatch() of a batch given up at an inner level is false.
    void abandonBatch();
    int batchDepth() const { return m_batchDepth; }

    // A file the store reads but does not keep: no cache, never moved aside.
    static std::optional<StoreDocument> readOnly(const QString& path, QString* error = nullptr,
                                                 Status* status = nullptr);

    // Store files and import sources above this size are refused.
    static constexpr long long kMaxFileBytes = StoreFileBytes::kMaxFileBytes;

    // The program's own folder: files at the store's own names inside it
    // are the store's, whatever they hold. Empty: no folder is.
    void setOwnFolder(const QString& folder);
    bool isOwnFile(const QString& path) const;

    void takeRecoveryNotes(std::list<storeRecoveryInfo>* notes);

    // Whether the latest write was refused because the file would have
    // grown above kMaxFileBytes (and so could not have been read back).
    bool lastWriteTooLarge() const { return m_lastWriteTooLarge; }

    // Parse the file on every call, as a library without a cache would: the
    // baseline the benchmarks compare against.
    void setReparseEveryCall(bool reparse);
    // Simulates a crash between writing and renaming: every commit fails.
    void setFailCommits(bool fail);
    // Writes every change at once even inside a batch: the baseline the
    // benchmarks and tests compare batching with.
    void setWriteThrough(bool writeThrough);
    // Off by default: every change is on disk when its call returns.
    void setBackgroundWrites(bool on);
    // Called on the writer's thread after each background write that
    // failed; see StoreFileWriter::setFailureCallback. Its NotSaved note is
    // taken by the next takeRecoveryNotes().
    void setWriteFailedCallback(std::function<void()> callback);
    // Returns once every queued write has run, its outcome taken up: what
    // reads a store file by path, and the program at its end, call it first.
    void flush();
    // flush(), when path (or the file a link at path leads to) is one of the
    // program's own: only those are written in the background, so reading
    // any other file by its path never waits for the disk.
    void flushWritesOf(const QString& path);
    // Forgets every cached document that holds no pending change, once the
    // queued writes are on disk.
    void clear();

private:
    struct Entry
    {
        StoreFileStamp stamp;
        StoreDocument document;
        bool broken = false; // could not be moved aside; left in place
        bool pending = false; // changed inside a batch, not yet written
        unsigned long long writeTicket = 0; // of its latest queued write, until that has run
        QString reason;
    };

    // Removes, once a run per folder, the temporary files that writes cut
    // short by a kill left beside the store's own files in path's folder:
    // only those of the store's own marked names, never a copy the user
    // made beside them.
    void sweepFolderOf(const QString& path);
    void dropPending();
    // Erases path's entry; with a write of it still queued, waits for the
    // writer first, so a read that follows finds on disk what was last
    // shown.
    void forget(const QString& path);
    // Takes up what the writer's thread did since the last call.
    void takeUpWrites();
    bool writesInBackground(const QString& path) const;
    bool write(const QString& path, const QByteArray& bytes, bool keepBackup);
    // Writes document as path's new version and caches it; false leaves the
    // file and the cache entry as they were.
    bool commit(const QString& path, StoreDocument document);
    // Gives document's bytes to the writer and serves document until they
    // are on disk; false, with nothing queued, when they are too large.
    bool queue(const QString& path, StoreDocument document, QByteArray bytes, bool keepBackup);
    // noteLeftInPlace: false when retrying a file already noted as left in place.
    void recover(const QString& path, const QString& reason, bool noteLeftInPlace = true);

    std::unordered_map<std::string, Entry> m_entries;
    std::unordered_set<std::string> m_sweptFolders;
    std::list<storeRecoveryInfo> m_notes;
    std::vector<QString> m_pending; // in the order of their first change
    Entry m_scratch;
    QString m_ownFolder;
    int m_batchDepth = 0;
    bool m_batchAbandoned = false;
    bool m_reparse = false;
    bool m_failCommits = false;
    bool m_writeThrough = false;
    bool m_lastWriteTooLarge = false;
    bool m_background = false;
    StoreFileWriter m_writer;
};
