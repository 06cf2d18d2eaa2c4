#pragma once

#include "core/DAudioFormat.h"

#include <QString>

// Conversions between PCM byte counts, times and sample values for the
// format the music effect analyses.
qreal sampleToUnit(qint16 sample);
qint16 unitToSample(qreal value);
qint64 bytesToMicroseconds(const DAudioFormat& format, qint64 bytes);
qint64 microsecondsToBytes(const DAudioFormat& format, qint64 microSeconds);
qreal halfSampleRate(const DAudioFormat& format);
bool isLinearPcm(const DAudioFormat& format);
bool isSigned16LittleEndian(const DAudioFormat& format);
// "44100 Hz 16 bit signed LE stereo"; empty for a format never set.
QString describeFormat(const DAudioFormat& format);
// 44.1 kHz, 16-bit signed little-endian stereo PCM: what the capture asks
// the sound server for and what the analysis reads.
DAudioFormat analysisAudioFormat();
