/*
 * Keeps profiles, with their name, index, sleep times and key locks, in store documents held by
 * m_cache, and exposes them through C-string parameters. Changes go through edit or editProfile
 * with a lambda that answers Changed, Unchanged or Refused; reads go through document or
 * readProfile. Profile indexes arrive as decimal text for StoreText::decimal, and names and lock
 * texts are cut to the width of the record fields they are later copied into. Import flushes
 * pending writes and then reads the chosen file read-only. Export writes into a target file and
 * fails rather than replacing it when that file is corrupt.
 */
#include "sdk/store/ProfileStore.h"

#include "sdk/include/StoreFileChecks.h"
#include "sdk/store/StoreRecords.h"
#include "sdk/store/StoreText.h"

#include <algorithm>
#include <cstring>

bool ProfileStore::createFile(const char* path)
{
    // An invalid path is refused before the cache is asked to create anything.
    return StoreText::isValidPath(path) && m_cache.create(filePath(path));
}

void ProfileStore::insertProfile(StoreDocument& doc, StoreProfile profile)
{
    insertByIndex(doc.profiles, std::move(profile));
}

bool ProfileStore::createProfile(const char* path, const char* profileIndex, const char* name, int fixed)
{
    const std::optional<int> index = StoreText::decimal(profileIndex);
    // Indexes run from 1 to kStoreMaxProfileIndex. Bad input fails before the file is read.
    if (!index || *index < 1 || *index > kStoreMaxProfileIndex || !name)
        return false;
    return edit(path, [&](StoreDocument& doc) {
        // A repeated index or a full list refuses the edit.
        if (doc.profile(*index) || doc.profiles.size() >= kMaxProfiles)
            return Edit::Refused;
        StoreProfile profile;
        profile.index = *index;
        // The minus one leaves room for the terminating zero, so profileRecord can later copy the
        // name into the record field whole.
        profile.name = StoreText::cut(name, sizeof(profileNodeRecord::name) - 1);
        profile.fixed = fixed;
        insertProfile(doc, std::move(profile));
        return Edit::Changed;
    });
}

int ProfileStore::currentProfile(const char* path) const
{
    const StoreDocument* doc = document(path);
    // -1 when the file cannot be read or no current profile has been set.
    return doc && doc->currentProfile ? *doc->currentProfile : -1;
}

bool ProfileStore::setCurrentProfile(const char* path, int profileIndex)
{
    return edit(path, [&](StoreDocument& doc) {
        // The index is stored as given, without a lookup among the listed profiles.
        if (doc.currentProfile == profileIndex)
            return Edit::Unchanged;
        doc.currentProfile = profileIndex;
        return Edit::Changed;
    });
}

bool ProfileStore::profileNodes(const char* path, std::vector<profileNodeInfo>* nodes) const
{
    const StoreDocument* doc = document(path);
    if (!doc || !nodes)
        return false;
    // Appends without clearing, so entries already in *nodes are kept.
    for (const StoreProfile& profile : doc->profiles)
        nodes->push_back({std::to_string(profile.index), profile.name});
    return true;
}

bool ProfileStore::profileRecord(const char* path, const char* profileIndex, profileNodeRecord* record) const
{
    return record && readProfile(path, profileIndex, [&](const StoreProfile& profile) {
               StoreText::toField(record->index, std::to_string(profile.index));
               StoreText::toField(record->name, profile.name);
               return true;
           });
}

bool ProfileStore::hasProfile(const char* path, const char* profileIndex) const
{
    return readProfile(path, profileIndex, [](const StoreProfile&) { return true; });
}

bool ProfileStore::deleteProfile(const char* path, const char* profileIndex)
{
    const std::optional<int> index = StoreText::decimal(profileIndex);
    // An unreadable index fails before the file is opened.
    if (!index)
        return false;
    return edit(path, [&](StoreDocument& doc) {
        return eraseWhere(doc.profiles, [&](const StoreProfile& profile) { return profile.index == *index; });
    });
}

bool ProfileStore::renameProfile(const char* path, const char* profileIndex, const char* name)
{
    if (!name)
        return false;
    // The name is cut before the comparison, so a new name that differs only past the cut gives
    // Unchanged.
    const std::string newName = StoreText::cut(name, sizeof(profileNodeRecord::name) - 1);
    return editProfile(path, profileIndex, [&](StoreProfile& profile) {
        if (profile.name == newName)
            return Edit::Unchanged;
        profile.name = newName;
        return Edit::Changed;
    });
}

bool ProfileStore::exportProfile(const char* layerPath, const char* targetPath, const char* profileIndex)
{
    const std::optional<int> index = StoreText::decimal(profileIndex);
    if (!index || !StoreText::isValidPath(targetPath))
        return false;
    const StoreDocument* layer = document(layerPath);
    const StoreProfile* source = layer ? layer->profile(*index) : nullptr;
    if (!source)
        return false;
    // Copied before modify() runs, because source points into the layer's cached document, which
    // the edit below changes if targetPath names the same file.
    const StoreProfile copy = *source;
    // The target is a file the user chose: one that is not ours is refused,
    // never moved aside.
    return m_cache.modify(
        filePath(targetPath),
        [&](StoreDocument& target) {
            // A target profile with the same index is replaced, not duplicated.
            eraseWhere(target.profiles, [&](const StoreProfile& p) { return p.index == copy.index; });
            insertProfile(target, copy);
            return Edit::Changed;
        },
        StoreFileCache::OnCorrupt::Fail);
}

