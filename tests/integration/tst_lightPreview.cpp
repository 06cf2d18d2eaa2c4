// The live preview against the simulated keyboard, through the real I/O
// thread: selecting a keyboard hands its stored light settings to the
// effect generator and the picture's caps and side segments follow the
// frames; another selection, a removal and the receiver going offline stop
// the engine, and a stop followed at once by a start keeps it running.
#include "support/ApplicationSetUp.h"
#include "support/DevicePageProbe.h"
#include "support/GeneratorKeyArea.h"
#include "support/LightSettings.h"
#include "support/LoadedDevicePage.h"
#include "support/PreviewPicture.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "sdk/light/LightEffectGenerator.h"
#include "support/SimulatorHarness.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImageFrameItem.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightDeal/sendLightUpdataThread.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"

#include <QTimer>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr int kLoadTimeoutMs = 20000;
constexpr int kKeysPage = 0;
constexpr int kLightsPage = 1;
constexpr int kWave = 2;
constexpr int kStatic = 0;
constexpr int kPatienceMs = 5000;

bool sameRecord(const colorInfoData& a, const colorInfoData& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

colorInfoData storedRecord(const char* path, int part)
{
    const int effect = COrvaneXML_SelectProFileMouseLightTypeUsingIndex(path, "1", part);
    colorInfoData record{};
    if (!COrvaneXML_SelectProfileColorDataInfo(path, "1", part, effect, &record))
        record.ledType = -99;
    return record;
}

// True when the picture goes on to a new frame, and from that to the next,
// `samples` times. Each change is waited for: the window's first paint after
// it is shown can hold its thread longer than a beat, more so under the
// sanitizers on a busy machine, so no fixed time can tell a late frame from a
// missing one; the patience only bounds a failure.
bool keepsMoving(const lightDealMain& engine, bool side, int samples = 4)
{
    QVector<QRgb> last = pictureOf(engine, side);
    for (int i = 0; i < samples; ++i) {
        if (!QTest::qWaitFor([&] { return pictureOf(engine, side) != last; }, kPatienceMs))
            return false;
        last = pictureOf(engine, side);
    }
    return true;
}

// True when the generator is asked for keyboard and side frames: each of its
// steps is seen moving on `moves` times. A selection still finishing may
// restart an effect at step 0 once in between; that is no move, and the count
// goes on from there. The patience only bounds a failure.
bool framesAsked(int moves = 3)
{
    const LightEffectGenerator& generator = LightEffectGenerator::instance();
    long long keys = generator.keyboardStep();
    long long side = generator.sideStep();
    int keyMoves = 0;
    int sideMoves = 0;
    return QTest::qWaitFor(
        [&] {
            const long long keysNow = generator.keyboardStep();
            const long long sideNow = generator.sideStep();
            keyMoves += keysNow > keys ? 1 : 0;
            sideMoves += sideNow > side ? 1 : 0;
            keys = keysNow;
            side = sideNow;
            return keyMoves >= moves && sideMoves >= moves;
        },
        kPatienceMs);
}

// True when no frame is asked for any more: the engine's beat is stopped, and
// beats that still come (ticks queued before the stop, and as many again
// handed to the engine here) leave the generator's steps where they are.
bool framesStopped(lightDealMain& engine)
{
    auto* beat = engine.findChild<sendLightUpdataThread*>();
    if (!beat || beat->running())
        return false;
    QCoreApplication::sendPostedEvents();
    const LightEffectGenerator& generator = LightEffectGenerator::instance();
    const long long keys = generator.keyboardStep();
    const long long side = generator.sideStep();
    for (int tick = 0; tick < 5; ++tick)
        emit beat->sigDviceUpdateAllKeyColorSendKeyboardHid();
    QCoreApplication::sendPostedEvents();
    return generator.keyboardStep() == keys && generator.sideStep() == side;
}

void showLightsPage(DDevicePage& page)
{
    page.onCurIndexChangedMainPage(kLightsPage);
}

// The page shown on the lighting page, Wave at the fastest speed on the keys
// and the side bar.
void showWave(DDevicePage& page)
{
    page.show();
    showLightsPage(page);
    DLightsConfigPage* lights = DevicePageProbe(page).lightsConfigPage();
    emit lights->sigSelectCurrentLightTypeIndex_KB(kWave, fastestWaveSetting(0));
    emit lights->sigSelectCurrentLightTypeIndex_Side(kWave, fastestWaveSetting(1));
}

// Counts the paint events of the key caps and of the keyboard picture
// beneath them (the picture's layer and what it holds).
class PaintCounter : public QObject
{
public:
    PaintCounter(const lightDealMain& engine, QWidget* picture)
    {
        for (const auto& row : engine.keyCapGrid())
            for (keyboardButCustom* cap : row)
                if (cap)
                    cap->installEventFilter(this);
        m_pictureLayer = picture;
        picture->installEventFilter(this);
        for (QWidget* part : picture->findChildren<QWidget*>())
            part->installEventFilter(this);
    }

    int capPaints = 0;
    int picturePaints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            const bool picture = widget == m_pictureLayer || m_pictureLayer->isAncestorOf(widget);
            ++(picture ? picturePaints : capPaints);
        }
        return false;
    }

