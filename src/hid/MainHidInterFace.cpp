#include "hid/MainHidInterFace.h"

#include "app/logCategories.h"
#include "hid/reports/DLightStreamReport.h"
#include "hid/reports/DLinkReports.h"
#include "hid/reports/DReportNumbers.h"

#include "sdk/include/orvanesdk_hid.h"
#include "sdk/models/ModelCatalogue.h"

#include <QDebug>
#include <QList>
#include <QMetaMethod>
#include <QTimer>
#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <deque>
#include <utility>

namespace {

constexpr int kTimerInterval = 100;
// The hold-off after a keyboard's first failed read, doubling with each
// failure after it up to the last: 4 reads a second at most.
constexpr int kFirstReadHoldOffMs = 1;
constexpr int kLongestReadHoldOffMs = 250;
constexpr int kSerialNumberEnd = DReportFrame::kPayloadOffset + DLinkReports::kSerialNumberLength;

// A stream batch is one whole light frame of the model: the limit is the
// frame's report count less the one push that releases it.
int batchLimitFor(const QString& modelCode)
{
    const ModelInfo* model = ModelCatalogue::instance().find(modelCode);
    return (model ? model->streamBatchSize() : ModelInfo().streamBatchSize()) - 1;
}

uchar* copyReport(const uchar* report)
{
    auto* copy = new uchar[MainHidInterFace::kReportSize];
    std::memcpy(copy, report, MainHidInterFace::kReportSize);
    return copy;
}

struct MetaTypes
{
    MetaTypes()
    {
        qRegisterMetaType<unsigned char*>("unsigned char*");
        qRegisterMetaType<unsigned char*>("uchar*");
    }
};

} // namespace

MainHidInterFace::MainHidInterFace(int threadIndex, QString strHidName, QObject* parent)
    : QThread(parent)
    , m_threadIndex(threadIndex)
    , m_strHidName(std::move(strHidName))
    , m_shakeHandsTimer(new QTimer(this))
    , m_batchLimit(batchLimitFor(m_strHidName))
{
    static const MetaTypes kMetaTypes;
    // The frames only trade their storage from here on: the stream's reports
    // are queued and written without an allocation each.
    for (Frame* frame : {&m_streamQueue, &m_gathered, &m_heldFrame, &m_drainingFrame})
        frame->reserve(size_t(m_batchLimit) + 1);
    // The thread's name in the system's process lists and profiles.
    setObjectName(QStringLiteral("hid-io"));
    m_shakeHandsTimer->setInterval(kHandshakeIntervalMs);
    // Never early: a coarse timer may fire a twentieth of its interval soon.
    m_shakeHandsTimer->setTimerType(Qt::PreciseTimer);
    connect(m_shakeHandsTimer, &QTimer::timeout, this, &MainHidInterFace::onShakeHandsRuning);
    COrvaneHid_highPrecisionTimerInit(m_timerState);
    COrvaneHid_highPrecisionTimerStart(m_timerState[0], m_timerState[1]);
}

MainHidInterFace::~MainHidInterFace()
{
    closeDevice();
    quit();
    wait();
}

int MainHidInterFace::openDevice(QString path)
{
    m_strHidPath = path;
    m_hidPathLatin1 = path.toLatin1();
    m_hidHandle = COrvaneHid_OpenPath(m_hidPathLatin1.constData());
    if (m_hidHandle == 0) {
        qCDebug(lcLink, "Unable to open device\n");
        m_isOpen = false;
        return -1;
    }
    qCDebug(lcLink, "Open device success");
    m_leavingNormalMode = false;
    m_lost = false;
    m_isOpen = true;
    queueCmdReport(DLinkReports::serialNumberInquiry(), DCommandQueue::Kind::Inquiry);
    m_shakeHandsTimer->start();
    COrvaneHid_SetNonblocking(m_hidHandle, 1);
    emit sigOpenHidSuccessful();
    return 0;
}

