/*
 * Finds the upgrade window the main window is showing and checks that a freshly plugged bootloader
 * can be written through it. The check plugs a bootloader, polls until its row in the shown window
 * has an enabled Update button, clicks it, and waits until the bootloader receives any report.
 */
#include "support/UpgradeWindowProbe.h"

#include "support/SimulatorHarness.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// A bootloader's arrival, its row and the first report of a write, with
// the sanitizers on and other tests beside it.
constexpr int kWaitMs = 20000;

} // namespace

DUpdateFirmwareDia* shownUpgradeWindow(const QWidget& mainWindow)
{
    // Returns the first visible one among the children, even if more than one is visible.
    for (DUpdateFirmwareDia* window : mainWindow.findChildren<DUpdateFirmwareDia*>()) {
        if (window->isVisible())
            return window;
    }
    return nullptr;
}

bool updateReachesNewBootloader(SimulatorHarness& sim, const QWidget& mainWindow, const QString& model)
{
    const auto bootloader = sim.bus().plugBootloader(model);
    if (!bootloader)
        return false;
    const QString path = QString::fromStdString(sim.bus().pathOf(bootloader));
    QPointer<QPushButton> update;
    // The window and its rows are looked up again on each poll, since the window may appear or be
    // rebuilt while waiting. A `QPointer` turns a deleted button into null.
    const auto rowReady = [&] {
        DUpdateFirmwareDia* window = shownUpgradeWindow(mainWindow);
        if (!window)
            return false;
        for (UpdateFirmwareInfoItem* row : window->rows()) {
            if (row->hidPath() == path)
                update = row->findChild<QPushButton*>(QStringLiteral("pushButton_Update"));
        }
        return update && update->isEnabled();
    };
    if (!QTest::qWaitFor(rowReady, kWaitMs))
        return false;
    update->click();
    return QTest::qWaitFor([&] { return !bootloader->receivedReports().empty(); }, kWaitMs);
}
