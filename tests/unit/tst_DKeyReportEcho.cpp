// The key-report echo: which keys changed between two keyboard reports, how
// the echo report follows keys, and which combinations the lock filter
// takes out of it.
#include "support/TestMain.h"

#include "hid/DKeyReportEcho.h"
#include "sdk/include/orvanesdk_xml.h"

#include <cstring>

using KeyReport = DKeyReportEcho::KeyReport;
using Changes = QList<DKeyReportEcho::KeyChange>;
using Reports = QList<KeyReport>;
// Registering these types lets a single report and a list of reports serve as QTest data columns
// read back with QFETCH.
Q_DECLARE_METATYPE(KeyReport)
Q_DECLARE_METATYPE(Reports)

namespace {

// Writes each change as '+' for a press or '-' for a release, followed by its usage, joined by
// spaces. An empty list gives an empty string, which is what the "" entries in changes_data stand
// for.
QString describe(const Changes& changes)
{
    QStringList parts;
    for (const auto& c : changes)
        parts << QStringLiteral("%1%2").arg(c.pressed ? '+' : '-').arg(c.usage);
    return parts.join(' ');
}

// Writes each byte in hex without padding, so zero shows as "0" and 0x2B as "2b", the form used in
// the expected echo strings.
QString describe(const KeyReport& report)
{
    QStringList parts;
    for (uint8_t byte : report)
        parts << QString::number(byte, 16);
    return parts.join(' ');
}

// Locks given as "altTab altF4 shiftTab windows", each "1" or "0".
functionLockInfo lockSet(const char* altTab, const char* altF4, const char* shiftTab, const char* windows)
{
    // The value-initialization zeroes every field before the four lock texts are copied in.
    functionLockInfo info{};
    std::strcpy(info.altTab, altTab);
    std::strcpy(info.altF4, altF4);
    std::strcpy(info.shiftTab, shiftTab);
    std::strcpy(info.windowsKey, windows);
    return info;
}

// Feeds a report the way the link does: every change goes to the echo.
void follow(DKeyReportEcho& echo, const KeyReport& report)
{
    // The echo report is rebuilt from the changes through setKeyState rather than copied from the
    // input. Slot order in the echo therefore follows press order, which the lock and release
    // tests depend on.
    for (const auto& change : echo.takeReport(report))
        echo.setKeyState(change.usage, change.pressed);
}

} // namespace

// Registered so that a lock set can be a data column of locks_data.
Q_DECLARE_METATYPE(functionLockInfo)

class tst_DKeyReportEcho : public QObject
{
    Q_OBJECT

private slots:
    // A mask with exactly one bit of the low byte maps to a modifier usage in bit order, so bit 0
    // gives 224 and bit 7 gives 231. No bit, several bits, or a bit above the byte all expect -1.
    void modifierUsage_data()
    {
        QTest::addColumn<unsigned>("mask");
        QTest::addColumn<int>("usage");
        const int usages[] = {224, 225, 226, 227, 228, 229, 230, 231};
        for (int bit = 0; bit < 8; ++bit)
            QTest::addRow("bit %d", bit) << (1u << bit) << usages[bit];
        QTest::newRow("none") << 0u << -1;
        QTest::newRow("two bits") << 0x03u << -1;
        QTest::newRow("all bits") << 0xFFu << -1;
        QTest::newRow("beyond a byte") << 0x100u << -1;
    }

    void modifierUsage()
    {
        QFETCH(unsigned, mask);
        QFETCH(int, usage);
        QCOMPARE(DKeyReportEcho::modifierUsage(mask), usage);
    }

    // The reports go in order to one echo. Each entry of changes is the described change list
    // expected from the report at the same index.
    void changes_data()
    {
        QTest::addColumn<Reports>("reports");
        QTest::addColumn<QStringList>("changes");

        QTest::newRow("a key down and up")
            << Reports{{0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 4, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}}
            << QStringList{"", "+4", "-4"};
        // Mask 0x03 sets bits 0 and 1. They come out as +224 and +225, ahead of the key +5 from
        // byte 2.
        QTest::newRow("modifiers in bit order before keys")
            << Reports{{0x03, 0, 5, 0, 0, 0, 0, 0}} << QStringList{"+224 +225 +5"};
        // The same three keys in other slots give no change, so keys are compared as a set and not
        // slot by slot.
        QTest::newRow("only the order changed")
            << Reports{{0, 0, 4, 5, 6, 0, 0, 0}, {0, 0, 6, 4, 5, 0, 0, 0}} << QStringList{"+4 +5 +6", ""};
        // Going from 0x01 with key 4 to 0x02 with key 5 lists the new presses +225 +5 before the
        // releases -224 -4.
        QTest::newRow("downs before ups") << Reports{{0x01, 0, 4, 0, 0, 0, 0, 0}, {0x02, 0, 5, 0, 0, 0, 0, 0}}
                                          << QStringList{"+224 +4", "+225 +5 -224 -4"};
        // A 9 in byte 1 gives no change, so only byte 0 and bytes 2 to 7 are read as keys.
        QTest::newRow("reserved byte is not a key") << Reports{{0, 9, 0, 0, 0, 0, 0, 0}} << QStringList{""};
    }

