/*
 * Draws a vertical bar of travel segments with handles that stand on the boundaries between
 * segments, plus a live-travel fill from the top. Geometry must come first: setShowSize stores the
 * size that setLevelCount then divides into segments, and the level setters place a handle's y on
 * its boundary. Mouse events only move a handle's raw y. Each repaint snaps that y to the nearest
 * boundary through DTravelScale, applies the keep-apart rule in separate mode, stores the level
 * and reports it through sigCurrentStrengthNumBack. The page therefore learns the chosen levels
 * from painting rather than from the mouse.
 */
#include "ui/mainwidget/devicePage/triggerSetting/DSensitivityShowWidget.h"

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/triggerSetting/DTravelText.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int kCornerRadius = 3;
// The strips beside the bar where a press picks the press or release handle,
// and the part of each strip that counts as the handle itself.
constexpr int kStripWidth = 20;
constexpr int kHandleNear = 8;
constexpr int kHandleFar = 22;
constexpr int kHandleReach = 7;
// Between the press label's end and the bar, its handle in between.
constexpr int kPressLabelGap = 22;
// Fixed colour for the release label, independent of the theme's label colour used by the other
// handles.
const QColor kReleaseLabelColor(255, 49, 53);
} // namespace

// A fresh widget already has colours and a gradient, built by setThemeColors for the scale's
// default count of 10.
DSensitivityShowWidget::DSensitivityShowWidget(QWidget* parent)
    : QWidget(parent)
    , m_commonPixmap(QStringLiteral(":/images/device/Sensitivity/slider_C.png"))
    , m_pressPixmap(QStringLiteral(":/images/device/Sensitivity/slider_L.png"))
    , m_releasePixmap(QStringLiteral(":/images/device/Sensitivity/slider_R.png"))
    , m_pressDownPixmap(QStringLiteral(":/images/device/Sensitivity/press_Down.png"))
    , m_releaseUpPixmap(QStringLiteral(":/images/device/Sensitivity/release_Up.png"))
{
    setThemeColors();
}

void DSensitivityShowWidget::setShowSize(int width, int height)
{
    // Only stored: the bar is centred on m_showWidth rather than width(), and setLevelCount reads
    // m_showHeight, so this must run first.
    m_showWidth = width;
    m_showHeight = height;
}

void DSensitivityShowWidget::setLevelCount(int count)
{
    // Rebuilds segment height and boundaries but not m_gradient, which still follows the old count
    // until setShowColors or setThemeColors runs again.
    m_scale.setLevelCount(count, m_showHeight);
}

void DSensitivityShowWidget::setLevelInset(int width)
{
    m_barWidth = width;
}

void DSensitivityShowWidget::setThemeColors()
{
    const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
    const QColor live = roles.color(DThemeRoles::Accent);
    const QColor panel = roles.color(DThemeRoles::DevicePanel);
    setShowColors(roles.color(DThemeRoles::ScrollTrack), live, panel, live, panel);
}

void DSensitivityShowWidget::setShowColors(QColor segment, QColor live, QColor third, QColor label, QColor background)
{
    m_segmentColor = segment;
    m_liveColor = live;
    m_thirdColor = third;
    m_labelColor = label;
    m_backgroundColor = background;
    m_gradient = DTravelScale::gradient(live, m_scale.levelCount());
    update();
}

void DSensitivityShowWidget::setCommonLevel(int n)
{
    // With fewer than two levels there is no boundary to stand on, so the stored level and y stay
    // as they were.
    if (!m_scale.hasBoundaries())
        return;
    m_commonLevel = m_scale.clampLevel(n);
    m_commonY = m_scale.boundaryY(m_commonLevel);
}

// The saved level goes with the remembered place, so a handle the keep-apart
// rule sends back lands on the level it is drawn at.
void DSensitivityShowWidget::setPressLevel(int n)
{
    if (!m_scale.hasBoundaries())
        return;
    m_pressLevel = m_savedPressLevel = m_scale.clampLevel(n);
    m_pressY = m_lastPressY = m_scale.boundaryY(m_pressLevel);
}

void DSensitivityShowWidget::setReleaseLevel(int n)
{
    if (!m_scale.hasBoundaries())
        return;
    // Mirrors setPressLevel; the two levels are not compared here, because the keep-apart check
    // only runs at paint time.
    m_releaseLevel = m_savedReleaseLevel = m_scale.clampLevel(n);
    m_releaseY = m_lastReleaseY = m_scale.boundaryY(m_releaseLevel);
}

void DSensitivityShowWidget::setLiveTravel(int n)
{
    // Stored as reported; paintEvent limits it to the number of segments.
    m_liveTravel = n;
    update();
}

