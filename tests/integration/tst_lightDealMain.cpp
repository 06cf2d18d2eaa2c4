// The lighting engine against the simulated keyboard, through a real I/O
// thread: the custom key colours in its frame grid and their upload to a
// keyboard behind the receiver, the key-press point for the receiver frame,
// the tick intervals from the effect speed, and the settings it hands to the
// library's effect generator.
#include "support/TestMain.h"

#include "core/DLightEffects.h"
#include "hid/DLightStepClock.h"
#include "hid/MainHidInterFace.h"
#include "sdk/light/LightEffectGenerator.h"
#include "sdk/models/ModelCatalogue.h"
#include "support/CustomPreview.h"
#include "support/MusicEngine.h"
#include "support/OpenedKeyboard.h"
#include "support/ReceiverPresses.h"
#include "support/ReportBytes.h"
#include "support/ReportSink.h"
#include "support/SimulatorHarness.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/DLightTickInterval.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightDeal/sendLightUpdataThread.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace ReportBytes;

namespace {

void runKeyboardFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        COrvaneHid_keyboardLightColorRuning([](const lightFrameCell*) {});
}

void runSideFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        COrvaneHid_sideLightColorRuning([](const lightFrameCell*) {});
}

constexpr int kRows = DKeyGrid::kRows;
constexpr int kColumns = DKeyGrid::kColumns;
constexpr uint8_t kCustomColourCommand = 0x08;
constexpr uint8_t kSyncCommand = 0x16;

using ReceiverFrame = SimulatedLighting::ReceiverFrame;
using FrameAction = std::function<void(lightDealMain&)>;
using FrameCheck = std::function<bool(const ReceiverFrame&, const lightDealMain&)>;
// A key cap the picture does not have; its colour is sent black.
constexpr int kMissingRow = 2;
constexpr int kMissingColumn = 5;

// The engine's pace, seen in the library: the steps each effect makes between
// two beats some time apart. The beats are handed to the engine here, as its
// beat thread hands them, and timed from outside, so the time between them
// is known to lie between two bounds; an effect stepping every interval makes
// as many steps as fit into that time, one more or less by where its steps
// fall. A beat coming so late that the engine lets steps go (more than eight
// due at once) spoils the count, and the span is measured again; the tries
// only bound a failure.
constexpr int64_t kNsPerMs = 1000000;
constexpr int kPaceSpanMs = 400;
constexpr int kPaceTries = 20;

struct Pace
{
    long long keySteps = 0;
    long long sideSteps = 0;
    int64_t shortestNs = 0;
    int64_t longestNs = 0;
    int64_t widestGapNs = 0; // between two beats, at most
};

Pace measurePace(lightDealMain& engine)
{
    auto* beat = engine.findChild<sendLightUpdataThread*>();
    const LightEffectGenerator& generator = LightEffectGenerator::instance();
    const auto handBeat = [beat](int64_t* before, int64_t* after) {
        *before = DLightStepClock::nowNs();
        emit beat->sigDviceUpdateAllKeyColorSendKeyboardHid();
        *after = DLightStepClock::nowNs();
    };
    Pace pace;
    int64_t firstBefore = 0;
    int64_t firstAfter = 0;
    handBeat(&firstBefore, &firstAfter);
    const long long keys = generator.keyboardStep();
    const long long side = generator.sideStep();
    int64_t before = firstBefore;
    int64_t after = firstAfter;
    do {
        const int64_t previous = before;
        QTest::qWait(1);
        handBeat(&before, &after);
        pace.widestGapNs = std::max(pace.widestGapNs, after - previous);
    } while (before - firstAfter < kPaceSpanMs * kNsPerMs);
    pace.keySteps = generator.keyboardStep() - keys;
    pace.sideSteps = generator.sideStep() - side;
    pace.shortestNs = before - firstAfter;
    pace.longestNs = after - firstBefore;
    return pace;
}

bool fits(long long steps, int intervalMs, const Pace& pace)
{
    const int64_t interval = intervalMs * kNsPerMs;
    return steps >= pace.shortestNs / interval && steps <= (pace.longestNs + interval - 1) / interval;
}

// True when the keyboard effect steps every keyboardMs and the side effect
// every sideMs.
bool stepsEvery(lightDealMain& engine, int keyboardMs, int sideMs)
{
    if (!engine.findChild<sendLightUpdataThread*>())
        return false;
    const int64_t lateBeat = DLightStepClock::kMostStepsAtOnce * std::min(keyboardMs, sideMs) * kNsPerMs;
    Pace pace;
    for (int attempt = 0; attempt < kPaceTries; ++attempt) {
        pace = measurePace(engine);
        if (pace.widestGapNs < lateBeat)
            break;
    }
    const bool keys = fits(pace.keySteps, keyboardMs, pace);
    const bool side = fits(pace.sideSteps, sideMs, pace);
    if (!keys || !side)
        qWarning("%lld keyboard and %lld side steps in %lld to %lld ms", pace.keySteps, pace.sideSteps,
                 static_cast<long long>(pace.shortestNs / kNsPerMs), static_cast<long long>(pace.longestNs / kNsPerMs));
    return keys && side && pace.widestGapNs < lateBeat;
}

