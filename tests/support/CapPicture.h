#pragma once

#include <QColor>

class keyboardButCustom;

// A key cap of the keyboard picture read from what it draws.
namespace CapPicture {

// The colour of the cap's middle, which its outline never reaches: the
// light it shows there, a marking's fill, or the picture beneath.
QColor middle(keyboardButCustom& cap);

// The colour of the cap's middle as its window shows it now, that is as the
// cap was last painted there; the cap must be on screen.
QColor middleOnScreen(keyboardButCustom& cap);

} // namespace CapPicture
