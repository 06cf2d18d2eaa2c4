// A keyboard's profile file set and the profile operations of the device
// page, through the profile store.
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include "core/DFixedText.h"
#include "core/DKeyFunctionType.h"
#include "profiles/DProfileFileSet.h"
#include "profiles/DProfileLightDefaults.h"
#include "profiles/DProfileOperations.h"
#include "profiles/DStoreRecoveryNotice.h"
#include "profiles/DStoredKeyFunctions.h"
#include "sdk/include/StoreFileChecks.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace StoreTestSupport;
using Result = DProfileOperations::Result;

Q_DECLARE_METATYPE(DProfileOperations::Result)
Q_DECLARE_METATYPE(DProfileFileSet::OpenResult)

namespace {

const QString kSerialA = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString kSerialB = QStringLiteral("fedcba9876543210fedcba9876543210");

hidStructInfoAll record(const char* model, int layout, const char* type = "keyboard")
{
    hidStructInfoAll info;
    qstrncpy(info.modelName, model, sizeof info.modelName);
    qstrncpy(info.deviceType, type, sizeof info.deviceType);
    info.layoutNumber = layout;
    return info;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesUnder(const QString& folder)
{
    QStringList out;
    // The store's own backups beside each file are not counted.
    QDirIterator it(folder, {QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

// What the keys of a stored profile open, sorted.
QStringList programsStoredIn(const char* layer, const char* profile)
{
    std::list<keyOperateInfo> keys;
    COrvaneXML_ProFileKeyInfoSelectAll(layer, profile, &keys);
    QStringList programs;
    for (const keyOperateInfo& key : keys) {
        if (DKeyFunctionType::of(key) == DKeyFunctionType::kLaunchApplication)
            programs << DFixedText::utf8(key.value);
    }
    programs.sort();
    return programs;
}

} // namespace

class tst_profileManagement : public QObject
{
    Q_OBJECT

private:
    // Passed to every open() and every DProfileOperations in these tests. Its 84 and "OV84" match
    // record("OV84", 84) and the model folder that the expected paths start with.
    const DProfileLightDefaults m_defaults{84, QStringLiteral("OV84"), true};
    // QTemporaryDir removes itself and everything in it when the test object is destroyed, so no
    // test leaves files behind after the run.
    QTemporaryDir m_dir;
    // A counter shared by layerWith, newConfigDir and the export folders. Pre-incrementing it
    // gives each helper-made file or folder a name not used before in the run, so no test can see
    // another test's files.
    int m_files = 0;

    // A layer file listing the given profiles, the first one current.
    QByteArray layerWith(const QList<int>& indexes)
    {
        // Because of the pre-increment, the first file made is layer1.xml.
        const QByteArray path = pathIn(m_dir, QStringLiteral("layer%1.xml").arg(++m_files));
        // QVERIFY returns from the function it sits in, which a function returning QByteArray
        // cannot do. The void lambda takes that return, so a failed step is recorded and the path
        // is still returned.
        [&] {
            QVERIFY(COrvaneXML_CreateXMLFile(path));
            // Each profile is named Profile<n>. That is the same pattern the expected lists use
            // for profiles the store creates, such as "6:Profile6" in create_data.
            for (int index : indexes)
                QVERIFY(COrvaneXML_CreateProFileXmlParentNode(path, QByteArray::number(index),
                                                              "Profile" + QByteArray::number(index), 0));
            // For an empty list no current index is written; currentProfileIsAlwaysListed relies
            // on this to get its -1.
            if (!indexes.isEmpty())
                QVERIFY(COrvaneXML_ModifyXMLFileProfileIndex(path, indexes.first()));
        }();
        return path;
    }

    // Gives each test its own empty config folder, so tests that expect nothing to be created can
    // check that the folder has no entries.
    QString newConfigDir()
    {
        const QString dir = m_dir.filePath(QStringLiteral("config%1").arg(++m_files));
        QDir().mkpath(dir);
        return dir;
    }

private slots:
    // Every later slot writes into m_dir, so an unusable temporary folder fails here once instead
    // of in each test.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // A keyboard without magnetic switches gets two layer files; with them it gets a third. The
    // paths are <model>/<serial>/appProfile_*.xml under the config folder, listed in sorted order.
    void firstOpenCreatesTheSet_data()
    {
        QTest::addColumn<bool>("magnetic");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("ordinary keyboard")
            << false
            << QStringList{"OV84/" + kSerialA + "/appProfile_Default.xml", "OV84/" + kSerialA + "/appProfile_FN.xml"};
        QTest::newRow("magnetic switches")
            << true
            << QStringList{"OV84/" + kSerialA + "/appProfile_Default.xml", "OV84/" + kSerialA + "/appProfile_FN.xml",
                           "OV84/" + kSerialA + "/appProfile_Magnetic.xml"};
    }

    // The loop pairs layerPath(i) with files[i] of the sorted list. Layer indexes therefore follow
    // the order Default, FN, Magnetic. Each new file must list only "1:Profile1", with 1 as the
    // current index.
    void firstOpenCreatesTheSet()
    {
        QFETCH(bool, magnetic);
        QFETCH(QStringList, files);
        const QString config = newConfigDir();
        DProfileFileSet set;
        QCOMPARE(set.open(config, record("OV84", 84), kSerialA, magnetic, m_defaults),
                 DProfileFileSet::OpenResult::Opened);
        QCOMPARE(set.folder(), config + "/OV84/" + kSerialA);
        QCOMPARE(filesUnder(config), files);
        // One layer for each file created; this is 2 for the ordinary keyboard and 3 for the
        // magnetic one.
        QCOMPARE(set.layerCount(), files.size());

        for (int layer = 0; layer < set.layerCount(); ++layer) {
            const QByteArray path = set.layerPath(layer);
            // encodeName turns the QString path into the byte form the store receives, so both
            // sides compare as bytes.
            QCOMPARE(path, QFile::encodeName(config + QLatin1Char('/') + files[layer]));
            QCOMPARE(profileNames(path), QStringList{"1:Profile1"});
            QCOMPARE(COrvaneXML_GetCreateXMLFileProfileIndex(path), 1);
            std::list<customLightNodeInfo> schemes;
            COrvaneXML_SelectProFileCustomLightAllNodes(path, "1", &schemes);
            colorInfoData light{};
            const bool hasLight = COrvaneXML_SelectProfileColorDataInfo(path, "1", 0, 2, &light);
            // The magnetic layer gets a profile but no light data at all: no custom schemes and no
            // colour record.
            if (layer == DProfileFileSet::MagneticLayer) {
                QVERIFY(schemes.empty());
                QVERIFY(!hasLight);
            } else {
                // The default and FN layers start with five custom light schemes, and scheme "0"
                // must already hold colour items.
                QCOMPARE(int(schemes.size()), 5);
                QVERIFY(hasLight);
                std::list<customLightDataItem> colours;
                COrvaneXML_ProFileCustomLightInfoSelectAll(path, "1", "0", &colours);
                QVERIFY(!colours.empty());
            }
        }
    }

    // A second open of an existing set must not rewrite anything. The FN file is changed first,
    // with a new profile 2 made current, so a rebuild to defaults would show up in both its bytes
    // and its current index.
    void secondOpenKeepsTheFiles()
    {
        const QString config = newConfigDir();
        DProfileFileSet set;
        QCOMPARE(set.open(config, record("OV84", 84), kSerialA, false, m_defaults),
                 DProfileFileSet::OpenResult::Opened);
        const QByteArray fn = set.layerPath(DProfileFileSet::FnLayer);
        DProfileOperations operations(fn, m_defaults);
        QCOMPARE(operations.create(), Result::Created);
        QCOMPARE(operations.switchTo(2), Result::Switched);
        // The snapshot is taken after the changes, so the comparison below checks only what the
        // second open() does.
        const QByteArray before = readFile(QFile::decodeName(fn));

        DProfileFileSet again;
        QCOMPARE(again.open(config, record("OV84", 84), kSerialA, false, m_defaults),
                 DProfileFileSet::OpenResult::Opened);
        QCOMPARE(readFile(QFile::decodeName(fn)), before);
        QCOMPARE(COrvaneXML_GetCreateXMLFileProfileIndex(fn), 2);
    }

    // Two serials of one model must get separate folders. Renaming profile 1 in the first set and
    // finding the second still at "1:Profile1" shows that the files are not shared.
    void keyboardsOfOneModelHaveTheirOwnFolders()
    {
        const QString config = newConfigDir();
        DProfileFileSet first;
        DProfileFileSet second;
        QCOMPARE(first.open(config, record("OV68", 68), kSerialA, false, m_defaults),
                 DProfileFileSet::OpenResult::Opened);
        QCOMPARE(second.open(config, record("OV68", 68), kSerialB, false, m_defaults),
                 DProfileFileSet::OpenResult::Opened);
        QVERIFY(first.folder() != second.folder());
        QVERIFY(COrvaneXML_ModifyProfileNodeInfo(first.layerPath(0), "1", "Mine"));
        QCOMPARE(profileNames(second.layerPath(0)), QStringList{"1:Profile1"});
    }

    // Each row is input that open() must refuse before creating anything. An empty serial, a
    // 31-character serial and a path-like serial all give NoSerialNumber. A device type other than
    // "keyboard" gives NotAKeyboard. A model code containing "../" gives FolderFailed.
    void nothingIsMadeWithoutASet_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QByteArray>("deviceType");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<DProfileFileSet::OpenResult>("result");
        QTest::newRow("no serial number yet")
            << QString() << QByteArray("keyboard") << QByteArray("OV84") << DProfileFileSet::OpenResult::NoSerialNumber;
        QTest::newRow("short serial number") << kSerialA.left(31) << QByteArray("keyboard") << QByteArray("OV84")
                                             << DProfileFileSet::OpenResult::NoSerialNumber;
        QTest::newRow("serial number with a path in it")
            << QStringLiteral("../../../../../../../../../../..") << QByteArray("keyboard") << QByteArray("OV84")
            << DProfileFileSet::OpenResult::NoSerialNumber;
        QTest::newRow("not a keyboard") << kSerialA << QByteArray("receiver") << QByteArray("OV84")
                                        << DProfileFileSet::OpenResult::NotAKeyboard;
        QTest::newRow("model code with a path in it")
            << kSerialA << QByteArray("keyboard") << QByteArray("../x") << DProfileFileSet::OpenResult::FolderFailed;
    }

    // After any refused open, the set reports an empty folder and empty layer paths, and the
    // config folder must have no entries at all.
    void nothingIsMadeWithoutASet()
    {
        QFETCH(QString, serial);
        QFETCH(QByteArray, deviceType);
        QFETCH(QByteArray, model);
        QFETCH(DProfileFileSet::OpenResult, result);
        const QString config = newConfigDir();
        DProfileFileSet set;
        QCOMPARE(set.open(config, record(model, 84, deviceType), serial, false, m_defaults), result);
        QVERIFY(set.layerPath(0).isEmpty());
        QVERIFY(set.folder().isEmpty());
        // NoDotAndDotDot hides only "." and "..", so any file or subfolder made by the failed open
        // would show up in this list.
        QCOMPARE(QDir(config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // The config path ends in a 200-character folder name. open() must answer PathTooLong without
    // creating even that folder; its parent from newConfigDir does exist.
    void tooLongAFolderIsRefused()
    {
        const QString config = newConfigDir() + QLatin1Char('/') + QString(200, QLatin1Char('d'));
        DProfileFileSet set;
        QCOMPARE(set.open(config, record("OV84", 84), kSerialA, false, m_defaults),
                 DProfileFileSet::OpenResult::PathTooLong);
        QVERIFY(!QFileInfo::exists(config));
    }

    // The store replaces a damaged file with an empty one; the set makes it
    // usable again and the user learns which file was set aside.
    void damagedLayerFileIsRecoveredAndReported_data()
    {
        QTest::addColumn<bool>("keepBackup");
        QTest::addColumn<QStringList>("profiles");
        QTest::addColumn<int>("current");
        // The usual case: the backup is the version before the last change
        // and lists the profiles the user had then.
        QTest::newRow("backup lists profiles") << true << QStringList{"1:Profile1", "2:Mine"} << 2;
        // With the backup gone, the FN file is expected to be rebuilt as a new layer: only
        // Profile1, with 1 as current.
        QTest::newRow("backup removed") << false << QStringList{"1:Profile1"} << 1;
    }

    // The steps are: open, add profile 2, make it current, then rename it, so the .bak holds the
    // first two changes. Optionally delete the .bak, overwrite the FN file with truncated XML, and
    // reopen the same set. The recovered contents are compared per row. Exactly one notice must
    // name the file and the set-aside path.
    void damagedLayerFileIsRecoveredAndReported()
    {
        QFETCH(bool, keepBackup);
        QFETCH(QStringList, profiles);
        QFETCH(int, current);
        const QString config = newConfigDir();
        DProfileFileSet set;
        QCOMPARE(set.open(config, record("OV84", 84), kSerialA, false, m_defaults),
                 DProfileFileSet::OpenResult::Opened);
        const QByteArray fnPath = set.layerPath(DProfileFileSet::FnLayer);
        QVERIFY(COrvaneXML_CreateProFileXmlParentNode(fnPath, "2", "Mine", 0));
        QVERIFY(COrvaneXML_ModifyXMLFileProfileIndex(fnPath, 2));
        // One change more, so the backup holds the two changes above.
        QVERIFY(COrvaneXML_ModifyProfileNodeInfo(fnPath, "2", "Mine, renamed"));
        // Drains notices left by earlier tests, so the count below sees only what the reopen
        // produced.
        DStoreRecoveryNotice::takeMessages();
        const QString fn = QFile::decodeName(fnPath);
        // The .bak sits beside the file, which is why filesUnder counts only *.xml.
        if (!keepBackup)
            QFile::remove(fn + QStringLiteral(".bak"));
        QFile file(fn);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The element is never closed, so the file is not well-formed XML and the store cannot
        // read it.
        file.write("<orvaneStore version=\"1\"><profiles current=\"1\"><profile index=\"x\"");
        file.close();

        // The same DProfileFileSet object is opened again; the reopen is what must detect and
        // repair the damage.
        QCOMPARE(set.open(config, record("OV84", 84), kSerialA, false, m_defaults),
                 DProfileFileSet::OpenResult::Opened);
        QCOMPARE(profileNames(set.layerPath(DProfileFileSet::FnLayer)), profiles);
        QCOMPARE(COrvaneXML_GetCreateXMLFileProfileIndex(set.layerPath(DProfileFileSet::FnLayer)), current);

        const QStringList messages = DStoreRecoveryNotice::takeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("appProfile_FN.xml")), qPrintable(messages.first()));
        // The damaged copy is kept under appProfile_FN.xml.corrupt-<suffix>. Exactly one such copy
        // must exist, and its full path must appear in the notice.
        const QStringList aside = QDir(set.folder()).entryList({QStringLiteral("appProfile_FN.xml.corrupt-*")});
        QCOMPARE(aside.size(), 1);
        QVERIFY2(messages.first().contains(set.folder() + QLatin1Char('/') + aside.first()),
                 qPrintable(messages.first()));
        // takeMessages empties the queue, so the recovery is reported only once.
        QVERIFY(DStoreRecoveryNotice::takeMessages().isEmpty());
    }

    // A listed current index stays as it is. An unlisted one (7) or none (-1) becomes the first
    // listed profile, which is 2 of {2, 4}.
    void currentProfileIsAlwaysListed_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("expected");
        QTest::newRow("listed") << 4 << 4;
        QTest::newRow("deleted behind our back") << 7 << 2;
        QTest::newRow("none") << -1 << 2;
    }

    // ensureListedCurrent both returns the repaired index and writes it to the file. A file with
    // no profiles gives -1.
    void currentProfileIsAlwaysListed()
    {
        QFETCH(int, current);
        QFETCH(int, expected);
        const QByteArray path = layerWith({2, 4});
        QVERIFY(COrvaneXML_ModifyXMLFileProfileIndex(path, current));
        QCOMPARE(DProfileFileSet::ensureListedCurrent(path), expected);
        QCOMPARE(COrvaneXML_GetCreateXMLFileProfileIndex(path), expected);
        QCOMPARE(DProfileFileSet::ensureListedCurrent(layerWith({})), -1);
    }

    // A new profile takes the last listed index plus one, not the lowest free one. For example,
    // {1, 2, 5} gives 6 and {3} gives 4.
    void create_data()
    {
        QTest::addColumn<QList<int>>("listed");
        QTest::addColumn<Result>("result");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("after 1, 2, 5") << QList<int>{1, 2, 5} << Result::Created
                                       << QStringList{"1:Profile1", "2:Profile2", "5:Profile5", "6:Profile6"};
        QTest::newRow("after 3 alone") << QList<int>{3} << Result::Created << QStringList{"3:Profile3", "4:Profile4"};
        // The next index would pass the store's limit: refused, no overflow.
        QTest::newRow("after the highest index")
            << QList<int>{1, kStoreMaxProfileIndex} << Result::MaximumReached
            << QStringList{"1:Profile1", QStringLiteral("%1:Profile%1").arg(kStoreMaxProfileIndex)};
        // Ten profiles with low indexes are still refused: the cap on the number of profiles
        // applies apart from the index limit.
        QList<int> ten;
        QStringList tenNames;
        for (int i = 1; i <= 10; ++i) {
            ten << i;
            tenNames << QStringLiteral("%1:Profile%1").arg(i);
        }
        QTest::newRow("ten at most") << ten << Result::MaximumReached << tenNames;
    }

    // create() must leave the current index at the first listed profile. A created profile gets
    // the same light defaults as a new layer: five schemes and a colour record.
    void create()
    {
        QFETCH(QList<int>, listed);
        QFETCH(Result, result);
        QFETCH(QStringList, after);
        const QByteArray path = layerWith(listed);
        DProfileOperations operations(path, m_defaults);
        int index = -1;
        QCOMPARE(operations.create(&index), result);
        QCOMPARE(profileNames(path), after);
        QCOMPARE(COrvaneXML_GetCreateXMLFileProfileIndex(path), listed.first());
        if (result == Result::Created) {
            // For example, {1, 2, 5} gives 5 + 1 = 6, and {3} gives 4.
            QCOMPARE(index, listed.last() + 1);
            std::list<customLightNodeInfo> schemes;
            COrvaneXML_SelectProFileCustomLightAllNodes(path, QByteArray::number(index), &schemes);
            QCOMPARE(int(schemes.size()), 5);
            colorInfoData light{};
            QVERIFY(COrvaneXML_SelectProfileColorDataInfo(path, QByteArray::number(index), 1, 2, &light));
        }
    }

    // Removing the current profile makes the first remaining one current: removing 3 from {1, 3,
    // 4} gives 1, and removing 2 from {2, 5} gives 5. The last profile cannot be removed
    // (KeepOne). An unlisted index gives NodeMissing and leaves the unlisted current value 9 as it
    // is.
    void remove_data()
    {
        QTest::addColumn<QList<int>>("listed");
        QTest::addColumn<int>("current");
        QTest::addColumn<Result>("result");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("currentAfter");
        QTest::newRow("current 3 of 1, 3, 4")
            << QList<int>{1, 3, 4} << 3 << Result::Deleted << QStringList{"1:Profile1", "4:Profile4"} << 1;
        QTest::newRow("the first one") << QList<int>{2, 5} << 2 << Result::Deleted << QStringList{"5:Profile5"} << 5;
        QTest::newRow("one at least") << QList<int>{7} << 7 << Result::KeepOne << QStringList{"7:Profile7"} << 7;
        QTest::newRow("not listed") << QList<int>{1, 2} << 9 << Result::NodeMissing
                                    << QStringList{"1:Profile1", "2:Profile2"} << 9;
    }

    // newCurrent is checked only on Deleted, since that is the only row where remove() is expected
    // to pick a new current profile.
    void remove()
    {
        QFETCH(QList<int>, listed);
        QFETCH(int, current);
        QFETCH(Result, result);
        QFETCH(QStringList, after);
        QFETCH(int, currentAfter);
        const QByteArray path = layerWith(listed);
        // The profile being removed is made current first, so every Deleted row also tests how the
        // new current profile is chosen.
        QVERIFY(COrvaneXML_ModifyXMLFileProfileIndex(path, current));
        DProfileOperations operations(path, m_defaults);
        int newCurrent = -1;
        QCOMPARE(operations.remove(current, &newCurrent), result);
        QCOMPARE(profileNames(path), after);
        QCOMPARE(COrvaneXML_GetCreateXMLFileProfileIndex(path), currentAfter);
        if (result == Result::Deleted)
            QCOMPARE(newCurrent, currentAfter);
    }

    // U+0436 takes two bytes in UTF-8. 319 of them plus 'a' is 639 bytes, which is kept. 320 of
    // them is 640 bytes, which gives RenameFailed and leaves the old name.
    void rename_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Result>("result");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("new name") << 2 << "Game" << Result::Renamed << QStringList{"1:Profile1", "2:Game"};
        QTest::newRow("non-Latin name") << 1 << QStringLiteral("Игра ゲーム") << Result::Renamed
                                        << QStringList{QStringLiteral("1:Игра ゲーム"), "2:Profile2"};
        QTest::newRow("empty name refused") << 2 << "" << Result::EmptyName << QStringList{"1:Profile1", "2:Profile2"};
        QTest::newRow("not listed") << 3 << "Game" << Result::NodeMissing << QStringList{"1:Profile1", "2:Profile2"};
        // The store keeps 639 bytes of a name; a longer one is refused rather
        // than saved as only its start.
        const QString longest = QString(319, QChar(0x0436)) + QLatin1Char('a');
        QTest::newRow("longest kept") << 2 << longest << Result::Renamed
                                      << QStringList{"1:Profile1", QStringLiteral("2:") + longest};
        QTest::newRow("one byte more refused")
            << 2 << QString(320, QChar(0x0436)) << Result::RenameFailed << QStringList{"1:Profile1", "2:Profile2"};
    }

    // Names are read back through operations.profiles() rather than from the file. This checks
    // that the object's own list reports each change, with names decoded from UTF-8.
    void rename()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(Result, result);
        QFETCH(QStringList, after);
        const QByteArray path = layerWith({1, 2});
        DProfileOperations operations(path, m_defaults);
        QCOMPARE(operations.rename(index, name), result);
        QStringList names;
        for (const profileNodeInfo& node : operations.profiles())
            names << QString::fromStdString(node.index) + QLatin1Char(':') + QString::fromUtf8(node.name.c_str());
        QCOMPARE(names, after);
    }

    // A profile switch asked for by the keyboard names a number; one the file
    // does not list is ignored.
    void switchTo_data()
    {
        // A listed target (5 of {1, 5}) becomes current. Any other target, including 0 and
        // negatives, gives UnknownProfile and leaves current at 1.
        QTest::addColumn<int>("target");
        QTest::addColumn<Result>("result");
        QTest::addColumn<int>("currentAfter");
        QTest::newRow("listed") << 5 << Result::Switched << 5;
        QTest::newRow("not listed") << 4 << Result::UnknownProfile << 1;
        QTest::newRow("zero") << 0 << Result::UnknownProfile << 1;
        QTest::newRow("negative") << -1 << Result::UnknownProfile << 1;
    }

    void switchTo()
    {
        QFETCH(int, target);
        QFETCH(Result, result);
        QFETCH(int, currentAfter);
        const QByteArray path = layerWith({1, 5});
        DProfileOperations operations(path, m_defaults);
        // An ignored switch writes a debug line starting "Profile switch to <n> ignored".
        // Declaring it here keeps it out of the test log and ties the row to that message.
        if (result == Result::UnknownProfile)
            QTest::ignoreMessage(QtDebugMsg,
                                 QRegularExpression(QStringLiteral("^Profile switch to %1 ignored").arg(target)));
        QCOMPARE(operations.switchTo(target), result);
        QCOMPARE(COrvaneXML_GetCreateXMLFileProfileIndex(path), currentAfter);
    }

    // reset(4) must keep index 4 and the name "Work" but drop everything added to the profile.
    // Profile 6 must be left exactly as it was, and an unlisted index gives NodeMissing.
    void resetKeepsIndexAndName()
    {
        const QByteArray path = layerWith({1, 4, 6});
        QVERIFY(COrvaneXML_ModifyProfileNodeInfo(path, "4", "Work"));
        // Adds a key entry, a sleep time, a light item and a function setting to profile 4, so
        // that reset has customisations to remove.
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(path, "4", "4", "A", "0", "1", "1", "5"));
        QVERIFY(COrvaneXML_SetProFileIntoSleepTimeInfo(path, "4", 900, 45));
        QVERIFY(COrvaneXML_AddProFileLightInfoItem(path, "4", light(0, 7)));
        QVERIFY(COrvaneXML_AddProFileFunctionInfo(path, "4", "1", "1", "1", "1"));
        const QStringList untouched = profileContent(path, "6");

        DProfileOperations operations(path, m_defaults);
        QCOMPARE(operations.reset(4), Result::ResetDone);
        QCOMPARE(profileNames(path), (QStringList{"1:Profile1", "4:Work", "6:Profile6"}));
        // No customised keys remain in profile 4 after the reset.
        QVERIFY(DStoredKeyFunctions::customisedUsages(path, 4).isEmpty());

        // Exactly what a new profile holds.
        const QByteArray fresh = layerWith({4});
        // These are the defaults a newly created profile receives. The reset profile must equal
        // this fresh profile 4 field for field.
        m_defaults.addDefaultLightInfo(fresh, 4);
        m_defaults.addDefaultCustomLights(fresh, 4);
        QCOMPARE(profileContent(path, "4"), profileContent(fresh, "4"));
        QCOMPARE(profileContent(path, "6"), untouched);
        QCOMPARE(operations.reset(5), Result::NodeMissing);
    }

