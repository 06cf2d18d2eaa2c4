// The device page's lighting relays against the simulated keyboard: effect
// choices and changed settings from the lighting page reach the lighting
// engine, choosing Custom lets the picture be painted by dragging, and the
// key page's key presses reach the engine for the receiver's light frame.
#include "support/ApplicationSetUp.h"
#include "support/DevicePageProbe.h"
#include "support/LoadedDevicePage.h"
#include "support/ReceiverPresses.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "sdk/light/LightEffectGenerator.h"
#include "support/SimulatorHarness.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"

#include <QSignalSpy>

#include <cstring>
#include <memory>

namespace {

constexpr int kLoadTimeoutMs = 20000;
constexpr int kRipple = 8;

colorInfoData record(int part, int effect)
{
    colorInfoData info{};
    info.lightPart = part;
    info.ledType = effect;
    info.ledBrightness = 2;
    info.ledSpeed = 3;
    info.topRed = 40 + part;
    info.topGreen = 50 + effect;
    info.topBlue = 60;
    info.fullColor = 1;
    return info;
}

bool sameRecord(const colorInfoData& a, const colorInfoData& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class tst_DDevicePageLightRelays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplicationTest(); }

    // Custom (10) opens the picture to painting by dragging; any other
    // effect closes it again. Either way the engine gets the record.
    void keyboardEffectChosen()
    {
        SimulatorHarness sim;
        sim.plug("OV82");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        QVERIFY(DevicePageProbe(*page).dragOverlay());
        DLightsConfigPage* lights = DevicePageProbe(*page).lightsConfigPage();

        const colorInfoData custom = record(0, 10);
        emit lights->sigSelectCurrentLightTypeIndex_KB(10, custom);
        QVERIFY(DevicePageProbe(*page).overlayFollowsTheMouse());
        lightDealMain* engine = DevicePageProbe(*page).lightingEngine();
        QVERIFY(sameRecord(engine->keyboardColorInfo(), custom));
        QVERIFY(sameRecord(LightEffectGenerator::instance().keyboardRecord(), custom));

        const colorInfoData breath = record(0, 1);
        emit lights->sigSelectCurrentLightTypeIndex_KB(1, breath);
        QVERIFY(!DevicePageProbe(*page).overlayFollowsTheMouse());
        // Breath is what the page now holds as chosen: no longer Custom, so
        // leaving it keeps the keys selected.
        QVERIFY(DevicePageProbe(*page).nextEffectKeepsSelection());
        emit lights->sigSelectCurrentLightTypeIndex_KB(1, breath);
        QVERIFY(sameRecord(engine->keyboardColorInfo(), breath));

        const colorInfoData side = record(1, 3);
        emit lights->sigSelectCurrentLightTypeIndex_Side(3, side);
        QVERIFY(sameRecord(LightEffectGenerator::instance().sideRecord(), side));
        QVERIFY(sameRecord(engine->keyboardColorInfo(), breath));
    }

    // A changed setting goes to the keys or the side light by its part;
    // any other part is not the engine's.
    void settingChanged_data()
    {
        QTest::addColumn<int>("part");
        QTest::newRow("keys") << 0;
        QTest::newRow("side light") << 1;
        QTest::newRow("part 2") << 2;
    }
    void settingChanged()
    {
        QFETCH(int, part);
        SimulatorHarness sim;
        sim.plug("OV82");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        lightDealMain* engine = DevicePageProbe(*page).lightingEngine();
        const colorInfoData keysBefore = engine->keyboardColorInfo();
        const lightEffectState sideBefore = engine->sideEffectState();
        const LightEffectGenerator& generator = LightEffectGenerator::instance();
        const colorInfoData generatorKeysBefore = generator.keyboardRecord();
        const colorInfoData generatorSideBefore = generator.sideRecord();

        const colorInfoData changed = record(part, 4);
        emit DevicePageProbe(*page).lightsConfigPage()->sigLightConfigHaveChanged(-1, changed);

        QVERIFY(sameRecord(generator.keyboardRecord(), part == 0 ? changed : generatorKeysBefore));
        QVERIFY(sameRecord(generator.sideRecord(), part == 1 ? changed : generatorSideBefore));
        QVERIFY(sameRecord(engine->keyboardColorInfo(), part == 0 ? changed : keysBefore));
        // The side light's working setting, which its colours come from.
        const lightEffectState sideNow = engine->sideEffectState();
        QCOMPARE(sideNow.effect, part == 1 ? changed.ledType : sideBefore.effect);
        QCOMPARE(sideNow.brightness, part == 1 ? changed.ledBrightness : sideBefore.brightness);
        QCOMPARE(QColor(sideNow.topRed, sideNow.topGreen, sideNow.topBlue),
                 part == 1 ? QColor(changed.topRed, changed.topGreen, changed.topBlue)
                           : QColor(sideBefore.topRed, sideBefore.topGreen, sideBefore.topBlue));
    }

