#include "support/SliderPicture.h"

#include "ui/widgets/sliderCustomWidget.h"

#include <QImage>

namespace {
bool opaque(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 255;
}
} // namespace

SliderPicture::SliderPicture(sliderCustomWidget& slider)
{
    QImage image(slider.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    slider.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());

    // Pixels covered whole come from the track and the marks alone (the
    // glow never covers one whole). The marks stand on the track and reach
    // down into its upper half, so the lowest such row is the track's alone,
    // and the first one crosses only the marks when there are any: the track
    // itself covers two rows whole.
    int markRow = -1;
    int trackRow = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (opaque(image, x, y)) {
                if (markRow < 0)
                    markRow = y;
                trackRow = y;
                break;
            }
        }
    }
    if (trackRow < 0)
        return;
    for (int x = 0; x < image.width(); ++x) {
        if (opaque(image, x, trackRow))
            trackEnd = x;
    }
    if (markRow >= trackRow - 1)
        return;
    for (int x = 0; x < image.width(); ++x) {
        if (!opaque(image, x, markRow))
            continue;
        const int first = x;
        while (x + 1 < image.width() && opaque(image, x + 1, markRow))
            ++x;
        // A mark centred on column edge t covers columns t - 1 and t whole.
        ticks.append((first + x + 1) / 2);
    }
}
