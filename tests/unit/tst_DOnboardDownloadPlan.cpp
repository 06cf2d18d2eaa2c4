// One attempt of the on-board download worked out from real profile files:
// the packet rule, the order of key-map, macro and advanced-key reports,
// the slot clearing, and what is refused before anything is sent.
#include "support/ReportBytes.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include "app/QtLinguist.h"
#include "hid/download/DOnboardDownloadPlan.h"

#include <QTemporaryDir>

using namespace ReportBytes;
using namespace StoreTestSupport;
using Step = DOnboardDownloadPlan::Step;

namespace {

// One key binding as bind hands it to the store, with every field but the usage as text. The name
// comes last with an empty default so most rows can leave it out; refusals sets it so the refusal
// message can name the key.
struct Binding
{
    int usage;
    const char* type;
    const char* paramA;
    const char* paramB;
    const char* value;
    const char* name = "";
};

// "K<layer>.<packet>/<keys>", "M<slot>.<packet>", "S<index>", "P".
QStringList describe(const QVector<Step>& steps)
{
    // Byte 2 of each report is its layer or slot and byte 4 its packet number. Byte 5 is the
    // length of the key-map entries in bytes, so dividing by four gives the key count: 56 bytes
    // read as "/14". Pause steps show their length in milliseconds.
    QStringList out;
    for (const Step& s : steps) {
        switch (s.kind) {
        case Step::KeyMap:
            out << QStringLiteral("K%1.%2/%3").arg(s.report[2]).arg(s.report[4]).arg(s.report[5] / 4);
            break;
        case Step::Macro:
            out << QStringLiteral("M%1.%2").arg(s.report[2]).arg(s.report[4]);
            break;
        case Step::SeniorKey:
            out << QStringLiteral("S%1").arg(s.report[2]);
            break;
        case Step::Pause:
            out << QStringLiteral("P%1").arg(s.pauseMs);
            break;
        }
    }
    return out;
}

// Both ends are included, so range("S", 4, 39) gives S4 up to S39, 36 names. A from greater than
// to gives an empty list.
QStringList range(const QString& prefix, int from, int to, const QString& suffix = QString())
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << prefix + QString::number(i) + suffix;
    return out;
}

QStringList macroSlot(int slot)
{
    // A macro slot always shows as five packets numbered 0 to 4, whatever the macro holds, as
    // missingMacroIsSentEmpty checks.
    return range(QStringLiteral("M%1.").arg(slot), 0, 4);
}

QStringList clearedMacros(int from)
{
    QStringList out;
    // Slots run from from up to 9, ten in all, so clearedMacros(0) is 50 packets and
    // clearedMacros(4) is 30.
    for (int slot = from; slot < 10; ++slot)
        out << macroSlot(slot);
    return out;
}

QByteArray entriesOf(const QVector<Step>& steps, int layerCode)
{
    QByteArray out;
    for (const Step& s : steps) {
        // The layer byte separates the two layers in one step list: the tests see the main layer
        // as code 0 and the FN layer as code 2. Only the report[5] bytes after the six-byte header
        // are appended, so the result is the layer's entries in usage-list order, four bytes per
        // key.
        if (s.kind == Step::KeyMap && s.report[2] == layerCode)
            out.append(reinterpret_cast<const char*>(s.report.data()) + 6, s.report[5]);
    }
    return out;
}

seniorKeyInfoStu seniorRecord(int index, int type, const QByteArray& key0)
{
    seniorKeyInfoStu r;
    // Zeroing first leaves every field not set here at 0, so reports built from the record can be
    // compared byte by byte.
    std::memset(&r, 0, sizeof r);
    r.index = index;
    r.type = type;
    setText(r.key[0], key0);
    r.holdDuration = 200;
    return r;
}

} // namespace

