/*
 * Parses key-layout JSON with cJSON into a header and up to eight rows of entries, clamping every
 * number it reads. Rows are looked up as "EveryKeyInfo_Row0<r>", and row 0 can hold side lights
 * instead of keys. parse clears earlier contents first, so one object can be reused. row() and
 * keyGrid() then read the stored rows, and keyGrid lays rows 1 onward onto the fixed grid. Reading
 * resources and cleaning labels are static helpers.
 */
#include "devices/DKeyLayoutDescription.h"

#include "app/logCategories.h"

#include <QDebug>
#include <QFile>

#include <cjson/cJSON.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

// Descriptions come from files users may hand us; keep every number inside a
// range no widget geometry or scaled product can overflow.
constexpr int kCoordinateLimit = 8192;

// These deleters let unique_ptr free cJSON trees and printed text with cJSON's own functions on
// every return path.
struct CJsonDeleter
{
    void operator()(cJSON* item) const { cJSON_Delete(item); }
};

struct CFreeDeleter
{
    void operator()(char* text) const { cJSON_free(text); }
};

// A missing field, a non-number or NaN reads 0; any other value is clamped to [low, high] and then
// truncated toward zero. For example, 9000.7 gives 8192 and -3.9 gives -3.
int intField(const cJSON* object, const char* name, int low = -kCoordinateLimit, int high = kCoordinateLimit)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, name);
    if (!cJSON_IsNumber(item))
        return 0;
    const double value = item->valuedouble;
    if (!(value == value)) // NaN
        return 0;
    return static_cast<int>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
}

QString labelField(const cJSON* object, int usage)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, "Character");
    if (!cJSON_IsString(item))
        return QString();
    // Printing the string back gives its JSON-escaped form, so the label keeps escape sequences
    // instead of the decoded characters. A failed print gives an empty label.
    std::unique_ptr<char, CFreeDeleter> printed(cJSON_PrintUnformatted(item));
    if (!printed)
        return QString();
    return DKeyLayoutDescription::labelFromPrinted(QByteArray(printed.get()), usage);
}

// Keys and side LEDs share the rectangle on the picture.
DKeyLayoutEntry placedEntry(const cJSON* element)
{
    DKeyLayoutEntry entry;
    entry.posX = intField(element, "PosX");
    entry.posY = intField(element, "PosY");
    // Width and height have a floor of 0, so a negative size reads 0; positions may go down to
    // -8192.
    entry.width = intField(element, "Width", 0);
    entry.height = intField(element, "Height", 0);
    return entry;
}

DKeyLayoutEntry keyEntry(const cJSON* element)
{
    if (!cJSON_IsObject(element))
        return DKeyLayoutEntry();
    DKeyLayoutEntry entry = placedEntry(element);
    entry.dec = intField(element, "Dec", INT_MIN / 2, INT_MAX / 2);
    entry.qtDec = intField(element, "qtDec", INT_MIN / 2, INT_MAX / 2);
    entry.label = labelField(element, entry.dec);
    // hasDec is kept apart from dec because a missing Dec and a Dec of 0 both read 0.
    entry.hasDec = cJSON_IsNumber(cJSON_GetObjectItemCaseSensitive(element, "Dec"));
    entry.hasCharacter = cJSON_IsString(cJSON_GetObjectItemCaseSensitive(element, "Character"));
    return entry;
}

DKeyLayoutEntry sideLightEntry(const cJSON* element)
{
    if (!cJSON_IsObject(element))
        return DKeyLayoutEntry();
    DKeyLayoutEntry entry = placedEntry(element);
    entry.index = intField(element, "Index", INT_MIN / 2, INT_MAX / 2);
    entry.validStatus = intField(element, "validStatus", INT_MIN / 2, INT_MAX / 2);
    entry.sidePosition = intField(element, "SidePosition", INT_MIN / 2, INT_MAX / 2);
    return entry;
}

} // namespace

