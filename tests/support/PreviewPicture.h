#pragma once

#include <QColor>
#include <QVector>

class SimulatedKeyboard;
class lightDealMain;

// What the keyboard picture the lighting engine paints shows now: the light
// colour of every key cap, or of every side segment.
QVector<QRgb> pictureOf(const lightDealMain& engine, bool side);

// True when the picture (caps and side segments) keeps still while the
// keyboard on the cable takes `frames` more whole frames of the light
// stream: the preview is off. The stream carries only frames that changed,
// so the effect has to move; a keyboard that gets no more frames within the
// patience gives false.
bool previewKeepsStill(const lightDealMain& engine, const SimulatedKeyboard& keyboard, int frames = 4,
                       int patienceMs = 5000);
