#pragma once

#include <QColor>

class BatteryItem;

// The battery icon read from what it draws: how far the charge bar reaches
// into the outline, in which colour, and whether the percentage is written
// over it. The battery must be as large as its icon (32 x 16).
struct BatteryPicture
{
    explicit BatteryPicture(BatteryItem& battery);

    // Pixels the bar reaches beyond its first column; an empty battery
    // still draws that one column, in the colour of its level.
    int fillWidth = -1;
    QColor fill;
    bool showsText = false;
};
