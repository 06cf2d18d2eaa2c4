#include "app/DStartupSettings.h"

#include "app/DCacheFile.h"
#include "app/DUserSettings.h"
#include "app/DUserSettingsKeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The program's icon in the user's icon folder, for the entry to name; empty
// when it cannot be written. Written only when it is missing or not this
// build's (or not whole), so a start reads a few bytes and decodes nothing.
QString installedIconPath()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                         + QStringLiteral("/icons/hicolor/64x64/apps/") + QCoreApplication::applicationName()
                         + QStringLiteral(".png");
    const QByteArray icon = QResource(QStringLiteral(":/images/trayLogo_64.png")).uncompressedData();
    if (icon.isEmpty())
        return QString();
    QFile installed(path);
    if (installed.size() == icon.size() && installed.open(QIODevice::ReadOnly) && installed.readAll() == icon)
        return path;
    // The folder is shared with every other program's icon: only what a
    // killed writer of ours left goes, and only when the icon is written,
    // which is once a build.
    const QFileInfo target(path);
    DCacheFile::removeLeftovers(target.absolutePath(), {target.fileName()});
    return DCacheFile::replace(path, icon) ? path : QString();
}

bool writeIfAbsent(DUserSettings& settings, const QString& key)
{
    if (settings.contains(key))
        return false;
    settings.setValue(key, true);
    return true;
}

} // namespace

AutoStartEntry DStartupSettings::programEntry()
{
    AutoStartEntry entry(QCoreApplication::applicationName());
    const QSettings defaults(DUserSettingsKeys::kDefaultsFile, QSettings::IniFormat);
    entry.setDescription(defaults.value(DUserSettingsKeys::kCompanyName, QStringLiteral("CompanyName")).toString(),
                         QObject::tr("Sets up the keys, lighting and profiles of the keyboard"), installedIconPath());
    return entry;
}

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
