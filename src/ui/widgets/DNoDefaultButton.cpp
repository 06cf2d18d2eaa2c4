#include "ui/widgets/DNoDefaultButton.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

void DNoDefaultButton::apply(QWidget* window, QAbstractButton* closeCross)
{
    new DNoDefaultButton(window, closeCross);
    closeCross->setFocusPolicy(Qt::NoFocus);
}

DNoDefaultButton::DNoDefaultButton(QWidget* window, QAbstractButton* closeCross)
    : QObject(window)
    , m_window(window)
    , m_closeCross(closeCross)
{
    window->installEventFilter(this);
}

bool DNoDefaultButton::eventFilter(QObject* watched, QEvent* event)
{
    // An Enter reaches the window itself only when no child took it.
    if (watched == m_window && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            return true;
        }
        // A dialog closes on Escape by itself; a plain window closes the way
        // its cross does, which the keyboard no longer reaches.
        if (key == Qt::Key_Escape && !qobject_cast<QDialog*>(m_window)) {
            event->accept();
            m_closeCross->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
