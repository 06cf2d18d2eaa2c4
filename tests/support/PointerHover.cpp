/*
 * Sends synthetic Enter and Leave events straight to a widget; sendEvent delivers them
 * synchronously, so hover handling finishes before the call returns.
 */
#include "support/PointerHover.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

void pointerEnters(QWidget* widget)
{
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &enter);
}

void pointerLeaves(QWidget* widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}
