// The device page's state, sleep-time and lock slots against the simulated
// keyboard, through the real I/O threads of the links: battery and charging
// from the selected keyboard's state reports, sleep times with their
// acknowledgement wait, the Windows-key lock options, and the key hook when
// the selected receiver keyboard goes away.
#include "support/ApplicationSetUp.h"
#include "support/BatteryPicture.h"
#include "support/DevicePageProbe.h"
#include "support/InstalledHookSource.h"
#include "support/LoadedDevicePage.h"
#include "support/LockedFolder.h"
#include "support/ReportBytes.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "hid/DCommandWriteWatch.h"
#include "hid/DDeviceKeyboardLink.h"
#include "sdk/include/orvanesdk_xml.h"
#include "support/SimulatorHarness.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/DSleepTimeCheck.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImageFrameItem.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"
#include "ui/widgets/BatteryItem.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/DMessageDialog.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <list>
#include <memory>

namespace {

constexpr int kLoadTimeoutMs = 20000;

QString pathOf(SimulatorHarness& sim, const std::shared_ptr<SimulatedKeyboard>& keyboard)
{
    return QString::fromStdString(sim.pathOf(keyboard));
}

// Sends a state report and waits until the page's link has passed it on.
void sendState(DDevicePage& page, SimulatorHarness& sim, const std::shared_ptr<SimulatedKeyboard>& keyboard,
               uint8_t charging, uint8_t battery, uint8_t mode = 0)
{
    SimulatedKeyboard::StateReport state = keyboard->state();
    state.charging = charging;
    state.battery = battery;
    state.keyboardMode = mode;
    keyboard->setState(state);
    QSignalSpy passed(page.deviceLinkMap().value(pathOf(sim, keyboard)),
                      &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
    keyboard->sendStateReport();
    QVERIFY(passed.wait(kLoadTimeoutMs));
}

// The keyboard arms its lock filter and sends `keys`: the 8-byte report the
// page's link echoes back.
QByteArray echoWithTheFilterArmed(DDevicePage& page, SimulatorHarness& sim,
                                  const std::shared_ptr<SimulatedKeyboard>& keyboard,
                                  const std::array<uint8_t, 8>& keys)
{
    SimulatedKeyboard::StateReport state = keyboard->state();
    state.lockArmed = 1;
    keyboard->setState(state);
    QSignalSpy armed(page.deviceLinkMap().value(pathOf(sim, keyboard)),
                     &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
    keyboard->sendStateReport();
    if (!armed.wait(kLoadTimeoutMs))
        return "the state report did not arrive";
    const auto echoes = [&keyboard] {
        return ReportBytes::receivedBytesWhere(*keyboard,
                                               [](const SimulatedKeyboard::Report& r) { return r[1] == 0x03; });
    };
    const int before = echoes().size();
    keyboard->sendKeyReport(keys);
    if (!QTest::qWaitFor([&] { return echoes().size() > before; }, kLoadTimeoutMs))
        return "no echo";
    return echoes().last().mid(6, 8);
}

// A profile's locks in the order of the wire: Windows keys, Shift+Tab,
// Alt+F4, Alt+Tab.
QByteArray storedLocks(const QByteArray& path, const QByteArray& index)
{
    functionLockInfo locks;
    std::memset(&locks, 0, sizeof locks);
    COrvaneXML_GetProFileFunctionInfo(path.constData(), index.constData(), &locks);
    QByteArray flags;
    for (const char* flag : {locks.windowsKey, locks.shiftTab, locks.altF4, locks.altTab})
        flags.append(char(QByteArray(flag).trimmed().toInt()));
    return flags;
}

void holdSleepTimes(SimulatedKeyboard& keyboard, int lightSeconds, int keyboardMinutes)
{
    SimulatedKeyboard::Memory memory = keyboard.memory();
    memory.lightSleep = lightSeconds;
    memory.keyboardSleep = keyboardMinutes * 60;
    keyboard.restoreMemory(memory);
}

// Whether the store has the page's current profile, sleep times and all,
// within the load's patience.
bool profileReadable(const DDevicePage& page)
{
    const QByteArray layer(page.profilePath());
    const QByteArray index = QByteArray::number(page.profileIndex());
    sleepTimeInfo loaded{-1, -1};
    return QTest::qWaitFor([&] { return COrvaneXML_GetProFileIntoSleepTimeInfo(layer, index, &loaded); },
                           kLoadTimeoutMs);
}

} // namespace

class tst_DDevicePageState : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QByteArray m_layer;

    template<typename T>
    static T* child(QObject& parent, const char* name)
    {
        return parent.findChild<T*>(QLatin1String(name));
    }

    // Gives the page a profile file with profile 1 of its own.
    void useProfile(DDevicePage& page)
    {
        // The load asks the keyboard for its sleep times, and the answer goes
        // to the profile current when it comes: it must be in first.
        sleepTimeInfo loaded{-1, -1};
        QTRY_VERIFY_WITH_TIMEOUT(COrvaneXML_GetProFileIntoSleepTimeInfo(page.profilePath(), "1", &loaded), 5000);
        m_layer = QFile::encodeName(m_dir.filePath(QStringLiteral("layer%1.xml").arg(++m_files)));
        QVERIFY(COrvaneXML_CreateXMLFile(m_layer));
        QVERIFY(COrvaneXML_CreateProFileXmlParentNode(m_layer, "1", "Profile1", 0));
        page.setCurrentProfile(1, m_layer.constData());
        DDataManager::getInstance()->setMagneticKeyboard(false);
        DDataManager::getInstance()->setHidDeviceType(3);
        DevicePageProbe(page).performancePage()->loadPerformanceSettings();
    }

    int m_files = 0;

private slots:
    void initTestCase() { prepareApplicationTest(); }

    void batteryOfTheSelectedKeyboardOnly()
    {
        SimulatorHarness sim;
        // One that can run from its battery: a cable-only keyboard shows no level.
        auto selected = sim.plug("OV84W");
        auto other = sim.plug("OV84");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        // Loading the keyboard built the hosted pages.
        QVERIFY(page->findChild<DCustomKeysPage*>() && page->findChild<DLightsConfigPage*>());
        QCOMPARE(DevicePageProbe(*page).selectedLink(), page->deviceLinkMap().value(pathOf(sim, selected)));
        auto* battery = child<BatteryItem>(*page, "label_ElectricityNum");
        auto* charging = child<QLabel>(*page, "label_Charging");
        auto* mode = child<QLabel>(*page, "label_Mode");
        QVERIFY(battery && charging && mode);

        sendState(*page, sim, selected, 0, 23);
        QCOMPARE(battery->level(), 23);
        QVERIFY(BatteryPicture(*battery).showsText);
        QVERIFY(charging->isHidden());
        QCOMPARE(mode->text(), QStringLiteral("USB"));

        sendState(*page, sim, other, 2, 77, 1);
        QCOMPARE(battery->level(), 23);
        QVERIFY(charging->isHidden());
        QCOMPARE(mode->text(), QStringLiteral("USB"));

        // Charging: the mark shows and the icon fills step by step from
        // empty, while the page can be seen.
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        sendState(*page, sim, selected, 1, 40);
        QVERIFY(!charging->isHidden());
        QVERIFY(!BatteryPicture(*battery).showsText);
        QTRY_VERIFY_WITH_TIMEOUT(battery->level() < 23, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(battery->level() >= 3, 5000);
        const int reached = battery->level();
        // Another charging report does not restart it from empty.
        sendState(*page, sim, selected, 1, 40);
        QVERIFY(battery->level() >= reached);
        QTRY_VERIFY_WITH_TIMEOUT(battery->level() > reached, 5000);
        // Nobody sees a hidden page: its animation wakes nothing, and goes
        // on when it shows again.
        auto* animation = battery->findChild<QTimer*>();
        QVERIFY(animation && animation->isActive());
        page->hide();
        QVERIFY(!animation->isActive());
        page->show();
        QVERIFY(animation->isActive());

        sendState(*page, sim, selected, 2, 64);
        QCOMPARE(battery->level(), 100);
        QVERIFY(BatteryPicture(*battery).showsText);
        QVERIFY(!charging->isHidden());
        QTest::qWait(3 * 50);
        QCOMPARE(battery->level(), 100);

        sendState(*page, sim, selected, 0, 55);
        QCOMPARE(battery->level(), 55);
        QVERIFY(charging->isHidden());

        // A garbled report's level beyond full reads as full, not "255%".
        sendState(*page, sim, selected, 0, 255);
        QCOMPARE(battery->level(), 100);
        QVERIFY(BatteryPicture(*battery).showsText);
    }

    void sleepTimes_data()
    {
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("stored");
        // What the fields show once the page has told the outcome.
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("600 s with 5 min") << "300"
                                          << "5"
                                          << "none"
                                          << "Sleep time has been set" << true << QStringList{"300", "5"};
        QTest::newRow("600 s with 4 min")
            << "600"
            << "4"
            << "none"
            << "Keyboard enters sleep time is too short" << false << QStringList{"600", "4"};
        QTest::newRow("1200 s with 10 min") << "1200"
                                            << "10"
                                            << "none"
                                            << "The time when the light enters sleep cannot be longer than the "
                                               "keyboard enters sleep"
                                            << false << QStringList{"1200", "10"};
        // The keyboard never said it took them, nor answers when asked
        // again: the profile's times, as loaded, are all the page knows.
        QTest::newRow("acknowledgement dropped")
            << "120"
            << "20"
            << "dropped"
            << "Sleep time set failed" << false
            << QStringList{QString::number(DSleepTimeCheck::kDefaultLightSeconds),
                           QString::number(DSleepTimeCheck::kDefaultKeyboardMinutes)};
        // The keyboard did not get them: asked again, it tells what it holds.
        QTest::newRow("write failed") << "120"
                                      << "20"
                                      << "write"
                                      << "Sleep time set failed" << false << QStringList{"900", "40"};
    }
    // The picture shows the shown keyboard in its own mode: another
    // keyboard's mode leaves it alone, and that keyboard, chosen later, shows
    // the mode it told while it was not shown.
    void keyboardModeOfTheShownKeyboardOnly()
    {
        QVERIFY(linkProgramPictures());
        SimulatorHarness sim;
        auto shown = sim.plug("OV68M");
        auto other = sim.plug("OV98M");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        QCOMPARE(DevicePageProbe(*page).selectedLink(), page->deviceLinkMap().value(pathOf(sim, shown)));
        const auto picture = [&] { return page->findChild<keyboardImageFrameItem*>(); };
        const auto shows = [&](const char* name) {
            const QImage expected = QImage(DDataManager::applicationDirPath() + QStringLiteral("/images/hidImages/")
                                           + QLatin1String(name))
                                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            return !expected.isNull() && picture()
                   && picture()
                              ->shownPicture(expected.size())
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                          == expected;
        };
        QVERIFY(shows("Keyboard_OV68M.png"));

        sendState(*page, sim, other, 0, 80, 1);
        QCOMPARE(page->deviceLinkMap().value(pathOf(sim, other))->keyboardMode(), 1);
        QVERIFY(shows("Keyboard_OV68M.png"));

        QTest::mouseClick(DevicePageProbe(*page).rowOf(pathOf(sim, other)), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(DevicePageProbe(*page).selectedLink(),
                                  page->deviceLinkMap().value(pathOf(sim, other)), kLoadTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(shows("Keyboard_OV98M_1.png"), kLoadTimeoutMs);

        sendState(*page, sim, other, 0, 80, 2);
        QVERIFY(shows("Keyboard_OV98M_2.png"));
    }

    void sleepTimes()
    {
        QFETCH(QString, light);
        QFETCH(QString, minutes);
        QFETCH(QString, failure);
        QFETCH(QString, tip);
        QFETCH(bool, stored);
        QFETCH(QStringList, shown);
        const bool dropAck = failure == QLatin1String("dropped");
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV82");
        // Times of its own, apart from the ones a profile without any shows.
        holdSleepTimes(*keyboard, 900, 40);
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        useProfile(*page);
        if (dropAck)
            keyboard->setSilentCommand(0x13, true);
        if (failure == QLatin1String("write"))
            keyboard->failCommandWrites(0x13, 1);
        const int sentBefore = keyboard->receivedCount(0x13);
        // Shown, as when the user clicks Apply on it.
        page->findChild<QToolButton*>(QStringLiteral("toolButton_Performance"))->click();
        DPerformancePage* performance = DevicePageProbe(*page).performancePage();
        child<QLineEdit>(*performance, "lineEdit_LightSleep")->setText(light);
        child<QLineEdit>(*performance, "lineEdit_KeyboardSleep")->setText(minutes);

        // The outcome comes as a toast, once the keyboard answered or the
        // wait for it ended; the window goes on meanwhile.
        CbNotice* toast = DevicePageProbe(*page).toast();
        toast->showNoticeText(QString());
        QElapsedTimer clock;
        clock.start();
        child<QPushButton>(*performance, "pushButton_SubmitSleepTime")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!toast->text().isEmpty(), kLoadTimeoutMs);
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(toast->text(), tip);
        const auto fields = [performance] {
            return QStringList{child<QLineEdit>(*performance, "lineEdit_LightSleep")->text(),
                               child<QLineEdit>(*performance, "lineEdit_KeyboardSleep")->text()};
        };
        QTRY_COMPARE_WITH_TIMEOUT(fields(), shown, kLoadTimeoutMs);

        sleepTimeInfo times{-1, -1};
        COrvaneXML_GetProFileIntoSleepTimeInfo(m_layer.constData(), "1", &times);
        if (stored) {
            QCOMPARE(times.lightSleepSeconds, light.toInt());
            QCOMPARE(times.keyboardSleepMinutes, minutes.toInt());
            QCOMPARE(keyboard->lightSleep(), light.toInt());
            QCOMPARE(keyboard->keyboardSleep(), minutes.toInt() * 60);
            QVERIFY2(elapsed < DDevicePage::kSleepTimeAckWaitMs, qPrintable(QString::number(elapsed)));
            return;
        }
        if (failure == QLatin1String("write")) {
            // The keyboard's answer to the second question is in the profile.
            QCOMPARE(times.lightSleepSeconds, 900);
            QCOMPARE(times.keyboardSleepMinutes, 40);
            return;
        }
        QCOMPARE(times.lightSleepSeconds, -1);
        if (dropAck) {
            // The report went out and the page waited the whole time for it;
            // then it asked for the times the keyboard holds (the question
            // reaches the keyboard through the link's thread, maybe after
            // the toast).
            QTRY_COMPARE_WITH_TIMEOUT(keyboard->receivedCount(0x13), sentBefore + 2, kLoadTimeoutMs);
            QVERIFY2(elapsed >= DDevicePage::kSleepTimeAckWaitMs, qPrintable(QString::number(elapsed)));
        } else {
            QCOMPARE(keyboard->receivedCount(0x13), sentBefore);
        }
    }

    // The keyboard has one pair of sleep times, whichever key layer is
    // shown: the FN layer shows the ones the keyboard holds, and what is set
    // or told there is where the default layer reads it, with no second copy
    // in the FN layer's file.
    void sleepTimesOnTheFnLayer()
    {
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV82");
        holdSleepTimes(*keyboard, 900, 40);
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        const QByteArray defaultLayer(page->profilePath());
        const QByteArray defaultIndex = QByteArray::number(page->profileIndex());
        const auto stored = [](const QByteArray& path, const QByteArray& index) {
            sleepTimeInfo times{-1, -1};
            COrvaneXML_GetProFileIntoSleepTimeInfo(path.constData(), index.constData(), &times);
            return QPair<int, int>(times.lightSleepSeconds, times.keyboardSleepMinutes);
        };
        QTRY_COMPARE_WITH_TIMEOUT(stored(defaultLayer, defaultIndex), qMakePair(900, 40), kLoadTimeoutMs);
        page->show();
        DCustomKeysPage* keys = DevicePageProbe(*page).customKeysPage();
        child<QPushButton>(*keys, "pushButton_FnLayer")->click();
        const QByteArray fnLayer(page->profilePath());
        const QByteArray fnIndex = QByteArray::number(page->profileIndex());
        QVERIFY(fnLayer.endsWith("/appProfile_FN.xml"));
        child<QToolButton>(*page, "toolButton_Performance")->click();
        DPerformancePage* performance = DevicePageProbe(*page).performancePage();
        auto* light = child<QLineEdit>(*performance, "lineEdit_LightSleep");
        auto* minutes = child<QLineEdit>(*performance, "lineEdit_KeyboardSleep");
        const auto fields = [&] { return QStringList{light->text(), minutes->text()}; };
        QCOMPARE(fields(), (QStringList{"900", "40"}));

        CbNotice* toast = DevicePageProbe(*page).toast();
        toast->showNoticeText(QString());
        light->setText(QStringLiteral("120"));
        minutes->setText(QStringLiteral("15"));
        child<QPushButton>(*performance, "pushButton_SubmitSleepTime")->click();
        QTRY_COMPARE_WITH_TIMEOUT(toast->text(), QStringLiteral("Sleep time has been set"), kLoadTimeoutMs);
        QCOMPARE(keyboard->lightSleep(), 120);
        QCOMPARE(stored(defaultLayer, defaultIndex), qMakePair(120, 15));
        QCOMPARE(stored(fnLayer, fnIndex), qMakePair(-1, -1));

        // Times the keyboard tells by itself go the same way.
        SimulatedKeyboard::Report answer{};
        answer[0] = 0x01;
        answer[1] = 0x14;
        answer[2] = 2;
        answer[10] = 75;
        answer[12] = uint8_t(20 * 60 % 256);
        answer[11] = uint8_t(20 * 60 / 256);
        keyboard->injectInput(answer);
        QTRY_COMPARE_WITH_TIMEOUT(stored(defaultLayer, defaultIndex), qMakePair(75, 20), kLoadTimeoutMs);
        QCOMPARE(stored(fnLayer, fnIndex), qMakePair(-1, -1));
        QTRY_COMPARE_WITH_TIMEOUT(fields(), (QStringList{"75", "20"}), kLoadTimeoutMs);

        child<QToolButton>(*page, "toolButton_CustomKey")->click();
        child<QPushButton>(*keys, "pushButton_DefaultLayer")->click();
        QCOMPARE(QByteArray(page->profilePath()), defaultLayer);
        child<QToolButton>(*page, "toolButton_Performance")->click();
        QCOMPARE(fields(), (QStringList{"75", "20"}));
    }

    // Likewise the keyboard has one set of Win Lock keys: the FN layer shows
    // the ones it holds, what is set there is where the default layer reads
    // it, and the keyboard's key reports are filtered by them on either
    // layer.
    void lockOptionsOnTheFnLayer()
    {
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV82");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        const QByteArray defaultLayer(page->profilePath());
        const QByteArray defaultIndex = QByteArray::number(page->profileIndex());
        QVERIFY(profileReadable(*page));
        page->show();
        DCustomKeysPage* keys = DevicePageProbe(*page).customKeysPage();
        DPerformancePage* performance = DevicePageProbe(*page).performancePage();
        auto* winKey = child<QCheckBox>(*performance, "checkBox_disableWindowsKey");
        auto* altTab = child<QCheckBox>(*performance, "checkBox_disableALT_TAB");
        QVERIFY(winKey && altTab);
        const auto click = [&](QCheckBox* box) {
            const int sentBefore = keyboard->receivedCount(0x13);
            box->click();
            QTRY_COMPARE_WITH_TIMEOUT(keyboard->receivedCount(0x13), sentBefore + 1, kLoadTimeoutMs);
            QTRY_VERIFY_WITH_TIMEOUT(page->findChildren<DCommandWriteWatch*>().isEmpty(), kLoadTimeoutMs);
        };
        child<QToolButton>(*page, "toolButton_Performance")->click();
        click(winKey);
        QCOMPARE(storedLocks(defaultLayer, defaultIndex), QByteArray("\x01\x00\x00\x00", 4));

        child<QToolButton>(*page, "toolButton_CustomKey")->click();
        child<QPushButton>(*keys, "pushButton_FnLayer")->click();
        const QByteArray fnLayer(page->profilePath());
        const QByteArray fnIndex = QByteArray::number(page->profileIndex());
        QVERIFY(fnLayer.endsWith("/appProfile_FN.xml"));
        child<QToolButton>(*page, "toolButton_Performance")->click();
        QVERIFY(winKey->isChecked());
        QVERIFY(!altTab->isChecked());
        QCOMPARE(echoWithTheFilterArmed(*page, sim, keyboard, {0x08, 0, 5, 0, 0, 0, 0, 0}),
                 QByteArray("\0\0\x05\0\0\0\0\0", 8));

        click(altTab);
        QCOMPARE(keyboard->lockFlags(), (std::array<uint8_t, 4>{1, 0, 0, 1}));
        QCOMPARE(storedLocks(defaultLayer, defaultIndex), QByteArray("\x01\x00\x00\x01", 4));
        QCOMPARE(storedLocks(fnLayer, fnIndex), QByteArray(4, '\0'));
        QVERIFY(winKey->isChecked() && altTab->isChecked());

        child<QToolButton>(*page, "toolButton_CustomKey")->click();
        child<QPushButton>(*keys, "pushButton_DefaultLayer")->click();
        QCOMPARE(QByteArray(page->profilePath()), defaultLayer);
        child<QToolButton>(*page, "toolButton_Performance")->click();
        QVERIFY(winKey->isChecked() && altTab->isChecked());
    }

    void prohibitSleepKeptAfterAcknowledgement()
    {
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV82");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        useProfile(*page);
        DDataManager::getInstance()->setProhibitSleep(0);
        page->onLightAndKeyboardSleepTime(600, 1800, 1);
        QTRY_COMPARE_WITH_TIMEOUT(DevicePageProbe(*page).toast()->text(), QStringLiteral("Sleep time has been set"),
                                  kLoadTimeoutMs);
        QCOMPARE(DDataManager::getInstance()->prohibitSleep(), 1);
        QCOMPARE(keyboard->prohibitSleep(), 1);
        DDataManager::getInstance()->setProhibitSleep(0);
    }

    // On the wire: byte 13 Windows keys, 14 Shift+Tab, 15 Alt+F4, 16 Alt+Tab.
    // A lock the keyboard did not take is neither shown nor stored.
    void lockOptions_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<bool>("taken");
        const QList<QPair<const char*, QByteArray>> boxes{
            {"checkBox_disableWindowsKey", QByteArray("\x01\x00\x00\x00", 4)},
            {"checkBox_disableSHIFT_TAB", QByteArray("\x00\x01\x00\x00", 4)},
            {"checkBox_disableALT_TAB", QByteArray("\x00\x00\x00\x01", 4)},
            {"checkBox_disableALT_F4", QByteArray("\x00\x00\x01\x00", 4)},
        };
        for (const auto& box : boxes) {
            for (const bool taken : {true, false})
                QTest::addRow("%s %s", box.first, taken ? "taken" : "refused") << box.first << box.second << taken;
        }
    }
    void lockOptions()
    {
        QFETCH(QString, box);
        QFETCH(QByteArray, wire);
        QFETCH(bool, taken);
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV82");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        useProfile(*page);
        const int sentBefore = keyboard->receivedCount(0x13);
        page->show();
        DevicePageProbe(*page).performancePage()->show();
        auto* check = DevicePageProbe(*page).performancePage()->findChild<QCheckBox*>(box);
        const auto stored = [this] { return storedLocks(m_layer, "1"); };
        const auto held = [&keyboard] {
            const std::array<uint8_t, 4> flags = keyboard->lockFlags();
            return QByteArray(reinterpret_cast<const char*>(flags.data()), 4);
        };
        CbNotice* toast = DevicePageProbe(*page).toast();
        toast->showNoticeText(QString());
        if (!taken)
            keyboard->failCommandWrites(0x13, 1);
        check->click();
        if (!taken) {
            QTRY_COMPARE_WITH_TIMEOUT(toast->text(), QStringLiteral("Operate failed"), kLoadTimeoutMs);
            QVERIFY(!check->isChecked());
            QCOMPARE(stored(), QByteArray(4, '\0'));
            QCOMPARE(held(), QByteArray(4, '\0'));
            QCOMPARE(keyboard->receivedCount(0x13), sentBefore);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(keyboard->receivedCount(0x13), sentBefore + 1, kLoadTimeoutMs);
        QCOMPARE(held(), wire);
        QTRY_COMPARE_WITH_TIMEOUT(stored(), wire, kLoadTimeoutMs);
        QVERIFY(check->isChecked());

        check->click();
        QTRY_COMPARE_WITH_TIMEOUT(keyboard->receivedCount(0x13), sentBefore + 2, kLoadTimeoutMs);
        QCOMPARE(held(), QByteArray(4, '\0'));
        QTRY_COMPARE_WITH_TIMEOUT(stored(), QByteArray(4, '\0'), kLoadTimeoutMs);
        QVERIFY(!check->isChecked());
        QVERIFY(toast->text().isEmpty());
    }

    // A lock the keyboard took but the profile could not keep: the box shows
    // what the keyboard holds, and the store's note says the save failed.
    void lockTakenButNotSaved()
    {
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV82");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        useProfile(*page);
        const int sentBefore = keyboard->receivedCount(0x13);
        page->show();
        DPerformancePage* performance = DevicePageProbe(*page).performancePage();
        performance->show();
        auto* check = performance->findChild<QCheckBox*>(QStringLiteral("checkBox_disableWindowsKey"));
        const auto note = [&page]() -> QString {
            auto* box = page->findChild<DMessageDialog*>(QStringLiteral("storeMessage"), Qt::FindDirectChildrenOnly);
            return box && box->isVisible() ? box->text() : QString();
        };
        {
            LockedFolder lock(QFileInfo(QFile::decodeName(m_layer)).path());
            if (!lock.locked())
                QSKIP("This file system cannot lock a folder");
            check->click();
            QTRY_COMPARE_WITH_TIMEOUT(keyboard->receivedCount(0x13), sentBefore + 1, kLoadTimeoutMs);
            QTRY_COMPARE(note(), QStringLiteral(
                                     "The latest change to %1 could not be saved; the file keeps its earlier settings")
                                     .arg(QFileInfo(QFile::decodeName(m_layer)).fileName()));
        }
        QCOMPARE(keyboard->lockFlags()[0], uint8_t(1));
        QVERIFY(check->isChecked());
        functionLockInfo locks;
        std::memset(&locks, 0, sizeof locks);
        COrvaneXML_GetProFileFunctionInfo(m_layer.constData(), "1", &locks);
        QCOMPARE(QByteArray(locks.windowsKey).trimmed().toInt(), 0);
    }

    // The same when the profile is written in the background and that write
    // fails after the click: the page, shown again, has the box as the
    // keyboard holds it, though the file kept the earlier setting.
    void lockTakenButNotSavedInTheBackground()
    {
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV82");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        const QByteArray layer(page->profilePath());
        const QByteArray index = QByteArray::number(page->profileIndex());
        QVERIFY(profileReadable(*page));
        page->show();
        child<QToolButton>(*page, "toolButton_Performance")->click();
        DPerformancePage* performance = DevicePageProbe(*page).performancePage();
        auto* check = child<QCheckBox>(*performance, "checkBox_disableWindowsKey");
        QVERIFY(check && !check->isChecked());
        const int sentBefore = keyboard->receivedCount(0x13);
        COrvaneXML_TakeRecoveryNotes(nullptr);
        COrvaneXML_WriteInBackground(true);
        const auto writeInTheForeground = qScopeGuard([] { COrvaneXML_WriteInBackground(false); });
        {
            LockedFolder lock(QFileInfo(QFile::decodeName(layer)).path());
            if (!lock.locked())
                QSKIP("This file system cannot lock a folder");
            check->click();
            QTRY_COMPARE_WITH_TIMEOUT(keyboard->receivedCount(0x13), sentBefore + 1, kLoadTimeoutMs);
            QTRY_VERIFY_WITH_TIMEOUT(page->findChildren<DCommandWriteWatch*>().isEmpty(), kLoadTimeoutMs);
            COrvaneXML_FlushWrites();
        }
        std::list<storeRecoveryInfo> notes;
        COrvaneXML_TakeRecoveryNotes(&notes);
        QVERIFY(std::any_of(notes.begin(), notes.end(),
                            [](const storeRecoveryInfo& note) { return note.outcome == storeRecoveryInfo::NotSaved; }));
        functionLockInfo locks;
        std::memset(&locks, 0, sizeof locks);
        COrvaneXML_GetProFileFunctionInfo(layer.constData(), index.constData(), &locks);
        QCOMPARE(QByteArray(locks.windowsKey).trimmed().toInt(), 0);
        QCOMPARE(keyboard->lockFlags()[0], uint8_t(1));

        child<QToolButton>(*page, "toolButton_CustomKey")->click();
        child<QToolButton>(*page, "toolButton_Performance")->click();
        QVERIFY(check->isChecked());
        // The keyboard's key reports are filtered as it holds the locks too.
        QCOMPARE(echoWithTheFilterArmed(*page, sim, keyboard, {0x08, 0, 5, 0, 0, 0, 0, 0}),
                 QByteArray("\0\0\x05\0\0\0\0\0", 8));
    }

    // Sleep times a keyboard tells after the performance page was filled
    // show on it when that keyboard is the one shown, the latest of several
    // too; another keyboard's leave it alone.
    void lateSleepTimesOfTheShownKeyboardOnly()
    {
        SimulatorHarness sim;
        auto shown = sim.plug("OV84W");
        auto other = sim.plug("OV84W", true);
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        QCOMPARE(DevicePageProbe(*page).selectedLink(), page->deviceLinkMap().value(pathOf(sim, shown)));
        other->sendStateReport();
        QTRY_VERIFY_WITH_TIMEOUT(page->deviceLinkMap().value(pathOf(sim, other)), kLoadTimeoutMs);
        // The shown keyboard's own answer to the load is in its profile.
        sleepTimeInfo loaded{-1, -1};
        QTRY_VERIFY_WITH_TIMEOUT(COrvaneXML_GetProFileIntoSleepTimeInfo(page->profilePath(), "1", &loaded),
                                 kLoadTimeoutMs);
        child<QToolButton>(*page, "toolButton_Performance")->click();
        DPerformancePage* performance = DevicePageProbe(*page).performancePage();
        auto* light = child<QLineEdit>(*performance, "lineEdit_LightSleep");
        auto* minutes = child<QLineEdit>(*performance, "lineEdit_KeyboardSleep");
        auto* never = child<QCheckBox>(*performance, "checkBox_ProhibitSleep");
        QVERIFY(light && minutes && never && !never->isHidden());
        const auto shows = [&](int seconds, int keyboardMinutes, bool prohibited) {
            return light->text() == QString::number(seconds) && minutes->text() == QString::number(keyboardMinutes)
                   && never->isChecked() == prohibited && minutes->isReadOnly() == prohibited;
        };
        QVERIFY(shows(loaded.lightSleepSeconds, loaded.keyboardSleepMinutes, false));

        const auto tell = [&](const std::shared_ptr<SimulatedKeyboard>& keyboard, int seconds, int keyboardMinutes,
                              bool prohibited) {
            SimulatedKeyboard::Report answer{};
            answer[0] = 0x01;
            answer[1] = 0x14;
            answer[2] = 2;
            answer[9] = uint8_t(seconds >> 8);
            answer[10] = uint8_t(seconds);
            answer[11] = uint8_t((keyboardMinutes * 60) >> 8);
            answer[12] = uint8_t(keyboardMinutes * 60);
            answer[13] = prohibited ? 1 : 0;
            keyboard->injectInput(answer);
        };
        QSignalSpy otherTold(page->deviceLinkMap().value(pathOf(sim, other)),
                             &DDeviceKeyboardLink::sigKeyboardSettingsChanged);
        tell(other, 90, 25, true);
        QVERIFY(otherTold.wait(kLoadTimeoutMs));
        QVERIFY(shows(loaded.lightSleepSeconds, loaded.keyboardSleepMinutes, false));

        tell(shown, 120, 15, true);
        QTRY_VERIFY_WITH_TIMEOUT(shows(120, 15, true), kLoadTimeoutMs);
        // Answers close together: the page ends on the last one.
        tell(shown, 240, 30, false);
        tell(shown, 60, 7, true);
        QTRY_VERIFY_WITH_TIMEOUT(shows(60, 7, true), kLoadTimeoutMs);
        DDataManager::getInstance()->setProhibitSleep(0);
    }

    // The selected keyboard behind the receiver goes away: row, link and I/O
    // thread go together, and the key hook stops with them.
    void receiverKeyboardLeavesWithTheHook()
    {
        InstalledHookSource typing;
        SimulatorHarness sim;
        auto receiver = sim.plug("OV84W", true);
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        receiver->sendStateReport();
        QTRY_VERIFY_WITH_TIMEOUT(DevicePageProbe(*page).selectedLink() != nullptr, kLoadTimeoutMs);
        DevicePageProbe(*page).customKeysPage()->setKeyboardHookEnabled(true);
        QVERIFY(typing.passThroughRuns());

        receiver->setOnline(false);
        QTRY_VERIFY_WITH_TIMEOUT(!DevicePageProbe(*page).selectedRow(), kLoadTimeoutMs);
        QVERIFY(!DevicePageProbe(*page).selectedInterface());
        QVERIFY(!DevicePageProbe(*page).lightingEngine()->hidInterface());
        QVERIFY(!typing.passThroughRuns());
    }
};

ORVANE_TEST_MAIN(tst_DDevicePageState)
#include "tst_DDevicePageState.moc"
