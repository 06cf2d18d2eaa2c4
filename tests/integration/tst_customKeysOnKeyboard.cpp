// The key customisation page in the device page, against simulated
// keyboards: a key reset on the FN layer changes that layer's file only, and
// the Download button then writes the stored key maps into the keyboard,
// once per click until the download has ended; keys given functions on the
// choice pages reach the keyboard's key map as the entries it understands,
// and so do a remap and a key combination picked on the virtual keyboard; a
// macro and an advanced key bound on their pages reach the keyboard's slots
// with the key entries that point at them, and each later edit of the
// macro in the editor reaches them; a macro page left on show while the
// macro editor deletes the bound macro and makes another under its index
// binds nothing by itself; an edit the profile file cannot take is told,
// and tried again when the keyboard is written.
#include "support/ApplicationSetUp.h"
#include "support/DevicePageProbe.h"
#include "support/DialogAnswers.h"
#include "support/KeyMapOnKeyboard.h"
#include "support/LoadedDevicePage.h"
#include "support/LockedFolder.h"
#include "support/MacroEditorSupport.h"
#include "support/OnboardDownloadRun.h"
#include "support/SimulatorHarness.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "hid/DDeviceKeyboardLink.h"
#include "hid/reports/DMacroReportEncoder.h"
#include "profiles/DStoreRecoveryNotice.h"
#include "sdk/include/orvanesdk_xml.h"
#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/DMessageDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <cstring>
#include <memory>
#include <tuple>

