/*
 * Writes the default lights and custom light schemes of a new profile and stores the schemes the
 * user paints. defaultSchemeFileName picks a built-in scheme file from the layout number and model
 * code. builtInSchemeColours reads each such file once, through a temporary copy of the resource,
 * and keeps every scheme's colours for the rest of the run. addDefaultCustomLights adds a node for
 * every scheme row and fills the rows marked filled from that cache, while storedSchemeName and
 * shownSchemeName keep the English name in the file and translate it only for display.
 */
#include "profiles/DProfileLightDefaults.h"

#include "app/logCategories.h"
#include "sdk/include/StoreWriteBatch.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstring>
#include <list>
#include <optional>

namespace {

// Maps a layout number to the built-in file with its scheme colours; several numbers share one
// file.
struct LayoutFile
{
    int layoutNumber;
    const char* file;
};

// Layout numbers without a row here fall through to the general file.
constexpr LayoutFile kLayoutFiles[] = {
    {84, "customLightDefaultConfig_84.xml"},  {69, "customLightDefaultConfig_84.xml"},
    {83, "customLightDefaultConfig_83.xml"},  {97, "customLightDefaultConfig_98.xml"},
    {98, "customLightDefaultConfig_98.xml"},  {99, "customLightDefaultConfig_98.xml"},
    {100, "customLightDefaultConfig_98.xml"}, {68, "customLightDefaultConfig_68.xml"},
    {61, "customLightDefaultConfig_61.xml"},  {34, "customLightDefaultConfig_34.xml"},
    {18, "customLightDefaultConfig_18.xml"},  {82, "customLightDefaultConfig_82.xml"},
};
// Used for any layout number without a row in kLayoutFiles, unless a model row matches.
constexpr char kGeneralFile[] = "customLightDefaultConfig.xml";

// Layout numbers whose models may bring a scheme file of their own; 0 stands
// for every layout number without a row in kLayoutFiles.
constexpr int kModelTableLayouts[] = {68, 34, 82, 0};

// A model's own file, chosen only when its tableLayout equals the layout's table number and the
// model code matches exactly.
struct ModelFile
{
    int tableLayout;
    const char* modelCode;
    const char* file;
};

// The HE models light their schemes in their own colours.
constexpr ModelFile kModelFiles[] = {
    {68, "OV68M", "customLightDefaultConfig_OV68M.xml"},
    {82, "OV82M", "customLightDefaultConfig_OV82M.xml"},
    {0, "OV104M", "customLightDefaultConfig_OV104M.xml"},
};

struct SchemeDefault
{
    const char* name; // the English name the file keeps, with %1 for the scheme's number when numbered
    // When true, nameOf puts the scheme's number, counted from 1, in place of %1.
    bool numbered;
    const char* state;
    // Passed to the store with the node: the two filled schemes take 0 and 1, the others -1.
    int slot;
    // Whether addDefaultCustomLights fills the scheme from the built-in file; the other rows get a
    // node only.
    bool filled;
};

// Must equal the context of every QT_TRANSLATE_NOOP below, as shownSchemeName translates the
// stored English text under it.
constexpr char kSchemeNameContext[] = "DCustomLightListItem";

constexpr SchemeDefault kSchemes[DProfileLightDefaults::kSchemeCount] = {
    {QT_TRANSLATE_NOOP("DCustomLightListItem", "Alphabets"), false, "Using", 0, true},
    {QT_TRANSLATE_NOOP("DCustomLightListItem", "WASD+Arrows"), false, "Using", 1, true},
    {QT_TRANSLATE_NOOP("DCustomLightListItem", "Custom %1"), true, "UnUsing", -1, false},
    {QT_TRANSLATE_NOOP("DCustomLightListItem", "Custom %1"), true, "UnUsing", -1, false},
    {QT_TRANSLATE_NOOP("DCustomLightListItem", "Custom %1"), true, "UnUsing", -1, false},
};

// E.g. the third row, scheme index 2, becomes Custom 3.
QString nameOf(const SchemeDefault& row, const QString& name, int scheme)
{
    return row.numbered ? name.arg(scheme + 1) : name;
}

// addDefaultLightInfo writes one light record for each of parts 0, 1 and 2.
constexpr int kDefaultLightParts = 3;
// Put in fourthValue of every colour that saveCustomLight stores.
constexpr int kStoredFromPicture = 128;

QByteArray indexText(int index)
{
    return QByteArray::number(index);
}

template<std::size_t N>
void copyText(char (&field)[N], const QByteArray& text)
{
    // The whole field is zeroed and at most N - 1 bytes are copied, so the text always ends in a
    // zero and a longer one is cut: 9 bytes into char[8] keep 7.
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), std::min<std::size_t>(N - 1, std::size_t(text.size())));
}

