#pragma once

#include <functional>

// Holds back the profile store's file writes while it lives. Every
// COrvaneXML_ change made meanwhile updates the store's copy of the file and
// returns as usual; reads see it at once. When the outermost batch ends, each
// file changed under it is written once, whole, through the same atomic
// replace and "<file>.bak" rule as a single change, so the file on disk is
// either as it was before the batch or holds all of it.
//
//     StoreWriteBatch batch;
//     ...many COrvaneXML_ changes...
//     if (!batch.commit())
//         ...report the failure: nothing of the batch reached the file...
//
// A change that fails half-way gives the batch up with abandon(): nothing of
// it is written, not even the changes that went through before the failure
// (leaving the scope without commit() or abandon() writes them).
//
// Nested batches are allowed; only the outermost one writes. GUI thread only,
// like every store function. Code that reads a store file itself, not through
// the store, must run outside a batch: the file does not hold the changes yet.
class StoreWriteBatch
{
public:
    StoreWriteBatch();
    // Ends the batch unless commit() did; a failure is logged only.
    ~StoreWriteBatch();

    StoreWriteBatch(const StoreWriteBatch&) = delete;
    StoreWriteBatch& operator=(const StoreWriteBatch&) = delete;

    // Ends the batch now. The outermost batch writes the changed files and is
    // true only when every one of them was written; a file that could not be
    // written is left as it was, and the store forgets its held-back changes.
    // An inner batch writes nothing and is true: the outermost one reports.
    // Later calls return the first result.
    bool commit();
    // commit(), except that the outermost batch returns only once its files
    // are on disk, also when the store writes in the background: true only
    // when every one of them was written. For a change the user is told
    // was made; a failed file is noted (NotSaved) as in the background.
    bool commitAndWait();

    // Makes change, one or more COrvaneXML_ calls that say whether they
    // went through, in a batch of its own ended by commitAndWait(): true
    // only when change went through and is on disk; nothing of a change
    // that did not go through is written.
    static bool onDisk(const std::function<bool()>& change);
    // Ends the batch without writing anything of it; the files and the store
    // read as before the outermost batch began. Inside an outer batch it gives
    // the outer one up too: its commit() writes nothing and is false.
    void abandon();

private:
    bool end(bool waitForDisk);

    bool m_open = true;
    bool m_written = true;
};