    void changes()
    {
        QFETCH(Reports, reports);
        QFETCH(QStringList, changes);
        DKeyReportEcho echo;
        QStringList seen;
        for (const KeyReport& r : reports) {
            // takeReport is called twice per report; the second call checks that the first one
            // kept the report as the previous one.
            seen << describe(echo.takeReport(r));
            // The report became the previous one: given again, nothing changed.
            QCOMPARE(describe(echo.takeReport(r)), QString());
        }
        QCOMPARE(seen, changes);
    }

    void setKeyState()
    {
        // Each pressed key takes the next free slot, so where a key lands
        // shows how many slots the echo holds.
        DKeyReportEcho echo;
        for (int usage : {4, 0x2B, 5})
            echo.setKeyState(usage, true);
        // Usage 226 is bit 2 in modifierUsage_data, so pressing it puts 0x04 in byte 0 instead of
        // taking a key slot.
        echo.setKeyState(226, true);
        QCOMPARE(describe(echo.echoReport()), QStringLiteral("4 0 4 2b 5 0 0 0"));

        echo.setKeyState(0x2B, false);
        // Releasing 0x2B closes the gap: 5 moves from byte 4 to byte 3.
        QCOMPARE(describe(echo.echoReport()), QStringLiteral("4 0 4 5 0 0 0 0"));

        // A release of a key that is not there changes nothing, nor does usage 0.
        echo.setKeyState(0x2B, false);
        echo.setKeyState(0, true);
        QCOMPARE(describe(echo.echoReport()), QStringLiteral("4 0 4 5 0 0 0 0"));

        echo.setKeyState(6, true);
        QCOMPARE(describe(echo.echoReport()), QStringLiteral("4 0 4 5 6 0 0 0"));
        for (int usage : {7, 8, 9})
            echo.setKeyState(usage, true);
        echo.setKeyState(10, true);
        // With bytes 2 to 7 holding six keys, the seventh key, 10, is dropped.
        QCOMPARE(describe(echo.echoReport()), QStringLiteral("4 0 4 5 6 7 8 9"));

        echo.setKeyState(226, false);
        echo.setKeyState(4, false);
        // Releasing 226 clears byte 0. Releasing 4 shifts the other five keys down one slot, which
        // frees the last one.
        QCOMPARE(describe(echo.echoReport()), QStringLiteral("0 0 5 6 7 8 9 0"));
        echo.setKeyState(10, true);
        // The freed slot now takes 10, which shows as "a".
        QCOMPARE(describe(echo.echoReport()), QStringLiteral("0 0 5 6 7 8 9 a"));
    }

