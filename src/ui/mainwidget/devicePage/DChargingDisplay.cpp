/*
 * Decides whether a status report concerns the selected keyboard, and turns its charging status
 * and level into the battery icon's look and the animation's steps.
 */
#include "ui/mainwidget/devicePage/DChargingDisplay.h"

bool DChargingDisplay::concernsSelected(int keyboardMode, int is24GValid, const QString& reportSN,
                                        const QString& currentSN)
{
    if (keyboardMode == 1 && is24GValid == 1)
        return false;
    // An empty current serial matches nothing, not even an empty report serial.
    return !currentSN.isEmpty() && reportSN == currentSN;
}

DChargingDisplay::View DChargingDisplay::viewOf(int chargingStatus, int electricity)
{
    View view;
    switch (chargingStatus) {
    case Charging:
        view.chargingMarkShown = true;
        view.levelTextShown = false;
        view.animating = true;
        view.level = electricity;
        break;
    case FullyCharged:
        view.chargingMarkShown = true;
        // Shows full whatever level the report carries, and keeps the level text shown.
        view.level = kFullLevel;
        break;
    default:
        view.level = electricity;
        break;
    }
    return view;
}

QString DChargingDisplay::modeText(int keyboardMode)
{
    return keyboardMode == 0 ? QStringLiteral("USB") : tr("2.4 GHz");
}

int DChargingDisplay::nextAnimationStep(int step)
{
    // Wraps before the full level: 98 gives 99, and 99 gives 0.
    return (step + 1) % kFullLevel;
}