std::optional<StoreProfile> ProfileStore::importSource(const char* chosenPath, const char* sourceIndex) const
{
    const std::optional<int> index = StoreText::decimal(sourceIndex);
    if (!index || !StoreText::isValidPath(chosenPath))
        return std::nullopt;
    // The chosen file may be one of ours with a change still on its way.
    m_cache.flushWritesOf(filePath(chosenPath));
    const std::optional<StoreDocument> chosen = StoreFileCache::readOnly(filePath(chosenPath));
    const StoreProfile* source = chosen ? chosen->profile(*index) : nullptr;
    if (!source)
        return std::nullopt;
    // Returns a copy, since chosen is local and source dies with it.
    return *source;
}

bool ProfileStore::importProfile(const char* layerPath, const char* chosenPath, const char* sourceIndex)
{
    const std::optional<StoreProfile> source = importSource(chosenPath, sourceIndex);
    if (!source)
        return false;
    return edit(layerPath, [&](StoreDocument& doc) {
        if (doc.profiles.size() >= kMaxProfiles)
            return Edit::Refused;
        StoreProfile imported = *source;
        // Takes one more than the highest listed index, or 1 for an empty list: indexes 1 and 3
        // give 4.
        imported.index = 1;
        // Listed indexes are at most kStoreMaxProfileIndex, so this cannot overflow.
        for (const StoreProfile& profile : doc.profiles)
            imported.index = std::max(imported.index, profile.index + 1);
        if (imported.index > kStoreMaxProfileIndex)
            return Edit::Refused;
        insertProfile(doc, std::move(imported));
        return Edit::Changed;
    });
}

bool ProfileStore::importedKeys(const char* chosenPath, const char* sourceIndex, std::list<keyOperateInfo>* infos) const
{
    // A null infos fails without reading the chosen file.
    const std::optional<StoreProfile> source = infos ? importSource(chosenPath, sourceIndex) : std::nullopt;
    if (!source)
        return false;
    for (const StoreKeyFunction& key : source->keys) {
        // Appends to *infos without clearing it first.
        infos->emplace_back();
        StoreRecords::fill(&infos->back(), key);
    }
    return true;
}

bool ProfileStore::setSleep(const char* path, const char* profileIndex, int lightSeconds, int keyboardMinutes)
{
    return editProfile(path, profileIndex, [&](StoreProfile& profile) {
        // Values are stored as given, with no range check. A repeat of the stored pair is
        // Unchanged.
        if (profile.sleep && profile.sleep->lightSeconds == lightSeconds
            && profile.sleep->keyboardMinutes == keyboardMinutes)
            return Edit::Unchanged;
        profile.sleep = StoreSleep{lightSeconds, keyboardMinutes};
        return Edit::Changed;
    });
}

bool ProfileStore::sleep(const char* path, const char* profileIndex, sleepTimeInfo* info) const
{
    return info && readProfile(path, profileIndex, [&](const StoreProfile& profile) {
               // False when the profile has no sleep setting, leaving *info untouched.
               if (!profile.sleep)
                   return false;
               info->lightSleepSeconds = profile.sleep->lightSeconds;
               info->keyboardSleepMinutes = profile.sleep->keyboardMinutes;
               return true;
           });
}

bool ProfileStore::setLocks(const char* path, const char* profileIndex, const char* altTab, const char* altF4,
                            const char* shiftTab, const char* windowsKey)
{
    if (!altTab || !altF4 || !shiftTab || !windowsKey)
        return false;
    // altTab's width is used to cut all four texts.
    constexpr std::size_t kWidth = sizeof(functionLockInfo::altTab) - 1;
    const StoreLocks locks{StoreText::cut(altTab, kWidth), StoreText::cut(altF4, kWidth),
                           StoreText::cut(shiftTab, kWidth), StoreText::cut(windowsKey, kWidth)};
    return editProfile(path, profileIndex, [&](StoreProfile& profile) {
        if (profile.locks && profile.locks->altTab == locks.altTab && profile.locks->altF4 == locks.altF4
            && profile.locks->shiftTab == locks.shiftTab && profile.locks->windowsKey == locks.windowsKey)
            return Edit::Unchanged;
        profile.locks = locks;
        return Edit::Changed;
    });
}

bool ProfileStore::locks(const char* path, const char* profileIndex, functionLockInfo* info) const
{
    return info && readProfile(path, profileIndex, [&](const StoreProfile& profile) {
               // False when the profile has no locks stored, leaving *info untouched.
               if (!profile.locks)
                   return false;
               StoreText::toField(info->altTab, profile.locks->altTab);
               StoreText::toField(info->altF4, profile.locks->altF4);
               StoreText::toField(info->shiftTab, profile.locks->shiftTab);
               StoreText::toField(info->windowsKey, profile.locks->windowsKey);
               return true;
           });
}
