#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <mutex>

class SoundLoopbackSource;

// The loopback capture of the sound output that feeds the music effect: what
// the default output plays, as 44.1 kHz 16-bit stereo PCM. The packets are
// gathered on the source's own thread and only the blocks the analysis takes
// are handed to the GUI thread: the first full block, then, counting the
// packets that arrive once a block is full, the block held at every tenth;
// so the GUI thread wakes a few times a second for the sound instead of for
// every 10 ms packet.
class DSoundCardAudioCapture : public QObject
{
    Q_OBJECT

public:
    explicit DSoundCardAudioCapture(QObject* parent = nullptr);
    ~DSoundCardAudioCapture() override;

    // 0 when the capture runs or is being set up, -1 when it could not
    // start; never waits on the sound server.
    int startCapture();
    // Always 0; returns within a fixed bound even when the sound server
    // stalls, and no packet arrives after it.
    int stopCapture();
    bool isRunning() const { return m_running; }
    // The default output's name as last reported, for following it.
    QString currentOutputName() const;
    // Drops what was gathered: the next block starts with the next packet.
    void restartBlocks();

    // The analysis reads this many bytes (4096 frames) from the front of a
    // block; a block holds more.
    static constexpr int kAnalysisBlockBytes = 16384;
    static constexpr int kAnalysisEvery = 10;

signals:
    // One block of PCM bytes to analyse, the receiver's own copy; it holds
    // more than kAnalysisBlockBytes.
    void sigSendCaptureAudioData(QByteArray data);
    // The capture ended on its own or could not be set up; it is stopped.
    void captureFailed();

private:
    // On the source's thread (or the caller's, for a source without one).
    void gatherPacket(const QByteArray& packet);

    SoundLoopbackSource* m_source;
    bool m_running = false;
    std::mutex m_gatherMutex;
    QByteArray m_gathered;
    // Counts the packets that find a full block gathered; the block goes out
    // on every tenth.
    int m_gate = 0;
};
