/*
 * Provides the arithmetic behind the travel bar. setLevelCount splits a height into equal segments
 * with a fixed gap and lists each boundary's y, which is the top of segments 1 to count-1. Levels
 * map to those boundaries, any y snaps to the nearest one, and a colour ramp darkens the live
 * segments. The boundary lookups index the list directly, so setLevelCount must have produced at
 * least one boundary first.
 */
#include "ui/mainwidget/devicePage/triggerSetting/DTravelScale.h"

#include <algorithm>

QColor DTravelScale::Gradient::colorAt(int index) const
{
    int rgb[3];
    for (int c = 0; c < 3; ++c)
        rgb[c] = std::clamp(base[c] - index * step[c], 0, 255);
    return QColor(rgb[0], rgb[1], rgb[2]);
}

void DTravelScale::setLevelCount(int count, int height)
{
    m_levelCount = count;
    m_boundaries.clear();
    if (count < 1) {
        m_segmentHeight = 0;
        return;
    }
    // Example: height 400 and count 10 give 38 px segments, a 40 px step and nine boundaries at
    // 45, 85 … 365.
    m_segmentHeight = height / count - m_gap;
    for (int k = 1; k < count; ++k)
        m_boundaries.append(kTopInset + k * step());
}

int DTravelScale::clampLevel(int level) const
{
    return std::clamp(level, 1, std::max(1, m_levelCount - 1));
}

int DTravelScale::boundaryY(int level) const
{
    return m_boundaries.at(clampLevel(level) - 1);
}

DTravelScale::Snap DTravelScale::snap(int y) const
{
    const int last = m_boundaries.size();
    if (y <= m_boundaries.first())
        return {1, m_boundaries.first()};
    if (y >= m_boundaries.last())
        return {last, m_boundaries.last()};
    int k = 1;
    while (m_boundaries.at(k - 1) <= y)
        ++k;
    const int below = m_boundaries.at(k - 1);
    const int above = m_boundaries.at(k - 2);
    // Example: y 100 between 85 and 125 snaps to level 2 at 85; y 105 is equally far from both and
    // goes to level 3 at 125.
    if (y - above < below - y)
        return {k - 1, above};
    return {k, below};
}

DTravelScale::Gradient DTravelScale::gradient(const QColor& live, int levelCount)
{
    Gradient g{{live.red(), live.green(), live.blue()}, {0, 0, 0}};
    for (int c = 0; c < 3; ++c) {
        const int half = g.base[c] / 2;
        // Example: accent (0, 200, 100) with 10 levels gives steps 0, 10 and 5, so segment 9 is
        // (0, 110, 55); a component whose half is not above the count never darkens.
        g.step[c] = levelCount > 0 && half > levelCount ? half / levelCount : 0;
    }
    return g;
}
