// The light stream from a selected keyboard's device page to the simulated
// keyboard, through the real I/O thread: whole frames over the cable for
// every side-bar length, frames dropped but never cut when commands crowd
// the queue and the GUI thread stalls, compact frames behind the receiver,
// and synchronisation following the selection and the window's close.
#include "support/ApplicationSetUp.h"
#include "support/DevicePageProbe.h"
#include "support/LightSettings.h"
#include "support/LightsPageRig.h"
#include "support/LoadedDevicePage.h"
#include "support/TestMain.h"

#include "hid/MainHidInterFace.h"
#include "hid/reports/DReportFrame.h"
#include "sdk/models/ModelCatalogue.h"
#include "sim/SimulatedKeyboard.h"
#include "support/SimulatorHarness.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightDeal/sendLightUpdataThread.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"

#include <QAbstractButton>
#include <QElapsedTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr int kLoadTimeoutMs = 20000;
constexpr int kWave = 2;
constexpr int kPatienceMs = 60000;
// Five seconds of 30 ms stream ticks; two of receiver frames.
constexpr int kStreamFrames = 5 * 1000 / 30;
constexpr int kReceiverFrames = 2 * 1000 / 30;

// The most frames a 30 ms beat can make in the given time, with the one
// already under way when it was taken and a beat a little early.
int atMostOnePerTick(qint64 elapsedMs)
{
    return int(elapsedMs * 34 / 1000) + 2;
}

void chooseFastestWave(const DDevicePage& page)
{
    DLightsConfigPage* lights = DevicePageProbe(page).lightsConfigPage();
    emit lights->sigSelectCurrentLightTypeIndex_KB(kWave, fastestWaveSetting(0));
    emit lights->sigSelectCurrentLightTypeIndex_Side(kWave, fastestWaveSetting(1));
}

// The light-synchronisation reports a keyboard got, byte 6 of each.
QList<int> syncSwitches(const SimulatedKeyboard& keyboard)
{
    QList<int> switches;
    for (const auto& logged : keyboard.receivedReports())
        if (logged.bytes[1] == 0x16)
            switches.append(logged.bytes[6]);
    return switches;
}

} // namespace