QByteArray DKeyLayoutDescription::readResource(const QString& name, const char* failureText)
{
    QFile file(QStringLiteral(":/images/configDir/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcUi) << failureText;
        return QByteArray();
    }
    QByteArray text = file.readAll();
    // An empty file can read as a null array. Replacing it with an empty one keeps null meaning
    // only "could not open", which is what callers test with isNull.
    if (text.isNull())
        text = QByteArray("");
    return text;
}

QString DKeyLayoutDescription::labelFromPrinted(const QByteArray& printedUtf8, int usage)
{
    if (usage == 52)
        return QStringLiteral("' \"");
    QByteArray inner = printedUtf8;
    // Only one enclosing pair of quotes is cut off, and every quote left is then removed. For
    // example, a value holding a single quote prints as 4 bytes; mid gives a backslash and a
    // quote, and the removal leaves a lone backslash.
    if (inner.size() >= 2 && inner.startsWith('"') && inner.endsWith('"'))
        inner = inner.mid(1, inner.size() - 2);
    QString label = QString::fromUtf8(inner);
    label.remove(QLatin1Char('"'));
    return label;
}

void DKeyLayoutDescription::clear()
{
    m_header = Header();
    for (auto& row : m_rows)
        row.clear();
}

bool DKeyLayoutDescription::parse(const QByteArray& text, int firstRow, int lastRow, bool sideLightsInRow0)
{
    clear();
    // Anything after the top-level value is ignored, as the shipped files were
    // always read that way.
    std::unique_ptr<cJSON, CJsonDeleter> root(
        cJSON_ParseWithLengthOpts(text.constData(), static_cast<size_t>(text.size()), nullptr, false));
    // A top-level array or scalar is rejected. A missing "Keyboard" header still succeeds, with
    // present left false.
    if (!root || !cJSON_IsObject(root.get()))
        return false;

    const cJSON* header = cJSON_GetObjectItemCaseSensitive(root.get(), "Keyboard");
    if (cJSON_IsObject(header)) {
        m_header.present = true;
        const cJSON* intro = cJSON_GetObjectItemCaseSensitive(header, "KeyboardIntroduction");
        if (cJSON_IsString(intro))
            m_header.introduction = QString::fromUtf8(intro->valuestring);
        m_header.sideLightHave = intField(header, "sideLightHave");
        m_header.supportOnboard = intField(header, "supportOnboard");
        m_header.specialEnterKey = intField(header, "specialEnterKey");
        m_header.showOnboardSelect = intField(header, "showOnboardSelect");
        m_header.specialEnterKeyShape = intField(header, "specialEnterKeyShape");
        m_header.sideLightNum = intField(header, "sideLightNum");
        m_header.hidDeviceType = intField(header, "hidDeviceType");
        m_header.pictureWidth = intField(header, "pictureWidth", 0);
        m_header.pictureHeight = intField(header, "pictureHeight", 0);
    }

    // The bounds are clamped to 0..7; a firstRow above lastRow reads no rows and still returns
    // true.
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, kLastRow);
    for (int r = firstRow; r <= lastRow; ++r) {
        const QByteArray name = QByteArray("EveryKeyInfo_Row0") + QByteArray::number(r);
        const cJSON* array = cJSON_GetObjectItemCaseSensitive(root.get(), name.constData());
        if (!cJSON_IsArray(array))
            continue;
        const bool sideLights = (r == 0 && sideLightsInRow0);
        const cJSON* element = nullptr;
        // A non-object element still appends a default entry, so each row's entry count equals its
        // array's length.
        cJSON_ArrayForEach(element, array)
        {
            m_rows[r].append(sideLights ? sideLightEntry(element) : keyEntry(element));
        }
    }
    return true;
}

const QVector<DKeyLayoutEntry>& DKeyLayoutDescription::row(int row) const
{
    // A row outside 0..7 gets a shared static empty vector, so the returned reference stays valid.
    static const QVector<DKeyLayoutEntry> kNone;
    if (row < 0 || row > kLastRow)
        return kNone;
    return m_rows[row];
}

DKeyLayoutDescription::Grid DKeyLayoutDescription::keyGrid() const
{
    Grid grid;
    for (int r = 0; r < DKeyGrid::kRows; ++r) {
        // Grid row r takes description row r+1. Columns beyond the grid's width are dropped, and
        // missing places become -1/-1 with the label "-" and a dec of 0, which isEmptySlot treats
        // as empty.
        const QVector<DKeyLayoutEntry>& entries = m_rows[r + 1];
        for (int c = 0; c < DKeyGrid::kColumns; ++c) {
            if (c < entries.size()) {
                grid[r][c] = entries[c];
            } else {
                DKeyLayoutEntry empty;
                empty.posX = -1;
                empty.posY = -1;
                empty.label = QStringLiteral("-");
                grid[r][c] = empty;
            }
        }
    }
    return grid;
}