    // A file written by hand may list more profiles than the store creates;
    // resetting one there would delete it and then be refused its re-creation.
    void resetInAnOverfullFileKeepsTheProfile()
    {
        // Writes kMaxProfiles + 1 profiles directly into the XML, going around create()'s cap.
        QByteArray xml
            = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<orvaneStore version=\"1\"><profiles current=\"1\">";
        for (int index = 1; index <= DProfileOperations::kMaxProfiles + 1; ++index)
            xml += "<profile index=\"" + QByteArray::number(index) + "\" name=\"Hand" + QByteArray::number(index)
                   + "\"/>";
        xml += "</profiles></orvaneStore>\n";
        const QByteArray path = pathIn(m_dir, QStringLiteral("overfull.xml"));
        QFile file(QFile::decodeName(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A short write would let the file hold fewer profiles than the test claims, so the byte
        // count is checked.
        QCOMPARE(file.write(xml), qint64(xml.size()));
        file.close();
        QCOMPARE(profileNames(path).size(), DProfileOperations::kMaxProfiles + 1);

        // The reset must be refused before anything is deleted. The byte-for-byte comparison shows
        // the file was not even rewritten.
        QCOMPARE(DProfileOperations(path, m_defaults).reset(3), Result::ResetFailed);
        QVERIFY(profileNames(path).contains(QStringLiteral("3:Hand3")));
        QCOMPARE(readFile(QFile::decodeName(path)), xml);
    }

    // Operations on the FN layer file leave the default layer file alone.
    void operationsChangeOnlyTheirLayerFile()
    {
        // The magnetic flag is set so that there are two other layer files whose bytes must stay
        // unchanged.
        const QString config = newConfigDir();
        DProfileFileSet set;
        QCOMPARE(set.open(config, record("OV84", 84), kSerialA, true, m_defaults), DProfileFileSet::OpenResult::Opened);
        const QString defaultFile = QFile::decodeName(set.layerPath(DProfileFileSet::DefaultLayer));
        const QString magneticFile = QFile::decodeName(set.layerPath(DProfileFileSet::MagneticLayer));
        const QByteArray defaultBefore = readFile(defaultFile);
        const QByteArray magneticBefore = readFile(magneticFile);

        // Two creates give {1, 2, 3}. Profile 2 is renamed and 3 is switched to, then removed,
        // leaving {1, 2} with 1 current. Profile 1 is reset, and importing from the same file adds
        // index 3, last plus one as in create.
        DProfileOperations fn(set.layerPath(DProfileFileSet::FnLayer), m_defaults);
        QCOMPARE(fn.create(), Result::Created);
        QCOMPARE(fn.create(), Result::Created);
        QCOMPARE(fn.rename(2, QStringLiteral("Fn two")), Result::Renamed);
        QCOMPARE(fn.switchTo(3), Result::Switched);
        QCOMPARE(fn.remove(3), Result::Deleted);
        QCOMPARE(fn.reset(1), Result::ResetDone);
        QVERIFY(fn.importFrom(QFile::decodeName(set.layerPath(DProfileFileSet::FnLayer))) == Result::Imported);

        // The imported profile arrives as 3 with the name "Fn two".
        QCOMPARE(profileNames(set.layerPath(DProfileFileSet::FnLayer)),
                 (QStringList{"1:Profile1", "2:Fn two", "3:Fn two"}));
        QCOMPARE(readFile(defaultFile), defaultBefore);
        QCOMPARE(readFile(magneticFile), magneticBefore);
    }

    void exportFileName_data()
    {
        // Outer spaces are trimmed, slashes, backslashes and leading dots are dropped, control
        // characters are removed and runs of dots become one dot. The stem is cut to 200
        // characters. If nothing is left, the name falls back to Profile<index>.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Game"
                               << "Game.xml";
        QTest::newRow("spaces inside kept") << " My Game "
                                            << "My Game.xml";
        QTest::newRow("non-Latin") << QStringLiteral("Игра") << QStringLiteral("Игра.xml");
        QTest::newRow("climbing out") << "../../etc/passwd"
                                      << "etcpasswd.xml";
        QTest::newRow("back-slashes") << "..\\..\\x"
                                      << "x.xml";
        QTest::newRow("hidden") << ".bashrc"
                                << "bashrc.xml";
        QTest::newRow("control characters") << QStringLiteral("a\nb\tc\x01") << "abc.xml";
        QTest::newRow("dots in the middle") << "v1.2..3"
                                            << "v1.2.3.xml";
        // "/../." loses every character to the rules above, so the fallback name is used, numbered
        // with the index 3 passed below.
        QTest::newRow("nothing left") << "/../."
                                      << "Profile3.xml";
        QTest::newRow("empty") << ""
                               << "Profile3.xml";
        QTest::newRow("too long") << QString(300, QLatin1Char('x')) << QString(200, QLatin1Char('x')) + ".xml";
    }

    void exportFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        // The 3 is the profile index, which appears only in the fallback name.
        QCOMPARE(DProfileOperations::exportFileName(name, 3), file);
    }

    // The profile named "../Game" is exported as Game.xml in the chosen folder, while the name
    // inside the file stays "../Game". The exported file lists only that profile, under its own
    // index. Importing it into {1, 3} adds it as 4 with equal content and leaves current at 1.
    void exportAndImport()
    {
        const QByteArray source = layerWith({1, 2});
        QVERIFY(COrvaneXML_ModifyProfileNodeInfo(source, "2", "../Game"));
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(source, "2", "4", "A", "0", "1", "1", "5"));
        QVERIFY(COrvaneXML_SetProFileIntoSleepTimeInfo(source, "2", 300, 20));
        const QString folder = m_dir.filePath(QStringLiteral("exports%1").arg(++m_files));
        QVERIFY(QDir().mkpath(folder));

        DProfileOperations operations(source, m_defaults);
        QString target;
        // An empty folder is refused before the profile is looked up, and an unlisted profile is
        // refused before anything is written.
        QCOMPARE(operations.exportTo(2, QString(), false), Result::NoDirectory);
        QCOMPARE(operations.exportTo(9, folder, false), Result::NodeMissing);
        QCOMPARE(operations.exportTo(2, folder, false, &target), Result::Exported);
        QCOMPARE(target, folder + QStringLiteral("/Game.xml"));
        QCOMPARE(filesUnder(folder), QStringList{"Game.xml"});
        QCOMPARE(profileNames(QFile::encodeName(target)), QStringList{"2:../Game"});

        const QByteArray into = layerWith({1, 3});
        DProfileOperations importer(into, m_defaults);
        QCOMPARE(importer.importFrom(QString()), Result::NoImportFile);
        QCOMPARE(importer.importFrom(target), Result::Imported);
        QCOMPARE(profileNames(into), (QStringList{"1:Profile1", "3:Profile3", "4:../Game"}));
        QCOMPARE(profileContent(into, "4"), profileContent(source, "2"));
        QCOMPARE(COrvaneXML_GetCreateXMLFileProfileIndex(into), 1);
    }

