/*
 * Forwards one block at a time to the thread object and reports its spectrum. m_state gates this:
 * calculate starts only from idle, cancelPending turns busy into cancelled, and a result is
 * emitted only while still busy.
 */
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/SpectrumAnalyser.h"

SpectrumAnalyser::SpectrumAnalyser(QObject* parent)
    : QObject(parent)
    , m_thread(new SpectrumAnalyserThread(this))
{
    qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum");
    qRegisterMetaType<WindowFunction>("WindowFunction");
    // A failed connect aborts, because without it the state would stay busy and no block would be
    // analysed again.
    const bool connected = bool(connect(m_thread, SIGNAL(calculationComplete(FrequencySpectrum)), this,
                                        SLOT(calculationComplete(FrequencySpectrum))));
    if (!connected)
        qFatal("CHECKED_CONNECT failed");
}

void SpectrumAnalyser::calculate(QByteArray buffer, const DAudioFormat& format)
{
    if (m_state != AnalyserIdle)
        return;
    // For 16-bit stereo this gives 16 * 2 / 8 = 4, the stride between one channel's samples.
    const int bytesPerSample = format.sampleSize * format.channelCount / 8;
    m_state = AnalyserBusy;
    QMetaObject::invokeMethod(m_thread, "calculateSpectrum", Qt::AutoConnection, Q_ARG(QByteArray, buffer),
                              Q_ARG(int, format.sampleRate), Q_ARG(int, bytesPerSample));
}

void SpectrumAnalyser::cancelPending()
{
    if (m_state == AnalyserBusy)
        m_state = AnalyserCancelled;
}

void SpectrumAnalyser::setWindowFunction(WindowFunction type)
{
    QMetaObject::invokeMethod(m_thread, "setWindowFunction", Qt::AutoConnection, Q_ARG(WindowFunction, type));
}

void SpectrumAnalyser::calculationComplete(FrequencySpectrum spectrum)
{
    if (m_state == AnalyserBusy)
        emit spectrumChanged(spectrum);
    // Reset even after a cancel, so a cancelled block frees the analyser for the next one.
    m_state = AnalyserIdle;
}
