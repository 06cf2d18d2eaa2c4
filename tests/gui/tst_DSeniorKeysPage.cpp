// The advanced-key editor on the real advanced-key file: its window and
// form, the list and the record on show, creating and deleting (with the
// keys bound to a record), key entry, the MT hold duration, the trigger
// pop-up, the question-mark bubbles, failed writes and closing.
#include "support/ApplicationSetUp.h"
#include "support/CentredOnScreen.h"
#include "support/DialogAnswers.h"
#include "support/RenderedLook.h"
#include "support/StoreMessageProbe.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"
#include "support/TextFit.h"
#include "support/ThemeUnderTest.h"

#include "app/DDataManager.h"
#include "profiles/DSeniorKeyRecords.h"
#include "sdk/store/XmlStore.h"
#include "ui/seniorKeys/DAllKeysItemKey.h"
#include "ui/seniorKeys/DAllKeysShowPage.h"
#include "ui/seniorKeys/DDksShowWidget.h"
#include "ui/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/seniorKeys/DSeniorKeysRecordExplainDia.h"
#include "ui/seniorKeys/DStrokeConfigView.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/MySlider.h"

#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

using namespace StoreTestSupport;

namespace {

// Every keyboard folder under this directory is removed after each test, and layerFile builds its
// layer files inside it, so no test sees another's bindings.
QString configDir()
{
    return DDataManager::getInstance()->userConfigDir();
}

// The data manager fills a zeroed 256-byte buffer and the path is taken up to its first null byte,
// so a path that was never written comes back empty.
QByteArray seniorKeyFile()
{
    char path[256] = {};
    DDataManager::getInstance()->copySeniorKeyFilePath(path);
    return QByteArray(path);
}

// findChild searches all descendants by object name; a name missing from the form ends the run
// with that name in the message, instead of a crash on a null pointer later in the test.
template<typename T>
T* child(QWidget* widget, const char* name)
{
    T* found = widget->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// The rows as "index:name", in list order, the selected one starred.
QStringList rows(DSeniorKeysPage* page)
{
    // Three records with the first selected read as {"*MT1", "DKS2", "TGL3"}; the order is the
    // list layout's, not the file's.
    QStringList out;
    const QLayout* layout = child<QWidget>(page, "scrollAreaWidgetContents_2")->layout();
    for (int i = 0; i < layout->count(); ++i) {
        auto* row = qobject_cast<DSeniorKeyEventListItem*>(layout->itemAt(i)->widget());
        // Layout items that are not rows, such as a stretch with no widget, are skipped:
        // qobject_cast of a null or foreign widget gives null.
        if (!row)
            continue;
        // The state the sheet draws the selection from
        // (tst_DSeniorKeyEventListItem checks the drawing follows it).
        const bool selected = row->findChild<QFrame*>(QStringLiteral("frame_BgABC01"))->property("selected").toBool();
        // label_Type carries the record's name, which is the kind plus the index, so the name
        // alone tells the row apart.
        out << (selected ? QStringLiteral("*") : QString()) + row->findChild<QLabel*>("label_Type")->text();
    }
    return out;
}

// Rows of an earlier reading may still wait for their deletion: only the
// list's own count.
DSeniorKeyEventListItem* row(DSeniorKeysPage* page, const QString& name)
{
    // The layout is searched rather than findChildren, which would also return the old rows that
    // are still waiting to be deleted.
    const QLayout* layout = child<QWidget>(page, "scrollAreaWidgetContents_2")->layout();
    for (int i = 0; i < layout->count(); ++i) {
        auto* each = qobject_cast<DSeniorKeyEventListItem*>(layout->itemAt(i)->widget());
        if (each && each->findChild<QLabel*>("label_Type")->text() == name)
            return each;
    }
    // qFatal normally ends the run here; the return only gives every path a value.
    qFatal("no row %s", qPrintable(name));
    return nullptr;
}

// The combination a key slot stands for: the text it draws, or its tip when
// the text had to leave some of it out. Whatever it shows fits inside its
// border.
QString slotCombination(QAbstractButton* button)
{
    // Two pixels are left for the button's edge. An overflow is only a warning, so the caller's
    // own width check decides whether the test fails, and the combination is still returned for
    // comparison.
    const QString shown = shownButtonText(button->text());
    if (button->fontMetrics().horizontalAdvance(shown) > button->width() - 2)
        qWarning("%s does not fit its slot", qPrintable(shown));
    return button->toolTip().isEmpty() ? shown : button->toolTip();
}

// For example "page_MT" while an MT record is on show; the kind radio buttons do not change it,
// only the record selected does.
QString editingPage(DSeniorKeysPage* page)
{
    return child<QStackedWidget>(page, "stackedWidget_2")->currentWidget()->objectName();
}

// Tests read this right after an action, so it is the message that action raised; the first
// CbNotice under the page is taken.
QString toast(DSeniorKeysPage* page)
{
    return page->findChild<CbNotice*>()->text();
}

// Each call reads the file afresh into a new DSeniorKeyRecords, so tests see what was written, not
// what the page holds. The map is keyed by index, so last() is the highest index and keys() are
// ascending.
QMap<int, seniorKeyInfoStu> stored()
{
    DSeniorKeyRecords records(seniorKeyFile());
    records.load();
    return records.records();
}

// For example "3,4" in slot 0 after Ctrl, Shift, A in keyEntry, or "4" for A picked as a single
// key.
QByteArray storedKey(int index, int slot)
{
    return DSeniorKeyRecords::keyText(stored().value(index), slot);
}

// The store's cache is cleared before the read, so comparing these bytes before and after an
// action tells whether that action reached the file.
QByteArray fileBytes()
{
    XmlStore::instance().cache.clear();
    return readFileBytes(seniorKeyFile());
}

// Sent straight to the widget, so its enter and leave handlers run at once without a real pointer.
// The enter position (2, 2) is given both local and global so the widget finds the pointer inside
// it. A leave carries no position.
void hover(QWidget* widget, bool enter)
{
    if (enter) {
        QEnterEvent event(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(widget, &event);
    } else {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(widget, &event);
    }
}

// Acts as if the picker's key for this usage were clicked, passing the name the picker's own map
// gives it. A usage the map lacks, such as 9999, goes with a default-constructed name.
void pick(DSeniorKeysPage* page, int usage)
{
    auto* picker = page->findChild<DAllKeysShowPage*>();
    emit picker->sigKeyListClicked(usage, picker->allKeysMap().value(usage));
}

// Only visible top-level arrow pop-ups that hold an explanation dialog are counted, so other
// pop-ups in the application are left out.
QList<ArrowWidget*> shownBubbles()
{
    QList<ArrowWidget*> out;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* popup = qobject_cast<ArrowWidget*>(widget);
        if (popup && popup->isVisible() && popup->findChild<DSeniorKeysRecordExplainDia*>())
            out << popup;
    }
    return out;
}

} // namespace

// Each test writes records to the real advanced-key file through DSeniorKeyRecords, opens the
// editor on it, drives it through its widgets or the picker's signal, then checks the rows, the
// file, the layer files and the messages. Tests that need records create them before the editor
// opens, so the editor reads them on start.
class tst_DSeniorKeysPage : public QObject
{
    Q_OBJECT

private:
    // Held as QPointer because an editor deletes itself when closed; cleanup then finds a null
    // pointer, and deleting null does nothing.
    QList<QPointer<DSeniorKeysPage>> m_open;

