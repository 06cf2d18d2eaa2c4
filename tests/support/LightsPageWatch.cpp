/*
 * Waits until the lighting page reacts to hovering: it repeatedly sends Enter and then Leave to
 * the Static effect button and checks that a bubble appears and then goes.
 */
#include "support/LightsPageWatch.h"

#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"
#include "ui/widgets/ArrowWidget.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QToolButton>

namespace {

// Any visible top-level ArrowWidget counts, not only the one belonging to this button.
bool bubbleShown()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<ArrowWidget*>(top) && top->isVisible())
            return true;
    }
    return false;
}

} // namespace

bool waitUntilLightsPageWatches(DLightsConfigPage& page, int patienceMs)
{
    auto* button = page.findChild<QToolButton*>(QStringLiteral("toolButton_Static"));
    if (!button)
        return false;
    return QTest::qWaitFor(
        [button] {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(button, &enter);
            const bool watched = bubbleShown();
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(button, &leave);
            // The check needs the bubble on enter and no bubble after leave, so a bubble that
            // stays up either way never passes.
            return watched && !bubbleShown();
        },
        patienceMs);
}
