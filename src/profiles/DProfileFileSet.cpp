/*
 * Lays out and opens the profile files of one keyboard. open() checks the device record and serial
 * number, builds the folder from model code and serial, checks every layer path against the
 * store's buffer size before anything is created, makes the folder, then has prepareLayerFile
 * create or repair each layer file. ensureListedCurrent, used both there and by
 * keyboardSettingsPlace, makes a file's current profile one that it lists. m_folder and
 * m_layerCount are set before the files are prepared, because layerPath reads them, and are
 * cleared again on any failure.
 */
#include "profiles/DProfileFileSet.h"

#include "app/logCategories.h"
#include "hid/DInputReportReader.h"
#include "profiles/DProfileLightDefaults.h"
#include "sdk/include/StoreWriteBatch.h"
#include "sdk/include/orvanesdk_xml.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace {

// Indexed by the Layer enum: 0 default, 1 Fn, 2 heavy-press. Each name starts with a slash, so it
// appends straight to the folder.
constexpr const char* kLayerFiles[] = {"/appProfile_Default.xml", "/appProfile_FN.xml", "/appProfile_Magnetic.xml"};
// Three names, so only layers 0 to 2 have a file name; any other number gets an empty name from
// layerFileName.
constexpr int kLayerFileCount = int(sizeof kLayerFiles / sizeof kLayerFiles[0]);

// The profiles the file lists; empty when it lists none or when both reads fail.
std::vector<profileNodeInfo> listedProfiles(const char* path)
{
    std::vector<profileNodeInfo> nodes;
    if (COrvaneXML_SelectProFileAllNodes(path, &nodes))
        return nodes;
    // The read that meets a damaged file fails even when the store has just
    // put its backup in place; only the restored file can tell whether the
    // user's profiles are still there, and creating a first profile over
    // them would be refused.
    nodes.clear();
    // Its result is not checked: whatever this second read leaves in nodes is returned.
    COrvaneXML_SelectProFileAllNodes(path, &nodes);
    return nodes;
}

} // namespace

QString DProfileFileSet::layerFileName(int layer)
{
    return layer >= 0 && layer < kLayerFileCount ? QString::fromLatin1(kLayerFiles[layer]) : QString();
}

QString DProfileFileSet::keyboardFolder(const QString& userConfigDir, const QString& modelCode, const QString& serial)
{
    // Separators are not checked here; open() refuses model codes holding a slash or starting with
    // a dot before calling this.
    return userConfigDir + QLatin1Char('/') + modelCode + QLatin1Char('/') + serial;
}

QByteArray DProfileFileSet::layerPath(int layer) const
{
    // Bounded by m_layerCount, not by the name table, so the heavy-press layer has no path on a
    // keyboard opened as not magnetic, and no layer has one before open() succeeds.
    if (layer < 0 || layer >= m_layerCount)
        return QByteArray();
    return QFile::encodeName(m_folder + layerFileName(layer));
}

int DProfileFileSet::ensureListedCurrent(const char* layerPath)
{
    const std::vector<profileNodeInfo> nodes = listedProfiles(layerPath);
    if (nodes.empty())
        return -1;
    // Compared with each listed index parsed as a number; a listed index that is not a number
    // compares as 0.
    const int current = COrvaneXML_GetCreateXMLFileProfileIndex(layerPath);
    for (const profileNodeInfo& node : nodes) {
        if (QByteArray::fromStdString(node.index).toInt() == current)
            return current;
    }
    // Nothing listed matches, e.g. current 4 while the file lists 1 and 2: profile 1 is written
    // back as current and returned.
    const int first = QByteArray::fromStdString(nodes.front().index).toInt();
    qCDebug(lcStore) << "The current profile" << current << "of" << layerPath << "is not listed; profile" << first
                     << "becomes current";
    // The write-back's result is not checked; the first listed index is returned either way.
    COrvaneXML_ModifyXMLFileProfileIndex(layerPath, first);
    return first;
}

