/*
 * Builds the device list from the library's present paths and its table of supported models, keyed
 * by model code. Each readable path becomes a present record, filled first from its model's table
 * entry and then from what the device reported. The first keyboard met of each model erases that
 * model from a working copy of the table, so the models left at the end get offline rows. A second
 * keyboard of a model already met is still listed, found in the untouched copy of the table.
 */
#include "devices/DDeviceListLoader.h"

#include "core/DFixedText.h"
#include "sdk/include/orvanesdk_hid.h"

#include <QtGlobal>

#include <cstring>
#include <list>
#include <map>
#include <string>

namespace {

// The library's texts are NUL-terminated within their field; a record never
// takes more than its own field holds.
template<size_t To, size_t From>
void copyText(char (&to)[To], const char (&from)[From])
{
    // Copies up to the first zero byte within the source field and leaves room for the terminator;
    // a 256-byte source into a 128-byte field keeps at most 127 bytes.
    const size_t length = qMin<size_t>(To - 1, qstrnlen(from, From));
    std::memcpy(to, from, length);
    to[length] = '\0';
}

void fillFromModel(hidStructInfoAll& record, const hidSupportMapInfo& model)
{
    copyText(record.deviceType, model.deviceType);
    copyText(record.modelName, model.model);
    copyText(record.productName, model.productName);
    copyText(record.likeName, model.likeName);
    record.supportValue0 = model.value0;
    record.supportValue1 = model.value1;
    record.supportValue2 = model.value2;
    record.supportValue3 = model.value3;
    record.layoutNumber = model.layoutNumber;
}

} // namespace

hidStructInfoAll DDeviceListLoader::presentRecord(const hidInfoStu& hid, const hidFirmwareInfoStu& firmware,
                                                  const hidSupportMapInfo& model)
{
    hidStructInfoAll record;
    fillFromModel(record, model);
    copyText(record.hidPath, hid.path);
    // The model code the device reports overwrites the one fillFromModel copied from the table
    // just above.
    copyText(record.modelName, hid.model);
    copyText(record.firmwareVersion, firmware.version);
    copyText(record.firmwareIdPart0, firmware.idSection0);
    copyText(record.firmwareIdPart1, firmware.idSection1);
    copyText(record.firmwareIdPart3, firmware.idSection3);
    record.is24G = hid.is24G;
    // A keyboard behind a receiver counts once its receiver says it is there.
    record.isOnline = hid.is24G ? 0 : 1;
    return record;
}

hidStructInfoAll DDeviceListLoader::offlineRecord(const hidSupportMapInfo& model)
{
    hidStructInfoAll record;
    fillFromModel(record, model);
    return record;
}

DDeviceListLoader::Result DDeviceListLoader::load()
{
    std::list<std::string> paths;
    COrvaneHid_GetHidInfoList(&paths);
    std::map<std::string, hidSupportMapInfo> models;
    COrvaneHid_GetHidInfoStuMapList(&models);
    // Kept whole because entries are erased from models as the first keyboard of each is met.
    const std::map<std::string, hidSupportMapInfo> allModels = models;

    Result result;
    QList<hidStructInfoAll> cable;
    QList<hidStructInfoAll> receiver;
    for (const std::string& path : paths) {
        hidInfoStu hid{};
        hidFirmwareInfoStu firmware{};
        // A path for which this call returns 0 is skipped and gets no row.
        if (COrvaneHid_GetHidAndFirmwareInfoStu(path.c_str(), &hid, &firmware) == 0)
            continue;
        const std::string code = DFixedText::bytes(hid.model).toStdString();
        auto unmet = models.find(code);
        const bool firstOfModel = unmet != models.end();
        const auto model = firstOfModel ? unmet : allModels.find(code);
        // The code is in neither the working map nor the full copy, so the model is not supported
        // and is not listed.
        if (!firstOfModel && model == allModels.end())
            continue;

        const hidStructInfoAll record = presentRecord(hid, firmware, model->second);
        const QString key = QString::fromLatin1(record.hidPath);
        if (record.is24G) {
            receiver.append(record);
            // Only the first keyboard of a model is watched through its receiver.
            if (firstOfModel)
                result.receiverPaths.append(key);
        } else {
            cable.append(record);
        }
        if (firstOfModel)
            models.erase(unmet);
        result.found = true;
        result.present.insert(key, record);
    }

    // Cable rows come first, then receiver rows, each in the order the library listed the paths,
    // then offline rows in the map's key order.
    result.shown = cable + receiver;
    for (const auto& entry : models)
        result.shown.append(offlineRecord(entry.second));
    return result;
}
