#pragma once

#include "hid/reports/DReportFrame.h"

#include <QObject>
#include <QTimer>

#include <functional>

class MainHidInterFace;

// Sends one command report and follows it to its write, for a setting the
// keyboard takes without an answer: what the user is told follows what the
// keyboard took, not what was queued. The continuation runs once, later,
// never from inside send(): true once the keyboard took the report; false
// when the write failed, the keyboard went or the deadline passed first.
// It does not run when `context` goes before.
class DCommandWriteWatch : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(bool written)>;

    // A report behind a whole on-board download is still written well
    // within it; the download gives its writes as long.
    static constexpr int kWriteWaitMs = 3000;

    // False when the keyboard's queue refused the report: nothing is sent
    // and the continuation is dropped.
    static bool send(MainHidInterFace* hid, const DReportFrame& report, QObject* context, Done done,
                     int timeoutMs = kWriteWaitMs);

    ~DCommandWriteWatch() override;

private:
    DCommandWriteWatch(QObject* context, Done done);
    static void followWrites(MainHidInterFace* hid);
    void finish(bool written);

    Done m_done;
    quint64 m_ticket = 0;
    QTimer m_deadline;
};
