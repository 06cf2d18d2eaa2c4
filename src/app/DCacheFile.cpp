#include "app/DCacheFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <climits>
#include <cstdio>

#include <signal.h>

namespace DCacheFile {

namespace {

// A write takes milliseconds; a temporary this old is abandoned whoever
// wrote it. Should its writer still be alive after all (stopped for an hour
// between writing and renaming), its rename fails and the file is made
// again next time: nothing is lost.
constexpr qint64 kAbandonedAfterMs = 60 * 60 * 1000;
// QTemporaryFile's "XXXXXX", behind its dot.
constexpr int kRandomPartLength = 7;

bool isAlive(qint64 pid)
{
    if (pid <= 0 || pid > INT_MAX)
        return false;
    // EPERM: it exists, as another user's process.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

bool matchesAny(const QString& fileName, const QList<QRegularExpression>& patterns)
{
    for (const QRegularExpression& pattern : patterns) {
        if (pattern.match(fileName).hasMatch())
            return true;
    }
    return false;
}

} // namespace

bool replace(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        return false;
    QTemporaryFile file(path + QStringLiteral(".%1.XXXXXX").arg(QCoreApplication::applicationPid()));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    file.close();
    // QTemporaryFile::rename() would not replace an older file.
    return ::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) == 0;
}

int removeLeftovers(const QString& folder, const QStringList& names)
{
    QList<QRegularExpression> patterns;
    QStringList candidates;
    for (const QString& name : names) {
        patterns << QRegularExpression(QRegularExpression::wildcardToRegularExpression(name));
        candidates << name + QStringLiteral(".*");
    }
    static const QRegularExpression randomPart(QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    static const QRegularExpression writerPart(QStringLiteral("^(.*)\\.([0-9]+)$"));
    const QDir dir(folder);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    int removed = 0;
    for (const QFileInfo& entry : dir.entryInfoList(candidates, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString fileName = entry.fileName();
        if (!randomPart.match(fileName).hasMatch())
            continue;
        const QString written = fileName.left(fileName.size() - kRandomPartLength);
        qint64 writer = 0;
        if (!matchesAny(written, patterns)) {
            const QRegularExpressionMatch withWriter = writerPart.match(written);
            if (!withWriter.hasMatch() || !matchesAny(withWriter.captured(1), patterns))
                continue;
            writer = withWriter.captured(2).toLongLong();
        }
        const bool abandoned = entry.lastModified().toUTC().msecsTo(now) > kAbandonedAfterMs;
        if ((writer > 0 && !isAlive(writer)) || abandoned)
            removed += QFile::remove(entry.filePath()) ? 1 : 0;
    }
    return removed;
}

} // namespace DCacheFile
