// Frames of the effect generator turned into preview colours by the
// lighting engine: per effect where the colour comes from, how opaque the
// fill is, how far the brightness darkens it, and Custom from the painted key
// colours. Side colours are read where the picture's side segments show them.
#include "support/TestMain.h"

#include "sdk/include/orvanesdk_light.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Key frames carry this many cells; the probes treat key index 131 as cap [5][21], so a key's
// index is row * 22 + column.
constexpr int kKeys = DKeyGrid::kKeyCount;
constexpr int kSideCells = lightDealMain::kMaxSideLights;
constexpr int kSegments = 12;
constexpr int kBrightnessMax = 4;
// One past the reported maximum: setting() uses it by default so that rows which don't name a
// brightness see fills that are not darkened, and the brightness rows expect any level from here
// up to be left as is.
constexpr int kFullBrightness = kBrightnessMax + 1;

struct Rgb
{
    int red;
    int green;
    int blue;
};

// Fields not named here stay zero from the value-initialisation. Speed is fixed at 3 because no
// row checks it, full colour goes in as 0 or 1, and a black top or bottom stands for a colour that
// is not set.
colorInfoData setting(int part, int effect, Rgb top, Rgb bottom, bool fullColour, int brightness = kFullBrightness)
{
    colorInfoData info{};
    info.lightPart = part;
    info.ledType = effect;
    info.ledBrightness = brightness;
    info.ledSpeed = 3;
    info.topRed = top.red;
    info.topGreen = top.green;
    info.topBlue = top.blue;
    info.bottomRed = bottom.red;
    info.bottomGreen = bottom.green;
    info.bottomBlue = bottom.blue;
    info.fullColor = fullColour ? 1 : 0;
    return info;
}

// The cell's fields in order: its colour, its second colour, the intensity, a zero, the press
// phase, the level and a zero. The second colour defaults to black, so only the side Collision row
// gives the cell anything to blend over.
lightFrameCell cellOf(Rgb colour, int intensity, int pressPhase = 0, int level = 0, Rgb second = {0, 0, 0})
{
    return {colour.red, colour.green, colour.blue, second.red, second.green, second.blue, intensity,
            0,          pressPhase,   level,       0};
}

using Frame = std::vector<lightFrameCell>;

// Key frames use kKeys cells and side frames kSideCells. Each cell is a copy of the one given.
Frame uniform(int cells, const lightFrameCell& cell)
{
    return Frame(size_t(cells), cell);
}

const Rgb kBlack{0, 0, 0};
const Rgb kTop{200, 100, 40};
const Rgb kBottom{10, 20, 30};
const Rgb kCell{120, 60, 240};

// One engine with a picture: every key cap and kSegments side segments
// (validStatus 1), the keyboard reporting brightness maximum 4 for both.
struct Rig
{
    QWidget picture;
    lightDealMain engine;

    // Every cap and segment is a child of picture, so Qt deletes them with the Rig. The grid and
    // segments are handed over before loadProfileLight because, as extraSegment shows, segments
    // added after the load are not given colours.
    Rig()
    {
        lightDealMain::KeyCapGrid grid{};
        for (auto& row : grid)
            for (auto& cap : row)
                cap = new keyboardButCustom(&picture);
        engine.setKeyCapGrid(grid);
        QList<sideLightButtonCustom*> segments;
        for (int k = 0; k < kSegments; ++k) {
            auto* segment = new sideLightButtonCustom(&picture);
            // The segments are numbered 0 .. kSegments - 1, so segment k shows side cell k.
            segment->setLedIndex(k, 1);
            segments.append(segment);
        }
        engine.setSideLightButtons(segments);
        lightCapabilityInfo keyboard;
        keyboard.lightTypeList = {0, 1, 2};
        keyboard.speedMax = 4;
        keyboard.brightnessMax = kBrightnessMax;
        // The same capability goes in for both keyboard and side, so brightnessMax 4 applies to
        // both parts.
        engine.setLightCapability(keyboard, keyboard);
        // No profile is current: nothing is read, the side segments are.
        engine.loadProfileLight();
    }

