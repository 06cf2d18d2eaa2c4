/*
 * Turns the keyboard's fixed-size input reports into plain values, one static reader per report
 * type; lengthNeeded tells the caller how many bytes a type must carry before its reader runs.
 * Most readers take fixed byte positions, while the effect list, the text field and the serial
 * number scan forward to a marker or a zero byte and stop at kReportSize. Values the program later
 * trusts as ranges are clamped or checked here: the battery, the sleep times and the serial
 * number.
 */
#include "hid/DInputReportReader.h"

#include "core/DFixedText.h"
#include "core/DLightEffects.h"
#include "hid/reports/DReportNumbers.h"

#include <QByteArray>
#include <algorithm>

namespace {

constexpr int kPayloadStart = DReportFrame::kPayloadOffset;
// Either byte ends the effect-type list of an effect-list report, and a run of them is skipped
// before the maxima are read.
constexpr uint8_t kMarkers[] = {0xA5, 0x5A};
constexpr int kCalibrationColumnsStart = 8;

struct NeededLength
{
    uint8_t type;
    int bytes; // up to the last byte read, or the whole report
};

// Each length is one past the last byte its reader takes: the state report is 15 because readState
// reads up to byte 14, and a light config is 18 because readLightConfig reads bytes 6 to 17.
constexpr NeededLength kNeededLengths[] = {
    {DReportNumbers::kStateReport, 15},
    {DReportNumbers::kSideEffectList, DReportFrame::kSize},
    {DReportNumbers::kKeyReport, 14},
    {DReportNumbers::kFullKeyReport, 19},
    {DReportNumbers::kKeyboardLightConfig, 18},
    {DReportNumbers::kSideLightConfig, 18},
    {DReportNumbers::kCustomLightSlot, 3},
    {DReportNumbers::kKeyboardEffectList, DReportFrame::kSize},
    {DReportNumbers::kAnswerNumber, 3},
    {DReportNumbers::kTextReport, DReportFrame::kSize},
    {DReportNumbers::kCustomizableKeys, kPayloadStart + DKeyGrid::kColumns},
    {DReportNumbers::kSleepAnswer, 14},
    {DReportNumbers::kSerialNumberAnswer, kPayloadStart + DLinkReports::kSerialNumberLength},
    {DReportNumbers::kPcKeyAction, 11},
    {DReportNumbers::kMagneticAnswer, kCalibrationColumnsStart + DKeyGrid::kColumns},
};
// Byte 1, the type, is read of every report.
constexpr int kTypeLength = 2;

bool isMarker(uint8_t byte)
{
    return std::find(std::begin(kMarkers), std::end(kMarkers), byte) != std::end(kMarkers);
}

// 8-bit text from `start` up to the first zero byte, within `width` bytes
// and the report.
QByteArray textAt(const uchar* report, int start, int width)
{
    const int limit = std::min(width, DInputReportReader::kReportSize - start);
    return DFixedText::bytes(reinterpret_cast<const char*>(report + start), limit);
}

} // namespace

// Linear scan where the first match wins; a type not in the table needs only the bytes up to its
// type byte.
int DInputReportReader::lengthNeeded(uchar type)
{
    for (const NeededLength& entry : kNeededLengths) {
        if (entry.type == type)
            return entry.bytes;
    }
    return kTypeLength;
}

DInputReportReader::StateReport DInputReportReader::readState(const uchar* report)
{
    StateReport state;
    // Any nonzero byte makes the report valid, but the lock filter counts as armed only when byte
    // 6 is exactly 1.
    state.valid = report[5] != 0;
    state.lockArmed = report[6] == 1;
    state.charging = report[9];
    // A garbled battery byte such as 200 comes out as 100.
    state.battery = std::min<int>(report[10], kBatteryFull);
    state.linkMode = report[11];
    state.receiverState = report[12];
    state.downloadStatus = report[13];
    state.keyboardMode = report[14];
    return state;
}

lightModeListInfo DInputReportReader::readEffectList(const uchar* report)
{
    lightModeListInfo list;
    // If no marker appears before the end, the list has no maxima, and speedMax and brightnessMax
    // keep their defaults.
    int at = kPayloadStart;
    while (at < kReportSize && !isMarker(report[at]))
        list.lightTypeList.append(report[at++]);
    if (at == kReportSize)
        return list;
    // For a payload of 1, 2, 3, 0xA5, 0x5A, 4, 5 the types are {1, 2, 3}, speedMax is 4 and
    // brightnessMax is 5; the guards below cover a marker run that reaches the last byte.
    while (at < kReportSize && isMarker(report[at]))
        ++at;
    if (at < kReportSize)
        list.speedMax = report[at];
    if (at + 1 < kReportSize)
        list.brightnessMax = report[at + 1];
    return list;
}

