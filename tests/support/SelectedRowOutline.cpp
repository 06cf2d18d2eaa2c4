/*
 * Measures how much a row's drawing at the middle of its top edge changes between selected and
 * not. It renders the widget once each way through the caller's select function and gives the
 * contrast ratio of the two pixels.
 */
#include "support/SelectedRowOutline.h"

#include "support/ContrastRatio.h"
#include "support/RenderedLook.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <QWidget>

namespace SelectedRowOutline {

double contrast(QWidget* frame, const std::function<void(bool selected)>& select)
{
    return contrast(frame, frame->rect(), select);
}

double contrast(QWidget* widget, const QRect& row, const std::function<void(bool selected)>& select)
{
    // For a row at (0, 20) sized 100 by 24, the point is (49, 20), since QRect's centre rounds
    // down.
    const QPoint edge(row.center().x(), row.top());
    select(true);
    const QColor selected = RenderedLook::image(widget).pixelColor(edge);
    // Measuring in this order leaves the row unselected afterwards.
    select(false);
    const QColor plain = RenderedLook::image(widget).pixelColor(edge);
    return ContrastRatio::contrast(selected, plain);
}

double contrastInOpenList(QComboBox* box, int entry, int other)
{
    box->showPopup();
    QAbstractItemView* list = box->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }))
        return 0;
    // The list moves its current entry with the pointer.
    const QModelIndex under = list->model()->index(entry, 0);
    const QModelIndex elsewhere = list->model()->index(other, 0);
    // The viewport draws the items, so the rectangle from visualRect is in its coordinates.
    const double ratio = contrast(list->viewport(), list->visualRect(under), [list, under, elsewhere](bool on) {
        list->setCurrentIndex(on ? under : elsewhere);
    });
    box->hidePopup();
    return ratio;
}

} // namespace SelectedRowOutline