    // The picture on screen with its preview on, as on the lighting page.
    void showPreview()
    {
        // The picture is shown before updates are enabled, so side probes read segments that are
        // on screen. Only side probes need this; key probes read keyColor directly.
        picture.show();
        engine.setLightThreadsRunning(true);
        engine.setUiUpdateEnabled(true);
    }

    // What side segment k shows: the preview, turned on, takes the engine's
    // last colours.
    QColor segmentShows(int k)
    {
        // Turning the update off first means the next call is always a fresh turn-on, even after
        // showPreview has already turned it on, so the segment takes the engine's latest colours
        // and not whatever an earlier refresh left.
        engine.setUiUpdateEnabled(false);
        engine.setUiUpdateEnabled(true);
        return engine.sideLightButtons().at(k)->lightColor();
    }
};

using Setup = std::function<void(Rig&)>;
using Probe = QPair<int, QColor>; // key or segment index, expected colour
using Probes = QVector<Probe>;

// QColor::darker divides the value by factor / 100. With the 260 used for the lowest brightness, a
// value of 240 becomes about 92.
QColor darker(QColor colour, int factor)
{
    return colour.darker(factor);
}

} // namespace

// QTest::addColumn and QFETCH need these types registered with Qt's meta-type system.
Q_DECLARE_METATYPE(colorInfoData)
Q_DECLARE_METATYPE(Frame)
Q_DECLARE_METATYPE(Setup)

class tst_lightFrameColouring : public QObject
{
    Q_OBJECT

private slots:
    // Part 0 is the keyboard and part 1 the side. Each row gives the setting, an optional setup
    // run on the Rig, the frame to deliver, and index and colour pairs to check.
    void colours_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<colorInfoData>("setting");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Frame>("frame");
        QTest::addColumn<Probes>("probes");

        const Setup none = [](Rig&) {};
        // Every key holds kCell at intensity 255. The Static and Custom rows show the expected
        // colour doesn't come from the intensity.
        const Frame lit = uniform(kKeys, cellOf(kCell, 255));

