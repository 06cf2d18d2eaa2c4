/*
 * Tests of WindowsHookInterface run against a fake input source that each test gets fresh in init
 * and loses in cleanup. A test starts a hook in a numbered mode, injects key and mouse events into
 * the source, and checks each Delivery (swallowed, passed or no hook). It also checks what arrived
 * on sigKeyboardRecviveStreamEX_Key or on the macro signals of the DDataManager singleton. Modes
 * 2, 3 and 5 report to the hook's own signal, while mode 1 reports to DDataManager and also
 * installs a mouse hook. The hook source is static state, so tests that set another one put
 * m_source back before theirs is gone.
 */
#include "support/ApplicationSetUp.h"
#include "support/InstalledHookSource.h"
#include "support/TestMain.h"

#include "support/HookReports.h"

#include "app/DDataManager.h"
#include "app/WindowsHookInterface.h"

#include <QSignalSpy>

#include <memory>
#include <stdexcept>

using Delivery = FakeInputHookSource::Delivery;

// The hook rules above the input source: which events reach which receiver
// with which flag, which keys are swallowed, the held-key table and the
// install rules, driven through the fake source.
class tst_WindowsHookInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Each test gets a new source, so installed hooks, install counts and pending install failures
    // never carry over; modeSwitchWithoutStop relies on the counts starting at zero.
    void init();
    void cleanup();

    void keyEvents_data();
    void keyEvents();
    void macroRecordingRoutesToDataManager();
    void heldKeyTableKeepsOrder();
    void heldKeyTableNeverOverflows();
    void stopWithKeyDownNeverGrowsTable();
    void modeSwitchWithoutStop();
    void failedInstalls();
    void latestInstanceReceives();
    void throwingReceiverReleasesHooks_data();
    void throwingReceiverReleasesHooks();
    void quitReleasesHooks();
    void scopeNoticeFollowsReach();
    void sourceGoneLeavesNoHook();

private:
    // The source every test injects into; cleanup resets it after each test.
    std::unique_ptr<InstalledHookSource> m_source;
};

namespace {
using Events = QList<QVector<int>>;

struct Press
{
    int vk;
    int scan;
    int flags;
};
} // namespace

void tst_WindowsHookInterface::initTestCase()
{
    prepareApplicationTest();
}

void tst_WindowsHookInterface::init()
{
    m_source = std::make_unique<InstalledHookSource>();
}

void tst_WindowsHookInterface::cleanup()
{
    m_source.reset();
}

