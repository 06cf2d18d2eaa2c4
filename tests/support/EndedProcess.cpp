/*
 * Starts `true`, waits for it to exit and returns the id of that ended process.
 */
#include "support/EndedProcess.h"

#include <QProcess>

qint64 endedProcessId()
{
    QProcess process;
    process.start(QStringLiteral("true"), QStringList());
    if (!process.waitForStarted())
        return -1;
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}