    // Both profiles are named Game, so both map to Game.xml. Without the overwrite flag, export
    // gives TargetExists, reports the path and leaves the user's bytes untouched. With the flag,
    // each export replaces the whole file: after exporting profile 2, only "2:Game" is listed.
    void exportNeverMergesIntoAnExistingFile()
    {
        const QByteArray source = layerWith({1, 2});
        QVERIFY(COrvaneXML_ModifyProfileNodeInfo(source, "1", "Game"));
        QVERIFY(COrvaneXML_ModifyProfileNodeInfo(source, "2", "Game"));
        const QString folder = m_dir.filePath(QStringLiteral("exports%1").arg(++m_files));
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/Game.xml");
        QFile existing(target);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("the user's own file");
        existing.close();

        DProfileOperations operations(source, m_defaults);
        QString reported;
        QCOMPARE(operations.exportTo(1, folder, false, &reported), Result::TargetExists);
        QCOMPARE(reported, target);
        QCOMPARE(readFile(target), QByteArray("the user's own file"));

        QCOMPARE(operations.exportTo(1, folder, true), Result::Exported);
        QCOMPARE(profileNames(QFile::encodeName(target)), QStringList{"1:Game"});
        QCOMPARE(operations.exportTo(2, folder, true), Result::Exported);
        QCOMPARE(profileNames(QFile::encodeName(target)), QStringList{"2:Game"});
        QCOMPARE(filesUnder(folder), QStringList{"Game.xml"});
    }