// The built-in scheme files do not change while the program runs, so each is
// read once: every layer file of every new or reset profile takes the same
// colours, and a copy written and synced to disk for each of them held the
// window when a keyboard first showed up.
using SchemeColours = std::optional<std::list<customLightDataItem>>;

SchemeColours builtInSchemeColours(const QString& fileName, int schemeIndex)
{
    // One entry per file name, holding one slot per scheme, kept until the program ends; a scheme
    // the store could not read stays nullopt and is not read again.
    static QHash<QString, QVector<SchemeColours>> read;
    auto known = read.constFind(fileName);
    if (known == read.constEnd()) {
        // The store reads real files only, so the resource goes through a
        // temporary copy that is removed with its folder.
        QTemporaryDir folder;
        const QString target = folder.path() + QLatin1Char('/') + fileName;
        // A failed copy caches nothing, so the next call tries the file again.
        if (!folder.isValid() || !QFile::copy(QStringLiteral(":/images/configDir/") + fileName, target)) {
            qCDebug(lcStore) << "The default custom light file could not be copied:" << fileName;
            return std::nullopt;
        }
        const QByteArray copyPath = QFile::encodeName(target);
        QVector<SchemeColours> schemes;
        // Schemes 0 to kSchemeCount - 1 are read by their decimal index text.
        for (int scheme = 0; scheme < DProfileLightDefaults::kSchemeCount; ++scheme) {
            std::list<customLightDataItem> colours;
            if (COrvaneXML_XmlCustomLightInfoSelectAll(copyPath.constData(), indexText(scheme).constData(), &colours))
                schemes.append(std::move(colours));
            else
                schemes.append(std::nullopt);
        }
        known = read.insert(fileName, schemes);
    }
    // Checked after the cache lookup, so an index out of range still caches the file's schemes.
    if (schemeIndex < 0 || schemeIndex >= known->size())
        return std::nullopt;
    return known->at(schemeIndex);
}

} // namespace

DProfileLightDefaults::DProfileLightDefaults(int layoutNumber, const QString& modelCode, bool lightSynchronize)
    : m_layoutNumber(layoutNumber)
    , m_modelCode(modelCode)
    , m_lightSynchronize(lightSynchronize)
{
}

QString DProfileLightDefaults::defaultSchemeFileName(int layoutNumber, const QString& modelCode)
{
    // When several rows match, the last one wins.
    const LayoutFile* layoutRow = nullptr;
    for (const LayoutFile& row : kLayoutFiles) {
        if (row.layoutNumber == layoutNumber)
            layoutRow = &row;
    }
    // A layout without a row is looked up under 0: layout 104 with model OV104M gets its own file,
    // any other model the general one. Layout 84 gets its row's file, having no model table.
    const int tableLayout = layoutRow ? layoutNumber : 0;
    const bool hasModelTable = std::find(std::begin(kModelTableLayouts), std::end(kModelTableLayouts), tableLayout)
                               != std::end(kModelTableLayouts);
    if (hasModelTable) {
        for (const ModelFile& row : kModelFiles) {
            if (row.tableLayout == tableLayout && modelCode == QLatin1String(row.modelCode))
                return QString::fromLatin1(row.file);
        }
    }
    return QString::fromLatin1(layoutRow ? layoutRow->file : kGeneralFile);
}

QString DProfileLightDefaults::storedSchemeName(int schemeIndex)
{
    // Out of range gives an empty name, which shownSchemeName never matches with a non-empty
    // stored name.
    if (schemeIndex < 0 || schemeIndex >= kSchemeCount)
        return QString();
    const SchemeDefault& row = kSchemes[schemeIndex];
    return nameOf(row, QString::fromUtf8(row.name), schemeIndex);
}

QString DProfileLightDefaults::shownSchemeName(const QString& schemeIndex, const QString& storedName)
{
    bool isNumber = false;
    // E.g. scheme 3 stored as Custom 4 is translated, while Custom 4 stored under scheme 2 is
    // shown as typed, since that scheme's default is Custom 3.
    const int scheme = schemeIndex.toInt(&isNumber);
    // Only the name the scheme was given at its creation is ours to
    // translate; any name the user typed is shown as typed.
    if (!isNumber || storedName.isEmpty() || storedName != storedSchemeName(scheme))
        return storedName;
    // Reached only when storedSchemeName matched, so scheme is within kSchemes.
    const SchemeDefault& row = kSchemes[scheme];
    // The English text is translated with %1 still in it and the number is filled in after, so a
    // translation may place the number as it needs.
    return nameOf(row, QCoreApplication::translate(kSchemeNameContext, row.name), scheme);
}

