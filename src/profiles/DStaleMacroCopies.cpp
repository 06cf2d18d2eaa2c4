/*
 * Keeps, for each macro index, the layer files whose copy of that macro could not be renewed,
 * along with the macro's name for messages. renewEverywhere has DBoundMacroRefresh rewrite every
 * layer file and records which ones failed. renewIn retries only the remembered files in one
 * keyboard's folder and keeps the files from other folders unchanged. Both pass what is left
 * through remember(), which drops the macro's entry once nothing is stale, and both turn each
 * stale file into one user message.
 */
#include "profiles/DStaleMacroCopies.h"

#include "profiles/DBoundMacroRefresh.h"
#include "profiles/DStoreRecoveryNotice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList DStaleMacroCopies::renewEverywhere(const QString& userConfigDir, const char* macroFilePath,
                                               const QByteArray& macroIndex, const QString& macroName)
{
    QList<QByteArray> stale;
    DBoundMacroRefresh::refreshEverywhere(userConfigDir, macroFilePath, macroIndex, &stale);
    remember(macroIndex, macroName, stale);
    return messages(macroName, stale);
}

QStringList DStaleMacroCopies::renewIn(const QString& keyboardFolder, const char* macroFilePath)
{
    // Made absolute so it compares equal to the folder that QFileInfo::absolutePath gives for each
    // remembered file.
    const QString folder = QDir(keyboardFolder).absolutePath();
    QStringList told;
    // Copied: remember() changes the map.
    const QMap<QByteArray, Stale> remembered = m_stale;
    for (auto it = remembered.constBegin(); it != remembered.constEnd(); ++it) {
        QList<QByteArray> here;
        QList<QByteArray> elsewhere;
        // Splits the remembered files by folder. For example, with three files where two are in
        // this keyboard's folder, two go to here and one to elsewhere.
        for (const QByteArray& path : it->layerPaths)
            (QFileInfo(QFile::decodeName(path)).absolutePath() == folder ? here : elsewhere).append(path);
        if (here.isEmpty())
            continue;
        QList<QByteArray> stillStale;
        DBoundMacroRefresh::refreshIn(here, macroFilePath, it.key(), &stillStale);
        // Files in other folders were not tried, so they stay remembered next to the ones that
        // failed again. When both lists are empty, the macro is forgotten.
        remember(it.key(), it->macroName, elsewhere + stillStale);
        told += messages(it->macroName, stillStale);
    }
    return told;
}

void DStaleMacroCopies::remember(const QByteArray& macroIndex, const QString& macroName,
                                 const QList<QByteArray>& layerPaths)
{
    if (layerPaths.isEmpty())
        m_stale.remove(macroIndex);
    else
        m_stale.insert(macroIndex, {macroName, layerPaths});
}

QStringList DStaleMacroCopies::messages(const QString& macroName, const QList<QByteArray>& layerPaths)
{
    QStringList told;
    // Paths are shown with the platform's separators, so a user can find the file.
    for (const QByteArray& path : layerPaths)
        told << DStoreRecoveryNotice::macroCopyNotRenewed(macroName, QDir::toNativeSeparators(QFile::decodeName(path)));
    return told;
}
