// The macro editor on a real macro file: its window, its looks in the dark
// theme, the list of macros and what adding, renaming, clearing and
// deleting do to the file, to the keys bound to a macro and to the screen.
#include "support/ApplicationSetUp.h"
#include "support/DialogAnswers.h"
#include "support/MacroEditorProbe.h"
#include "support/MacroEditorSupport.h"
#include "support/RenderedLook.h"
#include "support/StoreMessageProbe.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"
#include "support/ThemeUnderTest.h"

#include "app/DDataManager.h"
#include "profiles/DBoundMacroRefresh.h"
#include "sdk/store/XmlStore.h"
#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/DMacroPage.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/CbNotice.h"

#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>

using namespace MacroEditorProbe;
using namespace StoreTestSupport;
using MacroEditorSupport::eventRowsOf;

namespace {

// Macro files and the keyboard folders of the layer files are all made under this directory, and
// cleanup() removes only those folders, not the macro files.
QString configDir()
{
    return DDataManager::getInstance()->userConfigDir();
}

// Looks up a named child and stops the whole run with qFatal when it is missing, so a renamed
// widget fails at once with its name instead of crashing on a null pointer later.
template<typename T>
T* child(QWidget* widget, const char* name)
{
    T* found = widget->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Counts the events stored for macro `index` by reading the file through the library, not the
// editor; -1 means the select call reported failure, which keeps it apart from 0, a macro that
// exists but was emptied.
int fileEvents(const QByteArray& path, const char* index)
{
    std::list<macroEventItem> events;
    return COrvaneXML_SelectAllKeyOrMouseEvent(path, index, &events) ? int(events.size()) : -1;
}

} // namespace

// Each test builds its own macro file, opens editors through openEditor() so cleanup() can delete
// them, and checks both the widgets and the file afterwards.
class tst_DMacroPage : public QObject
{
    Q_OBJECT

private:
    // Numbers the macro files macros1.xml, macros2.xml and so on. It is never reset, and cleanup()
    // leaves macro files on disk, so each call still gets a name no earlier test has used.
    int m_files = 0;
    // QPointer, because many editors are already gone by cleanup (closed with WA_DeleteOnClose, or
    // deleted by the test). Their entries then read null, and deleting null does nothing.
    QList<QPointer<DMacroPage>> m_open;

    // A macro file holding macros `indexes`, macro n with n presses of A.
    QByteArray macroFile(const QList<int>& indexes)
    {
        // The pre-increment makes the first file macros1.xml.
        const QByteArray path = QFile::encodeName(configDir() + QStringLiteral("/macros%1.xml").arg(++m_files));
        // QVERIFY returns from the function it sits in, and that needs a void function. Inside
        // this lambda a failure is recorded and ends the lambda, while macroFile still returns the
        // path.
        [&] {
            QVERIFY(COrvaneXML_CreateXMLFile(path));
            for (int index : indexes) {
                const QByteArray text = QByteArray::number(index);
                // Each macro's node takes the index as its key and "Macro" plus the index as its
                // name, so index 3 becomes "Macro3".
                QVERIFY(COrvaneXML_CreateMacroXmlParentNode(path, text, "Macro" + text));
                std::list<macroEventItem> events;
                // Macro n holds n down/up pairs, that is 2n events. Macro 2 shows 4 event rows and
                // macro 3 has 6 events, as later tests expect.
                for (int press = 1; press <= index; ++press) {
                    const QByteArray mark = QByteArray::number(press);
                    // Each press is a 10 ms down and a 20 ms up, so each press adds 30 MS to the
                    // total time the editor shows.
                    events.push_back(macroEvent(mark, "10", "key", "4", "A", "down"));
                    events.push_back(macroEvent(mark, "20", "key", "4", "A", "up"));
                }
                // With an empty `indexes` the loop does not run, and the file holds no macros at
                // all.
                QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(path, events, text));
            }
        }();
        return path;
    }

    // Every editor a test opens goes through here, so cleanup() deletes it even when the test
    // fails early.
    DMacroPage* openEditor(const QByteArray& path)
    {
        DMacroPage* page = openMacroEditor(path);
        m_open << page;
        return page;
    }

    // mkpath makes nested folders, so a keyboard of "OV68M/SERIAL1" gives two levels. The QVERIFY
    // sits in a lambda for the same reason as in macroFile.
    static QByteArray layerFile(const QString& keyboard, const char* layer, int profiles)
    {
        const QString folder = configDir() + QLatin1Char('/') + keyboard;
        QDir().mkpath(folder);
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(layer));
        [&] { QVERIFY(createLayerFile(path, profiles, 1)); }();
        return path;
    }

