#include "ui/widgets/DNoDefaultButton.h"

#include <QDialog>
#include <QKeyEvent>

void DNoDefaultButton::apply(QDialog* dialog)
{
    new DNoDefaultButton(dialog);
}

DNoDefaultButton::DNoDefaultButton(QDialog* dialog)
    : QObject(dialog)
    , m_dialog(dialog)
{
    dialog->installEventFilter(this);
}

bool DNoDefaultButton::eventFilter(QObject* watched, QEvent* event)
{
    // An Enter reaches the dialog itself only when no child took it.
    if (watched == m_dialog && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
