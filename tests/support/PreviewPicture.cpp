/*
 * Reads the colours the lighting engine gives its key caps and side segments, and tells whether
 * that picture stays the same while the simulated keyboard takes a number of further whole frames
 * of the light stream.
 */
#include "support/PreviewPicture.h"

#include "sim/SimulatedKeyboard.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include <QtTest>

QVector<QRgb> pictureOf(const lightDealMain& engine, bool side)
{
    QVector<QRgb> colours;
    if (side) {
        for (const sideLightButtonCustom* segment : engine.sideLightButtons())
            colours.append(segment->lightColor().rgba());
        return colours;
    }
    // Empty cells of the grid are skipped, so the list holds only caps that exist, row by row.
    for (const auto& row : engine.keyCapGrid())
        for (const keyboardButCustom* cap : row)
            if (cap)
                colours.append(cap->lightColor().rgba());
    return colours;
}

bool previewKeepsStill(const lightDealMain& engine, const SimulatedKeyboard& keyboard, int frames, int patienceMs)
{
    const QVector<QRgb> keys = pictureOf(engine, false);
    const QVector<QRgb> side = pictureOf(engine, true);
    const int before = keyboard.lighting().wholeFrames();
    // Counts from the total before the wait: with frames 4 and 10 frames taken so far, it waits
    // for 14; running out of patience gives false without comparing.
    if (!QTest::qWaitFor([&] { return keyboard.lighting().wholeFrames() >= before + frames; }, patienceMs))
        return false;
    return pictureOf(engine, false) == keys && pictureOf(engine, true) == side;
}
