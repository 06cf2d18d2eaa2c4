#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdint>
#include <vector>

// A key cap lit in one colour over the picture beneath it: the picture, the
// inside filled in the colour and the frame drawn in it, as painting them
// one over the other would leave the cap, made in one pass. The picture and
// the shape stay from frame to frame of an effect and only the colour
// changes, so what each pixel keeps of the picture is found once (for the
// colour's opacity, which the lighting keeps), and a new colour only adds
// its share to each pixel.
class LitCapImage
{
public:
    // `picture`: what lies beneath the cap, opaque; `frame`: the frame drawn
    // in white on a transparent canvas of the same size; `inside`: the part
    // the fill covers.
    void setShape(const QImage& picture, const QImage& frame, const QRect& inside, qint64 pictureKey);
    void clear();
    bool fits(QSize size, qint64 pictureKey) const;

    const QImage& in(const QColor& colour);

private:
    void findShares(int alpha);

    QImage m_picture;
    std::vector<uint8_t> m_frameCoverage;
    QRect m_inside;
    qint64 m_pictureKey = 0;

    // For the colour's opacity the shares were found for: each pixel's
    // share of the colour (as an index into m_shareLevels) and what it keeps
    // of the picture.
    int m_alpha = -1;
    std::vector<uint8_t> m_shareOf;
    std::vector<uint> m_shareLevels;
    std::vector<QRgb> m_kept;
    std::vector<QRgb> m_levelPixels;

    QImage m_lit;
    QRgb m_litColour = 0;
    bool m_litValid = false;
};
