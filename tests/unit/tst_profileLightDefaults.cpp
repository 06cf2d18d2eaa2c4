// Default light settings and custom light schemes of new profiles, the
// choice of the built-in scheme file, and the scheme painted on the picture.
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include "devices/DKeyLayoutDescription.h"
#include "profiles/DProfileLightDefaults.h"
#include "sdk/models/ModelCatalogue.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace StoreTestSupport;

namespace {

// The key colours of one scheme of a built-in file, read the way the store
// reads it for a new profile.
QStringList builtInScheme(const QString& fileName, int scheme)
{
    // The scheme reader is given a file-system path, so the resource is copied out first; the copy
    // is deleted with dir when the function returns.
    QTemporaryDir dir;
    const QString copy = dir.filePath(fileName);
    // If the copy fails, a one-entry list naming the file is returned instead of an empty one, so
    // a comparison against an empty stored scheme fails rather than passing by accident.
    if (!QFile::copy(QStringLiteral(":/images/configDir/") + fileName, copy))
        return {QStringLiteral("missing ") + fileName};
    std::list<customLightDataItem> items;
    // The scheme number is passed as decimal text, e.g. 1 becomes "1"; the result of the read is
    // not checked, so a failed read leaves items empty.
    COrvaneXML_XmlCustomLightInfoSelectAll(QFile::encodeName(copy), QByteArray::number(scheme), &items);
    QStringList out;
    for (const customLightDataItem& item : items)
        out << describe(item);
    return out;
}

// Describes the key colours of one scheme of one profile in the same form and order as
// builtInScheme, so the two lists can be compared entry by entry.
QStringList storedScheme(const char* path, const char* profile, const char* scheme)
{
    std::list<customLightDataItem> items;
    COrvaneXML_ProFileCustomLightInfoSelectAll(path, profile, scheme, &items);
    QStringList out;
    for (const customLightDataItem& item : items)
        out << describe(item);
    return out;
}

} // namespace

// Each test builds its profile files in m_dir, so tests do not share files.
class tst_profileLightDefaults : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Counts the files made so far, giving each new profile file a fresh name: layer1.xml,
    // layer2.xml and so on.
    int m_files = 0;

    QByteArray newProfileFile(const char* index = "1")
    {
        const QByteArray path = pathIn(m_dir, QStringLiteral("layer%1.xml").arg(++m_files));
        // QVERIFY returns from the enclosing function, which must return void, so the checks run
        // in a lambda; if one fails, the test is marked failed but the path is still returned.
        [&] {
            QVERIFY(COrvaneXML_CreateXMLFile(path));
            QVERIFY(COrvaneXML_CreateProFileXmlParentNode(path, index, "Profile1", 0));
        }();
        return path;
    }