        // Only the alpha drops to 0. The RGB is still the cell's, and the probe compares both.
        QTest::newRow("Static, black top: no fill whatever the frame")
            << 0 << setting(0, 0, kBlack, kBottom, false) << none << lit
            << Probes{{0, QColor(120, 60, 240, 0)}, {131, QColor(120, 60, 240, 0)}};
        QTest::newRow("Static, top set: the cell at 180")
            << 0 << setting(0, 0, kTop, kBlack, false) << none << lit << Probes{{7, QColor(120, 60, 240, 180)}};
        // Intensity 230 goes in but the alpha is 200, so Breath caps it at 200 when the top colour
        // is set.
        QTest::newRow("Breath over a black cell, top set: alpha capped")
            << 0 << setting(0, 1, kTop, kBlack, false) << none << uniform(kKeys, cellOf(kBlack, 230))
            << Probes{{0, QColor(0, 0, 0, 200)}};
        QTest::newRow("Breath over a black cell, black top: no fill")
            << 0 << setting(0, 1, kBlack, kBlack, false) << none << uniform(kKeys, cellOf(kBlack, 230))
            << Probes{{0, QColor(0, 0, 0, 0)}};
        // Each channel is multiplied by 128 / 256: 120 → 60, 60 → 30, 240 → 120. The alpha is the
        // intensity itself.
        QTest::newRow("Breath scales the cell by its intensity")
            << 0 << setting(0, 1, kTop, kBlack, false) << none << uniform(kKeys, cellOf(kCell, 128))
            << Probes{{3, QColor(60, 30, 120, 128)}};
        // Each channel is (top * i + (255 - i) * bottom) / 256 with i = 100. Red: (20000 + 1550) /
        // 256 = 84. Green: 13100 / 256 = 51. Blue: 8650 / 256 = 33.
        QTest::newRow("Wave: top over bottom by the intensity")
            << 0 << setting(0, 2, kTop, kBottom, false) << none << uniform(kKeys, cellOf(kCell, 100))
            << Probes{{0, QColor((200 * 100 + 155 * 10) / 256, (100 * 100 + 155 * 20) / 256,
                                 (40 * 100 + 155 * 30) / 256, 180)}};
        // The black top and bottom and the low intensity 30 don't matter here. The cell's colour
        // comes through at the keyboard's full alpha of 180.
        QTest::newRow("Wave in full colour: the cell, opaque")
            << 0 << setting(0, 2, kBlack, kBlack, true) << none << uniform(kKeys, cellOf(kCell, 30))
            << Probes{{0, QColor(120, 60, 240, 180)}};
        // Intensity 255 is capped to 200 first, then scales the channels: 120 * 200 / 256 = 93, 60
        // → 46, 240 → 187.
        QTest::newRow("Twinkle, black bottom: scaled by the capped intensity")
            << 0 << setting(0, 9, kTop, kBlack, false) << none << lit
            << Probes{{0, QColor(120 * 200 / 256, 60 * 200 / 256, 240 * 200 / 256, 200)}};
        // The same blend as Wave, but with the cell taking the top's place: red (12000 + 1550) /
        // 256 = 52. The alpha is 180, not the intensity.
        QTest::newRow("Twinkle, bottom set: the cell over the bottom, opaque")
            << 0 << setting(0, 9, kTop, kBottom, false) << none << uniform(kKeys, cellOf(kCell, 100))
            << Probes{{0, QColor((120 * 100 + 155 * 10) / 256, (60 * 100 + 155 * 20) / 256,
                                 (240 * 100 + 155 * 30) / 256, 180)}};
        // Under Reactive every probe expects black RGB. Only the alpha changes: 180 when full
        // colour is on and the press phase is 3, and the raw intensity 10 in every other case.
        QTest::newRow("Reactive in full colour, pressPhase 3: opaque at intensity 10")
            << 0 << setting(0, 6, kTop, kBlack, true) << none << uniform(kKeys, cellOf(kCell, 10, 3))
            << Probes{{0, QColor(0, 0, 0, 180)}};
        QTest::newRow("Reactive in full colour, pressPhase 0: the intensity")
            << 0 << setting(0, 6, kTop, kBlack, true) << none << uniform(kKeys, cellOf(kCell, 10, 0))
            << Probes{{0, QColor(0, 0, 0, 10)}};
        QTest::newRow("Reactive without full colour ignores the phase")
            << 0 << setting(0, 6, kTop, kBlack, false) << none << uniform(kKeys, cellOf(kCell, 10, 3))
            << Probes{{0, QColor(0, 0, 0, 10)}};

        // Only keys 0, 44 and 88 (the first column of rows 0, 2 and 4) and key 1 are lit, each
        // with its own level. Key 0 is expected black at its own intensity of 40.
        Frame speed = uniform(kKeys, cellOf(kCell, 0));
        speed[0 * 22] = cellOf(kCell, 40, 0, 2);
        speed[2 * 22] = cellOf(kCell, 90, 0, 5);
        speed[4 * 22] = cellOf(kCell, 120, 0, 5);
        speed[1] = cellOf(kCell, 70, 0, 7); // not in the first column
        QTest::newRow("Speed Respond without a bottom colour: the mix at the capped intensity")
            << 0 << setting(0, 12, kTop, kBlack, false) << none << speed << Probes{{0, QColor(0, 0, 0, 40)}};

        // The painted caps are keys 0, 1 and 131. The two arguments of writeCustomLightColors are
        // passed as they stand.
        const Setup painted = [](Rig& rig) {
            rig.engine.keyCapGrid()[0][0]->setLightColorBackup(QColor(0, 0, 0));
            rig.engine.keyCapGrid()[0][1]->setLightColorBackup(QColor(10, 0, 0));
            rig.engine.keyCapGrid()[5][21]->setLightColorBackup(QColor(10, 0, 0));
            rig.engine.writeCustomLightColors(1, 3);
        };
        // Every painted key comes out at alpha 180 whatever its colour, and the all-255 frame has
        // no effect on any of them.
        QTest::newRow("Custom: black painted is a dark key, (10, 0, 0) is 180, the frame plays no part")
            << 0 << setting(0, 10, kTop, kBottom, false) << painted << lit
            << Probes{{0, QColor(0, 0, 0, 180)}, {1, QColor(10, 0, 0, 180)}, {131, QColor(10, 0, 0, 180)}};
        // Brightness 1 of 4 means factor 260, as in the brightness table below.
        QTest::newRow("Custom is darkened by the brightness") << 0 << setting(0, 10, kTop, kBottom, false, 1) << painted
                                                              << lit << Probes{{1, darker(QColor(10, 0, 0, 180), 260)}};

