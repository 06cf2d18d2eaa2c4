/*
 * Drives the keyboard and side-bar lighting on the GUI thread. A ticker thread's queued beat
 * reaches renderFrame, which asks the step clock how many generator steps are due for each part,
 * runs the library's generator through them and colours only the last frame, through
 * plain-function callbacks and the lightEngine pointer, into m_keyColors and m_sideColors.
 * publishFrame compares these with the last published frame, streams them to the keyboard (USB
 * only on change, the receiver link at every beat) and recolours the preview caps. Settings
 * changes call frameNow for an immediate frame, and updateBeat keeps the ticker running only while
 * frames move or the receiver needs them.
 */
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include "app/DDataManager.h"
#include "app/logCategories.h"
#include "core/DLightEffects.h"
#include "hid/MainHidInterFace.h"
#include "hid/reports/DCustomLightReport.h"
#include "hid/reports/DLightStreamReport.h"
#include "profiles/DLightRecordRange.h"
#include "sdk/models/ModelCatalogue.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/SpectrumAnalyser.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/audioFormatUtils.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/DLightFrameColouring.h"
#include "ui/mainwidget/devicePage/lightDeal/DLightTickInterval.h"
#include "ui/mainwidget/devicePage/lightDeal/sendLightUpdataThread.h"

#include <QDateTime>
#include <QDebug>
#include <QEvent>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <algorithm>

namespace {
// The device record carries four support values; the generator's fifth one
// has no source in it, so it gets a fixed 0.
constexpr int kSupportValue4 = 0;
constexpr int kOutputWatchMs = 1000;
// Every 3 s the keep-alive timer resends the synchronize command and repeats the last stream
// frame.
constexpr int kSyncKeepAliveMs = 3000;
// The receiver frame carries this many music bands: their levels first, then their intensities.
constexpr int kMusicBands = 11;
// Effect ids with receiver data of their own: kSideCollision is a side-bar id, kAutoRipple and
// kSpeedRespond are keyboard ids.
constexpr int kAutoRipple = 14;
constexpr int kSideCollision = 3;

constexpr int kSpeedRespond = 12;

using Colouring = DLightFrameColouring;

// The colouring operation of each effect id; ids not here leave the colours
// as they were.
struct ColouringOperation
{
    int id;
    // Called on the engine through this->*operation once the id matches.
    void (lightDealMain::*operation)();
};

} // namespace

// The library's frame callbacks are plain functions, so they reach the engine through this
// pointer: set by each constructor, and cleared by the destructor only while it still names that
// engine.
lightDealMain* lightEngine = nullptr;

void keyboardFrameCallback(const lightFrameCell* frame)
{
    // With no engine set the frame is dropped.
    if (lightEngine)
        lightEngine->onKeyboardFrame(frame);
}

void sideFrameCallback(const lightFrameCell* frame)
{
    if (lightEngine)
        lightEngine->onSideFrame(frame);
}

namespace {
// The frames of the steps a beat passes over: only its last is coloured.
void passedFrame(const lightFrameCell*) { }
} // namespace

lightDealMain::lightDealMain(QObject* parent)
    : QObject(parent)
    , m_syncTimer(new QTimer(this))
    , m_frameBeat(new sendLightUpdataThread(this))
    , m_capture(new DSoundCardAudioCapture(this))
    , m_analyser(new SpectrumAnalyser(this))
    , m_outputWatchTimer(new QTimer(this))
    , m_captureRetryTimer(new QTimer(this))
{
    // Construction makes this engine the callbacks' target, replacing any earlier one.
    lightEngine = this;
    // Counted again once setHidDeviceInfo gives the model name.
    m_sideLedCount = sideLedCount();
    m_syncTimer->setObjectName(QStringLiteral("lightSyncKeepAlive"));
    m_syncTimer->setInterval(kSyncKeepAliveMs);
    // Both slots share the timeout and run in connection order: the synchronize command goes out
    // before the frame is repeated.
    connect(m_syncTimer, &QTimer::timeout, this, &lightDealMain::onSendLightSynchronize0x17Cmd);
    connect(m_syncTimer, &QTimer::timeout, this, &lightDealMain::repeatStreamFrame);
    // Default step intervals until refreshEffectState derives them from each part's speed.
    m_stepClock.setInterval(DLightStepClock::Keyboard, DLightTickInterval::kKeyboardDefaultMs);
    m_stepClock.setInterval(DLightStepClock::Side, DLightTickInterval::kSideDefaultMs);
    // The beat is emitted from its own thread and queued to the GUI thread,
    // where all the work runs.
    connect(m_frameBeat, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, this,
            &lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid);

    // The analysis format is fixed once, at construction.
    m_analysisFormat = analysisAudioFormat();
    connect(m_capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, this, &lightDealMain::onSendCaptureAudioData);
    connect(m_analyser, SIGNAL(spectrumChanged(FrequencySpectrum)), this, SLOT(onSpectrumChanged(FrequencySpectrum)));
    m_outputWatchTimer->setInterval(kOutputWatchMs);
    connect(m_outputWatchTimer, &QTimer::timeout, this, &lightDealMain::onAudioOutputDevListChanging);
    connect(m_capture, &DSoundCardAudioCapture::captureFailed, this, &lightDealMain::onMusicCaptureFailed);
    m_outputWatchTimer->setObjectName(QStringLiteral("musicOutputWatch"));
    m_captureRetryTimer->setObjectName(QStringLiteral("musicCaptureRetry"));
    m_captureRetryTimer->setSingleShot(true);
    connect(m_captureRetryTimer, &QTimer::timeout, this, &lightDealMain::onMusicCaptureRetry);
}

