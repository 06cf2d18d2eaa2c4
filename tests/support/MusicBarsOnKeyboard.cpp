/*
 * Plugs a simulated receiver-connected keyboard through OpenedKeyboard, hands its HID interface to
 * the engine and starts the lighting and the light stream, then reads the music bars from the
 * frames the keyboard receives. The destructor undoes these steps in reverse, clearing the
 * engine's interface before the keyboard closes.
 */
#include "support/MusicBarsOnKeyboard.h"

#include "sim/SimulatedKeyboard.h"
#include "support/MusicEngine.h"
#include "support/OpenedKeyboard.h"
#include "support/SimulatorHarness.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include <QDateTime>
#include <QtTest>

#include <cstring>

namespace {

using ReceiverFrame = SimulatedLighting::ReceiverFrame;

// This copies the first kBands entries of the frame's level and intensity arrays, in band order.
MusicBarsOnKeyboard::Bars barsOf(const ReceiverFrame& frame)
{
    MusicBarsOnKeyboard::Bars bars;
    for (int band = 0; band < MusicEngine::kBands; ++band) {
        bars.levels.append(frame.musicLevels[size_t(band)]);
        bars.intensities.append(frame.musicIntensities[size_t(band)]);
    }
    return bars;
}

} // namespace

MusicBarsOnKeyboard::MusicBarsOnKeyboard(lightDealMain& engine)
    : m_engine(engine)
    , m_sim(std::make_unique<SimulatorHarness>())
    , m_opened(std::make_unique<OpenedKeyboard>(*m_sim, "OV84W", 0, true, true))
{
    // If the keyboard failed to open, the engine is left unconfigured, though the destructor still
    // switches its lighting off.
    if (!m_opened->isOpen())
        return;
    // The engine is told an online model reached through the receiver (is24G set).
    hidStructInfoAll info;
    std::strcpy(info.modelName, "OV84W");
    info.isOnline = 1;
    info.is24G = 1;
    engine.setHidDeviceInfo(info);
    engine.setHidInterface(m_opened->hid());
    engine.setLightThreadsRunning(true);
    // Synchronizing is switched on last, once the interface and the threads are in place.
    engine.setLightSynchronize(true);
}

MusicBarsOnKeyboard::~MusicBarsOnKeyboard()
{
    m_engine.setLightSynchronize(false);
    m_engine.setLightThreadsRunning(false);
    m_engine.setHidInterface(nullptr);
    // The keyboard gets 2000 ms to close.
    m_opened->close(2000);
}

bool MusicBarsOnKeyboard::isOpen() const
{
    return m_opened->isOpen();
}

MusicBarsOnKeyboard::Bars MusicBarsOnKeyboard::last() const
{
    const std::vector<ReceiverFrame> frames = m_opened->keyboard()->lighting().receiverFrames();
    return frames.empty() ? Bars() : barsOf(frames.back());
}

MusicBarsOnKeyboard::Bars MusicBarsOnKeyboard::next(int patienceMs) const
{
    // The stamp is the time the frame was made, in milliseconds modulo
    // 65536: one stamped later than now was made after this call.
    const auto now = uint16_t(QDateTime::currentMSecsSinceEpoch() % 65536);
    Bars bars;
    // No frame in time leaves the bars empty, which the caller checks.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const std::vector<ReceiverFrame> frames = m_opened->keyboard()->lighting().receiverFrames();
            if (frames.empty())
                return false;
            const auto later = uint16_t(frames.back().stamp - now);
            // A stamp equal to now does not count as later.
            if (later == 0 || later >= 32768)
                return false;
            // Only the newest frame is examined on each poll.
            bars = barsOf(frames.back());
            return true;
        },
        patienceMs));
    return bars;
}
