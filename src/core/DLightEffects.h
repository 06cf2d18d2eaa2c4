#pragma once

#include "core/lightModeListInfo.h"

#include <QString>

#include <array>

// The light effects and directions the keyboard numbers, with what the
// program attaches to each: the name it shows, the direction a new setting
// starts with, whether key presses drive it and whether the lighting page
// offers it. Every list of effects in the program reads these rows.
class DLightEffects
{
public:
    static constexpr int kKeyboardPart = 0;
    static constexpr int kSidePart = 1;

    static constexpr int kStatic = 0;
    static constexpr int kCustom = 10;
    static constexpr int kDpi = 13;
    static constexpr int kMusicalRhythm = 100;
    static constexpr int kSideClose = 5;

    struct KeyboardEffect
    {
        int id;
        const char* name; // untranslated; translated in the context "QObject"
        int defaultDirection;
        bool keyPressDriven;
        bool hasButton;
    };

    struct SideEffect
    {
        int id;
        const char* name;
    };

    struct Direction
    {
        int id;
        const char* button; // object name of the lighting page's button
        const char* tip; // untranslated; where the light runs, "QObject"
    };

    static const std::array<Direction, 8>& directions();

    // Null for an id the table does not have.
    static const KeyboardEffect* keyboardEffect(int id);
    static const SideEffect* sideEffect(int id);

    // The translated name; empty for an unknown effect.
    static QString name(int part, int id);
    // 0 for the side and for unknown effects.
    static int defaultDirection(int part, int id);
    // While an effect that reacts to key presses runs, the key page's
    // keyboard hook has to pass key presses on to the lighting.
    static bool isKeyPressDriven(int id);
    static bool hasButton(int id);
    // Whether a keyboard that listed `offered` for a part has the effect:
    // one of its list, or on the keys the custom light and the musical
    // rhythm, which the program itself drives over the light stream and the
    // page always offers. A keyboard that listed nothing is not
    // second-guessed.
    static bool isOffered(int part, int id, const lightModeListInfo& offered);
};