lightDealMain::~lightDealMain()
{
    // The program keeps its engine; one that goes (tests) ends its threads
    // and is no longer the callbacks' target.
    m_syncTimer->stop();
    // The ticker's thread is stopped and waited for before the engine's members are destroyed.
    m_frameBeat->stopAndWait();
    if (lightEngine == this)
        lightEngine = nullptr;
}

void lightDealMain::setHidDeviceInfo(hidStructInfoAll info)
{
    m_hidInfo = info;
    // Looked up once per keyboard rather than at every frame of the stream.
    m_sideLedCount = sideLedCount();
}

void lightDealMain::setHidInterface(MainHidInterFace* hidInterface)
{
    m_hidInterface = hidInterface;
}

void lightDealMain::setLightCapability(lightCapabilityInfo keyboard, lightCapabilityInfo side)
{
    // A side part that offers no effects counts as no side bar, which silences every side path
    // below.
    m_hasSideLight = !side.lightTypeList.isEmpty();
    m_keyboardSpeedMax = keyboard.speedMax;
    m_sideSpeedMax = side.speedMax;
    // Each part's brightness levels and step come from its own maximum and later give its
    // darkening factor.
    m_keyboardBrightnessLevels = Colouring::brightnessLevels(keyboard.brightnessMax);
    m_keyboardBrightnessStep = Colouring::brightnessStep(keyboard.brightnessMax);
    m_sideBrightnessLevels = Colouring::brightnessLevels(side.brightnessMax);
    m_sideBrightnessStep = Colouring::brightnessStep(side.brightnessMax);
    // Moved only after speedMax and brightnessMax were read above.
    m_keyboardModes = std::move(keyboard);
    m_sideModes = std::move(side);
}

void lightDealMain::loadProfileLight()
{
    clearAllColors();
    DDataManager* data = DDataManager::getInstance();
    m_profileIndex = data->currentProfileIndex();
    data->copyCurrentProfilePath(m_profilePath.data());
    const QByteArray index = QByteArray::number(m_profileIndex);
    for (int part : {DLightEffects::kKeyboardPart, DLightEffects::kSidePart}) {
        const lightModeListInfo& offered = part == DLightEffects::kKeyboardPart ? m_keyboardModes : m_sideModes;
        // The profile's stored effect is checked against what the part offers; a negative result
        // leaves that part's colours and state as they were.
        const int effect = DLightRecordRange::offeredEffect(
            part, COrvaneXML_SelectProFileMouseLightTypeUsingIndex(m_profilePath.data(), index.constData(), part),
            offered, m_profilePath.data());
        if (effect < 0)
            continue;
        colorInfoData record{};
        // A record that cannot be read also leaves the part unchanged.
        if (!COrvaneXML_SelectProfileColorDataInfo(m_profilePath.data(), index.constData(), part, effect, &record))
            continue;
        // Values are clamped to the offered ranges before they reach the state or the device.
        record = DLightRecordRange::clamped(record, offered, m_profilePath.data());
        (part == DLightEffects::kKeyboardPart ? m_keyboardColorInfo : m_sideColorInfo) = record;
        refreshEffectState(part);
    }
    pushKeyboardColorInfo();
    if (!m_hasSideLight)
        return;
    // The flags follow the side buttons' order, and their count is the segment count
    // pushSideColorInfo sends.
    m_sideValidFlags.clear();
    for (const sideLightButtonCustom* segment : qAsConst(m_sideLightButtons))
        m_sideValidFlags.push_back(segment->validStatus());
    pushSideColorInfo();
}

void lightDealMain::setLightThreadsRunning(bool running)
{
    if (running)
        startLightThreads();
    else
        stopLightThreads();
}

void lightDealMain::startLightThreads()
{
    // Only a start after a stop restarts the step clocks and forces a full publish; a repeated
    // start leaves the effects where they are.
    const bool wasRunning = m_keyTickerRunning;
    m_lightingStopped = false;
    // The stopped flag is cleared first, so refreshEffectState also keeps music running from now
    // on.
    if (isMusicChosen())
        setMusicRhythmRunning(true);
    m_keyTickerRunning = true;
    m_sideTickerRunning = true;
    if (!wasRunning) {
        const int64_t now = DLightStepClock::nowNs();
        m_stepClock.restart(DLightStepClock::Keyboard, now);
        m_stepClock.restart(DLightStepClock::Side, now);
        m_framePublished = false;
    }
    frameNow();
}

void lightDealMain::stopLightThreads()
{
    m_keyTickerRunning = false;
    m_sideTickerRunning = false;
    // The beat stops unless receiver frames still need it; if they do, publishFrame keeps sending
    // the last colours while the generators are no longer stepped.
    updateBeat();
    // Nothing shows or sends the bars any more: the sound server is let go.
    m_lightingStopped = true;
    setMusicRhythmRunning(false);
}