namespace {

constexpr int kKeyA = 4;
// Key A playing mute, as the key map holds it.
const QByteArray kMuteEntry = QByteArray::fromHex("07120000");

QByteArray bytesOf(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

// The macro file the pages use, in the folder: the macros named, from index
// 1 up, the last of them pressing B once. Empty when it could not be made.
QByteArray macroFileIn(const QTemporaryDir& dir, const QList<QByteArray>& names)
{
    const QByteArray path = StoreTestSupport::pathIn(dir, QStringLiteral("macro.xml"));
    bool made = COrvaneXML_CreateXMLFile(path);
    for (int index = 1; made && index <= names.size(); ++index)
        made = COrvaneXML_CreateMacroXmlParentNode(path, QByteArray::number(index), names.at(index - 1));
    made = made
           && COrvaneXML_AddKeyOrMouseEventItem(path, StoreTestSupport::keyPress("1", "5", "B"),
                                                QByteArray::number(names.size()))
           && DDataManager::getInstance()->setMacroFilePath(path);
    return made ? path : QByteArray();
}

// The macro file the pages use, in the folder: macro "One" at index 1 with
// the events given, and "Two" at index 2 pressing D when asked for. Empty
// when it could not be made.
QByteArray macroFileHolding(const QTemporaryDir& dir, const std::list<macroEventItem>& events, bool withTwo)
{
    const QByteArray path = StoreTestSupport::pathIn(dir, QStringLiteral("macro.xml"));
    const bool made
        = COrvaneXML_CreateXMLFile(path) && COrvaneXML_CreateMacroXmlParentNode(path, "1", "One")
          && COrvaneXML_AddKeyOrMouseEventItem(path, events, "1")
          && (!withTwo
              || (COrvaneXML_CreateMacroXmlParentNode(path, "2", "Two")
                  && COrvaneXML_AddKeyOrMouseEventItem(path, StoreTestSupport::keyPress("1", "7", "D"), "2")))
          && DDataManager::getInstance()->setMacroFilePath(path);
    return made ? path : QByteArray();
}

// The store message a window shows; empty when it shows none.
QString storeMessageOf(QWidget* window)
{
    auto* box = window->findChild<DMessageDialog*>(QStringLiteral("storeMessage"), Qt::FindDirectChildrenOnly);
    return box && box->isVisible() ? box->text() : QString();
}

// A simulated keyboard of a model, the device page loaded for it and shown,
// and the page's key tab; ready() says whether the keyboard is selected and
// its profile files are open.
struct KeyTab
{
    explicit KeyTab(const char* model)
        : keyboard(sim.plug(model))
        , page(loadedDevicePage())
    {
        if (!page)
            return;
        page->show();
        keys = DevicePageProbe(*page).customKeysPage();
        messages = std::make_unique<QSignalSpy>(keys, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
    }
    bool ready() const { return page && KeyMapOnKeyboard::keyboardReady(*page); }
    // The key tab's latest toast.
    QString lastMessage() const { return messages->isEmpty() ? QString() : messages->last().at(0).toString(); }

    SimulatorHarness sim;
    std::shared_ptr<SimulatedKeyboard> keyboard;
    std::unique_ptr<DDevicePage> page;
    DCustomKeysPage* keys = nullptr;
    std::unique_ptr<QSignalSpy> messages;
};

} // namespace

using namespace KeyMapOnKeyboard;

class tst_customKeysOnKeyboard : public QObject
{
    Q_OBJECT

private:
    // Key A selected and the macro of the list's item picked for it on the
    // macro page, as a user does; the page.
    static QWidget* keyAMacroPicked(DCustomKeysPage* keys, int item)
    {
        DDataManager::getInstance()->setCurrentKey(kKeyA, QStringLiteral("A"));
        keys->findChild<QToolButton*>(QStringLiteral("toolButton_Macro"))->click();
        QWidget* macroPage = keys->findChild<QWidget*>(QStringLiteral("page_Macro"));
        auto* macroBox = macroPage->findChild<QComboBox*>(QStringLiteral("comboBox_Macro"));
        macroBox->setCurrentIndex(item);
        emit macroBox->activated(item);
        return macroPage;
    }

    // The macro editor over the page, wired as the main window wires it;
    // modal, as the main window shows it, when asked for.
    static DMacroPage* openEditor(DDevicePage* page, const QByteArray& macros, bool modal = false)
    {
        auto* editor = new DMacroPage;
        connect(editor, &DMacroPage::sigMacroPageClose, page, &DDevicePage::onMacroPageClose);
        connect(editor, &DMacroPage::sigMacroListHaveChanged, page, &DDevicePage::sigMacroListHaveChangedSendToDevice);
        editor->setMacroFilePath(macros.constData());
        if (modal)
            editor->setWindowModality(Qt::ApplicationModal);
        editor->show();
        return editor;
    }

    // The event stream a macro slot holds for the macro's events in the
    // file, which the editor shows.
    static QByteArray streamOf(const QByteArray& macros, const char* index)
    {
        std::list<macroEventItem> events;
        if (!COrvaneXML_SelectAllKeyOrMouseEvent(macros, index, &events))
            return "unreadable";
        return bytesOf(DMacroReportEncoder::encodeStream(events));
    }

private slots:
    void initTestCase() { prepareApplicationTest(); }

    void resetOnFnLayerThenDownload()
    {
        KeyTab tab("OV68M");
        QVERIFY(tab.ready());
        auto [keyboard, page, keys] = std::tie(tab.keyboard, tab.page, tab.keys);

        const QString folder = DevicePageProbe(*page).profileFolder();
        const QString files[]
            = {folder + QStringLiteral("/appProfile_Default.xml"), folder + QStringLiteral("/appProfile_FN.xml"),
               folder + QStringLiteral("/appProfile_Magnetic.xml")};
        for (const QString& file : files) {
            const QByteArray path = QFile::encodeName(file);
            const QByteArray profile = QByteArray::number(COrvaneXML_GetCreateXMLFileProfileIndex(path));
            QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(path, profile, "4", "A", "3", "1", "1", "2"));
        }

        keys->findChild<QPushButton*>(QStringLiteral("pushButton_FnLayer"))->click();
        QCOMPARE(page->currentLayer(), 1);
        const QByteArray defaultBefore = StoreTestSupport::readFileBytes(QFile::encodeName(files[0]));
        const QByteArray magneticBefore = StoreTestSupport::readFileBytes(QFile::encodeName(files[2]));
        const QByteArray fnBefore = StoreTestSupport::readFileBytes(QFile::encodeName(files[1]));

        DDataManager::getInstance()->setCurrentKey(kKeyA, QStringLiteral("A"));
        auto* stack = keys->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_Customize"));
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_Multimedia"));
        keys->findChild<QToolButton*>(QStringLiteral("toolButton_Default"))->click();
        keys->findChild<QWidget*>(QStringLiteral("page_Default"))
            ->findChild<QPushButton*>(QStringLiteral("pushButton_OK"))
            ->click();
        QCOMPARE(DevicePageProbe(*page).toast()->text(), QStringLiteral("Operate successful"));
        QVERIFY(StoreTestSupport::readFileBytes(QFile::encodeName(files[1])) != fnBefore);
        QCOMPARE(StoreTestSupport::readFileBytes(QFile::encodeName(files[0])), defaultBefore);
        QCOMPARE(StoreTestSupport::readFileBytes(QFile::encodeName(files[2])), magneticBefore);

        keyboard->clearLog();
        QSignalSpy asked(keys, &DCustomKeysPage::sigTheKeyboardIntoDownloading);
        auto* download = keys->findChild<QPushButton*>(QStringLiteral("pushButton_Download"));
        auto* loading = keys->findChild<QLabel*>(QStringLiteral("label_Loading"));
        auto* running = page->findChild<DOnboardDownload*>();
        QVERIFY(running);
        // A click while the download runs (the window goes on with its events
        // while the keyboard is written) asks for nothing more. The download
        // pauses for the keyboard to store what it got, so the first round
        // of events after the click comes while it runs.
        bool clickedWhileRunning = false;
        bool shownWhileRunning = false;
        QTimer::singleShot(0, page.get(), [&] {
            clickedWhileRunning = running->isRunning();
            shownWhileRunning = !loading->isHidden();
            download->click();
        });
        QCOMPARE(OnboardDownloadRun::byButton(*page), QStringLiteral("Download config successful"));
        QVERIFY(clickedWhileRunning);
        QCOMPARE(asked.size(), 1);
        QVERIFY(shownWhileRunning);
        QVERIFY(loading->isHidden());
        QVERIFY(keyMapBytes(*keyboard, 0).contains(kMuteEntry));
        QVERIFY(!keyMapBytes(*keyboard, 2).contains(kMuteEntry));
    }

    // One key of every type the choice pages store, set by clicks on the
    // pages, then Download: each key's place in the default layer's key map
    // holds the entry the keyboard reads for that function.
    void choicePagesThenDownload()
    {
        KeyTab tab("OV84W");
        QVERIFY(tab.ready());
        auto [keyboard, page, keys] = std::tie(tab.keyboard, tab.page, tab.keys);

        const struct
        {
            int usage;
            const char* function;
            const char* stackPage;
            const char* button;
            const char* entry;
        } choices[] = {
            {4, "toolButton_Multimedia", "page_Multimedia", "radioButton_mute", "07120000"},
            {5, "toolButton_Mouse", "page_Mouse", "radioButton_mouseScrollDown", "1201ff00"},
            {6, "toolButton_Disable", "page_Disable", "pushButton_OK", "00000000"},
            {7, "toolButton_Shortcuts", "page_Shortcuts", "radioButton_Copy", "13e00600"},
            {8, "toolButton_KeyConfigFunction", "page_KeyConfigFunctionAbout", "radioButton_Pattern3", "110b0002"},
            {9, "toolButton_KBLightAbout", "page_KeyboardLightAbout", "radioButton_StaticMode", "02030000"},
            {10, "toolButton_KBLightAbout", "page_KeyboardLightAbout", "radioButton_BrightnessDown", "03010000"},
            {11, "toolButton_KBLightAbout", "page_KeyboardLightAbout", "radioButton_SpeedAdd", "04000000"},
            {12, "toolButton_KBLightAbout", "page_KeyboardLightAbout", "radioButton_DirectionLoop", "05020000"},
            {13, "toolButton_KBLightAbout", "page_KeyboardLightAbout", "radioButton_BottomColor", "06020000"},
            {14, "toolButton_KBLightAbout", "page_KeyboardLightAbout", "radioButton_IntoCustomLight02", "08010000"},
            {15, "toolButton_KBLightAbout", "page_KeyboardLightAbout", "radioButton_CloseBackLight", "11040100"},
            {16, "toolButton_KBLightAbout", "page_KeyboardLightAbout", "radioButton_LightRecording", "09000000"},
            {17, "toolButton_SideLightAbout", "page_SideLightAbout", "radioButton_AllLightList", "0a020000"},
            {18, "toolButton_SideLightAbout", "page_SideLightAbout", "radioButton_BrightnessUp", "0b000000"},
            {19, "toolButton_SideLightAbout", "page_SideLightAbout", "radioButton_SpeedLessen", "0c010000"},
            {20, "toolButton_SideLightAbout", "page_SideLightAbout", "radioButton_TopColor", "0d010000"},
            {21, "toolButton_SideLightAbout", "page_SideLightAbout", "radioButton_StopSideLight", "11060000"},
            {22, "toolButton_KBLightAbout", "page_KeyboardLightAbout", "radioButton_StopBackLight", "11050000"},
            {23, "toolButton_SideLightAbout", "page_SideLightAbout", "radioButton_CloseSideLight", "11040200"},
        };
        for (const auto& choice : choices) {
            QWidget* holder = openFunctionPage(keys, choice.usage, choice.function, choice.stackPage);
            QAbstractButton* button = holder->findChild<QAbstractButton*>(QLatin1String(choice.button));
            QVERIFY2(button && !button->isHidden(), choice.button);
            button->click();
            QCOMPARE(tab.lastMessage(), QStringLiteral("Operate successful"));
        }

        keyboard->clearLog();
        QCOMPARE(OnboardDownloadRun::byButton(*page), QStringLiteral("Download config successful"));
        const QByteArray map = keyMapBytes(*keyboard, 0);
        for (const auto& choice : choices) {
            const int place = placeOf(choice.usage);
            QVERIFY2(place >= 0, qPrintable(QString::number(choice.usage)));
            QCOMPARE(map.mid(place * 4, 4).toHex(), QByteArray(choice.entry));
        }
    }

    // A remap and a key combination picked on the virtual keyboard, then
    // Download: the keys' places in the key map hold a plain key and a
    // combination entry.
    void pickedOnScreenThenDownload()
    {
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV68M");
        DDataManager::getInstance()->setKeyNameMap({});
        DDataManager::getInstance()->setVirtualKeyToHidMap({});
        std::unique_ptr<DDevicePage> page = loadedDevicePage();
        // The on-screen keyboard's tables are there with the device page.
        QCOMPARE(DDataManager::getInstance()->keyNameMap().size(), 113);
        QCOMPARE(DDataManager::getInstance()->virtualKeyToHidMap().size(), 112);
        QVERIFY(page && keyboardReady(*page));
        page->show();
        DCustomKeysPage* keys = DevicePageProbe(*page).customKeysPage();

        const struct
        {
            int usage;
            const char* function;
            const char* stackPage;
            const char* field;
            QList<int> clicks;
            const char* entry;
        } picks[] = {
            {4, "toolButton_RemapKey", "page_RemapKey", "lineEdit_changForKey", {5}, "00050000"},
            {6,
             "toolButton_CombinationKey",
             "page_CombinationKey",
             "lineEdit_keyCombination",
             {224, 225, 4},
             "13e0e104"},
            {7, "toolButton_CombinationKey", "page_CombinationKey", "lineEdit_keyCombination", {230, 58}, "13e63a00"},
        };
        for (const auto& picked : picks) {
            QWidget* holder = openFunctionPage(keys, picked.usage, picked.function, picked.stackPage);
            QVERIFY(pickOnScreen(holder, picked.field, picked.clicks));
        }

        keyboard->clearLog();
        QCOMPARE(OnboardDownloadRun::byButton(*page), QStringLiteral("Download config successful"));
        const QByteArray map = keyMapBytes(*keyboard, 0);
        for (const auto& picked : picks) {
            const int place = placeOf(picked.usage);
            QVERIFY(place >= 0);
            QCOMPARE(map.mid(place * 4, 4).toHex(), QByteArray(picked.entry));
        }
    }

    // A macro bound with mode 2 and count 3 and an advanced key, chosen on
    // their pages, then Download: the keyboard holds the macro (from the
    // profile's copy) and the advanced-key record in their first slots, and
    // the two keys point at them.
    void macroAndAdvancedKeyThenDownload()
    {
        using namespace StoreTestSupport;
        QTemporaryDir dir;
        QVERIFY(!macroFileIn(dir, {"One", "Two"}).isEmpty());
        const QByteArray advanced = pathIn(dir, QStringLiteral("seniorKeys.xml"));
        QVERIFY(COrvaneXML_SeniorKey_CreateXMLFile(advanced));
        for (int index : {3, 6}) {
            seniorKeyInfoStu record;
            std::memset(&record, 0, sizeof record);
            record.index = index;
            record.type = 1;
            setText(record.name, "DKS" + QByteArray::number(index));
            setText(record.key[0], index == 6 ? "4" : "7");
            const int points[4] = {15, 36, 36, 15};
            std::memcpy(record.point, points, sizeof points);
            record.action[0] = 1;
            record.action[3] = 2;
            record.holdDuration = 10;
            QVERIFY(COrvaneXML_SeniorKey_AddInfoItem(advanced, 1, record));
        }
        DDataManager* data = DDataManager::getInstance();
        QVERIFY(data->setSeniorKeyFilePath(advanced));

        KeyTab tab("OV68M");
        QVERIFY(tab.ready());
        auto [keyboard, page, keys] = std::tie(tab.keyboard, tab.page, tab.keys);

        QWidget* macroPage = keyAMacroPicked(keys, 1);
        macroPage->findChild<QRadioButton*>(QStringLiteral("radioButton_playMany"))->click();
        auto* count = macroPage->findChild<QLineEdit*>(QStringLiteral("lineEdit_playMany"));
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("3"));
        QCOMPARE(tab.lastMessage(), QStringLiteral("Operate successful"));

        data->setCurrentKey(kKeyA + 1, QStringLiteral("B"));
        auto* advancedButton = keys->findChild<QToolButton*>(QStringLiteral("toolButton_SeniorKeys"));
        QVERIFY(!advancedButton->isHidden());
        advancedButton->click();
        auto* advancedBox = keys->findChild<QWidget*>(QStringLiteral("page_SeniorKeysBind"))
                                ->findChild<QComboBox*>(QStringLiteral("comboBox_SeniorKeys"));
        QCOMPARE(advancedBox->count(), 2);
        advancedBox->setCurrentIndex(1);
        emit advancedBox->activated(1);
        QCOMPARE(tab.lastMessage(), QStringLiteral("Operate successful"));

        keyboard->clearLog();
        QCOMPARE(OnboardDownloadRun::byButton(*page), QStringLiteral("Download config successful"));
        // Key A: macro kind, its usage, slot 0; key B: advanced-key kind, slot 0.
        QCOMPARE(keyEntry(*keyboard, 0, kKeyA).toHex(' '), QByteArray("10 04 00 00"));
        QCOMPARE(keyEntry(*keyboard, 0, kKeyA + 1).toHex(' '), QByteArray("17 00 00 00"));
        // Play mode 2 with count 3; one press and release of B.
        QCOMPARE(bytesOf(keyboard->macroSlot(0)).left(16).toHex(' '),
                 QByteArray("00 01 00 08 00 03 00 00 05 10 00 19 05 00 00 00"));
        // DKS, its four points, the key, the actions.
        QCOMPARE(bytesOf(keyboard->advancedKeySlot(0)).left(13).toHex(' '),
                 QByteArray("01 0f 24 24 0f 00 04 00 00 01 00 00 02"));
        QCOMPARE(bytesOf(keyboard->macroSlot(1)), QByteArray(256, '\0'));
    }

