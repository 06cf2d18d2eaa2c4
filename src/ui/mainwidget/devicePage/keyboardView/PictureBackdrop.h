#pragma once

#include <QPixmap>

class QImage;
class QPainter;
class QWidget;

// What lies beneath a widget of the keyboard picture (a key cap, a side
// LED): the widget draws it under its own marks and is then opaque, so when
// its colour changes it repaints alone and neither the picture nor the page
// beneath it is drawn again. Without a picture that covers it whole and
// opaque, the widget stays see-through and the layers below are drawn as
// before.
class PictureBackdrop
{
public:
    // `picture` as a backdrop, or a null pixmap where any of it lets
    // something through.
    static QPixmap opaqueOrNone(const QImage& picture);

    void set(QWidget& owner, const QPixmap& picture);
    bool covers() const { return !m_picture.isNull(); }
    const QPixmap& picture() const { return m_picture; }
    void drawOn(QPainter& painter) const;

private:
    QPixmap m_picture;
};
