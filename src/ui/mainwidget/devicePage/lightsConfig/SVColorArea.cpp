/*
 * Draws and handles the lighting page's round picker: a hue disc with a white centre, cached in a
 * pixmap, then a gradient ring, a knob on the ring and an optional marker for a given colour. A
 * press inside the disc stores saturation and value from the press position, reads the colour
 * under the pointer and sends it as RGB and as hex text, then puts the knob back at 0. A press
 * that starts outside the disc moves the knob instead, and so do drags from there. The knob value,
 * 0 to 100, becomes a rotation at paint time, and every paint reports the value and the angle
 * through sigMoveingStatus.
 */
#include "ui/mainwidget/devicePage/lightsConfig/SVColorArea.h"

#include <QConicalGradient>
#include <QCursor>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// The middle of the 120-pixel widget; the disc, the ring, the knob and the marker all centre on
// it.
constexpr QPointF kCentre(60, 60);
// The angle where the green stop sits; markerPoint's arithmetic depends on this and on the stop
// offsets below, so they change together.
constexpr double kDiscStartAngle = -140.0;
// Full saturation would place a marker 43 px out, but markerPoint clips that to 38.5 so it stays
// on the disc.
constexpr double kWhiteRadius = 43.0;
constexpr double kMarkerRadius = 4.0;

QConicalGradient discGradient()
{
    QConicalGradient hues(kCentre, kDiscStartAngle);
    hues.setColorAt(0.0, Qt::green);
    hues.setColorAt(0.16, Qt::cyan);
    hues.setColorAt(0.32, Qt::blue);
    hues.setColorAt(0.48, Qt::magenta);
    hues.setColorAt(0.64, Qt::red);
    hues.setColorAt(0.8, Qt::yellow);
    hues.setColorAt(1.0, Qt::green);
    return hues;
}

} // namespace

SVColorArea::SVColorArea(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(kSize, kSize);
    // The 100 px pixmap holds the 80 px disc drawn at offset 20, so the disc's centre lands on
    // kCentre when the pixmap is painted at the origin.
    const int side = m_ringDiameter + 20;
    m_discImage = QPixmap(side, side);
    m_discImage.fill(Qt::transparent);
    drawDisc(m_discImage, int(kWhiteRadius), QRectF(23, 22, 77, 77));
}

void SVColorArea::drawDisc(QPixmap& target, int whiteRadius, const QRectF& whiteDisc) const
{
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(discGradient());
    // A circle of radius 40 at (60,60), the same radius as kDiscRadius, so the area that reacts to
    // a press is the area painted with colour.
    painter.drawEllipse(QRectF(20, 20, m_ringDiameter, m_ringDiameter));
    QRadialGradient white(kCentre, whiteRadius, kCentre);
    white.setColorAt(0.0, Qt::white);
    white.setColorAt(1.0, Qt::transparent);
    painter.setBrush(white);
    painter.drawEllipse(whiteDisc);
}

void SVColorArea::redrawWheel()
{
    // The hue only ever reached an image nobody shows; kept so the setters
    // behave as callers of this widget expect.
    if (m_wheelImage.isNull())
        return;
    drawDisc(m_wheelImage, 49, QRectF(20, 20, m_ringDiameter, m_ringDiameter));
}

void SVColorArea::hueChangedSlot(int hue)
{
    m_hue = hue;
    redrawWheel();
    // Unlike setHue, this announces the new hue together with the stored saturation and value.
    emit svChangedSignal(m_hue, m_saturation, m_hsvValue);
    update();
}

void SVColorArea::setMarkedColor(const QColor& color)
{
    if (color == m_markedColor)
        return;
    m_markedColor = color;
    update();
}

