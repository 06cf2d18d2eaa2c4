#pragma once

#include <QObject>

class QDialog;

// For an editor dialog whose buttons all act at once (close, create,
// delete): none of them is what Enter stands for. QDialog would press its
// default button, the first of them, for any Enter that the focused field
// leaves alone (a line edit's, a slider's, a radio button's), so Enter that
// ends typing a value closed the whole editor. A focused button still takes
// its own Enter.
class DNoDefaultButton : public QObject
{
    Q_OBJECT

public:
    // Call in the dialog's constructor; it lasts as long as the dialog.
    static void apply(QDialog* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DNoDefaultButton(QDialog* dialog);

    QDialog* m_dialog;
};
