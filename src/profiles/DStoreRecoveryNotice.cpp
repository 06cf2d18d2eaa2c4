/*
 * Turns the profile store's reports into translated text for the user. It covers damaged files the
 * XML library recovered, a profile set that could not be opened, a change that was not saved, a
 * macro copy left old, and a save the store refused. takeMessages and saveFailure read state kept
 * by the library. The other methods build text only from their arguments, and openFailure also
 * checks the size of the failed file.
 */
#include "profiles/DStoreRecoveryNotice.h"

#include "sdk/include/StoreFileChecks.h"
#include "sdk/include/orvanesdk_xml.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <list>

QStringList DStoreRecoveryNotice::takeMessages()
{
    std::list<storeRecoveryInfo> notes;
    COrvaneXML_TakeRecoveryNotes(&notes);
    QStringList messages;
    for (const storeRecoveryInfo& note : notes) {
        // The recovery messages name only the file, while the moved-aside path is shown in full so
        // the damaged copy can be found.
        const QString file = QFileInfo(QFile::decodeName(QByteArray::fromStdString(note.path))).fileName();
        const QString aside = QFile::decodeName(QByteArray::fromStdString(note.movedAsidePath));
        switch (note.outcome) {
        case storeRecoveryInfo::RestoredFromBackup:
            messages << QObject::tr(
                            "%1 was damaged and has been restored from its backup; the damaged file was moved to %2")
                            .arg(file, aside);
            break;
        case storeRecoveryInfo::FreshFile:
            messages << QObject::tr("%1 was damaged and has been started again empty; the damaged file was moved to %2")
                            .arg(file, aside);
            break;
        case storeRecoveryInfo::NotSaved:
            // The library's reason is passed on; an empty one adds no parenthesis.
            messages << notSaved(file, QString::fromStdString(note.reason));
            break;
        // Any other outcome, where the damaged file stayed in place, names the file by its full
        // path.
        default:
            messages << QObject::tr("%1 is damaged and could not be moved aside; its settings cannot be used")
                            .arg(QFile::decodeName(QByteArray::fromStdString(note.path)));
            break;
        }
    }
    return messages;
}

QString DStoreRecoveryNotice::openFailure(const QString& model, DProfileFileSet::OpenResult result, const QString& path)
{
    QString reason;
    switch (result) {
    // These results are no failure to report, so the caller gets an empty string and shows
    // nothing.
    case DProfileFileSet::OpenResult::Opened:
    case DProfileFileSet::OpenResult::NotAKeyboard:
    case DProfileFileSet::OpenResult::NoSerialNumber:
        return QString();
    case DProfileFileSet::OpenResult::FolderFailed:
        reason = QObject::tr("the folder %1 cannot be created").arg(path);
        break;
    case DProfileFileSet::OpenResult::PathTooLong:
        reason = QObject::tr("the path of its folder %1 is too long").arg(path);
        break;
    case DProfileFileSet::OpenResult::FileFailed:
        // Among unreadable files, one rejected for its size is told apart by asking the library
        // for the file's state, using the path in the local file name encoding.
        if (COrvaneXML_FileState(QFile::encodeName(path).constData()) == StoreFileTooLarge)
            reason = QObject::tr("%1 is larger than %2 MB").arg(path).arg(kStoreMaxFileMegabytes);
        else
            reason = QObject::tr("%1 cannot be read or written").arg(path);
        break;
    }
    // For example, model K1 with PathTooLong reads "The profiles of K1 cannot be opened: the path
    // of its folder … is too long".
    return QObject::tr("The profiles of %1 cannot be opened: %2").arg(model, reason);
}

QString DStoreRecoveryNotice::notSaved(const QString& fileName, const QString& reason)
{
    QString message
        = QObject::tr("The latest change to %1 could not be saved; the file keeps its earlier settings").arg(fileName);
    // The system's own words (a full disk, a read-only folder) say what to
    // do about it.
    if (!reason.isEmpty())
        message += QStringLiteral(" (%1)").arg(reason);
    return message;
}

QString DStoreRecoveryNotice::macroCopyNotRenewed(const QString& macroName, const QString& layerPath)
{
    // The two-argument arg() fills %1 and %2 in one pass, so a macro name that contains "%2" is
    // not replaced a second time.
    return QObject::tr("The macro %1 is saved, but %2 could not be changed and still holds the macro's earlier "
                       "version; Write to Keyboard writes that earlier version")
        .arg(macroName, layerPath);
}

QString DStoreRecoveryNotice::saveFailure(const QString& usual)
{
    // Reads the library's flag for the last write, so this is only accurate straight after the
    // refused save.
    if (!COrvaneXML_LastWriteTooLarge())
        return usual;
    return QObject::tr("Not saved: the file would become larger than %1 MB. Nothing was changed.")
        .arg(kStoreMaxFileMegabytes);
}
