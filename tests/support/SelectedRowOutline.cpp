#include "support/SelectedRowOutline.h"

#include "support/ContrastRatio.h"
#include "support/RenderedLook.h"

#include <QWidget>

namespace SelectedRowOutline {

double contrast(QWidget* frame, const std::function<void(bool selected)>& select)
{
    const QPoint edge(frame->width() / 2, 0);
    select(true);
    const QColor selected = RenderedLook::image(frame).pixelColor(edge);
    select(false);
    const QColor plain = RenderedLook::image(frame).pixelColor(edge);
    return ContrastRatio::contrast(selected, plain);
}

} // namespace SelectedRowOutline
