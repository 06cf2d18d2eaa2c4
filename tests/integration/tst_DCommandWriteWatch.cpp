// A command followed to its write, as the device page sends the key locks:
// the report reaches the simulated keyboard byte for byte through a real
// I/O thread, and the continuation says whether the keyboard took it; a
// report the queue refused is not sent and its continuation never runs.
#include "support/OpenedKeyboard.h"
#include "support/ReportBytes.h"
#include "support/SimulatorHarness.h"
#include "support/TestMain.h"

#include "hid/DCommandWriteWatch.h"
#include "hid/MainHidInterFace.h"
#include "hid/reports/DLinkReports.h"

using namespace ReportBytes;

namespace {

QList<QByteArray> lockReports(const SimulatedKeyboard& keyboard)
{
    return receivedBytesWhere(keyboard, [](const auto& r) { return r[0] == 0x01 && r[1] == 0x13; });
}

} // namespace

class tst_DCommandWriteWatch : public QObject
{
    Q_OBJECT

private slots:
    // Windows keys, Shift+Tab, Alt+Tab, Alt+F4 go out at bytes 13, 14, 16
    // and 15: the last two swap places on the wire.
    void keyLocksAreTakenByteForByte_data()
    {
        QTest::addColumn<QList<int>>("locks");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("taken");
        const QByteArray windowsAndAltTab = reportWith({{0, 0x01}, {1, 0x13}, {5, 1}, {13, 1}, {16, 1}});
        const QByteArray shiftTabAndAltF4 = reportWith({{0, 0x01}, {1, 0x13}, {5, 1}, {14, 1}, {15, 1}});
        QTest::newRow("Windows keys and Alt+Tab") << QList<int>{1, 0, 1, 0} << windowsAndAltTab << true;
        QTest::newRow("Shift+Tab and Alt+F4") << QList<int>{0, 1, 0, 1} << shiftTabAndAltF4 << true;
        QTest::newRow("refused by the keyboard") << QList<int>{1, 0, 1, 0} << QByteArray() << false;
    }
    void keyLocksAreTakenByteForByte()
    {
        QFETCH(QList<int>, locks);
        QFETCH(QByteArray, expected);
        QFETCH(bool, taken);
        SimulatorHarness sim;
        OpenedKeyboard opened(sim, "OV68M", 1);
        QVERIFY(opened.isOpen());
        if (!taken)
            opened.keyboard()->failCommandWrites(0x13, 1);
        QObject context;
        QList<bool> outcomes;
        const DReportFrame report = DLinkReports::keyLocks(locks[0], locks[1], locks[2], locks[3]);
        QVERIFY(DCommandWriteWatch::send(opened.hid(), report, &context,
                                         [&outcomes](bool written) { outcomes << written; }));
        // Never from inside send().
        QVERIFY(outcomes.isEmpty());
        QTRY_COMPARE(outcomes, QList<bool>{taken});
        const QList<QByteArray> received = lockReports(*opened.keyboard());
        QCOMPARE(received.size(), taken ? 1 : 0);
        if (taken)
            QCOMPARE(received.front().toHex(' '), expected.toHex(' '));
    }

    // Nothing is sent to a closed keyboard or without one, and nobody is
    // told later: the caller knows at once.
    void refusedByTheQueue()
    {
        SimulatorHarness sim;
        OpenedKeyboard opened(sim, "OV68M", 1);
        QVERIFY(opened.isOpen());
        QObject context;
        int outcomes = 0;
        const auto count = [&outcomes](bool) { ++outcomes; };
        QVERIFY(!DCommandWriteWatch::send(nullptr, DLinkReports::keyLocks(1, 1, 1, 1), &context, count));
        opened.hid()->closeDevice();
        QVERIFY(!DCommandWriteWatch::send(opened.hid(), DLinkReports::keyLocks(1, 1, 1, 1), &context, count));
        // Whatever was posted for them has been delivered.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(outcomes, 0);
        QVERIFY(lockReports(*opened.keyboard()).isEmpty());
    }
};

ORVANE_TEST_MAIN(tst_DCommandWriteWatch)
#include "tst_DCommandWriteWatch.moc"