private slots:
    // If the folder cannot be made, every path built from it is unusable, so the whole run stops
    // here.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The rows expect the layout's own file unless the exact, case-sensitive model code has its
    // own file. Layout 69 shares the 84 file, and 99 and 100 share the 98 file whatever the model.
    // A layout with no table row falls back to the general file or to the model's file.
    void schemeFileChoice_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("file");

        QTest::newRow("84") << 84 << "OV84"
                            << "customLightDefaultConfig_84.xml";
        QTest::newRow("69 uses the 84 grid") << 69 << "OV84"
                                             << "customLightDefaultConfig_84.xml";
        QTest::newRow("83") << 83 << "OV84"
                            << "customLightDefaultConfig_83.xml";
        QTest::newRow("97") << 97 << "OV98"
                            << "customLightDefaultConfig_98.xml";
        QTest::newRow("99 whatever the model") << 99 << "OV68M"
                                               << "customLightDefaultConfig_98.xml";
        QTest::newRow("100 whatever the model") << 100 << "OV104M"
                                                << "customLightDefaultConfig_98.xml";
        QTest::newRow("61 HE has no model file") << 61 << "OV61M"
                                                 << "customLightDefaultConfig_61.xml";
        QTest::newRow("68") << 68 << "OV68"
                            << "customLightDefaultConfig_68.xml";
        QTest::newRow("68 model file") << 68 << "OV68M"
                                       << "customLightDefaultConfig_OV68M.xml";
        QTest::newRow("model codes are case-sensitive") << 68 << "ov68m"
                                                        << "customLightDefaultConfig_68.xml";
        QTest::newRow("34") << 34 << "OV68M"
                            << "customLightDefaultConfig_34.xml";
        QTest::newRow("18") << 18 << "OV104M"
                            << "customLightDefaultConfig_18.xml";
        QTest::newRow("82") << 82 << "OV82"
                            << "customLightDefaultConfig_82.xml";
        QTest::newRow("82 model file") << 82 << "OV82M"
                                       << "customLightDefaultConfig_OV82M.xml";
        QTest::newRow("a model of another layout's table") << 82 << "OV68M"
                                                           << "customLightDefaultConfig_82.xml";
        QTest::newRow("no row: general") << 104 << "OV104"
                                         << "customLightDefaultConfig.xml";
        QTest::newRow("no row: model table") << 104 << "OV104M"
                                             << "customLightDefaultConfig_OV104M.xml";
        QTest::newRow("no row, unknown model") << 0 << ""
                                               << "customLightDefaultConfig.xml";
    }

    void schemeFileChoice()
    {
        QFETCH(int, layout);
        QFETCH(QString, model);
        QFETCH(QString, file);
        QCOMPARE(DProfileLightDefaults::defaultSchemeFileName(layout, model), file);
    }

    // Each catalogue model's file has both default schemes, and every key
    // colour sits on the grid place that model's picture gives that key.
    void everyModelsSchemesFitItsGrid_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("layout");
        // One row per catalogue model, named by its code, paired with that model's layout number.
        for (const ModelInfo& model : ModelCatalogue::instance().models())
            QTest::newRow(qPrintable(model.code)) << model.code << model.layoutNumber;
    }

    void everyModelsSchemesFitItsGrid()
    {
        QFETCH(QString, model);
        QFETCH(int, layout);
        DKeyLayoutDescription description;
        // The key grid comes from the model's own key-info resource, so a model without one fails
        // here rather than later.
        QVERIFY(description.parse(
            DKeyLayoutDescription::readResource(QStringLiteral("KeyInfo_%1.config").arg(model), "no layout"), 1, 6));
        const DKeyLayoutDescription::Grid grid = description.keyGrid();
        const QString file = DProfileLightDefaults::defaultSchemeFileName(layout, model);
        QTemporaryDir dir;
        // The scheme file is copied into a real folder because the XML reader takes a path.
        QVERIFY(QFile::copy(QStringLiteral(":/images/configDir/") + file, dir.filePath(file)));
        const QByteArray copy = QFile::encodeName(dir.filePath(file));

        // Letters for the first, W A S D (and arrows where the grid has them)
        // for the second.
        const QList<int> expected[2] = {
            [] {
                QList<int> l;
                // The range 4 to 29 gives 26 usages, which matches the minimum of 26 keys checked
                // for the first scheme below.
                for (int u = 4; u <= 29; ++u)
                    l << u;
                return l;
            }(),
            {26, 4, 22, 7, 79, 80, 81, 82},
        };
        for (int scheme = 0; scheme < 2; ++scheme) {
            std::list<customLightDataItem> items;
            QVERIFY(COrvaneXML_XmlCustomLightInfoSelectAll(copy, QByteArray::number(scheme), &items));
            QList<int> usages;
            for (const customLightDataItem& item : items) {
                // Row and column must fall inside the 6 by 22 grid before the grid is indexed.
                QVERIFY(item.row >= 0 && item.row < 6 && item.column >= 0 && item.column < 22);
                // A key code is stored as decimal text and must equal the grid's usage at that
                // place; e.g. an entry at row 3, column 1 with code "4" needs grid[3][1].dec to be
                // 4.
                QCOMPARE(QByteArray::number(grid[item.row][item.column].dec), QByteArray(item.keyCode));
                // An entry with all three channels at zero would light nothing, so every listed
                // key must carry some colour.
                QVERIFY(item.red || item.green || item.blue);
                usages << QByteArray(item.keyCode).toInt();
            }
            // Only the expected usages that this model's grid actually has are kept, with one
            // entry for each grid place that holds one, so a grid without arrow keys expects only
            // W A S D.
            QList<int> onGrid;
            for (int usage : expected[scheme]) {
                for (const auto& row : grid)
                    for (const DKeyLayoutEntry& entry : row)
                        if (entry.dec == usage)
                            onGrid << usage;
            }
            // Sorting makes the comparison independent of file order, while duplicates still have
            // to match in number.
            std::sort(usages.begin(), usages.end());
            std::sort(onGrid.begin(), onGrid.end());
            QCOMPARE(usages, onGrid);
            // Two empty lists would compare equal, so a lower bound is also required: 26 letters
            // for the first scheme and at least W A S D for the second.
            QVERIFY(usages.size() >= (scheme == 0 ? 26 : 4));
        }
    }

    void defaultLightInfo_data()
    {
        QTest::addColumn<bool>("synchronize");
        QTest::newRow("synchronisation on") << true;
        QTest::newRow("synchronisation off") << false;
    }

    void defaultLightInfo()
    {
        QFETCH(bool, synchronize);
        // The profile node gets index "3", and the defaults are added for that same profile
        // number.
        const QByteArray path = newProfileFile("3");
        DProfileLightDefaults(84, QStringLiteral("OV84"), synchronize).addDefaultLightInfo(path, 3);
        for (int part = 0; part < 3; ++part) {
            colorInfoData info{};
            // Each of the three parts is read back; they must be identical apart from the part
            // number that leads the description.
            QVERIFY(COrvaneXML_SelectProfileColorDataInfo(path, "3", part, 2, &info));
            QCOMPARE(describe(info), QStringLiteral("%1,2,3,3,255,0,0,0,0,0,0,1,0,0").arg(part));
        }
        QFile file(QFile::decodeName(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The synchronisation flag is checked in the raw file text, so it must be written exactly
        // when synchronize is true.
        QCOMPARE(file.readAll().contains("<lightSynchronize status=\"1\""), synchronize);
    }

    void defaultCustomLights_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("model");
        QTest::newRow("84") << 84 << "OV84";
        QTest::newRow("68 HE") << 68 << "OV68M";
        QTest::newRow("104") << 104 << "OV104";
    }

    void defaultCustomLights()
    {
        QFETCH(int, layout);
        QFETCH(QString, model);
        const QByteArray path = newProfileFile("2");
        // Synchronisation is off here because only the custom-light schemes are checked.
        DProfileLightDefaults(layout, model, false).addDefaultCustomLights(path, 2);

        std::list<customLightNodeInfo> schemes;
        QVERIFY(COrvaneXML_SelectProFileCustomLightAllNodes(path, "2", &schemes));
        QStringList described;
        for (const customLightNodeInfo& scheme : schemes)
            described << describe(scheme);
        // Five schemes are expected: the first two named, in use and pointing at themselves, and
        // the last three unused with -1.
        QCOMPARE(described, (QStringList{"0|Alphabets|Using|0", "1|WASD+Arrows|Using|1", "2|Custom 3|UnUsing|-1",
                                         "3|Custom 4|UnUsing|-1", "4|Custom 5|UnUsing|-1"}));
        const QString file = DProfileLightDefaults::defaultSchemeFileName(layout, model);
        // Both default schemes must hold the same key colours as the chosen built-in file, in the
        // same order.
        QCOMPARE(storedScheme(path, "2", "0"), builtInScheme(file, 0));
        QCOMPARE(storedScheme(path, "2", "1"), builtInScheme(file, 1));
        // This rules out a pass where both the stored scheme and the built-in scheme are empty.
        QVERIFY(!storedScheme(path, "2", "0").isEmpty());
        // Schemes 2 to 4 are created with no key colours.
        for (const char* empty : {"2", "3", "4"})
            QVERIFY(storedScheme(path, "2", empty).isEmpty());
    }

    // Each new profile file takes its colours from the scheme file read the
    // first time, not from a copy of it made and synced for every file: with
    // no temporary folder to copy into, later profiles are still filled.
    void schemeFileIsReadOncePerRun()
    {
        // One defaults object fills both files, so anything it reads on first use is still held
        // for the second file.
        const DProfileLightDefaults defaults(84, QStringLiteral("OV84"), false);
        const QString file = DProfileLightDefaults::defaultSchemeFileName(84, QStringLiteral("OV84"));
        const QStringList expected[] = {builtInScheme(file, 0), builtInScheme(file, 1)};
        QVERIFY(!expected[0].isEmpty() && !expected[1].isEmpty());
        const QByteArray first = newProfileFile();
        defaults.addDefaultCustomLights(first, 1);

        // A file where the temporary folder should be: no folder can be
        // made in it, not even by root.
        const QByteArray temporaryFolder = qgetenv("TMPDIR");
        // Qt takes the temporary folder from TMPDIR on Unix; pointing it at an existing file makes
        // every new QTemporaryDir fail, while m_dir already exists and newProfileFile is
        // unaffected.
        qputenv("TMPDIR", first);
        // This confirms that the setup really blocks temporary folders; the check comes after
        // TMPDIR is restored so that a failed QVERIFY cannot leave it broken for later tests.
        const bool copiesFail = !QTemporaryDir().isValid();
        const QByteArray later = newProfileFile();
        defaults.addDefaultCustomLights(later, 1);
        // TMPDIR is restored before any check can return early.
        qputenv("TMPDIR", temporaryFolder);

        QVERIFY(copiesFail);
        QCOMPARE(storedScheme(later, "1", "0"), expected[0]);
        QCOMPARE(storedScheme(later, "1", "1"), expected[1]);
    }

    // A layout whose file is not built in still gets its five schemes, the
    // first two without key colours.
    void missingSchemeFileLeavesSchemesEmpty()
    {
        const QByteArray path = newProfileFile();
        const DProfileLightDefaults defaults(34, QStringLiteral("OV34"), false);
        // The test depends on no built-in file existing for this layout and model, so that is
        // checked first.
        QVERIFY(!QFile::exists(QStringLiteral(":/images/configDir/")
                               + DProfileLightDefaults::defaultSchemeFileName(34, QStringLiteral("OV34"))));
        defaults.addDefaultCustomLights(path, 1);
        std::list<customLightNodeInfo> schemes;
        QVERIFY(COrvaneXML_SelectProFileCustomLightAllNodes(path, "1", &schemes));
        // All five scheme nodes are still written even with no file to read.
        QCOMPARE(int(schemes.size()), 5);
        QVERIFY(storedScheme(path, "1", "0").isEmpty());
        // Filling a single scheme reports failure when the file is missing.
        QVERIFY(!defaults.fillDefaultCustomLight(path, 1, 0));
    }

    void saveCustomLight_data()
    {
        // Each colour goes to one key of the first row, at column 0, 1 or 2.
        QTest::addColumn<QList<QColor>>("colours"); // one per cap of the first row
        QTest::addColumn<QStringList>("stored");

        // F1 is black, so it is left out; Esc and F2 are stored with their row, column and colour.
        QTest::newRow("coloured and black keys") << QList<QColor>{QColor(255, 0, 0), QColor(0, 0, 0), QColor(1, 2, 3)}
                                                 << QStringList{"41|Esc|0,0|255,0,0|128", "59|F2|0,2|1,2,3|128"};
        // With every key black nothing is stored, and the "A" entry added beforehand must also be
        // gone, so saving replaces the whole scheme.
        QTest::newRow("every key black") << QList<QColor>{Qt::black, Qt::black, Qt::black} << QStringList{};
    }

    void saveCustomLight()
    {
        QFETCH(QList<QColor>, colours);
        QFETCH(QStringList, stored);
        const QByteArray path = newProfileFile();
        QVERIFY(COrvaneXML_AddProFileCustomLightNode(path, "1", "2", "Custom 3", "Using", -1));
        // A colour placed before saving; neither expected result contains it, so it must be
        // removed.
        QVERIFY(COrvaneXML_AddProFileCustomLightDataInfo(path, "1", "2", keyColour("4", "A", 3, 1, 9, 9, 9)));

        const int usages[] = {41, 58, 59};
        const char* labels[] = {"Esc", "F1", "F2"};
        QVector<DProfileLightDefaults::PaintedKey> keys;
        // The usages and labels are taken from parallel arrays by column, so colours may hold at
        // most three entries.
        for (int column = 0; column < colours.size(); ++column)
            keys.append({usages[column], QString::fromLatin1(labels[column]), 0, column, colours[column]});
        // Saving succeeds even when every key is black and nothing is stored.
        QVERIFY(DProfileLightDefaults::saveCustomLight(path, 1, 2, keys));
        QCOMPARE(storedScheme(path, "1", "2"), stored);
    }

    void saveCustomLightIntoMissingSchemeChangesNothing()
    {
        const QByteArray path = newProfileFile();
        QFile file(QFile::decodeName(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        const QVector<DProfileLightDefaults::PaintedKey> keys{{4, QStringLiteral("A"), 3, 1, Qt::red}};
        // The file holds only profile 1, so saving into profile 7 must fail and leave the file
        // byte for byte as it was.
        QVERIFY(!DProfileLightDefaults::saveCustomLight(path, 7, 0, keys));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
};

ORVANE_TEST_MAIN(tst_profileLightDefaults)
#include "tst_profileLightDefaults.moc"
