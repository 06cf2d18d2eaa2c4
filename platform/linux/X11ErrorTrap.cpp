#include "platform/linux/X11ErrorTrap.h"

#include <X11/Xlib.h>

struct X11ErrorTrapHandler
{
    static X11ErrorTrap* s_active;
    static XErrorHandler s_previous;

    static int handle(Display* display, XErrorEvent* error)
    {
        if (s_active && display == s_active->m_display) {
            s_active->m_failed.push_back(error->serial);
            if (s_active->m_firstCode == 0)
                s_active->m_firstCode = error->error_code;
            return 0;
        }
        return s_previous ? s_previous(display, error) : 0;
    }
};

X11ErrorTrap* X11ErrorTrapHandler::s_active = nullptr;
XErrorHandler X11ErrorTrapHandler::s_previous = nullptr;

X11ErrorTrap::X11ErrorTrap(Display* display)
    : m_display(display)
{
    X11ErrorTrapHandler::s_active = this;
    X11ErrorTrapHandler::s_previous = XSetErrorHandler(&X11ErrorTrapHandler::handle);
}

X11ErrorTrap::~X11ErrorTrap()
{
    XSync(m_display, False);
    XSetErrorHandler(X11ErrorTrapHandler::s_previous);
    X11ErrorTrapHandler::s_active = nullptr;
    X11ErrorTrapHandler::s_previous = nullptr;
}

const std::vector<unsigned long>& X11ErrorTrap::failedSerials()
{
    XSync(m_display, False);
    return m_failed;
}

unsigned char X11ErrorTrap::firstErrorCode()
{
    XSync(m_display, False);
    return m_firstCode;
}
