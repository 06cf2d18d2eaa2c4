#include "ui/mainwidget/devicePage/keyboardView/LitCapImage.h"

#include "ui/mainwidget/devicePage/keyboardView/TintedCoverage.h"

#include <array>
#include <cmath>

void LitCapImage::setShape(const QImage& picture, const QImage& frame, const QRect& inside, qint64 pictureKey)
{
    clear();
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    const QImage coverage = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (coverage.size() != m_picture.size())
        return;
    m_frameCoverage.reserve(size_t(coverage.width()) * size_t(coverage.height()));
    for (int y = 0; y < coverage.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        for (int x = 0; x < coverage.width(); ++x)
            m_frameCoverage.push_back(uint8_t(qAlpha(line[x])));
    }
    m_inside = inside;
    m_pictureKey = pictureKey;
    m_lit = QImage(m_picture.size(), QImage::Format_RGB32);
}

void LitCapImage::clear()
{
    m_picture = QImage();
    m_frameCoverage.clear();
    m_inside = QRect();
    m_pictureKey = 0;
    m_alpha = -1;
    m_shareOf.clear();
    m_shareLevels.clear();
    m_kept.clear();
    m_levelPixels.clear();
    m_lit = QImage();
    m_litValid = false;
}

bool LitCapImage::fits(QSize size, qint64 pictureKey) const
{
    return !m_lit.isNull() && m_lit.size() == size && m_pictureKey == pictureKey;
}

// The fill lays the colour at its opacity a over the inside; the frame then
// lays it at a times its coverage r. A pixel ends as the colour's share k of
// it over the rest of the picture, k = 1 - (1 - a inside) (1 - a r).
void LitCapImage::findShares(int alpha)
{
    m_alpha = alpha;
    const int width = m_picture.width();
    const size_t count = m_frameCoverage.size();
    m_shareOf.assign(count, 0);
    m_kept.assign(count, 0);
    m_shareLevels.clear();
    std::array<int, 256> levelOf;
    levelOf.fill(-1);
    const double a = alpha / 255.0;
    for (size_t i = 0; i < count; ++i) {
        const int x = int(i % size_t(width));
        const int y = int(i / size_t(width));
        const double inside = m_inside.contains(x, y) ? a : 0.0;
        const double frame = a * m_frameCoverage[i] / 255.0;
        const uint share = uint(std::lround(255.0 * (1.0 - (1.0 - inside) * (1.0 - frame))));
        if (levelOf[share] < 0) {
            levelOf[share] = int(m_shareLevels.size());
            m_shareLevels.push_back(share);
        }
        m_shareOf[i] = uint8_t(levelOf[share]);
        const QRgb under = reinterpret_cast<const QRgb*>(m_picture.constScanLine(y))[x];
        m_kept[i] = TintedCoverage::scaled(under, 255 - share);
    }
    m_levelPixels.assign(m_shareLevels.size(), 0);
    m_litValid = false;
}

const QImage& LitCapImage::in(const QColor& colour)
{
    if (m_lit.isNull())
        return m_lit;
    const QRgb rgba = colour.rgba();
    if (m_alpha != qAlpha(rgba))
        findShares(qAlpha(rgba));
    if (m_litValid && rgba == m_litColour)
        return m_lit;
    m_litColour = rgba;
    m_litValid = true;
    const QRgb opaque = rgba | 0xff000000u;
    for (size_t level = 0; level < m_shareLevels.size(); ++level)
        m_levelPixels[level] = TintedCoverage::scaled(opaque, m_shareLevels[level]);
    // The two shares of each channel add up to no more than it can hold, and
    // the alphas to 255: an opaque pixel.
    const int width = m_lit.width();
    size_t i = 0;
    for (int y = 0; y < m_lit.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_lit.scanLine(y));
        for (int x = 0; x < width; ++x, ++i)
            line[x] = m_kept[i] + m_levelPixels[m_shareOf[i]];
    }
    return m_lit;
}
