#include "ui/widgets/MySlider.h"

#include "app/logCategories.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

static_assert(MySlider::kPressAcceptedEvent == QEvent::User + 1, "the pages listen for QEvent::User + 1");

MySlider::MySlider(QWidget* parent)
    : QSlider(parent)
{
}

void MySlider::setPressTolerance(int left, int right)
{
    m_pressToleranceLeft = left;
    m_pressToleranceRight = right;
}

void MySlider::mousePressEvent(QMouseEvent* event)
{
    // A range of 0 has nowhere to put a handle but the start; don't divide by it.
    const int handle = maximum() > 0 ? (width() / maximum()) * value() : 0;
    const int x = event->pos().x();
    qCDebug(lcUi) << "--------------- currentPosX:" << handle << " currentX:" << x << " width():" << width()
                  << " maximum():" << maximum();
    if (x < handle - m_pressToleranceLeft || x > handle + m_pressToleranceRight) {
        qCDebug(lcUi) << "--------------- return ---------------";
        return;
    }
    qCDebug(lcUi) << "--------------- goon ---------------";
    const int before = value();
    QSlider::mousePressEvent(event);
    setValue(before);
    if (QWidget* owner = parentWidget()) {
        QEvent accepted(static_cast<QEvent::Type>(kPressAcceptedEvent));
        QCoreApplication::sendEvent(owner, &accepted);
    }
}

void MySlider::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void MySlider::keyPressEvent(QKeyEvent* event)
{
    const int before = value();
    QSlider::keyPressEvent(event);
    if (value() != before)
        m_keyStepsPending = true;
}

void MySlider::keyReleaseEvent(QKeyEvent* event)
{
    QSlider::keyReleaseEvent(event);
    // A held key repeats its steps; the value is taken once, when it is let
    // go, as a drag's is.
    if (!event->isAutoRepeat())
        endKeySteps();
}

void MySlider::focusOutEvent(QFocusEvent* event)
{
    // The key may be let go elsewhere: what it moved must still be taken.
    endKeySteps();
    QSlider::focusOutEvent(event);
}

void MySlider::endKeySteps()
{
    if (!m_keyStepsPending)
        return;
    m_keyStepsPending = false;
    emit sliderReleased();
}
