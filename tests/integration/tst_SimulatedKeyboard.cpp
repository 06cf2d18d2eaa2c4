/*
 * Drives simulated keyboards and their lighting model directly: each test builds a
 * SimulatedKeyboard for a catalogue model, or a bare SimulatedLighting, feeds it reports built
 * with ReportBytes, and checks what it queued for reading and what it kept. The helpers in the
 * unnamed namespace make custom-colour uploads and light-stream frames whose colour bytes come
 * from a seed, so each test can rebuild the expected colours without storing them. The last two
 * tests install a SimulatedBus from environment variables and go through the SDK's HID calls. Each
 * of those tests ends with HidTransportRegistry::install(nullptr), so the bus does not outlive the
 * test.
 */
#include "support/TestMain.h"

#include "sdk/hid/HidTransportRegistry.h"
#include "sdk/include/orvanesdk_hid.h"
#include "sdk/models/ModelCatalogue.h"
#include "sim/SimulatedReportTally.h"
#include "support/ReportBytes.h"
#include "support/SimulatorHarness.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstring>

namespace {

using Report = SimulatedKeyboard::Report;

using ReportBytes::request;

// Collects every queued report in order. The loop ends on the first takeInput that does not return
// a positive count, which covers an empty queue (0) as well as a failed or unplugged read (-1).
std::vector<Report> drain(SimulatedKeyboard& k)
{
    std::vector<Report> answers;
    Report r{};
    while (k.takeInput(r.data()) > 0)
        answers.push_back(r);
    return answers;
}

// Colour bytes of one packet of an upload: distinct per byte and per seed.
std::vector<uint8_t> customPacket(int seed, int packet)
{
    // Packets 0 to 6 hold 54 bytes and packet 7 holds 18, so eight packets make 7*54+18 = 396
    // bytes. Byte i is seed + packet*54 + i, wrapped to 8 bits; for example seed 0x40, packet 2,
    // byte 0 gives 64+108 = 172.
    std::vector<uint8_t> bytes;
    for (int i = 0; i < (packet < 7 ? 54 : 18); ++i)
        bytes.push_back(uint8_t(seed + packet * 54 + i));
    return bytes;
}

Report customReport(int slot, int packet, int seed, int length = -1)
{
    const std::vector<uint8_t> bytes = customPacket(seed, packet);
    // The pairs put the packet number at byte 4 and the declared length at byte 5, and the colours
    // follow from byte 6. An explicit `length` changes only the declared byte, not the bytes
    // carried, so customReport(1, 7, 0x40, 54) claims 54 bytes while carrying 18.
    Report r = request(0x08, uint8_t(slot), {{4, packet}, {5, length < 0 ? int(bytes.size()) : length}});
    std::copy(bytes.begin(), bytes.end(), r.begin() + 6);
    return r;
}

QVector<Report> customUpload(int slot, int seed)
{
    // Eight packets of one slot, numbered 0 to 7 in order: the only shape that customColourUploads
    // treats as a whole upload.
    QVector<Report> packets;
    for (int packet = 0; packet < 8; ++packet)
        packets << customReport(slot, packet, seed);
    return packets;
}

std::vector<uint8_t> customColoursOf(int seed)
{
    // The 396 bytes a slot should hold after a whole upload with this seed, in packet order.
    std::vector<uint8_t> all;
    for (int packet = 0; packet < 8; ++packet) {
        const std::vector<uint8_t> bytes = customPacket(seed, packet);
        all.insert(all.end(), bytes.begin(), bytes.end());
    }
    return all;
}

// The keyboard effect report that closes an upload; `mark` tells them apart.
Report closingEffect(int mark)
{
    // The mark goes to byte 8, which customColourUploads reads back from the effect stored with
    // the slot to tell which of two closing reports was kept.
    return request(0x06, 0, {{5, 14}, {6, 10}, {8, mark}});
}

// One packet of the cable light stream; `frame` seeds its colours.
struct StreamPacket
{
    // 0 for the key part and 1 for the side part; it is sent as the report's sub byte.
    int part;
    int packet;
    // The declared byte count, written to byte 5 and also used as the number of colour bytes
    // filled in.
    int length;
    // Only seeds the colour bytes, so two frames with equal packets still differ in content.
    int frame;
};
using StreamScript = QVector<StreamPacket>;

// Mixing frame, part and packet keeps frames apart: frame 1, part 1, packet 0, byte 0 gives 37+101
// = 138, wrapped to 8 bits.
uint8_t streamByte(int frame, int part, int packet, int i)
{
    return uint8_t(frame * 37 + part * 101 + packet * 54 + i);
}

Report streamReport(const StreamPacket& p)
{
    Report r = request(0x0E, uint8_t(p.part), {{4, p.packet}, {5, p.length}});
    // Bytes 6 to 63 are the report's room, so at most 58 colour bytes fit even if `length` claims
    // more.
    for (int i = 0; i < std::min(p.length, 58); ++i)
        r[size_t(6 + i)] = streamByte(p.frame, p.part, p.packet, i);
    return r;
}

// The packets of a whole frame: 132 keys, then `sideLeds` side LEDs, 18 a packet.
StreamScript wholeFrame(int sideLeds, int frame)
{
    // The key part uses the same 54x7+18 layout as an upload. Side packets take up to 18 LEDs of 3
    // bytes each: 33 LEDs give 54 and 45 bytes, 45 LEDs give 54, 54 and 27, and 50 LEDs give 54,
    // 54 and 42. With zero side LEDs no side packet is added.
    StreamScript script;
    for (int packet = 0; packet < 8; ++packet)
        script << StreamPacket{0, packet, packet < 7 ? 54 : 18, frame};
    for (int packet = 0; packet * 18 < sideLeds; ++packet)
        script << StreamPacket{1, packet, std::min(18, sideLeds - packet * 18) * 3, frame};
    return script;
}

std::vector<uint8_t> frameColours(const StreamScript& frame, int part)
{
    // Joins the bytes of one part in script order; this is the content expected in lastFrameKeys
    // or lastFrameSide for a kept frame.
    std::vector<uint8_t> bytes;
    for (const StreamPacket& p : frame) {
        for (int i = 0; p.part == part && i < p.length; ++i)
            bytes.push_back(streamByte(p.frame, p.part, p.packet, i));
    }
    return bytes;
}

// Decimal values joined by commas, the format the expected strings in receiverLightFrame_data use.
template<size_t N>
QString listed(const std::array<uint8_t, N>& bytes)
{
    QStringList values;
    for (uint8_t b : bytes)
        values << QString::number(b);
    return values.join(QLatin1Char(','));
}

// A compact frame as the simulated keyboard took it apart.
QString described(const SimulatedLighting::ReceiverFrame& f)
{
    // Prints only the fields the frame's effect numbers make meaningful; any effect not listed
    // prints "-". This gives receiverLightFrame one string to compare per row.
    QString keys;
    switch (f.keyboardEffect) {
    case 0:
    case 1:
    case 3:
        keys = QStringLiteral("colour ") + listed(f.keyColour);
        break;
    case 6:
    case 7:
    case 8:
    case 11:
    case 16:
        // A pending press prints its position and colour; without one only "no press" is shown.
        keys = f.keyPress ? QStringLiteral("press %1,%2 ").arg(f.pressX).arg(f.pressY) + listed(f.pressColour)
                          : QStringLiteral("no press");
        break;
    case 12:
        keys = QStringLiteral("level %1 intensity %2").arg(f.speedLevel).arg(f.speedIntensity);
        break;
    case 14:
        keys = QStringLiteral("ripple ") + listed(f.autoRipple);
        break;
    case 100:
        keys = QStringLiteral("levels %1 intensities %2").arg(listed(f.musicLevels), listed(f.musicIntensities));
        break;
    default:
        keys = QStringLiteral("-");
    }
    QString side;
    switch (f.sideEffect) {
    case 0:
    case 1:
    case 4:
    case 5:
        side = QStringLiteral("colour ") + listed(f.sideColour);
        break;
    case 3:
        side = QStringLiteral("collision ") + listed(f.collision);
        break;
    default:
        side = QStringLiteral("-");
    }
    // Every frame ends with its stamp and the count of stray bytes, whatever the effects are.
    return QStringLiteral("stamp %1 keys %2 %3 side %4 %5 stray %6")
        .arg(f.stamp)
        .arg(f.keyboardEffect)
        .arg(keys)
        .arg(f.sideEffect)
        .arg(side)
        .arg(f.strayBytes);
}

// Nanoseconds per millisecond: SimulatedLighting takes and reports times in nanoseconds, while the
// tests write them in milliseconds.
constexpr int64_t kMs = 1000000;

} // namespace

