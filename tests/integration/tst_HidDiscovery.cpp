/*
 * Integration tests that drive the SDK's C-style HID calls against keyboards and foreign devices
 * plugged into the simulated bus of SimulatorHarness. They check that the supported-device list
 * and model table match ModelCatalogue, and that enumeration lists exactly one report-interface
 * path per keyboard. They check that only listed paths open, and how reads, writes and closes
 * behave, including after an unplug. They also cover the blocking waits an I/O thread uses
 * (WaitForInput, WaitForWake, Wake), the path text format and the firmware version text. Most
 * tests create their own SimulatorHarness, so the devices a test plugs exist only within it.
 */
#include "support/TestMain.h"

#include "sdk/hid/HidDeviceTable.h"
#include "sdk/hid/HidDiscovery.h"
#include "sdk/hid/HidPath.h"
#include "sdk/include/orvanesdk.h"
#include "sdk/models/ModelCatalogue.h"
#include "support/SimulatorHarness.h"

#include <QFile>
#include <QScopeGuard>
#include <QThread>
#include <atomic>
#include <cstring>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

// Each private slot runs as one Qt test function; no state is kept between them apart from the
// SDK's singletons such as HidDeviceTable.
class tst_HidDiscovery : public QObject
{
    Q_OBJECT

private:
    // Enumerates afresh on every call, so the result shows plugs and unplugs made since the last
    // call.
    static std::list<std::string> paths()
    {
        std::list<std::string> list;
        COrvaneHid_GetHidInfoList(&list);
        return list;
    }

private slots:
    void startUp()
    {
        // Zeroed first, so a non-empty string proves the call wrote a version.
        char version[1024] = {};
        QCOMPARE(COrvaneSDK_VersionStr(version), 0);
        QVERIFY(std::strlen(version) > 0);
        // The harness is in scope while both Init calls run, so they initialise against the
        // simulated bus.
        SimulatorHarness sim;
        QCOMPARE(COrvaneHid_Init(), 0);
        QCOMPARE(COrvaneLight_Init(), 0);
    }

    void supportListCarriesEveryUsbIdentity()
    {
        std::list<hidSupportInfo> list;
        COrvaneHid_GetSupportInfoList(&list);
        const ModelCatalogue& c = ModelCatalogue::instance();
        // Each model gives one identity for its cable product id and a second when it has a
        // receiver: three models, one with a receiver, give 4 entries.
        size_t expected = 0;
        for (const ModelInfo& m : c.models())
            expected += m.hasReceiver() ? 2 : 1;
        QCOMPARE(list.size(), expected);
        for (const hidSupportInfo& info : list) {
            // Reads NUL-terminated text at byte offsets 128 and 144 of the struct and parses it as
            // hex vendor and product ids; each pair must map back to a model whose code matches
            // and whose viaReceiver flag agrees with is24G.
            const auto* raw = reinterpret_cast<const char*>(&info);
            const QString vid = QString::fromLatin1(raw + 128);
            const QString pid = QString::fromLatin1(raw + 144);
            const auto match = c.findByUsbId(uint16_t(vid.toUInt(nullptr, 16)), uint16_t(pid.toUInt(nullptr, 16)));
            QVERIFY2(match.model, qPrintable(vid + ":" + pid));
            QCOMPARE(QString::fromLatin1(info.model), match.model->code);
            QCOMPARE(info.is24G, match.viaReceiver ? 1 : 0);
        }
    }

