#pragma once

#include "core/lightModeListInfo.h"
#include "sdk/include/orvanesdk_xml.h"

// A light setting read from a profile file, which the user may have brought
// from elsewhere or edited, brought within what the keyboard offers before
// it is shown or sent: every value travels as one byte, and one past the
// keyboard's maxima would reach it as whatever the byte wraps round to.
// The file itself is left as it is; each value brought in is logged once
// with the file it came from.
class DLightRecordRange
{
public:
    // Brightness and speed within 1 and one more than the part's maxima
    // (when the keyboard said them), colours and the extra value within 0
    // and 255; a direction the keyboard does not number, or a full-colour
    // flag that is neither on nor off, becomes what a new setting of that
    // effect starts with.
    static colorInfoData clamped(colorInfoData record, const lightModeListInfo& offered, const char* file = nullptr);
    // The effect a profile has in use for a part, or -1 (none: nothing is
    // shown or sent, the keyboard keeps what it shows) when the keyboard
    // does not offer it. The keys always have the custom light and the
    // musical rhythm, which the program itself drives; a keyboard that
    // listed no effects is not second-guessed.
    static int offeredEffect(int part, int effect, const lightModeListInfo& offered, const char* file = nullptr);
};
