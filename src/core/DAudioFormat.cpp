/*
 * Two audio formats are equal only when every field matches, codec text included, so two never-set
 * formats compare equal.
 */
#include "core/DAudioFormat.h"

bool operator==(const DAudioFormat& a, const DAudioFormat& b)
{
    return a.sampleRate == b.sampleRate && a.channelCount == b.channelCount && a.sampleSize == b.sampleSize
           && a.codec == b.codec && a.byteOrder == b.byteOrder && a.sampleType == b.sampleType;
}

bool operator!=(const DAudioFormat& a, const DAudioFormat& b)
{
    return !(a == b);
}
