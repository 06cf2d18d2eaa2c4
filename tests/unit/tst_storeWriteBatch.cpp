// When the profile store writes: changes made under a batch reach the file
// once, at its end, as the same bytes the changes written one by one give;
// reads see them before; a batch that cannot write says so and leaves the
// files as they were. Changes written in the background reach the files as
// the same bytes too, the last of quick changes wins, and a write that fails
// there is noted and leaves the store reading the disk.
#include "support/FileSizeLimit.h"
#include "support/LockedFolder.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include "hid/DXmlLinkProfileStore.h"
#include "profiles/DBoundMacroRefresh.h"
#include "profiles/DCustomLightSchemeList.h"
#include "profiles/DMacroEventEditor.h"
#include "profiles/DMacroFile.h"
#include "profiles/DProfileFileSet.h"
#include "profiles/DProfileLightDefaults.h"
#include "profiles/DProfileOperations.h"
#include "profiles/DSeniorKeyRecords.h"
#include "profiles/DStoreRecoveryNotice.h"
#include "sdk/include/StoreWriteBatch.h"
#include "sdk/store/XmlStore.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using namespace StoreTestSupport;

namespace {

const char kLayer[] = "appProfile_Default.xml";
const char kMacros[] = "appMacro.xml";
const char kAdvancedKeys[] = "SeniorKeyConfig.xml";
const QString kSerial = QStringLiteral("0123456789abcdef0123456789abcdef");

// Changes made to the files of a folder holding kLayer and kMacros.
using Changes = std::function<void(const QString& folder)>;

QByteArray fileIn(const QString& folder, const char* name)
{
    return QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(name));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every store file under folder (backups not counted) with its bytes.
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

// What the store answers about every file under folder (or those of
// `names`, for files the store may not have written yet): each layer file's
// profiles and their content, the macro file's macros and their events.
QStringList storeView(const QString& folder, QStringList names = {})
{
    if (names.isEmpty())
        names = filesUnder(folder).keys();
    QStringList out;
    for (const QString& name : qAsConst(names)) {
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
        out << QStringLiteral("file ") + name
                   + QStringLiteral(" current %1").arg(COrvaneXML_GetCreateXMLFileProfileIndex(path));
        for (const QString& profile : profileNames(path)) {
            out << QStringLiteral("profile ") + profile;
            out << profileContent(path, profile.section(QLatin1Char(':'), 0, 0).toLatin1());
        }
        std::list<macroNodeInfo> macros;
        COrvaneXML_SelectMacroAllNodes(path, &macros);
        for (const macroNodeInfo& macro : macros) {
            std::list<macroEventItem> events;
            COrvaneXML_SelectAllKeyOrMouseEvent(path, macro.index.c_str(), &events);
            out << QString::fromStdString("macro " + macro.index + ":" + macro.name) << describe(events);
        }
    }
    return out;
}

hidStructInfoAll keyboardRecord()
{
    hidStructInfoAll info;
    qstrncpy(info.modelName, "OV104", sizeof info.modelName);
    qstrncpy(info.deviceType, "keyboard", sizeof info.deviceType);
    info.layoutNumber = 104;
    return info;
}

const DProfileLightDefaults& lightDefaults()
{
    static const DProfileLightDefaults kDefaults(104, QStringLiteral("OV104"), true);
    return kDefaults;
}

// The raw changes of the first rows, as several pages make them one after another.
void keyFunctionsAndLights(const QString& folder)
{
    const QByteArray layer = fileIn(folder, kLayer);
    for (int usage = 4; usage < 30; ++usage) {
        const QByteArray key = QByteArray::number(usage);
        COrvaneXML_DeleteProFileMacroWithKeyInfoItem(layer, "1", key, "K");
        COrvaneXML_AddProFileMacroWithKeyInfoItem(layer, "1", key, "K" + key, "0", "1", "1",
                                                  QByteArray::number(usage + 1));
    }
    COrvaneXML_DeleteProFileMacroWithKeyInfoItem(layer, "1", "5", "B");
    COrvaneXML_AddProFileLightInfoItem(layer, "1", light(0, 7, 4, 2, 10));
    COrvaneXML_ModifyProFileLightInfoItem(layer, "1", 0, 2, light(0, 2, 1, 1, 99));
    COrvaneXML_ModifyProFileMouseLightUsingIndex(layer, "1", 0, 7);
    COrvaneXML_SetProFileIntoSleepTimeInfo(layer, "1", 300, 10);
    COrvaneXML_AddProFileFunctionInfo(layer, "1", "1", "0", "1", "0");
}

void profilesAndSchemes(const QString& folder)
{
    const QByteArray layer = fileIn(folder, kLayer);
    COrvaneXML_CreateProFileXmlParentNode(layer, "2", "Profile2", 0);
    COrvaneXML_AddProFileCustomLightNode(layer, "2", "0", "Mine", "Using", 0);
    for (int cell = 0; cell < 12; ++cell)
        COrvaneXML_AddProFileCustomLightDataInfo(
            layer, "2", "0",
            keyColour(QByteArray::number(4 + cell), "K", cell / 6, cell % 6, 20 * cell, 0, 255 - cell));
    COrvaneXML_ModifyProFileCustomLightNodeName(layer, "2", "0", "Renamed");
    COrvaneXML_ModifyProfileNodeInfo(layer, "1", "First");
    COrvaneXML_ModifyXMLFileProfileIndex(layer, 2);
    COrvaneXML_DeleteProFileSelectedNode(layer, "2");
    COrvaneXML_CreateProFileXmlParentNode(layer, "2", "Again", 0);
}

void macroFile(const QString& folder)
{
    const QByteArray macros = fileIn(folder, kMacros);
    COrvaneXML_CreateMacroXmlParentNode(macros, "2", "Second");
    COrvaneXML_AddKeyOrMouseEventItem(macros, keyPress("1", "4", "A"), "2");
    COrvaneXML_AddKeyOrMouseEventItem(macros, keyPress("2", "5", "B"), "2");
    COrvaneXML_UpdateEventItem(macros, "2", "1", 0, macroEvent("1", "40", "key", "4", "A", "down"));
    COrvaneXML_ModifyMacroNodeName(macros, "1", "First");
}

// What the program is told of a change to `name` its write lost, with the
// system's reason when it gave one.
QStringList notSavedNote(const char* name, const QString& reason = QString())
{
    QString note = QStringLiteral("The latest change to %1 could not be saved; the file keeps its earlier settings")
                       .arg(QLatin1String(name));
    if (!reason.isEmpty())
        note += QStringLiteral(" (%1)").arg(reason);
    return {note};
}

} // namespace

