/*
 * Drives the keyboard and side light effects one frame at a time for one process-wide generator.
 * instance() creates that generator on first use, and prepare() replaces it. setKeyboard and
 * setSide load a colour record and reset the step counters. changeKeyboard and changeSide take a
 * later record and restart only when the effect type differs. Each runKeyboard or runSide call
 * draws one frame into a member buffer, advances the step and hands the buffer to the callback;
 * colorMix and the ripple and collision queries read what those calls left. Every entry point
 * checks in debug builds that it runs on the GUI thread, and no lock guards the shared state.
 */
#include "sdk/light/LightEffectGenerator.h"

#include "sdk/light/EffectShapes.h"
#include "sdk/models/ModelCatalogue.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// prepare() destroys whatever generator this holds, so a reference taken earlier from instance()
// must not be kept across a prepare() call.
std::unique_ptr<LightEffectGenerator>& slot()
{
    static std::unique_ptr<LightEffectGenerator> generator;
    return generator;
}

// The frames are handed straight into the application's colouring, which
// runs on the GUI thread without a lock.
void checkGuiThread()
{
    // The check passes while no application object exists, and Q_ASSERT_X compiles away in release
    // builds.
    Q_ASSERT_X(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread(),
               "LightEffectGenerator", "called off the GUI thread");
}

// A model we do not know gets the whole grid.
KeyArea areaOf(const char* modelCode)
{
    KeyArea area;
    // A null code skips the lookup. find() compares with ==, so the Latin-1 code must match the
    // catalogue's text exactly, case included.
    const ModelInfo* model = modelCode ? ModelCatalogue::instance().find(QString::fromLatin1(modelCode)) : nullptr;
    if (model) {
        area.top = model->keyAreaTop;
        area.bottom = model->keyAreaBottom;
        area.left = model->keyAreaLeft;
        area.right = model->keyAreaRight;
    }
    return area;
}

} // namespace

// Both effect sets are built from m_random, so m_random has to stay declared ahead of them:
// members initialise in declaration order, not in the order of this list.
LightEffectGenerator::LightEffectGenerator(std::uint32_t seed)
    : m_random(seed)
    , m_keyEffects(m_random)
    , m_pressEffects(m_random)
{
}

LightEffectGenerator& LightEffectGenerator::instance()
{
    if (!slot())
        prepare();
    return *slot();
}

void LightEffectGenerator::prepare()
{
    checkGuiThread();
    // Drops all effect state, frames and records of the previous generator; setKeyboard and
    // setSide have to be called again.
    slot() = std::make_unique<LightEffectGenerator>();
}

void LightEffectGenerator::setKeyboard(const colorInfoData& record, int supportValue4, const char* modelCode,
                                       bool hasSideLight)
{
    checkGuiThread();
    // The speed is the application's tick and the brightness its darkening;
    // supportValue4 asks for nothing the effects draw.
    (void)supportValue4;
    m_keyboardRecord = record;
    m_hasSideLight = hasSideLight;
    // restartKeyboard reads m_keyboardRecord and m_area, so both are stored before it runs.
    m_area = areaOf(modelCode);
    restartKeyboard();
}

void LightEffectGenerator::changeKeyboard(const colorInfoData& record)
{
    checkGuiThread();
    // Compares against the setting built from the previous record, before anything is overwritten.
    // When the effect is the same, only m_keySetting is rebuilt below, so step, turn and pending
    // presses carry on and a colour or speed change does not restart the animation.
    const bool sameEffect = record.ledType == m_keySetting.effect;
    m_keyboardRecord = record;
    if (!sameEffect) {
        // The keyboard can change its effect by itself and reports it as a
        // change; a new effect starts from its beginning.
        restartKeyboard();
        return;
    }
    m_keySetting = EffectSetting::keyboard(record);
}

