/*
 * Tests how keyboardButCustom draws a key cap and how sideLightButtonCustom draws a side light
 * segment. Each widget is grabbed over black, and chosen pixels, or whole images, are compared
 * with the expected colours. Probe pairs a point with the colour expected there. over() predicts
 * how a translucent mark looks on black, and near() allows 3 per channel. For the side segment,
 * glowPaintedDirectly paints the reference glow and firstDifference reports the first pixel that
 * does not match it. Data rows carry std::function setup lambdas that act on a fresh widget, so
 * the order of calls inside each lambda is part of the case.
 */
#include "support/CapPicture.h"
#include "support/TestMain.h"
#include "support/ThemeUnderTest.h"

#include "app/DDataManager.h"
#include "app/DThemeRoles.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"

#include <QFrame>
#include <QLinearGradient>
#include <QPainter>
#include <QSet>

#include <cmath>
#include <functional>

namespace {

using CapSetup = std::function<void(keyboardButCustom&)>;
using SegmentSetup = std::function<void(sideLightButtonCustom&)>;

// A point on the grabbed cap together with the colour expected there.
struct Probe
{
    QPoint at;
    QColor colour; // invalid: anything but the cap's fill colour
};
using Probes = QVector<Probe>;

// The colour every grab is made over. The expected colours of a mark with alpha are derived
// against this black.
const QColor kBackground(0, 0, 0);
// The light colour used by the colour-view cases.
const QColor kLight(40, 90, 250);
// The frame colour that hover and calibration marks are expected to draw, and the colour the hover
// fill is blended from.
const QColor kAccent(255, 49, 53);

// What a translucent marking looks like over the black test background.
QColor over(const QColor& fill)
{
    // Over black, a colour with alpha a shows as each channel times a. For example, (255, 49, 53)
    // at alpha 50 gives a ≈ 0.196, which shows as (50, 10, 10).
    const double a = fill.alphaF();
    return QColor(qRound(fill.red() * a), qRound(fill.green() * a), qRound(fill.blue() * a));
}

double distance(const QColor& a, const QColor& b)
{
    // Euclidean distance in RGB, using the three-argument std::hypot. For example, black to (80,
    // 0, 0) is 80.
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

bool near(const QColor& a, const QColor& b)
{
    // A tolerance of 3 per channel absorbs rounding in blending and antialiasing.
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3
           && std::abs(a.blue() - b.blue()) <= 3;
}

// A side segment as it looks when its glow is painted straight in its
// colour: from nothing at both ends to the colour at the middle.
QImage glowPaintedDirectly(QSize size, bool rounded, const QColor& colour, const QColor& under = kBackground)
{
    // Premultiplied ARGB, so the transparent ends of the gradient blend over `under`.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(under);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    // Only a bar wider than it is tall runs its gradient along x. A square or tall bar fades along
    // its height.
    const bool horizontal = size.width() > size.height();
    QLinearGradient gradient(0, 0, horizontal ? size.width() : 0, horizontal ? 0 : size.height());
    gradient.setColorAt(0, Qt::transparent);
    // Transparent at both ends and the full colour at the middle, so brightness peaks at half the
    // length.
    gradient.setColorAt(0.5, colour);
    gradient.setColorAt(1, Qt::transparent);
    gradient.setSpread(QGradient::RepeatSpread);
    painter.setBrush(gradient);
    const QRect bar(QPoint(0, 0), size);
    // Only a horizontal bar is rounded, with a radius of half its height minus 1. A height of 10
    // gives a radius of 4.
    if (horizontal && rounded)
        painter.drawRoundedRect(bar, size.height() / 2 - 1, size.height() / 2 - 1);
    else
        painter.drawRect(bar);
    painter.end();
    // Alpha is dropped, so the reference is in the same format as the grabs it is compared with.
    return image.convertToFormat(QImage::Format_RGB32);
}

// Where `seen` first differs from what painting straight left, or nothing.
QString firstDifference(const QImage& seen, const QImage& expected)
{
    // A size mismatch is reported on its own, since the pixel scan below assumes both images are
    // the same size.
    if (seen.size() != expected.size())
        return QStringLiteral(": %1x%2 drawn, %3x%4 painted")
            .arg(seen.width())
            .arg(seen.height())
            .arg(expected.width())
            .arg(expected.height());
    // Scans row by row and reports the first pixel outside near(), with its own colour and the
    // reference colour. An empty string means every pixel matched.
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            if (!near(seen.pixelColor(x, y), expected.pixelColor(x, y)))
                return QStringLiteral(": (%1, %2) is %3, painted straight %4")
                    .arg(x)
                    .arg(y)
                    .arg(seen.pixelColor(x, y).name(), expected.pixelColor(x, y).name());
        }
    }
    return QString();
}

