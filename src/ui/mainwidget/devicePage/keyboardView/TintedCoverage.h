#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

#include <vector>

// A shape whose colour changes at every frame of an effect but whose outline
// does not (a key cap's frame, a side LED's glow). It is drawn once in white
// and kept as the pixels it covers and how much of each; a colour is then
// laid on by scaling those pixels, which costs a fraction of stroking or
// filling the shape again with antialiasing.
class TintedCoverage
{
public:
    // A transparent canvas of `size` (device-independent pixels) at `ratio`
    // for the shape to be drawn on in opaque white.
    static QImage whiteCanvas(QSize size, qreal ratio);

    // Takes the shape from a canvas it was drawn on: each pixel's alpha is
    // how much of it the shape covers, as the raster engine's antialiasing
    // (or a gradient from transparent to white) left it.
    void setShape(const QImage& white);
    void clear();
    bool fits(QSize size, qreal ratio) const;

    // The shape in `colour`, as painting it in that colour would have left
    // it; kept until the next call.
    const QImage& in(const QColor& colour);

    // A premultiplied pixel scaled by coverage / 255, as the raster engine
    // scales a colour by the coverage of an antialiased edge.
    static QRgb scaled(QRgb pixel, uint coverage)
    {
        uint redBlue = (pixel & 0xff00ff) * coverage;
        redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
        uint alphaGreen = ((pixel >> 8) & 0xff00ff) * coverage;
        alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
        return alphaGreen | redBlue;
    }

private:
    // A shape has few distinct coverages (its antialiased edge, a gradient's
    // steps) and many pixels: each coverage is scaled once per colour and the
    // pixels take theirs from that table.
    struct CoveredPixel
    {
        int offset;
        int level;
    };
    std::vector<CoveredPixel> m_covered;
    std::vector<uint> m_levels;
    std::vector<QRgb> m_levelPixels;
    QImage m_tinted;
    QRgb m_tintedColour = 0;
};