    // Records of the kinds given, indexes 1 and on, in the advanced-key file.
    static void makeRecords(const QList<int>& types)
    {
        // Indexes start at 1 only because init empties the file first. A failing check here
        // returns from this helper alone and marks the test failed; the caller still runs on.
        DSeniorKeyRecords records(seniorKeyFile());
        QVERIFY(records.load());
        for (int type : types)
            QCOMPARE(int(records.create(type)), int(DSeniorKeyRecords::Result::Done));
    }

    // The picker is built only after the form has its geometry (windowAndEmptyStore checks it is
    // absent right after show), so every test waits for it. The wait sits in a lambda because
    // QTRY_VERIFY returns void and this function returns a pointer.
    DSeniorKeysPage* openEditor()
    {
        auto* page = new DSeniorKeysPage;
        page->show();
        m_open << page;
        [&] { QTRY_VERIFY(page->findChild<DAllKeysShowPage*>()); }();
        return page;
    }

    // The file is made with the given number of profiles in OV68M/SERIAL1 under the config
    // directory; cleanup removes the folder. The check runs in a lambda for the same reason as in
    // openEditor.
    static QByteArray layerFile(const char* layer, int profiles)
    {
        const QString folder = configDir() + QStringLiteral("/OV68M/SERIAL1");
        QDir().mkpath(folder);
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(layer));
        [&] { QVERIFY(createLayerFile(path, profiles, 1)); }();
        return path;
    }

    // Binds keyCode in that profile of the layer to advanced-key record `index`. keyEntryOf later
    // reads such an entry back as "40/1/1/<index>", for example "40/1/1/3" for record 3.
    static bool bindKey(const QByteArray& layer, const char* profile, const char* keyCode, int index)
    {
        return COrvaneXML_AddProFileMacroWithKeyInfoItem(layer, profile, keyCode, "K", "40", "1", "1",
                                                         QByteArray::number(index));
    }

private slots:
    void initTestCase() { prepareApplicationTest(); }

    // Each test starts from an emptied advanced-key file; if emptySeniorKeyFile gives back
    // nothing, the test is failed before it runs.
    void init() { QVERIFY(!emptySeniorKeyFile().isEmpty()); }

    // The pages are deleted first so none writes while the store is reset. Failing commits are
    // turned off again in case failedWritesAreTold stopped early, and the cache is cleared so the
    // next test reads from disk.
    void cleanup()
    {
        for (const QPointer<DSeniorKeysPage>& page : qAsConst(m_open))
            delete page.data();
        m_open.clear();
        XmlStore::instance().cache.setFailCommits(false);
        XmlStore::instance().cache.clear();
        for (const QString& keyboard : QDir(configDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(configDir() + QLatin1Char('/') + keyboard).removeRecursively();
    }

    // Every text of the editor, the MT and TGL pages' too, reads on what is
    // drawn behind it in every theme.
    void textsAreReadable_data() { ThemeUnderTest::addEveryThemeRow(); }
    // Each pass puts one kind's page on show and checks the whole editor, so texts only visible on
    // the MT or TGL page are covered too. Failures from all three pages are gathered and reported
    // together.
    void textsAreReadable()
    {
        QFETCH(int, theme);
        const ThemeUnderTest::Scope themed(theme);
        makeRecords({1});
        DSeniorKeysPage* page = openEditor();
        QTRY_VERIFY(page->findChild<DAllKeysShowPage*>());
        // One DKS record means one row; waiting for it ensures the list has been read before any
        // texts are checked.
        QTRY_COMPARE(rows(page).size(), 1);
        QStringList failures;
        // The DKS, MT and TGL pages in turn, with the rest of the editor.
        for (const char* name : {"page_DKS", "page_MT", "page_TGL"}) {
            child<QStackedWidget>(page, "stackedWidget_2")->setCurrentWidget(child<QWidget>(page, name));
            failures += ThemeUnderTest::unreadableTexts(page);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // The question marks and the hold duration's handle are drawn in the
    // theme's accent, no other theme's colour left over.
    void marksTakeTheAccent_data() { ThemeUnderTest::addEveryThemeRow(); }
    // Both help buttons and the hold-duration slider are checked in every theme, so a colour left
    // over from another theme fails here.
    void marksTakeTheAccent()
    {
        QFETCH(int, theme);
        const ThemeUnderTest::Scope themed(theme);
        DSeniorKeysPage* page = openEditor();
        const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
        // A single pixel of exactly that RGB is enough; anti-aliased pixels that only come near
        // the colour do not count.
        const auto drawnIn = [](QWidget* widget, const QColor& colour) {
            const QImage image = widget->grab().toImage();
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y).rgb() == colour.rgb())
                        return true;
                }
            }
            return false;
        };
        for (const char* help : {"toolButton_ExplainInfo", "toolButton_ExplainInfo02"})
            QVERIFY2(drawnIn(child<QWidget>(page, help), roles.color(DThemeRoles::AccentText)), help);
        QVERIFY(drawnIn(child<QWidget>(page, "horizontalSlider_HoldDuration"), roles.color(DThemeRoles::Accent)));
    }

