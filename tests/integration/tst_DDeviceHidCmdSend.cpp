/*
 * Calls each of DDeviceHidCmdSend's report builders against a simulated OV68M keyboard and
 * compares the one report it sends byte for byte. The same rows run again with the device closed,
 * where nothing may be sent and the builder must log its own failure line. Each row carries a
 * Builder, a callable that makes one call on the sender and is declared as a metatype so it can be
 * a data column. init and cleanup make a fresh simulator and opened keyboard for every row, so
 * reports received in one row never count in the next.
 */
#include "support/TestMain.h"

#include "hid/DDeviceHidCmdSend.h"
#include "hid/MainHidInterFace.h"
#include "support/OpenedKeyboard.h"
#include "support/ReportBytes.h"
#include "support/ReportSink.h"
#include "support/SimulatorHarness.h"

#include <functional>
#include <memory>

using Builder = std::function<void(DDeviceHidCmdSend&)>;
Q_DECLARE_METATYPE(Builder)

using namespace ReportBytes;

namespace {

// "01 13 00 ..." with the bytes given at their positions; the rest 0.
QByteArray report(std::initializer_list<std::pair<int, int>> bytes)
{
    // Starts from a report whose byte 0 is 0x01, the builders' marker, and sets the given bytes
    // over it; every other byte stays 0.
    return reportWith(bytes, reportWith({{0, 0x01}}));
}

const uchar kKeyBytes[8] = {0x02, 0x00, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09};

// Byte i is 0xA0 + i, so each copied byte shows where it came from: byte 6 is 0xA6 and byte 18 is
// 0xB2.
QByteArray fullKeyInput()
{
    QByteArray in(64, '\0');
    for (int i = 0; i < 64; ++i)
        in[i] = char(0xA0 + i);
    return in;
}

} // namespace

