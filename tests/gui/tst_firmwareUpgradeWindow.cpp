// The main window's firmware check: the upgrade window it opens for the
// settings dialog and for the automatic check, its overlay, its closing, and
// the reports an upgrade sends after it.
#include "support/ApplicationSetUp.h"
#include "support/MainWindowOverlays.h"
#include "support/TestMain.h"
#include "support/UpgradeWindowProbe.h"

#include "app/DDataManager.h"
#include "hid/MainHidInterFace.h"
#include "hid/reports/DLinkReports.h"
#include "support/SimulatorHarness.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/DUpgradeReportRelay.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/settings/DSettingsDia.h"
#include "ui/widgets/CbNotice.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>

#include <thread>

namespace {

constexpr int kLoadTimeoutMs = 20000;

struct LoadedWindow
{
    SimulatorHarness sim;
    std::unique_ptr<DMainWidget> window;

    bool load(const QList<QPair<const char*, std::optional<std::string>>>& keyboards)
    {
        for (const auto& [model, version] : keyboards) {
            if (!sim.plug(model, false, version))
                return false;
        }
        window = std::make_unique<DMainWidget>(sim.newDeviceChangeSource());
        QSignalSpy loaded(window->devicePage(), &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
        window->show();
        return loaded.wait(kLoadTimeoutMs) && window->devicePage()->deviceLinkMap().size() == keyboards.size();
    }
};

const std::string kOlder = "V1.0";

// An upgrade window opened over one older OV84W, and what it says of
// failures.
struct OneKeyboardUpgrade
{
    LoadedWindow loaded;
    DUpdateFirmwareDia* window = nullptr;
    UpdateFirmwareInfoItem* row = nullptr;
    std::unique_ptr<QSignalSpy> failed;

    bool open()
    {
        if (!loaded.load({{"OV84W", kOlder}}) || !loaded.window->collectUpgradeableDevices(1))
            return false;
        window = shownUpgradeWindow(*loaded.window);
        if (!window || window->rows().isEmpty())
            return false;
        row = window->rows().first();
        failed = std::make_unique<QSignalSpy>(window, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
        return true;
    }

    // The request the row's Update makes, made by itself.
    void request()
    {
        emit window->sigStartHidUpgrade(row->hidPath(), row->serialNumber(), row->modelName(), row->usbOrDongle());
    }
};

} // namespace

class tst_firmwareUpgradeWindow : public QObject
{
    Q_OBJECT

private slots:
    // The program's version is the one remembered, so no check starts by
    // itself after a list load; each test starts its own.
    void initTestCase()
    {
        rememberProgramVersion();
        prepareApplicationTest();
        QVERIFY(!DDataManager::getInstance()->appVersionChanged());
    }

    void nothingUpgradeableOpensNothing()
    {
        LoadedWindow loaded;
        QVERIFY(loaded.load({{"OV84W", std::nullopt}, {"OV61", kOlder}}));
        QVERIFY(!loaded.window->collectUpgradeableDevices(1));
        QVERIFY(!loaded.window->collectUpgradeableDevices(0));
        QTest::qWait(1200);
        QVERIFY(!shownUpgradeWindow(*loaded.window));
        QVERIFY(loaded.window->findChildren<DUpdateFirmwareDia*>().isEmpty());
    }

