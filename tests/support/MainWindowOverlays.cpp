/*
 * Finds the main window's direct children named "widget" and picks out those currently visible.
 */
#include "support/MainWindowOverlays.h"

#include <QWidget>

QList<QWidget*> mainWindowOverlays(const QWidget& mainWindow)
{
    // Only direct children count; one nested deeper is not an overlay.
    return mainWindow.findChildren<QWidget*>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly);
}

QList<QWidget*> shownOverlays(const QWidget& mainWindow)
{
    QList<QWidget*> shown;
    for (QWidget* overlay : mainWindowOverlays(mainWindow)) {
        if (overlay->isVisible())
            shown << overlay;
    }
    return shown;
}