        // A Static frame of (1, 2, 3) is delivered first. The effects tested next must leave that
        // colour on the keys instead of using their own frame.
        const Setup staticFirst = [](Rig& rig) {
            rig.engine.setKeyboardColorInfo(setting(0, 0, kTop, kBlack, false));
            const Frame first = uniform(kKeys, cellOf({1, 2, 3}, 255));
            rig.engine.onKeyboardFrame(first.data());
        };
        QTest::newRow("DPI keeps the previous colours")
            << 0 << setting(0, 13, kTop, kBlack, false) << staticFirst << lit << Probes{{0, QColor(1, 2, 3, 180)}};
        QTest::newRow("an unknown effect keeps them too")
            << 0 << setting(0, 42, kTop, kBlack, false) << staticFirst << lit << Probes{{9, QColor(1, 2, 3, 180)}};

        // Brightness 1 .. 5 of maximum 4: factors 260, 220, 180, 140, 100.
        const int factors[] = {260, 220, 180, 140, 100};
        for (int b = 1; b <= kFullBrightness; ++b) {
            const QColor fill(120, 60, 240, 180);
            const QColor expected = b == kFullBrightness ? fill : darker(fill, factors[b - 1]);
            QTest::addRow("brightness %d of 4: factor %d", b, factors[b - 1])
                << 0 << setting(0, 0, kTop, kBlack, false, b) << none << lit << Probes{{5, expected}};
        }
        QTest::newRow("brightness past the maximum is full brightness")
            << 0 << setting(0, 0, kTop, kBlack, false, 9) << none << lit << Probes{{5, QColor(120, 60, 240, 180)}};
        // Below the range the darkest factor applies, so 0 looks the same as 1.
        QTest::newRow("brightness 0 is the darkest level") << 0 << setting(0, 0, kTop, kBlack, false, 0) << none << lit
                                                           << Probes{{5, darker(QColor(120, 60, 240, 180), 260)}};