class tst_DDeviceHidCmdSend : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimulatorHarness> m_sim;
    // The opened keyboard uses the simulator, so cleanup resets it before the simulator.
    std::unique_ptr<OpenedKeyboard> m_opened;

    // The builder reports (byte 0 = 0x01) the keyboard received so far.
    QList<QByteArray> builderReports() const
    {
        return receivedBytesWhere(*m_opened->keyboard(), [](const auto& r) { return r[0] == 0x01; });
    }

    // Shared by both data functions, so each row is checked for its bytes on an open keyboard and
    // for its log line on a closed one.
    static void addBuilderRows()
    {
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("failureLine");

        const QByteArray input = fullKeyInput();
        // Only bytes 6 to 18 of the 64-byte input are copied; from byte 19 on the expected report
        // stays 0.
        QByteArray fullEcho = report({{1, 0x04}, {5, 0x15}});
        for (int i = 6; i <= 18; ++i)
            fullEcho[i] = input[i];
        QByteArray keyEcho = report({{1, 0x03}, {5, 9}});
        for (int i = 0; i < 8; ++i)
            keyEcho[6 + i] = char(kKeyBytes[i]);
        // The 32 serial characters fill bytes 6 to 37; the short serial keeps byte 5 at 0x20 and
        // leaves everything after its five characters at 0.
        QByteArray serial = report({{1, 0x15}, {5, 0x20}});
        const QByteArray sn = "0123456789abcdef0123456789ABCDEF";
        for (int i = 0; i < 32; ++i)
            serial[6 + i] = sn[i];
        QByteArray shortSerial = report({{1, 0x15}, {5, 0x20}});
        for (int i = 0; i < 5; ++i)
            shortSerial[6 + i] = "ab12Z"[i];

        const QString keyFailure = "USB serial port [Write Key] Failed ...";
        const QString sensitivityFailure = "USB serial port [Query Keyboard Sensitivity] Failed ...";
        QTest::newRow("writeSerialNumber 32") << Builder([sn](DDeviceHidCmdSend& b) {
            QCOMPARE(b.writeSerialNumber(QString::fromLatin1(sn)), QString::fromLatin1(sn));
        }) << serial << "USB serial port [Write SN] Failed ...";
        // Thirty-five characters give the same report as the 32-character row, since only the
        // first 32 are sent.
        QTest::newRow("writeSerialNumber cut at 32")
            << Builder([sn](DDeviceHidCmdSend& b) { b.writeSerialNumber(QString::fromLatin1(sn) + "XYZ"); }) << serial
            << "USB serial port [Write SN] Failed ...";
        QTest::newRow("writeSerialNumber short") << Builder([](DDeviceHidCmdSend& b) { b.writeSerialNumber("ab12Z"); })
                                                 << shortSerial << "USB serial port [Write SN] Failed ...";
        QTest::newRow("writeKeyboardReport")
            << Builder([](DDeviceHidCmdSend& b) { b.writeKeyboardReport(kKeyBytes); }) << keyEcho << keyFailure;
        QTest::newRow("writeFullKeyReport copies 6..18 only") << Builder([input](DDeviceHidCmdSend& b) {
            b.writeFullKeyReport(reinterpret_cast<const uchar*>(input.constData()));
        }) << fullEcho << keyFailure;
        QTest::newRow("inquireSideLightModeList")
            << Builder([](DDeviceHidCmdSend& b) { b.inquireSideLightModeList(); }) << report({{1, 0x01}})
            << "---------- *** Inquire [Side Light Mode] Failed *** ----------";
        QTest::newRow("inquireKeyboardLightConfig")
            << Builder([](DDeviceHidCmdSend& b) { b.inquireKeyboardLightConfig(); }) << report({{1, 0x06}, {2, 1}})
            << "---------- *** Inquire [Keyboard Light Config] Failed *** ----------";
        QTest::newRow("inquireSideLightConfig")
            << Builder([](DDeviceHidCmdSend& b) { b.inquireSideLightConfig(); }) << report({{1, 0x07}, {2, 1}})
            << "---------- *** Inquire [Side Light Config] Failed *** ----------";
        QTest::newRow("inquireLightModeList")
            << Builder([](DDeviceHidCmdSend& b) { b.inquireLightModeList(); }) << report({{1, 0x09}})
            << "---------- *** Inquire [Light Mode] Failed *** ----------";
        QTest::newRow("checkLayoutSupportCustom")
            << Builder([](DDeviceHidCmdSend& b) { b.checkLayoutSupportCustom(); }) << report({{1, 0x0D}})
            << "USB serial port [Check keyboard layout is support custom] Failed ...";
        QTest::newRow("resetKeyboard") << Builder([](DDeviceHidCmdSend& b) { b.resetKeyboard(); })
                                       << report({{1, 0x13}, {5, 1}, {6, 1}})
                                       << "---------- *** [Reset] Failed *** ----------";
        // Each time goes out as a big-endian pair: 600 = 0x0258 in bytes 9 and 10, and 1800 =
        // 0x0708 in bytes 11 and 12.
        QTest::newRow("setSleepTime 600 1800 0")
            << Builder([](DDeviceHidCmdSend& b) { b.setSleepTime(600, 1800, 0); })
            << report({{1, 0x13}, {2, 1}, {5, 1}, {9, 0x02}, {10, 0x58}, {11, 0x07}, {12, 0x08}})
            << "---------- *** [Set Sleep time] Failed *** ----------";
        // 200 = 0x00C8 leaves byte 9 at 0, and the third argument, 1, lands in byte 13.
        QTest::newRow("setSleepTime small and prohibited")
            << Builder([](DDeviceHidCmdSend& b) { b.setSleepTime(200, 60, 1); })
            << report({{1, 0x13}, {2, 1}, {5, 1}, {10, 200}, {12, 60}, {13, 1}})
            << "---------- *** [Set Sleep time] Failed *** ----------";
        // 70000 goes out as 0xFFFF in bytes 9 and 10 instead of wrapping to 70000 - 65536 = 4464 =
        // 0x1170, and -5 leaves bytes 11 and 12 at 0.
        QTest::newRow("setSleepTime beyond 16 bits does not wrap")
            << Builder([](DDeviceHidCmdSend& b) { b.setSleepTime(70000, -5, 0); })
            << report({{1, 0x13}, {2, 1}, {5, 1}, {9, 0xFF}, {10, 0xFF}})
            << "---------- *** [Set Sleep time] Failed *** ----------";
        QTest::newRow("checkSleepTime") << Builder([](DDeviceHidCmdSend& b) { b.checkSleepTime(); })
                                        << report({{1, 0x13}, {2, 2}, {5, 1}})
                                        << "---------- *** [Check Sleep time] Failed *** ----------";
        // The three queries share command 0x29 and byte 5 = 0x18, and differ only in byte 6.
        QTest::newRow("querySensitivity") << Builder([](DDeviceHidCmdSend& b) { b.querySensitivity(); })
                                          << report({{1, 0x29}, {5, 0x18}, {6, 0x04}}) << sensitivityFailure;
        QTest::newRow("queryAntiShake") << Builder([](DDeviceHidCmdSend& b) { b.queryAntiShake(); })
                                        << report({{1, 0x29}, {5, 0x18}, {6, 0x0A}}) << sensitivityFailure;
        QTest::newRow("queryRateOfReturn") << Builder([](DDeviceHidCmdSend& b) { b.queryRateOfReturn(); })
                                           << report({{1, 0x29}, {5, 0x18}, {6, 0x09}}) << sensitivityFailure;
    }

