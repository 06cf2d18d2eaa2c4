/*
 * Runs the on-board download as a chain of callbacks on this object's thread. start() holds the
 * interface's stream repairs and calls beginAttempt(), which builds a DOnboardDownloadPlan and
 * hands its steps to sendSteps(). sendSteps() queues reports until it meets a pause or must wait
 * for a macro acknowledgement. It then arms m_waitTimer, and m_waiting records what it waits for;
 * the timer, onRuningOnboard0x19Cmd() and the write poll each resume the chain. When every step is
 * queued, awaitWrites() waits for the interface queue to drain, and endAttempt() either begins a
 * second attempt or ends the download with a queued finished().
 */
#include "hid/download/DOnboardDownload.h"

#include "app/DKeyboardResultText.h"
#include "app/DSeniorKeyRange.h"
#include "app/logCategories.h"
#include "hid/MainHidInterFace.h"

#include <QDebug>

namespace {

// The I/O thread counts its writes down without telling anyone, so the end
// of an attempt looks again this often until the queue is through.
constexpr int kWritePollMs = 2;

// Gives the log line for a report that could not be queued; a pause queues nothing, so it gets an
// empty string.
const char* failureLine(DOnboardDownloadPlan::Step::Kind kind)
{
    switch (kind) {
    case DOnboardDownloadPlan::Step::KeyMap:
        return "USB serial port [Write keyboard Onboard-data] Failed ...";
    case DOnboardDownloadPlan::Step::Macro:
        return "USB serial port [Write keyboard Macro-data list Failed ...";
    case DOnboardDownloadPlan::Step::SeniorKey:
        return "USB serial port [Write SeniorKes-data] Failed ...";
    case DOnboardDownloadPlan::Step::Pause:
        break;
    }
    return "";
}

} // namespace

DOnboardDownload::DOnboardDownload(QObject* parent)
    : QObject(parent)
{
    // Registered so that Outcome can travel through queued signal connections.
    qRegisterMetaType<Outcome>();
    // A coarse timer may fire a little early, which would cut a pause or an
    // acknowledgement wait short.
    m_waitTimer.setSingleShot(true);
    m_waitTimer.setTimerType(Qt::PreciseTimer);
    // One timer serves three waits, and m_waiting decides which continuation its timeout runs; a
    // timeout while nothing is awaited does nothing.
    connect(&m_waitTimer, &QTimer::timeout, this, [this] {
        switch (m_waiting) {
        case Waiting::Pause:
            m_waiting = Waiting::Nothing;
            sendSteps();
            break;
        case Waiting::Acknowledgement:
            onAckWaitOver();
            break;
        case Waiting::Writes:
            onWritesSettledOrLate();
            break;
        case Waiting::Nothing:
            break;
        }
    });
    m_writePoll.setInterval(kWritePollMs);
    m_writePoll.setTimerType(Qt::PreciseTimer);
    // While writes are awaited, this checks the interface queue every 2 ms; whichever of this poll
    // or the 3000 ms deadline comes first ends the attempt, and onWritesSettledOrLate() stops
    // both.
    connect(&m_writePoll, &QTimer::timeout, this, [this] {
        if (m_waiting == Waiting::Writes && writesSettled())
            onWritesSettledOrLate();
    });
}

DOnboardDownload::~DOnboardDownload()
{
    // A download destroyed while running still gives the interface its repairs back; the QPointer
    // is null if the interface was destroyed first.
    if (m_repairsHeldOn)
        m_repairsHeldOn->holdStreamRepairs(false);
}

void DOnboardDownload::setHidInterface(MainHidInterFace* hidInterface)
{
    m_hid = hidInterface;
}

void DOnboardDownload::setKeyboard(const QString& path, const QString& name)
{
    m_keyboardPath = path;
    m_keyboardName = name;
}

QString DOnboardDownload::messageFor(const QString& shownPath) const
{
    return DKeyboardResultText::of(m_message, m_keyboardPath, m_keyboardName, shownPath);
}

bool DOnboardDownload::isWritingTo(const MainHidInterFace* hidInterface) const
{
    // m_hid is a QPointer, so a destroyed interface never matches.
    return m_running && hidInterface && m_hid.data() == hidInterface;
}

