#pragma once

// What a benchmark that runs the program's windows in its own process sets
// up around them, before and after making its application object.

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

namespace inProcessWindow {

// Before the application object: settings folders of the run's own under
// `root`, and the offscreen platform unless QT_QPA_PLATFORM names another.
inline void useOwnFolders(const QTemporaryDir& root)
{
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, QFile::encodeName(root.path() + QLatin1Char('/') + QLatin1String(name)));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// After it: the keyboard pictures, which live beside the program.
inline void findKeyboardPictures()
{
    const QString images = QCoreApplication::applicationDirPath() + QStringLiteral("/images");
    if (!QFileInfo::exists(images))
        QFile::link(QStringLiteral(ORVANE_BIN_DIR "/images"), images);
}

// Asleep while nothing is pending: processEvents() with a time limit returns
// as soon as nothing is, so a loop around it would keep this thread busy.
inline void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace inProcessWindow
