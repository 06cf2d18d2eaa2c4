#pragma once

#include <QList>

class sliderCustomWidget;

// A stepper read from what it draws, without the background behind it: the
// marks of its steps and how far its track reaches. The handle's glow is
// see-through, so the mark it rests on is found as well.
struct SliderPicture
{
    explicit SliderPicture(sliderCustomWidget& slider);

    // The middle of each mark, left to right.
    QList<int> ticks;
    // The last column the track covers whole; -1 when nothing is drawn.
    int trackEnd = -1;
};
