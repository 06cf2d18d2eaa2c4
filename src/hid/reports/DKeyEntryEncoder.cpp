/*
 * Turns one stored key binding record into the keyboard's four-byte key entry: a kind byte and up
 * to three argument bytes. encode first tries the light actions that need only a kind and the
 * stored value, then switches on the function type, reading the record's value and paramB as
 * numbers. Anything it cannot express falls back to a plain-key entry carrying the usage. Table
 * lookups by stored value give multimedia, mouse and shortcut bytes, and "mask,key" combination
 * text is parsed here and reused by the advanced-key encoder.
 */
#include "hid/reports/DKeyEntryEncoder.h"

#include "app/logCategories.h"
#include "core/DFixedText.h"
#include "core/DKeyFunctionType.h"

#include <QDebug>
#include <algorithm>

namespace {

using Entry = DKeyEntryEncoder::Entry;

enum Kind : uint8_t {
    KindPlainKey = 0x00,
    KindFnKey = 0x01,
    KindMultimedia = 0x07,
    KindLightRecording = 0x09,
    KindMacro = 0x10,
    KindKeyboardFunction = 0x11,
    KindMouse = 0x12,
    KindCombination = 0x13,
    KindRemapSpecial = 0x14,
    KindComputerFunction = 0x16,
    KindAdvancedKey = 0x17,
};

namespace Type = DKeyFunctionType;

// Light actions whose entry is the kind and the stored choice.
struct ChoiceKind
{
    int type;
    uint8_t kind;
};
// Searched before the main switch, so these types never reach it; each gives its kind with the
// stored value as the only argument.
constexpr ChoiceKind kChoiceKinds[] = {
    {Type::kKeyboardLightEffect, 0x02},    {Type::kKeyboardLightBrightness, 0x03}, {Type::kKeyboardLightSpeed, 0x04},
    {Type::kKeyboardLightDirection, 0x05}, {Type::kKeyboardLightColour, 0x06},     {Type::kKeyboardLightCustom, 0x08},
    {Type::kSideLightEffect, 0x0A},        {Type::kSideLightBrightness, 0x0B},     {Type::kSideLightSpeed, 0x0C},
    {Type::kSideLightColour, 0x0D},
};

// Keys with no stored function that the keyboard plays as media keys.
struct MediaUsage
{
    int usage;
    uint8_t code;
};
// Matched against the raw usage, not the clamped one, and only for records of type kNoFunction.
constexpr MediaUsage kMediaUsages[] = {{215, 0x32}, {127, 0x12}, {129, 0x11}, {128, 0x10}};

constexpr uint8_t kMultimediaCodes[]
    = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x30, 0x32, 0x34, 0x23, 0x20, 0x38, 0x39, 0x21};

struct MouseCode
{
    uint8_t wheel;
    uint8_t button;
};
// Each row gives the wheel flag and button byte of a mouse entry, indexed by the record's value.
constexpr MouseCode kMouseCodes[] = {{0, 1}, {0, 4}, {0, 2}, {1, 1}, {1, 255}, {0, 16}, {0, 8}, {0, 0}};

// Modifier and key of each shortcut, indexed by the record's value rather than searched.
constexpr DKeyEntryEncoder::Shortcut kShortcuts[] = {
    {0xE2, 0x3D}, {0xE2, 0x2B}, {0xE3, 0x07}, {0xE3, 0x08}, {0xE3, 0x0F}, {0xE0, 0x06},
    {0xE0, 0x1B}, {0xE0, 0x19}, {0xE0, 0x09}, {0xE0, 0x11}, {0xE0, 0x13}, {0xE0, 0x16},
};

// Keyboard functions by sub-function.
enum class SubForm { Lock, SubValue, Wide, Bare, Connection };
struct SubFunction
{
    int sub;
    SubForm form;
};
constexpr SubFunction kSubFunctions[] = {
    {0, SubForm::Lock},     {1, SubForm::SubValue}, {2, SubForm::SubValue}, {3, SubForm::Wide},
    {4, SubForm::SubValue}, {5, SubForm::SubValue}, {6, SubForm::SubValue}, {7, SubForm::SubValue},
    {8, SubForm::SubValue}, {9, SubForm::SubValue}, {10, SubForm::Bare},    {11, SubForm::Connection},
};

// Sub-functions of the light "off" actions: all off (with what to turn
// off as value), backlight stopped, side light stopped.
constexpr int kSubLightOff = 4;
constexpr int kSubBacklightStopped = 5;
constexpr int kSubSideLightStopped = 6;