void MainHidInterFace::onShakeHandsRuning()
{
    if (!isOpen())
        return;
    // The next handshake a whole interval after this one, also when this
    // one came late: left to itself the timer would keep its first cadence
    // and send the next one sooner to make up.
    if (m_shakeHandsTimer->isActive())
        m_shakeHandsTimer->start();
    queueCmdReport(DLinkReports::handshake(), DCommandQueue::Kind::Inquiry);
}

int MainHidInterFace::queueCmdReport(const DReportFrame& report, DCommandQueue::Kind kind, quint64 ticket)
{
    if (!isOpen())
        return -1;
    if (m_leavingNormalMode)
        return 0;
    if (report.command() == DReportNumbers::kEnterBootloader) {
        m_leavingNormalMode = true;
        QMutexLocker streamLock(&m_streamMutex);
        m_streamQueue.clear();
        m_gathering = false;
        m_gathered.clear();
        m_heldFrame.clear();
        m_drainingFrame.clear();
    }
    {
        QMutexLocker lock(&m_cmdMutex);
        // A repeated inquiry is not queued, and a dropped one never reaches
        // the write step that would count it off.
        const int before = m_cmdQueue.size();
        m_cmdQueue.append(report, kind, ticket);
        m_cmdPending += m_cmdQueue.size() - before;
    }
    // Woken with the queue unlocked: woken under the lock, the I/O thread
    // would go to sleep on it at once and cost one more wake-up.
    COrvaneHid_Wake(m_hidHandle);
    return 0;
}

int MainHidInterFace::queueStreamReport(const DReportFrame& report)
{
    if (!isOpen())
        return -1;
    if (releaseStreamReport(report))
        COrvaneHid_Wake(m_hidHandle); // with the queue unlocked, as for a command
    return 0;
}

bool MainHidInterFace::releaseStreamReport(const DReportFrame& report)
{
    QMutexLocker lock(&m_streamMutex);
    if (!m_streamEnabled || m_leavingNormalMode)
        return false;
    // The keyboard takes a light frame only whole: a frame is gathered from
    // its first key packet on, and a frame that begins over an unfinished one
    // replaces it. A whole frame goes at once when the stream is idle; one
    // that is whole while the last still drains is held and goes at the next
    // write slot after it, a newer whole frame taking its place.
    if (DLightStreamReport::isFrameStart(report)) {
        m_gathered.clear();
        m_gathering = true;
    }
    if (!m_gathering)
        return false;
    m_gathered.push_back(report);
    if (int(m_gathered.size()) <= m_batchLimit)
        return false;
    m_gathering = false;
    const bool idle = m_streamQueue.empty();
    if (idle)
        drainFrameLocked(m_gathered);
    else
        m_heldFrame.swap(m_gathered);
    m_gathered.clear();
    return idle;
}

void MainHidInterFace::drainFrameLocked(Frame& frame)
{
    m_streamQueue.swap(frame);
    m_drainingFrame = m_streamQueue;
    m_drainingFrameRetried = false;
}

void MainHidInterFace::streamWriteFailed()
{
    QMutexLocker lock(&m_streamMutex);
    // Switched off, the keyboard shows its own effects again: what drains
    // drains, nothing starts.
    if (!m_streamEnabled || m_leavingNormalMode)
        return;
    // The rest of the cut frame would only be dropped by the keyboard.
    m_streamQueue.clear();
    if (!m_heldFrame.empty()) {
        drainFrameLocked(m_heldFrame);
        return;
    }
    if (m_drainingFrameRetried)
        return;
    m_drainingFrameRetried = true;
    repairFrameLocked();
}

bool MainHidInterFace::repairFrameLocked()
{
    if (m_drainingFrame.empty())
        return false;
    if (m_repairsHeld) {
        m_repairOwed = true;
        return false;
    }
    m_streamQueue = m_drainingFrame;
    return true;
}