bool sameRecord(const colorInfoData& a, const colorInfoData& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

colorInfoData record(int part, int effect, int speed)
{
    colorInfoData info{};
    info.lightPart = part;
    info.ledType = effect;
    info.ledBrightness = 3;
    info.ledSpeed = speed;
    info.topRed = 12;
    info.topGreen = 34;
    info.topBlue = 56;
    info.bottomRed = 7;
    info.bottomGreen = 8;
    info.bottomBlue = 9;
    info.ledDirection = 2;
    info.fullColor = 1;
    info.extraValue = 5;
    return info;
}

lightModeListInfo capability(int speedMax, bool offered = true)
{
    lightModeListInfo info;
    if (offered)
        info.lightTypeList = {0, 1, 2};
    info.speedMax = speedMax;
    info.brightnessMax = 4;
    return info;
}

// The painted colour of each cap: distinct per key, with the first and the
// last key of the grid set apart.
QColor paintOf(int row, int column)
{
    if (row == 0 && column == 0)
        return QColor(255, 0, 0);
    if (row == kRows - 1 && column == kColumns - 1)
        return QColor(1, 2, 3);
    const int k = row * kColumns + column;
    return QColor(k, 255 - k, (k * 7) & 0xFF);
}

// One selected keyboard: its I/O thread over the simulator, a picture of
// painted key caps and the engine that knows both.
struct Rig
{
    SimulatorHarness sim;
    std::unique_ptr<OpenedKeyboard> opened;
    QWidget picture;
    lightDealMain::KeyCapGrid caps{};
    lightDealMain engine;

    bool open(bool viaReceiver)
    {
        const char* model = viaReceiver ? "OV84W" : "OV82";
        opened = std::make_unique<OpenedKeyboard>(sim, model, 0, true, viaReceiver);
        if (!opened->isOpen())
            return false;
        hidStructInfoAll info;
        std::strcpy(info.modelName, model);
        info.isOnline = 1;
        info.is24G = viaReceiver ? 1 : 0;
        engine.setHidDeviceInfo(info);
        engine.setHidInterface(opened->hid());

        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                if (row == kMissingRow && column == kMissingColumn)
                    continue;
                auto* cap = new keyboardButCustom(&picture);
                cap->setLightColorEnabled(true);
                cap->setLightColorBackup(paintOf(row, column));
                caps[size_t(row)][size_t(column)] = cap;
            }
        }
        engine.setKeyCapGrid(caps);
        return true;
    }

    // The picture shown with the preview on, Custom chosen and the lighting
    // started: each cap shows what the frame grid holds for it.
    void showCustom()
    {
        picture.show();
        engine.setLightCapability(capability(4), capability(4));
        engine.setUiUpdateEnabled(true);
        engine.setKeyboardColorInfo(record(0, DLightEffects::kCustom, 3));
        engine.setLightThreadsRunning(true);
    }

    // A still effect on the keys over a Static side bar, streamed over the
    // cable: true once the keyboard has the first frame and the beat has
    // stopped.
    bool streamStill(const colorInfoData& keys)
    {
        engine.setLightCapability(capability(4), capability(4));
        engine.setKeyboardColorInfo(keys);
        engine.setSideColorInfo(record(1, DLightEffects::kStatic, 3));
        engine.setLightThreadsRunning(true);
        engine.setLightSynchronize(true);
        const SimulatedKeyboard& keyboard = *opened->keyboard();
        if (!QTest::qWaitFor([&] { return keyboard.lighting().wholeFrames() >= 1; }))
            return false;
        auto* beat = engine.findChild<sendLightUpdataThread*>();
        return beat && !beat->running();
    }

    // The key colours the engine has for the keyboard, as the stream sends
    // them.
    std::vector<uint8_t> keyColoursSent() const
    {
        std::vector<uint8_t> colours;
        for (int key = 0; key < DKeyGrid::kKeyCount; ++key) {
            const QColor colour = engine.keyColor(key);
            colours.insert(colours.end(), {uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue())});
        }
        return colours;
    }

    // Queues an inquiry behind whatever the engine queued and waits for it,
    // so everything before it has reached the keyboard.
    bool flush()
    {
        const int before = opened->keyboard()->receivedCount(0x13);
        if (opened->hid()->queueCmdReport(DReportFrame(0x13, 0x02)) < 0)
            return false;
        QElapsedTimer timer;
        timer.start();
        while (opened->keyboard()->receivedCount(0x13) == before) {
            if (timer.elapsed() > 5000)
                return false;
            QTest::qWait(5);
        }
        return true;
    }

    QList<SimulatedKeyboard::Report> customReports() const
    {
        return receivedWhere(*opened->keyboard(),
                             [](const auto& r) { return r[0] == 0x01 && r[1] == kCustomColourCommand; });
    }

    ~Rig()
    {
        if (opened)
            opened->close(2000);
    }
};

} // namespace

Q_DECLARE_METATYPE(FrameAction)
Q_DECLARE_METATYPE(FrameCheck)