constexpr uint8_t kModifierBase = 224;
constexpr int kMaxUsage = 255;
constexpr int kMaxWideValue = 0xFFFF;

// Missing arguments are zero and each int keeps only its low 8 bits, so 300 goes out as 44.
Entry entry(int b0, int b1 = 0, int b2 = 0, int b3 = 0)
{
    return {uint8_t(b0), uint8_t(b1), uint8_t(b2), uint8_t(b3)};
}

// A negative index, or one at or past N, gives nullptr, and the callers then return zero or a
// default value instead of reading outside the table.
template<typename T, std::size_t N>
const T* inTable(const T (&table)[N], int index)
{
    return index >= 0 && std::size_t(index) < N ? &table[index] : nullptr;
}

// Mode and channel of the connection function, "mode,channel".
bool splitPair(const QByteArray& text, int* first, int* second)
{
    // Only the first comma splits. Each side is trimmed and read as an integer, and a side that is
    // not a number reads as 0, so "2, 5" gives 2 and 5.
    const int comma = text.indexOf(',');
    if (comma < 0)
        return false;
    *first = text.left(comma).trimmed().toInt();
    *second = text.mid(comma + 1).trimmed().toInt();
    return true;
}

// Returns plain for a sub-function missing from kSubFunctions and for a connection value without a
// comma.
Entry keyboardFunction(int sub, int v, const QByteArray& valueText, Entry plain)
{
    const SubFunction* found = nullptr;
    for (const SubFunction& s : kSubFunctions) {
        if (s.sub == sub)
            found = &s;
    }
    if (!found)
        return plain;
    // Lock and Bare send the same bytes, the sub-function alone; SubValue adds the value as one
    // byte.
    switch (found->form) {
    case SubForm::Lock:
        return entry(KindKeyboardFunction, sub);
    case SubForm::SubValue:
        return entry(KindKeyboardFunction, sub, v);
    case SubForm::Bare:
        return entry(KindKeyboardFunction, sub);
    case SubForm::Wide: {
        // A larger value than the two bytes hold is sent as their maximum
        // rather than as unrelated digits.
        const int wide = v > kMaxUsage ? std::min(v, kMaxWideValue) : v;
        // Example: v = 300 gives bytes 1 and 44; v = 70000 is capped to 0xFFFF and gives 255 and
        // 255; v = 200 gives 0 and 200.
        return entry(KindKeyboardFunction, sub, v > kMaxUsage ? wide >> 8 : 0, wide & 0xFF);
    }
    case SubForm::Connection: {
        int mode = 0;
        int channel = 0;
        // The connection reads the record's text, not v, because it holds two numbers.
        if (!splitPair(valueText, &mode, &channel)) {
            qCDebug(lcDownload) << "Onboard download: connection function without mode and channel:" << valueText;
            return plain;
        }
        return entry(KindKeyboardFunction, sub, mode, channel);
    }
    }
    return plain;
}

} // namespace

DKeyEntryEncoder::SlotKind DKeyEntryEncoder::slotKindOf(const keyOperateInfo& record)
{
    switch (Type::of(record)) {
    case Type::kMacro:
        return SlotKind::Macro;
    case Type::kAdvancedKey:
        return SlotKind::AdvancedKey;
    default:
        return SlotKind::None;
    }
}

