/*
 * Keeps an antialiased white shape as a list of covered pixels and a table of distinct coverage
 * levels. in() scales the colour once per level and writes only the covered pixels into a canvas
 * filled transparent once in setShape. The result is cached until the premultiplied colour
 * changes.
 */
#include "ui/mainwidget/devicePage/keyboardView/TintedCoverage.h"

#include <array>

namespace {

QSize inPixels(QSize size, qreal ratio)
{
    // toSize rounds, so fits() compares against the same rounded pixel size that whiteCanvas made.
    return (QSizeF(size) * ratio).toSize();
}

} // namespace

QImage TintedCoverage::whiteCanvas(QSize size, qreal ratio)
{
    QImage canvas(inPixels(size, ratio), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    return canvas;
}

void TintedCoverage::setShape(const QImage& white)
{
    const QImage shape = white.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_covered.clear();
    m_levels.clear();
    std::array<int, 256> levelOf;
    levelOf.fill(-1);
    const int width = shape.width();
    for (int y = 0; y < shape.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shape.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const int coverage = qAlpha(line[x]);
            // Uncovered pixels are never written and stay transparent.
            if (coverage == 0)
                continue;
            if (levelOf[size_t(coverage)] < 0) {
                levelOf[size_t(coverage)] = int(m_levels.size());
                m_levels.push_back(uint(coverage));
            }
            // Flat offsets hold because 32-bit pixels leave rows unpadded.
            m_covered.push_back({y * width + x, levelOf[size_t(coverage)]});
        }
    }
    m_levelPixels.resize(m_levels.size());
    // Pixels the shape does not touch stay transparent whatever the colour.
    m_tinted = QImage(shape.size(), QImage::Format_ARGB32_Premultiplied);
    m_tinted.setDevicePixelRatio(white.devicePixelRatio());
    m_tinted.fill(Qt::transparent);
    // A fully transparent colour premultiplies to 0 and matches this value, and the freshly filled
    // canvas is already what that colour would give.
    m_tintedColour = 0;
}

void TintedCoverage::clear()
{
    m_covered.clear();
    m_levels.clear();
    m_levelPixels.clear();
    m_tinted = QImage();
    m_tintedColour = 0;
}

bool TintedCoverage::fits(QSize size, qreal ratio) const
{
    return !m_tinted.isNull() && m_tinted.size() == inPixels(size, ratio) && m_tinted.devicePixelRatio() == ratio;
}

const QImage& TintedCoverage::in(const QColor& colour)
{
    // scaled works on premultiplied pixels, so the colour is premultiplied first.
    const QRgb premultiplied = qPremultiply(colour.rgba());
    if (premultiplied == m_tintedColour || m_tinted.isNull())
        return m_tinted;
    m_tintedColour = premultiplied;
    for (size_t level = 0; level < m_levels.size(); ++level)
        m_levelPixels[level] = scaled(premultiplied, m_levels[level]);
    auto* tinted = reinterpret_cast<QRgb*>(m_tinted.bits());
    for (const CoveredPixel& pixel : m_covered)
        tinted[pixel.offset] = m_levelPixels[size_t(pixel.level)];
    return m_tinted;
}
