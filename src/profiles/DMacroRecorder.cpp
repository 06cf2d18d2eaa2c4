/*
 * Turns low-level hook key and mouse messages into macro events while recording, and otherwise
 * only names a captured key. translateKey maps a virtual key, scan code and flag word to the code
 * that the key maps know, which give the usage and label. press stamps a fresh mark on a down
 * event and keeps it in m_held until the matching release is recorded. record sets each delay from
 * the clock according to the delay mode. stop closes every still-held press and returns the
 * recording. setKeyMaps and setShownMacro feed the name lookup and the limits, and start opens a
 * recording.
 */
#include "profiles/DMacroRecorder.h"

#include "core/DHookKeyCodes.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

using DHookKeyCodes::kEnter;
using DHookKeyCodes::KeypadKey;
using DHookKeyCodes::kKeypadEnter;
using DHookKeyCodes::kKeypadKeys;
using DHookKeyCodes::kMainEnter;

// The flag words below are compared to the hook's flag word for equality, so any other bit set
// means no match.
constexpr int kPressFlags = 0x00;
constexpr int kReleaseFlags = int(LowLevelHook::kFlagReleased);
constexpr int kExtendedPressFlags = int(LowLevelHook::kFlagExtended);
constexpr int kExtendedReleaseFlags = kExtendedPressFlags | kReleaseFlags;
constexpr int kAltDownFlags = int(LowLevelHook::kFlagAltDown);

// Keys the window system reports under codes the key maps keep apart.
struct SpecialKey
{
    int keyCode;
    int scanCode; // -1: any
    int code;
};

// Entries are tried in order, and the first whose key code and scan code fit wins. A scan code of
// -1 fits any.
constexpr SpecialKey kSpecialKeys[] = {
    {255, 0x7D, 981}, {255, 0x79, 987}, {255, 0x70, 988}, {193, -1, 984}, {235, -1, 986},
};

// The keypad's flag words: a press or a release, with or without Alt, and
// never the extended bit.
constexpr int kNotExtendedFlags[] = {kPressFlags, kReleaseFlags, kAltDownFlags, kAltDownFlags | kReleaseFlags};

struct ButtonMessage
{
    WPARAM message;
    DMacroEvent::MouseButton button;
    bool down;
};

constexpr ButtonMessage kButtonMessages[] = {
    {LowLevelHook::kLeftButtonDown, DMacroEvent::LeftButton, true},
    {LowLevelHook::kLeftButtonUp, DMacroEvent::LeftButton, false},
    {LowLevelHook::kRightButtonDown, DMacroEvent::RightButton, true},
    {LowLevelHook::kRightButtonUp, DMacroEvent::RightButton, false},
    {LowLevelHook::kMiddleButtonDown, DMacroEvent::CenterButton, true},
    {LowLevelHook::kMiddleButtonUp, DMacroEvent::CenterButton, false},
};

const QString kKeyType = QStringLiteral("key");
const QString kMouseType = QStringLiteral("mouse");

qint64 monotonicNow()
{
    // The timer starts on the first call, so values are milliseconds since then and never go
    // backwards.
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

} // namespace

DMacroRecorder::DMacroRecorder(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(&monotonicNow))
{
}

void DMacroRecorder::setKeyMaps(const QMap<int, QString>& keyNames, const QMap<int, int>& virtualKeyToHid)
{
    m_keyNames = keyNames;
    m_virtualKeyToHid = virtualKeyToHid;
}

void DMacroRecorder::setDelayMode(DelayMode mode, int fixedDelay)
{
    m_delayMode = mode;
    // The fixed delay is clamped to 0..kMaxDelay once, here, and record uses it as stored.
    m_fixedDelay = qBound(0, fixedDelay, kMaxDelay);
}

void DMacroRecorder::setShownMacro(int rows, int presses)
{
    m_shownRows = qMax(0, rows);
    m_presses = qMax(0, presses);
}