void lightDealMain::setUiUpdateEnabled(bool enabled)
{
    // A repeat of the current state is ignored.
    if (enabled == m_uiUpdateEnabled)
        return;
    m_uiUpdateEnabled = enabled;
    // The caps kept what they showed last, or nothing: they take the frame
    // now rather than at the next change.
    if (enabled) {
        onDviceUpdateAllKeyColorUI();
        onDviceUpdateAllSideLightColorUI();
    }
}

void lightDealMain::setKeyboardColorInfo(colorInfoData info)
{
    m_keyboardColorInfo = info;
    refreshEffectState(0);
    // The whole record goes to the library, where keyboardColorInfoChanged only reports a change.
    pushKeyboardColorInfo();
    // The generator starts the effect again at its first step.
    m_stepClock.restart(DLightStepClock::Keyboard, DLightStepClock::nowNs());
    showCustomColoursNow();
    frameNow();
}

void lightDealMain::keyboardColorInfoChanged(colorInfoData info)
{
    // A change of speed or colour under the same effect keeps the step clock; only a new effect id
    // restarts it.
    const int effectBefore = m_keyboardEffectState.effect;
    m_keyboardColorInfo = info;
    // The previous colours are dropped; a still effect gets its new ones in the frame made below.
    clearKeyColors();
    refreshEffectState(0);
    COrvaneHid_SetKeyboardColorInfoDataStuHaveChanged(info);
    // Another effect starts at its first step, as a new setting does.
    if (m_keyboardEffectState.effect != effectBefore)
        m_stepClock.restart(DLightStepClock::Keyboard, DLightStepClock::nowNs());
    showCustomColoursNow();
    frameNow();
}

// The side bar's counterpart of setKeyboardColorInfo, without painted colours.
void lightDealMain::setSideColorInfo(colorInfoData info)
{
    m_sideColorInfo = info;
    refreshEffectState(1);
    pushSideColorInfo();
    m_stepClock.restart(DLightStepClock::Side, DLightStepClock::nowNs());
    frameNow();
}

void lightDealMain::sideColorInfoChanged(colorInfoData info)
{
    const int effectBefore = m_sideEffectState.effect;
    m_sideColorInfo = info;
    clearSideColors();
    refreshEffectState(1);
    COrvaneHid_SetSideColorInfoDataStuHaveChanged(info);
    if (m_sideEffectState.effect != effectBefore)
        m_stepClock.restart(DLightStepClock::Side, DLightStepClock::nowNs());
    frameNow();
}

void lightDealMain::refreshEffectState(int part)
{
    // Part 0 is the keyboard and part 1 the side bar; any other part does nothing, and part 1 does
    // nothing without a side bar.
    if (part == 0) {
        m_keyboardEffectState = lightEffectState::fromColorInfo(m_keyboardColorInfo);
        m_stepClock.setInterval(DLightStepClock::Keyboard,
                                DLightTickInterval::keyboard(m_keyboardSpeedMax, m_keyboardColorInfo.ledSpeed));
        // Switching to music prepares its colours and runs the rhythm unless lighting is stopped;
        // any other effect stops it.
        if (isMusicChosen()) {
            prepareMusicColors();
            setMusicRhythmRunning(!m_lightingStopped);
        } else {
            setMusicRhythmRunning(false);
        }
        return;
    }
    if (part == 1 && m_hasSideLight) {
        m_sideEffectState = lightEffectState::fromColorInfo(m_sideColorInfo);
        m_stepClock.setInterval(DLightStepClock::Side,
                                DLightTickInterval::side(m_sideSpeedMax, m_sideColorInfo.ledSpeed));
    }
}

void lightDealMain::pushKeyboardColorInfo()
{
    COrvaneHid_SetKeyboardColorInfoDataStu(m_keyboardColorInfo, kSupportValue4, m_hidInfo.modelName, m_hasSideLight);
}

void lightDealMain::pushSideColorInfo()
{
    COrvaneHid_SetSideColorInfoDataStu(m_sideColorInfo, int(m_sideValidFlags.size()), m_sideValidFlags);
}

void lightDealMain::clearAllColors()
{
    clearKeyColors();
    clearSideColors();
}

void lightDealMain::clearKeyColors()
{
    // Every key goes opaque black.
    m_keyColors.fill(QColor(0, 0, 0));
}

void lightDealMain::clearSideColors()
{
    m_sideColors.fill(QColor(0, 0, 0));
}

