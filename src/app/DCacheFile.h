#pragma once

#include <QByteArray>
#include <QString>

// Files the program can make again at any time (a filled style sheet, the
// icon the desktop shows): written beside their place and renamed over it,
// so a reader never meets one half written, but not synced, so a start
// waits for no disk. A power cut may still leave one short; whoever reads
// such a file checks it whole and otherwise makes it again.
namespace DCacheFile {

// Creates the folder as needed; false leaves whatever stood at path.
bool replace(const QString& path, const QByteArray& bytes);

} // namespace DCacheFile
