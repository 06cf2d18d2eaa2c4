/*
 * Runs the application's event loop under a local single-shot watchdog that ends it with
 * kWatchdogExit; the timer is destroyed when the loop returns.
 */
#include "support/ApplicationRun.h"

#include <QCoreApplication>
#include <QTimer>

namespace ApplicationRun {

int untilExit(int patienceMs)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kWatchdogExit); });
    watchdog.start(patienceMs);
    return QCoreApplication::exec();
}

} // namespace ApplicationRun
