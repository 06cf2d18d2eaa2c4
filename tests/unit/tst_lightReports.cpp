// The lighting reports byte for byte: the keyboard and side effect reports
// with their stamp, the effect report that closes a custom colour upload,
// and the eight custom colour packets of one upload.
#include "support/ReportBytes.h"
#include "support/TestMain.h"

#include "hid/reports/DCustomLightReport.h"
#include "hid/reports/DLightReportBuilder.h"
#include "hid/reports/DLightStreamReport.h"

#include <algorithm>
#include <functional>

using Build = std::function<DReportFrame()>;
Q_DECLARE_METATYPE(Build)

using namespace ReportBytes;

namespace {

// The 14 values follow the order of the comment: top and bottom take three values each, direction
// is 5, extra is 9 and reserved is 77. The reserved value does not appear in effectReport.
colorInfoData record(int effect, int fullColor)
{
    // part, effect, brightness, speed, top, bottom, direction, full colour, extra, reserved
    return colorInfoData{0, effect, 4, 2, 255, 128, 7, 1, 2, 3, 5, fullColor, 9, 77};
}

// The report record() gives, with the frame, byte 16 and the stamp bytes given.
QByteArray effectReport(int command, int length, int effect, int byte16, int stampHigh, int stampLow)
{
    // Effect at 6. Brightness 4 and speed 2 go out as 3 and 1 at 7 and 8. Top at 9 to 11, bottom
    // at 12 to 14, direction at 15, full colour at 16, extra at 17, and the stamp's high and low
    // bytes at 62 and 63.
    return reportWith({{0, 0x01},
                       {1, command},
                       {5, length},
                       {6, effect},
                       {7, 3},
                       {8, 1},
                       {9, 255},
                       {10, 128},
                       {11, 7},
                       {12, 1},
                       {13, 2},
                       {14, 3},
                       {15, 5},
                       {16, byte16},
                       {17, 9},
                       {62, stampHigh},
                       {63, stampLow}});
}

// Taking i % 256 keeps every channel in 0 .. 255 for any count, and neighbouring cells differ, so
// a colour in the wrong place shows.
QVector<QColor> caps(int count)
{
    QVector<QColor> list;
    for (int i = 0; i < count; ++i)
        list << QColor(i % 256, (i * 7) % 256, 255 - i % 256);
    return list;
}

// Colours as the engine makes them: given by red, green and blue, by hue
// (converted when encoded), and left invalid.
QVector<QColor> mixedColours(int count)
{
    QVector<QColor> list;
    for (int i = 0; i < count; ++i) {
        if (i % 3 == 0)
            list << QColor(i % 256, 255 - i % 256, (i * 5) % 256);
        else if (i % 3 == 1)
            list << QColor::fromHsv((i * 13) % 360, 200, 150 + i % 100);
        else
            list << QColor();
    }
    return list;
}

} // namespace

