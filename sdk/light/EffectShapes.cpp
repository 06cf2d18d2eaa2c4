/*
 * Computes the colour shapes that effects share. wrap keeps every periodic phase non-negative, and
 * hue maps an angle onto the colour circle. uniform turns a step into the single cell of Static,
 * Breath or Neon. bandIntensity and bandHue turn a band's phase into brightness or hue, over
 * blends two colours, and cell packs a colour and a clamped intensity into a frame cell.
 */
#include "sdk/light/EffectShapes.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// The remainder takes the sign of value, so a negative one is shifted up: wrap(-3, 10) gives -3,
// then 7. A non-positive period gives 0.
long long EffectShapes::wrap(long long value, long long period)
{
    if (period <= 0)
        return 0;
    const long long r = value % period;
    return r < 0 ? r + period : r;
}

lightRgbValue EffectShapes::hue(double degrees)
{
    double h = std::fmod(degrees, 360.0);
    if (h < 0)
        h += 360.0;
    const double sector = h / 60.0;
    // Clamped so that a sector of exactly 6.0 still falls in the last case.
    const int i = std::min(5, static_cast<int>(sector));
    // At 90 degrees: sector 1.5, i 1, rising lround(127.5) = 128, falling 127, giving {127, 255,
    // 0}.
    const int rising = static_cast<int>(std::lround((sector - i) * 255.0));
    const int falling = 255 - rising;
    switch (i) {
    case 0:
        return {255, rising, 0};
    case 1:
        return {falling, 255, 0};
    case 2:
        return {0, 255, rising};
    case 3:
        return {0, falling, 255};
    case 4:
        return {rising, 0, 255};
    default:
        return {255, 0, falling};
    }
}

lightRgbValue EffectShapes::over(const lightRgbValue& top, const lightRgbValue& bottom, int intensity)
{
    const int a = std::clamp(intensity, 0, 255);
    // A rounded integer blend: 255 over 0 at intensity 128 gives (32640 + 127) / 255 = 128.
    auto mix = [a](int t, int b) { return (t * a + b * (255 - a) + 127) / 255; };
    return {mix(top.red, bottom.red), mix(top.green, bottom.green), mix(top.blue, bottom.blue)};
}

lightFrameCell EffectShapes::cell(const lightRgbValue& colour, int intensity, int pressPhase)
{
    lightFrameCell c{};
    c.red = colour.red;
    c.green = colour.green;
    c.blue = colour.blue;
    c.intensity = std::clamp(intensity, 0, 255);
    c.pressPhase = pressPhase;
    return c;
}

lightFrameCell EffectShapes::uniform(Uniform shape, const EffectSetting& setting, long long step)
{
    switch (shape) {
    case Uniform::Static:
        return cell(setting.top, 255);
    case Uniform::Breath: {
        // Dark at the start of each breath, full in its middle; in full colour
        // the hue moves on while the keys are dark.
        const long long p = wrap(step, kBreathPeriod);
        const int level = static_cast<int>(std::lround(127.5 * (1.0 - std::cos(2.0 * kPi * p / kBreathPeriod))));
        const long long breath = step / kBreathPeriod;
        // Integer division counts whole breaths, and each one moves the hue on by 60 degrees.
        const lightRgbValue colour = setting.fullColour ? hue(double(wrap(breath * kBreathHueStep, 360))) : setting.top;
        return cell(colour, level);
    }
    case Uniform::Neon: {
        const long long p = wrap(step, kNeonPeriod);
        if (setting.fullColour)
            return cell(hue(360.0 * double(p) / kNeonPeriod), 255);
        // Top to bottom and back.
        const long long half = kNeonPeriod / 2;
        // p 150 of 216 gives 66, as far back from the bottom colour as p 66.
        const long long towardsBottom = p <= half ? p : kNeonPeriod - p;
        auto mix = [&](int from, int to) { return from + int((to - from) * towardsBottom / half); };
        return cell({mix(setting.top.red, setting.bottom.red), mix(setting.top.green, setting.bottom.green),
                     mix(setting.top.blue, setting.bottom.blue)},
                    255);
    }
    }
    return {};
}

int EffectShapes::bandIntensity(long long phase, int unitsPerKey, int periodKeys)
{
    const long long period = static_cast<long long>(unitsPerKey) * periodKeys;
    const long long p = wrap(phase, period);
    const long long distance = std::min(p, period - p);
    // With 4 units per key over 20 keys, the period is 80 and the half width 16. Phase 8 gives 255
    // - 2040 / 16 = 128.
    const long long halfWidth = static_cast<long long>(unitsPerKey) * std::max(2, periodKeys / 5);
    if (distance >= halfWidth)
        return 0;
    return static_cast<int>(255 - distance * 255 / halfWidth);
}

double EffectShapes::bandHue(long long phase, int unitsPerKey, int periodKeys)
{
    const long long period = static_cast<long long>(unitsPerKey) * periodKeys;
    return 360.0 * double(wrap(phase, period)) / double(period);
}