void tst_WindowsHookInterface::keyEvents_data()
{
    // Each row is one mode and one sequence of raw key events. In a report, flag is 1 for a press
    // and 0 for a release, and hookFlag echoes the flags word that was injected.
    QTest::addColumn<int>("mode");
    // vk, scan, flags per injected event
    QTest::addColumn<Events>("injected");
    // swallowed (1) or passed (0), per injected event
    QTest::addColumn<QVector<int>>("swallowed");
    // keyCode, scCode, flag, hookFlag per dispatched event
    QTest::addColumn<Events>("dispatched");

    // Three downs then an up: only the first down is a press. The two repeats are swallowed but
    // not reported, and the up (0x80) is the release.
    QTest::newRow("mode 2: held letter, one press, repeats not reported")
        << 2 << Events{{0x41, 0x1E, 0x00}, {0x41, 0x1E, 0x00}, {0x41, 0x1E, 0x00}, {0x41, 0x1E, 0x80}}
        << QVector<int>{1, 1, 1, 1} << Events{{0x41, 0x1E, 1, 0x00}, {0x41, 0x1E, 0, 0x80}};
    // Caps Lock (20) and the other codes listed here reach the system in mode 2, yet their presses
    // and releases are still reported.
    QTest::newRow("mode 2: pass-through keys reach the system")
        << 2 << Events{{20, 0x3A, 0x00},  {20, 0x3A, 0x80},  {144, 0x45, 0x01}, {144, 0x45, 0x81}, {145, 0x46, 0x00},
                       {145, 0x46, 0x80}, {162, 0x1D, 0x00}, {162, 0x1D, 0x80}, {163, 0x1D, 0x01}, {163, 0x1D, 0x81}}
        << QVector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
        << Events{{20, 0x3A, 1, 0x00},  {20, 0x3A, 0, 0x80},  {144, 0x45, 1, 0x01}, {144, 0x45, 0, 0x81},
                  {145, 0x46, 1, 0x00}, {145, 0x46, 0, 0x80}, {162, 0x1D, 1, 0x00}, {162, 0x1D, 0, 0x80},
                  {163, 0x1D, 1, 0x01}, {163, 0x1D, 0, 0x81}};
    // Code 160 is swallowed like a letter, unlike 162 and 163 in the row above.
    QTest::newRow("mode 2: shift is no pass-through key")
        << 2 << Events{{160, 0x2A, 0x00}, {160, 0x2A, 0x80}} << QVector<int>{1, 1}
        << Events{{160, 0x2A, 1, 0x00}, {160, 0x2A, 0, 0x80}};
    // Mode 3 swallows the first key's press and release and passes 162, exactly as mode 2 would.
    QTest::newRow("mode 3 swallows as mode 2")
        << 3 << Events{{0x26, 0x48, 0x01}, {0x26, 0x48, 0x81}, {162, 0x1D, 0x00}} << QVector<int>{1, 1, 0}
        << Events{{0x26, 0x48, 1, 0x01}, {0x26, 0x48, 0, 0x81}, {162, 0x1D, 1, 0x00}};
    // In mode 5 every event reaches the system, but the held repeat of 0x41 is still left
    // unreported.
    QTest::newRow("mode 5 swallows nothing")
        << 5
        << Events{{0x41, 0x1E, 0x00}, {0x41, 0x1E, 0x00}, {0x41, 0x1E, 0x80}, {0x5B, 0x5B, 0x01}, {0x5B, 0x5B, 0x81}}
        << QVector<int>{0, 0, 0, 0, 0}
        << Events{{0x41, 0x1E, 1, 0x00}, {0x41, 0x1E, 0, 0x80}, {0x5B, 0x5B, 1, 0x01}, {0x5B, 0x5B, 0, 0x81}};
    // Only bit 0x80 marks a release: 0x20, 0x01, 0x21 and 0x11 are all presses. So the 0x11 event
    // reports flag 1, while the 0x10 row below reports flag 0.
    QTest::newRow("Alt and extended flag words are presses")
        << 2 << Events{{164, 0x38, 0x20},  {0x09, 0x0F, 0x20}, {0x09, 0x0F, 0xA0}, {164, 0x38, 0x80},
                       {0x0D, 0x1C, 0x21}, {0x0D, 0x1C, 0x81}, {0x2E, 0x53, 0x11}}
        << QVector<int>{1, 1, 1, 1, 1, 1, 1}
        << Events{{164, 0x38, 1, 0x20},  {0x09, 0x0F, 1, 0x20}, {0x09, 0x0F, 0, 0xA0}, {164, 0x38, 0, 0x80},
                  {0x0D, 0x1C, 1, 0x21}, {0x0D, 0x1C, 0, 0x81}, {0x2E, 0x53, 1, 0x11}};
    // A flags word of 0x10 alone makes a down count as a release, so both events report flag 0.
    QTest::newRow("an injected plain press counts as a release")
        << 2 << Events{{0x42, 0x30, 0x10}, {0x42, 0x30, 0x10}} << QVector<int>{1, 1}
        << Events{{0x42, 0x30, 0, 0x10}, {0x42, 0x30, 0, 0x10}};
    QTest::newRow("a release without its press is reported")
        << 2 << Events{{0x43, 0x2E, 0x80}} << QVector<int>{1} << Events{{0x43, 0x2E, 0, 0x80}};
    // B pressed again while still held gives no report, but A pressed after its release is a new
    // press, so five of the six events are reported.
    QTest::newRow("interleaved keys, a key pressed again after its release")
        << 5 << Events{{0x41, 0x1E, 0}, {0x42, 0x30, 0}, {0x41, 0x1E, 0x80},
                       {0x42, 0x30, 0}, {0x41, 0x1E, 0}, {0x42, 0x30, 0x80}}
        << QVector<int>{0, 0, 0, 0, 0, 0}
        << Events{{0x41, 0x1E, 1, 0},
                  {0x42, 0x30, 1, 0},
                  {0x41, 0x1E, 0, 0x80},
                  {0x41, 0x1E, 1, 0},
                  {0x42, 0x30, 0, 0x80}};
}

