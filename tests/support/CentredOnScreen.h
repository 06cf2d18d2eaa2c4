#pragma once

class QWidget;

// Moves the window holding `control` sideways so that the control's centre
// lies at its screen's centre. A pop-up placed around the control then fits
// on the small offscreen test screen, as it would on a user's screen, and
// shows where its page puts it rather than moved onto the screen.
void centreOnScreen(QWidget* control);
