/*
 * Checks each value of a light record read from a profile against what the keyboard offers, and
 * replaces the values that fall outside. Each replacement is warned about once through
 * DWarningOnce, naming the file or "profile". clamped() judges every field against the record as
 * it was read. For direction and full colour it falls back on a default record from
 * DDefaultLightRecord. offeredEffect() turns an effect the keyboard does not offer into -1.
 */
#include "profiles/DLightRecordRange.h"

#include "app/DWarningOnce.h"
#include "app/logCategories.h"
#include "core/DLightEffects.h"
#include "profiles/DDefaultLightRecord.h"

#include <algorithm>

namespace {

constexpr int kByteMaximum = 255;

// A setting is a step of 0 to the maximum and is kept as one more.
int step(int value, int maximum)
{
    // With a known maximum the value is clamped to 1..maximum+1: with maximum 4, 0 becomes 1 and 9
    // becomes 5. A maximum of 0 or less only lifts the value to at least 1.
    return maximum > 0 ? std::clamp(value, 1, maximum + 1) : std::max(value, 1);
}

bool isDirection(int value)
{
    // Valid directions are the indices of DLightEffects::directions(); with four listed, 0 to 3.
    return value >= 0 && value < int(DLightEffects::directions().size());
}

void bringIn(int* value, int within, const char* name, const colorInfoData& record, const char* file)
{
    // An unchanged value returns here without a warning, so only values that are replaced are
    // logged.
    if (*value == within)
        return;
    DWarningOnce::warn(lcLighting, QStringLiteral("%1: light setting of part %2, effect %3: %4 %5 is out of range, "
                                                  "%6 is used")
                                       .arg(QString::fromLocal8Bit(file ? file : "profile"))
                                       .arg(record.lightPart)
                                       .arg(record.ledType)
                                       .arg(QLatin1String(name))
                                       .arg(*value)
                                       .arg(within));
    *value = within;
}

} // namespace

colorInfoData DLightRecordRange::clamped(colorInfoData record, const lightModeListInfo& offered, const char* file)
{
    // fresh is the default record for the same part and effect, and supplies the replacement
    // direction and full-colour flag.
    const colorInfoData fresh = DDefaultLightRecord::make(record.lightPart, record.ledType);
    // read keeps the values as they came, so each check and each warning refers to the original
    // record even after earlier fields were changed.
    const colorInfoData read = record;
    bringIn(&record.ledBrightness, step(read.ledBrightness, offered.brightnessMax), "brightness", read, file);
    bringIn(&record.ledSpeed, step(read.ledSpeed, offered.speedMax), "speed", read, file);
    const struct
    {
        int* value;
        const char* name;
    } bytes[] = {{&record.topRed, "top red"},           {&record.topGreen, "top green"},
                 {&record.topBlue, "top blue"},         {&record.bottomRed, "bottom red"},
                 {&record.bottomGreen, "bottom green"}, {&record.bottomBlue, "bottom blue"},
                 {&record.extraValue, "extra value"}};
    // Each colour and the extra value is clamped to 0..255: 300 becomes 255 and -4 becomes 0.
    for (const auto& byte : bytes)
        bringIn(byte.value, std::clamp(*byte.value, 0, kByteMaximum), byte.name, read, file);
    bringIn(&record.ledDirection, isDirection(read.ledDirection) ? read.ledDirection : fresh.ledDirection, "direction",
            read, file);
    bringIn(&record.fullColor, read.fullColor == 0 || read.fullColor == 1 ? read.fullColor : fresh.fullColor,
            "full colour", read, file);
    return record;
}

int DLightRecordRange::offeredEffect(int part, int effect, const lightModeListInfo& offered, const char* file)
{
    // A negative effect already means none and passes through unchanged, as does any effect
    // isOffered() accepts.
    if (effect < 0 || DLightEffects::isOffered(part, effect, offered))
        return effect;
    DWarningOnce::warn(lcLighting, QStringLiteral("%1: light effect %2 of part %3 is not one the keyboard offers, "
                                                  "none is shown or sent")
                                       .arg(QString::fromLocal8Bit(file ? file : "profile"))
                                       .arg(effect)
                                       .arg(part));
    return -1;
}