void DProfileLightDefaults::addDefaultLightInfo(const char* profilePath, int profileIndex) const
{
    const QByteArray index = indexText(profileIndex);
    StoreWriteBatch batch;
    for (int part = 0; part < kDefaultLightParts; ++part) {
        // Every part gets the same fixed values but for its first field, the part number.
        const colorInfoData info{part, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
        // The results of these store calls are not checked.
        COrvaneXML_AddProFileLightInfoItem(profilePath, index.constData(), info);
    }
    // Only on keyboards constructed with lightSynchronize set.
    if (m_lightSynchronize)
        COrvaneXML_ModifyProFileLightSynchronizeStatus(profilePath, index.constData(), 1);
}

void DProfileLightDefaults::addDefaultCustomLights(const char* profilePath, int profileIndex) const
{
    const QByteArray index = indexText(profileIndex);
    StoreWriteBatch batch;
    // Every scheme gets a node with its stored English name, state and slot, whether or not it is
    // filled.
    for (int scheme = 0; scheme < kSchemeCount; ++scheme) {
        const SchemeDefault& row = kSchemes[scheme];
        const QByteArray name = storedSchemeName(scheme).toUtf8();
        COrvaneXML_AddProFileCustomLightNode(profilePath, index.constData(), indexText(scheme).constData(),
                                             name.constData(), row.state, row.slot);
        // The fill's result is not checked; a failed fill leaves the scheme's node without
        // colours.
        if (row.filled)
            fillDefaultCustomLight(profilePath, profileIndex, scheme);
    }
}

bool DProfileLightDefaults::fillDefaultCustomLight(const char* profilePath, int profileIndex, int schemeIndex) const
{
    const std::optional<std::list<customLightDataItem>> colours
        = builtInSchemeColours(defaultSchemeFileName(m_layoutNumber, m_modelCode), schemeIndex);
    // Nothing when the built-in file could not be copied or the scheme could not be read; nothing
    // is written then.
    if (!colours)
        return false;
    const QByteArray profile = indexText(profileIndex);
    const QByteArray scheme = indexText(schemeIndex);
    StoreWriteBatch batch;
    // An empty scheme counts as not stored. Each add is tried even after one fails, because the
    // call comes before && stored.
    bool stored = !colours->empty();
    for (const customLightDataItem& colour : *colours)
        stored = COrvaneXML_AddProFileCustomLightDataInfo(profilePath, profile.constData(), scheme.constData(), colour)
                 && stored;
    // The commit runs even when an add failed; true only when both the commit and every add
    // succeeded.
    return batch.commit() && stored;
}

bool DProfileLightDefaults::saveCustomLight(const char* profilePath, int profileIndex, int schemeIndex,
                                            const QVector<PaintedKey>& keys)
{
    const QByteArray profile = indexText(profileIndex);
    const QByteArray scheme = indexText(schemeIndex);
    // Emptied and filled in one write: a failure leaves the old colours.
    StoreWriteBatch batch;
    // The scheme's old colours go first; when that fails the batch is abandoned and nothing
    // changes.
    if (!COrvaneXML_ClearProFileCustomLightNode(profilePath, profile.constData(), scheme.constData())) {
        batch.abandon();
        return false;
    }
    bool stored = true;
    for (const PaintedKey& key : keys) {
        const QColor& colour = key.colour;
        // Black keys are not stored, so painting a key black drops its record.
        if (colour.red() == 0 && colour.green() == 0 && colour.blue() == 0)
            continue;
        customLightDataItem item;
        // Zeroed so every field not set below is 0.
        std::memset(&item, 0, sizeof item);
        copyText(item.keyCode, QByteArray::number(key.keyCode));
        // Cut to the field's size by copyText.
        copyText(item.keyLabel, key.keyLabel.toLatin1());
        item.row = key.row;
        item.column = key.column;
        item.red = colour.red();
        item.green = colour.green();
        item.blue = colour.blue();
        item.fourthValue = kStoredFromPicture;
        stored = COrvaneXML_AddProFileCustomLightDataInfo(profilePath, profile.constData(), scheme.constData(), item)
                 && stored;
    }
    // One failed key abandons the whole batch, the clearing included, so the old colours remain.
    if (!stored) {
        batch.abandon();
        return false;
    }
    return batch.commit();
}
