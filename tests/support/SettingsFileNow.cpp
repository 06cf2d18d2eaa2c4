#include "support/SettingsFileNow.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

QVariant SettingsFileNow::value(const QString& file, const QString& key)
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("settings.ini"));
    // The copy reads one version whole: a replacement made meanwhile is a
    // new file, and this one stays open on the old one.
    if (!QFile::copy(file, copy))
        return QVariant();
    return QSettings(copy, QSettings::IniFormat).value(key);
}
