#pragma once

#include <QList>

#include <memory>

class OpenedKeyboard;
class SimulatorHarness;
class lightDealMain;

// The music bars as a keyboard gets them: a simulated keyboard behind the
// receiver, served by the engine with the lighting and the light stream on,
// reads the bars from the compact frames (each band's bar in its last
// column; level 0 for none). Gone, it stops the stream and
// the lighting and takes its keyboard away from the engine.
class MusicBarsOnKeyboard
{
public:
    explicit MusicBarsOnKeyboard(lightDealMain& engine);
    ~MusicBarsOnKeyboard();
    MusicBarsOnKeyboard(const MusicBarsOnKeyboard&) = delete;
    MusicBarsOnKeyboard& operator=(const MusicBarsOnKeyboard&) = delete;

    // Per band, the level of its bar and the intensity of the bar's top
    // cell, which falls from full after each analysis.
    struct Bars
    {
        QList<int> levels;
        QList<int> intensities;
    };

    bool isOpen() const;
    // In the last frame the keyboard got; empty before the first.
    Bars last() const;
    // In the first frame the engine made after the call; empty when none
    // came within the patience.
    Bars next(int patienceMs = 5000) const;

private:
    lightDealMain& m_engine;
    std::unique_ptr<SimulatorHarness> m_sim;
    std::unique_ptr<OpenedKeyboard> m_opened;
};