template<typename W>
QImage grabOnBlack(W& widget)
{
    // The Window and Button roles are set to kBackground, so whatever the widget leaves unpainted
    // comes out black in the grab, as over() and the probes assume.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, kBackground);
    palette.setColor(QPalette::Button, kBackground);
    widget.setPalette(palette);
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Registers the setup function types and Probes with the meta-type system, which the addColumn and
// QFETCH calls for these types require.
Q_DECLARE_METATYPE(CapSetup)
Q_DECLARE_METATYPE(SegmentSetup)
Q_DECLARE_METATYPE(Probes)

class tst_keyCaps : public QObject
{
    Q_OBJECT

private slots:
    void capStates_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<CapSetup>("setup");
        QTest::addColumn<Probes>("probes");

        // Probes on a 60x40 cap sample the centre, for the fill, and the middle of the left edge,
        // for the frame.
        const QSize cap(60, 40);
        const QPoint centre(30, 20);
        const QPoint edge(0, 20);
        // The hover fill is the accent at alpha 50 over black, about (50, 10, 10). The clicked
        // fill (255, 128, 0) at alpha 50 is about (50, 25, 0).
        const QColor hoverFill = over(QColor(255, 49, 53, 50));
        const QColor clickedFill = over(QColor(255, 128, 0, 50));

        QTest::newRow("idle draws nothing")
            << cap << CapSetup([](keyboardButCustom&) {}) << Probes{{centre, kBackground}, {edge, kBackground}};
        QTest::newRow("hover") << cap << CapSetup([](keyboardButCustom& b) { b.setHoverStatus(true); })
                               << Probes{{centre, hoverFill}, {edge, kAccent}};
        // With selection off, hovering leaves the cap undrawn.
        QTest::newRow("hover while selection is off draws nothing") << cap << CapSetup([](keyboardButCustom& b) {
            b.setSelectEnabled(false);
            b.setHoverStatus(true);
        }) << Probes{{centre, kBackground}, {edge, kBackground}};
        QTest::newRow("clicked") << cap << CapSetup([](keyboardButCustom& b) { b.setClickedStatus(true, true); })
                                 << Probes{{centre, clickedFill}, {edge, QColor(255, 128, 0)}};
        // A key that is clicked and hovered shows the hover colours, not the clicked ones.
        QTest::newRow("clicked and hovered shows hover") << cap << CapSetup([](keyboardButCustom& b) {
            b.setClickedStatus(true, false);
            b.setHoverStatus(true);
        }) << Probes{{centre, hoverFill}, {edge, kAccent}};
        // The customised back colour is given opaque but drawn at alpha 50. (30, 200, 35) shows as
        // about (6, 39, 7) over black.
        QTest::newRow("customised, fill forced to alpha 50") << cap << CapSetup([](keyboardButCustom& b) {
            b.setCustomizedBackColor(QColor(30, 200, 35, 255));
            b.setCustomizedBorderColor(QColor(30, 200, 35));
            b.setCustomizedStatus(true);
        }) << Probes{{centre, over(QColor(30, 200, 35, 50))}, {edge, QColor(30, 200, 35)}};
        // A key that cannot be remapped, once it is the clicked current key, looks exactly like
        // any clicked key.
        QTest::newRow("not remappable hides under the current key") << cap << CapSetup([](keyboardButCustom& b) {
            b.setRemapEnabled(false);
            b.setClickedStatus(true, true);
        }) << Probes{{centre, clickedFill}, {edge, QColor(255, 128, 0)}};
        QTest::newRow("colour view shows the LED colour") << cap << CapSetup([](keyboardButCustom& b) {
            b.setLightColorEnabled(true);
            b.setColorShowMode(true);
            b.setLightColor(kLight);
        }) << Probes{{centre, kLight}, {edge, kLight}};
        // A black light leaves the inside unfilled, and the frame of a selected key is still drawn
        // in the accent.
        QTest::newRow("colour view, black LED, selected: frame only") << cap << CapSetup([](keyboardButCustom& b) {
            b.setLightColorEnabled(true);
            b.setColorShowMode(true);
            b.setLightColor(QColor(0, 0, 0));
            b.setSelectedStatus(true);
        }) << Probes{{centre, kBackground}, {edge, kAccent}};
        // The second colour given to setStateColors is the one the frame of a selected key is
        // expected in.
        QTest::newRow("colour view, selected key framed in the accent") << cap << CapSetup([](keyboardButCustom& b) {
            b.setStateColors(QColor(220, 40, 45), QColor(10, 250, 10));
            b.setLightColorEnabled(true);
            b.setColorShowMode(true);
            b.setLightColor(kLight);
            b.setSelectedStatus(true);
        }) << Probes{{centre, kLight}, {edge, QColor(10, 250, 10)}};
        QTest::newRow("colour view without LED display stays empty") << cap << CapSetup([](keyboardButCustom& b) {
            b.setColorShowMode(true);
            b.setLightColor(kLight);
            b.setLightColorEnabled(true);
            // After refresh(0), the colour view is expected to draw nothing, even though a light
            // colour was set before it.
            b.refresh(0);
        }) << Probes{{centre, kBackground}, {edge, kBackground}};
        // This row and the next differ only in the key info given. With selection off, the cap set
        // to 851 stays empty, while the one set to 4 "A" is filled with the light.
        QTest::newRow("colour view without selection: knob stays empty") << cap << CapSetup([](keyboardButCustom& b) {
            b.setKeyInfo(851, QStringLiteral("R_WHEEL_CCW"));
            b.setLightColorEnabled(true);
            b.setSelectEnabled(false);
            b.setColorShowMode(true);
            b.setLightColor(kLight);
        }) << Probes{{centre, kBackground}, {edge, kBackground}};
        QTest::newRow("colour view without selection: plain key filled") << cap << CapSetup([](keyboardButCustom& b) {
            b.setKeyInfo(4, QStringLiteral("A"));
            b.setLightColorEnabled(true);
            b.setSelectEnabled(false);
            b.setColorShowMode(true);
            b.setLightColor(kLight);
        }) << Probes{{centre, kLight}, {edge, kLight}};
        // In calibration view, the inside is filled solid with the light colour even when it is
        // clicked, and the click gives the accent frame.
        QTest::newRow("calibration beats the colour view") << cap << CapSetup([](keyboardButCustom& b) {
            b.setLightColorEnabled(true);
            b.setColorShowMode(true);
            b.setLightColor(QColor(0, 200, 0));
            b.setClickedStatus(true, false);
            b.setCalibrationShowMode(true);
        }) << Probes{{centre, QColor(0, 200, 0)}, {edge, kAccent}};
        QTest::newRow("calibration without hover or click has no frame") << cap << CapSetup([](keyboardButCustom& b) {
            b.setLightColorEnabled(true);
            b.setLightColor(QColor(0, 200, 0));
            b.setCalibrationShowMode(true);
        }) << Probes{{centre, QColor(0, 200, 0)}, {edge, kBackground}};

        const QSize enter(60, 74);
        // Builds a setup for a 60x74 Enter cap with notch values 10 and 35, and the hover on. Only
        // the shape code changes between the two rows that use it.
        const auto notched = [](int shape) {
            return CapSetup([shape](keyboardButCustom& b) {
                b.setFixedKeySize(60, 74);
                b.setSpecialEnter(true);
                b.setSpecialEnterShape(shape);
                b.setSpecialEnterNotch(10, 35);
                b.setHoverStatus(true);
            });
        };
        // (30, 15) lies in the upper row and (40, 60) in the lower part. (4, 60) lies left of
        // where the lower part starts 10 in, and below where the notch row ends 35 down, so it
        // must not show the fill.
        QTest::newRow("notched Enter: upper row, lower part, cut-away corner")
            << enter << notched(1)
            << Probes{{QPoint(30, 15), hoverFill}, {QPoint(40, 60), hoverFill}, {QPoint(4, 60), QColor()}};
        QTest::newRow("notched Enter with another shape code draws nothing")
            << enter << notched(0) << Probes{{QPoint(30, 15), kBackground}, {QPoint(40, 60), kBackground}};
    }
    void capStates()
    {
        QFETCH(QSize, size);
        QFETCH(CapSetup, setup);
        QFETCH(Probes, probes);
        keyboardButCustom cap;
        cap.setFixedKeySize(size.width(), size.height());
        setup(cap);
        const QImage image = grabOnBlack(cap);
        QCOMPARE(image.size(), size);
        // The reference fill is sampled at the horizontal middle, 15 down, which is inside every
        // cap here, including the upper row of the notched Enter. Probes without a valid colour
        // must differ from it.
        const QColor fill = image.pixelColor(size.width() / 2, 15);
        for (const Probe& probe : probes) {
            const QColor seen = image.pixelColor(probe.at);
            if (probe.colour.isValid()) {
                QVERIFY2(near(seen, probe.colour), qPrintable(QStringLiteral("(%1, %2): %3, expected %4")
                                                                  .arg(probe.at.x())
                                                                  .arg(probe.at.y())
                                                                  .arg(seen.name(), probe.colour.name())));
            } else {
                QVERIFY2(!near(seen, fill), "the cut-away corner must not show the cap's fill");
            }
        }
    }

    // A key the keyboard keeps for itself looks unlike every state a user
    // gives a key, in each theme: dimmed, struck through with fine lines and
    // edged with a broken line, in none of the pressed, selected or marked
    // colours.
    void keptKeyHasALookOfItsOwn_data() { ThemeUnderTest::addEveryThemeRow(); }
    void keptKeyHasALookOfItsOwn()
    {
        QFETCH(int, theme);
        const ThemeUnderTest::Scope inUse(theme);
        const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
        // Gives every cap the same theme colours, so the kept cap and the user-state caps differ
        // only in their state.
        const auto themed = [&](keyboardButCustom& b) {
            b.setFixedKeySize(60, 40);
            b.setStateColors(roles.color(DThemeRoles::KeyPressed), roles.color(DThemeRoles::KeySelected));
            b.setKeptColor(roles.color(DThemeRoles::KeyKept));
            b.setCustomizedBackColor(roles.color(DThemeRoles::KeyMarked));
            b.setCustomizedBorderColor(roles.color(DThemeRoles::KeyMarked));
        };
        keyboardButCustom kept;
        themed(kept);
        // Turning remapping off is what gives the cap its kept look.
        kept.setRemapEnabled(false);
        const QImage look = grabOnBlack(kept);

        // Not a colour of the states a user gives a key, anywhere on it.
        const QColor chosen[] = {roles.color(DThemeRoles::KeyPressed), roles.color(DThemeRoles::KeySelected),
                                 roles.color(DThemeRoles::KeyMarked)};
        // No pixel of the kept cap may be within a distance of 80 of the pressed, selected or
        // marked colour.
        for (int y = 0; y < look.height(); ++y) {
            for (int x = 0; x < look.width(); ++x) {
                const QColor seen = look.pixelColor(x, y);
                for (const QColor& state : chosen)
                    QVERIFY2(
                        distance(seen, state) >= 80,
                        qPrintable(
                            QStringLiteral("(%1, %2) %3 is near %4").arg(x).arg(y).arg(seen.name(), state.name())));
            }
        }
        // Struck through: light lines across a dimmed inside.
        QSet<QRgb> across;
        // Samples row 20 from x 4 to 55. More than two distinct pixel values rules out a flat
        // fill.
        for (int x = 4; x < 56; ++x)
            across.insert(look.pixel(x, 20));
        QVERIFY2(across.size() > 2, "the inside is one flat colour");
        // A broken edge: along the top, frame and gaps alternate.
        int changes = 0;
        // Counts colour changes between neighbouring pixels along row 1, from x 10 to 50. At least
        // 10 changes shows the frame is broken into dashes.
        for (int x = 10; x < 50; ++x)
            changes += look.pixel(x, 1) != look.pixel(x + 1, 1);
        QVERIFY2(changes >= 10, qPrintable(QStringLiteral("%1 changes along the top edge").arg(changes)));

        // Nor like the selected, pressed or marked caps themselves.
        keyboardButCustom clicked;
        themed(clicked);
        clicked.setClickedStatus(true, true);
        keyboardButCustom marked;
        themed(marked);
        marked.setCustomizedStatus(true);
        for (keyboardButCustom* other : {&clicked, &marked}) {
            const QImage otherLook = grabOnBlack(*other);
            // At the frame pixel (0, 20) or at the centre (30, 20), the kept cap must differ by at
            // least 80 from the clicked cap and from the marked cap.
            QVERIFY(distance(otherLook.pixelColor(0, 20), look.pixelColor(0, 20)) >= 80
                    || distance(otherLook.pixelColor(30, 20), look.pixelColor(30, 20)) >= 80);
        }
        // The current key still hides it, as before.
        kept.setClickedStatus(true, true);
        // Once the kept key is clicked, it must match a clicked cap pixel for pixel.
        QCOMPARE(grabOnBlack(kept), grabOnBlack(clicked));
    }

    // A key an effect leaves dark shows its picture, as an unlit key of a
    // key-press effect does; the dark fill is the look of a key a custom
    // scheme leaves unpainted (the colour view with painting on) only.
    void darkFillOnlyForUnpaintedCustomKeys_data()
    {
        // "painting" is whether selection is enabled. The rows expect the dark fill only when
        // painting is on with an opaque black, or with any dim colour. Black or fully transparent
        // light otherwise leaves the white picture as it is.
        QTest::addColumn<bool>("painting");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<bool>("dark");
        QTest::newRow("effect: black") << false << QColor(0, 0, 0, 180) << false;
        QTest::newRow("effect: no light") << false << QColor(0, 0, 0, 0) << false;
        QTest::newRow("effect: a dim colour stays dim") << false << QColor(30, 30, 40, 180) << true;
        QTest::newRow("custom: unpainted") << true << QColor(0, 0, 0, 180) << true;
        QTest::newRow("trigger page: no light") << true << QColor(0, 0, 0, 0) << false;
    }
    void darkFillOnlyForUnpaintedCustomKeys()
    {
        QFETCH(bool, painting);
        QFETCH(QColor, light);
        QFETCH(bool, dark);
        keyboardButCustom cap;
        cap.setFixedKeySize(60, 40);
        QPixmap picture(60, 40);
        picture.fill(Qt::white);
        cap.setBackdrop(picture);
        cap.setLightColorEnabled(true);
        cap.setSelectEnabled(painting);
        cap.setColorShowMode(true);
        cap.setLightColor(light);
        // Twice: a lit cap takes its quick way once an opacity is steady.
        for (int pass = 0; pass < 2; ++pass) {
            // The middle pixel must be either dark, with lightness below 128, or exactly the
            // picture's white.
            const QColor middle = cap.grab().toImage().pixelColor(30, 20);
            if (dark)
                QVERIFY2(middle.lightness() < 128, qPrintable(middle.name()));
            else
                QCOMPARE(middle.rgb(), QColor(Qt::white).rgb());
        }
    }

    // Given the picture it covers, a cap draws it under its marks and hides
    // what lies beneath; a picture that lets anything through, or does not
    // fit the cap, leaves the cap see-through.
    void backdropUnderTheMarks_data()
    {
        // Only an opaque picture of exactly the cap's size is drawn. A translucent picture, or one
        // of another size, leaves the cap see-through.
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("opaque picture of the cap's size") << QSize(60, 40) << 255 << true;
        QTest::newRow("translucent picture") << QSize(60, 40) << 200 << false;
        QTest::newRow("picture of another size") << QSize(50, 40) << 255 << false;
    }
    void backdropUnderTheMarks()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(int, alpha);
        QFETCH(bool, drawn);
        const QColor paper(10, 120, 30);
        keyboardButCustom cap;
        cap.setFixedKeySize(60, 40);
        QPixmap picture(pictureSize);
        picture.fill(QColor(paper.red(), paper.green(), paper.blue(), alpha));
        cap.setBackdrop(picture);
        // Qt skips painting what lies under a widget that has WA_OpaquePaintEvent set, so the
        // attribute must be set only when the picture covers the whole cap.
        QCOMPARE(cap.testAttribute(Qt::WA_OpaquePaintEvent), drawn);
        // With no picture drawn, the black the cap is grabbed over shows through.
        const QColor under = drawn ? paper : kBackground;
        QVERIFY(near(grabOnBlack(cap).pixelColor(30, 20), under));

        cap.setHoverStatus(true);
        const QImage hovered = grabOnBlack(cap);
        // The hover fill is the accent at alpha 50 blended over what lies beneath. Over (10, 120,
        // 30), each channel moves 50/255 of the way toward (255, 49, 53), which gives about (58,
        // 106, 35).
        const double a = 50 / 255.0;
        const QColor blended(qRound(under.red() + (kAccent.red() - under.red()) * a),
                             qRound(under.green() + (kAccent.green() - under.green()) * a),
                             qRound(under.blue() + (kAccent.blue() - under.blue()) * a));
        QVERIFY2(near(hovered.pixelColor(30, 20), blended), qPrintable(hovered.pixelColor(30, 20).name()));
        // The frame is drawn in the full accent, whether or not a picture lies under it.
        QVERIFY(near(hovered.pixelColor(0, 20), kAccent));
    }

    // A cap keeps its frame between paints: a new light colour, and a new
    // size, still show at the next paint, the frame included.
    void frameFollowsColourAndSize()
    {
        keyboardButCustom cap;
        cap.setFixedKeySize(60, 40);
        cap.setLightColorEnabled(true);
        cap.setColorShowMode(true);
        cap.setLightColor(kLight);
        // A lit cap draws its frame in the light colour, as the edge pixel (0, 20) shows.
        QVERIFY(near(grabOnBlack(cap).pixelColor(0, 20), kLight));

        const QColor other(250, 200, 10);
        cap.setLightColor(other);
        QImage image = grabOnBlack(cap);
        QVERIFY(near(image.pixelColor(0, 20), other));
        QVERIFY(near(image.pixelColor(30, 20), other));

        // After a resize to 90x50, the right edge (89, 25), the bottom edge (45, 49) and the
        // centre must all show the current colour, so the frame follows the new size.
        cap.setFixedKeySize(90, 50);
        image = grabOnBlack(cap);
        QCOMPARE(image.size(), QSize(90, 50));
        QVERIFY(near(image.pixelColor(89, 25), other));
        QVERIFY(near(image.pixelColor(45, 49), other));
        QVERIFY(near(image.pixelColor(45, 25), other));
    }

    // A change of view, or of whether keys can be selected, shows on screen
    // at once: nothing else has to repaint the cap for it.
    void viewChangesShowOnScreen_data()
    {
        QTest::addColumn<CapSetup>("setup");
        QTest::addColumn<CapSetup>("change");
        // Turns the light display on and sets kLight, without switching to the colour view.
        const auto lit = [](keyboardButCustom& b) {
            b.setLightColorEnabled(true);
            b.setLightColor(kLight);
        };
        QTest::newRow("selection off takes the hover mark away")
            << CapSetup([](keyboardButCustom& b) { b.setHoverStatus(true); })
            << CapSetup([](keyboardButCustom& b) { b.setSelectEnabled(false); });
        QTest::newRow("selection on marks the key under the pointer") << CapSetup([](keyboardButCustom& b) {
            b.setSelectEnabled(false);
            b.setHoverStatus(true);
        }) << CapSetup([](keyboardButCustom& b) { b.setSelectEnabled(true); });
        QTest::newRow("colour view on shows the light")
            << CapSetup(lit) << CapSetup([](keyboardButCustom& b) { b.setColorShowMode(true); });
        QTest::newRow("colour view off takes the light away") << CapSetup([lit](keyboardButCustom& b) {
            lit(b);
            b.setColorShowMode(true);
        }) << CapSetup([](keyboardButCustom& b) { b.setColorShowMode(false); });
    }
    void viewChangesShowOnScreen()
    {
        QFETCH(CapSetup, setup);
        QFETCH(CapSetup, change);
        keyboardButCustom cap;
        cap.setFixedKeySize(60, 40);
        // Opaque, so that the screen shows the cap's own drawing alone.
        QPixmap paper(60, 40);
        paper.fill(QColor(10, 120, 30));
        cap.setBackdrop(paper);
        setup(cap);
        cap.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cap));
        const QColor before = CapPicture::middle(cap);
        // QTRY_COMPARE keeps running the event loop until the screen's middle pixel matches what
        // the cap draws, so the initial paint has settled before the change.
        QTRY_COMPARE(CapPicture::middleOnScreen(cap), before);

        change(cap);
        const QColor after = CapPicture::middle(cap);
        // The change must alter the cap's own drawing. Otherwise the on-screen check below would
        // pass without a repaint.
        QVERIFY(after != before);
        QTRY_COMPARE(CapPicture::middleOnScreen(cap), after);
    }

    void lightColourNeedsTheDisplayOn()
    {
        keyboardButCustom cap;
        cap.setLightColor(kLight);
        // While the display is off, the light colour reads as transparent black. A colour set in
        // that time is not kept once the display is turned on: it has to be set again.
        QCOMPARE(cap.lightColor(), QColor(0, 0, 0, 0));
        cap.setLightColorEnabled(true);
        QCOMPARE(cap.lightColor(), QColor(0, 0, 0, 0));
        cap.setLightColor(kLight);
        QCOMPARE(cap.lightColor(), kLight);
        // The backup colour is stored and read back separately from the light colour.
        cap.setLightColorBackup(QColor(1, 2, 3));
        QCOMPARE(cap.getLightColorBackup(), QColor(1, 2, 3));
    }

    void notchBeforeSizeUsesTheStartSize()
    {
        keyboardButCustom cap;
        cap.setSpecialEnter(true);
        cap.setSpecialEnterShape(1);
        cap.setSpecialEnterNotch(10, 30);
        // Start size 34 x 38: the lower part starts 10 in and the notch row
        // ends 30 down, so at (5, 33) there is nothing of the cap.
        cap.setHoverStatus(true);
        const QImage image = grabOnBlack(cap);
        // (20, 15) lies in the upper row of the start size, so it shows the hover fill. (4, 36)
        // lies left of the lower part and below the notch row, so it does not.
        QVERIFY(near(image.pixelColor(20, 15), over(QColor(255, 49, 53, 50))));
        QVERIFY(!near(image.pixelColor(4, 36), over(QColor(255, 49, 53, 50))));
    }

    void enterAndLeaveSignalAndMark()
    {
        keyboardButCustom cap;
        cap.setFixedKeySize(60, 40);
        QSignalSpy entered(&cap, &keyboardButCustom::sigCustomButMouseEnter);
        QSignalSpy left(&cap, &keyboardButCustom::sigCustomButMouseLeave);
        // As while all keys are calibrated: nothing can be selected, and the
        // calibration view frames the key under the pointer.
        cap.setSelectEnabled(false);
        cap.setCalibrationShowMode(true);
        // Before any Enter, calibration view draws no frame, and the edge stays black.
        QVERIFY(near(grabOnBlack(cap).pixelColor(0, 20), kBackground));
        QEvent enter(QEvent::Enter);
        // With selection off, an Enter still emits the enter signal and frames the key in
        // calibration view. A Leave emits the leave signal and removes the frame.
        QApplication::sendEvent(&cap, &enter);
        QCOMPARE(entered.count(), 1);
        QVERIFY(near(grabOnBlack(cap).pixelColor(0, 20), kAccent));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&cap, &leave);
        QCOMPARE(left.count(), 1);
        QVERIFY(near(grabOnBlack(cap).pixelColor(0, 20), kBackground));
    }

    void sideSegments_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<SegmentSetup>("setup");
        QTest::addColumn<Probes>("probes");
        const QColor red(255, 0, 0);
        const auto coloured = [red](bool rounded) {
            return SegmentSetup([red, rounded](sideLightButtonCustom& s) {
                s.setRounded(rounded);
                s.setLightColor(red);
            });
        };
        // On a 60-wide bar, the centre of pixel 59 lies 0.5 short of the transparent end, 1/60 of
        // the way back toward full red, so it shows about (4, 0, 0). Pixel 0 stays black.
        QTest::newRow("horizontal bar: bright middle, dark ends")
            << QSize(60, 10) << coloured(false)
            << Probes{{QPoint(30, 5), red}, {QPoint(0, 5), kBackground}, {QPoint(59, 5), QColor(4, 0, 0)}};
        QTest::newRow("rounded horizontal bar keeps its middle")
            << QSize(60, 10) << coloured(true) << Probes{{QPoint(30, 5), red}, {QPoint(0, 5), kBackground}};
        // On a 10x60 bar, y 15 lies about a quarter of the way along, halfway from transparent to
        // red, so it shows about (128, 0, 0).
        QTest::newRow("vertical bar fades along its height")
            << QSize(10, 60) << coloured(false)
            << Probes{{QPoint(5, 30), red}, {QPoint(5, 0), kBackground}, {QPoint(5, 15), QColor(128, 0, 0)}};
        // A square segment draws no glow at all, even with a colour set.
        QTest::newRow("square segment draws nothing")
            << QSize(10, 10) << coloured(false) << Probes{{QPoint(5, 5), kBackground}};
    }
    void sideSegments()
    {
        QFETCH(QSize, size);
        QFETCH(SegmentSetup, setup);
        QFETCH(Probes, probes);
        sideLightButtonCustom segment;
        segment.setFixedKeySize(size.width(), size.height());
        setup(segment);
        const QImage image = grabOnBlack(segment);
        for (const Probe& probe : probes) {
            const QColor seen = image.pixelColor(probe.at);
            // Red may be off by up to 8 to allow for gradient rounding. Green and blue must be
            // exactly 0, since only red light is used.
            QVERIFY2(std::abs(seen.red() - probe.colour.red()) <= 8 && seen.green() == 0 && seen.blue() == 0,
                     qPrintable(QStringLiteral("(%1, %2): %3, expected %4")
                                    .arg(probe.at.x())
                                    .arg(probe.at.y())
                                    .arg(seen.name(), probe.colour.name())));
        }
    }

    // The glow is drawn once per shape and recoloured at every frame of an
    // effect; whatever came before, a segment looks as if its glow had been
    // painted in its present colour, size and rounding.
    void glowFollowsColourSizeAndRounding()
    {
        struct Step
        {
            QSize size;
            bool rounded;
            QColor colour;
        };
        // Each step changes one thing from the step before: colour, then rounding, then size
        // together with colour alpha, then orientation, and finally a translucent black.
        const Step steps[] = {
            {QSize(60, 10), false, QColor(255, 0, 0)},
            {QSize(60, 10), false, QColor(40, 90, 250)},
            {QSize(60, 10), true, QColor(40, 90, 250)},
            {QSize(80, 12), true, QColor(250, 200, 10, 128)},
            {QSize(10, 60), false, QColor(250, 200, 10, 128)},
            {QSize(10, 60), false, QColor(0, 0, 0, 128)},
        };
        // One segment goes through all the steps, so each grab is drawn over whatever state the
        // step before left.
        sideLightButtonCustom segment;
        for (const Step& step : steps) {
            segment.setFixedKeySize(step.size.width(), step.size.height());
            segment.setRounded(step.rounded);
            segment.setLightColor(step.colour);
            const QImage seen = grabOnBlack(segment);
            const QImage expected = glowPaintedDirectly(step.size, step.rounded, step.colour);
            const QString where = QStringLiteral("%1x%2 %3 in %4")
                                      .arg(step.size.width())
                                      .arg(step.size.height())
                                      .arg(step.rounded ? "rounded" : "square")
                                      .arg(step.colour.name(QColor::HexArgb));
            const QString differs = firstDifference(seen, expected);
            QVERIFY2(differs.isEmpty(), qPrintable(where + differs));
        }
    }

    // In the lighting's view a cap over its picture is made in one pass
    // while the light's opacity stays, and painted in layers when it has
    // just changed; whatever came before, it looks as the picture with the
    // inside filled and the frame drawn over it in the light colour would,
    // pixel by pixel, through changes of colour, opacity, picture and size.
    // (A colour near black fades to the bare picture instead: see
    // darkFillOnlyForUnpaintedCustomKeys.)
    void litCapMatchesPaintingOverThePicture()
    {
        struct Step
        {
            QSize size;
            int picture;
            QColor colour;
        };
        // The first steps change only the colour and opacity over picture 0. Later steps switch to
        // picture 1, then to 90x50, and end with two fully transparent colours.
        const Step steps[] = {
            {QSize(60, 40), 0, QColor(40, 90, 250, 180)},  {QSize(60, 40), 0, QColor(250, 200, 10, 180)},
            {QSize(60, 40), 0, QColor(10, 250, 120, 180)}, {QSize(60, 40), 0, QColor(250, 200, 10, 255)},
            {QSize(60, 40), 0, QColor(40, 90, 250, 255)},  {QSize(60, 40), 1, QColor(40, 90, 250, 255)},
            {QSize(60, 40), 1, QColor(250, 200, 10, 255)}, {QSize(60, 40), 1, QColor(10, 250, 120, 90)},
            {QSize(60, 40), 1, QColor(200, 100, 50, 90)},  {QSize(90, 50), 1, QColor(10, 250, 120, 90)},
            {QSize(90, 50), 1, QColor(30, 30, 30, 90)},    {QSize(90, 50), 0, QColor(0, 0, 0, 0)},
            {QSize(90, 50), 0, QColor(255, 255, 255, 0)},
        };
        // Builds two different diagonal gradients as pictures, so that a stale backdrop would show
        // as wrong pixels.
        const auto pictureFor = [](QSize size, int which) {
            QImage picture(size, QImage::Format_RGB32);
            QPainter painter(&picture);
            QLinearGradient gradient(0, 0, size.width(), size.height());
            gradient.setColorAt(0, which == 0 ? QColor(230, 230, 235) : QColor(20, 30, 160));
            gradient.setColorAt(1, which == 0 ? QColor(90, 40, 20) : QColor(240, 120, 0));
            painter.fillRect(picture.rect(), gradient);
            return picture;
        };
        keyboardButCustom cap;
        cap.setLightColorEnabled(true);
        cap.setColorShowMode(true);
        cap.setSelectEnabled(false);
        QImage picture;
        // -1 matches no picture index, so the first step always sets a backdrop.
        int shown = -1;
        for (const Step& step : steps) {
            // A new backdrop is set only when the size or the picture changes. Steps that change
            // only the colour must repaint over the backdrop already set.
            if (picture.size() != step.size || shown != step.picture) {
                picture = pictureFor(step.size, step.picture);
                shown = step.picture;
                cap.setFixedKeySize(step.size.width(), step.size.height());
                cap.setBackdrop(QPixmap::fromImage(picture));
                // An opaque picture of the cap's size must make the cap opaque-painting, as in
                // backdropUnderTheMarks.
                QVERIFY(cap.testAttribute(Qt::WA_OpaquePaintEvent));
            }
            cap.setLightColor(step.colour);
            const QImage seen = cap.grab().toImage().convertToFormat(QImage::Format_RGB32);

            QImage expected = picture;
            QPainter painter(&expected);
            // The reference fills the inside, inset by one pixel, with the light colour, which
            // blends over the picture when it has alpha. It then strokes an antialiased 3-pixel
            // rounded frame of radius 6 along the outer rect.
            painter.fillRect(expected.rect().adjusted(1, 1, -1, -1), step.colour);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(QPen(QBrush(step.colour), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.drawRoundedRect(expected.rect(), 6, 6);
            painter.end();

            const QString where = QStringLiteral("%1x%2, picture %3, %4")
                                      .arg(step.size.width())
                                      .arg(step.size.height())
                                      .arg(step.picture)
                                      .arg(step.colour.name(QColor::HexArgb));
            const QString differs = firstDifference(seen, expected);
            QVERIFY2(differs.isEmpty(), qPrintable(where + differs));
        }
    }

    // On a page, a segment takes what lies beneath it and draws it itself, so
    // that it repaints alone at every frame of an effect. What it draws is
    // the page as it is: after a new page colour (a theme) and after a move
    // over a page that is not one colour, it is the page's pixel again.
    void sideSegmentDrawsThePageBeneath()
    {
        QFrame page;
        page.setObjectName(QStringLiteral("page"));
        // The page is one flat green through its style sheet, with no border, so every pixel under
        // the segment starts the same.
        page.setStyleSheet(QStringLiteral("QFrame#page { border: none; background: rgb(10, 120, 30); }"));
        page.resize(200, 60);
        sideLightButtonCustom segment(&page);
        segment.setFixedKeySize(60, 10);
        segment.move(20, 20);
        segment.setLightColor(QColor(255, 0, 0));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        // The segment's ends let the page through, under a trace of red.
        const auto sameGreenAndBlue = [](const QColor& a, const QColor& b) {
            return std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
        };
        const auto endOfSegment = [&segment] { return segment.grab().toImage().pixelColor(0, 5); };
        // Hides the segment so that the page grab shows the page alone at the segment's end, then
        // shows the segment again.
        const auto pageUnderEnd = [&page, &segment] {
            segment.hide();
            const QColor colour = page.grab().toImage().pixelColor(segment.pos() + QPoint(0, 5));
            segment.show();
            return colour;
        };
        // Polled, because the segment is expected to become opaque-painting only once it has taken
        // the page beneath it.
        QTRY_VERIFY(segment.testAttribute(Qt::WA_OpaquePaintEvent));
        QVERIFY2(sameGreenAndBlue(endOfSegment(), QColor(10, 120, 30)), qPrintable(endOfSegment().name()));
        // Over the page, through changes of colour and opacity, the segment
        // is its glow painted straight over the page.
        for (const QColor& colour : {QColor(255, 0, 0), QColor(40, 90, 250, 128), QColor(250, 200, 10)}) {
            segment.setLightColor(colour);
            const QImage seen = segment.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QString differs
                = firstDifference(seen, glowPaintedDirectly(QSize(60, 10), false, colour, QColor(10, 120, 30)));
            QVERIFY2(differs.isEmpty(), qPrintable(colour.name(QColor::HexArgb) + differs));
        }
        segment.setLightColor(QColor(255, 0, 0));

        // A new page colour set through the style sheet must show at the segment's end without
        // anything else being done.
        page.setStyleSheet(QStringLiteral("QFrame#page { border: none; background: rgb(200, 30, 40); }"));
        QTRY_VERIFY2(sameGreenAndBlue(endOfSegment(), QColor(200, 30, 40)), qPrintable(endOfSegment().name()));
        QVERIFY(segment.testAttribute(Qt::WA_OpaquePaintEvent));

        // A horizontal black-to-white gradient makes the page beneath depend on x, so a move
        // changes what the segment must draw.
        page.setStyleSheet(QStringLiteral("QFrame#page { border: none; background: qlineargradient(x1: 0, y1: 0, "
                                          "x2: 1, y2: 0, stop: 0 black, stop: 1 white); }"));
        const QColor nearer = pageUnderEnd();
        QTRY_VERIFY2(sameGreenAndBlue(endOfSegment(), nearer), qPrintable(endOfSegment().name()));
        segment.move(120, 20);
        const QColor further = pageUnderEnd();
        // Moving 100 pixels right, on a 200-wide black-to-white gradient, raises green by about
        // half the range, so a difference of more than 50 shows the move is real.
        QVERIFY(further.green() - nearer.green() > 50);
        QTRY_VERIFY2(sameGreenAndBlue(endOfSegment(), further), qPrintable(endOfSegment().name()));
    }
};

ORVANE_TEST_MAIN(tst_keyCaps)
#include "tst_keyCaps.moc"
