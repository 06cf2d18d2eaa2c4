/*
 * Picks targets and acts on the device page for a given round. The round number decides where to
 * look or press, so consecutive rounds touch different caps, buttons and points.
 */
#include "support/DevicePageActions.h"

#include "support/DevicePageProbe.h"

#include "core/DKeyGrid.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QTest>

keyboardButCustom* someCap(const DDevicePage& page, int round)
{
    const DevicePageProbe probe(page);
    for (int tries = 0; tries < DKeyGrid::kKeyCount; ++tries) {
        // Each round starts 7 cells further on and scans forward to the first cell with a cap:
        // round 2 starts at cell 14.
        const int cell = (round * 7 + tries) % DKeyGrid::kKeyCount;
        if (keyboardButCustom* cap = probe.keyCapAt(cell / DKeyGrid::kColumns, cell % DKeyGrid::kColumns))
            return cap;
    }
    return nullptr;
}

QAbstractButton* effectButton(DLightsConfigPage& page, int round)
{
    QButtonGroup* effects = nullptr;
    for (QButtonGroup* group : page.findChildren<QButtonGroup*>()) {
        // The group with the most buttons wins; on a tie the first one found is kept.
        if (!effects || group->buttons().size() > effects->buttons().size())
            effects = group;
    }
    const QList<QAbstractButton*> buttons = effects->buttons();
    // The round picks the button modulo the count: with 10 buttons, round 13 gives the fourth.
    return buttons.at(round % buttons.size());
}

void dragOverPicture(const DDevicePage& page, int round)
{
    dragShowArea* area = DevicePageProbe(page).dragOverlay();
    // The start moves right by round modulo 20 pixels; the end lies a third of the width right and
    // half the height down.
    const QPoint from(area->width() / 5 + round % 20, area->height() / 4);
    const QPoint to = from + QPoint(area->width() / 3, area->height() / 2);
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QTest::mouseMove(area, to);
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
}
