// Input reports a faulty or hostile keyboard may send, family by family,
// through the simulated keyboard and the real I/O thread to the device page:
// cut short at every length, longer than a report, all zeros, all ones and
// random. Nothing may crash or trip the sanitizers, nothing may be written
// into the keyboard's memory because of them, and what reaches the page and
// the profile stays within what the keyboard said it offers.
#include "support/ApplicationSetUp.h"
#include "support/DevicePageProbe.h"
#include "support/LoadedDevicePage.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "core/DLightEffects.h"
#include "hid/DDeviceKeyboardLink.h"
#include "sdk/include/orvanesdk_xml.h"
#include "sim/SimulatedKeyboardMemory.h"
#include "support/SimulatorHarness.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kLoadTimeoutMs = 20000;
constexpr int kReportSize = 64;
constexpr int kProfiles = 10;
// Rates of return a keyboard can have; 0 before it said.
const QList<int> kRatesOfReturn{0, 1, 2, 4, 8};
constexpr int kAntiShakeMaximum = 7;
constexpr int kLightSleepMaximumSeconds = 60000;
constexpr int kKeyboardSleepMaximumMinutes = 1000;

struct Sent
{
    SimulatedKeyboard::Report bytes{};
    int length = kReportSize;
};

// Every variant of one report family: the bytes that choose the family's
// handler (type, and where it has one, the byte naming what it answers)
// are kept, everything else is garbage.
std::vector<Sent> variants(uint8_t type, int subAt, uint8_t sub)
{
    const auto make = [&](int length, const std::function<uint8_t(int)>& fill) {
        Sent s;
        for (int i = 0; i < kReportSize; ++i)
            s.bytes[size_t(i)] = fill(i);
        s.bytes[1] = type;
        if (subAt > 0)
            s.bytes[size_t(subAt)] = sub;
        s.length = length;
        return s;
    };
    std::vector<Sent> list;
    // Cut short after every byte (the rest of the buffer reads as zeros).
    for (int length = 2; length < kReportSize; ++length)
        list.push_back(make(length, [](int) { return uint8_t(0xFF); }));
    for (uint8_t fill : {0x00, 0xFF, 0x80, 0x7F})
        list.push_back(make(kReportSize, [fill](int) { return fill; }));
    // Longer than a report: the device delivers more than 64 bytes.
    list.push_back(make(kReportSize + 1, [](int) { return uint8_t(0xFF); }));
    list.push_back(make(4096, [](int i) { return uint8_t(i * 37); }));
    QRandomGenerator random(type * 256u + sub);
    for (int i = 0; i < 16; ++i)
        list.push_back(make(kReportSize, [&](int) { return uint8_t(random.bounded(256)); }));
    return list;
}

QString pathOf(SimulatorHarness& sim, const std::shared_ptr<SimulatedKeyboard>& keyboard)
{
    return QString::fromStdString(sim.pathOf(keyboard));
}

} // namespace

