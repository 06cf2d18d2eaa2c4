#include "app/DUnitText.h"

#include <QLocale>

namespace {

// "1000 ms" rather than "1,000 ms": these numbers are read at a glance
// beside a slider, never summed.
QLocale numberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QString DUnitText::milliseconds(int value)
{
    return tr("%1 ms").arg(numberLocale().toString(value));
}

QString DUnitText::millimetres(int tenths)
{
    return tr("%1 mm").arg(millimetreFigure(tenths));
}

QString DUnitText::millimetreFigure(int tenths)
{
    return numberLocale().toString(tenths / 10.0, 'f', 1);
}

QString DUnitText::percent(int value)
{
    return tr("%1%").arg(numberLocale().toString(value));
}

QString DUnitText::secondsAfter(int value)
{
    return tr("second(s)", nullptr, value);
}

QString DUnitText::minutesAfter(int value)
{
    return tr("minute(s)", nullptr, value);
}
