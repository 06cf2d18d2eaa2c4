#pragma once

#include <QRect>

// Keeping a pop-up window on its screen.
namespace DScreenFit {

// How far `box` must move sideways to lie inside `area`: 0 when it does,
// negative to the left. A box wider than the area does not move.
int horizontalShift(const QRect& box, const QRect& area);

} // namespace DScreenFit
