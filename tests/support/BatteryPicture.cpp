#include "support/BatteryPicture.h"

#include "ui/widgets/BatteryItem.h"

#include <QImage>
#include <QPixmap>

namespace {
// The bar starts at (2, 2) and is 11 pixels high; the text box is the
// inside of the outline, whose last column the bar never reaches.
constexpr int kBarLeft = 2;
constexpr int kBarTop = 2;
constexpr int kBarBottom = 13;
constexpr int kTextRight = 26;
constexpr int kEmptyColumn = 28;
} // namespace

BatteryPicture::BatteryPicture(BatteryItem& battery)
{
    const QImage image = battery.grab().toImage();
    const QRgb bar = image.pixel(kBarLeft, kBarTop);
    fill = QColor::fromRgba(bar);
    // The bar's top and bottom edges lie above and below the text.
    for (int y : {kBarTop, kBarBottom}) {
        for (int x = kBarLeft; x < kEmptyColumn && image.pixel(x, y) == bar; ++x)
            fillWidth = std::max(fillWidth, x - kBarLeft);
    }
    const QRgb empty = image.pixel(kEmptyColumn, (kBarTop + kBarBottom) / 2);
    for (int y = kBarTop + 1; y < kBarBottom && !showsText; ++y) {
        for (int x = kBarLeft; x <= kTextRight && !showsText; ++x)
            showsText = image.pixel(x, y) != bar && image.pixel(x, y) != empty;
    }
}
