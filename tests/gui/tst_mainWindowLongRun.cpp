// What the main window and its device page hold stays the same however long
// the program runs: each dialog opened and closed a hundred times, a
// keyboard plugged in and pulled out a hundred times, and what users do most
// on the device page done many times over.
#include "support/ApplicationSetUp.h"
#include "support/DevicePageActions.h"
#include "support/DevicePageProbe.h"
#include "support/LiveObjects.h"
#include "support/PointerHover.h"
#include "support/SimulatorHarness.h"
#include "support/TestMain.h"
#include "support/UpgradeWindowProbe.h"

#include "hid/DDeviceKeyboardLink.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/settings/DSettingsDia.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>
#include <memory>

namespace {

// Bound on each wait for the device list: the first load and each plug or unplug in
// plugsLeaveNothingBehind must land within it.
constexpr int kLoadTimeoutMs = 30000;
// How many times each dialog is opened and closed and each keyboard is plugged in;
// pageActionsHoldLevel measures five times this many rounds.
constexpr int kRounds = 100;
// A firmware version older than the one the program carries.
const std::string kOlderFirmware = "V1.0";

// Returns the last child of the given dialog type that findChildren lists, or null when none is
// open; the callers take that one as the dialog just opened.
template<typename Dialog>
Dialog* lastOpen(DMainWidget& window)
{
    const QList<Dialog*> open = window.findChildren<Dialog*>();
    return open.isEmpty() ? nullptr : open.last();
}

// Opens a dialog as the user does; the dialog, or null.
QWidget* openDialog(DMainWidget& window, const QByteArray& which)
{
    // Macro and advanced editors open through the device page's signals, and settings through its
    // button.
    if (which == "macro") {
        emit window.devicePage()->sigShowMacroPage();
        return lastOpen<DMacroPage>(window);
    }
    if (which == "advanced") {
        emit window.devicePage()->sigShowSeniorKeysPage();
        return lastOpen<DSeniorKeysPage>(window);
    }
    if (which == "settings") {
        window.findChild<QPushButton*>(QStringLiteral("pushButton_Setting"))->click();
        return lastOpen<DSettingsDia>(window);
    }
    // Any other value, "upgrade" included, asks the window to gather upgradeable devices;
    // shownUpgradeWindow then reports the window that shows, which has cause to appear only when
    // load() plugged the older firmware.
    window.collectUpgradeableDevices(1);
    return shownUpgradeWindow(window);
}

// Members are destroyed in reverse order, so the window goes before the simulator it listens to.
struct LoadedWindow
{
    SimulatorHarness sim;
    std::unique_ptr<DMainWidget> window;

    // Plugs one simulated keyboard, optionally with a given firmware, builds the window on the
    // simulator's device-change source and waits for the firmware-check signal; returns false at
    // once if the plug fails, and true only if that signal came and exactly one link exists.
    bool load(const std::optional<std::string>& firmware = std::nullopt)
    {
        if (!sim.plug("OV68M", false, firmware))
            return false;
        window = std::make_unique<DMainWidget>(sim.newDeviceChangeSource());
        // The spy exists before show(), so a signal sent while showing is still caught; the return
        // checks what it already holds before waiting.
        QSignalSpy loaded(window->devicePage(), &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
        window->show();
        return (!loaded.isEmpty() || loaded.wait(kLoadTimeoutMs)) && window->devicePage()->deviceLinkMap().size() == 1;
    }
};

// A user's action on the device page; `round` varies what it touches.
using PageAction = std::function<void(DMainWidget& window, int round)>;

// Searches the whole window tree by object name; null when no button has that name.
QAbstractButton* pageButton(DMainWidget& window, const char* name)
{
    return window.findChild<QAbstractButton*>(QLatin1String(name));
}

// One enter and one leave, so each call raises and then dismisses whatever the widget shows while
// the pointer is over it.
void hover(QWidget* widget)
{
    pointerEnters(widget);
    pointerLeaves(widget);
}

} // namespace

// Lets PageAction travel in a QTest data column.
Q_DECLARE_METATYPE(PageAction)

class tst_mainWindowLongRun : public QObject
{
    Q_OBJECT

private slots:
    // No firmware check opens a window by itself after the list loads.
    void initTestCase()
    {
        rememberProgramVersion();
        prepareApplicationTest();
    }

