#include "profiles/DBoundMacroRefresh.h"

#include "app/logCategories.h"
#include "core/DFixedText.h"
#include "profiles/DMacroBindings.h"
#include "sdk/include/StoreWriteBatch.h"
#include "sdk/include/orvanesdk_xml.h"

#include <QDebug>

#include <algorithm>
#include <list>

namespace {

// The key-function type code of a macro binding.
constexpr char kMacroFunctionType[] = "1";

// Keys of the profile bound to the macro; -1 when the file cannot be read.
int bindingsIn(const char* profilePath, const QByteArray& profile, const QByteArray& macroIndex)
{
    return COrvaneXML_GetProFileValueNum(profilePath, profile.constData(), kMacroFunctionType, macroIndex.constData());
}

bool replaceCopy(const char* profilePath, const QByteArray& profile, const QByteArray& macroIndex,
                 const std::list<macroEventItem>& events)
{
    const QByteArray tag = DBoundMacroRefresh::tagOf(macroIndex);
    return COrvaneXML_DeleteProFileBindMacroNode(profilePath, profile.constData(), macroIndex.constData(),
                                                 tag.constData())
           && COrvaneXML_AddProFileBindMacroItem(profilePath, profile.constData(), events, macroIndex.constData(),
                                                 tag.constData());
}

struct BoundCopy
{
    QByteArray layerPath;
    QByteArray profile;
};

// One batch: a keyboard never gets one layer's copy new and another's old.
// Waits for the disk: a copy the user is not told about must be there.
bool replaceCopies(const QList<BoundCopy>& bound, const QByteArray& macroIndex,
                   const std::list<macroEventItem>& events)
{
    StoreWriteBatch batch;
    for (const BoundCopy& copy : bound) {
        if (!replaceCopy(copy.layerPath.constData(), copy.profile, macroIndex, events)) {
            batch.abandon();
            return false;
        }
    }
    return batch.commitAndWait();
}

bool sameEvent(const macroEventItem& a, const macroEventItem& b)
{
    using T = DFixedText;
    return T::bytes(a.mark) == T::bytes(b.mark) && T::bytes(a.delay) == T::bytes(b.delay)
           && T::bytes(a.type) == T::bytes(b.type) && T::bytes(a.keyCode) == T::bytes(b.keyCode)
           && T::bytes(a.codeName) == T::bytes(b.codeName) && T::bytes(a.operateExplain) == T::bytes(b.operateExplain);
}

bool holdsCopy(const BoundCopy& copy, const QByteArray& macroIndex, const std::list<macroEventItem>& events)
{
    std::list<macroEventItem> held;
    if (!COrvaneXML_ProFileMacroWithKeyInfoSelectAll(copy.layerPath.constData(), copy.profile.constData(),
                                                     macroIndex.constData(), "", &held))
        return false;
    return std::equal(held.begin(), held.end(), events.begin(), events.end(), sameEvent);
}

} // namespace

QByteArray DBoundMacroRefresh::tagOf(const QByteArray& macroIndex)
{
    return "Macro" + macroIndex;
}

bool DBoundMacroRefresh::refresh(const char* profilePath, int profileIndex, const char* macroFilePath,
                                 const QByteArray& macroIndex)
{
    const QByteArray index = QByteArray::number(profileIndex);
    if (bindingsIn(profilePath, index, macroIndex) <= 0)
        return false;
    // Read before deleting: a macro file that cannot be read must not cost
    // the profile the copy it has.
    std::list<macroEventItem> events;
    if (!COrvaneXML_SelectAllKeyOrMouseEvent(macroFilePath, macroIndex.constData(), &events))
        return false;
    // Replaced in one write, so the profile never holds no copy at all.
    StoreWriteBatch batch;
    if (!replaceCopy(profilePath, index, macroIndex, events)) {
        batch.abandon();
        return false;
    }
    return batch.commit();
}

bool DBoundMacroRefresh::refreshEverywhere(const QString& userConfigDir, const char* macroFilePath,
                                           const QByteArray& macroIndex, QList<QByteArray>* stale)
{
    return refreshIn(DMacroBindings::layerFiles(userConfigDir), macroFilePath, macroIndex, stale);
}

bool DBoundMacroRefresh::refreshIn(const QList<QByteArray>& layerPaths, const char* macroFilePath,
                                   const QByteArray& macroIndex, QList<QByteArray>* stale)
{
    QList<QByteArray> notRenewed;
    if (stale)
        stale->clear();
    if (macroIndex.isEmpty())
        return false;
    // A file that cannot be read keeps what it has; the others still follow.
    QList<BoundCopy> bound;
    for (const QByteArray& layerPath : layerPaths) {
        QList<QByteArray> profiles;
        if (!DMacroBindings::profilesOf(layerPath, &profiles)) {
            qCWarning(lcStore) << "Macro" << macroIndex << "could not be refreshed in" << layerPath;
            notRenewed.append(layerPath);
            continue;
        }
        for (const QByteArray& profile : profiles) {
            const int keys = bindingsIn(layerPath.constData(), profile, macroIndex);
            if (keys < 0 && !notRenewed.contains(layerPath))
                notRenewed.append(layerPath);
            else if (keys > 0)
                bound.append({layerPath, profile});
        }
    }
    std::list<macroEventItem> events;
    const bool read = bound.isEmpty()
                      || COrvaneXML_SelectAllKeyOrMouseEvent(macroFilePath, macroIndex.constData(), &events);
    if (!read || !replaceCopies(bound, macroIndex, events)) {
        // The store may have written some files of the batch and not others:
        // what each file now holds tells.
        for (const BoundCopy& copy : qAsConst(bound)) {
            if (!notRenewed.contains(copy.layerPath) && (!read || !holdsCopy(copy, macroIndex, events)))
                notRenewed.append(copy.layerPath);
        }
    }
    if (stale)
        *stale = notRenewed;
    return notRenewed.isEmpty();
}
