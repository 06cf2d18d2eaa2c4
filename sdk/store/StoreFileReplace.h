#pragma once

#include <QByteArray>
#include <QString>

// Puts a new version of a file in place whole, as QSaveFile does: the bytes
// go to a temporary file beside it, reach the disk, and the temporary is
// renamed over the name. The store names its temporaries itself, with a
// marker no one picks for a copy of their own
// ("<file>.orvane-unsaved-XXXXXX"), so what a write killed half-way leaves
// can be told from the user's "<file>.backup" or "<file>.before" and cleared
// away without touching those.
//
// What stands at the name is replaced, never written through: a link there
// is itself replaced by the new file.
class StoreFileReplace
{
public:
    // Replaces path with bytes; a file already there keeps its permissions.
    // cutShortBeforeRename gives up just before the rename, as a crash there
    // would, but clears the temporary away. *why says why not, as the
    // system put it.
    static bool replace(const QString& path, const QByteArray& bytes, QString* why = nullptr,
                        bool cutShortBeforeRename = false);

    // Makes `to` a second name of the file at `from` (a link at `from`
    // followed), through a temporary name, so `to` is never missing.
    static bool linkAs(const QString& from, const QString& to, QString* why = nullptr);

    // Whether name (a file name, no folder) is a temporary of this class
    // beside the file named fileName.
    static bool isTemporaryOf(const QByteArray& name, const QByteArray& fileName);
};
