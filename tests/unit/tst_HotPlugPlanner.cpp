/*
 * Checks the pure decisions DHotPlugPlanner makes while a list of known device paths catches up
 * with the bus. These are: which single path to add or drop next, how many rounds that may take,
 * what to do after each look, whether a newly arrived keyboard is selected, which device replaces
 * a removed one, and how rows are ordered. Steps are written as "+path", "-path" or an empty
 * string, so one string comparison checks them. The refresh test feeds nextStep into
 * nextAfterLook, applies each step and changes the bus part way through, then requires the known
 * paths to end equal to the present ones.
 */
#include "support/TestMain.h"

#include "devices/DHotPlugPlanner.h"

namespace {

// None, or any value the switch does not name, gives the empty string, which the data uses for "no
// step".
QString stepText(const DHotPlugPlanner::Step& s)
{
    switch (s.change) {
    case DHotPlugPlanner::Change::Arrival:
        return "+" + s.path;
    case DHotPlugPlanner::Change::Removal:
        return "-" + s.path;
    case DHotPlugPlanner::Change::None:
        break;
    }
    return QString();
}

// "key:online:24g:model", online and 24g as 1 or 0.
QList<DHotPlugPlanner::Row> rows(const QStringList& texts)
{
    QList<DHotPlugPlanner::Row> result;
    for (const QString& t : texts) {
        const QStringList f = t.split(':');
        // Each text must hold four colon-separated fields; f[3] is read without a size check.
        result.append({f[0], f[1] == "1", f[2] == "1", f[3]});
    }
    return result;
}

} // namespace

class tst_HotPlugPlanner : public QObject
{
    Q_OBJECT

private slots:
    void nextStep_data()
    {
        QTest::addColumn<QStringList>("known");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("step");
        // Order does not count: known b, a against present a, b is no change.
        QTest::newRow("nothing changed") << QStringList{"b", "a"} << QStringList{"a", "b"} << "";
        QTest::newRow("nothing at all") << QStringList{} << QStringList{} << "";
        // Of the new paths c and d, c comes first; b is already known and gives no step.
        QTest::newRow("first new path in ascending order") << QStringList{"b"} << QStringList{"d", "c", "b"} << "+c";
        QTest::newRow("first gone path in ascending order") << QStringList{"z", "y", "x"} << QStringList{"z"} << "-x";
        // When one path is gone and another is new, the removal comes first.
        QTest::newRow("gone before new") << QStringList{"b"} << QStringList{"a"} << "-b";
        QTest::newRow("all gone") << QStringList{"a"} << QStringList{} << "-a";
    }
    void nextStep()
    {
        QFETCH(QStringList, known);
        QFETCH(QStringList, present);
        QFETCH(QString, step);
        QCOMPARE(stepText(DHotPlugPlanner::nextStep(known, present)), step);
    }

    // Applying steps one by one always ends with the known paths equal to
    // the present ones, within the round bound.
    void stepsConverge_data()
    {
        QTest::addColumn<QStringList>("known");
        QTest::addColumn<QStringList>("present");
        QTest::newRow("burst in") << QStringList{} << QStringList{"p3", "p1", "p2", "p5"};
        QTest::newRow("burst out") << QStringList{"p3", "p1", "p2"} << QStringList{};
        QTest::newRow("mixed") << QStringList{"p1", "p2", "p4"} << QStringList{"p2", "p3", "p5", "p6"};
        QTest::newRow("replugged elsewhere") << QStringList{"p1"} << QStringList{"p9"};
    }
    void stepsConverge()
    {
        QFETCH(QStringList, known);
        QFETCH(QStringList, present);
        // The bound is taken from the sizes before any step; for "mixed" that is 3 known and 4
        // present.
        const int bound = DHotPlugPlanner::maxRounds(known.size(), present.size());
        int rounds = 0;
        for (;;) {
            const DHotPlugPlanner::Step s = DHotPlugPlanner::nextStep(known, present);
            if (s.change == DHotPlugPlanner::Change::None)
                break;
            // Each applied step uses one round, and going past the bound fails the row.
            QVERIFY(++rounds <= bound);
            if (s.change == DHotPlugPlanner::Change::Arrival) {
                // An arrival is never a path already known. A removal must name a known path, so
                // removeOne returning false fails the row.
                QVERIFY(!known.contains(s.path));
                known << s.path;
            } else {
                QVERIFY(known.removeOne(s.path));
            }
        }
        // Sorted before comparing because arrivals are appended at the end.
        known.sort();
        present.sort();
        QCOMPARE(known, present);
    }

