#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

// Transparent overlay over the keyboard view. While enabled it turns the
// mouse into pointer positions, one-key presses and dragged rectangles; which
// key lies under a point is the keyboard view's business, not this one's.
class dragShowArea : public QWidget
{
    Q_OBJECT
public:
    explicit dragShowArea(QWidget* parent = nullptr);

    void setRectColor(int r, int g, int b);
    void setOneKeyMode(bool on);
    void setDragEnabled(bool enabled);
    // Takes the mouse over `picture`, a sibling of the same size, while
    // staying beneath it: any widget above the picture, even one that draws
    // nothing there, makes every cap that changes colour repaint the layers
    // under it as well. The picture lets the mouse through meanwhile, and a
    // band being dragged is drawn above it. Gives the mouse back to the
    // picture (and goes beneath it) when `picture` is null.
    void takeMouseOver(QWidget* picture);

signals:
    void sigDragArea(int startX, int startY, int endX, int endY);
    void sigDragShowAreaMouseMovePoint(int moveX, int moveY);
    void sigDragAreaMousePressOrRelease(bool isMousePress);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint clampedInside(const QPoint& point) const;
    void endBand();

    bool m_dragging = false;
    QPoint m_startPoint;
    QPoint m_currentPoint;
    QPoint m_endPoint;
    int m_rectRed = 255;
    int m_rectGreen = 143;
    int m_rectBlue = 31;
    bool m_oneKeyMode = false;
    bool m_dragEnabled = false;
    QPointer<QWidget> m_picture;
};
