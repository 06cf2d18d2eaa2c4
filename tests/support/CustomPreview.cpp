/*
 * Works out the preview colour for a painted key from the engine's brightness maximum and current
 * brightness, using the same colouring rules the picture uses.
 */
#include "support/CustomPreview.h"

#include "ui/mainwidget/devicePage/lightDeal/DLightFrameColouring.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightDeal/lightEffectState.h"

QColor customPreviewColour(const lightDealMain& engine, const QColor& painted)
{
    using Colouring = DLightFrameColouring;
    const int brightnessMax = engine.keyboardCapability().brightnessMax;
    const int brightness = lightEffectState::fromColorInfo(engine.keyboardColorInfo()).brightness;
    // The brightness setting becomes a darkening factor from the keyboard's levels and step.
    const int factor = Colouring::darkeningFactor(Colouring::brightnessLevels(brightnessMax),
                                                  Colouring::brightnessStep(brightnessMax), brightness);
    const QColor shown = Colouring::customColour(painted.red(), painted.green(), painted.blue());
    // A factor of 100 leaves the colour as it is; any other darkens it by that factor.
    return factor == 100 ? shown : shown.darker(factor);
}
