#include "support/SelectedRowOutline.h"

#include "support/ContrastRatio.h"
#include "support/RenderedLook.h"

#include <QWidget>

namespace SelectedRowOutline {

double contrast(QWidget* frame, const std::function<void(bool selected)>& select)
{
    return contrast(frame, frame->rect(), select);
}

double contrast(QWidget* widget, const QRect& row, const std::function<void(bool selected)>& select)
{
    const QPoint edge(row.center().x(), row.top());
    select(true);
    const QColor selected = RenderedLook::image(widget).pixelColor(edge);
    select(false);
    const QColor plain = RenderedLook::image(widget).pixelColor(edge);
    return ContrastRatio::contrast(selected, plain);
}

} // namespace SelectedRowOutline
