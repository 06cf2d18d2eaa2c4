// The pages that bind a key to something kept elsewhere: a macro of the
// macro file with its play mode (and the profile's own copy of the macro),
// a profile to switch to, and an advanced key. Over the real profile store:
// what a load shows, what each user action stores, and, in the key
// customisation page, the messages of a store that fails or cannot be made.
#include "support/ApplicationSetUp.h"
#include "support/ContrastRatio.h"
#include "support/CurrentProfileLayer.h"
#include "support/LockedFolder.h"
#include "support/RenderedLook.h"
#include "support/SelectedRowOutline.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"
#include "support/ThemeUnderTest.h"

#include "app/DDataManager.h"
#include "app/DThemeRoles.h"
#include "ui/mainwidget/devicePage/keyFunctions/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DSeniorKeysBindingPage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/widgets/DAppStyle.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include <cstring>
#include <memory>

using namespace StoreTestSupport;

namespace {

// The two keys the tests bind; selectKey names 4 "A" and 5 "B".
constexpr int kKeyA = 4;
constexpr int kKeyB = 5;

// Writes a key's entry in a profile from the text "function/count/mode/target" as the rows here
// use it: "1/7/2/3" plays macro 3 seven times in mode 2. The text needs four slash-separated
// fields, and "K" is passed as given.
bool putEntry(const QByteArray& path, int key, const QString& entry, const char* profile = "1")
{
    const QStringList f = entry.split(QLatin1Char('/'));
    return COrvaneXML_AddProFileMacroWithKeyInfoItem(path, profile, QByteArray::number(key), "K", f.at(0).toLatin1(),
                                                     f.at(1).toLatin1(), f.at(2).toLatin1(), f.at(3).toLatin1());
}

// The profile's copy of a macro, event by event; empty when it has none.
QStringList copyOf(const QByteArray& path, const char* macro, const char* profile = "1")
{
    std::list<macroEventItem> events;
    COrvaneXML_ProFileMacroWithKeyInfoSelectAll(path, profile, macro, "", &events);
    return describe(events);
}

// Events of a macro in the macro file, described as copyOf describes a profile's copy, so the two
// compare directly.
QStringList macroEvents(const QByteArray& macroFile, const char* macro)
{
    std::list<macroEventItem> events;
    COrvaneXML_SelectAllKeyOrMouseEvent(macroFile, macro, &events);
    return describe(events);
}

// An advanced-key record told apart from others only by index and name. memset zeroes every field
// and text buffer first, so nothing left unset holds stray stack bytes.
seniorKeyInfoStu advancedKey(int index, const QByteArray& name)
{
    seniorKeyInfoStu record;
    std::memset(&record, 0, sizeof record);
    record.index = index;
    record.type = 1;
    setText(record.name, name);
    const int points[4] = {15, 36, 36, 15};
    std::memcpy(record.point, points, sizeof points);
    setText(record.key[0], "4");
    record.action[0] = 1;
    record.holdDuration = 10;
    return record;
}

// A pick in a combo box as the user makes it: the entry becomes current and
// is reported as activated, also when it was current already.
void pick(QComboBox* box, int item)
{
    // setCurrentIndex signals only a change of index, but the pages act on activated. Emitting
    // that by hand makes a repeated pick of the current item count as well.
    box->setCurrentIndex(item);
    emit box->activated(item);
}

// Lists each entry as text=data, such as "Third=3", so one compare checks order, names and stored
// ids.
QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i) + QLatin1Char('=') + box->itemData(i).toString();
    return items;
}

} // namespace

class tst_bindingPages : public QObject
{
    Q_OBJECT

private:
    // Made anew by init and dropped by cleanup, so each test function starts from fresh files; the
    // three paths below point into it.
    std::unique_ptr<CurrentProfileLayer> m_profile;
    QByteArray m_default;
    QByteArray m_macros;
    QByteArray m_advanced;

    // Pages read the current key from the DDataManager singleton when they load or store.
    void selectKey(int key)
    {
        DDataManager::getInstance()->setCurrentKey(key, key == kKeyA ? QStringLiteral("A") : QStringLiteral("B"));
    }
    static QComboBox* macroBox(QWidget* page) { return page->findChild<QComboBox*>(QStringLiteral("comboBox_Macro")); }
    static QLineEdit* countField(QWidget* page)
    {
        return page->findChild<QLineEdit*>(QStringLiteral("lineEdit_playMany"));
    }
    // Joins the object names of all checked radio buttons with '+'. Two checked at once therefore
    // fail the compare, and none checked gives an empty string.
    static QString checkedMode(QWidget* page)
    {
        QStringList checked;
        for (auto* button : page->findChildren<QRadioButton*>()) {
            if (button->isChecked())
                checked << button->objectName();
        }
        return checked.join(QLatin1Char('+'));
    }

private slots:
    void initTestCase() { prepareApplicationTest(); }