void lightDealMain::writeCustomLightColors(int mode, int index)
{
    QVector<QColor> colours;
    colours.reserve(DKeyGrid::kRows * DKeyGrid::kColumns);
    for (int row = 0; row < DKeyGrid::kRows; ++row) {
        for (int column = 0; column < DKeyGrid::kColumns; ++column) {
            // A missing cap, or one without a valid backup colour, counts as black, so the grid
            // and the upload stay full size.
            const keyboardButCustom* cap = m_keyCapGrid[size_t(row)][size_t(column)];
            QColor colour = cap ? cap->lightColorBackup() : QColor();
            if (!colour.isValid())
                colour = Qt::black;
            lightFrameCell& cell = m_keyFrame[row][column];
            cell.red = colour.red();
            cell.green = colour.green();
            cell.blue = colour.blue();
            // Full intensity with no fade or press, so the frame cell holds exactly the painted
            // colour.
            cell.intensity = 255;
            cell.fadeMode = 0;
            cell.pressPhase = 0;
            colours.append(colour);
        }
    }
    showCustomColoursNow();
    // Under another effect the colours wait in the frame grid for Custom.
    if (m_keyboardEffectState.effect == DLightEffects::kCustom)
        frameNow();
    // Over USB the light stream carries these colours; the receiver link has
    // no stream, so the keyboard keeps them itself.
    const bool upload = m_hidInfo.is24G == 1 && (mode == 0 || (mode == 1 && index == -1));
    if (!upload)
        return;
    if (!m_hidInterface) {
        qCDebug(lcLighting) << "USB serial port [Write custom-Led] Failed ... no keyboard interface";
        return;
    }
    // The row-major list is split into packets, each sent to the engine's custom slot in order; a
    // failed packet is logged and the rest still go.
    const QVector<QByteArray> packets = DCustomLightReport::packetPayloads(colours);
    for (int packet = 0; packet < packets.size(); ++packet)
        sendCustomLedReport(kEngineCustomSlot, packet, packets[packet]);
}

void lightDealMain::sendCustomLedReport(int slot, int packet, const QByteArray& bytes)
{
    if (!m_hidInterface || m_hidInterface->queueCmdReport(DCustomLightReport::build(slot, packet, bytes)) < 0)
        qCDebug(lcLighting) << "USB serial port [Write custom-Led] Failed ...";
}

void lightDealMain::setInteractLightsPoint(int indexX, int indexY)
{
    // Presses are kept only for the receiver link, whose frames carry them.
    if (m_hidInfo.is24G != 1)
        return;
    m_interactX = indexX;
    m_interactY = indexY;
    // The ripple colour is read at the press, so the frame carries the colour current then.
    m_rippleColor = COrvaneHid_GetCurrentRippleLightColor();
}

void lightDealMain::onDviceUpdateAllKeyColor(int steps)
{
    // The music effect draws its own frames: one per due step, and none when steps is 0.
    if (m_keyboardColorInfo.ledType == DLightEffects::kMusicalRhythm) {
        for (int step = 0; step < steps; ++step)
            renderMusicFrame();
        return;
    }
    if (steps <= 0)
        return;
    // Example: 3 steps run the generator twice with passedFrame and once with the real callback,
    // so only the last step is coloured.
    for (int step = 1; step < steps; ++step)
        COrvaneHid_keyboardLightColorRuning(passedFrame);
    COrvaneHid_keyboardLightColorRuning(keyboardFrameCallback);
}

void lightDealMain::onDviceUpdateAllSideLightColor(int steps)
{
    if (steps <= 0)
        return;
    for (int step = 1; step < steps; ++step)
        COrvaneHid_sideLightColorRuning(passedFrame);
    COrvaneHid_sideLightColorRuning(sideFrameCallback);
}

void lightDealMain::setKeyCapGrid(const KeyCapGrid& grid)
{
    m_keyCapGrid = grid;
    // Filters on the previously watched cap and window come off before new ones go in, so no
    // widget is filtered twice.
    for (QWidget* watched : {m_previewWatched.data(), m_previewWindow.data()}) {
        if (watched)
            watched->removeEventFilter(this);
    }
    m_previewWatched = nullptr;
    m_previewWindow = nullptr;
    for (const auto& row : m_keyCapGrid) {
        for (keyboardButCustom* cap : row) {
            // The first non-null cap stands for the whole preview; a grid without caps leaves
            // nothing watched.
            if (!cap)
                continue;
            // A cap is shown again with any of its ancestors; a window
            // restored from minimised says so only to itself.
            m_previewWatched = cap;
            m_previewWindow = cap->window();
            cap->installEventFilter(this);
            m_previewWindow->installEventFilter(this);
            return;
        }
    }
}

bool lightDealMain::eventFilter(QObject* watched, QEvent* event)
{
    // Events of other objects, and events while the preview stays hidden, only pass through.
    const bool previewWidget = watched == m_previewWatched.data() || watched == m_previewWindow.data();
    if (previewWidget && (event->type() == QEvent::Show || event->type() == QEvent::WindowStateChange)
        && isPreviewShown()) {
        onDviceUpdateAllKeyColorUI();
        onDviceUpdateAllSideLightColorUI();
    }
    // The event is never consumed.
    return QObject::eventFilter(watched, event);
}

bool lightDealMain::isPreviewShown() const
{
    for (const auto& row : m_keyCapGrid) {
        for (const keyboardButCustom* cap : row) {
            // Only the first cap found decides; a grid without caps counts as not shown.
            if (cap)
                return cap->isVisible() && !cap->window()->isMinimized();
        }
    }
    return false;
}

// A hidden preview is not recoloured: it takes the frame when it is shown
// again (eventFilter).
void lightDealMain::onDviceUpdateAllKeyColorUI()
{
    // Without a running key ticker, with updates off, or with the preview hidden or minimised, the
    // caps keep their colours.
    if (!m_keyTickerRunning || !m_uiUpdateEnabled || !isPreviewShown())
        return;
    for (int row = 0; row < DKeyGrid::kRows; ++row) {
        for (int column = 0; column < DKeyGrid::kColumns; ++column) {
            // m_keyColors is row-major, at row * kColumns + column, like the frame grid.
            if (keyboardButCustom* cap = m_keyCapGrid[size_t(row)][size_t(column)])
                cap->setLightColor(m_keyColors[size_t(row * DKeyGrid::kColumns + column)]);
        }
    }
}

