#pragma once

#include <QColor>

class keyboardButCustom;

// A key cap of the keyboard picture read from what it draws.
namespace CapPicture {

// The colour of the cap's middle, which its outline never reaches: the
// light it shows there, a marking's fill, or the picture beneath.
QColor middle(keyboardButCustom& cap);

// The colour of the cap's outline halfway down its left edge: the frame of
// a marking, or the picture beneath. Invalid for a cap of no size, which
// shows nothing.
QColor outline(keyboardButCustom& cap);

// The colour of the cap's middle as its window shows it now, that is as the
// cap was last painted there; the cap must be on screen.
QColor middleOnScreen(keyboardButCustom& cap);

// Whether the cap is framed in the theme's accent, as the key under the
// pointer is and, in the colour and calibration views, a chosen key too.
bool framedInAccent(keyboardButCustom& cap);

// What a cap shows where its markings do.
struct Look
{
    QColor outline;
    QColor middle;
};
Look look(keyboardButCustom& cap);

// Whether the cap is framed in the theme's mark of a key with a stored
// function; on the current key its frame covers that mark.
bool showsFunctionMark(keyboardButCustom& cap);
// The same for a key that may be the current key: there the mark only
// deepens the key's fill. `chosen` is the look the key had when it was made
// the current key without a function.
bool showsFunctionMark(keyboardButCustom& cap, const Look& chosen);

} // namespace CapPicture