void tst_WindowsHookInterface::keyEvents()
{
    QFETCH(int, mode);
    QFETCH(Events, injected);
    QFETCH(QVector<int>, swallowed);
    QFETCH(Events, dispatched);

    WindowsHookInterface hook;
    QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
    QSignalSpy macroKeys(DDataManager::getInstance(), &DDataManager::sigRecviveStreamEX_MacroKeyboard);
    QVERIFY(hook.startHook(mode));
    QVERIFY(!m_source->hasMouseHook());

    QVector<int> actual;
    for (const QVector<int>& event : injected) {
        const Delivery delivery = m_source->injectKey(quint32(event[0]), quint32(event[1]), quint32(event[2]));
        // While the hook is started, every injected event must reach an installed hook.
        QVERIFY(delivery != Delivery::NoHook);
        actual << (delivery == Delivery::Swallowed ? 1 : 0);
    }
    QCOMPARE(actual, swallowed);

    QCOMPARE(hookReportsOf(keys), dispatched);
    // None of these modes may feed the macro signal.
    QCOMPARE(macroKeys.count(), 0);
    QVERIFY(hook.stopHook());
    // After stopHook the keyboard hook is gone, so the source delivers to nobody.
    QCOMPARE(m_source->injectKey(0x41, 0x1E, 0), Delivery::NoHook);
}

// Mode 1 is macro recording: keys and mouse buttons go to the DDataManager singleton instead of
// the hook's own signal.
void tst_WindowsHookInterface::macroRecordingRoutesToDataManager()
{
    WindowsHookInterface hook;
    QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
    QSignalSpy macroKeys(DDataManager::getInstance(), &DDataManager::sigRecviveStreamEX_MacroKeyboard);
    QSignalSpy macroMouse(DDataManager::getInstance(), &DDataManager::sigRecviveStreamEX_MacroMouse);
    QVERIFY(hook.startHook(1));
    QVERIFY(m_source->hasKeyboardHook());
    QVERIFY(m_source->hasMouseHook());

    // Swallowing follows the same rule as in mode 2: the letter is held back and 162 passes.
    QCOMPARE(m_source->injectKey(0x41, 0x1E, 0), Delivery::Swallowed);
    QCOMPARE(m_source->injectKey(162, 0x1D, 0), Delivery::Passed);
    QCOMPARE(macroKeys.count(), 2);
    // The arguments come in the same order as the hook signal's: keyCode, scCode, press flag, raw
    // flags.
    QCOMPARE(macroKeys.at(0), (QList<QVariant>{0x41, 0x1E, 1, 0}));
    QCOMPARE(keys.count(), 0);

    // Button downs and ups are relayed with their message, moves never.
    const WPARAM messages[]
        = {LowLevelHook::kLeftButtonDown,  LowLevelHook::kMouseMove,     LowLevelHook::kLeftButtonUp,
           LowLevelHook::kRightButtonDown, LowLevelHook::kRightButtonUp, LowLevelHook::kMiddleButtonDown,
           LowLevelHook::kMouseMove,       LowLevelHook::kMiddleButtonUp};
    for (WPARAM message : messages)
        QVERIFY(m_source->injectMouse(message, 10, 20));
    QList<WPARAM> relayed;
    for (const QList<QVariant>& args : macroMouse) {
        // The first argument is 0 for every relayed button.
        QCOMPARE(args[0].toInt(), 0);
        relayed << args[1].value<WPARAM>();
    }
    // Six of the eight injected messages are relayed in order: these are the values of the six
    // button constants.
    QCOMPARE(relayed, (QList<WPARAM>{513, 514, 516, 517, 519, 520}));

    QVERIFY(hook.stopHook());
    QVERIFY(!m_source->hasMouseHook());
    // Stopping mode 1 also removes the mouse hook, so a button event finds no receiver.
    QVERIFY(!m_source->injectMouse(LowLevelHook::kLeftButtonDown));
}