    void modelTableHoldsEveryModel()
    {
        std::map<std::string, hidSupportMapInfo> table;
        // Keyed by model code, so the size check also rules out two models sharing one key.
        COrvaneHid_GetHidInfoStuMapList(&table);
        const ModelCatalogue& c = ModelCatalogue::instance();
        QCOMPARE(table.size(), c.models().size());
        for (const ModelInfo& m : c.models()) {
            const auto it = table.find(m.code.toStdString());
            QVERIFY(it != table.end());
            // Fields are read at fixed byte offsets: 0 and 144 as Latin-1 text, 272 as a 32-bit
            // layout number, 276 and 404 as UTF-8 names.
            const auto* raw = reinterpret_cast<const char*>(&it->second);
            QCOMPARE(QString::fromLatin1(raw + 0), QStringLiteral("keyboard"));
            QCOMPARE(QString::fromLatin1(raw + 144), m.code);
            int32_t layout = 0;
            // Copied with memcpy because offset 272 of a char view need not be aligned for
            // int32_t.
            std::memcpy(&layout, raw + 272, 4);
            QCOMPARE(layout, m.layoutNumber);
            QCOMPARE(QString::fromUtf8(raw + 276), m.productName);
            QCOMPARE(QString::fromUtf8(raw + 404), m.likeName);
            QCOMPARE(it->second.value0, m.values[0]);
        }
    }

    void cableReceiverTwinsAndStrangers()
    {
        SimulatorHarness sim;
        const auto cable = sim.plug("OV68M");
        const auto receiver = sim.plug("OV84W", true);
        // Two keyboards of the same model, which must still get distinct paths.
        const auto twinA = sim.plug("OV61M");
        const auto twinB = sim.plug("OV61M");
        QVERIFY(cable && receiver && twinA && twinB);
        // plug yields an empty result for a receiver the model lacks and for an unknown code, so
        // neither adds a path.
        QVERIFY(!sim.plug("OV61M", true)); // no receiver for that model
        QVERIFY(!sim.plug("NOPE"));
        // Devices outside the catalogue: a known vendor id with an unlisted product id, and
        // another vendor. They are enumerated (4 keyboards + 2 = 6) but cannot be described.
        const std::string unknownPid = sim.bus().plugForeign(0x1209, 0x0FFF, 1);
        const std::string otherVendor = sim.bus().plugForeign(0x046D, 0xC31C, 0);

        const std::list<std::string> list = paths();
        // One path per keyboard (its report interface), plus the strangers.
        QCOMPARE(int(list.size()), 6);
        // A set of the same paths is as large as the list only when no path repeats, as the twins
        // could otherwise.
        std::set<std::string> unique(list.begin(), list.end());
        QCOMPARE(unique.size(), list.size());

        struct Expect
        {
            std::shared_ptr<SimulatedKeyboard> keyboard;
            const char* model;
            int is24G;
        };
        int described = 0;
        for (const Expect& e : {Expect{cable, "OV68M", 0}, Expect{receiver, "OV84W", 1}, Expect{twinA, "OV61M", 0},
                                Expect{twinB, "OV61M", 0}}) {
            const std::string path = sim.pathOf(e.keyboard);
            QVERIFY(std::find(list.begin(), list.end(), path) != list.end());
            const ModelInfo* m = ModelCatalogue::instance().find(e.model);
            const QString lower = QString::fromStdString(path).toLower();
            // The path is compared lowercased because it carries the ids in hex; a keyboard on a
            // receiver must carry the receiver's product id, not the cable one.
            QVERIFY2(lower.contains("vid_" + m->vendorIdText().toLower()), path.c_str());
            QVERIFY2(lower.contains("pid_" + (e.is24G ? m->receiverProductIdText() : m->productIdText()).toLower()),
                     path.c_str());

            hidInfoStu hid;
            hidFirmwareInfoStu firmware;
            // Filled with a non-zero pattern so each string read back below must have been written
            // and terminated by the call, not left zero by chance.
            std::memset(&hid, 0x5A, sizeof hid);
            QVERIFY(COrvaneHid_GetHidAndFirmwareInfoStu(path.c_str(), &hid, &firmware) != 0);
            const auto* raw = reinterpret_cast<const char*>(&hid);
            // Offsets 8 and 392 hold the path and the model code as text; offset 652 holds the
            // receiver flag as a 32-bit integer.
            QCOMPARE(QByteArray(raw + 8), QByteArray::fromStdString(path));
            QCOMPARE(QByteArray(raw + 392), QByteArray(e.model));
            int32_t is24G = -1;
            std::memcpy(&is24G, raw + 652, 4);
            QCOMPARE(is24G, e.is24G);
            QCOMPARE(hid.vendorId, int32_t(m->vendorId));
            QCOMPARE(hid.interfaceNumber, m->interfaceNumber);
            // An upgradeable keyboard runs its built-in image unless told otherwise.
            if (m->isUpgradeable())
                QCOMPARE(QByteArray(firmware.version), m->firmwareVersion.toLatin1());
            else
                QVERIFY(QByteArray(firmware.version).startsWith("V1.0."));
            // Every keyboard reports "NUC" in the first id section, and its fourth section must
            // equal entry 3 of the catalogue's firmware id.
            QCOMPARE(QByteArray(firmware.idSection0), QByteArray("NUC"));
            QCOMPARE(QByteArray(firmware.idSection3), ModelCatalogue::instance().firmwareId().at(3).toLatin1());
            QCOMPARE(QByteArray(firmware.model), QByteArray(e.model));
            ++described;
        }
        // Proves the loop ran for all four keyboards and none was skipped.
        QCOMPARE(described, 4);
        hidInfoStu hid;
        hidFirmwareInfoStu firmware;
        // A stranger, a node that is not on the bus and a null path all give 0 and describe
        // nothing.
        QCOMPARE(COrvaneHid_GetHidAndFirmwareInfoStu(unknownPid.c_str(), &hid, &firmware), 0);
        QCOMPARE(COrvaneHid_GetHidAndFirmwareInfoStu(otherVendor.c_str(), &hid, &firmware), 0);
        QCOMPARE(COrvaneHid_GetHidAndFirmwareInfoStu("sim:404/1#vid_1209&pid_0001&mi_01", &hid, &firmware), 0);
        QCOMPARE(COrvaneHid_GetHidAndFirmwareInfoStu(nullptr, &hid, &firmware), 0);

        // A keyboard that is unplugged leaves the list.
        sim.bus().unplug(twinB);
        // The unplugged twin drops out while the other five paths stay.
        QCOMPARE(int(paths().size()), 5);
    }

