/*
 * Turns a key's stored function into a category name and a detail line for display.
 * DKeyFunctionType::of reduces the record to a type code, and kCategories gives that code its
 * category and the source of its detail. For listed sources, kDetails is matched on the type, the
 * paramB number and the value's one or two numbers. Other sources read the key-name map or, on
 * every call, the macro, layer or advanced-key file through the SDK's XML functions. The table
 * texts are marked for translation and translated only when used.
 */
#include "app/DKeyFunctionDescriber.h"

#include "app/DKeyCombinationText.h"
#include "core/DFixedText.h"
#include "core/DKeyFunctionType.h"
#include "sdk/include/orvanesdk_xml.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <list>
#include <string>

namespace {

namespace Type = DKeyFunctionType;

// A table cell that matches whatever the stored function holds.
constexpr int kAny = INT_MIN;

// Picked per category in describe's switch; it decides how `value` becomes the detail line.
enum class DetailSource {
    Listed, // a row of kDetails
    KeyLabel, // the label of the key usage in value
    Combination, // modifier names and key label, "mask,usage"
    ValueText, // value itself, UTF-8
    MacroName, // the macro file's macro with the index in value
    ProfileName, // the current layer file's profile with the index in value
    SeniorKeyName, // the advanced-key file's record with the index in value
};

// One category per inclusive range of type codes; categoryOf takes the first row whose range holds
// the code.
struct CategoryRow
{
    int firstCode;
    int lastCode;
    const char* category;
    DetailSource detail;
};

// The keyboard-light row spans every code from kKeyboardLightEffect through kLightRecording, and
// the atmosphere row every code from kSideLightEffect through kSideLightOff. The details of those
// codes still come from their own kDetails rows. A code in no range keeps describe's defaults.
constexpr CategoryRow kCategories[] = {
    {Type::kRemap, Type::kRemap, QT_TRANSLATE_NOOP("QObject", "Remap Key"), DetailSource::KeyLabel},
    {Type::kMacro, Type::kMacro, QT_TRANSLATE_NOOP("QObject", "Macro"), DetailSource::MacroName},
    {Type::kKeyCombination, Type::kKeyCombination, QT_TRANSLATE_NOOP("QObject", "Key Combination"),
     DetailSource::Combination},
    {Type::kMultimedia, Type::kMultimedia, QT_TRANSLATE_NOOP("QObject", "Multimedia"), DetailSource::Listed},
    {Type::kMouse, Type::kMouse, QT_TRANSLATE_NOOP("QObject", "Mouse"), DetailSource::Listed},
    {Type::kDisable, Type::kDisable, QT_TRANSLATE_NOOP("QObject", "Disable"), DetailSource::Listed},
    {Type::kText, Type::kText, QT_TRANSLATE_NOOP("QObject", "Text"), DetailSource::ValueText},
    {Type::kProfileSwitch, Type::kProfileSwitch, QT_TRANSLATE_NOOP("QObject", "Switch Profile"),
     DetailSource::ProfileName},
    {Type::kLaunchApplication, Type::kLaunchApplication, QT_TRANSLATE_NOOP("QObject", "Launch Application"),
     DetailSource::ValueText},
    {Type::kShortcut, Type::kShortcut, QT_TRANSLATE_NOOP("QObject", "Shortcuts"), DetailSource::Listed},
    {Type::kUnknown, Type::kUnknown, QT_TRANSLATE_NOOP("QObject", "Unknow"), DetailSource::Listed},
    {Type::kKeyboardFunction, Type::kKeyboardFunction, QT_TRANSLATE_NOOP("QObject", "Key Config"),
     DetailSource::Listed},
    {Type::kKeyboardLightEffect, Type::kLightRecording, QT_TRANSLATE_NOOP("QObject", "Keyboard Light"),
     DetailSource::Listed},
    {Type::kSideLightEffect, Type::kSideLightOff, QT_TRANSLATE_NOOP("QObject", "Atmosphere Light"),
     DetailSource::Listed},
    {Type::kAdvancedKey, Type::kAdvancedKey, QT_TRANSLATE_NOOP("QObject", "Senior Keys"), DetailSource::SeniorKeyName},
};

// One detail text per stored (type, paramB, value) combination. For the
// functions of kPairValued, value holds two numbers and `channel` matches
// the second one.
struct DetailRow
{
    // Matched exactly; unlike the other cells, it is never kAny.
    int code;
    // Compared with the leading number of paramB.
    int sub;
    // The value's number, or the first of its pair.
    int value;
    // The second number of a pair; single-valued functions pass -1, so only kAny matches them
    // here.
    int channel;
    const char* text;
};

constexpr DetailRow kDetails[] = {
    {Type::kMultimedia, kAny, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Volume +")},
    {Type::kMultimedia, kAny, 1, kAny, QT_TRANSLATE_NOOP("QObject", "Volume -")},
    {Type::kMultimedia, kAny, 2, kAny, QT_TRANSLATE_NOOP("QObject", "Mute")},
    {Type::kMultimedia, kAny, 3, kAny, QT_TRANSLATE_NOOP("QObject", "Play/Pause")},
    {Type::kMultimedia, kAny, 4, kAny, QT_TRANSLATE_NOOP("QObject", "Next track")},
    {Type::kMultimedia, kAny, 5, kAny, QT_TRANSLATE_NOOP("QObject", "Prev track")},
    {Type::kMultimedia, kAny, 6, kAny, QT_TRANSLATE_NOOP("QObject", "Stop")},
    {Type::kMultimedia, kAny, 8, kAny, QT_TRANSLATE_NOOP("QObject", "Player")},
    {Type::kMultimedia, kAny, 9, kAny, QT_TRANSLATE_NOOP("QObject", "Calculator")},
    {Type::kMultimedia, kAny, 10, kAny, QT_TRANSLATE_NOOP("QObject", "Computer")},
    {Type::kMultimedia, kAny, 11, kAny, QT_TRANSLATE_NOOP("QObject", "Browser")},
    {Type::kMultimedia, kAny, 12, kAny, QT_TRANSLATE_NOOP("QObject", "Email")},
    {Type::kMultimedia, kAny, 13, kAny, QT_TRANSLATE_NOOP("QObject", "Screen brightness+")},
    {Type::kMultimedia, kAny, 14, kAny, QT_TRANSLATE_NOOP("QObject", "Screen brightness-")},
    {Type::kMultimedia, kAny, 15, kAny, QT_TRANSLATE_NOOP("QObject", "Search")},

    {Type::kMouse, kAny, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Mouse Left")},
    {Type::kMouse, kAny, 1, kAny, QT_TRANSLATE_NOOP("QObject", "Mouse Center")},
    {Type::kMouse, kAny, 2, kAny, QT_TRANSLATE_NOOP("QObject", "Mouse Right")},
    {Type::kMouse, kAny, 3, kAny, QT_TRANSLATE_NOOP("QObject", "Scroll Up")},
    {Type::kMouse, kAny, 4, kAny, QT_TRANSLATE_NOOP("QObject", "Scroll Down")},
    {Type::kMouse, kAny, 5, kAny, QT_TRANSLATE_NOOP("QObject", "Forward")},
    {Type::kMouse, kAny, 6, kAny, QT_TRANSLATE_NOOP("QObject", "Backward")},
    {Type::kMouse, kAny, 7, kAny, QT_TRANSLATE_NOOP("QObject", "Sniper Key")},

    {Type::kDisable, kAny, kAny, kAny, QT_TRANSLATE_NOOP("QObject", "Disable")},

    {Type::kShortcut, kAny, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Close window")},
    {Type::kShortcut, kAny, 1, kAny, QT_TRANSLATE_NOOP("QObject", "Switch windows")},
    {Type::kShortcut, kAny, 2, kAny, QT_TRANSLATE_NOOP("QObject", "Show desktop")},
    {Type::kShortcut, kAny, 3, kAny, QT_TRANSLATE_NOOP("QObject", "My computer")},
    {Type::kShortcut, kAny, 4, kAny, QT_TRANSLATE_NOOP("QObject", "Lock computer")},
    {Type::kShortcut, kAny, 5, kAny, QT_TRANSLATE_NOOP("QObject", "Copy")},
    {Type::kShortcut, kAny, 6, kAny, QT_TRANSLATE_NOOP("QObject", "Cut")},
    {Type::kShortcut, kAny, 7, kAny, QT_TRANSLATE_NOOP("QObject", "Paste")},
    {Type::kShortcut, kAny, 8, kAny, QT_TRANSLATE_NOOP("QObject", "Find")},
    {Type::kShortcut, kAny, 9, kAny, QT_TRANSLATE_NOOP("QObject", "New")},
    {Type::kShortcut, kAny, 10, kAny, QT_TRANSLATE_NOOP("QObject", "Print")},
    {Type::kShortcut, kAny, 11, kAny, QT_TRANSLATE_NOOP("QObject", "Save")},

    {Type::kKeyboardFunction, 0, kAny, kAny, QT_TRANSLATE_NOOP("QObject", "Lock keyboard")},
    {Type::kKeyboardFunction, 2, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Lock/Unlock Win")},
    {Type::kKeyboardFunction, 2, 1, kAny, QT_TRANSLATE_NOOP("QObject", "Lock win")},
    {Type::kKeyboardFunction, 2, 2, kAny, QT_TRANSLATE_NOOP("QObject", "Unlock win")},
    {Type::kKeyboardFunction, 8, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Default layer")},
    {Type::kKeyboardFunction, 8, 1, kAny, QT_TRANSLATE_NOOP("QObject", "FN layer")},
    {Type::kKeyboardFunction, 8, 2, kAny, QT_TRANSLATE_NOOP("QObject", "FN1 layer")},
    {Type::kKeyboardFunction, 10, kAny, kAny, QT_TRANSLATE_NOOP("QObject", "Power query")},
    {Type::kKeyboardFunction, 11, 0, 0, QT_TRANSLATE_NOOP("QObject", "Bluetooth 1")},
    {Type::kKeyboardFunction, 11, 0, 1, QT_TRANSLATE_NOOP("QObject", "Bluetooth 2")},
    {Type::kKeyboardFunction, 11, 0, 2, QT_TRANSLATE_NOOP("QObject", "Bluetooth 3")},
    {Type::kKeyboardFunction, 11, 1, kAny, QT_TRANSLATE_NOOP("QObject", "2.4G switching")},
    {Type::kKeyboardFunction, 11, 2, kAny, QT_TRANSLATE_NOOP("QObject", "USB switching")},

    {Type::kKeyboardLightEffect, kAny, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Overall light")},
    {Type::kKeyboardLightEffect, kAny, 1, kAny, QT_TRANSLATE_NOOP("QObject", "Interaction light")},
    {Type::kKeyboardLightEffect, kAny, 2, kAny, QT_TRANSLATE_NOOP("QObject", "All light")},
    {Type::kKeyboardLightEffect, kAny, 3, kAny, QT_TRANSLATE_NOOP("QObject", "Static")},
    {Type::kKeyboardLightBrightness, kAny, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Brightness +")},
    {Type::kKeyboardLightBrightness, kAny, 1, kAny, QT_TRANSLATE_NOOP("QObject", "Brightness -")},
    {Type::kKeyboardLightSpeed, kAny, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Speed +")},
    {Type::kKeyboardLightSpeed, kAny, 1, kAny, QT_TRANSLATE_NOOP("QObject", "Speed -")},
    {Type::kKeyboardLightDirection, kAny, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Direction +1")},
    {Type::kKeyboardLightDirection, kAny, 1, kAny, QT_TRANSLATE_NOOP("QObject", "Direction -1")},
    {Type::kKeyboardLightDirection, kAny, 2, kAny, QT_TRANSLATE_NOOP("QObject", "Direction Loop")},
    {Type::kKeyboardLightColour, kAny, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Into full color")},
    {Type::kKeyboardLightColour, kAny, 1, kAny, QT_TRANSLATE_NOOP("QObject", "Top color changed")},
    {Type::kKeyboardLightColour, kAny, 2, kAny, QT_TRANSLATE_NOOP("QObject", "Bottom color changed")},
    {Type::kKeyboardLightCustom, kAny, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Custom 1")},
    {Type::kKeyboardLightCustom, kAny, 1, kAny, QT_TRANSLATE_NOOP("QObject", "Custom 2")},
    {Type::kKeyboardLightOff, 0, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Close all")},
    {Type::kKeyboardLightOff, 0, 1, kAny, QT_TRANSLATE_NOOP("QObject", "Close back light")},
    {Type::kKeyboardLightOff, 1, kAny, kAny, QT_TRANSLATE_NOOP("QObject", "Stop back light")},
    {Type::kLightRecording, kAny, kAny, kAny, QT_TRANSLATE_NOOP("QObject", "Light recording")},

    {Type::kSideLightEffect, kAny, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Overall light")},
    {Type::kSideLightEffect, kAny, 1, kAny, QT_TRANSLATE_NOOP("QObject", "Interaction light")},
    {Type::kSideLightEffect, kAny, 2, kAny, QT_TRANSLATE_NOOP("QObject", "All light")},
    {Type::kSideLightBrightness, kAny, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Brightness +")},
    {Type::kSideLightBrightness, kAny, 1, kAny, QT_TRANSLATE_NOOP("QObject", "Brightness -")},
    {Type::kSideLightSpeed, kAny, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Speed +")},
    {Type::kSideLightSpeed, kAny, 1, kAny, QT_TRANSLATE_NOOP("QObject", "Speed -")},
    {Type::kSideLightColour, kAny, 0, kAny, QT_TRANSLATE_NOOP("QObject", "Into full color")},
    {Type::kSideLightColour, kAny, 1, kAny, QT_TRANSLATE_NOOP("QObject", "Top color changed")},
    {Type::kSideLightColour, kAny, 2, kAny, QT_TRANSLATE_NOOP("QObject", "Bottom color changed")},
    {Type::kSideLightOff, 0, kAny, kAny, QT_TRANSLATE_NOOP("QObject", "Close side light")},
    {Type::kSideLightOff, 1, kAny, kAny, QT_TRANSLATE_NOOP("QObject", "Stop side light")},
};

// (type, paramB) of the functions whose value is "first,second" rather than
// one number; there a missing number reads as -1 instead of 0.
struct PairValued
{
    // A type code, matched together with sub.
    int code;
    // The paramB number.
    int sub;
};

// Only listed here does describe split the value at commas.
constexpr PairValued kPairValued[] = {
    {Type::kKeyboardFunction, 11}, // connection: mode, channel
};

// The bits of the HID keyboard modifier byte, lowest first; these names are
// the same in every language.
bool matches(int cell, int stored)
{
    // kAny accepts every stored number; any other cell needs equality.
    return cell == kAny || cell == stored;
}

const CategoryRow* categoryOf(int code)
{
    // find_if keeps table order, so overlapping ranges resolve to the earlier row.
    const auto row = std::find_if(std::begin(kCategories), std::end(kCategories),
                                  [code](const CategoryRow& r) { return code >= r.firstCode && code <= r.lastCode; });
    return row == std::end(kCategories) ? nullptr : row;
}

bool isPairValued(int code, int sub)
{
    return std::any_of(std::begin(kPairValued), std::end(kPairValued),
                       [code, sub](const PairValued& p) { return p.code == code && p.sub == sub; });
}

// Returns the untranslated source text, or nullptr when no row fits, so the caller can keep its
// default.
const char* listedDetail(int code, int sub, int value, int channel)
{
    for (const DetailRow& row : kDetails) {
        if (row.code == code && matches(row.sub, sub) && matches(row.value, value) && matches(row.channel, channel))
            return row.text;
    }
    return nullptr;
}

int pairNumber(const QList<QByteArray>& parts, int at)
{
    // An absent or blank part reads as -1, which matches only kAny cells. So "0" alone matches no
    // Bluetooth row, while "0," likewise gives channel -1.
    if (at >= parts.size() || parts.at(at).trimmed().isEmpty())
        return -1;
    return DFixedText::leadingNumber(parts.at(at));
}

QString unknownText()
{
    // Uses the same source text as the kUnknown category row, so both share one translation.
    return QObject::tr("Unknow");
}

} // namespace

// Nothing is read here; describe reads the files at these paths each time it needs a macro,
// profile or advanced-key name.
DKeyFunctionDescriber::DKeyFunctionDescriber(const QMap<int, QString>& keyNames, const char* currentProfilePath,
                                             const char* macroFilePath, const char* seniorKeyFilePath)
    : m_keyNames(keyNames)
    , m_currentProfilePath(currentProfilePath)
    , m_macroFilePath(macroFilePath)
    , m_seniorKeyFilePath(seniorKeyFilePath)
{
}

DKeyFunctionDescriber::Description DKeyFunctionDescriber::describe(const keyOperateInfo& info) const
{
    // The result when the type code falls in no category: "Default" as the category and the
    // unknown text as the detail.
    Description description{QObject::tr("Default"), unknownText()};
    const int code = DKeyFunctionType::of(info);
    const CategoryRow* category = categoryOf(code);
    if (!category)
        return description;
    description.category = QObject::tr(category->category);

    // The value is decoded once here; each detail source then reads it in its own way.
    const QByteArray value = DFixedText::bytes(info.value);
    switch (category->detail) {
    case DetailSource::Listed: {
        // paramB is read only for listed details, where it selects kKeyboardFunction and light-off
        // sub-functions.
        const int sub = DFixedText::leadingNumber(DFixedText::bytes(info.paramB));
        int first = DFixedText::leadingNumber(value);
        int second = -1;
        // Only a pair-valued function swaps the single number for both halves. Elsewhere, second
        // stays -1 and matches only kAny channels.
        if (isPairValued(code, sub)) {
            const QList<QByteArray> parts = value.split(',');
            first = pairNumber(parts, 0);
            second = pairNumber(parts, 1);
        }
        // With no matching row, the detail stays the unknown text.
        if (const char* text = listedDetail(code, sub, first, second))
            description.detail = QObject::tr(text);
        break;
    }
    case DetailSource::KeyLabel:
        // The key-name map is keyed by HID usage; an unknown usage gives an empty label.
        description.detail = keyLabel(DFixedText::leadingNumber(value));
        break;
    case DetailSource::Combination:
        description.detail = combinationText(value);
        break;
    case DetailSource::ValueText:
        // The stored bytes are shown as they stand, for text and launch-application functions.
        description.detail = QString::fromUtf8(value);
        break;
    case DetailSource::MacroName:
        description.detail = macroName(DFixedText::leadingNumber(value));
        break;
    case DetailSource::ProfileName:
        // The index is passed as raw bytes, because the profile lookup takes it as text.
        description.detail = profileName(value);
        break;
    case DetailSource::SeniorKeyName:
        description.detail = seniorKeyName(DFixedText::leadingNumber(value));
        break;
    }
    return description;
}

QString DKeyFunctionDescriber::keyLabel(int usage) const
{
    // QMap::value returns an empty string for a missing usage, unlike the other sources, which
    // fall back to the unknown text.
    return m_keyNames.value(usage);
}

QString DKeyFunctionDescriber::combinationText(const QByteArray& value) const
{
    // A combination saved without its key still names its modifiers.
    return DKeyCombinationText::storedText(value, m_keyNames);
}

QString DKeyFunctionDescriber::macroName(int macroIndex) const
{
    // The whole macro file is read on each call.
    std::list<macroNodeInfo> macros;
    if (!COrvaneXML_SelectMacroAllNodes(m_macroFilePath.constData(), &macros))
        return unknownText();
    // Macro indices are stored as decimal text, so 3 is looked up as "3".
    const std::string wanted = std::to_string(macroIndex);
    for (const macroNodeInfo& macro : macros) {
        if (macro.index == wanted)
            return QString::fromStdString(macro.name);
    }
    return unknownText();
}

QString DKeyFunctionDescriber::profileName(const QByteArray& profileIndex) const
{
    // Zero-initialised, so its name stays empty if the record is not filled.
    profileNodeRecord record{};
    if (!COrvaneXML_SelectProfileNodeInfo(m_currentProfilePath.constData(), profileIndex.constData(), &record))
        return QString();
    return DFixedText::utf8(record.name);
}

QString DKeyFunctionDescriber::seniorKeyName(int recordIndex) const
{
    std::list<seniorKeyInfoStu> records;
    // A file that cannot be read gives the unknown text, as does an index with no record.
    if (!COrvaneXML_SeniorKey_SelectAllInfoItem(m_seniorKeyFilePath.constData(), &records))
        return unknownText();
    for (const seniorKeyInfoStu& record : records) {
        // Here the index is compared as a number, unlike the macro lookup's text comparison.
        if (record.index == recordIndex)
            return DFixedText::utf8(record.name);
    }
    return unknownText();
}