    // Each row names the dialog by the key openDialog matches; "upgrade" also makes load() plug
    // the older firmware.
    void dialogsLeaveNothingBehind_data()
    {
        QTest::addColumn<QByteArray>("dialog");
        QTest::newRow("macro editor") << QByteArray("macro");
        QTest::newRow("advanced-key editor") << QByteArray("advanced");
        QTest::newRow("settings") << QByteArray("settings");
        QTest::newRow("firmware upgrade") << QByteArray("upgrade");
    }
    void dialogsLeaveNothingBehind()
    {
        QFETCH(QByteArray, dialog);
        LoadedWindow loaded;
        QVERIFY(loaded.load(dialog == "upgrade" ? std::optional<std::string>(kOlderFirmware) : std::nullopt));
        DMainWidget& window = *loaded.window;
        // Baseline taken after the list has loaded, so only what the dialogs add is counted.
        const int children = window.children().size();
        for (int round = 0; round < kRounds; ++round) {
            QPointer<QWidget> open = openDialog(window, dialog);
            QVERIFY2(open && open->isVisible(), qPrintable(QString::number(round)));
            // Two more children than the baseline: one for the dialog and one for its overlay, so
            // anything left over from an earlier round shows up as a wrong count here.
            QCOMPARE(window.children().size(), children + 2); // the dialog and its overlay
            open->findChild<QPushButton*>(QStringLiteral("pushButton_Close"))->click();
            // The QPointer goes null only once the dialog is deleted; QTRY keeps the event loop
            // turning so a deferred delete can run.
            QTRY_VERIFY(open.isNull());
            // Checked every round, so a leftover fails the round it appears in.
            QTRY_COMPARE(window.children().size(), children);
        }
    }