    // Each row's keys are followed into a fresh echo and the lock set is then applied. The echo
    // column is the report expected afterwards.
    void locks_data()
    {
        QTest::addColumn<KeyReport>("keys");
        QTest::addColumn<functionLockInfo>("locks");
        QTest::addColumn<KeyReport>("echo");

        const functionLockInfo all = lockSet("1", "1", "1", "1");
        const functionLockInfo none = lockSet("0", "0", "0", "0");
        // Mask 0x08 is bit 3. Only that bit is cleared, and key 4 stays where it was.
        QTest::newRow("left Windows locked")
            << KeyReport{0x08, 0, 4, 0, 0, 0, 0, 0} << all << KeyReport{0, 0, 4, 0, 0, 0, 0, 0};
        // Mask 0x84 holds bits 7 and 2. Even with every lock on, only bit 7 is cleared, and 0x04
        // and Tab (0x2B) both stay.
        QTest::newRow("right Windows locked, with Alt+Tab only Windows goes")
            << KeyReport{0x84, 0, 0x2B, 0, 0, 0, 0, 0} << all << KeyReport{0x04, 0, 0x2B, 0, 0, 0, 0, 0};
        QTest::newRow("Windows free") << KeyReport{0x08, 0, 4, 0, 0, 0, 0, 0} << lockSet("1", "1", "1", "0")
                                      << KeyReport{0x08, 0, 4, 0, 0, 0, 0, 0};
        // Tab is removed from byte 3 while 4 stays in byte 2 and the modifier byte is untouched.
        QTest::newRow("left Alt+Tab") << KeyReport{0x04, 0, 4, 0x2B, 0, 0, 0, 0} << lockSet("1", "0", "0", "0")
                                      << KeyReport{0x04, 0, 4, 0, 0, 0, 0, 0};
        // With bit 6 and F4 (0x3D) in byte 2, F4 is removed and 5 moves up from byte 3 to byte 2.
        QTest::newRow("right Alt+F4") << KeyReport{0x40, 0, 0x3D, 5, 0, 0, 0, 0} << lockSet("0", "1", "0", "0")
                                      << KeyReport{0x40, 0, 5, 0, 0, 0, 0, 0};
        QTest::newRow("Alt+F4 free") << KeyReport{0x04, 0, 0x3D, 0, 0, 0, 0, 0} << lockSet("1", "0", "1", "1")
                                     << KeyReport{0x04, 0, 0x3D, 0, 0, 0, 0, 0};
        // The modifier 0x02 stays and only Tab is taken out.
        QTest::newRow("Shift+Tab") << KeyReport{0x02, 0, 0x2B, 0, 0, 0, 0, 0} << lockSet("0", "0", "1", "0")
                                   << KeyReport{0x02, 0, 0, 0, 0, 0, 0, 0};
        // Bit 5 with Tab under the Alt+Tab lock is left whole.
        QTest::newRow("Shift+Tab is not Alt+Tab")
            << KeyReport{0x20, 0, 0x2B, 0, 0, 0, 0, 0} << lockSet("1", "0", "0", "0")
            << KeyReport{0x20, 0, 0x2B, 0, 0, 0, 0, 0};
        // Bit 0 with Tab is unchanged even though all four locks are on.
        QTest::newRow("Ctrl+Tab is never locked")
            << KeyReport{0x01, 0, 0x2B, 0, 0, 0, 0, 0} << all << KeyReport{0x01, 0, 0x2B, 0, 0, 0, 0, 0};
        // Both bits 2 and 6 stay. Tab is removed and 4 moves into byte 2.
        QTest::newRow("both Alts and Tab")
            << KeyReport{0x44, 0, 0x2B, 4, 0, 0, 0, 0} << all << KeyReport{0x44, 0, 4, 0, 0, 0, 0, 0};
        // Bits 0 and 1 with Tab lose the Tab under all locks.
        QTest::newRow("Ctrl+Shift+Tab") << KeyReport{0x03, 0, 0x2B, 0, 0, 0, 0, 0} << all
                                        << KeyReport{0x03, 0, 0, 0, 0, 0, 0, 0};
        // Bits 2 and 3 with Tab and F4 pass through untouched when every lock is "0".
        QTest::newRow("nothing locked") << KeyReport{0x0C, 0, 0x2B, 0x3D, 0, 0, 0, 0} << none
                                        << KeyReport{0x0C, 0, 0x2B, 0x3D, 0, 0, 0, 0};
        // "11" counts as off, so Alt+Tab is kept.
        QTest::newRow("lock text must be exactly 1")
            << KeyReport{0x04, 0, 0x2B, 0, 0, 0, 0, 0} << lockSet("11", "0", "0", "0")
            << KeyReport{0x04, 0, 0x2B, 0, 0, 0, 0, 0};
    }

    void locks()
    {
        QFETCH(KeyReport, keys);
        QFETCH(functionLockInfo, locks);
        QFETCH(KeyReport, echo);
        DKeyReportEcho e;
        follow(e, keys);
        // The locks act on what the echo already holds, so the keys must be followed first.
        e.applyLocks(locks);
        QCOMPARE(describe(e.echoReport()), describe(echo));
    }

    // After a lock has removed Tab, later reports that still hold Tab must not put it back until
    // it is released.
    void lockedKeyStaysOutUntilReleased()
    {
        DKeyReportEcho e;
        const functionLockInfo altTab = lockSet("1", "0", "0", "0");
        follow(e, {0x04, 0, 0x2B, 0, 0, 0, 0, 0});
        e.applyLocks(altTab);
        // Tab is still held here, yet only the new key 5 appears, and it sits in the first slot.
        follow(e, {0x04, 0, 0x2B, 5, 0, 0, 0, 0});
        QCOMPARE(describe(e.echoReport()), QStringLiteral("4 0 5 0 0 0 0 0"));
        // Releasing everything empties the echo, modifier byte included.
        follow(e, {0, 0, 0, 0, 0, 0, 0, 0});
        QCOMPARE(describe(e.echoReport()), QStringLiteral("0 0 0 0 0 0 0 0"));
        // The freed slots are free again: the next key takes the first one.
        follow(e, {0, 0, 6, 0, 0, 0, 0, 0});
        QCOMPARE(describe(e.echoReport()), QStringLiteral("0 0 6 0 0 0 0 0"));
    }
};

ORVANE_TEST_MAIN(tst_DKeyReportEcho)
#include "tst_DKeyReportEcho.moc"
