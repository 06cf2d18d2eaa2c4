#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"

#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include <algorithm>
#include <array>

namespace {

// Knobs and rollers carry no LED, so the colour view leaves them empty.
constexpr std::array<int, 10> kKeysWithoutLed = {800, 801, 802, 850, 851, 852, 901, 902, 950, 951};

const QColor kNoColor(0, 0, 0, 0);

QColor withFillAlpha(QColor color)
{
    color.setAlpha(50);
    return color;
}

// An effect's key going dark fades to the bare picture, as a key of a
// key-press effect that is not lit shows: the dark fill is the look of a key
// a custom scheme leaves unpainted, and of nothing else. Only the darkest
// colours fade, in step with their brightness, so a key dimming to black
// never jumps.
constexpr int kFadeBelow = 24;

QColor unlitAsBare(QColor color)
{
    const int brightness = std::max({color.red(), color.green(), color.blue()});
    if (brightness < kFadeBelow)
        color.setAlpha(color.alpha() * brightness / kFadeBelow);
    return color;
}

QPen borderPen(const QColor& color, int width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

constexpr int kFrameWidth = 3;
constexpr int kFrameRadius = 6;

// A kept key is dimmed and struck through, whatever the picture's colours.
const QColor kKeptVeil(0, 0, 0, 90);
constexpr int kKeptLinesAlpha = 190;
constexpr int kKeptLineGap = 6;

// The mark in the top right corner of a selected key (the shorter sides).
constexpr int kSelectedCorner = 11;

} // namespace

keyboardButCustom::keyboardButCustom(QWidget* parent)
    : QToolButton(parent)
{
}

keyboardButCustom::~keyboardButCustom() = default;

void keyboardButCustom::setFixedKeySize(int w, int h)
{
    m_width = w;
    m_height = h;
    setFixedSize(std::max(w, 0), std::max(h, 0));
}

void keyboardButCustom::setKeyPosition(int x, int y)
{
    m_posX = x;
    m_posY = y;
    m_position = QPoint(x, y);
}

void keyboardButCustom::setKeyInfo(int keyCode, QString label)
{
    m_keyCode = keyCode;
    m_keyLabel = label;
}

void keyboardButCustom::setGridIndex(int row, int column)
{
    m_rowIndex = row;
    m_columnIndex = column;
}

void keyboardButCustom::setSpecialEnterShape(int shape)
{
    m_enterShape = shape;
}

void keyboardButCustom::setSpecialEnter(bool special)
{
    m_specialEnter = special;
}

void keyboardButCustom::setSpecialEnterNotch(int x, int y)
{
    m_notchX = x;
    m_notchY = y;
    m_notchRight = m_width - x;
    m_notchBottom = m_height - y;
}

void keyboardButCustom::setHoverStatus(bool hover)
{
    m_hover = hover;
    repaint();
}

void keyboardButCustom::setSelectedStatus(bool selected)
{
    m_selected = selected;
    repaint();
}

void keyboardButCustom::setClickedStatus(bool clicked, bool repaintNow)
{
    m_clicked = clicked;
    if (repaintNow)
        repaint();
}

void keyboardButCustom::setCustomizedStatus(bool customized)
{
    m_customized = customized;
    repaint();
}

void keyboardButCustom::setCustomizedBackColor(QColor color)
{
    m_customizedFill = withFillAlpha(color);
}

void keyboardButCustom::setCustomizedBorderColor(QColor color)
{
    m_customizedBorder = color;
}

void keyboardButCustom::setHoverBackColor(QColor color)
{
    m_hoverFill = withFillAlpha(color);
}

void keyboardButCustom::setHoverBorderColor(QColor color)
{
    m_hoverBorder = color;
}

void keyboardButCustom::setClickedBackColor(QColor color)
{
    m_clickedFill = withFillAlpha(color);
}

void keyboardButCustom::setClickedBorderColor(QColor color)
{
    m_clickedBorder = color;
}

void keyboardButCustom::setStateColors(QColor clickedColor, QColor accentColor)
{
    m_hoverFill = withFillAlpha(accentColor);
    m_hoverBorder = accentColor;
    m_customizedFill = withFillAlpha(accentColor);
    m_customizedBorder = accentColor;
    m_accentColor = accentColor;
    m_clickedFill = withFillAlpha(clickedColor);
    m_clickedBorder = clickedColor;
    repaint();
}

void keyboardButCustom::setKeptColor(QColor color)
{
    if (m_keptColor == color)
        return;
    m_keptColor = color;
    update();
}

void keyboardButCustom::setRemapEnabled(bool enabled)
{
    if (m_remapEnabled == enabled)
        return;
    m_remapEnabled = enabled;
    // A key that takes no function is drawn so: the cap must show the change.
    update();
}

void keyboardButCustom::setSelectEnabled(bool enabled)
{
    if (m_selectEnabled == enabled)
        return;
    m_selectEnabled = enabled;
    // Whether the key under the pointer, and in the colour view a selected
    // key, is marked changes with it.
    update();
}

void keyboardButCustom::setColorShowMode(bool on)
{
    if (m_colorShowMode == on)
        return;
    m_colorShowMode = on;
    update();
}

void keyboardButCustom::setCalibrationShowMode(bool on)
{
    m_calibrationShowMode = on;
    repaint();
}

void keyboardButCustom::setLightColorEnabled(bool enabled)
{
    m_lightColorEnabled = enabled;
}

void keyboardButCustom::setLightColor(QColor color)
{
    if (m_lightColorEnabled) {
        // The lighting engine sets every cap on each repaint tick: the caps
        // paint together in one pass, and not at all while hidden.
        if (color != m_lightColor) {
            m_lightColor = color;
            update();
        }
    } else if (m_lightColor != kNoColor) {
        // A page that shows no light must not keep the last frame on screen.
        m_lightColor = kNoColor;
        update();
    }
}

void keyboardButCustom::setLightColorBackup(QColor color)
{
    m_lightColorBackup = color;
}

void keyboardButCustom::setBackdrop(const QPixmap& picture)
{
    m_backdrop.set(*this, picture);
}

void keyboardButCustom::refresh(int)
{
    repaint();
}

void keyboardButCustom::enterEvent(QEvent* event)
{
    m_hover = true;
    emit sigCustomButMouseEnter();
    repaint();
    QToolButton::enterEvent(event);
}

void keyboardButCustom::leaveEvent(QEvent* event)
{
    m_hover = false;
    emit sigCustomButMouseLeave();
    repaint();
    QToolButton::leaveEvent(event);
}

bool keyboardButCustom::hasNoLed() const
{
    return std::find(kKeysWithoutLed.begin(), kKeysWithoutLed.end(), m_keyCode) != kKeysWithoutLed.end();
}

void keyboardButCustom::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The lighting's frames: the cap in one colour over its picture.
    const QColor effectLight = hasNoLed() ? kNoColor : unlitAsBare(m_lightColor);
    if (m_colorShowMode && !m_selectEnabled && !m_calibrationShowMode && !m_specialEnter
        && drawLitOverPicture(painter, effectLight))
        return;
    m_backdrop.drawOn(painter);