// The press count is not reset; it carries on from setShownMacro.
void DMacroRecorder::start(int nextMark)
{
    m_recording = true;
    // press pre-increments the counter, so with nextMark 5 the first recorded press gets mark "6".
    m_markCounter = nextMark;
    m_haveLastEvent = false;
    m_lastEventTick = 0;
    m_held.clear();
    m_recorded.clear();
    m_recordedDelay = 0;
}

QList<DMacroEvent> DMacroRecorder::stop()
{
    // Without a recording this returns an empty list and changes nothing.
    if (!m_recording)
        return {};
    // Oldest press first, so the keyboard lets go in the order it pressed.
    for (const DMacroEvent& held : qAsConst(m_held)) {
        DMacroEvent released = held;
        // The added releases carry delay 0 and go straight into the list without record(), so they
        // neither read the clock nor add to the recorded total.
        released.delay = 0;
        released.operateExplain = QStringLiteral("up");
        if (held.type == kMouseType)
            ++released.keyCode; // each button's release message follows its press
        m_recorded.append(released);
    }
    // The list is copied out before cancel() clears it.
    QList<DMacroEvent> events = m_recorded;
    cancel();
    return events;
}

void DMacroRecorder::cancel()
{
    m_recording = false;
    m_held.clear();
    m_recorded.clear();
    m_recordedDelay = 0;
}

DMacroRecorder::Key DMacroRecorder::translateKey(int keyCode, int scanCode, int flag, int hookFlag)
{
    // By default the code is the virtual key and the direction comes from flag == 1. Only flag
    // words that match a known pattern below override the direction.
    Key key{keyCode, flag == 1};
    const auto directionFrom = [&](int pressFlags, int releaseFlags) {
        if (hookFlag == pressFlags)
            key.press = true;
        else if (hookFlag == releaseFlags)
            key.press = false;
    };
    if (keyCode == kEnter) {
        // The Enter virtual key is split by its extended bit. Example: kExtendedReleaseFlags gives
        // the keypad Enter, released. Any other flag word keeps the plain virtual key.
        if (hookFlag == kExtendedPressFlags || hookFlag == kExtendedReleaseFlags) {
            key.code = kKeypadEnter;
            directionFrom(kExtendedPressFlags, kExtendedReleaseFlags);
        } else if (hookFlag == kPressFlags || hookFlag == kReleaseFlags) {
            key.code = kMainEnter;
            directionFrom(kPressFlags, kReleaseFlags);
        }
        return key;
    }
    for (const SpecialKey& special : kSpecialKeys) {
        if (special.keyCode == keyCode && (special.scanCode < 0 || special.scanCode == scanCode)) {
            key.code = special.code;
            directionFrom(kPressFlags, kReleaseFlags);
            return key;
        }
    }
    // Only flag words without the extended bit map a navigation key to its keypad code. The
    // direction still comes from flag.
    if (std::find(std::begin(kNotExtendedFlags), std::end(kNotExtendedFlags), hookFlag)
        != std::end(kNotExtendedFlags)) {
        for (const KeypadKey& keypad : kKeypadKeys) {
            if (keypad.navigation == keyCode) {
                key.code = keypad.keypad;
                break;
            }
        }
    }
    return key;
}

DMacroRecorder::Outcome DMacroRecorder::keyEvent(int keyCode, int scanCode, int flag, int hookFlag)
{
    const Key key = translateKey(keyCode, scanCode, flag, hookFlag);
    Outcome outcome;
    // The limit applies to presses that would be added, whether recorded or inserted, and is
    // checked before any lookup. Releases always pass, so held presses can still close.
    const bool addsPress = m_recording || m_captureFor == CaptureFor::Inserting;
    if (key.press && addsPress && m_presses >= kMaxPresses) {
        outcome.result = Result::LimitReached;
        return outcome;
    }
    // An unmapped virtual key gives usage -1, which finds no name.
    outcome.usage = m_virtualKeyToHid.value(key.code, -1);
    outcome.name = m_keyNames.value(outcome.usage);
    if (outcome.usage < 0 || outcome.name.isEmpty()) {
        // Told once, on the press; the release has nothing to pair with.
        outcome.result = key.press ? Result::Unsendable : Result::Ignored;
        return outcome;
    }
    if (!m_recording) {
        // Outside a recording a mapped key is only reported, with its usage and name, and nothing
        // is stored.
        outcome.result = Result::Captured;
        return outcome;
    }
    if (!key.press)
        return release(kKeyType, outcome.usage, outcome.usage);
    // A held key: the hook drops auto-repeat already; a second press of a key
    // still down would leave the first without its release.
    for (const DMacroEvent& held : qAsConst(m_held)) {
        if (held.type == kKeyType && held.keyCode == outcome.usage)
            return outcome;
    }
    const Outcome pressed = press(DMacroEvent::key(0, 0, outcome.usage, outcome.name, true));
    if (pressed.result == Result::Recorded)
        ++m_presses;
    return pressed;
}