void tst_WindowsHookInterface::heldKeyTableKeepsOrder()
{
    WindowsHookInterface hook;
    QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
    // Mode 5 swallows nothing, so the table's contents show only in which presses get reported.
    QVERIFY(hook.startHook(5));
    // A press is reported unless its key is held: the keys pressed again
    // tell which ones the table holds.
    const auto pressedAgain = [&](std::initializer_list<quint32> vks) {
        keys.clear();
        for (quint32 vk : vks)
            m_source->injectKey(vk, 0, 0);
        QList<int> reported;
        for (const QList<QVariant>& args : keys)
            reported << args[0].toInt();
        return reported;
    };
    for (quint32 vk : {0x41u, 0x42u, 0x43u, 0x44u})
        m_source->injectKey(vk, 0, 0);
    // Trace: A, B, C and D go down, then B goes up, leaving A, C and D held; pressing those three
    // again reports nothing.
    m_source->injectKey(0x42, 0, 0x80);
    QCOMPARE(pressedAgain({0x41, 0x43, 0x44}), QList<int>());
    m_source->injectKey(0x44, 0, 0x80);
    m_source->injectKey(0x41, 0, 0x80);
    m_source->injectKey(0x42, 0, 0x80);
    // After D, A and B (already up) are released, only C is held, so of A to E every key but C is
    // a new press.
    QCOMPARE(pressedAgain({0x41, 0x42, 0x43, 0x44, 0x45}), (QList<int>{0x41, 0x42, 0x44, 0x45}));
    // All up again: every key is a new press.
    for (quint32 vk : {0x41u, 0x42u, 0x43u, 0x44u, 0x45u})
        m_source->injectKey(vk, 0, 0x80);
    QCOMPARE(pressedAgain({0x41, 0x42, 0x43, 0x44, 0x45}), (QList<int>{0x41, 0x42, 0x43, 0x44, 0x45}));
}

void tst_WindowsHookInterface::heldKeyTableNeverOverflows()
{
    WindowsHookInterface hook;
    QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
    // Mode 2 with 130 distinct keys down at once, more than the table holds.
    QVERIFY(hook.startHook(2));
    for (quint32 vk = 1; vk <= 130; ++vk) {
        // Caps Lock passes and every other code is swallowed, whether or not the table had room
        // for that key.
        const Delivery expected = vk == 20 ? Delivery::Passed : Delivery::Swallowed; // Caps Lock
        QCOMPARE(m_source->injectKey(vk, 0, 0), expected);
    }
    // The table took the first 128; the two beyond it were not reported.
    QCOMPARE(keys.count(), WindowsHookInterface::kHeldKeyCapacity);
    // The last report is code 128, so a full table never pushes out a held key to make room.
    QCOMPARE(keys.last().at(0).toInt(), 128);

    // A key that did not fit is still reported when it goes up, and once
    // there is room its next press counts.
    m_source->injectKey(129, 0, 0x80);
    m_source->injectKey(1, 0, 0x80);
    keys.clear();
    m_source->injectKey(129, 0, 0);
    QCOMPARE(keys.count(), 1);
    // at(2) is the press flag; it is 1 because releasing key 1 freed the slot that 129 now takes.
    QCOMPARE(keys.at(0).at(2).toInt(), 1);
    // That filled the table again: a further key is not taken, and 129,
    // held now, leaves room when it goes up.
    m_source->injectKey(130, 0, 0);
    QCOMPARE(keys.count(), 1);
    m_source->injectKey(129, 0, 0x80);
    m_source->injectKey(130, 0, 0);
    // Count 3: the release of 129 is reported, then the press of 130 that took the slot 129 freed.
    QCOMPARE(keys.count(), 3);
    QCOMPARE(keys.at(2), (QList<QVariant>{130, 0, 1, 0}));
}