    // A macro stored by an earlier version with a key it had no usage for
    // (code -1, no label): the editor still opens it, and the keyboard gets
    // that key as no key with its pause kept, never usage 0xFF.
    void storedKeyWithoutUsageReachesNoKey()
    {
        using namespace MacroEditorSupport;
        using namespace StoreTestSupport;
        QTemporaryDir dir;
        const QByteArray macros = macroFileHolding(
            dir,
            {macroEvent("1", "0", "key", "-1", "", "down"), macroEvent("1", "30", "key", "-1", "", "up"),
             macroEvent("2", "40", "key", "5", "B", "down"), macroEvent("2", "50", "key", "5", "B", "up")},
            false);
        QVERIFY(!macros.isEmpty());

        KeyTab tab("OV68M");
        QVERIFY(tab.ready());
        auto [keyboard, page, keys] = std::tie(tab.keyboard, tab.page, tab.keys);
        keyAMacroPicked(keys, 0);
        QCOMPARE(tab.lastMessage(), QStringLiteral("Operate successful"));
        QPointer<DMacroPage> editor = openEditor(page.get(), macros);
        QTRY_COMPARE(eventRowsOf(editor).size(), 4);
        editor->findChild<QPushButton*>(QStringLiteral("pushButton_Close"))->click();
        QTRY_VERIFY(editor.isNull());

        QCOMPARE(OnboardDownloadRun::byButton(*page), QStringLiteral("Download config successful"));
        QCOMPARE(keyEntry(*keyboard, 0, kKeyA).toHex(' '), QByteArray("10 04 00 00"));
        QCOMPARE(bytesOf(keyboard->macroSlot(0)).mid(8, 16).toHex(' '),
                 QByteArray("00 10 00 1e 00 00 00 28 05 10 00 32 05 00 00 00"));
    }

