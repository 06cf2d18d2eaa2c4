// Recording into the macro editor and changing its events by hand, as a user
// does it: the record button, keys and buttons coming through the key page's
// hooks from a fake input source, the key fields capturing while they have
// the focus, and what each step leaves in the macro file and on screen.
#include "support/ApplicationSetUp.h"
#include "support/InstalledHookSource.h"
#include "support/MacroEditorSupport.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "app/WindowsHookInterface.h"
#include "sdk/store/XmlStore.h"
#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/DSoftKeyboardPage.h"
#include "ui/widgets/CbNotice.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include <memory>

using namespace MacroEditorSupport;
using namespace StoreTestSupport;
using Delivery = FakeInputHookSource::Delivery;

namespace {

// Release flag for injected keys; tap sends a press with flags 0 and then the same key with this
// flag.
constexpr quint32 kUp = LowLevelHook::kFlagReleased;
// A virtual-key code that no key layout holds.
constexpr quint32 kNoKey = 0x0E;

// Finds a descendant by object name and aborts the whole run with qFatal if it is missing, so a
// renamed widget fails plainly instead of crashing on a null pointer.
template<typename T>
T* child(QWidget* widget, const char* name)
{
    T* found = widget->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Text last set on the page's notice; the page must have a CbNotice.
QString toast(DMacroPage* page)
{
    return page->findChild<CbNotice*>()->text();
}

} // namespace

// init gives each slot a fresh fake hook source and key page; openEditor creates the editor page,
// and cleanup deletes it unless it already deleted itself.
class tst_macroRecording : public QObject
{
    Q_OBJECT

private:
    // The fake input source injects keys and buttons; captureScopeIsTold puts it back as the hook
    // source after swapping in another one.
    std::unique_ptr<FakeInputHookSource> m_source;
    // The key page stays alive for the whole slot, so keys and buttons reach the editor through
    // its hooks.
    std::unique_ptr<DCustomKeysPage> m_keyPage;
    // Becomes null when the page deletes itself on close, and deleting a null pointer in cleanup
    // does nothing.
    QPointer<DMacroPage> m_page;
    QByteArray m_path;
    // Counts the files opened so far, so each openEditor call writes a fresh file (recording1.xml,
    // recording2.xml, and so on), even when one slot opens twice.
    int m_files = 0;

    // A macro file with macro 1 holding `presses` presses of A (marks 1
    // up, delays 10 and 20), and the editor open on it.
    void openEditor(int presses = 1)
    {
        m_path = QFile::encodeName(DDataManager::getInstance()->userConfigDir()
                                   + QStringLiteral("/recording%1.xml").arg(++m_files));
        QVERIFY(COrvaneXML_CreateXMLFile(m_path));
        QVERIFY(COrvaneXML_CreateMacroXmlParentNode(m_path, "1", "Macro1"));
        std::list<macroEventItem> events;
        // Each press gets its number as its mark; for example, press 3 gets mark "3" for both its
        // down event and its up event.
        for (int press = 1; press <= presses; ++press) {
            const QByteArray mark = QByteArray::number(press);
            events.push_back(macroEvent(mark, "10", "key", "4", "A", "down"));
            events.push_back(macroEvent(mark, "20", "key", "4", "A", "up"));
        }
        QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(m_path, events, "1"));
        m_page = new DMacroPage;
        m_page->setMacroFilePath(m_path.constData());
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page));
        // The editor fills its rows from the file, so the test waits until all 2 * presses rows
        // are shown.
        QTRY_COMPARE(eventRowsOf(m_page).size(), 2 * presses);
    }

    // The record frame toggles between starting and stopping a recording.
    void clickRecord() { QTest::mouseClick(child<QWidget>(m_page, "frame_Record"), Qt::LeftButton); }
    void clickRow(int row) { QTest::mouseClick(eventRowsOf(m_page).at(row), Qt::LeftButton); }
    void tap(quint32 vk)
    {
        m_source->injectKey(vk, 0, 0);
        m_source->injectKey(vk, 0, kUp);
    }

