// The engine's music effect: the capture switch and the output-device
// watch, the collection of captured bytes for the analysis, the bars of each
// spectrum and the music frame drawn from them.
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include "app/DDataManager.h"
#include "app/logCategories.h"
#include "core/DLightEffects.h"
#include "sdk/models/ModelCatalogue.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/SpectrumAnalyser.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"

#include <QDebug>
#include <QTimer>

#include <cstdio>

namespace {
constexpr int kMusicBlankAlpha = 128;
constexpr int kKeyCapAlpha = 180;
constexpr QChar kReplacementCharacter(0xFFFD);
// The waits between tries of a failed capture: doubling from the first to
// the last, so a sound server that comes back is followed within seconds
// and one that stays away costs next to nothing.
constexpr int kFirstCaptureRetryMs = 250;
constexpr int kLastCaptureRetryMs = 2000;
} // namespace

void lightDealMain::initMusicRhythm(int layoutNumber, int bandCount, double minHz, double maxHz)
{
    const QString modelName = DDataManager::getInstance()->currentDeviceName();
    m_musicBars.init(layoutNumber, bandCount, minHz, maxHz, ModelCatalogue::instance().find(modelName));
    m_columnsPerBand = m_musicBars.columnsPerBand();
    qCDebug(lcMusic) << "------------- Init [Musical Rhythm] Over ---------------";
}

bool lightDealMain::isMusicChosen() const
{
    return m_keyboardEffectState.effect == DLightEffects::kMusicalRhythm;
}

void lightDealMain::setMusicRhythmRunning(bool on)
{
    m_musicRunning = on;
    if (on) {
        if (m_capture->isRunning() || m_captureRetryTimer->isActive())
            return;
        m_outputDeviceName.clear();
        m_outputWatchTimer->start();
        blankKeyPreview();
        m_analyser->cancelPending();
        m_captureRetryMs = kFirstCaptureRetryMs;
        startMusicCapture();
        return;
    }
    // Both timers go with the effect, whether or not the capture ever ran.
    m_outputWatchTimer->stop();
    m_captureRetryTimer->stop();
    tellMusicSoundMissing(false);
    if (m_capture->isRunning()) {
        m_capture->stopCapture();
        m_analyser->cancelPending();
        blankKeyPreview();
    }
}

void lightDealMain::startMusicCapture()
{
    if (m_capture->startCapture() < 0)
        onMusicCaptureFailed();
}

// The bars drop rather than freeze on the last spectrum, and the capture is
// tried again for as long as the effect is chosen.
void lightDealMain::onMusicCaptureFailed()
{
    if (!m_musicRunning)
        return;
    // Otherwise the chosen effect would just stay dark, with nothing to say why.
    tellMusicSoundMissing(true);
    m_analyser->cancelPending();
    // The next capture is analysed from its first full block on.
    m_capture->restartBlocks();
    m_lastSpectrum = FrequencySpectrum();
    m_musicBars.setSpectrum(m_lastSpectrum, m_keyFrame);
    m_captureRetryTimer->start(m_captureRetryMs);
    m_captureRetryMs = qMin(2 * m_captureRetryMs, kLastCaptureRetryMs);
}

void lightDealMain::tellMusicSoundMissing(bool missing)
{
    if (missing == m_musicSoundMissing)
        return;
    m_musicSoundMissing = missing;
    emit sigMusicSoundMissing(missing);
}

void lightDealMain::onMusicCaptureRetry()
{
    if (m_musicRunning && !m_capture->isRunning()) {
        m_outputDeviceName.clear();
        startMusicCapture();
    }
}

void lightDealMain::blankKeyPreview()
{
    m_keyColors.fill(QColor(0, 0, 0, kMusicBlankAlpha));
}

// The sound server names the default output; a name beginning with the
// replacement character is one it could not decode and is not compared.
void lightDealMain::onAudioOutputDevListChanging()
{
    if (!m_capture->isRunning())
        return;
    const QString name = m_capture->currentOutputName();
    if (name.isEmpty() || name.startsWith(kReplacementCharacter))
        return;
    if (!m_outputDeviceName.isEmpty() && name != m_outputDeviceName) {
        m_capture->stopCapture();
        m_analyser->cancelPending();
        // A capture that cannot start on the new output is tried again like any other.
        startMusicCapture();
    }
    m_outputDeviceName = name;
}

void lightDealMain::onSendCaptureAudioData(QByteArray data)
{
    if (!m_musicRunning)
        return;
    // Sound arrives: the next failure starts its tries from the shortest wait.
    m_captureRetryMs = kFirstCaptureRetryMs;
    tellMusicSoundMissing(false);
    // The analysis reads the front of the block, in place.
    m_analyser->calculate(data, m_analysisFormat);
    qCDebug(lcMusic)
        << "-------------------------*** onSendCaptureAudioData [Runing Deal] ***-------------------------";
}

void lightDealMain::onSpectrumChanged(FrequencySpectrum spectrum)
{
    if (!m_musicRunning)
        return;
    m_lastSpectrum = spectrum;
    m_musicBars.setSpectrum(m_lastSpectrum, m_keyFrame);
}

void lightDealMain::prepareMusicColors()
{
    const lightEffectState& state = m_keyboardEffectState;
    const QColor top(state.topRed, state.topGreen, state.topBlue);
    for (int row = 0; row < DKeyGrid::kRows; ++row) {
        for (int column = 0; column < DKeyGrid::kColumns; ++column) {
            const QColor colour = state.isFullColor ? m_musicBars.bandColour(column) : top;
            m_keyFrame[size_t(row)][size_t(column)]
                = lightFrameCell{colour.red(), colour.green(), colour.blue(), 0, 0, 0, 0, 0, 0, 0, 0};
            m_keyColors[size_t(row * DKeyGrid::kColumns + column)]
                = QColor(colour.red(), colour.green(), colour.blue());
            if (keyboardButCustom* cap = m_keyCapGrid[size_t(row)][size_t(column)])
                cap->setLightColor(QColor(colour.red(), colour.green(), colour.blue(), kKeyCapAlpha));
        }
    }
}

void lightDealMain::renderMusicFrame()
{
    const lightEffectState& state = m_keyboardEffectState;
    const QColor bottom(state.bottomRed, state.bottomGreen, state.bottomBlue);
    m_musicBars.renderFrame(m_keyFrame, bottom, keyboardFactor(), &m_keyColors, &m_columnLevels, &m_columnIntensities);
}
