#include "ui/firmware/DUpgradeReportRelay.h"

#include "ui/firmware/DUpdateFirmwareDia.h"

DUpgradeReportRelay::DUpgradeReportRelay(QObject* parent)
    : QObject(parent)
{
}

void DUpgradeReportRelay::setWindow(DUpdateFirmwareDia* window)
{
    m_window = window;
    m_workerWindow = nullptr;
}

void DUpgradeReportRelay::workerStarts()
{
    m_workerWindow = m_window;
}

template<typename Call>
void DUpgradeReportRelay::deliver(QPointer<DUpdateFirmwareDia> DUpgradeReportRelay::*to, Call call)
{
    // Queued even from the GUI thread, so a report never runs inside the
    // call that made it; the window is the one of the moment it arrives.
    QMetaObject::invokeMethod(
        this,
        [this, to, call] {
            if (DUpdateFirmwareDia* window = (this->*to).data())
                call(window);
        },
        Qt::QueuedConnection);
}

void DUpgradeReportRelay::reportProgress(int total, int done)
{
    deliver(&DUpgradeReportRelay::m_workerWindow,
            [total, done](DUpdateFirmwareDia* window) { window->reportProgress(total, done); });
}

void DUpgradeReportRelay::reportSuccess()
{
    deliver(&DUpgradeReportRelay::m_window, [](DUpdateFirmwareDia* window) { window->reportSuccess(); });
}

void DUpgradeReportRelay::reportFailure()
{
    deliver(&DUpgradeReportRelay::m_window, [](DUpdateFirmwareDia* window) { window->reportFailure(); });
}
