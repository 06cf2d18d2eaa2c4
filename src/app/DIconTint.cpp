/*
 * Recolours icon images and names the resource paths of their recoloured copies. tint paints the
 * whole icon, while tintColoured repaints only the saturated pixels. relativePath feeds
 * builtInPath.
 */
#include "app/DIconTint.h"

#include <QPainter>

namespace DIconTint {

QImage tint(const QImage& icon, const QColor& colour)
{
    QImage image = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // SourceIn keeps each pixel's alpha and replaces its colour with `colour`, so the outline and
    // soft edges stay as they were.
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    painter.end();
    return image;
}

QImage tintColoured(const QImage& picture, const QColor& colour)
{
    // The greys of the pictures drawn this way have a saturation below a
    // quarter; their coloured parts well above it.
    constexpr int kGreySaturation = 64;
    // Non-premultiplied ARGB32, so each scan line holds QRgb values whose colour can be read and
    // rewritten apart from alpha.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgba(line[x]);
            // Saturation is on the 0–255 scale; transparent pixels and greys are left untouched.
            if (pixel.alpha() == 0 || pixel.hsvSaturation() < kGreySaturation)
                continue;
            const qreal brightness = pixel.valueF();
            // Example: a pixel of value 0.5 with colour (1.0, 0.5, 0.0) becomes (0.5, 0.25, 0.0)
            // with its alpha kept.
            QColor shown = QColor::fromRgbF(colour.redF() * brightness, colour.greenF() * brightness,
                                            colour.blueF() * brightness);
            shown.setAlpha(pixel.alpha());
            line[x] = shown.rgba();
        }
    }
    return image;
}

QString relativePath(const QString& resource)
{
    static const QString kImages = QStringLiteral(":/images/");
    // ":/images/ui/a.png" gives "ui/a.png"; a path outside ":/images/" is returned whole.
    return resource.startsWith(kImages) ? resource.mid(kImages.size()) : resource;
}

QString builtInPath(const QString& resource, const QColor& colour)
{
    // HexArgb gives "#aarrggbb" and dropping the '#' leaves the folder name, so opaque red gives
    // ":/themeIcons/ffff0000/<path>".
    return QStringLiteral(":/themeIcons/") + colour.name(QColor::HexArgb).mid(1) + QLatin1Char('/')
           + relativePath(resource);
}

} // namespace DIconTint
