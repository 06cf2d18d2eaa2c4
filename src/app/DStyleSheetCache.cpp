#include "app/DStyleSheetCache.h"

#include "app/DCacheFile.h"

#include <QCryptographicHash>
#include <QFile>

DStyleSheetCache::DStyleSheetCache(const QString& folder, const QString& name)
    : m_path(folder + QLatin1Char('/') + name + QStringLiteral(".qss"))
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
    const QByteArray bytes = sheet.toUtf8();
    return DCacheFile::replace(m_path, digest + ' ' + QByteArray::number(bytes.size()) + '\n' + bytes);
}
