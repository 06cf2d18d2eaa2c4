#pragma once

#include <QList>

class QWidget;

// The main window's dimming overlays: its direct children of the object name
// the style sheet dims.
QList<QWidget*> mainWindowOverlays(const QWidget& mainWindow);

// Those of them shown now.
QList<QWidget*> shownOverlays(const QWidget& mainWindow);
