#pragma once

#include "app/DUserSettings.h"

#include <QString>
#include <QVariant>

// The program's user settings, as the data manager holds them, and what
// their file holds once every change made so far is written.
namespace StoredSettings {

DUserSettings& settings();
QVariant inFile(const QString& key);

} // namespace StoredSettings
