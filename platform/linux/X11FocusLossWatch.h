#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

struct _XDisplay;

// Tells when another program takes the keyboard focus from the program's
// windows. The program's own keyboard grabs move the focus away as X reports
// it (a key of a capture, a drop-down list of our own), and the focus moves
// between our own windows: neither of those is another program.
//
// It reads the focus events Qt's connection receives for our windows and
// the window manager's word on the active window; which window that is
// is asked of the server on the connection handed to start().
class X11FocusLossWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit X11FocusLossWatch(QObject* parent = nullptr);
    ~X11FocusLossWatch() override;

    // The connection must stay open until stop().
    void start(_XDisplay* display);
    void stop();

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

signals:
    // Queued, so the receivers never run inside Qt's event reading.
    void focusTakenByOtherProgram();

private:
    bool isOtherProgramsWindow(unsigned long window) const;

    _XDisplay* m_display = nullptr;
    unsigned long m_activeWindowAtom = 0;
};
