/*
 * Moves the window only sideways: with the screen's centre at x 640 and the control's at 700, it
 * moves 60 left.
 */
#include "support/CentredOnScreen.h"

#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget* control)
{
    QWidget* window = control->window();
    const QRect area = control->screen()->availableGeometry();
    const QPoint centre = control->mapToGlobal(control->rect().center());
    window->move(window->pos() + QPoint(area.center().x() - centre.x(), 0));
}
