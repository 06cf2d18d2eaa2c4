#pragma once

#include "core/lightModeListInfo.h"
#include "sdk/include/orvanesdk_xml.h"

#include <QList>

class QObject;
class lightDealMain;

// What the music-effect tests share: an engine set up for the full grid
// (layout 104, 11 bands of two columns over 30 to 930 Hz), the setting that
// chooses the effect, and whether the effect is on and has the sound.
namespace MusicEngine {

constexpr int kBands = 11;
constexpr int kLayout = 104;
constexpr int kColumnsPerBand = 2;
constexpr int kEffect = 100;

// The centre frequency of a transform bin at 44.1 kHz.
double binFrequency(int bin);
QList<int> filled(int count, int value);
// Every band at 0 but `band`.
QList<int> onlyBand(int band, int level);

// Brightness and speed ranges, and the music set-up.
void setUp(lightDealMain& engine);
// A keyboard setting of the effect at full brightness: top colour (200,
// 100, 0) over the bottom colour (0, 0, 40).
colorInfoData setting(int effect = kEffect);
// The engine records the sound output: the loopback source it made (the
// platform's own or the synthetic one) says so itself.
bool isCapturing(const QObject& engine);
// The music effect runs, whether or not it has the sound: the engine follows
// the default output exactly then.
bool isMusicOn(const QObject& engine);

} // namespace MusicEngine
