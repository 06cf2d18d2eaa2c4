/*
 * Reads a key cap's colours from a grab of the widget, or from the screen, and compares them with
 * the current theme's accent and function-mark colours.
 */
#include "support/CapPicture.h"

#include "app/DDataManager.h"
#include "app/DThemeColor.h"
#include "app/DThemeRoles.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace {

QColor accent()
{
    return DThemeColor::fromText(DDataManager::getInstance()->themeColors().textCheckedColor);
}

QColor functionMark()
{
    return DDataManager::getInstance()->themeRoles().color(DThemeRoles::KeyMarked);
}

} // namespace

namespace CapPicture {

QColor middle(keyboardButCustom& cap)
{
    return cap.grab().toImage().pixelColor(cap.width() / 2, cap.height() / 2);
}

QColor outline(keyboardButCustom& cap)
{
    if (cap.width() <= 0 || cap.height() <= 0)
        return QColor();
    // Reads the first column halfway down; for a 40 x 30 cap that is pixel (0, 15).
    return cap.grab().toImage().pixelColor(0, cap.height() / 2);
}

QColor middleOnScreen(keyboardButCustom& cap)
{
    QWidget* window = cap.window();
    const QPoint at = cap.mapTo(window, QPoint(cap.width() / 2, cap.height() / 2));
    // Grabs one pixel of the window at the cap's middle, so it shows the last paint rather than a
    // fresh rendering.
    return window->screen()->grabWindow(window->winId(), at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

bool framedInAccent(keyboardButCustom& cap)
{
    return outline(cap) == accent();
}

Look look(keyboardButCustom& cap)
{
    return {outline(cap), middle(cap)};
}

bool showsFunctionMark(keyboardButCustom& cap)
{
    return outline(cap) == functionMark();
}

bool showsFunctionMark(keyboardButCustom& cap, const Look& chosen)
{
    const Look now = look(cap);
    // The same outline as when chosen means the frame is the current key's, so a mark can only
    // show as a changed middle.
    if (now.outline == chosen.outline)
        return now.middle != chosen.middle;
    return now.outline == functionMark();
}

} // namespace CapPicture