void lightDealMain::onDviceUpdateAllSideLightColorUI()
{
    if (!m_sideTickerRunning || !m_hasSideLight || !m_uiUpdateEnabled || !isPreviewShown())
        return;
    // Buttons past kMaxSideLights get no colour; colours follow the buttons' order.
    const int count = std::min(int(m_sideLightButtons.size()), kMaxSideLights);
    for (int k = 0; k < count; ++k)
        m_sideLightButtons[k]->setLightColor(m_sideColors[size_t(k)]);
}

void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid()
{
    // The ticker is told first, so its next tick may be queued while this frame is made.
    m_frameBeat->tickTaken();
    renderFrame(false);
    // A frame that has turned still stops the beat here.
    updateBeat();
}

void lightDealMain::renderFrame(bool changed)
{
    const int64_t now = DLightStepClock::nowNs();
    // A frame made for a change is a step of its own, due or not: the
    // generator takes a new setting with its next step.
    const int least = changed ? 1 : 0;
    // Example: a settings change with no step due still runs one step; a beat with none due runs
    // zero, which leaves the colours as they were.
    if (m_keyTickerRunning)
        onDviceUpdateAllKeyColor(std::max(least, m_stepClock.take(DLightStepClock::Keyboard, now)));
    if (m_sideTickerRunning)
        onDviceUpdateAllSideLightColor(std::max(least, m_stepClock.take(DLightStepClock::Side, now)));
    // Published even when neither part was stepped, so receiver frames and caps still follow.
    publishFrame();
}

void lightDealMain::publishFrame()
{
    // The first publish after a fresh start or a new sync always counts as a change.
    const bool changed
        = !m_framePublished || m_keyColors != m_publishedKeyColors || m_sideColors != m_publishedSideColors;
    if (changed) {
        m_publishedKeyColors = m_keyColors;
        m_publishedSideColors = m_sideColors;
        m_framePublished = true;
    }
    // The keyboard first: the I/O thread writes while the caps take their
    // colours.
    if (m_lightSyncOn) {
        // 0 is the USB stream, sent only on change while the keep-alive repeats it; 1 is the
        // receiver link, sent at every call.
        if (m_hidInfo.is24G == 0) {
            if (changed)
                sendUsbLightStream();
        } else if (m_hidInfo.is24G == 1) {
            send24GLightFrame();
        }
    }
    // The caps repaint only for a changed frame.
    if (changed) {
        onDviceUpdateAllKeyColorUI();
        onDviceUpdateAllSideLightColorUI();
    }
}

void lightDealMain::frameNow()
{
    // Nothing is rendered when no part ticks and no stream wants a frame, but the beat is still
    // brought up to date.
    if (m_keyTickerRunning || m_sideTickerRunning || m_lightSyncOn)
        renderFrame(true);
    updateBeat();
}

// Static and Custom keys and a Static or dark side bar give the same frame
// at every step.
bool lightDealMain::framesMove() const
{
    const int keys = m_keyboardEffectState.effect;
    const bool keysStill = keys == DLightEffects::kStatic || keys == DLightEffects::kCustom;
    const int side = m_sideEffectState.effect;
    // Without a side bar the side part counts as still; Static keys under a side effect other than
    // Static or close still move.
    const bool sideStill = !m_hasSideLight || side == DLightEffects::kStatic || side == DLightEffects::kSideClose;
    return !keysStill || !sideStill;
}

// A frame behind the receiver carries a time and key presses, so it goes at
// every beat, moving or not.
void lightDealMain::updateBeat()
{
    const bool receiverFrames = m_lightSyncOn && m_hidInfo.is24G == 1;
    // Example: Static keys with a breathing side bar and tickers on keep the beat; on USB with
    // both parts still, it stops.
    const bool beat = receiverFrames || ((m_keyTickerRunning || m_sideTickerRunning) && framesMove());
    if (beat && !m_frameBeat->running())
        m_frameBeat->startTicking();
    else if (!beat && m_frameBeat->running())
        m_frameBeat->setRunning(false);
}

void lightDealMain::setLightSynchronize(bool on)
{
    // Kept by the engine's own flag rather than by whether the stream
    // ticker's thread still runs: a stop followed at once by a start (another
    // keyboard selected) must switch the new keyboard on.
    if (on == m_lightSyncOn)
        return;
    if (on) {
        // Without an interface the flag stays off, so a later call tries again.
        if (!m_hidInterface) {
            qCDebug(lcLighting) << "USB serial port [ Into Light Synchronous ] Failed ... no keyboard interface";
            return;
        }
        m_hidInterface->setStreamEnabled(true);
        m_lightSyncOn = true;
        // The command goes out at once; the keep-alive timer then repeats it.
        onSendLightSynchronize0x17Cmd();
        m_syncTimer->start();
        // The keyboard gets the frame it shows from now on at once, changed
        // or not.
        m_framePublished = false;
        frameNow();
        return;
    }
    // Switching off needs no interface.
    if (m_hidInterface)
        m_hidInterface->setStreamEnabled(false);
    m_syncTimer->stop();
    // The flag falls before the command is sent, so the command carries the off state; updateBeat
    // may then stop the beat.
    m_lightSyncOn = false;
    updateBeat();
    onSendLightSynchronize0x17Cmd();
}

