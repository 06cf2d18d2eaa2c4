// Macro recording from the hooks' events: the hooks run in the recording
// mode over the fake input source, their events reach the recorder through
// the data manager's relays, as they reach the macro editor, and the clock is
// the test's.
#include "support/ApplicationSetUp.h"
#include "support/InstalledHookSource.h"
#include "support/MacroEditorSupport.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "app/WindowsHookInterface.h"
#include "profiles/DMacroRecorder.h"

#include <memory>

using MacroEditorSupport::describeEvents;

namespace {

using Result = DMacroRecorder::Result;
using Mode = DMacroRecorder::DelayMode;

// Passed as the flags of a key step to mark it a release.
constexpr quint32 kUp = LowLevelHook::kFlagReleased;

// One step of a case: a key (vk, scan, flags), a mouse message, or the clock
// moving on.
struct Step
{
    // For Key, a is the virtual key, b the scan code and c the flags; for Mouse, a is the message;
    // for Wait, a is the number of milliseconds the clock moves on.
    enum Kind { Key, Mouse, Wait } kind;
    int a = 0;
    int b = 0;
    int c = 0;
};

// Flags come before the scan code here so it can default, but they are stored in the order
// injectKey takes them.
Step key(int vk, int flags, int scan = 0)
{
    return {Step::Key, vk, scan, flags};
}
Step mouse(WPARAM message)
{
    return {Step::Mouse, int(message), 0, 0};
}
Step wait(int ms)
{
    return {Step::Wait, ms, 0, 0};
}
QList<Step> tap(int vk)
{
    // Press and release with no wait between them.
    return {key(vk, 0), key(vk, kUp)};
}

} // namespace

// Needed so QList<Step> can be a column of recording_data.
Q_DECLARE_METATYPE(Step)

class tst_DMacroRecorder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recording_data();
    void recording();
    void capturedKeyWhenNotRecording();
    void keysWithoutCodeAreRefused();
    void limitRefusalsAreReported();
    void newRecordingForgetsOldPresses();

private:
    // Runs the steps through the hooks; returns each event's result.
    QList<Result> run(const QList<Step>& steps);

    // Fake input the hooks read; a new one is made for each test function and dropped in cleanup.
    std::unique_ptr<InstalledHookSource> m_source;
    // Parented to the test object but deleted in cleanup, so every test function starts with a new
    // hook.
    WindowsHookInterface* m_hook = nullptr;
    DMacroRecorder* m_recorder = nullptr;
    // The recorder's clock; only Wait steps move it, so delays depend on the steps alone. init
    // resets it to 1000.
    qint64 m_now = 1000;
    // Every outcome the relays delivered, in arrival order; run clears it first.
    QList<DMacroRecorder::Outcome> m_outcomes;
};

void tst_DMacroRecorder::initTestCase()
{
    prepareApplicationTest();
}

void tst_DMacroRecorder::init()
{
    m_source = std::make_unique<InstalledHookSource>();
    m_hook = new WindowsHookInterface(this);
    // The hook must be running before any step is injected, or no event reaches the relays.
    QVERIFY(m_hook->startHook(1));
    m_now = 1000;
    m_outcomes.clear();
    // The recorder reads the time through this lambda, so it follows m_now.
    m_recorder = new DMacroRecorder([this] { return m_now; });
    // Usages and labels as the key maps hold them; 90 (Z) is a key the maps
    // do not know.
    const QMap<int, int> toHid{{65, 4},    {66, 5},    {999, 40}, {998, 88}, {981, 135}, {987, 137}, {988, 138},
                               {984, 136}, {986, 139}, {103, 95}, {36, 74},  {255, 200}, {160, 225}};
    const QMap<int, QString> names{{4, "A"},          {5, "B"},        {40, "Enter"}, {88, "Num Enter"},
                                   {135, "Ro"},       {137, "Henkan"}, {138, "Kana"}, {136, "Yen"},
                                   {139, "Muhenkan"}, {95, "Num 7"},   {74, "Home"},  {225, "Shift"}};
    m_recorder->setKeyMaps(names, toHid);
    DDataManager* data = DDataManager::getInstance();
    // run reads m_outcomes right after injecting, so each outcome has to arrive while its event is
    // injected.
    connect(data, &DDataManager::sigRecviveStreamEX_MacroKeyboard, this,
            [this](int k, int s, int f, int h) { m_outcomes << m_recorder->keyEvent(k, s, f, h); });
    connect(data, &DDataManager::sigRecviveStreamEX_MacroMouse, this,
            [this](int, WPARAM message, LPARAM) { m_outcomes << m_recorder->mouseEvent(message); });
}