void MainHidInterFace::repeatStreamFrame()
{
    if (!isOpen())
        return;
    bool queued = false;
    {
        QMutexLocker lock(&m_streamMutex);
        if (!m_streamEnabled || m_leavingNormalMode || !m_streamQueue.empty() || !m_heldFrame.empty())
            return;
        // Sent again whole, it may be retried after a failed write like a
        // new frame.
        m_drainingFrameRetried = false;
        queued = repairFrameLocked();
    }
    if (queued)
        COrvaneHid_Wake(m_hidHandle);
}

void MainHidInterFace::holdStreamRepairs(bool held)
{
    bool queued = false;
    {
        QMutexLocker lock(&m_streamMutex);
        m_repairsHeld = held;
        if (held || !std::exchange(m_repairOwed, false))
            return;
        // A newer frame on its way mends the keyboard by itself.
        if (m_streamEnabled && !m_leavingNormalMode && m_streamQueue.empty() && m_heldFrame.empty())
            queued = repairFrameLocked();
    }
    if (queued && isOpen())
        COrvaneHid_Wake(m_hidHandle);
}

void MainHidInterFace::setStreamEnabled(bool enabled)
{
    {
        // Frames not yet begun are dropped; one already draining drains, so
        // the keyboard never sees a cut frame.
        QMutexLocker lock(&m_streamMutex);
        m_streamEnabled = enabled;
        m_gathering = false;
        m_gathered.clear();
        m_heldFrame.clear();
        // What the keyboard showed before is no frame to mend it with later.
        if (!enabled) {
            m_drainingFrame.clear();
            m_repairOwed = false;
        }
    }
    if (enabled && isOpen())
        COrvaneHid_Wake(m_hidHandle);
}

namespace {

// Threads let go while they still wrote; the application waits for them as
// it ends, so none outlives the device library it calls.
QList<MainHidInterFace*>& unfinishedThreads()
{
    static QList<MainHidInterFace*> threads;
    return threads;
}

void waitForUnfinishedThreads()
{
    const QList<MainHidInterFace*> threads = std::exchange(unfinishedThreads(), {});
    for (MainHidInterFace* thread : threads) {
        thread->wait();
        delete thread;
    }
}

} // namespace

void MainHidInterFace::finish(MainHidInterFace* hidInterface, int waitMs)
{
    if (!hidInterface)
        return;
    hidInterface->closeDevice();
    hidInterface->quit();
    if (hidInterface->wait(static_cast<unsigned long>(waitMs))) {
        delete hidInterface;
        return;
    }
    qCDebug(lcLink) << "The keyboard still holds a write; its I/O thread ends by itself";
    static const bool waitedForAtExit = [] {
        qAddPostRoutine(waitForUnfinishedThreads);
        return true;
    }();
    Q_UNUSED(waitedForAtExit)
    hidInterface->setParent(nullptr);
    unfinishedThreads().append(hidInterface);
    connect(hidInterface, &QThread::finished, hidInterface, [hidInterface] {
        if (unfinishedThreads().removeAll(hidInterface) == 0)
            return;
        hidInterface->wait();
        hidInterface->deleteLater();
    });
}

int MainHidInterFace::closeDevice()
{
    if (!m_isOpen)
        return 0;
    {
        QMutexLocker lock(&m_deliveryMutex);
        m_isOpen = false;
    }
    // The library lets go of the keyboard at once, also under a read or a
    // write of the I/O thread: a write to a keyboard that stopped taking
    // reports can last the system's whole USB time-out, which the window's
    // thread does not wait for.
    COrvaneHid_Close(m_hidHandle.exchange(0));
    m_shakeHandsTimer->stop();
    COrvaneHid_highPrecisionTimerStop(m_timerState[0], m_timerState[1]);
    return 0;
}

