#pragma once

// Codes of the keyboard hook that key capture and macro recording both read
// the same way. The hook names both Enter keys by one virtual-key code and
// the keypad without Num Lock by the navigation keys' codes; the key maps
// keep these keys apart under codes of their own.
namespace DHookKeyCodes {

inline constexpr int kEnter = 13;
inline constexpr int kMainEnter = 999;
inline constexpr int kKeypadEnter = 998;

// Without Num Lock the keypad sends the navigation keys' codes, but never
// with the extended bit, which the navigation block's own keys carry.
struct KeypadKey
{
    int navigation;
    int keypad;
};

inline constexpr KeypadKey kKeypadKeys[] = {
    {45, 96}, // Insert: keypad 0
    {35, 97}, // End: keypad 1
    {40, 98}, // Down: keypad 2
    {34, 99}, // Page Down: keypad 3
    {37, 100}, // Left: keypad 4
    {12, 101}, // Clear: keypad 5
    {39, 102}, // Right: keypad 6
    {36, 103}, // Home: keypad 7
    {38, 104}, // Up: keypad 8
    {33, 105}, // Page Up: keypad 9
    {46, 110}, // Delete: keypad decimal point
};

} // namespace DHookKeyCodes