    if (m_calibrationShowMode) {
        drawState(painter, m_lightColor, (m_clicked || m_hover) ? m_accentColor : kNoColor);
        return;
    }
    if (m_colorShowMode && !m_selectEnabled) {
        if (m_specialEnter)
            drawNotchedEnter(painter, unlitAsBare(m_lightColor), unlitAsBare(m_lightColor));
        else
            drawPlainCap(painter, effectLight, effectLight);
        return;
    }
    if (m_colorShowMode) {
        const bool marked = m_hover || m_selected;
        // No fill is no light shown at all (the trigger page's caps); an
        // unlit key of a custom scheme comes as a dark fill and is drawn so.
        if (m_lightColor.alpha() == 0)
            drawState(painter, kNoColor, marked ? m_accentColor : kNoColor);
        else
            drawState(painter, m_lightColor, marked ? m_accentColor : m_lightColor);
        // The key under the pointer is framed as a selected one is: the
        // selected ones carry a corner of their own, so a click that lets a
        // key go shows at once, with the pointer still on it.
        if (m_selected)
            drawSelectedCorner(painter);
        return;
    }

    if (m_customized) {
        painter.setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
        drawState(painter, m_customizedFill, m_customizedBorder);
    }
    if (m_clicked) {
        m_currentFill = m_hover ? m_hoverFill : m_clickedFill;
        m_currentBorder = m_hover ? m_hoverBorder : m_clickedBorder;
        drawState(painter, m_currentFill, m_currentBorder);
        return;
    }
    if (m_hover && m_selectEnabled) {
        m_currentFill = m_hoverFill;
        m_currentBorder = m_hoverBorder;
        drawState(painter, m_currentFill, m_currentBorder);
    }
    if (!m_remapEnabled)
        drawKept(painter);
}

void keyboardButCustom::drawSelectedCorner(QPainter& painter)
{
    const int size = std::min(kSelectedCorner, std::min(m_width, m_height) / 2);
    if (size <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_accentColor);
    const QPoint corner(m_width - 1, 1);
    painter.drawPolygon(QPolygon({corner, corner - QPoint(size, 0), corner + QPoint(0, size)}));
    painter.restore();
}

// Dimmed, struck through with fine lines and edged with a broken line: a key
// the keyboard keeps for itself must not look like one the user chose or
// gave a function, in any theme, so it borrows none of their colours or
// their solid frame.
void keyboardButCustom::drawKept(QPainter& painter)
{
    if (m_specialEnter) {
        drawNotchedEnter(painter, kKeptVeil, m_keptColor);
        return;
    }
    const QRect area = inside();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(area, kKeptVeil);
    painter.setClipRect(area);
    QColor lines = m_keptColor;
    lines.setAlpha(kKeptLinesAlpha);
    painter.setPen(QPen(lines, 1.5));
    for (int x = area.left() - area.height(); x < area.right(); x += kKeptLineGap)
        painter.drawLine(QPointF(x, area.bottom() + 1), QPointF(x + area.height() + 1, area.top()));
    painter.setClipping(false);
    QPen frame(m_keptColor, 2, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin);
    frame.setDashPattern({2, 2});
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1, 1, m_width - 2, m_height - 2), kFrameRadius, kFrameRadius);
    painter.restore();
}

