#include "app/DScreenFit.h"

int DScreenFit::horizontalShift(const QRect& box, const QRect& area)
{
    // Cut off either way, it stays where its page put it, pointing at its
    // control.
    if (box.width() > area.width())
        return 0;
    if (box.left() < area.left())
        return area.left() - box.left();
    if (box.right() > area.right())
        return area.right() - box.right();
    return 0;
}