    void nextAfterLook_data()
    {
        QTest::addColumn<bool>("changeFound");
        QTest::addColumn<int>("roundsDone");
        QTest::addColumn<int>("maxRounds");
        QTest::addColumn<bool>("notices");
        QTest::addColumn<int>("next");
        using N = DHotPlugPlanner::Next;
        // No change found means Finish, whatever the rounds or notices.
        QTest::newRow("list matches") << false << 3 << 10 << false << int(N::Finish);
        QTest::newRow("list matches, rounds used up, notices came") << false << 10 << 10 << true << int(N::Finish);
        // A change with 9 of 10 rounds done is still applied. At 10 of 10, the notices decide
        // between counting again and giving up.
        QTest::newRow("change, rounds left") << true << 9 << 10 << false << int(N::Apply);
        QTest::newRow("change, rounds left, notices came") << true << 0 << 10 << true << int(N::Apply);
        QTest::newRow("rounds used up, notices came") << true << 10 << 10 << true << int(N::CountRoundsAgain);
        QTest::newRow("rounds used up without a notice") << true << 10 << 10 << false << int(N::GiveUp);
    }
    void nextAfterLook()
    {
        QFETCH(bool, changeFound);
        QFETCH(int, roundsDone);
        QFETCH(int, maxRounds);
        QFETCH(bool, notices);
        QFETCH(int, next);
        QCOMPARE(int(DHotPlugPlanner::nextAfterLook(changeFound, roundsDone, maxRounds, notices)), next);
    }

    // A refresh run the way the page runs it, while the bus changes under
    // it after some rounds: keyboards plugged in, and all of them pulled
    // out again (with their notices) while the last ones load. It ends
    // with the known paths equal to the present ones.
    void refreshFollowsTheBusAfterItsRoundsWereCounted_data()
    {
        QTest::addColumn<QStringList>("known");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<int>("changesAfterRound");
        QTest::addColumn<QStringList>("presentThen");
        const QStringList six{"p1", "p2", "p3", "p4", "p5", "p6"};
        QTest::newRow("six in, all out during the last load") << QStringList{} << six << 6 << QStringList{};
        QTest::newRow("six in, all out half way") << QStringList{} << six << 3 << QStringList{};
        QTest::newRow("six out, six others in at the end")
            << six << QStringList{} << 6 << QStringList{"q1", "q2", "q3", "q4", "q5", "q6"};
    }
    void refreshFollowsTheBusAfterItsRoundsWereCounted()
    {
        QFETCH(QStringList, known);
        QFETCH(QStringList, present);
        QFETCH(int, changesAfterRound);
        QFETCH(QStringList, presentThen);
        // roundsDone counts steps since the bound was last taken, and applied counts every step.
        // notices records that the bus changed after that bound was taken.
        int roundsDone = 0;
        int applied = 0;
        int maxRounds = DHotPlugPlanner::maxRounds(known.size(), present.size());
        bool notices = false;
        for (;;) {
            const DHotPlugPlanner::Step s = DHotPlugPlanner::nextStep(known, present);
            const DHotPlugPlanner::Next next =
                DHotPlugPlanner::nextAfterLook(s.change != DHotPlugPlanner::Change::None, roundsDone, maxRounds, notices);
            // Every bus change here comes with a notice, so the loop must never give up.
            QVERIFY(next != DHotPlugPlanner::Next::GiveUp);
            if (next == DHotPlugPlanner::Next::Finish)
                break;
            // Counting again clears the notice and takes a new bound from the current sizes. A bus
            // that changed after the rounds were counted then gets enough rounds to be followed.
            if (next == DHotPlugPlanner::Next::CountRoundsAgain) {
                notices = false;
                roundsDone = 0;
                maxRounds = DHotPlugPlanner::maxRounds(known.size(), present.size());
            }
            ++roundsDone;
            if (s.change == DHotPlugPlanner::Change::Arrival)
                known << s.path;
            else
                QVERIFY(known.removeOne(s.path));
            // Fires once, after the given number of applied steps. For "six in, all out half way",
            // the bus empties after the arrivals of p1, p2 and p3, and three removals follow.
            if (++applied == changesAfterRound) {
                present = presentThen;
                notices = true;
            }
            // A hard stop at 100 steps turns a refresh that never ends into a failure rather than
            // a hang.
            QVERIFY2(applied < 100, "the refresh does not end");
        }
        known.sort();
        present.sort();
        QCOMPARE(known, present);
        // The known list must match the bus as it was last changed, not as it was at the start.
        QCOMPARE(present, presentThen);
    }

