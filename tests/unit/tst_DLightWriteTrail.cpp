// Which light a part goes back to once the keyboard answered every light
// report on its way: the last one of the part it took, or what it showed
// before, and only when the part's last report was refused.
#include "support/TestMain.h"

#include "hid/DLightWriteTrail.h"

namespace {

const DLightWriteTrail::Place kProfile{"layer.xml", 1};

// A setting of `part` told apart by its brightness.
colorInfoData light(int part, int brightness)
{
    colorInfoData record{};
    record.lightPart = part;
    record.ledType = 2;
    record.ledBrightness = brightness;
    return record;
}

// What to put back, as "part:brightness" ("part:-" for a setting not known).
QStringList putBacks(const QVector<DLightWriteTrail::PutBack>& list)
{
    QStringList shown;
    for (const DLightWriteTrail::PutBack& putBack : list)
        shown << QStringLiteral("%1:%2")
                     .arg(putBack.part)
                     .arg(putBack.held ? QString::number(putBack.held->ledBrightness) : QStringLiteral("-"));
    return shown;
}

} // namespace

class tst_DLightWriteTrail : public QObject
{
    Q_OBJECT

private slots:
    // Reports 1 to 4 of the keys (brightness 11 to 14) over what showed
    // brightness 10, answered in order with the outcomes given.
    void endsOnTheLastReport_data()
    {
        QTest::addColumn<QList<bool>>("taken");
        QTest::addColumn<QStringList>("putBack");
        QTest::newRow("all taken") << QList<bool>{true, true, true, true} << QStringList{};
        QTest::newRow("last refused") << QList<bool>{true, true, true, false} << QStringList{"0:13"};
        QTest::newRow("a middle one refused") << QList<bool>{true, false, true, true} << QStringList{};
        QTest::newRow("all refused") << QList<bool>{false, false, false, false} << QStringList{"0:10"};
        QTest::newRow("only the first taken") << QList<bool>{true, false, false, false} << QStringList{"0:11"};
    }
    void endsOnTheLastReport()
    {
        QFETCH(QList<bool>, taken);
        QFETCH(QStringList, putBack);
        DLightWriteTrail trail;
        QVERIFY(trail.startsPart(0, kProfile));
        for (int write = 1; write <= 4; ++write) {
            trail.sent(quint64(write), light(0, 10 + write), light(0, 10), kProfile);
            QVERIFY(!trail.startsPart(0, kProfile));
        }
        for (int write = 1; write <= 4; ++write) {
            const auto ended = trail.answered(quint64(write), taken[write - 1]);
            // Nothing is decided while a report is still on its way.
            QCOMPARE(ended.has_value(), write == 4);
            if (ended)
                QCOMPARE(putBacks(*ended), putBack);
        }
        // The next report starts afresh.
        QVERIFY(trail.startsPart(0, kProfile));
    }

    // An answer that comes late to an earlier report does not take the
    // place of a later one the keyboard took.
    void aLateAnswerDoesNotUndoALaterOne()
    {
        DLightWriteTrail trail;
        trail.sent(1, light(0, 11), light(0, 10), kProfile);
        trail.sent(2, light(0, 12), std::nullopt, kProfile);
        trail.sent(3, light(0, 13), std::nullopt, kProfile);
        QVERIFY(!trail.answered(2, true));
        QVERIFY(!trail.answered(1, true));
        const auto ended = trail.answered(3, false);
        QVERIFY(ended);
        QCOMPARE(putBacks(*ended), QStringList{"0:12"});
    }

    // The keys and the side light go their own ways; a report of another
    // profile starts its part again from what that one showed.
    void partsAndProfiles()
    {
        DLightWriteTrail trail;
        trail.sent(1, light(0, 11), light(0, 10), kProfile);
        trail.sent(2, light(1, 21), light(1, 20), kProfile);
        QVERIFY(trail.startsPart(0, {"layer.xml", 2}));
        trail.sent(3, light(0, 31), light(0, 30), {"layer.xml", 2});
        QVERIFY(!trail.answered(1, true));
        QVERIFY(!trail.answered(2, false));
        const auto ended = trail.answered(3, false);
        QVERIFY(ended);
        QCOMPARE(putBacks(*ended), (QStringList{"0:30", "1:20"}));
        QCOMPARE(ended->first().place, (DLightWriteTrail::Place{"layer.xml", 2}));
        QCOMPARE(ended->last().place, kProfile);
    }

    // What the part showed may not be known; an answer to a report the
    // trail never had says nothing.
    void unknownSettingAndUnknownReport()
    {
        DLightWriteTrail trail;
        QVERIFY(!trail.answered(7, false));
        trail.sent(1, light(0, 11), std::nullopt, kProfile);
        QVERIFY(!trail.answered(7, false));
        const auto ended = trail.answered(1, false);
        QVERIFY(ended);
        QCOMPARE(putBacks(*ended), QStringList{"0:-"});
    }
};

ORVANE_TEST_MAIN(tst_DLightWriteTrail)
#include "tst_DLightWriteTrail.moc"
