/*
 * Derives byte rates and byte counts from a DAudioFormat's sample rate, channel count and sample
 * size. It also maps samples to and from the -1..1 range, tests and describes formats, and builds
 * the fixed format the analysis uses.
 */
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/audioFormatUtils.h"

namespace {
qint64 bytesPerSecond(const DAudioFormat& format)
{
    // For the analysis format this is 44100 * 2 * (16 / 8) = 176400 bytes per second; a sample
    // size under 8 bits gives 0.
    return qint64(format.sampleRate) * format.channelCount * (format.sampleSize / 8);
}

QString sampleTypeText(DAudioFormat::SampleType type)
{
    switch (type) {
    case DAudioFormat::SignedInt:
        return QStringLiteral("signed");
    case DAudioFormat::UnsignedInt:
        return QStringLiteral("unsigned");
    case DAudioFormat::Float:
        return QStringLiteral("float");
    default:
        return QStringLiteral("unknown");
    }
}

QString channelText(int channels)
{
    switch (channels) {
    case 1:
        return QStringLiteral("mono");
    case 2:
        return QStringLiteral("stereo");
    default:
        return QStringLiteral("%1 channels").arg(channels);
    }
}
} // namespace

qreal sampleToUnit(qint16 sample)
{
    // Dividing by 32768 maps -32768 to exactly -1, while 32767 comes out just under 1.
    return sample / 32768.0;
}

qint16 unitToSample(qreal value)
{
    return qint16(value * 32767);
}

qint64 bytesToMicroseconds(const DAudioFormat& format, qint64 bytes)
{
    const qint64 rate = bytesPerSecond(format);
    // A zero rate, as for a format never set, yields 0 instead of a division by zero; for example,
    // 176400 bytes give 1000000 µs.
    return rate > 0 ? bytes * 1000000 / rate : 0;
}

qint64 microsecondsToBytes(const DAudioFormat& format, qint64 microSeconds)
{
    qint64 bytes = bytesPerSecond(format) * microSeconds / 1000000;
    const qint64 frame = qint64(format.channelCount) * format.sampleSize;
    // Rounds down to a multiple of channelCount * sampleSize: 1000 µs at 176400 B/s gives 176
    // bytes, and 176 % 32 = 16 leaves 160.
    if (frame > 0)
        bytes -= bytes % frame;
    return bytes;
}

qreal halfSampleRate(const DAudioFormat& format)
{
    // The integer division happens before the conversion: 44100 gives 22050, and 11025 gives 5512.
    return qreal(format.sampleRate / 2);
}

bool isLinearPcm(const DAudioFormat& format)
{
    return format.codec == QLatin1String("audio/pcm");
}

bool isSigned16LittleEndian(const DAudioFormat& format)
{
    return isLinearPcm(format) && format.sampleType == DAudioFormat::SignedInt && format.sampleSize == 16
           && format.byteOrder == DAudioFormat::LittleEndian;
}

QString describeFormat(const DAudioFormat& format)
{
    // A default-constructed format compares equal, so an unset format is described as empty.
    if (format == DAudioFormat())
        return QString();
    if (!isLinearPcm(format))
        return format.codec;
    return QStringLiteral("%1 Hz %2 bit %3 %4 %5")
        .arg(format.sampleRate)
        .arg(format.sampleSize)
        .arg(sampleTypeText(format.sampleType),
             format.byteOrder == DAudioFormat::LittleEndian ? QStringLiteral("LE") : QStringLiteral("BE"),
             channelText(format.channelCount));
}

DAudioFormat analysisAudioFormat()
{
    DAudioFormat format;
    format.sampleRate = 44100;
    format.channelCount = 2;
    format.sampleSize = 16;
    format.codec = QStringLiteral("audio/pcm");
    format.byteOrder = DAudioFormat::LittleEndian;
    format.sampleType = DAudioFormat::SignedInt;
    return format;
}
