// The keyboard link through its real I/O thread against the simulated
// keyboard and the real profile store: the start-up chain, the serial
// number, every input-report handler, the key-report echo with its lock
// filter and the actions a keyboard asks of the computer.
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "hid/DCommandQueue.h"
#include "hid/DCommandWriteWatch.h"
#include "hid/DDeviceKeyboardLink.h"
#include "hid/DInputReportReader.h"
#include "hid/MainHidInterFace.h"
#include "hid/reports/DLinkReports.h"
#include "sdk/include/orvanesdk_xml.h"
#include "support/FakeProgramOpener.h"
#include "support/FakeTextPaster.h"
#include "support/GeneratorKeyArea.h"
#include "support/ReportBytes.h"
#include "support/SimulatorHarness.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <memory>

using Bytes = QList<int>;
using Reports = QList<Bytes>;
// Registers the list of reports with Qt's meta-type system, which QTest::addColumn<Reports> needs
// before whole report sequences can be carried as data-row values.
Q_DECLARE_METATYPE(Reports)

using namespace ReportBytes;

namespace {

// Thirty-two lowercase hexadecimal characters, the shape the serial-number rows expect the link to
// keep as it is, with no write back to the keyboard.
constexpr char kValidSerial[] = "0123456789abcdef0123456789abcdef";
// A report type whose handling the link announces with the byte-2 number, logged as "0x0b <n>".
// This lets deliver append one and wait for its line as proof that every earlier report was
// handled.
constexpr int kFenceType = 0x0B;
// The answer-number row sends 9, so removing only the "0x0b 238" line leaves that row's expected
// "0x0b 9" in the log.
constexpr int kFenceValue = 0xEE;

// "type: at=value ..." as a 64-byte report; a Bytes row is {type, at, value, at, value, ...}.
SimulatedKeyboard::Report reportOf(const Bytes& row)
{
    // Value-initialised, so every byte the row does not name stays zero.
    SimulatedKeyboard::Report r{};
    // Byte 0 is 1 in every report built here; byte 1 takes the row's type, which is its first
    // element.
    r[0] = 0x01;
    r[1] = uint8_t(row.value(0));
    // Pairs start at index 1, and an index left without a value is dropped by the i + 1 < size
    // test. Example: {0x0B, 2, 0xEE} gives r[1] = 0x0B and r[2] = 0xEE.
    for (int i = 1; i + 1 < row.size(); i += 2)
        r[size_t(row[i])] = uint8_t(row[i + 1]);
    return r;
}

// A command the keyboard received: "cc" or "cc/ss" (byte 2) or "29:ss" (byte 6).
QString commandName(const SimulatedKeyboard::Report& r)
{
    // Two hex digits of byte 1 name the command. For 0x29, byte 6 follows a colon: byte 6 = 0x0a
    // gives "29:0a". Otherwise a nonzero byte 2 follows in decimal: 0x06 with byte 2 = 1 gives
    // "06/1".
    const QString cmd = QString::asprintf("%02x", r[1]);
    if (r[1] == 0x29)
        return cmd + QString::asprintf(":%02x", r[6]);
    if (r[2] != 0)
        return cmd + QString::asprintf("/%d", r[2]);
    return cmd;
}

// A received report with bytes 0 and 1 both zero is the link's periodic handshake, named "00" by
// commandName. commands() and received() leave these out unless asked.
bool isHandshake(const SimulatedKeyboard::Report& r)
{
    return r[0] == 0x00 && r[1] == 0x00;
}

} // namespace

// Each test plugs a simulated keyboard into a fresh harness and opens a link on it. It then checks
// two sides: what the keyboard received, and what the link emitted, as recorded line by line in
// m_log.
class tst_DDeviceKeyboardLink : public QObject
{
    Q_OBJECT

private:
    // Holds the profile XML files the tests create. It lives as long as the test object, so files
    // from earlier tests stay until the end.
    QTemporaryDir m_dir;
    // Recreated in init for every test function and data row, so no plugged keyboard carries over
    // between them.
    std::unique_ptr<SimulatorHarness> m_sim;
    std::shared_ptr<SimulatedKeyboard> m_keyboard;
    // Destroyed in cleanup before the keyboard and the harness it talks to.
    std::unique_ptr<DDeviceKeyboardLink> m_link;
    // One text line per signal the link emitted, in order of arrival; rows compare the whole list.
    QStringList m_log;
    QByteArray m_profilePath;
    // Counter that gives each new profile file its own name: layer1.xml, layer2.xml and so on.
    int m_files = 0;

    // Plugs a keyboard and opens its link; the serial number is preset so
    // the rows can name it.
    void open(const char* model, const std::string& serial = kValidSerial, bool viaReceiver = false)
    {
        m_keyboard = m_sim->plug(model, viaReceiver);
        QVERIFY(m_keyboard);
        // Set raw and before the link opens, so the keyboard's answer to the start-up serial
        // inquiry carries it. This includes the short or empty values the serial rows need.
        m_keyboard->setSerialNumberRaw(serial);
        const hidStructInfoAll info = m_sim->deviceRecord(m_keyboard);
        m_link.reset(new DDeviceKeyboardLink);
        // Signals are connected before openDevice, so lines emitted during start-up are caught as
        // well.
        record(m_link.get());
        m_link->openDevice(7, info);
        // A link has an interface even when opening fails (see openFailure), so this only checks
        // that one was made.
        QVERIFY(m_link->hidInterface());
    }

