#include "app/DStyleSheetCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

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
    // The first line is the digest the sheet was made under.
    if (file.readLine().trimmed() != digest)
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool DStyleSheetCache::store(const QByteArray& digest, const QString& sheet) const
{
    if (!QDir().mkpath(m_folder))
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = sheet.toUtf8();
    if (file.write(digest + '\n') != digest.size() + 1 || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}