colorInfoData DInputReportReader::readLightConfig(const uchar* report, int part)
{
    colorInfoData info{};
    info.lightPart = part;
    info.ledType = report[6];
    // Brightness and speed arrive as steps from 0 and are stored one higher, so byte 7 = 4 gives
    // ledBrightness 5; isOffered allows for this.
    info.ledBrightness = report[7] + 1;
    info.ledSpeed = report[8] + 1;
    // Bytes 9 to 17 go in this order to top RGB, bottom RGB, direction, full color and extra
    // value.
    int* const rest[] = {&info.topRed,     &info.topGreen,     &info.topBlue,   &info.bottomRed, &info.bottomGreen,
                         &info.bottomBlue, &info.ledDirection, &info.fullColor, &info.extraValue};
    for (int i = 0; i < int(std::size(rest)); ++i)
        *rest[i] = report[9 + i];
    info.reservedValue = 0;
    return info;
}

QMap<int, int> DInputReportReader::readCustomizableColumns(const uchar* report)
{
    QMap<int, int> columns;
    // Every column is inserted, including those with no bits, so the map always has kColumns
    // entries.
    for (int column = 0; column < DKeyGrid::kColumns; ++column)
        columns.insert(column, report[kPayloadStart + column]);
    return columns;
}

// QMap iterates columns in ascending order, and bit r of a column means row r, so a column 3 value
// of 0b101 gives (0, 3) and then (2, 3); bits at or above kRows are never tested.
QList<QPair<int, int>> DInputReportReader::customizableKeys(const QMap<int, int>& columns)
{
    QList<QPair<int, int>> keys;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        for (int row = 0; row < DKeyGrid::kRows; ++row) {
            if (it.value() & (1 << row))
                keys.append({row, it.key()});
        }
    }
    return keys;
}

DInputReportReader::SleepTimes DInputReportReader::readSleepTimes(const uchar* report)
{
    SleepTimes times;
    // Each time is a big-endian 16-bit count: bytes 0x01 and 0x2C give 300 seconds.
    times.lightSeconds = report[9] * 256 + report[10];
    times.keyboardSeconds = report[11] * 256 + report[12];
    times.prohibit = report[13];
    return times;
}

bool DInputReportReader::isSettable(const SleepTimes& times)
{
    // Only the two times are checked; the prohibit byte is taken as it comes.
    return times.lightSeconds <= kLongestSleepSeconds && times.keyboardSeconds <= kLongestSleepSeconds;
}

bool DInputReportReader::isOffered(const colorInfoData& info, const lightModeListInfo& offered)
{
    if (offered.lightTypeList.isEmpty())
        return true;
    if (!DLightEffects::isOffered(info.lightPart, info.ledType, offered))
        return false;
    // A list without maxima says nothing about them. A setting is a step
    // of 0 to the maximum, and travels as one more.
    const auto withinMaximum = [](int value, int maximum) { return maximum <= 0 || value <= maximum + 1; };
    return withinMaximum(info.ledBrightness, offered.brightnessMax) && withinMaximum(info.ledSpeed, offered.speedMax);
}

QString DInputReportReader::readTextField(const uchar* report, int field)
{
    // The text runs from the payload start to the first zero byte; a field index past the last
    // comma yields an empty QByteArray, and so an empty string.
    const QList<QByteArray> fields = textAt(report, kPayloadStart, kReportSize - kPayloadStart).split(',');
    return QString::fromLatin1(fields.value(field));
}

QMap<int, int> DInputReportReader::readCalibration(const uchar* report)
{
    QMap<int, int> results;
    // Result bytes of 0 are left out, so a column whose keys all read 0 is absent from the map.
    if (report[7] != 0 && report[7] != 1)
        return results;
    for (int column = 0; column < DKeyGrid::kColumns; ++column) {
        if (report[kCalibrationColumnsStart + column] != 0)
            results.insert(column, report[kCalibrationColumnsStart + column]);
    }
    return results;
}

QString DInputReportReader::readSerialNumber(const uchar* report)
{
    // Reading stops at a zero byte, so a shorter number can come back, which isUsableSerialNumber
    // then rejects.
    return QString::fromLatin1(textAt(report, kPayloadStart, kSerialNumberLength));
}

bool DInputReportReader::isUsableSerialNumber(const QString& sn)
{
    if (sn.size() != kSerialNumberLength)
        return false;
    // Only ASCII ranges pass, so Latin-1 letters above 127 make the number unusable.
    return std::all_of(sn.cbegin(), sn.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
               || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('-') || c == QLatin1Char('_');
    });
}
