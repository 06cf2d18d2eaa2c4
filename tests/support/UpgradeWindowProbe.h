#pragma once

#include <QString>

class DUpdateFirmwareDia;
class SimulatorHarness;
class QWidget;

// The upgrade window the main window shows, or null. A closed one is hidden
// at once and deleted a moment later, so a hidden one counts as gone.
DUpdateFirmwareDia* shownUpgradeWindow(const QWidget& mainWindow);

// Whether the main window takes an upgrade request now, with none pending
// and no worker writing: a keyboard of `model` plugged in its bootloader
// gets an enabled row in the shown upgrade window, and that row's Update
// reaches the bootloader. A request refused reaches nothing.
bool updateReachesNewBootloader(SimulatorHarness& sim, const QWidget& mainWindow, const QString& model);
