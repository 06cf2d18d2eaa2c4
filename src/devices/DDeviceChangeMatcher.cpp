/*
 * Turns a device arrival or removal into what the program should do. The device page is refreshed
 * when the path names a supported model, and a bootloader upgrade is scheduled when an arriving
 * path is a bootloader's.
 */
#include "devices/DDeviceChangeMatcher.h"

#include "core/DFixedText.h"
#include "devices/DBootloaderIdentity.h"
#include "platform/include/DeviceChangeSource.h"

const hidSupportInfo* DDeviceChangeMatcher::findModel(const std::list<hidSupportInfo>* supportList,
                                                      const QString& devicePath)
{
    if (!supportList)
        return nullptr;
    for (const hidSupportInfo& record : *supportList) {
        const QString vendor = DFixedText::local8Bit(record.vendorIdText);
        const QString product = DFixedText::local8Bit(record.productIdText);
        if (vendor.isEmpty() || product.isEmpty())
            continue;
        // A record matches when both its vendor and product id texts appear in the path, ignoring
        // case; the first matching record in list order wins.
        if (devicePath.contains(vendor, Qt::CaseInsensitive) && devicePath.contains(product, Qt::CaseInsensitive))
            return &record;
    }
    return nullptr;
}

DDeviceChangeMatcher::Decision
DDeviceChangeMatcher::decide(int changeType, const std::list<hidSupportInfo>* supportList, const QString& devicePath)
{
    Decision decision;
    // Any other change type returns the decision as default-constructed, with no model.
    if (changeType != DeviceChangeSource::Arrival && changeType != DeviceChangeSource::Removal)
        return decision;
    decision.model = findModel(supportList, devicePath);
    decision.refreshDevicePage = decision.model != nullptr;
    decision.scheduleBootloaderUpgrade
        = changeType == DeviceChangeSource::Arrival && DBootloaderIdentity::matches(devicePath);
    return decision;
}
