// The key-function pages whose buttons each store one fixed entry
// (shortcuts, mouse, multimedia, disable, keyboard-lighting and side-lighting
// actions, keyboard functions), over the real profile store: what a click
// stores, which button a stored entry checks, what stays hidden, how the
// choices look in every theme, and, in the key customisation page, the
// failure message of a profile that cannot be written and the disable page's
// Cancel.
#include "support/ApplicationSetUp.h"
#include "support/ContrastRatio.h"
#include "support/CurrentProfileLayer.h"
#include "support/LockedFolder.h"
#include "support/RenderedLook.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "app/DThemeRoles.h"
#include "sdk/models/ModelCatalogue.h"
#include "ui/mainwidget/devicePage/keyFunctions/DHotKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyConfigFunctionPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyboardLightCustomEventPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DMouseKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DSideLightCustomEventPage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/widgets/DAppStyle.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>

using namespace StoreTestSupport;

namespace {

// Key A's code; storeOnClick expects the pages' update signal to carry this number ("update 4"),
// and selectKey gives it the name "A".
constexpr int kKeyA = 4;
// Key B holds an entry of its own in storeOnClick, so a click stored for key A can be shown to
// leave another key's entry as it was; selectKey gives it the name "B".
constexpr int kKeyB = 5;

// One page under test, reached through the operations every page offers.
struct Page
{
    // Owns the page, so when a Page goes out of scope at the end of a test row the widget is
    // deleted and the next row starts from a fresh page.
    std::unique_ptr<QWidget> widget;
    // Runs the page's loadCurrentKeyInfo, which reads the current key's entry from the profile and
    // sets the buttons to match it.
    std::function<void()> load;
    // Runs the page's retranslate; hiddenButtons calls it to show that a language change leaves
    // the hidden buttons as they were.
    std::function<void()> retranslate;
};

// Builds a Page for class T, which must offer loadCurrentKeyInfo and retranslate. The two lambdas
// capture the raw pointer, so they may be called only while the returned widget still lives.
template<typename T>
Page make()
{
    auto* page = new T;
    // A page lies in the key tab, whose part of the sheet styles it.
    DAppStyle::style(page, DThemeStyleSheet::Part::Keys);
    // The unique_ptr takes ownership of the page made above, so the lambdas and the owner refer to
    // the same object.
    return {std::unique_ptr<QWidget>(page), [page] { page->loadCurrentKeyInfo(); }, [page] { page->retranslate(); }};
}

// Maps a page class name from the data tables to a fresh Page. Any name that matches none of the
// tests falls through to DKeyConfigFunctionPage, so a misspelt name in a table would quietly test
// that page instead.
Page makePage(const QString& name)
{
    if (name == QLatin1String("DHotKeyPage"))
        return make<DHotKeyPage>();
    if (name == QLatin1String("DMouseKeyPage"))
        return make<DMouseKeyPage>();
    if (name == QLatin1String("DMultimediaPage"))
        return make<DMultimediaPage>();
    if (name == QLatin1String("DKeyDisablePage"))
        return make<DKeyDisablePage>();
    if (name == QLatin1String("DKeyboardLightCustomEventPage"))
        return make<DKeyboardLightCustomEventPage>();
    if (name == QLatin1String("DSideLightCustomEventPage"))
        return make<DSideLightCustomEventPage>();
    return make<DKeyConfigFunctionPage>();
}

// Writes one entry for the key code into the profile at path. The entry reads back through
// keyEntryOf as type/1/paramB/value; for example addEntry(path, kKeyB, "1", "1", "2") reads back
// as "1/1/1/2". Returns false when the store refuses the write, which the callers turn into a
// failed check.
bool addEntry(const QByteArray& path, int key, const QByteArray& type, const QByteArray& paramB,
              const QByteArray& value)
{
    return COrvaneXML_AddProFileMacroWithKeyInfoItem(path, "1", QByteArray::number(key), "K", type, "1", paramB, value);
}

// The checked radio button's name, hidden ones included; empty when none.
QString checkedButton(QWidget* page)
{
    // Every checked button is collected, not only the first, so a page with two checks at once
    // shows as "a+b" and fails the comparison instead of passing on its first check.
    QStringList checked;
    // findChildren searches the whole subtree, so buttons inside nested containers and scroll
    // areas are included.
    for (auto* button : page->findChildren<QRadioButton*>()) {
        if (button->isChecked())
            checked << button->objectName();
    }
    // Joining an empty list gives an empty string, which the data tables use to mean that nothing
    // is checked.
    return checked.join(QLatin1Char('+'));
}

// The most solid colour of `area` of the widget as drawn: the core of its
// text's strokes.
QColor inkIn(QWidget* widget, const QRect& area, const QColor& ground)
{
    // The grab is taken from the top-level window rather than from the widget, so the parents'
    // backgrounds, as drawn behind the text, are part of the image.
    QWidget* top = widget->window();
    // The area is in the widget's own coordinates; mapTo moves its corner into the window's
    // coordinates so that the grab covers the same pixels.
    const QImage image = top->grab(QRect(widget->mapTo(top, area.topLeft()), area.size())).toImage();
    // Starting from the ground colour means an area with no stroke returns the ground itself,
    // which then fails the text contrast check in choicesInEveryTheme.
    QColor ink = ground;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor here = image.pixelColor(x, y);
            // Keeps the pixel with the highest contrast against the ground. Antialiased edge
            // pixels lie between ground and ink, so the search ends on the core colour of the
            // strokes. The comparison is strict, so on a tie the first such pixel in row order
            // wins.
            if (ContrastRatio::contrast(here, ground) > ContrastRatio::contrast(ink, ground))
                ink = here;
        }
    }
    return ink;
}