void tst_DMacroRecorder::cleanup()
{
    // The data manager outlives each test function; without this, the next init would add a second
    // pair of relays and the old lambdas would still call the deleted recorder.
    disconnect(DDataManager::getInstance(), nullptr, this, nullptr);
    delete m_recorder;
    m_recorder = nullptr;
    delete m_hook;
    m_hook = nullptr;
    m_source.reset();
}

QList<Result> tst_DMacroRecorder::run(const QList<Step>& steps)
{
    m_outcomes.clear();
    for (const Step& step : steps) {
        // A wait only moves the clock; it injects nothing.
        if (step.kind == Step::Wait)
            m_now += step.a;
        else if (step.kind == Step::Key)
            m_source->injectKey(quint32(step.a), quint32(step.b), quint32(step.c));
        else
            m_source->injectMouse(WPARAM(step.a));
    }
    // Only the result of each outcome is returned; the usage and label stay in m_outcomes for the
    // tests that check them.
    QList<Result> results;
    for (const DMacroRecorder::Outcome& outcome : qAsConst(m_outcomes))
        results << outcome.result;
    return results;
}

// Columns: the delay mode and its fixed delay, the rows and presses the shown macro already holds,
// the steps, and the rows stop must return. recording starts with 7, so pair numbers begin at 8.
void tst_DMacroRecorder::recording_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("fixedDelay");
    QTest::addColumn<int>("shownRows");
    QTest::addColumn<int>("storedPresses");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QStringList>("expected");

    // A held 30 ms, a 70 s pause, then B held 5 ms.
    const QList<Step> aPauseB = {key(65, 0), wait(30), key(65, kUp), wait(70000), key(66, 0), wait(5), key(66, kUp)};
    // The first event gets 0; the 70000 ms pause is stored as 65535.
    QTest::newRow("recorded delays: first 0, a 70 s pause 65535")
        << int(Mode::Recorded) << 0 << 0 << 0 << aPauseB
        << QStringList{"8/0/key/4/A/down", "8/30/key/4/A/up", "9/65535/key/5/B/down", "9/5/key/5/B/up"};
    QTest::newRow("no delay") << int(Mode::None) << 0 << 0 << 0 << aPauseB
                              << QStringList{"8/0/key/4/A/down", "8/0/key/4/A/up", "9/0/key/5/B/down",
                                             "9/0/key/5/B/up"};
    QTest::newRow("default delay 100, the first event too")
        << int(Mode::Fixed) << 100 << 0 << 0 << aPauseB
        << QStringList{"8/100/key/4/A/down", "8/100/key/4/A/up", "9/100/key/5/B/down", "9/100/key/5/B/up"};
    QTest::newRow("default delay with an empty field")
        << int(Mode::Fixed) << 0 << 0 << 0 << tap(65) << QStringList{"8/0/key/4/A/down", "8/0/key/4/A/up"};

    // Virtual key 13 gives usage 40 or 88 depending only on its flags.
    QTest::newRow("main Enter by flags 0 and 0x80")
        << int(Mode::None) << 0 << 0 << 0 << QList<Step>{key(13, 0), key(13, 0x80)}
        << QStringList{"8/0/key/40/Enter/down", "8/0/key/40/Enter/up"};
    QTest::newRow("keypad Enter by flags 1 and 0x81")
        << int(Mode::None) << 0 << 0 << 0 << QList<Step>{key(13, 1), key(13, 0x81)}
        << QStringList{"8/0/key/88/Num Enter/down", "8/0/key/88/Num Enter/up"};
    // Virtual key 255 is told apart by its scan code; each press takes the next pair number, 8 to
    // 12.
    QTest::newRow("code 255 by scan code, 193, 235")
        << int(Mode::None) << 0 << 0 << 0
        << QList<Step>{key(255, 0, 0x7D), key(255, kUp, 0x7D), key(255, 0, 0x79), key(255, kUp, 0x79),
                       key(255, 0, 0x70), key(255, kUp, 0x70), key(193, 0),       key(193, kUp),
                       key(235, 0),       key(235, kUp)}
        << QStringList{"8/0/key/135/Ro/down",     "8/0/key/135/Ro/up",      "9/0/key/137/Henkan/down",
                       "9/0/key/137/Henkan/up",   "10/0/key/138/Kana/down", "10/0/key/138/Kana/up",
                       "11/0/key/136/Yen/down",   "11/0/key/136/Yen/up",    "12/0/key/139/Muhenkan/down",
                       "12/0/key/139/Muhenkan/up"};
    QTest::newRow("keypad Home with Num Lock off is keypad 7, the extended Home stays")
        << int(Mode::None) << 0 << 0 << 0 << QList<Step>{key(36, 0), key(36, kUp), key(36, 1), key(36, 0x81)}
        << QStringList{"8/0/key/95/Num 7/down", "8/0/key/95/Num 7/up", "9/0/key/74/Home/down", "9/0/key/74/Home/up"};
    // Z has no usage, so it is dropped without using a pair number and A keeps 8.
    QTest::newRow("a key without usage is not recorded, the keys around it are")
        << int(Mode::None) << 0 << 0 << 0 << QList<Step>{key(65, 0), key(90, 0), key(90, kUp), key(65, kUp)}
        << QStringList{"8/0/key/4/A/down", "8/0/key/4/A/up"};
    QTest::newRow("a key with a usage but no label is not recorded")
        << int(Mode::None) << 0 << 0 << 0 << QList<Step>{key(255, 0, 0x01), key(255, kUp, 0x01)} << QStringList{};
    // Each stored code is the message's value in decimal: 0x201 is 513.
    QTest::newRow("left, middle, right buttons")
        << int(Mode::None) << 0 << 0 << 0
        << QList<Step>{mouse(0x201), mouse(0x202), mouse(0x207), mouse(0x208), mouse(0x204), mouse(0x205)}
        << QStringList{"8/0/mouse/513/Left Click/down",   "8/0/mouse/514/Left Click/up",
                       "9/0/mouse/519/Center Click/down", "9/0/mouse/520/Center Click/up",
                       "10/0/mouse/516/Right Click/down", "10/0/mouse/517/Right Click/up"};
    QTest::newRow("double clicks, wheel, side buttons, moves ignored")
        << int(Mode::None) << 0 << 0 << 0
        << QList<Step>{mouse(0x203),
                       mouse(0x206),
                       mouse(0x209),
                       mouse(LowLevelHook::kWheel),
                       mouse(LowLevelHook::kHorizontalWheel),
                       mouse(LowLevelHook::kExtraButtonDown),
                       mouse(LowLevelHook::kExtraButtonUp),
                       mouse(LowLevelHook::kMouseMove)}
        << QStringList{};
    // Only releases of presses seen during the recording are taken.
    QTest::newRow("a key held before the start is not recorded on release")
        << int(Mode::None) << 0 << 0 << 0 << QList<Step>{key(65, kUp), mouse(0x202)} << QStringList{};
    // Repeated presses without a release count as one press.
    QTest::newRow("auto-repeat gives one press")
        << int(Mode::None) << 0 << 0 << 0 << QList<Step>{key(65, 0), key(65, 0), key(65, 0), key(65, kUp)}
        << QStringList{"8/0/key/4/A/down", "8/0/key/4/A/up"};
    // Releases still owed at the stop come in press order, Shift before the button, each with
    // delay 0 whatever the fixed delay.
    QTest::newRow("keys still held at the stop are released with delay 0")
        << int(Mode::Fixed) << 7 << 0 << 0 << QList<Step>{key(160, 0), key(65, 0), mouse(0x201), key(65, kUp)}
        << QStringList{"8/7/key/225/Shift/down", "9/7/key/4/A/down",     "10/7/mouse/513/Left Click/down",
                       "9/7/key/4/A/up",         "8/0/key/225/Shift/up", "10/0/mouse/514/Left Click/up"};
    // A's press makes the 20th; B's press is refused and so is its release.
    QTest::newRow("20 presses counting the stored ones; the refused release too")
        << int(Mode::None) << 0 << 0 << 19 << QList<Step>{key(65, 0), key(65, kUp), key(66, 0), key(66, kUp)}
        << QStringList{"8/0/key/4/A/down", "8/0/key/4/A/up"};
    QTest::newRow("button presses do not count against the 20")
        << int(Mode::None) << 0 << 0 << 20 << QList<Step>{mouse(0x201), mouse(0x202), key(65, 0), key(65, kUp)}
        << QStringList{"8/0/mouse/513/Left Click/down", "8/0/mouse/514/Left Click/up"};
    // From 37 rows, A's press and its release make 39; B's pair would make 41, so B's press is
    // refused.
    QTest::newRow("40 rows: a press only while its release fits")
        << int(Mode::None) << 0 << 37 << 0 << QList<Step>{key(65, 0), key(66, 0), key(66, kUp), key(65, kUp)}
        << QStringList{"8/0/key/4/A/down", "8/0/key/4/A/up"};
    // One more pair from 39 rows would make 41, so neither key nor button press is taken.
    QTest::newRow("at 39 rows no press is taken")
        << int(Mode::None) << 0 << 39 << 0 << QList<Step>{key(65, 0), key(65, kUp), mouse(0x201), mouse(0x202)}
        << QStringList{};
}

