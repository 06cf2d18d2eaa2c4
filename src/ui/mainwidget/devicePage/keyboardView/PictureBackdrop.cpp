/*
 * Keeps a widget's backdrop only when it is fully opaque and exactly the widget's size; the widget
 * then marks itself as painting every pixel, so Qt need not draw what lies beneath it.
 */
#include "ui/mainwidget/devicePage/keyboardView/PictureBackdrop.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>

QPixmap PictureBackdrop::opaqueOrNone(const QImage& picture)
{
    if (picture.isNull())
        return QPixmap();
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        // A single pixel with alpha below 255 rejects the whole picture.
        if (!std::all_of(line, line + argb.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return QPixmap();
    }
    return QPixmap::fromImage(argb.convertToFormat(QImage::Format_RGB32));
}

void PictureBackdrop::set(QWidget& owner, const QPixmap& picture)
{
    const bool covers = !picture.isNull() && picture.size() == owner.size() && !picture.hasAlphaChannel();
    m_picture = covers ? picture : QPixmap();
    // Turned off again whenever the picture does not cover the widget.
    owner.setAttribute(Qt::WA_OpaquePaintEvent, covers);
    owner.update();
}

void PictureBackdrop::drawOn(QPainter& painter) const
{
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
}