class tst_DOnboardDownloadPlan : public QObject
{
    Q_OBJECT

private:
    // One temporary directory serves the whole test object. m_folder is a fresh numbered subfolder
    // of it for each test function, set by init.
    QTemporaryDir m_dir;
    QString m_folder;

    QByteArray layerPath(int layer) const
    {
        // The path is encoded to 8-bit bytes because the store functions take a C string.
        return QFile::encodeName(m_folder + QLatin1String(DOnboardDownloadPlan::kLayers[layer].fileName));
    }

    void bind(int layer, const QVector<Binding>& bindings)
    {
        for (const Binding& b : bindings) {
            // Every binding goes to profile "2". entriesFromTheStore shows that a binding written
            // to profile "1" is ignored, so the plan reads only the layer file's current profile.
            QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(layerPath(layer).constData(), "2",
                                                              QByteArray::number(b.usage).constData(), b.name, b.type,
                                                              b.paramA, b.paramB, b.value));
        }
    }

    void bindMacro(int layer, const char* macroIndex, const std::list<macroEventItem>& events)
    {
        QVERIFY(COrvaneXML_AddProFileBindMacroItem(layerPath(layer).constData(), "2", events, macroIndex, "Macro"));
    }

    // Spread over both layers, so the count is over the whole download.
    QVector<int> bindMacroKeys(int count)
    {
        // Returns usages 4 to 33 whatever count is, so keys the caller binds itself in that range
        // are in the download too: advanced keys at 10 to 30 and the combination at 33. Macro keys
        // alternate between layers; with count 11, layer 0 gets usages 4 to 9 and layer 1 gets 4
        // to 8, eleven macro keys in all.
        QVector<int> usages;
        for (int i = 0; i < 30; ++i)
            usages << 4 + i;
        for (int i = 0; i < count; ++i)
            bind(i % 2, {{4 + i / 2, "1", "1", "1", "1"}});
        // Macro 1 is stored in both layers because each layer's keys read macros from their own
        // layer's copy.
        bindMacro(0, "1", keyPress("1", "4", "A"));
        bindMacro(1, "1", keyPress("1", "4", "A"));
        return usages;
    }

private slots:
    void init();
    void packetRule_data();
    void packetRule();
    void entriesFromTheStore();
    void macroKeysTakeSlotsInKeyOrder();
    void missingMacroIsSentEmpty();
    void seniorKeysTakeStoreIndexes();
    void magneticWithoutSeniorKeysClearsAll();
    void refusals_data();
    void refusals();
    void refusalCountsInTheLanguage_data();
    void refusalCountsInTheLanguage();
    void unreadableLayers_data();
    void unreadableLayers();
};

void tst_DOnboardDownloadPlan::init()
{
    QVERIFY(m_dir.isValid());
    // The counter is static, so each test function gets a new folder and no file from an earlier
    // function carries over.
    static int folder = 0;
    m_folder = m_dir.filePath(QString::number(++folder));
    QVERIFY(QDir().mkpath(m_folder));
    for (int layer = 0; layer < 2; ++layer) {
        const QByteArray path = layerPath(layer);
        // Both layer files are created fresh for each test; bind and bindMacro then add to them.
        QVERIFY(createLayerFile(path, 2, 2));
    }
}

void tst_DOnboardDownloadPlan::packetRule_data()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<QStringList>("packets"); // per layer: packet/entries

    // With no keys there are no key packets, yet packetRule still expects the pause and all ten
    // macro slots cleared.
    QTest::newRow("empty key list") << 0 << QStringList{};
    QTest::newRow("one key") << 1 << QStringList{"0/1"};
    QTest::newRow("13 keys") << 13 << QStringList{"0/13"};
    QTest::newRow("14 keys") << 14 << QStringList{"0/14"};
    // 14 entries fill a packet, so the fifteenth key starts packet 1.
    QTest::newRow("15 keys") << 15 << QStringList{"0/14", "1/1"};
    QTest::newRow("28 keys") << 28 << QStringList{"0/14", "1/14"};
    // 132 keys fill nine packets of 14, which is 126 keys, and leave 6 for packet 9.
    QTest::newRow("132 keys") << 132 << (range(QString(), 0, 8, QStringLiteral("/14")) << QStringLiteral("9/6"));
}

