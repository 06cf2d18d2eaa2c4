/*
 * Feeds the application's own key, button and wheel events into the input hook source through an
 * event filter on the application object. eventFilter looks only at events sent to windows. It
 * maps each key to a KeyPosition and keeps a set of held keys to skip repeats and set the alt
 * flag, then hands a key record to deliverKey, whose answer decides whether the event is
 * swallowed. Mouse events become a message and a mouse record for deliverMouse and are never
 * swallowed. prepare installs the filter once, and release, also run by the destructor, removes
 * it.
 */
#include "platform/linux/WindowFilterInputHookSource.h"

#include "platform/linux/KeyPositionTable.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

constexpr quint32 kAltLeft = 164;
constexpr quint32 kAltRight = 165;

// Only key, button and wheel events come here, all of them input events.
quint32 eventTime(QEvent* event)
{
    return static_cast<quint32>(static_cast<QInputEvent*>(event)->timestamp());
}

// The native scan code is read as an X keycode only on the xcb and wayland platforms; elsewhere
// keys map from the Qt key alone.
bool nativeCodeIsXKeycode()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

// Prefers the table entry for the native keycode and falls back to the Qt key plus the keypad
// modifier; null when neither matches.
const KeyPosition* positionOf(const QKeyEvent* event)
{
    if (event->nativeScanCode() != 0 && nativeCodeIsXKeycode()) {
        if (const KeyPosition* position = KeyPositionTable::byXKeycode(event->nativeScanCode()))
            return position;
    }
    return KeyPositionTable::byQtKey(event->key(), event->modifiers().testFlag(Qt::KeypadModifier));
}

} // namespace

WindowFilterInputHookSource::WindowFilterInputHookSource(QObject* parent)
    : InputHookSource(parent)
{
    // Without a grab of ours, losing activation means another program.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            // Only reported while a keyboard hook is on and keys are being swallowed.
            if (state != Qt::ApplicationActive && hasKeyboardHook() && keySwallowPolicy().swallowKeys)
                emit otherProgramActivated();
        });
}

WindowFilterInputHookSource::~WindowFilterInputHookSource()
{
    release();
}

bool WindowFilterInputHookSource::prepare(HookKind kind)
{
    // A keyboard prepare forgets held keys, so a key still down from an earlier hook is not taken
    // for a repeat; the filter itself is installed once for every hook kind.
    if (kind == HookKind::Keyboard)
        m_downKeys.clear();
    if (m_filterInstalled)
        return true;
    if (!QCoreApplication::instance()) {
        setLastErrorCode(NoApplication);
        return false;
    }
    QCoreApplication::instance()->installEventFilter(this);
    m_filterInstalled = true;
    return true;
}

void WindowFilterInputHookSource::release()
{
    if (m_filterInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    m_filterInstalled = false;
}

bool WindowFilterInputHookSource::eventFilter(QObject* watched, QEvent* event)
{
    // The window gets each input event first and passes it on to its
    // widgets; looking only there sees every event exactly once.
    if (!watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return hasKeyboardHook() && filterKey(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        if (hasMouseHook())
            filterMouse(event);
        return false;
    default:
        return false;
    }
}

bool WindowFilterInputHookSource::filterKey(QKeyEvent* event)
{
    const KeyPosition* position = positionOf(event);
    if (!position)
        return keySwallowPolicy().swallowKeys;
    const bool press = event->type() == QEvent::KeyPress;
    // An auto-repeat, or a second press with no release between, is not delivered again, and the
    // policy for that key decides whether it is swallowed.
    if (press && (event->isAutoRepeat() || m_downKeys.contains(position->vkCode)))
        return keySwallowPolicy().swallows(position->vkCode);
    // The held set changes before altDown is read, so an alt press carries the alt flag on its own
    // record and its release does not.
    if (press)
        m_downKeys.insert(position->vkCode);
    else
        m_downKeys.remove(position->vkCode);

    KBDLLHOOKSTRUCT record;
    record.vkCode = position->vkCode;
    record.scanCode = position->scanCode;
    const bool altDown = m_downKeys.contains(kAltLeft) || m_downKeys.contains(kAltRight);
    record.flags = (position->extended ? LowLevelHook::kFlagExtended : 0u) | (altDown ? LowLevelHook::kFlagAltDown : 0u)
                   | (press ? 0u : LowLevelHook::kFlagReleased);
    record.time = eventTime(event);
    // The filter returns deliverKey's answer, so true keeps the event from the window.
    return deliverKey(record);
}

void WindowFilterInputHookSource::filterMouse(QEvent* event)
{
    MSLLHOOKSTRUCT record;
    record.time = eventTime(event);
    WPARAM message = 0;
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint global = wheel->globalPosition().toPoint();
        record.pt.x = global.x();
        record.pt.y = global.y();
        const QPoint delta = wheel->angleDelta();
        // Only a step with no y delta counts as horizontal; a diagonal step reports its vertical
        // part.
        const bool horizontal = delta.y() == 0 && delta.x() != 0;
        message = horizontal ? LowLevelHook::kHorizontalWheel : LowLevelHook::kWheel;
        // The signed delta goes in the high 16 bits: a y delta of -120 is 0xFF88 as qint16 and
        // becomes 0xFF880000.
        record.mouseData = static_cast<quint32>(static_cast<qint16>(horizontal ? delta.x() : delta.y())) << 16;
    } else {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        record.pt.x = mouse->globalPos().x();
        record.pt.y = mouse->globalPos().y();
        // The low-level hook reports a second click as a plain press.
        const bool press = event->type() != QEvent::MouseButtonRelease;
        switch (mouse->button()) {
        case Qt::LeftButton:
            message = press ? LowLevelHook::kLeftButtonDown : LowLevelHook::kLeftButtonUp;
            break;
        case Qt::RightButton:
            message = press ? LowLevelHook::kRightButtonDown : LowLevelHook::kRightButtonUp;
            break;
        case Qt::MiddleButton:
            message = press ? LowLevelHook::kMiddleButtonDown : LowLevelHook::kMiddleButtonUp;
            break;
        case Qt::BackButton:
        case Qt::ForwardButton:
            message = press ? LowLevelHook::kExtraButtonDown : LowLevelHook::kExtraButtonUp;
            // The high word holds 1 for back and 2 for forward.
            record.mouseData = static_cast<quint32>(mouse->button() == Qt::BackButton ? 1 : 2) << 16;
            break;
        default:
            // Other buttons are dropped without delivery.
            return;
        }
    }
    deliverMouse(message, record);
}
