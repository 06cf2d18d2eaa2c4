#pragma once

#include <QCoreApplication>
#include <QString>

// A number with its unit as the chosen language writes it: each unit is one
// text with the number inside, so a translation decides the spacing, the
// order and the symbol, and the number takes the language's digits and
// decimal sign ("1,5 mm" in German). Shown texts only; files and reports
// keep their own plain numbers.
class DUnitText
{
    Q_DECLARE_TR_FUNCTIONS(DUnitText)

public:
    static QString milliseconds(int value);
    // A distance kept in tenths of a millimetre, shown with one decimal.
    static QString millimetres(int tenths);
    // The same distance as the number alone, for a text that names its unit
    // itself: "1.5" ("1,5" in German).
    static QString millimetreFigure(int tenths);
    static QString percent(int value);
    // The unit after a field the user types the number into: its form
    // follows that number ("1 second", "600 seconds").
    static QString secondsAfter(int value);
    static QString minutesAfter(int value);
};
