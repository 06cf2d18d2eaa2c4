#include "profiles/DKeyTextLimit.h"

namespace {

// What text takes in the key's record, counted by the encoding that makes
// the record: an unpaired or reversed surrogate weighs the one '?' it is
// stored as, not the three bytes of a code point of its value.
int storedBytes(QStringView text)
{
    return DKeyTextLimit::stored(text).size();
}

// The code point that ends just before `end`: its start and its bytes.
int stepBack(const QString& text, int end, int* bytes)
{
    int start = end - 1;
    if (start > 0 && text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate())
        --start;
    *bytes = storedBytes(QStringView(text).mid(start, end - start));
    return start;
}

} // namespace

QByteArray DKeyTextLimit::stored(QStringView text)
{
    return text.toUtf8();
}

bool DKeyTextLimit::fits(const QString& text)
{
    return text.size() <= kMaxUnits && storedBytes(text) <= kMaxUtf8Bytes;
}

DKeyTextLimit::Fitted DKeyTextLimit::fit(const QString& text, int cursor)
{
    Fitted out;
    if (fits(text)) {
        out.text = text;
        out.cursor = cursor;
        return out;
    }
    out.cut = true;
    cursor = qBound(0, cursor, text.size());
    int units = text.size();
    int bytes = storedBytes(text);
    int start = cursor;
    while (start > 0 && (units > kMaxUnits || bytes > kMaxUtf8Bytes)) {
        int removed = 0;
        const int previous = stepBack(text, start, &removed);
        units -= start - previous;
        bytes -= removed;
        start = previous;
    }
    if (units <= kMaxUnits && bytes <= kMaxUtf8Bytes) {
        out.text = text.left(start) + text.mid(cursor);
        out.cursor = start;
        return out;
    }
    // The longest beginning that fits, whole characters only.
    int end = 0;
    units = 0;
    bytes = 0;
    while (end < text.size()) {
        const bool pair = end + 1 < text.size() && text.at(end).isHighSurrogate() && text.at(end + 1).isLowSurrogate();
        const int width = pair ? 2 : 1;
        const int size = storedBytes(QStringView(text).mid(end, width));
        if (units + width > kMaxUnits || bytes + size > kMaxUtf8Bytes)
            break;
        units += width;
        bytes += size;
        end += width;
    }
    out.text = text.left(end);
    out.cursor = end;
    return out;
}