class tst_lightDealMain : public QObject
{
    Q_OBJECT

private slots:
    void customColours_data()
    {
        QTest::addColumn<bool>("viaReceiver");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("uploads");
        QTest::newRow("receiver, scheme chosen") << true << 0 << 3 << true;
        QTest::newRow("receiver, painted into scheme 3") << true << 1 << 3 << false;
        QTest::newRow("receiver, painted with no scheme") << true << 1 << -1 << true;
        QTest::newRow("cable, scheme chosen") << false << 0 << 3 << false;
        QTest::newRow("cable, painted with no scheme") << false << 1 << -1 << false;
    }
    void customColours()
    {
        QFETCH(bool, viaReceiver);
        QFETCH(int, mode);
        QFETCH(int, index);
        QFETCH(bool, uploads);
        Rig rig;
        QVERIFY(rig.open(viaReceiver));
        QVERIFY(rig.flush());
        rig.opened->keyboard()->clearLog();

        rig.engine.writeCustomLightColors(mode, index);

        // The frame grid always takes the painted colours: Custom, chosen
        // after them, shows them.
        rig.showCustom();
        QByteArray expected;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const bool missing = row == kMissingRow && column == kMissingColumn;
                const QColor colour = missing ? QColor(Qt::black) : paintOf(row, column);
                if (!missing) {
                    const keyboardButCustom* cap = rig.caps[size_t(row)][size_t(column)];
                    QCOMPARE(cap->lightColor(), customPreviewColour(rig.engine, colour));
                }
                expected += char(colour.red());
                expected += char(colour.green());
                expected += char(colour.blue());
            }
        }

        QVERIFY(rig.flush());
        const QList<SimulatedKeyboard::Report> reports = rig.customReports();
        if (!uploads) {
            QCOMPARE(int(reports.size()), 0);
            return;
        }
        QCOMPARE(int(reports.size()), 8);
        QByteArray received;
        for (int packet = 0; packet < 8; ++packet) {
            const SimulatedKeyboard::Report& report = reports[size_t(packet)];
            QCOMPARE(int(report[2]), lightDealMain::kEngineCustomSlot);
            QCOMPARE(int(report[3]), 0);
            QCOMPARE(int(report[4]), packet);
            const int length = packet < 7 ? 54 : 18;
            QCOMPARE(int(report[5]), length);
            for (int i = 6 + length; i < 64; ++i)
                QCOMPARE(int(report[i]), 0);
            received += bytesOf(report).mid(6, length);
            QCOMPARE(rig.opened->keyboard()->customColours(lightDealMain::kEngineCustomSlot, packet),
                     std::vector<uint8_t>(report.begin() + 6, report.begin() + 6 + length));
        }
        QCOMPARE(received, expected);
        const std::vector<uint8_t> first = rig.opened->keyboard()->customColours(lightDealMain::kEngineCustomSlot, 0);
        QCOMPARE(std::vector<uint8_t>(first.begin(), first.begin() + 3), (std::vector<uint8_t>{255, 0, 0}));
        const std::vector<uint8_t> last = rig.opened->keyboard()->customColours(lightDealMain::kEngineCustomSlot, 7);
        QCOMPARE(std::vector<uint8_t>(last.end() - 3, last.end()), (std::vector<uint8_t>{1, 2, 3}));
        QVERIFY(rig.opened->keyboard()->customColours(0, 0).empty());
    }

    // A keyboard that can no longer take reports: every packet is tried and
    // each failure is logged; without an interface nothing is tried at all.
    void customUploadFailures()
    {
        Rig rig;
        QVERIFY(rig.open(true));
        rig.opened->hid()->closeDevice();
        for (int packet = 0; packet < 8; ++packet)
            QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write custom-Led] Failed ...");
        rig.engine.writeCustomLightColors(0, 1);
        rig.showCustom();
        QCOMPARE(rig.caps[0][0]->lightColor(), customPreviewColour(rig.engine, paintOf(0, 0)));

        rig.engine.setHidInterface(nullptr);
        QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write custom-Led] Failed ... no keyboard interface");
        rig.engine.writeCustomLightColors(1, -1);
        QCOMPARE(int(rig.customReports().size()), 0);
    }

    void interactPoint_data()
    {
        QTest::addColumn<int>("is24G");
        QTest::addColumn<bool>("kept");
        QTest::newRow("receiver") << 1 << true;
        QTest::newRow("cable") << 0 << false;
    }
    void interactPoint()
    {
        QFETCH(int, is24G);
        QFETCH(bool, kept);
        Rig rig;
        QVERIFY(rig.open(true));
        hidStructInfoAll info;
        std::strcpy(info.modelName, "OV84W");
        info.isOnline = 1;
        info.is24G = is24G;
        rig.engine.setHidDeviceInfo(info);
        rig.engine.setKeyboardColorInfo(record(0, 8, 3));

        rig.engine.setInteractLightsPoint(4, 17);
        const lightRgbValue ripple = rig.engine.rippleColor();
        const QVector<int> expected = kept ? QVector<int>{12, 34, 56} : QVector<int>{-1, -1, -1};
        QCOMPARE((QVector<int>{ripple.red, ripple.green, ripple.blue}), expected);

        // A press kept goes out in the frames behind the receiver, even when
        // the engine is told of the receiver only afterwards.
        info.is24G = 1;
        rig.engine.setHidDeviceInfo(info);
        rig.engine.setLightSynchronize(true);
        SimulatedKeyboard& keyboard = *rig.opened->keyboard();
        QTRY_VERIFY_WITH_TIMEOUT(keyboard.lighting().receiverFrames().size() >= 3, 5000);
        rig.engine.setLightSynchronize(false);
        QCOMPARE(receiverPresses(keyboard), kept ? QList<QPoint>{QPoint(4, 17)} : QList<QPoint>());
    }

    // The effects step at the intervals their speeds stand for, as the
    // keyboard's speed maximum reads them.
    void tickIntervals_data()
    {
        QTest::addColumn<int>("speedMax");
        QTest::addColumn<int>("speed");
        QTest::newRow("max 4, slowest") << 4 << 1;
        QTest::newRow("max 4, fastest") << 4 << 5;
        QTest::newRow("max 4, speed 3") << 4 << 3;
        QTest::newRow("max 9, slowest") << 9 << 1;
        QTest::newRow("max 9, speed 6") << 9 << 6;
        QTest::newRow("max 9, fastest") << 9 << 10;
        QTest::newRow("max 3, fastest") << 3 << 4;
        QTest::newRow("max 3, slowest") << 3 << 1;
        QTest::newRow("speed past the short table") << 4 << 9;
        QTest::newRow("speed past the long table") << 12 << 13;
        QTest::newRow("speed 0") << 9 << 0;
    }
    void tickIntervals()
    {
        QFETCH(int, speedMax);
        QFETCH(int, speed);
        lightDealMain engine;
        engine.setLightThreadsRunning(true);
        QVERIFY(stepsEvery(engine, DLightTickInterval::kKeyboardDefaultMs, DLightTickInterval::kSideDefaultMs));
        engine.setLightCapability(capability(speedMax), capability(speedMax));
        engine.setKeyboardColorInfo(record(0, 2, speed));
        engine.setSideColorInfo(record(1, 2, speed));
        QVERIFY(stepsEvery(engine, DLightTickInterval::keyboard(speedMax, speed),
                           DLightTickInterval::side(speedMax, speed)));
        // A parameter change of the running effect retimes it the same way.
        engine.keyboardColorInfoChanged(record(0, 2, 1));
        engine.sideColorInfoChanged(record(1, 2, 1));
        QVERIFY(stepsEvery(engine, 28, 28));
    }

    // Synchronisation on: one 0x16 saying so at once, then a keep-alive
    // every 3000 ms; off: one saying off, and nothing after. Switching twice
    // sends once.
    void synchronisation()
    {
        Rig rig;
        QVERIFY(rig.open(false));
        QVERIFY(rig.flush());
        SimulatedKeyboard& keyboard = *rig.opened->keyboard();
        keyboard.clearLog();
        const auto syncReports = [&] {
            return receivedWhere(keyboard, [](const auto& r) { return r[0] == 0x01 && r[1] == kSyncCommand; });
        };

        QElapsedTimer switchedOn;
        switchedOn.start();
        rig.engine.setLightSynchronize(true);
        rig.engine.setLightSynchronize(true);
        QVERIFY(rig.flush());
        QCOMPARE(int(syncReports().size()), 1);
        QCOMPARE(int(syncReports()[0][5]), 1);
        QCOMPARE(int(syncReports()[0][6]), 1);
        QVERIFY(keyboard.lighting().isSynchronising());

        QTRY_COMPARE_WITH_TIMEOUT(int(syncReports().size()), 2, 8000);
        QCOMPARE(int(keyboard.lighting().keepAliveTimes().size()), 2);
        // A coarse timer: within 5 % of its interval.
        QVERIFY2(switchedOn.elapsed() >= 2850, qPrintable(QString::number(switchedOn.elapsed())));

        rig.engine.setLightSynchronize(false);
        rig.engine.setLightSynchronize(false);
        QVERIFY(rig.flush());
        QCOMPARE(int(syncReports().size()), 3);
        QCOMPARE(int(syncReports()[2][6]), 0);
        QVERIFY(!keyboard.lighting().isSynchronising());
        QTest::qWait(3300);
        QCOMPARE(int(syncReports().size()), 3);
        // The slot keeps its old name; the keyboard hears no key map.
        QCOMPARE(keyboard.receivedCount(0x17), 0);

        // Without a keyboard there is nothing to switch on.
        rig.engine.setHidInterface(nullptr);
        QTest::ignoreMessage(QtDebugMsg, "USB serial port [ Into Light Synchronous ] Failed ... no keyboard interface");
        rig.engine.setLightSynchronize(true);
        // ... and it stayed off: with the keyboard back, switching on is
        // heard.
        rig.engine.setHidInterface(rig.opened->hid());
        rig.engine.setLightSynchronize(true);
        QVERIFY(rig.flush());
        QCOMPARE(int(syncReports().size()), 4);
        QCOMPARE(int(syncReports()[3][6]), 1);
        QVERIFY(keyboard.lighting().isSynchronising());
        rig.engine.setLightSynchronize(false);
    }

    // A stop followed at once by a start (another keyboard selected, the
    // profile loaded again) leaves synchronisation on: the keyboard hears off
    // and on in that order, and the frames of the moving effect go on.
    void stopThenStartStaysOn()
    {
        Rig rig;
        QVERIFY(rig.open(false));
        rig.engine.setLightCapability(capability(4), capability(4));
        rig.engine.setKeyboardColorInfo(record(0, 2, 3));
        rig.engine.setSideColorInfo(record(1, 2, 3));
        rig.engine.setLightThreadsRunning(true);
        SimulatedKeyboard& keyboard = *rig.opened->keyboard();
        rig.engine.setLightSynchronize(true);
        QTRY_VERIFY_WITH_TIMEOUT(keyboard.lighting().wholeFrames() > 2, 5000);
        keyboard.clearLog();
        constexpr int kRounds = 5;
        for (int round = 0; round < kRounds; ++round) {
            rig.engine.setLightSynchronize(false);
            rig.engine.setLightSynchronize(true);
        }
        QVERIFY(rig.flush());
        const QList<SimulatedKeyboard::Report> switches
            = receivedWhere(keyboard, [](const auto& r) { return r[0] == 0x01 && r[1] == kSyncCommand; });
        QCOMPARE(int(switches.size()), 2 * kRounds);
        for (int i = 0; i < switches.size(); ++i)
            QCOMPARE(int(switches[i][6]), i % 2);
        QVERIFY(keyboard.lighting().isSynchronising());
        const int frames = keyboard.lighting().wholeFrames();
        QTRY_VERIFY_WITH_TIMEOUT(keyboard.lighting().wholeFrames() > frames + 3, 5000);
        QCOMPARE(keyboard.lighting().cutFrames(), 0);
        rig.engine.setLightSynchronize(false);
    }

    // A changed setting makes its frame at once and the I/O thread writes it
    // at its next write slot: the keyboard gets it while the GUI thread runs
    // no event, so no beat (queued to the GUI thread) can have sent it. With
    // a frame still draining, the newest change goes right after it. Frames
    // that cannot change without a setting (Static keys and side bar) stop
    // the beat and are not sent again but with the keep-alive.
    void changedFrameGoesAtTheNextWriteSlot_data()
    {
        QTest::addColumn<int>("changes");
        QTest::newRow("stream idle") << 1;
        QTest::newRow("a frame draining") << 3;
    }
    void changedFrameGoesAtTheNextWriteSlot()
    {
        QFETCH(int, changes);
        Rig rig;
        QVERIFY(rig.open(false));
        colorInfoData keys = record(0, DLightEffects::kStatic, 3);
        QVERIFY(rig.streamStill(keys));
        SimulatedKeyboard& keyboard = *rig.opened->keyboard();
        auto* beat = rig.engine.findChild<sendLightUpdataThread*>();
        const auto keepAlives = [&keyboard] { return int(keyboard.lighting().keepAliveTimes().size()); };
        QTest::qWait(100);
        const int frames = keyboard.lighting().wholeFrames();
        const int keepAlivesBefore = keepAlives();
        QTest::qWait(100);
        QVERIFY(keyboard.lighting().wholeFrames() <= frames + keepAlives() - keepAlivesBefore);
        const std::vector<uint8_t> shownBefore = keyboard.lighting().lastFrameKeys();

        for (int change = 1; change <= changes; ++change) {
            keys.topRed = 60 * change;
            keys.topBlue = 200 - 50 * change;
            rig.engine.keyboardColorInfoChanged(keys);
        }
        const std::vector<uint8_t> expected = rig.keyColoursSent();
        QVERIFY(expected != shownBefore);
        // Waited for with the event loop still, a millisecond at a time.
        QElapsedTimer patience;
        patience.start();
        while (keyboard.lighting().lastFrameKeys() != expected && patience.elapsed() < 20000)
            QThread::msleep(1);
        QCOMPARE(keyboard.lighting().lastFrameKeys(), expected);
        QCOMPARE(keyboard.lighting().cutFrames(), 0);
        QVERIFY2(keyboard.lighting().wholeFrames() <= frames + changes + keepAlives() - keepAlivesBefore,
                 qPrintable(QStringLiteral("%1 frames for %2 changes")
                                .arg(keyboard.lighting().wholeFrames() - frames)
                                .arg(changes)));
        QVERIFY(!beat->running());
        rig.engine.setLightSynchronize(false);
    }

    void lostStreamReportIsMended_data()
    {
        QTest::addColumn<int>("effect");
        QTest::newRow("Static") << int(DLightEffects::kStatic);
        QTest::newRow("Custom") << int(DLightEffects::kCustom);
    }
    // A still frame is streamed once; a report of it lost on the way leaves
    // the keyboard a cut frame, which it drops. The keep-alive sends the
    // frame again: the keyboard shows the right colours with no change by
    // the user and no beat.
    void lostStreamReportIsMended()
    {
        QFETCH(int, effect);
        Rig rig;
        QVERIFY(rig.open(false));
        colorInfoData keys = record(0, effect, 3);
        QVERIFY(rig.streamStill(keys));
        SimulatedKeyboard& keyboard = *rig.opened->keyboard();
        auto* beat = rig.engine.findChild<sendLightUpdataThread*>();
        const std::vector<uint8_t> shownBefore = keyboard.lighting().lastFrameKeys();
        const int cutBefore = keyboard.lighting().cutFrames();

        // The third report of the next frame goes missing.
        keyboard.loseCommandReports(0x0E, 1, 2);
        if (effect == DLightEffects::kCustom) {
            for (auto& row : rig.caps) {
                for (keyboardButCustom* cap : row) {
                    if (cap)
                        cap->setLightColorBackup(QColor(200, 10, 90));
                }
            }
            rig.engine.writeCustomLightColors(1, 0);
        } else {
            keys.topRed = 200;
            keys.topGreen = 10;
            keys.topBlue = 90;
            rig.engine.keyboardColorInfoChanged(keys);
        }
        const std::vector<uint8_t> expected = rig.keyColoursSent();
        QVERIFY(expected != shownBefore);
        QTRY_COMPARE(keyboard.lighting().cutFrames(), cutBefore + 1);
        const int keepAlivesAtTheLoss = int(keyboard.lighting().keepAliveTimes().size());
        QCOMPARE(keyboard.lighting().lastFrameKeys(), shownBefore);

        // Within a keep-alive period, with some room for a busy machine.
        QTRY_COMPARE_WITH_TIMEOUT(keyboard.lighting().lastFrameKeys(), expected, 10000);
        QVERIFY(int(keyboard.lighting().keepAliveTimes().size()) > keepAlivesAtTheLoss);
        QVERIFY(!beat->running());
        QCOMPARE(keyboard.lighting().cutFrames(), cutBefore + 1);
        rig.engine.setLightSynchronize(false);
    }

    // Behind the receiver: one compact frame per stream tick on the command
    // queue, with what the effect needs.
    void receiverFrames_data()
    {
        QTest::addColumn<bool>("sideLight");
        QTest::addColumn<int>("keyboardEffect");
        QTest::addColumn<int>("sideEffect");
        QTest::addColumn<FrameAction>("action");
        QTest::addColumn<FrameCheck>("check");
        const FrameAction none = [](lightDealMain&) {};
        QTest::newRow("Static: the first key's colour") << true << 0 << 2 << FrameAction([](lightDealMain& engine) {
            std::vector<lightFrameCell> frame(size_t(kRows * kColumns),
                                              lightFrameCell{90, 80, 70, 0, 0, 0, 255, 0, 0, 0, 0});
            engine.onKeyboardFrame(frame.data());
        }) << FrameCheck([](const ReceiverFrame& f, const lightDealMain& engine) {
            const QColor first = engine.keyColor(0);
            return f.keyColour
                       == std::array<uint8_t, 3>{uint8_t(first.red()), uint8_t(first.green()), uint8_t(first.blue())}
                   && first.red() > 0;
        });
        QTest::newRow("Speed Respond: the highest level") << true << 12 << 2 << FrameAction([](lightDealMain& engine) {
            std::vector<lightFrameCell> frame(size_t(kRows * kColumns), lightFrameCell{});
            frame[0] = lightFrameCell{1, 1, 1, 0, 0, 0, 40, 0, 0, 2, 0};
            frame[2 * kColumns] = lightFrameCell{1, 1, 1, 0, 0, 0, 90, 0, 0, 5, 0};
            frame[4 * kColumns] = lightFrameCell{1, 1, 1, 0, 0, 0, 120, 0, 0, 5, 0};
            // Higher, but not in the first column.
            frame[1] = lightFrameCell{1, 1, 1, 0, 0, 0, 70, 0, 0, 7, 0};
            engine.onKeyboardFrame(frame.data());
        }) << FrameCheck([](const ReceiverFrame& f, const lightDealMain&) {
            return f.speedLevel == 5 && f.speedIntensity == 120;
        });
        QTest::newRow("Speed Respond over a bottom colour: the intensity uncapped")
            << true << 12 << 2 << FrameAction([](lightDealMain& engine) {
                   std::vector<lightFrameCell> frame(size_t(kRows * kColumns), lightFrameCell{});
                   frame[3 * kColumns] = lightFrameCell{1, 1, 1, 0, 0, 0, 250, 0, 0, 1, 0};
                   engine.onKeyboardFrame(frame.data());
               })
            << FrameCheck([](const ReceiverFrame& f, const lightDealMain&) {
                   return f.speedLevel == 1 && f.speedIntensity == 250;
               });
        // The ripple's settings go once the frame flags a new ripple; the
        // library is asked when the frame is sent.
        QTest::newRow("Auto Ripple: the ripple's settings")
            << true << 14 << 2 << FrameAction([](lightDealMain& engine) {
                   std::vector<lightFrameCell> frame(size_t(kRows * kColumns), lightFrameCell{});
                   frame[0].autoRippleFlag = 1;
                   engine.onKeyboardFrame(frame.data());
               })
            << FrameCheck([](const ReceiverFrame& f, const lightDealMain&) {
                   const autoRippleLightConfig config = COrvaneHid_GetCurrentAutoRippleLightConfig();
                   for (size_t i = 0; i < f.autoRipple.size(); ++i)
                       if (f.autoRipple[i] != uint8_t(config.values[i]))
                           return false;
                   return true;
               });
        QTest::newRow("Auto Ripple without a new ripple: no data")
            << true << 14 << 2 << FrameAction([](lightDealMain& engine) {
                   std::vector<lightFrameCell> frame(size_t(kRows * kColumns),
                                                     lightFrameCell{1, 1, 1, 0, 0, 0, 200, 0, 0, 3, 0});
                   engine.onKeyboardFrame(frame.data());
               })
            << FrameCheck([](const ReceiverFrame& f, const lightDealMain&) {
                   return f.autoRipple == decltype(f.autoRipple){} && f.bytes[5] == 0;
               });
        QTest::newRow("Speed Respond before its first frame: no level")
            << true << 12 << 2 << none << FrameCheck([](const ReceiverFrame& f, const lightDealMain&) {
                   return f.speedLevel == 0 && f.speedIntensity == 0;
               });
        QTest::newRow("Musical Rhythm before its first frame: no bars")
            << true << 100 << 2 << none << FrameCheck([](const ReceiverFrame& f, const lightDealMain&) {
                   return f.keyboardEffect == 100 && f.musicLevels == decltype(f.musicLevels){}
                          && f.musicIntensities == decltype(f.musicIntensities){};
               });
        QTest::newRow("side Wave with side light")
            << true << 2 << 2 << none << FrameCheck([](const ReceiverFrame& f, const lightDealMain&) {
                   return f.sideEffect == 2 && f.bytes[34] == 2 && f.collision == decltype(f.collision){};
               });
        QTest::newRow("no side light: no side effect")
            << false << 2 << 3 << none
            << FrameCheck([](const ReceiverFrame& f, const lightDealMain&) { return f.bytes[34] == 0; });
    }
    void receiverFrames()
    {
        QFETCH(bool, sideLight);
        QFETCH(int, keyboardEffect);
        QFETCH(int, sideEffect);
        QFETCH(FrameAction, action);
        QFETCH(FrameCheck, check);
        Rig rig;
        QVERIFY(rig.open(true));
        rig.engine.setLightCapability(capability(4), capability(4, sideLight));
        rig.engine.setKeyboardColorInfo(record(0, keyboardEffect, 3));
        rig.engine.setSideColorInfo(record(1, sideEffect, 3));
        action(rig.engine);
        rig.engine.setLightSynchronize(true);
        SimulatedKeyboard& keyboard = *rig.opened->keyboard();
        QTRY_VERIFY_WITH_TIMEOUT(keyboard.lighting().receiverFrames().size() >= 3, 5000);
        rig.engine.setLightSynchronize(false);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (const ReceiverFrame& frame : keyboard.lighting().receiverFrames()) {
            QCOMPARE(int(frame.keyboardEffect), keyboardEffect);
            QCOMPARE(frame.strayBytes, 0);
            QVERIFY(check(frame, rig.engine));
            // The stamp is the time of sending, modulo 65536.
            const int age = int((now - frame.stamp) % 65536);
            QVERIFY2(age >= 0 && age < 5000, qPrintable(QString::number(age)));
        }
        QCOMPARE(keyboard.receivedCount(0x0E), 0);
    }

    // A key press of a key-press effect goes in the next compact frame, once.
    void receiverKeyPressSentOnce()
    {
        Rig rig;
        QVERIFY(rig.open(true));
        rig.engine.setLightCapability(capability(4), capability(4));
        rig.engine.setKeyboardColorInfo(record(0, 6, 3));
        rig.engine.setLightSynchronize(true);
        SimulatedKeyboard& keyboard = *rig.opened->keyboard();
        QTRY_VERIFY_WITH_TIMEOUT(keyboard.lighting().receiverFrames().size() >= 2, 5000);
        // As the key capture hands a press on: the generator first, then
        // the engine, which takes the generator's colour for that press. In
        // full colour it is the press's own hue, not the top colour.
        COrvaneHid_keyClickedSendXY(3, 7);
        const lightRgbValue generated = COrvaneHid_GetCurrentRippleLightColor();
        QVERIFY(QColor(generated.red, generated.green, generated.blue) != QColor(12, 34, 56));
        rig.engine.setInteractLightsPoint(3, 7);
        const lightRgbValue ripple = rig.engine.rippleColor();
        QCOMPARE(QColor(ripple.red, ripple.green, ripple.blue), QColor(generated.red, generated.green, generated.blue));
        const size_t before = keyboard.lighting().receiverFrames().size();
        QTRY_VERIFY_WITH_TIMEOUT(keyboard.lighting().receiverFrames().size() >= before + 3, 5000);
        rig.engine.setLightSynchronize(false);
        int presses = 0;
        const std::vector<ReceiverFrame> frames = keyboard.lighting().receiverFrames();
        for (size_t i = 0; i < frames.size(); ++i) {
            if (!frames[i].keyPress)
                continue;
            ++presses;
            QCOMPARE(int(frames[i].pressX), 3);
            QCOMPARE(int(frames[i].pressY), 7);
            QCOMPARE(frames[i].pressColour,
                     (std::array<uint8_t, 3>{uint8_t(ripple.red), uint8_t(ripple.green), uint8_t(ripple.blue)}));
            QVERIFY(i + 1 < frames.size());
            QVERIFY(!frames[i + 1].keyPress);
        }
        QCOMPARE(presses, 1);
    }

    // Auto Ripple behind the receiver: a frame whose keyboard frame started
    // a ripple carries the ripple's key and colour as the generator reports
    // them; the others carry nothing.
    void receiverAutoRippleCarriesItsConfig()
    {
        Rig rig;
        QVERIFY(rig.open(true));
        rig.engine.setLightCapability(capability(4), capability(4));
        colorInfoData info = record(0, 14, 1); // the slowest tick: a ripple per 54 x 28 ms
        info.fullColor = 0;
        rig.engine.setKeyboardColorInfo(info);
        rig.engine.setLightThreadsRunning(true);
        rig.engine.setLightSynchronize(true);
        SimulatedKeyboard& keyboard = *rig.opened->keyboard();
        auto carrying = [&] {
            std::vector<ReceiverFrame> frames;
            for (const ReceiverFrame& f : keyboard.lighting().receiverFrames()) {
                if (f.autoRipple != std::array<uint8_t, 5>{})
                    frames.push_back(f);
            }
            return frames;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!carrying().empty() && keyboard.lighting().receiverFrames().size() >= 10, 20000);
        // Stopped well inside the 1.5 s before the next ripple.
        rig.engine.setLightSynchronize(false);
        rig.engine.setLightThreadsRunning(false);
        const ModelInfo* model = ModelCatalogue::instance().find(QStringLiteral("OV84W"));
        QVERIFY(model);
        const std::vector<ReceiverFrame> frames = carrying();
        for (const ReceiverFrame& f : frames) {
            QCOMPARE(int(f.keyboardEffect), 14);
            QCOMPARE(f.strayBytes, 0);
            QVERIFY(f.autoRipple[0] >= model->keyAreaTop && f.autoRipple[0] <= model->keyAreaBottom);
            QVERIFY(f.autoRipple[1] >= model->keyAreaLeft && f.autoRipple[1] <= model->keyAreaRight);
            QCOMPARE(QColor(f.autoRipple[2], f.autoRipple[3], f.autoRipple[4]), QColor(12, 34, 56));
        }
        const size_t all = keyboard.lighting().receiverFrames().size();
        QVERIFY2(frames.size() * 4 < all, qPrintable(QStringLiteral("%1 of %2").arg(frames.size()).arg(all)));
        const autoRippleLightConfig config = COrvaneHid_GetCurrentAutoRippleLightConfig();
        for (int i = 0; i < 5; ++i)
            QCOMPARE(int(frames.back().autoRipple[size_t(i)]), config.values[i]);
    }

    // Musical Rhythm (100) switches the sound capture on and blanks the
    // preview for the bars; any other effect, chosen or changed, switches
    // it off and blanks the preview once more.
    void musicSwitch_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("effect");
        QTest::addColumn<bool>("captureOn");
        QTest::addColumn<bool>("blanked");
        QTest::newRow("Musical Rhythm chosen") << 0 << false << 100 << true << true;
        QTest::newRow("another effect chosen after it") << 100 << false << 2 << false << true;
        QTest::newRow("another effect's setting changed after it") << 100 << true << 3 << false << true;
        QTest::newRow("another effect without the capture") << 0 << false << 2 << false << false;
    }
    void musicSwitch()
    {
        QFETCH(int, before);
        QFETCH(bool, changed);
        QFETCH(int, effect);
        QFETCH(bool, captureOn);
        QFETCH(bool, blanked);
        lightDealMain engine;
        engine.setLightCapability(capability(4), capability(4));
        engine.setKeyboardColorInfo(record(0, before, 3));
        QCOMPARE(MusicEngine::isCapturing(engine), before == 100);
        // A lit preview to see whether it is blanked.
        std::vector<lightFrameCell> frame(size_t(kRows * kColumns), lightFrameCell{9, 8, 7, 0, 0, 0, 255, 0, 0, 0, 0});
        if (before != 100) {
            engine.onKeyboardFrame(frame.data());
            QCOMPARE(engine.keyColor(0).alpha(), 180);
        }

        if (changed)
            engine.keyboardColorInfoChanged(record(0, effect, 3));
        else
            engine.setKeyboardColorInfo(record(0, effect, 3));
        QCOMPARE(MusicEngine::isCapturing(engine), captureOn);
        QCOMPARE(MusicEngine::isMusicOn(engine), effect == 100);
        for (int key = 0; key < kRows * kColumns; ++key) {
            const QColor colour = engine.keyColor(key);
            QCOMPARE(colour == QColor(0, 0, 0, 128), blanked);
        }
    }

    // What the engine keeps of a chosen or changed setting and what reaches
    // the effect generator; without side light the side state stays put.
    void settingsReachTheGenerator_data()
    {
        QTest::addColumn<bool>("sideLight");
        QTest::newRow("with side light") << true;
        QTest::newRow("without side light") << false;
    }
    void settingsReachTheGenerator()
    {
        QFETCH(bool, sideLight);
        LightEffectGenerator& generator = LightEffectGenerator::instance();
        lightDealMain engine;
        hidStructInfoAll info;
        std::strcpy(info.modelName, "OV82");
        engine.setHidDeviceInfo(info);
        engine.setLightCapability(capability(9), capability(4, sideLight));
        QCOMPARE(engine.hasSideLight(), sideLight);

        // A choice restarts the effect; a change keeps its phase.
        runKeyboardFrames(3);
        const colorInfoData chosen = record(0, 7, 4);
        engine.setKeyboardColorInfo(chosen);
        QVERIFY(sameRecord(engine.keyboardColorInfo(), chosen));
        QVERIFY(sameRecord(generator.keyboardRecord(), chosen));
        QCOMPARE(generator.keyboardStep(), 0LL);
        const ModelInfo* model = ModelCatalogue::instance().find(QStringLiteral("OV82"));
        QVERIFY(model);
        QCOMPARE((QVector<int>{generator.keyArea().top, generator.keyArea().bottom, generator.keyArea().left,
                               generator.keyArea().right}),
                 (QVector<int>{model->keyAreaTop, model->keyAreaBottom, model->keyAreaLeft, model->keyAreaRight}));
        QCOMPARE(generator.hasSideLight(), sideLight);
        runKeyboardFrames(3);
        // The keys are coloured from what the engine keeps of the setting:
        // Aurora shows the library's colour of each key, opaque over the
        // bottom colour, darkened by the brightness (3 of 4: by 180).
        const auto keysShowTheMix = [&engine](int factor) {
            const std::vector<lightFrameCell> frame(size_t(kRows * kColumns), lightFrameCell{});
            engine.onKeyboardFrame(frame.data());
            bool darkened = factor == 100;
            for (int row = 0; row < kRows; ++row) {
                for (int column = 0; column < kColumns; ++column) {
                    const lightRgbValue mix = COrvaneHid_lightColorMix(row, column);
                    const QColor lit(mix.red, mix.green, mix.blue, 180);
                    const QColor expected = factor == 100 ? lit : lit.darker(factor);
                    darkened = darkened || expected != lit;
                    if (engine.keyColor(row * kColumns + column) != expected)
                        return false;
                }
            }
            return darkened;
        };
        QVERIFY(keysShowTheMix(180));

        colorInfoData changed = chosen;
        changed.fullColor = 0;
        changed.ledBrightness = 5;
        engine.keyboardColorInfoChanged(changed);
        QVERIFY(sameRecord(generator.keyboardRecord(), changed));
        QCOMPARE(generator.keyboardStep(), 3LL);
        for (int key = 0; key < kRows * kColumns; ++key)
            QCOMPARE(engine.keyColor(key), QColor(0, 0, 0));
        // Full brightness now: the colours are no longer darkened.
        QVERIFY(keysShowTheMix(100));

        runSideFrames(2);
        const colorInfoData side = record(1, 3, 2);
        engine.setSideColorInfo(side);
        QVERIFY(sameRecord(generator.sideRecord(), side));
        QCOMPARE(generator.sideStep(), 0LL);
        runSideFrames(2);
        QCOMPARE(engine.sideEffectState().effect, sideLight ? 3 : 0);
        QCOMPARE(engine.sideEffectState().brightness, sideLight ? 3 : 0);

        colorInfoData sideChange = side;
        sideChange.topRed = 200;
        engine.sideColorInfoChanged(sideChange);
        QVERIFY(sameRecord(generator.sideRecord(), sideChange));
        QCOMPARE(generator.sideStep(), 2LL);
        QCOMPARE(engine.sideEffectState().topRed, sideLight ? 200 : 0);

        // The keys step at their speed (4 of 9: 22 ms), the side light at
        // its own (2 of 4: 24 ms) or, without one, at the first interval.
        engine.setLightThreadsRunning(true);
        QVERIFY(stepsEvery(engine, 22, sideLight ? 24 : 15));
    }
};

ORVANE_TEST_MAIN(tst_lightDealMain)
#include "tst_lightDealMain.moc"
