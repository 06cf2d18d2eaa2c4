/*
 * Drives the base InputHookSource from the test: prepare stands in for installing a hook, counting
 * installs or failing once with a queued code, and the inject methods build low-level records and
 * hand them synchronously to the base class's deliver functions. Each record's time is one more
 * than the last.
 */
#include "support/FakeInputHookSource.h"

namespace {
// A virtual key no keyboard of the program sends.
constexpr quint32 kUnmappedKey = 0xFF;
} // namespace

FakeInputHookSource::FakeInputHookSource(Reach reach, QObject* parent)
    : InputHookSource(parent)
    , m_reach(reach)
{
}

bool FakeInputHookSource::prepare(HookKind kind)
{
    // A reference to the failure slot of that kind, so clearing it below makes the failure
    // one-shot: the next install succeeds.
    long& failure = kind == HookKind::Keyboard ? m_keyboardFailure : m_mouseFailure;
    if (failure != NoError) {
        setLastErrorCode(failure);
        failure = NoError;
        return false;
    }
    // Only successful installs are counted.
    ++(kind == HookKind::Keyboard ? m_keyboardInstalls : m_mouseInstalls);
    return true;
}

FakeInputHookSource::Delivery FakeInputHookSource::injectKey(quint32 vkCode, quint32 scanCode, quint32 flags)
{
    if (!hasKeyboardHook())
        return Delivery::NoHook;
    KBDLLHOOKSTRUCT record;
    record.vkCode = vkCode;
    record.scanCode = scanCode;
    record.flags = flags;
    record.time = ++m_time;
    // deliverKey returning true means the procedure swallowed the key.
    return deliverKey(record) ? Delivery::Swallowed : Delivery::Passed;
}

FakeInputHookSource::Delivery FakeInputHookSource::tapKey(quint32 vkCode, quint32 scanCode, quint32 flags)
{
    const Delivery press = injectKey(vkCode, scanCode, flags);
    // The release's outcome is dropped; only the press's is reported.
    injectKey(vkCode, scanCode, flags | LowLevelHook::kFlagReleased);
    return press;
}

bool FakeInputHookSource::passThroughRuns()
{
    // Passed needs a hook that let the key through: NoHook and Swallowed both give false.
    return tapKey(kUnmappedKey, 0, 0) == Delivery::Passed;
}

bool FakeInputHookSource::injectMouse(WPARAM message, qint32 x, qint32 y, quint32 mouseData)
{
    if (!hasMouseHook())
        return false;
    MSLLHOOKSTRUCT record;
    record.pt.x = x;
    record.pt.y = y;
    record.mouseData = mouseData;
    record.time = ++m_time;
    // The procedure's outcome is not reported; true only means a mouse hook got the record.
    deliverMouse(message, record);
    return true;
}