private slots:
    void initTestCase() { prepareApplicationTest(); }

    // Qt Test calls this after every test function and every data row. Open editors are deleted
    // first, then commits work again and the cache is emptied so the next test reads from disk,
    // and finally the keyboard folders go so no binding carries over.
    void cleanup()
    {
        // data() is null for pages already destroyed, and delete of null is harmless.
        for (const QPointer<DMacroPage>& page : qAsConst(m_open))
            delete page.data();
        m_open.clear();
        XmlStore::instance().cache.setFailCommits(false);
        XmlStore::instance().cache.clear();
        for (const QString& keyboard : QDir(configDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(configDir() + QLatin1Char('/') + keyboard).removeRecursively();
    }

    // A macro file found damaged when the editor opens is told as the device
    // page tells it: the file, whether its backup or an empty file took its
    // place, and where the damaged copy went, in a box that stays.
    void damagedFileIsToldInTheEditor_data()
    {
        // `backup` decides whether the .bak file survives, `outcome` is the wording the message
        // must carry, and `rows` is the list the editor must end up with.
        QTest::addColumn<bool>("backup");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QStringList>("rows");
        // The backup holds macros 1 and 2, so restoring it brings them back with the first one
        // selected.
        QTest::newRow("restored from its backup")
            << true << "restored from its backup" << QStringList{"*1:Macro1", "2:Macro2"};
        // With no backup there is nothing to restore, so no macro rows are expected.
        QTest::newRow("started again empty") << false << "started again empty" << QStringList();
    }
    void damagedFileIsToldInTheEditor()
    {
        QFETCH(bool, backup);
        QFETCH(QString, outcome);
        QFETCH(QStringList, rows);
        // Creating the file with macros 1 and 2 and then adding macro 3 writes it twice. This is
        // what leaves the two-macro version in the backup.
        const QByteArray path = macroFile({1, 2});
        // The backup holds the version before the last change.
        QVERIFY(COrvaneXML_CreateMacroXmlParentNode(path, "3", "Macro3"));
        // Without the .bak file the store has nothing to fall back on and starts the file empty.
        if (!backup)
            QVERIFY(QFile::remove(QFile::decodeName(path) + QStringLiteral(".bak")));
        // Without clearing, the cache could still serve the good copy, and the damaged bytes
        // written next would never be read.
        XmlStore::instance().cache.clear();
        QFile damaged(QFile::decodeName(path));
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // An unclosed element, so the file cannot be parsed.
        damaged.write("<orvaneStore version=\"1\"><macros><macro index=\"1\"");
        damaged.close();

        DMacroPage* page = openEditor(path);

        // The probe returns an empty string when the shown message matches, and otherwise a
        // description of what differs, which QVERIFY2 prints.
        const QString problem = StoreMessageProbe::problemWith(page, QFile::decodeName(path), outcome);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // The expected rows put a star before the selected macro.
        QCOMPARE(macroRows(page), rows);
    }

    void windowAndColumns()
    {
        DMacroPage* page = openEditor(macroFile({1}));
        QVERIFY(page->windowFlags() & Qt::FramelessWindowHint);
        // Qt::Tool shares bits with Qt::Dialog and Qt::Popup, so a plain non-zero test would also
        // pass for those. Comparing against Qt::Tool requires every one of its bits.
        QCOMPARE(page->windowFlags() & Qt::Tool, Qt::Tool);
        QVERIFY(page->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(page->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(page->size(), QSize(1050, 690));
        QCOMPARE(child<QFrame>(page, "frame_Left")->maximumWidth(), 315);
        QCOMPARE(child<QFrame>(page, "frame_Center")->maximumWidth(), 420);
        QCOMPARE(child<QFrame>(page, "frame_Right")->maximumWidth(), 315);
        // The delay choice and its page start hidden.
        QVERIFY(!child<QRadioButton>(page, "radioButton_Delay")->isVisible());
        QVERIFY(!child<QWidget>(page, "page_Delay")->isVisible());
        // Clicks Key, Mouse and Key in turn (i = 0, 1, 2). No switch between the two kinds brings
        // the delay page into view.
        for (int i = 0; i < 3; ++i) {
            child<QRadioButton>(page, i == 1 ? "radioButton_Mouse" : "radioButton_Key")->click();
            QVERIFY(!child<QWidget>(page, "page_Delay")->isVisible());
        }
        auto* delay = child<QLineEdit>(page, "lineEdit_DefaultDelayNum");
        delay->clear();
        QTest::keyClicks(delay, QStringLiteral("65535"));
        // 65535 is accepted whole, so that is the upper bound.
        QCOMPARE(delay->text(), QStringLiteral("65535"));
        delay->clear();
        QTest::keyClicks(delay, QStringLiteral("65536"));
        // Typed key by key, "6553" is accepted, but the final 6 would make 65536 and is refused,
        // so "6553" remains.
        QCOMPARE(delay->text(), QStringLiteral("6553"));
        delay->clear();
        QTest::keyClicks(delay, QStringLiteral("-+a"));
        // A sign or a letter is refused outright, so the field stays empty.
        QCOMPARE(delay->text(), QString());
    }

    void everyWayOfClosingReportsOnce_data()
    {
        // 0 is the close button, 1 is Escape, 2 is close() as the window system would ask, and 3
        // is a plain delete.
        QTest::addColumn<int>("how");
        QTest::newRow("close button") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("window system") << 2;
        QTest::newRow("destroyed with its owner") << 3;
    }
    void everyWayOfClosingReportsOnce()
    {
        QFETCH(int, how);
        DMacroPage* page = openEditor(macroFile({}));
        // The guard turns null however the page dies, by WA_DeleteOnClose after a close or by the
        // direct delete.
        QPointer<DMacroPage> guard(page);
        DDataManager* data = DDataManager::getInstance();
        QSignalSpy hooks(data, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord);
        QSignalSpy closed(page, &DMacroPage::sigMacroPageClose);
        if (how == 0)
            child<QPushButton>(page, "pushButton_Close")->click();
        else if (how == 1)
            QTest::keyClick(page, Qt::Key_Escape);
        else if (how == 2)
            page->close();
        else
            delete page;
        // Deletion after a close can wait for the event loop, so this waits rather than checking
        // once.
        QTRY_VERIFY(guard.isNull());
        // Exactly one report on every path, including the destructor, so no path is missed and
        // none reports twice.
        QCOMPARE(closed.count(), 1);
        QVERIFY(hooks.count() >= 1);
        // However many reports came, the last one carries false.
        QCOMPARE(hooks.last(), QVariantList{false});
    }

    void darkThemeLooks()
    {
        DDataManager::getInstance()->loadTheme(0);
        DMacroPage* page = openEditor(macroFile({1, 2}));
        // Grabs the whole 1050 by 690 window, including its transparent margins.
        const QImage shot = page->grab().toImage();
        // Transparent outside the rounded frame, a 1-pixel orange border on
        // the title colour inside it.
        QCOMPARE(qAlpha(shot.pixel(0, 0)), 0);
        // (1049, 689) is the bottom-right pixel, the last one in a 1050 by 690 image.
        QCOMPARE(qAlpha(shot.pixel(1049, 689)), 0);
        const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
        const QRgb accent = roles.color(DThemeRoles::Accent).rgb();
        const QRgb title = roles.color(DThemeRoles::DialogTitle).rgb();
        // At mid-height (y = 345), column 0 is the border and column 4 is already inside it. Point
        // (525, 689) is the middle of the bottom edge.
        QCOMPARE(QColor(shot.pixel(0, 345)).rgb(), accent);
        QCOMPARE(QColor(shot.pixel(4, 345)).rgb(), title);
        QCOMPARE(QColor(shot.pixel(525, 689)).rgb(), accent);
        // 12-pixel corners: the diagonal leaves the frame's curve near 3.5 px.
        QCOMPARE(qAlpha(shot.pixel(2, 2)), 0);
        QCOMPARE(QColor(shot.pixel(6, 6)).rgb(), title);

        // No name is given: the editor's first CbNotice is taken.
        CbNotice* notice = page->findChild<CbNotice*>();
        // With an empty toast the render below would show nothing, so Add is clicked first to make
        // the notice appear.
        child<QPushButton>(page, "pushButton_Add")->click();
        QVERIFY(notice->isVisible());
        // Rendering onto a transparent image means a pixel that is not opaque shows an alpha below
        // 255 instead of blending with the window.
        QImage bubble(notice->size(), QImage::Format_ARGB32);
        bubble.fill(Qt::transparent);
        notice->render(&bubble, QPoint(), QRegion(), QWidget::DrawChildren);
        // The toast is opaque, so its text reads whatever lies below it.
        const QColor fill = bubble.pixelColor(notice->width() / 2, 3);
        // Each channel may differ by 1 to allow for rounding, but alpha must be exactly 255. On
        // failure the colour is printed as ARGB hex.
        QVERIFY2(qAbs(fill.red() - 42) <= 1 && qAbs(fill.green() - 42) <= 1 && qAbs(fill.blue() - 70) <= 1
                     && fill.alpha() == 255,
                 qPrintable(fill.name(QColor::HexArgb)));

        // Both lists carry the thin themed scroll bar.
        for (const char* list : {"scrollArea_2", "scrollArea_3"}) {
            QScrollBar* bar = child<QScrollArea>(page, list)->verticalScrollBar();
            // Polishing applies the style sheet first; before that, sizeHint would give the
            // style's default width.
            bar->ensurePolished();
            QCOMPARE(bar->sizeHint().width(), 4);
        }
    }

    // Every text of the editor reads on what is drawn behind it in every
    // theme, with an event selected and the record button recording; the
    // headings are in the accent.
    void textsReadInEveryTheme_data() { ThemeUnderTest::addEveryThemeRow(); }
    // Runs once per theme, with the row from ThemeUnderTest choosing it.
    void textsReadInEveryTheme()
    {
        QFETCH(int, theme);
        const ThemeUnderTest::Scope themed(theme);
        DMacroPage* page = openEditor(macroFile({2}));
        // Macro 2 has two presses, so 4 event rows. QTRY because the rows may be built after the
        // editor opens.
        QTRY_COMPARE(eventRowsOf(page).size(), 4);
        DCatchKeyAndMouseItem* event = eventRowsOf(page).at(1);
        QTRY_VERIFY(event->isVisible());
        // Clicking the second event's text selects it, so the selected look is among the texts
        // being checked.
        QTest::mouseClick(event->findChild<QLabel*>(QStringLiteral("label_CatchEventExplain")), Qt::LeftButton);

        const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
        // The comparison uses name(), which is #rrggbb, so only the colour counts and alpha does
        // not.
        for (const char* heading : {"label_MacroGroup", "label_10", "label_12", "label_InsertMacro", "label_Property"})
            QCOMPARE(RenderedLook::text(child<QLabel>(page, heading)).name(),
                     roles.color(DThemeRoles::AccentText).name());
        // Each unreadable text gives one line, and they are joined so a failure lists them all.
        const QStringList failures = ThemeUnderTest::unreadableTexts(page);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void macrosInFileOrderFirstShown()
    {
        // The file holds macro 2 before macro 1, yet the rows expected below start with macro 1,
        // selected.
        const QByteArray path = macroFile({2, 1});
        COrvaneXML_ModifyMacroNodeName(path, "1", "\xD0\x9C\xD0\xB0\xD0\xBA\xD1\x80\xD0\xBE");
        DMacroPage* page = openEditor(path);
        QCOMPARE(macroRows(page),
                 (QStringList{"*1:" + QString::fromUtf8("\xD0\x9C\xD0\xB0\xD0\xBA\xD1\x80\xD0\xBE"), "2:Macro2"}));
        // Macro 1 has events, so the centre shows the capture list, not the empty page.
        QCOMPARE(centre(page), QStringLiteral("page_catchList"));
        QCOMPARE(eventTexts(page), (QStringList{"10 MS A", "20 MS A"}));
        // One press: 10 + 20 = 30 MS.
        QCOMPARE(child<QLabel>(page, "label_TotalTime")->text(), QStringLiteral("30 MS"));

        QTest::mouseClick(macroRow(page, "2")->findChild<QLabel*>(QStringLiteral("label_MacroName")), Qt::LeftButton);
        QCOMPARE(macroRows(page).at(1), QStringLiteral("*2:Macro2"));
        QCOMPARE(eventRowsOf(page).size(), 4);
        // Two presses: 2 × (10 + 20) = 60 MS.
        QCOMPARE(child<QLabel>(page, "label_TotalTime")->text(), QStringLiteral("60 MS"));
    }

    void anEmptyFile()
    {
        DMacroPage* page = openEditor(macroFile({}));
        QVERIFY(macroRows(page).isEmpty());
        // With no macros the centre shows the empty page.
        QCOMPARE(centre(page), QStringLiteral("page_isEmpty"));
        QCOMPARE(child<QLabel>(page, "label_14")->text(), QStringLiteral("Record is empty"));
        child<QPushButton>(page, "pushButton_ClearMacroLst")->click();
        // Clear with no macro selected is refused with a toast.
        QCOMPARE(toast(page), QStringLiteral("Please select a macro first"));
    }

    void addTakesTheSmallestFreeIndex_data()
    {
        QTest::addColumn<QList<int>>("existing");
        QTest::addColumn<QStringList>("rows");

        // The new index is the lowest unused one: {1, 2, 3} gives 4, {2, 3} gives 1, {1, 3} gives
        // 2 and an empty file gives 1. The name follows the index.
        QTest::newRow("after 1, 2, 3") << QList<int>{1, 2, 3}
                                       << QStringList{"1:Macro1", "2:Macro2", "3:Macro3", "*4:Macro4"};
        QTest::newRow("before 2, 3") << QList<int>{2, 3} << QStringList{"*1:Macro1", "2:Macro2", "3:Macro3"};
        QTest::newRow("between 1 and 3") << QList<int>{1, 3} << QStringList{"1:Macro1", "*2:Macro2", "3:Macro3"};
        QTest::newRow("empty file") << QList<int>{} << QStringList{"*1:Macro1"};
    }
    // The macro made is the one selected and shown (empty), so what is
    // recorded next goes into it and not into the first macro.
    void addTakesTheSmallestFreeIndex()
    {
        QFETCH(QList<int>, existing);
        QFETCH(QStringList, rows);
        const QByteArray path = macroFile(existing);
        DMacroPage* page = openEditor(path);
        child<QPushButton>(page, "pushButton_Add")->click();
        QCOMPARE(toast(page), QStringLiteral("Add macro successful"));
        QCOMPARE(macroRows(page), rows);
        // The new macro is in the file too, not just in the list.
        QCOMPARE(macroNames(path).size(), rows.size());
        QCOMPARE(centre(page), QStringLiteral("page_isEmpty"));
        QVERIFY(eventRowsOf(page).isEmpty());
        QCOMPARE(child<QLabel>(page, "label_TotalTime")->text(), QStringLiteral("0 MS"));
    }

    // Made at the end of a list longer than the column, the new macro is
    // scrolled into sight.
    void addedMacroIsInSight()
    {
        QList<int> many;
        // Thirty macros, more than the column can show at once.
        for (int index = 1; index <= 30; ++index)
            many << index;
        DMacroPage* page = openEditor(macroFile(many));
        auto* area = child<QScrollArea>(page, "scrollArea_2");
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        child<QPushButton>(page, "pushButton_Add")->click();
        // 31 is the first free index after 1 to 30.
        DMacroListItem* added = macroRow(page, "31");
        QVERIFY(added);
        // The row is fully in sight when its visible region is as tall as the row. QTRY because
        // the scroll can wait for the event loop.
        QTRY_VERIFY(added->visibleRegion().boundingRect().height() == added->height());
    }

    void deleteShownOtherAndLast()
    {
        const QByteArray path = macroFile({1, 2, 3});
        DMacroPage* page = openEditor(path);
        QSignalSpy changed(page, &DMacroPage::sigMacroListHaveChanged);
        // Show macro 3 and select its second event.
        QTest::mouseClick(macroRow(page, "3")->findChild<QLabel*>(QStringLiteral("label_MacroName")), Qt::LeftButton);
        DCatchKeyAndMouseItem* selected = eventRowsOf(page).at(1);
        QTest::mouseClick(selected->findChild<QLabel*>(QStringLiteral("label_CatchEventExplain")), Qt::LeftButton);
        QWidget* selectedFrame = selected->findChild<QFrame*>(QStringLiteral("frame"));
        QTRY_VERIFY(selectedFrame->isVisible());
        // Keeps the selected colour so it can be checked again once another macro is gone.
        const QColor selectedLook = RenderedLook::background(selectedFrame);
        QCOMPARE(selectedLook.name(),
                 DDataManager::getInstance()->themeRoles().color(DThemeRoles::MacroRowSelected).name());

        // Another macro: the one on show and its selected event stay.
        macroRow(page, "1")->onMacroDelete();
        QCOMPARE(toast(page), QStringLiteral("Delete macro successful"));
        QCOMPARE(macroRows(page), (QStringList{"2:Macro2", "*3:Macro3"}));
        QCOMPARE(eventRowsOf(page).size(), 6);
        // The same object is still at this position: the shown macro's rows were not rebuilt.
        QCOMPARE(eventRowsOf(page).at(1), selected);
        QCOMPARE(RenderedLook::background(selectedFrame), selectedLook);
        QCOMPARE(macroNames(path), (QStringList{"2:Macro2", "3:Macro3"}));

        // The one on show: the first remaining one is shown.
        macroRow(page, "3")->onMacroDelete();
        QTRY_COMPARE(macroRows(page), QStringList{"*2:Macro2"});
        QCOMPARE(eventRowsOf(page).size(), 4);
        // Neither deletion so far has emitted the list-changed signal.
        QCOMPARE(changed.count(), 0);

        // The last one: nothing on show, and the change is told.
        macroRow(page, "2")->onMacroDelete();
        QTRY_VERIFY(macroRows(page).isEmpty());
        QCOMPARE(centre(page), QStringLiteral("page_isEmpty"));
        QCOMPARE(child<QLabel>(page, "label_TotalTime")->text(), QStringLiteral("0 MS"));
        QCOMPARE(changed.count(), 1);
        // Deleting the last macro emits once, with two empty strings.
        QCOMPARE(changed.at(0), (QVariantList{"", ""}));
        QVERIFY(macroNames(path).isEmpty());
    }

    void renameToasts()
    {
        const QByteArray path = macroFile({1});
        DMacroPage* page = openEditor(path);
        DMacroListItem* row = macroRow(page, "1");
        // Opens the row's name field.
        row->onMacroModifyNanme();
        auto* edit = row->findChild<QLineEdit*>(QStringLiteral("lineEdit_MacroName"));
        edit->clear();
        row->findChild<QPushButton*>(QStringLiteral("pushButton_Save"))->click();
        // An empty name is refused with a toast and not saved.
        QCOMPARE(toast(page), QStringLiteral("Macro name can't be empty"));
        edit->setText(QStringLiteral("Combo"));
        row->findChild<QPushButton*>(QStringLiteral("pushButton_Save"))->click();
        QCOMPARE(toast(page), QStringLiteral("Modify macro name successful"));
        QCOMPARE(macroNames(path), QStringList{"1:Combo"});

        // Clear keeps the name the row shows.
        child<QPushButton>(page, "pushButton_ClearMacroLst")->click();
        // The name saved above survives a clear of the macro's events.
        QCOMPARE(macroNames(path), QStringList{"1:Combo"});
    }

    // However long a name, its row's menu stays in the list's sight: the
    // name is cut with an ellipsis to the room beside the menu button and
    // told whole on hovering; so is a name given in the editor.
    void longNamesKeepTheRowMenu_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cut");

        QTest::newRow("short") << "Combo" << false;
        QTest::newRow("long") << "A rather long macro name for the layers of a drawing program" << true;
        QTest::newRow("long Cyrillic") << QString::fromUtf8("\xD0\x9E\xD1\x87\xD0\xB5\xD0\xBD\xD1\x8C \xD0\xB4"
                                                            "\xD0\xBB\xD0\xB8\xD0\xBD\xD0\xBD\xD0\xBE\xD0\xB5 ")
                                              .repeated(5)
                                       << true;
        // Ninety W's give no break point, so the name has to be cut inside the word.
        QTest::newRow("one unbroken word") << QString(90, QLatin1Char('W')) << true;
    }

    void longNamesKeepTheRowMenu()
    {
        QFETCH(QString, name);
        QFETCH(bool, cut);

        const QByteArray path = macroFile({1, 2});
        // Macro 1 is renamed in the file before the editor opens, and macro 2 in the editor, so
        // both ways of getting a name are covered.
        QVERIFY(COrvaneXML_ModifyMacroNodeName(path, "1", name.toUtf8().constData()));
        DMacroPage* page = openEditor(path);
        DMacroListItem* renamed = macroRow(page, "2");
        renamed->onMacroModifyNanme();
        child<QLineEdit>(renamed, "lineEdit_MacroName")->setText(name);
        child<QPushButton>(renamed, "pushButton_Save")->click();
        QCOMPARE(macroNames(path), (QStringList{"1:" + name, "2:" + name}));

        // The rows laid out again for the names.
        QCoreApplication::processEvents();
        // Layout requests are posted events, so this flushes them to make the geometry below
        // final.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QWidget* viewport = child<QScrollArea>(page, "scrollArea_2")->viewport();
        // Viewport and menu are both put in global coordinates, so they can be compared across
        // parents.
        const QRect sight(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
        for (const char* index : {"1", "2"}) {
            DMacroListItem* row = macroRow(page, index);
            auto* label = child<QLabel>(row, "label_MacroName");
            auto* menu = child<QPushButton>(row, "pushButton_MacroOperate");
            QTRY_VERIFY(menu->isVisible());
            const QRect menuSeen(menu->mapToGlobal(QPoint(0, 0)), menu->size());
            QVERIFY2(sight.contains(menuSeen), index);
            // Nor would the list have to grow past its sight for the name.
            QVERIFY(row->minimumSizeHint().width() <= viewport->width());
            QVERIFY(label->mapToGlobal(label->rect().topRight()).x() < menuSeen.left());
            // U+2026 is the horizontal ellipsis. It ends the text exactly when the name was cut.
            QCOMPARE(label->text().endsWith(QChar(0x2026)), cut);
            QCOMPARE(label->text() == name, !cut);
            // The shown text, cut or not, fits the label's contents width.
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
            // A tooltip with the whole name appears only when the name was cut.
            QCOMPARE(label->toolTip(), cut ? name : QString());
            // The row keeps the full name; only the label text is shortened.
            QCOMPARE(row->macroName(), name);
        }
    }

    // Enter ends the typing in a field of the editor, never the editor; in
    // a macro's rename it keeps the name, as the tick does.
    void enterInAFieldKeepsTheEditorOpen_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("rename") << QByteArray("lineEdit_MacroName");
        QTest::newRow("event delay") << QByteArray("lineEdit_DelayNum");
        QTest::newRow("default delay") << QByteArray("lineEdit_DefaultDelayNum");
    }
    void enterInAFieldKeepsTheEditorOpen()
    {
        QFETCH(QByteArray, field);
        const QByteArray path = macroFile({1});
        DMacroPage* page = openEditor(path);
        QSignalSpy closed(page, &DMacroPage::sigMacroPageClose);
        DMacroListItem* row = macroRow(page, "1");
        // The rename field lives in the row, and the two delay fields live in the page.
        const bool rename = field == "lineEdit_MacroName";
        if (rename)
            row->onMacroModifyNanme();
        // static_cast gives both branches of ?: the same type, QWidget*.
        auto* edit = child<QLineEdit>(rename ? static_cast<QWidget*>(row) : page, field.constData());
        QTRY_VERIFY(edit->isVisible());
        edit->setFocus();
        // Selecting everything makes the typed text replace the old value.
        edit->selectAll();
        QTest::keyClicks(edit, rename ? QStringLiteral("Combo") : QStringLiteral("50"));
        // Both Return and the keypad's Enter are sent, and neither may close the editor.
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
        QVERIFY(page->isVisible());
        QCOMPARE(closed.count(), 0);
        if (rename) {
            QCOMPARE(macroNames(path), QStringList{"1:Combo"});
            QCOMPARE(row->macroName(), QStringLiteral("Combo"));
        }
    }

    // Escape with a macro's ⋮ menu open closes the menu, wherever the
    // editor's focus is; the editor stays until the next Escape.
    void escapeWithTheRowMenuOpenClosesTheMenuOnly_data()
    {
        QTest::addColumn<QByteArray>("focus");
        QTest::newRow("focus on the menu button") << QByteArray("pushButton_MacroOperate");
        QTest::newRow("focus in the default delay") << QByteArray("lineEdit_DefaultDelayNum");
    }
    void escapeWithTheRowMenuOpenClosesTheMenuOnly()
    {
        QFETCH(QByteArray, focus);
        const QByteArray path = macroFile({1, 2});
        DMacroPage* page = openEditor(path);
        QPointer<DMacroPage> guard(page);
        // The key events below go through the window, so it has to be active first.
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        QSignalSpy closed(page, &DMacroPage::sigMacroPageClose);
        DMacroListItem* row = macroRow(page, "2");
        auto* operate = child<QPushButton>(row, "pushButton_MacroOperate");
        QWidget* focused = focus == "pushButton_MacroOperate" ? operate : child<QWidget>(page, focus.constData());
        QTest::mouseClick(operate, Qt::LeftButton);
        // QPointer, since the menu may be destroyed rather than just hidden once Escape is
        // handled.
        QPointer<ArrowWidget> menu = row->findChild<ArrowWidget*>();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        focused->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focused->hasFocus());

        // The menu goes with the editor, should Escape close that.
        QTest::keyClick(page->windowHandle(), Qt::Key_Escape);
        QCOMPARE(closed.count(), 0);
        // Either the menu was destroyed or it is hidden; both count as closed.
        QTRY_VERIFY(!menu || !menu->isVisible());
        QVERIFY(guard);
        QVERIFY(page->isVisible());
        QCOMPARE(macroRows(page).size(), 2);

        QTest::keyClick(page->windowHandle(), Qt::Key_Escape);
        // After the second Escape the editor is gone or at least hidden.
        QTRY_VERIFY(guard.isNull() || !page->isVisible());
        QCOMPARE(closed.count(), 1);
    }

    void clearEmptiesTheMacroAndItsBoundCopy()
    {
        const QByteArray path = macroFile({1, 2, 3});
        const QByteArray layer = layerFile(QStringLiteral("OV68M/SERIAL1"), "appProfile_Default.xml", 1);
        // A key of the default layer is bound to macro 2, so the layer holds its own copy of that
        // macro.
        QVERIFY(bindKeyToMacro(layer, "1", "4", path, "2"));
        DMacroPage* page = openEditor(path);
        // What the main window does with the change: the device page
        // refreshes the copy of the current profile.
        connect(page, &DMacroPage::sigMacroListHaveChanged, page,
                [&](QString index, QString) { DBoundMacroRefresh::refresh(layer, 1, path, index.toLatin1()); });
        QSignalSpy changed(page, &DMacroPage::sigMacroListHaveChanged);
        QTest::mouseClick(macroRow(page, "2")->findChild<QLabel*>(QStringLiteral("label_MacroName")), Qt::LeftButton);
        child<QPushButton>(page, "pushButton_ClearMacroLst")->click();
        QCOMPARE(toast(page), QStringLiteral("Clear record macro successful"));
        QCOMPARE(changed.count(), 1);
        // The signal carries the macro's index and name.
        QCOMPARE(changed.at(0), (QVariantList{"2", "Macro2"}));
        QCOMPARE(centre(page), QStringLiteral("page_isEmpty"));
        QCOMPARE(child<QLabel>(page, "label_TotalTime")->text(), QStringLiteral("0 MS"));
        // Clear empties the events and keeps every macro.
        QCOMPARE(macroNames(path), (QStringList{"1:Macro1", "2:Macro2", "3:Macro3"}));
        // 0, not -1: macro 2 still exists in the file, with no events.
        QCOMPARE(fileEvents(path, "2"), 0);
        // Macro 3 keeps its 6 events.
        QCOMPARE(fileEvents(path, "3"), 6);
        std::list<macroEventItem> copy;
        // The bound copy is still found, but it is now empty.
        QVERIFY(COrvaneXML_ProFileMacroWithKeyInfoSelectAll(layer, "1", "2", "", &copy));
        QVERIFY(copy.empty());
    }

    void aFailedWriteIsToldAndNothingIsLost()
    {
        const QByteArray path = macroFile({1, 2});
        DMacroPage* page = openEditor(path);
        QSignalSpy changed(page, &DMacroPage::sigMacroListHaveChanged);
        // From here on, every commit to the store fails.
        XmlStore::instance().cache.setFailCommits(true);
        child<QPushButton>(page, "pushButton_ClearMacroLst")->click();
        QCOMPARE(toast(page), QStringLiteral("The macro file could not be saved"));
        // Macro 1 is selected and keeps its 2 events after the failed clear.
        QCOMPARE(eventRowsOf(page).size(), 2);
        child<QPushButton>(page, "pushButton_Add")->click();
        QCOMPARE(toast(page), QStringLiteral("The macro file could not be saved"));
        macroRow(page, "2")->onMacroDelete();
        QCOMPARE(toast(page), QStringLiteral("The macro file could not be saved"));
        XmlStore::instance().cache.setFailCommits(false);
        // Neither the failed add nor the failed delete changed the list.
        QCOMPARE(macroRows(page), (QStringList{"*1:Macro1", "2:Macro2"}));
        QCOMPARE(changed.count(), 0);
        // Clearing the cache makes macroNames read what was really written to disk.
        XmlStore::instance().cache.clear();
        QCOMPARE(macroNames(path), (QStringList{"1:Macro1", "2:Macro2"}));
        QCOMPARE(fileEvents(path, "1"), 2);
    }

    // The question offers No first; Escape is No.
    void deleteWithBoundKeys_data()
    {
        QTest::addColumn<DialogAnswers::Reply>("reply");
        QTest::newRow("yes") << DialogAnswers::Reply::Yes;
        QTest::newRow("no") << DialogAnswers::Reply::No;
        QTest::newRow("escape") << DialogAnswers::Reply::Escape;
    }
    void deleteWithBoundKeys()
    {
        QFETCH(DialogAnswers::Reply, reply);
        const bool yes = reply == DialogAnswers::Reply::Yes;
        const QByteArray path = macroFile({1, 2, 3});
        // Two layer files for the same keyboard, each with its own binding.
        const QByteArray defaultLayer = layerFile(QStringLiteral("OV68M/SERIAL1"), "appProfile_Default.xml", 1);
        const QByteArray fnLayer = layerFile(QStringLiteral("OV68M/SERIAL1"), "appProfile_FN.xml", 4);
        // Macro 3 is bound in both layers, so it has 2 keys.
        QVERIFY(bindKeyToMacro(defaultLayer, "1", "4", path, "3"));
        QVERIFY(bindKeyToMacro(fnLayer, "4", "5", path, "3"));
        DMacroPage* page = openEditor(path);
        QString question;
        QString defaultButton;
        // Sets up the reply for the question and records the question's text and its default
        // button into the two strings.
        DialogAnswers::answerQuestion(page, reply, &question, &defaultButton);
        macroRow(page, "3")->onMacroDelete();
        // The question counts the 2 keys bound to the macro.
        QVERIFY2(question.contains(QLatin1String("2 key")), qPrintable(question));
        QCOMPARE(defaultButton, QStringLiteral("No"));
        keyOperateInfo key;
        std::list<macroEventItem> copy;
        if (yes) {
            QCOMPARE(toast(page), QStringLiteral("Delete macro successful"));
            QCOMPARE(macroNames(path), (QStringList{"1:Macro1", "2:Macro2"}));
            // After Yes, both key bindings and both copies of the macro are gone.
            QVERIFY(!COrvaneXML_SelectProFileKeyOperateInfo(defaultLayer, "1", "4", &key));
            QVERIFY(!COrvaneXML_SelectProFileKeyOperateInfo(fnLayer, "4", "5", &key));
            QVERIFY(!COrvaneXML_ProFileMacroWithKeyInfoSelectAll(defaultLayer, "1", "3", "", &copy));
            QVERIFY(!COrvaneXML_ProFileMacroWithKeyInfoSelectAll(fnLayer, "4", "3", "", &copy));
        } else {
            QCOMPARE(macroRows(page).size(), 3);
            QCOMPARE(macroNames(path).size(), 3);
            // After No or Escape, the bindings and the copy in the second layer stay.
            QVERIFY(COrvaneXML_SelectProFileKeyOperateInfo(defaultLayer, "1", "4", &key));
            QVERIFY(COrvaneXML_SelectProFileKeyOperateInfo(fnLayer, "4", "5", &key));
            QVERIFY(COrvaneXML_ProFileMacroWithKeyInfoSelectAll(fnLayer, "4", "3", "", &copy));
        }

        // A macro bound nowhere goes at once, without a question.
        question.clear();
        macroRow(page, "2")->onMacroDelete();
        QCOMPARE(toast(page), QStringLiteral("Delete macro successful"));
        QVERIFY(question.isEmpty());
        QVERIFY(!macroNames(path).contains(QStringLiteral("2:Macro2")));
    }
};

// Expands to the test's main function.
ORVANE_TEST_MAIN(tst_DMacroPage)
#include "tst_DMacroPage.moc"
