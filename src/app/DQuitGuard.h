#pragma once

#include <QString>

// Whether the program may end now. Ending while a keyboard is being written
// breaks the write off: a firmware update leaves the keyboard in its
// bootloader, where it cannot type until an update finishes it (the next
// start offers that), and a write to keyboard leaves only part of the
// configuration in it. So a quit asked for while a write runs waits for the
// user's word; a session that ends without waiting for anyone goes, and the
// log says what was broken off.
class DQuitGuard
{
public:
    enum class Request {
        // The tray's Quit, the close button or the window manager closing
        // the window, a termination signal someone sent.
        User,
        // The session ends and nobody is there to answer: a hang-up, a
        // log-out that allows no question.
        CannotWait,
    };
    enum class Write { None, OnboardDownload, FirmwareUpdate };
    enum class Decision {
        Quit,
        Ask,
        QuitAndLog,
        // A question about quitting is open already; its answer decides.
        Ignore,
    };

    Decision decide(Request request, Write write) const;

    // What a termination signal asks for.
    static Request forSignal(int signalNumber);

    // The question for a running write; empty for none.
    static QString question(Write write);
    // The log line for a write broken off by a session that cannot wait.
    static QString brokenOffLine(Write write);

    // Around the question, so a second request meanwhile is not asked again.
    void askingStarted() { m_asking = true; }
    void askingEnded() { m_asking = false; }

private:
    bool m_asking = false;
};
