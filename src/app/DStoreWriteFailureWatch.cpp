#include "app/DStoreWriteFailureWatch.h"

#include "sdk/include/orvanesdk_xml.h"

DStoreWriteFailureWatch::DStoreWriteFailureWatch(QObject* parent)
    : QObject(parent)
{
    COrvaneXML_SetWriteFailedCallback(&DStoreWriteFailureWatch::onWriteFailed, this);
}

DStoreWriteFailureWatch::~DStoreWriteFailureWatch()
{
    // Returns only once a call under way has ended; a signal it queued goes
    // with this object.
    COrvaneXML_SetWriteFailedCallback(nullptr, nullptr);
}

void DStoreWriteFailureWatch::onWriteFailed(void* context)
{
    auto* watch = static_cast<DStoreWriteFailureWatch*>(context);
    if (watch->m_signalQueued.exchange(true))
        return;
    QMetaObject::invokeMethod(
        watch,
        [watch] {
            // Cleared before the signal: a failure while the notes are
            // being shown queues the next one.
            watch->m_signalQueued = false;
            emit watch->writeFailed();
        },
        Qt::QueuedConnection);
}
