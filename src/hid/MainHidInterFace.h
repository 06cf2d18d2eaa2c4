#pragma once

#include "hid/DCommandQueue.h"
#include "hid/reports/DReportFrame.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QMutex>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <vector>

class QTimer;

// The I/O thread of one opened keyboard: two queues of outgoing reports
// (commands, and the light stream released in whole frames), the 1000 ms
// handshake, and a loop that alternates one write step and one read step
// with one pacing interval after each; a read step with no report waiting
// is left out, its interval kept. With nothing to write the loop sleeps
// until the keyboard sends a report or a report is queued. A stream report
// that fails to go leaves the keyboard a cut frame, which it drops: the
// newest whole frame goes again from its start at once (the same frame only
// once). While the keyboard answers an exchange report by report (the
// on-board download), such repairs wait and go once it is over.
class MainHidInterFace : public QThread
{
    Q_OBJECT

public:
    static constexpr int kReportSize = DReportFrame::kSize;
    static constexpr int kHandshakeIntervalMs = 1000;

    MainHidInterFace(int threadIndex, QString strHidName, QObject* parent = nullptr);
    ~MainHidInterFace() override;

    int openDevice(QString path);
    // A command queued with a ticket (not 0) is followed to its write:
    // sigCmdReportWritten tells whether the keyboard took it.
    int queueCmdReport(const DReportFrame& report, DCommandQueue::Kind kind = DCommandQueue::Kind::Command,
                       quint64 ticket = 0);
    int queueStreamReport(const DReportFrame& report);
    void setStreamEnabled(bool enabled);
    // The newest whole light frame again, for a keyboard that may have lost
    // a report of it or reset its LEDs by itself; nothing when a frame is on
    // its way anyway.
    void repeatStreamFrame();
    // Held, frames sent again to mend the keyboard's LEDs wait: nothing but
    // new frames comes between the reports of an acknowledged exchange and
    // their answers. Released, a repair that became due meanwhile goes.
    void holdStreamRepairs(bool held);
    int closeDevice();
    // Closes the keyboard and ends the thread, waiting for it at most
    // `waitMs`: a thread still inside a write to a keyboard that stopped
    // taking reports ends by itself later and its object goes with it. The
    // application waits for such threads only as it ends. Takes ownership.
    static void finish(MainHidInterFace* hidInterface, int waitMs);

    // Opened and not found gone since.
    bool isOpen() const { return m_isOpen && !m_lost; }
    // A failed read or write found the keyboard gone from the system: the
    // thread ended and dropped what was queued; the keyboard stays to be
    // closed.
    bool isLost() const { return m_lost; }
    // Stream pushes a batch holds before the next one releases it.
    int streamBatchLimit() const { return m_batchLimit; }
    // Reports the library failed to write, since opening.
    int writeFailureCount() const { return m_writeFailures; }
    // The command reports among them; the download reads it so that it
    // never reports success for reports that did not reach the keyboard,
    // while a light report that failed meanwhile is none of its own.
    int commandWriteFailureCount() const { return m_commandWriteFailures; }
    // Command reports queued and not yet through their write: the download
    // waits for none before it trusts writeFailureCount().
    int pendingCmdReports() const { return m_cmdPending; }
    // After the enter-bootloader report the keyboard is in its bootloader
    // (or on its way there): reports queued from then on are dropped, not
    // sent, until the keyboard is opened again or that report failed.
    bool isLeavingNormalMode() const { return m_leavingNormalMode; }

signals:
    void sigOpenHidSuccessful();
    void sigHidDataArrived(unsigned char* data, int length, int threadIndex);
    void sigHidSnGetOver(unsigned char* data, QString strHidName);
    // From the I/O thread, once a command queued with a ticket went through
    // its write: written is false when the write failed or the keyboard was
    // closed before it. A command still queued when the keyboard closes is
    // not told; one still queued when the keyboard is found gone is told
    // false.
    void sigCmdReportWritten(quint64 ticket, bool written);
    // From the I/O thread, once: the keyboard went without being closed
    // (pulled out without a device notice reaching us, or its node gone).
    void sigDeviceLost();

public slots:
    void onShakeHandsRuning();

protected:
    void run() override;

private:
    using Frame = std::vector<DReportFrame>;

    // The gathering of light frames; true when the report made a frame whole
    // and the stream was idle, so the frame is queued to be written.
    bool releaseStreamReport(const DReportFrame& report);
    // Under m_streamMutex: a whole frame starts to drain.
    void drainFrameLocked(Frame& frame);
    // Under m_streamMutex: the last whole frame goes again from its start,
    // or is owed while repairs are held. True when it was queued.
    bool repairFrameLocked();
    // After a stream report failed to go: the keyboard has a cut frame, so
    // the newest whole frame goes again from its start.
    void streamWriteFailed();
    bool hasReportToWrite();
    bool inputWaiting();
    void sleepUntilWork();
    void writeStep();
    void readStep();
    // After a failed read or write: a keyboard that is gone ends the loop.
    void checkGone();
    // A keyboard that stays but fails its reads looks ready at once: each
    // failure puts the next read off twice as long as the last, up to a
    // bound, so it costs a few reads a second instead of one per pacing
    // interval. Writes go on meanwhile; the first read that works ends it.
    void holdOffReads();
    bool readsHeldOff() const;

    uint32_t m_timerState[2] = {0, 0};
    int m_threadIndex;
    QString m_strHidName;
    std::atomic<int> m_hidHandle{0};
    std::atomic<bool> m_isOpen{false};
    std::atomic<bool> m_lost{false};
    QString m_strHidPath;
    QByteArray m_hidPathLatin1;
    QTimer* m_shakeHandsTimer;
    std::atomic<bool> m_streamEnabled{false};
    bool m_readTurn = false;
    int m_failedReads = 0;
    QDeadlineTimer m_nextRead;
    bool m_writeSlotOwed = false;
    QMutex m_streamMutex;
    QMutex m_cmdMutex;
    // Held while a report read is handed over, and by closing.
    QMutex m_deliveryMutex;
    DCommandQueue m_cmdQueue;
    // Guarded by m_streamMutex: the frame draining, the frame being
    // gathered, and a whole frame waiting for the draining one.
    Frame m_streamQueue;
    Frame m_gathered;
    bool m_gathering = false;
    Frame m_heldFrame;
    // The frame draining, whole, and whether it was already sent again after
    // a failed write (once: a keyboard that fails every write gets the next
    // frame, not the same one without end).
    Frame m_drainingFrame;
    bool m_drainingFrameRetried = false;
    bool m_repairsHeld = false;
    bool m_repairOwed = false;
    int m_batchLimit;
    std::atomic<int> m_writeFailures{0};
    std::atomic<int> m_commandWriteFailures{0};
    std::atomic<int> m_cmdPending{0};
    // Set when the enter-bootloader report is queued: the keyboard leaves
    // its normal mode with it, so nothing queued later is for it.
    std::atomic<bool> m_leavingNormalMode{false};
};
