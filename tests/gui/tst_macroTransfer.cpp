// Export of a macro to a file of its own and import of such a file, through
// the macro editor with its dialogs answered as a user would, on a real
// macro file: what is written, what is asked, what is refused and why, and
// that a refused file stores nothing.
#include "support/ApplicationSetUp.h"
#include "support/DialogAnswers.h"
#include "support/FileSizeLimit.h"
#include "support/LockedFolder.h"
#include "support/MacroEditorProbe.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "sdk/store/XmlStore.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/DMacroPage.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace DialogAnswers;
using namespace MacroEditorProbe;
using namespace StoreTestSupport;

namespace {

// Macro 2 as it is exported: a key whose label is not ASCII, then a button.
const char kExportedMacro2[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Parameters profileIndex="1">
    <macro index="2" name="Macro2">
        <item mark="1" delay="0" type="key" keyCode="51" codeName="Ö" operateExplain="down"/>
        <item mark="1" delay="120" type="key" keyCode="51" codeName="Ö" operateExplain="up"/>
        <item mark="2" delay="35" type="mouse" keyCode="516" codeName="Right Click" operateExplain="down"/>
        <item mark="2" delay="40" type="mouse" keyCode="517" codeName="Right Click" operateExplain="up"/>
    </macro>
</Parameters>
)";

// The same four events as kExportedMacro2, in the same order, so describe() of this list is what a
// copy imported from that export must hold.
std::list<macroEventItem> macro2Events()
{
    return {macroEvent("1", "0", "key", "51", "Ö", "down"), macroEvent("1", "120", "key", "51", "Ö", "up"),
            macroEvent("2", "35", "mouse", "516", "Right Click", "down"),
            macroEvent("2", "40", "mouse", "517", "Right Click", "up")};
}

// Values go into the text exactly as given, with no escaping, so a test decides every byte: empty
// values, signs, long digit runs or raw UTF-8 such as the Ö label. The element name is a parameter
// because import does not look at it.
QByteArray item(const QByteArray& mark, const QByteArray& delay, const QByteArray& type, const QByteArray& code,
                const QByteArray& name, const QByteArray& explain, const QByteArray& element = "item")
{
    // Example: item("1", "10", "key", "4", "A", "down") gives <item mark="1" delay="10" type="key"
    // keyCode="4" codeName="A" operateExplain="down"/> followed by a newline.
    return "<" + element + " mark=\"" + mark + "\" delay=\"" + delay + "\" type=\"" + type + "\" keyCode=\"" + code
           + "\" codeName=\"" + name + "\" operateExplain=\"" + explain + "\"/>\n";
}

// One press and one release of A under the same mark, press first, with delays 10 and 20. This is
// the pairing import demands of every mark.
QByteArray pressOfA(const QByteArray& mark)
{
    return item(mark, "10", "key", "4", "A", "down") + item(mark, "20", "key", "4", "A", "up");
}

// The macro element carries index 7 and name Seven, but importAccepts expects the new macro to be
// named after the chosen file (Picked) and numbered 1. So neither attribute is what import stores.
QByteArray document(const QByteArray& items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parameters profileIndex=\"1\">\n"
           "<macro index=\"7\" name=\"Seven\">\n"
           + items + "</macro>\n</Parameters>\n";
}

// A read failure becomes the single entry "unreadable" rather than an empty list. An empty list
// would wrongly match the empty macro of everyMacroComesBack.
QStringList eventsOf(const QByteArray& path, const QByteArray& index)
{
    std::list<macroEventItem> events;
    if (!COrvaneXML_SelectAllKeyOrMouseEvent(path, index, &events))
        return {QStringLiteral("unreadable")};
    return describe(events);
}

// Hidden and system entries are listed too, only . and .. are left out. A leftover such as a
// hidden temporary file or a dot-named export therefore makes a comparison fail.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// WriteOnly truncates a file that is already there. The result is true only when every byte was
// written, so an empty array succeeds and leaves an empty file, which is what the "empty" refusal
// row needs.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Each test builds its own macro file and folders under m_dir with fresh numbers, opens an editor
// through openEditor so it is recorded, and drives the editor's export and import with dialog
// answers arranged in advance. cleanup deletes the editors and empties the store's cache after
// every row.
class tst_macroTransfer : public QObject
{
    Q_OBJECT

private:
    // One temporary folder holds every file and folder of the run; QTemporaryDir removes it when
    // the test object is destroyed.
    QTemporaryDir m_dir;
    // One counter serves both macro files and folders, so no two names repeat within a run. It is
    // incremented before use, so the first name ends in 1.
    int m_files = 0;
    // QPointer turns into null if an editor is deleted elsewhere, and deleting null does nothing,
    // so cleanup never deletes an editor twice.
    QList<QPointer<DMacroPage>> m_open;