void DSensitivityShowWidget::setSeparateMode(int mode)
{
    // 0 draws one common handle; any other value draws press and release, and the keep-apart rule
    // applies only when it is exactly 1.
    m_mode = mode;
    update();
}

void DSensitivityShowWidget::setIndicatorFlag(bool shown)
{
    m_liveShown = shown;
    update();
}

void DSensitivityShowWidget::setQuickTriggerMode(bool on)
{
    // Takes effect at the next repaint; no repaint is requested here.
    m_keepApart = on;
}

QString DSensitivityShowWidget::handleLabel(Handle handle) const
{
    // Reads the levels stored by the last paint, so a label follows the snapped place, not the raw
    // drag y.
    switch (handle) {
    case PressHandle:
        return DTravelText::point(m_pressLevel);
    case ReleaseHandle:
        return DTravelText::point(m_releaseLevel);
    default:
        return DTravelText::point(m_commonLevel);
    }
}

void DSensitivityShowWidget::mousePressEvent(QMouseEvent* event)
{
    const int x = event->pos().x();
    const int y = event->pos().y();
    // In one-handle mode a press anywhere grabs the common handle and starts a drag; the repaint
    // snaps it to a boundary.
    if (m_mode == 0) {
        m_dragging = true;
        m_commonY = y;
        update();
        return;
    }
    const int x0 = barLeft();
    const int x1 = barRight();
    // Example: a 200 px picture with a 38 px bar puts barLeft at 81, so the press strip covers x
    // 62 to 80, and the release strip mirrors it right of barRight at 119.
    if (x0 - kStripWidth < x && x < x0) {
        m_activeHandle = PressHandle;
        // A press in the strip moves the handle to the pointer even when it starts no drag; the
        // repaint snaps it.
        m_pressY = y;
        // Only a press on the handle's picture starts a drag: x 62 to 72 in the example above, and
        // no more than 6 px from where the handle was last drawn. The method returns here without
        // a repaint; the first move repaints.
        if (x0 - kHandleFar < x && x < x0 - kHandleNear && std::abs(m_lastPressY - y) < kHandleReach) {
            m_dragging = true;
            return;
        }
    } else if (x1 < x && x < x1 + kStripWidth) {
        m_activeHandle = ReleaseHandle;
        m_releaseY = y;
        if (x1 + kHandleNear < x && x < x1 + kHandleFar && std::abs(m_lastReleaseY - y) < kHandleReach) {
            m_dragging = true;
            return;
        }
    }
    // A press outside both strips changes nothing but still repaints.
    update();
}

void DSensitivityShowWidget::mouseReleaseEvent(QMouseEvent*)
{
    // Ends any drag; the handle stays where it was last painted.
    m_dragging = false;
}

void DSensitivityShowWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Moves without a drag change nothing, including moves after a strip press that missed the
    // handle.
    if (!m_dragging)
        return;
    const int y = event->pos().y();
    // The raw y is not bounded here, even outside the widget; snapping keeps it to the first and
    // last boundary.
    if (m_mode == 0)
        m_commonY = y;
    else if (m_activeHandle == PressHandle)
        m_pressY = y;
    else
        m_releaseY = y;
    update();
}

void DSensitivityShowWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    const int x0 = barLeft();
    // The background column spans the whole contents height under the segments.
    painter.fillRect(QRect(x0, contentsRect().top(), m_barWidth, contentsRect().height()), m_backgroundColor);

    const int count = m_scale.levelCount();
    const int segmentHeight = m_scale.segmentHeight();
    painter.setPen(Qt::NoPen);
    if (segmentHeight > 0) {
        // The last place carries no segment: the bar shows one fewer than the
        // levels, matching the boundaries the handles stand on.
        for (int i = 0; i < count; ++i) {
            painter.setBrush(i == count - 1 ? QColor(Qt::transparent) : m_segmentColor);
            painter.drawRoundedRect(QRect(x0, m_scale.segmentTop(i), m_barWidth, segmentHeight), kCornerRadius,
                                    kCornerRadius);
        }
        if (m_liveShown) {
            // A keyboard byte can report up to 255; the bar holds count places.
            const int live = std::clamp(m_liveTravel, 0, std::max(count, 0));
            // Example: 10 levels and a report of 4 fill segments 0 to 3, each darker than the one
            // above by the gradient's step.
            for (int i = 0; i < live; ++i) {
                painter.setBrush(m_gradient.colorAt(i));
                painter.drawRoundedRect(QRect(x0, m_scale.segmentTop(i), m_barWidth, segmentHeight), kCornerRadius,
                                        kCornerRadius);
            }
        }
    }

    // Before the keyboard reported its levels there is no boundary to stand
    // on, and no level worth reporting.
    if (!m_scale.hasBoundaries())
        return;
    // Press is drawn before release, so the release's keep-apart check compares with the press
    // place from this same repaint.
    if (m_mode == 0) {
        drawHandle(painter, CommonHandle);
    } else {
        drawHandle(painter, PressHandle);
        drawHandle(painter, ReleaseHandle);
    }
}