DMacroRecorder::Outcome DMacroRecorder::mouseEvent(WPARAM message)
{
    if (!m_recording)
        return {};
    for (const ButtonMessage& button : kButtonMessages) {
        if (button.message != message)
            continue;
        const DMacroEvent event = DMacroEvent::mouse(0, 0, button.button, button.down);
        // A release's code is its press code plus one, so the held press is looked up with keyCode
        // - 1.
        if (!button.down)
            return release(kMouseType, event.keyCode - 1, event.keyCode);
        for (const DMacroEvent& held : qAsConst(m_held)) {
            if (held.type == kMouseType && held.keyCode == event.keyCode)
                return {};
        }
        return press(event);
    }
    return {};
}

// Example: 30 shown rows, 6 recorded and 2 held give 30 + 6 + 2 + 2 = 40, which fits; with one
// more recorded event the total is 41 and the press is refused.
bool DMacroRecorder::pressFits() const
{
    // The press, its release and the releases owed to every held press.
    return m_shownRows + m_recorded.size() + m_held.size() + 2 <= kMaxRows;
}

DMacroRecorder::Outcome DMacroRecorder::press(DMacroEvent event)
{
    // The outcome starts as LimitReached with the event's code and label, so a refusal still
    // reports which key it was.
    Outcome outcome{Result::LimitReached, event.keyCode, event.codeName};
    if (!pressFits())
        return outcome;
    event.mark = QString::number(++m_markCounter);
    record(event);
    // The held copy keeps the press's mark and label, which release() copies into the up event.
    m_held.append(m_recorded.last());
    outcome.result = Result::Recorded;
    return outcome;
}

DMacroRecorder::Outcome DMacroRecorder::release(const QString& type, int pressCode, int releaseCode)
{
    // m_held is searched oldest first, and the first press of the same type and code is closed.
    for (int at = 0; at < m_held.size(); ++at) {
        const DMacroEvent& held = m_held.at(at);
        if (held.type != type || held.keyCode != pressCode)
            continue;
        DMacroEvent event = held;
        event.keyCode = releaseCode;
        event.operateExplain = QStringLiteral("up");
        m_held.removeAt(at);
        record(event);
        return {Result::Recorded, releaseCode, event.codeName};
    }
    // Pressed before the recording started, or refused by a limit.
    return {};
}

void DMacroRecorder::record(DMacroEvent event)
{
    const qint64 now = m_clock();
    // The first event of a recording gets 0. Later ones get the time since the previous event,
    // e.g. events at 1000 and 1250 ms give 250. The tick advances in every mode, so switching
    // modes does not carry over a stale gap.
    const qint64 measured = m_haveLastEvent ? now - m_lastEventTick : 0;
    m_haveLastEvent = true;
    m_lastEventTick = now;
    switch (m_delayMode) {
    case DelayMode::Recorded:
        // The measured gap is clamped to 0..kMaxDelay before it is narrowed to int.
        event.delay = int(qBound<qint64>(0, measured, kMaxDelay));
        break;
    case DelayMode::None:
        event.delay = 0;
        break;
    case DelayMode::Fixed:
        event.delay = m_fixedDelay;
        break;
    }
    // The recorded total counts every event passed to record(), presses and releases alike.
    m_recordedDelay += event.delay;
    m_recorded.append(event);
}
