#pragma once

#include <QString>

// The trigger page's travel figures, each one translatable text with its
// number inside. The picture's handles stand on points of the key's travel
// (measured from the top); the Rapid Trigger sliders set distances the key
// moves from wherever it is. Both are millimetres, so the sliders' captions
// say they are distances. The number is written as the language writes
// decimals.
class DTravelText
{
public:
    // Beside a handle of the picture, which leaves room for a figure only.
    static QString point(int tenths);
    static QString pressDistance(int tenths);
    static QString releaseDistance(int tenths);
    static QString pressAndReleaseDistance(int tenths);
};
