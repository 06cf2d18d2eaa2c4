// The device page's page switching and its other slots against the
// simulated keyboard: main pages with their loads and the refusal during
// calibration, the report on leaving the trigger page, the layer switch,
// the key hook for the key-press light effects, the zoom, the macro and
// advanced-key buttons, and the refresh of a profile's bound-macro copy.
#include "support/ApplicationSetUp.h"
#include "support/DevicePageProbe.h"
#include "support/InstalledHookSource.h"
#include "support/LoadedDevicePage.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "hid/DDeviceKeyboardLink.h"
#include "support/SimulatorHarness.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/triggerSetting/DTriggerSettingPage.h"
#include "ui/widgets/CbNotice.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

using namespace StoreTestSupport;

namespace {

// Upper bound for a page load and for reports that arrive later; the QTRY waits return as soon as
// their condition holds, so this bound only matters when a check fails.
constexpr int kLoadTimeoutMs = 20000;

// A colour setting that is all value-initialised except its effect type, so a signal built from it
// carries only the effect id.
colorInfoData effect(int id)
{
    colorInfoData info{};
    info.ledType = id;
    return info;
}

// Counts the reports the simulated keyboard has received so far that match fixed bytes at
// positions 1, 5 and 6. Callers take a count before an action and compare after it, so reports
// sent during loading do not matter.
int triggerLeaveReports(const SimulatedKeyboard& keyboard)
{
    int count = 0;
    // Reads the keyboard's whole log on every call; nothing is cleared between calls.
    for (const SimulatedKeyboard::LoggedReport& report : keyboard.receivedReports()) {
        if (report.bytes[1] == 0x29 && report.bytes[5] == 0x18 && report.bytes[6] == 0x03)
            ++count;
    }
    return count;
}

} // namespace

// Each slot plugs its own simulated keyboard through a fresh SimulatorHarness and loads a new
// DDevicePage, so slots share only the temporary folder, the folder counter and the DDataManager
// singleton.
class tst_DDevicePagePages : public QObject
{
    Q_OBJECT

private:
    // Holds every layer and macro file the slots write, for the whole run.
    QTemporaryDir m_dir;
    // Gives each layerFiles call its own folder, kb1, kb2 and so on; macroEditRefreshesBoundCopies
    // also uses its current value in its macro file name.
    int m_folders = 0;

    template<typename T>
    static T* child(QObject& parent, const char* name)
    {
        // findChild by object name gives null when no child has that name, and callers dereference
        // the result at once, so each name used here has to exist in the page's form.
        return parent.findChild<T*>(QLatin1String(name));
    }

    static QString shownPage(DDevicePage& page)
    {
        // The object name of the stacked widget's current page, such as "page_LightsConfig", which
        // the checks compare against.
        return child<QStackedWidget>(page, "stackedWidget")->currentWidget()->objectName();
    }

    // A default and an FN layer file in a folder of their own, current
    // profiles 2 and 3.
    QByteArray layerFiles()
    {
        // The first call makes <tmp>/kb1 and the second <tmp>/kb2, so a slot never meets files
        // left by another.
        const QString folder = m_dir.filePath(QStringLiteral("kb%1").arg(++m_folders));
        QDir().mkpath(folder);
        const QByteArray defaultLayer = QFile::encodeName(folder + QStringLiteral("/appProfile_Default.xml"));
        const QByteArray fnLayer = QFile::encodeName(folder + QStringLiteral("/appProfile_FN.xml"));
        for (const QByteArray& path : {defaultLayer, fnLayer}) {
            // QVERIFY returns from the function it sits in, which must return void; the lambda
            // called on the spot lets a failed check end the lambda while layerFiles itself still
            // returns a QByteArray.
            [&] {
                QVERIFY(COrvaneXML_CreateXMLFile(path));
                // Three profile nodes, indices 1 to 3, in each file, so both current indices set
                // below name profiles that exist.
                for (const char* index : {"1", "2", "3"})
                    QVERIFY(COrvaneXML_CreateProFileXmlParentNode(path, index, "Profile", 0));
            }();
        }
        // Default layer current on 2 and FN layer current on 3; layerSwitch tells which file was
        // loaded by the profile index the page reports.
        COrvaneXML_ModifyXMLFileProfileIndex(defaultLayer, 2);
        COrvaneXML_ModifyXMLFileProfileIndex(fnLayer, 3);
        // Only the default layer's path is returned; the FN file lies beside it, and layerSwitch
        // checks that the page's path ends in /appProfile_FN.xml after the switch.
        return defaultLayer;
    }

private slots:
    void initTestCase() { prepareApplicationTest(); }