    // A macro file holding macros `indexes`: macro 2 holds the events of
    // kExportedMacro2, every other macro n holds n presses of A.
    QByteArray macroFile(const QList<int>& indexes)
    {
        // Example: the third call that needs a number gives macros3.xml inside m_dir.
        const QByteArray path = pathIn(m_dir, QStringLiteral("macros%1.xml").arg(++m_files));
        // QVERIFY returns from its function on failure and needs a void one. The lambda gives it
        // that, so a failed step ends the lambda and marks the test failed, while the path is
        // still returned.
        [&] {
            QVERIFY(COrvaneXML_CreateXMLFile(path));
            for (int index : indexes) {
                const QByteArray text = QByteArray::number(index);
                QVERIFY(COrvaneXML_CreateMacroXmlParentNode(path, text, "Macro" + text));
                // Macro 2 takes the fixed events. Any other macro n gets presses of A under marks
                // 1 to n, so macro 3 has marks 1, 2 and 3, and macro 1 has one press.
                std::list<macroEventItem> events = index == 2 ? macro2Events() : std::list<macroEventItem>();
                // The index != 2 test keeps the loop from adding presses to macro 2.
                for (int press = 1; index != 2 && press <= index; ++press) {
                    for (const macroEventItem& event : keyPress(QByteArray::number(press), "4", "A"))
                        events.push_back(event);
                }
                // With an empty index list the loop never runs, so macroFile({}) creates a file
                // that holds no macro at all.
                QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(path, events, text));
            }
        }();
        return path;
    }

    QString newFolder()
    {
        // A folder takes a number from the same counter as the macro files. The result of mkpath
        // is not checked here.
        const QString folder = m_dir.filePath(QStringLiteral("folder%1").arg(++m_files));
        QDir().mkpath(folder);
        return folder;
    }

    DMacroPage* openEditor(const QByteArray& path)
    {
        // Recording the page before any check means cleanup still deletes it when a QVERIFY or
        // QCOMPARE ends the test early.
        DMacroPage* page = openMacroEditor(path);
        m_open << page;
        return page;
    }

    // The row menu's Export, with the folder dialog answered by `folder`.
    static void exportMacro(DMacroPage* page, const QString& index, const QString& folder)
    {
        // The answer is arranged before the export call, because the folder dialog opens during
        // that call. An empty folder stands for a cancelled dialog, as
        // cancelledDialogsChangeNothing uses it.
        answerFileDialog(folder);
        DMacroListItem* row = macroRow(page, index);
        QVERIFY(row);
        // The slot is reached by name through the meta-object. invokeMethod returns false if no
        // such method exists, and QVERIFY then fails.
        QVERIFY(QMetaObject::invokeMethod(row, "onMacroExport"));
    }

    // The import button, with the file dialog answered by `file`.
    static void importFile(DMacroPage* page, const QString& file)
    {
        answerFileDialog(file);
        // The button is found by its object name. click() emits clicked at once, so the import has
        // finished before the next line runs.
        page->findChild<QPushButton*>(QStringLiteral("pushButton_Import"))->click();
    }

private slots:
    void initTestCase()
    {
        prepareApplicationTest();
        // Every test writes under m_dir, so nothing can run if the temporary folder could not be
        // made.
        QVERIFY(m_dir.isValid());
    }

    // Runs after every test function and every data row. Clearing the store's cache means no row
    // sees content an earlier row left cached.
    void cleanup()
    {
        for (const QPointer<DMacroPage>& page : qAsConst(m_open))
            delete page.data();
        m_open.clear();
        XmlStore::instance().cache.clear();
    }