// Names of the page's radio buttons that are hidden, sorted so that the comparison with the
// tables' sorted lists does not depend on the order of the children.
QStringList hiddenOn(QWidget* page)
{
    QStringList hidden;
    for (auto* button : page->findChildren<QRadioButton*>()) {
        // isHidden is true only for buttons that were hidden themselves, not for those whose
        // parent is hidden, so it gives an answer on a page that was never shown, as in
        // hiddenButtons.
        if (button->isHidden())
            hidden << button->objectName();
    }
    hidden.sort();
    return hidden;
}

} // namespace

// init gives each test function a new current profile and cleanup removes it. The DDataManager
// singleton keeps the device, the current key and the theme from one call to the next, so the
// tests that change the theme or the side light set them back at their end.
class tst_choicePages : public QObject
{
    Q_OBJECT

private:
    // Created again in init and destroyed in cleanup, so each test function writes to a profile
    // file of its own.
    std::unique_ptr<CurrentProfileLayer> m_profile;
    // Path of that profile's file; the pages store into it and the tests read it back with
    // keyEntryOf and readFileBytes.
    QByteArray m_default;

    // Changes both the data manager's theme roles and the application style sheet; both are needed
    // so that the colours checked against themeRoles are the colours actually drawn.
    static void useTheme(int theme)
    {
        DDataManager::getInstance()->loadTheme(theme);
        DAppStyle::apply(theme);
    }

    void selectKey(int key)
    {
        // Makes the key current; the pages load from and store to the current key, and the name is
        // the text that the disable page's label shows.
        DDataManager::getInstance()->setCurrentKey(key, key == kKeyA ? QStringLiteral("A") : QStringLiteral("B"));
    }

private slots:
    // Runs once, before any test function.
    void initTestCase() { prepareApplicationTest(); }

    void init()
    {
        // Each test function gets a fresh profile layer, so the entries written by one test cannot
        // be seen by the next.
        m_profile = std::make_unique<CurrentProfileLayer>();
        // A profile that could not be made fails here, rather than letting later writes fail with
        // messages that are harder to read.
        QVERIFY(m_profile->ready());
        // Every later write and read in the test goes to this path.
        m_default = m_profile->path();
        DDataManager* data = DDataManager::getInstance();
        // Together with the device type and the name below, this fixes which keyboard the pages
        // believe is connected; hiddenButtons changes the type and the name per row.
        data->setMagneticKeyboard(false);
        data->setHidDeviceType(2);
        // A keyboard with a receiver: every keyboard function is offered.
        data->setCurrentDeviceName(QStringLiteral("OV98"));
        // Key A is the current key at the start of every test.
        selectKey(kKeyA);
    }
    // Dropping the layer ends this test's profile before the next init makes another.
    void cleanup() { m_profile.reset(); }

