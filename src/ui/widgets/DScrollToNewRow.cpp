/*
 * Scrolls a just-added row into view one event-loop turn later; the call is dropped if the row,
 * the area or the list has been deleted by then.
 */
#include "ui/widgets/DScrollToNewRow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

void DScrollToNewRow::afterLayout(QScrollArea* area, QLayout* list, QWidget* row)
{
    QPointer<QScrollArea> guardedArea(area);
    QPointer<QLayout> guardedList(list);
    QTimer::singleShot(0, row, [guardedArea, guardedList, row] {
        if (!guardedArea || !guardedList)
            return;
        guardedList->activate();
        // This is sent, not posted, so the area resizes its widget before ensureWidgetVisible
        // measures where the row is.
        QEvent relayout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(guardedArea, &relayout);
        guardedArea->ensureWidgetVisible(row, 0, 0);
    });
}
