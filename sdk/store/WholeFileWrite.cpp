/*
 * Replaces a file's whole contents through QSaveFile: the bytes are written unbuffered in a loop
 * until all are taken, then flushed. The target changes only when commit succeeds; otherwise the
 * save file's error string goes to why.
 */
#include "sdk/include/WholeFileWrite.h"

bool WholeFileWrite::open(QSaveFile& file)
{
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool WholeFileWrite::write(QSaveFile& file, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        // A zero or negative count ends the attempt; without this check the loop would never
        // finish.
        if (written <= 0)
            return false;
        done += written;
    }
    return file.flush();
}

bool WholeFileWrite::replace(const QString& path, const QByteArray& bytes, QString* why)
{
    QSaveFile file(path);
    if (open(file) && write(file, bytes) && file.commit())
        return true;
    if (why)
        *why = file.errorString();
    return false;
}