    // Runs after every slot, failed ones too, so a slot that sets calibrating cannot leave later
    // slots with refused page switches.
    void cleanup() { DDataManager::getInstance()->setCalibrating(false); }

    // The main-page buttons map to indices custom keys 0, lights 1, performance 2 and trigger 4;
    // each switch is checked for index, stacked page, mode label text and whether the overlay
    // takes the mouse.
    void mainPages()
    {
        SimulatorHarness sim;
        sim.plug("OV68M");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        page->setCurrentProfile(2, layerFiles().constData());
        // A stored sleep time for profile 2, the current one, which the performance page must show
        // as "321".
        QVERIFY(COrvaneXML_SetProFileIntoSleepTimeInfo(page->profilePath(), "2", 321, 12));
        page->show();
        auto* modeLabel = child<QLabel>(*page, "label_ChangModeTest");

        // The count is read before the click, so the check expects exactly one more load whatever
        // loads page setup did.
        const int lightLoads = DevicePageProbe(*page).lightsConfigPage()->loadCount();
        child<QToolButton>(*page, "toolButton_LightConfig")->click();
        QCOMPARE(DevicePageProbe(*page).checkedMainPage(), 1);
        QCOMPARE(shownPage(*page), QStringLiteral("page_LightsConfig"));
        QCOMPARE(DevicePageProbe(*page).lightsConfigPage()->loadCount(), lightLoads + 1);
        QCOMPARE(modeLabel->text(), QStringLiteral("Light"));
        QVERIFY(DevicePageProbe(*page).overlayTakesTheMouse());

        child<QToolButton>(*page, "toolButton_Performance")->click();
        QCOMPARE(DevicePageProbe(*page).checkedMainPage(), 2);
        QCOMPARE(shownPage(*page), QStringLiteral("page_Performance"));
        QCOMPARE(child<QLineEdit>(*DevicePageProbe(*page).performancePage(), "lineEdit_LightSleep")->text(),
                 QStringLiteral("321"));
        QCOMPARE(modeLabel->text(), QStringLiteral("Keyboard"));
        QVERIFY(!DevicePageProbe(*page).overlayTakesTheMouse());

        auto* overlay = page->findChild<dragShowArea*>();
        QVERIFY(overlay);
        // Dragging is turned off first, so the later check that the overlay follows the mouse
        // shows that entering the trigger page turns it on itself.
        overlay->setDragEnabled(false);
        const int triggerLoads = DevicePageProbe(*page).triggerSettingPage()->loadCount();
        child<QToolButton>(*page, "toolButton_TriggerSetting")->click();
        QCOMPARE(DevicePageProbe(*page).checkedMainPage(), 4);
        QCOMPARE(shownPage(*page), QStringLiteral("page_TriggerSetting"));
        QCOMPARE(DevicePageProbe(*page).triggerSettingPage()->loadCount(), triggerLoads + 1);
        QCOMPARE(modeLabel->text(), QStringLiteral("Trigger"));
        QVERIFY(DevicePageProbe(*page).overlayTakesTheMouse());
        QVERIFY(DevicePageProbe(*page).overlayFollowsTheMouse());

        // The key page is put on layer 1 before the switch; the default-layer button is checked
        // afterwards, so a switch to the key page sets it up again.
        DevicePageProbe(*page).customKeysPage()->initPageState(1);
        child<QToolButton>(*page, "toolButton_CustomKey")->click();
        QCOMPARE(DevicePageProbe(*page).checkedMainPage(), 0);
        QCOMPARE(shownPage(*page), QStringLiteral("page_CustomKeys"));
        QVERIFY(child<QPushButton>(*page, "pushButton_DefaultLayer")->isChecked());
        QVERIFY(!child<QPushButton>(*page, "pushButton_FnLayer")->isChecked());

        // A key cap click shows the key page without a switch: the key page
        // is not set up again as a switch to it would.
        child<QToolButton>(*page, "toolButton_Performance")->click();
        // The same layer-1 state again; after onAutoIntoCustomKeysPage the FN button stays
        // checked, which shows that this path does not set the page up again.
        DevicePageProbe(*page).customKeysPage()->initPageState(1);
        page->onAutoIntoCustomKeysPage();
        QCOMPARE(shownPage(*page), QStringLiteral("page_CustomKeys"));
        QVERIFY(child<QToolButton>(*page, "toolButton_CustomKey")->isChecked());
        QVERIFY(child<QPushButton>(*page, "pushButton_FnLayer")->isChecked());
        QVERIFY(!child<QPushButton>(*page, "pushButton_DefaultLayer")->isChecked());

        // The hidden colour-display test toggles the overlay and the label.
        auto* colourTest = child<QPushButton>(*page, "pushButton_ChangModeTest");
        // Two clicks: the first gives the light mode with the overlay taking the mouse, the second
        // goes back to the keyboard mode without it.
        colourTest->click();
        QVERIFY(DevicePageProbe(*page).overlayTakesTheMouse());
        QCOMPARE(modeLabel->text(), QStringLiteral("Light"));
        colourTest->click();
        QVERIFY(!DevicePageProbe(*page).overlayTakesTheMouse());
        QCOMPARE(modeLabel->text(), QStringLiteral("Keyboard"));
    }