DProfileFileSet::Place DProfileFileSet::keyboardSettingsPlace(const QByteArray& layerPath, int profileIndex)
{
    // Only a path ending in the Fn layer's file name is redirected; every other layer keeps its
    // own path and index.
    const QByteArray fnFile = QFile::encodeName(layerFileName(FnLayer));
    if (!layerPath.endsWith(fnFile))
        return {layerPath, profileIndex};
    // The same folder with the default layer's name, e.g. .../serial/appProfile_FN.xml becomes
    // .../serial/appProfile_Default.xml.
    const QByteArray defaultPath
        = layerPath.left(layerPath.size() - fnFile.size()) + QFile::encodeName(layerFileName(DefaultLayer));
    const int current = ensureListedCurrent(defaultPath.constData());
    // When the default file lists nothing, ensureListedCurrent gives -1 and the caller's index is
    // kept with the default path.
    return {defaultPath, current > 0 ? current : profileIndex};
}

bool DProfileFileSet::prepareLayerFile(const QByteArray& path, int layer, const DProfileLightDefaults& defaults) const
{
    // An existing file is kept as it is; only a missing one is created.
    if (!QFileInfo::exists(QFile::decodeName(path)) && !COrvaneXML_CreateXMLFile(path.constData()))
        return false;
    // A file that lists a profile and names a listed one as current needs nothing more.
    if (ensureListedCurrent(path.constData()) > 0)
        return true;
    // A new file, or one the store replaced with an empty file after it was
    // damaged: it starts again with its first profile, written as one.
    StoreWriteBatch batch;
    const QByteArray name = QByteArrayLiteral("Profile1");
    if (!COrvaneXML_CreateProFileXmlParentNode(path.constData(), "1", name.constData(), 0)
        || !COrvaneXML_ModifyXMLFileProfileIndex(path.constData(), 1)) {
        batch.abandon();
        return false;
    }
    // The heavy-press layer holds key functions only.
    if (layer != MagneticLayer) {
        defaults.addDefaultLightInfo(path.constData(), 1);
        defaults.addDefaultCustomLights(path.constData(), 1);
    }
    // The answer is the commit's result; the results of the light defaults' writes are not checked
    // here.
    return batch.commit();
}

DProfileFileSet::OpenResult DProfileFileSet::open(const QString& userConfigDir, const hidStructInfoAll& record,
                                                  const QString& serial, bool magnetic,
                                                  const DProfileLightDefaults& defaults)
{
    m_folder.clear();
    m_failedPath.clear();
    m_layerCount = 0;
    if (qstrcmp(record.deviceType, "keyboard") != 0)
        return OpenResult::NotAKeyboard;
    if (!DInputReportReader::isUsableSerialNumber(serial))
        return OpenResult::NoSerialNumber;
    const QString modelCode = QString::fromLocal8Bit(record.modelName);
    // A code that is empty, holds a slash or starts with a dot could leave the user configuration
    // folder or reach past it, so it is refused before any path is built.
    if (modelCode.isEmpty() || modelCode.contains(QLatin1Char('/')) || modelCode.startsWith(QLatin1Char('.')))
        return OpenResult::FolderFailed;
    const QString folder = keyboardFolder(userConfigDir, modelCode, serial);
    // The default and Fn layers, plus the heavy-press layer for a magnetic keyboard.
    const int count = magnetic ? 3 : 2;
    for (int layer = 0; layer < count; ++layer) {
        // Every path is measured before the folder is made, so a path that is too long leaves
        // nothing created; >= keeps room for the terminating zero.
        if (QFile::encodeName(folder + layerFileName(layer)).size() >= kPathBufferSize) {
            m_failedPath = folder;
            return OpenResult::PathTooLong;
        }
    }
    if (!QDir().mkpath(folder)) {
        m_failedPath = folder;
        return OpenResult::FolderFailed;
    }
    // Set before the loop because layerPath reads both.
    m_folder = folder;
    m_layerCount = count;
    for (int layer = 0; layer < count; ++layer) {
        if (!prepareLayerFile(layerPath(layer), layer, defaults)) {
            qCDebug(lcStore) << "The profile file" << layerPath(layer) << "could not be prepared";
            m_failedPath = QFile::decodeName(layerPath(layer));
            // Cleared so a failed open leaves layerPath empty as before; files already prepared
            // stay on disk.
            m_folder.clear();
            m_layerCount = 0;
            return OpenResult::FileFailed;
        }
    }
    return OpenResult::Opened;
}