    // A macro bound to a key of each layer, then edited in the editor one
    // change at a time (delay, order, a pair deleted, a pair inserted,
    // another macro, a change while another profile is current): after each
    // change and Download the keyboard's two slots hold the events the
    // editor shows, the keys still point at them, and nothing else of the
    // key maps moved.
    void macroEditsReachTheKeyboard()
    {
        using namespace MacroEditorSupport;
        using namespace StoreTestSupport;
        QTemporaryDir dir;
        std::list<macroEventItem> three;
        for (const auto& [mark, usage, label] :
             {std::make_tuple("1", "4", "A"), std::make_tuple("2", "5", "B"), std::make_tuple("3", "6", "C")}) {
            for (const char* direction : {"down", "up"})
                three.push_back(macroEvent(mark, "10", "key", usage, label, direction));
        }
        const QByteArray macros = macroFileHolding(dir, three, true);
        QVERIFY(!macros.isEmpty());

        KeyTab tab("OV68M");
        QVERIFY(tab.ready());
        auto [keyboard, page, keys] = std::tie(tab.keyboard, tab.page, tab.keys);
        keyAMacroPicked(keys, 0);
        QCOMPARE(tab.lastMessage(), QStringLiteral("Operate successful"));
        keys->findChild<QPushButton*>(QStringLiteral("pushButton_FnLayer"))->click();
        keyAMacroPicked(keys, 0);
        QCOMPARE(tab.lastMessage(), QStringLiteral("Operate successful"));
        QCOMPARE(OnboardDownloadRun::byButton(*page), QStringLiteral("Download config successful"));
        const QByteArray defaultMap = keyMapBytes(*keyboard, kDefaultLayer);
        const QByteArray fnMap = keyMapBytes(*keyboard, kFnLayer);
        QCOMPARE(bytesOf(keyboard->macroSlot(0)).mid(8), streamOf(macros, "1"));

        QPointer<DMacroPage> editor = openEditor(page.get(), macros);
        QTRY_COMPARE(eventRowsOf(editor).size(), 6);
        const auto click = [&](const char* name) { editor->findChild<QAbstractButton*>(QLatin1String(name))->click(); };
        const auto selectRow = [&](int row) { QTest::mouseClick(eventRowsOf(editor).at(row), Qt::LeftButton); };
        const auto held = [&] {
            if (OnboardDownloadRun::byButton(*page) != QLatin1String("Download config successful"))
                return QStringLiteral("download failed");
            if (shownEvents(editor) != withoutCodes(storedEvents(macros, "1")))
                return QStringLiteral("the editor shows what the file does not hold");
            for (int slot : {0, 1}) {
                if (bytesOf(keyboard->macroSlot(slot)).mid(8) != streamOf(macros, "1"))
                    return QStringLiteral("slot %1 is stale").arg(slot);
            }
            for (int slot = 2; slot < DMacroReportEncoder::kSlotCount; ++slot) {
                if (bytesOf(keyboard->macroSlot(slot)) != QByteArray(256, '\0'))
                    return QStringLiteral("slot %1 is not empty").arg(slot);
            }
            if (keyMapBytes(*keyboard, kDefaultLayer) != defaultMap || keyMapBytes(*keyboard, kFnLayer) != fnMap)
                return QStringLiteral("a key map changed");
            return QString();
        };

        // The keyboard waits after an event as long as the next one's delay.
        selectRow(1);
        auto* delay = editor->findChild<QLineEdit*>(QStringLiteral("lineEdit_DelayNum"));
        delay->setText(QStringLiteral("77"));
        click("pushButton_ModifyMacro");
        QCOMPARE(storedEvents(macros, "1").at(1), QStringLiteral("1/77/key/4/A/up"));
        QCOMPARE(held(), QString());

        selectRow(2);
        click("pushButton_MoveUp");
        QCOMPARE(storedEvents(macros, "1").at(1), QStringLiteral("2/10/key/5/B/down"));
        QCOMPARE(held(), QString());

        emit eventRowsOf(editor).at(5)->sigDeleteKeyAndMouseEvent();
        QTRY_COMPARE(eventRowsOf(editor).size(), 4);
        QCOMPARE(held(), QString());

        selectRow(0);
        click("radioButton_Mouse");
        click("radioButton_MouseRight");
        click("pushButton_InsertMacro");
        QCOMPARE(eventRowsOf(editor).size(), 6);
        QCOMPARE(held(), QString());

        DMacroListItem* second = editor->findChildren<DMacroListItem*>().last();
        QTest::mouseClick(second, Qt::LeftButton);
        QTRY_COMPARE(eventRowsOf(editor).size(), 2);
        emit eventRowsOf(editor).at(0)->sigDeleteKeyAndMouseEvent();
        QTRY_COMPARE(eventRowsOf(editor).size(), 0);
        QTest::mouseClick(editor->findChildren<DMacroListItem*>().first(), Qt::LeftButton);
        QTRY_COMPARE(eventRowsOf(editor).size(), 6);
        QCOMPARE(held(), QString());

        // Another profile of the default layer binds nothing (each layer
        // file has profiles of its own); a change made while it is current
        // still reaches the first profile's key when that is current again.
        keys->findChild<QPushButton*>(QStringLiteral("pushButton_DefaultLayer"))->click();
        page->onProfileCreate();
        auto* profiles = page->findChild<QComboBox*>(QStringLiteral("comboBox_profileList"));
        profiles->setCurrentIndex(1);
        QCOMPARE(page->profileIndex(), 2);
        QCOMPARE(OnboardDownloadRun::byButton(*page), QStringLiteral("Download config successful"));
        QCOMPARE(keyEntry(*keyboard, kDefaultLayer, kKeyA).toHex(' '), QByteArray("00 04 00 00"));
        QCOMPARE(keyEntry(*keyboard, kFnLayer, kKeyA).toHex(' '), QByteArray("10 04 00 00"));
        QCOMPARE(bytesOf(keyboard->macroSlot(1)), QByteArray(256, '\0'));
        selectRow(5);
        click("pushButton_MoveUp");
        QCOMPARE(storedEvents(macros, "1").at(4), QStringLiteral("2/10/key/5/B/up"));
        profiles->setCurrentIndex(0);
        QCOMPARE(page->profileIndex(), 1);
        QCOMPARE(held(), QString());

        click("pushButton_Close");
        QTRY_VERIFY(editor.isNull());
    }