    // Every key of the picker shows its whole name, clear of its rounded
    // border, whatever language the rest of the editor is in.
    void pickerKeysKeepClearOfTheirBorder_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"English", "German", "Russian"})
            QTest::newRow(language) << language;
    }
    // Names are checked in three languages because a longer translation can push text into the
    // border.
    void pickerKeysKeepClearOfTheirBorder()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(installTranslation(translator, language));
        makeRecords({DSeniorKeyRecords::kDks});
        DSeniorKeysPage* page = openEditor();
        QTRY_COMPARE(rows(page).size(), 1);
        const QList<DAllKeysItemKey*> keys = page->findChildren<DAllKeysItemKey*>();
        QVERIFY(!keys.isEmpty());
        // Less than this between a name and the border reads as touching it.
        constexpr int kClearance = 3;
        QStringList faults;
        for (DAllKeysItemKey* key : keys) {
            QStyleOptionButton option;
            option.initFrom(key);
            option.text = key->text();
            const QRect contents = key->style()->subElementRect(QStyle::SE_PushButtonContents, &option, key);
            const int border = key->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, key);
            const int text = key->fontMetrics().horizontalAdvance(shownButtonText(key->text()));
            // Space from the border to the centred text: the contents' left edge, minus the frame
            // width, plus half the spare width. For example, left 6, frame 2, contents 60 and text
            // 40 give 6 − 2 + 10 = 14 px.
            const int clear = contents.left() - border + (contents.width() - text) / 2;
            if (text > contents.width() || clear < kClearance)
                faults << QStringLiteral("%1: %2 px of text in %3 px, %4 px from the border")
                              .arg(key->keyCharacter())
                              .arg(text)
                              .arg(contents.width())
                              .arg(clear);
        }
        // The translator is removed before the verdict, so a failing check does not leave it
        // installed for later tests.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // An advanced-key file found damaged when the editor opens is told as
    // the device page tells it: the file, whether its backup or an empty
    // file took its place, and where the damaged copy went; the list then
    // shows what took its place.
    void damagedFileIsToldInTheEditor_data()
    {
        QTest::addColumn<bool>("backup");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("count");
        QTest::newRow("restored from its backup") << true << "restored from its backup"
                                                  << "2/40";
        QTest::newRow("started again empty") << false << "started again empty"
                                             << "0/40";
    }
    // Three creates leave a backup holding two records, so restoring it gives "2/40" and starting
    // empty gives "0/40".
    void damagedFileIsToldInTheEditor()
    {
        QFETCH(bool, backup);
        QFETCH(QString, outcome);
        QFETCH(QString, count);
        // The backup holds the version before the last change: two records.
        makeRecords({DSeniorKeyRecords::kDks, DSeniorKeyRecords::kMt, DSeniorKeyRecords::kTgl});
        const QString path = QFile::decodeName(seniorKeyFile());
        // Damaged copies of earlier cases lie in the same folder.
        const QFileInfo file(path);
        // Only this case's damaged copy may then be present for the message probe to name.
        for (const QString& old : file.dir().entryList({file.fileName() + QStringLiteral(".corrupt-*")}))
            QVERIFY(file.dir().remove(old));
        if (!backup)
            QVERIFY(QFile::remove(path + QStringLiteral(".bak")));
        // The cache is cleared before the file is overwritten with an unfinished document, so the
        // editor reads the damaged bytes instead of the three records the store still holds.
        XmlStore::instance().cache.clear();
        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("<orvaneStore version=\"1\"><seniorKeys><seniorKey index=\"1\"");
        damaged.close();

        DSeniorKeysPage* page = openEditor();

        const QString problem = StoreMessageProbe::problemWith(page, path, outcome);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(child<QLabel>(page, "label_EventTotalNum")->text(), count);
    }

    // The page is built directly rather than through openEditor, because this test checks that the
    // picker and DKS view are absent before the wait.
    void windowAndEmptyStore()
    {
        auto* page = new DSeniorKeysPage;
        m_open << page;
        page->show();
        QVERIFY(page->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(page->windowFlags() & Qt::Tool, Qt::Tool);
        QVERIFY(page->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(page->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(page->size(), QSize(930, 590));
        QCOMPARE(child<QFrame>(page, "frame_Left")->width(), 450);
        QCOMPARE(child<QWidget>(page, "widget_DksSetting")->size(), QSize(450, 230));
        QCOMPARE(child<QFrame>(page, "frame_Title")->height(), 45);
        QVERIFY(child<QRadioButton>(page, "radioButton_DKS")->isChecked());
        QVERIFY(child<QRadioButton>(page, "radioButton_SingleKey")->isChecked());
        // Nothing is read before the form has its geometry.
        QVERIFY(!page->findChild<DDksShowWidget*>());
        QVERIFY(!page->findChild<DAllKeysShowPage*>());
        QTRY_VERIFY(page->findChild<DAllKeysShowPage*>());
        QVERIFY(page->findChild<DDksShowWidget*>());
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget_Left")->currentWidget()->objectName(),
                 QStringLiteral("page_EmptyTipAll"));
        QCOMPARE(child<QLabel>(page, "label_TipInfo")->text(), QStringLiteral("Senior keys is empty"));
        QVERIFY(child<QLabel>(page, "label_TipInfo")->isVisible());
        QCOMPARE(child<QLabel>(page, "label_EventTotalNum")->text(), QStringLiteral("0/40"));
        QCOMPARE(rows(page), QStringList());
        // Themed: the frame's border and the empty message in the accent.
        const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
        // The pixel at the left edge, halfway down, lies on the frame's border.
        QCOMPARE(RenderedLook::pixel(page, QPoint(0, page->height() / 2)).name(),
                 roles.color(DThemeRoles::Accent).name());
        QCOMPARE(RenderedLook::text(child<QLabel>(page, "label_TipInfo")).name(),
                 roles.color(DThemeRoles::AccentText).name());
    }

    void threeRecordsFirstShown()
    {
        // Types 2, 1, 3 give MT1, DKS2, TGL3; the first record is selected and on show when the
        // editor opens.
        makeRecords({2, 1, 3});
        DSeniorKeysPage* page = openEditor();
        QCOMPARE(rows(page), (QStringList{"*MT1", "DKS2", "TGL3"}));
        QCOMPARE(child<QLabel>(page, "label_EventTotalNum")->text(), QStringLiteral("3/40"));
        QCOMPARE(editingPage(page), QStringLiteral("page_MT"));
        // The stored hold duration of 10 is shown in milliseconds.
        QCOMPARE(child<QLabel>(page, "label_HoldDuration")->text(), QStringLiteral("10 ms"));
        QTest::mouseClick(row(page, "TGL3"), Qt::LeftButton);
        QCOMPARE(rows(page), (QStringList{"MT1", "DKS2", "*TGL3"}));
        QCOMPARE(editingPage(page), QStringLiteral("page_TGL"));
        QTest::mouseClick(row(page, "DKS2"), Qt::LeftButton);
        QCOMPARE(editingPage(page), QStringLiteral("page_DKS"));
        // point[0] = 15 reads as 1.5 mm inside the link's markup; point[1] = 36 is plain text, 3.6
        // mm.
        QVERIFY(child<QLabel>(page, "label_Stroke01")->text().contains(QLatin1String(">1.5 mm<")));
        QCOMPARE(child<QLabel>(page, "label_Stroke02")->text(), QStringLiteral("3.6 mm"));
        QCOMPARE(page->findChild<DDksShowWidget*>()->seniorKeyInfo().index, 2);
    }

    // The record made is the one selected and on show, so the next key
    // picked goes to it and leaves the records before it as they were.
    void create_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("shownBefore");
        QTest::addColumn<QString>("shown");
        QTest::newRow("MT into an empty store") << QList<int>{} << "radioButton_MT" << QStringList{"*MT1"} << "page_DKS"
                                                << "page_MT";
        QTest::newRow("MT behind a DKS record")
            << QList<int>{1} << "radioButton_MT" << QStringList{"DKS1", "*MT2"} << "page_DKS"
            << "page_MT";
        QTest::newRow("TGL behind an MT record")
            << QList<int>{2} << "radioButton_TGL" << QStringList{"MT1", "*TGL2"} << "page_MT"
            << "page_TGL";
        QTest::newRow("DKS, nothing chosen") << QList<int>{3} << "" << QStringList{"TGL1", "*DKS2"} << "page_TGL"
                                             << "page_DKS";
    }
    void create()
    {
        QFETCH(QList<int>, before);
        QFETCH(QString, kind);
        QFETCH(QStringList, after);
        QFETCH(QString, shownBefore);
        QFETCH(QString, shown);
        makeRecords(before);
        DSeniorKeysPage* page = openEditor();
        // An empty kind clicks nothing, so the DKS button checked when the editor opens decides
        // the kind.
        if (!kind.isEmpty())
            page->findChild<QRadioButton*>(kind)->click();
        // The kind buttons choose the next record, not the page on show.
        QCOMPARE(editingPage(page), shownBefore);
        child<QPushButton>(page, "pushButton_NewCreate")->click();
        QCOMPARE(toast(page), QStringLiteral("Create senior keys successful"));
        QCOMPARE(rows(page), after);
        QCOMPARE(editingPage(page), shown);
        // The highest index is the record just made, since stored() is keyed by index.
        const seniorKeyInfoStu made = stored().last();
        QCOMPARE(QString::fromLatin1(made.name), after.last().remove(QLatin1Char('*')));
        QCOMPARE(made.holdDuration, 10);
        QCOMPARE(made.point[0], 15);

        // Picking A after the create stores "4" in slot 0 of the new record only; every slot of
        // the earlier indexes is checked to stay empty.
        pick(page, 4);
        QCOMPARE(storedKey(made.index, 0), QByteArray("4"));
        for (int index = 1; index < made.index; ++index) {
            for (int slot = 0; slot < DSeniorKeyRecords::kKeySlots; ++slot)
                QCOMPARE(storedKey(index, slot), QByteArray());
        }
    }

    // The record made at the end of a long list is scrolled into sight.
    void createUpToForty()
    {
        // Thirty-nine DKS records, indexes 1 to 39, leave room for exactly one more under the
        // limit of 40.
        makeRecords(QVector<int>(39, 1).toList());
        DSeniorKeysPage* page = openEditor();
        QCOMPARE(child<QLabel>(page, "label_EventTotalNum")->text(), QStringLiteral("39/40"));
        child<QPushButton>(page, "pushButton_NewCreate")->click();
        QCOMPARE(toast(page), QStringLiteral("Create senior keys successful"));
        QCOMPARE(child<QLabel>(page, "label_EventTotalNum")->text(), QStringLiteral("40/40"));
        QCOMPARE(stored().size(), 40);
        QCOMPARE(rows(page).last(), QStringLiteral("*DKS40"));
        auto* list = child<QScrollArea>(page, "scrollArea_2");
        const DSeniorKeyEventListItem* made = row(page, "DKS40");
        // Laid out (the list longer than its view), with the row in the view.
        QTRY_VERIFY(
            list->verticalScrollBar()->maximum() > 0
            && list->viewport()->rect().contains(QRect(made->mapTo(list->viewport(), QPoint(0, 0)), made->size())));
        // At the limit a create leaves the file's bytes unchanged, keeps 40 rows and keeps the
        // selection on the last one.
        const QByteArray full = fileBytes();
        child<QPushButton>(page, "pushButton_NewCreate")->click();
        QCOMPARE(toast(page), QStringLiteral("The number of senior keys has reached the maximum"));
        QCOMPARE(fileBytes(), full);
        QCOMPARE(rows(page).size(), 40);
        QCOMPARE(rows(page).last(), QStringLiteral("*DKS40"));
    }

    // The question offers No first; Escape is No.
    void deleteWithBoundKeys_data()
    {
        QTest::addColumn<DialogAnswers::Reply>("reply");
        QTest::newRow("yes") << DialogAnswers::Reply::Yes;
        QTest::newRow("no") << DialogAnswers::Reply::No;
        QTest::newRow("escape") << DialogAnswers::Reply::Escape;
    }
    // Record 3 is bound twice (key 4 in the default layer, key 5 in profile 3 of the FN layer) and
    // record 1 once, so the question for DKS3 counts 2 keys.
    void deleteWithBoundKeys()
    {
        QFETCH(DialogAnswers::Reply, reply);
        const bool yes = reply == DialogAnswers::Reply::Yes;
        makeRecords({1, 1, 1});
        const QByteArray defaultLayer = layerFile("appProfile_Default.xml", 1);
        const QByteArray fnLayer = layerFile("appProfile_FN.xml", 3);
        QVERIFY(bindKey(defaultLayer, "1", "4", 3));
        QVERIFY(bindKey(fnLayer, "3", "5", 3));
        QVERIFY(bindKey(fnLayer, "1", "6", 1));
        DSeniorKeysPage* page = openEditor();
        QTest::mouseClick(row(page, "DKS3"), Qt::LeftButton);
        const QByteArray before = fileBytes();

        QString question;
        QString defaultButton;
        // The answer is arranged before the click that raises the question, and it also captures
        // the question's text and default button.
        DialogAnswers::answerQuestion(page, reply, &question, &defaultButton);
        child<QPushButton>(row(page, "DKS3"), "pushButton_DeleteEvent")->click();
        QVERIFY2(question.contains(QLatin1String("2 keys")), qPrintable(question));
        QCOMPARE(defaultButton, QStringLiteral("No"));
        // No and Escape change nothing: the file's bytes and both bindings of record 3 stay as
        // they were.
        if (!yes) {
            QCOMPARE(rows(page), (QStringList{"DKS1", "DKS2", "*DKS3"}));
            QCOMPARE(fileBytes(), before);
            QCOMPARE(keyEntryOf(defaultLayer, 4, "1"), QStringLiteral("40/1/1/3"));
            QCOMPARE(keyEntryOf(fnLayer, 5, "3"), QStringLiteral("40/1/1/3"));
            return;
        }
        QCOMPARE(toast(page), QStringLiteral("Delete senior keys successful"));
        // After the delete the first record is selected, in the list and in the DKS view. Record
        // 1's binding to key 6 survives.
        QCOMPARE(rows(page), (QStringList{"*DKS1", "DKS2"}));
        QCOMPARE(page->findChild<DDksShowWidget*>()->seniorKeyInfo().index, 1);
        QCOMPARE(stored().keys(), (QList<int>{1, 2}));
        QCOMPARE(keyEntryOf(defaultLayer, 4, "1"), QStringLiteral("none"));
        QCOMPARE(keyEntryOf(fnLayer, 5, "3"), QStringLiteral("none"));
        QCOMPARE(keyEntryOf(fnLayer, 6, "1"), QStringLiteral("40/1/1/1"));

        // The index comes back, bound to nothing.
        child<QPushButton>(page, "pushButton_NewCreate")->click();
        QCOMPARE(stored().keys(), (QList<int>{1, 2, 3}));
        QCOMPARE(keyEntryOf(defaultLayer, 4, "1"), QStringLiteral("none"));
        QCOMPARE(keyEntryOf(fnLayer, 5, "3"), QStringLiteral("none"));

        // Bound nowhere: gone at once, without a question.
        question.clear();
        child<QPushButton>(row(page, "DKS2"), "pushButton_DeleteEvent")->click();
        QCOMPARE(toast(page), QStringLiteral("Delete senior keys successful"));
        QVERIFY(question.isEmpty());
        // The new DKS3 is unbound, so it goes without a question; DKS1 still has key 6 bound, so
        // its question counts 1 key.
        child<QPushButton>(row(page, "DKS3"), "pushButton_DeleteEvent")->click();
        DialogAnswers::answerQuestion(page, DialogAnswers::Reply::Yes, &question);
        child<QPushButton>(row(page, "DKS1"), "pushButton_DeleteEvent")->click();
        QVERIFY2(question.contains(QLatin1String("1 key")), qPrintable(question));
        QCOMPARE(keyEntryOf(fnLayer, 6, "1"), QStringLiteral("none"));
        QCOMPARE(stored().size(), 0);
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget_Left")->currentWidget()->objectName(),
                 QStringLiteral("page_EmptyTipAll"));
        QCOMPARE(child<QLabel>(page, "label_EventTotalNum")->text(), QStringLiteral("0/40"));
    }

    // Combinations are stored as "modifier bits,usage". Ctrl counts 1, Shift 2, Alt 4, so Ctrl
    // then Shift then A gives 1 + 2 = 3 and usage 4, stored as "3,4". Single keys store the usage
    // alone, such as "36" for 7&.
    void keyEntry_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("slotButton");
        QTest::addColumn<bool>("combination");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QStringList>("shown"); // the button after each pick
        QTest::addColumn<int>("slot");
        QTest::addColumn<QByteArray>("keyText"); // stored; empty: nothing stored
        QTest::addColumn<QString>("rowText");

        QTest::newRow("DKS slot 3, A") << 1 << "toolButton_SeniorKey03" << false << QList<int>{4} << QStringList{"A"}
                                       << 2 << QByteArray("4") << "A";
        QTest::newRow("DKS slot 1, 7&") << 1 << "toolButton_SeniorKey01" << false << QList<int>{36} << QStringList{"7&"}
                                        << 0 << QByteArray("36") << "7&";
        QTest::newRow("MT hold") << 2 << "toolButton_HoldKey" << false << QList<int>{5} << QStringList{"B"} << 0
                                 << QByteArray("5") << "B";
        QTest::newRow("MT click") << 2 << "toolButton_ClickKey" << false << QList<int>{5} << QStringList{"B"} << 1
                                  << QByteArray("5") << "B";
        QTest::newRow("TGL") << 3 << "toolButton_TglKey" << false << QList<int>{4} << QStringList{"A"} << 0
                             << QByteArray("4") << "A";
        QTest::newRow("Ctrl, Shift, A") << 1 << "toolButton_SeniorKey01" << true << QList<int>{224, 225, 4}
                                        << QStringList{"L_CTRL", "L_CTRL+L_SHIFT", "L_CTRL+L_SHIFT+A"} << 0
                                        << QByteArray("3,4") << "L_CTRL+L_SHIFT+A";
        QTest::newRow("Shift, Ctrl, A: stored in bit order")
            << 2 << "toolButton_ClickKey" << true << QList<int>{225, 224, 4}
            << QStringList{"L_SHIFT", "L_SHIFT+L_CTRL", "L_SHIFT+L_CTRL+A"} << 1 << QByteArray("3,4")
            << "L_CTRL+L_SHIFT+A";
        // In combination mode a plain key with no modifier before it is ignored. A third modifier
        // is dropped, a repeated one counts once, and a usage the map lacks discards the
        // combination so nothing is stored.
        QTest::newRow("A first does nothing, then Alt, A")
            << 1 << "toolButton_SeniorKey02" << true << QList<int>{4, 226, 4} << QStringList{"", "L_ALT", "L_ALT+A"}
            << 1 << QByteArray("4,4") << "L_ALT+A";
        QTest::newRow("third modifier ignored")
            << 3 << "toolButton_TglKey" << true << QList<int>{224, 225, 226, 4}
            << QStringList{"L_CTRL", "L_CTRL+L_SHIFT", "L_CTRL+L_SHIFT", "L_CTRL+L_SHIFT+A"} << 0 << QByteArray("3,4")
            << "L_CTRL+L_SHIFT+A";
        QTest::newRow("Ctrl twice, A") << 1 << "toolButton_SeniorKey04" << true << QList<int>{224, 224, 4}
                                       << QStringList{"L_CTRL", "L_CTRL", "L_CTRL+A"} << 3 << QByteArray("1,4")
                                       << "L_CTRL+A";
        QTest::newRow("a key the map lacks, then afresh")
            << 1 << "toolButton_SeniorKey01" << true << QList<int>{224, 9999, 4} << QStringList{"L_CTRL", "", ""} << 0
            << QByteArray() << "";
    }
    void keyEntry()
    {
        QFETCH(int, type);
        QFETCH(QString, slotButton);
        QFETCH(bool, combination);
        QFETCH(QList<int>, picks);
        QFETCH(QStringList, shown);
        QFETCH(int, slot);
        QFETCH(QByteArray, keyText);
        QFETCH(QString, rowText);

        makeRecords({type});
        DSeniorKeysPage* page = openEditor();
        auto* button = page->findChild<QToolButton*>(slotButton);
        // Both branches pick a slot other than the one chosen on selection; DKS slot 0, the MT
        // hold slot and the single TGL slot need no click.
        if (type == 2 && slot == 1)
            button->click(); // the hold slot is chosen at every selection
        else if (type == 1 && slot != 0)
            button->click();
        if (combination)
            child<QRadioButton>(page, "radioButton_CombinationKeys")->click();
        // The bytes are taken after the slot and mode are chosen, so the empty-keyText case shows
        // that the picks alone wrote nothing.
        const QByteArray before = fileBytes();
        for (int i = 0; i < picks.size(); ++i) {
            pick(page, picks.at(i));
            QCOMPARE(slotCombination(button), shown.at(i));
            QVERIFY(button->fontMetrics().horizontalAdvance(shownButtonText(button->text())) <= button->width() - 2);
        }
        const seniorKeyInfoStu record = stored().value(1);
        if (keyText.isEmpty()) {
            QCOMPARE(fileBytes(), before);
            return;
        }
        QCOMPARE(DSeniorKeyRecords::keyText(record, slot), keyText);
        for (int other = 0; other < 4; ++other) {
            if (other != slot)
                QCOMPARE(DSeniorKeyRecords::keyText(record, other), QByteArray());
        }
        // Only a TGL record marks its key as set once one is stored.
        QCOMPARE(record.tglKeySet, type == 3 ? 1 : 0);
        const char* const labels[]
            = {"label_SeniorKey01", "label_SeniorKey02", "label_SeniorKey03", "label_SeniorKey04"};
        // The row label for the slot must read the same combination, through its tip when the text
        // was shortened.
        auto* rowLabel = child<QLabel>(row(page, QString::fromLatin1(record.name)), labels[slot]);
        QCOMPARE(rowLabel->toolTip().isEmpty() ? rowLabel->text() : rowLabel->toolTip(), rowText);
        if (type == 1)
            QCOMPARE(DSeniorKeyRecords::keyText(page->findChild<DDksShowWidget*>()->seniorKeyInfo(), slot), keyText);
    }

    // Modifiers picked for a slot and left unfinished (another slot, the
    // single-key mode or another record chosen) are dropped: the slot shows
    // what the file holds again, and the next key picked closes nothing.
    void unfinishedCombinationIsDropped_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("slotAfter"); // slot 1 of DKS1 once left
        QTest::newRow("another slot") << "toolButton_SeniorKey02"
                                      << "A";
        QTest::newRow("single key and back") << "radioButton_SingleKey"
                                             << "A";
        QTest::newRow("another record") << "DKS2"
                                        << "";
    }
    void unfinishedCombinationIsDropped()
    {
        QFETCH(QString, leave);
        QFETCH(QString, slotAfter);

        // Slot 1 of DKS1 holds A; then Ctrl is started in combination mode but not finished.
        makeRecords({1, 1});
        DSeniorKeysPage* page = openEditor();
        auto* first = child<QToolButton>(page, "toolButton_SeniorKey01");
        pick(page, 4);
        auto* combination = child<QRadioButton>(page, "radioButton_CombinationKeys");
        combination->click();
        pick(page, 224);
        QCOMPARE(slotCombination(first), QStringLiteral("L_CTRL"));
        // Another record is chosen through its row; the other cases click the named button, then
        // return to combination mode so the next pick could only start a new combination.
        if (leave.startsWith(QLatin1String("DKS"))) {
            QTest::mouseClick(row(page, leave), Qt::LeftButton);
        } else {
            page->findChild<QAbstractButton*>(leave)->click();
            combination->click();
        }
        // The first slot shows the file again: A for DKS1, or nothing for DKS2 once it is on show.
        QCOMPARE(slotCombination(first), slotAfter);
        const QByteArray before = fileBytes();
        // B with no pending modifier must not complete the dropped Ctrl, so the file stays the
        // same.
        pick(page, 5);
        QCOMPARE(fileBytes(), before);
        QCOMPARE(storedKey(1, 0), QByteArray("4"));
        for (int slot = 0; slot < 4; ++slot) {
            QCOMPARE(storedKey(2, slot), QByteArray());
            if (slot > 0)
                QCOMPARE(storedKey(1, slot), QByteArray());
        }
    }

    void rightClickClears()
    {
        // TGL1 is selected on open, so picking A stores it there and marks its key as set.
        makeRecords({3, 1});
        DSeniorKeysPage* page = openEditor();
        pick(page, 4);
        QCOMPARE(stored().value(1).tglKeySet, 1);
        auto* tgl = child<QToolButton>(page, "toolButton_TglKey");

        // Away from the key buttons a right click does nothing.
        const QByteArray before = fileBytes();
        // A right click on the type frame, and one on the page after the pointer has entered and
        // left the TGL button, both reach no key slot; the file and the button keep A.
        QTest::mouseClick(child<QWidget>(page, "frame_TypeSel"), Qt::RightButton);
        hover(tgl, true);
        hover(tgl, false);
        QTest::mouseClick(page, Qt::RightButton, {}, QPoint(5, 300));
        QCOMPARE(fileBytes(), before);
        QCOMPARE(tgl->text(), QStringLiteral("A"));

        // The enter event puts the pointer on the button, which is what lets the right click clear
        // it, its stored key and the set mark.
        hover(tgl, true);
        QTest::mouseClick(tgl, Qt::RightButton);
        QCOMPARE(tgl->text(), QString());
        QCOMPARE(stored().value(1).tglKeySet, 0);
        QCOMPARE(storedKey(1, 0), QByteArray());

        // On a DKS record only the slot under the pointer is cleared.
        QTest::mouseClick(row(page, "DKS2"), Qt::LeftButton);
        pick(page, 4);
        child<QToolButton>(page, "toolButton_SeniorKey02")->click();
        pick(page, 5);
        auto* second = child<QToolButton>(page, "toolButton_SeniorKey02");
        hover(second, true);
        QTest::mouseClick(second, Qt::RightButton);
        QCOMPARE(storedKey(2, 0), QByteArray("4"));
        QCOMPARE(storedKey(2, 1), QByteArray());
        QCOMPARE(second->text(), QString());
        QCOMPARE(DSeniorKeyRecords::keyText(page->findChild<DDksShowWidget*>()->seniorKeyInfo(), 1), QByteArray());
    }

    void holdDuration()
    {
        makeRecords({2});
        DSeniorKeysPage* page = openEditor();
        auto* slider = child<MySlider>(page, "horizontalSlider_HoldDuration");
        auto* label = child<QLabel>(page, "label_HoldDuration");
        // The slider counts tens of milliseconds: 50 reads as 500 ms, and 1 to 100 covers 10 to
        // 1000 ms.
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 100);
        const QByteArray before = fileBytes();
        // A value set with the handle not held only updates the readout; the file is written when
        // a held handle is let go.
        slider->setValue(50);
        QCOMPARE(label->text(), QStringLiteral("500 ms"));
        QCOMPARE(fileBytes(), before);

        slider->setSliderDown(true);
        slider->setValue(35);
        slider->setSliderDown(false);
        QCOMPARE(label->text(), QStringLiteral("350 ms"));
        QCOMPARE(stored().value(1).holdDuration, 350);
        const QByteArray once = fileBytes();
        QVERIFY(once != before);
        // Once the handle is released, a later value set without holding it does not reach the
        // file.
        slider->setValue(36);
        QCOMPARE(fileBytes(), once);
    }

    // A step taken with the keyboard on either slider is stored when the
    // key is let go, as a drag is when the handle is: what the editor then
    // shows is what the file, and so the next download, holds.
    void keyboardSteps_data()
    {
        // Hold duration starts at 10 ms, slider value 1, so Right gives 2 (20 ms), PageUp 11 (110
        // ms) and End 100 (1000 ms). The trigger point starts at 15 (1.5 mm); Right gives 16 and
        // Home the minimum, 1.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("readout");
        QTest::newRow("hold duration, right") << 2 << int(Qt::Key_Right) << 20 << "20 ms";
        QTest::newRow("hold duration, page up") << 2 << int(Qt::Key_PageUp) << 110 << "110 ms";
        QTest::newRow("hold duration, end") << 2 << int(Qt::Key_End) << 1000 << "1000 ms";
        QTest::newRow("trigger point, right") << 1 << int(Qt::Key_Right) << 16 << ">1.6 mm<";
        QTest::newRow("trigger point, home") << 1 << int(Qt::Key_Home) << 1 << ">0.1 mm<";
    }
    void keyboardSteps()
    {
        QFETCH(int, type);
        QFETCH(int, key);
        QFETCH(int, value);
        QFETCH(QString, readout);
        makeRecords({type});
        DSeniorKeysPage* page = openEditor();
        QSlider* slider = child<MySlider>(page, "horizontalSlider_HoldDuration");
        // For DKS the trigger-point slider lives in the stroke view, which the first stroke link
        // opens with the same link text triggerPopUp uses.
        if (type == 1) {
            emit child<QLabel>(page, "label_Stroke01")->linkActivated(QStringLiteral("Company|1.5mm|"));
            slider = child<QSlider>(page->findChild<DStrokeConfigView*>(), "horizontalSlider_StrokeView");
        }
        QTRY_VERIFY(slider->isVisible());
        slider->setFocus();
        const QByteArray before = fileBytes();
        // Pressing alone changes the value but not the file; the release stores it.
        QTest::keyPress(slider, Qt::Key(key));
        QCOMPARE(fileBytes(), before);
        QTest::keyRelease(slider, Qt::Key(key));
        const seniorKeyInfoStu record = stored().value(1);
        QCOMPARE(type == 1 ? record.point[0] : record.holdDuration, value);
        const QString shown = child<QLabel>(page, type == 1 ? "label_Stroke01" : "label_HoldDuration")->text();
        QVERIFY2(shown.contains(readout), qPrintable(shown));
    }

    void triggerPopUp_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("first point") << "label_Stroke01";
        QTest::newRow("fourth point") << "label_Stroke04";
    }
    void triggerPopUp()
    {
        QFETCH(QString, link);
        makeRecords({1});
        DSeniorKeysPage* page = openEditor();
        QList<QWidget*> overlays;
        // Both links open the stroke view over a page-sized overlay named "widget". Close deletes
        // the view and hides the overlay, and the same overlay is reused the second time.
        for (const char* name : {"label_Stroke01", "label_Stroke04"}) {
            emit child<QLabel>(page, name)->linkActivated(QStringLiteral("Company|1.5mm|"));
            auto* view = page->findChild<DStrokeConfigView*>();
            QVERIFY(view && view->isVisible());
            overlays << page->findChild<QWidget*>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly);
            QVERIFY(overlays.last()->isVisible());
            QCOMPARE(overlays.last()->size(), page->size());
            QPointer<DStrokeConfigView> guard(view);
            child<QPushButton>(view, "pushButton_Close")->click();
            QTRY_VERIFY(guard.isNull());
            QVERIFY(overlays.last()->isHidden());
        }
        QCOMPARE(overlays.first(), overlays.last());

        emit child<QLabel>(page, qPrintable(link))->linkActivated(QStringLiteral("Company|1.5mm|"));
        auto* view = page->findChild<DStrokeConfigView*>();
        auto* slider = view->findChild<QSlider*>(QStringLiteral("horizontalSlider_StrokeView"));
        slider->setSliderDown(true);
        // Dragging to 20 while held sets point[0] and point[3] together, whichever link opened the
        // view, so both links read 2.0 mm while point[1] keeps 3.6 mm.
        slider->setValue(20);
        slider->setSliderDown(false);
        QCOMPARE(stored().value(1).point[0], 20);
        QCOMPARE(page->findChild<DDksShowWidget*>()->seniorKeyInfo().point[3], 20);
        QVERIFY(child<QLabel>(page, "label_Stroke01")->text().contains(QLatin1String(">2.0 mm<")));
        QVERIFY(child<QLabel>(page, "label_Stroke04")->text().contains(QLatin1String(">2.0 mm<")));
        QCOMPARE(child<QLabel>(page, "label_Stroke02")->text(), QStringLiteral("3.6 mm"));
        view->close();
        QVERIFY(overlays.first()->isHidden());
    }

    void explanationBubbles()
    {
        DSeniorKeysPage* page = openEditor();
        auto* entryHelp = child<QToolButton>(page, "toolButton_ExplainInfo");
        auto* kindHelp = child<QToolButton>(page, "toolButton_ExplainInfo02");
        // Leaving a help button whose bubble was never made does nothing.
        hover(kindHelp, false); // nothing made yet: nothing happens
        QCOMPARE(shownBubbles().size(), 0);

        // Centring keeps the bubble on screen, so its position follows the button. Its top-left
        // lies 360 px left of the button's bottom centre and (button height − 11) px above it.
        centreOnScreen(entryHelp);
        hover(entryHelp, true);
        QCOMPARE(shownBubbles().size(), 1);
        auto* first = shownBubbles().first();
        QCOMPARE(first->size(), QSize(395, 320));
        const QStringList entryLines = first->findChild<QLabel*>("label_KeyRecordExplain")->text().split('\n');
        QCOMPARE(entryLines.size(), 2);
        QVERIFY(entryLines.at(0).startsWith(QLatin1String("When \"Single Key\" is selected")));
        QVERIFY(entryLines.at(1).startsWith(QLatin1String("When \"Key Combination\" is selected")));
        const QPoint tip = entryHelp->mapToGlobal(QPoint(entryHelp->width() / 2, entryHelp->height()));
        QCOMPARE(first->pos(), tip - QPoint(360, entryHelp->height() - 11));

        // Straight from one button to the other: the leave comes first.
        hover(entryHelp, false);
        QCOMPARE(shownBubbles().size(), 0);
        hover(kindHelp, true);
        QCOMPARE(shownBubbles().size(), 1);
        auto* second = shownBubbles().first();
        QVERIFY(second != first);
        const QStringList kindLines = second->findChild<QLabel*>("label_DksMtTglExplain")->text().split('\n');
        QCOMPARE(kindLines.size(), 6);
        QCOMPARE(kindLines.at(0), QStringLiteral("DKS:"));
        QCOMPARE(kindLines.at(2), QStringLiteral("MT:"));
        QCOMPARE(kindLines.at(4), QStringLiteral("TGL:"));
        QCOMPARE(kindLines.at(5), QStringLiteral("Click this key to switch continuous triggering on or off."));
        hover(kindHelp, false);
        hover(entryHelp, true);
        // One bubble per kind, made once.
        QCOMPARE(shownBubbles(), QList<ArrowWidget*>{first});
        hover(entryHelp, false);
    }

    void failedWritesAreTold()
    {
        makeRecords({1, 2});
        DSeniorKeysPage* page = openEditor();
        QTest::mouseClick(row(page, "MT2"), Qt::LeftButton);
        // With commits failing, a key pick, a create and a delete each show the save-failure
        // message and change nothing in the file.
        XmlStore::instance().cache.setFailCommits(true);
        pick(page, 4);
        QCOMPARE(toast(page), QStringLiteral("The advanced-key file could not be saved"));
        // Read again: the same record on show, without the key the file lacks.
        QCOMPARE(rows(page), (QStringList{"DKS1", "*MT2"}));
        QCOMPARE(child<QToolButton>(page, "toolButton_HoldKey")->text(), QString());
        child<QPushButton>(page, "pushButton_NewCreate")->click();
        QCOMPARE(toast(page), QStringLiteral("The advanced-key file could not be saved"));
        QCOMPARE(rows(page), (QStringList{"DKS1", "*MT2"}));
        child<QPushButton>(row(page, "DKS1"), "pushButton_DeleteEvent")->click();
        QCOMPARE(toast(page), QStringLiteral("The advanced-key file could not be saved"));
        // Once commits work again and the cache is cleared, the disk still holds records 1 and 2,
        // with no key in MT2.
        XmlStore::instance().cache.setFailCommits(false);
        XmlStore::instance().cache.clear();
        QCOMPARE(stored().keys(), (QList<int>{1, 2}));
        QCOMPARE(storedKey(2, 0), QByteArray());
    }

    // Enter in one of the editor's fields is not a close: the dialog, its
    // list and a combination being put together stay as they were.
    void enterInAFieldKeepsTheEditorOpen_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("kind") << 1 << QByteArray("radioButton_MT");
        QTest::newRow("key entry mode") << 1 << QByteArray("radioButton_CombinationKeys");
        QTest::newRow("DKS key slot") << 1 << QByteArray("toolButton_SeniorKey02");
        QTest::newRow("hold duration") << 2 << QByteArray("horizontalSlider_HoldDuration");
    }
    void enterInAFieldKeepsTheEditorOpen()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, field);
        makeRecords({type});
        DSeniorKeysPage* page = openEditor();
        QSignalSpy closed(page, &DSeniorKeysPage::sigSeniorKeysPageClose);
        // A Ctrl is left pending before Enter, so the later pick of A proves the combination
        // survived: "1,4".
        child<QRadioButton>(page, "radioButton_CombinationKeys")->click();
        pick(page, 224);
        auto* widget = child<QWidget>(page, field.constData());
        QTRY_VERIFY(widget->isVisible());
        widget->setFocus();
        // Both Return and Enter are tried, and neither closes the editor nor makes a record.
        QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClick(widget, Qt::Key_Enter);
        QVERIFY(page->isVisible());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(stored().keys(), QList<int>{1});
        pick(page, 4);
        QCOMPARE(storedKey(1, 0), QByteArray("1,4"));
    }

    void everyWayOfClosing_data()
    {
        // how is 0 for the close button, 1 for Escape and 2 for a close from the window system;
        // each runs after edits only and after a create.
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("create");
        for (bool create : {false, true}) {
            const char* what = create ? ", after a create" : ", after edits only";
            QTest::newRow(qPrintable(QStringLiteral("close button%1").arg(what))) << 0 << create;
            QTest::newRow(qPrintable(QStringLiteral("escape%1").arg(what))) << 1 << create;
            QTest::newRow(qPrintable(QStringLiteral("window system%1").arg(what))) << 2 << create;
        }
    }
    void everyWayOfClosing()
    {
        QFETCH(int, how);
        QFETCH(bool, create);
        makeRecords({1});
        DSeniorKeysPage* page = openEditor();
        QPointer<DSeniorKeysPage> guard(page);
        QSignalSpy changed(DDataManager::getInstance(), &DDataManager::sigSeniorKeysListItemHaveChanged);
        QSignalSpy closed(page, &DSeniorKeysPage::sigSeniorKeysPageClose);
        pick(page, 4);
        if (create)
            child<QPushButton>(page, "pushButton_NewCreate")->click();
        if (how == 0)
            child<QPushButton>(page, "pushButton_Close")->click();
        else if (how == 1)
            QTest::keyClick(page, Qt::Key_Escape);
        else
            page->close();
        // The editor deletes itself on close, so the guard turns null. The close signal fires once
        // on every path; the data manager's change signal fires only when a create happened, not
        // for key edits.
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(changed.count(), create ? 1 : 0);
    }
};

ORVANE_TEST_MAIN(tst_DSeniorKeysPage)
#include "tst_DSeniorKeysPage.moc"