void DOnboardDownload::onRuningOnboard0x19Cmd()
{
    // Set even when no wait is running, so an acknowledgement that arrives during a pause is
    // counted and the next macro report goes without waiting.
    m_macroAcked = true;
    // Only an acknowledgement wait is cut short; during a pause or the write wait, only the flag
    // is kept.
    if (m_waiting != Waiting::Acknowledgement)
        return;
    m_waitTimer.stop();
    m_waiting = Waiting::Nothing;
    // Carried on from the event loop, not from inside the link's handling
    // of the report.
    QMetaObject::invokeMethod(this, &DOnboardDownload::sendSteps, Qt::QueuedConnection);
}

void DOnboardDownload::onRuningOnboardDownloadStatus(int statusNun)
{
    m_downloadStatus = statusNun;
}

bool DOnboardDownload::start(const QString& profileFolder, const QVector<int>& usages, bool magnetic,
                             const QByteArray& seniorKeyPath)
{
    // A second start() while running returns false and leaves the running download's state
    // untouched.
    if (m_running)
        return false;
    m_running = true;
    // The count spans both attempts of one download; beginAttempt() increments it, so the first
    // attempt is 1.
    m_attempts = 0;
    m_message.clear();
    m_profileFolder = profileFolder;
    m_usages = usages;
    m_magnetic = magnetic;
    // Advanced-key records are read once per download and reused by a retry.
    if (magnetic)
        loadSeniorKeys(seniorKeyPath);
    // The keyboard answers macro reports one by one; a frame it already has
    // would only come between them.
    if (m_hid) {
        m_repairsHeldOn = m_hid;
        m_repairsHeldOn->holdStreamRepairs(true);
    }
    beginAttempt();
    return true;
}

void DOnboardDownload::loadSeniorKeys(const QByteArray& path)
{
    m_seniorKeyMap.clear();
    // An empty path, or one longer than kMaxPathBytes, leaves the map empty, so every advanced key
    // bound in the profile is then sent as an empty slot.
    if (path.isEmpty() || path.size() > DOnboardDownloadPlan::kMaxPathBytes)
        return;
    std::map<int, seniorKeyInfoStu> records;
    // A failed read also leaves the map empty.
    if (!COrvaneXML_SeniorKey_SelectAllInfoItem(path.constData(), &records))
        return;
    for (const auto& [index, record] : records) {
        // A kind the keyboard does not have is left out: the plan sends
        // its keys' slot empty, as for a record no longer there.
        if (!DSeniorKeyRange::isKnownType(record.type)) {
            qCWarning(lcDownload).noquote()
                << QStringLiteral("%1: advanced key %2: kind %3 is not one the keyboard has, its "
                                  "slot is sent empty")
                       .arg(QString::fromLocal8Bit(path))
                       .arg(index)
                       .arg(record.type);
            continue;
        }
        // Known kinds are stored as DSeniorKeyRange::clamped() returns them, keyed by their index
        // in the file.
        m_seniorKeyMap.insert(index, DSeniorKeyRange::clamped(record, path.constData()));
    }
}

void DOnboardDownload::resetAttempt()
{
    // Every per-attempt flag returns to its starting value, so a retry begins as the first attempt
    // did; m_macroAcked starts true so the first macro report is sent without a wait.
    m_macroAcked = true;
    m_macroDownloadOk = true;
    m_macroSent = false;
    m_reportRefused = false;
    m_downloadStatus = -1;
    m_lastMacroReport = DReportFrame();
    m_steps.clear();
    m_nextStep = 0;
    m_sends = 0;
}