    void refusedWhileCalibrating()
    {
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV68M");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        page->show();
        child<QToolButton>(*page, "toolButton_TriggerSetting")->click();
        // Calibration starts while the trigger page is shown, and the report count is taken only
        // then, so any report sent on entering the page is not counted.
        DDataManager::getInstance()->setCalibrating(true);
        const int reports = triggerLeaveReports(*keyboard);

        child<QToolButton>(*page, "toolButton_LightConfig")->click();
        QCOMPARE(DevicePageProbe(*page).checkedMainPage(), 4);
        QCOMPARE(shownPage(*page), QStringLiteral("page_TriggerSetting"));
        QVERIFY(child<QToolButton>(*page, "toolButton_TriggerSetting")->isChecked());
        QCOMPARE(DevicePageProbe(*page).toast()->text(),
                 QStringLiteral("Key calibration in progress, please wait a moment"));
        // An absent report cannot be waited for with QTRY, so a fixed 200 ms pause gives one time
        // to arrive before the count is compared.
        QTest::qWait(200);
        QCOMPARE(triggerLeaveReports(*keyboard), reports);

        // With calibration over, the same click goes through; because the refused click left the
        // trigger page shown, this switch sends the one leave report.
        DDataManager::getInstance()->setCalibrating(false);
        child<QToolButton>(*page, "toolButton_LightConfig")->click();
        QCOMPARE(DevicePageProbe(*page).checkedMainPage(), 1);
        QCOMPARE(shownPage(*page), QStringLiteral("page_LightsConfig"));
        // The refused switch left the trigger page the one shown: it is left now.
        QTRY_COMPARE_WITH_TIMEOUT(triggerLeaveReports(*keyboard), reports + 1, kLoadTimeoutMs);
    }

    // Only leaving the trigger page sends the report: moving among the other pages, entering the
    // trigger page and clicking it while it is shown send none, leaving it sends one, and later
    // switches send none.
    void leavingTheTriggerPageTellsTheKeyboard()
    {
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV68M");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        page->show();
        const int before = triggerLeaveReports(*keyboard);
        for (const char* button : {"toolButton_LightConfig", "toolButton_Performance", "toolButton_CustomKey"})
            child<QToolButton>(*page, button)->click();
        child<QToolButton>(*page, "toolButton_TriggerSetting")->click();
        // A second click while the trigger page is shown is not a leave.
        child<QToolButton>(*page, "toolButton_TriggerSetting")->click();
        QTest::qWait(200);
        QCOMPARE(triggerLeaveReports(*keyboard), before);

        child<QToolButton>(*page, "toolButton_Performance")->click();
        // The report comes from the I/O side, so it is waited for rather than checked at once.
        QTRY_COMPARE_WITH_TIMEOUT(triggerLeaveReports(*keyboard), before + 1, kLoadTimeoutMs);
        child<QToolButton>(*page, "toolButton_LightConfig")->click();
        QTest::qWait(200);
        QCOMPARE(triggerLeaveReports(*keyboard), before + 1);
    }

