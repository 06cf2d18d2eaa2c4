#include "hid/DCommandWriteWatch.h"

#include "hid/MainHidInterFace.h"

#include <QHash>
#include <QVariant>

#include <utility>

namespace {

// The watches waiting for their report, by ticket; GUI thread only.
QHash<quint64, DCommandWriteWatch*>& pendingWatches()
{
    static QHash<quint64, DCommandWriteWatch*> watches;
    return watches;
}

} // namespace

bool DCommandWriteWatch::send(MainHidInterFace* hid, const DReportFrame& report, QObject* context, Done done,
                              int timeoutMs)
{
    if (!hid || !context)
        return false;
    // Tickets are given out on the GUI thread only; 0 means none.
    static quint64 lastTicket = 0;
    followWrites(hid);
    auto* watch = new DCommandWriteWatch(context, std::move(done));
    watch->m_ticket = ++lastTicket;
    // Listening before the report is queued: the I/O thread may write it
    // before queueCmdReport returns.
    pendingWatches().insert(watch->m_ticket, watch);
    connect(hid, &QObject::destroyed, watch, [watch] { watch->finish(false); });
    if (hid->queueCmdReport(report, DCommandQueue::Kind::Command, watch->m_ticket) < 0) {
        delete watch;
        return false;
    }
    watch->m_deadline.start(timeoutMs);
    return true;
}

void DCommandWriteWatch::followWrites(MainHidInterFace* hid)
{
    static const char kFollowed[] = "orvaneCommandWritesFollowed";
    if (hid->property(kFollowed).toBool())
        return;
    hid->setProperty(kFollowed, true);
    // One connection a link, made once: the I/O thread's answer crosses to
    // this thread as one call, whatever the number of watches waiting, and
    // no connection is made or broken across threads per report.
    connect(hid, &MainHidInterFace::sigCmdReportWritten, hid, [](quint64 ticket, bool written) {
        if (DCommandWriteWatch* watch = pendingWatches().value(ticket))
            watch->finish(written);
    });
}

DCommandWriteWatch::~DCommandWriteWatch()
{
    pendingWatches().remove(m_ticket);
}

DCommandWriteWatch::DCommandWriteWatch(QObject* context, Done done)
    : QObject(context)
    , m_done(std::move(done))
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish(false); });
}

void DCommandWriteWatch::finish(bool written)
{
    if (!m_done)
        return;
    m_deadline.stop();
    pendingWatches().remove(m_ticket);
    const Done done = std::exchange(m_done, nullptr);
    // Gone with the return to the event loop: a second answer queued for it
    // finds it quiet.
    deleteLater();
    done(written);
}