    // The settings dialog's check: the window at once, without an overlay of
    // its own; a second check keeps the open window and its rows.
    void openAtOnceThenOnlyOnce()
    {
        LoadedWindow loaded;
        QVERIFY(loaded.load({{"OV84W", kOlder}, {"OV68M", kOlder}}));
        DMainWidget& main = *loaded.window;
        QVERIFY(main.collectUpgradeableDevices(1));
        QPointer<DUpdateFirmwareDia> window = shownUpgradeWindow(main);
        QVERIFY(window);
        QVERIFY(shownOverlays(main).isEmpty());
        QCOMPARE(window->windowModality(), Qt::WindowModal);
        QCOMPARE(window->rows().size(), 2);
        QStringList paths;
        for (const UpdateFirmwareInfoItem* row : window->rows())
            paths << row->hidPath();
        QCOMPARE(paths, main.devicePage()->deviceInfoMap().keys());
        UpdateFirmwareInfoItem* first = window->rows().first();

        QVERIFY(main.collectUpgradeableDevices(1));
        QCOMPARE(shownUpgradeWindow(main), window.data());
        QCOMPARE(main.findChildren<DUpdateFirmwareDia*>().size(), 1);
        QCOMPARE(window->rows().first(), first);

        // Closed by its button: gone once, after its own slot, and a report
        // that comes later is dropped.
        window->findChild<QPushButton*>(QStringLiteral("pushButton_Close"))->click();
        QVERIFY(!shownUpgradeWindow(main));
        QVERIFY(shownOverlays(main).isEmpty());
        QTRY_VERIFY(window.isNull());
        std::thread worker([relay = main.findChild<DUpgradeReportRelay*>()] {
            relay->reportProgress(100, 50);
            relay->reportSuccess();
        });
        worker.join();
        QTest::qWait(50);
        QVERIFY(main.findChildren<DUpdateFirmwareDia*>().isEmpty());

        // Once closed, the next check opens a fresh window.
        QVERIFY(main.collectUpgradeableDevices(1));
        QVERIFY(shownUpgradeWindow(main));
    }

    // The settings dialog's button: the window at once over the dialog's
    // overlay, no second dimming and no toast.
    void settingsDialogButtonOpensAtOnce()
    {
        LoadedWindow loaded;
        QVERIFY(loaded.load({{"OV68M", kOlder}}));
        DMainWidget& main = *loaded.window;
        main.findChild<QPushButton*>(QStringLiteral("pushButton_Setting"))->click();
        DSettingsDia* dialog = main.findChildren<DSettingsDia*>().last();
        QWidget* overlay = main.overlay();
        QVERIFY(overlay && overlay->isVisible());

        dialog->findChild<QPushButton*>(QStringLiteral("pushButton_UpgradeCheck"))->click();
        QVERIFY(shownUpgradeWindow(main));
        QCOMPARE(shownUpgradeWindow(main)->rows().size(), 1);
        QCOMPARE(shownOverlays(main), QList<QWidget*>{overlay});
        QCOMPARE(main.overlay(), overlay);
        QVERIFY(!dialog->findChild<CbNotice*>()->isVisible());
    }

    // The automatic check: the window a second later, over its overlay.
    void automaticCheckOpensLater()
    {
        LoadedWindow loaded;
        QVERIFY(loaded.load({{"OV68M", kOlder}}));
        DMainWidget& main = *loaded.window;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(main.collectUpgradeableDevices(0));
        QVERIFY(!shownUpgradeWindow(main));
        QTRY_VERIFY(shownUpgradeWindow(main));
        QVERIFY(clock.elapsed() >= 1000);
        const QList<QWidget*> overlays = shownOverlays(main);
        QCOMPARE(overlays.size(), 1);
        QCOMPARE(overlays.first()->size(), main.size());
    }

    // However the user closes the window, its overlay goes with it and the
    // next check opens a fresh window over a fresh overlay.
    void everyWayOfClosingUndims_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close button") << QStringLiteral("button");
        QTest::newRow("Escape") << QStringLiteral("escape");
        QTest::newRow("window manager") << QStringLiteral("close");
    }
    void everyWayOfClosingUndims()
    {
        QFETCH(QString, how);
        LoadedWindow loaded;
        QVERIFY(loaded.load({{"OV68M", kOlder}}));
        DMainWidget& main = *loaded.window;
        QVERIFY(main.collectUpgradeableDevices(0));
        QTRY_VERIFY(shownUpgradeWindow(main));
        QPointer<DUpdateFirmwareDia> window = shownUpgradeWindow(main);
        QCOMPARE(shownOverlays(main).size(), 1);

        if (how == QLatin1String("button"))
            window->findChild<QPushButton*>(QStringLiteral("pushButton_Close"))->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(window.data(), Qt::Key_Escape);
        else
            window->close();
        QTRY_VERIFY(window.isNull());
        QVERIFY(shownOverlays(main).isEmpty());

        QVERIFY(main.collectUpgradeableDevices(0));
        QTRY_VERIFY(shownUpgradeWindow(main));
        QCOMPARE(shownOverlays(main).size(), 1);
    }

