#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"

#include "platform/include/SoundLoopback.h"

DSoundCardAudioCapture::DSoundCardAudioCapture(QObject* parent)
    : QObject(parent)
    , m_source(SoundLoopback::current()->createSource(this))
{
    // Packets are gathered where the source emits them; a block emitted from
    // the source's thread is queued to the receivers' thread.
    connect(
        m_source, &SoundLoopbackSource::packetCaptured, this,
        [this](const QByteArray& packet) { gatherPacket(packet); }, Qt::DirectConnection);
    connect(m_source, &SoundLoopbackSource::failed, this, [this] {
        m_running = false;
        emit captureFailed();
    });
}

DSoundCardAudioCapture::~DSoundCardAudioCapture()
{
    stopCapture();
}

int DSoundCardAudioCapture::startCapture()
{
    // What an earlier capture left gathered stays: its block completes with
    // the new one's first packets, as the analysis has always taken it.
    if (m_source->start() < 0)
        return -1;
    m_running = true;
    return 0;
}

int DSoundCardAudioCapture::stopCapture()
{
    m_running = false;
    m_source->stop();
    return 0;
}

QString DSoundCardAudioCapture::currentOutputName() const
{
    return m_source->defaultOutputName();
}

void DSoundCardAudioCapture::restartBlocks()
{
    std::lock_guard<std::mutex> lock(m_gatherMutex);
    m_gathered.clear();
    m_gate = 0;
}

void DSoundCardAudioCapture::gatherPacket(const QByteArray& packet)
{
    QByteArray block;
    {
        std::lock_guard<std::mutex> lock(m_gatherMutex);
        // The analysis reads the front of a block only: once it is full the
        // packets are counted, not kept.
        if (m_gathered.size() <= kAnalysisBlockBytes) {
            m_gathered.append(packet);
            if (m_gathered.size() <= kAnalysisBlockBytes)
                return;
        }
        if (m_gate == 0)
            block.swap(m_gathered);
        m_gate = (m_gate + 1) % kAnalysisEvery;
    }
    if (!block.isEmpty())
        emit sigSendCaptureAudioData(block);
}
