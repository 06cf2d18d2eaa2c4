/*
 * Turns a low-level keyboard hook event into the HID usage held in the given map. Keypad keys and
 * the keypad Enter get their own lookup codes, and key releases yield no usage.
 */
#include "app/DHookKeyUsage.h"

#include "core/DHookKeyCodes.h"
#include "platform/include/lowLevelHookRecords.h"

namespace {

using DHookKeyCodes::KeypadKey;
using DHookKeyCodes::kKeypadEnter;
using DHookKeyCodes::kKeypadKeys;
using DHookKeyCodes::kMainEnter;

constexpr int kFlagExtended = int(LowLevelHook::kFlagExtended);
constexpr int kFlagAltDown = int(LowLevelHook::kFlagAltDown);
constexpr int kFlagReleased = int(LowLevelHook::kFlagReleased);

} // namespace

int DHookKeyUsage::lookupCode(int keyCode, int hookFlag)
{
    // Enter is picked by the hook flag alone: no flag means the main Enter, only the extended flag
    // means the keypad Enter, and any other mix keeps the plain code.
    if (keyCode == DHookKeyCodes::kEnter) {
        // With Alt held the hook cannot tell the two Enter keys apart.
        if (hookFlag == 0)
            return kMainEnter;
        if (hookFlag == kFlagExtended)
            return kKeypadEnter;
        return keyCode;
    }
    // A flag other than released or Alt, such as extended, keeps the code as it is. Only a plain
    // or Alt-held event is swapped for the keypad code that kKeypadKeys pairs with it.
    const int unreleased = hookFlag & ~kFlagReleased;
    if (unreleased != 0 && unreleased != kFlagAltDown)
        return keyCode;
    for (const KeypadKey& key : kKeypadKeys) {
        if (key.navigation == keyCode)
            return key.keypad;
    }
    return keyCode;
}

int DHookKeyUsage::usageOf(int keyCode, int flag, int hookFlag, const QMap<int, int>& virtualKeyToHid)
{
    // A zero flag, or a hook flag that is only released (with or without extended), gives
    // kNoUsage. A release with Alt held is still looked up.
    if (flag == 0 || (hookFlag & ~kFlagExtended) == kFlagReleased)
        return kNoUsage;
    return virtualKeyToHid.value(lookupCode(keyCode, hookFlag), kNoUsage);
}