    void openReady(const char* model, const std::string& serial = kValidSerial)
    {
        open(model, serial);
        // Readiness alone is not enough, because the customizable-key answer can arrive later.
        // Both are awaited before the log is cleared, leaving each test only its own lines.
        QTRY_VERIFY_WITH_TIMEOUT(m_link->isReady(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_link->customizableKeys().isEmpty(), 5000);
        m_log.clear();
    }

    QByteArray newProfileFile(int profiles = 1)
    {
        // Each call gets a new file name from the counter, so a test can hold several profile
        // files at once.
        const QByteArray path = QFile::encodeName(m_dir.filePath(QStringLiteral("layer%1.xml").arg(++m_files)));
        // A lambda because QVERIFY returns from the function it sits in, and this one returns a
        // QByteArray. A failure ends only the lambda; the path is still returned and the test is
        // marked failed.
        [&] {
            QVERIFY(COrvaneXML_CreateXMLFile(path));
            // Profiles are named "1", "2" and so on, the string form the other XML calls take as
            // the profile index.
            for (int i = 1; i <= profiles; ++i)
                QVERIFY(COrvaneXML_CreateProFileXmlParentNode(path, QByteArray::number(i), "Profile", 0));
        }();
        return path;
    }

    void useProfile(int index = 1)
    {
        // Two profiles, so useProfile(2) selects one that exists. Each call makes a new file,
        // which the late sleep-answer test uses to switch layer.
        m_profilePath = newProfileFile(2);
        m_link->setProfilePath(m_profilePath);
        m_link->setProfileIndex(index);
    }

    void record(DDeviceKeyboardLink* link)
    {
        using L = DDeviceKeyboardLink;
        // Swaps the keyboard's own simulator path for "PATH", so data rows can hold fixed strings.
        // Any other path is logged as it is.
        const auto path = [this](const QString& p) {
            return m_keyboard && p == QString::fromStdString(m_sim->pathOf(m_keyboard)) ? QStringLiteral("PATH") : p;
        };
        // Logged as "state" followed by the five arguments in order. For example, a state report
        // with byte 10 = 80 logs "state 0 80 0 0 <serial>".
        connect(link, &L::sigSendChargingStatusAndElectricity, this, [this](int c, int e, int m, int v, QString sn) {
            m_log << QStringLiteral("state %1 %2 %3 %4 %5").arg(c).arg(e).arg(m).arg(v).arg(sn);
        });
        connect(link, &L::sigDongleStatus, this, [this, path](int v, QString p, QString name) {
            m_log << QStringLiteral("dongle %1 %2 %3").arg(v).arg(path(p), name);
        });
        connect(link, &L::sigRuningOnboardDownloadStatus, this,
                [this](int s) { m_log << QStringLiteral("download %1").arg(s); });
        connect(link, &L::sigTheKeyboardModeChanged, this,
                [this](int m) { m_log << QStringLiteral("mode %1").arg(m); });
        connect(link, &L::sigSleepTimeSetSuccessful, this, [this] { m_log << QStringLiteral("sleep set"); });
        connect(link, &L::sigRuningOnboard0x18Cmd, this, [this] { m_log << QStringLiteral("0x18"); });
        connect(link, &L::sigRuningOnboard0x19Cmd, this, [this] { m_log << QStringLiteral("0x19"); });
        connect(link, &L::sigQN9080Recv0x0bCmd, this, [this](int n) { m_log << QStringLiteral("0x0b %1").arg(n); });
        connect(link, &L::sigWaitForDataReturn_0x0d, this,
                [this, path](QString p, QString field) { m_log << QStringLiteral("0x0d %1 %2").arg(path(p), field); });
        connect(link, &L::sigLightConfigHaveChanged_HidSend, this,
                [this](int part, int effect) { m_log << QStringLiteral("light %1 %2").arg(part).arg(effect); });
        connect(link, &L::sigCustomLight_ConfigHaveChanged_HidSend0x09, this, [this](int part, int effect, int slot) {
            m_log << QStringLiteral("custom %1 %2 %3").arg(part).arg(effect).arg(slot);
        });
        connect(link, &L::sigCustomEventChangProfile, this,
                [this](int p) { m_log << QStringLiteral("profile %1").arg(p); });
    }

    // Sends the reports and waits until the link has handled them all: a
    // last 0x0B report is the fence, and is taken off the log again.
    void deliver(const Reports& reports)
    {
        // The link handles input in arrival order, so once the fence line appears, every report
        // injected before it has been handled.
        for (const Bytes& row : reports)
            m_keyboard->injectInput(reportOf(row));
        m_keyboard->injectInput(reportOf({kFenceType, 2, kFenceValue}));
        const QString fence = QStringLiteral("0x0b %1").arg(kFenceValue);
        QTRY_VERIFY_WITH_TIMEOUT(m_log.contains(fence), 5000);
        // Only the fence line is taken out; the lines caused by the caller's reports stay for it
        // to compare.
        m_log.removeAll(fence);
    }

    QStringList commands(bool withHandshakes = false) const
    {
        // Start-up commands count too, because the keyboard's log is only emptied by clearLog.
        QStringList list;
        for (const auto& e : m_keyboard->receivedReports()) {
            if (withHandshakes || !isHandshake(e.bytes))
                list << commandName(e.bytes);
        }
        return list;
    }

    QList<SimulatedKeyboard::Report> received(uint8_t command) const
    {
        // Whole reports of one command in arrival order, handshakes excluded; callers read their
        // bytes from 5 onward.
        return receivedWhere(*m_keyboard, [command](const auto& r) { return r[1] == command && !isHandshake(r); });
    }

    // Whether the keyboard armed the link's lock filter, as the keyboard
    // sees it: with the Windows key locked in the profile, a report with
    // the Windows key comes back without it only while the filter is armed.
    void windowsKeyFiltered(bool armed)
    {
        // A fresh profile whose function info sets only the fourth flag, the Windows-key lock, in
        // the order the keyReportEcho rows use.
        useProfile();
        QVERIFY(COrvaneXML_AddProFileFunctionInfo(m_profilePath, "1", "0", "0", "0", "1"));
        // Counted first, because echoes sent earlier in the same test are still in the keyboard's
        // log.
        const int before = received(0x03).size();
        // Modifier byte 0x08 with key 5 in byte 2.
        m_keyboard->sendKeyReport({0x08, 0, 5, 0, 0, 0, 0, 0});
        QTRY_COMPARE_WITH_TIMEOUT(received(0x03).size(), before + 1, 5000);
        // Bytes 6 to 8 of the echo hold the first three bytes of the key report. When the filter
        // is armed the modifier comes back cleared and key 5 stays; when it is not armed, all
        // three come back unchanged.
        QCOMPARE(bytesOf(received(0x03).last()).mid(6, 3), QByteArray(armed ? "\0\0\x05" : "\x08\0\x05", 3));
    }

    static void addKeyFunction(const char* path, const char* usage, const char* type, const QByteArray& value)
    {
        // Always profile "1". The type chooses what the link does on the key's action report (see
        // the pcKeyFunctions rows), and the value is its argument.
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(path, "1", usage, "Key", type, "0", "0", value));
    }

private slots:
    // The temporary directory must exist before any profile file can be written into it.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        // A new harness for every test function and every data row.
        m_sim.reset(new SimulatorHarness);
        m_log.clear();
    }

    void cleanup()
    {
        // The link goes first so that it lets go of the keyboard before the keyboard and harness
        // are destroyed.
        m_link.reset();
        m_keyboard.reset();
        m_sim.reset();
        // Fakes installed by the key-function tests are removed, so later tests neither paste nor
        // open programs through them.
        TextPaster::install(nullptr);
        ProgramOpener::install(nullptr);
    }

    void startUpChain_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<bool>("sideLight");

        // The expected inquiries in order, handshakes excluded. The magnetic model adds three 0x29
        // inquiries (04, 0a, 09) between the effect list 09 and 01.
        QTest::newRow("plain model") << "OV61" << QStringList{"14", "06/1", "07/1", "09", "01", "0d"} << false;
        QTest::newRow("magnetic model") << "OV68M" << QStringList{"14",    "06/1",  "07/1", "09", "29:04",
                                                                  "29:0a", "29:09", "01",   "0d"}
                                        << true;
    }

    void startUpChain()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, chain);
        QFETCH(bool, sideLight);
        // Primed to the opposite of the expected value, so the later check proves that the link
        // set it.
        DDataManager::getInstance()->setHasSideLight(!sideLight);
        // Cleared on the shared data manager, so the travel-level check below can only see the
        // link's own answer.
        DDataManager::getInstance()->setKeyTravelMaxLevel(0);
        open(model.toLatin1());
        // Straight after openDevice the chain has only begun, so the link cannot be ready yet.
        QVERIFY(!m_link->isReady());
        QTRY_VERIFY_WITH_TIMEOUT(m_link->isReady(), 5000);
        // The keys whose FN layer the firmware keeps for itself.
        QTRY_COMPARE_WITH_TIMEOUT(m_link->customizableKeys().size(), int(m_keyboard->model().fnLayerKeys.size()), 5000);
        // Without handshakes the recorded commands must equal the chain exactly. An extra, missing
        // or reordered inquiry fails here.
        QCOMPARE(commands(), chain);
        QCOMPARE(m_link->currentSN(), QString::fromLatin1(kValidSerial));
        QCOMPARE(m_link->keyboardModes().lightTypeList.size(), 20);
        QCOMPARE(m_link->keyboardModes().speedMax, 5);
        QCOMPARE(m_link->keyboardModes().brightnessMax, 5);
        // The plain model reports no side effects; the magnetic one reports 10.
        QCOMPARE(m_link->sideModes().lightTypeList.size(), sideLight ? 10 : 0);
        QCOMPARE(DDataManager::getInstance()->hasSideLight(), sideLight);
        // The link keeps its keyboard's answer; the device page hands the selected one's on.
        QCOMPARE(m_link->magneticSettings().travelLevels, chain.contains("29:04") ? 40 : 0);
        // The reported light settings are kept, not yet stored or announced.
        QVERIFY(m_log.isEmpty());
        // Nothing is saved until a first save is requested, as lightSettingsSaved shows.
        QVERIFY(!m_link->lightInfoSaved());

        // What the device page hands the lighting engine when it selects the keyboard.
        lightDealMain engine;
        engine.setHidDeviceInfo(m_sim->deviceRecord(m_keyboard));
        engine.setHidInterface(m_link->hidInterface());
        engine.setLightCapability(m_link->keyboardModes(), m_link->sideModes());
        // The engine sets the effect generator up for the model it was handed.
        engine.setKeyboardColorInfo(colorInfoData{});
        QVERIFY(generatorSetUpFor(model));
        QCOMPARE(engine.hidInterface(), m_link->hidInterface());
        QCOMPARE(engine.keyboardCapability().lightTypeList, m_link->keyboardModes().lightTypeList);
        QCOMPARE(engine.sideCapability().lightTypeList.size(), sideLight ? 10 : 0);
    }

    void deviceFunctions()
    {
        openReady("OV61");
        useProfile();
        // Light sleep of 300 seconds, keyboard sleep of 1200 and the prohibit flag 1, read back
        // from the keyboard's side below.
        m_link->setSleepTime(300, 1200, 1);
        // The key locks go out as the device page sends them.
        QObject context;
        QList<bool> lockWritten;
        // send returns true once the report is queued. The callback then runs once with whether
        // the write went through.
        QVERIFY(DCommandWriteWatch::send(m_link->hidInterface(), DLinkReports::keyLocks(1, 0, 1, 0), &context,
                                         [&lockWritten](bool written) { lockWritten << written; }));
        QTRY_COMPARE_WITH_TIMEOUT(m_log, QStringList{"sleep set"}, 5000);
        QCOMPARE(m_keyboard->lightSleep(), 300);
        QCOMPARE(m_keyboard->keyboardSleep(), 1200);
        QCOMPARE(m_keyboard->prohibitSleep(), 1);
        // Queued after the sleep times, the lock may reach the keyboard after
        // their answer has come back.
        QTRY_COMPARE_WITH_TIMEOUT(m_keyboard->lockFlags(), (std::array<uint8_t, 4>{1, 0, 0, 1}), 5000);
        QTRY_COMPARE(lockWritten, QList<bool>{true});

        // The keyboard's answer to the sleep query lands in the profile.
        m_link->checkSleepTime();
        sleepTimeInfo times{};
        // The 1200 seconds set above come back in the profile as 20 minutes. The check waits,
        // because the answer arrives asynchronously.
        QTRY_VERIFY_WITH_TIMEOUT(COrvaneXML_GetProFileIntoSleepTimeInfo(m_profilePath, "1", &times)
                                     && times.keyboardSleepMinutes == 20,
                                 5000);
        QCOMPARE(times.lightSleepSeconds, 300);

        m_link->resetKeyboard();
        // The keyboard counts each factory-reset request it receives.
        QTRY_COMPARE_WITH_TIMEOUT(m_keyboard->factoryResets(), 1, 5000);
    }

    void silentKeyboard_data()
    {
        QTest::addColumn<QList<int>>("silent"); // -1: nothing answered at all
        QTest::addColumn<QStringList>("chain");

        // Each row silences one inquiry, and the chain stops right after it, because each next
        // inquiry waits for the answer to the previous one. Silencing 0x09, for example, leaves
        // "14, 06/1, 07/1, 09".
        QTest::newRow("no answers") << QList<int>{-1} << QStringList{"14"};
        QTest::newRow("no serial number") << QList<int>{0x14} << QStringList{"14"};
        QTest::newRow("no keyboard effect list") << QList<int>{0x09} << QStringList{"14", "06/1", "07/1", "09"};
        QTest::newRow("no side effect list") << QList<int>{0x01} << QStringList{"14", "06/1", "07/1", "09", "01"};
    }

    void silentKeyboard()
    {
        QFETCH(QList<int>, silent);
        QFETCH(QStringList, chain);
        // Opened by hand rather than through open(), so that the silencing is in place before the
        // link's first inquiry.
        m_keyboard = m_sim->plug("OV61");
        for (int command : silent) {
            if (command < 0)
                m_keyboard->setAnswering(false);
            else
                m_keyboard->setSilentCommand(uint8_t(command), true);
        }
        const hidStructInfoAll info = m_sim->deviceRecord(m_keyboard);
        m_link.reset(new DDeviceKeyboardLink);
        m_link->openDevice(1, info);
        // The handshake goes on regardless, once a second.
        QTRY_VERIFY_WITH_TIMEOUT(commands(true).count("00") >= 2, 4000);
        QCOMPARE(commands(), chain);
        QVERIFY(!m_link->isReady());
    }

    void openFailure()
    {
        hidStructInfoAll info;
        // A path the harness has no keyboard for, so openDevice fails.
        qstrncpy(info.hidPath, "sim:nothing-here", sizeof info.hidPath);
        qstrncpy(info.modelName, "OV61", sizeof info.modelName);
        DDeviceKeyboardLink link;
        // The failure is logged at debug level; ignoreMessage expects that line and keeps it off
        // the output.
        QTest::ignoreMessage(QtDebugMsg, "Open the device-failed");
        link.openDevice(1, info);
        QVERIFY(link.hidInterface());
        QVERIFY(!link.hidInterface()->isRunning());
        QObject context;
        // With no running I/O thread the report is not queued, so send returns false and the
        // callback must never run.
        QVERIFY(!DCommandWriteWatch::send(link.hidInterface(), DLinkReports::keyLocks(1, 1, 1, 1), &context,
                                          [](bool) { QFAIL("a report that was not queued is not followed"); }));
        // These calls on a link that never opened return without making it ready.
        link.resetKeyboard();
        link.setSleepTime(1, 2, 0);
        QVERIFY(!link.isReady());
    }

    void serialNumber_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<bool>("kept");

        QTest::newRow("32 characters kept") << QByteArray(kValidSerial) << true;
        QTest::newRow("31 characters") << QByteArray(kValidSerial).left(31) << false;
        QTest::newRow("none") << QByteArray() << false;
        // "../../" plus 26 characters is 32 long, so the right length alone does not make a serial
        // number usable.
        QTest::newRow("a path in it") << QByteArray("../../").append(QByteArray(kValidSerial).left(26)) << false;
    }

    void serialNumber()
    {
        QFETCH(QByteArray, serial);
        QFETCH(bool, kept);
        openReady("OV61", serial.toStdString());
        // Command 0x15 is the link writing a serial number to the keyboard.
        const QList<SimulatedKeyboard::Report> writes = received(0x15);
        if (kept) {
            QCOMPARE(m_link->currentSN(), QString::fromLatin1(serial));
            QVERIFY(writes.isEmpty());
            return;
        }
        // A rejected serial is replaced by a generated one of 32 lowercase hex characters. It is
        // written once, in bytes 6 to 37, and the keyboard keeps it.
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(m_link->currentSN()).hasMatch());
        QCOMPARE(writes.size(), 1);
        QCOMPARE(bytesOf(writes[0]).mid(6, 32), m_link->currentSN().toLatin1());
        QCOMPARE(QString::fromStdString(m_keyboard->serialNumber()), m_link->currentSN());
    }

    void repeatedInvalidSerialKeepsTheGeneratedOne()
    {
        // Firmware that does not keep a written serial number answers
        // without one every time.
        open("OV61", "");
        // The keyboard drops every 0x15 write, so each later serial answer is still empty and
        // unusable.
        m_keyboard->setForgetsSerialWrites(true);
        QTRY_VERIFY_WITH_TIMEOUT(m_link->isReady(), 5000);
        const QString generated = m_link->currentSN();
        QVERIFY(DInputReportReader::isUsableSerialNumber(generated));
        // One answer at a time: the same report still waiting is not
        // queued twice.
        for (int i = 2; i <= 3; ++i) {
            m_keyboard->sendSerialNumberReport();
            QTRY_COMPARE_WITH_TIMEOUT(received(0x15).size(), i, 5000);
            // Every answer runs the inquiries again.
            QTRY_COMPARE_WITH_TIMEOUT(received(0x06).size(), i, 5000);
        }
        QCOMPARE(m_link->currentSN(), generated);
        for (const auto& write : received(0x15))
            QCOMPARE(bytesOf(write).mid(6, 32), generated.toLatin1());
        // The keyboard's own serial number is still empty, because it dropped every write.
        QCOMPARE(m_keyboard->serialNumber(), std::string());
    }

    void unaskedSerialNumbersKeepTheQueueBounded_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid serial numbers") << true;
        QTest::newRow("invalid ones, each answered by a write") << false;
    }

    void unaskedSerialNumbersKeepTheQueueBounded()
    {
        QFETCH(bool, valid);
        // 1000 unasked reports. The peak of queued command reports is sampled on each poll of
        // drained.
        constexpr int kReports = 1000;
        openReady("OV98M");
        // With answers off, only the link's reactions to the flood fill its queue.
        m_keyboard->setAnswering(false);
        if (valid) {
            for (int i = 0; i < kReports; ++i)
                m_keyboard->sendSerialNumberReport();
        } else {
            m_keyboard->flood(0x15, kReports);
        }
        MainHidInterFace* hid = m_link->hidInterface();
        int most = 0;
        const auto drained = [&] {
            most = std::max(most, hid->pendingCmdReports());
            return m_keyboard->pendingInput() == 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(drained(), 30000);
        // most is sampled only at the polls, so it is the highest queue length seen, which stays
        // at or under the limit.
        QVERIFY2(most <= DCommandQueue::kUnaskedLimit, qPrintable(QString::number(most)));

        // The user's command is not stuck behind what the flood provoked.
        const int locksBefore = received(0x13).size();
        QObject context;
        QList<bool> lockWritten;
        QVERIFY(DCommandWriteWatch::send(hid, DLinkReports::keyLocks(1, 0, 0, 0), &context,
                                         [&lockWritten](bool written) { lockWritten << written; }));
        QTRY_COMPARE_WITH_TIMEOUT(received(0x13).size(), locksBefore + 1, 5000);
        QTRY_COMPARE(lockWritten, QList<bool>{true});
    }

    void laterValidSerialIsTaken()
    {
        // Started with an empty serial, so the link generated one and wrote it. That is the single
        // 0x15 write counted below; taking the later valid serial adds no further write.
        openReady("OV61", "");
        m_keyboard->setSerialNumberRaw(kValidSerial);
        m_keyboard->sendSerialNumberReport();
        QTRY_COMPARE_WITH_TIMEOUT(m_link->currentSN(), QString::fromLatin1(kValidSerial), 5000);
        QCOMPARE(received(0x15).size(), 1);
    }

    // A serial-number answer the keyboard cut short inside the serial
    // number reads as one without its last characters: taken, it would
    // have a new serial number written over the keyboard's own. An answer
    // whose serial number came whole is taken, however short the rest.
    void shortSerialAnswer_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("taken");
        // The length is the number of bytes handed over. 6 header bytes plus 32 serial characters
        // make 38, so 37 is one character short and 22 holds half.
        QTest::newRow("header only") << 6 << false;
        QTest::newRow("half the serial number") << 22 << false;
        QTest::newRow("one character short") << 37 << false;
        QTest::newRow("serial number whole, nothing behind it") << 38 << true;
    }
    void shortSerialAnswer()
    {
        QFETCH(int, length);
        QFETCH(bool, taken);
        m_keyboard = m_sim->plug("OV61");
        QVERIFY(m_keyboard);
        m_keyboard->setSerialNumberRaw(kValidSerial);
        // Its own answer to the link's question is the one cut short.
        m_keyboard->setSilentCommand(0x14, true);
        m_link.reset(new DDeviceKeyboardLink);
        record(m_link.get());
        m_link->openDevice(7, m_sim->deviceRecord(m_keyboard));
        QTRY_COMPARE(received(0x14).size(), 1);
        SimulatedKeyboard::Report answer{};
        answer[0] = 0x01;
        answer[1] = 0x15;
        std::copy_n(kValidSerial, 32, answer.begin() + 6);
        // Only the first length bytes of the answer reach the link.
        m_keyboard->injectInput(answer, length);
        // An empty delivery still sends the fence, which waits until the cut answer has been
        // handled.
        deliver({});
        QCOMPARE(m_link->currentSN(), taken ? QString::fromLatin1(kValidSerial) : QString());
        // Whatever the link sends for the answer is written by now.
        QTRY_COMPARE(m_link->hidInterface()->pendingCmdReports(), 0);
        // A rejected cut answer leads to no generated serial number being written, and the
        // keyboard keeps its own.
        QCOMPARE(received(0x15).size(), 0);
        QCOMPARE(m_keyboard->serialNumber(), std::string(kValidSerial));

        // Its next whole answer is taken as the first.
        m_keyboard->sendSerialNumberReport();
        QTRY_COMPARE(m_link->currentSN(), QString::fromLatin1(kValidSerial));
        QTRY_VERIFY_WITH_TIMEOUT(m_link->isReady(), 5000);
        QCOMPARE(received(0x15).size(), 0);
    }

    void handlers_data()
    {
        QTest::addColumn<Reports>("reports");
        QTest::addColumn<bool>("dongleStatus");
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<bool>("lockArmed");

        const QString sn = QString::fromLatin1(kValidSerial);
        // A state report counts only when byte 5 is nonzero. Bytes 9 and 10 appear as the first
        // two logged values and bytes 11 and 12 as the third and fourth; for example, byte 9 = 1
        // and byte 10 = 80 give "state 1 80 0 0".
        QTest::newRow("state with byte 5 = 0 is dropped")
            << Reports{{0x01, 5, 0, 6, 1, 10, 50, 13, 2}} << false << QStringList{} << false;
        QTest::newRow("state") << Reports{{0x01, 5, 1, 9, 1, 10, 80}} << false << QStringList{"state 1 80 0 0 " + sn}
                               << false;
        // Byte 6 arms the filter for value 1. The next row shows that a later value 2 disarms it,
        // and the filter's state is then checked by windowsKeyFiltered.
        QTest::newRow("state arms the lock filter")
            << Reports{{0x01, 5, 1, 6, 1, 10, 80}} << false << QStringList{"state 0 80 0 0 " + sn} << true;
        QTest::newRow("second state disarms it") << Reports{{0x01, 5, 1, 6, 1}, {0x01, 5, 1, 6, 2}} << false
                                                 << QStringList{"state 0 0 0 0 " + sn, "state 0 0 0 0 " + sn} << false;
        // A battery value of 201 is logged as 100.
        QTest::newRow("battery out of range is clamped")
            << Reports{{0x01, 5, 1, 10, 201}} << false << QStringList{"state 0 100 0 0 " + sn} << false;
        QTest::newRow("download status") << Reports{{0x01, 5, 1, 13, 3}} << false
                                         << QStringList{"state 0 0 0 0 " + sn, "download 3"} << false;
        QTest::newRow("receiver validity off")
            << Reports{{0x01, 5, 1, 11, 1, 12, 1}} << false << QStringList{"state 0 0 1 1 " + sn} << false;
        // With dongle status enabled, a dongle line follows only a change of byte 12. The second
        // identical report logs its state line alone, while the change to 0 adds "dongle 0".
        QTest::newRow("receiver validity changes")
            << Reports{{0x01, 5, 1, 11, 1, 12, 1}, {0x01, 5, 1, 11, 1, 12, 1}, {0x01, 5, 1, 11, 1, 12, 0}} << true
            << QStringList{"state 0 0 1 1 " + sn, "dongle 1 PATH OV61", "state 0 0 1 1 " + sn, "state 0 0 1 0 " + sn,
                           "dongle 0 PATH OV61"}
            << false;
        // Byte 11 is zero, so no dongle line follows even with status enabled; byte 12 still shows
        // as the fourth value.
        QTest::newRow("receiver byte ignored on the cable")
            << Reports{{0x01, 5, 1, 11, 0, 12, 1}} << true << QStringList{"state 0 0 0 1 " + sn} << false;
        QTest::newRow("sleep times set") << Reports{{0x14, 2, 0}} << false << QStringList{"sleep set"} << false;
        // Only sub-type 0 in byte 2 logs "sleep set".
        QTest::newRow("other sleep sub-type") << Reports{{0x14, 2, 1}} << false << QStringList{} << false;
        QTest::newRow("download marker and acknowledgement")
            << Reports{{0x18}, {0x19}} << false << QStringList{"0x18", "0x19"} << false;
        QTest::newRow("answer number") << Reports{{0x0B, 2, 9}} << false << QStringList{"0x0b 9"} << false;
        // Bytes 6 to 12 spell "a,,,,,V2", and the line carries "V2", the sixth comma-separated
        // field.
        QTest::newRow("text report") << Reports{{0x0D, 6, 'a', 7, ',', 8, ',', 9, ',', 10, ',', 11, 'V', 12, '2'}}
                                     << false << QStringList{"0x0d PATH V2"} << false;
        // Slot 1 in byte 2 logs part 0, effect 10 and slot 1.
        QTest::newRow("custom light slot") << Reports{{0x09, 2, 1}} << false << QStringList{"custom 0 10 1"} << false;
        // With no save requested yet, reports 0x07 and 0x08 are kept without any signal.
        QTest::newRow("light settings before any save are silent")
            << Reports{{0x07, 6, 3}, {0x08, 6, 4}} << false << QStringList{} << false;
        QTest::newRow("ignored and unknown types")
            << Reports{{0x06}, {0x33}, {0x00}, {0xFF, 1, 1}} << false << QStringList{} << false;
        // A zero in byte 10 is a release, and the key does nothing.
        QTest::newRow("release of an action key") << Reports{{0x20, 9, 4, 10, 0}} << false << QStringList{} << false;
    }

    void handlers()
    {
        QFETCH(Reports, reports);
        QFETCH(bool, dongleStatus);
        QFETCH(QStringList, emitted);
        QFETCH(bool, lockArmed);
        openReady("OV61");
        // Must be set before delivery, because dongle lines are only emitted while this is
        // enabled.
        m_link->setDongleStatusEnabled(dongleStatus);
        deliver(reports);
        QCOMPARE(m_log, emitted);
        // Each row ends by checking, through the keyboard's echo, the filter state its reports
        // left behind.
        windowsKeyFiltered(lockArmed);
    }

    void customLightSlotStored()
    {
        openReady("OV61");
        useProfile();
        deliver({{0x09, 2, 1}});
        // The slot report stores light type 10 for part 0 of profile "1".
        QCOMPARE(COrvaneXML_SelectProFileMouseLightTypeUsingIndex(m_profilePath, "1", 0), 10);
    }

    void keyboardMode()
    {
        openReady("OV98M");
        // Byte 14 carries the mode, and a mode line follows only a change: 2, 2, 0 give "mode 2"
        // and then "mode 0".
        deliver({{0x01, 5, 1, 14, 2}, {0x01, 5, 1, 14, 2}, {0x01, 5, 1, 14, 0}});
        const QString state = QStringLiteral("state 0 0 0 0 ") + kValidSerial;
        QCOMPARE(m_log, (QStringList{state, "mode 2", state, state, "mode 0"}));
    }

    void lightSettingsSaved()
    {
        openReady("OV61");
        useProfile();
        // The first save of a link (the device page loading the profile) is silent.
        m_link->saveLightInfoToProfile(0);
        QVERIFY(m_log.isEmpty());
        QVERIFY(COrvaneXML_IsProFileAlreadyHaveLightInfo(m_profilePath, "1", 0, 1));

        // Later ones are announced and stored.
        deliver({{0x07, 6, 5, 7, 2, 8, 3, 9, 10, 10, 20, 11, 30, 12, 40, 13, 50, 14, 60, 15, 1, 16, 1, 17, 9}});
        QCOMPARE(m_log, QStringList{"light 0 5"});
        colorInfoData stored{};
        QVERIFY(COrvaneXML_SelectProfileColorDataInfo(m_profilePath, "1", 0, 5, &stored));
        QCOMPARE((Bytes{stored.lightPart, stored.ledType, stored.ledBrightness, stored.ledSpeed, stored.topRed,
                        stored.bottomBlue, stored.ledDirection, stored.fullColor, stored.extraValue}),
                 (Bytes{0, 5, 3, 4, 10, 60, 1, 1, 9}));
        QCOMPARE(COrvaneXML_SelectProFileMouseLightTypeUsingIndex(m_profilePath, "1", 0), 5);

        // The same effect again replaces its entry (held to the end of the
        // interval that the save above opened).
        deliver({{0x07, 6, 5, 7, 0}});
        QTRY_VERIFY_WITH_TIMEOUT(COrvaneXML_SelectProfileColorDataInfo(m_profilePath, "1", 0, 5, &stored)
                                     && stored.ledBrightness == 1,
                                 5000);
        QCOMPARE(m_log, (QStringList{"light 0 5", "light 0 5"}));
    }

    // A keyboard that keeps answering does not rewrite the profile file at
    // its pace: a few saves a second, and the last answer is the one stored.
    void lightAnswerFloodIsStoredCoalesced()
    {
        openReady("OV61");
        useProfile();
        m_link->saveLightInfoToProfile(0);
        QElapsedTimer clock;
        clock.start();
        // 400 answers whose brightness bytes cycle through 0 to 3.
        constexpr int kAnswers = 400;
        Reports flood;
        for (int i = 0; i < kAnswers; ++i)
            flood.push_back({0x07, 6, 5, 7, i % 4});
        deliver(flood);
        const qint64 elapsed = clock.elapsed();
        const int saves = m_log.count(QStringLiteral("light 0 5"));
        // At most one save per 300 ms of handling, plus two. For example, 900 ms allows 5 lines.
        QVERIFY2(saves >= 1 && saves <= elapsed / 300 + 2,
                 qPrintable(QStringLiteral("%1 saves in %2 ms").arg(saves).arg(elapsed)));
        // The latest answer is stored once its interval ends.
        colorInfoData stored{};
        // The last answer has byte 399 % 4 = 3, stored as 4.
        QTRY_VERIFY_WITH_TIMEOUT(COrvaneXML_SelectProfileColorDataInfo(m_profilePath, "1", 0, 5, &stored)
                                     && stored.ledBrightness == (kAnswers - 1) % 4 + 1,
                                 5000);
    }

    void inquireLightConfigSavesAnswers()
    {
        openReady("OV68M");
        // Profile 2 is selected, so the answers for parts 0 and 1 both go to "2", and "1" stays
        // without light info.
        useProfile(2);
        m_link->inquireLightConfig();
        QTRY_COMPARE_WITH_TIMEOUT(m_log, (QStringList{"light 0 1", "light 1 1"}), 5000);
        QCOMPARE(COrvaneXML_SelectProFileMouseLightTypeUsingIndex(m_profilePath, "2", 1), 1);
        QVERIFY(!COrvaneXML_IsProFileAlreadyHaveLightInfo(m_profilePath, "1", 1, 1));
        // One 0x0D from the start-up chain plus one from this inquiry.
        QCOMPARE(received(0x0D).size(), 2);
    }

    void failedLightSaveIsNotAnnounced()
    {
        openReady("OV61");
        // A directory that does not exist, so storing the answer fails.
        m_link->setProfilePath(QFile::encodeName(m_dir.filePath("missing/none.xml")));
        m_link->inquireLightConfig();
        deliver({{0x07, 6, 2}});
        QVERIFY(m_log.isEmpty());
    }

    void sleepTimesStored()
    {
        openReady("OV61");
        useProfile();
        // Set to 0 so that any change made by the link would show.
        DDataManager::getInstance()->setProhibitSleep(0);
        QSignalSpy reported(m_link.get(), &DDeviceKeyboardLink::sigKeyboardSettingsChanged);
        // Bytes 9–10 are expected back as 600 seconds (0x0258 = 600), and bytes 11–12 (0x0707 =
        // 1799 seconds) as 29 whole minutes. Byte 13 = 1 is the prohibit flag.
        deliver({{0x14, 2, 2, 9, 0x02, 10, 0x58, 11, 0x07, 12, 0x07, 13, 1}});
        sleepTimeInfo times{};
        QVERIFY(COrvaneXML_GetProFileIntoSleepTimeInfo(m_profilePath, "1", &times));
        QCOMPARE(times.lightSleepSeconds, 600);
        QCOMPARE(times.keyboardSleepMinutes, 29);
        // The link keeps its keyboard's word; the data manager holds the
        // shown keyboard's, which only the device page knows.
        QCOMPARE(m_link->prohibitSleep(), 1);
        // Exactly one settings signal for the one report.
        QCOMPARE(reported.count(), 1);
        QCOMPARE(DDataManager::getInstance()->prohibitSleep(), 0);
    }

    // The page may switch layer (another profile file) while the keyboard
    // has not yet answered its sleep query: the times it reports stay with
    // the profile they were asked for, and the other file is left as it
    // was. Times the keyboard reports unasked go to the profile current then.
    void sleepTimesAnsweredLateStayWithTheAskedProfile()
    {
        openReady("OV61");
        useProfile();
        const QByteArray asked = m_profilePath;
        // The keyboard leaves the sleep query unanswered, so the answer can be injected after the
        // layer switch.
        m_keyboard->setSilentCommand(0x13, true);
        m_link->checkSleepTime();
        QTRY_COMPARE_WITH_TIMEOUT(m_keyboard->receivedCount(0x13), 1, 5000);
        useProfile();
        const QByteArray switchedTo = m_profilePath;
        // The switched-to file's bytes are read now, so they can be compared byte for byte after
        // the answer.
        QFile file(QFile::decodeName(switchedTo));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray untouched = file.readAll();
        file.close();

        // 0x0078 = 120 seconds of light sleep and 0x04B0 = 1200 seconds, expected back as 20
        // minutes.
        const Reports answer{{0x14, 2, 2, 9, 0x00, 10, 0x78, 11, 0x04, 12, 0xB0, 13, 0}};
        deliver(answer);
        sleepTimeInfo times{};
        QTRY_VERIFY_WITH_TIMEOUT(
            COrvaneXML_GetProFileIntoSleepTimeInfo(asked, "1", &times) && times.keyboardSleepMinutes == 20, 5000);
        QCOMPARE(times.lightSleepSeconds, 120);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), untouched);
        file.close();

        // A second, unasked copy of the same answer goes to the profile that is current now.
        deliver(answer);
        QTRY_VERIFY_WITH_TIMEOUT(
            COrvaneXML_GetProFileIntoSleepTimeInfo(switchedTo, "1", &times) && times.keyboardSleepMinutes == 20, 5000);
    }

    void magneticAnswers_data()
    {
        QTest::addColumn<Bytes>("report");
        QTest::addColumn<QString>("relayed");

        // Sub-commands 0x04, 0x09 and 0x0A are kept on the link; the others are relayed through
        // the data manager's signals, which are collected in seen.
        QTest::newRow("travel levels") << Bytes{0x21, 6, 0x04, 7, 33} << "levels 33";
        QTest::newRow("rate of return") << Bytes{0x21, 6, 0x09, 7, 8} << "return 8";
        QTest::newRow("anti-shake") << Bytes{0x21, 6, 0x0A, 7, 4} << "shake 4";
        // Garbled bytes no control could show are not kept.
        QTest::newRow("rate of return no keyboard has") << Bytes{0x21, 6, 0x09, 7, 3} << "";
        QTest::newRow("anti-shake beyond its steps") << Bytes{0x21, 6, 0x0A, 7, 8} << "";
        QTest::newRow("live travel") << Bytes{0x21, 6, 0x01, 7, 2, 8, 5, 9, 77} << "live 2 5 77";
        QTest::newRow("key travel info") << Bytes{0x21, 6, 0x05, 7, 1, 8, 2, 9, 3, 10, 4, 11, 5} << "info 1 2 3 4 5";
        QTest::newRow("key calibration") << Bytes{0x21, 6, 0x07, 7, 1} << "calibration 1";
        // Calibration bytes start at 8: byte 8 is key 0 and byte 29 is key 21. The zero bytes
        // between them are absent from the map.
        QTest::newRow("all keys calibration") << Bytes{0x21, 6, 0x08, 7, 1, 8, 4, 29, 6} << "all 1 {0:4,21:6}";
        QTest::newRow("all keys calibration status 2 keeps no result")
            << Bytes{0x21, 6, 0x08, 7, 2, 8, 4} << "all 2 {}";
        QTest::newRow("unknown sub-command") << Bytes{0x21, 6, 0x02, 7, 9} << "";
    }

    void magneticAnswers()
    {
        QFETCH(Bytes, report);
        QFETCH(QString, relayed);
        openReady("OV68M");
        DDataManager* data = DDataManager::getInstance();
        // Shared data-manager values are reset so that each row starts alike, whatever earlier
        // tests left.
        data->setKeyTravelMaxLevel(0);
        data->setRateOfReturn(0);
        data->setKeyAntiShake(0);
        data->querySensitivity(1, 0, 0);
        QStringList seen;
        QObject context;
        connect(data, &DDataManager::sigBackDynamicDisplaySensitivityNum, &context,
                [&](int x, int y, int v) { seen << QStringLiteral("live %1 %2 %3").arg(x).arg(y).arg(v); });
        connect(data, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo, &context,
                [&](int a, int b, int c, int d, int e) {
                    seen << QStringLiteral("info %1 %2 %3 %4 %5").arg(a).arg(b).arg(c).arg(d).arg(e);
                });
        connect(data, &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack, &context,
                [&](int s) { seen << QStringLiteral("calibration %1").arg(s); });
        connect(data, &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack, &context, [&](int s) {
            QStringList entries;
            const QMap<int, int> map = m_link->allKeysCalibrationMap();
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                entries << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
            seen << QStringLiteral("all %1 {%2}").arg(s).arg(entries.join(','));
        });
        // The start-up answers stay with the link of their keyboard.
        const DDeviceKeyboardLink::MagneticSettings before = m_link->magneticSettings();
        deliver({report});
        const DDeviceKeyboardLink::MagneticSettings kept = m_link->magneticSettings();
        if (kept.travelLevels != before.travelLevels)
            seen << QStringLiteral("levels %1").arg(kept.travelLevels);
        if (kept.rateOfReturn != before.rateOfReturn)
            seen << QStringLiteral("return %1").arg(kept.rateOfReturn);
        if (kept.antiShake != before.antiShake)
            seen << QStringLiteral("shake %1").arg(kept.antiShake);
        QCOMPARE(seen.join('|'), relayed);
    }

    void customizableKeysFollowTheLatestAnswer()
    {
        openReady("OV61");
        // 22 columns from byte 6, with only column 2 set to 0x05, whose bits 0 and 2 give the
        // pairs (0, 2) and (2, 2): bit first, column second.
        Bytes row{0x0E};
        for (int column = 0; column < 22; ++column)
            row << 6 + column << (column == 2 ? 0x05 : 0);
        // Sent twice; the second answer replaces the first, so no pair appears twice.
        deliver({row, row});
        QCOMPARE(m_link->customizableKeys(), (QList<QPair<int, int>>{{0, 2}, {2, 2}}));
    }

    void fullKeyReportEchoed()
    {
        openReady("OV61");
        m_keyboard->sendFullKeyReport({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
        QTRY_COMPARE_WITH_TIMEOUT(received(0x04).size(), 1, 5000);
        const auto echo = received(0x04).first();
        // Echo byte 5 is 0x15. Bytes 6 to 19 carry the 13 sent bytes followed by a zero.
        QCOMPARE(echo[5], uint8_t(0x15));
        QCOMPARE(bytesOf(echo).mid(6, 14), QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x00", 14));
    }

    void keyReportEcho_data()
    {
        QTest::addColumn<bool>("armed");
        QTest::addColumn<QByteArray>("locks"); // Alt+Tab, Alt+F4, Shift+Tab, Windows
        QTest::addColumn<Reports>("keys"); // 8-byte keyboard reports
        QTest::addColumn<QList<QByteArray>>("echoes");

        const QByteArray zero(8, '\0');
        // A '1' in the locks column locks that combination. With the filter off, every report is
        // echoed unchanged.
        QTest::newRow("a key, filter off")
            << false << QByteArray("1111") << Reports{{0, 0, 4, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}}
            << QList<QByteArray>{QByteArray("\0\0\x04\0\0\0\0\0", 8), zero};
        QTest::newRow("Windows key with the filter off")
            << false << QByteArray("1111") << Reports{{0x08, 0, 0, 0, 0, 0, 0, 0}}
            << QList<QByteArray>{QByteArray("\x08\0\0\0\0\0\0\0", 8)};
        QTest::newRow("Windows key locked") << true << QByteArray("0001") << Reports{{0x08, 0, 5, 0, 0, 0, 0, 0}}
                                            << QList<QByteArray>{QByteArray("\0\0\x05\0\0\0\0\0", 8)};
        // With Alt+Tab locked, Alt alone passes, but Tab pressed while Alt is held is dropped from
        // the echo.
        QTest::newRow("Alt+Tab locked") << true << QByteArray("1000")
                                        << Reports{{0x04, 0, 0, 0, 0, 0, 0, 0}, {0x04, 0, 0x2B, 0, 0, 0, 0, 0}}
                                        << QList<QByteArray>{QByteArray("\x04\0\0\0\0\0\0\0", 8),
                                                             QByteArray("\x04\0\0\0\0\0\0\0", 8)};
        QTest::newRow("Alt+Tab free") << true << QByteArray("0111") << Reports{{0x04, 0, 0x2B, 0, 0, 0, 0, 0}}
                                      << QList<QByteArray>{QByteArray("\x04\0\x2B\0\0\0\0\0", 8)};
        QTest::newRow("Alt+F4 locked") << true << QByteArray("0100") << Reports{{0x40, 0, 0x3D, 0, 0, 0, 0, 0}}
                                       << QList<QByteArray>{QByteArray("\x40\0\0\0\0\0\0\0", 8)};
        QTest::newRow("Shift+Tab locked") << true << QByteArray("0010") << Reports{{0x02, 0, 0x2B, 0, 0, 0, 0, 0}}
                                          << QList<QByteArray>{QByteArray("\x02\0\0\0\0\0\0\0", 8)};
    }

    void keyReportEcho()
    {
        QFETCH(bool, armed);
        QFETCH(QByteArray, locks);
        QFETCH(Reports, keys);
        QFETCH(QList<QByteArray>, echoes);
        openReady("OV61");
        useProfile();
        // Each lock flag goes to the XML call as a one-character string, "0" or "1".
        const auto flag = [&](int i) { return QByteArray(1, locks[i]); };
        QVERIFY(COrvaneXML_AddProFileFunctionInfo(m_profilePath, "1", flag(0), flag(1), flag(2), flag(3)));
        // The state report's byte 6 arms or disarms the filter before any key is sent.
        deliver({{0x01, 5, 1, 6, armed ? 1 : 0}});
        // Clears the keyboard's log, so received(0x03) holds only this row's echoes.
        m_keyboard->clearLog();
        for (const Bytes& k : keys) {
            std::array<uint8_t, 8> report{};
            std::copy(k.begin(), k.end(), report.begin());
            m_keyboard->sendKeyReport(report);
        }
        // Every key report is answered, filter or not.
        QTRY_COMPARE_WITH_TIMEOUT(received(0x03).size(), keys.size(), 5000);
        QList<QByteArray> sent;
        for (const auto& r : received(0x03)) {
            // Byte 5 of every key echo is 9; bytes 6 to 13 carry the filtered report.
            QCOMPARE(r[5], uint8_t(9));
            sent << bytesOf(r).mid(6, 8);
        }
        QCOMPARE(sent, echoes);
    }

    void pcKeyFunctions_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QStringList>("pasted");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("emitted");

        // Type "6" pastes its value on a press only. Empty text is still pasted as an empty
        // string, and UTF-8 arrives as the same characters.
        QTest::newRow("text") << QByteArray("6") << QByteArray("hello") << true << QStringList{"hello"} << QStringList{}
                              << QStringList{};
        QTest::newRow("text, release") << QByteArray("6") << QByteArray("hello") << false << QStringList{}
                                       << QStringList{} << QStringList{};
        QTest::newRow("empty text") << QByteArray("6") << QByteArray() << true << QStringList{""} << QStringList{}
                                    << QStringList{};
        const QString cyrillic = QStringLiteral("Привет, 世界");
        QTest::newRow("non-Latin text") << QByteArray("6") << cyrillic.toUtf8() << true << QStringList{cyrillic}
                                        << QStringList{} << QStringList{};
        // Type "7" switches profile only for a positive number: 3 and 12 are emitted, while 0, -3
        // and "x" emit nothing.
        QTest::newRow("profile switch") << QByteArray("7") << QByteArray("3") << true << QStringList{} << QStringList{}
                                        << QStringList{"profile 3"};
        QTest::newRow("profile switch to a later profile")
            << QByteArray("7") << QByteArray("12") << true << QStringList{} << QStringList{}
            << QStringList{"profile 12"};
        QTest::newRow("profile switch to no profile")
            << QByteArray("7") << QByteArray("0") << true << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("profile switch to a negative one")
            << QByteArray("7") << QByteArray("-3") << true << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("profile switch without a number")
            << QByteArray("7") << QByteArray("x") << true << QStringList{} << QStringList{} << QStringList{};
        // Type "8" opens the value as a program; types "5" and "9" do nothing here.
        QTest::newRow("launch") << QByteArray("8") << QByteArray("/usr/bin/true") << true << QStringList{}
                                << QStringList{"/usr/bin/true"} << QStringList{};
        QTest::newRow("disabled key") << QByteArray("5") << QByteArray("0") << true << QStringList{} << QStringList{}
                                      << QStringList{};
        QTest::newRow("shortcut is not run here")
            << QByteArray("9") << QByteArray("7") << true << QStringList{} << QStringList{} << QStringList{};
    }

    void pcKeyFunctions()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, value);
        QFETCH(bool, pressed);
        QFETCH(QStringList, pasted);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, emitted);
        auto paster = std::make_shared<FakeTextPaster>();
        auto opener = std::make_shared<FakeProgramOpener>();
        TextPaster::install(paster);
        ProgramOpener::install(opener);
        openReady("OV61");
        useProfile();
        addKeyFunction(m_profilePath, "4", type, value);
        // Pressed or released as the row says. Key 5 has no function, so it must add nothing to
        // any list.
        m_keyboard->sendActionReport(4, pressed);
        m_keyboard->sendActionReport(5, true); // a key without a function
        deliver({});
        QCOMPARE(paster->pasted, pasted);
        QCOMPARE(opener->opened, opened);
        QCOMPARE(m_log, emitted);
    }

    void pcKeyFunctionUsesTheLayerInUse()
    {
        auto paster = std::make_shared<FakeTextPaster>();
        TextPaster::install(paster);
        openReady("OV61");
        useProfile();
        // A second file with text on key 4. The link still reads the first file, so nothing is
        // pasted.
        const QByteArray fnLayer = newProfileFile();
        addKeyFunction(fnLayer, "4", "6", "from FN");
        m_keyboard->sendActionReport(4, true);
        deliver({});
        QVERIFY(paster->pasted.isEmpty());

        // After the path changes, the same press pastes from the new file.
        m_link->setProfilePath(fnLayer);
        m_keyboard->sendActionReport(4, true);
        deliver({});
        QCOMPARE(paster->pasted, QStringList{"from FN"});
    }

    // A keyboard that stops taking reports keeps a write to it waiting for
    // the system's USB time-out. The link that goes does not wait with it
    // (the window would freeze that long); the keyboard is let go as soon as
    // the write gives up.
    void aStalledWriteDoesNotHoldTheLinkThatGoes()
    {
        openReady("OV68M");
        QCOMPARE(m_keyboard->openConnections(), 1);
        // Writes stall, holding the queued handshake write open.
        m_keyboard->stallWrites(true);
        m_link->hidInterface()->queueCmdReport(DLinkReports::handshake());
        QTRY_COMPARE(m_keyboard->stalledWrites(), 1);

        // Destroying the link returns while the write is still stalled, and the keyboard's
        // connection stays open meanwhile.
        m_link.reset();
        QCOMPARE(m_keyboard->stalledWrites(), 1);
        QCOMPARE(m_keyboard->openConnections(), 1);

        m_keyboard->stallWrites(false);
        // Once released, the stalled write ends and the connection closes.
        QTRY_COMPARE(m_keyboard->openConnections(), 0);
    }

    void profilePathIsCut()
    {
        DDeviceKeyboardLink link;
        // 300 bytes are cut to their first 255.
        const QByteArray longPath(300, 'p');
        link.setProfilePath(longPath);
        QCOMPARE(QByteArray(link.profilePath()), longPath.left(255));
    }
};

// Runs the test class through the project's own main macro from the support header.
ORVANE_TEST_MAIN(tst_DDeviceKeyboardLink)
#include "tst_DDeviceKeyboardLink.moc"
