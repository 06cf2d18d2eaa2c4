#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

// For a window of the program's own frame whose buttons all act at once
// (close, create, delete, upgrade): none of them is what Enter or Space
// stands for until the user chose it. QDialog would press its default
// button, the first of them, for any Enter that the focused field leaves
// alone (a line edit's, a slider's, a radio button's), so Enter that ends
// typing a value closed the whole editor. A focused button still takes its
// own Enter.
class DNoDefaultButton : public QObject
{
    Q_OBJECT

public:
    // Call in the window's constructor; it lasts as long as the window.
    // `closeCross` is the cross of the window's title strip: it is for the
    // mouse, since as the first control it would take the focus as the
    // window opens, and the first Enter or Space would close the window.
    // Escape closes from the keyboard: a dialog by itself, another window
    // by pressing the cross.
    static void apply(QWidget* window, QAbstractButton* closeCross);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DNoDefaultButton(QWidget* window, QAbstractButton* closeCross);

    QWidget* m_window;
    QAbstractButton* m_closeCross;
};