class tst_lightReports : public QObject
{
    Q_OBJECT

private slots:
    void effectReports_data()
    {
        QTest::addColumn<Build>("build");
        QTest::addColumn<QByteArray>("expected");

        using B = DLightReportBuilder;
        // Stamp 258 is 0x0102, high byte 1 and low byte 2. The keyboard report is command 0x06
        // with length 0x0E, the side report 0x07 with 0x0D.
        QTest::newRow("keyboard Wave keeps full colour")
            << Build([] { return B::keyboardEffect(record(2, 1), 258); }) << effectReport(0x06, 0x0E, 2, 1, 1, 2);
        QTest::newRow("keyboard Static clears full colour")
            << Build([] { return B::keyboardEffect(record(0, 1), 255); }) << effectReport(0x06, 0x0E, 0, 0, 0, 255);
        QTest::newRow("side Wave") << Build([] { return B::sideEffect(record(2, 1), 0xABCD); })
                                   << effectReport(0x07, 0x0D, 2, 1, 0xAB, 0xCD);
        QTest::newRow("side Static clears full colour")
            << Build([] { return B::sideEffect(record(0, 1), 0); }) << effectReport(0x07, 0x0D, 0, 0, 0, 0);
        // The upload's closing report keeps byte 16 as stored even for Static, and its stamp bytes
        // are 0.
        QTest::newRow("upload close: Static as stored, no stamp")
            << Build([] { return B::uploadClosingEffect(record(0, 1)); }) << effectReport(0x06, 0x0E, 0, 1, 0, 0);
        QTest::newRow("upload close: Custom")
            << Build([] { return B::uploadClosingEffect(record(10, 0)); }) << effectReport(0x06, 0x0E, 10, 0, 0, 0);
        // Brightness 1 and speed 1 become 0, so bytes 7 and 8 are absent from the expected report.
        // Top red 273 keeps only its low byte, 273 & 0xFF = 17.
        QTest::newRow("levels 1 go out as 0, values cut to 8 bits") << Build([] {
            colorInfoData info{0, 2, 1, 1, 256 + 17, 0, 0, 0, 0, 0, 0, 0, 0, 0};
            return B::keyboardEffect(info, 0x1234);
        }) << reportWith({{0, 0x01}, {1, 0x06}, {5, 0x0E}, {6, 2}, {9, 17}, {62, 0x12}, {63, 0x34}});
        // Slot at byte 2, packet index at byte 4, payload length at byte 5 and the payload from
        // byte 6. "\x0A" is split from "\x14" by the string literal so the escapes stay apart.
        QTest::newRow("colour packet") << Build([] {
            return DCustomLightReport::build(1, 3, "\x0A\x14\x1E\x28");
        }) << reportWith({{0, 0x01}, {1, 0x08}, {2, 1}, {4, 3}, {5, 4}, {6, 10}, {7, 20}, {8, 30}, {9, 40}});
        // Slot 257 keeps its low byte, 1. Only 58 of the 60 payload bytes fit, since 6 + 58 = 64
        // ends the report, and the length byte says 58.
        QTest::newRow("colour packet: slot cut to 8 bits, payload to the report")
            << Build([] { return DCustomLightReport::build(256 + 1, 7, QByteArray(60, char(0xEE))); }) << [] {
                   QByteArray r = reportWith({{0, 0x01}, {1, 0x08}, {2, 1}, {4, 7}, {5, 58}});
                   r.replace(6, 58, QByteArray(58, char(0xEE)));
                   return r;
               }();
    }

    void effectReports()
    {
        QFETCH(Build, build);
        QFETCH(QByteArray, expected);
        // Hex strings are compared so that a failure prints both reports byte by byte.
        QCOMPARE(bytesOf(build()).toHex(' '), expected.toHex(' '));
    }

    void stampIsTheClockLow16Bits()
    {
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const uint16_t stamp = DLightReportBuilder::currentStamp();
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        bool matches = false;
        // The clock may tick between the two reads, so the stamp only has to match the low 16 bits
        // of some millisecond in [before, after].
        for (qint64 t = before; t <= after; ++t)
            matches = matches || stamp == uint16_t(t % 65536);
        QVERIFY(matches);
    }

    void uploadPackets_data()
    {
        QTest::addColumn<int>("capCount");
        QTest::newRow("one cap per cell") << 132;
        QTest::newRow("missing caps are black") << 100;
        QTest::newRow("caps beyond the grid are left out") << 140;
        QTest::newRow("no picture") << 0;
    }

    // 132 cells fill seven packets of 18 cells × 3 = 54 bytes, with 126 cells in them, plus one
    // packet of 6 × 3 = 18 bytes. Cell c sits in packet c / 18 at byte (c % 18) * 3, so cell 131
    // is packet 7 at byte 15.
    void uploadPackets()
    {
        QFETCH(int, capCount);
        const QVector<QColor> colours = caps(capCount);
        const QVector<QByteArray> packets = DCustomLightReport::packetPayloads(colours);
        QCOMPARE(packets.size(), 8);
        for (int p = 0; p < 8; ++p)
            QCOMPARE(packets[p].size(), p < 7 ? 54 : 18);
        for (int cell = 0; cell < 132; ++cell) {
            const QByteArray& packet = packets[cell / 18];
            const int at = (cell % 18) * 3;
            // With 100 caps, cells 100 .. 131 must be black, and with 140 caps, caps 132 .. 139
            // appear nowhere.
            const QColor expected = cell < capCount ? colours[cell] : QColor(0, 0, 0);
            QCOMPARE(QColor(uchar(packet[at]), uchar(packet[at + 1]), uchar(packet[at + 2])), expected);
        }
    }

    void streamPayloads_data()
    {
        QTest::addColumn<int>("ledCount");
        QTest::newRow("none") << 0;
        QTest::newRow("one LED") << 1;
        QTest::newRow("one whole packet") << 18;
        QTest::newRow("a packet and one LED") << 19;
        QTest::newRow("a side bar of two packets and a part") << 41;
        QTest::newRow("the key grid") << 132;
    }

