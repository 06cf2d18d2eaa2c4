// The key-press light effects against the simulated keyboard: the device
// page's pass-through hook comes back after whoever took the hook over (a
// key capture, the macro editor) is done, for the effect the lighting
// engine runs and only while a keyboard is selected, and then hands the
// keys to the lighting again. Keys come from a fake input source.
#include "support/ApplicationSetUp.h"
#include "support/DevicePageProbe.h"
#include "support/InstalledHookSource.h"
#include "support/KeyCapturePopUp.h"
#include "support/LoadedDevicePage.h"
#include "support/SimulatorHarness.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"
#include "ui/widgets/ArrowWidget.h"

#include <QSignalSpy>
#include <QToolButton>

#include <memory>

using Delivery = FakeInputHookSource::Delivery;

namespace {

// Bounds only the wait for the loaded device page; nothing else in this file waits.
constexpr int kLoadTimeoutMs = 20000;
constexpr quint32 kVkB = 0x42;
constexpr int kKeyA = 4;
constexpr int kRemapFunctionId = 2;

// Effect7 and Effect1 pick the lighting effect the page selects; NoKeyboard also selects effect 7
// and then unplugs the keyboard, so the hook is running before the keyboard goes.
enum class Situation { Effect7, Effect1, NoKeyboard };
// Who holds the hook: the key capture pop-up, macro recording with the editor still open, or
// recording finished with the editor closed.
enum class TakeOver { Capture, RecordingEditorOpen, EditorClosed };

} // namespace

// Lets the QTest data columns carry both enums.
Q_DECLARE_METATYPE(Situation)
Q_DECLARE_METATYPE(TakeOver)

class tst_keyHookPassThrough : public QObject
{
    Q_OBJECT

private:
    // Made fresh in init() and dropped in cleanup(), so no hook state crosses rows.
    std::unique_ptr<FakeInputHookSource> m_source;

    // Taps B once through the fake source and reports what became of it: Swallowed, Passed or
    // NoHook.
    Delivery typeB() { return m_source->tapKey(kVkB, 0x30, 0); }

private slots:
    void initTestCase() { prepareApplicationTest(); }

    void init()
    {
        m_source = std::make_unique<InstalledHookSource>();
    }
    void cleanup()
    {
        m_source.reset();
    }

    // The expected pass-through is the effect's reactive flag, except while the macro editor stays
    // open, where it is false in every situation.
    void passThroughComesBack_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<TakeOver>("takeOver");
        QTest::addColumn<bool>("passThrough");
        const struct
        {
            const char* name;
            Situation situation;
            bool reactive;
        } situations[] = {
            {"effect 7", Situation::Effect7, true},
            {"effect 1", Situation::Effect1, false},
            {"no keyboard", Situation::NoKeyboard, false},
        };
        for (const auto& row : situations) {
            QTest::newRow(qPrintable(QStringLiteral("%1, capture").arg(QLatin1String(row.name))))
                << row.situation << TakeOver::Capture << row.reactive;
            QTest::newRow(qPrintable(QStringLiteral("%1, recording, editor open").arg(QLatin1String(row.name))))
                << row.situation << TakeOver::RecordingEditorOpen << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, editor closed").arg(QLatin1String(row.name))))
                << row.situation << TakeOver::EditorClosed << row.reactive;
        }
    }
    void passThroughComesBack()
    {
        QFETCH(Situation, situation);
        QFETCH(TakeOver, takeOver);
        QFETCH(bool, passThrough);
        SimulatorHarness sim;
        const auto keyboard = sim.plug("OV82");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        DCustomKeysPage* keys = DevicePageProbe(*page).customKeysPage();
        const int effectId = situation == Situation::Effect1 ? 1 : 7;
        emit DevicePageProbe(*page).lightsConfigPage()->sigSelectCurrentLightTypeIndex_KB(
            effectId, StoreTestSupport::light(0, effectId));
        // The pass-through hook runs only for effect 7, before anything takes it over.
        QCOMPARE(m_source->passThroughRuns(), effectId == 7);
        if (situation == Situation::NoKeyboard) {
            sim.bus().unplug(keyboard);
            // The page learns of the unplugging only through this call; after it no link is
            // selected and the hook must be down.
            page->onHidDeviceChanged(12, QStringLiteral("hidPath"));
            QVERIFY(!DevicePageProbe(*page).selectedLink());
            QVERIFY(!m_source->passThroughRuns());
        }

        if (takeOver == TakeOver::Capture) {
            DDataManager::getInstance()->setCurrentKey(kKeyA, QStringLiteral("A"));
            ArrowWidget* popup = openCapturePopUp(*keys, kRemapFunctionId);
            // Without a keyboard the key page is not on show: there is no
            // capture to ask for.
            QCOMPARE(popup != nullptr, situation != Situation::NoKeyboard);
            if (popup) {
                QCOMPARE(typeB(), Delivery::Swallowed);
                closeCapturePopUp(*popup);
            }
        } else {
            page->findChild<QToolButton*>(QStringLiteral("toolButton_MacroDialog"))->click();
            // Opening the macro editor alone takes the pass-through hook down, even under effect
            // 7, so the tap finds no hook.
            QCOMPARE(typeB(), Delivery::NoHook);
            DDataManager* data = DDataManager::getInstance();
            // Recording installs the hook, which swallows the tap; switching it off again leaves
            // the editor open.
            QVERIFY(data->switchMacroRecordHook(true));
            QCOMPARE(typeB(), Delivery::Swallowed);
            QVERIFY(data->switchMacroRecordHook(false));
            // Only this row closes the editor; in RecordingEditorOpen it stays open, so
            // pass-through must stay off.
            if (takeOver == TakeOver::EditorClosed)
                page->onMacroPageClose();
        }

        // The spy exists before the single tap, so it counts only the lighting signal that tap
        // causes.
        QSignalSpy lighting(keys, &DCustomKeysPage::sigInteractLightsPointXY);
        QCOMPARE(m_source->passThroughRuns(), passThrough);
        // A passed tap gives exactly one lighting signal; with no hook there is none.
        QCOMPARE(typeB(), passThrough ? Delivery::Passed : Delivery::NoHook);
        QCOMPARE(lighting.size(), passThrough ? 1 : 0);
        if (passThrough) {
            // The signal's first two arguments are row and column; they must lead to the cap with
            // key code 5, the key after kKeyA's 4.
            keyboardButCustom* b
                = DevicePageProbe(*page).keyCapAt(lighting.at(0).at(0).toInt(), lighting.at(0).at(1).toInt());
            QVERIFY(b);
            QCOMPARE(b->keyCode(), 5);
        }
    }
};

ORVANE_TEST_MAIN(tst_keyHookPassThrough)
#include "tst_keyHookPassThrough.moc"