        // A side fill is expected at alpha 250, where a key fill gets 180.
        const Frame sideLit = uniform(kSideCells, cellOf(kCell, 255, 5));
        QTest::newRow("side Static, top set: 250")
            << 1 << setting(1, 0, kTop, kBlack, false) << none << sideLit
            << Probes{{0, QColor(120, 60, 240, 250)}, {kSegments - 1, QColor(120, 60, 240, 250)}};
        // A black bottom gives a fully transparent segment even though the top is set, which is
        // the opposite of the keyboard Breath rows.
        QTest::newRow("side Breath tests the bottom colour")
            << 1 << setting(1, 1, kTop, kBlack, false) << none << uniform(kSideCells, cellOf(kBlack, 90))
            << Probes{{0, QColor(0, 0, 0, 0)}};
        // At intensity 255 the bottom gets weight 255 - 255 = 0: red 200 * 255 / 256 = 199, green
        // 99, blue 39.
        QTest::newRow("side Wave, bottom set: opaque")
            << 1 << setting(1, 2, kTop, kBottom, false) << none << uniform(kSideCells, cellOf(kCell, 255))
            << Probes{{2, QColor((200 * 255) / 256 + 0, (100 * 255) / 256, (40 * 255) / 256, 250)}};
        // The second colour gets weight 255 - 64 = 191. Red 7680 / 256 = 30. Green (3840 + 19100)
        // / 256 = 89. Blue (15360 + 38200) / 256 = 209. The alpha is the intensity.
        QTest::newRow("side Collision in full colour: the cell over its second colour")
            << 1 << setting(1, 3, kTop, kBlack, true) << none
            << uniform(kSideCells, cellOf(kCell, 64, 0, 0, {0, 100, 200}))
            << Probes{{1, QColor(120 * 64 / 256, (60 * 64 + 191 * 100) / 256, (240 * 64 + 191 * 200) / 256, 64)}};
        QTest::newRow("side Close: transparent black at any brightness")
            << 1 << setting(1, 5, kTop, kBottom, false, 1) << none << sideLit
            << Probes{{0, QColor(0, 0, 0, 0)}, {kSegments - 1, QColor(0, 0, 0, 0)}};
        // A segment past those the engine took at the profile load shows
        // what the keyboard's LED past the picture is sent.
        const Setup extraSegment = [](Rig& rig) {
            // The new segment has no LED index set and loadProfileLight is not called again, so
            // the engine is expected to leave it at opaque black.
            QList<sideLightButtonCustom*> segments = rig.engine.sideLightButtons();
            segments.append(new sideLightButtonCustom(&rig.picture));
            rig.engine.setSideLightButtons(segments);
        };
        QTest::newRow("side colours end at the last segment") << 1 << setting(1, 0, kTop, kBlack, false) << extraSegment
                                                              << sideLit << Probes{{kSegments, QColor(0, 0, 0)}};
    }
    // Each row gets its own Rig, so nothing carries over between rows. For side rows the preview
    // is shown before setup, so side colours reach the segments.
    void colours()
    {
        QFETCH(int, part);
        QFETCH(colorInfoData, setting);
        QFETCH(Setup, setup);
        QFETCH(Frame, frame);
        QFETCH(Probes, probes);
        Rig rig;
        // The keyboard path doesn't need the picture shown, because keyColor is read straight from
        // the engine.
        if (part == 1)
            rig.showPreview();
        setup(rig);
        if (part == 0) {
            rig.engine.setKeyboardColorInfo(setting);
            rig.engine.onKeyboardFrame(frame.data());
        } else {
            rig.engine.setSideColorInfo(setting);
            rig.engine.onSideFrame(frame.data());
        }
        for (const Probe& probe : probes) {
            const QColor seen = part == 0 ? rig.engine.keyColor(probe.first) : rig.segmentShows(probe.first);
            QVERIFY2(seen == probe.second && seen.alpha() == probe.second.alpha(),
                     qPrintable(QStringLiteral("%1: %2 alpha %3, expected %4 alpha %5")
                                    .arg(probe.first)
                                    .arg(seen.name())
                                    .arg(seen.alpha())
                                    .arg(probe.second.name())
                                    .arg(probe.second.alpha())));
        }
        // Only the Custom rows have these caps. [2][2] was never painted and is still expected to
        // hold opaque black, so the caps hold black until painted, and the 180 alpha of the
        // preview is not written back.
        if (setting.ledType == 10) {
            // The caps keep the painted colours, opaque, for the next paint.
            QCOMPARE(rig.engine.keyCapGrid()[0][1]->lightColorBackup(), QColor(10, 0, 0, 255));
            QCOMPARE(rig.engine.keyCapGrid()[2][2]->lightColorBackup(), QColor(0, 0, 0, 255));
        }
    }

    // Under Custom the preview (and so the stream) has the painted colours
    // as soon as they are known, before the next keyboard frame: a key just
    // painted, a scheme just chosen or a brightness just changed never shows
    // unlit for a tick.
    void customColoursWithoutAFrame_data()
    {
        QTest::addColumn<Setup>("change");
        QTest::addColumn<QColor>("painted");
        QTest::addColumn<QColor>("unpainted");
        // Cap [1][3] is key 1 * 22 + 3 = 25, the key the test function reads.
        const auto paint = [](Rig& rig, const QColor& colour) {
            rig.engine.keyCapGrid()[1][3]->setLightColorBackup(colour);
        };
        QTest::newRow("a key painted")
            << Setup([paint](Rig& rig) {
                   paint(rig, QColor(0, 200, 0));
                   rig.engine.writeCustomLightColors(1, 0);
               })
            << QColor(0, 200, 0, 180) << QColor(0, 0, 0, 180);
        QTest::newRow("the brightness changed")
            << Setup([paint](Rig& rig) {
                   paint(rig, QColor(0, 200, 0));
                   rig.engine.writeCustomLightColors(1, 0);
                   // A brightness change goes through keyboardColorInfoChanged, not
                   // setKeyboardColorInfo. Both keys are expected darkened by factor 260.
                   rig.engine.keyboardColorInfoChanged(setting(0, 10, kTop, kBottom, false, 1));
               })
            << darker(QColor(0, 200, 0, 180), 260) << darker(QColor(0, 0, 0, 180), 260);
        QTest::newRow("Custom chosen after its scheme was shown")
            << Setup([paint](Rig& rig) {
                   // Under Static the painted colour is written but not shown. It must still
                   // appear once Custom is set, without a new frame.
                   rig.engine.setKeyboardColorInfo(setting(0, 0, kTop, kBottom, false));
                   paint(rig, QColor(5, 6, 7));
                   rig.engine.writeCustomLightColors(0, 0);
                   rig.engine.setKeyboardColorInfo(setting(0, 10, kTop, kBottom, false));
               })
            << QColor(5, 6, 7, 180) << QColor(0, 0, 0, 180);
    }
    void customColoursWithoutAFrame()
    {
        QFETCH(Setup, change);
        QFETCH(QColor, painted);
        QFETCH(QColor, unpainted);
        Rig rig;
        // Every cap starts black, so key 4 * 22 + 10 = 98, which no row paints, gives the
        // unpainted expectation.
        for (auto& row : rig.engine.keyCapGrid())
            for (keyboardButCustom* cap : row)
                cap->setLightColorBackup(QColor(0, 0, 0));
        rig.engine.setKeyboardColorInfo(setting(0, 10, kTop, kBottom, false));
        change(rig);
        // No frame is delivered in this test, so the colours can only come from the caps.
        const QColor seen = rig.engine.keyColor(1 * 22 + 3);
        QVERIFY2(seen == painted && seen.alpha() == painted.alpha(),
                 qPrintable(QStringLiteral("%1 alpha %2").arg(seen.name()).arg(seen.alpha())));
        const QColor other = rig.engine.keyColor(4 * 22 + 10);
        QVERIFY2(other == unpainted && other.alpha() == unpainted.alpha(),
                 qPrintable(QStringLiteral("%1 alpha %2").arg(other.name()).arg(other.alpha())));
    }

    // A picture with more side segments than a side frame has cells: the
    // colours stop at the frame's end, the extra segments keep theirs.
    void moreSegmentsThanTheFrame()
    {
        Rig rig;
        QList<sideLightButtonCustom*> segments;
        // Ten more segments than a side frame has cells. They replace the Rig's twelve, and
        // loadProfileLight runs again so that the engine takes them.
        for (int k = 0; k < kSideCells + 10; ++k) {
            auto* segment = new sideLightButtonCustom(&rig.picture);
            segment->setLedIndex(k, 1);
            segments.append(segment);
        }
        rig.engine.setSideLightButtons(segments);
        rig.engine.loadProfileLight();
        rig.showPreview();
        rig.engine.setSideColorInfo(setting(1, 0, kTop, kBlack, false));
        const Frame side = uniform(kSideCells, cellOf({6, 5, 4}, 255));
        rig.engine.onSideFrame(side.data());
        QCOMPARE(rig.segmentShows(kSideCells - 1), QColor(6, 5, 4, 250));
        // The first segment past the frame is read directly, without toggling the preview, and
        // must still show (0, 0, 0, 128) as it did before the frame.
        QCOMPARE(segments[kSideCells]->lightColor(), QColor(0, 0, 0, 128));
    }

    // A changed side setting starts from dark: an effect with no colours of
    // its own does not go on showing the last effect's.
    void changedSideSettingStartsDark()
    {
        Rig rig;
        rig.showPreview();
        rig.engine.setSideColorInfo(setting(1, 0, kTop, kBlack, false));
        const Frame side = uniform(kSideCells, cellOf({6, 5, 4}, 255));
        rig.engine.onSideFrame(side.data());
        QCOMPARE(rig.segmentShows(0), QColor(6, 5, 4, 250));
        // The Twinkle setting with the same colours arrives through sideColorInfoChanged, and
        // segment 0 is expected to drop back to opaque black before any Twinkle frame.
        rig.engine.sideColorInfoChanged(setting(1, 9, kTop, kBlack, false));
        QCOMPARE(rig.segmentShows(0), QColor(0, 0, 0));
    }

    // Eleven effects, each with full colour off and on, give 22 rows.
    void generatedEffectsMove_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("effect");
        QTest::addColumn<bool>("fullColour");
        const struct
        {
            int part;
            int effect;
            const char* name;
        } moving[] = {{0, 1, "Breath"},         {0, 2, "Wave"},      {0, 3, "Neon"},         {0, 4, "Radar"},
                      {0, 5, "Snake"},          {0, 9, "Twinkle"},   {0, 15, "Striation"},   {1, 1, "side Breath"},
                      {1, 2, "side Wave"},      {1, 3, "side Collision"}, {1, 4, "side Neon"}};
        for (const auto& row : moving) {
            for (bool full : {false, true})
                QTest::addRow("%s, full colour %s", row.name, full ? "on" : "off") << row.part << row.effect << full;
        }
    }

    // What the picture shows and the stream sends of an effect that runs by
    // itself changes from one sample to the next, with and without full
    // colour: a frame whose motion is only in a cell's intensity, where the
    // colouring takes the cell's colour as it is, would stand still.
    void generatedEffectsMove()
    {
        QFETCH(int, part);
        QFETCH(int, effect);
        QFETCH(bool, fullColour);
        Rig rig;
        // The top is set and the bottom left black, so the effects that test the bottom colour
        // still have a colour to show.
        const colorInfoData chosen = setting(part, effect, kTop, kBlack, fullColour);
        if (part == 0)
            rig.engine.setKeyboardColorInfo(chosen);
        else
            rig.engine.setSideColorInfo(chosen);
        if (part == 1)
            rig.showPreview();
        const auto shown = [&] {
            QVector<QColor> colours;
            if (part == 0) {
                for (int key = 0; key < kKeys; ++key)
                    colours << rig.engine.keyColor(key);
            } else {
                for (int k = 0; k < kSegments; ++k)
                    colours << rig.segmentShows(k);
            }
            return colours;
        };
        constexpr int kSampleSteps = 12;
        constexpr int kSamples = 18;
        QVector<QColor> last;
        // 18 samples, each taken after 12 steps of the library. Each sample must differ from the
        // one before, so an effect that stays still for any 12-step span fails.
        for (int sample = 0; sample < kSamples; ++sample) {
            for (int step = 0; step < kSampleSteps; ++step) {
                // Each call hands the library the same free callback that callbacksReachTheEngine
                // shows reaching the engine, so the samples reflect what the library produced.
                if (part == 0)
                    COrvaneHid_keyboardLightColorRuning(keyboardFrameCallback);
                else
                    COrvaneHid_sideLightColorRuning(sideFrameCallback);
            }
            const QVector<QColor> now = shown();
            // The first sample has nothing to compare against and only sets last.
            if (sample > 0)
                QVERIFY2(now != last, qPrintable(QStringLiteral("the same at step %1").arg(sample * kSampleSteps)));
            last = now;
        }
    }

    // Both frame callbacks reach the engine the library calls back into.
    void callbacksReachTheEngine()
    {
        Rig rig;
        rig.showPreview();
        rig.engine.setKeyboardColorInfo(setting(0, 0, kTop, kBlack, false));
        rig.engine.setSideColorInfo(setting(1, 0, kTop, kBlack, false));
        const Frame keys = uniform(kKeys, cellOf({9, 8, 7}, 255));
        const Frame side = uniform(kSideCells, cellOf({6, 5, 4}, 255));
        // The callbacks are free functions that take no engine. The Rig's engine must still
        // receive both frames and show 180 for the key and 250 for the segment.
        keyboardFrameCallback(keys.data());
        sideFrameCallback(side.data());
        QCOMPARE(rig.engine.keyColor(0), QColor(9, 8, 7, 180));
        QCOMPARE(rig.segmentShows(0), QColor(6, 5, 4, 250));
    }
};

ORVANE_TEST_MAIN(tst_lightFrameColouring)
#include "tst_lightFrameColouring.moc"
