#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"

#include <QLinearGradient>
#include <QEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

bool sideLightButtonCustom::s_capturing = false;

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
    // While any LED takes what lies beneath it, LEDs draw nothing: a
    // neighbour's glow is not the page.
    if (s_capturing)
        return;
    QPainter painter(this);
    m_backdrop.drawOn(painter);
    if (!m_captureQueued && (placeInWindow() != m_backdropPlace || window()->size() != m_backdropWindowSize)) {
        // Moved, resized or not looked at yet: taken again once this paint
        // is done. Until then the last one shows, for a frame at most.
        m_captureQueued = true;
        QTimer::singleShot(0, this, &sideLightButtonCustom::captureWhatLiesBeneath);
    }
    if (m_width == m_height)
        return;
    const QSize size(m_width, m_height);
    const qreal ratio = devicePixelRatioF();
    if (!m_glow.fits(size, ratio))
        m_glow.setShape(glowInWhite(size, ratio));
    painter.drawImage(0, 0, m_glow.in(m_lightColor));
}

void sideLightButtonCustom::changeEvent(QEvent* event)
{
    // A new theme or palette changes the page beneath.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        forgetWhatLiesBeneath();
    QToolButton::changeEvent(event);
}

QRect sideLightButtonCustom::placeInWindow() const
{
    return QRect(mapTo(window(), QPoint(0, 0)), size());
}

void sideLightButtonCustom::forgetWhatLiesBeneath()
{
    m_backdropPlace = QRect();
    m_backdropWindowSize = QSize();
    if (m_backdrop.covers())
        m_backdrop.set(*this, QPixmap());
}

void sideLightButtonCustom::captureWhatLiesBeneath()
{
    m_captureQueued = false;
    QWidget* top = window();
    if (!isVisible())
        return;
    // See-through while the page is drawn, or the page would leave out what
    // this LED covers.
    forgetWhatLiesBeneath();
    // Looked at here whatever comes of it: a page that lets anything through
    // (or an LED alone in its window) is not looked at again until the LED
    // moves or the page changes.
    const QRect place = placeInWindow();
    m_backdropPlace = place;
    m_backdropWindowSize = top->size();
    if (top == this || size().isEmpty())
        return;
    QImage beneath(size(), QImage::Format_ARGB32_Premultiplied);
    beneath.fill(Qt::transparent);
    s_capturing = true;
    top->render(&beneath, QPoint(), QRegion(place), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    s_capturing = false;
    m_backdrop.set(*this, PictureBackdrop::opaqueOrNone(beneath));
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