void LightEffectGenerator::keyPressed(int row, int column)
{
    checkGuiThread();
    // Presses outside the grid are dropped silently, as are presses while the current effect does
    // not take them.
    if (row < 0 || row >= LightGrid::kRows || column < 0 || column >= LightGrid::kColumns)
        return;
    if (!PressEffects::takesPresses(m_keySetting.effect))
        return;
    m_pressEffects.press(m_keySetting, row, column);
}

KeyPress LightEffectGenerator::pendingPress(int i) const
{
    checkGuiThread();
    return m_pressEffects.pending(i);
}

// Shared by setKeyboard and by changeKeyboard when the effect type changes. It zeroes both
// counters and restarts both effect sets against the current key area.
void LightEffectGenerator::restartKeyboard()
{
    m_keySetting = EffectSetting::keyboard(m_keyboardRecord);
    m_keyStep = 0;
    m_keyTurn = 0;
    m_keyEffects.start(m_keySetting, m_area);
    // Presses meant for the effect that ran before are not replayed.
    m_pressEffects.start(m_keySetting, m_area);
}

void LightEffectGenerator::setSide(const colorInfoData& record, int count, const std::list<int>& validFlags)
{
    checkGuiThread();
    m_sideRecord = record;
    m_sideSetting = EffectSetting::side(record);
    m_sideEffects.setSegments(count, validFlags);
    // A new side setup always starts from step 0, whereas changeSide keeps the step when the
    // effect type stays the same.
    m_sideStep = 0;
}

void LightEffectGenerator::changeSide(const colorInfoData& record)
{
    checkGuiThread();
    const bool sameEffect = record.ledType == m_sideSetting.effect;
    m_sideRecord = record;
    m_sideSetting = EffectSetting::side(record);
    if (!sameEffect)
        m_sideStep = 0;
}

void LightEffectGenerator::runKeyboard(void (*frameReady)(const lightFrameCell*))
{
    checkGuiThread();
    // An effect drawn by the press effects replaces the keyboard rendering. The turn still
    // advances by turnSign in either case.
    if (PressEffects::draws(m_keySetting.effect))
        m_pressEffects.render(m_keySetting, m_keyStep, m_keyFrame.data());
    else
        m_keyEffects.render(m_keySetting, m_keyStep, m_keyTurn, m_keyFrame.data());
    ++m_keyStep;
    m_keyTurn += KeyboardEffects::turnSign(m_keySetting);
    // The callback gets the member buffer, which the next runKeyboard overwrites, so a callback
    // that keeps the frame has to copy it. A null callback still advances the animation.
    if (frameReady)
        frameReady(m_keyFrame.data());
}

void LightEffectGenerator::runSide(void (*frameReady)(const lightFrameCell*))
{
    checkGuiThread();
    m_sideEffects.render(m_sideSetting, m_sideStep, m_sideFrame.data());
    ++m_sideStep;
    if (frameReady)
        frameReady(m_sideFrame.data());
}

lightRgbValue LightEffectGenerator::colorMix(int row, int column) const
{
    checkGuiThread();
    if (row < 0 || row >= LightGrid::kRows || column < 0 || column >= LightGrid::kColumns)
        return {0, 0, 0};
    // Row-major index: row 2, column 3 is cell 2 * kColumns + 3. EffectShapes::over gets the
    // cell's colour, the setting's bottom colour and the cell's intensity.
    const lightFrameCell& c = m_keyFrame[static_cast<size_t>(row * LightGrid::kColumns + column)];
    return EffectShapes::over({c.red, c.green, c.blue}, m_keySetting.bottom, c.intensity);
}

lightRgbValue LightEffectGenerator::rippleColor() const
{
    checkGuiThread();
    return m_pressEffects.rippleColour(m_keySetting);
}

autoRippleLightConfig LightEffectGenerator::autoRippleConfig() const
{
    checkGuiThread();
    return m_pressEffects.autoRippleConfig();
}

sideCollisionInfo LightEffectGenerator::sideCollision() const
{
    checkGuiThread();
    return m_sideEffects.collision();
}