void MainHidInterFace::run()
{
    // Reports found waiting after the last write are not looked for again
    // before the next one: each look takes both queues' locks.
    bool moreToWrite = false;
    while (m_isOpen && !m_lost) {
        if (!m_readTurn && !std::exchange(moreToWrite, false) && !hasReportToWrite())
            sleepUntilWork();
        if (m_readTurn) {
            readStep();
            COrvaneHid_highPrecisionTimerRuning(kTimerInterval, m_timerState[0], m_timerState[1]);
            continue;
        }
        if (m_writeSlotOwed) {
            // The last write went with nothing after it, so its two intervals
            // were not slept: a report queued within them waits for the rest
            // (a deadline already past returns at once).
            m_writeSlotOwed = false;
            COrvaneHid_highPrecisionTimerRuningAfterSleep(2, m_timerState[0], m_timerState[1]);
        }
        writeStep();
        if (inputWaiting()) {
            COrvaneHid_highPrecisionTimerRuning(kTimerInterval, m_timerState[0], m_timerState[1]);
        } else {
            // A read turn with no report waiting would wake the thread only
            // for an empty read, twice per report of a light stream: its
            // interval and the write's pass as one wait. The keyboard still
            // gets at most one write per two intervals; a report that
            // arrives meanwhile is read at the next read turn. After the last
            // report queued the thread sleeps until there is work instead,
            // so each report written costs one wake-up, not one more.
            m_readTurn = false;
            moreToWrite = hasReportToWrite();
            if (moreToWrite) {
                COrvaneHid_highPrecisionTimerRuningSteps(2, m_timerState[0], m_timerState[1]);
            } else {
                // The owed intervals count from this write, not from a
                // deadline long past.
                COrvaneHid_highPrecisionTimerStart(m_timerState[0], m_timerState[1]);
                m_writeSlotOwed = true;
            }
        }
    }
}

bool MainHidInterFace::inputWaiting()
{
    return m_isOpen && !readsHeldOff() && COrvaneHid_WaitForInput(m_hidHandle, 0) > 0;
}

bool MainHidInterFace::readsHeldOff() const
{
    return m_failedReads > 0 && !m_nextRead.hasExpired();
}

void MainHidInterFace::holdOffReads()
{
    if (m_failedReads == 0)
        qCDebug(lcLink) << "Reading the keyboard failed; it is read again less and less often until it works:"
                        << m_strHidPath;
    const int doublings = std::min(m_failedReads, 16);
    ++m_failedReads;
    m_nextRead.setRemainingTime(std::min(kFirstReadHoldOffMs << doublings, kLongestReadHoldOffMs));
}

bool MainHidInterFace::hasReportToWrite()
{
    {
        QMutexLocker lock(&m_cmdMutex);
        if (!m_cmdQueue.isEmpty())
            return true;
    }
    QMutexLocker lock(&m_streamMutex);
    return !m_streamQueue.empty();
}

void MainHidInterFace::sleepUntilWork()
{
    if (readsHeldOff()) {
        // A keyboard whose reads fail looks ready at once: only a report to
        // write or the close ends this wait before the hold-off does.
        COrvaneHid_WaitForWake(m_hidHandle, int(m_nextRead.remainingTime()));
        if (!m_writeSlotOwed)
            COrvaneHid_highPrecisionTimerStart(m_timerState[0], m_timerState[1]);
        return;
    }
    // Nothing to write: rather than wake every pacing interval for an empty
    // write and an empty read, sleep until the keyboard sends a report or a
    // report is queued (both pushes and the close wake the wait).
    const int ready = COrvaneHid_WaitForInput(m_hidHandle, -1);
    // Pacing starts again from now instead of from a deadline long past,
    // unless the last write's intervals are still owed: they count from it.
    if (!m_writeSlotOwed)
        COrvaneHid_highPrecisionTimerStart(m_timerState[0], m_timerState[1]);
    if (ready > 0 && !hasReportToWrite())
        m_readTurn = true;
}

