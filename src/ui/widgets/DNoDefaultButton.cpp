#include "ui/widgets/DNoDefaultButton.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

void DNoDefaultButton::apply(QWidget* window, QAbstractButton* closeCross)
{
    new DNoDefaultButton(window);
    closeCross->setFocusPolicy(Qt::NoFocus);
}

DNoDefaultButton::DNoDefaultButton(QWidget* window)
    : QObject(window)
    , m_window(window)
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
    }
    return QObject::eventFilter(watched, event);
}