    void layerSwitch()
    {
        SimulatorHarness sim;
        sim.plug("OV68M");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        const QByteArray defaultLayer = layerFiles();
        page->setCurrentProfile(2, defaultLayer.constData());
        QCOMPARE(page->currentLayer(), 0);
        // Set for this slot and cleared at its end, because the singleton outlives the slot.
        DDataManager::getInstance()->setMagneticKeyboard(true);

        // A switch to layer 0 while layer 0 is shown keeps the default file.
        page->onDefaultLayerAndFnLayerSwitch(0);
        QCOMPARE(QByteArray(page->profilePath()), defaultLayer);

        // The switch is driven by the key page's signal: the FN file's stored current profile 3
        // reaches the page and the performance page, and the data manager stops reporting the
        // default layer.
        emit DevicePageProbe(*page).customKeysPage()->sigDefaultLayerAndFnLayerSwitch(1);
        QCOMPARE(page->currentLayer(), 1);
        QVERIFY(QByteArray(page->profilePath()).endsWith("/appProfile_FN.xml"));
        QCOMPARE(page->profileIndex(), 3);
        QCOMPARE(QByteArray(DevicePageProbe(*page).performancePage()->profilePath()), QByteArray(page->profilePath()));
        QCOMPARE(DevicePageProbe(*page).performancePage()->profileIndex(), 3);
        QCOMPARE(DevicePageProbe(*page).customKeysPage()->currentLayer(), 1);
        QVERIFY(!DDataManager::getInstance()->isDefaultLayerSelected());

        // The layer already shown is not loaded again.
        const QByteArray fnLayer(page->profilePath());
        // Index 1 is forced onto the FN file; switching to layer 1 again keeps 1, whereas a reload
        // would read the stored 3.
        page->setCurrentProfile(1, fnLayer.constData());
        page->onDefaultLayerAndFnLayerSwitch(1);
        QCOMPARE(page->profileIndex(), 1);

        // Going back reads the default file's stored current profile 2.
        page->onDefaultLayerAndFnLayerSwitch(0);
        QCOMPARE(QByteArray(page->profilePath()), defaultLayer);
        QCOMPARE(page->profileIndex(), 2);
        QVERIFY(DDataManager::getInstance()->isDefaultLayerSelected());
        DDataManager::getInstance()->setMagneticKeyboard(false);
    }

