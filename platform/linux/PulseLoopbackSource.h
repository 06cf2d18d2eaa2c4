#pragma once

#include "platform/include/SoundLoopbackSource.h"

#include <memory>

// The loopback source on a PulseAudio server (or PipeWire's PulseAudio
// service): records the monitor of the default sink in the analysis format,
// so the server converts whatever the device runs at. The client library
// runs its own threaded main loop; packets are emitted from it, and the
// recording is set up there too, so that a slow or stalled server never
// holds the owner's thread. The client library is opened by the first
// start, from `libraryFileName`, on a thread of its own; without it nothing
// records, and the start (the first through `failed`) says why.
class PulseLoopbackSource : public SoundLoopbackSource
{
    Q_OBJECT

public:
    explicit PulseLoopbackSource(const QString& libraryFileName, QObject* parent = nullptr);
    ~PulseLoopbackSource() override;

    int start() override;
    void stop() override;
    bool isRunning() const override { return m_session != nullptr; }
    QString defaultOutputName() const override;

    struct Session;

private:
    void onSessionFailed(quint64 session, const QString& reason);
    void onLibraryLoaded(quint64 session);
    // Everything of a start past loading the library; what failed, or empty.
    QString setUp(Session& session);
    void tellNotStarted(const QString& step);

    std::shared_ptr<Session> m_session;
    quint64 m_sessionCount = 0;
    bool m_failureWarned = false;
    QString m_libraryFileName;
    QString m_lastOutputName;
};
