// The intervals the keyboard and side effects step at, by the effect speed
// and the speed maximum the keyboard reported: a keyboard of up to four
// speeds reads the short table, the side light only of exactly four, and a
// speed past either end takes the nearest end.
#include "support/TestMain.h"

#include "ui/mainwidget/devicePage/lightDeal/DLightTickInterval.h"

// Each data row is checked against both the keyboard and the side interval with the same maximum
// and speed, so rows whose two columns differ mark where the two tables part.
class tst_lightTickInterval : public QObject
{
    Q_OBJECT

private slots:
    void intervals_data()
    {
        QTest::addColumn<int>("speedMax");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("keyboardMs");
        QTest::addColumn<int>("sideMs");
        QTest::newRow("max 4, slowest") << 4 << 1 << 28 << 28;
        QTest::newRow("max 4, fastest") << 4 << 5 << 8 << 8;
        QTest::newRow("max 4, speed 2") << 4 << 2 << 24 << 24;
        QTest::newRow("max 4, speed 3") << 4 << 3 << 16 << 16;
        QTest::newRow("max 4, speed 4") << 4 << 4 << 12 << 12;
        QTest::newRow("max 9, slowest") << 9 << 1 << 28 << 28;
        QTest::newRow("max 9, speed 2") << 9 << 2 << 26 << 26;
        QTest::newRow("max 9, speed 4") << 9 << 4 << 22 << 22;
        QTest::newRow("max 9, speed 6") << 9 << 6 << 17 << 17;
        QTest::newRow("max 9, speed 8") << 9 << 8 << 12 << 12;
        QTest::newRow("max 9, fastest") << 9 << 10 << 8 << 8;
        // A maximum of 3 gives the keyboard the short table, where speed 4 is 12 ms, while the
        // side light reads the long table, where speed 4 is 22 ms as in the max 9 rows.
        QTest::newRow("max 3, fastest") << 3 << 4 << 12 << 22;
        QTest::newRow("max 3, slowest") << 3 << 1 << 28 << 28;
        // Five is past the short table's limit, so speed 3 reads the long table's 24 ms rather
        // than the short table's 16 ms.
        QTest::newRow("max 5, speed 3") << 5 << 3 << 24 << 24;
        QTest::newRow("speed past the short table") << 4 << 9 << 8 << 8;
        QTest::newRow("speed past the long table") << 12 << 13 << 8 << 8;
        // Speed 0 and negative speeds take the slowest end, 28 ms, on either table.
        QTest::newRow("speed 0") << 9 << 0 << 28 << 28;
        QTest::newRow("speed below 0") << 4 << -3 << 28 << 28;
    }
    void intervals()
    {
        QFETCH(int, speedMax);
        QFETCH(int, speed);
        QFETCH(int, keyboardMs);
        QFETCH(int, sideMs);
        QCOMPARE(DLightTickInterval::keyboard(speedMax, speed), keyboardMs);
        QCOMPARE(DLightTickInterval::side(speedMax, speed), sideMs);
    }

    void clampedToTheShortestAndLongest_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("clamped");
        // The bounds 8 and 28 are the fastest and slowest entries of both tables above.
        QTest::newRow("below the shortest") << 3 << 8;
        QTest::newRow("the shortest") << 8 << 8;
        QTest::newRow("between") << 19 << 19;
        QTest::newRow("the longest") << 28 << 28;
        QTest::newRow("past the longest") << 40 << 28;
    }
    void clampedToTheShortestAndLongest()
    {
        QFETCH(int, ms);
        QFETCH(int, clamped);
        QCOMPARE(DLightTickInterval::clamp(ms), clamped);
    }
};

ORVANE_TEST_MAIN(tst_lightTickInterval)
#include "tst_lightTickInterval.moc"