    void init()
    {
        // The profile file that m_default names; profileSwitch finds three profiles in it.
        m_profile = std::make_unique<CurrentProfileLayer>(3);
        QVERIFY(m_profile->ready());
        m_default = m_profile->path();
        m_macros = m_profile->pathOf(QStringLiteral("macro.xml"));
        // Macro 1 "First" has one key press and macro 3 "Third" has two; there is no macro 2, so
        // combo item 0 is macro 1 and item 1 is macro 3. Each keyPress gives two events, which is
        // why macroCopies counts four in macro 3.
        QVERIFY(COrvaneXML_CreateXMLFile(m_macros));
        QVERIFY(COrvaneXML_CreateMacroXmlParentNode(m_macros, "1", "First"));
        QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(m_macros, keyPress("1", "4", "A"), "1"));
        QVERIFY(COrvaneXML_CreateMacroXmlParentNode(m_macros, "3", "Third"));
        std::list<macroEventItem> third = keyPress("1", "5", "B");
        // splice moves the second press onto the end of the first list, so both go into macro 3 in
        // one call.
        third.splice(third.end(), keyPress("2", "6", "C"));
        QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(m_macros, third, "3"));
        m_advanced = m_profile->pathOf(QStringLiteral("seniorKeys.xml"));
        QVERIFY(COrvaneXML_SeniorKey_CreateXMLFile(m_advanced));
        DDataManager* data = DDataManager::getInstance();
        // The pages find the macro and advanced-key files through these paths, set here before a
        // test builds its page.
        QVERIFY(data->setMacroFilePath(m_macros));
        QVERIFY(data->setSeniorKeyFilePath(m_advanced));
        data->setMagneticKeyboard(false);
        // Each test starts on key A unless it selects another.
        selectKey(kKeyA);
    }
    void cleanup() { m_profile.reset(); }

    // What a load shows for the key's entry; a load never writes.
    void macroLoad_data()
    {
        // Modes 1 to 4 check playOne, playMany, playKeyPressRelStop and playWhellKeyPress; any
        // other mode, 0 or 9 here, falls back to playOne. The count field is enabled only in mode
        // 2. A macro missing from the file is shown as none, while its mode and count still show.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("countEnabled");
        QTest::addColumn<QString>("macro");
        // Nothing is bound yet: no macro is offered as if chosen.
        QTest::newRow("no entry") << ""
                                  << "radioButton_playOne"
                                  << "1" << false << "";
        QTest::newRow("another function") << "9/1/1/3"
                                          << "radioButton_playOne"
                                          << "1" << false << "";
        QTest::newRow("once") << "1/1/1/3"
                              << "radioButton_playOne"
                              << "1" << false << "Third";
        QTest::newRow("many") << "1/7/2/3"
                              << "radioButton_playMany"
                              << "7" << true << "Third";
        QTest::newRow("toggle") << "1/1/3/1"
                                << "radioButton_playKeyPressRelStop"
                                << "1" << false << "First";
        QTest::newRow("while held") << "1/5/4/3"
                                    << "radioButton_playWhellKeyPress"
                                    << "1" << false << "Third";
        QTest::newRow("mode 0") << "1/1/0/3"
                                << "radioButton_playOne"
                                << "1" << false << "Third";
        QTest::newRow("mode 9") << "1/1/9/3"
                                << "radioButton_playOne"
                                << "1" << false << "Third";
        QTest::newRow("macro not in the file") << "1/4/2/8"
                                               << "radioButton_playMany"
                                               << "4" << true << "";
    }
    void macroLoad()
    {
        QFETCH(QString, stored);
        QFETCH(QString, mode);
        QFETCH(QString, count);
        QFETCH(bool, countEnabled);
        QFETCH(QString, macro);
        DMacroCmdPage page;
        // Key B leaves another mode and count on show first.
        QVERIFY(putEntry(m_default, kKeyB, QStringLiteral("1/9/2/1")));
        selectKey(kKeyB);
        page.loadCurrentKeyInfo();
        QCOMPARE(checkedMode(&page), QStringLiteral("radioButton_playMany"));
        if (!stored.isEmpty())
            QVERIFY(putEntry(m_default, kKeyA, stored));
        QSignalSpy saved(&page, &DMacroCmdPage::sigCustomKeyInfoSaveSuccessful);
        // The file's bytes are taken before the load and compared after it, so any write made by
        // the load fails the test.
        const QByteArray before = readFileBytes(m_default);
        selectKey(kKeyA);
        page.loadCurrentKeyInfo();
        QCOMPARE(checkedMode(&page), mode);
        QCOMPARE(countField(&page)->text(), count);
        QCOMPARE(countField(&page)->isEnabled(), countEnabled);
        QCOMPARE(macroBox(&page)->currentText(), macro);
        // Macros are listed in file order with their ids, whatever the key's entry is.
        QCOMPARE(itemsOf(macroBox(&page)), QStringList({"First=1", "Third=3"}));
        QCOMPARE(saved.size(), 0);
        QCOMPARE(readFileBytes(m_default), before);
    }

    // User actions, one after another, and the key's entry after each
    // ("-" for an action that must store nothing, "refused" for one that
    // stores nothing and asks for a macro first).
    void macroStore_data()
    {
        // Actions are "mode <radio>" (click a mode), "pick <item>" (pick a macro), "clear" (empty
        // the count field) and "type <text>" (type into it). Items 0 and 1 are macros 1 and 3.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("entries");
        // A mode clicked before any macro was picked waits for the pick.
        QTest::newRow("once") << "" << QStringList{"mode radioButton_playOne", "pick 0"}
                              << QStringList{"refused", "1/1/1/1"};
        QTest::newRow("many") << "" << QStringList{"mode radioButton_playMany", "pick 0"}
                              << QStringList{"refused", "1/1/2/1"};
        QTest::newRow("toggle") << "" << QStringList{"mode radioButton_playKeyPressRelStop", "pick 0"}
                                << QStringList{"refused", "1/1/3/1"};
        QTest::newRow("while held") << "" << QStringList{"mode radioButton_playWhellKeyPress", "pick 0"}
                                    << QStringList{"refused", "1/1/4/1"};
        // The count typed while no macro is chosen is refused but kept in the field, and the later
        // pick stores it: count 4 in mode 2 for macro 3.
        QTest::newRow("count typed before the pick")
            << "" << QStringList{"mode radioButton_playMany", "clear", "type 4", "pick 1"}
            << QStringList{"refused", "-", "refused", "1/4/2/3"};
        QTest::newRow("first macro picked") << "" << QStringList{"pick 0"} << QStringList{"1/1/1/1"};
        QTest::newRow("another macro") << "" << QStringList{"pick 1"} << QStringList{"1/1/1/3"};
        // Picking the macro already bound stores again: both steps count as stores although the
        // entry text is the same.
        QTest::newRow("stored macro chosen again")
            << "1/1/3/3" << QStringList{"pick 1", "pick 1"} << QStringList{"1/1/3/3", "1/1/3/3"};
        QTest::newRow("mode keeps the chosen macro")
            << "" << QStringList{"pick 1", "mode radioButton_playWhellKeyPress"} << QStringList{"1/1/1/3", "1/1/4/3"};
        // Clearing stores nothing; typing 1 stores count 1, a store even though the entry text
        // does not change; typing 2 then makes 12.
        QTest::newRow("typing 1 then 2") << ""
                                         << QStringList{"pick 0", "mode radioButton_playMany", "clear", "type 1",
                                                        "type 2"}
                                         << QStringList{"1/1/1/1", "1/1/2/1", "-", "1/1/2/1", "1/12/2/1"};
        // From a stored 25: 0 is not stored, 2 is, typing 5 makes 25 and stores it, and 6 makes
        // 256, which is not stored.
        QTest::newRow("counts out of range")
            << "1/25/2/3" << QStringList{"clear", "type 0", "clear", "type 2", "type 5", "type 6"}
            << QStringList{"-", "-", "-", "1/2/2/3", "1/25/2/3", "-"};
        // The 9 typed after the loaded 25 is not stored. Mode 1 then stores count 1, and going
        // back to mode 2 stores 25 again, not 1.
        QTest::newRow("mode 2 after an unfinished count")
            << "1/25/2/3" << QStringList{"type 9", "mode radioButton_playOne", "mode radioButton_playMany"}
            << QStringList{"-", "1/1/1/3", "1/25/2/3"};
        // Modes other than 2 store count 1, whatever count was stored before.
        QTest::newRow("modes 1, 3, 4 store count 1")
            << "1/17/2/3"
            << QStringList{"mode radioButton_playOne", "mode radioButton_playKeyPressRelStop",
                           "mode radioButton_playWhellKeyPress"}
            << QStringList{"1/1/1/3", "1/1/3/3", "1/1/4/3"};
        // A mode click keeps the bound macro id even when the macro file lacks that macro.
        QTest::newRow("bound macro not in the file")
            << "1/4/2/8" << QStringList{"mode radioButton_playOne"} << QStringList{"1/1/1/8"};
        // An entry of another function counts as no macro chosen, so the mode is refused until a
        // pick.
        QTest::newRow("other function replaced")
            << "9/1/1/3" << QStringList{"mode radioButton_playKeyPressRelStop", "pick 0"}
            << QStringList{"refused", "1/1/3/1"};
    }
    void macroStore()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, entries);
        if (!stored.isEmpty()) {
            QVERIFY(putEntry(m_default, kKeyA, stored));
            // section(3) takes the fourth field, the macro id, such as "3" for "1/1/3/3". The
            // profile gets a one-press copy of that macro, named "Macro" plus the id.
            const QByteArray macro = stored.section(QLatin1Char('/'), 3).toLatin1();
            QVERIFY(
                COrvaneXML_AddProFileBindMacroItem(m_default, "1", keyPress("1", "4", "A"), macro, "Macro" + macro));
        }
        // Key B holds an entry of another function that no step may change; it is checked after
        // the loop.
        QVERIFY(putEntry(m_default, kKeyB, QStringLiteral("6/1/1/text")));
        DMacroCmdPage page;
        page.show();
        page.loadCurrentKeyInfo();
        QSignalSpy updated(&page, &DMacroCmdPage::sigShoudUpdateKeyboard);
        QSignalSpy saved(&page, &DMacroCmdPage::sigCustomKeyInfoSaveSuccessful);
        QSignalSpy failed(&page, &DMacroCmdPage::sigCustomKeyInfoSaveFailed);
        int stores = 0;
        int refusals = 0;
        for (int step = 0; step < actions.size(); ++step) {
            const QString action = actions.at(step);
            const QString argument = action.section(QLatin1Char(' '), 1);
            // Key A's entry before the step, for the steps that must leave it as it was.
            const QString before = keyEntryOf(m_default, kKeyA);
            if (action.startsWith(QLatin1String("mode"))) {
                page.findChild<QRadioButton*>(argument)->click();
            } else if (action.startsWith(QLatin1String("pick"))) {
                pick(macroBox(&page), argument.toInt());
            } else if (action == QLatin1String("clear")) {
                // Select all, then Backspace, leaves the field empty: the state "clear" stands
                // for.
                countField(&page)->selectAll();
                QTest::keyClick(countField(&page), Qt::Key_Backspace);
            } else {
                QTest::keyClicks(countField(&page), argument);
            }
            if (entries.at(step) == QLatin1String("-")) {
                QCOMPARE(keyEntryOf(m_default, kKeyA), before);
            } else if (entries.at(step) == QLatin1String("refused")) {
                // A refusal leaves the entry as it was and reports failure with 0 and 4. Those are
                // the arguments aModeWithoutAMacroAsksForOne gets when macros exist but none is
                // picked.
                QCOMPARE(keyEntryOf(m_default, kKeyA), before);
                ++refusals;
                QCOMPARE(failed.size(), refusals);
                QCOMPARE(failed.last().at(0).toInt(), 0);
                QCOMPARE(failed.last().at(1).toInt(), 4);
            } else {
                ++stores;
                QCOMPARE(keyEntryOf(m_default, kKeyA), entries.at(step));
            }
            // Each store emits exactly one success and one keyboard update; refused and ignored
            // steps emit neither.
            QCOMPARE(saved.size(), stores);
            QCOMPARE(updated.size(), stores);
        }
        QCOMPARE(failed.size(), refusals);
        QCOMPARE(keyEntryOf(m_default, kKeyB), QStringLiteral("6/1/1/text"));
        // The keyboard update names key A, the key that was stored.
        if (stores > 0)
            QCOMPARE(updated.last().at(0).toInt(), kKeyA);
    }

    // The profile's copy of a macro: made with the first binding, renewed
    // from the macro file by every later one, replaced when no key of the
    // profile used it.
    void macroCopies()
    {
        // The first binding of macro 3 gives profile 1 a copy equal to the file's four events.
        DMacroCmdPage page;
        page.loadCurrentKeyInfo();
        pick(macroBox(&page), 1);
        QCOMPARE(keyEntryOf(m_default, kKeyA), QStringLiteral("1/1/1/3"));
        const QStringList third = macroEvents(m_macros, "3");
        QCOMPARE(third.size(), 4);
        QCOMPARE(copyOf(m_default, "3"), third);

        // The macro changes in the file; a second key bound to it renews the
        // profile's copy, which the first key plays as well.
        QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(m_macros, keyPress("3", "7", "D"), "3"));
        const QStringList changed = macroEvents(m_macros, "3");
        QCOMPARE(changed.size(), 6);
        // Key B is bound to macro 3 after the file grew to six events, and the profile's single
        // copy of macro 3 is renewed to match.
        selectKey(kKeyB);
        page.loadCurrentKeyInfo();
        pick(macroBox(&page), 1);
        QCOMPARE(keyEntryOf(m_default, kKeyB), QStringLiteral("1/1/1/3"));
        QCOMPARE(copyOf(m_default, "3"), changed);
        // A mode change on a key already bound leaves the copy as it is.
        page.findChild<QRadioButton*>(QStringLiteral("radioButton_playMany"))->click();
        QCOMPARE(copyOf(m_default, "3"), changed);

        // Profile 2 holds a copy no key uses: the first binding replaces it.
        QVERIFY(COrvaneXML_AddProFileBindMacroItem(m_default, "2", keyPress("1", "9", "F"), "3", "Macro3"));
        // Profile 2 holds a two-event copy of macro 3 that no key uses. Binding key A there
        // replaces it with the file's six events, and profile 1's copy stays as it was.
        DDataManager::getInstance()->setCurrentProfileIndex(2);
        selectKey(kKeyA);
        page.loadCurrentKeyInfo();
        pick(macroBox(&page), 1);
        QCOMPARE(keyEntryOf(m_default, kKeyA, "2"), QStringLiteral("1/1/1/3"));
        QCOMPARE(copyOf(m_default, "3", "2"), macroEvents(m_macros, "3"));
        QCOMPARE(copyOf(m_default, "3", "2").size(), 6);
        QCOMPARE(copyOf(m_default, "3"), changed);
        // The profile index lives in the DDataManager singleton and outlives this test function,
        // so it is set back to 1.
        DDataManager::getInstance()->setCurrentProfileIndex(1);
    }

    // A play mode clicked while there is nothing to bind stores nothing and
    // the key customisation page asks for what is missing: a macro recorded
    // at all, or one picked from those there are (the first of the list is
    // no pick of the user's).
    void aModeWithoutAMacroAsksForOne_data()
    {
        QTest::addColumn<bool>("macrosRecorded");
        QTest::addColumn<int>("offered");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("message");
        QTest::newRow("no macro recorded") << false << 0 << 2 << "Please record a macro first";
        QTest::newRow("none picked yet") << true << 2 << 4 << "Please select a macro first";
    }
    void aModeWithoutAMacroAsksForOne()
    {
        QFETCH(bool, macrosRecorded);
        QFETCH(int, offered);
        QFETCH(int, reason);
        QFETCH(QString, message);
        // An empty macro file stands for no macro recorded. It applies to this test function only,
        // since init sets the macro file again.
        if (!macrosRecorded) {
            const QByteArray empty = m_profile->pathOf(QStringLiteral("noMacros.xml"));
            QVERIFY(COrvaneXML_CreateXMLFile(empty));
            QVERIFY(DDataManager::getInstance()->setMacroFilePath(empty));
        }
        // The host is set up in the same order in each test that uses it: profile index, profile
        // path, initPageState(0), current key, then the function, where 1 brings up the macro
        // page.
        DCustomKeysPage host;
        host.setProfileIndex(1);
        host.setProfilePath(m_default);
        host.initPageState(0);
        selectKey(kKeyA);
        host.onCurIndexChanged_Key(1);
        auto* page = host.findChild<DMacroCmdPage*>();
        QCOMPARE(macroBox(page)->count(), offered);
        // Nothing is current even when macros are listed, so the click below has no macro to bind.
        QCOMPARE(macroBox(page)->currentIndex(), -1);
        QSignalSpy failed(page, &DMacroCmdPage::sigCustomKeyInfoSaveFailed);
        QSignalSpy messages(&host, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        const QByteArray before = readFileBytes(m_default);
        page->findChild<QRadioButton*>(QStringLiteral("radioButton_playKeyPressRelStop"))->click();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toInt(), 0);
        // Reason 2 comes with no macro recorded and reason 4 with none picked; the host turns each
        // into the message checked next.
        QCOMPARE(failed.at(0).at(1).toInt(), reason);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), message);
        // The profile file is byte for byte as before, and profile 1 holds no copy of macro 1.
        QCOMPARE(readFileBytes(m_default), before);
        QCOMPARE(copyOf(m_default, "1"), QStringList());
    }

    // The profiles of the active file in file order; a stored target shows
    // under its present name; every pick stores the profile's index.
    void profileSwitch_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("picked");
        QTest::addColumn<QString>("entry");
        QTest::newRow("no entry, pick the first") << ""
                                                  << "Profile1" << 0 << "7/1/1/1";
        QTest::newRow("another function") << "9/1/1/2"
                                          << "Profile1" << 2 << "7/1/1/3";
        QTest::newRow("target renamed") << "7/1/1/2"
                                        << "Renamed" << 2 << "7/1/1/3";
        QTest::newRow("target shown, picked again") << "7/1/1/3"
                                                    << "Profile3" << 2 << "7/1/1/3";
        QTest::newRow("target gone, first picked") << "7/1/1/9"
                                                   << "Profile1" << 0 << "7/1/1/1";
    }
    void profileSwitch()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(int, picked);
        QFETCH(QString, entry);
        // Profile 2 is renamed before the page is made, so the list shows the name the file holds
        // at load.
        QVERIFY(COrvaneXML_ModifyProfileNodeInfo(m_default, "2", "Renamed"));
        if (!stored.isEmpty())
            QVERIFY(putEntry(m_default, kKeyA, stored));
        DChangProfilePage page;
        auto* box = page.findChild<QComboBox*>(QStringLiteral("comboBox_Profile"));
        QSignalSpy updated(&page, &DChangProfilePage::sigShoudUpdateKeyboard);
        QSignalSpy saved(&page, &DChangProfilePage::sigCustomKeyInfoSaveSuccessful);
        const QByteArray before = readFileBytes(m_default);
        page.loadCurrentKeyInfo();
        // Items carry each profile's index as data, and a pick stores that data rather than the
        // position: item 2 stores 3.
        QCOMPARE(itemsOf(box), QStringList({"Profile1=1", "Renamed=2", "Profile3=3"}));
        // A stored target that no longer exists, such as 9, shows the first profile, as does an
        // entry of another function or no entry.
        QCOMPARE(box->currentText(), shown);
        QCOMPARE(readFileBytes(m_default), before);
        QCOMPARE(saved.size(), 0);
        // The pick stores "7/1/1/<index>" and emits one update and one success, even when it picks
        // the target already shown.
        pick(box, picked);
        QCOMPARE(keyEntryOf(m_default, kKeyA), entry);
        QCOMPARE(updated.size(), 1);
        QCOMPARE(saved.size(), 1);
        // Its colours follow the theme as the other pages' do.
        DDataManager::getInstance()->loadTheme(3);
        DAppStyle::apply(3);
        QCOMPARE(RenderedLook::text(box), DDataManager::getInstance()->themeRoles().color(DThemeRoles::Text));
        DDataManager::getInstance()->loadTheme(0);
        DAppStyle::apply(0);
        QCOMPARE(RenderedLook::text(box), DDataManager::getInstance()->themeRoles().color(DThemeRoles::Text));
    }

    // In the open list the entry under the pointer stands out from the
    // others in every theme, not by its fill alone, which on the dark themes
    // is close to theirs.
    void entryUnderThePointerStandsOut_data() { ThemeUnderTest::addEveryThemeRow(); }
    void entryUnderThePointerStandsOut()
    {
        QFETCH(int, theme);
        const ThemeUnderTest::Scope themed(theme);
        DChangProfilePage page;
        // The page lies in the key tab, whose part of the sheet styles it.
        DAppStyle::style(&page, DThemeStyleSheet::Part::Keys);
        page.loadCurrentKeyInfo();
        // The page is shown at a fixed size and waited on until exposed, so that its list can be
        // opened and drawn.
        page.resize(500, 200);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* box = page.findChild<QComboBox*>(QStringLiteral("comboBox_Profile"));
        const double ratio = SelectedRowOutline::contrastInOpenList(box, 1, 2);
        QVERIFY2(ratio >= ContrastRatio::kLarge, qPrintable(QString::number(ratio, 'f', 2)));
    }

    // Advanced keys listed by index; the bound one found by its index, also
    // beside another of the same name, none shown for a key that plays none
    // of them; a pick stores type 40 with the index.
    void advancedKeys_data()
    {
        // Records are added with indices 7, 2, 5 and 9 but listed by index, so items 0 to 3 hold
        // 2, 5, 7 and 9. A shownItem of -1 means no item is current.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("shownItem");
        QTest::addColumn<int>("picked");
        QTest::addColumn<QString>("entry");
        QTest::newRow("no entry") << "" << -1 << 2 << "40/1/1/7";
        QTest::newRow("another function") << "1/1/1/3" << -1 << 0 << "40/1/1/2";
        QTest::newRow("bound to 5") << "40/1/1/5" << 1 << 2 << "40/1/1/7";
        QTest::newRow("bound to 7, picked again") << "40/1/1/7" << 2 << 2 << "40/1/1/7";
        // Index 9 shows item 3, not item 0, which is also named "Same", so the bound record is
        // found by index, not by name.
        QTest::newRow("same name, higher index") << "40/1/1/9" << 3 << 3 << "40/1/1/9";
        // Index 4 names no record, so nothing is shown; picking item 1 stores index 5.
        QTest::newRow("bound key gone") << "40/1/1/4" << -1 << 1 << "40/1/1/5";
    }
    void advancedKeys()
    {
        QFETCH(QString, stored);
        QFETCH(int, shownItem);
        QFETCH(int, picked);
        QFETCH(QString, entry);
        // Four records in unsorted index order, two of them sharing the name "Same".
        for (const auto& [index, name] :
             {std::pair<int, QByteArray>{7, "Seven"}, {2, "Same"}, {5, "Five"}, {9, "Same"}}) {
            QVERIFY(COrvaneXML_SeniorKey_AddInfoItem(m_advanced, 1, advancedKey(index, name)));
        }
        if (!stored.isEmpty())
            QVERIFY(putEntry(m_default, kKeyA, stored));
        DSeniorKeysBindingPage page;
        auto* box = page.findChild<QComboBox*>(QStringLiteral("comboBox_SeniorKeys"));
        QSignalSpy updated(&page, &DSeniorKeysBindingPage::sigShoudUpdateKeyboard);
        QSignalSpy saved(&page, &DSeniorKeysBindingPage::sigCustomKeyInfoSaveSuccessful);
        const QByteArray before = readFileBytes(m_default);
        page.loadCurrentKeyInfo();
        QCOMPARE(itemsOf(box), QStringList({"Same=2", "Five=5", "Seven=7", "Same=9"}));
        QCOMPARE(box->currentIndex(), shownItem);
        QCOMPARE(readFileBytes(m_default), before);
        pick(box, picked);
        QCOMPARE(keyEntryOf(m_default, kKeyA), entry);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(updated.size(), 1);
        // The update names key A.
        QCOMPARE(updated.at(0).at(0).toInt(), kKeyA);
    }

    // No advanced keys to read: an empty list, and nothing can be stored.
    void advancedKeysUnreadable_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing file") << "missing.xml";
        QTest::newRow("no records") << "seniorKeys.xml";
        QTest::newRow("not a store file") << "garbage.xml";
    }
    void advancedKeysUnreadable()
    {
        QFETCH(QString, file);
        // The garbage file is written in every row, but only its own row makes it the advanced-key
        // file. The "no records" row uses the empty file init created.
        QFile garbage(QFile::decodeName(m_profile->pathOf(QStringLiteral("garbage.xml"))));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("\x01\x02 not xml");
        garbage.close();
        QVERIFY(DDataManager::getInstance()->setSeniorKeyFilePath(m_profile->pathOf(file)));
        DSeniorKeysBindingPage page;
        auto* box = page.findChild<QComboBox*>(QStringLiteral("comboBox_SeniorKeys"));
        QSignalSpy saved(&page, &DSeniorKeysBindingPage::sigCustomKeyInfoSaveSuccessful);
        const QByteArray before = readFileBytes(m_default);
        page.loadCurrentKeyInfo();
        QCOMPARE(box->count(), 0);
        // Activations on an empty box, for item 0 and for -1, must store nothing.
        emit box->activated(0);
        emit box->activated(-1);
        QCOMPARE(saved.size(), 0);
        QCOMPARE(readFileBytes(m_default), before);
    }

    // A changed advanced-key list refills the page while it is on show.
    void advancedKeysChangedWhileShown()
    {
        QVERIFY(COrvaneXML_SeniorKey_AddInfoItem(m_advanced, 1, advancedKey(1, "One")));
        DCustomKeysPage host;
        host.setProfileIndex(1);
        host.setProfilePath(m_default);
        host.initPageState(0);
        selectKey(kKeyA);
        // Function 40 brings up the advanced-key page inside the host.
        host.onCurIndexChanged_Key(40);
        auto* box = host.findChild<QComboBox*>(QStringLiteral("comboBox_SeniorKeys"));
        QCOMPARE(itemsOf(box), QStringList({"One=1"}));
        QVERIFY(COrvaneXML_SeniorKey_AddInfoItem(m_advanced, 1, advancedKey(2, "Two")));
        // The box gains the new record once the change is announced through DDataManager.
        DDataManager::getInstance()->notifySeniorKeysListChanged();
        QCOMPARE(itemsOf(box), QStringList({"One=1", "Two=2"}));
    }

    // A store the profile cannot take: the failure message, no success, the
    // entry and the macro copies as they were.
    void failedStore_data()
    {
        // function is the value given to onCurIndexChanged_Key to bring up the page; the profile
        // page is 10 there, though its entries begin with 7. Actions read "pick <combo> <item>" or
        // "mode <radio>".
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("action");
        QTest::newRow("macro, first binding") << 1 << "9/1/1/5"
                                              << "pick comboBox_Macro 1";
        QTest::newRow("macro, mode") << 1 << "1/1/1/1"
                                     << "mode radioButton_playWhellKeyPress";
        QTest::newRow("profile switch") << 10 << "7/1/1/1"
                                        << "pick comboBox_Profile 2";
        QTest::newRow("advanced key") << 40 << "40/1/1/1"
                                      << "pick comboBox_SeniorKeys 0";
    }
    void failedStore()
    {
        QFETCH(int, function);
        QFETCH(QString, stored);
        QFETCH(QString, action);
        // Two advanced keys are stored, so item 0 of the advanced-key box exists to be picked.
        QVERIFY(COrvaneXML_SeniorKey_AddInfoItem(m_advanced, 1, advancedKey(1, "One")));
        QVERIFY(COrvaneXML_SeniorKey_AddInfoItem(m_advanced, 1, advancedKey(2, "Two")));
        // A macro entry is made with bindKeyToMacro, so key A's entry and profile 1's copy of
        // macro 1 are there together before the failed store.
        if (stored.startsWith(QLatin1String("1/")))
            QVERIFY(bindKeyToMacro(m_default, "1", QByteArray::number(kKeyA), m_macros, "1"));
        else
            QVERIFY(putEntry(m_default, kKeyA, stored));
        DCustomKeysPage host;
        host.setProfileIndex(1);
        host.setProfilePath(m_default);
        host.initPageState(0);
        selectKey(kKeyA);
        host.onCurIndexChanged_Key(function);
        // The action is looked up only inside the page the host shows after the function was
        // chosen.
        QWidget* shown = host.findChild<QStackedWidget*>(QStringLiteral("stackedWidget_Customize"))->currentWidget();
        QSignalSpy messages(&host, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        const QByteArray before = readFileBytes(m_default);
        // Copies of both macros the tests bind, so the check can show that the failed store
        // changed neither.
        const QStringList copiesBefore = copyOf(m_default, "1") + copyOf(m_default, "3");
        const QStringList words = action.split(QLatin1Char(' '));
        {
            // The folder is locked only within this block, for the one action. The lock is
            // released at the block's end, before the checks and before cleanup removes the files.
            LockedFolder lock(m_profile->folder());
            if (!lock.locked())
                QSKIP("This file system cannot lock a folder");
            if (words.at(0) == QLatin1String("pick"))
                pick(shown->findChild<QComboBox*>(words.at(1)), words.at(2).toInt());
            else
                shown->findChild<QRadioButton*>(words.at(1))->click();
        }
        // The host reports a single message for the failed store.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(),
                 QStringLiteral("Setting failed because the profile could not be saved"));
        QCOMPARE(readFileBytes(m_default), before);
        QCOMPARE(keyEntryOf(m_default, kKeyA), stored);
        QCOMPARE(copyOf(m_default, "1") + copyOf(m_default, "3"), copiesBefore);
    }

    // A language change re-sets the texts and keeps what the page shows.
    void macroRetranslateKeepsState()
    {
        // Mode 2, count 12 and macro 3, so every field holds something other than its default.
        QVERIFY(putEntry(m_default, kKeyA, QStringLiteral("1/12/2/3")));
        DMacroCmdPage page;
        page.loadCurrentKeyInfo();
        QSignalSpy saved(&page, &DMacroCmdPage::sigCustomKeyInfoSaveSuccessful);
        // retranslate sets the texts again but keeps the loaded count, mode and macro, and stores
        // nothing.
        page.retranslate();
        QCOMPARE(countField(&page)->text(), QStringLiteral("12"));
        QCOMPARE(checkedMode(&page), QStringLiteral("radioButton_playMany"));
        QCOMPARE(macroBox(&page)->currentText(), QStringLiteral("Third"));
        QCOMPARE(page.findChild<QRadioButton*>(QStringLiteral("radioButton_playKeyPressRelStop"))->text(),
                 QStringLiteral("Continous playback on/off"));
        QCOMPARE(saved.size(), 0);
    }
};

ORVANE_TEST_MAIN(tst_bindingPages)
#include "tst_bindingPages.moc"
