#include "app/DStyleSheetCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cstdio>

DStyleSheetCache::DStyleSheetCache(const QString& folder, const QString& name)
    : m_folder(folder)
    , m_path(folder + QLatin1Char('/') + name + QStringLiteral(".qss"))
{
}

QByteArray DStyleSheetCache::digest(const QStringList& sources)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& source : sources) {
        // Each source ends where the next begins, so ("ab", "c") and
        // ("a", "bc") differ.
        const QByteArray bytes = source.toUtf8();
        hash.addData(QByteArray::number(bytes.size()) + ':');
        hash.addData(bytes);
    }
    return hash.result().toHex();
}

QString DStyleSheetCache::find(const QByteArray& digest) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The first line is the digest the sheet was made under and the sheet's
    // length: a file cut short (kept without waiting for the disk, then the
    // power went) is made again rather than applied in part.
    const QList<QByteArray> header = file.readLine().trimmed().split(' ');
    if (header.size() != 2 || header.first() != digest)
        return QString();
    bool ok = false;
    const qint64 length = header.last().toLongLong(&ok);
    const QByteArray bytes = file.readAll();
    if (!ok || bytes.size() != length)
        return QString();
    return QString::fromUtf8(bytes);
}

bool DStyleSheetCache::store(const QByteArray& digest, const QString& sheet) const
{
    if (!QDir().mkpath(m_folder))
        return false;
    // Written beside its place and renamed over it, but not synced: a cache
    // is worth no wait for the disk at start, and find() refuses a torn one.
    QTemporaryFile file(m_path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return false;
    const QByteArray bytes = sheet.toUtf8();
    const QByteArray header = digest + ' ' + QByteArray::number(bytes.size()) + '\n';
    if (file.write(header) != header.size() || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    file.close();
    // QTemporaryFile::rename() would not replace an older sheet.
    return ::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(m_path).constData()) == 0;
}
