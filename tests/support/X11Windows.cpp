/*
 * Finds and closes the X windows of a given process. `mappedWindowsOf` walks the window tree from
 * the root and keeps viewable windows whose `_NET_WM_PID` matches, with their position on the root
 * window, whether they ask for no decorations, and their title. A window without that property
 * counts as a window-manager frame and is searched up to `kFrameDepth` levels down. `requestClose`
 * sends a delete request to each window found. The constructor installs an error handler for the
 * whole process, which the tree walk relies on.
 */
#include "support/X11Windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

bool cardinalProperty(Display* display, ::Window window, Atom property, unsigned long* values, int count)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads `count` 32-bit items. Xlib hands format-32 data back as an array of `long`, which is
    // why it is read as `unsigned long`. Fewer items than asked for counts as failure.
    const bool ok = XGetWindowProperty(display, window, property, 0, count, False, AnyPropertyType, &type, &format,
                                       &items, &after, &data)
                        == Success
                    && data && format == 32 && int(items) >= count;
    if (ok) {
        for (int i = 0; i < count; ++i)
            values[i] = reinterpret_cast<unsigned long*>(data)[i];
    }
    if (data)
        XFree(data);
    return ok;
}

// Windows come and go while the tree is walked: a window that vanished
// between the query and a look at it is skipped, not a reason for Xlib's
// default handler to end the process.
XErrorHandler g_previousHandler = nullptr;

int ignoreVanishedWindow(Display* display, XErrorEvent* error)
{
    // `BadWindow` is swallowed, and so is every error when no earlier handler was saved. Other
    // errors go to the earlier handler.
    if (error->error_code == BadWindow || !g_previousHandler)
        return 0;
    return g_previousHandler(display, error);
}

} // namespace

X11Windows::X11Windows()
    : m_display(XOpenDisplay(nullptr))
{
    if (m_display) {
        XErrorHandler previous = XSetErrorHandler(ignoreVanishedWindow);
        // Without this check, a second instance would save this function as the earlier handler,
        // and chaining to it would recurse forever.
        if (previous != ignoreVanishedWindow)
            g_previousHandler = previous;
    }
}

X11Windows::~X11Windows()
{
    if (m_display)
        XCloseDisplay(m_display);
}

QVector<X11Windows::Window> X11Windows::mappedWindowsOf(qint64 pid) const
{
    QVector<Window> found;
    if (!m_display)
        return found;
    collectMapped(DefaultRootWindow(m_display), pid, kFrameDepth, found);
    return found;
}

void X11Windows::collectMapped(unsigned long parentWindow, qint64 pid, int depth, QVector<Window>& found) const
{
    const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
    const Atom motifAtom = XInternAtom(m_display, "_MOTIF_WM_HINTS", False);
    const Atom nameAtom = XInternAtom(m_display, "_NET_WM_NAME", False);
    const Atom utf8Atom = XInternAtom(m_display, "UTF8_STRING", False);
    const ::Window root = DefaultRootWindow(m_display);
    ::Window queried = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    // The parent itself may vanish mid-walk. A failed query then just contributes nothing.
    if (!XQueryTree(m_display, parentWindow, &queried, &parent, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        unsigned long windowPid = 0;
        if (!cardinalProperty(m_display, children[i], pidAtom, &windowPid, 1)) {
            // A window manager's frame: the client it reparented lies inside.
            if (depth > 0)
                collectMapped(children[i], pid, depth - 1, found);
            continue;
        }
        if (qint64(windowPid) != pid)
            continue;
        Window window;
        window.id = children[i];
        int x = attributes.x, y = attributes.y;
        ::Window unused = 0;
        // Attributes of a top-level window are already relative to the root. Windows found inside
        // a frame need translating to root coordinates.
        if (parentWindow != root)
            XTranslateCoordinates(m_display, children[i], root, 0, 0, &x, &y, &unused);
        window.geometry = QRect(x, y, attributes.width, attributes.height);
        unsigned long motif[3] = {0, 0, 0};
        // flags bit 1: the decorations field is valid; decorations 0: none.
        window.undecorated
            = cardinalProperty(m_display, children[i], motifAtom, motif, 3) && (motif[0] & 2) && motif[2] == 0;
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        // Asks for up to 1024 32-bit units of UTF-8 title. For 8-bit data, `items` is the byte
        // count.
        if (XGetWindowProperty(m_display, children[i], nameAtom, 0, 1024, False, utf8Atom, &type, &format, &items,
                               &after, &data)
                == Success
            && data) {
            window.title = QString::fromUtf8(reinterpret_cast<const char*>(data), int(items));
        }
        if (data)
            XFree(data);
        found << window;
    }
    if (children)
        XFree(children);
}

void X11Windows::requestClose(qint64 pid) const
{
    if (!m_display)
        return;
    const Atom protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
    for (const Window& window : mappedWindowsOf(pid)) {
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window.id;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        // With `NoEventMask`, the event goes to the window's owning client, which handles the
        // delete request as it sees fit.
        XSendEvent(m_display, window.id, False, NoEventMask, &event);
    }
    // Flush instead of sync, since no reply is awaited.
    XFlush(m_display);
}
