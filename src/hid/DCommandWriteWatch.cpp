#include "hid/DCommandWriteWatch.h"

#include "hid/MainHidInterFace.h"

#include <utility>

bool DCommandWriteWatch::send(MainHidInterFace* hid, const DReportFrame& report, QObject* context, Done done,
                              int timeoutMs)
{
    if (!hid || !context)
        return false;
    // Tickets are given out on the GUI thread only; 0 means none.
    static quint64 lastTicket = 0;
    auto* watch = new DCommandWriteWatch(context, std::move(done));
    watch->m_ticket = ++lastTicket;
    // Listening before the report is queued: the I/O thread may write it
    // before queueCmdReport returns.
    connect(hid, &MainHidInterFace::sigCmdReportWritten, watch, [watch](quint64 ticket, bool written) {
        if (ticket == watch->m_ticket)
            watch->finish(written);
    });
    connect(hid, &QObject::destroyed, watch, [watch] { watch->finish(false); });
    if (hid->queueCmdReport(report, DCommandQueue::Kind::Command, watch->m_ticket) < 0) {
        delete watch;
        return false;
    }
    watch->m_deadline.start(timeoutMs);
    return true;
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
    const Done done = std::exchange(m_done, nullptr);
    // Gone with the return to the event loop: a second answer queued for it
    // finds it quiet.
    deleteLater();
    done(written);
}
