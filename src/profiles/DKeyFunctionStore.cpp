/*
 * Reads and replaces one key's entry in a profile file through the store's XML calls.
 * takeSelection() copies the key, label, profile index and path from the data manager once.
 * load(), save() and reset() then work only on that copy, and save() and reset() refuse when no
 * key or no file is held. The deletes and adds that change the file go through a StoreWriteBatch:
 * it is abandoned at the first failing call and committed otherwise, so success is what commit()
 * reports.
 */
#include "profiles/DKeyFunctionStore.h"

#include "app/DDataManager.h"
#include "app/DKeyFunctionRange.h"
#include "core/DFixedText.h"
#include "core/DKeyFunctionType.h"
#include "profiles/DBoundMacroRefresh.h"
#include "sdk/include/StoreWriteBatch.h"

#include <cstring>

bool DKeyFunctionStore::takeSelection()
{
    DDataManager* data = DDataManager::getInstance();
    m_keyCode = data->currentKeyCode();
    m_keyLabel = data->currentKeyChar();
    m_profile.setIndex(data->currentProfileIndex());
    // The path is copied into a zero-filled buffer of the data manager's size. setPath() decides
    // whether it is kept, and its answer is what takeSelection() returns.
    char path[DDataManager::kPathBufferSize] = {};
    data->copyCurrentProfilePath(path);
    return m_profile.setPath(path);
}

void DKeyFunctionStore::clearKey()
{
    m_keyCode = -1;
    m_keyLabel.clear();
}

bool DKeyFunctionStore::lookUp(const char* path, int profileIndex, int keyCode, keyOperateInfo* info)
{
    // The record is cleared and its key code and type set to "-1" before any early return, so
    // every false result leaves the no-function record the header describes.
    std::memset(info, 0, sizeof *info);
    std::strcpy(info->keyCode, "-1");
    std::strcpy(info->type, "-1");
    if (keyCode == -1 || !path || !path[0])
        return false;
    if (!COrvaneXML_SelectProFileKeyOperateInfo(path, QByteArray::number(profileIndex).constData(),
                                                QByteArray::number(keyCode).constData(), info))
        return false;
    // A read that succeeds but yields a key code of -1 still counts as no entry.
    if (DFixedText::leadingNumber(DFixedText::bytes(info->keyCode)) == -1)
        return false;
    *info = DKeyFunctionRange::checked(*info, path);
    return true;
}

int DKeyFunctionStore::typeOf(const keyOperateInfo& info)
{
    return DKeyFunctionType::of(info);
}

bool DKeyFunctionStore::load(keyOperateInfo* info) const
{
    return lookUp(path(), profileIndex(), m_keyCode, info);
}

bool DKeyFunctionStore::save(int type, const QByteArray& paramA, const QByteArray& paramB,
                             const QByteArray& value) const
{
    if (!hasKey() || !hasFile())
        return false;
    const QByteArray profile = profileText();
    const QByteArray key = keyText();
    const QByteArray label = m_keyLabel.toUtf8();
    // A key whose new function cannot be added keeps its old one: the delete
    // is given up with it.
    StoreWriteBatch batch;
    // The delete runs before the add, and the || stops at the first failure, so no add is tried
    // after a failed delete.
    if (!COrvaneXML_DeleteProFileMacroWithKeyInfoItem(path(), profile.constData(), key.constData(), label.constData())
        || !COrvaneXML_AddProFileMacroWithKeyInfoItem(path(), profile.constData(), key.constData(), label.constData(),
                                                      QByteArray::number(type).constData(), paramA.constData(),
                                                      paramB.constData(), value.constData())) {
        batch.abandon();
        return false;
    }
    return batch.commit();
}

bool DKeyFunctionStore::reset() const
{
    if (!hasKey() || !hasFile())
        return false;
    keyOperateInfo info;
    // No entry to read means nothing to delete: the key already has its own function, which counts
    // as success.
    if (!load(&info))
        return true;
    const QByteArray profile = profileText();
    StoreWriteBatch batch;
    if (typeOf(info) == DKeyFunctionType::kMacro) {
        const QByteArray value = DFixedText::bytes(info.value);
        // The macro index is the leading number of the value field, so "7abc" gives "7".
        const QByteArray macroIndex = QByteArray::number(DFixedText::leadingNumber(value));
        const int users = COrvaneXML_GetProFileValueNum(path(), profile.constData(), "1", value.constData());
        // Only a count of exactly 1 deletes the profile's macro node; any other count leaves it
        // for the other keys that use it.
        if (users == 1
            && !COrvaneXML_DeleteProFileBindMacroNode(path(), profile.constData(), macroIndex.constData(),
                                                      DBoundMacroRefresh::tagOf(macroIndex).constData())) {
            batch.abandon();
            return false;
        }
    }
    if (!COrvaneXML_DeleteProFileMacroWithKeyInfoItem(path(), profile.constData(), keyText().constData(),
                                                      m_keyLabel.toUtf8().constData())) {
        // The key keeps its macro, so the macro keeps its copy.
        batch.abandon();
        return false;
    }
    return batch.commit();
}