QPointF SVColorArea::markerPoint(const QColor& color)
{
    const QColor hsv = color.toHsv();
    // No hue (black, white, greys): the white centre is the nearest the disc has.
    if (hsv.hsvHue() < 0 || hsv.hsvSaturation() == 0)
        return kCentre;
    // The disc's hues run counter-clockwise from its start angle: green,
    // cyan, blue, magenta, red, yellow a sixth of 0.96 apart, the last sixth
    // back to green 0.2 of the turn. Between two stops the hue grows evenly.
    const double fromGreen = std::fmod(hsv.hsvHueF() * 360.0 - 120.0 + 360.0, 360.0);
    // For red, hue 0 gives fromGreen 240 and turn 0.64, the red stop. For hue 90, fromGreen is 330
    // and turn is 0.8 + 0.5 × 0.2 = 0.9.
    const double turn = fromGreen <= 300.0 ? fromGreen / 60.0 * 0.16 : 0.8 + (fromGreen - 300.0) / 60.0 * 0.2;
    const double angle = (kDiscStartAngle + turn * 360.0) * M_PI / 180.0;
    // The white in the middle fades out over kWhiteRadius: the colour is as
    // saturated as it is far out, up to the disc's edge.
    const double radius = std::min(hsv.hsvSaturationF() * kWhiteRadius, kDiscRadius - 1.5);
    // Y is negated because screen y grows downward. Full red gives an angle of 90.4 degrees and a
    // radius of 38.5, which is about (59.7, 21.5), near the top.
    return kCentre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
}

void SVColorArea::resetKnob()
{
    // Skips the repaint, and so the repeated sigMoveingStatus, when the knob is already at rest.
    if (m_knobValue == 0.0)
        return;
    m_knobValue = 0.0;
    update();
}

void SVColorArea::setHue(int hue)
{
    m_hue = hue;
    redrawWheel();
    update();
}

void SVColorArea::setSaturation(int saturation)
{
    m_saturation = saturation;
    update();
}

void SVColorArea::setHsvValue(int value)
{
    m_hsvValue = value;
    update();
}

void SVColorArea::setHsv(int hue, int saturation, int value)
{
    m_hue = hue;
    m_saturation = saturation;
    m_hsvValue = value;
    redrawWheel();
    update();
}

void SVColorArea::setColor(QColor color)
{
    // QColor::hue() is -1 for black, white and greys, and that -1 is stored as it is.
    m_hue = color.hue();
    m_saturation = color.saturation();
    m_hsvValue = color.value();
    redrawWheel();
    emit svChangedSignal(m_hue, m_saturation, m_hsvValue);
    update();
}

void SVColorArea::setKnobColor(QColor color)
{
    m_knobColorFrom = color;
    update();
}

double SVColorArea::knobAngle() const
{
    // With no margins this is -3.6 degrees per unit: a value of 25 gives -90, which turns the knob
    // from the top to the left.
    return -(360.0 - m_knobStartMargin - m_knobEndMargin) / (m_knobMax - m_knobMin) * (m_knobValue - m_knobMin);
}

void SVColorArea::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, m_discImage);

    QConicalGradient ring(QPointF(50, 50), 83);
    ring.setColorAt(0.0, QColor(255, 255, 255));
    ring.setColorAt(1.0, QColor(0, 0, 0));
    painter.setPen(QPen(QBrush(ring), 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // This ring has radius 50 around kCentre and is the path the knob travels.
    painter.drawEllipse(QRectF(10, 10, 100, 100));

    const double angle = knobAngle();
    painter.translate(kCentre);
    painter.rotate(angle);
    painter.setPen(Qt::NoPen);
    QLinearGradient knob(QPointF(0, 0), QPointF(16, 16));
    knob.setColorAt(0.0, m_knobColorFrom);
    knob.setColorAt(1.0, m_knobColorTo);
    painter.setBrush(knob);
    // In rotated coordinates the knob's centre is (-2, -50), on the ring and at the top when the
    // angle is 0.
    painter.drawEllipse(QRectF(-10, -58, 16, 16));
    if (m_markedColor.isValid()) {
        // Over the knob, which rests where the disc's reds are.
        painter.resetTransform();
        // A light ring in a dark one stays visible on every part of the disc.
        const QPointF mark = markerPoint(m_markedColor);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(40, 40, 40), 3));
        painter.drawEllipse(mark, kMarkerRadius, kMarkerRadius);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.drawEllipse(mark, kMarkerRadius, kMarkerRadius);
    }
    painter.end();

    // This is sent on every repaint, not only when the knob moves, so receivers can get the same
    // value again.
    emit sigMoveingStatus(int(m_knobValue), int(angle));
}

