/*
 * Finds the one main window among the top-level windows.
 */
#include "support/ProgramMainWindow.h"

#include "ui/mainwidget/DMainWidget.h"

#include <QApplication>

DMainWidget* programMainWindow()
{
    DMainWidget* found = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<DMainWidget*>(window);
        if (!main)
            continue;
        // A second main window makes the answer null, not the first one found.
        if (found)
            return nullptr;
        found = main;
    }
    return found;
}