    void selectsArrival_data()
    {
        QTest::addColumn<int>("presentCount");
        QTest::addColumn<bool>("is24G");
        QTest::addColumn<bool>("anySelected");
        QTest::addColumn<bool>("selects");
        QTest::newRow("only cable keyboard") << 1 << false << false << true;
        // A cable keyboard alone on the bus is selected, even while something else is still
        // selected.
        QTest::newRow("only one, though something is still selected") << 1 << false << true << true;
        // A second cable is selected only when nothing is selected.
        QTest::newRow("second cable, one selected") << 2 << false << true << false;
        QTest::newRow("second cable, none selected") << 2 << false << false << true;
        // In these rows a receiver is not selected on arrival, whatever the count.
        QTest::newRow("receiver alone") << 1 << true << false << false;
        QTest::newRow("receiver, none selected") << 3 << true << false << false;
    }
    void selectsArrival()
    {
        QFETCH(int, presentCount);
        QFETCH(bool, is24G);
        QFETCH(bool, anySelected);
        QFETCH(bool, selects);
        QCOMPARE(DHotPlugPlanner::selectsArrival(presentCount, is24G, anySelected), selects);
    }

    void replacement_data()
    {
        QTest::addColumn<QStringList>("candidates"); // "path:24g"
        QTest::addColumn<QStringList>("states"); // "path:state"
        QTest::addColumn<QString>("chosen");
        // Candidates are tried in path order, so b comes before c.
        QTest::newRow("first cable by path") << QStringList{"c:0", "b:0"} << QStringList{} << "b";
        // State 0 is the one the row names call connected. Receiver a sorts before cable z and is
        // taken.
        QTest::newRow("connected receiver before later cable")
            << QStringList{"z:0", "a:1"} << QStringList{"a:0"} << "a";
        QTest::newRow("unconnected receiver skipped") << QStringList{"a:1", "b:0"} << QStringList{"a:1"} << "b";
        // A receiver absent from the state map is skipped like an unconnected one. With nothing
        // else left, the answer is empty.
        QTest::newRow("receiver without a state yet") << QStringList{"a:1"} << QStringList{} << "";
        QTest::newRow("only unconnected receivers") << QStringList{"a:1", "b:1"} << QStringList{"a:2", "b:1"} << "";
        QTest::newRow("none left") << QStringList{} << QStringList{} << "";
    }
    void replacement()
    {
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, states);
        QFETCH(QString, chosen);
        QList<DHotPlugPlanner::Candidate> list;
        // Each text is split at the colon: the path, then "1" for a receiver.
        for (const QString& c : candidates)
            list.append({c.section(':', 0, 0), c.section(':', 1, 1) == "1"});
        QMap<QString, int> map;
        for (const QString& s : states)
            map.insert(s.section(':', 0, 0), s.section(':', 1, 1).toInt());
        QCOMPARE(DHotPlugPlanner::replacementAfterRemoval(list, map), chosen);
    }

    void rowOrder_data()
    {
        QTest::addColumn<QStringList>("rowTexts");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("order");
        // The selected row comes first, then online cables, then online receivers, then offline
        // rows. Here p3 is selected, p2 is a cable, p1 a receiver and OV98 offline.
        QTest::newRow("selected first, then cable, receiver, offline")
            << QStringList{"OV98:0:0:OV98", "p1:1:1:OV68M", "p2:1:0:OV82M", "p3:1:0:OV61M"} << "p3"
            << QStringList{"p3", "p2", "p1", "OV98"};
        // Rows of the selected row's model, compared without case, are dropped. ov68m and Ov68M
        // go, while OV68M stays because it is the selection itself.
        QTest::newRow("same model as the selected one is left out, in any case")
            << QStringList{"p1:1:0:ov68m", "p2:1:0:OV68M", "p3:1:1:Ov68M", "p4:1:0:OV82M"} << "p2"
            << QStringList{"p2", "p4"};
        // With nothing selected, cables are sorted by key: p0 comes before p1 even though p1 is
        // listed first.
        QTest::newRow("nothing selected")
            << QStringList{"OV61M:0:0:OV61M", "p2:1:1:OV68M", "p1:1:0:OV82M", "p0:1:0:OV82M"} << ""
            << QStringList{"p0", "p1", "p2", "OV61M"};
        QTest::newRow("offline rows keep their key order")
            << QStringList{"OV98:0:0:OV98", "OV61M:0:0:OV61M", "OV68M:0:0:OV68M"} << ""
            << QStringList{"OV61M", "OV68M", "OV98"};
        // A selection that names no row changes nothing.
        QTest::newRow("selection not among the rows")
            << QStringList{"p1:1:0:A", "p2:1:0:A"} << "gone" << QStringList{"p1", "p2"};
    }
    void rowOrder()
    {
        QFETCH(QStringList, rowTexts);
        QFETCH(QString, selected);
        QFETCH(QStringList, order);
        QCOMPARE(DHotPlugPlanner::rowOrder(rows(rowTexts), selected), order);
    }
};

ORVANE_TEST_MAIN(tst_HotPlugPlanner)
#include "tst_HotPlugPlanner.moc"