private slots:
    void init()
    {
        m_sim = std::make_unique<SimulatorHarness>();
        m_opened = std::make_unique<OpenedKeyboard>(*m_sim, "OV68M", 1);
        QVERIFY(m_opened->isOpen());
    }

    void cleanup()
    {
        m_opened->close();
        m_opened.reset();
        m_sim.reset();
    }

    void buildsEachReportByteForByte_data() { addBuilderRows(); }
    void buildsEachReportByteForByte()
    {
        QFETCH(Builder, build);
        QFETCH(QByteArray, expected);
        DDeviceHidCmdSend sender;
        sender.setHidInterface(m_opened->hid());
        build(sender);
        // Polled, since the report reaches the keyboard only after the call returns; exactly one
        // must arrive.
        QTRY_COMPARE(builderReports().size(), 1);
        QCOMPARE(builderReports().front().toHex(' '), expected.toHex(' '));
    }

    void logsFailureWhenNotOpen_data() { addBuilderRows(); }
    void logsFailureWhenNotOpen()
    {
        QFETCH(Builder, build);
        QFETCH(QString, failureLine);
        m_opened->hid()->closeDevice();
        DDeviceHidCmdSend sender;
        sender.setHidInterface(m_opened->hid());
        // The expected line is swallowed and also required, so the test fails if the builder does
        // not log it.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(failureLine));
        build(sender);
        // Gives a late write time to arrive before the check that none did.
        QTest::qWait(20);
        QVERIFY(builderReports().isEmpty());
    }

    void generatedSerialNumber()
    {
        DDeviceHidCmdSend sender;
        sender.setHidInterface(m_opened->hid());
        const QString first = sender.writeSerialNumber(QString());
        // With an empty serial one is generated: 32 lowercase hex characters.
        QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(first).hasMatch(), qPrintable(first));
        QTRY_COMPARE(builderReports().size(), 1);
        QCOMPARE(builderReports().front().mid(6, 32), first.toLatin1());
        // Byte 38 follows the 32 characters at bytes 6 to 37 and stays zero.
        QCOMPARE(builderReports().front().at(38), '\0');
        // The keyboard keeps what was written.
        QTRY_COMPARE(QString::fromStdString(m_opened->keyboard()->serialNumber()), first);
        // A second generation gives a different serial.
        QVERIFY(sender.writeSerialNumber(QString()) != first);
    }
};

ORVANE_TEST_MAIN(tst_DDeviceHidCmdSend)
#include "tst_DDeviceHidCmdSend.moc"