// Lets QTest data columns hold these two container types.
Q_DECLARE_METATYPE(StreamScript)
Q_DECLARE_METATYPE(QVector<Report>)

class tst_SimulatedKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void answerRule_data()
    {
        // The request's command, sub byte and byte 6, then the expected answer's type at byte 1,
        // sub at byte 2 and byte 6. An answerType of -1 expects no answer at all, and an
        // answerSixth of -1 leaves byte 6 unchecked.
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("sixth");
        QTest::addColumn<int>("answerType");
        QTest::addColumn<int>("answerSub");
        QTest::addColumn<int>("answerSixth");
        QTest::newRow("serial 0x14 -> 0x15") << 0x14 << 0 << 0 << 0x15 << 0 << -1;
        QTest::newRow("keyboard light 0x06/1 -> 0x07") << 0x06 << 1 << 0 << 0x07 << 0 << -1;
        QTest::newRow("side light 0x07/1 -> 0x08") << 0x07 << 1 << 0 << 0x08 << 0 << -1;
        QTest::newRow("effect list 0x09 -> 0x0A") << 0x09 << 0 << 0 << 0x0A << 0 << -1;
        QTest::newRow("side list 0x01 -> 0x02") << 0x01 << 0 << 0 << 0x02 << 0 << -1;
        QTest::newRow("customisable 0x0D -> 0x0E") << 0x0D << 0 << 0 << 0x0E << 0 << -1;
        QTest::newRow("sleep set 0x13/1 -> 0x14/0") << 0x13 << 1 << 0 << 0x14 << 0 << -1;
        QTest::newRow("sleep query 0x13/2 -> 0x14/2") << 0x13 << 2 << 0 << 0x14 << 2 << -1;
        QTest::newRow("macro 0x18 -> 0x19") << 0x18 << 3 << 0 << 0x19 << 3 << -1;
        QTest::newRow("levels 0x29/4 -> 0x21/4") << 0x29 << 0 << 0x04 << 0x21 << 0 << 0x04;
        QTest::newRow("anti-shake 0x29/0A -> 0x21/0A") << 0x29 << 0 << 0x0A << 0x21 << 0 << 0x0A;
        QTest::newRow("return 0x29/09 -> 0x21/09") << 0x29 << 0 << 0x09 << 0x21 << 0 << 0x09;
        QTest::newRow("handshake: none") << 0x00 << 0 << 0 << -1 << 0 << -1;
        QTest::newRow("set effect 0x06/0: none") << 0x06 << 0 << 0 << -1 << 0 << -1;
        QTest::newRow("key map 0x17: none") << 0x17 << 0 << 0 << -1 << 0 << -1;
        QTest::newRow("advanced key 0x2A: none") << 0x2A << 0 << 0 << -1 << 0 << -1;
        QTest::newRow("lock 0x13/0: none") << 0x13 << 0 << 0 << -1 << 0 << -1;
        QTest::newRow("serial write 0x15: none") << 0x15 << 0 << 0 << -1 << 0 << -1;
    }
    void answerRule()
    {
        QFETCH(int, command);
        QFETCH(int, sub);
        QFETCH(int, sixth);
        QFETCH(int, answerType);
        QFETCH(int, answerSub);
        QFETCH(int, answerSixth);
        // A fresh keyboard per model, so no answer from an earlier model can be drained here;
        // every catalogue model must follow the same rule.
        for (const ModelInfo& model : ModelCatalogue::instance().models()) {
            SimulatedKeyboard k(model, false);
            QVERIFY(k.receive(request(uint8_t(command), uint8_t(sub), {{6, sixth}}).data()));
            const auto answers = drain(k);
            if (answerType < 0) {
                QVERIFY(answers.empty());
                continue;
            }
            // Exactly one answer: an extra queued report would mean a duplicate or an unrequested
            // answer.
            QCOMPARE(int(answers.size()), 1);
            QCOMPARE(int(answers[0][1]), answerType);
            QCOMPARE(int(answers[0][2]), answerSub);
            if (answerSixth >= 0)
                QCOMPARE(int(answers[0][6]), answerSixth);
        }
    }

    void keepsWhatCommandsSet()
    {
        // Packet 0 declares 4 bytes (only bytes 6 and 9 set) and packet 1 declares 2, so layer 1
        // holds six bytes joined in packet order; layer 0 was never written and stays empty.
        SimulatedKeyboard k(*ModelCatalogue::instance().find("OV68M"), false);
        // Key map of layer 1 in two packets, sent out of order.
        k.receive(request(0x17, 1, {{4, 0}, {5, 4}, {6, 0xA1}, {9, 0xA4}}).data());
        k.receive(request(0x17, 1, {{4, 1}, {5, 2}, {6, 0xB1}, {7, 0xB2}}).data());
        QCOMPARE(k.keyMap(1), (std::vector<uint8_t>{0xA1, 0, 0, 0xA4, 0xB1, 0xB2}));
        QVERIFY(k.keyMap(0).empty());
        // A new transfer of the layer replaces the old one.
        k.receive(request(0x17, 1, {{4, 0}, {5, 1}, {6, 0xC1}}).data());
        QCOMPARE(k.keyMap(1), (std::vector<uint8_t>{0xC1}));

        // Four packets declare 0x3A = 58 bytes and the last declares 0x18 = 24, so slot 9 holds
        // 4*58+24 = 256 bytes. Byte 58 is the first byte of packet 1, which is 0x10+1 = 0x11.
        for (int packet = 0; packet < 5; ++packet)
            k.receive(request(0x18, 9, {{4, packet}, {5, packet < 4 ? 0x3A : 0x18}, {6, 0x10 + packet}}).data());
        QCOMPARE(int(k.macroSlot(9).size()), 4 * 58 + 24);
        QCOMPARE(int(k.macroSlot(9)[58]), 0x11);
        // A declared length of 0x32 = 50 takes bytes 6 to 55, so the slot's last byte is the 0x7F
        // put at byte 55.
        k.receive(request(0x2A, 39, {{5, 0x32}, {6, 3}, {55, 0x7F}}).data());
        QCOMPARE(int(k.advancedKeySlot(39).size()), 50);
        QCOMPARE(int(k.advancedKeySlot(39).back()), 0x7F);

        // Bytes 13 to 16 become the four lock flags in order.
        k.receive(request(0x13, 0, {{5, 1}, {13, 1}, {14, 0}, {15, 1}, {16, 1}}).data());
        QCOMPARE(k.lockFlags(), (std::array<uint8_t, 4>{1, 0, 1, 1}));
        // Big-endian pairs: bytes 9-10 give 0x0258 = 600 and bytes 11-12 give 0x0708 = 1800; byte
        // 13 becomes the prohibit flag.
        k.receive(request(0x13, 1, {{5, 1}, {9, 0x02}, {10, 0x58}, {11, 0x07}, {12, 0x08}, {13, 1}}).data());
        QCOMPARE(k.lightSleep(), 600);
        QCOMPARE(k.keyboardSleep(), 1800);
        QCOMPARE(k.prohibitSleep(), 1);
        // Throws away the answer to the sleep set, so the query's answer is alone in the next
        // drain.
        drain(k);
        k.receive(request(0x13, 2).data());
        const auto sleep = drain(k);
        QCOMPARE(int(sleep.size()), 1);
        // The query answers the light sleep time in the same big-endian bytes 9-10 it was set
        // with.
        QCOMPARE(int(sleep[0][9]) * 256 + sleep[0][10], 600);
        QCOMPARE(int(sleep[0][13]), 1);

        const char sn[] = "fedcba9876543210fedcba9876543210";
        // Byte 5 declares 0x20 = 32 bytes, and the 32 characters from byte 6 become the serial
        // number.
        Report write = request(0x15, 0, {{5, 0x20}});
        std::memcpy(write.data() + 6, sn, 32);
        k.receive(write.data());
        QCOMPARE(k.serialNumber(), std::string(sn));

        // The set (sub 0) gets no answer, so the query (sub 1) is the last report queued and
        // echoes bytes 6 and 7 as set.
        k.receive(request(0x06, 0, {{5, 14}, {6, 7}, {7, 3}}).data());
        k.receive(request(0x06, 1).data());
        const auto config = drain(k);
        QCOMPARE(int(config.back()[6]), 7);
        QCOMPARE(int(config.back()[7]), 3);

        // Custom colours are kept per slot; the packet alone gives the newest.
        for (const Report& packet : customUpload(0, 0xD0))
            k.receive(packet.data());
        for (const Report& packet : customUpload(2, 0xE0))
            k.receive(packet.data());
        // With a slot, customColours gives that slot's packet; without one it gives the packet of
        // the newest upload, which is slot 2's because slot 2 was sent last. Slot 1 was never
        // uploaded and packet 8 lies past 0 to 7, so both come back empty.
        QCOMPARE(k.customColours(0, 3), customPacket(0xD0, 3));
        QCOMPARE(k.customColours(2, 3), customPacket(0xE0, 3));
        QCOMPARE(k.customColours(3), customPacket(0xE0, 3));
        QVERIFY(k.customColours(1, 3).empty());
        QVERIFY(k.customColours(2, 8).empty());

        // The same 0x13 sub 0 command as the lock, now with byte 6 set; it clears custom colours,
        // key maps and macros.
        k.receive(request(0x13, 0, {{5, 1}, {6, 1}}).data());
        QCOMPARE(k.factoryResets(), 1);
        QVERIFY(k.customColours(2, 3).empty());
        QVERIFY(k.customColours(3).empty());
        QVERIFY(k.keyMap(1).empty());
        QVERIFY(k.macroSlot(9).empty());
        QCOMPARE(k.serialNumber(), std::string(sn)); // a reset keeps the serial number
        // The log is not cleared by the reset: 3 key-map, 5 macro, 1 advanced-key, 4 of command
        // 0x13, 1 serial, 2 effect and 16 upload reports make 32.
        QCOMPARE(int(k.receivedReports().size()), 32);
    }

    void effectListsFollowTheSideLight()
    {
        for (const ModelInfo& model : ModelCatalogue::instance().models()) {
            SimulatedKeyboard k(model, false);
            k.receive(request(0x01).data());
            const auto answers = drain(k);
            QCOMPARE(int(answers.size()), 1);
            // An answer whose byte 6 is 0xA5 counts as no list; any other value counts as a list,
            // and that must match the model's side light.
            const bool listsEffects = answers[0][6] != 0xA5;
            QCOMPARE(listsEffects, model.hasSideLight());
        }
    }

    void faults()
    {
        SimulatedKeyboard k(*ModelCatalogue::instance().find("OV61M"), false);
        // With answering off, the request is taken but nothing is queued.
        k.setAnswering(false);
        k.receive(request(0x09).data());
        QVERIFY(drain(k).empty());
        k.setAnswering(true);
        // Only command 0x09 is silenced, so the 0x01 request still gives the one answer drained.
        k.setSilentCommand(0x09, true);
        k.receive(request(0x09).data());
        k.receive(request(0x01).data());
        QCOMPARE(int(drain(k).size()), 1);
        k.setSilentCommand(0x09, false);

        k.setDuplicateAnswers(true);
        k.receive(request(0x14).data());
        QCOMPARE(int(drain(k).size()), 2);
        k.setDuplicateAnswers(false);

        // A 40 ms delay: nothing is readable right after the request, and pendingInput turns to 1
        // later. takeInput returns 0 while nothing is ready, and 39 rather than 40 leaves room for
        // millisecond rounding of the timer.
        k.setAnswerDelayMs(40);
        QElapsedTimer t;
        t.start();
        k.receive(request(0x14).data());
        QVERIFY(drain(k).empty());
        QTRY_COMPARE(k.pendingInput(), 1);
        Report r{};
        while (k.takeInput(r.data()) == 0)
            QThread::usleep(500);
        QVERIFY(t.elapsed() >= 39);
        k.setAnswerDelayMs(0);

        // Byte 4 of each acknowledgement is the packet number; with dropAcknowledgement(2) the
        // second acknowledgement, for packet 1, is missing.
        k.dropAcknowledgement(2);
        for (int packet = 0; packet < 5; ++packet)
            k.receive(request(0x18, 0, {{4, packet}}).data());
        std::vector<int> acked;
        for (const auto& a : drain(k))
            acked.push_back(a[4]);
        QCOMPARE(acked, (std::vector<int>{0, 2, 3, 4}));

        // Exactly the next two writes fail, then writes succeed again. The failed read that
        // follows leaves the answer of the accepted write queued, so the next read still returns
        // its 64 bytes.
        k.failWrites(2);
        QVERIFY(!k.receive(request(0x14).data()));
        QVERIFY(!k.receive(request(0x14).data()));
        QVERIFY(k.receive(request(0x14).data()));
        k.failReads(1);
        QCOMPARE(k.takeInput(r.data()), -1);
        QCOMPARE(k.takeInput(r.data()), 64);

        // The raw serial is sent as given from byte 6: a short string unpadded, and non-hex bytes
        // such as 0xFF unchanged.
        k.setSerialNumberRaw("short");
        k.receive(request(0x14).data());
        auto answer = drain(k);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(answer[0].data() + 6)), QByteArray("short"));
        k.setSerialNumberRaw(std::string("\xff\x01not-hex", 9));
        k.receive(request(0x14).data());
        answer = drain(k);
        QCOMPARE(int(answer[0][6]), 0xFF);

        // Firmware that forgets a written serial number keeps sending its old one.
        k.setSerialNumberRaw("");
        // The written serial is not kept, and the serial report sent unasked (type 0x15) still
        // carries the cleared value, 0 at byte 6.
        k.setForgetsSerialWrites(true);
        Report serialWrite = request(0x15, 0, {{5, 0x20}});
        std::memcpy(serialWrite.data() + 6, "0123456789abcdef0123456789abcdef", 32);
        k.receive(serialWrite.data());
        QCOMPARE(k.serialNumber(), std::string());
        k.sendSerialNumberReport();
        answer = drain(k);
        QCOMPARE(int(answer.size()), 1);
        QCOMPARE(int(answer[0][1]), 0x15);
        QCOMPARE(int(answer[0][6]), 0);
        k.setForgetsSerialWrites(false);

        // A 70-byte list is longer than the report; byte 63, the report's last, is still filled
        // from it.
        k.setKeyboardEffectListRaw(std::vector<uint8_t>(70, 0x5A));
        k.receive(request(0x09).data());
        answer = drain(k);
        QCOMPARE(int(answer[0][63]), 0x5A);

        // All 500 flooded reports stay queued and are read back.
        k.flood(0x05, 500);
        QCOMPARE(int(drain(k).size()), 500);

        // An unplugged keyboard refuses writes and fails reads.
        k.setPlugged(false);
        QVERIFY(!k.receive(request(0x14).data()));
        QCOMPARE(k.takeInput(r.data()), -1);
    }

    void onDemandReports()
    {
        SimulatedKeyboard k(*ModelCatalogue::instance().find("OV84W"), true);
        // The four reports below are queued in call order. The state report carries the receiver
        // flags at bytes 11 and 12, next to the given state.
        k.setState({1, 1, 57, 3, 0});
        k.sendStateReport();
        k.sendKeyReport({0x02, 0, 0x04, 0, 0, 0, 0, 0});
        k.sendFullKeyReport({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
        k.sendActionReport(0x3A, true);
        const auto reports = drain(k);
        QCOMPARE(int(reports.size()), 4);
        const Report& state = reports[0];
        QCOMPARE(int(state[1]), 0x01);
        QCOMPARE(int(state[5]), 1);
        QCOMPARE(int(state[6]), 1);
        QCOMPARE(int(state[9]), 1);
        QCOMPARE(int(state[10]), 57);
        QCOMPARE(int(state[11]), 1); // behind the receiver
        QCOMPARE(int(state[12]), 0); // and connected
        QCOMPARE(int(state[13]), 3);
        // Key reports copy their eight bytes from byte 6, so the third (0x04) lands at byte 8; the
        // thirteen bytes of the full key report likewise end at byte 18.
        QCOMPARE(int(reports[1][1]), 0x04);
        QCOMPARE(int(reports[1][8]), 0x04);
        QCOMPARE(int(reports[2][1]), 0x05);
        QCOMPARE(int(reports[2][18]), 13);
        // An action report carries the key code at byte 9 and the pressed flag at byte 10.
        QCOMPARE(int(reports[3][1]), 0x20);
        QCOMPARE(int(reports[3][9]), 0x3A);
        QCOMPARE(int(reports[3][10]), 1);
    }

    // The cable light stream as the firmware takes it: a frame is whole when
    // its key packets 0..7 and then each of the model's side packets arrive
    // once, in order, each of its own length.
    void lightStreamFrames_data()
    {
        // Expected counts of whole and cut frames, and which frame's colours stay as the last
        // whole one.
        QTest::addColumn<QString>("model");
        QTest::addColumn<StreamScript>("script");
        QTest::addColumn<int>("whole");
        QTest::addColumn<int>("cut");
        QTest::addColumn<int>("lastWhole"); // the frame whose colours are kept; -1: none

        QTest::newRow("33 side LEDs") << "OV82" << wholeFrame(33, 1) << 1 << 0 << 1;
        QTest::newRow("45 side LEDs") << "OV68M" << wholeFrame(45, 1) << 1 << 0 << 1;
        QTest::newRow("50 side LEDs") << "OV98" << wholeFrame(50, 1) << 1 << 0 << 1;
        // A model without side light is still given 33 side LEDs' packets and counts the frame
        // whole.
        QTest::newRow("no side light: still 33") << "OV61M" << wholeFrame(33, 1) << 1 << 0 << 1;
        QTest::newRow("two frames") << "OV98" << wholeFrame(50, 1) + wholeFrame(50, 2) << 2 << 0 << 2;

        // Frame 1 lacks its last side packet, so it is cut when frame 2 begins; frame 2 is whole
        // and kept.
        StreamScript missingLast = wholeFrame(33, 1);
        missingLast.removeLast();
        QTest::newRow("last side packet missing") << "OV82" << missingLast + wholeFrame(33, 2) << 1 << 1 << 2;
        // The first five key packets of frame 1, then all of frame 2: the restart at packet 0 cuts
        // frame 1.
        QTest::newRow("begun before the last was whole")
            << "OV68M" << wholeFrame(45, 1).mid(0, 5) + wholeFrame(45, 2) << 1 << 1 << 2;
        StreamScript repeated = wholeFrame(33, 1);
        // Key packet 3 arrives twice, so the frame is cut and nothing is kept.
        repeated.insert(3, repeated[3]);
        QTest::newRow("packet repeated") << "OV82" << repeated << 0 << 1 << -1;
        StreamScript swapped = wholeFrame(50, 1);
        // Entries 8 and 9 are side packets 0 and 1 of the 50-LED frame.
        std::swap(swapped[8], swapped[9]);
        QTest::newRow("side packets swapped") << "OV98" << swapped << 0 << 1 << -1;
        // A 45-LED side part (54, 54 and 27 bytes) does not match the 33-LED layout this model
        // expects.
        QTest::newRow("side part of another model") << "OV82" << wholeFrame(45, 1) << 0 << 1 << -1;
        // Side packets without a key part before them make a frame that is neither whole nor cut.
        QTest::newRow("side packets alone") << "OV82" << wholeFrame(33, 1).mid(8) << 0 << 0 << -1;
    }

    void lightStreamFrames()
    {
        QFETCH(QString, model);
        QFETCH(StreamScript, script);
        QFETCH(int, whole);
        QFETCH(int, cut);
        QFETCH(int, lastWhole);
        const ModelInfo* info = ModelCatalogue::instance().find(model);
        QVERIFY(info);
        SimulatedKeyboard k(*info, false);
        for (const StreamPacket& packet : script)
            QVERIFY(k.receive(streamReport(packet).data()));
        // Stream packets are taken without any answer.
        QVERIFY(drain(k).empty());
        const SimulatedLighting lighting = k.lighting();
        QCOMPARE(lighting.wholeFrames(), whole);
        QCOMPARE(lighting.cutFrames(), cut);
        // The expected colours are rebuilt from the model's own side LED count; a lastWhole of -1
        // expects both parts empty.
        const StreamScript kept = wholeFrame(info->streamSideLedCount(), lastWhole);
        QCOMPARE(lighting.lastFrameKeys(), lastWhole < 0 ? std::vector<uint8_t>() : frameColours(kept, 0));
        QCOMPARE(lighting.lastFrameSide(), lastWhole < 0 ? std::vector<uint8_t>() : frameColours(kept, 1));
    }

    // A custom slot takes an upload only whole: packets 0..7 of that slot in
    // order, 54 bytes seven times and then 18. Anything else leaves the slot
    // with its last whole upload and the effect report that closed it.
    void customColourUploads_data()
    {
        QTest::addColumn<QVector<Report>>("script");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<int>("broken");

        // The same slot as the base upload the test makes first (seed 0x10); each faulty row
        // should count one broken upload.
        const QVector<Report> upload = customUpload(1, 0x40);
        QTest::newRow("whole") << upload << true << 0;
        QVector<Report> missing = upload;
        missing.remove(3);
        QTest::newRow("packet missing") << missing << false << 1;
        QVector<Report> repeated = upload;
        repeated.insert(5, upload[5]);
        QTest::newRow("packet repeated") << repeated << false << 1;
        QVector<Report> swapped = upload;
        std::swap(swapped[5], swapped[6]);
        QTest::newRow("out of order") << swapped << false << 1;
        QVector<Report> tooLong = upload;
        // Declares 54 bytes for packet 7, which should carry 18.
        tooLong[7] = customReport(1, 7, 0x40, 54);
        QTest::newRow("last packet too long") << tooLong << false << 1;
        QVector<Report> shortPacket = upload;
        shortPacket[2] = customReport(1, 2, 0x40, 18);
        QTest::newRow("packet too short") << shortPacket << false << 1;
        QVector<Report> otherSlot = upload;
        otherSlot[4] = customReport(0, 4, 0x40);
        QTest::newRow("another slot's packet") << otherSlot << false << 1;
        QTest::newRow("without its beginning") << upload.mid(1) << false << 1;
        // Three packets of another upload, then the whole one: the packet 0 that restarts breaks
        // the first, yet the second replaces the slot.
        QTest::newRow("begun again before it was whole") << customUpload(1, 0x30).mid(0, 3) + upload << true << 1;
    }

    void customColourUploads()
    {
        QFETCH(QVector<Report>, script);
        QFETCH(bool, replaced);
        QFETCH(int, broken);
        SimulatedKeyboard k(*ModelCatalogue::instance().find("OV68M"), false);
        // A whole upload with seed 0x10, closed with mark 1, is the state every row starts from.
        for (const Report& packet : customUpload(1, 0x10))
            k.receive(packet.data());
        k.receive(closingEffect(1).data());

        for (const Report& packet : script)
            k.receive(packet.data());
        k.receive(closingEffect(2).data());

        const SimulatedLighting lighting = k.lighting();
        // A kept upload adds a second whole upload, and the slot then carries the second closing
        // report (mark 2); otherwise the slot keeps the first upload and mark 1.
        QCOMPARE(lighting.wholeUploads(), replaced ? 2 : 1);
        QCOMPARE(lighting.brokenUploads(), broken);
        const std::optional<SimulatedLighting::CustomSlot> slot = lighting.customSlot(1);
        QVERIFY(slot);
        QCOMPARE(slot->colours(), customColoursOf(replaced ? 0x40 : 0x10));
        QVERIFY(slot->effect);
        QCOMPARE(int((*slot->effect)[8]), replaced ? 2 : 1);
        // Slot 0 stays without content, even in the row that sent it one stray packet.
        QVERIFY(!lighting.customSlot(0));
        // The effect report is also the keyboard's effect, whole upload or not.
        QCOMPARE(int(k.keyboardLightReport()[8]), 2);
    }

    // The compact frame from behind the receiver, taken apart by its effects.
    void receiverLightFrame_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("fields");
        using namespace ReportBytes;
        // Bytes 2-3 form the big-endian stamp: 1 and 2 give 258. The key effect is at byte 4 with
        // its data from byte 5, and the side effect at byte 34 with its data from byte 35. Every
        // row sets byte 1 to 0x28.
        QTest::newRow("Static keys, Static side")
            << reportWith({{0, 1}, {1, 0x28}, {2, 1}, {3, 2}, {5, 10}, {6, 20}, {7, 30}, {35, 4}, {36, 5}, {37, 6}})
            << "stamp 258 keys 0 colour 10,20,30 side 0 colour 4,5,6 stray 0";
        // Press position at bytes 5-6 and press colour from byte 7, so one 255 prints as 255,0,0.
        QTest::newRow("Reactive, a key pressed")
            << reportWith({{1, 0x28}, {3, 255}, {4, 6}, {5, 3}, {6, 4}, {7, 255}, {34, 2}})
            << "stamp 255 keys 6 press 3,4 255,0,0 side 2 - stray 0";
        QTest::newRow("Ripple, nothing pending")
            << reportWith({{1, 0x28}, {4, 8}, {34, 5}}) << "stamp 0 keys 8 no press side 5 colour 0,0,0 stray 0";
        QTest::newRow("Speed Respond") << reportWith({{1, 0x28}, {4, 12}, {5, 7}, {6, 200}, {34, 1}, {35, 9}})
                                       << "stamp 0 keys 12 level 7 intensity 200 side 1 colour 9,0,0 stray 0";
        QTest::newRow("Auto Ripple, side Collision")
            << reportWith({{1, 0x28}, {4, 14}, {5, 1}, {9, 5}, {34, 3}, {35, 11}, {39, 15}})
            << "stamp 0 keys 14 ripple 1,0,0,0,5 side 3 collision 11,0,0,0,15 stray 0";
        QTest::newRow("Musical Rhythm")
            << reportWith({{1, 0x28}, {4, 100}, {5, 1}, {15, 11}, {16, 21}, {26, 31}})
            << "stamp 0 keys 100 levels 1,0,0,0,0,0,0,0,0,0,11 intensities 21,0,0,0,0,0,0,0,0,0,31 side 0 "
               "colour 0,0,0 stray 0";
        // Non-zero bytes that the effects do not read count as stray: bytes 5 and 36 here give 2.
        QTest::newRow("Wave carries no data")
            << reportWith({{1, 0x28}, {4, 2}, {5, 1}, {34, 2}, {36, 1}}) << "stamp 0 keys 2 - side 2 - stray 2";
        // Bytes 38, 40 and 63 lie after the three side colour bytes, giving 3 stray bytes.
        QTest::newRow("bytes after the side data") << reportWith({{1, 0x28}, {4, 0}, {38, 1}, {40, 1}, {63, 1}})
                                                   << "stamp 0 keys 0 colour 0,0,0 side 0 colour 0,0,0 stray 3";
    }

    void receiverLightFrame()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QString, fields);
        // One frame taken from behind the receiver, with no answer. The frame also keeps the raw
        // report bytes.
        SimulatedKeyboard k(*ModelCatalogue::instance().find("OV84W"), true);
        Report r{};
        std::copy(frame.begin(), frame.end(), r.begin());
        QVERIFY(k.receive(r.data()));
        QVERIFY(drain(k).empty());
        const std::vector<SimulatedLighting::ReceiverFrame> frames = k.lighting().receiverFrames();
        QCOMPARE(int(frames.size()), 1);
        QCOMPARE(described(frames[0]), fields);
        QCOMPARE(frames[0].bytes, r);
    }

    // The keep-alive times and their longest gap within one run of light
    // synchronisation, and the stream's frame rate, on a clock of the test's.
    void synchronisationAndFrameRate()
    {
        SimulatedLighting lighting(33);
        std::optional<Report> answer;
        // Byte 6 of report 0x16 switches synchronisation on or off; times are given in
        // milliseconds and passed on in nanoseconds.
        auto sync = [&](int on, int64_t atMs) {
            lighting.receive(request(0x16, 0, {{5, 1}, {6, on}}), atMs * kMs, &answer);
        };
        QVERIFY(!lighting.isSynchronising());
        sync(1, 0);
        sync(1, 3000);
        sync(1, 6100);
        QVERIFY(lighting.isSynchronising());
        sync(0, 7000);
        QVERIFY(!lighting.isSynchronising());
        // Off for 13 s: not a gap between keep-alives.
        sync(1, 20000);
        sync(1, 23000);
        QVERIFY(lighting.isSynchronising());
        QCOMPARE(lighting.keepAliveTimes(),
                 (std::vector<int64_t>{0, 3000 * kMs, 6100 * kMs, 20000 * kMs, 23000 * kMs}));
        QCOMPARE(lighting.longestKeepAliveGapNs(), 3100 * kMs);
        // Keep-alive reports get no answer.
        QVERIFY(!answer);

        QCOMPARE(lighting.framesPerSecond(), 0.0);
        // Frames 0 to 3 complete at 100, 130, 160 and 190 ms: three intervals over 90 ms give
        // 3/0.09 = 100/3 frames a second. Before any frame the rate is 0.
        for (int frame = 0; frame < 4; ++frame) {
            for (const StreamPacket& packet : wholeFrame(33, frame))
                lighting.receive(streamReport(packet), (100 + frame * 30) * kMs, &answer);
        }
        QCOMPARE(lighting.wholeFrames(), 4);
        QCOMPARE(lighting.framesPerSecond(), 100.0 / 3.0);
    }

    // The keyboard's own light changes: kept, reported unasked, and what its
    // inquiries answer from then on.
    void theKeyboardsOwnLightChanges()
    {
        SimulatedKeyboard k(*ModelCatalogue::instance().find("OV68M"), false);
        const SimulatedLighting::Setting keys{4, 2, 1, {1, 2, 3}, {4, 5, 6}, 6, 1, 9};
        const SimulatedLighting::Setting side{3, 0, 4, {7, 8, 9}, {0, 0, 0}, 0, 0, 0};
        // Each change is reported unasked, in call order: the key setting as type 0x07 with its 12
        // bytes from byte 6, the side setting as type 0x08, and the shown slot as type 0x09 with
        // the slot at byte 2.
        k.changeKeyboardLight(keys);
        k.changeSideLight(side);
        k.showCustomSlot(1);
        const auto reports = drain(k);
        QCOMPARE(int(reports.size()), 3);
        const QByteArray keysBytes = ReportBytes::hex("04 02 01 01 02 03 04 05 06 06 01 09");
        QCOMPARE(ReportBytes::bytesOf(reports[0]).left(6), ReportBytes::hex("01 07 00 00 00 00"));
        QCOMPARE(ReportBytes::bytesOf(reports[0]).mid(6, 12), keysBytes);
        QCOMPARE(ReportBytes::bytesOf(reports[1]).left(2), ReportBytes::hex("01 08"));
        QCOMPARE(ReportBytes::bytesOf(reports[1]).mid(6, 12), ReportBytes::hex("03 00 04 07 08 09 00 00 00 00 00 00"));
        QCOMPARE(ReportBytes::bytesOf(reports[2]).left(3), ReportBytes::hex("01 09 01"));
        QCOMPARE(k.lighting().shownCustomSlot(), 1);

        // Both queries now answer the changed settings; only the first byte of the key setting
        // differs from what was changed.
        k.receive(request(0x06, 1).data());
        k.receive(request(0x07, 1).data());
        const auto answers = drain(k);
        QCOMPARE(int(answers.size()), 2);
        // Showing a custom scheme makes Custom the keys' effect.
        QCOMPARE(ReportBytes::bytesOf(answers[0]).mid(6, 12), ReportBytes::hex("0A 02 01 01 02 03 04 05 06 06 01 09"));
        QCOMPARE(ReportBytes::bytesOf(answers[1]).mid(6, 12), ReportBytes::hex("03 00 04 07 08 09 00 00 00 00 00 00"));
        QVERIFY(k.lighting().sideSetting() == side);
    }

    void environmentModelList()
    {
        // Names are separated by commas, and spaces around them are allowed; "@24g" in either case
        // puts the keyboard behind the receiver. An unknown name, or OV61M asked for behind the
        // receiver, is warned about and left out, and the rest keep their order.
        qputenv("ORVANE_SIMULATE", "OV68M, OV84W@24g,NOPE,OV61M@24G");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ORVANE_SIMULATE: no such model \"NOPE\""));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ORVANE_SIMULATE: no such model \"OV61M\""));
        // The variable is read at install time, so unsetting it right after does not change the
        // bus.
        const auto bus = SimulatedBus::installFromEnvironment(QString());
        qunsetenv("ORVANE_SIMULATE");
        QVERIFY(bus);
        const auto keyboards = bus->keyboards();
        QCOMPARE(int(keyboards.size()), 2);
        QCOMPARE(keyboards[0]->model().code, QStringLiteral("OV68M"));
        QVERIFY(!keyboards[0]->viaReceiver());
        QCOMPARE(keyboards[1]->model().code, QStringLiteral("OV84W"));
        QVERIFY(keyboards[1]->viaReceiver());
        // Nobody reads the logs of these keyboards, which the program plays
        // for as long as it runs: they keep only the newest entries.
        SimulatedKeyboard& cable = *keyboards[0];
        // 4000 reports, each marked at byte 7. The log keeps fewer than 1000, with the newest
        // last: 3999 as a byte is 159. The read polls made by drain are bounded the same way.
        constexpr int kReports = 4000;
        for (int i = 0; i < kReports; ++i) {
            Report r = request(0x07, 1);
            r[7] = uint8_t(i);
            QVERIFY(cable.receive(r.data()));
            drain(cable);
        }
        const auto kept = cable.receivedReports();
        QVERIFY2(!kept.empty() && kept.size() < kReports / 4, qPrintable(QString::number(kept.size())));
        QCOMPARE(kept.back().bytes[7], uint8_t(kReports - 1));
        QVERIFY2(cable.readPolls().size() < kReports / 4, qPrintable(QString::number(cable.readPolls().size())));
        std::list<std::string> paths;
        // The SDK lists the two keyboards of the installed bus.
        COrvaneHid_GetHidInfoList(&paths);
        QCOMPARE(int(paths.size()), 2);
        // Removing the transport, with the variable unset, leaves nothing to install.
        HidTransportRegistry::install(nullptr);
        QVERIFY(!SimulatedBus::installFromEnvironment(QString()));
    }

    // A benchmark counts the reports a running program sends from outside
    // it, while it runs: what the keyboards took through the library, and
    // only that, is in the file.
    void reportTallyCountsWhatTheKeyboardsTook()
    {
        QTemporaryDir folder;
        // ORVANE_SIMULATE_TALLY names the file the bus counts reports in; the test reads it after
        // each write.
        const std::string tallyFile = folder.filePath(QStringLiteral("tally")).toStdString();
        qputenv("ORVANE_SIMULATE", "OV68M,OV84W@24g");
        qputenv("ORVANE_SIMULATE_TALLY", tallyFile.c_str());
        const auto bus = SimulatedBus::installFromEnvironment(QString());
        qunsetenv("ORVANE_SIMULATE");
        qunsetenv("ORVANE_SIMULATE_TALLY");
        QVERIFY(bus);
        const auto keyboards = bus->keyboards();
        QCOMPARE(int(keyboards.size()), 2);
        const std::string cablePath = bus->pathOf(keyboards[0]);
        const std::string receiverPath = bus->pathOf(keyboards[1]);
        const int cable = COrvaneHid_OpenPath(cablePath.c_str());
        const int receiver = COrvaneHid_OpenPath(receiverPath.c_str());
        QVERIFY(cable != 0 && receiver != 0);

        struct Write
        {
            int handle;
            uint8_t command;
            bool fails; // the keyboard refuses it
        };
        // Six of the eight writes succeed, three of them stream reports (0x0E). A write marked
        // `fails` is refused because failWrites(1) comes right before it, and it must not be
        // counted.
        const Write writes[] = {
            {cable, 0x16, false},    {cable, 0x0E, false},    {cable, 0x0E, false}, {cable, 0x0E, true},
            {receiver, 0x00, false}, {receiver, 0x28, false}, {cable, 0x06, true},  {cable, 0x0E, false},
        };
        uint64_t reports = 0;
        uint64_t streamReports = 0;
        for (const Write& w : writes) {
            if (w.fails)
                keyboards[w.handle == cable ? 0 : 1]->failWrites(1);
            const Report r = request(w.command, 0);
            QCOMPARE(COrvaneHid_HidWriteBuff(w.handle, r.data(), nullptr) == -1, w.fails);
            if (!w.fails) {
                ++reports;
                streamReports += w.command == 0x0E ? 1 : 0;
            }
            // Read as the program runs, after every report.
            const SimulatedReportTally::Counts counts = SimulatedReportTally::read(tallyFile);
            QCOMPARE(counts.reports, reports);
            QCOMPARE(counts.streamReports, streamReports);
        }
        QCOMPARE(streamReports, uint64_t(3));
        COrvaneHid_Close(cable);
        COrvaneHid_Close(receiver);
        HidTransportRegistry::install(nullptr);

        // No tally, or a file that is none: nothing counted.
        const SimulatedReportTally::Counts missing = SimulatedReportTally::read(tallyFile + "-missing");
        QCOMPARE(missing.reports + missing.streamReports, uint64_t(0));
        QFile other(folder.filePath(QStringLiteral("other")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(QByteArray(64, '\x7f'));
        other.close();
        const SimulatedReportTally::Counts none = SimulatedReportTally::read(other.fileName().toStdString());
        QCOMPARE(none.reports + none.streamReports, uint64_t(0));
    }
};

ORVANE_TEST_MAIN(tst_SimulatedKeyboard)
#include "tst_SimulatedKeyboard.moc"