class tst_hostileReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplicationTest(); }

    void garbageChangesNothingItShouldNot_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("subAt");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("viaReceiver");

        struct Family
        {
            const char* name;
            int type, subAt, sub;
        };
        const Family families[] = {
            {"state", 0x01, 5, 1},
            {"side effect list", 0x02, 0, 0},
            {"key report", 0x04, 0, 0},
            {"full key report", 0x05, 0, 0},
            {"ignored", 0x06, 0, 0},
            {"keyboard light", 0x07, 0, 0},
            {"side light", 0x08, 0, 0},
            // Slots 0 and 1 are the keyboard's: a report of either is no
            // garbage.
            {"custom light slot 2", 0x09, 2, 2},
            {"custom light slot 255", 0x09, 2, 255},
            {"keyboard effect list", 0x0A, 0, 0},
            {"answer number", 0x0B, 0, 0},
            {"text", 0x0D, 0, 0},
            {"customisable keys", 0x0E, 0, 0},
            {"sleep time set", 0x14, 2, 0},
            {"sleep times", 0x14, 2, 2},
            {"serial number", 0x15, 0, 0},
            {"download marker", 0x18, 0, 0},
            {"macro acknowledgement", 0x19, 0, 0},
            {"computer action", 0x20, 0, 0},
            {"magnetic answer 1", 0x21, 6, 0x01},
            {"magnetic answer 4", 0x21, 6, 0x04},
            {"magnetic answer 5", 0x21, 6, 0x05},
            {"magnetic answer 7", 0x21, 6, 0x07},
            {"magnetic answer 8", 0x21, 6, 0x08},
            {"magnetic answer 9", 0x21, 6, 0x09},
            {"magnetic answer 10", 0x21, 6, 0x0A},
        };
        // Magnetic switches and a side light on both; keyboard modes on the
        // cable one, the receiver's own state reports on the other.
        for (bool viaReceiver : {false, true}) {
            for (const Family& f : families)
                QTest::addRow("%s, %s", f.name, viaReceiver ? "receiver" : "cable")
                    << f.type << f.subAt << f.sub << QByteArray(viaReceiver ? "OV68M" : "OV98M") << viaReceiver;
        }
    }

    void garbageChangesNothingItShouldNot()
    {
        QFETCH(int, type);
        QFETCH(int, subAt);
        QFETCH(int, sub);
        QFETCH(QByteArray, model);
        QFETCH(bool, viaReceiver);

        SimulatorHarness sim;
        auto keyboard = sim.plug(model.constData(), viaReceiver);
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        DDeviceKeyboardLink* link = page->deviceLinkMap().value(pathOf(sim, keyboard));
        QVERIFY(link);
        QTRY_VERIFY_WITH_TIMEOUT(link->isReady(), kLoadTimeoutMs);
        // The start-up answers are all in.
        QTRY_COMPARE_WITH_TIMEOUT(keyboard->pendingInput(), 0, kLoadTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(link->magneticSettings().rateOfReturn != 0, kLoadTimeoutMs);
        // A keyboard behind the receiver has its profile loaded once its
        // state says it is in reach.
        keyboard->sendStateReport();
        QTRY_VERIFY_WITH_TIMEOUT(page->profilePath()[0] != '\0', kLoadTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(keyboard->pendingInput(), 0, kLoadTimeoutMs);
        const QByteArray memory = SimulatedKeyboardMemory::encode(keyboard->memory());
        const QByteArray path = page->profilePath();
        const QByteArray index = QByteArray::number(page->profileIndex());
        const int effectsBefore[] = {COrvaneXML_SelectProFileMouseLightTypeUsingIndex(path, index, 0),
                                     COrvaneXML_SelectProFileMouseLightTypeUsingIndex(path, index, 1)};
        const std::string serial = keyboard->serialNumber();
        const int resets = keyboard->factoryResets();

        const std::vector<Sent> sent = variants(uint8_t(type), subAt, uint8_t(sub));
        for (const Sent& s : sent)
            keyboard->injectInput(s.bytes, s.length);
        QTRY_COMPARE_WITH_TIMEOUT(keyboard->pendingInput(), 0, kLoadTimeoutMs);
        // Whatever the reports made the link ask is answered and handled.
        QSignalSpy passed(link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
        keyboard->sendStateReport();
        QVERIFY(passed.wait(kLoadTimeoutMs));
        QTRY_COMPARE_WITH_TIMEOUT(keyboard->pendingInput(), 0, kLoadTimeoutMs);
        QCoreApplication::processEvents();

        // The trigger page's settings are ones its controls can show.
        DDataManager* data = DDataManager::getInstance();
        QVERIFY2(kRatesOfReturn.contains(data->rateOfReturn()), qPrintable(QString::number(data->rateOfReturn())));
        QVERIFY2(data->keyAntiShake() >= 0 && data->keyAntiShake() <= kAntiShakeMaximum,
                 qPrintable(QString::number(data->keyAntiShake())));

        QCOMPARE(QByteArray(page->profilePath()), path);
        QVERIFY(page->profileIndex() >= 1 && page->profileIndex() <= kProfiles);
        QCOMPARE(QByteArray::number(page->profileIndex()), index);
        const lightModeListInfo offeredParts[] = {link->keyboardModes(), link->sideModes()};
        // Ending the page ends the link, which stores what it still held.
        page.reset();

        // Nothing written into the keyboard because of them.
        QVERIFY(keyboard->isPlugged());
        QCOMPARE(keyboard->serialNumber(), serial);
        QCOMPARE(keyboard->factoryResets(), resets);
        QCOMPARE(SimulatedKeyboardMemory::encode(keyboard->memory()), memory);

        // The profile holds light settings the keyboard offers, and only a
        // light setting the keyboard reported changes the one in use. An
        // effect list is what the keyboard says it offers.
        const bool lightReport = type == 0x07 || type == 0x08;
        const bool listReport = type == 0x02 || type == 0x0A;
        for (int part : {0, 1}) {
            const lightModeListInfo& offered = offeredParts[part];
            const int effect = COrvaneXML_SelectProFileMouseLightTypeUsingIndex(path, index, part);
            if (!lightReport)
                QCOMPARE(effect, effectsBefore[part]);
            if (listReport || effect < 0 || offered.lightTypeList.isEmpty())
                continue;
            QVERIFY2(offered.lightTypeList.contains(effect) || effect == DLightEffects::kMusicalRhythm,
                     qPrintable(QStringLiteral("part %1 uses effect %2").arg(part).arg(effect)));
            colorInfoData stored{};
            QVERIFY(COrvaneXML_SelectProfileColorDataInfo(path, index, part, effect, &stored));
            QVERIFY2(stored.ledBrightness >= 1 && stored.ledBrightness <= offered.brightnessMax + 1,
                     qPrintable(QStringLiteral("part %1 brightness %2").arg(part).arg(stored.ledBrightness)));
            QVERIFY2(stored.ledSpeed >= 1 && stored.ledSpeed <= offered.speedMax + 1,
                     qPrintable(QStringLiteral("part %1 speed %2").arg(part).arg(stored.ledSpeed)));
        }
        sleepTimeInfo sleep{-1, -1};
        if (COrvaneXML_GetProFileIntoSleepTimeInfo(path, index, &sleep)) {
            QVERIFY2(sleep.lightSleepSeconds >= 0 && sleep.lightSleepSeconds <= kLightSleepMaximumSeconds,
                     qPrintable(QString::number(sleep.lightSleepSeconds)));
            QVERIFY2(sleep.keyboardSleepMinutes >= 0 && sleep.keyboardSleepMinutes <= kKeyboardSleepMaximumMinutes,
                     qPrintable(QString::number(sleep.keyboardSleepMinutes)));
        }
    }
};

ORVANE_TEST_MAIN(tst_hostileReports)
#include "tst_hostileReports.moc"
