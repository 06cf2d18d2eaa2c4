/*
 * Builds the sentence the upgrade window shows, with the minute count pluralised through Qt's %n.
 */
#include "devices/DUpgradeTimeLimit.h"

#include <QObject>

QString DUpgradeTimeLimit::statement()
{
    return QObject::tr("An update that has not finished after %n minute(s) is stopped, and can be started again.",
                       nullptr, kMinutes);
}