DKeyEntryEncoder::Result DKeyEntryEncoder::encode(const keyOperateInfo& record, int usage, int slot)
{
    // Usages above 255 are clamped so the plain entry's usage fits one byte.
    const int u = std::min(usage, kMaxUsage);
    const int t = Type::of(record);
    const int v = DFixedText::number(record.value);
    const int paramB = DFixedText::number(record.paramB);
    const Entry plain = entry(KindPlainKey, u);

    for (const ChoiceKind& choice : kChoiceKinds) {
        if (choice.type == t)
            return {entry(choice.kind, v)};
    }

    switch (t) {
    case Type::kNoFunction:
        // A key with no function that is neither the Fn key nor listed in kMediaUsages stays a
        // plain key.
        if (usage == kFnUsage)
            return {entry(KindFnKey)};
        for (const MediaUsage& media : kMediaUsages) {
            if (media.usage == usage)
                return {entry(KindMultimedia, media.code)};
        }
        return {plain};
    case Type::kRemap:
        // A remap sends its target v as the usage, except two targets that take kinds of their
        // own.
        if (v == kRemapTargetSpecial)
            return {entry(KindRemapSpecial)};
        if (v == kFnUsage)
            return {entry(KindFnKey)};
        return {entry(KindPlainKey, v)};
    case Type::kMacro:
        return {entry(KindMacro, u, slot)};
    case Type::kKeyCombination: {
        const Combination c = parseKeyCombination(record);
        // Text without a comma is invalid, and the key then stays plain.
        if (!c.valid) {
            qCDebug(lcDownload) << "Onboard download: key combination without a mask:"
                                << DFixedText::bytes(record.value);
            return {plain};
        }
        // Too many modifiers still returns the plain entry, but also sets the error for the
        // caller.
        if (c.modifierCount > kMaxModifiers)
            return {plain, Error::TooManyModifiers};
        return {combinationEntry(c)};
    }
    case Type::kMultimedia:
        return {entry(KindMultimedia, multimediaDeviceCode(v))};
    case Type::kMouse:
        return {entry(KindMouse, mouseWheelFlag(v), mouseButtonCode(v))};
    case Type::kDisable:
        return {entry(KindPlainKey)};
    case Type::kText:
    case Type::kProfileSwitch:
    case Type::kLaunchApplication:
        return {entry(KindComputerFunction, 0, 0, u)};
    case Type::kShortcut: {
        const Shortcut s = shortcutKeys(v);
        return {entry(KindCombination, s.modifier, s.key)};
    }
    case Type::kKeyboardFunction:
        return {keyboardFunction(paramB, v, DFixedText::bytes(record.value).trimmed(), plain)};
    case Type::kKeyboardLightOff:
        // paramB 0 sends the all-off sub-function with v, and 1 sends the stop sub-function; any
        // other paramB leaves the key plain.
        if (paramB == 0 || paramB == 1)
            return {entry(KindKeyboardFunction, paramB == 0 ? kSubLightOff : kSubBacklightStopped, v)};
        return {plain};
    case Type::kLightRecording:
        return {entry(KindLightRecording)};
    case Type::kSideLightOff:
        if (paramB == 0 || paramB == 1)
            return {entry(KindKeyboardFunction, paramB == 0 ? kSubLightOff : kSubSideLightStopped, v)};
        return {plain};
    case Type::kAdvancedKey:
        return {entry(KindAdvancedKey, slot)};
    default:
        return {plain};
    }
}

int DKeyEntryEncoder::multimediaDeviceCode(int value)
{
    const uint8_t* code = inTable(kMultimediaCodes, value);
    return code ? *code : 0;
}

// Both mouse lookups read the same row, so a value outside the table gives wheel 0 and button 0.
int DKeyEntryEncoder::mouseWheelFlag(int value)
{
    const MouseCode* code = inTable(kMouseCodes, value);
    return code ? code->wheel : 0;
}

int DKeyEntryEncoder::mouseButtonCode(int value)
{
    const MouseCode* code = inTable(kMouseCodes, value);
    return code ? code->button : 0;
}

DKeyEntryEncoder::Shortcut DKeyEntryEncoder::shortcutKeys(int value)
{
    const Shortcut* s = inTable(kShortcuts, value);
    return s ? *s : Shortcut{};
}

DKeyEntryEncoder::Combination DKeyEntryEncoder::parseKeyCombination(const keyOperateInfo& record)
{
    return parseKeyCombinationText(DFixedText::bytes(record.value));
}

// Example: "5,4" has mask bits 0 and 2 set, giving a count of 2, first modifier 224, second 226,
// and key 4. With three or more bits set, the count keeps rising and each later bit overwrites the
// second modifier, so only the count tells the callers that the entry cannot hold them all.
DKeyEntryEncoder::Combination DKeyEntryEncoder::parseKeyCombinationText(const QByteArray& text)
{
    Combination c;
    int mask = 0;
    if (!splitPair(text, &mask, &c.key))
        return c;
    c.valid = true;
    for (int bit = 0; bit < 8; ++bit) {
        if (!(mask & (1 << bit)))
            continue;
        if (++c.modifierCount == 1)
            c.firstModifier = kModifierBase + bit;
        else
            c.secondModifier = kModifierBase + bit;
    }
    return c;
}

DKeyEntryEncoder::Entry DKeyEntryEncoder::combinationEntry(const Combination& c)
{
    // With one modifier the key takes the third byte; with two it moves to the last.
    if (c.secondModifier == 0)
        return entry(KindCombination, c.firstModifier, c.key);
    return entry(KindCombination, c.firstModifier, c.secondModifier, c.key);
}