    // Pairs each effect id with whether choosing it must start the typing pass-through; ids 0 and
    // 10 must not, the rest must.
    void keyPressHook_data()
    {
        QTest::addColumn<int>("effectId");
        QTest::addColumn<bool>("hook");
        QTest::newRow("static") << 0 << false;
        QTest::newRow("reactive") << 6 << true;
        QTest::newRow("aurora") << 7 << true;
        QTest::newRow("ripple") << 8 << true;
        QTest::newRow("custom") << 10 << false;
        QTest::newRow("cross") << 11 << true;
        QTest::newRow("speed respond") << 12 << true;
        QTest::newRow("fireworks") << 16 << true;
    }
    void keyPressHook()
    {
        QFETCH(int, effectId);
        QFETCH(bool, hook);
        InstalledHookSource typing;
        SimulatorHarness sim;
        sim.plug("OV82");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        // From the opposite state, so the choice itself has to switch it.
        emit DevicePageProbe(*page).lightsConfigPage()->sigSelectCurrentLightTypeIndex_KB(1, effect(hook ? 0 : 7));
        QCOMPARE(typing.passThroughRuns(), !hook);
        emit DevicePageProbe(*page).lightsConfigPage()->sigSelectCurrentLightTypeIndex_KB(effectId, effect(effectId));
        QCOMPARE(typing.passThroughRuns(), hook);
        // The page holds the choice: only when it is Custom does the next
        // effect end the painting selection.
        QCOMPARE(DevicePageProbe(*page).nextEffectKeepsSelection(), effectId != DLightsConfigPage::kCustomEffect);
        // Choosing the same effect again leaves the hook as it was.
        emit DevicePageProbe(*page).lightsConfigPage()->sigSelectCurrentLightTypeIndex_KB(effectId, effect(effectId));
        QCOMPARE(typing.passThroughRuns(), hook);
        // The keyboard changing its own key light does the same.
        DDeviceKeyboardLink* link = DevicePageProbe(*page).selectedLink();
        QVERIFY(link);
        // With first argument 0, both rows send an effect without the hook (0, or the row's own
        // unhooked id), so the hook goes off. With first argument 1 it stays off, and 0 with
        // effect 7 turns it back on.
        emit link->sigLightConfigHaveChanged_HidSend(0, hook ? 0 : effectId);
        QCOMPARE(typing.passThroughRuns(), false);
        emit link->sigLightConfigHaveChanged_HidSend(1, effectId);
        QCOMPARE(typing.passThroughRuns(), false);
        // A keyboard that is not the selected one changes nothing here.
        emit link->sigLightConfigHaveChanged_HidSend(0, 7);
        QCOMPARE(typing.passThroughRuns(), true);
        // A link that is not the selected keyboard, wired to the same slot: its unhooked effect
        // leaves the hook on.
        DDeviceKeyboardLink stranger;
        connect(&stranger, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, page.get(),
                &DDevicePage::onLightConfigHaveChanged_HidSend);
        emit stranger.sigLightConfigHaveChanged_HidSend(0, 0);
        QCOMPARE(typing.passThroughRuns(), true);
        // A page switch forgets the chosen effect, Custom too.
        page->onCurIndexChangedMainPage(2);
        QVERIFY(DevicePageProbe(*page).nextEffectKeepsSelection());
    }

    void zoom()
    {
        SimulatorHarness sim;
        sim.plug("OV82");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        auto* label = child<QLabel>(*page, "label_Multiple");
        // The zoom starts at 1.0 on every load.
        QCOMPARE(label->text(), QStringLiteral("1.0"));
        // The picture's keyboard area is what grows and shrinks.
        auto* picture = page->findChild<hidDeviceJoinFrame*>();
        QVERIFY(picture);
        auto* area = picture->findChild<QFrame*>(QStringLiteral("frame_hidSpace"));
        QVERIFY(area);
        const QSize original = area->size();
        auto* bigger = child<QPushButton>(*page, "pushButton_MoreBig");
        auto* smaller = child<QPushButton>(*page, "pushButton_MoreSmall");
        // At 1.0 a click on smaller changes nothing.
        smaller->click();
        QCOMPARE(label->text(), QStringLiteral("1.0"));
        // Ten clicks take the label from 1.0 to 2.0, which is the upper end: a further click
        // leaves both the text and the size.
        for (int i = 0; i < 10; ++i)
            bigger->click();
        QCOMPARE(label->text(), QStringLiteral("2.0"));
        const QSize largest = area->size();
        // At 2.0 each side must be more than half again its first length; for example a 600-pixel
        // width must pass 900.
        QVERIFY(largest.width() > original.width() * 3 / 2);
        QVERIFY(largest.height() > original.height() * 3 / 2);
        bigger->click();
        QCOMPARE(label->text(), QStringLiteral("2.0"));
        QCOMPARE(area->size(), largest);
        // Eleven clicks, one more than needed, so the lower end is hit too; the area then returns
        // to exactly its first size.
        for (int i = 0; i < 11; ++i)
            smaller->click();
        QCOMPARE(label->text(), QStringLiteral("1.0"));
        QCOMPARE(area->size(), original);
    }

