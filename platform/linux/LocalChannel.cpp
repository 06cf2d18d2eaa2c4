#include "platform/include/LocalChannel.h"

#include "platform/include/LocalSocketUser.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Later starts that may knock at once before the kernel turns them away.
constexpr int kBacklog = 50;
// A listener with a full backlog is alive but busy; it is asked again this
// often until the caller's time is up.
constexpr qint64 kBusyRetryMs = 5;
// Out of file descriptors or memory, a pending connection cannot be taken and
// keeps the socket readable; it is tried again after this pause rather than
// at every turn of the event loop.
constexpr int kExhaustedPauseMs = 1000;

bool fillAddress(sockaddr_un& address, const QByteArray& path)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()) + 1);
    return true;
}

QString failure(const char* what, const QString& path, int error)
{
    return QStringLiteral("%1 %2: %3").arg(QLatin1String(what), path, QString::fromLocal8Bit(std::strerror(error)));
}

// A connected socket, or -1 with errno telling why: EAGAIN when the
// listener stayed busy until `deadline`.
int connectWithin(const QByteArray& path, const QDeadlineTimer& deadline)
{
    sockaddr_un address;
    if (!fillAddress(address, path)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return fd;
        const int error = errno;
        if (error == EINTR)
            continue;
        // Unlike a network socket, a local one does not wait for room in
        // the listener's backlog when it must not block; so this waits.
        if (error != EAGAIN || deadline.hasExpired()) {
            ::close(fd);
            errno = error;
            return -1;
        }
        QThread::msleep(ulong(std::clamp<qint64>(deadline.remainingTime(), 1, kBusyRetryMs)));
    }
}

} // namespace

LocalChannel::LocalChannel(QObject* parent)
    : QObject(parent)
{
}

LocalChannel::~LocalChannel()
{
    close();
}

bool LocalChannel::listen(const QString& path)
{
    close();
    m_error.clear();
    const QByteArray native = QFile::encodeName(path);
    // Bound under a name of its own first, so the socket is closed to
    // everyone else before anyone can reach it at `path`.
    const QByteArray temporary = native + '.' + QByteArray::number(qint64(::getpid()));
    sockaddr_un address;
    if (!fillAddress(address, native) || !fillAddress(address, temporary)) {
        m_error = QStringLiteral("%1: too long for a local socket").arg(path);
        return false;
    }

    bool replace = false;
    struct stat standing;
    if (::lstat(native.constData(), &standing) == 0) {
        if (!S_ISSOCK(standing.st_mode)) {
            m_error = QStringLiteral("%1 is not a socket; left as it is").arg(path);
            return false;
        }
        const int probe = connectWithin(native, QDeadlineTimer(0));
        const int probeError = errno;
        bool ourListener = false;
        if (probe >= 0) {
            ourListener = LocalSocketUser::peerIsCurrentUser(probe);
            ::close(probe);
        } else if (probeError == EAGAIN) {
            // Busy, so alive; whose it is, only the file's owner tells.
            ourListener = standing.st_uid == ::getuid();
        }
        if (ourListener) {
            m_error = QStringLiteral("%1: another instance listens there").arg(path);
            return false;
        }
        // What a dead listener left, or another user's: ours takes its place.
        replace = true;
    }

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        m_error = failure("socket for", path, errno);
        return false;
    }
    // A file of an earlier process that had our process id.
    ::unlink(temporary.constData());
    const auto fail = [&](const char* what) {
        m_error = failure(what, path, errno);
        ::close(fd);
        ::unlink(temporary.constData());
        return false;
    };
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return fail("bind");
    if (::chmod(temporary.constData(), S_IRWXU) != 0)
        return fail("chmod");
    if (::listen(fd, kBacklog) != 0)
        return fail("listen");
    struct stat ours;
    if (::lstat(temporary.constData(), &ours) != 0)
        return fail("stat");
    // Where nothing stood, a listener that came meanwhile keeps its place.
    if (replace ? ::rename(temporary.constData(), native.constData()) != 0
                : ::link(temporary.constData(), native.constData()) != 0)
        return fail(errno == EEXIST ? "another instance listens at" : "move into place");
    ::unlink(temporary.constData());

    m_listener = fd;
    m_path = path;
    m_device = ours.st_dev;
    m_inode = ours.st_ino;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LocalChannel::acceptPending);
    return true;
}

void LocalChannel::acceptPending()
{
    for (;;) {
        const int peer = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer < 0) {
            const int error = errno;
            if (error == EINTR || error == ECONNABORTED)
                continue;
            if (error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM) {
                m_notifier->setEnabled(false);
                QTimer::singleShot(kExhaustedPauseMs, m_notifier, [notifier = m_notifier] { notifier->setEnabled(true); });
            }
            return;
        }
        // What the peer sends is not read: the connection is the message.
        const bool ours = LocalSocketUser::peerIsCurrentUser(peer);
        ::close(peer);
        if (ours)
            emit userConnected();
    }
}

void LocalChannel::close()
{
    if (m_listener < 0)
        return;
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_listener);
    m_listener = -1;
    const QByteArray native = QFile::encodeName(m_path);
    struct stat standing;
    if (::lstat(native.constData(), &standing) == 0 && standing.st_dev == m_device && standing.st_ino == m_inode)
        ::unlink(native.constData());
    m_path.clear();
}

LocalChannel::Answer LocalChannel::send(const QString& path, const QByteArray& message, int connectTimeoutMs,
                                        int writeTimeoutMs)
{
    const int fd = connectWithin(QFile::encodeName(path), QDeadlineTimer(connectTimeoutMs));
    if (fd < 0)
        return Answer::Nobody;
    if (!LocalSocketUser::peerIsCurrentUser(fd)) {
        ::close(fd);
        return Answer::AnotherUser;
    }
    const QDeadlineTimer deadline(writeTimeoutMs);
    int written = 0;
    while (written < message.size()) {
        const ssize_t n = ::send(fd, message.constData() + written, size_t(message.size() - written), MSG_NOSIGNAL);
        if (n > 0) {
            written += int(n);
            continue;
        }
        const int error = n < 0 ? errno : 0;
        if (error == EINTR)
            continue;
        pollfd writable = {fd, POLLOUT, 0};
        const qint64 left = deadline.remainingTime();
        if (error == EAGAIN && left > 0 && ::poll(&writable, 1, int(left)) > 0)
            continue;
        // Out of time, or the listener closed the connection: it has had
        // what it needed, the connection itself.
        break;
    }
    ::close(fd);
    return Answer::OurUser;
}