private slots:
    void initTestCase() { prepareApplicationTest(); }

    void init()
    {
        DDataManager* data = DDataManager::getInstance();
        // Only virtual keys 65, 66 and 67 get usages (4, 5 and 6, named A, B and C); any other key
        // has no code unless a layout fills the tables, as in keypadKeysKeepTheirNames.
        data->setVirtualKeyToHidMap({{65, 4}, {66, 5}, {67, 6}});
        data->setKeyNameMap({{4, "A"}, {5, "B"}, {6, "C"}});
        m_source = std::make_unique<InstalledHookSource>();
        m_keyPage = std::make_unique<DCustomKeysPage>();
    }

    void cleanup()
    {
        // The page goes first, then the key page and then the source. Clearing the XML cache makes
        // the next slot read its file fresh.
        delete m_page.data();
        m_keyPage.reset();
        m_source.reset();
        XmlStore::instance().cache.clear();
    }

    void recordingAppendsPairsAfterTheStoredEvents()
    {
        openEditor();
        QSignalSpy changed(m_page.data(), &DMacroPage::sigMacroListHaveChanged);
        // With no delay chosen, every recorded event gets delay 0.
        child<QRadioButton>(m_page, "radioButton_NoDelay")->click();
        clickRecord();
        QCOMPARE(toast(m_page), QStringLiteral("Start record macro"));
        QCOMPARE(child<QLabel>(m_page, "label")->text(), QStringLiteral("Stop record"));
        QVERIFY(!child<QWidget>(m_page, "frame_Center")->isEnabled());
        QVERIFY(!child<QWidget>(m_page, "frame_Right")->isEnabled());

        // Keys are kept from the rest of the desktop while recording.
        QCOMPARE(m_source->injectKey(65, 0, 0), Delivery::Swallowed);
        m_source->injectKey(65, 0, kUp);
        tap(66);
        QVERIFY(m_source->injectMouse(LowLevelHook::kMiddleButtonDown));
        QVERIFY(m_source->injectMouse(LowLevelHook::kMiddleButtonUp));
        // 2 stored rows plus 6 recorded ones: A, B and the middle button, each as a press and a
        // release.
        QCOMPARE(eventRowsOf(m_page).size(), 8);
        // The pointer over the record button: the stopping click is not
        // recorded.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(child<QWidget>(m_page, "frame_Record"), &enter);
        m_source->injectMouse(LowLevelHook::kLeftButtonDown);
        m_source->injectMouse(LowLevelHook::kLeftButtonUp);
        clickRecord();

        QCOMPARE(toast(m_page), QStringLiteral("Stop record macro"));
        QCOMPARE(child<QLabel>(m_page, "label")->text(), QStringLiteral("Start record"));
        // Marked upwards from the macro's next mark (2) plus 1.
        const QStringList expected{"1/10/key/4/A/down",
                                   "1/20/key/4/A/up",
                                   "3/0/key/4/A/down",
                                   "3/0/key/4/A/up",
                                   "4/0/key/5/B/down",
                                   "4/0/key/5/B/up",
                                   "5/0/mouse/519/Center Click/down",
                                   "5/0/mouse/520/Center Click/up"};
        QCOMPARE(storedEvents(m_path, "1"), expected);
        QCOMPARE(shownEvents(m_page), withoutCodes(expected));
        // 10 + 20 from the stored pair; every recorded event adds 0.
        QCOMPARE(child<QLabel>(m_page, "label_TotalTime")->text(), QStringLiteral("30 MS"));
        QCOMPARE(changed.size(), 1);
        // The signal carries the macro's id.
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("1"));
        // While the editor stays open the hook stays off between recordings.
        QVERIFY(!m_source->hasKeyboardHook());
        // NoHook means nothing is listening, so the key is no longer captured.
        QCOMPARE(m_source->injectKey(65, 0, 0), Delivery::NoHook);
        QVERIFY(child<QWidget>(m_page, "frame_Center")->isEnabled());
    }

    // With the tables the on-screen keyboard fills, a key that prints what
    // another key prints (keypad and main block, left and right modifiers)
    // is stored and shown under a name of its own.
    void keypadKeysKeepTheirNames()
    {
        DSoftKeyboardPage keyboard;
        // Loading the US layout fills the key tables beyond the three keys set in init.
        keyboard.loadKeyboardInfo(QStringLiteral("US"));
        openEditor();
        child<QRadioButton>(m_page, "radioButton_NoDelay")->click();
        clickRecord();
        tap(13);
        // The same virtual key 13 with the extended flag is the keypad Enter, usage 88, not the
        // main Enter, usage 40.
        m_source->injectKey(13, 0, LowLevelHook::kFlagExtended);
        m_source->injectKey(13, 0, LowLevelHook::kFlagExtended | kUp);
        // 189 and 109 are the main-block and keypad minus keys; the expected list names them "-"
        // and "Num.-".
        tap(189);
        tap(109);
        // 49 and 97 are the main-block 1 and keypad 1; 162 and 163 are left and right Ctrl.
        tap(49);
        tap(97);
        tap(162);
        tap(163);
        clickRecord();
        const QStringList expected{"1/10/key/4/A/down",     "1/20/key/4/A/up",          "3/0/key/40/Enter/down",
                                   "3/0/key/40/Enter/up",   "4/0/key/88/Num.Ent/down",  "4/0/key/88/Num.Ent/up",
                                   "5/0/key/45/-/down",     "5/0/key/45/-/up",          "6/0/key/86/Num.-/down",
                                   "6/0/key/86/Num.-/up",   "7/0/key/30/1!/down",       "7/0/key/30/1!/up",
                                   "8/0/key/89/1/down",     "8/0/key/89/1/up",          "9/0/key/224/L_Ctrl/down",
                                   "9/0/key/224/L_Ctrl/up", "10/0/key/228/R_Ctrl/down", "10/0/key/228/R_Ctrl/up"};
        QCOMPARE(storedEvents(m_path, "1"), expected);
        QCOMPARE(shownEvents(m_page), withoutCodes(expected));
    }

    // A new macro, and a recording that caught nothing, leave the editor on
    // its standing "Record is empty": the toast that tells what happened is
    // shown beside it, never over it.
    void toastsLeaveTheEmptyMacroReadable()
    {
        openEditor();
        // This label holds the standing "Record is empty" text.
        const auto* empty = child<QLabel>(m_page, "label_14");
        const auto* notice = m_page->findChild<CbNotice*>();
        // True only when both the notice and the label are visible and the notice does not overlap
        // the label's rectangle in page coordinates.
        const auto clear = [&] {
            const QRect text(empty->mapTo(m_page, QPoint()), empty->size());
            return notice->isVisible() && empty->isVisible() && !notice->geometry().intersects(text);
        };
        // Adding opens a new, empty macro "2", so the label shows.
        child<QPushButton>(m_page, "pushButton_Add")->click();
        QCOMPARE(toast(m_page), QStringLiteral("Add macro successful"));
        QTRY_VERIFY(clear());

        clickRecord();
        // The label hides while a recording runs.
        QVERIFY(!empty->isVisible());
        clickRecord();
        QCOMPARE(toast(m_page), QStringLiteral("Stop record macro"));
        // A recording that caught nothing stores no events for the new macro.
        QCOMPARE(storedEvents(m_path, "2"), QStringList());
        QTRY_VERIFY(clear());
    }

    void closingWhileRecordingStoresNothing()
    {
        openEditor();
        QSignalSpy changed(m_page.data(), &DMacroPage::sigMacroListHaveChanged);
        clickRecord();
        // Starting a recording installs the keyboard hook.
        QVERIFY(m_source->hasKeyboardHook());
        tap(66);
        // The recorded B pair is already shown before the recording stops.
        QCOMPARE(eventRowsOf(m_page).size(), 4);
        child<QPushButton>(m_page, "pushButton_Close")->click();
        // Closing deletes the page, which the QPointer shows by turning null.
        QTRY_VERIFY(m_page.isNull());
        // Closing mid-recording removes both hooks, stores only the original pair and emits no
        // change signal.
        QVERIFY(!m_source->hasKeyboardHook());
        QVERIFY(!m_source->hasMouseHook());
        QCOMPARE(storedEvents(m_path, "1"), (QStringList{"1/10/key/4/A/down", "1/20/key/4/A/up"}));
        QCOMPARE(changed.size(), 0);
    }

    // 20 stored presses and 40 rows: the key fields take no further press,
    // a recording no further button, and the user is told.
    void limitsAreTold()
    {
        // 20 presses mean 40 rows, the limit.
        openEditor(20);
        m_page->activateWindow();
        // The window must be active for a field's focus to install the hook.
        QVERIFY(QTest::qWaitForWindowActive(m_page));
        auto* enterKey = child<QLineEdit>(m_page, "lineEdit_EnterKey");
        enterKey->setFocus();
        QTRY_VERIFY(m_source->hasKeyboardHook());
        m_source->injectKey(66, 0, 0);
        // At the limit a press is refused with a message and the field stays empty.
        QCOMPARE(toast(m_page), QStringLiteral("The record of events has reached the limit"));
        QCOMPARE(enterKey->text(), QString());
        // Only presses are limited; the release is captured as any.
        m_source->injectKey(66, 0, kUp);
        QCOMPARE(enterKey->text(), QStringLiteral("B"));
        // Moving focus off the field stops its capture before recording starts.
        child<QLineEdit>(m_page, "lineEdit_DelayNum")->setFocus();

        clickRecord();
        QCOMPARE(toast(m_page), QStringLiteral("Start record macro"));
        // The pointer leaves the record button for the click.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(child<QWidget>(m_page, "frame_Record"), &leave);
        // The injected button counts as handled even though the limit refuses it.
        QVERIFY(m_source->injectMouse(LowLevelHook::kRightButtonDown));
        QCOMPARE(toast(m_page), QStringLiteral("The record of events has reached the limit"));
        m_source->injectMouse(LowLevelHook::kRightButtonUp);
        clickRecord();
        // The stopped recording added nothing, and both the rows and the file stay at 40.
        QCOMPARE(eventRowsOf(m_page).size(), 40);
        QCOMPARE(storedEvents(m_path, "1").size(), 40);
    }

    // At 20 presses a key captured to change a stored press is taken: the
    // change adds nothing, so only the insert field is held to the limit.
    void changingAtTheLimitIsNoAddition()
    {
        openEditor(20);
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page));
        // Row 2 is the second press's down event, mark 2.
        clickRow(2);
        auto* pressKey = child<QLineEdit>(m_page, "lineEdit_PressKey");
        pressKey->setFocus();
        QTRY_VERIFY(m_source->hasKeyboardHook());
        const QString before = toast(m_page);
        m_source->injectKey(66, 0, 0);
        QCOMPARE(pressKey->text(), QStringLiteral("B"));
        // The toast is unchanged, so no limit message was shown for the captured press.
        QCOMPARE(toast(m_page), before);
        m_source->injectKey(66, 0, kUp);
        child<QLineEdit>(m_page, "lineEdit_DelayNum")->setFocus();
        QTRY_VERIFY(!m_source->hasKeyboardHook());
        child<QPushButton>(m_page, "pushButton_ModifyMacro")->click();
        QCOMPARE(toast(m_page), QStringLiteral("Modify successful"));
        const QStringList stored = storedEvents(m_path, "1");
        QCOMPARE(stored.size(), 40);
        // The change rewrites both events of the mark 2 pair to B and keeps their delays of 10 and
        // 20.
        QCOMPARE(stored.mid(2, 2), (QStringList{"2/10/key/5/B/down", "2/20/key/5/B/up"}));
        // The mark 1 pair is untouched.
        QCOMPARE(stored.count(QStringLiteral("1/10/key/4/A/down")), 1);
    }

    // A key the keyboard has no code for is refused, in a key field and in a
    // recording, with the reason; nothing nameless reaches the macro.
    void keysWithoutCodeAreRefused()
    {
        openEditor();
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page));
        auto* enterKey = child<QLineEdit>(m_page, "lineEdit_EnterKey");
        enterKey->setFocus();
        QTRY_VERIFY(m_source->hasKeyboardHook());
        tap(67);
        // The key with no code is refused and the field keeps the C captured before it.
        tap(kNoKey);
        QCOMPARE(toast(m_page), QStringLiteral("This key cannot be sent to the keyboard"));
        QCOMPARE(enterKey->text(), QStringLiteral("C"));
        child<QLineEdit>(m_page, "lineEdit_DelayNum")->setFocus();
        QTRY_VERIFY(!m_source->hasKeyboardHook());

        child<QRadioButton>(m_page, "radioButton_NoDelay")->click();
        clickRecord();
        // In a recording the key with no code is skipped, so the later B pair takes mark 3 with no
        // gap.
        tap(kNoKey);
        QCOMPARE(toast(m_page), QStringLiteral("This key cannot be sent to the keyboard"));
        tap(66);
        clickRecord();
        const QStringList stored{"1/10/key/4/A/down", "1/20/key/4/A/up", "3/0/key/5/B/down", "3/0/key/5/B/up"};
        QCOMPARE(storedEvents(m_path, "1"), stored);
        QCOMPARE(shownEvents(m_page), withoutCodes(stored));
    }

    // Where only the program's own windows can be listened to, the editor
    // says so beside the record button and on the key fields (whose
    // placeholder keeps the short prompt, which fits them).
    void captureScopeIsTold()
    {
        openEditor();
        // A source that reaches everything shows no scope label.
        QVERIFY(!m_page->findChild<QLabel*>(QStringLiteral("label_CaptureScope")));
        delete m_page.data();
        // This source lives only in this slot, so the page is deleted and the slot's own source
        // restored before it goes out of scope.
        FakeInputHookSource ownWindows(InputHookSource::Reach::OwnWindowsOnly);
        WindowsHookInterface::setHookSource(&ownWindows);
        openEditor();
        // The notice must not be empty, or the checks below could pass with nothing shown.
        const QString notice = WindowsHookInterface::captureScopeNotice();
        QVERIFY(!notice.isEmpty());
        QCOMPARE(child<QLabel>(m_page, "label_CaptureScope")->text(), notice);
        QVERIFY(child<QLabel>(m_page, "label_CaptureScope")->isVisible());
        for (const char* field : {"lineEdit_EnterKey", "lineEdit_PressKey"}) {
            QCOMPARE(child<QLineEdit>(m_page, field)->toolTip(), notice);
            // The tooltip carries the notice, while the placeholder keeps the short prompt.
            QCOMPARE(child<QLineEdit>(m_page, field)->placeholderText(), QObject::tr("Please enter a key"));
        }
        delete m_page.data();
        WindowsHookInterface::setHookSource(m_source.get());
    }

    void keyFieldsCaptureWhileFocused()
    {
        openEditor();
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page));
        auto* enterKey = child<QLineEdit>(m_page, "lineEdit_EnterKey");
        // Both key fields are read-only, so their text changes only through capture.
        QVERIFY(enterKey->isReadOnly());
        QVERIFY(child<QLineEdit>(m_page, "lineEdit_PressKey")->isReadOnly());
        enterKey->setFocus();
        QTRY_VERIFY(m_source->hasKeyboardHook());
        tap(67);
        QCOMPARE(enterKey->text(), QStringLiteral("C"));
        child<QLineEdit>(m_page, "lineEdit_DelayNum")->setFocus();
        QTRY_VERIFY(!m_source->hasKeyboardHook());

        QSignalSpy changed(m_page.data(), &DMacroPage::sigMacroListHaveChanged);
        // Inserting without a selected row is refused.
        child<QPushButton>(m_page, "pushButton_InsertMacro")->click();
        QCOMPARE(toast(m_page), QStringLiteral("Please select a specific location first"));
        // Row 1 is A's release; inserting before it places the C pair between A's press and
        // release, with the next mark, 2, and delay 0.
        clickRow(1);
        child<QRadioButton>(m_page, "radioButton_InsertBefore")->click();
        child<QPushButton>(m_page, "pushButton_InsertMacro")->click();
        QCOMPARE(toast(m_page), QStringLiteral("Insert successful"));
        const QStringList inserted{"1/10/key/4/A/down", "2/0/key/6/C/down", "2/0/key/6/C/up", "1/20/key/4/A/up"};
        QCOMPARE(storedEvents(m_path, "1"), inserted);
        QCOMPARE(shownEvents(m_page), withoutCodes(inserted));
        QCOMPARE(changed.size(), 1);

        // The selected release becomes the left button with a delay of 7; its
        // press follows in kind only.
        clickRow(3);
        child<QRadioButton>(m_page, "radioButton_MouseEvent")->click();
        child<QLineEdit>(m_page, "lineEdit_DelayNum")->setText(QStringLiteral("7"));
        child<QPushButton>(m_page, "pushButton_ModifyMacro")->click();
        QCOMPARE(toast(m_page), QStringLiteral("Modify successful"));
        // The press keeps its delay of 10; the release takes the new delay of 7.
        const QStringList changedRows{"1/10/mouse/513/Left Click/down", "2/0/key/6/C/down", "2/0/key/6/C/up",
                                      "1/7/mouse/514/Left Click/up"};
        QCOMPARE(storedEvents(m_path, "1"), changedRows);
        QCOMPARE(shownEvents(m_page), withoutCodes(changedRows));
        // 10 + 0 + 0 + 7.
        QCOMPARE(child<QLabel>(m_page, "label_TotalTime")->text(), QStringLiteral("17 MS"));

        // Deleting the inserted release takes its press with it.
        child<QPushButton>(eventRowsOf(m_page).at(2), "pushButton_Delete")->click();
        const QStringList left{"1/10/mouse/513/Left Click/down", "1/7/mouse/514/Left Click/up"};
        QCOMPARE(storedEvents(m_path, "1"), left);
        QCOMPARE(shownEvents(m_page), withoutCodes(left));
        // One signal each for the insert, the modify and the delete.
        QCOMPARE(changed.size(), 3);
    }

    // The two key fields each insert or change to the key they show,
    // whichever of them captured last.
    void eachKeyFieldKeepsItsKey_data()
    {
        QTest::addColumn<QByteArray>("firstField");
        QTest::addColumn<quint32>("firstKey");
        QTest::addColumn<QByteArray>("secondField");
        QTest::addColumn<quint32>("secondKey");
        QTest::addColumn<QStringList>("stored");

        QTest::newRow("insert field first")
            << QByteArray("lineEdit_EnterKey") << 66u << QByteArray("lineEdit_PressKey") << 67u
            << QStringList{"1/10/key/6/C/down", "2/0/key/5/B/down", "2/0/key/5/B/up", "1/20/key/6/C/up"};
        QTest::newRow("change field first")
            << QByteArray("lineEdit_PressKey") << 66u << QByteArray("lineEdit_EnterKey") << 67u
            << QStringList{"1/10/key/5/B/down", "2/0/key/6/C/down", "2/0/key/6/C/up", "1/20/key/5/B/up"};
    }

    void eachKeyFieldKeepsItsKey()
    {
        QFETCH(QByteArray, firstField);
        QFETCH(quint32, firstKey);
        QFETCH(QByteArray, secondField);
        QFETCH(quint32, secondKey);
        QFETCH(QStringList, stored);

        openEditor();
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page));
        // Row 0, A's press, is selected; the change rewrites its pair and the insert lands just
        // after it.
        clickRow(0);
        // Each field is focused in turn, waits for its hook and captures its own key.
        for (const auto& [field, key] :
             {std::make_pair(firstField, firstKey), std::make_pair(secondField, secondKey)}) {
            child<QLineEdit>(m_page, field.constData())->setFocus();
            QTRY_VERIFY(m_source->hasKeyboardHook());
            tap(key);
        }
        // Moving focus away ends the capture before the buttons are clicked.
        child<QLineEdit>(m_page, "lineEdit_DelayNum")->setFocus();
        QTRY_VERIFY(!m_source->hasKeyboardHook());

        // The modify step uses the change field's key and the insert step uses the insert field's
        // key, whichever was captured last.
        child<QPushButton>(m_page, "pushButton_ModifyMacro")->click();
        // Qualified to reach the helper at namespace scope.
        QCOMPARE(::toast(m_page), QStringLiteral("Modify successful"));
        child<QPushButton>(m_page, "pushButton_InsertMacro")->click();
        QCOMPARE(::toast(m_page), QStringLiteral("Insert successful"));
        QCOMPARE(storedEvents(m_path, "1"), stored);
        QCOMPARE(shownEvents(m_page), withoutCodes(stored));
    }

    // After a pair goes, the properties show the selected event where it
    // moved to, or nothing when it went with the pair; a change then acts
    // on what they show.
    void propertiesShowTheSelection_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QStringList>("stored");

        // Selecting row 2, the second press, and deleting row 3, its release, removes the whole
        // pair and leaves nothing selected, so the change is refused.
        QTest::newRow("the selected pair deleted")
            << 2 << "delete 3"
            << ""
            << ""
            << "Please select a specific location first" << QStringList{"1/10/key/4/A/down", "1/20/key/4/A/up"};
        // Deleting the first pair moves the selected second release to row 1; it shows delay 20
        // and key A, and the change sets its delay to 7 while its mark stays 2.
        QTest::newRow("a pair before the selected one deleted")
            << 3 << "delete 0"
            << "20"
            << "A"
            << "Modify successful" << QStringList{"2/10/key/4/A/down", "2/7/key/4/A/up"};
        // Deleting the second pair leaves the selected first press in place; its delay changes
        // from 10 to 7.
        QTest::newRow("a pair after the selected one deleted")
            << 0 << "delete 2"
            << "10"
            << "A"
            << "Modify successful" << QStringList{"1/7/key/4/A/down", "1/20/key/4/A/up"};
        // Clearing removes every event and the selection with them.
        QTest::newRow("the macro cleared") << 1 << "clear"
                                           << ""
                                           << ""
                                           << "Please select a specific location first" << QStringList{};
    }

    void propertiesShowTheSelection()
    {
        QFETCH(int, selected);
        QFETCH(QString, action);
        QFETCH(QString, delay);
        QFETCH(QString, key);
        QFETCH(QString, toast);
        QFETCH(QStringList, stored);

        openEditor(2);
        clickRow(selected);
        if (action == QLatin1String("clear"))
            child<QPushButton>(m_page, "pushButton_ClearMacroLst")->click();
        else
            child<QPushButton>(eventRowsOf(m_page).at(action.section(' ', 1).toInt()), "pushButton_Delete")->click();
        auto* delayField = child<QLineEdit>(m_page, "lineEdit_DelayNum");
        QCOMPARE(delayField->text(), delay);
        QCOMPARE(child<QLineEdit>(m_page, "lineEdit_PressKey")->text(), key);
        // page_1 is the key properties page, shown even when nothing is selected.
        QCOMPARE(child<QStackedWidget>(m_page, "stackedWidget_Property")->currentWidget()->objectName(),
                 QStringLiteral("page_1"));

        delayField->setText(QStringLiteral("7"));
        child<QPushButton>(m_page, "pushButton_ModifyMacro")->click();
        // The local QString named toast hides the helper, so the helper is reached by its
        // qualified name.
        QCOMPARE(::toast(m_page), toast);
        QCOMPARE(storedEvents(m_path, "1"), stored);
        QCOMPARE(shownEvents(m_page), withoutCodes(stored));
    }

    // A selected button press shows its button; deleting it empties the
    // panel back to a key with no delay.
    void propertiesOfAButton()
    {
        openEditor();
        clickRow(0);
        child<QRadioButton>(m_page, "radioButton_MouseEvent")->click();
        // Turns the selected press into a right-button press.
        child<QRadioButton>(m_page, "radioButton_3right")->click();
        child<QPushButton>(m_page, "pushButton_ModifyMacro")->click();
        QCOMPARE(::toast(m_page), QStringLiteral("Modify successful"));
        // Selecting another row and then row 0 again makes the panel reload from the stored event.
        clickRow(1);
        clickRow(0);
        auto* stack = child<QStackedWidget>(m_page, "stackedWidget_Property");
        // page_2 is the button properties page.
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_2"));
        QVERIFY(child<QRadioButton>(m_page, "radioButton_3right")->isChecked());
        QCOMPARE(child<QLineEdit>(m_page, "lineEdit_DelayNum")->text(), QStringLiteral("10"));

        // Deleting the press takes its pair with it, and the panel falls back to a key with an
        // empty delay.
        child<QPushButton>(eventRowsOf(m_page).at(0), "pushButton_Delete")->click();
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_1"));
        QVERIFY(child<QRadioButton>(m_page, "radioButton_KeyboardEvent")->isChecked());
        QCOMPARE(child<QLineEdit>(m_page, "lineEdit_DelayNum")->text(), QString());
    }
};

ORVANE_TEST_MAIN(tst_macroRecording)
#include "tst_macroRecording.moc"
