/*
 * Reads and writes current-profile data by device path and profile index through the store's flat
 * functions; each number goes to the store as a decimal string, so profile 3 is passed as "3".
 */
#include "hid/DXmlLinkProfileStore.h"

#include "sdk/include/StoreWriteBatch.h"

#include <QByteArray>

namespace {
QByteArray decimal(int value)
{
    return QByteArray::number(value);
}
} // namespace

bool DXmlLinkProfileStore::saveLight(const char* path, int profileIndex, const colorInfoData& info)
{
    const QByteArray index = decimal(profileIndex);
    // The setting and the effect in use go to the file together.
    StoreWriteBatch batch;
    // An entry already present for this part and effect is modified in place, else one is added,
    // so each pair keeps one entry.
    const bool stored = COrvaneXML_IsProFileAlreadyHaveLightInfo(path, index, info.lightPart, info.ledType)
                            ? COrvaneXML_ModifyProFileLightInfoItem(path, index, info.lightPart, info.ledType, info)
                            : COrvaneXML_AddProFileLightInfoItem(path, index, info);
    const bool inUse = setLightInUse(path, profileIndex, info.lightPart, info.ledType);
    // Both writes run before the check; if either fails, the batch is abandoned rather than
    // committed, and false is returned.
    if (!stored || !inUse) {
        batch.abandon();
        return false;
    }
    // Success then rests on the commit itself.
    return batch.commit();
}

bool DXmlLinkProfileStore::setLightInUse(const char* path, int profileIndex, int part, int effect)
{
    return COrvaneXML_ModifyProFileMouseLightUsingIndex(path, decimal(profileIndex), part, effect);
}

bool DXmlLinkProfileStore::saveSleepTimes(const char* path, int profileIndex, int lightSeconds, int keyboardMinutes)
{
    return COrvaneXML_SetProFileIntoSleepTimeInfo(path, decimal(profileIndex), lightSeconds, keyboardMinutes);
}

bool DXmlLinkProfileStore::keyFunction(const char* path, int profileIndex, int usage, keyOperateInfo* info)
{
    // The key's usage is passed as a decimal string too.
    return COrvaneXML_SelectProFileKeyOperateInfo(path, decimal(profileIndex), decimal(usage), info);
}
