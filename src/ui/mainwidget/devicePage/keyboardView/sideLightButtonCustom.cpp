#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

sideLightButtonCustom::sideLightButtonCustom(QWidget* parent)
    : QToolButton(parent)
{
}

sideLightButtonCustom::~sideLightButtonCustom() = default;

void sideLightButtonCustom::setFixedKeySize(int w, int h)
{
    m_width = w;
    m_height = h;
    setFixedSize(std::max(w, 0), std::max(h, 0));
}

void sideLightButtonCustom::setKeyPosition(int x, int y)
{
    m_posX = x;
    m_posY = y;
    m_position = QPoint(x, y);
}

void sideLightButtonCustom::setLedIndex(int index, int validStatus)
{
    m_ledIndex = index;
    m_validStatus = validStatus;
}

void sideLightButtonCustom::setRounded(bool rounded)
{
    if (rounded == m_rounded)
        return;
    m_rounded = rounded;
    m_glow.clear();
    update();
}

void sideLightButtonCustom::setLightColor(QColor color)
{
    if (color == m_lightColor)
        return;
    m_lightColor = color;
    update();
}

void sideLightButtonCustom::paintEvent(QPaintEvent*)
{
    if (m_width == m_height)
        return;
    const QSize size(m_width, m_height);
    const qreal ratio = devicePixelRatioF();
    if (!m_glow.fits(size, ratio))
        m_glow.setShape(glowInWhite(size, ratio));
    QPainter painter(this);
    painter.drawImage(0, 0, m_glow.in(m_lightColor));
}

// The LED's glow fades from its colour at the middle to nothing at both
// ends, along the bar's length.
QImage sideLightButtonCustom::glowInWhite(QSize size, qreal ratio) const
{
    QImage white = TintedCoverage::whiteCanvas(size, ratio);
    QPainter painter(&white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);

    const bool horizontal = size.width() > size.height();
    QLinearGradient gradient(0, 0, horizontal ? size.width() : 0, horizontal ? 0 : size.height());
    gradient.setColorAt(0, Qt::transparent);
    gradient.setColorAt(0.5, Qt::white);
    gradient.setColorAt(1, Qt::transparent);
    gradient.setSpread(QGradient::RepeatSpread);
    painter.setBrush(gradient);

    const QRect bar(QPoint(0, 0), size);
    if (horizontal && m_rounded) {
        const int radius = size.height() / 2 - 1;
        painter.drawRoundedRect(bar, radius, radius);
    } else {
        painter.drawRect(bar);
    }
    painter.end();
    return white;
}
