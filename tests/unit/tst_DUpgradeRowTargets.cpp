/*
 * Checks DUpgradeRowTargets::plan. Given the upgrade rows on screen and the keyboards and
 * bootloaders now attached, plan tells each row which device it now stands for and lists the
 * bootloaders no row takes. Devices come from three helpers that differ only in the third field
 * and the serial number. A row pairs a device with a flag that the data sets only on rows made
 * from a bootloader. plan returns one target per row, in row order, each with a kind and a path,
 * and the test writes them in the compact Targets form to compare them.
 */
#include "support/TestMain.h"

#include "devices/DUpgradeRowTargets.h"

using Device = DUpgradeRowTargets::Device;
using Row = DUpgradeRowTargets::Row;
using Kind = DUpgradeRowTargets::Kind;
using Devices = QList<Device>;
using Rows = QList<Row>;
// Per row: "k:<path>" a keyboard, "b:<path>" a bootloader, "-" nothing.
using Targets = QStringList;

// Lets Device and Row, and so the Devices and Rows lists, be held in QTest data columns.
Q_DECLARE_METATYPE(Device)
Q_DECLARE_METATYPE(Row)

namespace {

// A keyboard on the cable: the third field is false, and the serial is empty unless one is given.
Device cable(const char* path, const char* model = "OV68M", const char* serial = "")
{
    return {QLatin1String(path), QLatin1String(model), false, QLatin1String(serial)};
}

// Same as cable, but the third field is true; the data rows call this the other connection.
Device receiver(const char* path, const char* model = "OV68M", const char* serial = "")
{
    return {QLatin1String(path), QLatin1String(model), true, QLatin1String(serial)};
}

// Always has a null serial; the data rows match bootloaders to rows by model.
Device bootloader(const char* path, const char* model = "OV68M")
{
    return {QLatin1String(path), QLatin1String(model), false, QString()};
}

} // namespace

class tst_DUpgradeRowTargets : public QObject
{
    Q_OBJECT

private slots:
    void plan_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<Devices>("keyboards");
        QTest::addColumn<Devices>("bootloaders");
        QTest::addColumn<Targets>("targets");
        QTest::addColumn<QStringList>("newBootloaders");

        QTest::newRow("still there") << Rows{{cable("a"), false}} << Devices{cable("a"), cable("b")} << Devices{}
                                     << Targets{"k:a"} << QStringList{};
        // Row a's keyboard is gone from path a, but one with the same model and serial S1 sits at
        // b, so the row follows it there.
        QTest::newRow("re-plugged at a new path")
            << Rows{{cable("a", "OV68M", "S1"), false}} << Devices{cable("b", "OV68M", "S1")} << Devices{}
            << Targets{"k:b"} << QStringList{};
        // b and c are both the same model on the cable. c wins because its serial matches the
        // row's S2, even though b is listed first.
        QTest::newRow("the one with its serial number first")
            << Rows{{cable("a", "OV68M", "S2"), false}} << Devices{cable("b", "OV68M", "S1"), cable("c", "OV68M", "S2")}
            << Devices{} << Targets{"k:c"} << QStringList{};
        // Row b still has its own path, so row a takes c rather than b, even though b is listed
        // first.
        QTest::newRow("not one another row holds")
            << Rows{{cable("a"), false}, {cable("b"), false}} << Devices{cable("b"), cable("c")} << Devices{}
            << Targets{"k:c", "k:b"} << QStringList{};
        // A receiver is not taken for a cable row, so the row gets no target.
        QTest::newRow("not the other connection")
            << Rows{{cable("a"), false}} << Devices{receiver("b")} << Devices{} << Targets{"-"} << QStringList{};
        QTest::newRow("not another model")
            << Rows{{cable("a"), false}} << Devices{cable("b", "OV61M")} << Devices{} << Targets{"-"} << QStringList{};
        // With its keyboard gone and a bootloader of its model present, the row follows the
        // keyboard into that bootloader.
        QTest::newRow("gone into its bootloader")
            << Rows{{cable("a"), false}} << Devices{} << Devices{bootloader("x")} << Targets{"b:x"} << QStringList{};
        // A row made from a bootloader takes a keyboard of its model, whether on the cable or a
        // receiver.
        QTest::newRow("back from its bootloader, either connection")
            << Rows{{bootloader("x"), true}} << Devices{receiver("b")} << Devices{} << Targets{"k:b"} << QStringList{};
        QTest::newRow("a bootloader of another model gets a row of its own")
            << Rows{{cable("a"), false}} << Devices{} << Devices{bootloader("x", "OV61M")} << Targets{"-"}
            << QStringList{"x"};
        // Row a found its keyboard, so both bootloaders are new and are listed in the order given.
        QTest::newRow("a bootloader no row stands for")
            << Rows{{cable("a"), false}} << Devices{cable("a")} << Devices{bootloader("x"), bootloader("y")}
            << Targets{"k:a"} << QStringList{"x", "y"};
        // A bootloader row whose bootloader is still present stays on it, even though a matching
        // keyboard is attached.
        QTest::newRow("bootloader row keeps its bootloader")
            << Rows{{bootloader("x"), true}} << Devices{cable("b")} << Devices{bootloader("x")} << Targets{"b:x"}
            << QStringList{};
    }
    void plan()
    {
        QFETCH(Rows, rows);
        QFETCH(Devices, keyboards);
        QFETCH(Devices, bootloaders);
        QFETCH(Targets, targets);
        QFETCH(QStringList, newBootloaders);
        const DUpgradeRowTargets::Plan plan = DUpgradeRowTargets::plan(rows, keyboards, bootloaders);
        Targets got;
        // Each target becomes "-", "k:path" or "b:path", the same form as the expected Targets.
        // One QCOMPARE then checks kinds, paths and order together.
        for (const DUpgradeRowTargets::Target& target : plan.rows) {
            if (target.kind == Kind::None)
                got << QStringLiteral("-");
            else
                got << (target.kind == Kind::Keyboard ? QStringLiteral("k:") : QStringLiteral("b:")) + target.path;
        }
        QCOMPARE(got, targets);
        QCOMPARE(plan.newBootloaders, newBootloaders);
    }
};

ORVANE_TEST_MAIN(tst_DUpgradeRowTargets)
#include "tst_DUpgradeRowTargets.moc"
