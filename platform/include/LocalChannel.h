#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <sys/types.h>

class QSocketNotifier;

// A stream socket at a path in the file system, between instances of the
// program run by one user: a later start tells the running one to show its
// window. The listener only counts connections; it never reads what a peer
// sends, so a silent or chattering peer costs it nothing. A connection from
// another user is not counted.
class LocalChannel : public QObject
{
    Q_OBJECT

public:
    explicit LocalChannel(QObject* parent = nullptr);
    // Stops listening and removes the socket file, unless another listener
    // has put its own in its place since.
    ~LocalChannel() override;

    // Listens at `path`, the socket open to its user alone. A socket file a
    // dead listener left there, or one of another user, is replaced; a live
    // listener of this user keeps its place, and anything that is not a
    // socket is left as it is: then false, and errorString() says why.
    bool listen(const QString& path);
    QString errorString() const { return m_error; }

    enum class Answer { Nobody, AnotherUser, OurUser };
    // Connects to the listener at `path` and sends `message`. Waits at most
    // `connectTimeoutMs` for the connection and `writeTimeoutMs` for the
    // message to be taken, so a busy or hung listener holds the caller no
    // longer. OurUser once our own user's listener has taken the connection,
    // whether or not it read the message.
    static Answer send(const QString& path, const QByteArray& message, int connectTimeoutMs, int writeTimeoutMs);

signals:
    // A process of our user connected.
    void userConnected();

private:
    void acceptPending();
    void close();

    int m_listener = -1;
    QSocketNotifier* m_notifier = nullptr;
    QString m_path;
    // Which file is ours, so it is not removed once another took its place.
    dev_t m_device = 0;
    ino_t m_inode = 0;
    QString m_error;
};
