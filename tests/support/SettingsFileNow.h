#pragma once

#include <QString>
#include <QVariant>

// What a settings file that another process writes holds now.
//
// A QSettings of a file in this process does not always see a later write by
// another process: Qt keeps what it read of each file for the whole process
// and reads it again only when the file's size or modification time differ
// from what it noted. It notes them from a look taken after reading the
// text, so when the other process replaces the file in between, the older
// text is kept under the newer file's size and time, and every later
// QSettings of the file gets the older text for good. Each read here goes
// through a copy of its own, which Qt has never seen.
namespace SettingsFileNow {

QVariant value(const QString& file, const QString& key);

} // namespace SettingsFileNow