void lightDealMain::onSendLightSynchronize0x17Cmd()
{
    if (!m_hidInterface)
        return;
    // A negative queueing result is a failure, only logged.
    if (m_hidInterface->queueCmdReport(DLightStreamReport::synchronize(m_lightSyncOn)) < 0)
        qCDebug(lcLighting) << "USB serial port [ Into Light Synchronous ] Failed ...";
}

// Unchanged frames are not streamed, and a still effect stops the beat: a
// report lost on the way, or a keyboard that blanked its LEDs, would leave
// it wrong until the next change.
void lightDealMain::repeatStreamFrame()
{
    // Only for the USB stream, and only once something has been published.
    if (m_lightSyncOn && m_hidInfo.is24G == 0 && m_framePublished && m_hidInterface)
        m_hidInterface->repeatStreamFrame();
}

int lightDealMain::sideLedCount() const
{
    const ModelInfo* model = ModelCatalogue::instance().find(QString::fromLatin1(m_hidInfo.modelName));
    // An unknown model takes the count of a default ModelInfo.
    return model ? model->streamSideLedCount() : ModelInfo().streamSideLedCount();
}

void lightDealMain::sendUsbLightStream()
{
    // A call made while a frame is still going out is dropped.
    if (m_usbStreamBusy)
        return;
    m_usbStreamBusy = true;
    sendUsbStreamPart(DLightStreamReport::kKeyPart, m_keyColors.data(), DKeyGrid::kKeyCount, DKeyGrid::kKeyCount);
    // The side part always goes, as long as the model's side bar, so the
    // keyboard takes the frame whole; LEDs past the picture's go black.
    sendUsbStreamPart(DLightStreamReport::kSidePart, m_sideColors.data(), kMaxSideLights, m_sideLedCount);
    m_usbStreamBusy = false;
}

// At every beat of the stream: each packet's bytes are made in place and
// lent to the report, nothing is copied or allocated on the way.
void lightDealMain::sendUsbStreamPart(int part, const QColor* colours, int known, int leds)
{
    // Three bytes per LED for one packet; the next packet reuses the buffer.
    uint8_t bytes[DLightStreamReport::kLedsPerPacket * 3];
    for (int packet = 0; packet < DLightStreamReport::packetCount(leds); ++packet) {
        const int size = DLightStreamReport::packetBytes(colours, known, leds, packet, bytes);
        // fromRawData wraps the buffer without copying, so these bytes hold only until the next
        // packet overwrites them.
        sendUsbStreamReport(part, packet, QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), size));
    }
}

void lightDealMain::sendUsbStreamReport(int part, int packet, const QByteArray& bytes)
{
    // A re-entered report is dropped, and nothing goes once sync is off, even mid-frame.
    if (m_usbReportBusy || !m_lightSyncOn)
        return;
    m_usbReportBusy = true;
    if (m_hidInterface && m_hidInterface->queueStreamReport(DLightStreamReport::streamPacket(part, packet, bytes)) < 0)
        qCDebug(lcLighting) << "USB serial port [Write keyboard Color] Failed ... USB";
    m_usbReportBusy = false;
}

void lightDealMain::send24GLightFrame()
{
    // The stamp is derived from the wall-clock milliseconds at sending.
    const uint16_t stamp = DLightStreamReport::stamp(QDateTime::currentMSecsSinceEpoch());
    const QVector<int> keyData = keyboardFrameData();
    // A keyboard without a side bar sends side effect -1.
    const int sideEffect = m_hasSideLight ? m_sideColorInfo.ledType : -1;
    const DReportFrame report
        = DLightStreamReport::receiverFrame(stamp, m_keyboardColorInfo.ledType, keyData, sideEffect, sideFrameData());
    if (m_hidInterface && m_hidInterface->queueCmdReport(report) < 0)
        qCDebug(lcLighting) << "USB serial port [Write keyboard Color] Failed ... 2.4G";
}

QVector<int> lightDealMain::keyboardFrameData()
{
    switch (m_keyboardColorInfo.ledType) {
    case DLightEffects::kMusicalRhythm:
        return musicFrameData();
    case 0: // Static
    case 1: // Breath
    case 3: // Neon
    {
        // These effects send only the colour of the grid's first key.
        const QColor first = m_keyColors[0];
        return {first.red(), first.green(), first.blue()};
    }
    case 6: // Reactive
    case 7: // Aurora
    case 8: // Ripple
    case 11: // Cross
    case 16: // Fireworks
    {
        // -1 in either coordinate means no press is waiting.
        if (m_interactX == -1 || m_interactY == -1)
            return {};
        // One key press is sent once.
        const QVector<int> press{m_interactX, m_interactY, m_rippleColor.red, m_rippleColor.green, m_rippleColor.blue};
        m_interactX = -1;
        m_interactY = -1;
        return press;
    }
    case kSpeedRespond:
        if (!m_speedRespondLit)
            return {};
        return {m_speedRespondLevel, m_speedRespondIntensity};
    case kAutoRipple: {
        // Sent only while the first cell's flag is 1; the configuration comes from the library
        // whole.
        if (m_keyFrame[0][0].autoRippleFlag != 1)
            return {};
        const autoRippleLightConfig config = COrvaneHid_GetCurrentAutoRippleLightConfig();
        return QVector<int>(std::begin(config.values), std::end(config.values));
    }
    default:
        return {};
    }
}

