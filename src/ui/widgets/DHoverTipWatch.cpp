/*
 * Hides a hover tip whenever its control, any parent of the control, or its window moves or hides,
 * or the control or window is resized, deactivated or changes state. Moves and resizes restart a
 * zero-interval single-shot timer. When it fires, a control still visible under the pointer gets
 * an Enter. The watch is a child of the tip, so it dies with it.
 */
#include "ui/widgets/DHoverTipWatch.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <QWidget>

void DHoverTipWatch::watch(QWidget* tip, QWidget* control)
{
    // One watch per tip: deleting the earlier direct child watch also takes its filters off the
    // old control's widgets.
    delete tip->findChild<DHoverTipWatch*>(QString(), Qt::FindDirectChildrenOnly);
    new DHoverTipWatch(tip, control);
}

DHoverTipWatch::DHoverTipWatch(QWidget* tip, QWidget* control)
    : QObject(tip)
    , m_tip(tip)
    , m_settled(new QTimer(this))
{
    m_settled->setSingleShot(true);
    m_settled->setInterval(0);
    connect(m_settled, &QTimer::timeout, this, &DHoverTipWatch::enterAgainUnderPointer);
    // Climbs from the control and stops after the first window, so m_watched holds the control
    // first and its window last, which the Resize case relies on.
    for (QWidget* widget = control; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        widget->installEventFilter(this);
        m_watched << widget;
    }
}

DHoverTipWatch::~DHoverTipWatch()
{
    // A watched widget may already be gone; QPointer leaves it null then.
    for (const QPointer<QWidget>& widget : qAsConst(m_watched)) {
        if (widget)
            widget->removeEventFilter(this);
    }
}

bool DHoverTipWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
        hideUntilSettled();
        break;
    case QEvent::Hide:
        m_tip->hide();
        break;
    case QEvent::Resize:
    case QEvent::WindowDeactivate:
    case QEvent::WindowStateChange:
        // A parent resized may leave the control where it was; the window
        // resized or left is the end of the hover either way.
        if (watched != m_watched.first() && watched != m_watched.last())
            break;
        if (event->type() == QEvent::WindowDeactivate)
            m_tip->hide();
        else
            hideUntilSettled();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void DHoverTipWatch::hideUntilSettled()
{
    m_tip->hide();
    m_settled->start();
}

void DHoverTipWatch::enterAgainUnderPointer()
{
    QWidget* control = m_watched.value(0);
    // A control that is gone, hidden, or no longer under the pointer gets no Enter.
    if (!control || !control->isVisible() || !control->rect().contains(control->mapFromGlobal(QCursor::pos())))
        return;
    // Posted: the owner replaces the tip, and this watch with it.
    QCoreApplication::postEvent(control, new QEvent(QEvent::Enter));
}
