#include "ui/widgets/DHoverTipWatch.h"

#include <QEvent>
#include <QWidget>

void DHoverTipWatch::watch(QWidget* tip, QWidget* control)
{
    delete tip->findChild<DHoverTipWatch*>(QString(), Qt::FindDirectChildrenOnly);
    new DHoverTipWatch(tip, control);
}

DHoverTipWatch::DHoverTipWatch(QWidget* tip, QWidget* control)
    : QObject(tip)
    , m_tip(tip)
{
    for (QWidget* widget = control; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        widget->installEventFilter(this);
        m_watched << widget;
    }
}

DHoverTipWatch::~DHoverTipWatch()
{
    for (const QPointer<QWidget>& widget : qAsConst(m_watched)) {
        if (widget)
            widget->removeEventFilter(this);
    }
}

bool DHoverTipWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Hide:
        m_tip->hide();
        break;
    case QEvent::Resize:
    case QEvent::WindowDeactivate:
    case QEvent::WindowStateChange:
        // A parent resized may leave the control where it was; the window
        // resized or left is the end of the hover either way.
        if (watched == m_watched.first() || watched == m_watched.last())
            m_tip->hide();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
