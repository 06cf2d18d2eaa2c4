#pragma once

#include "sdk/include/orvanesdk_xml.h"

#include <QByteArray>

// The limits of an advanced-key record, and the record brought within them
// before it goes to the keyboard. The advanced-key file can come from
// another installation or be edited by hand, and every value of the
// keyboard's record travels as one byte: a trigger point of 300 would reach
// it as 44.
class DSeniorKeyRange
{
public:
    enum Type { kDks = 1, kMt = 2, kTgl = 3 };

    static constexpr int kKeySlots = 4;
    static constexpr int kPhases = 4;
    static constexpr int kMinPoint = 1; // 0.1 mm
    static constexpr int kMaxPoint = 36;
    static constexpr int kMinHoldDuration = 10; // ms, in steps of 10
    static constexpr int kMaxHoldDuration = 1000;
    static constexpr int kLastAction = 3;

    static bool isKnownType(int type) { return type >= kDks && type <= kTgl; }
    // Empty, a usage of 1 to 255, or "mask,usage" with both 1 to 255 and a
    // usage that is not itself a modifier.
    static bool isValidKeyText(const QByteArray& text);

    // Trigger points and the hold time at the nearest the keyboard takes, an
    // action it does not know as none, a key it cannot read as no key. The
    // kind is left as it is: a record of another kind has nothing sensible
    // to send (isKnownType). Each change is logged with the file.
    static seniorKeyInfoStu clamped(const seniorKeyInfoStu& record, const char* file);
};
