#include "platform/linux/X11FocusLossWatch.h"

#include "platform/linux/X11ErrorTrap.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSet>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <xcb/xproto.h>

X11FocusLossWatch::X11FocusLossWatch(QObject* parent)
    : QObject(parent)
{
}

X11FocusLossWatch::~X11FocusLossWatch()
{
    stop();
}

void X11FocusLossWatch::start(_XDisplay* display)
{
    if (m_display || !display || !QCoreApplication::instance())
        return;
    m_display = display;
    m_activeWindowAtom = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void X11FocusLossWatch::stop()
{
    if (!m_display)
        return;
    m_display = nullptr;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11FocusLossWatch::nativeEventFilter(const QByteArray& eventType, void* message, long*)
{
    if (!m_display || eventType != "xcb_generic_event_t")
        return false;
    const auto* generic = static_cast<const xcb_generic_event_t*>(message);
    bool taken = false;
    switch (generic->response_type & 0x7F) {
    case XCB_FOCUS_OUT: {
        const auto* focusOut = static_cast<const xcb_focus_out_event_t*>(message);
        // A grab, ours or anyone's, leaves the focus where it is; the focus
        // moving into a child window or following the pointer stays with us.
        if (focusOut->mode == XCB_NOTIFY_MODE_GRAB || focusOut->mode == XCB_NOTIFY_MODE_UNGRAB
            || focusOut->detail == XCB_NOTIFY_DETAIL_INFERIOR || focusOut->detail == XCB_NOTIFY_DETAIL_POINTER)
            break;
        X11ErrorTrap trap(m_display);
        Window focus = None;
        int revertTo = 0;
        // The reply comes after the change that sent the event, so it tells
        // where the focus went.
        XGetInputFocus(m_display, &focus, &revertTo);
        taken = isOtherProgramsWindow(focus);
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        // A window manager may hand the focus on a moment after one of our
        // windows went and left it to nobody; it names the window it made
        // active.
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->atom != m_activeWindowAtom || change->window != DefaultRootWindow(m_display))
            break;
        X11ErrorTrap trap(m_display);
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        Window active = None;
        if (XGetWindowProperty(m_display, change->window, m_activeWindowAtom, 0, 1, False, XA_WINDOW, &type, &format,
                               &count, &remaining, &data)
                == Success
            && data && format == 32 && count == 1)
            active = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
        if (data)
            XFree(data);
        taken = isOtherProgramsWindow(active);
        break;
    }
    default:
        break;
    }
    if (taken)
        QMetaObject::invokeMethod(this, &X11FocusLossWatch::focusTakenByOtherProgram, Qt::QueuedConnection);
    return false;
}

bool X11FocusLossWatch::isOtherProgramsWindow(unsigned long window) const
{
    // The focus with nobody (the root window, none, the pointer's) leaves
    // keys to no other program; a window manager that activates one next
    // says so.
    const Window root = DefaultRootWindow(m_display);
    if (window == None || window == PointerRoot || window == root)
        return false;

    QSet<Window> own;
    for (QWindow* shown : QGuiApplication::allWindows()) {
        if (shown->handle())
            own.insert(static_cast<Window>(shown->winId()));
    }
    // The focus may sit in a window inside one of ours. A window that goes
    // while we look was none of ours: those go on this thread only.
    for (Window step = window; step != None && step != root;) {
        if (own.contains(step))
            return false;
        Window rootReturn = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, step, &rootReturn, &parent, &children, &count))
            return true;
        if (children)
            XFree(children);
        step = parent;
    }
    return true;
}
