#include "support/CapPicture.h"

#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace CapPicture {

QColor middle(keyboardButCustom& cap)
{
    return cap.grab().toImage().pixelColor(cap.width() / 2, cap.height() / 2);
}

QColor middleOnScreen(keyboardButCustom& cap)
{
    QWidget* window = cap.window();
    const QPoint at = cap.mapTo(window, QPoint(cap.width() / 2, cap.height() / 2));
    return window->screen()->grabWindow(window->winId(), at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

} // namespace CapPicture
