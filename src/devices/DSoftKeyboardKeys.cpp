#include "devices/DSoftKeyboardKeys.h"

#include "app/DDataManager.h"

#include <QCoreApplication>

namespace {

constexpr int kUsLayoutCode = 31;
constexpr int kLayoutCode91 = 91;
constexpr int kFnUsage = -10;
constexpr int kFirstRow = 1;
constexpr int kLastRow = 6;

struct KeyText
{
    int keyDec;
    const char* text;
};

// The code-91 description names three keys by what they print there.
constexpr KeyText kLayout91FixUps[] = {{47, "´ `"}, {51, "Ç"}, {52, "~^"}};

// Keys whose caption is a name rather than what the description prints.
constexpr KeyText kInternationalNames[] = {
    {145, QT_TRANSLATE_NOOP("QObject", "Chinese")}, {144, QT_TRANSLATE_NOOP("QObject", "Korean/English")},
    {137, QT_TRANSLATE_NOOP("QObject", "K14")},     {100, QT_TRANSLATE_NOOP("QObject", "K45")},
    {135, QT_TRANSLATE_NOOP("QObject", "K56")},     {139, QT_TRANSLATE_NOOP("QObject", "K131")},
    {138, QT_TRANSLATE_NOOP("QObject", "K132")},    {136, QT_TRANSLATE_NOOP("QObject", "K133")},
};

// Keys that print what another key prints: the keypad and its main-block
// twins, the left and right modifiers. The name such a key reports (macro
// events, remap texts, tool tips) is the one the key list gives it, so a
// recorded keypad 1 does not read as the main 1, nor Right Ctrl as Left
// Ctrl. The list has no right Windows key; its name follows the others.
constexpr KeyText kListNames[] = {
    {83, "Num.Lk"},  {84, "Num./"},   {85, "Num.*"},    {86, "Num.-"},    {87, "Num.+"},
    {88, "Num.Ent"}, {99, "Num.Del"}, {30, "1!"},       {31, "2@"},       {32, "3#"},
    {33, "4$"},      {34, "5%"},      {35, "6^"},       {36, "7&"},       {37, "8*"},
    {38, "9("},      {39, "0)"},      {224, "L_Ctrl"},  {225, "L_Shift"}, {226, "L_Alt"},
    {227, "L_Win"},  {228, "R_Ctrl"}, {229, "R_Shift"}, {230, "R_Alt"},   {231, "R_Win"},
};

template<std::size_t N>
const char* textOf(const KeyText (&table)[N], int keyDec)
{
    for (const KeyText& key : table) {
        if (key.keyDec == keyDec)
            return key.text;
    }
    return nullptr;
}

} // namespace

QString DSoftKeyboardKeys::descriptionFileName(int layoutCode)
{
    if (layoutCode == kUsLayoutCode)
        return QStringLiteral("softKeyInfoNormalUS.config");
    return QStringLiteral("softKeyInfoNormal_%1.config").arg(layoutCode);
}

QString DSoftKeyboardKeys::fixedUpLabel(int layoutCode, int keyDec, const QString& label)
{
    const QString name = internationalKeyName(keyDec);
    if (!name.isNull())
        return name;
    if (layoutCode == kLayoutCode91) {
        if (const char* fixedUp = textOf(kLayout91FixUps, keyDec))
            return QString::fromUtf8(fixedUp);
    }
    return label;
}

QString DSoftKeyboardKeys::internationalKeyName(int keyDec)
{
    if (const char* text = textOf(kInternationalNames, keyDec))
        return QCoreApplication::translate("QObject", text);
    return QString();
}

QString DSoftKeyboardKeys::reportedName(int keyDec, const QString& label)
{
    if (const char* name = textOf(kListNames, keyDec))
        return QLatin1String(name);
    return label;
}

bool DSoftKeyboardKeys::load(int layoutCode, const char* failureText)
{
    const QByteArray text = DKeyLayoutDescription::readResource(descriptionFileName(layoutCode), failureText);
    if (text.isNull()) {
        m_keys.clear();
        return false;
    }
    return parse(layoutCode, text);
}

bool DSoftKeyboardKeys::parse(int layoutCode, const QByteArray& text)
{
    m_keys.clear();
    DKeyLayoutDescription description;
    if (!description.parse(text, kFirstRow, kLastRow))
        return false;
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        for (const DKeyLayoutEntry& entry : description.row(row)) {
            const QString label = fixedUpLabel(layoutCode, entry.dec, entry.label);
            m_keys.append({entry, label, reportedName(entry.dec, label)});
        }
    }
    return true;
}

QMap<int, QString> DSoftKeyboardKeys::keyNames() const
{
    QMap<int, QString> names;
    for (const Key& key : m_keys)
        names.insert(key.entry.dec, key.name);
    names.insert(kFnUsage, QStringLiteral("Fn"));
    return names;
}

QMap<int, int> DSoftKeyboardKeys::virtualKeyToHid() const
{
    QMap<int, int> table;
    for (const Key& key : m_keys)
        table.insert(key.entry.qtDec, key.entry.dec);
    return table;
}

void DSoftKeyboardKeys::supplyDataManager()
{
    DDataManager* data = DDataManager::getInstance();
    if (!data->keyNameMap().isEmpty() && !data->virtualKeyToHidMap().isEmpty())
        return;
    DSoftKeyboardKeys keys;
    if (!keys.load(data->softKeyboardLayoutCode(QStringLiteral("US")),
                   "------------------------ on-screen keyboard tables => fp == NULL -------------------------"))
        return;
    data->setKeyNameMap(keys.keyNames());
    data->setVirtualKeyToHidMap(keys.virtualKeyToHid());
}
