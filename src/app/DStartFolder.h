#pragma once

#include <QString>

// Where the program's file dialogs open.
namespace DStartFolder {

// The user's desktop folder, or the home folder where there is none (many
// Linux desktops make no desktop folder, and a file dialog given a missing
// folder opens with its choose button greyed out).
QString desktopOrHome();

} // namespace DStartFolder