    // The macro and advanced-key buttons only emit the page's signals: each fires once, and
    // neither changes the checked main page or the page shown.
    void macroAndAdvancedKeyButtons()
    {
        InstalledHookSource typing;
        SimulatorHarness sim;
        sim.plug("OV68M");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        // The key page's keyboard hook is on, and the macro click must still leave the typing
        // pass-through not running.
        DevicePageProbe(*page).customKeysPage()->setKeyboardHookEnabled(true);
        const int checkedPage = DevicePageProbe(*page).checkedMainPage();
        const QString pageOnShow = shownPage(*page);
        QSignalSpy macro(page.get(), &DDevicePage::sigShowMacroPage);
        QSignalSpy senior(page.get(), &DDevicePage::sigShowSeniorKeysPage);
        child<QToolButton>(*page, "toolButton_MacroDialog")->click();
        QCOMPARE(macro.count(), 1);
        QVERIFY(!typing.passThroughRuns());
        child<QToolButton>(*page, "toolButton_SeniorKey")->click();
        QCOMPARE(senior.count(), 1);
        QCOMPARE(macro.count(), 1);
        QCOMPARE(DevicePageProbe(*page).checkedMainPage(), checkedPage);
        QCOMPARE(shownPage(*page), pageOnShow);
    }

    // Only a profile that binds the edited macro gets its copy replaced,
    // whichever profile is current.
    void macroEditRefreshesBoundCopies()
    {
        SimulatorHarness sim;
        sim.plug("OV82");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        // The profile folder is filled in after the load, so it is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(!DevicePageProbe(*page).profileFolder().isEmpty(), kLoadTimeoutMs);
        // The keyboard's own layer file, where the macro file's users live.
        const QByteArray layer
            = QFile::encodeName(DevicePageProbe(*page).profileFolder() + QStringLiteral("/appProfile_Default.xml"));
        // Profiles 2 and 3 are added next to profile 1, in the file that the page loaded.
        for (const char* index : {"2", "3"})
            QVERIFY(COrvaneXML_CreateProFileXmlParentNode(layer, index, "Profile", 0));
        // The name carries the folder counter's current value, so it differs from the files
        // layerFiles makes in the same folder.
        const QByteArray macros = pathIn(m_dir, QStringLiteral("macros%1.xml").arg(m_folders));
        QVERIFY(COrvaneXML_CreateXMLFile(macros));
        QVERIFY(COrvaneXML_CreateMacroXmlParentNode(macros, "3", "Three"));
        QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(macros, keyPress("1", "4", "A"), "3"));
        QVERIFY(DDataManager::getInstance()->setMacroFilePath(macros.constData()));
        // Profile 2 binds macro 3 to key 5 and takes a copy of its one event as it stands now.
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(layer, "2", "5", "B", "1", "1", "1", "3"));
        QVERIFY(COrvaneXML_AddProFileBindMacroItem(layer, "2", keyPress("1", "4", "A"), "3", "Macro3"));
        // A second event is added after the binding, so profile 2's copy lacks it until the edit
        // signal refreshes it.
        QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(macros, keyPress("2", "6", "C"), "3"));

        // Profile 3 is made current, so the refresh has to reach a profile that is not current.
        page->setCurrentProfile(3, layer.constData());
        emit page->sigMacroListHaveChangedSendToDevice(QStringLiteral("3"), QStringLiteral("Three"));
        std::list<macroEventItem> copy;
        QVERIFY(COrvaneXML_ProFileMacroWithKeyInfoSelectAll(layer, "2", "3", "", &copy));
        // Four entries once the copy holds both events of macro 3.
        QCOMPARE(copy.size(), std::size_t(4));
        std::list<macroEventItem> none;
        // Profile 3 binds no macro, so the refresh gives it no copy; only the empty list is
        // checked, not the return value.
        COrvaneXML_ProFileMacroWithKeyInfoSelectAll(layer, "3", "3", "", &none);
        QVERIFY(none.empty());
    }
};

// The class declares Q_OBJECT inside a .cpp file, so its moc output is included after it, at the
// end of the file.
ORVANE_TEST_MAIN(tst_DDevicePagePages)
#include "tst_DDevicePagePages.moc"