    void exportWritesTheFile()
    {
        const QByteArray path = macroFile({1, 2});
        DMacroPage* page = openEditor(path);
        const QString folder = newFolder();
        exportMacro(page, QStringLiteral("2"), folder);
        // The file is named after the macro with .xml added.
        QCOMPARE(toast(page), QStringLiteral("Export macro successful"));
        QCOMPARE(entries(folder), QStringList{"Macro2.xml"});
        // Compared byte for byte, so the declaration, the indentation and the UTF-8 Ö must all
        // match kExportedMacro2.
        QCOMPARE(readFileBytes(QFile::encodeName(folder + QStringLiteral("/Macro2.xml"))), QByteArray(kExportedMacro2));
        // Export reads; it changes nothing.
        QCOMPARE(macroNames(path), (QStringList{"1:Macro1", "2:Macro2"}));
    }

    void existingFileIsAskedAbout_data()
    {
        // Escape is a row of its own because closing the question without a button must count as
        // No.
        QTest::addColumn<DialogAnswers::Reply>("reply");
        QTest::newRow("Yes replaces it") << DialogAnswers::Reply::Yes;
        QTest::newRow("No keeps it") << DialogAnswers::Reply::No;
        QTest::newRow("Escape keeps it") << DialogAnswers::Reply::Escape;
    }

    // No is offered first.
    void existingFileIsAskedAbout()
    {
        QFETCH(DialogAnswers::Reply, reply);
        const bool replace = reply == DialogAnswers::Reply::Yes;
        DMacroPage* page = openEditor(macroFile({1, 2}));
        const QString folder = newFolder();
        const QString target = folder + QStringLiteral("/Macro2.xml");
        // The CRLF ending shows that a kept file is not rewritten or converted in any way.
        const QByteArray old("<old>kept byte for byte</old>\r\n");
        QVERIFY(writeFile(target, old));

        QString question;
        QString defaultButton;
        // The question's text and its default button are captured while it is answered. Like the
        // folder answer, this is arranged before the export that shows the question.
        answerQuestion(page, reply, &question, &defaultButton);
        exportMacro(page, QStringLiteral("2"), folder);
        QCOMPARE(defaultButton, QStringLiteral("No"));
        QCOMPARE(question, QStringLiteral("The file %1 already exists. Do you want to replace it?")
                               .arg(QDir::toNativeSeparators(target)));
        // Whatever the answer, the folder still holds one entry, so replacing does not leave a
        // second file beside the first.
        QCOMPARE(entries(folder), QStringList{"Macro2.xml"});
        // Only Yes writes the export; No and Escape leave the old bytes in place.
        QCOMPARE(readFileBytes(QFile::encodeName(target)), replace ? QByteArray(kExportedMacro2) : old);
        // The toast reports success only when the file was replaced.
        QCOMPARE(toast(page) == QLatin1String("Export macro successful"), replace);
    }

    // The path the export would write is a symbolic link to a file in another folder. The export
    // asks before replacing it, and then writes a new regular file in its place rather than
    // writing through the link.
    void aLinkInTheFolderIsReplacedNotFollowed()
    {
        DMacroPage* page = openEditor(macroFile({1, 2}));
        const QString folder = newFolder();
        const QString elsewhere = newFolder() + QStringLiteral("/elsewhere.xml");
        const QByteArray old("not to be touched");
        QVERIFY(writeFile(elsewhere, old));
        // QFile::link makes a symbolic link at the second path that points to the first.
        QVERIFY(QFile::link(elsewhere, folder + QStringLiteral("/Macro2.xml")));

        QString question;
        answerQuestion(page, QStringLiteral("Yes"), &question);
        exportMacro(page, QStringLiteral("2"), folder);
        // The link counts as an existing file, so the replace question is still asked.
        QVERIFY(!question.isEmpty());
        QCOMPARE(toast(page), QStringLiteral("Export macro successful"));
        // The link's target keeps its bytes, so nothing was written through the link.
        QCOMPARE(readFileBytes(QFile::encodeName(elsewhere)), old);
        const QFileInfo written(folder + QStringLiteral("/Macro2.xml"));
        QVERIFY(!written.isSymLink());
        QCOMPARE(readFileBytes(QFile::encodeName(written.filePath())), QByteArray(kExportedMacro2));
    }

