#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A profile keeps its own copy of every macro a key of it is bound to, so
// the on-board download reads the copy. After the macro editor changed a
// macro, the copy is replaced from the macro file; profiles that bind no
// key to the macro are left alone.
class DBoundMacroRefresh
{
public:
    // True when the profile binds the macro and its copy was rewritten.
    static bool refresh(const char* profilePath, int profileIndex, const char* macroFilePath,
                        const QByteArray& macroIndex);
    // The macro file is shared by every keyboard: every copy bound in any
    // layer file of any profile of any keyboard under the user configuration
    // folder is rewritten, in one store batch. True when each of them holds
    // the macro file's events (also when none binds it). stale, when given,
    // gets the layer files that may still hold an earlier copy: those that
    // cannot be read, and those bound whose new copy did not reach the disk.
    static bool refreshEverywhere(const QString& userConfigDir, const char* macroFilePath,
                                  const QByteArray& macroIndex, QList<QByteArray>* stale = nullptr);
    // The same for the given layer files only.
    static bool refreshIn(const QList<QByteArray>& layerPaths, const char* macroFilePath,
                          const QByteArray& macroIndex, QList<QByteArray>* stale = nullptr);
    static QByteArray tagOf(const QByteArray& macroIndex);
};