    // Every visible button stores exactly its row, replacing an entry of
    // another type; the key's update comes before the success, and a click
    // on the checked button stores again.
    void storeOnClick_data()
    {
        // Each row gives the page, a button clicked first (empty for none), the button under test,
        // and the entry that key A is expected to hold afterwards, as type/1/paramB/value.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("entry");
        // In the rows that click a button first, that click stores an entry of another type or
        // value, so the button under test starts unchecked and its click has to replace the entry
        // just stored.
        const struct
        {
            const char* page;
            const char* before;
            const char* button;
            const char* entry;
        } rows[] = {
            {"DHotKeyPage", "", "radioButton_CloseWindow", "9/1/1/0"},
            {"DHotKeyPage", "", "radioButton_ShowDesktop", "9/1/1/2"},
            {"DHotKeyPage", "", "radioButton_OpenMyComputer", "9/1/1/3"},
            {"DHotKeyPage", "", "radioButton_LockingComputer", "9/1/1/4"},
            {"DHotKeyPage", "", "radioButton_Copy", "9/1/1/5"},
            {"DHotKeyPage", "", "radioButton_Cut", "9/1/1/6"},
            {"DHotKeyPage", "", "radioButton_Paste", "9/1/1/7"},
            {"DHotKeyPage", "", "radioButton_Find", "9/1/1/8"},
            {"DHotKeyPage", "", "radioButton_CreateNew", "9/1/1/9"},
            {"DHotKeyPage", "", "radioButton_Print", "9/1/1/10"},
            {"DHotKeyPage", "", "radioButton_Save", "9/1/1/11"},
            {"DMouseKeyPage", "", "radioButton_mouseLeft", "4/1/1/0"},
            {"DMouseKeyPage", "", "radioButton_mouseCenter", "4/1/1/1"},
            {"DMouseKeyPage", "", "radioButton_mouseRight", "4/1/1/2"},
            {"DMouseKeyPage", "", "radioButton_mouseScrollUp", "4/1/1/3"},
            {"DMouseKeyPage", "", "radioButton_mouseScrollDown", "4/1/1/4"},
            {"DMouseKeyPage", "", "radioButton_Forward", "4/1/1/5"},
            {"DMouseKeyPage", "", "radioButton_Backward", "4/1/1/6"},
            {"DMultimediaPage", "", "radioButton_volAdd", "3/1/1/0"},
            {"DMultimediaPage", "", "radioButton_volLower", "3/1/1/1"},
            {"DMultimediaPage", "", "radioButton_mute", "3/1/1/2"},
            {"DMultimediaPage", "", "radioButton_playOrPause", "3/1/1/3"},
            {"DMultimediaPage", "", "radioButton_next", "3/1/1/4"},
            {"DMultimediaPage", "", "radioButton_previous", "3/1/1/5"},
            {"DMultimediaPage", "", "radioButton_videoStop", "3/1/1/6"},
            {"DMultimediaPage", "", "radioButton_Player", "3/1/1/8"},
            {"DMultimediaPage", "", "radioButton_Calculator", "3/1/1/9"},
            {"DMultimediaPage", "", "radioButton_Computer", "3/1/1/10"},
            {"DMultimediaPage", "", "radioButton_Browser", "3/1/1/11"},
            {"DMultimediaPage", "", "radioButton_Email", "3/1/1/12"},
            {"DMultimediaPage", "", "radioButton_ScreenBrightnessAdd", "3/1/1/13"},
            {"DMultimediaPage", "", "radioButton_ScreenBrightnessLess", "3/1/1/14"},
            {"DMultimediaPage", "", "radioButton_wwwSearch", "3/1/1/15"},
            {"DKeyDisablePage", "", "pushButton_OK", "5/1/1/-1"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_AllLightList", "20/1/1/2"},
            {"DKeyboardLightCustomEventPage", "radioButton_CloseBackLight", "radioButton_StaticMode", "20/1/1/3"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_BrightnessUp", "21/1/1/0"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_BrightnessDown", "21/1/1/1"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_SpeedAdd", "22/1/1/0"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_SpeedLessen", "22/1/1/1"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_DirectionAddOne", "23/1/1/0"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_DirectionLessenOne", "23/1/1/1"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_DirectionLoop", "23/1/1/2"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_FullColor", "24/1/1/0"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_TopColor", "24/1/1/1"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_BottomColor", "24/1/1/2"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_CloseAll", "26/1/0/0"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_CloseBackLight", "26/1/0/1"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_StopBackLight", "26/1/1/0"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_LightRecording", "27/1/1/0"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_IntoCustomLight01", "25/1/1/0"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_IntoCustomLight02", "25/1/1/1"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_OverallLightList", "20/1/1/0"},
            {"DKeyboardLightCustomEventPage", "", "radioButton_InteractionLightList", "20/1/1/1"},
            {"DSideLightCustomEventPage", "", "radioButton_AllLightList", "30/1/1/2"},
            {"DSideLightCustomEventPage", "", "radioButton_BrightnessUp", "31/1/1/0"},
            {"DSideLightCustomEventPage", "", "radioButton_BrightnessDown", "31/1/1/1"},
            {"DSideLightCustomEventPage", "radioButton_CloseSideLight", "radioButton_SpeedAdd", "32/1/1/0"},
            {"DSideLightCustomEventPage", "", "radioButton_SpeedLessen", "32/1/1/1"},
            {"DSideLightCustomEventPage", "", "radioButton_FullColor", "33/1/1/0"},
            {"DSideLightCustomEventPage", "", "radioButton_TopColor", "33/1/1/1"},
            {"DSideLightCustomEventPage", "", "radioButton_BottomColor", "33/1/1/2"},
            {"DSideLightCustomEventPage", "", "radioButton_CloseSideLight", "34/1/0/2"},
            {"DSideLightCustomEventPage", "", "radioButton_StopSideLight", "34/1/1/0"},
            {"DKeyConfigFunctionPage", "", "radioButton_SwitchLoopWin", "19/1/2/0"},
            {"DKeyConfigFunctionPage", "", "radioButton_LockKeyboard", "19/1/0/0"},
            {"DKeyConfigFunctionPage", "", "radioButton_PowerQuery", "19/1/10/0"},
            {"DKeyConfigFunctionPage", "", "radioButton_USB", "19/1/11/2,0"},
            {"DKeyConfigFunctionPage", "", "radioButton_24G", "19/1/11/1,0"},
            {"DKeyConfigFunctionPage", "", "radioButton_Pattern1", "19/1/11/0,0"},
            {"DKeyConfigFunctionPage", "", "radioButton_Pattern2", "19/1/11/0,1"},
            {"DKeyConfigFunctionPage", "", "radioButton_Pattern3", "19/1/11/0,2"},
        };
        // Rows are named "page button", so a failing row names the exact choice.
        for (const auto& row : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(row.page, row.button)))
                << row.page << row.before << row.button << row.entry;
    }
    void storeOnClick()
    {
        // The page is made by its name through makePage.
        QFETCH(QString, page);
        QFETCH(QString, before);
        QFETCH(QString, button);
        QFETCH(QString, entry);
        // Key A starts with an entry of type 6, a type that none of the rows stores, so every
        // click has to replace an entry of another type.
        QVERIFY(addEntry(m_default, kKeyA, "6", "1", "some text"));
        // Key B's entry is compared unchanged at the end, which shows that a store touches only
        // the current key.
        QVERIFY(addEntry(m_default, kKeyB, "1", "1", "2"));
        Page tested = makePage(page);
        // Loaded before any click, as the page would be when the user opens it.
        tested.load();
        QStringList emitted;
        // String-based connections, spelt with the signal names as the pages declare them; both
        // slots append to the list that m_emitted points at, which keeps the order of the signals.
        connect(tested.widget.get(), SIGNAL(sigShoudUpdateKeyboard(int)), this, SLOT(noteUpdate(int)));
        connect(tested.widget.get(), SIGNAL(sigCustomKeyInfoSaveSuccessful()), this, SLOT(noteSuccess()));
        // The slots record only while this points at the local list.
        m_emitted = &emitted;
        if (!before.isEmpty())
            tested.widget->findChild<QAbstractButton*>(before)->click();
        // Leaves in the list only what the click under test emits.
        emitted.clear();
        auto* clicked = tested.widget->findChild<QAbstractButton*>(button);
        QVERIFY(clicked);
        // A hidden button can still be clicked from code, so this check keeps the table to choices
        // a user can reach.
        QVERIFY(!clicked->isHidden());
        clicked->click();
        // The update for key A (code 4) has to come before the success signal.
        QCOMPARE(emitted, QStringList({QStringLiteral("update 4"), QStringLiteral("success")}));
        QCOMPARE(keyEntryOf(m_default, kKeyA), entry);
        // Key B still holds the entry written above, "1/1/1/2".
        QCOMPARE(keyEntryOf(m_default, kKeyB), QStringLiteral("1/1/1/2"));

        // Clicking the checked button stores the same entry again, once.
        clicked->click();
        // The second click adds one more update and one more success, four signals in all.
        QCOMPARE(emitted.size(), 4);
        QCOMPARE(keyEntryOf(m_default, kKeyA), entry);
        // For example, "9/1/1/5" splits into "9", "1", "1" and "5": field 0 is the type and field
        // 3 is the value.
        const QStringList fields = entry.split(QLatin1Char('/'));
        // The store's count for the entry's type and value, in profile "1", must be 1, so the
        // second click stored the entry again without adding a second copy.
        QCOMPARE(COrvaneXML_GetProFileValueNum(m_default, "1", fields.at(0).toLatin1(), fields.at(3).toLatin1()), 1);
        // Detaches the slots from the local list before it goes out of scope.
        m_emitted = nullptr;
    }

    // What a stored entry checks: nothing for no entry or another type, also
    // right after a key that showed a check; the row's button otherwise; a
    // hidden button for the entries the page keeps hidden. A load never
    // writes the file.
    void loadChecks_data()
    {
        // Each row gives the page, the entry written for key A (an empty type means that none is
        // written), the button expected to be checked, and whether that button is visible.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("paramB");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("visible");
        // The row for the mouse page with value 7, for example, checks radioButton_SniperKey,
        // which the page keeps hidden, so visible is false.
        const struct
        {
            const char* page;
            const char* type;
            const char* paramB;
            const char* value;
            const char* checked;
            bool visible;
        } rows[] = {
            {"DHotKeyPage", "", "", "", "", false},
            {"DHotKeyPage", "3", "1", "0", "", false},
            {"DHotKeyPage", "9", "1", "0", "radioButton_CloseWindow", true},
            {"DHotKeyPage", "9", "1", "9", "radioButton_CreateNew", true},
            {"DHotKeyPage", "9", "1", "10", "radioButton_Print", true},
            {"DHotKeyPage", "9", "1", "1", "", false},
            {"DHotKeyPage", "9", "1", "12", "", false},
            {"DMouseKeyPage", "", "", "", "", false},
            {"DMouseKeyPage", "4", "1", "5", "radioButton_Forward", true},
            {"DMouseKeyPage", "4", "1", "6", "radioButton_Backward", true},
            {"DMouseKeyPage", "4", "1", "7", "radioButton_SniperKey", false},
            {"DMouseKeyPage", "4", "1", "8", "", false},
            {"DMouseKeyPage", "3", "1", "0", "", false},
            {"DMultimediaPage", "3", "1", "11", "radioButton_Browser", true},
            {"DMultimediaPage", "3", "1", "12", "radioButton_Email", true},
            {"DMultimediaPage", "3", "1", "7", "", false},
            {"DMultimediaPage", "3", "1", "16", "", false},
            {"DMultimediaPage", "4", "1", "0", "", false},
            {"DKeyboardLightCustomEventPage", "", "", "", "", false},
            {"DKeyboardLightCustomEventPage", "20", "1", "3", "radioButton_StaticMode", true},
            {"DKeyboardLightCustomEventPage", "21", "1", "2", "", false},
            {"DKeyboardLightCustomEventPage", "25", "1", "1", "radioButton_IntoCustomLight02", true},
            {"DKeyboardLightCustomEventPage", "26", "0", "0", "radioButton_CloseAll", true},
            {"DKeyboardLightCustomEventPage", "26", "0", "1", "radioButton_CloseBackLight", true},
            {"DKeyboardLightCustomEventPage", "26", "1", "7", "radioButton_StopBackLight", true},
            {"DKeyboardLightCustomEventPage", "26", "0", "2", "", false},
            {"DKeyboardLightCustomEventPage", "27", "0", "5", "radioButton_LightRecording", true},
            {"DKeyboardLightCustomEventPage", "30", "1", "2", "", false},
            {"DSideLightCustomEventPage", "", "", "", "", false},
            {"DSideLightCustomEventPage", "30", "1", "2", "radioButton_AllLightList", true},
            {"DSideLightCustomEventPage", "30", "1", "0", "radioButton_OverallLightList", false},
            {"DSideLightCustomEventPage", "33", "1", "1", "radioButton_TopColor", true},
            {"DSideLightCustomEventPage", "34", "0", "0", "radioButton_CloseSideLight", true},
            {"DSideLightCustomEventPage", "34", "0", "1", "radioButton_CloseSideLight", true},
            {"DSideLightCustomEventPage", "34", "0", "2", "radioButton_CloseSideLight", true},
            {"DSideLightCustomEventPage", "34", "1", "2", "radioButton_StopSideLight", true},
            {"DSideLightCustomEventPage", "20", "1", "2", "", false},
            {"DKeyConfigFunctionPage", "", "", "", "", false},
            {"DKeyConfigFunctionPage", "19", "11", "2,1", "radioButton_USB", true},
            {"DKeyConfigFunctionPage", "19", "11", "1,0", "radioButton_24G", true},
            {"DKeyConfigFunctionPage", "19", "11", "0,1", "radioButton_Pattern2", true},
            {"DKeyConfigFunctionPage", "19", "11", "0,3", "", false},
            {"DKeyConfigFunctionPage", "19", "11", "ab,1", "radioButton_Pattern2", true},
            {"DKeyConfigFunctionPage", "19", "11", "2", "", false},
            {"DKeyConfigFunctionPage", "19", "8", "1", "radioButton_FNLayer", false},
            {"DKeyConfigFunctionPage", "19", "0", "5", "radioButton_LockKeyboard", true},
            {"DKeyConfigFunctionPage", "19", "10", "3", "radioButton_PowerQuery", true},
            {"DKeyConfigFunctionPage", "19", "2", "0", "radioButton_SwitchLoopWin", true},
            {"DKeyConfigFunctionPage", "19", "2", "1", "radioButton_LockWin", false},
            {"DKeyConfigFunctionPage", "9", "1", "0", "", false},
        };
        // Rows are named "page type/paramB/value".
        for (const auto& row : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2/%3/%4").arg(row.page, row.type, row.paramB, row.value)))
                << row.page << row.type << row.paramB << row.value << row.checked << row.visible;
    }
    void loadChecks()
    {
        QFETCH(QString, page);
        QFETCH(QString, type);
        QFETCH(QString, paramB);
        QFETCH(QString, value);
        QFETCH(QString, checked);
        QFETCH(bool, visible);
        Page tested = makePage(page);
        // Shown, so that isVisible at the end reflects the button's own hidden state; on a page
        // that was never shown, no button reports itself visible.
        tested.widget->show();
        // Key B shows a check first, from the page's own first button.
        selectKey(kKeyB);
        tested.load();
        const QList<QRadioButton*> buttons = tested.widget->findChildren<QRadioButton*>();
        QRadioButton* first = nullptr;
        // Looks for the first button a user could click; hidden buttons are passed over.
        for (QRadioButton* button : buttons) {
            if (!button->isHidden()) {
                first = button;
                break;
            }
        }
        // Each tested page has at least one visible radio button.
        QVERIFY(first);
        // Stores an entry for key B and checks that button.
        first->click();
        // Confirms that a check is really present before key A's load.
        QVERIFY(!checkedButton(tested.widget.get()).isEmpty());

        // Rows with an empty type leave key A without an entry.
        if (!type.isEmpty())
            QVERIFY(addEntry(m_default, kKeyA, type.toLatin1(), paramB.toLatin1(), value.toLatin1()));
        // Taken after the setup write, so the comparison at the end covers only the load for key
        // A.
        const QByteArray before = readFileBytes(m_default);
        selectKey(kKeyA);
        tested.load();
        QCOMPARE(checkedButton(tested.widget.get()), checked);
        if (!checked.isEmpty())
            QCOMPARE(tested.widget->findChild<QRadioButton*>(checked)->isVisible(), visible);
        // Loading must leave the profile file byte for byte as it was.
        QCOMPARE(readFileBytes(m_default), before);
    }

    // Buttons the pages keep hidden, and the keyboard functions that follow
    // the keyboard loaded (device type and catalogue model) at every load;
    // language and theme change none of it.
    void hiddenButtons_data()
    {
        // Each row gives the page, the device types and the models loaded in turn, and the sorted
        // names of the buttons expected to be hidden after the last load.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QList<int>>("deviceTypes");
        QTest::addColumn<QStringList>("models"); // loaded in turn with the device types
        QTest::addColumn<QStringList>("hidden");
        // Hidden on the key function page for every device and model in this table; the list is
        // already in sorted order.
        const QStringList alwaysHidden = {"radioButton_DefaultLayer", "radioButton_FN1Layer", "radioButton_FNLayer",
                                          "radioButton_LockWin", "radioButton_UnlockWin"};
        // Those, plus the connection switching and the power query buttons, which are hidden on
        // keyboards the table treats as having no connections; sorted to match the order of
        // hiddenOn.
        QStringList withoutConnections
            = alwaysHidden + QStringList{"radioButton_24G",      "radioButton_Pattern1",   "radioButton_Pattern2",
                                         "radioButton_Pattern3", "radioButton_PowerQuery", "radioButton_USB"};
        withoutConnections.sort();
        // OV98 is also the model set in init.
        const QStringList wireless = {"OV98"};
        QTest::newRow("mouse") << "DMouseKeyPage" << QList<int>{2} << wireless << QStringList{"radioButton_SniperKey"};
        QTest::newRow("side light") << "DSideLightCustomEventPage" << QList<int>{2} << wireless
                                    << QStringList{"radioButton_InteractionLightList", "radioButton_OverallLightList"};
        QTest::newRow("keyboard light") << "DKeyboardLightCustomEventPage" << QList<int>{2} << wireless
                                        << QStringList();
        QTest::newRow("shortcuts") << "DHotKeyPage" << QList<int>{2} << wireless << QStringList();
        QTest::newRow("multimedia") << "DMultimediaPage" << QList<int>{2} << wireless << QStringList();
        QTest::newRow("key config, type 2") << "DKeyConfigFunctionPage" << QList<int>{2} << wireless << alwaysHidden;
        // Rows with two loads show that the page works out its hidden set again at each load; for
        // example, type 4 with OV68M and then type 3 with OV84W ends with only alwaysHidden.
        QTest::newRow("key config, type 3 after 4")
            << "DKeyConfigFunctionPage" << QList<int>{4, 3} << QStringList{"OV68M", "OV84W"} << alwaysHidden;
        QTest::newRow("key config, type 4")
            << "DKeyConfigFunctionPage" << QList<int>{2, 4} << QStringList{"OV98", "OV68M"} << withoutConnections;
        QTest::newRow("key config, type 5")
            << "DKeyConfigFunctionPage" << QList<int>{5} << QStringList{"OV68"} << withoutConnections;
        QTest::newRow("key config, type 2 without a receiver")
            << "DKeyConfigFunctionPage" << QList<int>{2} << QStringList{"OV84"} << alwaysHidden;
        QTest::newRow("key config, without a receiver after one with")
            << "DKeyConfigFunctionPage" << QList<int>{3, 3} << QStringList{"OV84W", "OV104"} << alwaysHidden;
        QTest::newRow("key config, type 5 after 2")
            << "DKeyConfigFunctionPage" << QList<int>{2, 5} << QStringList{"OV84", "OV68"} << withoutConnections;
        // An empty model name still hides only the buttons that are hidden for every device.
        QTest::newRow("key config, no model")
            << "DKeyConfigFunctionPage" << QList<int>{2} << QStringList{""} << alwaysHidden;
        // Connection switching and the power query everywhere but on the
        // magnetic-switch keyboards and OV68 (none of the catalogue is
        // marked as having only its cable).
        const QStringList withoutConnectionModels = {"OV61M", "OV68M", "OV82M", "OV98M", "OV104M", "OV68"};
        // One row per catalogue model, loaded with that model's own layout device type.
        for (const ModelInfo& model : ModelCatalogue::instance().models()) {
            QTest::addRow("key config on %s", qPrintable(model.code))
                << "DKeyConfigFunctionPage" << QList<int>{model.layoutDeviceType} << QStringList{model.code}
                << (withoutConnectionModels.contains(model.code) ? withoutConnections : alwaysHidden);
        }
    }
    void hiddenButtons()
    {
        QFETCH(QString, page);
        QFETCH(QList<int>, deviceTypes);
        QFETCH(QStringList, models);
        QFETCH(QStringList, hidden);
        // Each device type is paired with the model at the same index.
        QCOMPARE(models.size(), deviceTypes.size());
        Page tested = makePage(page);
        // Only the last load decides the expected hidden set; the earlier ones set up the state it
        // must recompute from.
        for (int i = 0; i < deviceTypes.size(); ++i) {
            DDataManager::getInstance()->setHidDeviceType(deviceTypes[i]);
            DDataManager::getInstance()->setCurrentDeviceName(models[i]);
            tested.load();
        }
        // Checked before the language and theme change, then again after them.
        QCOMPARE(hiddenOn(tested.widget.get()), hidden);
        tested.retranslate();
        // Theme 1 is applied, and theme 0 is restored afterwards so that later tests start from
        // theme 0.
        useTheme(1);
        QCOMPARE(hiddenOn(tested.widget.get()), hidden);
        useTheme(0);
    }

    // The disable page's label shows the key loaded last, also after a
    // language change; Cancel stores nothing.
    void disableLabelAndCancel()
    {
        // Key A has an entry, so the first load shows it; the label then has to follow key B,
        // which is loaded after it.
        QVERIFY(addEntry(m_default, kKeyA, "3", "1", "2"));
        DKeyDisablePage page;
        // The spies count the Cancel signal and any success signal from the page.
        QSignalSpy cancelled(&page, &DKeyDisablePage::sigClickedCancel);
        QSignalSpy saved(&page, &DKeyDisablePage::sigCustomKeyInfoSaveSuccessful);
        page.loadCurrentKeyInfo();
        selectKey(kKeyB);
        page.loadCurrentKeyInfo();
        auto* label = page.findChild<QLabel*>(QStringLiteral("label_KeyChar"));
        // Shows the name that selectKey gave to key B.
        QCOMPARE(label->text(), QStringLiteral("B"));
        page.retranslate();
        // retranslate must not reset the label to a text of its own.
        QCOMPARE(label->text(), QStringLiteral("B"));
        // Snapshot taken just before Cancel.
        const QByteArray before = readFileBytes(m_default);
        page.findChild<QPushButton*>(QStringLiteral("pushButton_Cancel"))->click();
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(saved.size(), 0);
        // Cancel emits its signal once, stores nothing and leaves the file as it was.
        QCOMPARE(readFileBytes(m_default), before);
    }

    // In every theme a page's choices show which one is taken: the taken
    // one's text in the accent and its ring filled, the others' rings drawn;
    // text and rings read on the page as drawn.
    void choicesInEveryTheme_data()
    {
        // Each row is one page in one of the four themes, numbered 0 to 3.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("theme");
        // The disable page is not listed here.
        for (const char* page : {"DHotKeyPage", "DMouseKeyPage", "DMultimediaPage", "DKeyboardLightCustomEventPage",
                                 "DSideLightCustomEventPage", "DKeyConfigFunctionPage"}) {
            for (int theme = 0; theme < 4; ++theme)
                QTest::addRow("%s theme %d", page, theme) << QString::fromLatin1(page) << theme;
        }
    }
    void choicesInEveryTheme()
    {
        QFETCH(QString, page);
        QFETCH(int, theme);
        // The theme is set before the page is made, so the page is styled in it from the start.
        useTheme(theme);
        Page tested = makePage(page);
        tested.load();
        // Gives the page room to lay out its choices.
        tested.widget->resize(900, 300);
        tested.widget->show();
        // Grabbing the window and reading its pixels need the window to be exposed.
        QVERIFY(QTest::qWaitForWindowExposed(tested.widget.get()));
        QList<QRadioButton*> shown;
        for (QRadioButton* button : tested.widget->findChildren<QRadioButton*>()) {
            if (button->isVisible())
                shown << button;
        }
        // At least two visible choices are needed, so that both a taken one and an untaken one are
        // checked.
        QVERIFY(shown.size() >= 2);
        // setChecked changes the look without a click, so no store signal is emitted.
        shown.first()->setChecked(true);
        const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
        QStringList faults;
        // Faults are collected, so one run reports every button instead of stopping at the first.
        for (QRadioButton* button : qAsConst(shown)) {
            const bool taken = button == shown.first();
            // The colour drawn behind the button; the text, the ring and the ring's centre are all
            // measured against it.
            const QColor ground = RenderedLook::background(button);
            QStyleOptionButton option;
            option.initFrom(button);
            // The text colour is the most solid colour in the contents rectangle, the part of the
            // button that holds its text.
            const QColor text = inkIn(
                button, button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button), ground);
            // Must equal the theme's role exactly: AccentText for the taken choice, Text for the
            // others.
            if (text != roles.color(taken ? DThemeRoles::AccentText : DThemeRoles::Text))
                faults << button->objectName() + QStringLiteral(": text ") + text.name();
            // The text must reach the kText contrast against the ground it is drawn on.
            if (ContrastRatio::contrast(text, ground) < ContrastRatio::kText)
                faults << button->objectName() + QStringLiteral(": text on ground ")
                              + QString::number(ContrastRatio::contrast(text, ground));
            // The indicator's rectangle; its centre and a point one pixel inside its left edge are
            // sampled.
            const QRect ring = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
            const QColor centre = RenderedLook::pixel(button, ring.center());
            // Taken at the vertical middle of the ring, one pixel in from its left side, where the
            // ring's stroke lies; the ring must reach the kLarge contrast.
            const QColor edge = RenderedLook::pixel(button, QPoint(ring.left() + 1, ring.center().y()));
            if (ContrastRatio::contrast(edge, ground) < ContrastRatio::kLarge)
                faults << button->objectName() + QStringLiteral(": ring ") + edge.name() + QStringLiteral(" on ")
                              + ground.name();
            // The centre's contrast is used only for the taken choice.
            const double fill = ContrastRatio::contrast(centre, ground);
            // A taken choice needs a filled centre of at least kLarge contrast; an untaken one
            // needs a centre equal to the ground, that is, an empty ring.
            if (taken ? fill < ContrastRatio::kLarge : centre != ground)
                faults << button->objectName() + QStringLiteral(": centre ") + centre.name() + QStringLiteral(" on ")
                              + ground.name();
        }
        // Resets the theme before the verdict, so a failing row does not leave the next one in
        // this theme.
        useTheme(0);
        // Reports every fault found, one per line.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // In the key customisation page: a store the profile cannot take gives
    // the failure message, no success, the file as it was and the buttons
    // showing what is stored.
    void failedStore_data()
    {
        // Each row gives the function index that opens the page, the entry stored for key A
        // beforehand, the button that entry checks, and the button clicked while the profile's
        // folder is locked. In the disable row nothing is checked.
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("clicked");
        QTest::newRow("shortcuts") << 9 << "9/1/1/5"
                                   << "radioButton_Copy"
                                   << "radioButton_Paste";
        QTest::newRow("mouse") << 3 << "4/1/1/0"
                               << "radioButton_mouseLeft"
                               << "radioButton_mouseRight";
        QTest::newRow("multimedia") << 6 << "3/1/1/2"
                                    << "radioButton_mute"
                                    << "radioButton_Player";
        QTest::newRow("disable") << 5 << "3/1/1/2"
                                 << ""
                                 << "pushButton_OK";
        QTest::newRow("keyboard light") << 20 << "26/1/1/0"
                                        << "radioButton_StopBackLight"
                                        << "radioButton_CloseAll";
        QTest::newRow("side light") << 30 << "34/1/0/2"
                                    << "radioButton_CloseSideLight"
                                    << "radioButton_StopSideLight";
        QTest::newRow("key config") << 19 << "19/1/11/0,2"
                                    << "radioButton_Pattern3"
                                    << "radioButton_USB";
    }
    void failedStore()
    {
        QFETCH(int, function);
        QFETCH(QString, stored);
        QFETCH(QString, checked);
        QFETCH(QString, clicked);
        const QStringList fields = stored.split(QLatin1Char('/'));
        // The stored entry is split into its fields: "19/1/11/0,2", for example, becomes type
        // "19", paramB "11" and value "0,2".
        QVERIFY(addEntry(m_default, kKeyA, fields.at(0).toLatin1(), fields.at(2).toLatin1(), fields.at(3).toLatin1()));
        // Turned on for this test and turned off again at its end.
        DDataManager::getInstance()->setHasSideLight(true);
        // The host is given profile 1 and this test's file before initPageState, so its pages load
        // from and store to the fresh profile.
        DCustomKeysPage host;
        host.setProfileIndex(1);
        host.setProfilePath(m_default);
        host.initPageState(0);
        selectKey(kKeyA);
        // Opens the page for the row's function, the same way a choice in the host's list would.
        host.onCurIndexChanged_Key(function);
        // The page now shown in the stack is the one the click goes to.
        auto* shown = host.findChild<QStackedWidget*>(QStringLiteral("stackedWidget_Customize"))->currentWidget();
        // Before the failure, the page shows what is stored.
        QCOMPARE(checkedButton(shown), checked);
        QSignalSpy messages(&host, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        // Snapshot taken before the click that cannot be stored.
        const QByteArray before = readFileBytes(m_default);
        {
            // The folder stays locked while the lock object lives and is unlocked at the end of
            // this block, before the checks read the file.
            LockedFolder lock(m_profile->folder());
            // Some file systems cannot lock a folder, so the test is skipped on them.
            if (!lock.locked())
                QSKIP("This file system cannot lock a folder");
            shown->findChild<QAbstractButton*>(clicked)->click();
        }
        // One message, and no other, for the failed store.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(),
                 QStringLiteral("Setting failed because the profile could not be saved"));
        // The failed store leaves the file byte for byte as it was and the entry unchanged.
        QCOMPARE(readFileBytes(m_default), before);
        QCOMPARE(keyEntryOf(m_default, kKeyA), stored);
        // The buttons return to the stored choice rather than keeping the clicked one.
        QCOMPARE(checkedButton(shown), checked);
        DDataManager::getInstance()->setHasSideLight(false);
    }

    // Cancel on the disable page opens the Default page, also when no key
    // is selected any more.
    void disableCancelOpensDefault()
    {
        DCustomKeysPage host;
        // Set up as in failedStore, so the disable page stores into this test's profile.
        host.setProfileIndex(1);
        host.setProfilePath(m_default);
        host.initPageState(0);
        selectKey(kKeyA);
        // Index 5 opens the disable page, as the next check confirms.
        host.onCurIndexChanged_Key(5);
        auto* stack = host.findChild<QStackedWidget*>(QStringLiteral("stackedWidget_Customize"));
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_Disable"));
        // With no current key, Cancel still has to switch the page.
        DDataManager::getInstance()->clearCurrentKey();
        const QByteArray before = readFileBytes(m_default);
        stack->currentWidget()->findChild<QPushButton*>(QStringLiteral("pushButton_Cancel"))->click();
        // Cancel switches the stack back to the Default page.
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_Default"));
        // Cancel stores nothing, even after the switch.
        QCOMPARE(readFileBytes(m_default), before);
    }

    // The choices of a key function's page are all in view the first time
    // the page shows, in every language, also after the key page was drawn
    // while the page was still hidden (a fading message or a pop-up's shadow
    // draws it so), when its widgets had only the sizes they were made with.
    void choicesInViewAtFirstShow_data()
    {
        // Each row gives the function index, the name of the page it opens, the number of visible
        // choices expected, the language, and whether the key page is drawn while the function's
        // page is still hidden.
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("choices");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("drawnHidden");
        // In French the lighting actions take two columns, in the others
        // three; in Russian and Spanish the macro's play types take one.
        const struct
        {
            int function;
            const char* page;
            int choices;
            // The languages this page's row is run in.
            QStringList languages;
        } pages[] = {
            {20, "DKeyboardLightCustomEventPage", 20, {"English", "German", "French"}},
            {1, "DMacroCmdPage", 4, {"English", "German", "Russian", "Spanish", "Portugal"}},
        };
        // One row for each page, language and drawing case: with three and five languages, that
        // makes sixteen rows.
        for (const auto& page : pages) {
            for (const QString& language : page.languages) {
                for (bool drawnHidden : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(QLatin1String(page.page), language,
                                                      drawnHidden ? "drawn while hidden" : "shown at once")))
                        << page.function << page.page << page.choices << language << drawnHidden;
            }
        }
    }
    void choicesInViewAtFirstShow()
    {
        QFETCH(int, function);
        QFETCH(QString, page);
        QFETCH(int, choices);
        QFETCH(QString, language);
        QFETCH(bool, drawnHidden);
        // Installed only for the languages other than English; English uses the texts built into
        // the code.
        QTranslator translator;
        if (language != QLatin1String("English"))
            QVERIFY(installTranslation(translator, language));
        // The theme's sheet gives the texts their font, and with it their
        // widths.
        useTheme(0);
        // retranslate is called before the profile setup, so the host's texts come from the
        // installed translation.
        DCustomKeysPage host;
        host.retranslate();
        host.setProfileIndex(1);
        host.setProfilePath(m_default);
        host.initPageState(0);
        // A fixed size, so the space for the choices is the same in every language.
        host.resize(1030, 251);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Renders the host while the function's page is still hidden, the case the existing
        // comment above the test describes.
        if (drawnHidden)
            host.grab();
        selectKey(kKeyA);
        // Opens the function's page for key A.
        host.onCurIndexChanged_Key(function);
        auto* shown = host.findChild<QWidget*>(page);
        QVERIFY(shown);
        // Retried, because the page may become visible only after queued events are handled.
        QTRY_VERIFY(shown->isVisible());
        // The page's scroll area; the choices lie in its widget.
        auto* area = shown->findChild<QScrollArea*>();
        QList<QRadioButton*> actions;
        for (QRadioButton* button : shown->findChildren<QRadioButton*>()) {
            if (!button->isHidden())
                actions << button;
        }
        // Counts the choices that are not hidden, so that a choice which is missing or hidden by
        // mistake fails the count.
        QCOMPARE(actions.size(), choices);
        // Measured once the layouts that showing the page asked for are done,
        // and those that they ask for in turn (the view's scroll bars come
        // and go with the list's size): until then the list keeps the width
        // it had while hidden.
        for (int round = 0; round < 4; ++round)
            QCoreApplication::sendPostedEvents();
        // The list is as wide as its view at the most, every choice lies
        // within it, and the first one within the view.
        QTRY_VERIFY2(area->widget()->width() <= area->viewport()->width(), "the list is wider than its view");
        // Each choice's rectangle, in the list's coordinates, must lie inside the list; retried
        // until the layouts have settled.
        QTRY_VERIFY2(std::all_of(actions.cbegin(), actions.cend(),
                                 [area](QRadioButton* button) {
                                     // Mapping the button's origin gives its top-left corner in
                                     // the list's coordinates; together with its size, that is its
                                     // rectangle there.
                                     return area->widget()->rect().contains(
                                         QRect(button->mapTo(area->widget(), QPoint()), button->size()));
                                 }),
                     "a choice lies outside the list");
        // The viewport's own rectangle, starting at 0,0, is the part of the list that can be seen
        // without scrolling.
        const QRect view = area->viewport()->rect();
        // The first choice must be fully in view without scrolling.
        QVERIFY(view.contains(QRect(actions.first()->mapTo(area->viewport(), QPoint()), actions.first()->size())));
    }

public slots:
    // Records "update <key>" in the order the signal arrives; does nothing when no list is
    // attached.
    void noteUpdate(int key)
    {
        if (m_emitted)
            *m_emitted << QStringLiteral("update %1").arg(key);
    }
    // Records "success" after any update already recorded; does nothing when no list is attached.
    void noteSuccess()
    {
        if (m_emitted)
            *m_emitted << QStringLiteral("success");
    }

private:
    // Points at storeOnClick's local list only while that test runs, and is null at all other
    // times.
    QStringList* m_emitted = nullptr;
};

ORVANE_TEST_MAIN(tst_choicePages)
#include "tst_choicePages.moc"
