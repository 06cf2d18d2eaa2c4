#include "app/DStartupSettings.h"

#include "app/DUserSettings.h"
#include "app/DUserSettingsKeys.h"

namespace {

bool writeIfAbsent(DUserSettings& settings, const QString& key)
{
    if (settings.contains(key))
        return false;
    settings.setValue(key, true);
    return true;
}

} // namespace

DStartupSettings::FirstRunWrites DStartupSettings::writeFirstRunKeys(DUserSettings& settings)
{
    FirstRunWrites writes;
    writes.autoStart = writeIfAbsent(settings, DUserSettingsKeys::kAutoStart);
    writes.minimizeToTray = writeIfAbsent(settings, DUserSettingsKeys::kMinimizeToTray);
    writes.closeToTray = writeIfAbsent(settings, DUserSettingsKeys::kCloseToTray);
    return writes;
}

bool DStartupSettings::isAutoStart(const DUserSettings& settings)
{
    return settings.value(DUserSettingsKeys::kAutoStart, false).toBool();
}

bool DStartupSettings::isCloseToTray(const DUserSettings& settings)
{
    return settings.value(DUserSettingsKeys::kCloseToTray, false).toBool();
}

void DStartupSettings::syncAutoStart(DUserSettings& settings, const AutoStartEntry& entry, const QString& programPath)
{
    settings.setAutoStart(isAutoStart(settings), entry, programPath);
}

void DStartupSettings::storeLanguageIndex(DUserSettings& settings, int index)
{
    bool stored = false;
    if (settings.value(DUserSettingsKeys::kLanguageIndex).toInt(&stored) == index && stored)
        return;
    settings.setValue(DUserSettingsKeys::kLanguageIndex, index);
}
