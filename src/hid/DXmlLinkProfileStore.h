#pragma once

#include "sdk/include/orvanesdk_xml.h"

// What a keyboard link reads from and writes to the current profile, through
// the profile store's flat functions. The link's handlers run on input
// reports of the keyboard.
class DXmlLinkProfileStore
{
public:
    // Stores a reported light setting as the entry of its part and effect,
    // and makes that effect the part's effect in use.
    static bool saveLight(const char* path, int profileIndex, const colorInfoData& info);
    static bool setLightInUse(const char* path, int profileIndex, int part, int effect);
    // Light sleep in seconds, keyboard sleep in whole minutes.
    static bool saveSleepTimes(const char* path, int profileIndex, int lightSeconds, int keyboardMinutes);
    // Leaves `info` as the caller preset it when the key has no function.
    static bool keyFunction(const char* path, int profileIndex, int usage, keyOperateInfo* info);
};
