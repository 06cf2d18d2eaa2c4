#include "app/DKeyFunctionRange.h"

#include "app/DWarningOnce.h"
#include "app/logCategories.h"
#include "core/DFixedText.h"
#include "core/DKeyFunctionType.h"

#include <algorithm>
#include <iterator>

namespace {

namespace Type = DKeyFunctionType;

constexpr int kFnUsage = -10;
constexpr int kRemapTargetSpecial = -20;
constexpr int kMaxUsage = 255;
constexpr int kMaxWide = 0xFFFF;
constexpr int kFirstPlayMode = 1;
constexpr int kLastPlayMode = 4;
constexpr int kMaxRepeatCount = 255;

// Functions whose value is one of a few choices, 0 to `last`.
struct Choices
{
    int type;
    int last;
};
constexpr Choices kChoices[] = {
    {Type::kMultimedia, 15},
    {Type::kMouse, 7},
    {Type::kShortcut, 11},
    {Type::kKeyboardLightEffect, 3},
    {Type::kKeyboardLightBrightness, 1},
    {Type::kKeyboardLightSpeed, 1},
    {Type::kKeyboardLightDirection, 2},
    {Type::kKeyboardLightColour, 2},
    {Type::kKeyboardLightCustom, 1},
    {Type::kSideLightEffect, 2},
    {Type::kSideLightBrightness, 1},
    {Type::kSideLightSpeed, 1},
    {Type::kSideLightColour, 2},
};

// The light "off" actions: sub-function 4 turns off all lights (0), the
// backlight (1) or the side light (2); the two "stopped" sub-functions take
// their value as one byte.
constexpr int kLastLightOffTarget = 2;

// Keyboard functions by sub-function, with the highest value each takes
// (-1: the value is not sent).
struct KeyboardFunction
{
    int sub;
    int last;
};
constexpr KeyboardFunction kKeyboardFunctions[] = {
    {0, -1},        {1, kMaxUsage}, {2, 2}, {3, kMaxWide},  {4, kMaxUsage}, {5, kMaxUsage},
    {6, kMaxUsage}, {7, kMaxUsage}, {8, 2}, {9, kMaxUsage}, {10, -1},
};
constexpr int kConnectionSub = 11;
// Connection: mode 2 USB, 1 2.4 GHz, 0 Bluetooth; channel 0 to 2, the
// Bluetooth channels.
constexpr int kLastConnectionMode = 2;
constexpr int kLastConnectionChannel = 2;

constexpr int kKnownTypes[] = {
    Type::kNoFunction,
    Type::kRemap,
    Type::kMacro,
    Type::kKeyCombination,
    Type::kMultimedia,
    Type::kMouse,
    Type::kDisable,
    Type::kText,
    Type::kProfileSwitch,
    Type::kLaunchApplication,
    Type::kShortcut,
    Type::kKeyboardFunction,
    Type::kKeyboardLightEffect,
    Type::kKeyboardLightBrightness,
    Type::kKeyboardLightSpeed,
    Type::kKeyboardLightDirection,
    Type::kKeyboardLightColour,
    Type::kKeyboardLightCustom,
    Type::kKeyboardLightOff,
    Type::kLightRecording,
    Type::kSideLightEffect,
    Type::kSideLightBrightness,
    Type::kSideLightSpeed,
    Type::kSideLightColour,
    Type::kSideLightOff,
    Type::kAdvancedKey,
};

bool within(int value, int first, int last)
{
    return value >= first && value <= last;
}

// Two decimal numbers joined by a comma, read as the keyboard's entry
// reads them (a part that is not a number counts as 0).
bool numberPair(const QByteArray& text, int* first, int* second)
{
    const int comma = text.indexOf(',');
    if (comma < 0)
        return false;
    *first = text.left(comma).trimmed().toInt();
    *second = text.mid(comma + 1).trimmed().toInt();
    return true;
}

QString describe(const keyOperateInfo& record)
{
    return QStringLiteral("type %1, value \"%2\", paramA \"%3\", paramB \"%4\"")
        .arg(QString::fromLatin1(DFixedText::bytes(record.type)),
             QString::fromUtf8(DFixedText::bytes(record.value).left(64)),
             QString::fromLatin1(DFixedText::bytes(record.paramA)),
             QString::fromLatin1(DFixedText::bytes(record.paramB)));
}

void log(const keyOperateInfo& record, const char* file, const QString& what)
{
    DWarningOnce::warn(lcStore,
                       QStringLiteral("%1: key %2 (%3): %4")
                           .arg(QString::fromLocal8Bit(file ? file : "profile"),
                                QString::fromLatin1(DFixedText::bytes(record.keyCode)), describe(record), what));
}

template<std::size_t N>
void setNumber(char (&field)[N], int value)
{
    qstrncpy(field, QByteArray::number(value).constData(), N);
}

// Why the keyboard cannot take the function; null when it can. Numbers are
// read as the key-map entry reads them: text that is not a number is 0.
const char* problemOf(const keyOperateInfo& record)
{
    const int type = Type::of(record);
    const int value = DFixedText::number(record.value);
    const int paramB = DFixedText::number(record.paramB);

    if (std::find(std::begin(kKnownTypes), std::end(kKnownTypes), type) == std::end(kKnownTypes))
        return "no such function";
    for (const Choices& choice : kChoices) {
        if (choice.type == type)
            return within(value, 0, choice.last) ? nullptr : "no such choice";
    }
    switch (type) {
    case Type::kRemap:
        return within(value, 0, kMaxUsage) || value == kFnUsage || value == kRemapTargetSpecial ? nullptr
                                                                                                : "no such key";
    case Type::kKeyCombination: {
        // The entry keeps the mask's modifier bits and ignores the rest; a
        // value without the comma already goes out as the key's own. Only a
        // key past the usages would wrap round.
        int mask = 0;
        int key = 0;
        if (numberPair(DFixedText::bytes(record.value), &mask, &key) && !within(key, 0, kMaxUsage))
            return "no such key in the combination";
        return nullptr;
    }
    case Type::kKeyboardLightOff:
    case Type::kSideLightOff:
        if (paramB == 0)
            return within(value, 0, kLastLightOffTarget) ? nullptr : "no such light to turn off";
        if (paramB == 1)
            return within(value, 0, kMaxUsage) ? nullptr : "no such choice";
        return "no such light action";
    case Type::kKeyboardFunction: {
        if (paramB == kConnectionSub) {
            int mode = -1;
            int channel = -1;
            if (!numberPair(DFixedText::bytes(record.value).trimmed(), &mode, &channel))
                return "no such connection";
            return within(mode, 0, kLastConnectionMode) && within(channel, 0, kLastConnectionChannel)
                       ? nullptr
                       : "no such connection";
        }
        for (const KeyboardFunction& function : kKeyboardFunctions) {
            if (function.sub == paramB)
                return function.last < 0 || within(value, 0, function.last) ? nullptr : "no such choice";
        }
        return "no such keyboard function";
    }
    default:
        return nullptr;
    }
}

// The key's own function in place of the record, logged with the reason.
keyOperateInfo ownFunction(const keyOperateInfo& record, const char* file, const char* reason)
{
    log(record, file, QStringLiteral("%1, the key keeps its own function").arg(QLatin1String(reason)));
    keyOperateInfo own = record;
    setNumber(own.type, Type::kNoFunction);
    return own;
}

} // namespace

keyOperateInfo DKeyFunctionRange::checked(const keyOperateInfo& record, const char* file)
{
    if (const char* problem = problemOf(record))
        return ownFunction(record, file, problem);
    if (Type::of(record) != Type::kMacro)
        return record;
    // The play mode and repeat count go out as one byte each.
    keyOperateInfo inRange = record;
    const int mode = DFixedText::number(record.paramB);
    const int count = DFixedText::number(record.paramA);
    if (!within(mode, kFirstPlayMode, kLastPlayMode)) {
        setNumber(inRange.paramB, kFirstPlayMode);
        log(record, file, QStringLiteral("no such play mode, played once"));
    }
    const int countInRange = std::clamp(count, 1, kMaxRepeatCount);
    if (countInRange != count) {
        setNumber(inRange.paramA, countInRange);
        log(record, file, QStringLiteral("repeat count out of range, %1 is used").arg(countInRange));
    }
    return inRange;
}
