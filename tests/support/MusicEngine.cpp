/*
 * Helpers shared by the music tests: band level lists, the bin-to-frequency rule, engine set-up,
 * the effect setting, and checks that read the engine's loopback source and output-watch timer.
 */
#include "support/MusicEngine.h"

#include "platform/include/SoundLoopbackSource.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include <QTimer>

namespace MusicEngine {

double binFrequency(int bin)
{
    // For example, bin 10 gives 441000 / 4096, about 107.67 Hz.
    return bin * 44100 / 4096.0;
}

QList<int> filled(int count, int value)
{
    QList<int> list;
    for (int i = 0; i < count; ++i)
        list.append(value);
    return list;
}

QList<int> onlyBand(int band, int level)
{
    QList<int> levels = filled(kBands, 0);
    levels[band] = level;
    return levels;
}

void setUp(lightDealMain& engine)
{
    lightModeListInfo capability;
    capability.lightTypeList = {0, 1, 2};
    capability.speedMax = 4;
    capability.brightnessMax = 4;
    // The same ranges are given for both capability arguments.
    engine.setLightCapability(capability, capability);
    // kBands bands are spread over 30 to 930 Hz on layout kLayout.
    engine.initMusicRhythm(kLayout, kBands, 30.0, 930.0);
}

colorInfoData setting(int effect)
{
    colorInfoData info{};
    info.ledType = effect;
    info.ledBrightness = 5; // full: no darkening
    info.ledSpeed = 3;
    info.topRed = 200;
    info.topGreen = 100;
    info.bottomBlue = 40;
    return info;
}

bool isCapturing(const QObject& engine)
{
    const auto* source = engine.findChild<SoundLoopbackSource*>();
    // With no loopback source, the answer is false.
    return source && source->isRunning();
}

bool isMusicOn(const QObject& engine)
{
    const auto* watch = engine.findChild<QTimer*>(QStringLiteral("musicOutputWatch"));
    // A missing timer reads as off.
    return watch && watch->isActive();
}

} // namespace MusicEngine