    // Replacing what cannot be replaced fails and leaves it as it was.
    void exportOntoAFolderFails()
    {
        const QByteArray source = layerWith({1});
        const QString folder = m_dir.filePath(QStringLiteral("exports%1").arg(++m_files));
        // A folder named Profile1.xml, with a subfolder inside it, sits where the export file
        // would go.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/Profile1.xml/inside")));
        DProfileOperations operations(source, m_defaults);
        QCOMPARE(operations.exportTo(1, folder, false), Result::TargetExists);
        // With overwrite set, export fails rather than removing the folder, and the folder and its
        // contents are still there afterwards.
        QCOMPARE(operations.exportTo(1, folder, true), Result::ExportFailed);
        QVERIFY(QFileInfo(folder + QStringLiteral("/Profile1.xml/inside")).isDir());
    }

    // A profile without a name could not be told apart in the profile list,
    // and the list cannot give it one (an empty name is refused there): the
    // import names it as a new profile of its index. A name is kept.
    void importedProfileHasAName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("listed");
        QTest::newRow("nameless") << QByteArray() << QStringLiteral("4:Profile4");
        QTest::newRow("named") << QByteArrayLiteral("Game") << QStringLiteral("4:Game");
    }
    // The source's profile 2 is given an empty name and a key entry. After importing into {1, 3}
    // it becomes 4: a nameless profile is listed as Profile4, a named one keeps its name, and the
    // content compares equal to the source.
    void importedProfileHasAName()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, listed);
        const QByteArray source = layerWith({1, 2});
        QVERIFY(COrvaneXML_ModifyProfileNodeInfo(source, "2", name.constData()));
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(source, "2", "5", "B", "0", "1", "1", "6"));
        // Confirms that the source really lists an empty name ("2:") before importing, so the
        // nameless row does test the naming.
        QCOMPARE(profileNames(source).last(), QString::fromUtf8("2:" + name));
        const QByteArray into = layerWith({1, 3});

        int imported = -1;
        QCOMPARE(DProfileOperations(into, m_defaults).importFrom(QFile::decodeName(source), &imported),
                 Result::Imported);
        QCOMPARE(imported, 4);
        QCOMPARE(profileNames(into), (QStringList{"1:Profile1", "3:Profile3", listed}));
        QCOMPARE(profileContent(into, "4"), profileContent(source, "2"));
    }

    // A file written elsewhere may name a profile at more length than the
    // store keeps: the list shows what the rename field shows, and saving
    // that name unchanged succeeds.
    void importedLongNameIsTheStoredName()
    {
        const QByteArray source = layerWith({1, 2});
        // Writes still pending in the store are flushed first, so the bytes read below are what
        // the store holds.
        COrvaneXML_FlushWritesOf(source);
        QByteArray bytes = readFile(QFile::decodeName(source));
        const QString longName = QString(400, QChar(0x0436));
        // Checks that the attribute to replace is present; otherwise replace() would do nothing
        // and the test would pass on the short name.
        QVERIFY(bytes.contains("name=\"Profile2\""));
        bytes.replace("name=\"Profile2\"", "name=\"" + longName.toUtf8() + '"');
        QFile out(QFile::decodeName(source));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(out.write(bytes), bytes.size());
        out.close();
        const QByteArray into = layerWith({1});

        DProfileOperations importer(into, m_defaults);
        int imported = -1;
        QCOMPARE(importer.importFrom(QFile::decodeName(source), &imported), Result::Imported);
        QCOMPARE(imported, 2);
        const QString kept = longName.left(DProfileOperations::kMaxNameBytes / 2);
        QCOMPARE(profileNames(into).last(), QStringLiteral("2:") + kept);
        bool found = false;
        QCOMPARE(importer.profileName(imported, &found), kept);
        QVERIFY(found);
        QCOMPARE(importer.rename(imported, kept), Result::Renamed);
        QCOMPARE(profileNames(into).last(), QStringLiteral("2:") + kept);
    }

    // A layer with ten profiles refuses any import and keeps all ten.
    void importLimitsAndBadFiles()
    {
        QList<int> ten;
        for (int i = 1; i <= 10; ++i)
            ten << i;
        const QByteArray full = layerWith(ten);
        const QByteArray source = layerWith({1});
        QCOMPARE(DProfileOperations(full, m_defaults).importFrom(QFile::decodeName(source)), Result::MaximumReached);
        QCOMPARE(profileNames(full).size(), 10);

        // A damaged file the user picked is refused and stays where it is.
        const QString damaged = m_dir.filePath(QStringLiteral("damaged.xml"));
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<orvaneStore version=\"1\"><profiles><profile index=\"1\" name=\"x\"><key keyCode=\"zz\"/>");
        file.close();
        const QByteArray into = layerWith({1});
        DStoreRecoveryNotice::takeMessages();
        // Unlike a damaged layer file, a damaged file picked for import is not set aside and
        // raises no recovery notice. A missing file is refused too.
        QCOMPARE(DProfileOperations(into, m_defaults).importFrom(damaged), Result::ImportFailed);
        QCOMPARE(DProfileOperations(into, m_defaults).importFrom(m_dir.filePath("absent.xml")), Result::ImportFailed);
        QVERIFY(file.exists());
        QVERIFY(DStoreRecoveryNotice::takeMessages().isEmpty());
        QCOMPARE(profileNames(into), QStringList{"1:Profile1"});

        // A FIFO is not opened (it would hold the window until a writer
        // came), and a file of many megabytes is refused unread.
        const QString fifo = m_dir.filePath(QStringLiteral("picked.fifo"));
        // mkfifo makes a named pipe with owner read and write permission; a return of 0 means it
        // was created.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(DProfileOperations(into, m_defaults).importFrom(fifo), Result::ImportFailed);
        const QString large = m_dir.filePath(QStringLiteral("large.xml"));
        QByteArray bytes = readFile(QFile::decodeName(source));
        // The padding goes inside an XML comment before the root element, so the file stays
        // well-formed and only its size can cause the refusal. Its size is kStoreMaxFileMegabytes
        // MiB plus the source itself.
        bytes.insert(bytes.indexOf("<orvaneStore"),
                     "<!--" + QByteArray(kStoreMaxFileMegabytes * 1024 * 1024, ' ') + "-->");
        QFile largeFile(large);
        QVERIFY(largeFile.open(QIODevice::WriteOnly));
        largeFile.write(bytes);
        largeFile.close();
        QCOMPARE(DProfileOperations(into, m_defaults).importFrom(large), Result::ImportTooLarge);
        // The refusal message must state the megabyte limit.
        QVERIFY(DProfileOperations::message(Result::ImportTooLarge).contains(QString::number(kStoreMaxFileMegabytes)));
        QCOMPARE(profileNames(into), QStringList{"1:Profile1"});
    }

    // Keys that open programs are shown before anything of the profile is
    // stored, with what each runs (a desktop entry's Exec line too); No
    // stores nothing, Yes imports the profile as it was shown.
    void importWithProgramKeysAsksFirst_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    // Keys 4, 6 and 7 of source profile 2 open programs: a path, a non-ASCII path and a desktop
    // file. Key 5 does not. The callback records what it is shown and what the target lists at
    // that moment, then gives the row's answer.
    void importWithProgramKeysAsksFirst()
    {
        QFETCH(bool, answer);
        QTemporaryDir programs;
        const QString entry = programs.filePath(QStringLiteral("tool.desktop"));
        QFile desktop(entry);
        QVERIFY(desktop.open(QIODevice::WriteOnly));
        // The action section before [Desktop Entry] has its own Exec. The question must show the
        // Exec of [Desktop Entry] ("sh -c 'echo hidden'"), not /usr/bin/other.
        desktop.write("[Desktop Action Other]\nExec=/usr/bin/other\n"
                      "[Desktop Entry]\nType=Application\nName=Tool\nExec=sh -c 'echo hidden'\n");
        desktop.close();
        const QByteArray source = layerWith({1, 2});
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(source, "2", "4", "A", "8", "1", "1", "/usr/bin/xterm"));
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(source, "2", "5", "B", "0", "1", "1", "6"));
        // The path is given as UTF-8 bytes and expected below as the decoded QString, so the
        // question must show decoded text.
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(source, "2", "6", "C", "8", "1", "1",
                                                          "/opt/Some Tool/t\xC3\xB6\xC3\xB6l"));
        QVERIFY(
            COrvaneXML_AddProFileMacroWithKeyInfoItem(source, "2", "7", "D", "8", "1", "1", QFile::encodeName(entry)));
        const QByteArray into = layerWith({1, 3});
        // The raw bytes of the target are kept, so a "no" answer can be checked as writing nothing
        // at all.
        const QByteArray before = readFileBytes(into);
        DProfileOperations importer(into, m_defaults);

        QStringList asked;
        QStringList storedWhenAsked;
        int imported = -1;
        const Result result = importer.importFrom(QFile::decodeName(source), &imported, [&](const QStringList& shown) {
            asked = shown;
            storedWhenAsked = profileNames(into);
            return answer;
        });

        // The test fixes no order for the question's entries, so both lists are sorted before
        // comparing.
        asked.sort();
        QStringList expected{QStringLiteral("/opt/Some Tool/t\u00f6\u00f6l"), "/usr/bin/xterm",
                             entry + QStringLiteral("\n    Exec=sh -c 'echo hidden'")};
        expected.sort();
        QCOMPARE(asked, expected);
        // Nothing is stored before the answer.
        QCOMPARE(storedWhenAsked, (QStringList{"1:Profile1", "3:Profile3"}));
        if (!answer) {
            // Declining gives ImportDeclined, and the target file is byte-for-byte unchanged.
            QCOMPARE(result, Result::ImportDeclined);
            QCOMPARE(readFileBytes(into), before);
            QCOMPARE(profileNames(into), (QStringList{"1:Profile1", "3:Profile3"}));
            return;
        }
        QCOMPARE(result, Result::Imported);
        QCOMPARE(imported, 4);
        // Program keys keep their stored values: for the desktop entry that is the file path, not
        // its Exec command.
        QStringList opened{QStringLiteral("/opt/Some Tool/t\u00f6\u00f6l"), "/usr/bin/xterm", entry};
        opened.sort();
        QCOMPARE(programsStoredIn(into, "4"), opened);
        QVERIFY(programsStoredIn(into, "1").isEmpty());
        keyOperateInfo other{};
        // The key that opens no program must also arrive with its value "6" unchanged.
        QVERIFY(COrvaneXML_SelectProFileKeyOperateInfo(into, "4", "5", &other));
        QCOMPARE(QByteArray(other.value), QByteArray("6"));
    }

    // A profile without program keys is imported without a question.
    void importWithoutProgramKeysAsksNothing()
    {
        // The source profile's only key opens no program.
        const QByteArray source = layerWith({1, 2});
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(source, "2", "5", "B", "0", "1", "1", "6"));
        const QByteArray into = layerWith({1});
        bool asked = false;
        int imported = -1;
        // The callback would decline, but the import succeeds and asked stays false, which shows
        // the callback is not called when no key opens a program.
        QCOMPARE(DProfileOperations(into, m_defaults)
                     .importFrom(QFile::decodeName(source), &imported,
                                 [&asked](const QStringList&) {
                                     asked = true;
                                     return false;
                                 }),
                 Result::Imported);
        QVERIFY(!asked);
        QCOMPARE(imported, 2);
    }

    void messagesOfEveryResult()
    {
        // Each result listed here must have user-visible text. Two are checked word for word.
        for (Result result :
             {Result::Created,      Result::Deleted,       Result::Renamed,        Result::ResetDone,
              Result::Exported,     Result::Imported,      Result::MaximumReached, Result::IndexExists,
              Result::KeepOne,      Result::NodeMissing,   Result::EmptyName,      Result::UnknownProfile,
              Result::TargetExists, Result::NoDirectory,   Result::NoImportFile,   Result::CreateFailed,
              Result::DeleteFailed, Result::RenameFailed,  Result::ResetFailed,    Result::ExportFailed,
              Result::ImportFailed, Result::ImportTooLarge})
            QVERIFY(!DProfileOperations::message(result).isEmpty());
        QCOMPARE(DProfileOperations::message(Result::Created), QStringLiteral("Create profile successful"));
        QCOMPARE(DProfileOperations::message(Result::MaximumReached),
                 QStringLiteral("The number of profile has reached the maximum"));
        // Switched is expected to have an empty message.
        QVERIFY(DProfileOperations::message(Result::Switched).isEmpty());
    }

    void storedKeyFunctions()
    {
        // Adds three keys to profile 1, one of them with the negative code -10.
        const QByteArray path = layerWith({1});
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(path, "1", "4", "A", "0", "1", "1", "5"));
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(path, "1", "-10", "Fn", "5", "1", "1", "0"));
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(path, "1", "41", "Esc", "2", "1", "1", "1,4"));
        // customisedUsages returns the codes of every key stored in the profile, negative codes
        // included. The list is sorted because the test fixes no order for it.
        QList<int> usages = DStoredKeyFunctions::customisedUsages(path, 1);
        std::sort(usages.begin(), usages.end());
        QCOMPARE(usages, (QList<int>{-10, 4, 41}));
        // An index the file does not list gives an empty list.
        QVERIFY(DStoredKeyFunctions::customisedUsages(path, 2).isEmpty());
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so its moc output is included at the end
// of the file.
ORVANE_TEST_MAIN(tst_profileManagement)
#include "tst_profileManagement.moc"
