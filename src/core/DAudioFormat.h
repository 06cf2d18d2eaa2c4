#pragma once

#include <QMetaType>
#include <QString>

// How PCM bytes are laid out: the rate, the channels and the sample's size,
// kind and byte order. A plain value, so the music effect needs no
// multimedia library just to describe what it reads; a field never set
// stays at its unset value, and a format with every field unset is "no
// format".
struct DAudioFormat
{
    enum SampleType {
        Unknown,
        SignedInt,
        UnsignedInt,
        Float,
    };
    enum Endian {
        BigEndian,
        LittleEndian,
    };

    int sampleRate = -1;
    int channelCount = -1;
    // Bits per sample.
    int sampleSize = -1;
    QString codec;
    Endian byteOrder = LittleEndian;
    SampleType sampleType = Unknown;
};

bool operator==(const DAudioFormat& a, const DAudioFormat& b);
bool operator!=(const DAudioFormat& a, const DAudioFormat& b);

Q_DECLARE_METATYPE(DAudioFormat)
