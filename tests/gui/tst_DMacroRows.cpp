// The two rows of the macro editor: a macro of the list with its menu and
// its rename in place, and one event of the macro on show.
#include "support/ApplicationSetUp.h"
#include "support/ContrastRatio.h"
#include "support/PointerHover.h"
#include "support/RenderedLook.h"
#include "support/SelectedRowOutline.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"
#include "support/ThemeUnderTest.h"

#include "app/DDataManager.h"
#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/macroMenuToolWidget.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/DAppStyle.h"
#include "ui/widgets/DThemeIcons.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace StoreTestSupport;

namespace {

// Looks a child up by object name among all descendants and stops the whole run with qFatal when
// it is absent. A renamed widget in a form therefore fails loudly here instead of handing a null
// pointer to the checks. When names repeat, it takes the first match findChild meets.
template<typename T>
T* child(QWidget& widget, const char* name)
{
    T* found = widget.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Reads the text of a named label in an event row; the delay and explain cells are filled from
// setData.
QString shown(DCatchKeyAndMouseItem& row, const char* name)
{
    return child<QLabel>(row, name)->text();
}

// An icon button as it is drawn.
QImage drawn(QWidget* button)
{
    // Polishing first applies the style sheet before the grab, so the picture holds the sheet's
    // border image rather than the bare button.
    button->ensurePolished();
    // Both sides of an icon comparison go through this conversion, so QImage equality compares
    // pixels in one format instead of failing on a format difference alone.
    return button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A button of that size drawn with the theme's copy of the icon `name`.
QImage drawnIcon(const QString& name, const QSize& size)
{
    // Builds a separate button of the given size whose sheet points at the named image among the
    // macro images. The sheet is passed through DThemeIcons::restyle with the current Text and
    // AccentText colours, and the result is what a row's button should look like when it shows
    // that icon.
    const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
    QPushButton reference;
    reference.resize(size);
    reference.setStyleSheet(
        DThemeIcons::restyle(QStringLiteral("QPushButton{border-image:url(:/images/macro/%1.png);}").arg(name),
                             roles.color(DThemeRoles::Text), roles.color(DThemeRoles::AccentText)));
    return drawn(&reference);
}

} // namespace

// Checks the two row widgets of the macro editor: DCatchKeyAndMouseItem for one recorded event and
// DMacroListItem for one macro. Each test finds the parts by object name, then compares drawn
// pixels, theme colours, label texts, signal arguments and the XML file a rename writes. Many
// slots come paired with a _data table, and QtTest runs the slot once per table row.
class tst_DMacroRows : public QObject
{
    Q_OBJECT

private:
    // Holds the XML files of the rename tests; it lives as long as the test object, and
    // QTemporaryDir removes it with its contents when destroyed.
    QTemporaryDir m_dir;

private slots:
    // QtTest calls this once before the first test slot, so the application setup is in place for
    // every row widget built below.
    void initTestCase() { prepareApplicationTest(); }

    // Each row gives the event's type and direction text and the icons the two buttons must then
    // show. "form" means the direction button keeps the look it had before setData.
    void eventIcons_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("explain");
        QTest::addColumn<QString>("kindIcon");
        QTest::addColumn<QString>("directionIcon");

        // Down gives the Sel direction icon and up the Def one, for either type.
        QTest::newRow("key down") << "key"
                                  << "down"
                                  << "keyboardSel"
                                  << "keyDownSel";
        QTest::newRow("key up") << "key"
                                << "up"
                                << "keyboardSel"
                                << "keyUpDef";
        QTest::newRow("mouse down") << "mouse"
                                    << "down"
                                    << "mouseSel"
                                    << "keyDownSel";
        QTest::newRow("mouse up") << "mouse"
                                  << "up"
                                  << "mouseSel"
                                  << "keyUpDef";
        // The icons compare exactly: anything else is time, the direction as
        // the form left it.
        QTest::newRow("capital M") << "Mouse"
                                   << "down"
                                   << "timeSel"
                                   << "form";
        // Only the exact words key and mouse pick a kind icon, so a type that merely contains
        // mouse draws the time icon.
        QTest::newRow("mouse inside a longer type") << "mouses"
                                                    << "down"
                                                    << "timeSel"
                                                    << "form";
        // The direction is matched with case too, so Down leaves the form's icon in place while
        // the kind still reads as a key.
        QTest::newRow("key with another direction") << "key"
                                                    << "Down"
                                                    << "keyboardSel"
                                                    << "form";
    }
    // Draws the two icon buttons after setData and compares them with reference buttons of the
    // same size drawn from the expected image. The test therefore checks pixels rather than any
    // property naming the icon.
    void eventIcons()
    {
        QFETCH(QString, type);
        QFETCH(QString, explain);
        QFETCH(QString, kindIcon);
        QFETCH(QString, directionIcon);
        // The constructor's argument is the row's mark, which setData leaves alone.
        DCatchKeyAndMouseItem row(QStringLiteral("4"));
        // A row lies in the macro editor, whose part of the sheet styles it.
        DAppStyle::style(&row, DThemeStyleSheet::Part::Macro);
        auto* kind = child<QPushButton>(row, "pushButton_EventSelect");
        auto* direction = child<QPushButton>(row, "pushButton_EventStatus");
        // Grabbed before setData, this is the direction button as the form and the sheet left it,
        // the baseline for rows whose direction is not matched.
        const QImage formDirection = drawn(direction);
        // The arguments are delay, type, key code, code name and explain, in the order the click
        // signal repeats them in eventTexts.
        row.setData(10, type, 4, QStringLiteral("A"), explain);
        QCOMPARE(drawn(kind), drawnIcon(kindIcon, kind->size()));
        if (directionIcon == QLatin1String("form")) {
            QCOMPARE(drawn(direction), formDirection);
            // The form's own direction look is the keyUpDef icon, so an unmatched direction draws
            // the same as up.
            QCOMPARE(drawn(direction), drawnIcon(QStringLiteral("keyUpDef"), direction->size()));
        } else {
            QCOMPARE(drawn(direction), drawnIcon(directionIcon, direction->size()));
        }
    }

    // Each row is a stored event and what the row's two labels must show for it. The first label
    // shows the delay with an MS suffix. The second shows the key's name or, for mouse events, a
    // button text chosen from the code name.
    void eventTexts_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<QString>("codeName");
        QTest::addColumn<QString>("delayText");
        QTest::addColumn<QString>("text");

        // A key name built from UTF-8 bytes reaches the label unchanged.
        QTest::newRow("key label") << 120 << "key" << 51 << QString::fromUtf8("\xC3\x96") << "120 MS"
                                   << QString::fromUtf8("\xC3\x96");
        QTest::newRow("left button") << 0 << "mouse" << 513
                                     << "Left Click"
                                     << "0 MS"
                                     << "Left Click";
        // The code name is searched for Left before Right, so "Right or Left" shows Left Click.
        QTest::newRow("left wins over right") << 5 << "mouse" << 513
                                              << "Right or Left"
                                              << "5 MS"
                                              << "Left Click";
        QTest::newRow("middle button") << 5 << "mouse" << 513
                                       << "Center Click"
                                       << "5 MS"
                                       << "Center Click";
        QTest::newRow("right button") << 5 << "mouse" << 513
                                      << "Right Click"
                                      << "5 MS"
                                      << "Right Click";
        // The search is case-sensitive: "left click" matches no side and the label stays empty,
        // though the click signal still carries the name as given.
        QTest::newRow("side in lower case") << 5 << "mouse" << 513
                                            << "left click"
                                            << "5 MS"
                                            << "";
        QTest::newRow("mouse inside a longer type") << 5 << "mouses" << 513
                                                    << "Right Click"
                                                    << "5 MS"
                                                    << "Right Click";
        // Mouse with a capital is not the mouse type, so its name is shown verbatim like a key's
        // rather than reduced to Left Click.
        QTest::newRow("capital M is no mouse") << 5 << "Mouse" << 513
                                               << "Left Click x"
                                               << "5 MS"
                                               << "Left Click x";
        // The delay is printed as given, sign included.
        QTest::newRow("negative delay") << -20 << "key" << 4
                                        << "A"
                                        << "-20 MS"
                                        << "A";
        // A key stored without a code, as recordings once kept a key the
        // maps did not know: the keyboard gets nothing for it.
        QTest::newRow("key without a code") << 40 << "key" << -1 << ""
                                            << "40 MS"
                                            << "Unknown key";
        QTest::newRow("key without a code, named") << 40 << "key" << -1 << "A"
                                                   << "40 MS"
                                                   << "Unknown key";
        // For keys, codes 0 and 255 keep the name, as this row and the next bound them; -1, 256
        // and 513 show Unknown key instead.
        QTest::newRow("key of code 0") << 40 << "key" << 0 << "A"
                                       << "40 MS"
                                       << "A";
        QTest::newRow("key of the last usage") << 40 << "key" << 255 << "A"
                                               << "40 MS"
                                               << "A";
        // A code past the usages, from a file edited by hand: the keyboard
        // gets a pause that presses nothing, so the name would mislead.
        QTest::newRow("key past the usages") << 40 << "key" << 256 << "A"
                                             << "40 MS"
                                             << "Unknown key";
        QTest::newRow("key far past the usages") << 40 << "key" << 513 << "A"
                                                 << "40 MS"
                                                 << "Unknown key";
        // A negative code does not affect mouse rows: the side still comes from the name.
        QTest::newRow("button with a negative code") << 40 << "mouse" << -1 << "Left Click"
                                                     << "40 MS"
                                                     << "Left Click";
    }
    // Sets one event, then checks both labels and the explanatory tooltip. It also checks that a
    // plain left click emits sigKeyOrMouseEventClick once with the five values as strings,
    // unchanged by what the labels show. For example, the row "key without a code" reads Unknown
    // key yet sends "-1" and an empty name.
    void eventTexts()
    {
        QFETCH(int, delay);
        QFETCH(QString, type);
        QFETCH(int, keyCode);
        QFETCH(QString, codeName);
        QFETCH(QString, delayText);
        QFETCH(QString, text);
        DCatchKeyAndMouseItem row(QStringLiteral("9"));
        row.setData(delay, type, keyCode, codeName, QStringLiteral("down"));
        QCOMPARE(shown(row, "label_DelayTime"), delayText);
        QCOMPARE(shown(row, "label_CatchEventExplain"), text);
        // Why an unknown key is shown so, on hovering; nothing for the others.
        QCOMPARE(child<QLabel>(row, "label_CatchEventExplain")->toolTip(),
                 text == QLatin1String("Unknown key") ? QStringLiteral("This key cannot be sent to the keyboard")
                                                      : QString());
        // The values are kept as given, the mark as constructed: a click
        // hands them to the editor.
        QCOMPARE(row.getMark(), QStringLiteral("9"));
        QSignalSpy clicked(&row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick);
        // The click goes to the row itself, not to one of its children.
        QTest::mouseClick(&row, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0),
                 (QVariantList{QString::number(delay), type, QString::number(keyCode), codeName,
                                QStringLiteral("down")}));
        QCOMPARE(row.getOperateExplain(), QStringLiteral("down"));
    }

    // look selects the call sequence in eventLooks: 0 highlights, 1 selects, 2 highlights then
    // clears it, 3 selects then clears it. The flags say whether the selected background and the
    // accent text colour are expected afterwards.
    void eventLooks_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<bool>("selectedBackground");
        QTest::addColumn<bool>("selectedText");

        // Highlighting takes the selected fill but keeps the ordinary text colour; only selection
        // also switches the text.
        QTest::newRow("highlighted") << 0 << true << false;
        QTest::newRow("selected") << 1 << true << true;
        QTest::newRow("highlight taken off") << 2 << false << false;
        QTest::newRow("selection taken off") << 3 << false << false;
    }
    // Compares the rendered background of frame and frame_2 and the text colour of both labels
    // with the theme roles. This shows the row's look follows setHighlighted and setSelected both
    // on and off.
    void eventLooks()
    {
        QFETCH(int, look);
        QFETCH(bool, selectedBackground);
        QFETCH(bool, selectedText);
        const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
        DCatchKeyAndMouseItem row(QStringLiteral("1"));
        // A row lies in the macro editor, whose part of the sheet styles it.
        DAppStyle::style(&row, DThemeStyleSheet::Part::Macro);
        row.setData(1, QStringLiteral("key"), 4, QStringLiteral("A"), QStringLiteral("down"));
        // The row is given a real size before its cells are inspected.
        row.resize(420, 46);
        if (look == 0)
            row.setHighlighted(true);
        else if (look == 1)
            row.setSelected(true);
        else if (look == 2) {
            row.setHighlighted(true);
            row.setHighlighted(false);
        } else {
            row.setSelected(true);
            row.setSelected(false);
        }
        // Selected rows use MacroRowSelected, others MacroCenter, the same pair delayReadsOnItsRow
        // checks in pixels.
        const QColor background
            = roles.color(selectedBackground ? DThemeRoles::MacroRowSelected : DThemeRoles::MacroCenter);
        QCOMPARE(RenderedLook::background(child<QWidget>(row, "frame")).name(), background.name());
        // The delay's cell lets the row show through.
        QCOMPARE(RenderedLook::background(child<QWidget>(row, "frame_2")).name(), background.name());
        const QColor text = roles.color(selectedText ? DThemeRoles::AccentText : DThemeRoles::MacroRowText);
        for (const char* label : {"label_DelayTime", "label_CatchEventExplain"})
            QCOMPARE(RenderedLook::text(child<QWidget>(row, label)).name(), text.name());
    }

    // The delay's cell shows the row's own colour behind it, in every theme
    // and selected or not, and the delay reads on it.
    void delayReadsOnItsRow_data()
    {
        // The int is the theme handed to ThemeUnderTest::Scope; the array only names the rows,
        // eight in all.
        QTest::addColumn<int>("theme");
        QTest::addColumn<bool>("selected");
        const char* themes[] = {"dark", "light", "blue", "pink"};
        for (int theme = 0; theme < 4; ++theme) {
            QTest::addRow("%s", themes[theme]) << theme << false;
            QTest::addRow("%s, selected", themes[theme]) << theme << true;
        }
    }
    void delayReadsOnItsRow()
    {
        QFETCH(int, theme);
        QFETCH(bool, selected);
        // The scope object lives until the slot returns, and the roles are read only after it is
        // made.
        const ThemeUnderTest::Scope themed(theme);
        const DThemeRoles roles = DDataManager::getInstance()->themeRoles();
        DCatchKeyAndMouseItem row(QStringLiteral("1"));
        // A row lies in the macro editor, whose part of the sheet styles it.
        DAppStyle::style(&row, DThemeStyleSheet::Part::Macro);
        row.setData(1500, QStringLiteral("key"), 4, QStringLiteral("A"), QStringLiteral("down"));
        row.setSelected(selected);
        row.resize(420, 46);
        // Showing and waiting for exposure makes the grab a real drawing of a laid-out window.
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        const QImage image = row.grab().toImage();
        auto* delay = child<QLabel>(row, "label_DelayTime");
        // The label's rectangle is mapped into the row's coordinates and clipped to the grabbed
        // image, so the pixel loop never reads outside it. An empty area would leave nothing to
        // count, which the next check rejects.
        const QRect area = QRect(delay->mapTo(&row, QPoint(0, 0)), delay->size()).intersected(image.rect());
        QVERIFY(!area.isEmpty());
        // The text covers a small part of its label: the commonest colour
        // there is what it is drawn on.
        QHash<QRgb, int> counts;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ++counts[image.pixel(x, y) | 0xff000000u];
        // Zero never occurs as a key, since every key has its alpha bits set, so counts.value(0)
        // is 0 and the first colour seen replaces it. On a tie, the colour met first in hash order
        // stays. For a 60 by 20 label with 200 text pixels on a plain fill, the fill's 1000 pixels
        // win.
        QRgb commonest = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(commonest))
                commonest = it.key();
        const QColor background(commonest);
        // The measured background must be the row's own colour, not some other fill showing
        // through the delay's cell.
        QCOMPARE(background.name(),
                 roles.color(selected ? DThemeRoles::MacroRowSelected : DThemeRoles::MacroCenter).name());
        const QColor text = RenderedLook::text(delay);
        QCOMPARE(text.name(), roles.color(selected ? DThemeRoles::AccentText : DThemeRoles::MacroRowText).name());
        // The text must reach ContrastRatio::kText against that background; the failure message
        // prints both colours and the ratio with two decimals.
        const double ratio = ContrastRatio::contrast(text, background);
        QVERIFY2(
            ratio >= ContrastRatio::kText,
            qPrintable(QStringLiteral("%1 on %2: %3:1").arg(text.name(), background.name()).arg(ratio, 0, 'f', 2)));
    }

    // Checks hover and presses on an event row. The delete button and two labels start hidden, and
    // entering shows the delete button and reports the mark and explain. The icon buttons keep
    // their own presses, a press on a label reports the event, and leaving hides the button again.
    void eventPointerAndButtons()
    {
        DCatchKeyAndMouseItem row(QStringLiteral("6"));
        // An up event, so the enter and leave signals carry "up" with the mark "6".
        row.setData(30, QStringLiteral("mouse"), 517, QStringLiteral("Right Click"), QStringLiteral("up"));
        row.resize(420, 46);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QSignalSpy clicked(&row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick);
        QSignalSpy deleted(&row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent);
        QSignalSpy entered(&row, &DCatchKeyAndMouseItem::sigMouseEnter);
        QSignalSpy left(&row, &DCatchKeyAndMouseItem::sigMouseLeave);
        auto* deleteButton = child<QPushButton>(row, "pushButton_Delete");
        QVERIFY(deleteButton->isHidden());
        for (const char* hidden : {"label_2", "label_MarkNum"})
            QVERIFY(child<QLabel>(row, hidden)->isHidden());

        // The delete button becomes visible only after the pointer enters.
        pointerEnters(&row);
        QVERIFY(deleteButton->isVisible());
        QCOMPARE(entered.count(), 1);
        QCOMPARE(entered.at(0), (QVariantList{"6", "up"}));

        // The delete press stays with the button: it emits the delete signal and no row click.
        QTest::mouseClick(deleteButton, Qt::LeftButton);
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(clicked.count(), 0);
        // The icons are buttons too and keep the press to themselves.
        QTest::mouseClick(child<QPushButton>(row, "pushButton_EventSelect"), Qt::LeftButton);
        QCOMPARE(clicked.count(), 0);

        // A press is enough, and the right button counts: the row reports the event with the
        // values it was given, the code 517 as the string "517".
        QTest::mousePress(child<QLabel>(row, "label_CatchEventExplain"), Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0), (QVariantList{"30", "mouse", "517", "Right Click", "up"}));

        // Leaving hides the delete button again and reports the same mark and explain as entering
        // did.
        pointerLeaves(&row);
        QVERIFY(deleteButton->isHidden());
        QCOMPARE(left.count(), 1);
        QCOMPARE(left.at(0), (QVariantList{"6", "up"}));
    }

    // A double-click on a macro's name gives one click report followed by the rename page, with
    // the field holding the current name; Cancel returns to the default page without reporting a
    // click.
    void macroRowDoubleClickIsAClickThenRename()
    {
        DMacroListItem row;
        // The first argument is the macro's id and the second its name; the click signal sends
        // them in that order.
        row.setData(QStringLiteral("3"), QStringLiteral("Burst"));
        row.resize(300, 46);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QSignalSpy clicked(&row, &DMacroListItem::sigMacroItemMouseClicked);
        // A double-click arrives as a press and release, then the double-click.
        QTest::mouseClick(child<QLabel>(row, "label_MacroName"), Qt::LeftButton);
        QTest::mouseDClick(child<QLabel>(row, "label_MacroName"), Qt::LeftButton);
        // The count stays at one, so the double-click itself reports no second click.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0), (QVariantList{"3", "Burst"}));
        auto* stack = child<QStackedWidget>(row, "stackedWidget");
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_ModifyName"));
        QCOMPARE(child<QLineEdit>(row, "lineEdit_MacroName")->text(), QStringLiteral("Burst"));

        // The row's buttons keep their presses: no click reaches the list.
        QTest::mouseClick(child<QPushButton>(row, "pushButton_Cancel"), Qt::LeftButton);
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_Default"));
        QCOMPARE(clicked.count(), 1);
    }

    // Whether the typed name is written; only the empty string is refused, so three spaces are
    // stored as they are.
    void macroRowRename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("stored");

        QTest::newRow("a name") << QString::fromUtf8("Sprung \xE2\x9C\x93") << true;
        QTest::newRow("spaces are a name") << "   " << true;
        QTest::newRow("empty") << "" << false;
    }
    // Renames a macro in a real XML file holding a single macro node. It then checks the signals,
    // the node's name read back from the file, the row's name and label, and which page is on
    // show. An empty name leaves all of these as they were and keeps the editor open.
    void macroRowRename()
    {
        QFETCH(QString, typed);
        QFETCH(bool, stored);
        // Each data row gets its own file, named after its tag, so no row sees another's rename.
        const QByteArray path = pathIn(m_dir, QStringLiteral("rename%1.xml").arg(QTest::currentDataTag()));
        QVERIFY(COrvaneXML_CreateXMLFile(path));
        QVERIFY(COrvaneXML_CreateMacroXmlParentNode(path, "2", "Macro2"));
        DMacroListItem row;
        // This path is the file the Save below writes the new name into.
        row.setMacroFilePath(path.constData());
        row.setData(QStringLiteral("2"), QStringLiteral("Macro2"));
        QSignalSpy empty(&row, &DMacroListItem::sigModifyMacroItemNameIsEmpty);
        QSignalSpy renamed(&row, &DMacroListItem::sigModifyMacroItemNameSuccess);
        // This slot opens the rename page before the field is filled.
        row.onMacroModifyNanme();
        child<QLineEdit>(row, "lineEdit_MacroName")->setText(typed);
        child<QPushButton>(row, "pushButton_Save")->click();
        QCOMPARE(renamed.count(), stored ? 1 : 0);
        QCOMPARE(empty.count(), stored ? 0 : 1);
        std::list<macroNodeInfo> nodes;
        QVERIFY(COrvaneXML_SelectMacroAllNodes(path, &nodes));
        // The file holds one macro, so the front node is the one renamed; the row and its label
        // must agree with it.
        QCOMPARE(QString::fromStdString(nodes.front().name), stored ? typed : QStringLiteral("Macro2"));
        QCOMPARE(row.macroName(), stored ? typed : QStringLiteral("Macro2"));
        QCOMPARE(child<QLabel>(row, "label_MacroName")->text(), row.macroName());
        QCOMPARE(child<QStackedWidget>(row, "stackedWidget")->currentWidget()->objectName(),
                 stored ? QStringLiteral("page_Default") : QStringLiteral("page_ModifyName"));

        // Cancel, then rename again: the field starts from the kept name.
        child<QLineEdit>(row, "lineEdit_MacroName")->setText(QStringLiteral("abandoned"));
        // Cancel does not store the field's text, so the reopened field shows the name kept after
        // Save: the typed one if stored, Macro2 if not.
        child<QPushButton>(row, "pushButton_Cancel")->click();
        row.onMacroModifyNanme();
        QCOMPARE(child<QLineEdit>(row, "lineEdit_MacroName")->text(), row.macroName());
    }

    // A rename the file cannot take emits the failure signal, keeps the old name and leaves the
    // typed text in the field.
    void macroRowRenameRefusedByTheFile()
    {
        DMacroListItem row;
        // The path lies in a directory that nothing in this test creates, and the rename is
        // expected to fail on it.
        row.setMacroFilePath(pathIn(m_dir, QStringLiteral("missing/appMacro.xml")).constData());
        row.setData(QStringLiteral("1"), QStringLiteral("Macro1"));
        QSignalSpy failed(&row, &DMacroListItem::sigModifyMacroItemNameFailed);
        QSignalSpy renamed(&row, &DMacroListItem::sigModifyMacroItemNameSuccess);
        row.onMacroModifyNanme();
        child<QLineEdit>(row, "lineEdit_MacroName")->setText(QStringLiteral("Other"));
        child<QPushButton>(row, "pushButton_Save")->click();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(renamed.count(), 0);
        QCOMPARE(row.macroName(), QStringLiteral("Macro1"));
        QCOMPARE(child<QLineEdit>(row, "lineEdit_MacroName")->text(), QStringLiteral("Other"));
    }

    // Which menu label the button goes down on, which one it comes up over, and which action must
    // follow.
    void macroRowMenuActsOnRelease_data()
    {
        QTest::addColumn<QByteArray>("pressOn");
        QTest::addColumn<QByteArray>("releaseOver");
        QTest::addColumn<QString>("acted");

        QTest::newRow("export") << QByteArray("label_Export") << QByteArray("label_Export") << "export";
        QTest::newRow("delete") << QByteArray("label_Delete") << QByteArray("label_Delete") << "delete";
        QTest::newRow("rename") << QByteArray("label_ModifyNanme") << QByteArray("label_ModifyNanme") << "rename";
        // The action belongs to the label pressed, since the release goes there wherever the
        // pointer ends.
        QTest::newRow("pressed on export, released over delete")
            << QByteArray("label_Export") << QByteArray("label_Delete") << "export";
    }
    // Opens the row's menu bubble and presses one label, checking that nothing happens until the
    // release. The release hides the bubble and exports, deletes or opens the rename page. A
    // second open must reuse the same bubble.
    void macroRowMenuActsOnRelease()
    {
        QFETCH(QByteArray, pressOn);
        QFETCH(QByteArray, releaseOver);
        QFETCH(QString, acted);
        // A row that never got its data sends what it was made with.
        DMacroListItem row;
        row.resize(300, 46);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QSignalSpy exported(&row, &DMacroListItem::sigExportMacroChildList);
        QSignalSpy deleted(&row, &DMacroListItem::sigDeleteMacro);
        // Clicking this button shows an ArrowWidget child of the row holding the
        // macroMenuToolWidget with the labels.
        auto* operate = child<QPushButton>(row, "pushButton_MacroOperate");
        operate->click();
        auto* popup = row.findChild<ArrowWidget*>();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        auto* menu = popup->findChild<macroMenuToolWidget*>();
        QVERIFY(menu);
        auto* pressed = menu->findChild<QLabel*>(QString::fromLatin1(pressOn));
        auto* over = menu->findChild<QLabel*>(QString::fromLatin1(releaseOver));
        // The press alone neither acts nor closes the bubble.
        QTest::mousePress(pressed, Qt::LeftButton);
        QCOMPARE(exported.count() + deleted.count(), 0);
        QVERIFY(popup->isVisible());
        // Qt gives the release to the label the button went down on.
        QTest::mouseRelease(pressed, Qt::LeftButton, {},
                            pressed->mapFromGlobal(over->mapToGlobal(over->rect().center())));
        // The release closes the bubble whichever action it triggered.
        QVERIFY(popup->isHidden());
        QCOMPARE(exported.count(), acted == QLatin1String("export") ? 1 : 0);
        QCOMPARE(deleted.count(), acted == QLatin1String("delete") ? 1 : 0);
        // Without setData, the export and delete signals carry "-1" and an empty name.
        if (acted == QLatin1String("export"))
            QCOMPARE(exported.at(0), (QVariantList{"-1", ""}));
        if (acted == QLatin1String("delete"))
            QCOMPARE(deleted.at(0), (QVariantList{"-1", ""}));
        // Rename sends neither signal here; it only switches the row to the rename page.
        QCOMPARE(child<QStackedWidget>(row, "stackedWidget")->currentWidget()->objectName(),
                 acted == QLatin1String("rename") ? QStringLiteral("page_ModifyName") : QStringLiteral("page_Default"));

        // One bubble per row, shown again.
        operate->click();
        // The count stays at one, so the row shows its one bubble again rather than making
        // another.
        QCOMPARE(row.findChildren<ArrowWidget*>().size(), 1);
        QVERIFY(popup->isVisible());
        // Hidden at the end so no popup stays shown after the slot.
        popup->hide();
    }

    // Checks that the binding status is hidden and that the row keeps the 46 pixel height it is
    // given. It also checks that frame_5 takes MacroRowSelected only while selected and that the
    // name is drawn in MacroRowText.
    void macroRowLooks()
    {
        const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
        DMacroListItem row;
        // A row lies in the macro editor, whose part of the sheet styles it.
        DAppStyle::style(&row, DThemeStyleSheet::Part::Macro);
        row.resize(300, 46);
        QVERIFY(child<QLabel>(row, "label_BindingStatus")->isHidden());
        // The height must stay at the 46 passed to resize, so nothing in the form forces another.
        QCOMPARE(row.height(), 46);
        QWidget* frame = child<QWidget>(row, "frame_5");
        const QColor selected = roles.color(DThemeRoles::MacroRowSelected);
        QVERIFY(RenderedLook::background(frame).name() != selected.name());
        row.setSelected(true);
        QCOMPARE(RenderedLook::background(frame).name(), selected.name());
        row.setSelected(false);
        QVERIFY(RenderedLook::background(frame).name() != selected.name());
        QCOMPARE(RenderedLook::text(child<QWidget>(row, "label_MacroName")).name(),
                 roles.color(DThemeRoles::MacroRowText).name());
    }

    // The selected macro stands out from the others in every theme, not by
    // its fill alone, which on the dark themes is close to theirs.
    void selectedMacroStandsOut_data() { ThemeUnderTest::addEveryThemeRow(); }
    // SelectedRowOutline::contrast is given the frame and a callback that selects or deselects the
    // row. The ratio it returns must reach ContrastRatio::kLarge in each theme row from
    // addEveryThemeRow.
    void selectedMacroStandsOut()
    {
        QFETCH(int, theme);
        const ThemeUnderTest::Scope themed(theme);
        DMacroListItem row;
        DAppStyle::style(&row, DThemeStyleSheet::Part::Macro);
        row.resize(300, 46);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        const double ratio
            = SelectedRowOutline::contrast(child<QWidget>(row, "frame_5"), [&row](bool on) { row.setSelected(on); });
        QVERIFY2(ratio >= ContrastRatio::kLarge, qPrintable(QString::number(ratio, 'f', 2)));
    }
};

// The moc output included below is needed because this Q_OBJECT class is declared in a .cpp file.
ORVANE_TEST_MAIN(tst_DMacroRows)
#include "tst_DMacroRows.moc"