void DOnboardDownload::beginAttempt()
{
    ++m_attempts;
    resetAttempt();
    // The plan is built afresh for each attempt, reading the profile files again; only the
    // advanced-key map is carried over.
    const DOnboardDownloadPlan plan(m_profileFolder, m_usages, m_magnetic, m_seniorKeyMap);
    if (plan.status() == DOnboardDownloadPlan::Status::Refused) {
        qCDebug(lcDownload) << "Onboard download refused:" << plan.refusal();
        m_message = plan.refusal();
        // A refusal is never retried, because endAttempt() repeats only Failed; the plan's reason
        // becomes the message.
        endAttempt(Attempt::Refused);
        return;
    }
    if (plan.status() == DOnboardDownloadPlan::Status::Unreadable) {
        // An unreadable layer file, like a closed interface below, is a failed attempt and is
        // tried once more.
        endAttempt(Attempt::Failed);
        return;
    }
    if (!interfaceOpen()) {
        qCDebug(lcDownload, "Onboard download: no keyboard to write to");
        endAttempt(Attempt::Failed);
        return;
    }
    // The interface's write-failure count only accumulates; the value now is subtracted at the
    // end, so only this attempt's failures count.
    m_failuresBefore = m_hid->commandWriteFailureCount();
    m_steps = plan.steps();
    sendSteps();
}

void DOnboardDownload::sendSteps()
{
    // m_nextStep is kept across returns, so each resume continues at the step where the last call
    // stopped.
    while (m_nextStep < m_steps.size()) {
        const DOnboardDownloadPlan::Step& step = m_steps.at(m_nextStep);
        switch (step.kind) {
        case DOnboardDownloadPlan::Step::KeyMap:
            // Once a macro has gone unacknowledged or a queue has failed, key-map reports are
            // skipped for the rest of the attempt, which then ends Failed.
            if (m_macroDownloadOk && !queue(step.report))
                qCDebug(lcDownload, "%s", failureLine(step.kind));
            break;
        case DOnboardDownloadPlan::Step::Macro:
            if (!m_macroDownloadOk)
                break;
            // Stop-and-wait: the previous macro report is acknowledged
            // before this one goes; this step is taken again after the wait.
            if (!m_macroAcked) {
                awaitAcknowledgement();
                return;
            }
            // Kept so that onAckWaitOver() can queue this same report again while no
            // acknowledgement comes.
            m_lastMacroReport = step.report;
            m_macroAcked = false;
            m_macroSent = true;
            if (!queue(step.report))
                qCDebug(lcDownload, "%s", failureLine(step.kind));
            break;
        case DOnboardDownloadPlan::Step::SeniorKey:
            // Advanced-key reports are queued even after macros have failed.
            if (!queue(step.report))
                qCDebug(lcDownload, "%s", failureLine(step.kind));
            break;
        case DOnboardDownloadPlan::Step::Pause:
            // The keyboard stores what it got before the slots are cleared.
            ++m_nextStep;
            m_waiting = Waiting::Pause;
            m_waitTimer.start(step.pauseMs);
            return;
        }
        ++m_nextStep;
    }
    // The last macro report counts like every other.
    if (m_macroSent && m_macroDownloadOk && !m_macroAcked) {
        awaitAcknowledgement();
        return;
    }
    // With nothing left to send, the attempt's result waits on the interface draining its queue.
    awaitWrites();
}

void DOnboardDownload::awaitAcknowledgement()
{
    // Counts the first send of the awaited report; each resend in onAckWaitOver() adds one, up to
    // kMaxSends.
    m_sends = 1;
    m_waiting = Waiting::Acknowledgement;
    m_waitTimer.start(kAckWaitMs);
}

void DOnboardDownload::onAckWaitOver()
{
    m_waiting = Waiting::Nothing;
    // If the report was acknowledged meanwhile, or macros have already failed, the sequence simply
    // continues.
    if (m_macroAcked || !m_macroDownloadOk) {
        sendSteps();
        return;
    }
    // The first send sets m_sends to 1, and timeouts resend it, bringing it to 2, 3 and 4. The
    // fourth 100 ms timeout without an acknowledgement gives up, about 400 ms after the first
    // send.
    if (m_sends == kMaxSends) {
        qCDebug(lcDownload) << "Onboard download: macro report of slot" << m_lastMacroReport[2] << "packet"
                            << m_lastMacroReport[4] << "unacknowledged after" << kMaxSends << "sends";
        // Later key-map and macro steps are now skipped, and the attempt ends Failed.
        m_macroDownloadOk = false;
        sendSteps();
        return;
    }
    ++m_sends;
    if (!queue(m_lastMacroReport))
        qCDebug(lcDownload, "%s", failureLine(DOnboardDownloadPlan::Step::Macro));
    // queue() clears m_macroDownloadOk when the interface is gone; then no acknowledgement wait is
    // armed and the sequence runs to its end.
    if (!m_macroDownloadOk) {
        sendSteps();
        return;
    }
    m_waiting = Waiting::Acknowledgement;
    m_waitTimer.start(kAckWaitMs);
}