void tst_DOnboardDownloadPlan::packetRule()
{
    QFETCH(int, keys);
    QFETCH(QStringList, packets);
    // Usages repeat after 100 keys, so the 132-key row lists usages 4 to 35 twice. The packet rule
    // counts listed keys, repeated or not.
    QVector<int> usages;
    for (int i = 0; i < keys; ++i)
        usages << 4 + i % 100;
    // With the third argument false and no macros bound, the plan is the main layer's packets,
    // then the FN layer's with the same split, then a 400 ms pause and the clearing of every macro
    // slot.
    const DOnboardDownloadPlan plan(m_folder, usages, false, {});
    QCOMPARE(int(plan.status()), int(DOnboardDownloadPlan::Status::Ready));

    QStringList expected;
    for (const QString& p : packets)
        expected << QStringLiteral("K0.") + p;
    for (const QString& p : packets)
        expected << QStringLiteral("K2.") + p;
    expected << QStringLiteral("P400") << clearedMacros(0);
    QCOMPARE(describe(plan.steps()), expected);
    // Four bytes per key, so 132 keys give 528 bytes of entries for layer 0.
    QCOMPARE(entriesOf(plan.steps(), 0).size(), keys * 4);
}

void tst_DOnboardDownloadPlan::entriesFromTheStore()
{
    bind(0, {{4, "0", "0", "0", "5"}, {5, "19", "0", "11", "0,2"}, {7, "2", "0", "0", "3,4"}, {8, "5", "0", "0", "0"}});
    bind(1, {{4, "3", "0", "0", "9"}, {-10, "0", "0", "0", "-20"}});
    // Only the current profile counts.
    QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(layerPath(0).constData(), "1", "6", "", "0", "0", "0", "9"));
    // Key 6 has no function of its own, right after one with every field set.
    const QVector<int> usages{4, 0, -10, 5, 6, 7, 8};
    // Usages 0 and -10 still get an entry each, although -10 is bound only in the FN layer. Seven
    // usages give 28 bytes per layer.
    const DOnboardDownloadPlan plan(m_folder, usages, false, {});
    QCOMPARE(int(plan.status()), int(DOnboardDownloadPlan::Status::Ready));
    // The main layer's entries are in usage-list order: keys 4, 0, -10, 5, 6, 7, 8.
    QCOMPARE(entriesOf(plan.steps(), 0).toHex(' '),
             hex("00 05 00 00 00 00 00 00 01 00 00 00 11 0B 00 02 00 06 00 00 13 E0 E1 04 00 00 00 00").toHex(' '));
    QCOMPARE(entriesOf(plan.steps(), 2).toHex(' '),
             hex("07 32 00 00 00 00 00 00 14 00 00 00 00 05 00 00 00 06 00 00 00 07 00 00 00 08 00 00").toHex(' '));
}

