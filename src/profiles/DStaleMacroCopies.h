#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Profile files still holding a macro's copy from before it was edited,
// because the renewed copy could not be written there. A write to the
// keyboard sends the profile's copy, not the macro file's events, so the
// copy is tried again before one; what is still old is told to the user
// each time, naming the file.
class DStaleMacroCopies
{
public:
    // Renews the copies of the macro in every layer file under
    // userConfigDir. What is remembered for the macro becomes the files
    // left with the earlier copy; the result tells about each of them
    // (empty when every copy is renewed).
    QStringList renewEverywhere(const QString& userConfigDir, const char* macroFilePath, const QByteArray& macroIndex,
                                const QString& macroName);
    // Tries again for the remembered files of the keyboard whose profile
    // files are in keyboardFolder; tells about those still old.
    QStringList renewIn(const QString& keyboardFolder, const char* macroFilePath);

private:
    struct Stale
    {
        QString macroName;
        QList<QByteArray> layerPaths;
    };

    void remember(const QByteArray& macroIndex, const QString& macroName, const QList<QByteArray>& layerPaths);
    static QStringList messages(const QString& macroName, const QList<QByteArray>& layerPaths);

    QMap<QByteArray, Stale> m_stale;
};