void MainHidInterFace::writeStep()
{
    DReportFrame report;
    bool taken = false;
    bool command = false;
    // The report was the last of its frame and a newer frame took over.
    bool nextFrameStarted = false;
    quint64 ticket = 0;
    {
        QMutexLocker lock(&m_cmdMutex);
        if (!m_cmdQueue.isEmpty()) {
            report = m_cmdQueue.takeFirst(&ticket);
            taken = command = true;
        }
    }
    if (!taken) {
        QMutexLocker lock(&m_streamMutex);
        if (!m_streamQueue.empty()) {
            report = m_streamQueue.front();
            m_streamQueue.erase(m_streamQueue.begin());
            taken = true;
            if (m_streamQueue.empty() && !m_heldFrame.empty()) {
                drainFrameLocked(m_heldFrame);
                nextFrameStarted = true;
            }
        }
    }
    if (taken) {
        bool written = m_isOpen;
        if (written && COrvaneHid_HidWriteBuff(m_hidHandle, report.data(), m_hidPathLatin1.constData()) == -1) {
            written = false;
            ++m_writeFailures;
            if (command) {
                ++m_commandWriteFailures;
                // The keyboard did not get it: it stays in its normal mode.
                if (report.command() == DReportNumbers::kEnterBootloader)
                    m_leavingNormalMode = false;
                qCDebug(lcLink) << "-----------------------------------------****************** Send error, Cmd:"
                         << int(report.command());
            }
        }
        if (command)
            --m_cmdPending;
        if (ticket != 0)
            emit sigCmdReportWritten(ticket, written);
        if (!written)
            checkGone();
        // A newer frame already on its way mends the cut one by itself.
        if (!written && !command && !m_lost && !nextFrameStarted)
            streamWriteFailed();
    }
    m_readTurn = true;
}

void MainHidInterFace::checkGone()
{
    if (!m_isOpen || m_lost || COrvaneHid_IsGone(m_hidHandle) != 1)
        return;
    // Everything queued was for the keyboard that went; a keyboard plugged
    // back is opened afresh and asked again. Writing on would fail forever,
    // and a gone node reads as ready at once, so the loop would never sleep.
    m_lost = true;
    std::deque<quint64> tickets;
    {
        QMutexLocker lock(&m_cmdMutex);
        while (!m_cmdQueue.isEmpty()) {
            quint64 ticket = 0;
            m_cmdQueue.takeFirst(&ticket);
            --m_cmdPending;
            if (ticket != 0)
                tickets.push_back(ticket);
        }
    }
    {
        QMutexLocker lock(&m_streamMutex);
        m_streamQueue.clear();
        m_gathering = false;
        m_gathered.clear();
        m_heldFrame.clear();
        m_drainingFrame.clear();
    }
    qCDebug(lcLink) << "The keyboard is gone:" << m_strHidPath;
    // Whoever follows a command is told it did not reach the keyboard.
    for (quint64 ticket : tickets)
        emit sigCmdReportWritten(ticket, false);
    emit sigDeviceLost();
}

void MainHidInterFace::readStep()
{
    uchar buffer[kReportSize] = {};
    const int n = m_isOpen ? COrvaneHid_HidReadBuff(m_hidHandle, buffer) : 0;
    if (n < 0) {
        checkGone();
        if (!m_lost)
            holdOffReads();
    } else {
        m_failedReads = 0;
    }
    if (n > 0) {
        // The receiving slot frees the copy; with nobody listening there
        // would be no one to free it. Closing waits for a copy on its way,
        // so a link that closes, then disconnects, finds every copy posted.
        QMutexLocker lock(&m_deliveryMutex);
        if (!m_isOpen) {
            m_readTurn = false;
            return;
        }
        if (buffer[1] == DReportNumbers::kSerialNumberAnswer) {
            // Cut short inside the serial number, the answer would read as
            // one missing its last characters, and a new serial number would
            // be written over the keyboard's own.
            if (n < kSerialNumberEnd)
                qCDebug(lcLink) << "A serial-number answer cut short at" << n << "bytes is not taken";
            else if (isSignalConnected(QMetaMethod::fromSignal(&MainHidInterFace::sigHidSnGetOver)))
                emit sigHidSnGetOver(copyReport(buffer), m_strHidName);
        } else if (isSignalConnected(QMetaMethod::fromSignal(&MainHidInterFace::sigHidDataArrived))) {
            emit sigHidDataArrived(copyReport(buffer), n, m_threadIndex);
        }
    }
    m_readTurn = false;
}