    // A bound macro edited while the keyboard's profile file cannot take the
    // new copy (its folder refuses the write): the editor says so, naming
    // the file, and the macro file keeps the edit. Download while the file
    // still refuses says it again and the keyboard gets the copy the file
    // holds; once the file takes writes again, Download renews the copy
    // first and the keyboard gets the edited macro, with nothing to tell.
    void macroEditTheProfileCannotTakeIsTold()
    {
        using namespace MacroEditorSupport;
        using namespace StoreTestSupport;
        QTemporaryDir dir;
        const QByteArray macros = macroFileHolding(
            dir, {macroEvent("1", "10", "key", "5", "B", "down"), macroEvent("1", "10", "key", "5", "B", "up")},
            false);
        QVERIFY(!macros.isEmpty());

        KeyTab tab("OV68M");
        QVERIFY(tab.ready());
        auto [keyboard, page, keys] = std::tie(tab.keyboard, tab.page, tab.keys);
        keyAMacroPicked(keys, 0);
        QCOMPARE(tab.lastMessage(), QStringLiteral("Operate successful"));
        const QByteArray earlier = streamOf(macros, "1");
        const QString folder = DevicePageProbe(*page).profileFolder();
        const QString told = DStoreRecoveryNotice::macroCopyNotRenewed(
            QStringLiteral("One"), QDir::toNativeSeparators(folder + QStringLiteral("/appProfile_Default.xml")));

        QPointer<DMacroPage> editor = openEditor(page.get(), macros, true);
        QTRY_COMPARE(eventRowsOf(editor).size(), 2);
        auto lock = std::make_unique<LockedFolder>(folder);
        if (!lock->locked())
            QSKIP("The file system here cannot refuse writes");
        QTest::mouseClick(eventRowsOf(editor).at(1), Qt::LeftButton);
        editor->findChild<QLineEdit*>(QStringLiteral("lineEdit_DelayNum"))->setText(QStringLiteral("77"));
        editor->findChild<QAbstractButton*>(QStringLiteral("pushButton_ModifyMacro"))->click();
        QCOMPARE(storedEvents(macros, "1").at(1), QStringLiteral("1/77/key/5/B/up"));
        const QByteArray edited = streamOf(macros, "1");
        QVERIFY(edited != earlier);
        QTRY_VERIFY2(storeMessageOf(editor).endsWith(told), qPrintable(storeMessageOf(editor)));
        editor->findChild<QPushButton*>(QStringLiteral("pushButton_Close"))->click();
        QTRY_VERIFY(editor.isNull());

        keyboard->clearLog();
        QCOMPARE(OnboardDownloadRun::byButton(*page), QStringLiteral("Download config successful"));
        QVERIFY2(storeMessageOf(page.get()).endsWith(told), qPrintable(storeMessageOf(page.get())));
        QCOMPARE(bytesOf(keyboard->macroSlot(0)).mid(8), earlier);
        page->findChild<DMessageDialog*>(QStringLiteral("storeMessage"))->close();
        QTRY_COMPARE(storeMessageOf(page.get()), QString());

        lock.reset();
        keyboard->clearLog();
        QCOMPARE(OnboardDownloadRun::byButton(*page), QStringLiteral("Download config successful"));
        QCOMPARE(bytesOf(keyboard->macroSlot(0)).mid(8), edited);
        QCOMPARE(storeMessageOf(page.get()), QString());
        QCOMPARE(streamOf(macros, "1"), edited);
    }