void tst_WindowsHookInterface::stopWithKeyDownNeverGrowsTable()
{
    WindowsHookInterface hook;
    QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
    // Each of the five cycles ends with 0x41 and 0x42 down. If stopHook kept them held, the next
    // cycle's first 0x42 would go unreported.
    for (int cycle = 0; cycle < 5; ++cycle) {
        QVERIFY(hook.startHook(2));
        keys.clear();
        // Still down from the last run, which the new one has forgotten:
        // its next repeat counts as a press.
        m_source->injectKey(0x42, 0x30, 0);
        m_source->injectKey(0x41, 0x1E, 0x80); // went down while no hook ran
        m_source->injectKey(0x41, 0x1E, 0);
        m_source->injectKey(0x41, 0x1E, 0); // a repeat: held once
        // In each cycle: 0x42 as a press, the unmatched up of 0x41, its new press, and nothing for
        // the repeat.
        QCOMPARE(hookReportsOf(keys), (HookReports{{0x42, 0x30, 1, 0}, {0x41, 0x1E, 0, 0x80}, {0x41, 0x1E, 1, 0}}));
        QVERIFY(hook.stopHook());
    }
}

void tst_WindowsHookInterface::modeSwitchWithoutStop()
{
    WindowsHookInterface hook;
    QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
    QSignalSpy macroKeys(DDataManager::getInstance(), &DDataManager::sigRecviveStreamEX_MacroKeyboard);
    QVERIFY(hook.startHook(2));
    m_source->injectKey(0x41, 0x1E, 0);
    m_source->injectKey(0x41, 0x1E, 0); // held: not reported again
    QCOMPARE(keys.count(), 1);

    // Mode 1 over a running mode 2: the mode changes, no mouse hook comes,
    // and the held keys are forgotten.
    QVERIFY(hook.startHook(1));
    QCOMPARE(hook.mode(), 1);
    QVERIFY(!m_source->hasMouseHook());
    // The switch installs nothing: the mouse count stays 0 and the keyboard hook is still the one
    // from the first start.
    QCOMPARE(m_source->mouseInstallCount(), 0);
    QCOMPARE(m_source->keyboardInstallCount(), 1);
    QVERIFY(!m_source->injectMouse(LowLevelHook::kLeftButtonDown));
    m_source->injectKey(0x41, 0x1E, 0);
    m_source->injectKey(0x42, 0x30, 0);
    // 0x41 is reported again as a press, this time to DDataManager, because the switch cleared the
    // held table.
    QCOMPARE(hookReportsOf(macroKeys), (HookReports{{0x41, 0x1E, 1, 0}, {0x42, 0x30, 1, 0}}));

    // Mode 5 over it stops swallowing at once, also for the source's own grabs.
    QVERIFY(hook.startHook(5));
    // The policy the source reads for its own grabs follows the mode without a restart.
    QVERIFY(!m_source->keySwallowPolicy().swallowKeys);
    QCOMPARE(m_source->injectKey(0x43, 0x2E, 0), Delivery::Passed);
    QVERIFY(hook.startHook(3));
    QVERIFY(m_source->keySwallowPolicy().swallowKeys);
    QCOMPARE(m_source->injectKey(0x44, 0x20, 0), Delivery::Swallowed);
    // One report each from modes 2, 5 and 3; the mode 1 presses went only to DDataManager.
    QCOMPARE(keys.count(), 3);
}