void tst_DMacroRecorder::recording()
{
    QFETCH(int, mode);
    QFETCH(int, fixedDelay);
    QFETCH(int, shownRows);
    QFETCH(int, storedPresses);
    QFETCH(QList<Step>, steps);
    QFETCH(QStringList, expected);

    m_recorder->setDelayMode(Mode(mode), fixedDelay);
    // Tells the recorder how many rows and presses the shown macro already holds, so its limits
    // count them.
    m_recorder->setShownMacro(shownRows, storedPresses);
    // Pair numbers of the recording start after 7.
    m_recorder->start(7);
    QVERIFY(m_recorder->isRecording());
    run(steps);
    const QList<DMacroEvent> stopped = m_recorder->stop();
    QCOMPARE(describeEvents(stopped), expected);
    QVERIFY(!m_recorder->isRecording());
    // stop hands the rows over and leaves the recorder empty.
    QVERIFY(m_recorder->recorded().isEmpty());
    // No recording may push the shown macro past the row limit.
    QVERIFY(shownRows + stopped.size() <= DMacroRecorder::kMaxRows);
}

void tst_DMacroRecorder::capturedKeyWhenNotRecording()
{
    // Without a recording each key press and release is Captured, while a button is Ignored.
    const QList<Result> results = run({key(65, 0), key(65, kUp), key(13, 1), mouse(0x201)});
    QCOMPARE(results, (QList<Result>{Result::Captured, Result::Captured, Result::Captured, Result::Ignored}));
    QCOMPARE(m_outcomes.at(0).usage, 4);
    QCOMPARE(m_outcomes.at(0).name, QStringLiteral("A"));
    QCOMPARE(m_outcomes.at(2).name, QStringLiteral("Num Enter"));
    // Stopping when nothing is recorded returns an empty list.
    QVERIFY(m_recorder->stop().isEmpty());

    // The press limit holds for the field that inserts a pair; the field
    // that changes a stored press adds none.
    m_recorder->setShownMacro(40, 20);
    // At 20 presses the press is refused but its release is still captured.
    QCOMPARE(run({key(66, 0), key(66, kUp)}), (QList<Result>{Result::LimitReached, Result::Captured}));
    m_recorder->setCaptureFor(DMacroRecorder::CaptureFor::Changing);
    QCOMPARE(run({key(66, 0), key(66, kUp)}), (QList<Result>{Result::Captured, Result::Captured}));
    QCOMPARE(m_outcomes.at(0).usage, 5);
    QCOMPARE(m_outcomes.at(0).name, QStringLiteral("B"));
}

