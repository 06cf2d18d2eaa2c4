/*
 * Serves QColor::darker results from a 256-slot table, so an RGB colour and factor seen before
 * skip the conversion.
 */
#include "ui/mainwidget/devicePage/lightDeal/DDarkenedColours.h"

#include <QRgba64>

QColor DDarkenedColours::darker(const QColor& colour, int factor)
{
    if (factor == 100)
        return colour;
    if (factor < 100 || colour.spec() != QColor::Rgb)
        return colour.darker(factor);
    const quint64 channels = colour.rgba64();
    const quint64 mixed = (channels ^ (channels >> 29) ^ (quint64(factor) << 40)) * 0x9E3779B97F4A7C15ull;
    // The mixed key's top byte picks the slot; a different colour found there is simply
    // overwritten.
    Kept& kept = m_kept[size_t(mixed >> 56) % kKept];
    if (kept.factor != factor || kept.channels != channels)
        kept = {channels, factor, colour.darker(factor)};
    return kept.darkened;
}