// Per band the level and the intensity of its last column: levels from
// byte 5, intensities from byte 16.
QVector<int> lightDealMain::musicFrameData() const
{
    QVector<int> data(2 * kMusicBands, 0);
    int lastColumn = -1;
    // Example with widths 1,1,1,2,2,2,2,2,1,1,1: the last columns are 0,1,2,4,6,8,10,12,13,14,15,
    // and band 3 puts its level at 3 and its intensity at 14. A zero width, or a column past the
    // lists, ends the loop and leaves the rest 0.
    for (int band = 0; band < kMusicBands && band < m_columnsPerBand.size(); ++band) {
        if (m_columnsPerBand[band] <= 0)
            break;
        lastColumn += m_columnsPerBand[band];
        if (lastColumn >= m_columnLevels.size() || lastColumn >= m_columnIntensities.size())
            break;
        data[band] = m_columnLevels[lastColumn];
        data[kMusicBands + band] = m_columnIntensities[lastColumn];
    }
    return data;
}

QVector<int> lightDealMain::sideFrameData() const
{
    switch (m_sideColorInfo.ledType) {
    case 0: // Static
    case 1: // Breath
    case 4: // Neon
    case DLightEffects::kSideClose: {
        // The first side colour stands for the whole bar.
        const QColor first = m_sideColors[0];
        return {first.red(), first.green(), first.blue()};
    }
    case kSideCollision: {
        // Collision positions come from the library's current run.
        const sideCollisionInfo collision = COrvaneHid_GetSideCollisionLightRuningConfig();
        return {collision.positionA, collision.positionB, collision.meetingPoint, collision.meeting,
                collision.segmentCount};
    }
    default:
        return {};
    }
}

int lightDealMain::keyboardFactor() const
{
    // Brightness becomes a darkening factor from the part's levels and step; 100 leaves colours
    // unchanged.
    return Colouring::darkeningFactor(m_keyboardBrightnessLevels, m_keyboardBrightnessStep,
                                      m_keyboardEffectState.brightness);
}

int lightDealMain::sideFactor() const
{
    return Colouring::darkeningFactor(m_sideBrightnessLevels, m_sideBrightnessStep, m_sideEffectState.brightness);
}

void lightDealMain::onKeyboardFrame(const lightFrameCell* frame)
{
    // Custom keeps the painted colours in m_keyFrame: the generator's frame is not copied over
    // them.
    if (m_keyboardEffectState.effect == DLightEffects::kCustom) {
        colourCustomFrame();
        return;
    }
    // kKeyCount cells are written from the first row's data onward, which fills the grid only
    // while its rows lie end to end.
    std::copy(frame, frame + DKeyGrid::kKeyCount, m_keyFrame[0].data());
    static constexpr std::array<ColouringOperation, 15> kOperations{{
        {0, &lightDealMain::colorStatic},
        {1, &lightDealMain::colorBreath},
        {2, &lightDealMain::colorWave},
        {3, &lightDealMain::colorNeon},
        {4, &lightDealMain::colorRadar},
        {5, &lightDealMain::colorSnake},
        {6, &lightDealMain::colorReactive},
        {7, &lightDealMain::colorAurora},
        {8, &lightDealMain::colorRipple},
        {9, &lightDealMain::colorTwinkle},
        {11, &lightDealMain::colorCross},
        {kSpeedRespond, &lightDealMain::colorSpeedRespond},
        {14, &lightDealMain::colorAutoRipple},
        {15, &lightDealMain::colorStriation},
        {16, &lightDealMain::colorFireworks},
    }};
    // Ids 10 and 13, and any id outside the table, leave the key colours as they were.
    const int effect = m_keyboardColorInfo.ledType;
    for (const ColouringOperation& row : kOperations) {
        if (row.id == effect) {
            (this->*row.operation)();
            return;
        }
    }
}

void lightDealMain::onSideFrame(const lightFrameCell* frame)
{
    // kMaxSideLights cells are taken whatever the model's segment count.
    std::copy(frame, frame + kMaxSideLights, m_sideFrame.data());
    static constexpr std::array<ColouringOperation, 6> kOperations{{
        {0, &lightDealMain::colorSideStatic},
        {1, &lightDealMain::colorSideBreath},
        {2, &lightDealMain::colorSideWave},
        {3, &lightDealMain::colorSideCollision},
        {4, &lightDealMain::colorSideNeon},
        {DLightEffects::kSideClose, &lightDealMain::colorSideClose},
    }};
    // An id outside the table leaves the side colours as they were.
    const int effect = m_sideColorInfo.ledType;
    for (const ColouringOperation& row : kOperations) {
        if (row.id == effect) {
            (this->*row.operation)();
            return;
        }
    }
}

