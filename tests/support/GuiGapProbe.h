#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

// A timer on the GUI thread that fires every few milliseconds and keeps the
// longest time between two of its firings: how long the thread was kept from
// its events while the probe ran.
//
// On a machine busy with other processes part of a gap is time the thread
// was ready to run but had no CPU. The kernel counts that time per thread,
// so the probe also keeps the longest gap less that part: how long the
// program itself, running or waiting, kept the thread from its events.
class GuiGapProbe : public QObject
{
public:
    explicit GuiGapProbe(QObject* parent = nullptr);
    ~GuiGapProbe() override;

    // On the thread to watch.
    void start();
    void stop();
    qint64 longestGapMs() const { return m_longestGapNs / 1000000; }
    // The whole gap where the kernel does not tell the waits for a CPU.
    qint64 longestHeldMs() const { return m_longestHeldNs / 1000000; }
    // Of the longest hold, the time the thread spent running: the program's
    // own work on it. The rest it spent blocked (a wait of its own, a lock,
    // the system), which holds the window as much.
    qint64 longestHeldRunningMs() const { return m_longestHeldRunningNs / 1000000; }
    // Whether longestHeldMs() could take out the waits for a CPU.
    bool seesWaitsForCpu() const { return m_schedStat >= 0; }
    // The figures for a failure message.
    QString summary() const;

    // What a hold the program's release build must stay under may take in
    // this build: the sanitizers make the program's own work several times
    // slower (the release figure is the benchmarks' business).
    static qint64 allowedHoldMs(qint64 releaseBudgetMs);

private:
    void tick();
    struct CpuTimes
    {
        qint64 runningNs = 0;
        qint64 waitedNs = 0;
    };
    // Nanoseconds the watched thread has spent on a CPU and ready to run
    // without one since it started; the last known counts where the kernel
    // does not say, so the whole gap counts as held then.
    CpuTimes cpuTimes() const;

    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_schedStat = -1;
    qint64 m_lastNs = 0;
    CpuTimes m_last;
    qint64 m_longestGapNs = 0;
    qint64 m_longestHeldNs = 0;
    qint64 m_longestHeldRunningNs = 0;
};
