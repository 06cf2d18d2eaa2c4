/*
 * Encodes one advanced-key record into an advanced-key report for its storage index, with the type
 * in byte 6. DKS writes four trigger points, four keys and four actions for each key; mod-tap
 * writes a hold key, a click key and a hold time; toggle writes one key.
 */
#include "hid/reports/DSeniorKeyReportEncoder.h"

#include "core/DFixedText.h"
#include "hid/reports/DKeyEntryEncoder.h"

#include <algorithm>

namespace {

constexpr uint8_t kPayloadLength = 0x32;
constexpr int kTypeByte = 6;
constexpr int kMsPerHoldUnit = 10;

// Where a DKS record puts each of its four keys and their actions.
constexpr int kDksKeyAt[4] = {11, 19, 27, 35};
constexpr int kDksActionsAt[4] = {15, 23, 31, 39};
constexpr int kDksPointsAt = 7;
constexpr int kActionsPerKey = 4;

constexpr int kModTapHoldKeyAt = 7;
constexpr int kModTapClickKeyAt = 11;
constexpr int kModTapHoldAt = 15;
constexpr int kToggleKeyAt = 7;

void put(DReportFrame& r, int at, const std::array<uint8_t, 4>& entry)
{
    for (int i = 0; i < int(entry.size()); ++i)
        r.setByte(at + i, entry[size_t(i)]);
}

} // namespace

DReportFrame DSeniorKeyReportEncoder::emptyReport(int storeIndex)
{
    return DReportFrame(DReportNumbers::kAdvancedKey, storeIndex, kPayloadLength);
}

// Comma text is a "mask,key" combination; other text is a plain usage in the second byte. The flag
// is only ever set, never cleared, so several keys can share it.
std::array<uint8_t, 4> DSeniorKeyReportEncoder::keyEntry(const char (&keyText)[16], bool* tooManyModifiers)
{
    const QByteArray text = DFixedText::bytes(keyText);
    if (text.contains(',')) {
        const DKeyEntryEncoder::Combination c = DKeyEntryEncoder::parseKeyCombinationText(text);
        if (c.modifierCount > DKeyEntryEncoder::kMaxModifiers)
            *tooManyModifiers = true;
        return DKeyEntryEncoder::combinationEntry(c);
    }
    return {0, uint8_t(DFixedText::number(keyText)), 0, 0};
}

DSeniorKeyReportEncoder::Result DSeniorKeyReportEncoder::encode(const seniorKeyInfoStu& record, int storeIndex)
{
    Result result;
    DReportFrame& r = result.report;
    r = emptyReport(storeIndex);
    r.setByte(kTypeByte, record.type);
    bool& tooMany = result.tooManyModifiers;
    switch (record.type) {
    case Dks:
        for (int p = 0; p < 4; ++p)
            r.setByte(kDksPointsAt + p, record.point[p]);
        // Each key takes eight bytes: its entry at 11, 19, 27 or 35, then four actions read from
        // record.action at k * 4 + a.
        for (int k = 0; k < 4; ++k) {
            put(r, kDksKeyAt[k], keyEntry(record.key[k], &tooMany));
            for (int a = 0; a < kActionsPerKey; ++a)
                r.setByte(kDksActionsAt[k] + a, record.action[k * kActionsPerKey + a]);
        }
        break;
    case ModTap:
        put(r, kModTapHoldKeyAt, keyEntry(record.key[0], &tooMany));
        put(r, kModTapClickKeyAt, keyEntry(record.key[1], &tooMany));
        // Hold time is stored in 10 ms units: 250 ms becomes 25.
        r.setByte(kModTapHoldAt, record.holdDuration / kMsPerHoldUnit);
        break;
    case Toggle:
        put(r, kToggleKeyAt, keyEntry(record.key[0], &tooMany));
        break;
    // Other types keep only their type byte.
    default:
        break;
    }
    return result;
}