    void openOnlyWhatWasListed()
    {
        SimulatorHarness sim;
        const auto keyboard = sim.plug("OV82");
        const std::string path = sim.pathOf(keyboard);
        // Recorded so the end of the test can check that every handle opened here was released.
        const size_t before = HidDeviceTable::instance().openCount();
        const int handle = COrvaneHid_OpenPath(path.c_str());
        QVERIFY(handle != 0);
        // Opening a path again gives a new handle rather than reusing the first.
        const int second = COrvaneHid_OpenPath(path.c_str());
        QVERIFY(second != 0 && second != handle);

        // The keyboard's other interfaces, unknown paths and overlong ones.
        std::string otherInterface = path;
        // Same node and ids but interface 0 instead of 1: a real path of the keyboard, yet not
        // listed, so it must not open.
        otherInterface.replace(otherInterface.find("/1#"), 3, "/0#");
        QCOMPARE(COrvaneHid_OpenPath(otherInterface.c_str()), 0);
        QCOMPARE(COrvaneHid_OpenPath("sim:77/1"), 0);
        // A 300-character path is refused instead of being opened or cut.
        QCOMPARE(COrvaneHid_OpenPath(std::string(300, 'x').c_str()), 0);
        QCOMPARE(COrvaneHid_OpenPath(nullptr), 0);

        QCOMPARE(COrvaneHid_SetNonblocking(handle, 1), 0);
        // The simulated keyboard answers a report whose byte 1 is 0x14 with one whose byte 1 is
        // 0x15.
        unsigned char report[64] = {0x00, 0x14};
        QCOMPARE(COrvaneHid_HidWriteBuff(handle, report, path.c_str()), 64);
        unsigned char in[64];
        std::memset(in, 0xEE, sizeof in);
        QCOMPARE(COrvaneHid_HidReadBuff(handle, in), 64);
        QCOMPARE(int(in[1]), 0x15);
        // Non-blocking with nothing queued, the read returns 0 at once rather than waiting.
        QCOMPARE(COrvaneHid_HidReadBuff(handle, in), 0);

        // A short report: the rest of the 64 bytes is zero, not stale.
        SimulatedKeyboard::Report shortReport{};
        shortReport.fill(0x33);
        // Injects only 5 bytes of the report; the read returns 5 and clears bytes 5 to 63 despite
        // the 0xEE fill.
        keyboard->injectInput(shortReport, 5);
        std::memset(in, 0xEE, sizeof in);
        QCOMPARE(COrvaneHid_HidReadBuff(handle, in), 5);
        QCOMPARE(int(in[4]), 0x33);
        for (int i = 5; i < 64; ++i)
            QCOMPARE(int(in[i]), 0);
        // An overlong claim is cut to the buffer.
        keyboard->injectInput(shortReport, 500);
        // A claimed length of 500 is cut to the 64-byte buffer.
        QCOMPARE(COrvaneHid_HidReadBuff(handle, in), 64);

        COrvaneHid_Close(handle);
        // Closing a handle that is already closed must be harmless; after that every call on it
        // returns -1.
        COrvaneHid_Close(handle);
        QCOMPARE(COrvaneHid_HidWriteBuff(handle, report, path.c_str()), -1);
        QCOMPARE(COrvaneHid_HidReadBuff(handle, in), -1);
        QCOMPARE(COrvaneHid_SetNonblocking(handle, 1), -1);

        // Unplugged under an open handle: reads and writes fail.
        sim.bus().unplug(keyboard);
        // The second handle is still open, but the keyboard behind it has gone, so I/O fails with
        // -1.
        QCOMPARE(COrvaneHid_HidWriteBuff(second, report, path.c_str()), -1);
        QCOMPARE(COrvaneHid_HidReadBuff(second, in), -1);
        // Closed even though its device is gone; otherwise openCount would stay above its start
        // value.
        COrvaneHid_Close(second);
        QCOMPARE(HidDeviceTable::instance().openCount(), before);
    }

