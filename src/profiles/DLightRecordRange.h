#pragma once

#include "core/lightModeListInfo.h"
#include "sdk/include/orvanesdk_xml.h"

// A light setting read from a profile file, which the user may have brought
// from elsewhere or edited, brought within what the keyboard offers before
// it is shown or sent: every value travels as one byte, and one past the
// keyboard's maxima would reach it as whatever the byte wraps round to.
class DLightRecordRange
{
public:
    // Brightness and speed within 1 and one more than the part's maxima
    // (when the keyboard said them), colours within 0 and 255.
    static colorInfoData clamped(colorInfoData record, const lightModeListInfo& offered);
};