void DOnboardDownload::awaitWrites()
{
    // If the queue has already drained, the result is taken at once, without arming either timer.
    if (writesSettled()) {
        onWritesSettledOrLate();
        return;
    }
    m_waiting = Waiting::Writes;
    m_waitTimer.start(kWriteWaitMs);
    m_writePoll.start();
}

bool DOnboardDownload::writesSettled() const
{
    // A closed or vanished interface counts as settled, so the wait ends at once; the attempt is
    // then judged not written.
    return !interfaceOpen() || m_hid->pendingCmdReports() == 0;
}

void DOnboardDownload::onWritesSettledOrLate()
{
    m_waiting = Waiting::Nothing;
    m_waitTimer.stop();
    m_writePoll.stop();
    // This is also reached on the deadline, so the queue is checked again: reports still pending
    // after 3000 ms make the attempt fail.
    const bool written = interfaceOpen() && m_hid->pendingCmdReports() == 0;
    const int writeFailures = interfaceOpen() ? m_hid->commandWriteFailureCount() - m_failuresBefore : 0;
    qCDebug(lcDownload) << "Onboard download attempt" << m_attempts << "macros acknowledged:" << m_macroDownloadOk
                        << "all written:" << written << "write failures:" << writeFailures;
    // Success needs all four: macros acknowledged, no report refused, the queue drained, and no
    // new write failures.
    const bool ok = m_macroDownloadOk && !m_reportRefused && written && writeFailures == 0;
    endAttempt(ok ? Attempt::Succeeded : Attempt::Failed);
}

void DOnboardDownload::endAttempt(Attempt result)
{
    // With kMaxAttempts at 2, a failed first attempt (m_attempts 1) starts the second, and a
    // failed second ends the download Failed; Succeeded and Refused never retry.
    if (result == Attempt::Failed && m_attempts < kMaxAttempts) {
        qCDebug(lcDownload,
                "-------------------------- *** Onboard Download [Try again] *** --------------------------");
        beginAttempt();
        return;
    }
    endDownload(result);
}

void DOnboardDownload::endDownload(Attempt result)
{
    qCDebug(lcDownload, "-------------------------- *** Onboard Download at laster [ Hid back download status ] *** "
                        "--------------------------");
    m_steps.clear();
    // Repairs resume here, before the queued finished() runs.
    if (m_repairsHeldOn)
        m_repairsHeldOn->holdStreamRepairs(false);
    m_repairsHeldOn = nullptr;
    Outcome outcome = Outcome::Failed;
    switch (result) {
    case Attempt::Succeeded:
        m_message = QObject::tr("Download config successful");
        outcome = Outcome::Successful;
        break;
    // A refusal keeps, as its message, the plan's reason set in beginAttempt().
    case Attempt::Refused:
        outcome = Outcome::Refused;
        break;
    case Attempt::Failed:
        m_message = QObject::tr("Download config failed, Please try again");
        break;
    }
    // Always from the event loop, so a caller never meets the end inside
    // its own start().
    QMetaObject::invokeMethod(
        this,
        [this, outcome] {
            // m_running stays true until this runs, so start() refuses another download until
            // finished() has been emitted.
            m_running = false;
            emit finished(outcome);
        },
        Qt::QueuedConnection);
}

bool DOnboardDownload::queue(const DReportFrame& report)
{
    // A return of 0 from queueCmdReport() is taken as accepted; anything else, or a closed
    // interface, fails the attempt.
    if (interfaceOpen() && m_hid->queueCmdReport(report) == 0)
        return true;
    // The keyboard is gone or closed: the rest of the attempt cannot
    // reach it either.
    m_reportRefused = true;
    m_macroDownloadOk = false;
    return false;
}

bool DOnboardDownload::interfaceOpen() const
{
    // Because m_hid is a QPointer, this is false once the interface object is destroyed, as well
    // as when it is closed.
    return m_hid && m_hid->isOpen();
}
