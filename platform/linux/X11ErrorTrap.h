#pragma once

#include <vector>

struct _XDisplay;

// Collects the errors of our own requests on one connection for as long as
// it lives, instead of Xlib's handler ending the process. Qt installs its
// own Xlib error handler, which is put back after. One trap at a time.
class X11ErrorTrap
{
public:
    explicit X11ErrorTrap(_XDisplay* display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    // Serials of the requests that failed, after a sync.
    const std::vector<unsigned long>& failedSerials();
    unsigned char firstErrorCode();

private:
    friend struct X11ErrorTrapHandler;

    _XDisplay* m_display;
    std::vector<unsigned long> m_failed;
    unsigned char m_firstCode = 0;
};