void tst_DOnboardDownloadPlan::macroKeysTakeSlotsInKeyOrder()
{
    // Type "1" makes a macro binding. Key 20 is bound between keys 5 and 6, yet slots follow the
    // usage list, not the order of binding.
    bind(0, {{5, "1", "3", "2", "1"}, {20, "1", "1", "4", "2"}, {6, "1", "1", "1", "1"}});
    bind(1, {{4, "1", "1", "1", "2"}});
    bindMacro(0, "1", keyPress("1", "4", "A"));
    bindMacro(0, "2", keyPress("1", "5", "B"));
    bindMacro(1, "2", keyPress("1", "6", "C"));
    QVector<int> usages;
    for (int i = 0; i < 20; ++i)
        usages << 4 + i; // 4..23: key 20 is in the second packet
    const DOnboardDownloadPlan plan(m_folder, usages, false, {});
    QCOMPARE(int(plan.status()), int(DOnboardDownloadPlan::Status::Ready));

    // Each macro goes out when its key is met, before the key's packet;
    // two keys with the same macro take a slot each.
    const QStringList expected = QStringList()
                                 << macroSlot(0) << macroSlot(1) << QStringLiteral("K0.0/14") << macroSlot(2)
                                 << QStringLiteral("K0.1/6") << macroSlot(3) << QStringLiteral("K2.0/14")
                                 << QStringLiteral("K2.1/6") << QStringLiteral("P400") << clearedMacros(4);
    QCOMPARE(describe(plan.steps()), expected);

    const QByteArray entries = entriesOf(plan.steps(), 0);
    // An entry's index is its usage minus 4, so indexes 1, 2 and 16 are keys 5, 6 and 20, which
    // took slots 0, 1 and 2. The FN layer's key 4 is index 0 and took slot 3.
    QCOMPARE(entries.mid(1 * 4, 4).toHex(' '), hex("10 05 00 00").toHex(' '));
    QCOMPARE(entries.mid(2 * 4, 4).toHex(' '), hex("10 06 01 00").toHex(' '));
    QCOMPARE(entries.mid(16 * 4, 4).toHex(' '), hex("10 14 02 00").toHex(' '));
    QCOMPARE(entriesOf(plan.steps(), 2).mid(0, 4).toHex(' '), hex("10 04 03 00").toHex(' '));

    // Slot 0: macro 1 played multiple times (mode 2 -> 1), three times,
    // its two events (the press's pause is the release's delay, 25).
    const DReportFrame& first = plan.steps()[0].report;
    // Slot 0 holds layer 0's macro 1, the first key met in usage order with a macro.
    QCOMPARE(bytesOf(first).left(22).toHex(' '),
             hex("01 18 00 00 00 3A 00 01 00 08 00 03 00 00 04 10 00 19 04 00 00 00").toHex(' '));
    // Slot 3 comes from the FN layer's own copy of macro 2.
    const Step& fnMacro = plan.steps()[5 + 5 + 1 + 5 + 1];
    // Index 17 skips slots 0 and 1 (ten packets), K0.0, slot 2 (five packets) and K0.1, landing on
    // the first packet of slot 3. Byte 14 is 6, the usage in the FN layer's macro 2, where layer
    // 0's macro 2 has 5.
    QCOMPARE(fnMacro.report[2], uint8_t(3));
    QCOMPARE(fnMacro.report[14], uint8_t(6));
}

void tst_DOnboardDownloadPlan::missingMacroIsSentEmpty()
{
    // Macro 7 exists in neither layer. The key still takes slot 0, and the slot's five packets
    // carry nothing after their six-byte header.
    bind(0, {{4, "1", "2", "2", "7"}});
    const DOnboardDownloadPlan plan(m_folder, {4}, false, {});
    QCOMPARE(int(plan.status()), int(DOnboardDownloadPlan::Status::Ready));
    QCOMPARE(describe(plan.steps()).mid(0, 6), macroSlot(0) << QStringLiteral("K0.0/1"));
    for (int p = 0; p < 5; ++p) {
        const DReportFrame& r = plan.steps()[p].report;
        QVERIFY(std::all_of(r.begin() + 6, r.end(), [](uint8_t b) { return b == 0; }));
    }
    // The entry points at slot 0, as it would for a macro that exists.
    QCOMPARE(entriesOf(plan.steps(), 0).toHex(' '), hex("10 04 00 00").toHex(' '));
}

