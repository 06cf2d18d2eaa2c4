#include "sdk/store/StoreFileBytes.h"

#include <QFile>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The open cannot wait, and what it opened is looked at again, so nothing
// put in the file's place in between is read either.
bool openRegular(const QString& path, QFile* file)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    // Reads of a regular file wait only for the disk, as any read does.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace

bool StoreFileBytes::read(const QString& path, QByteArray* bytes, bool* tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    QFile file;
    if (!openRegular(path, &file))
        return false;
    // In pieces as long as the file has them: one read of the whole limit
    // would take the limit's memory for every small file.
    QByteArray all;
    all.reserve(int(std::min(file.size(), kMaxFileBytes) + 1));
    char piece[16384];
    qint64 n = 0;
    while ((n = file.read(piece, sizeof piece)) > 0) {
        all.append(piece, int(n));
        if (all.size() > kMaxFileBytes) {
            bytes->clear();
            if (tooLarge)
                *tooLarge = true;
            return false;
        }
    }
    *bytes = all;
    return n == 0 && file.error() == QFileDevice::NoError;
}
