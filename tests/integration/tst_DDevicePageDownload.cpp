// The Download button of the key page writes the selected keyboard's
// profile through the device page, its links and their I/O threads.
#include "support/ApplicationSetUp.h"
#include "support/DevicePageProbe.h"
#include "support/DialogAnswers.h"
#include "support/OnboardDownloadRun.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "app/DQuitGuard.h"
#include "hid/DDeviceKeyboardLink.h"
#include "sdk/include/orvanesdk_xml.h"
#include "support/SimulatorHarness.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"

#include <QPushButton>
#include <QSignalSpy>
#include <memory>

namespace {

// The device page over the one keyboard plugged, ready for a download: the
// keyboard selected, its link ready and its profile files set up.
bool openPageOnTheKeyboard(std::unique_ptr<DDevicePage>* page)
{
    *page = std::make_unique<DDevicePage>();
    QSignalSpy loaded(page->get(), &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
    if (!loaded.wait(20000) || !DevicePageProbe(**page).selectedRow())
        return false;
    return QTest::qWaitFor(
        [&] {
            const DevicePageProbe probe(**page);
            return probe.selectedLink() && probe.selectedLink()->isReady() && !probe.profileFolder().isEmpty();
        },
        5000);
}

QPushButton* downloadButton(const DDevicePage& page)
{
    return DevicePageProbe(page).customKeysPage()->findChild<QPushButton*>(QStringLiteral("pushButton_Download"));
}

} // namespace

class tst_DDevicePageDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplicationTest(); }

    void downloadButtonWritesTheProfile()
    {
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV68M");
        std::unique_ptr<DDevicePage> page;
        QVERIFY(openPageOnTheKeyboard(&page));

        // The selected keyboard's own profile files.
        const QByteArray fnPath
            = QFile::encodeName(DevicePageProbe(*page).profileFolder() + QStringLiteral("/appProfile_FN.xml"));
        const QByteArray profile = QByteArray::number(COrvaneXML_GetCreateXMLFileProfileIndex(fnPath));
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(fnPath, profile, "4", "A", "3", "0", "0", "2"));
        keyboard->clearLog();

        QCOMPARE(OnboardDownloadRun::byButton(*page), QStringLiteral("Download config successful"));
        const int keys = DDataManager::getInstance()->keyButtonList().size();
        QVERIFY(keys > 0);
        QCOMPARE(int(keyboard->keyMap(0).size()), keys * 4);
        QCOMPARE(int(keyboard->keyMap(2).size()), keys * 4);
        // Key A of the FN layer plays mute.
        const QByteArray fnMap(reinterpret_cast<const char*>(keyboard->keyMap(2).data()), keys * 4);
        QVERIFY(fnMap.contains(QByteArray::fromHex("07120000")));
        QVERIFY(!QByteArray(reinterpret_cast<const char*>(keyboard->keyMap(0).data()), keys * 4)
                     .contains(QByteArray::fromHex("07120000")));
        for (int slot = 0; slot < 10; ++slot)
            QCOMPARE(int(keyboard->macroSlot(slot).size()), 256);
        if (DDataManager::getInstance()->isMagneticKeyboard())
            QCOMPARE(keyboard->receivedCount(0x2A), 40);

        // Pulled out: the next download fails and says so.
        keyboard->failWrites(-1);
        QCOMPARE(OnboardDownloadRun::byButton(*page), QStringLiteral("Download config failed, Please try again"));
    }

    // While a download runs its button takes no click, so the user sees
    // that a second one cannot be asked for; it takes them again once the
    // download has ended, whatever its outcome.
    void downloadButtonRestsWhileItRuns_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("written") << false;
        QTest::newRow("failed") << true;
    }

    void downloadButtonRestsWhileItRuns()
    {
        QFETCH(bool, fails);
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV68M");
        std::unique_ptr<DDevicePage> page;
        QVERIFY(openPageOnTheKeyboard(&page));
        QPushButton* button = downloadButton(*page);
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        if (fails)
            keyboard->failWrites(-1);

        bool restedMeanwhile = false;
        const QString shown = OnboardDownloadRun::byButton(*page, [&] {
            restedMeanwhile = !button->isEnabled();
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        });
        QCOMPARE(shown, fails ? QStringLiteral("Download config failed, Please try again")
                              : QStringLiteral("Download config successful"));
        QVERIFY(restedMeanwhile);
        QVERIFY(button->isEnabled());
    }

    // A result of a write is shown over whichever keyboard the user has
    // chosen by then; when that is not the one written, it names it.
    void toastOfAWriteSaysWhichKeyboard_data()
    {
        QTest::addColumn<QStringList>("chosenMeanwhile");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("toast");
        const QString written = QStringLiteral("Download config successful");
        const QString failed = QStringLiteral("Download config failed, Please try again");
        QTest::newRow("stays") << QStringList() << false << written;
        QTest::newRow("other chosen") << QStringList{"other"} << false
                                      << QStringLiteral("Orvane Swift 68 HE: ") + written;
        QTest::newRow("other chosen, failed")
            << QStringList{"other"} << true << QStringLiteral("Orvane Swift 68 HE: ") + failed;
        QTest::newRow("other and back") << QStringList{"other", "written"} << false << written;
    }

    void toastOfAWriteSaysWhichKeyboard()
    {
        QFETCH(QStringList, chosenMeanwhile);
        QFETCH(bool, fails);
        QFETCH(QString, toast);
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV68M");
        auto other = sim.plug("OV84W");
        const QString keyboardPath = QString::fromStdString(sim.pathOf(keyboard));
        const QString otherPath = QString::fromStdString(sim.pathOf(other));
        auto page = std::make_unique<DDevicePage>();
        QSignalSpy loaded(page.get(), &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
        QVERIFY(loaded.wait(20000));
        const auto choose = [&page](const QString& path) {
            DDeviceListItem* row = DevicePageProbe(*page).rowOf(path);
            if (!row)
                return false;
            if (DevicePageProbe(*page).selectedRow() != row)
                QTest::mousePress(row, Qt::LeftButton, {}, QPoint(10, 10));
            const DDeviceKeyboardLink* link = page->deviceLinkMap().value(path);
            return QTest::qWaitFor(
                [&] {
                    return DevicePageProbe(*page).selectedRow() == row && DevicePageProbe(*page).selectedLink() == link
                           && link->isReady() && !DevicePageProbe(*page).profileFolder().isEmpty();
                },
                5000);
        };
        QVERIFY(choose(keyboardPath));
        if (fails)
            keyboard->failWrites(-1);

        const QString shown = OnboardDownloadRun::byButton(*page, [&] {
            for (const QString& which : chosenMeanwhile) {
                if (!choose(which == QLatin1String("other") ? otherPath : keyboardPath))
                    return false;
            }
            return true;
        });
        QCOMPARE(shown, toast);
    }

    // A quit asked for while the configuration is written asks first;
    // declined, the write goes on to its end. Once it has ended, nothing is
    // asked.
    void quitWhileWritingAsks()
    {
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV68M");
        // Slow enough that the question is answered while it writes.
        keyboard->setAnswerDelayMs(20);
        DMainWidget main(sim.newDeviceChangeSource());
        QSignalSpy loaded(main.devicePage(), &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
        main.show();
        QVERIFY(loaded.wait(20000));
        const DDevicePage& page = *main.devicePage();
        QTRY_VERIFY_WITH_TIMEOUT(DevicePageProbe(page).selectedLink() && DevicePageProbe(page).selectedLink()->isReady()
                                     && !DevicePageProbe(page).profileFolder().isEmpty(),
                                 5000);

        QString asked;
        bool stayed = false;
        const QString shown = OnboardDownloadRun::byButton(page, [&] {
            DialogAnswers::answerQuestion(this, DialogAnswers::Reply::No, &asked);
            stayed = !main.requestQuit(DQuitGuard::Request::User);
            return true;
        });
        QCOMPARE(asked, DQuitGuard::question(DQuitGuard::Write::OnboardDownload));
        QVERIFY(stayed);
        QVERIFY(main.isVisible());
        QCOMPARE(shown, QStringLiteral("Download config successful"));
        QVERIFY(!main.devicePage()->isWritingKeyboard());
    }
};

ORVANE_TEST_MAIN(tst_DDevicePageDownload)
#include "tst_DDevicePageDownload.moc"
