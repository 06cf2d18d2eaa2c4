/*
 * Reads fixed-width text fields: bytes stops at the first zero byte or at the width, and both
 * number readers parse from those bytes.
 */
#include "core/DFixedText.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

QByteArray DFixedText::bytes(const char* field, int width)
{
    if (!field || width <= 0)
        return QByteArray();
    return QByteArray(field, int(qstrnlen(field, uint(width))));
}

int DFixedText::number(const char* field, int width, bool* ok)
{
    return bytes(field, width).trimmed().toInt(ok);
}

int DFixedText::leadingNumber(const QByteArray& text)
{
    const long number = std::strtol(text.constData(), nullptr, 10);
    // On overflow strtol gives LONG_MAX or LONG_MIN, and the clamp then turns any long outside int
    // into INT_MAX or INT_MIN.
    return int(std::clamp<long>(number, INT_MIN, INT_MAX));
}
