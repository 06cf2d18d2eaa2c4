/*
 * Decides whether a present keyboard, or one in its bootloader, has a newer firmware image in the
 * image folder. The image's file name follows from the model's catalogue entry and the connection.
 * Vendor-family (.ufw) images are checked through the vendor library's entry points, while the
 * others (.bin) are parsed here. Both checks reject an image built for the other connection, one
 * for another model or id, and one not newer than the running version. collect and
 * presentBootloaders return copies of the records that pass, with newFirmwareVersion filled in.
 */
#include "devices/DFirmwareCheck.h"

#include "app/logCategories.h"
#include "core/DFixedText.h"
#include "devices/DBootloaderIdentity.h"
#include "sdk/firmware/BinImage.h"
#include "sdk/firmware/FirmwareVersion.h"
#include "sdk/firmware/UfwImage.h"
#include "sdk/include/orvanesdk_firmware.h"
#include "sdk/models/ModelCatalogue.h"

#include <QDebug>
#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

using Family = ModelInfo::FirmwareFamily;

// Null when the catalogue lacks the model code or the model is not upgradeable; every check starts
// from this.
const ModelInfo* upgradeableModel(const hidStructInfoAll& record)
{
    const ModelInfo* model = ModelCatalogue::instance().find(DFixedText::latin1(record.modelName));
    return model && model->isUpgradeable() ? model : nullptr;
}

// The 256 KiB family has one image for both connections.
bool takesReceiverImage(const ModelInfo& model, const hidStructInfoAll& record)
{
    // A cable record takes the cable image, and so does a Bin256 record over either connection.
    return record.is24G != 0 && model.firmwareFamily != Family::Bin256;
}

// The connection an image for this record must be built for; records of
// models that are not upgradeable never get this far.
FirmwareVariant expectedVariant(const hidStructInfoAll& record)
{
    const ModelInfo* model = upgradeableModel(record);
    return model && takesReceiverImage(*model, record) ? FirmwareVariant::Receiver : FirmwareVariant::Cable;
}

// Reads at most `limit` bytes; one more than the format allows is enough
// for its check to call the file oversize.
bool readImage(const QString& path, qint64 limit, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.read(limit);
    // A short file is not an error: read returns what there is, and the format's own size checks
    // judge it.
    return file.error() == QFileDevice::NoError;
}

template<std::size_t N>
void putText(char (&field)[N], const QByteArray& text)
{
    // The field is zeroed first so it always ends in a zero byte; longer text is cut, so 70 bytes
    // into a 64-byte field keep 63.
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), std::min(size_t(text.size()), N - 1));
}

void logRejected(const QString& path, const QString& why)
{
    qCDebug(lcFirmware).noquote() << "Firmware image" << path << "rejected:" << why;
}

} // namespace

DFirmwareCheck::DFirmwareCheck(const DVendorUpgradeLibrary::EntryPoints& entryPoints, const QString& imageFolder)
    : m_entryPoints(entryPoints)
    , m_imageFolder(imageFolder)
{
    // The trailing slash lets image names be appended directly.
    if (!m_imageFolder.endsWith(QLatin1Char('/')))
        m_imageFolder += QLatin1Char('/');
}

QString DFirmwareCheck::imageName(const hidStructInfoAll& record)
{
    const ModelInfo* model = upgradeableModel(record);
    if (!model)
        return {};
    const QString suffix = model->firmwareFamily == Family::Vendor ? QStringLiteral(".ufw") : QStringLiteral(".bin");
    // A vendor-family model behind a receiver gets its code followed by _Dongle.ufw, and a Bin256
    // model gets its code plus .bin over either connection.
    return model->code + (takesReceiverImage(*model, record) ? QStringLiteral("_Dongle") : QString()) + suffix;
}