// The custom colours the user painted stand in the frame grid
// (writeCustomLightColors); the library's frame plays no part.
void lightDealMain::colourCustomFrame()
{
    const int factor = keyboardFactor();
    for (int row = 0; row < DKeyGrid::kRows; ++row) {
        for (int column = 0; column < DKeyGrid::kColumns; ++column) {
            const lightFrameCell& cell = m_keyFrame[size_t(row)][size_t(column)];
            if (keyboardButCustom* cap = m_keyCapGrid[size_t(row)][size_t(column)])
                cap->setLightColorBackup(QColor(cell.red, cell.green, cell.blue, 255));
            m_keyColors[size_t(row * DKeyGrid::kColumns + column)]
                = m_darkenedColours.darker(Colouring::customColour(cell.red, cell.green, cell.blue), factor);
        }
    }
}

// The painted colours are known without a frame of the generator: the
// frame made at once after a change shows (and streams) them, never the
// keys unlit.
void lightDealMain::showCustomColoursNow()
{
    if (m_keyboardEffectState.effect == DLightEffects::kCustom)
        colourCustomFrame();
}

void lightDealMain::colourKeys(int effect)
{
    const Colouring::Effect* row = Colouring::keyboardEffect(effect);
    // An id without a colouring row leaves the colours as they were.
    if (!row)
        return;
    const lightEffectState& state = m_keyboardEffectState;
    const Colouring::Rule& rule = state.isFullColor ? row->fullColourOn : row->fullColourOff;
    // The library's mix is asked for per key only when the rule needs it; otherwise black is
    // passed.
    const bool mix = Colouring::needsMix(*row, state.isFullColor);
    // Undarkened effects use factor 100, which darker() hands back unchanged.
    const int factor = row->darkened ? keyboardFactor() : 100;
    for (int r = 0; r < DKeyGrid::kRows; ++r) {
        for (int c = 0; c < DKeyGrid::kColumns; ++c) {
            const lightRgbValue mixed = mix ? COrvaneHid_lightColorMix(r, c) : lightRgbValue{0, 0, 0};
            const QColor colour
                = Colouring::colour(rule, state, m_keyFrame[size_t(r)][size_t(c)], mixed, Colouring::kKeyOpaque);
            m_keyColors[size_t(r * DKeyGrid::kColumns + c)] = m_darkenedColours.darker(colour, factor);
        }
    }
}

void lightDealMain::colourSide(int effect)
{
    const Colouring::Effect* row = Colouring::sideEffect(effect);
    if (!row)
        return;
    const lightEffectState& state = m_sideEffectState;
    const Colouring::Rule& rule = state.isFullColor ? row->fullColourOn : row->fullColourOff;
    const int factor = row->darkened ? sideFactor() : 100;
    // One colour per segment of the picture, never past the frame.
    const int count = std::min(int(m_sideValidFlags.size()), kMaxSideLights);
    for (int k = 0; k < count; ++k) {
        const QColor colour = Colouring::colour(rule, state, m_sideFrame[size_t(k)], {0, 0, 0}, Colouring::kSideOpaque);
        m_sideColors[size_t(k)] = m_darkenedColours.darker(colour, factor);
    }
}

void lightDealMain::colorStatic()
{
    colourKeys(0);
}

void lightDealMain::colorBreath()
{
    colourKeys(1);
}

void lightDealMain::colorWave()
{
    colourKeys(2);
}

void lightDealMain::colorNeon()
{
    colourKeys(3);
}

void lightDealMain::colorRadar()
{
    colourKeys(4);
}

void lightDealMain::colorSnake()
{
    colourKeys(5);
}

void lightDealMain::colorReactive()
{
    colourKeys(6);
}

void lightDealMain::colorAurora()
{
    colourKeys(7);
}

void lightDealMain::colorRipple()
{
    colourKeys(8);
}

void lightDealMain::colorTwinkle()
{
    colourKeys(9);
}

void lightDealMain::colorCross()
{
    colourKeys(11);
}

// The receiver frame carries the levels of the first column.
void lightDealMain::colorSpeedRespond()
{
    // Cleared at each frame, so a frame without a lit cell sends no speed data.
    m_speedRespondLit = false;
    colourKeys(kSpeedRespond);
    for (int row = 0; row < DKeyGrid::kRows; ++row) {
        const lightFrameCell& cell = m_keyFrame[size_t(row)][0];
        const int intensity = Colouring::speedRespondIntensity(m_keyboardEffectState, cell);
        // Column 0 is scanned from row 0 on: the first lit cell is taken, then any later cell of
        // equal or higher level replaces it, so of two lit cells both at level 3 the later row's
        // intensity is sent.
        if (intensity > 0 && (!m_speedRespondLit || cell.level >= m_speedRespondLevel)) {
            m_speedRespondLit = true;
            m_speedRespondLevel = cell.level;
            m_speedRespondIntensity = intensity;
        }
    }
}

void lightDealMain::colorAutoRipple()
{
    colourKeys(14);
}

void lightDealMain::colorStriation()
{
    colourKeys(15);
}

void lightDealMain::colorFireworks()
{
    colourKeys(16);
}

void lightDealMain::colorSideStatic()
{
    colourSide(0);
}

void lightDealMain::colorSideBreath()
{
    colourSide(1);
}

void lightDealMain::colorSideWave()
{
    colourSide(2);
}

void lightDealMain::colorSideCollision()
{
    colourSide(3);
}

void lightDealMain::colorSideNeon()
{
    colourSide(4);
}

void lightDealMain::colorSideClose()
{
    colourSide(DLightEffects::kSideClose);
}
