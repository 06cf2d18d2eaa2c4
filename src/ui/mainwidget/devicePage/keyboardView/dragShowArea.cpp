#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

dragShowArea::dragShowArea(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

void dragShowArea::setRectColor(int r, int g, int b)
{
    m_rectRed = r;
    m_rectGreen = g;
    m_rectBlue = b;
}

void dragShowArea::setOneKeyMode(bool on)
{
    m_oneKeyMode = on;
}

void dragShowArea::setDragEnabled(bool enabled)
{
    m_dragEnabled = enabled;
    // A band cut off by the switch is not left over the picture.
    if (!enabled && m_dragging)
        endBand();
}

void dragShowArea::takeMouseOver(QWidget* picture)
{
    if (m_picture && m_picture != picture)
        m_picture->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_picture = picture;
    if (!picture) {
        lower();
        return;
    }
    picture->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    if (!m_dragging)
        stackUnder(picture);
    show();
}

void dragShowArea::endBand()
{
    m_dragging = false;
    repaint();
    if (m_picture)
        stackUnder(m_picture);
}

QPoint dragShowArea::clampedInside(const QPoint& point) const
{
    const QRect inside = contentsRect();
    return QPoint(std::clamp(point.x(), 0, inside.width()), std::clamp(point.y(), 0, inside.height()));
}

void dragShowArea::mousePressEvent(QMouseEvent* event)
{
    if (!m_dragEnabled)
        return;
    if (event->button() == Qt::LeftButton) {
        // Whether the press is on a key is asked where it happens: a pointer
        // that came onto the picture and pressed at once has told no move
        // yet, and the key under it would not be toggled.
        emit sigDragShowAreaMouseMovePoint(event->pos().x(), event->pos().y());
        if (m_oneKeyMode) {
            m_dragging = false;
            emit sigDragAreaMousePressOrRelease(true);
        } else {
            m_startPoint = event->pos();
            m_endPoint = event->pos();
            m_currentPoint = event->pos();
            m_dragging = true;
            // The band is drawn over the caps while it is dragged.
            if (m_picture)
                raise();
        }
    } else if (event->button() == Qt::RightButton) {
        emit sigDragArea(0, 0, 0, 0);
    }
}

void dragShowArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragEnabled)
        return;
    if (!m_dragging) {
        emit sigDragShowAreaMouseMovePoint(event->pos().x(), event->pos().y());
        return;
    }
    m_currentPoint = clampedInside(event->pos());
    repaint();
}

// The pointer left the picture: it is over no key any more, as a move off
// the keys would say. A key it last stood on would otherwise stay framed.
void dragShowArea::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (m_dragEnabled && !m_dragging)
        emit sigDragShowAreaMouseMovePoint(-1, -1);
}

void dragShowArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragEnabled || event->button() != Qt::LeftButton)
        return;
    if (m_oneKeyMode) {
        emit sigDragAreaMousePressOrRelease(false);
        emit sigDragShowAreaMouseMovePoint(event->pos().x(), event->pos().y());
        return;
    }
    m_endPoint = event->pos();
    endBand();
    const QPoint end = clampedInside(m_endPoint);
    emit sigDragArea(m_startPoint.x(), m_startPoint.y(), end.x(), end.y());
}

void dragShowArea::paintEvent(QPaintEvent*)
{
    if (!m_dragEnabled || !m_dragging)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const int x0 = m_startPoint.x();
    const int y0 = m_startPoint.y();
    int w = m_currentPoint.x() - x0;
    int h = m_currentPoint.y() - y0;
    // Stay two pixels short of the pointer, so the band never hides it.
    if (w < 0)
        w += 2;
    if (h < 0)
        h += 2;
    if (w > 0)
        w -= 2;
    if (h > 0)
        h -= 2;

    const QColor colour(m_rectRed, m_rectGreen, m_rectBlue, 255);
    QColor fill = colour;
    fill.setAlpha(100);
    const QRect band(x0, y0, w, h);
    painter.fillRect(band, fill);
    painter.setPen(QPen(QBrush(colour), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(band);
}
