#pragma once

#include "ui/mainwidget/DMainWidget.h"

#include <QPoint>
#include <QSize>

// A main window shown where a test can reason about its global corners,
// handed over once its device page has loaded the device list. That load
// comes a moment after the window is made and, with no keyboard there,
// names the placeholder keyboard, which collapses the list in the simple
// list mode and resets the title's names: before the window is handed over,
// so it never comes in the middle of a test. loaded() tells whether it came.
struct ShownMainWindow
{
    DMainWidget window;
    ShownMainWindow(const QPoint& topLeft, const QSize& overMinimum);
    bool loaded() const { return m_loaded; }

private:
    bool m_loaded = false;
};