void tst_WindowsHookInterface::failedInstalls()
{
    WindowsHookInterface hook;
    m_source->failNextKeyboardInstall(InputHookSource::NoDisplay);
    // The warning carries the source's error code: NoDisplay is logged as 1 here and
    // RecordContextFailed as 3 below.
    QTest::ignoreMessage(QtWarningMsg, "Set keyboard Hook error, error code=1");
    // A failed keyboard install makes the start fail, and no mouse hook is left behind either.
    QVERIFY(!hook.startHook(1));
    QVERIFY(!m_source->hasKeyboardHook());
    QVERIFY(!m_source->hasMouseHook());
    QCOMPARE(m_source->injectKey(0x41, 0x1E, 0), Delivery::NoHook);

    // The next start tries again; a failing mouse hook leaves the keyboard
    // hook in place until the next stop.
    m_source->failNextMouseInstall(InputHookSource::RecordContextFailed);
    QTest::ignoreMessage(QtWarningMsg, "Set mouse Hook error, error code=3");
    QVERIFY(!hook.startHook(1));
    QVERIFY(m_source->hasKeyboardHook());
    QVERIFY(!m_source->hasMouseHook());
    // With only the keyboard hook in place, mode 1 still swallows the letter.
    QCOMPARE(m_source->injectKey(0x41, 0x1E, 0), Delivery::Swallowed);
    QVERIFY(hook.stopHook());
    QVERIFY(!m_source->hasKeyboardHook());
    QCOMPARE(m_source->injectKey(0x41, 0x1E, 0x80), Delivery::NoHook);
    // Stopping when nothing is installed still reports success.
    QVERIFY(hook.stopHook());
}