QStringList DFirmwareCheck::imageCandidates(const QString& model, bool viaReceiver, bool inBootloader)
{
    hidStructInfoAll record;
    putText(record.modelName, model.toLatin1());
    QStringList names;
    // The requested connection is tried first, and the other one only when inBootloader is set, so
    // at most two names result.
    for (const bool receiver : {viaReceiver, !viaReceiver}) {
        record.is24G = receiver ? 1 : 0;
        const QString name = imageName(record);
        // Being static, this method looks under kImageFolder rather than an instance folder. A
        // Bin256 model yields the same name for both connections, so the second one is dropped as
        // a duplicate.
        if (!name.isEmpty() && !names.contains(name) && QFile::exists(QLatin1String(kImageFolder) + name))
            names << name;
        if (!inBootloader)
            break;
    }
    return names;
}

bool DFirmwareCheck::bootloaderRecord(const QString& path, hidStructInfoAll* record) const
{
    // The model is taken from the bootloader path itself, since the device reports no model here.
    const ModelInfo* model = ModelCatalogue::instance().find(DBootloaderIdentity::upgradeModelOf(path));
    if (!model || !model->isUpgradeable())
        return false;
    hidStructInfoAll found;
    putText(found.hidPath, path.toLatin1());
    putText(found.modelName, model->code.toLatin1());
    putText(found.productName, model->productName.toUtf8());
    putText(found.likeName, model->likeName.toUtf8());
    // Firmware id parts 0, 1 and 3 come from the catalogue; a part the list lacks gives an empty
    // text through value().
    const QStringList id = ModelCatalogue::instance().firmwareId();
    putText(found.firmwareIdPart0, id.value(0).toLatin1());
    putText(found.firmwareIdPart1, id.value(1).toLatin1());
    putText(found.firmwareIdPart3, id.value(3).toLatin1());
    // Present and able to take an image, whatever it ran before.
    found.isOnline = 1;
    QString version;
    // The record is only returned when checkDeviceFirmware accepts an image for it; its
    // firmwareVersion field is left empty.
    if (!checkDeviceFirmware(found, &version))
        return false;
    putText(found.newFirmwareVersion, version.toLatin1());
    *record = found;
    return true;
}

QList<hidStructInfoAll> DFirmwareCheck::presentBootloaders() const
{
    QList<hidStructInfoAll> records;
    // A bootloader path that fails bootloaderRecord is dropped without a row.
    for (const std::string& path : DBootloaderIdentity::presentPaths(QString())) {
        hidStructInfoAll record;
        if (bootloaderRecord(QString::fromStdString(path), &record))
            records << record;
    }
    return records;
}

bool DFirmwareCheck::checkDeviceFirmware(const hidStructInfoAll& record, QString* newVersion) const
{
    const ModelInfo* model = upgradeableModel(record);
    if (!model)
        return false;
    const QString path = m_imageFolder + imageName(record);
    // A model without its image (or without the image for its receiver) is
    // simply not upgradeable: nothing to report.
    if (!QFile::exists(path))
        return false;
    // Vendor models go to the library-backed check; every other family goes to the local .bin
    // parser.
    if (model->firmwareFamily == Family::Vendor)
        return checkUfw(record, path, newVersion);
    return checkBin(record, path, newVersion);
}