// A key the keyboard has no code for is refused on its press, in a recording
// and in a key field alike, and leaves nothing behind.
void tst_DMacroRecorder::keysWithoutCodeAreRefused()
{
    // Not recording, the press is Unsendable and the release Ignored.
    QCOMPARE(run({key(90, 0), key(90, kUp)}), (QList<Result>{Result::Unsendable, Result::Ignored}));
    m_recorder->setCaptureFor(DMacroRecorder::CaptureFor::Changing);
    QCOMPARE(run({key(90, 0), key(90, kUp)}), (QList<Result>{Result::Unsendable, Result::Ignored}));
    m_recorder->setShownMacro(0, 0);
    m_recorder->start(0);
    QCOMPARE(run({key(90, 0), key(90, kUp)}), (QList<Result>{Result::Unsendable, Result::Ignored}));
    // A refused press adds nothing to the count.
    QCOMPARE(m_recorder->presses(), 0);
    QVERIFY(m_recorder->stop().isEmpty());
}

void tst_DMacroRecorder::limitRefusalsAreReported()
{
    m_recorder->setDelayMode(Mode::None);
    m_recorder->setShownMacro(0, 19);
    m_recorder->start(0);
    // A's press makes 20; B's press is refused and its release Ignored, while A's release is still
    // recorded.
    QCOMPARE(run({key(65, 0), key(66, 0), key(66, kUp), key(65, kUp)}),
             (QList<Result>{Result::Recorded, Result::LimitReached, Result::Ignored, Result::Recorded}));
    QCOMPARE(m_recorder->presses(), 20);
    // Only A's two rows were kept.
    QCOMPARE(m_recorder->recorded().size(), 2);

    m_recorder->cancel();
    // From 38 rows the left press and its release fill 40, so the right press is refused and its
    // release Ignored.
    m_recorder->setShownMacro(38, 0);
    m_recorder->start(0);
    QCOMPARE(run({mouse(0x201), mouse(0x204), mouse(0x205), mouse(0x202)}),
             (QList<Result>{Result::Recorded, Result::LimitReached, Result::Ignored, Result::Recorded}));
}

void tst_DMacroRecorder::newRecordingForgetsOldPresses()
{
    m_recorder->setDelayMode(Mode::Recorded);
    m_recorder->start(3);
    run({key(65, 0), wait(50)});
    m_recorder->cancel();
    // The hooks went off with the recording; A is released meanwhile.
    m_hook->stopHook();
    QVERIFY(m_hook->startHook(1));
    m_recorder->start(10);
    // A's release belongs to the cancelled recording and is ignored; the 100 and 20 ms before B's
    // press count for nothing, since B's press is the first event and gets 0.
    run({wait(100), key(65, kUp), wait(20), key(66, 0), wait(40), key(66, kUp)});
    // 0 for B's press plus 40 for its release.
    QCOMPARE(m_recorder->recordedDelay(), 40);
    // start(10) makes B pair 11.
    QCOMPARE(describeEvents(m_recorder->stop()), (QStringList{"11/0/key/5/B/down", "11/40/key/5/B/up"}));
}

ORVANE_TEST_MAIN(tst_DMacroRecorder)
#include "tst_DMacroRecorder.moc"