    void exportThenImport_data()
    {
        // The export's file name is the macro name plus .xml. On import the new name is taken from
        // the file name up to its first dot: my.macro.xml gives my.
        QTest::addColumn<QString>("macroName");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("importedName");
        QTest::newRow("Macro2.xml") << "Macro2"
                                    << "Macro2.xml"
                                    << "Macro2";
        QTest::newRow("my.macro.xml") << "my.macro"
                                      << "my.macro.xml"
                                      << "my";
    }

    void exportThenImport()
    {
        QFETCH(QString, macroName);
        QFETCH(QString, fileName);
        QFETCH(QString, importedName);
        // Macros are created in the order 3, 2, 1, yet the import still gets 4, one above the
        // largest index, and the list is expected in index order.
        const QByteArray path = macroFile({3, 2, 1});
        // Renaming before the editor opens means the editor reads the new name and exports under
        // it.
        QVERIFY(COrvaneXML_ModifyMacroNodeName(path, "2", macroName.toUtf8()));
        DMacroPage* page = openEditor(path);
        const QString folder = newFolder();
        exportMacro(page, QStringLiteral("2"), folder);
        QCOMPARE(entries(folder), QStringList{fileName});

        importFile(page, folder + QLatin1Char('/') + fileName);
        QCOMPARE(toast(page), QStringLiteral("Import macro successful"));
        // One above the largest index in use.
        QCOMPARE(macroNames(path), (QStringList{"1:Macro1", "2:" + macroName, "3:Macro3", "4:" + importedName}));
        // The imported macro holds macro 2's events unchanged; renaming macro 2 did not touch
        // them.
        QCOMPARE(eventsOf(path, "4"), describe(macro2Events()));
        // The list is read again and shows the first macro, one press of A.
        QCOMPARE(macroRows(page), (QStringList{"*1:Macro1", "2:" + macroName, "3:Macro3", "4:" + importedName}));
        // Macro 1's one press of A shows as two event texts, a press and a release.
        QCOMPARE(eventTexts(page).size(), 2);
    }

    // Every macro the editor can hold, from none to its 40 events, comes
    // back from its own export as it went.
    void everyMacroComesBack_data()
    {
        QTest::addColumn<int>("pairs");
        QTest::addColumn<bool>("mouse");
        QTest::newRow("an empty macro") << 0 << false;
        QTest::newRow("one key") << 1 << false;
        QTest::newRow("one mouse button") << 1 << true;
        // Twenty pairs give the 40 events the comment above names as the editor's limit.
        QTest::newRow("the editor's 40 events") << 20 << false;
    }

    void everyMacroComesBack()
    {
        QFETCH(int, pairs);
        QFETCH(bool, mouse);
        // Built here rather than with macroFile, because this macro needs the name Held and its
        // own events.
        const QByteArray path = pathIn(m_dir, QStringLiteral("macros%1.xml").arg(++m_files));
        QVERIFY(COrvaneXML_CreateXMLFile(path));
        QVERIFY(COrvaneXML_CreateMacroXmlParentNode(path, "1", "Held"));
        std::list<macroEventItem> events;
        for (int pair = 1; pair <= pairs; ++pair) {
            const QByteArray mark = QByteArray::number(pair);
            if (mouse) {
                events.push_back(macroEvent(mark, "5", "mouse", "513", "Left Click", "down"));
                events.push_back(macroEvent(mark, "6", "mouse", "514", "Left Click", "up"));
            } else {
                // Key codes run from 4 for pair 1 to 23 for pair 20. Each pair has its own code,
                // so events coming back in the wrong order would show in the comparison.
                for (const macroEventItem& event : keyPress(mark, QByteArray::number(3 + pair), "K"))
                    events.push_back(event);
            }
        }
        QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(path, events, "1"));
        DMacroPage* page = openEditor(path);
        const QString folder = newFolder();
        exportMacro(page, QStringLiteral("1"), folder);
        // With no characters to drop, the file is named after the macro: Held.xml.
        QCOMPARE(entries(folder), QStringList{"Held.xml"});

