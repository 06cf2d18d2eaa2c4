/*
 * Replaces a file's whole contents by writing them under a fresh name beside it, flushing them to
 * disk and renaming that name over the target, so readers see either the old bytes or the new
 * ones. makeTemporary draws random suffixes until an exclusive create succeeds. replace uses it
 * with open(O_EXCL), linkAs uses it with linkat, and isTemporaryOf recognises such names again so
 * leftovers can be found. On failure the temporary is removed and the strerror text goes out
 * through why.
 */
#include "sdk/store/StoreFileReplace.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kMarker[] = ".orvane-unsaved-";
constexpr int kRandomLength = 6;
constexpr char kRandomCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// sizeof counts the literal's terminating NUL, so one is taken off; bounded(count) then yields
// 0..count-1 and never picks the NUL.
constexpr int kRandomCharacterCount = int(sizeof kRandomCharacters) - 1;

QString systemReason(int error)
{
    // strerror text is in the local 8-bit encoding, hence fromLocal8Bit.
    return QString::fromLocal8Bit(std::strerror(error));
}

// Calls make with fresh temporary names beside path until one is free;
// make answers false with errno EEXIST when the name is taken. The name
// made, or empty with errno set.
QByteArray makeTemporary(const QString& path, const std::function<bool(const QByteArray&)>& make)
{
    // The temporary is the target's own full path plus the marker, so it sits in the same folder
    // and on the same file system, which rename() needs.
    const QByteArray stem = QFile::encodeName(path) + kMarker;
    // At most 100 names are tried. Only EEXIST moves on to another name; any other errno ends at
    // once. After 100 collisions the empty result leaves errno at EEXIST.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = stem;
        for (int i = 0; i < kRandomLength; ++i)
            name += kRandomCharacters[QRandomGenerator::global()->bounded(kRandomCharacterCount)];
        if (make(name))
            return name;
        if (errno != EEXIST)
            return QByteArray();
    }
    return QByteArray();
}

bool writeAll(int fd, const QByteArray& bytes)
{
    // write() may take fewer bytes than asked, so done advances by each returned count until the
    // whole array is out.
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        // An interrupted call wrote nothing and is simply retried.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A zero count would loop forever; it is reported as EIO so callers still find an
            // errno set.
            if (written == 0)
                errno = EIO;
            return false;
        }
        done += written;
    }
    return true;
}

} // namespace

bool StoreFileReplace::replace(const QString& path, const QByteArray& bytes, QString* why, bool cutShortBeforeRename)
{
    const QByteArray target = QFile::encodeName(path);
    struct stat existing;
    // Only a file itself standing there passes its permissions on; until it
    // has them, the new version is the user's alone.
    const bool keepMode = ::lstat(target.constData(), &existing) == 0 && S_ISREG(existing.st_mode);
    int fd = -1;
    const QByteArray temporary = makeTemporary(path, [&fd, keepMode](const QByteArray& name) {
        // O_EXCL fails with EEXIST on a taken name, which makes makeTemporary try another. With
        // keepMode the file starts at 0600, so no one else can read it before fchmod copies the
        // old bits; otherwise it starts at 0666, narrowed by the umask.
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, keepMode ? 0600 : 0666);
        return fd >= 0;
    });
    if (temporary.isEmpty()) {
        if (why)
            *why = systemReason(errno);
        return false;
    }
    // The order matters: bytes first, then the old permission bits (07777 keeps setuid, setgid,
    // sticky and rwx, and drops the file type), then fdatasync so the data is on disk before
    // rename makes it visible. The && chain stops at the first failure.
    bool written = writeAll(fd, bytes) && (!keepMode || ::fchmod(fd, existing.st_mode & 07777) == 0)
                   && ::fdatasync(fd) == 0;
    // Taken now, before close() can overwrite errno.
    int error = errno;
    // A close error counts only when every earlier step succeeded, so the first failure's errno is
    // the one reported.
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    // Acts like a crash between sync and rename: ECANCELED is reported and the temporary is
    // unlinked below.
    if (written && cutShortBeforeRename) {
        written = false;
        error = ECANCELED;
    }
    // rename() replaces the name itself, so a link standing at target is swapped out, not written
    // through.
    if (written && ::rename(temporary.constData(), target.constData()) == 0)
        return true;
    // Only a failed rename still has its errno fresh here; earlier failures keep the saved error.
    if (written)
        error = errno;
    ::unlink(temporary.constData());
    if (why)
        *why = systemReason(error);
    return false;
}

bool StoreFileReplace::linkAs(const QString& from, const QString& to, QString* why)
{
    const QByteArray source = QFile::encodeName(from);
    // AT_SYMLINK_FOLLOW resolves a link at from, so the new name refers to the file itself. Like
    // O_EXCL, linkat fails with EEXIST on a taken name.
    const QByteArray temporary = makeTemporary(to, [&source](const QByteArray& name) {
        return ::linkat(AT_FDCWD, source.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
    });
    if (temporary.isEmpty()) {
        if (why)
            *why = systemReason(errno);
        return false;
    }
    // Renaming over to leaves it naming either the old file or the new one at every moment.
    const bool renamed = ::rename(temporary.constData(), QFile::encodeName(to).constData()) == 0;
    // Saved before unlink() can change errno.
    const int error = errno;
    // rename() leaves both names when `to` already is that same file.
    ::unlink(temporary.constData());
    if (!renamed && why)
        *why = systemReason(error);
    return renamed;
}

bool StoreFileReplace::isTemporaryOf(const QByteArray& name, const QByteArray& fileName)
{
    const QByteArray stem = fileName + kMarker;
    // The exact length rejects extra text after the random part, and the prefix check ties the
    // name to this fileName; for "a.xml", only names exactly 6 characters longer than "a.xml" plus
    // the marker can match.
    if (name.size() != stem.size() + kRandomLength || !name.startsWith(stem))
        return false;
    const QByteArray random = name.mid(stem.size());
    // Every trailing character must come from the same alphabet makeTemporary draws from.
    return std::all_of(random.begin(), random.end(), [](char c) {
        return std::find(kRandomCharacters, kRandomCharacters + kRandomCharacterCount, c)
               != kRandomCharacters + kRandomCharacterCount;
    });
}