void tst_DOnboardDownloadPlan::seniorKeysTakeStoreIndexes()
{
    // Type "40" makes an advanced-key binding whose value names a store record. Keys 4 and 5 in
    // layer 0 use record 1, key 6 uses record 9, which the map lacks, and the FN layer's key 4
    // uses record 2.
    bind(0, {{4, "40", "0", "0", "1"}, {5, "40", "0", "0", "1"}, {6, "40", "0", "0", "9"}});
    bind(1, {{4, "40", "0", "0", "2"}});
    QMap<int, seniorKeyInfoStu> records;
    records.insert(1, seniorRecord(1, 3, "1,4"));
    records.insert(2, seniorRecord(2, 2, "4"));
    const DOnboardDownloadPlan plan(m_folder, {4, 5, 6}, true, records);
    QCOMPARE(int(plan.status()), int(DOnboardDownloadPlan::Status::Ready));
    // Four advanced keys are counted, one per bound key, even though two of them share record 1.
    QCOMPARE(plan.seniorKeys(), 4);
    // Slots 0 to 3 are taken in key order, each before its key packet. After the macro clearing, a
    // second 400 ms pause comes before clearing slots 4 to 39, the ones not taken.
    const QStringList expected = QStringList{"S0", "S1", "S2", "K0.0/3", "S3", "K2.0/3", "P400"}
                                 << clearedMacros(0) << QStringLiteral("P400") << range("S", 4, 39);
    QCOMPARE(describe(plan.steps()), expected);
    QCOMPARE(entriesOf(plan.steps(), 0).toHex(' '), hex("17 00 00 00 17 01 00 00 17 02 00 00").toHex(' '));
    QCOMPARE(entriesOf(plan.steps(), 2).mid(0, 4).toHex(' '), hex("17 03 00 00").toHex(' '));
    // Two keys with one record: the same record twice; a missing record:
    // an empty slot.
    QCOMPARE(plan.steps()[0].report[6], uint8_t(3));
    // Step 1 is slot 1 and carries record 1 a second time.
    QCOMPARE(plan.steps()[1].report[7], uint8_t(0x13));
    QCOMPARE(plan.steps()[1].report[2], uint8_t(1));
    const DReportFrame& missing = plan.steps()[2].report;
    QVERIFY(std::all_of(missing.begin() + 6, missing.end(), [](uint8_t b) { return b == 0; }));
    // Byte 6 carries the record's type: 2 for record 2 in slot 3, as it was 3 for record 1 in slot
    // 0.
    QCOMPARE(plan.steps()[4].report[6], uint8_t(2));
}

void tst_DOnboardDownloadPlan::magneticWithoutSeniorKeysClearsAll()
{
    // With the third argument true and no advanced key bound, all 40 advanced-key slots are still
    // cleared, after the macro slots and a second pause.
    const DOnboardDownloadPlan plan(m_folder, {4}, true, {});
    const QStringList expected = QStringList{"K0.0/1", "K2.0/1", "P400"} << clearedMacros(0) << QStringLiteral("P400")
                                                                         << range("S", 0, 39);
    QCOMPARE(describe(plan.steps()), expected);
}

void tst_DOnboardDownloadPlan::refusals_data()
{
    QTest::addColumn<int>("macroKeys");
    QTest::addColumn<int>("seniorKeys");
    QTest::addColumn<QString>("combination");
    QTest::addColumn<QString>("seniorKey0");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("refused");

    // The limits are inclusive: 10 macro keys and 40 advanced keys pass, and one more is refused
    // with the count named. A combination's first number is a modifier mask: 5 has two bits set
    // and passes, while 7 and 14 have three and are refused. The message names the key by its
    // binding name.
    QTest::newRow("ten macro keys fit") << 10 << 0 << ""
                                        << "4"
                                        << "" << false;
    QTest::newRow("eleven macro keys") << 11 << 0 << ""
                                       << "4"
                                       << "11 keys are bound to macros, but the keyboard holds 10. Nothing was sent."
                                       << true;
    QTest::newRow("forty advanced keys fit") << 0 << 40 << ""
                                             << "4"
                                             << "" << false;
    QTest::newRow("41 advanced keys")
        << 0 << 41 << ""
        << "4"
        << "41 keys are bound to advanced keys, but the keyboard holds 40. Nothing was sent." << true;
    QTest::newRow("two modifiers fit") << 0 << 0 << "5,4"
                                       << "4"
                                       << "" << false;
    QTest::newRow("three modifiers")
        << 0 << 0 << "7,4"
        << "4"
        << "The key combination on key Öl holds more than two modifier keys, which the keyboard cannot store. "
           "Nothing was sent."
        << true;
    QTest::newRow("three modifiers in an advanced key")
        << 0 << 1 << ""
        << "14,4"
        << "The key combination on key Adv holds more than two modifier keys, which the keyboard cannot store. "
           "Nothing was sent."
        << true;
}

