#pragma once

#include <QColor>

class lightDealMain;

// The colour the keyboard picture shows a key painted `painted` in while
// Custom runs: the custom colour as the preview draws it, darkened to the
// brightness of the engine's keyboard setting.
QColor customPreviewColour(const lightDealMain& engine, const QColor& painted);
