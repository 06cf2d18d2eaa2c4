#pragma once

#include <QColor>

class keyboardButCustom;

// A key cap of the keyboard picture read from what it draws.
namespace CapPicture {

// The colour of the cap's middle, which its outline never reaches: the
// light it shows there, a marking's fill, or the picture beneath.
QColor middle(keyboardButCustom& cap);

} // namespace CapPicture
