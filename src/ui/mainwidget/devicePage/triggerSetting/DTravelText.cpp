/*
 * Builds the trigger page's travel texts from values in tenths of a millimetre. The handle label
 * takes DUnitText's millimetre text whole, while each slider caption puts DUnitText's bare figure
 * into a translatable sentence.
 */
#include "ui/mainwidget/devicePage/triggerSetting/DTravelText.h"

#include "app/DUnitText.h"

#include <QObject>

QString DTravelText::point(int tenths)
{
    return DUnitText::millimetres(tenths);
}

QString DTravelText::pressDistance(int tenths)
{
    return QObject::tr("Press distance: %1 mm").arg(DUnitText::millimetreFigure(tenths));
}

QString DTravelText::releaseDistance(int tenths)
{
    return QObject::tr("Release distance: %1 mm").arg(DUnitText::millimetreFigure(tenths));
}

QString DTravelText::pressAndReleaseDistance(int tenths)
{
    return QObject::tr("Press and release distance: %1 mm").arg(DUnitText::millimetreFigure(tenths));
}
