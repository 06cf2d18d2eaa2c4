#include "profiles/DLightRecordRange.h"

#include <algorithm>

namespace {

constexpr int kColourMaximum = 255;

// A setting is a step of 0 to the maximum and is kept as one more.
int step(int value, int maximum)
{
    return maximum > 0 ? std::clamp(value, 1, maximum + 1) : std::max(value, 1);
}

} // namespace

colorInfoData DLightRecordRange::clamped(colorInfoData record, const lightModeListInfo& offered)
{
    record.ledBrightness = step(record.ledBrightness, offered.brightnessMax);
    record.ledSpeed = step(record.ledSpeed, offered.speedMax);
    for (int* colour : {&record.topRed, &record.topGreen, &record.topBlue, &record.bottomRed, &record.bottomGreen,
                        &record.bottomBlue})
        *colour = std::clamp(*colour, 0, kColourMaximum);
    return record;
}
