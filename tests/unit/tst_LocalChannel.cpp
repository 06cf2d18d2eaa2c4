// The channel a later start uses to wake the running instance: where it
// listens whatever a crash or another user left at its path, what it leaves
// alone, and peers that do not behave.
#include "support/TestMain.h"

#include "platform/include/LocalChannel.h"

#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <csignal>
#include <memory>
#include <vector>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t kOtherUser = 65534;
constexpr int kTimeoutMs = 100;

sockaddr_un addressOf(const QString& path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    return address;
}

// A socket bound at `path` and, when `listening`, accepting into its backlog
// (nobody ever takes a connection from it); -1 when that fails.
int boundSocket(const QString& path, bool listening)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(path);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || (listening && ::listen(fd, 8) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A plain client connected to `path`; -1 when nobody listens.
int connectedPeer(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(path);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

mode_t modeOf(const QString& path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

// A listener of another user at `path`, in a child process; its pid, or -1.
pid_t anotherUsersListener(const QString& path)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        const int fd = boundSocket(path, false);
        const QByteArray native = QFile::encodeName(path);
        if (fd < 0 || ::chown(native.constData(), kOtherUser, kOtherUser) != 0
            || ::setresgid(kOtherUser, kOtherUser, kOtherUser) != 0
            || ::setresuid(kOtherUser, kOtherUser, kOtherUser) != 0 || ::listen(fd, 8) != 0)
            _exit(2);
        if (::write(ready[1], "L", 1) != 1)
            _exit(3);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char answer = 0;
    const bool listening = child > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'L';
    ::close(ready[0]);
    if (!listening && child > 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

} // namespace

class tst_LocalChannel : public QObject
{
    Q_OBJECT

private slots:
    void whatStandsAtThePath_data()
    {
        QTest::addColumn<QString>("standing");
        QTest::addColumn<bool>("listens");
        QTest::newRow("nothing") << "nothing" << true;
        QTest::newRow("a dead listener's socket") << "dead" << true;
        QTest::newRow("another user's listener") << "foreign" << true;
        QTest::newRow("a file") << "file" << false;
        QTest::newRow("our live listener") << "ours" << false;
    }
    void whatStandsAtThePath()
    {
        QFETCH(QString, standing);
        QFETCH(bool, listens);
        if (standing == QLatin1String("foreign") && ::geteuid() != 0)
            QSKIP("acting as a second user needs root");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("orvane-keyboard"));

        std::unique_ptr<LocalChannel> earlier;
        std::unique_ptr<QSignalSpy> earlierHeard;
        pid_t foreign = -1;
        if (standing == QLatin1String("dead")) {
            const int fd = boundSocket(path, true);
            QVERIFY(fd >= 0);
            ::close(fd); // as a killed process leaves it: the file stays
            QVERIFY(S_ISSOCK(modeOf(path)));
        } else if (standing == QLatin1String("foreign")) {
            foreign = anotherUsersListener(path);
            QVERIFY(foreign > 0);
        } else if (standing == QLatin1String("file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("kept"), qint64(4));
        } else if (standing == QLatin1String("ours")) {
            earlier = std::make_unique<LocalChannel>();
            QVERIFY2(earlier->listen(path), qPrintable(earlier->errorString()));
            earlierHeard = std::make_unique<QSignalSpy>(earlier.get(), &LocalChannel::userConnected);
        }
        const auto endForeign = qScopeGuard([foreign] {
            if (foreign > 0) {
                ::kill(foreign, SIGKILL);
                ::waitpid(foreign, nullptr, 0);
            }
        });

        LocalChannel channel;
        QSignalSpy heard(&channel, &LocalChannel::userConnected);
        QCOMPARE(channel.listen(path), listens);

        if (listens) {
            QVERIFY(S_ISSOCK(modeOf(path)));
            QCOMPARE(QFileInfo(path).ownerId(), uint(::getuid()));
            QCOMPARE(modeOf(path) & 077, mode_t(0));
            QCOMPARE(LocalChannel::send(path, "again", kTimeoutMs, kTimeoutMs), LocalChannel::Answer::OurUser);
            QTRY_COMPARE(heard.count(), 1);
            return;
        }
        QVERIFY(!channel.errorString().isEmpty());
        if (standing == QLatin1String("file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("kept"));
        } else {
            // The listener that was there first still hears later starts;
            // the refused one's look at it was a start too.
            QCOMPARE(LocalChannel::send(path, "again", kTimeoutMs, kTimeoutMs), LocalChannel::Answer::OurUser);
            QTRY_COMPARE(earlierHeard->count(), 2);
            QCOMPARE(heard.count(), 0);
        }
    }

    // A later start finds nobody where nothing listens, and is told apart
    // from another user's listener, which hears nothing of ours.
    void sendFindsWhoListens()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("orvane-keyboard"));
        QCOMPARE(LocalChannel::send(path, "again", kTimeoutMs, kTimeoutMs), LocalChannel::Answer::Nobody);
        const int dead = boundSocket(path, false);
        QVERIFY(dead >= 0);
        QCOMPARE(LocalChannel::send(path, "again", kTimeoutMs, kTimeoutMs), LocalChannel::Answer::Nobody);
        ::close(dead);
        const QString tooLong = dir.filePath(QString(200, QLatin1Char('x')));
        QCOMPARE(LocalChannel::send(tooLong, "again", kTimeoutMs, kTimeoutMs), LocalChannel::Answer::Nobody);
        LocalChannel channel;
        QVERIFY(!channel.listen(tooLong));
        QVERIFY(!channel.errorString().isEmpty());

        if (::geteuid() != 0)
            return;
        QVERIFY(QFile::remove(path));
        const pid_t foreign = anotherUsersListener(path);
        QVERIFY(foreign > 0);
        const LocalChannel::Answer answer = LocalChannel::send(path, "again", kTimeoutMs, kTimeoutMs);
        ::kill(foreign, SIGKILL);
        ::waitpid(foreign, nullptr, 0);
        QCOMPARE(answer, LocalChannel::Answer::AnotherUser);
    }

    // Peers that connect and say nothing, or send a flood of garbage, are
    // let go at once; the listener goes on hearing later starts.
    void peersThatMisbehaveDoNotHoldTheListener()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("orvane-keyboard"));
        LocalChannel channel;
        QSignalSpy heard(&channel, &LocalChannel::userConnected);
        QVERIFY2(channel.listen(path), qPrintable(channel.errorString()));

        const int silent = connectedPeer(path);
        QVERIFY(silent >= 0);
        const int chatty = connectedPeer(path);
        QVERIFY(chatty >= 0);
        const QByteArray garbage(1 << 20, '\xff');
        // Never blocks: the listener either took some or closed the
        // connection already.
        ::send(chatty, garbage.constData(), size_t(garbage.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        QTRY_COMPARE(heard.count(), 2);
        // Both are closed by the listener, not kept waiting for more.
        char byte;
        QCOMPARE(::recv(silent, &byte, 1, 0), ssize_t(0));
        QVERIFY(::recv(chatty, &byte, 1, 0) <= 0);
        ::close(silent);
        ::close(chatty);

        QCOMPARE(LocalChannel::send(path, garbage, kTimeoutMs, kTimeoutMs), LocalChannel::Answer::OurUser);
        QCOMPARE(LocalChannel::send(path, "again", kTimeoutMs, kTimeoutMs), LocalChannel::Answer::OurUser);
        QTRY_COMPARE(heard.count(), 4);
    }

    // With no file descriptor left, a waiting connection cannot be taken:
    // the listener rests instead of waking at every turn of the event loop,
    // and takes it once descriptors are free again.
    void noDescriptorLeftPausesTheListener()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("orvane-keyboard"));
        LocalChannel channel;
        QSignalSpy heard(&channel, &LocalChannel::userConnected);
        QVERIFY2(channel.listen(path), qPrintable(channel.errorString()));
        auto* notifier = channel.findChild<QSocketNotifier*>();
        QVERIFY(notifier);

        const int peer = connectedPeer(path);
        QVERIFY(peer >= 0);
        rlimit limit;
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
        const rlimit saved = limit;
        const int highest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        QVERIFY(highest >= 0);
        limit.rlim_cur = rlim_t(highest) + 1;
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        std::vector<int> fillers{highest};
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            fillers.push_back(fd);
        QVERIFY(errno == EMFILE);

        const bool paused = QTest::qWaitFor([&] { return !notifier->isEnabled(); }, 5000);
        for (const int fd : fillers)
            ::close(fd);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &saved), 0);
        QVERIFY(paused);
        QCOMPARE(heard.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(heard.count(), 1, 5000);
        QVERIFY(notifier->isEnabled());
        ::close(peer);
    }

    // The socket file goes with the listener, unless another one has taken
    // its place meanwhile.
    void socketFileGoesWithTheListener()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("orvane-keyboard"));
        {
            LocalChannel channel;
            QVERIFY(channel.listen(path));
            QVERIFY(QFileInfo::exists(path));
        }
        QVERIFY(!QFileInfo::exists(path));

        int successor = -1;
        {
            LocalChannel channel;
            QVERIFY(channel.listen(path));
            QVERIFY(QFile::remove(path));
            successor = boundSocket(path, true);
            QVERIFY(successor >= 0);
        }
        QVERIFY(S_ISSOCK(modeOf(path)));
        const int peer = connectedPeer(path);
        QVERIFY(peer >= 0);
        ::close(peer);
        ::close(successor);
    }
};

ORVANE_TEST_MAIN(tst_LocalChannel)
#include "tst_LocalChannel.moc"