bool DFirmwareCheck::checkUfw(const hidStructInfoAll& record, const QString& path, QString* newVersion) const
{
    // Without the vendor library's image functions no .ufw image can be checked, so nothing is
    // offered.
    if (!m_entryPoints.canReadImages())
        return false;
    QByteArray image;
    if (!readImage(path, qint64(UfwImage::kHeaderSize) + UfwImage::kMaxPayloadSize + 1, &image)) {
        qCDebug(lcFirmware) << "Open hex file error 01";
        return false;
    }
    // The entry points are kept untyped and cast to the library's function types here; any nonzero
    // result from these calls is treated as failure.
    const auto loadUfwData = reinterpret_cast<JL_loadUfwDataFn>(m_entryPoints.loadUfwData);
    const auto getUfwCrc = reinterpret_cast<JL_getUfwCrcFn>(m_entryPoints.getUfwCrc);
    const auto getUfwPidVid = reinterpret_cast<JL_getUfwPidVidFn>(m_entryPoints.getUfwPidVid);
    // The CRC and id calls below take no image, so they read what this call loaded; they must come
    // after it.
    if (loadUfwData(reinterpret_cast<const unsigned char*>(image.constData()), image.size()) != 0) {
        qCDebug(lcFirmware) << "---------------- *** File error 02 JL *** ---------------" << path;
        return false;
    }
    uint16_t headerCrc = 0;
    uint32_t payloadCrc = 0;
    if (getUfwCrc(&headerCrc, &payloadCrc) != 0) {
        qCDebug(lcFirmware) << "---------------- *** File error 03 JL *** ---------------" << path;
        return false;
    }
    char modelBuffer[17] = {};
    // The version buffer has room for 4 bytes plus a zero. The model buffer's last byte is forced
    // to zero after the call, in case the library fills all 17 bytes.
    char versionBuffer[5] = {};
    if (getUfwPidVid(modelBuffer, 17, versionBuffer, 4) != 0) {
        qCDebug(lcFirmware) << "---------------- *** File error 04 JL *** ---------------" << path;
        return false;
    }
    modelBuffer[16] = '\0';
    // The library names model and version only; the connection the image is
    // built for is in its header, and a cable image must never be offered to
    // a keyboard behind its receiver (or the other way round).
    UfwImage header;
    QString error;
    // The error text stays empty when the header reads fine but its variant differs, and that
    // picks which reason is logged.
    if (!UfwImage::read(image, &header, &error) || header.variant != expectedVariant(record)) {
        logRejected(path, error.isEmpty() ? QStringLiteral("built for the other connection") : error);
        return false;
    }
    const QString imageModel = QString::fromLatin1(modelBuffer);
    const QString imageVersion = QString::fromLatin1(versionBuffer);
    // Here the model must match exactly, case included, unlike in the .bin check.
    if (imageModel != DFixedText::latin1(record.modelName)
        || !FirmwareVersion::isNewer(imageVersion, DFixedText::latin1(record.firmwareVersion)))
        return false;
    *newVersion = imageVersion;
    return true;
}

bool DFirmwareCheck::checkBin(const hidStructInfoAll& record, const QString& path, QString* newVersion) const
{
    const ModelInfo* model = upgradeableModel(record);
    // checkDeviceFirmware sends vendor models to checkUfw and has already checked the model, so
    // here only Bin512 and the 256 KiB family are told apart.
    const BinImage::Family family
        = model->firmwareFamily == Family::Bin512 ? BinImage::kFamily512 : BinImage::kFamily256;
    QByteArray bytes;
    // Reading one byte past the family's length lets BinImage::read see an oversize file.
    if (!readImage(path, qint64(family.length) + 1, &bytes)) {
        qCDebug(lcFirmware) << "Open hex file error 02";
        return false;
    }
    BinImage image;
    QString error;
    if (!BinImage::read(bytes, family, &image, &error)) {
        logRejected(path, error);
        return false;
    }
    if (image.variant != expectedVariant(record)) {
        logRejected(path, QStringLiteral("built for the other connection"));
        return false;
    }
    // Fields are compared ignoring case: fields 0, 1 and 3 against the record's firmware id parts,
    // field 4 against the model code. Field 5 is the image's version, which must be newer than the
    // running one.
    const QStringList fields = image.idFields();
    const auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    if (!same(fields.at(0), DFixedText::latin1(record.firmwareIdPart0))
        || !same(fields.at(1), DFixedText::latin1(record.firmwareIdPart1))
        || !same(fields.at(3), DFixedText::latin1(record.firmwareIdPart3))
        || !same(fields.at(4), DFixedText::latin1(record.modelName))
        || !FirmwareVersion::isNewer(fields.at(5), DFixedText::latin1(record.firmwareVersion)))
        return false;
    *newVersion = fields.at(5);
    return true;
}

QList<hidStructInfoAll> DFirmwareCheck::collect(const QMap<QString, hidStructInfoAll>& records) const
{
    QList<hidStructInfoAll> upgradeable;
    // Records are visited in path order. Each kept record is a copy with newFirmwareVersion set,
    // so the input map is never changed.
    for (const hidStructInfoAll& record : records) {
        QString version;
        if (!checkDeviceFirmware(record, &version))
            continue;
        hidStructInfoAll copy = record;
        putText(copy.newFirmwareVersion, version.toLatin1());
        upgradeable << copy;
    }
    return upgradeable;
}
