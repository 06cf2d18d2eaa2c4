#include "ui/mainwidget/devicePage/triggerSetting/DTravelText.h"

#include "app/DUnitText.h"

#include <QLocale>
#include <QObject>

QString DTravelText::number(int tenths)
{
    return QLocale().toString(tenths / 10.0, 'f', 1);
}

QString DTravelText::point(int tenths)
{
    return DUnitText::millimetres(tenths);
}

QString DTravelText::pressDistance(int tenths)
{
    return QObject::tr("Press distance: %1 mm").arg(number(tenths));
}

QString DTravelText::releaseDistance(int tenths)
{
    return QObject::tr("Release distance: %1 mm").arg(number(tenths));
}

QString DTravelText::pressAndReleaseDistance(int tenths)
{
    return QObject::tr("Press and release distance: %1 mm").arg(number(tenths));
}