void SVColorArea::mousePressEvent(QMouseEvent* event)
{
    const QPointF offset = QPointF(event->pos()) - kCentre;
    // The distance is truncated, so 39.9 counts as 39 and still picks a colour.
    const int distance = int(std::hypot(offset.x(), offset.y()));
    emit sigMouseIsPress(true);
    if (distance < kDiscRadius) {
        m_pressedInside = true;
        m_saturation = std::clamp(event->pos().x(), 0, 255);
        // In a 120 px widget saturation runs from 0 to 119 and value from 136 to 255. A press at
        // (60,60) gives saturation 60 and value 195.
        m_hsvValue = std::clamp(255 - event->pos().y(), 0, 255);
        emit svChangedSignal(m_hue, m_saturation, m_hsvValue);
        // The RGB sent comes from the pixel under the pointer, not from the saturation and value
        // above.
        print2();
        m_knobValue = 0.0;
        update();
    } else {
        m_pressedInside = false;
        setKnobFromPoint(event->pos());
    }
}

void SVColorArea::mouseMoveEvent(QMouseEvent* event)
{
    // Only drags that began outside the disc turn the knob; a drag started inside does not pick
    // new colours.
    if (event->buttons() != Qt::NoButton && !m_pressedInside)
        setKnobFromPoint(event->pos());
}

void SVColorArea::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    emit sigMouseIsPress(false);
}

void SVColorArea::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
}

void SVColorArea::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
}

void SVColorArea::setKnobFromPoint(const QPoint& point)
{
    // QRect::center() of a 120 px rect is (59,59), one pixel off kCentre.
    const QPoint delta = point - rect().center();
    // With x as the first argument the angle is measured from straight down: below gives 0, right
    // 90, left -90 and above ±180.
    const double angle = std::atan2(double(delta.x()), double(delta.y())) * 180.0 / M_PI;
    const double turned = 180.0 + angle;
    // Left gives 25, below 50 and right 75. Straight above gives 0 or 100 depending on the side of
    // the seam, so the values run counter-clockwise from the top, as in knobAngle.
    double value = turned * (m_knobMax - m_knobMin) / 360.0 + m_knobMin;
    if (value <= m_knobMin)
        value = m_knobMin;
    if (value >= m_knobMax)
        value = m_knobMax;
    m_knobValue = value;
    update();
}

QColor SVColorArea::colourUnderPointer()
{
    const QPoint global = QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(global);
    // Offscreen and Wayland sessions give no screen pixels back; there the
    // pointer can only be over what this widget itself draws.
    const bool readable = screen && QGuiApplication::platformName() == QLatin1String("xcb");
    if (readable) {
        // The grab takes coordinates relative to the screen, not the virtual desktop.
        const QPoint onScreen = global - screen->geometry().topLeft();
        const QImage pixel = screen->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1).toImage();
        if (pixel.width() == 1 && pixel.height() == 1)
            return pixel.pixelColor(0, 0);
    }
    const QPoint local = mapFromGlobal(global);
    if (rect().contains(local)) {
        // grab renders this widget again, which runs paintEvent and so also emits
        // sigMoveingStatus.
        const QImage own = grab(QRect(local, QSize(1, 1))).toImage();
        if (own.width() >= 1 && own.height() >= 1)
            return own.pixelColor(0, 0);
    }
    // When the pointer is outside this widget and no screen pixel could be read, the result is
    // white.
    return QColor(255, 255, 255);
}

void SVColorArea::print2()
{
    QColor colour = colourUnderPointer();
    // A pixel the platform could not give back reads as white.
    if (!colour.isValid())
        colour = QColor(255, 255, 255);
    const int r = colour.red();
    const int g = colour.green();
    const int b = colour.blue();
    emit sigGetRGB(r, g, b);
    emit sigGetHexRGB(hexText(r, g, b));
}

QString SVColorArea::hexText(int r, int g, int b)
{
    // Each channel is padded to two hex digits: (255, 8, 0) becomes "#FF0800".
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'))
        .toUpper();
}
