/*
 * Opens a batch on the store cache when built and ends it exactly once, through commit,
 * commitAndWait, abandon or the destructor. m_open lets only the first of these reach the cache,
 * and later commits just return the result saved then.
 */
#include "sdk/include/StoreWriteBatch.h"

#include "sdk/store/XmlStore.h"

StoreWriteBatch::StoreWriteBatch()
{
    XmlStore::checkThread();
    XmlStore::instance().cache.beginBatch();
}

StoreWriteBatch::~StoreWriteBatch()
{
    // A batch not ended explicitly is committed without waiting for the disk.
    commit();
}

bool StoreWriteBatch::commit()
{
    return end(false);
}

bool StoreWriteBatch::commitAndWait()
{
    return end(true);
}

// Runs change inside a batch of its own: false from change abandons everything it did, true
// commits and waits until it is on disk.
bool StoreWriteBatch::onDisk(const std::function<bool()>& change)
{
    StoreWriteBatch batch;
    if (!change()) {
        batch.abandon();
        return false;
    }
    return batch.commitAndWait();
}

bool StoreWriteBatch::end(bool waitForDisk)
{
    if (m_open) {
        XmlStore::checkThread();
        m_open = false;
        // waitForDisk passes straight to the cache, whose answer is kept for every later call.
        m_written = XmlStore::instance().cache.endBatch(waitForDisk);
    }
    return m_written;
}

void StoreWriteBatch::abandon()
{
    if (!m_open)
        return;
    XmlStore::checkThread();
    m_open = false;
    m_written = false;
    XmlStore::instance().cache.abandonBatch();
}
