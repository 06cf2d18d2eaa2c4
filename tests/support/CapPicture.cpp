#include "support/CapPicture.h"

#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"

#include <QImage>
#include <QPixmap>

namespace CapPicture {

QColor middle(keyboardButCustom& cap)
{
    return cap.grab().toImage().pixelColor(cap.width() / 2, cap.height() / 2);
}

} // namespace CapPicture