void tst_DOnboardDownloadPlan::refusals()
{
    QFETCH(int, macroKeys);
    QFETCH(int, seniorKeys);
    QFETCH(QString, combination);
    QFETCH(QString, seniorKey0);
    QFETCH(QString, message);
    QFETCH(bool, refused);

    const QVector<int> usages = bindMacroKeys(macroKeys);
    // Advanced keys go to usages 10 to 30 in alternating layers, all on record 1 under the name
    // "Adv". The 41-key row binds 21 of them on layer 0 and 20 on layer 1.
    for (int i = 0; i < seniorKeys; ++i)
        bind(i % 2, {{10 + i / 2, "40", "0", "0", "1", "Adv"}});
    if (!combination.isEmpty())
        bind(1, {{33, "2", "0", "0", qPrintable(combination), "\xC3\x96l"}});
    QMap<int, seniorKeyInfoStu> records;
    // Record 1 always exists. Its first key text decides the last row, where an advanced key holds
    // the three modifiers instead of a binding.
    records.insert(1, seniorRecord(1, 3, seniorKey0.toLatin1()));

    const DOnboardDownloadPlan plan(m_folder, usages, true, records);
    // The refusal text is empty whenever the plan is not refused.
    QCOMPARE(plan.status() == DOnboardDownloadPlan::Status::Refused, refused);
    QCOMPARE(plan.refusal(), message);
    if (refused)
        QVERIFY(plan.status() != DOnboardDownloadPlan::Status::Ready);
    // Whatever is planned stays inside the keyboard's slots.
    for (const Step& s : plan.steps()) {
        if (s.kind == Step::Macro)
            QVERIFY(s.report[2] < 10);
        if (s.kind == Step::SeniorKey)
            QVERIFY(s.report[2] < 40);
    }
}

