/*
 * Decides what a quit request does from the kind of write running and whether a question is
 * already open, and gives the question and log texts for each write. The only state is m_asking,
 * which askingStarted and askingEnded set around the question and decide reads, so a second
 * request during an open question is ignored rather than asked again.
 */
#include "app/DQuitGuard.h"

#include <QObject>

#include <csignal>

DQuitGuard::Decision DQuitGuard::decide(Request request, Write write) const
{
    if (write == Write::None)
        return Decision::Quit;
    // A write is running and nobody can answer, so the program goes at once; the decision tells
    // the caller that a line is to be logged.
    if (request == Request::CannotWait)
        return Decision::QuitAndLog;
    // With a question still open, its answer already decides this request too.
    return m_asking ? Decision::Ignore : Decision::Ask;
}

DQuitGuard::Request DQuitGuard::forSignal(int signalNumber)
{
    // A hang-up comes when the terminal or the session that started us has
    // gone: a question would wait for somebody who has left.
    return signalNumber == SIGHUP ? Request::CannotWait : Request::User;
}

QString DQuitGuard::question(Write write)
{
    // Write::None gives the empty string after the switch; naming every enumerator with no default
    // lets compilers warn when a new kind of write is left out.
    switch (write) {
    case Write::None:
        break;
    case Write::OnboardDownload:
        return QObject::tr("The configuration is being written to the keyboard. If you quit now, the keyboard keeps "
                           "only part of it. Quit anyway?");
    case Write::FirmwareUpdate:
        return QObject::tr("The keyboard's firmware is being updated. If you quit now, the keyboard cannot be used "
                           "until the update is finished after the next start. Quit anyway?");
    }
    return QString();
}

QString DQuitGuard::brokenOffLine(Write write)
{
    switch (write) {
    case Write::None:
        break;
    case Write::OnboardDownload:
        return QStringLiteral("The session ends without waiting: the write to the keyboard is broken off, "
                              "the keyboard keeps part of the configuration");
    case Write::FirmwareUpdate:
        return QStringLiteral("The session ends without waiting: the firmware update is broken off, the "
                              "keyboard stays in its bootloader until the next start finishes the update");
    }
    return QString();
}