    // Reports of a worker thread reach the window on the GUI thread.
    void reportsFromAWorker()
    {
        LoadedWindow loaded;
        QVERIFY(loaded.load({{"OV68M", kOlder}}));
        DMainWidget& main = *loaded.window;
        QVERIFY(main.collectUpgradeableDevices(1));
        DUpdateFirmwareDia* window = shownUpgradeWindow(main);
        UpdateFirmwareInfoItem* row = window->rows().first();
        // Start by hand: the reports come from this test's worker, not from
        // the main window's route.
        disconnect(window, &DUpdateFirmwareDia::sigStartHidUpgrade, &main, nullptr);
        row->findChild<QPushButton*>(QStringLiteral("pushButton_Update"))->click();
        auto* relay = main.findChild<DUpgradeReportRelay*>();
        // As the main window does when its worker starts.
        relay->workerStarts();
        std::thread worker([relay] {
            for (int done = 0; done <= 100; done += 25)
                relay->reportProgress(100, done);
            relay->reportSuccess();
        });
        worker.join();
        QTRY_COMPARE(window->toast()->text(), QStringLiteral("Update successful"));
        QCOMPARE(row->findChild<QLabel*>(QStringLiteral("label_ProgressNum"))->text(), QStringLiteral("100%"));
    }

    // A keyboard pulled out before Update cannot enter its bootloader: its
    // row offers nothing until it is back, and a request that still comes
    // for it fails at once.
    void requestForAKeyboardThatIsGoneFails()
    {
        OneKeyboardUpgrade upgrade;
        QVERIFY(upgrade.open());
        SimulatorHarness& sim = upgrade.loaded.sim;
        DMainWidget& main = *upgrade.loaded.window;
        sim.bus().unplug(sim.bus().keyboards().front());
        QTRY_VERIFY(main.devicePage()->deviceLinkMap().isEmpty());
        auto* button = upgrade.row->findChild<QPushButton*>(QStringLiteral("pushButton_Update"));
        QTRY_VERIFY(!button->isEnabled());
        QVERIFY(!upgrade.row->hidInterface());
        upgrade.request();
        QTRY_COMPARE(upgrade.failed->count(), 1);
        // That request is over: the next one is taken.
        QVERIFY(updateReachesNewBootloader(sim, main, QStringLiteral("OV84W")));
    }

    // On a busy machine the keyboard can take the switch Update sends and
    // be gone before the request reaches the main window, its bootloader
    // not there yet; the bootloader is waited for and written when it
    // comes, not a failure told.
    void keyboardAlreadyOnItsWayIsWaitedFor()
    {
        OneKeyboardUpgrade upgrade;
        QVERIFY(upgrade.open());
        SimulatorHarness& sim = upgrade.loaded.sim;
        MainHidInterFace* hid = upgrade.row->hidInterface();
        QVERIFY(hid);
        SimulatedBootloader::Faults later;
        later.noArrival = true;
        sim.bus().setBootloaderFaults(later);
        QVERIFY(hid->queueCmdReport(DLinkReports::enterBootloader()) >= 0);
        // No event is handled meanwhile, as when the window's thread waits
        // for the processor: only the link's own thread sees the keyboard go.
        QDeadlineTimer patience(kLoadTimeoutMs);
        while (!hid->isLost() && !patience.hasExpired())
            QThread::msleep(1);
        QVERIFY(hid->isLost());
        upgrade.request();

        sim.bus().setBootloaderFaults({});
        const auto bootloader = sim.bus().plugBootloader(QStringLiteral("OV84W"));
        QVERIFY(bootloader);
        QTRY_VERIFY_WITH_TIMEOUT(!bootloader->receivedReports().empty(), kLoadTimeoutMs);
        QCOMPARE(upgrade.failed->count(), 0);
    }
};

ORVANE_TEST_MAIN(tst_firmwareUpgradeWindow)
#include "tst_firmwareUpgradeWindow.moc"
