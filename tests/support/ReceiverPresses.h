#pragma once

#include <QList>
#include <QPoint>

class SimulatedKeyboard;

// The key presses the compact frames behind the receiver carried to the
// keyboard, in order: each as the frame's press x and y.
QList<QPoint> receiverPresses(const SimulatedKeyboard& keyboard);