// The count picks the noun's form: Russian and Ukrainian change at 1, 2-4
// and 5 (but 11-14 take the third) in every ten, Czech and Polish have
// three forms, Arabic six.
void tst_DOnboardDownloadPlan::refusalCountsInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("macroKeys");
    QTest::addColumn<QString>("expected");

    const int ru = QtLinguist::Russian;
    const QString ruText = QString::fromUtf8(
        "Макросы назначены на %1, а клавиатура может хранить только 10. В клавиатуру ничего не записано.");
    QTest::newRow("ru 21") << ru << 21 << ruText.arg(QString::fromUtf8("21 клавишу"));
    QTest::newRow("ru 22") << ru << 22 << ruText.arg(QString::fromUtf8("22 клавиши"));
    QTest::newRow("ru 25") << ru << 25 << ruText.arg(QString::fromUtf8("25 клавиш"));
    QTest::newRow("ru 12") << ru << 12 << ruText.arg(QString::fromUtf8("12 клавиш"));
    const QString ukText = QString::fromUtf8(
        "Макроси призначено на %1, а клавіатура може зберігати лише 10. У клавіатуру нічого не записано.");
    QTest::newRow("uk 21") << int(QtLinguist::Ukrainian) << 21 << ukText.arg(QString::fromUtf8("21 клавішу"));
    QTest::newRow("uk 23") << int(QtLinguist::Ukrainian) << 23 << ukText.arg(QString::fromUtf8("23 клавіші"));
    // Czech keeps the 2-4 form for 2, 3 and 4 alone: 22 takes the form of 25.
    QTest::newRow("cs 22") << int(QtLinguist::Czech) << 22
                           << QString::fromUtf8("Na makra je přiřazeno 22 kláves, klávesnice jich ale pojme jen 10. "
                                                "Do klávesnice nebylo nic zapsáno.");
    QTest::newRow("pl 22") << int(QtLinguist::Polish) << 22
                           << QString::fromUtf8("Makra przypisano do 22 klawiszy, a klawiatura może przechować tylko 10. "
                                                "Nic nie zostało zapisane w klawiaturze.");
    QTest::newRow("ar 13") << int(QtLinguist::Arabic) << 13
                           << QString::fromUtf8("13 مفتاحًا مرتبطًا بوحدات ماكرو، لكن لوحة المفاتيح لا تتسع إلا لـ 10. "
                                                "لم تتم الكتابة إلى لوحة المفاتيح.");
    QTest::newRow("en 11") << int(QtLinguist::English) << 11
                           << "11 keys use macros, but the keyboard can store only 10. Nothing was written to the keyboard.";
    QTest::newRow("ja 11") << int(QtLinguist::Japanese) << 11
                           << QString::fromUtf8(
                                  "11 個のキーにマクロが割り当てられていますが、キーボードに保存できるのは "
                                  "10 個までです。キーボードには何も書き込まれていません。");
}

void tst_DOnboardDownloadPlan::refusalCountsInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(int, macroKeys);
    QFETCH(QString, expected);

    // Translations are loaded from the test build's translation folder. Under English the wording
    // differs from the untranslated text that refusals checks.
    QtLinguist linguist(QStringLiteral(ORVANE_TEST_BIN_DIR "/translation"));
    QVERIFY(linguist.loadLanguage(language));
    // Every row binds between 11 and 25 macro keys, over the limit of 10, so each is refused and
    // only the wording and the count's form vary.
    const DOnboardDownloadPlan plan(m_folder, bindMacroKeys(macroKeys), true, {});
    QCOMPARE(int(plan.status()), int(DOnboardDownloadPlan::Status::Refused));
    QCOMPARE(plan.refusal(), expected);
}

void tst_DOnboardDownloadPlan::unreadableLayers_data()
{
    QTest::addColumn<QString>("folder");
    // "missing" is never created, so neither layer file exists.
    QTest::newRow("no layer files") << QStringLiteral("missing");
    // 250 characters added to the temporary path and the layer file name pass 255 bytes. This
    // folder is never created either.
    QTest::newRow("path longer than 255 bytes") << QString(250, QLatin1Char('d'));
}

void tst_DOnboardDownloadPlan::unreadableLayers()
{
    QFETCH(QString, folder);
    const DOnboardDownloadPlan plan(m_dir.filePath(folder), {4}, true, {});
    QCOMPARE(int(plan.status()), int(DOnboardDownloadPlan::Status::Unreadable));
    QVERIFY(plan.steps().isEmpty());

    // Only the FN layer without a current profile: the attempt fails too.
    QVERIFY(COrvaneXML_ModifyXMLFileProfileIndex(layerPath(1).constData(), -1));
    // Here the main layer in init's folder is intact, and only the FN layer file loses its current
    // profile through index -1. That alone makes the whole attempt Unreadable.
    const DOnboardDownloadPlan fnMissing(m_folder, {4}, true, {});
    QCOMPARE(int(fnMissing.status()), int(DOnboardDownloadPlan::Status::Unreadable));
}

ORVANE_TEST_MAIN(tst_DOnboardDownloadPlan)
#include "tst_DOnboardDownloadPlan.moc"
