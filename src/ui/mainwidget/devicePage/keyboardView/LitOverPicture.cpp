/*
 * Makes a lit key cap in one pass over a picture and shape that stay fixed while the colour
 * changes. setShape sorts each pixel into a kind (inside the fill or not, plus how much the frame
 * covers it) and copies the picture. in() gives each kind its share of the colour and adds it to
 * what each pixel keeps of the picture. The kept part depends only on the colour's opacity, so it
 * is rebuilt only when one opacity arrives twice running.
 */
#include "ui/mainwidget/devicePage/keyboardView/LitOverPicture.h"

#include "ui/mainwidget/devicePage/keyboardView/TintedCoverage.h"

#include <array>
#include <cmath>

void LitOverPicture::setShape(const QImage& picture, const QImage& frame, const QRect& inside, qint64 pictureKey)
{
    clear();
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    const QImage coverage = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // On a size mismatch or an empty picture everything stays cleared, m_lit stays null, fits() is
    // false and in() returns the null image.
    if (coverage.size() != opaque.size() || opaque.isNull())
        return;
    const size_t count = size_t(opaque.width()) * size_t(opaque.height());
    m_picture.reserve(count);
    m_kindOf.reserve(count);
    // A kind's key is 256 for inside plus the coverage 0..255, so there are at most 512 kinds and
    // their indices fit uint16_t; an inside pixel half covered by the frame (128) has key 384.
    std::array<int, 512> kindIndex;
    kindIndex.fill(-1);
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* pictureLine = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        const auto* frameLine = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        for (int x = 0; x < opaque.width(); ++x) {
            const bool in = inside.contains(x, y);
            const uint covered = uint(qAlpha(frameLine[x]));
            const size_t key = (in ? 256 : 0) + covered;
            if (kindIndex[key] < 0) {
                kindIndex[key] = int(m_kinds.size());
                m_kinds.push_back({in, covered});
            }
            m_kindOf.push_back(uint16_t(kindIndex[key]));
            m_picture.push_back(pictureLine[x]);
        }
    }
    m_pictureKey = pictureKey;
    // Only allocated here; in() writes its pixels.
    m_lit = QImage(opaque.size(), QImage::Format_RGB32);
}

void LitOverPicture::clear()
{
    m_picture.clear();
    m_kindOf.clear();
    m_kinds.clear();
    m_pictureKey = 0;
    m_shares.clear();
    m_colourShares.clear();
    m_keptAlpha = -1;
    m_lastAlpha = -1;
    m_kept.clear();
    m_lit = QImage();
    m_litValid = false;
}

bool LitOverPicture::fits(QSize size, qint64 pictureKey) const
{
    return !m_lit.isNull() && m_lit.size() == size && m_pictureKey == pictureKey;
}

// The fill lays the colour at its opacity a over the inside; the frame then
// lays it at a times its coverage r. A pixel ends as the colour's share k of
// it over the rest of the picture, k = 1 - (1 - a inside) (1 - a r).
void LitOverPicture::findShares(int alpha)
{
    // With alpha 128, an inside pixel the frame misses gets share 128, an outside pixel under a
    // full frame also gets 128, and an inside pixel under a full frame gets 192.
    const double a = alpha / 255.0;
    m_shares.resize(m_kinds.size());
    for (size_t kind = 0; kind < m_kinds.size(); ++kind) {
        const double inside = m_kinds[kind].inside ? a : 0.0;
        const double frame = a * m_kinds[kind].coverage / 255.0;
        m_shares[kind] = uint(std::lround(255.0 * (1.0 - (1.0 - inside) * (1.0 - frame))));
    }
    m_colourShares.resize(m_kinds.size());
}

void LitOverPicture::keepPictureFor(int alpha)
{
    // Needs m_shares found for this same alpha first; a pixel of share 128 keeps 127/255 of the
    // picture.
    m_keptAlpha = alpha;
    m_kept.resize(m_picture.size());
    for (size_t i = 0; i < m_picture.size(); ++i)
        m_kept[i] = TintedCoverage::scaled(m_picture[i], 255 - m_shares[m_kindOf[i]]);
}

const QImage& LitOverPicture::in(const QColor& colour)
{
    static const QImage none;
    if (m_lit.isNull())
        return none;
    const QRgb rgba = colour.rgba();
    if (m_litValid && rgba == m_litColour)
        return m_lit;
    const int alpha = qAlpha(rgba);
    const bool steady = alpha == m_lastAlpha;
    m_lastAlpha = alpha;
    // The first call with a new opacity returns null and only records it; a second call with that
    // opacity builds the tables, so opacities 100 then 100 give null, then a lit image.
    if (alpha != m_keptAlpha) {
        if (!steady)
            return none;
        findShares(alpha);
        keepPictureFor(alpha);
    }
    m_litColour = rgba;
    m_litValid = true;
    const QRgb opaque = rgba | 0xff000000u;
    for (size_t kind = 0; kind < m_kinds.size(); ++kind)
        m_colourShares[kind] = TintedCoverage::scaled(opaque, m_shares[kind]);

    // The two shares of each channel add up to no more than it can hold, and
    // the alphas to 255: an opaque pixel.
    const QRgb* kept = m_kept.data();
    const uint16_t* kindOf = m_kindOf.data();
    const QRgb* colourShares = m_colourShares.data();
    // RGB32 rows hold 4-byte pixels with no padding, so the image reads as one flat array in the
    // same order as m_kept.
    auto* lit = reinterpret_cast<QRgb*>(m_lit.bits());
    const size_t count = m_kept.size();
    for (size_t i = 0; i < count; ++i)
        lit[i] = kept[i] + colourShares[kindOf[i]];
    return m_lit;
}