private:
    QWidget* m_pictureLayer = nullptr;
};

// Synchronisation off shows in its keep-alive, which runs exactly while it
// is on (the keyboard may be gone and cannot tell). With the effects stopped
// the picture takes no frame, shown or not.
bool stopped(const lightDealMain& engine)
{
    const auto* keepAlive = engine.findChild<QTimer*>(QStringLiteral("lightSyncKeepAlive"));
    return !engine.isKeyboardLightRunning() && !engine.isSideLightRunning() && keepAlive && !keepAlive->isActive();
}

} // namespace

class tst_lightPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplicationTest(); }

    void selectionStartsThePreview_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("sideLight");
        QTest::newRow("with side light") << QByteArray("OV68M") << true;
        QTest::newRow("without side light") << QByteArray("OV61M") << false;
    }
    void selectionStartsThePreview()
    {
        QFETCH(QByteArray, model);
        QFETCH(bool, sideLight);
        LightEffectGenerator& generator = LightEffectGenerator::instance();
        // A side setting no keyboard of this test stores.
        colorInfoData marker = fastestWaveSetting(1);
        marker.topBlue = 77;
        COrvaneHid_SetSideColorInfoDataStu(marker, 0, {});

        SimulatorHarness sim;
        QVERIFY(sim.plug(model.constData()));
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        lightDealMain* engine = DevicePageProbe(*page).lightingEngine();
        QVERIFY(engine->isKeyboardLightRunning());
        QCOMPARE(engine->hasSideLight(), sideLight);

        // The stored settings of the current profile reach the generator.
        const colorInfoData keys = storedRecord(page->profilePath(), 0);
        const colorInfoData side = storedRecord(page->profilePath(), 1);
        QVERIFY(keys.ledType >= 0);
        QVERIFY(sameRecord(engine->keyboardColorInfo(), keys));
        QVERIFY(sameRecord(generator.keyboardRecord(), keys));
        QCOMPARE(generator.hasSideLight(), sideLight);
        QVERIFY(sameRecord(generator.sideRecord(), sideLight ? side : marker));
        QCOMPARE(engine->sideLightButtons().isEmpty(), !sideLight);
        QVERIFY(framesAsked());

        // On the lighting page the caps follow every repaint.
        showWave(*page);
        QVERIFY(keepsMoving(*engine, false));
        if (sideLight) {
            QVERIFY(keepsMoving(*engine, true));
        } else {
            // No side light: its setting is not the engine's, nothing is
            // painted, and the side frame is still asked for.
            QVERIFY(sameRecord(generator.sideRecord(), fastestWaveSetting(1)));
            QCOMPARE(engine->sideEffectState().effect, 0);
            QVERIFY(framesAsked());
        }
    }

    // While the window is hidden or minimised the caps keep their colours,
    // with the effect still running for the keyboard. A still effect chosen
    // meanwhile shows as soon as the window is back, without waiting for a
    // frame that changes; a moving one goes on moving.
    void hiddenPreviewKeepsStill_data()
    {
        QTest::addColumn<bool>("minimised");
        QTest::newRow("window hidden") << false;
        QTest::newRow("window minimised") << true;
    }
    void hiddenPreviewKeepsStill()
    {
        QFETCH(bool, minimised);
        SimulatorHarness sim;
        QVERIFY(sim.plug("OV68M"));
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        lightDealMain* engine = DevicePageProbe(*page).lightingEngine();
        showWave(*page);
        QVERIFY(keepsMoving(*engine, false, 1));

        if (minimised)
            page->showMinimized();
        else
            page->hide();
        QCoreApplication::processEvents();
        const QVector<QRgb> keys = pictureOf(*engine, false);
        const QVector<QRgb> side = pictureOf(*engine, true);
        QVERIFY(framesAsked());
        QCOMPARE(pictureOf(*engine, false), keys);
        QCOMPARE(pictureOf(*engine, true), side);

        colorInfoData still = fastestWaveSetting(0);
        still.ledType = kStatic;
        still.topRed = 10;
        still.topGreen = 200;
        still.topBlue = 30;
        emit DevicePageProbe(*page).lightsConfigPage()->sigSelectCurrentLightTypeIndex_KB(kStatic, still);
        QCoreApplication::processEvents();
        QCOMPARE(pictureOf(*engine, false), keys);
        page->showNormal();
        QTRY_VERIFY(pictureOf(*engine, false) != keys);
        const QVector<QRgb> shown = pictureOf(*engine, false);
        QVERIFY(std::all_of(shown.begin(), shown.end(), [&shown](QRgb c) { return c == shown.first(); }));
        QVERIFY(keepsMoving(*engine, true));
    }

    // On the lighting page a cap that takes a new colour repaints alone: the
    // keyboard picture beneath the caps is not painted again for each frame.
    void pictureStaysStillUnderTheCaps()
    {
        SimulatorHarness sim;
        QVERIFY(sim.plug("OV68M"));
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        lightDealMain* engine = DevicePageProbe(*page).lightingEngine();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        showLightsPage(*page);
        DLightsConfigPage* lights = DevicePageProbe(*page).lightsConfigPage();
        // The side bar keeps still, so only the caps change.
        colorInfoData stillSide = fastestWaveSetting(1);
        stillSide.ledType = kStatic;
        emit lights->sigSelectCurrentLightTypeIndex_Side(kStatic, stillSide);
        emit lights->sigSelectCurrentLightTypeIndex_KB(kWave, fastestWaveSetting(0));
        QVERIFY(keepsMoving(*engine, false, 1));
        // What the set-up itself made dirty is painted before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCoreApplication::processEvents();

        auto* picture = page->findChild<keyboardImageFrameItem*>();
        QVERIFY(picture && picture->isVisible());
        PaintCounter counter(*engine, picture);
        QVERIFY(keepsMoving(*engine, false));
        QTRY_VERIFY(counter.capPaints >= 20);
        QCOMPARE(counter.picturePaints, 0);
    }

    // Switching keyboards stops the engine and starts it at once.
    void stopThenStartKeepsRunning()
    {
        SimulatorHarness sim;
        QVERIFY(sim.plug("OV68M"));
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        lightDealMain* engine = DevicePageProbe(*page).lightingEngine();
        showWave(*page);
        QVERIFY(keepsMoving(*engine, false, 1));

        page->stopLightThreadsIfRunning();
        engine->setUiUpdateEnabled(true);
        engine->setLightThreadsRunning(true);
        QVERIFY(engine->isKeyboardLightRunning());
        QVERIFY(engine->isSideLightRunning());
        QVERIFY(framesAsked());
        QVERIFY(keepsMoving(*engine, false));
        QVERIFY(keepsMoving(*engine, true));
    }

    // Only the lighting page shows the frames: elsewhere the picture's side
    // segments keep still while the keyboard still gets the moving frames;
    // back on the lighting page they take the frames again.
    void previewOnlyOnTheLightingPage()
    {
        SimulatorHarness sim;
        const auto keyboard = sim.plug("OV68M");
        QVERIFY(keyboard);
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        lightDealMain* engine = DevicePageProbe(*page).lightingEngine();
        page->show();
        showLightsPage(*page);
        DLightsConfigPage* lights = DevicePageProbe(*page).lightsConfigPage();
        emit lights->sigSelectCurrentLightTypeIndex_KB(kWave, fastestWaveSetting(0));
        emit lights->sigSelectCurrentLightTypeIndex_Side(kWave, fastestWaveSetting(1));
        QVERIFY(keepsMoving(*engine, true));

        page->onCurIndexChangedMainPage(kKeysPage);
        // Still is told by the frames the keyboard got meanwhile, not by a
        // time that passed.
        QVERIFY(previewKeepsStill(*engine, *keyboard));

        showLightsPage(*page);
        QVERIFY(keepsMoving(*engine, true));
    }

    void deselectionStops_data()
    {
        QTest::addColumn<QString>("event");
        QTest::newRow("another keyboard selected") << QStringLiteral("click");
        QTest::newRow("the keyboard removed") << QStringLiteral("removal");
        QTest::newRow("the receiver reports it offline") << QStringLiteral("offline");
    }
    void deselectionStops()
    {
        QFETCH(QString, event);
        const bool viaReceiver = event == QLatin1String("offline");
        SimulatorHarness sim;
        const auto first = sim.plug("OV68M", viaReceiver);
        const auto second = event == QLatin1String("click") ? sim.plug("OV82M") : nullptr;
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        lightDealMain* engine = DevicePageProbe(*page).lightingEngine();
        if (viaReceiver) {
            first->sendStateReport();
            QTRY_VERIFY_WITH_TIMEOUT(DevicePageProbe(*page).selectedLink() != nullptr, kLoadTimeoutMs);
        }
        QVERIFY(engine->isKeyboardLightRunning());
        QVERIFY(framesAsked());

        if (event == QLatin1String("click")) {
            showWave(*page);
            QVERIFY(keepsMoving(*engine, true));
            DDeviceListItem* other = DevicePageProbe(*page).rowOf(QString::fromStdString(sim.pathOf(second)));
            QVERIFY(other);
            QVERIFY(DevicePageProbe(*page).selectedRow() != other);
            QTest::mousePress(other, Qt::LeftButton, {}, QPoint(10, 10));
            QCOMPARE(DevicePageProbe(*page).selectedRow(), other);
            // Stopped for the old keyboard, started again for the new one.
            QCOMPARE(engine->hidInterface(), DevicePageProbe(*page).selectedInterface());
            QVERIFY(generatorSetUpFor(QStringLiteral("OV82M")));
            QVERIFY(engine->isKeyboardLightRunning());
            // A selection opens the new keyboard's key page, which shows no
            // frames, moving as they are.
            DLightsConfigPage* lights = DevicePageProbe(*page).lightsConfigPage();
            emit lights->sigSelectCurrentLightTypeIndex_KB(kWave, fastestWaveSetting(0));
            emit lights->sigSelectCurrentLightTypeIndex_Side(kWave, fastestWaveSetting(1));
            QVERIFY(previewKeepsStill(*engine, *second));
            QVERIFY(framesAsked());
            return;
        }
        if (event == QLatin1String("removal")) {
            sim.bus().unplug(first);
            page->onHidDeviceChanged(12, QStringLiteral("hidPath"));
        } else {
            first->setOnline(false);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!DevicePageProbe(*page).selectedRow(), kLoadTimeoutMs);
        QVERIFY(stopped(*engine));
        QVERIFY(framesStopped(*engine));
    }
};

ORVANE_TEST_MAIN(tst_lightPreview)
#include "tst_lightPreview.moc"
