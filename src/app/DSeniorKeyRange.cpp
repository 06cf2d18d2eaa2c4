/*
 * Brings an advanced-key record read from a file within the keyboard's limits, field by field, and
 * logs each change with the file's name. clamped works on a copy: it clamps the trigger points and
 * the hold time, sets unknown actions to none, and clears any key text that has no terminating NUL
 * or fails isValidKeyText.
 */
#include "app/DSeniorKeyRange.h"

#include "app/DWarningOnce.h"
#include "app/logCategories.h"
#include "core/DFixedText.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kFirstModifierUsage = 224; // L_CTRL .. R_WIN are 224 .. 231
constexpr int kLastModifierUsage = 231;

// A decimal number of one to three digits from 1 to 255, nothing else.
bool byteNumber(const QByteArray& text, int* value)
{
    // Every number from 1 to 255 fits in three characters. Checking each digit also rejects signs
    // and spaces, so "007" gives 7, while "+5", "0" and "256" fail.
    if (text.isEmpty() || text.size() > 3)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    *value = text.toInt();
    return *value >= 1 && *value <= 255;
}

void log(const seniorKeyInfoStu& record, const char* file, const QString& what)
{
    DWarningOnce::warn(lcStore, QStringLiteral("%1: advanced key %2: %3")
                                    .arg(QString::fromLocal8Bit(file ? file : "advanced-key file"))
                                    .arg(record.index)
                                    .arg(what));
}

// The value written is the in-range one, and a log line appears only when it differs, so a record
// within limits passes silently. For example, point 300 becomes 36 and logs "trigger point 0 300
// is out of range, 36 is used".
void bringIn(int* value, int within, const QString& name, const seniorKeyInfoStu& record, const char* file)
{
    if (*value == within)
        return;
    log(record, file, QStringLiteral("%1 %2 is out of range, %3 is used").arg(name).arg(*value).arg(within));
    *value = within;
}

} // namespace

bool DSeniorKeyRange::isValidKeyText(const QByteArray& text)
{
    if (text.isEmpty())
        return true;
    const QList<QByteArray> parts = text.split(',');
    int mask = 0;
    int usage = 0;
    // A lone usage may be a modifier such as 224; only the usage after a mask must not be one. For
    // example, "2,4" passes, "2,225" fails, and "1,2,3" has three parts and fails.
    if (parts.size() == 1)
        return byteNumber(parts.at(0), &usage);
    return parts.size() == 2 && byteNumber(parts.at(0), &mask) && byteNumber(parts.at(1), &usage)
           && (usage < kFirstModifierUsage || usage > kLastModifierUsage);
}

seniorKeyInfoStu DSeniorKeyRange::clamped(const seniorKeyInfoStu& record, const char* file)
{
    seniorKeyInfoStu inRange = record;
    for (int i = 0; i < kPhases; ++i) {
        bringIn(&inRange.point[i], std::clamp(record.point[i], kMinPoint, kMaxPoint),
                QStringLiteral("trigger point %1").arg(i), record, file);
    }
    bringIn(&inRange.holdDuration, std::clamp(record.holdDuration, kMinHoldDuration, kMaxHoldDuration),
            QStringLiteral("hold time"), record, file);
    for (int i = 0; i < kKeySlots * kPhases; ++i) {
        const int action = record.action[i];
        // An action outside 0 to kLastAction, such as 5, becomes 0.
        bringIn(&inRange.action[i], action >= 0 && action <= kLastAction ? action : 0,
                QStringLiteral("action %1").arg(i), record, file);
    }
    for (int slot = 0; slot < kKeySlots; ++slot) {
        const QByteArray text = DFixedText::bytes(record.key[slot]);
        // A field filled to its end with no NUL is cleared, even when its text would pass.
        const bool terminated = std::memchr(record.key[slot], '\0', sizeof record.key[slot]) != nullptr;
        if (terminated && isValidKeyText(text))
            continue;
        log(record, file,
            QStringLiteral("key %1 \"%2\" is no key, none is used").arg(slot).arg(QString::fromLatin1(text)));
        // The whole field is zeroed, so no bytes are left behind after the terminator.
        std::memset(inRange.key[slot], 0, sizeof inRange.key[slot]);
    }
    return inRange;
}