void keyboardButCustom::drawState(QPainter& painter, const QColor& fill, const QColor& border)
{
    if (m_specialEnter)
        drawNotchedEnter(painter, fill, border);
    else
        drawPlainCap(painter, fill, border);
}

void keyboardButCustom::drawPlainCap(QPainter& painter, const QColor& fill, const QColor& border)
{
    // Whole pixels only: without antialiasing the fill is a plain span fill
    // instead of a pass through the rasterizer, for the same pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(inside(), fill);
    if (m_width > 0 && m_height > 0)
        painter.drawImage(0, 0, frameIn(border));
}

QRect keyboardButCustom::inside() const
{
    return contentsRect().adjusted(1, 1, -1, -1);
}

// What drawPlainCap() draws over the picture in one colour, made in one pass
// and drawn as an opaque block; only where the cap has its picture, at the
// picture's own scale.
bool keyboardButCustom::drawLitOverPicture(QPainter& painter, const QColor& colour)
{
    const QPixmap& picture = m_backdrop.picture();
    if (!m_backdrop.covers() || devicePixelRatioF() != 1.0 || QSize(m_width, m_height) != picture.size())
        return false;
    if (!m_lit.fits(picture.size(), picture.cacheKey()))
        m_lit.setShape(picture.toImage(), frameInWhite(picture.size(), 1.0), inside(), picture.cacheKey());
    const QImage& lit = m_lit.in(colour);
    if (lit.isNull())
        return false;
    painter.drawImage(0, 0, lit);
    return true;
}

QImage keyboardButCustom::frameInWhite(QSize size, qreal ratio) const
{
    QImage white = TintedCoverage::whiteCanvas(size, ratio);
    QPainter stroke(&white);
    stroke.setRenderHint(QPainter::Antialiasing, true);
    stroke.setPen(borderPen(Qt::white, kFrameWidth));
    stroke.drawRoundedRect(QRect(QPoint(0, 0), size), kFrameRadius, kFrameRadius);
    stroke.end();
    return white;
}

const QImage& keyboardButCustom::frameIn(const QColor& colour)
{
    const QSize size(m_width, m_height);
    const qreal ratio = devicePixelRatioF();
    if (!m_frame.fits(size, ratio))
        m_frame.setShape(frameInWhite(size, ratio));
    return m_frame.in(colour);
}

void keyboardButCustom::drawNotchedEnter(QPainter& painter, const QColor& fill, const QColor& border)
{
    if (m_enterShape != 1)
        return;
    const int W = m_width;
    const int H = m_height;
    const int nx = m_notchX;
    const int ny = m_notchY;
    const int rw = m_notchRight;

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(borderPen(border, 2));
    painter.drawLine(5, ny, nx - 5, ny);
    painter.drawLine(nx, ny + 5, nx, H - 5);

    painter.setPen(borderPen(border, 3));
    painter.drawLine(nx + 5, H, W - 5, H);
    painter.drawLine(W, H - 5, W, 5);
    painter.drawLine(W - 5, 0, 5, 0);
    painter.drawLine(0, ny - 5, 0, 5);

    // Qt takes arc angles in sixteenths of a degree.
    painter.setPen(borderPen(border, 2));
    painter.drawArc(QRect(0, ny - 10, 10, 10), -180 * 16, 90 * 16);
    painter.drawArc(QRect(nx, H - 10, 10, 10), -180 * 16, 90 * 16);
    painter.drawArc(QRect(nx - 10, ny, 10, 10), 360 * 16, 90 * 16);
    painter.drawArc(QRect(W - 10, 0, 10, 10), 360 * 16, 90 * 16);
    painter.drawArc(QRect(0, 0, 10, 10), 90 * 16, 90 * 16);
    painter.drawArc(QRect(W - 10, H - 10, 10, 10), -90 * 16, 90 * 16);

    painter.setPen(borderPen(fill, 2));
    painter.drawArc(QRect(nx - 8, ny - 1, 10, 10), 360 * 16, 90 * 16);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(fill, Qt::SolidPattern));
    painter.drawRoundedRect(QRect(2, 2, W - 4, ny - 3), 6, 6, Qt::RelativeSize);
    painter.drawRoundedRect(QRect(nx + 1, ny - 1, rw - 3, H - 1 - ny), 6, 6, Qt::RelativeSize);

    const QPolygon outline({QPoint(0, ny + 3), QPoint(nx - 3, ny + 3), QPoint(nx - 3, H), QPoint(W, H), QPoint(W, 0),
                            QPoint(0, 0), QPoint(0, ny)});
    setMask(QRegion(outline, Qt::OddEvenFill));
}