        importFile(page, folder + QStringLiteral("/Held.xml"));
        QCOMPARE(toast(page), QStringLiteral("Import macro successful"));
        // The copy becomes macro 2, one above the only index in use, and is named after the file,
        // not after the name inside it.
        QCOMPARE(macroNames(path), (QStringList{"1:Held", "2:Held"}));
        // For zero pairs both sides are empty lists. A read failure would still differ, since it
        // gives the entry "unreadable".
        QCOMPARE(eventsOf(path, "2"), describe(events));
    }

    void importAccepts_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("events");
        // The expected events when the file carries no delay attribute: each delay is stored as 0.
        const QStringList noDelays = {describe(macroEvent("1", "0", "key", "4", "A", "down")),
                                      describe(macroEvent("1", "0", "key", "4", "A", "up"))};
        QStringList withDelays;
        for (const macroEventItem& event :
             {macroEvent("1", "10", "key", "4", "A", "down"), macroEvent("1", "20", "key", "4", "A", "up")})
            withDelays << describe(event);

        // The elements are called press and x, yet both are read as events, so import does not
        // look at the element name.
        QTest::newRow("events in elements of any name")
            << document(item("1", "10", "key", "4", "A", "down", "press") + item("1", "20", "key", "4", "A", "up", "x"))
            << withDelays;
        QTest::newRow("an absent delay is 0") << document("<item mark=\"1\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
                                                          "operateExplain=\"down\"/>\n"
                                                          "<item mark=\"1\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
                                                          "operateExplain=\"up\"/>\n")
                                              << noDelays;
        // Events from both macro elements go into one new macro in document order, and the index
        // and name attributes are not used.
        QTest::newRow("two macro elements, one new macro")
            << QByteArray("<Parameters><macro index=\"1\" name=\"a\">" + item("1", "10", "key", "4", "A", "down")
                          + "</macro><macro index=\"2\" name=\"b\">" + item("1", "20", "key", "4", "A", "up")
                          + "</macro></Parameters>")
            << withDelays;
        QStringList both = withDelays;
        QByteArray mouseAndKey = pressOfA("1");
        // The release's delay of 65535 is the largest accepted. The refusal rows show that 65536
        // is rejected.
        both << describe(macroEvent("2", "0", "mouse", "519", "Center Click", "down"))
             << describe(macroEvent("2", "65535", "mouse", "520", "Center Click", "up"));
        mouseAndKey += item("2", "0", "mouse", "519", "Center Click", "down")
                       + item("2", "65535", "mouse", "520", "Center Click", "up");
        QTest::newRow("a mouse button, the longest delay") << document(mouseAndKey) << both;
        QByteArray sixtyTwo;
        QStringList stored;
        // 31 pairs give 62 events, the most a file may hold. Key codes -1 and 255 are the ends of
        // the accepted range, and an empty label is accepted.
        for (int pair = 1; pair <= 31; ++pair) {
            const QByteArray mark = QByteArray::number(pair);
            sixtyTwo += item(mark, "0", "key", "-1", "", "down") + item(mark, "1", "key", "255", "", "up");
            stored << describe(macroEvent(mark, "0", "key", "-1", "", "down"))
                   << describe(macroEvent(mark, "1", "key", "255", "", "up"));
        }
        QTest::newRow("62 events, key codes at both ends") << document(sixtyTwo) << stored;
    }

    void importAccepts()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, events);
        // A file with no macro, so the import gets index 1 and the editor's list shows that macro
        // alone.
        const QByteArray path = macroFile({});
        DMacroPage* page = openEditor(path);
        // The chosen file's name, Picked, is expected to become the macro's name whatever the
        // document inside says.
        const QString chosen = newFolder() + QStringLiteral("/Picked.xml");
        QVERIFY(writeFile(chosen, file));
        importFile(page, chosen);
        QCOMPARE(toast(page), QStringLiteral("Import macro successful"));
        QCOMPARE(macroNames(path), QStringList{"1:Picked"});
        QCOMPARE(eventsOf(path, "1"), events);
        QCOMPARE(macroRows(page), QStringList{"*1:Picked"});
    }

    void importRefusals_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QString notXml = QStringLiteral("the file is not a complete XML document");
        const QString unpaired = QStringLiteral("mark 1 does not have one press followed by one release");
        // A complete document with one press of A. The cut-short row keeps only the part before
        // </macro>.
        const QByteArray whole = document(pressOfA("1"));

        QTest::newRow("not XML") << QByteArray("mark=1 type=key") << notXml;
        QTest::newRow("empty") << QByteArray() << notXml;
        QTest::newRow("cut short") << whole.left(whole.indexOf("</macro>")) << notXml;
        // Well-formed XML with neither a macro nor an item is refused for holding no event, not
        // for its form.
        QTest::newRow("neither a macro nor an event")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parameters profileIndex=\"1\"/>\n")
            << QStringLiteral("the file holds no event");
        QTest::newRow("type") << document(item("1", "0", "pen", "4", "A", "down")
                                          + item("1", "0", "key", "4", "A", "up"))
                              << QStringLiteral("event 1 is neither a key nor a mouse event");
        QTest::newRow("no type in an item")
            << document("<item mark=\"1\" delay=\"0\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\"/>")
            << QStringLiteral("event 1 is neither a key nor a mouse event");
        // The rows show that a key code must be plain decimal digits, optionally with a leading
        // minus, within -1 to 255. A hex prefix, a decimal point, a plus sign or an empty value is
        // refused.
        const QString keyCode = QStringLiteral("the key code of event 1 is not a number from -1 to 255");
        for (const char* code : {"256", "-2", "0x10", "", "4.0", "+4"})
            QTest::addRow("key code \"%s\"", code)
                << document(item("1", "0", "key", code, "A", "down") + item("1", "0", "key", "4", "A", "up"))
                << keyCode;
        // Mouse codes that other tests accept are 513, 514, 516, 517, 519 and 520. These four, a
        // key code among them, name no button.
        for (const char* code : {"4", "515", "518", "0"})
            QTest::addRow("mouse code %s", code) << document(item("1", "0", "mouse", code, "Left Click", "down")
                                                             + item("1", "0", "mouse", "514", "Left Click", "up"))
                                                 << QStringLiteral("the mouse code of event 1 names no mouse button");
        // pressOfA("1") supplies events 1 and 2, so the bad delay sits on event 3. Events are
        // numbered from 1 across the whole file.
        const QString delay = QStringLiteral("the delay of event 3 is not a number from 0 to 65535");
        for (const char* value : {"65536", "-1", "1.5", "", "ten"})
            QTest::addRow("delay \"%s\"", value) << document(pressOfA("1") + item("2", value, "key", "5", "B", "down")
                                                             + item("2", "0", "key", "5", "B", "up"))
                                                 << delay;
        // A single event with a direction that is neither down nor up; the direction reason is
        // expected ahead of the pairing reason.
        QTest::newRow("direction") << document(item("1", "0", "key", "4", "A", "hold"))
                                   << QStringLiteral("event 1 is neither a press nor a release");
        // A mark must be bare decimal digits: a letter, a sign, a decimal point, a leading space
        // or an empty value is refused.
        for (const char* mark : {"a", "-1", "", "1.0", " 1"})
            QTest::addRow("mark \"%s\"", mark) << document(item(mark, "0", "key", "4", "A", "down"))
                                               << QStringLiteral("the mark of event 1 is not a decimal number");
        // Mark 1 gets a press, then a press and a release, so it is paired wrongly even though one
        // full press is among its events.
        QTest::newRow("two presses") << document(item("1", "0", "key", "4", "A", "down") + pressOfA("1")) << unpaired;
        QTest::newRow("two releases") << document(pressOfA("1") + item("1", "0", "key", "4", "A", "up")) << unpaired;
        QTest::newRow("release before its press")
            << document(item("1", "0", "key", "4", "A", "up") + item("1", "0", "key", "4", "A", "down")) << unpaired;
        // Mark 1 is never released, even though mark 2 after it is complete.
        QTest::newRow("press without release")
            << document(item("1", "0", "key", "4", "A", "down") + pressOfA("2")) << unpaired;
        const QString tooLong = QStringLiteral("a value of event 3 is longer than its field");
        // Each Ö takes two bytes in UTF-8, so 32 of them make 64 bytes, which is refused as longer
        // than the label field.
        QTest::newRow("label of 64 bytes")
            << document(pressOfA("1") + item("2", "0", "key", "5", QString(32, QChar(0xd6)).toUtf8(), "down"))
            << tooLong;
        QTest::newRow("mark of 64 digits")
            << document(pressOfA("1") + item(QByteArray(64, '1'), "0", "key", "5", "B", "down")) << tooLong;
        // Sixteen zeros have the value 0, which is in range, yet the row is refused for length, so
        // length is checked apart from value.
        QTest::newRow("delay of 16 digits")
            << document(pressOfA("1") + item("2", QByteArray(16, '0'), "key", "5", "B", "down")) << tooLong;
        QByteArray sixtyThree;
        for (int pair = 1; pair <= 32; ++pair)
            sixtyThree += pressOfA(QByteArray::number(pair));
        // 32 presses make 64 events. Cutting at the last <item drops the final release, leaving
        // 63. The count reason is expected even though mark 32 is now unpaired.
        QTest::newRow("63 events") << document(sixtyThree.left(sixtyThree.lastIndexOf("<item")))
                                   << QStringLiteral("the file holds too many events (at most 62)");
        // The comment holds 1048576 spaces, so the file passes 1 MiB while staying otherwise
        // valid. Its size is the only reason it is refused.
        QTest::newRow("over 1 MiB") << document(pressOfA("1") + "<!--" + QByteArray(1024 * 1024, ' ') + "-->")
                                    << QStringLiteral("the file is larger than 1 MB");
        // A FIFO stands for a file that cannot be opened: permissions do not
        // stop a test that runs as root.
        QTest::newRow("cannot be opened") << QByteArray("fifo") << QStringLiteral("the file could not be opened");
    }

    void importRefusals()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        const QByteArray path = macroFile({1});
        // The macro file's bytes before the import, to show that a refused import writes nothing.
        const QByteArray before = readFileBytes(path);
        DMacroPage* page = openEditor(path);
        const QString chosen = newFolder() + QStringLiteral("/Refused.xml");
        // For this row the bytes "fifo" are never written; a FIFO with mode 0600 takes the chosen
        // path instead.
        if (QByteArray(QTest::currentDataTag()) == "cannot be opened")
            QCOMPARE(::mkfifo(QFile::encodeName(chosen).constData(), 0600), 0);
        else
            QVERIFY(writeFile(chosen, file));
        importFile(page, chosen);
        // Every refusal reads as the fixed prefix followed by the row's reason.
        QCOMPARE(toast(page), QStringLiteral("Import macro failed: ") + reason);
        QCOMPARE(macroNames(path), QStringList{"1:Macro1"});
        QCOMPARE(readFileBytes(path), before);
        // The list still shows macro 1 alone, so a refused import adds no row either.
        QCOMPARE(macroRows(page), QStringList{"*1:Macro1"});
    }

    void cancelledDialogsChangeNothing()
    {
        const QByteArray path = macroFile({1, 2});
        const QByteArray before = readFileBytes(path);
        DMacroPage* page = openEditor(path);
        // A snapshot of the whole temporary folder, to show that neither cancelled dialog creates
        // anything in it.
        const QStringList outside = entries(m_dir.path());

        // An empty answer cancels the file dialog; the import then shows no toast.
        importFile(page, QString());
        QCOMPARE(toast(page), QString());
        // A cancelled folder dialog on export is answered with a prompt to choose a folder, not
        // with a failure.
        exportMacro(page, QStringLiteral("2"), QString());
        QCOMPARE(toast(page), QStringLiteral("Please select save directory first"));

        QCOMPARE(readFileBytes(path), before);
        QCOMPARE(entries(m_dir.path()), outside);
        QCOMPARE(macroRows(page), (QStringList{"*1:Macro1", "2:Macro2"}));
    }

    void exportOfAnUnreadableMacro()
    {
        const QByteArray path = macroFile({1, 2});
        DMacroPage* page = openEditor(path);
        // Gone from the file behind the editor's back: its row stays.
        QVERIFY(COrvaneXML_DeleteMacroNode(path, "2"));
        const QString folder = newFolder();
        exportMacro(page, QStringLiteral("2"), folder);
        // The editor still offers macro 2, but the file no longer holds it, so the export fails
        // with a read error.
        QCOMPARE(toast(page), QStringLiteral("Export macro failed: the macro could not be read"));
        // Nothing is written when the macro cannot be read.
        QCOMPARE(entries(folder), QStringList());
    }

    void exportIntoAFolderThatCannotBeWritten()
    {
        DMacroPage* page = openEditor(macroFile({1, 2}));
        const QString folder = newFolder();
        LockedFolder lock(folder);
        // The test is skipped where the folder cannot be locked.
        if (!lock.locked())
            QSKIP("this file system cannot lock a folder");
        exportMacro(page, QStringLiteral("2"), folder);
        // The message names the full target path with the platform's separators.
        QCOMPARE(toast(page), QStringLiteral("Export macro failed: %1 could not be written")
                                  .arg(QDir::toNativeSeparators(folder + QStringLiteral("/Macro2.xml"))));
        // No file, not even an empty or temporary one, is left in the locked folder.
        QCOMPARE(entries(folder), QStringList());
    }

    // A disk that fills up during the export: it is told failed, and no
    // part of the file is left where the whole was to be.
    void exportOntoAFullDisk()
    {
        DMacroPage* page = openEditor(macroFile({1, 2}));
        const QString folder = newFolder();
        {
            // A 16-byte limit is far below the size of the exported file, so the write cannot
            // finish. The inner block ends the limit object's life before the checks read any
            // file.
            FileSizeLimit limit(16);
            if (!limit.set())
                QSKIP("this system cannot limit the size of a file");
            exportMacro(page, QStringLiteral("2"), folder);
        }
        QCOMPARE(toast(page), QStringLiteral("Export macro failed: %1 could not be written")
                                  .arg(QDir::toNativeSeparators(folder + QStringLiteral("/Macro2.xml"))));
        // A failed write leaves no partial file and no other entry in the folder.
        QCOMPARE(entries(folder), QStringList());
    }

    void exportFileNames_data()
    {
        QTest::addColumn<QString>("macroName");
        QTest::addColumn<QString>("fileName");
        // Together the rows expect slashes, back-slashes and control characters to be dropped,
        // leading dots to go, and a name that ends up empty or only spaces to give Macro2.xml.
        // Inner dots stay, as my.macro in exportThenImport shows.
        QTest::newRow("climbing out") << "../x"
                                      << "x.xml";
        QTest::newRow("a sub-folder") << "a/b"
                                      << "ab.xml";
        QTest::newRow("back-slashes") << "..\\..\\y"
                                      << "y.xml";
        QTest::newRow("hidden") << ".hidden"
                                << "hidden.xml";
        QTest::newRow("control characters") << QStringLiteral("a\tb\x01\nc") << "abc.xml";
        QTest::newRow("nothing left") << "/../."
                                      << "Macro2.xml";
        QTest::newRow("spaces only") << "   "
                                     << "Macro2.xml";
    }

    void exportFileNames()
    {
        QFETCH(QString, macroName);
        QFETCH(QString, fileName);
        const QByteArray path = macroFile({1, 2});
        QVERIFY(COrvaneXML_ModifyMacroNodeName(path, "2", macroName.toUtf8()));
        DMacroPage* page = openEditor(path);
        // The export goes into a sub-folder of a fresh parent, so a file that escaped one level
        // would show in the parent. The snapshot of m_dir catches files that escape further up.
        const QString parent = newFolder();
        const QString folder = parent + QStringLiteral("/chosen");
        QVERIFY(QDir().mkpath(folder));
        const QStringList outside = entries(m_dir.path());

        exportMacro(page, QStringLiteral("2"), folder);
        QCOMPARE(toast(page), QStringLiteral("Export macro successful"));
        QCOMPARE(entries(folder), QStringList{fileName});
        QCOMPARE(entries(parent), QStringList{"chosen"});
        QCOMPARE(entries(m_dir.path()), outside);
        // The file still carries the macro's own name.
        const QByteArray written = readFileBytes(QFile::encodeName(folder + QLatin1Char('/') + fileName));
        // The line is macro 2's last event, release of the right button with delay 40, so the file
        // holds that macro's events under the changed name.
        QVERIFY(written.contains("<item mark=\"2\" delay=\"40\""));
    }
};

ORVANE_TEST_MAIN(tst_macroTransfer)
#include "tst_macroTransfer.moc"
