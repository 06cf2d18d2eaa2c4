#pragma once

#include <QColor>

#include <array>

// QColor::darker goes to HSV and back, and the lighting engine darkens every
// LED of every frame by the brightness: at the stream's beat that was most
// of the engine's work. The colours of a frame repeat from key to key and
// from frame to frame, so each result is kept and given again for the same
// colour and factor. An RGB colour is its four 16-bit channels, which with
// the factor decide darker()'s result: a kept one is exactly what darker()
// gave. Colours of other specs are darkened each time.
class DDarkenedColours
{
public:
    // colour.darker(factor); factor 100 leaves the colour as it is.
    QColor darker(const QColor& colour, int factor);

private:
    struct Kept
    {
        quint64 channels = 0;
        int factor = 0; // 0: nothing kept here
        QColor darkened;
    };
    // A frame holds at most a few dozen colours at once.
    static constexpr size_t kKept = 256;

    std::array<Kept, kKept> m_kept{};
};
