/*
 * A plain aggregate of one light setting's effect, brightness, top and bottom colours and
 * full-colour flag, built from a profile record.
 */
#pragma once

#include "sdk/include/orvanesdk_xml.h"

// The engine's working copy of a light setting.
struct lightEffectState
{
    int effect = 0;
    int brightness = 0;
    int topRed = 0;
    int topGreen = 0;
    int topBlue = 0;
    int bottomRed = 0;
    int bottomGreen = 0;
    int bottomBlue = 0;
    bool isFullColor = false;

    static lightEffectState fromColorInfo(const colorInfoData& info)
    {
        // Braces fill the fields in declaration order; full colour is on only when the record's
        // flag is exactly 1.
        return {info.ledType,   info.ledBrightness, info.topRed,     info.topGreen,      info.topBlue,
                info.bottomRed, info.bottomGreen,   info.bottomBlue, info.fullColor == 1};
    }
};