    // The key's macro deleted in the editor and a new one made there, which
    // takes the freed index: once the editor has closed, the macro page on
    // show lists the new macro unchosen, and a play mode picked next binds
    // nothing; the keyboard gets key A as its own key and no macro.
    void macroReplacedInTheEditorThenDownload()
    {
        using namespace StoreTestSupport;
        QTemporaryDir dir;
        const QByteArray macros = macroFileIn(dir, {"One"});
        QVERIFY(!macros.isEmpty());

        KeyTab tab("OV68M");
        QVERIFY(tab.ready());
        auto [keyboard, page, keys] = std::tie(tab.keyboard, tab.page, tab.keys);

        QWidget* macroPage = keyAMacroPicked(keys, 0);
        auto* macroBox = macroPage->findChild<QComboBox*>(QStringLiteral("comboBox_Macro"));
        QCOMPARE(tab.lastMessage(), QStringLiteral("Operate successful"));

        // As the main window opens the editor over the page.
        QPointer<DMacroPage> editor = new DMacroPage;
        connect(editor, &DMacroPage::sigMacroPageClose, page.get(), &DDevicePage::onMacroPageClose);
        connect(editor, &DMacroPage::sigMacroListHaveChanged, page.get(),
                &DDevicePage::sigMacroListHaveChangedSendToDevice);
        editor->setMacroFilePath(macros.constData());
        editor->show();
        QTRY_COMPARE(editor->findChildren<DMacroListItem*>().size(), 1);
        QString question;
        DialogAnswers::answerQuestion(editor, DialogAnswers::Reply::Yes, &question);
        editor->findChildren<DMacroListItem*>().first()->onMacroDelete();
        QVERIFY(!question.isEmpty());
        editor->findChild<QPushButton*>(QStringLiteral("pushButton_Add"))->click();
        // What a recording in the new macro would store.
        QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(macros, keyPress("1", "6", "C"), "1"));
        editor->findChild<QPushButton*>(QStringLiteral("pushButton_Close"))->click();
        QTRY_VERIFY(editor.isNull());

        QCOMPARE(macroBox->count(), 1);
        QCOMPARE(macroBox->itemText(0), QStringLiteral("Macro1"));
        QCOMPARE(macroBox->itemData(0).toString(), QStringLiteral("1"));
        QCOMPARE(macroBox->currentIndex(), -1);
        macroPage->findChild<QRadioButton*>(QStringLiteral("radioButton_playWhellKeyPress"))->click();
        QCOMPARE(tab.lastMessage(), QStringLiteral("Please select a macro first"));

        keyboard->clearLog();
        QCOMPARE(OnboardDownloadRun::byButton(*page), QStringLiteral("Download config successful"));
        QCOMPARE(keyEntry(*keyboard, 0, kKeyA).toHex(' '), QByteArray("00 04 00 00"));
        QCOMPARE(bytesOf(keyboard->macroSlot(0)), QByteArray(256, '\0'));
    }
};

ORVANE_TEST_MAIN(tst_customKeysOnKeyboard)
#include "tst_customKeysOnKeyboard.moc"
