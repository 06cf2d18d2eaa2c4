#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// A timer on the GUI thread that fires every few milliseconds and keeps the
// longest time between two of its firings: how long the thread was kept from
// its events while the probe ran.
class GuiGapProbe : public QObject
{
public:
    explicit GuiGapProbe(QObject* parent = nullptr);

    void start();
    void stop();
    qint64 longestGapMs() const { return m_longestGapMs; }

private:
    void tick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastMs = 0;
    qint64 m_longestGapMs = 0;
};
