#include "app/graphicsIntegration.h"

#include <QApplication>
#include <QStringList>
#include <QtGlobal>

namespace {
bool g_pluginsHeld = false;
bool g_holdDone = false;

QStringList& heldLibraryPaths()
{
    static QStringList paths;
    return paths;
}
} // namespace

void skipUnusedOpenGl()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

void holdImageFormatPlugins()
{
    if (g_holdDone || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    g_holdDone = true;
    // The style may come from a plugin (the desktop's own); it is made now,
    // as it would be for the first widget anyway, so it is the same style.
    QApplication::style();
    heldLibraryPaths() = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    g_pluginsHeld = true;
}

void releaseImageFormatPlugins()
{
    if (!g_pluginsHeld)
        return;
    g_pluginsHeld = false;
    // Qt looks through the folders again and offers every plugin as before.
    QCoreApplication::setLibraryPaths(heldLibraryPaths());
}
