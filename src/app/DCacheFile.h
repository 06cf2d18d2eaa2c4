#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Files the program can make again at any time (a filled style sheet, the
// icon the desktop shows): written beside their place and renamed over it,
// so a reader never meets one half written, but not synced, so a start
// waits for no disk. A power cut may still leave one short; whoever reads
// such a file checks it whole and otherwise makes it again.
//
// The temporary is "<file>.<writer's process id>.<six letters>": a program
// killed between writing and renaming leaves it behind, and a later start
// tells it from one another running instance is still writing.
namespace DCacheFile {

// Creates the folder as needed; false leaves whatever stood at path. The
// folder is not looked through: a temporary of its own never outlives the
// call, and what a killed writer left is removeLeftovers()'s, which whoever
// owns the folder calls once a run (a write may be one of many in a start).
bool replace(const QString& path, const QByteArray& bytes);

// Removes from `folder` the temporaries of files matching `names` (file
// names, wildcards allowed) whose writer has ended, or that are older than
// any write takes (their writer cannot be told: another build's, or a
// process id used again). Returns how many it removed.
int removeLeftovers(const QString& folder, const QStringList& names);

} // namespace DCacheFile