    // Every packet holds three bytes for each of its LEDs and no more, so no
    // byte of another colour or packet can stand in one.
    void streamPayloads()
    {
        QFETCH(int, ledCount);
        const QVector<QColor> colours = mixedColours(ledCount);
        const QVector<QByteArray> packets = DLightStreamReport::packetPayloads(colours);
        // Rounding up: 41 LEDs give (41 + 17) / 18 = 3 packets of 54, 54 and 3 * 5 = 15 bytes, and
        // 0 LEDs give no packet.
        QCOMPARE(packets.size(), (ledCount + 17) / 18);
        for (int p = 0; p < packets.size(); ++p)
            QCOMPARE(packets[p].size(), 3 * std::min(18, ledCount - 18 * p));
        for (int led = 0; led < ledCount; ++led) {
            const QByteArray& packet = packets[led / 18];
            const int at = (led % 18) * 3;
            // HSV colours are compared as their RGB conversion and invalid colours as black.
            const QColor expected = colours[led].isValid() ? colours[led].toRgb() : QColor(Qt::black);
            QCOMPARE(uchar(packet[at]), uchar(expected.red()));
            QCOMPARE(uchar(packet[at + 1]), uchar(expected.green()));
            QCOMPARE(uchar(packet[at + 2]), uchar(expected.blue()));
        }
    }

    void streamPacketsInPlace_data()
    {
        QTest::addColumn<int>("ledCount");
        QTest::addColumn<int>("known");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one LED") << 1 << 1;
        QTest::newRow("a packet and one LED") << 19 << 19;
        QTest::newRow("the key grid") << 132 << 132;
        QTest::newRow("side bar longer than its colours") << 45 << 20;
        QTest::newRow("side bar shorter than its colours") << 33 << 60;
        QTest::newRow("no colours") << 41 << 0;
    }

    // The stream's frames are built a packet at a time in place: each
    // packet's bytes are those the lists give, and LEDs past the colours
    // there are go black; nothing is written past a packet's own bytes.
    void streamPacketsInPlace()
    {
        QFETCH(int, ledCount);
        QFETCH(int, known);
        // At least one colour is built so constData points at a real element even when known is 0.
        // known is passed on its own, so the list's length doesn't count.
        const QVector<QColor> colours = mixedColours(std::max(known, 1));
        QVector<QColor> padded(ledCount, QColor(Qt::black));
        std::copy_n(colours.begin(), std::min(known, ledCount), padded.begin());
        const QVector<QByteArray> expected = DLightStreamReport::packetPayloads(padded);
        QCOMPARE(DLightStreamReport::packetCount(ledCount), expected.size());
        for (int p = 0; p < expected.size(); ++p) {
            // 62 bytes filled with 0x5a, 8 more than a full packet, so any write past the size
            // packetBytes returns leaves a byte that is not 0x5a.
            QByteArray bytes(3 * 18 + 8, '\x5a');
            const int size = DLightStreamReport::packetBytes(colours.constData(), known, ledCount, p,
                                                             reinterpret_cast<uint8_t*>(bytes.data()));
            QCOMPARE(bytes.left(size), expected[p]);
            QCOMPARE(bytes.mid(size), QByteArray(bytes.size() - size, '\x5a'));
        }
    }

    // Cell 0 must land at report byte 6 of packet 0, and cell 131 at byte 6 + 15 = 21 of packet 7.
    // Packet 7's 18 bytes end at 24, and bytes 24 .. 63 must be zero.
    void firstAndLastCellPlaces()
    {
        QVector<QColor> colours = caps(132);
        colours[0] = QColor(255, 0, 0);
        colours[131] = QColor(1, 2, 3);
        const QVector<QByteArray> packets = DCustomLightReport::packetPayloads(colours);
        const QByteArray first = bytesOf(DCustomLightReport::build(1, 0, packets[0]));
        const QByteArray last = bytesOf(DCustomLightReport::build(1, 7, packets[7]));
        QCOMPARE(first.mid(6, 3), QByteArray("\xFF\x00\x00", 3));
        QCOMPARE(last.mid(21, 3), QByteArray("\x01\x02\x03", 3));
        QCOMPARE(last.mid(24), QByteArray(40, '\0'));
    }
};

ORVANE_TEST_MAIN(tst_lightReports)
#include "tst_lightReports.moc"
