// Values out of range in a file are logged when they are brought in, but a
// record is checked at every lookup: the same line once per run, however
// often the record is read, and again for another file.
#include "app/DKeyFunctionRange.h"
#include "app/DSeniorKeyRange.h"
#include "core/DKeyFunctionType.h"
#include "profiles/DKeyFunctionStore.h"
#include "profiles/DLightRecordRange.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

#include <cstring>

using namespace StoreTestSupport;

namespace {

// The handler's target list, null whenever no Warnings object is alive, so collect drops messages
// outside a test's scope. It is a file-level variable because a message handler is a plain
// function with no user data.
QStringList* collected = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Only warnings are kept, prefixed with their category, so each line reads like the expected
    // strings in onceAFile_data, e.g. "orvane.store: ...".
    if (collected && type == QtWarningMsg)
        *collected << QStringLiteral("%1: %2").arg(QLatin1String(context.category), text);
}

// Warnings printed meanwhile, with their category.
class Warnings
{
public:
    Warnings()
    {
        // The target is set before the handler is installed, so the first message routed to
        // collect already has somewhere to go.
        collected = &m_lines;
        // The handler being replaced is kept so the destructor can put it back.
        m_previous = qInstallMessageHandler(collect);
    }
    ~Warnings()
    {
        // The old handler is restored before the target is cleared, so collect is no longer called
        // by the time the pointer goes null.
        qInstallMessageHandler(m_previous);
        collected = nullptr;
    }
    // Returns a copy, so a comparison sees the lines gathered up to that moment.
    QStringList lines() const { return m_lines; }

private:
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// Each value picks one branch of lookUp and one row of onceAFile_data.
enum class Record { KeyFunction, AdvancedKey, LightSetting, LightEffect };

} // namespace

// Needed so QTest::addColumn<Record> and QFETCH can carry the enum.
Q_DECLARE_METATYPE(Record)

class tst_rangeCheckWarnings : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole test case, so files made for one row stay readable while it runs.
    QTemporaryDir m_dir;
    // Counts the files made so far; each call to keyFunctionFile gets a new name (keys1.xml,
    // keys2.xml, ...), so no earlier row's lookups can already have used up a file's one warning.
    int m_files = 0;

    // A profile file whose key 4 is a mouse function with no such choice (7 is the last).
    QByteArray keyFunctionFile()
    {
        const QByteArray path = pathIn(m_dir, QStringLiteral("keys%1.xml").arg(++m_files));
        // If any step of writing the file fails, an empty path is returned, and onceAFile checks
        // for that before looking anything up.
        if (!COrvaneXML_CreateXMLFile(path) || !COrvaneXML_CreateProFileXmlParentNode(path, "1", "Profile1", 0)
            || !COrvaneXML_AddProFileMacroWithKeyInfoItem(path, "1", "4", "A", "4", "0", "0", "99"))
            return QByteArray();
        return path;
    }

    // Reads one bad record of `kind` from `file` as a lookup does.
    static void lookUp(Record kind, const QByteArray& file)
    {
        // Each branch builds a record with exactly one value out of range, so each lookup can
        // produce at most one warning.
        switch (kind) {
        case Record::KeyFunction: {
            keyOperateInfo info;
            QVERIFY(DKeyFunctionStore::lookUp(file, 1, 4, &info));
            QCOMPARE(DKeyFunctionStore::typeOf(info), int(DKeyFunctionType::kNoFunction));
            break;
        }
        case Record::AdvancedKey: {
            seniorKeyInfoStu record;
            // Fields not set below start at zero rather than indeterminate.
            std::memset(&record, 0, sizeof record);
            record.index = 3;
            record.type = DSeniorKeyRange::kDks;
            std::fill(std::begin(record.point), std::end(record.point), 20);
            record.point[2] = 300;
            record.holdDuration = 250;
            // Every point is 20 except point[2]. The expected warning says "36 is used", so this
            // row passes only when kMaxPoint is 36.
            QCOMPARE(DSeniorKeyRange::clamped(record, file).point[2], DSeniorKeyRange::kMaxPoint);
            break;
        }
        case Record::LightSetting: {
            colorInfoData record{};
            record.ledBrightness = 3;
            record.ledSpeed = 3;
            record.topRed = 400;
            // The warning names part 0 and effect 0, which come from the zeroed record and the
            // empty offered list.
            QCOMPARE(DLightRecordRange::clamped(record, lightModeListInfo{}, file).topRed, 255);
            break;
        }
        case Record::LightEffect: {
            lightModeListInfo offered;
            offered.lightTypeList = {1, 2};
            // Only effects 1 and 2 are offered. Effect 7 of part 1 is refused with -1.
            QCOMPARE(DLightRecordRange::offeredEffect(1, 7, offered, file), -1);
            break;
        }
        }
    }

private slots:
    // Every profile file is made inside m_dir, so the rest of the case cannot run without it.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void onceAFile_data()
    {
        QTest::addColumn<Record>("kind");
        // The expected line, with %1 standing for the path of the file that was read.
        QTest::addColumn<QString>("says");
        QTest::newRow("key function") << Record::KeyFunction
                                      << QStringLiteral(
                                             "orvane.store: %1: key 4 (type 4, value \"99\", paramA \"0\", "
                                             "paramB \"0\"): no such choice, the key keeps its own function");
        QTest::newRow("advanced key") << Record::AdvancedKey
                                      << QStringLiteral("orvane.store: %1: advanced key 3: trigger point 2 300 is out "
                                                        "of range, 36 is used");
        QTest::newRow("light setting") << Record::LightSetting
                                       << QStringLiteral("orvane.lighting: %1: light setting of part 0, effect 0: top "
                                                         "red 400 is out of range, 255 is used");
        QTest::newRow("light effect") << Record::LightEffect
                                      << QStringLiteral("orvane.lighting: %1: light effect 7 of part 1 is not one the "
                                                        "keyboard offers, none is shown or sent");
    }
    void onceAFile()
    {
        QFETCH(Record, kind);
        QFETCH(QString, says);
        const QByteArray first = keyFunctionFile();
        const QByteArray second = keyFunctionFile();
        // Both files are made before Warnings exists, so only warnings from the lookups are
        // gathered.
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        Warnings warnings;
        // A failing QVERIFY or QCOMPARE inside lookUp returns only from lookUp, so the loop checks
        // currentTestFailed itself to stop.
        for (int i = 0; i < 5 && !QTest::currentTestFailed(); ++i)
            lookUp(kind, first);
        // Five reads of one file give one line.
        QCOMPARE(warnings.lines(), QStringList{says.arg(QString::fromLocal8Bit(first))});
        for (int i = 0; i < 5 && !QTest::currentTestFailed(); ++i) {
            lookUp(kind, second);
            lookUp(kind, first);
        }
        // Interleaving a new file adds one line for it and none for the first file, which has
        // already been reported.
        QCOMPARE(warnings.lines(),
                 (QStringList{says.arg(QString::fromLocal8Bit(first)), says.arg(QString::fromLocal8Bit(second))}));
    }
};

ORVANE_TEST_MAIN(tst_rangeCheckWarnings)
#include "tst_rangeCheckWarnings.moc"
