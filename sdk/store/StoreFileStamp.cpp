/*
 * Captures device, inode, size and modification time of a regular file so two captures can be
 * compared with == to notice that the file changed between them; irregularAt looks at the name
 * itself without following a link.
 */
#include "sdk/store/StoreFileStamp.h"

#include <QFile>

#include <sys/stat.h>

bool StoreFileStamp::operator==(const StoreFileStamp& other) const
{
    return device == other.device && inode == other.inode && size == other.size && seconds == other.seconds
           && nanoseconds == other.nanoseconds;
}

std::optional<StoreFileStamp> StoreFileStamp::of(const QString& path)
{
    struct stat info;
    // stat() follows a link, so a link to a regular file yields that file's stamp; a missing file
    // or a non-regular one yields none.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    StoreFileStamp stamp;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.seconds = info.st_mtim.tv_sec;
    stamp.nanoseconds = info.st_mtim.tv_nsec;
    return stamp;
}

bool StoreFileStamp::irregularAt(const QString& path)
{
    struct stat info;
    // lstat() does not follow links; a missing path and a regular file both answer false.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode);
}