// Runs on every repaint: it snaps the raw y, draws the picture and label, then stores and emits
// the level, so the level fields and last-drawn y are refreshed by painting.
void DSensitivityShowWidget::drawHandle(QPainter& painter, Handle handle)
{
    const int x0 = barLeft();
    const int x1 = barRight();
    // A fixed font at 9 points; the press label's width below is measured with it.
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(9);
    painter.setFont(font);

    int level = 0;
    int drawnY = 0;
    if (handle == CommonHandle) {
        // The common handle has no keep-apart rule; its level is stored before handleLabel reads
        // it.
        const DTravelScale::Snap snap = m_scale.snap(m_commonY);
        m_commonLevel = level = snap.level;
        drawnY = snap.y;
        painter.drawPixmap(QRect(m_showWidth / 2 - 5, drawnY - 6, 11, 11), m_commonPixmap);
        painter.setPen(QPen(m_labelColor, 1, Qt::SolidLine));
        drawLabelRightOf(painter, m_showWidth / 2 + 6, m_showWidth / 2 + 23, drawnY + 4, handleLabel(handle));
    } else if (handle == PressHandle) {
        DTravelScale::Snap snap = m_scale.snap(m_pressY);
        // y grows downward, so the press handle must stay strictly below the last drawn release
        // handle. Example: with release at y 125, a press snapped to 85 or 125 reverts to its last
        // y and saved level. This needs both last places, which stay -1 until each handle has been
        // set or drawn.
        if (m_mode == 1 && m_keepApart && m_lastReleaseY >= 0 && snap.y <= m_lastReleaseY && m_lastPressY >= 0) {
            snap = {m_savedPressLevel, m_lastPressY};
            // Also rewinds the raw y, so later repaints start from the kept place.
            m_pressY = m_lastPressY;
        }
        m_pressLevel = level = snap.level;
        drawnY = snap.y;
        // The picture spans x0-19 to x0-9, which the kHandleNear and kHandleFar hit zone covers.
        painter.drawPixmap(QRect(x0 - 19, drawnY - 7, 10, 12), m_pressPixmap);
        painter.setPen(QPen(m_labelColor, 1, Qt::SolidLine));
        // Its label ends where its handle starts, however long the words.
        const QString label = handleLabel(handle);
        painter.drawText(x0 - kPressLabelGap - painter.fontMetrics().horizontalAdvance(label), drawnY + 4, label);
        // Recorded after snapping, so hit tests and the other handle's keep-apart check use the
        // drawn place.
        m_lastPressY = drawnY;
        m_savedPressLevel = level;
    } else {
        DTravelScale::Snap snap = m_scale.snap(m_releaseY);
        // Mirror rule: release must stay strictly above the press handle drawn earlier in this
        // paint.
        if (m_mode == 1 && m_keepApart && m_lastPressY >= 0 && snap.y >= m_lastPressY && m_lastReleaseY >= 0) {
            snap = {m_savedReleaseLevel, m_lastReleaseY};
            m_releaseY = m_lastReleaseY;
        }
        m_releaseLevel = level = snap.level;
        drawnY = snap.y;
        // The picture spans x1+9 to x1+19, which is why the label may not start left of x1+19.
        painter.drawPixmap(QRect(x1 + 9, drawnY - 7, 10, 12), m_releasePixmap);
        painter.setPen(QPen(kReleaseLabelColor, 1, Qt::SolidLine));
        drawLabelRightOf(painter, x1 + 19, x1 + 24, drawnY + 4, handleLabel(handle));
        m_lastReleaseY = drawnY;
        m_savedReleaseLevel = level;
    }
    // Emitted on every paint, also when the level has not changed.
    emit sigCurrentStrengthNumBack(handle, level);
}

// A label right of its handle keeps its usual place where it fits, and moves
// towards the handle, never over it, where the picture's edge would cut it.
void DSensitivityShowWidget::drawLabelRightOf(QPainter& painter, int handleEnd, int usualLeft, int baseline,
                                              const QString& label)
{
    // Example: width 200, barRight 119, so usualLeft is 143. A 50 px label gives fitting 149 and
    // is drawn at 143. A 70 px label gives fitting 129 and is drawn at 138, where the picture
    // ends.
    const int fitting = width() - 1 - painter.fontMetrics().horizontalAdvance(label);
    painter.drawText(std::max(handleEnd, std::min(usualLeft, fitting)), baseline, label);
}
