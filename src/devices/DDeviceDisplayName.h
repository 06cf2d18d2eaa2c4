#pragma once

#include <QString>

// The name a person reads for a keyboard: its product name and its display
// name joined by a space, but a name that already holds the other is not
// said twice ("Orvane Swift 68 HE", not "Orvane Swift 68 HE Swift 68 HE").
class DDeviceDisplayName
{
public:
    // The two names as they are shown side by side; the one the other
    // already holds is left empty.
    struct Parts
    {
        QString product;
        QString like;
    };
    static Parts parts(const QString& productName, const QString& likeName);
    // The parts joined into one line.
    static QString of(const QString& productName, const QString& likeName);
};