void tst_WindowsHookInterface::latestInstanceReceives()
{
    WindowsHookInterface first;
    QSignalSpy firstKeys(&first, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
    // The first instance is started in mode 5, which would pass every key.
    QVERIFY(first.startHook(5));
    {
        WindowsHookInterface second;
        QSignalSpy secondKeys(&second, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        // The receiver's mode (none yet) decides what is swallowed.
        QCOMPARE(m_source->injectKey(0x41, 0x1E, 0), Delivery::Swallowed);
        // Only the newest instance receives, even though it was never started.
        QCOMPARE(secondKeys.count(), 1);
        QCOMPARE(firstKeys.count(), 0);
    }
    // The registered receiver went away and took the hooks with it.
    QVERIFY(!m_source->hasKeyboardHook());
    QCOMPARE(m_source->injectKey(0x41, 0x1E, 0x80), Delivery::NoHook);
}

// Runs once for each path that reports keys: the hook's own signal (mode 2) and DDataManager (mode
// 1).
void tst_WindowsHookInterface::throwingReceiverReleasesHooks_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("key capture") << 2;
    QTest::newRow("macro recording") << 1;
}

void tst_WindowsHookInterface::throwingReceiverReleasesHooks()
{
    QFETCH(int, mode);
    WindowsHookInterface hook;
    // A receiver that throws from inside the signal emission.
    auto thrower = [] { throw std::runtime_error("receiver broke"); };
    QMetaObject::Connection keyConnection
        = mode == 1
              ? connect(DDataManager::getInstance(), &DDataManager::sigRecviveStreamEX_MacroKeyboard, this, thrower)
              : connect(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, this, thrower);
    QVERIFY(hook.startHook(mode));
    // The exception does not escape the injection: it is logged as critical with its message, and
    // the hooks are removed.
    QTest::ignoreMessage(QtCriticalMsg, "Keyboard hook receiver failed (receiver broke); hooks removed");
    // The event whose receiver failed still counts as swallowed.
    QCOMPARE(m_source->injectKey(0x41, 0x1E, 0), Delivery::Swallowed);
    // Disconnecting keeps later emissions in this test from throwing again.
    disconnect(keyConnection);
    QVERIFY(!m_source->hasKeyboardHook());
    QVERIFY(!m_source->hasMouseHook());
    QVERIFY(!m_source->hasKeyboardHook());
    QVERIFY(!m_source->hasMouseHook());

    if (mode == 1) {
        // A failed receiver does not block a later start, and the mouse path then fails the same
        // way.
        QVERIFY(hook.startHook(1));
        QMetaObject::Connection mouseConnection
            = connect(DDataManager::getInstance(), &DDataManager::sigRecviveStreamEX_MacroMouse, this, thrower);
        QTest::ignoreMessage(QtCriticalMsg, "Mouse hook receiver failed (receiver broke); hooks removed");
        // injectMouse returns true because the event reached the hook before the receiver threw.
        QVERIFY(m_source->injectMouse(LowLevelHook::kLeftButtonDown));
        disconnect(mouseConnection);
        QVERIFY(!m_source->hasKeyboardHook());
        QVERIFY(!m_source->hasMouseHook());
    }
}

void tst_WindowsHookInterface::quitReleasesHooks()
{
    WindowsHookInterface hook;
    QVERIFY(hook.startHook(2));
    // Emitting QCoreApplication::aboutToQuit through the meta-object system removes the hooks
    // without any stopHook call.
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
    QVERIFY(!m_source->hasKeyboardHook());
    QVERIFY(!m_source->hasKeyboardHook());
}

void tst_WindowsHookInterface::scopeNoticeFollowsReach()
{
    // With the fixture's source the hooks reach the whole desktop, and the notice is empty.
    QVERIFY(WindowsHookInterface::capturesWholeDesktop());
    QVERIFY(WindowsHookInterface::captureScopeNotice().isEmpty());
    FakeInputHookSource windowsOnly(InputHookSource::Reach::OwnWindowsOnly);
    // Swapping the source changes both answers at once, with no restart needed.
    WindowsHookInterface::setHookSource(&windowsOnly);
    QVERIFY(!WindowsHookInterface::capturesWholeDesktop());
    QCOMPARE(WindowsHookInterface::captureScopeNotice(),
             QStringLiteral("Keys are only captured while this window has focus."));
    // The source is restored before windowsOnly leaves scope, so no later call reaches a destroyed
    // source.
    WindowsHookInterface::setHookSource(m_source.get());
}

void tst_WindowsHookInterface::sourceGoneLeavesNoHook()
{
    WindowsHookInterface hook;
    // Allocated on the heap so it can be destroyed while hooks are installed on it.
    auto* doomed = new FakeInputHookSource;
    WindowsHookInterface::setHookSource(doomed);
    QVERIFY(hook.startHook(1));
    delete doomed;
    // Nothing is taken as installed any more: a start installs both hooks
    // afresh, at the platform's source now.
    QVERIFY(hook.startHook(1));
    // The check goes through hookSource(), which no longer returns the deleted source.
    QVERIFY(WindowsHookInterface::hookSource()->hasKeyboardHook());
    QVERIFY(WindowsHookInterface::hookSource()->hasMouseHook());
    // Stopped before switching back, so nothing stays installed on that source.
    QVERIFY(hook.stopHook());
    WindowsHookInterface::setHookSource(m_source.get());
    QVERIFY(hook.startHook(1));
    // Both hooks are installed afresh on the restored fixture source.
    QVERIFY(m_source->hasKeyboardHook());
    QVERIFY(m_source->hasMouseHook());
}

ORVANE_TEST_MAIN(tst_WindowsHookInterface)
#include "tst_WindowsHookInterface.moc"
