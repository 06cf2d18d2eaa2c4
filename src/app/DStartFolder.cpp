/*
 * Picks the folder where file dialogs open: the desktop when it exists as a folder, otherwise the
 * home folder.
 */
#include "app/DStartFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace DStartFolder {

QString desktopOrHome()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

} // namespace DStartFolder
