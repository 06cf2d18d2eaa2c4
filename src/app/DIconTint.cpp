#include "app/DIconTint.h"

#include <QPainter>

namespace DIconTint {

QImage tint(const QImage& icon, const QColor& colour)
{
    QImage image = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    painter.end();
    return image;
}

QString relativePath(const QString& resource)
{
    static const QString kImages = QStringLiteral(":/images/");
    return resource.startsWith(kImages) ? resource.mid(kImages.size()) : resource;
}

QString builtInPath(const QString& resource, const QColor& colour)
{
    return QStringLiteral(":/themeIcons/") + colour.name(QColor::HexArgb).mid(1) + QLatin1Char('/')
           + relativePath(resource);
}

} // namespace DIconTint
