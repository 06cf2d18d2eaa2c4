#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QTimer;
class QWidget;

// Keeps a hover tip (a window of its own, placed over the control it
// explains) to the time the pointer rests on that control. The owner hides
// the tip on the control's Leave, but Qt sends that only once the pointer
// moves again: a window moved, resized or left by the keyboard takes the
// control from under a still pointer and would leave the tip standing where
// the control no longer is. A control that ends up under the still pointer
// again gets no Enter from Qt either, which knows it as under the pointer
// all along: the watch gives it one, so its owner shows the tip again at
// the control's new place.
class DHoverTipWatch : public QObject
{
    Q_OBJECT

public:
    // Call when `tip` is shown for `control`; a watch for another control of
    // the same tip ends. It lasts as long as the tip.
    static void watch(QWidget* tip, QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DHoverTipWatch(QWidget* tip, QWidget* control);
    ~DHoverTipWatch() override;

    // Hides the tip; once the window is laid out at its new place or size,
    // the control still under the pointer is entered again.
    void hideUntilSettled();
    void enterAgainUnderPointer();

    QWidget* m_tip;
    // The control, its parents and its window: any of them moved moves the
    // control.
    QList<QPointer<QWidget>> m_watched;
    // Restarted by every move or resize, so it runs after the last.
    QTimer* m_settled;
};