class tst_lightStream : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplicationTest(); }

    void usbFrames_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("sideLeds");
        QTest::newRow("33 side LEDs") << QByteArray("OV82M") << 33;
        QTest::newRow("45 side LEDs") << QByteArray("OV68M") << 45;
        QTest::newRow("50 side LEDs") << QByteArray("OV98") << 50;
        QTest::newRow("51 side LEDs") << QByteArray("OV98M") << 51;
        QTest::newRow("no side light") << QByteArray("OV61M") << 33;
    }
    void usbFrames()
    {
        QFETCH(QByteArray, model);
        QFETCH(int, sideLeds);
        SimulatorHarness sim;
        const auto keyboard = sim.plug(model.constData());
        QVERIFY(keyboard);
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        chooseFastestWave(*page);
        QTest::qWait(200);
        keyboard->clearLog();
        const int framesBefore = keyboard->lighting().wholeFrames();
        QElapsedTimer clock;
        clock.start();
        // Some seconds of frames, however long a busy machine takes for them.
        QTRY_VERIFY_WITH_TIMEOUT(keyboard->lighting().wholeFrames() >= framesBefore + kStreamFrames, kPatienceMs);
        const qint64 elapsedMs = clock.elapsed();

        const SimulatedLighting lighting = keyboard->lighting();
        QCOMPARE(lighting.streamSideLeds(), sideLeds);
        QCOMPARE(lighting.cutFrames(), 0);
        const int frames = lighting.wholeFrames() - framesBefore;
        // At most one frame per 30 ms stream tick: a slow machine makes
        // fewer, never more.
        QVERIFY2(frames <= atMostOnePerTick(elapsedMs),
                 qPrintable(QStringLiteral("%1 frames in %2 ms").arg(frames).arg(elapsedMs)));
        QCOMPARE(int(lighting.lastFrameSide().size()), 3 * sideLeds);
        QCOMPARE(int(lighting.lastFrameKeys().size()), 3 * 132);
        QCOMPARE(keyboard->receivedCount(0x17), 0);
        QVERIFY(lighting.isSynchronising());
    }

    // Commands go first and a stalled GUI thread holds the stream up: frames
    // may be lost then, never cut.
    void crowdedQueueDropsWholeFrames()
    {
        SimulatorHarness sim;
        const auto keyboard = sim.plug("OV68M");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        chooseFastestWave(*page);
        MainHidInterFace* hid = DevicePageProbe(*page).selectedInterface();
        QVERIFY(hid);
        QTRY_VERIFY_WITH_TIMEOUT(keyboard->lighting().wholeFrames() > 5, 5000);
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 40; ++i)
                hid->queueCmdReport(DReportFrame(0x13, 0x02));
            QThread::msleep(300);
            QTest::qWait(200);
        }
        const int frames = keyboard->lighting().wholeFrames();
        QTRY_VERIFY_WITH_TIMEOUT(keyboard->lighting().wholeFrames() > frames + 5, 5000);
        QCOMPARE(keyboard->lighting().cutFrames(), 0);
    }

    void theChoiceGoesAheadOfItsFrame_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("command");
        QTest::newRow("keys: Wave chosen") << QStringLiteral("keys") << 0x06;
        QTest::newRow("side: Wave chosen") << QStringLiteral("side") << 0x07;
    }
    // With the stream idle (Static keys and side bar), a choice on the
    // lighting page reaches the keyboard at the next write slot: its effect
    // report comes before the first report of the frame the engine streams
    // for it, not after the page has laid out its controls. The still frame
    // may be sent again meanwhile (the keep-alive's repair); the choice's
    // frame is the first one whose reports are not the still frame's.
    void theChoiceGoesAheadOfItsFrame()
    {
        QFETCH(QString, change);
        QFETCH(int, command);
        LightsPageRig rig("OV68M");
        QVERIFY(rig.open(0));
        const auto click = [&rig](const char* name) { rig.child<QAbstractButton>(name)->click(); };
        click("toolButton_LightSelectTypeChanged");
        click("toolButton_SideStatic");
        if (change == QLatin1String("keys"))
            click("toolButton_LightSelectTypeChanged");
        lightDealMain* engine = DevicePageProbe(*rig.page).lightingEngine();
        QVERIFY(engine);
        auto* beat = engine->findChild<sendLightUpdataThread*>();
        QVERIFY(beat);
        QTRY_VERIFY_WITH_TIMEOUT(!beat->running(), kLoadTimeoutMs);
        const ModelInfo* model = ModelCatalogue::instance().find(QStringLiteral("OV68M"));
        QVERIFY(model);
        const int frameSize = model->streamBatchSize();
        const auto isStream = [](const SimulatedKeyboard::Report& r) { return r[1] == 0x0E; };
        const auto startsFrame
            = [](const SimulatedKeyboard::Report& r) { return r[1] == 0x0E && r[2] == 0 && r[4] == 0; };
        // The still frame's reports: the frame the keep-alive sends again
        // once nothing else is on its way.
        rig.keyboard->clearLog();
        QList<SimulatedKeyboard::Report> still;
        const auto stillFrameSeen = [&] {
            const std::vector<SimulatedKeyboard::LoggedReport> log = rig.keyboard->receivedReports();
            auto at = std::find_if(log.begin(), log.end(), [](const auto& l) { return l.bytes[1] == 0x16; });
            at = std::find_if(at, log.end(), [&](const auto& l) { return startsFrame(l.bytes); });
            still.clear();
            for (; at != log.end() && still.size() < frameSize; ++at) {
                if (isStream(at->bytes))
                    still << at->bytes;
            }
            return still.size() == frameSize;
        };
        QTRY_VERIFY_WITH_TIMEOUT(stillFrameSeen(), kLoadTimeoutMs);
        QCOMPARE(rig.keyboard->lighting().cutFrames(), 0);
        rig.keyboard->clearLog();

        click(change == QLatin1String("keys") ? "toolButton_Wave" : "toolButton_SideWave");

        // The first frame begun after the click that is not the still one.
        int effectAt = -1;
        int choiceFrameAt = -1;
        const auto find = [&] {
            const std::vector<SimulatedKeyboard::LoggedReport> log = rig.keyboard->receivedReports();
            effectAt = -1;
            choiceFrameAt = -1;
            for (int i = 0; i < int(log.size()) && choiceFrameAt < 0; ++i) {
                const SimulatedKeyboard::Report& r = log[size_t(i)].bytes;
                if (r[1] == command && r[2] == 0 && effectAt < 0)
                    effectAt = i;
                if (!startsFrame(r))
                    continue;
                QList<SimulatedKeyboard::Report> frame;
                for (int j = i; j < int(log.size()) && frame.size() < frameSize; ++j) {
                    if (isStream(log[size_t(j)].bytes))
                        frame << log[size_t(j)].bytes;
                }
                if (frame.size() < frameSize)
                    return false; // still on its way
                if (frame != still)
                    choiceFrameAt = i;
            }
            return choiceFrameAt >= 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(find(), kLoadTimeoutMs);
        QVERIFY2(
            effectAt >= 0 && effectAt < choiceFrameAt,
            qPrintable(
                QStringLiteral("effect report %1, first report of its frame %2").arg(effectAt).arg(choiceFrameAt)));
    }

    // Behind the receiver: one compact frame per stream tick.
    void receiverFrames()
    {
        SimulatorHarness sim;
        const auto keyboard = sim.plug("OV84W", true);
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        keyboard->sendStateReport();
        QTRY_VERIFY_WITH_TIMEOUT(DevicePageProbe(*page).selectedLink() != nullptr, kLoadTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!keyboard->lighting().receiverFrames().empty(), 5000);
        // After the keyboard has told its own light settings.
        QTest::qWait(300);
        chooseFastestWave(*page);
        QTest::qWait(100);
        const size_t before = keyboard->lighting().receiverFrames().size();
        QElapsedTimer clock;
        clock.start();
        // A frame goes at every beat, moving or not: some seconds of them,
        // however long a busy machine takes for them.
        QTRY_VERIFY_WITH_TIMEOUT(keyboard->lighting().receiverFrames().size() >= before + kReceiverFrames, kPatienceMs);
        const qint64 elapsedMs = clock.elapsed();
        const std::vector<SimulatedLighting::ReceiverFrame> frames = keyboard->lighting().receiverFrames();
        const int count = int(frames.size() - before);
        QVERIFY2(count <= atMostOnePerTick(elapsedMs),
                 qPrintable(QStringLiteral("%1 frames in %2 ms").arg(count).arg(elapsedMs)));
        QCOMPARE(int(frames.back().keyboardEffect), kWave);
        QCOMPARE(int(frames.back().sideEffect), kWave);
        QCOMPARE(frames.back().strayBytes, 0);
        QCOMPARE(keyboard->receivedCount(0x0E), 0);
        QVERIFY(keyboard->lighting().isSynchronising());
    }

    // The window closes: the keyboard hears synchronisation off once, and no
    // frame follows.
    void windowCloseSwitchesOff()
    {
        SimulatorHarness sim;
        const auto keyboard = sim.plug("OV68M");
        DMainWidget window(sim.newDeviceChangeSource());
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(keyboard->lighting().wholeFrames() > 2, kLoadTimeoutMs);
        QVERIFY(!syncSwitches(*keyboard).contains(0));

        QVERIFY(window.close());
        QTRY_VERIFY_WITH_TIMEOUT(syncSwitches(*keyboard).endsWith(0), 5000);
        QCOMPARE(syncSwitches(*keyboard).count(0), 1);
        QVERIFY(!keyboard->lighting().isSynchronising());
        // A frame already on its way drains; nothing starts after it.
        QTest::qWait(100);
        const int frames = keyboard->lighting().wholeFrames();
        QTest::qWait(400);
        QCOMPARE(keyboard->lighting().wholeFrames(), frames);
        QCOMPARE(keyboard->lighting().cutFrames(), 0);
        QCOMPARE(syncSwitches(*keyboard).count(0), 1);
        QVERIFY(!keyboard->lighting().isSynchronising());
    }

    // Another keyboard selected: the old one is switched off, the new one on
    // and streamed to. Removing the selected one mid-stream switches off.
    void synchronisationFollowsTheSelection()
    {
        SimulatorHarness sim;
        const auto first = sim.plug("OV68M");
        const auto second = sim.plug("OV82M");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        const SimulatedKeyboard* selected
            = DevicePageProbe(*page).selectedRow()->deviceInfo().hidPath == QByteArray::fromStdString(sim.pathOf(first))
                  ? first.get()
                  : second.get();
        const auto other = selected == first.get() ? second : first;
        QTRY_VERIFY_WITH_TIMEOUT(selected->lighting().wholeFrames() > 2, 5000);
        QCOMPARE(syncSwitches(*selected), QList<int>{1});

        DDeviceListItem* row = DevicePageProbe(*page).rowOf(QString::fromStdString(sim.pathOf(other)));
        QVERIFY(row);
        QTest::mousePress(row, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(DevicePageProbe(*page).selectedRow(), row);
        QTRY_COMPARE_WITH_TIMEOUT(syncSwitches(*selected), (QList<int>{1, 0}), 5000);
        QVERIFY(!selected->lighting().isSynchronising());
        QTRY_VERIFY_WITH_TIMEOUT(other->lighting().wholeFrames() > 2, 5000);
        QCOMPARE(syncSwitches(*other), QList<int>{1});
        const int oldFrames = selected->lighting().wholeFrames();
        QTest::qWait(200);
        QCOMPARE(selected->lighting().wholeFrames(), oldFrames);

        // Pulled out while it streams: the engine stops, nothing more goes.
        sim.bus().unplug(other);
        page->onHidDeviceChanged(12, QStringLiteral("hidPath"));
        QTRY_VERIFY_WITH_TIMEOUT(DevicePageProbe(*page).selectedRow() != row, kLoadTimeoutMs);
        const int afterRemoval = int(other->receivedReports().size());
        QTest::qWait(200);
        QCOMPARE(int(other->receivedReports().size()), afterRemoval);
    }
};

ORVANE_TEST_MAIN(tst_lightStream)
#include "tst_lightStream.moc"