    // Each action done many times over: after a warm-up, no more objects are
    // alive than there were (the hint bubbles are windows of their own, made
    // afresh at each hover).
    void pageActionsHoldLevel_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<PageAction>("action");
        // Each action cycles by round: with four tabs, round 6 clicks pages[2], the performance
        // tab.
        const auto clickPages = [](DMainWidget& window, int round) {
            const char* const pages[] = {"toolButton_CustomKey", "toolButton_LightConfig", "toolButton_Performance",
                                         "toolButton_TriggerSetting"};
            pageButton(window, pages[round % 4])->click();
        };
        const auto hoverPageButtons = [](DMainWidget& window, int round) {
            const char* const pages[] = {"toolButton_CustomKey", "toolButton_LightConfig", "toolButton_Performance",
                                         "toolButton_TriggerSetting", "toolButton_MacroDialog", "toolButton_SeniorKey"};
            // Six buttons here, so round 9 hovers pages[3].
            hover(pageButton(window, pages[round % 6]));
        };
        const auto selectKeys = [](DMainWidget& window, int round) {
            // someCap picks a key cap on the device page from round; the click selects it.
            QTest::mouseClick(someCap(*window.devicePage(), round), Qt::LeftButton);
        };
        const auto hoverKeys = [](DMainWidget& window, int round) { hover(someCap(*window.devicePage(), round)); };
        const auto switchLayers = [](DMainWidget& window, int round) {
            // Odd rounds show the Fn layer and even ones the default, so every round is a switch.
            pageButton(window, round % 2 ? "pushButton_FnLayer" : "pushButton_DefaultLayer")->click();
        };
        const auto changeEffects = [](DMainWidget& window, int round) {
            effectButton(*DevicePageProbe(*window.devicePage()).lightsConfigPage(), round)->click();
        };
        const auto dragOverPictures
            = [](DMainWidget& window, int round) { dragOverPicture(*window.devicePage(), round); };
        const auto switchProfiles = [](DMainWidget& window, int round) {
            auto* profiles = window.findChild<QComboBox*>(QStringLiteral("comboBox_profileList"));
            // round % count keeps the index in range: with three profiles, round 7 picks index 1.
            profiles->setCurrentIndex(round % profiles->count());
        };
        // The first column is the tab opened before the action, so effects and picture drags run
        // on the lighting page and the rest on the key page.
        QTest::newRow("page tabs") << QByteArray("toolButton_CustomKey") << PageAction(clickPages);
        QTest::newRow("page button hints") << QByteArray("toolButton_CustomKey") << PageAction(hoverPageButtons);
        QTest::newRow("key selection") << QByteArray("toolButton_CustomKey") << PageAction(selectKeys);
        QTest::newRow("key hints") << QByteArray("toolButton_CustomKey") << PageAction(hoverKeys);
        QTest::newRow("layers") << QByteArray("toolButton_CustomKey") << PageAction(switchLayers);
        QTest::newRow("lighting effects") << QByteArray("toolButton_LightConfig") << PageAction(changeEffects);
        QTest::newRow("drags on the picture") << QByteArray("toolButton_LightConfig") << PageAction(dragOverPictures);
        QTest::newRow("profiles") << QByteArray("toolButton_CustomKey") << PageAction(switchProfiles);
    }
    void pageActionsHoldLevel()
    {
        QFETCH(QByteArray, page);
        QFETCH(PageAction, action);
        LoadedWindow loaded;
        QVERIFY(loaded.load());
        DMainWidget& window = *loaded.window;
        pageButton(window, page.constData())->click();
        // The key page's function pages come in the turns after it.
        QTRY_VERIFY(DevicePageProbe(*window.devicePage()).allFunctionPagesBuilt());
        // Only the difference between two counts taken from this object is checked.
        const LiveObjects objects;
        // processEvents alone does not run deleteLater requests posted from here, so
        // DeferredDelete events are flushed first and the remaining events after.
        const auto settle = [] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        };
        // Twenty unmeasured rounds let first-time pages and widgets be built, so they are not
        // counted as growth.
        constexpr int kWarmUp = 20;
        for (int round = 0; round < kWarmUp; ++round)
            action(window, round);
        settle();
        const qint64 warmObjects = objects.count();
        // Rounds 20 to 519 continue the cycle where the warm-up stopped, giving 500 measured
        // actions.
        for (int round = kWarmUp; round < kWarmUp + 5 * kRounds; ++round) {
            action(window, round);
            // Events run each round, as a user's pauses would let them, so deferred deletes do not
            // pile up until the end.
            QCoreApplication::processEvents();
        }
        settle();
        // QTRY gives late deletions time; the message reports how many objects are left over.
        QTRY_VERIFY2(objects.count() <= warmObjects,
                     qPrintable(QStringLiteral("%1 objects more").arg(objects.count() - warmObjects)));
    }

    // A second keyboard joins the first and leaves again each round; the page must fall back to
    // one link, and the window must end at its starting child count.
    void plugsLeaveNothingBehind()
    {
        LoadedWindow loaded;
        QVERIFY(loaded.load());
        DMainWidget& window = *loaded.window;
        DDevicePage& page = *window.devicePage();
        const int children = window.children().size();
        for (int round = 0; round < kRounds; ++round) {
            const auto keyboard = loaded.sim.plug("OV84W");
            QTRY_COMPARE_WITH_TIMEOUT(page.deviceLinkMap().size(), 2, kLoadTimeoutMs);
            // Looked up by the simulated device's path, the key the link map is read with here;
            // held in a QPointer so its deletion can be observed.
            const QPointer<DDeviceKeyboardLink> link = page.deviceLinkMap().value(
                QString::fromStdString(loaded.sim.pathOf(keyboard)));
            QVERIFY(link);
            // The first keyboard stays plugged, so the map drops back to one entry, not zero.
            loaded.sim.bus().unplug(keyboard);
            QTRY_COMPARE_WITH_TIMEOUT(page.deviceLinkMap().size(), 1, kLoadTimeoutMs);
            // The gone keyboard's link ends once the page is back in the event loop.
            QTRY_VERIFY(link.isNull());
        }
        // Children are compared once at the end, after all hundred rounds.
        QCOMPARE(window.children().size(), children);
    }
};

ORVANE_TEST_MAIN(tst_mainWindowLongRun)
#include "tst_mainWindowLongRun.moc"