Q_DECLARE_METATYPE(Changes)

class tst_storeWriteBatch : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_folders = 0;

    // A keyboard's folder as it is after some use: profile 1 with a key
    // bound to macro 1 and its copy, profile 3 with a key and a light; the
    // macro file with macro 1.
    QString usedFolder()
    {
        const QString folder = m_dir.filePath(QStringLiteral("kb%1").arg(++m_folders));
        QDir().mkpath(folder);
        const QByteArray layer = fileIn(folder, kLayer);
        const QByteArray macros = fileIn(folder, kMacros);
        [&] {
            QVERIFY(COrvaneXML_CreateXMLFile(layer));
            QVERIFY(COrvaneXML_CreateProFileXmlParentNode(layer, "1", "Profile1", 0));
            QVERIFY(COrvaneXML_ModifyXMLFileProfileIndex(layer, 1));
            QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(layer, "1", "5", "B", "1", "1", "1", "1"));
            QVERIFY(COrvaneXML_AddProFileBindMacroItem(layer, "1", keyPress("1", "4", "A"), "1", "Macro1"));
            QVERIFY(COrvaneXML_AddProFileLightInfoItem(layer, "1", light(0, 2)));
            QVERIFY(COrvaneXML_CreateProFileXmlParentNode(layer, "3", "Profile3", 0));
            QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(layer, "3", "41", "Esc", "0", "1", "1", "42"));
            QVERIFY(COrvaneXML_AddProFileLightInfoItem(layer, "3", light(1, 4)));
            QVERIFY(COrvaneXML_CreateXMLFile(macros));
            QVERIFY(COrvaneXML_CreateMacroXmlParentNode(macros, "1", "Macro1"));
            QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(macros, keyPress("1", "4", "A"), "1"));
            QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(macros, keyPress("2", "6", "C"), "1"));
        }();
        return folder;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void cleanup()
    {
        COrvaneXML_SetWriteFailedCallback(nullptr, nullptr);
        COrvaneXML_WriteInBackground(false);
        COrvaneXML_SetOwnFolder(nullptr);
        XmlStore::instance().cache.setWriteThrough(false);
        XmlStore::instance().cache.setFailCommits(false);
        QCOMPARE(XmlStore::instance().cache.batchDepth(), 0);
    }

    // The same changes on two copies of a folder, one written through and
    // one under a batch: the batched files do not change until the batch
    // ends, the store answers as for the written-through ones meanwhile, and
    // at the end they hold the same bytes, with the version from before the
    // batch as their backup.
    void batchedChangesMatchWrittenThrough_data() { changeRows(); }

    static void changeRows()
    {
        QTest::addColumn<Changes>("changes");
        QTest::newRow("key functions and lights") << Changes(keyFunctionsAndLights);
        QTest::newRow("profiles and schemes") << Changes(profilesAndSchemes);
        QTest::newRow("macro file") << Changes(macroFile);
        QTest::newRow("two files") << Changes([](const QString& folder) {
            macroFile(folder);
            keyFunctionsAndLights(folder);
        });
        QTest::newRow("new profile with defaults") << Changes([](const QString& folder) {
            QCOMPARE(DProfileOperations(fileIn(folder, kLayer), lightDefaults()).create(),
                     DProfileOperations::Result::Created);
        });
        QTest::newRow("reset to defaults") << Changes([](const QString& folder) {
            QCOMPARE(DProfileOperations(fileIn(folder, kLayer), lightDefaults()).reset(3),
                     DProfileOperations::Result::ResetDone);
        });
        QTest::newRow("new keyboard's files") << Changes([](const QString& folder) {
            DProfileFileSet set;
            QCOMPARE(set.open(folder, keyboardRecord(), kSerial, true, lightDefaults()),
                     DProfileFileSet::OpenResult::Opened);
        });
        QTest::newRow("reported light") << Changes([](const QString& folder) {
            QVERIFY(DXmlLinkProfileStore::saveLight(fileIn(folder, kLayer), 3, light(1, 4, 1, 5, 7)));
            QVERIFY(DXmlLinkProfileStore::saveLight(fileIn(folder, kLayer), 3, light(0, 9)));
        });
        QTest::newRow("bound macro refresh") << Changes([](const QString& folder) {
            QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(fileIn(folder, kMacros), keyPress("3", "7", "D"), "1"));
            QVERIFY(DBoundMacroRefresh::refresh(fileIn(folder, kLayer), 1, fileIn(folder, kMacros), "1"));
        });
    }

    void batchedChangesMatchWrittenThrough()
    {
        QFETCH(Changes, changes);
        const QString through = usedFolder();
        const QString batched = usedFolder();
        const QMap<QString, QByteArray> before = filesUnder(batched);
        QCOMPARE(filesUnder(through), before);

        XmlStore::instance().cache.setWriteThrough(true);
        changes(through);
        XmlStore::instance().cache.setWriteThrough(false);
        const QMap<QString, QByteArray> expected = filesUnder(through);
        QVERIFY(expected != before);

        StoreWriteBatch batch;
        changes(batched);
        // Files made under the batch (a new keyboard's) are not compared:
        // creating a file is written at once.
        for (auto it = before.begin(); it != before.end(); ++it)
            QCOMPARE(readFile(batched + QLatin1Char('/') + it.key()), it.value());
        QCOMPARE(storeView(batched), storeView(through));
        QVERIFY(batch.commit());

        QCOMPARE(filesUnder(batched), expected);
        for (auto it = before.begin(); it != before.end(); ++it) {
            if (expected.value(it.key()) != it.value())
                QCOMPARE(readFile(batched + QLatin1Char('/') + it.key() + QStringLiteral(".bak")), it.value());
        }
        // The store reads the written files as it held them.
        XmlStore::instance().cache.clear();
        QCOMPARE(storeView(batched), storeView(through));
    }

    // Only the outermost batch writes, once, whichever way it ends.
    void nestedBatchesWriteOnce_data()
    {
        QTest::addColumn<bool>("commitOuter");
        QTest::newRow("outer committed") << true;
        QTest::newRow("outer left to its scope") << false;
    }

    void nestedBatchesWriteOnce()
    {
        QFETCH(bool, commitOuter);
        const QString folder = usedFolder();
        const QString layer = QFile::decodeName(fileIn(folder, kLayer));
        const QByteArray path = fileIn(folder, kLayer);
        const QByteArray before = readFile(layer);
        {
            StoreWriteBatch outer;
            QVERIFY(COrvaneXML_ModifyProfileNodeInfo(path, "1", "Outer"));
            {
                StoreWriteBatch inner;
                QVERIFY(COrvaneXML_ModifyProfileNodeInfo(path, "3", "Inner"));
                {
                    StoreWriteBatch innermost;
                    QVERIFY(COrvaneXML_SetProFileIntoSleepTimeInfo(path, "3", 120, 5));
                }
                QVERIFY(inner.commit());
                QVERIFY(inner.commit());
            }
            QCOMPARE(readFile(layer), before);
            QCOMPARE(profileNames(path), (QStringList{"1:Outer", "3:Inner"}));
            if (commitOuter) {
                QVERIFY(outer.commit());
                QVERIFY(readFile(layer) != before);
            }
        }
        // One write: the backup is the file from before the outer batch.
        QCOMPARE(readFile(layer + QStringLiteral(".bak")), before);
        XmlStore::instance().cache.clear();
        QCOMPARE(profileNames(path), (QStringList{"1:Outer", "3:Inner"}));
        sleepTimeInfo sleep{};
        QVERIFY(COrvaneXML_GetProFileIntoSleepTimeInfo(path, "3", &sleep));
        QCOMPARE(sleep.lightSleepSeconds, 120);
        QCOMPARE(sleep.keyboardSleepMinutes, 5);
    }

    // The same changes written one by one and in the background: each call
    // is done before its write, the store answers as for the written files
    // meanwhile, and once the writes are flushed the files hold the same
    // bytes.
    void backgroundChangesMatchWrittenThrough_data() { changeRows(); }

    void backgroundChangesMatchWrittenThrough()
    {
        QFETCH(Changes, changes);
        const QString through = usedFolder();
        const QString background = usedFolder();
        changes(through);
        const QMap<QString, QByteArray> expected = filesUnder(through);

        COrvaneXML_SetOwnFolder(QFile::encodeName(m_dir.path()));
        COrvaneXML_WriteInBackground(true);
        changes(background);
        QCOMPARE(storeView(background, expected.keys()), storeView(through));
        COrvaneXML_FlushWrites();
        QCOMPARE(filesUnder(background), expected);
        XmlStore::instance().cache.clear();
        QCOMPARE(storeView(background), storeView(through));
    }

    // Quick changes to one file in the background: the file ends with the
    // last, and its backup is a version the changes went through before
    // it, whichever were written on the way.
    void quickChangesEndWithTheLast()
    {
        constexpr int kChanges = 60;
        const QByteArray through = fileIn(usedFolder(), kLayer);
        const QByteArray path = fileIn(usedFolder(), kLayer);
        QList<QByteArray> versions{readFile(QFile::decodeName(through))};
        for (int change = 1; change <= kChanges; ++change) {
            QVERIFY(COrvaneXML_ModifyProfileNodeInfo(through, "1", QByteArray::number(change)));
            versions << readFile(QFile::decodeName(through));
        }

        COrvaneXML_SetOwnFolder(QFile::encodeName(m_dir.path()));
        COrvaneXML_WriteInBackground(true);
        for (int change = 1; change <= kChanges; ++change) {
            QVERIFY(COrvaneXML_ModifyProfileNodeInfo(path, "1", QByteArray::number(change)));
            QCOMPARE(profileNames(path).first(), QStringLiteral("1:%1").arg(change));
        }
        COrvaneXML_FlushWrites();
        QCOMPARE(readFile(QFile::decodeName(path)), versions.last());
        const QByteArray backup = readFile(QFile::decodeName(path) + QStringLiteral(".bak"));
        QVERIFY(versions.mid(0, kChanges).contains(backup));
    }

    // A write that fails in the background fails after the call said yes:
    // it is noted for the program to tell, and the store reads the file as
    // it is again. The next change is written as usual.
    void lateFailureIsNoted_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("folder refuses new files") << "locked";
        QTest::newRow("no file can be replaced") << "commit";
    }

    void lateFailureIsNoted()
    {
        QFETCH(QString, failure);
        const QString folder = usedFolder();
        const QByteArray path = fileIn(folder, kLayer);
        const QString layer = QFile::decodeName(path);
        const QByteArray before = readFile(layer);
        const QStringList view = storeView(folder);
        COrvaneXML_TakeRecoveryNotes(nullptr);
        COrvaneXML_SetOwnFolder(QFile::encodeName(m_dir.path()));
        COrvaneXML_WriteInBackground(true);
        {
            std::unique_ptr<LockedFolder> lock;
            if (failure == QLatin1String("locked")) {
                lock = std::make_unique<LockedFolder>(folder);
                if (!lock->locked())
                    QSKIP("this file system cannot lock a folder");
            } else {
                XmlStore::instance().cache.setFailCommits(true);
            }
            // Written at once, the change would be refused here.
            QVERIFY(COrvaneXML_ModifyProfileNodeInfo(path, "1", "Lost"));
            COrvaneXML_FlushWrites();
            XmlStore::instance().cache.setFailCommits(false);
        }
        QCOMPARE(DStoreRecoveryNotice::takeMessages(),
                 notSavedNote(kLayer, failure == QLatin1String("locked") ? LockedFolder::refusal() : QString()));
        QCOMPARE(readFile(layer), before);
        QCOMPARE(storeView(folder), view);

        QVERIFY(COrvaneXML_ModifyProfileNodeInfo(path, "1", "Kept"));
        COrvaneXML_FlushWrites();
        QCOMPARE(DStoreRecoveryNotice::takeMessages(), QStringList());
        XmlStore::instance().cache.clear();
        QCOMPARE(profileNames(path), (QStringList{"1:Kept", "3:Profile3"}));
    }

    // A disk that fills up while a change is written: the change is refused,
    // the file keeps every byte of its earlier version (never the part of
    // the new one that fitted), and what is noted says why.
    void fullDiskKeepsTheEarlierFile_data()
    {
        QTest::addColumn<bool>("background");
        QTest::newRow("written at once") << false;
        QTest::newRow("written in the background") << true;
    }

    void fullDiskKeepsTheEarlierFile()
    {
        QFETCH(bool, background);
        const QString folder = usedFolder();
        const QByteArray path = fileIn(folder, kLayer);
        const QString layer = QFile::decodeName(path);
        COrvaneXML_FlushWrites();
        const QByteArray before = readFile(layer);
        const QStringList view = storeView(folder);
        COrvaneXML_TakeRecoveryNotes(nullptr);
        COrvaneXML_SetOwnFolder(QFile::encodeName(m_dir.path()));
        COrvaneXML_WriteInBackground(background);
        {
            // The longer name makes the file outgrow what it may take.
            FileSizeLimit limit(rlim_t(before.size()));
            if (!limit.set())
                QSKIP("this system cannot limit the size of a file");
            QCOMPARE(COrvaneXML_ModifyProfileNodeInfo(path, "1", QByteArray(200, 'n')), background);
            COrvaneXML_FlushWrites();
        }
        QCOMPARE(readFile(layer), before);
        QCOMPARE(storeView(folder), view);
        QCOMPARE(DStoreRecoveryNotice::takeMessages(),
                 background ? notSavedNote(kLayer, QString::fromLocal8Bit(std::strerror(EFBIG))) : QStringList());
    }

    // An operation the user is told of (on the profile, macro, advanced-key
    // and lighting pages) is told done only once its file holds it, also
    // while the store writes in the background; one whose write fails is
    // told failed, and the file and the store read as before it.
    void operationIsToldOnceOnDisk_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("locked");
        for (const char* operation :
             {"profile create", "profile delete", "profile rename", "profile reset", "profile import", "macro add",
              "macro rename", "macro clear", "macro delete", "macro event insert", "macro event change",
              "advanced key create", "advanced key delete", "custom light rename"}) {
            QTest::addRow("%s, written", operation) << operation << false;
            QTest::addRow("%s, folder refuses the write", operation) << operation << true;
        }
    }

    void operationIsToldOnceOnDisk()
    {
        QFETCH(QString, operation);
        QFETCH(bool, locked);
        using R = DProfileOperations::Result;
        const QString folder = usedFolder();
        const bool onMacros = operation.startsWith(QLatin1String("macro"));
        const bool onAdvancedKeys = operation.startsWith(QLatin1String("advanced key"));
        const char* name = onMacros ? kMacros : onAdvancedKeys ? kAdvancedKeys : kLayer;
        const QByteArray path = fileIn(folder, name);
        const QString file = QFile::decodeName(path);
        const QString chosen = QFile::decodeName(fileIn(usedFolder(), kLayer));
        DSeniorKeyRecords advancedKeys(path);
        if (onAdvancedKeys) {
            QVERIFY(COrvaneXML_SeniorKey_CreateXMLFile(path));
            QVERIFY(COrvaneXML_SeniorKey_CreateProFileXmlParentNode(path));
            QVERIFY(COrvaneXML_SeniorKey_AddInfoItem(path, DSeniorKeyRecords::kMt,
                                                     DSeniorKeyRecords::newRecord(DSeniorKeyRecords::kMt, 1)));
            QVERIFY(advancedKeys.load());
        }
        QVERIFY(COrvaneXML_AddProFileCustomLightNode(fileIn(folder, kLayer), "1", "0", "Mine", "Using", 0));
        DMacroEventEditor events{DMacroFile(fileIn(folder, kMacros))};
        std::list<macroEventItem> items;
        QVERIFY(COrvaneXML_SelectAllKeyOrMouseEvent(fileIn(folder, kMacros), "1", &items));
        events.show(QStringLiteral("1"), QStringLiteral("Macro1"), DMacroEvent::fromItems(items));
        events.select(0);
        COrvaneXML_FlushWrites();
        const QByteArray before = readFile(file);
        const QStringList view = storeView(folder);
        COrvaneXML_TakeRecoveryNotes(nullptr);
        COrvaneXML_SetOwnFolder(QFile::encodeName(m_dir.path()));
        COrvaneXML_WriteInBackground(true);
        DProfileOperations profiles(path, lightDefaults());
        DMacroFile macros(path);
        const QMap<QString, std::function<bool()>> operations{
            {"profile create", [&] { return profiles.create() == R::Created; }},
            {"profile delete", [&] { return profiles.remove(3) == R::Deleted; }},
            {"profile rename", [&] { return profiles.rename(1, QStringLiteral("Renamed")) == R::Renamed; }},
            {"profile reset", [&] { return profiles.reset(1) == R::ResetDone; }},
            {"profile import", [&] { return profiles.importFrom(chosen) == R::Imported; }},
            {"macro add", [&] { return macros.add(nullptr); }},
            {"macro rename", [&] { return macros.rename(QStringLiteral("1"), QStringLiteral("Renamed")); }},
            {"macro clear", [&] { return macros.clear(QStringLiteral("1"), QStringLiteral("Macro1")); }},
            {"macro delete", [&] { return macros.remove(QStringLiteral("1")); }},
            {"macro event insert",
             [&] {
                 return events.insertMouse(DMacroEventEditor::Place::After, DMacroEvent::RightButton)
                        == DMacroEventEditor::Result::Done;
             }},
            {"macro event change",
             [&] { return events.changeToMouse(DMacroEvent::RightButton, 40) == DMacroEventEditor::Result::Done; }},
            {"advanced key create",
             [&] { return advancedKeys.create(DSeniorKeyRecords::kDks) == DSeniorKeyRecords::Result::Done; }},
            {"advanced key delete",
             [&] { return advancedKeys.remove(DSeniorKeyRecords::kMt, 1) == DSeniorKeyRecords::Result::Done; }},
            {"custom light rename",
             [&] { return DCustomLightSchemeList::rename(path, 1, QStringLiteral("0"), QStringLiteral("Renamed")); }},
        };
        {
            std::unique_ptr<LockedFolder> lock;
            if (locked) {
                lock = std::make_unique<LockedFolder>(folder);
                if (!lock->locked())
                    QSKIP("this file system cannot lock a folder");
            }
            QCOMPARE(operations.value(operation)(), !locked);
            // What the file holds when the call has returned, before
            // anything else waits for the disk.
            QCOMPARE(readFile(file) == before, locked);
        }
        COrvaneXML_FlushWrites();
        if (locked) {
            QCOMPARE(DStoreRecoveryNotice::takeMessages(), notSavedNote(name, LockedFolder::refusal()));
            QCOMPARE(readFile(file), before);
            QCOMPARE(storeView(folder), view);
        } else {
            QCOMPARE(DStoreRecoveryNotice::takeMessages(), QStringList());
        }
    }

    // The store tells of a failed background write as soon as it happens,
    // from its own thread: once per write that failed, never for one that
    // was written.
    void lateFailureCallsBack_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("expectedCalls");
        QTest::newRow("folder refuses new files") << "locked" << 2;
        QTest::newRow("no file can be replaced") << "commit" << 2;
        QTest::newRow("written") << "none" << 0;
    }

    void lateFailureCallsBack()
    {
        QFETCH(QString, failure);
        QFETCH(int, expectedCalls);
        struct Calls
        {
            std::mutex mutex;
            std::vector<std::thread::id> threads;
        } calls;
        const auto record = [](void* context) {
            auto* calls = static_cast<Calls*>(context);
            std::lock_guard<std::mutex> lock(calls->mutex);
            calls->threads.push_back(std::this_thread::get_id());
        };
        const QString folder = usedFolder();
        const QByteArray path = fileIn(folder, kLayer);
        COrvaneXML_TakeRecoveryNotes(nullptr);
        COrvaneXML_SetOwnFolder(QFile::encodeName(m_dir.path()));
        COrvaneXML_WriteInBackground(true);
        COrvaneXML_SetWriteFailedCallback(record, &calls);
        std::unique_ptr<LockedFolder> lock;
        if (failure == QLatin1String("locked")) {
            lock = std::make_unique<LockedFolder>(folder);
            if (!lock->locked())
                QSKIP("this file system cannot lock a folder");
        }
        XmlStore::instance().cache.setFailCommits(failure == QLatin1String("commit"));
        for (const char* name : {"First", "Second"}) {
            QVERIFY(COrvaneXML_ModifyProfileNodeInfo(path, "1", name));
            // Returns once the write and any callback for it are done.
            COrvaneXML_FlushWrites();
        }
        COrvaneXML_SetWriteFailedCallback(nullptr, nullptr);
        lock.reset();

        QCOMPARE(int(calls.threads.size()), expectedCalls);
        for (const std::thread::id& thread : calls.threads)
            QVERIFY(thread != std::this_thread::get_id());
        std::list<storeRecoveryInfo> notes;
        COrvaneXML_TakeRecoveryNotes(&notes);
        QCOMPARE(int(notes.size()), expectedCalls);
    }

    // An import reads the chosen file by its path: one of the program's own
    // with a change still queued, behind other files' writes, is imported
    // as the store shows it.
    void importReadsQueuedChanges_data()
    {
        QTest::addColumn<bool>("throughOperations");
        QTest::newRow("profile operations") << true;
        QTest::newRow("store") << false;
    }

    void importReadsQueuedChanges()
    {
        QFETCH(bool, throughOperations);
        QList<QByteArray> others;
        for (int file = 0; file < 20; ++file)
            others << fileIn(usedFolder(), kLayer);
        const QByteArray chosen = fileIn(usedFolder(), kLayer);
        const QByteArray layer = fileIn(usedFolder(), kLayer);
        COrvaneXML_SetOwnFolder(QFile::encodeName(m_dir.path()));
        COrvaneXML_WriteInBackground(true);
        for (const QByteArray& other : others)
            QVERIFY(COrvaneXML_ModifyXMLFileProfileIndex(other, 5));
        QVERIFY(COrvaneXML_ModifyProfileNodeInfo(chosen, "3", "Queued"));
        if (throughOperations) {
            int imported = -1;
            QCOMPARE(DProfileOperations(layer, lightDefaults()).importFrom(QFile::decodeName(chosen), &imported, {}),
                     DProfileOperations::Result::Imported);
            QCOMPARE(imported, 4);
        } else {
            QVERIFY(COrvaneXML_ProFileImport(layer, chosen, "3"));
        }
        QCOMPARE(profileNames(layer), (QStringList{"1:Profile1", "3:Profile3", "4:Queued"}));
    }

    // A file that is not one of the program's own is never written in the
    // background, so importing it waits for none of the writes still on
    // their way: here one held on the writer's thread until the import is
    // back. (The profile operations' import waits all the same: it is told
    // done only once its own file is written, after the held write.)
    void importOfOtherFileDoesNotWait()
    {
        const QByteArray layer = fileIn(usedFolder(), kLayer);
        QTemporaryDir elsewhere;
        const QString exported = elsewhere.filePath(QStringLiteral("exported.xml"));
        QVERIFY(QFile::copy(QFile::decodeName(layer), exported));

        // The writer stays in the callback until released; an import that
        // waited for it would only be back once the hold gave up.
        struct Hold
        {
            std::mutex mutex;
            std::condition_variable changed;
            bool entered = false;
            bool released = false;
            bool left = false;
        } hold;
        const auto holdWriter = [](void* context) {
            auto* hold = static_cast<Hold*>(context);
            std::unique_lock<std::mutex> lock(hold->mutex);
            hold->entered = true;
            hold->changed.notify_all();
            hold->changed.wait_for(lock, std::chrono::seconds(10), [hold] { return hold->released; });
            hold->left = true;
        };
        COrvaneXML_SetOwnFolder(QFile::encodeName(m_dir.path()));
        COrvaneXML_WriteInBackground(true);
        COrvaneXML_SetWriteFailedCallback(holdWriter, &hold);
        XmlStore::instance().cache.setFailCommits(true);
        QVERIFY(COrvaneXML_ModifyXMLFileProfileIndex(layer, 3));
        {
            std::unique_lock<std::mutex> lock(hold.mutex);
            hold.changed.wait(lock, [&hold] { return hold.entered; });
        }
        XmlStore::instance().cache.setFailCommits(false);

        const bool imported = COrvaneXML_ProFileImport(layer, QFile::encodeName(exported), "3");
        bool writerWasHeld = false;
        {
            std::lock_guard<std::mutex> lock(hold.mutex);
            writerWasHeld = !hold.left;
            hold.released = true;
            hold.changed.notify_all();
        }
        COrvaneXML_FlushWrites();
        COrvaneXML_TakeRecoveryNotes(nullptr);
        QVERIFY2(writerWasHeld, "the import waited for a write of another file");
        QVERIFY(imported);
    }

    // A file made in the background that cannot be written: the call said
    // yes before the disk was asked, the note tells, and the file is not
    // there for the store afterwards.
    void madeFileNotWrittenIsNoted()
    {
        const QString folder = m_dir.filePath(QStringLiteral("unwritten"));
        QVERIFY(QDir().mkpath(folder));
        const QByteArray path = fileIn(folder, kLayer);
        COrvaneXML_TakeRecoveryNotes(nullptr);
        COrvaneXML_SetOwnFolder(QFile::encodeName(m_dir.path()));
        COrvaneXML_WriteInBackground(true);
        XmlStore::instance().cache.setFailCommits(true);
        QVERIFY(COrvaneXML_CreateXMLFile(path));
        QVERIFY(COrvaneXML_CreateProFileXmlParentNode(path, "1", "Profile1", 0));
        COrvaneXML_FlushWrites();
        XmlStore::instance().cache.setFailCommits(false);
        QCOMPARE(DStoreRecoveryNotice::takeMessages(), notSavedNote(kLayer));
        QVERIFY(!QFile::exists(QFile::decodeName(path)));
        QVERIFY(profileNames(path).isEmpty());
    }

    // A store that goes with writes still queued writes them first.
    void queuedWritesOutliveTheStore()
    {
        constexpr int kFiles = 40;
        QList<QByteArray> paths;
        for (int file = 0; file < kFiles; ++file)
            paths << fileIn(usedFolder(), kLayer);
        {
            StoreFileCache cache;
            cache.setOwnFolder(m_dir.path());
            cache.setBackgroundWrites(true);
            for (const QByteArray& path : paths) {
                QVERIFY(cache.modify(QFile::decodeName(path), [](StoreDocument& doc) {
                    doc.currentProfile = 3;
                    return StoreFileCache::Edit::Changed;
                }));
            }
        }
        for (const QByteArray& path : paths)
            QCOMPARE(COrvaneXML_GetCreateXMLFileProfileIndex(path), 3);
    }

    // A batch that cannot write a file reports it; the file and its backup
    // stay as they were and the store forgets the held-back changes. A file
    // of the batch that can be written is written.
    void failedWriteIsReportedAndKeepsTheFile_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("otherWritten");
        QTest::newRow("folder refuses new files") << "locked" << true;
        QTest::newRow("file removed meanwhile") << "removed" << true;
        QTest::newRow("no file can be replaced") << "commit" << false;
    }

    void failedWriteIsReportedAndKeepsTheFile()
    {
        QFETCH(QString, failure);
        QFETCH(bool, otherWritten);
        const QString folder = usedFolder();
        const QString other = usedFolder();
        const QString layer = QFile::decodeName(fileIn(folder, kLayer));
        const QByteArray path = fileIn(folder, kLayer);
        const QByteArray otherPath = fileIn(other, kLayer);
        // Another change first, so "<file>.bak" differs from the file.
        QVERIFY(COrvaneXML_ModifyProfileNodeInfo(path, "3", "Three"));
        const QByteArray before = readFile(layer);
        const QByteArray backup = readFile(layer + QStringLiteral(".bak"));
        const QStringList view = storeView(folder);

        bool written = true;
        {
            std::unique_ptr<LockedFolder> lock;
            StoreWriteBatch batch;
            QVERIFY(COrvaneXML_ModifyProfileNodeInfo(otherPath, "1", "Other"));
            {
                StoreWriteBatch inner;
                QVERIFY(COrvaneXML_CreateProFileXmlParentNode(path, "2", "Profile2", 0));
                QVERIFY(COrvaneXML_DeleteProFileSelectedNode(path, "3"));
                QVERIFY(inner.commit());
            }
            if (failure == QLatin1String("locked")) {
                lock = std::make_unique<LockedFolder>(folder);
                if (!lock->locked())
                    QSKIP("this file system cannot lock a folder");
            } else if (failure == QLatin1String("commit")) {
                XmlStore::instance().cache.setFailCommits(true);
            } else {
                QVERIFY(QFile::rename(layer, layer + QStringLiteral(".moved")));
                // Still the held-back changes, not the missing file.
                QCOMPARE(profileNames(path), (QStringList{"1:Profile1", "2:Profile2"}));
            }
            written = batch.commit();
            QVERIFY(!batch.commit());
        }
        QVERIFY(!written);
        XmlStore::instance().cache.setFailCommits(false);
        if (failure == QLatin1String("removed")) {
            QVERIFY(!QFile::exists(layer));
            QVERIFY(QFile::rename(layer + QStringLiteral(".moved"), layer));
        }
        QCOMPARE(readFile(layer), before);
        // A replace that fails after the backup was kept leaves the backup a
        // copy of the file, which is intact.
        QCOMPARE(readFile(layer + QStringLiteral(".bak")), failure == QLatin1String("commit") ? before : backup);
        QCOMPARE(storeView(folder), view);
        QCOMPARE(profileNames(otherPath), (QStringList{otherWritten ? "1:Other" : "1:Profile1", "3:Profile3"}));
        // Writing works again once the folder lets it.
        QVERIFY(COrvaneXML_DeleteProFileSelectedNode(path, "3"));
        QCOMPARE(profileNames(path), QStringList{"1:Profile1"});
    }

    // A batch given up, at whichever level, writes nothing of itself, not
    // even the changes that went through before it was given up; the store
    // reads as the files do, and the next change is written as usual.
    void abandonedBatchWritesNothing_data()
    {
        QTest::addColumn<bool>("innerGivesUp");
        QTest::newRow("outer gives up") << false;
        QTest::newRow("inner gives up, outer commits") << true;
    }

    void abandonedBatchWritesNothing()
    {
        QFETCH(bool, innerGivesUp);
        const QString folder = usedFolder();
        const QByteArray path = fileIn(folder, kLayer);
        const QMap<QString, QByteArray> files = filesUnder(folder);
        const QStringList view = storeView(folder);
        {
            StoreWriteBatch outer;
            QVERIFY(COrvaneXML_ModifyProfileNodeInfo(path, "1", "Outer"));
            {
                StoreWriteBatch inner;
                QVERIFY(COrvaneXML_DeleteProFileSelectedNode(path, "3"));
                if (innerGivesUp) {
                    inner.abandon();
                    QVERIFY(!inner.commit());
                } else {
                    QVERIFY(inner.commit());
                }
            }
            if (innerGivesUp) {
                QVERIFY(!outer.commit());
            } else {
                outer.abandon();
                QVERIFY(!outer.commit());
            }
        }
        QCOMPARE(filesUnder(folder), files);
        QCOMPARE(storeView(folder), view);
        QCOMPARE(profileNames(path), (QStringList{"1:Profile1", "3:Profile3"}));

        StoreWriteBatch next;
        QVERIFY(COrvaneXML_ModifyProfileNodeInfo(path, "1", "After"));
        QVERIFY(next.commit());
        XmlStore::instance().cache.clear();
        QCOMPARE(profileNames(path), (QStringList{"1:After", "3:Profile3"}));
    }

    // Operations that batch their changes report a write that fails, and
    // leave the file as it was.
    void operationsReportAFailedWrite()
    {
        const QString folder = usedFolder();
        const QString layer = QFile::decodeName(fileIn(folder, kLayer));
        const QByteArray path = fileIn(folder, kLayer);
        const QByteArray before = readFile(layer);
        DProfileOperations operations(path, lightDefaults());
        XmlStore::instance().cache.setFailCommits(true);
        QCOMPARE(operations.create(), DProfileOperations::Result::CreateFailed);
        QCOMPARE(operations.reset(3), DProfileOperations::Result::ResetFailed);
        QVERIFY(!DXmlLinkProfileStore::saveLight(path, 3, light(0, 9)));
        QVERIFY(!DBoundMacroRefresh::refresh(path, 1, fileIn(folder, kMacros), "1"));
        XmlStore::instance().cache.setFailCommits(false);
        QCOMPARE(readFile(layer), before);
        QCOMPARE(profileNames(path), (QStringList{"1:Profile1", "3:Profile3"}));
    }
};

ORVANE_TEST_MAIN(tst_storeWriteBatch)
#include "tst_storeWriteBatch.moc"
