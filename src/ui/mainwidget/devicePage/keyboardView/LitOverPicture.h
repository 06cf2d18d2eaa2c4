#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdint>
#include <vector>

// A shape lit in one colour over the picture beneath it (a key cap: its
// inside filled and its frame drawn in the colour), as painting them one
// over the other would leave it, made in one pass. The picture and the
// shape stay from frame to frame of an effect and only the colour changes:
// what each pixel keeps of the picture is found once while the colour's
// opacity stays, and a new colour only adds its share to each pixel.
class LitOverPicture
{
public:
    // `picture`: what lies beneath, opaque; `frame`: the frame drawn in
    // white on a transparent canvas of the same size; `inside`: the part
    // the fill covers.
    void setShape(const QImage& picture, const QImage& frame, const QRect& inside, qint64 pictureKey);
    void clear();
    bool fits(QSize size, qint64 pictureKey) const;

    // The shape lit in `colour`, kept until the next call; or a null image
    // when the colour's opacity has just changed. Made for an opacity that
    // stays (the keys' lighting keeps one), it would cost more than painting
    // the layers for one that changes at every frame, as some effects'
    // does: then the caller paints them.
    const QImage& in(const QColor& colour);

private:
    void findShares(int alpha);
    void keepPictureFor(int alpha);

    // The picture's pixels, and which kind each pixel is: inside or not,
    // and how much of it the frame covers. A shape has few kinds (its
    // antialiased edge) and many pixels.
    struct Kind
    {
        bool inside;
        uint coverage;
    };
    std::vector<QRgb> m_picture;
    std::vector<uint16_t> m_kindOf;
    std::vector<Kind> m_kinds;
    qint64 m_pictureKey = 0;

    // Each kind's share of the colour (out of 255) at the opacity it was
    // found for, and that share of the colour itself.
    std::vector<uint> m_shares;
    std::vector<QRgb> m_colourShares;

    // What each pixel keeps of the picture, found for an opacity seen twice
    // in a row.
    int m_keptAlpha = -1;
    int m_lastAlpha = -1;
    std::vector<QRgb> m_kept;

    QImage m_lit;
    QRgb m_litColour = 0;
    bool m_litValid = false;
};
