/*
 * Gives the data manager's user settings and reads a key back from their file.
 */
#include "support/StoredSettings.h"

#include "app/DDataManager.h"
#include "app/DUserSettings.h"

#include <QSettings>

DUserSettings& StoredSettings::settings()
{
    return DDataManager::getInstance()->userSettings();
}

QVariant StoredSettings::inFile(const QString& key)
{
    // Writes pending changes first, so the file holds them.
    settings().flush();
    return QSettings(DDataManager::userSettingsPath(), QSettings::IniFormat).value(key);
}