    // The wait an I/O thread holds off from a keyboard whose reads fail in:
    // that keyboard looks ready at once, and still only a wake (also one
    // that came before) or the time ends this wait.
    void waitForWakeSleepsWhateverInputWaits()
    {
        SimulatorHarness sim;
        const auto keyboard = sim.plug("OV82");
        const int handle = COrvaneHid_OpenPath(sim.pathOf(keyboard).c_str());
        QVERIFY(handle != 0);
        // Reads fail from now on, while the injected report below still makes the keyboard look
        // ready.
        keyboard->failReads(-1);
        keyboard->injectInput(SimulatedKeyboard::Report{});
        // Input is waiting, so even an unbounded wait returns 1 at once.
        QCOMPARE(COrvaneHid_WaitForInput(handle, -1), 1);
        COrvaneHid_Wake(handle);
        // A wake made before the wait is kept and ends it with 0 at once.
        QCOMPARE(COrvaneHid_WaitForWake(handle, -1), 0);
        {
            std::atomic<int> result{-2};
            std::atomic<pid_t> waiter{0};
            std::thread wait([&] {
                // The kernel thread id, needed to find this thread's entry under /proc.
                waiter = pid_t(::syscall(SYS_gettid));
                result = COrvaneHid_WaitForWake(handle, -1);
            });
            // Wakes and joins the thread even if a check returns early, so it never outlives the
            // handle.
            const auto joined = qScopeGuard([&] {
                COrvaneHid_Wake(handle);
                wait.join();
            });
            // Asleep until woken: the input waiting and the failing reads do
            // not end it.
            const auto sleeping = [&] {
                QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(waiter.load()));
                if (waiter.load() == 0 || !stat.open(QIODevice::ReadOnly))
                    return false;
                const QByteArray text = stat.readAll();
                // The state letter follows the last ')' of the stat line and a space; "S" is
                // interruptible sleep, so the wait is blocked, not spinning on the ready input.
                return text.mid(text.lastIndexOf(')') + 2, 1) == "S";
            };
            QTRY_VERIFY(sleeping());
            // Still -2 while asleep: neither the waiting input nor the failing reads have ended
            // the wait.
            QCOMPARE(result.load(), -2);
            COrvaneHid_Wake(handle);
            QTRY_COMPARE(result.load(), 0);
        }
        COrvaneHid_Close(handle);
        // After close the wait returns -1 at once, even with timeout 0.
        QCOMPARE(COrvaneHid_WaitForWake(handle, 0), -1);
    }

    // The wait an idle I/O thread sleeps in: it ends for a report, a late
    // answer once due, a wake (also one that came before it), the close
    // and the keyboard's unplug, and never for nothing.
    void waitSleepsUntilInputOrWake()
    {
        SimulatorHarness sim;
        const auto keyboard = sim.plug("OV82");
        const std::string path = sim.pathOf(keyboard);
        const int handle = COrvaneHid_OpenPath(path.c_str());
        QVERIFY(handle != 0);
        QCOMPARE(COrvaneHid_SetNonblocking(handle, 1), 0);
        unsigned char in[64];

        // A 30 ms timeout with nothing queued returns 0.
        QCOMPARE(COrvaneHid_WaitForInput(handle, 30), 0);
        keyboard->injectInput(SimulatedKeyboard::Report{});
        QCOMPARE(COrvaneHid_WaitForInput(handle, -1), 1);
        QCOMPARE(COrvaneHid_HidReadBuff(handle, in), 64);

        COrvaneHid_Wake(handle);
        // A wake made before the wait ends it with 0 although no input is queued.
        QCOMPARE(COrvaneHid_WaitForInput(handle, -1), 0);
        QCOMPARE(COrvaneHid_WaitForInput(handle, 30), 0); // that wake is used up

        // A look (no timeout) sees input but leaves a wake for the wait
        // after it, which a look that took the wake would leave asleep.
        keyboard->injectInput(SimulatedKeyboard::Report{});
        // Timeout 0 only looks: it reports the queued report without sleeping.
        QCOMPARE(COrvaneHid_WaitForInput(handle, 0), 1);
        QCOMPARE(COrvaneHid_HidReadBuff(handle, in), 64);
        QCOMPARE(COrvaneHid_WaitForInput(handle, 0), 0);
        COrvaneHid_Wake(handle);
        // The look returns 0 with no input but must leave the wake pending for the unbounded wait
        // below.
        QCOMPARE(COrvaneHid_WaitForInput(handle, 0), 0);
        {
            std::atomic<int> afterLook{-2};
            std::thread wait([&] { afterLook = COrvaneHid_WaitForInput(handle, -1); });
            // On a failure the wait still sleeps: it is woken to be joined.
            const auto joined = qScopeGuard([&] {
                // Only a wait that never returned needs an extra wake before it can be joined.
                if (afterLook.load() == -2)
                    COrvaneHid_Wake(handle);
                wait.join();
            });
            QTRY_COMPARE(afterLook.load(), 0);
        }

        // An answer that is late wakes the wait when it is due.
        keyboard->setAnswerDelayMs(40);
        unsigned char inquiry[64] = {0x00, 0x14};
        QCOMPARE(COrvaneHid_HidWriteBuff(handle, inquiry, path.c_str()), 64);
        QCOMPARE(COrvaneHid_HidReadBuff(handle, in), 0);
        // The unbounded wait ends with 1 once the late answer is due.
        QCOMPARE(COrvaneHid_WaitForInput(handle, -1), 1);
        QCOMPARE(COrvaneHid_HidReadBuff(handle, in), 64);
        QCOMPARE(int(in[1]), 0x15);

        // Input and wakes from other threads reach a wait in progress.
        std::atomic<int> result{-2};
        // Resets the result and starts an unbounded wait on another thread; the 20 ms sleeps give
        // it time to enter the wait before the event.
        auto waitOnce = [&] {
            result = -2;
            return std::thread([&] { result = COrvaneHid_WaitForInput(handle, -1); });
        };
        std::thread waiter = waitOnce();
        QThread::msleep(20);
        QCOMPARE(result.load(), -2);
        // A report from the keyboard ends the wait with 1; a Wake ends it with 0.
        keyboard->sendStateReport();
        waiter.join();
        QCOMPARE(result.load(), 1);
        QCOMPARE(COrvaneHid_HidReadBuff(handle, in), 64);
        waiter = waitOnce();
        QThread::msleep(20);
        COrvaneHid_Wake(handle);
        waiter.join();
        QCOMPARE(result.load(), 0);
        waiter = waitOnce();
        QThread::msleep(20);
        COrvaneHid_Close(handle);
        waiter.join();
        // Closing under a sleeping wait may end it with 0 or -1; either way it must return.
        QVERIFY(result.load() <= 0);
        QCOMPARE(COrvaneHid_WaitForInput(handle, -1), -1);

        // An unplug under a sleeping wait: the read that follows fails.
        const int second = COrvaneHid_OpenPath(path.c_str());
        QVERIFY(second != 0);
        result = -2;
        waiter = std::thread([&] { result = COrvaneHid_WaitForInput(second, -1); });
        QThread::msleep(20);
        sim.bus().unplug(keyboard);
        waiter.join();
        // The unplug ends the wait with 1 as if input were ready, and the read after it reports
        // the failure with -1.
        QCOMPARE(result.load(), 1);
        QCOMPARE(COrvaneHid_HidReadBuff(second, in), -1);
        COrvaneHid_Close(second);
    }

    void changeNoticesCarryTheReportPath()
    {
        SimulatorHarness sim;
        QStringList notices;
        // Records each arrival as "+ path" and each removal as "- path", in the order the bus
        // reports them.
        sim.bus().setChangeListener([&notices](bool arrived, const std::string& path) {
            notices << QStringLiteral("%1 %2").arg(arrived ? "+" : "-", QString::fromStdString(path));
        });
        const auto keyboard = sim.plug("OV98", false);
        const QString path = QString::fromStdString(sim.pathOf(keyboard));
        sim.bus().unplug(keyboard);
        // Both notices carry the same path that pathOf gives for the keyboard.
        QCOMPARE(notices, (QStringList{"+ " + path, "- " + path}));
    }

    void pathForm_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("vid");
        QTest::addColumn<int>("pid");
        QTest::addColumn<int>("iface");
        QTest::addColumn<QString>("path");
        // Ids are written as four uppercase hex digits and the interface as two; an interface of
        // -1 is written as FF.
        QTest::newRow("hidraw") << "/dev/hidraw3" << 0x1209 << 0x000d << 1 << "/dev/hidraw3#vid_1209&pid_000D&mi_01";
        QTest::newRow("unknown interface") << "sim:1/0" << 0xABCD << 0x1234 << -1 << "sim:1/0#vid_ABCD&pid_1234&mi_FF";
    }
    void pathForm()
    {
        QFETCH(QString, node);
        QFETCH(int, vid);
        QFETCH(int, pid);
        QFETCH(int, iface);
        QFETCH(QString, path);
        // compose appends "#vid_…&pid_…&mi_…" to the node; node() strips that suffix again and
        // returns a bare node unchanged.
        const std::string composed = HidPath::compose(node.toStdString(), uint16_t(vid), uint16_t(pid), iface);
        QCOMPARE(QString::fromStdString(composed), path);
        QCOMPARE(QString::fromStdString(HidPath::node(composed)), node);
        QCOMPARE(QString::fromStdString(HidPath::node(node.toStdString())), node);
    }

    void versionFromReleaseNumber()
    {
        // The high byte is printed in hex without leading zeros, then each low nibble: 0x0123
        // gives 1, 2, 3, and 0x1A0F gives 1a, 0, f.
        QCOMPARE(QString::fromStdString(HidDiscovery::versionText(0x0123)), QStringLiteral("V1.2.3"));
        QCOMPARE(QString::fromStdString(HidDiscovery::versionText(0x1A0F)), QStringLiteral("V1a.0.f"));
    }
};

// The moc include after it supplies the meta-object code that Q_OBJECT needs for a class defined
// in a .cpp file.
ORVANE_TEST_MAIN(tst_HidDiscovery)
#include "tst_HidDiscovery.moc"
