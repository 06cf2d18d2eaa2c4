/*
 * Collects the press position of each receiver frame that carries a key press, in frame order.
 */
#include "support/ReceiverPresses.h"

#include "sim/SimulatedKeyboard.h"

QList<QPoint> receiverPresses(const SimulatedKeyboard& keyboard)
{
    QList<QPoint> presses;
    for (const SimulatedLighting::ReceiverFrame& frame : keyboard.lighting().receiverFrames()) {
        if (frame.keyPress)
            presses.append(QPoint(frame.pressX, frame.pressY));
    }
    return presses;
}
