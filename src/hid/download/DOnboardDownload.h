#pragma once

#include "hid/download/DOnboardDownloadPlan.h"
#include "hid/reports/DReportFrame.h"
#include "sdk/include/orvanesdk_xml.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVector>

class MainHidInterFace;

// Writes the selected keyboard's key maps, macros and advanced keys into
// its own memory. Key-map and advanced-key reports are queued at once,
// macro reports stop-and-wait on the keyboard's 0x19 acknowledgements; a
// failed attempt is repeated once. The GUI thread never waits for the
// keyboard: every pause and acknowledgement wait is a timer of this object,
// and the end comes as finished(). Light frames sent again to mend the
// keyboard's LEDs wait until the download is over.
class DOnboardDownload : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        Successful,
        Failed,
        // Nothing was sent: the configuration does not fit the keyboard.
        Refused,
    };

    static constexpr int kAckWaitMs = 100;
    static constexpr int kMaxSends = 4; // once and three resends
    static constexpr int kMaxAttempts = 2;
    static constexpr int kWriteWaitMs = 3000;

    explicit DOnboardDownload(QObject* parent = nullptr);
    ~DOnboardDownload() override;

    // May be null (no keyboard selected); followed if it is destroyed.
    void setHidInterface(MainHidInterFace* hidInterface);
    // The keyboard written, as the device list shows it: its path and name.
    void setKeyboard(const QString& path, const QString& name);

    // usages: the HID usage of every key cap in key-list order.
    // seniorKeyPath: the advanced-key file, read for magnetic keyboards.
    // False when a download is already running: this one does not start
    // and gets no finished() of its own. Otherwise finished() follows, never
    // from inside this call.
    bool start(const QString& profileFolder, const QVector<int>& usages, bool magnetic,
               const QByteArray& seniorKeyPath);

    // The toast text for the last outcome.
    QString message() const { return m_message; }
    // The same, for a page that shows the keyboard at shownPath (empty when
    // it shows none): the user may have chosen another keyboard while this
    // one was written, or it may have gone, and a result must not read as if
    // it were about whatever is shown now, so then it names the keyboard
    // written.
    QString messageFor(const QString& shownPath) const;
    // From start() until finished() has been emitted.
    bool isRunning() const { return m_running; }
    int attemptsMade() const { return m_attempts; }
    int downloadStatus() const { return m_downloadStatus; }
    // Whether a running download writes through this interface: its
    // keyboard's acknowledgements count, whichever keyboard is selected
    // meanwhile.
    bool isWritingTo(const MainHidInterFace* hidInterface) const;

signals:
    void finished(DOnboardDownload::Outcome outcome);

public slots:
    // Every 0x19 report of the keyboard: the last macro report arrived.
    void onRuningOnboard0x19Cmd();
    // A state report with a download status; kept, not decisive.
    void onRuningOnboardDownloadStatus(int statusNun);

private:
    enum class Attempt { Succeeded, Failed, Refused };
    // What the sequence waits for between two of its steps.
    enum class Waiting { Nothing, Pause, Acknowledgement, Writes };

    void loadSeniorKeys(const QByteArray& path);
    void beginAttempt();
    void resetAttempt();
    void sendSteps();
    void awaitAcknowledgement();
    void onAckWaitOver();
    void awaitWrites();
    bool writesSettled() const;
    void onWritesSettledOrLate();
    void endAttempt(Attempt result);
    void endDownload(Attempt result);
    bool queue(const DReportFrame& report);
    bool interfaceOpen() const;

    QPointer<MainHidInterFace> m_hid;
    // The interface whose light-frame repairs wait for this download.
    QPointer<MainHidInterFace> m_repairsHeldOn;
    QMap<int, seniorKeyInfoStu> m_seniorKeyMap;
    QString m_profileFolder;
    QString m_keyboardPath;
    QString m_keyboardName;
    QVector<int> m_usages;
    bool m_magnetic = false;

    QVector<DOnboardDownloadPlan::Step> m_steps;
    int m_nextStep = 0;
    Waiting m_waiting = Waiting::Nothing;
    QTimer m_waitTimer; // pause, acknowledgement or write deadline
    QTimer m_writePoll;
    int m_sends = 0;
    int m_failuresBefore = 0;

    DReportFrame m_lastMacroReport;
    bool m_macroAcked = true;
    bool m_macroDownloadOk = true;
    bool m_macroSent = false;
    bool m_reportRefused = false;
    int m_downloadStatus = -1;
    int m_attempts = 0;
    bool m_running = false;
    QString m_message;
};

Q_DECLARE_METATYPE(DOnboardDownload::Outcome)