    // The key page's key presses reach the frames behind the receiver, once
    // each. Only those frames carry them, so an engine serving a cable
    // keyboard keeps none: a receiver keyboard selected after it gets none.
    void keyPressPoint_data()
    {
        QTest::addColumn<bool>("viaReceiver");
        QTest::newRow("receiver") << true;
        QTest::newRow("cable") << false;
    }
    void keyPressPoint()
    {
        QFETCH(bool, viaReceiver);
        SimulatorHarness sim;
        auto cable = viaReceiver ? nullptr : sim.plug("OV82");
        auto receiver = sim.plug("OV84W", true);
        QVERIFY(receiver);
        // Ripple, a key-press effect, on the receiver keyboard: it answers
        // so when it goes online and is asked, as the page chooses it.
        SimulatedLighting::Setting ripple = receiver->lighting().keyboardSetting();
        ripple.effect = kRipple;
        receiver->changeKeyboardLight(ripple);
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        page->show();
        DCustomKeysPage* keys = DevicePageProbe(*page).customKeysPage();
        if (!viaReceiver) {
            QTRY_VERIFY_WITH_TIMEOUT(DevicePageProbe(*page).selectedLink() != nullptr, kLoadTimeoutMs);
            emit keys->sigInteractLightsPointXY(3, 9);
        }
        receiver->sendStateReport();
        DDeviceListItem* receiverRow = DevicePageProbe(*page).rowOf(QString::fromStdString(sim.pathOf(receiver)));
        QVERIFY(receiverRow);
        QTRY_VERIFY_WITH_TIMEOUT(receiverRow->onlineState() != 0, kLoadTimeoutMs);
        if (DevicePageProbe(*page).selectedRow() != receiverRow)
            QTest::mousePress(receiverRow, Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_COMPARE_WITH_TIMEOUT(DevicePageProbe(*page).selectedLink(),
                                  page->deviceLinkMap().value(QString::fromStdString(sim.pathOf(receiver))),
                                  kLoadTimeoutMs);
        // Its lighting started: the frames come.
        QTRY_VERIFY_WITH_TIMEOUT(!receiver->lighting().receiverFrames().empty(), kLoadTimeoutMs);
        emit DevicePageProbe(*page).lightsConfigPage()->sigSelectCurrentLightTypeIndex_KB(kRipple, record(0, kRipple));
        QTRY_COMPARE_WITH_TIMEOUT(int(receiver->lighting().receiverFrames().back().keyboardEffect), kRipple,
                                  kLoadTimeoutMs);
        if (viaReceiver)
            emit keys->sigInteractLightsPointXY(3, 9);

        const size_t before = receiver->lighting().receiverFrames().size();
        QTRY_VERIFY_WITH_TIMEOUT(receiver->lighting().receiverFrames().size() >= before + 3, kLoadTimeoutMs);
        QCOMPARE(receiverPresses(*receiver), viaReceiver ? QList<QPoint>{QPoint(3, 9)} : QList<QPoint>());
    }
};

ORVANE_TEST_MAIN(tst_DDevicePageLightRelays)
#include "tst_DDevicePageLightRelays.moc"
