/*
 * Builds the light reports: the synchronisation switch, the light-stream packets of red, green and
 * blue bytes, and the compact receiver frame. Colours are cut into packets either all at once or
 * one packet at a time, and streamPacket wraps each payload.
 */
#include "hid/reports/DLightStreamReport.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kPartAt = 2;
constexpr int kPacketAt = 4;
constexpr int kStampAt = 2;
constexpr int kKeyEffectAt = 4;
constexpr int kKeyDataAt = 5;
constexpr int kSideEffectAt = 34;
constexpr int kSideDataAt = 35;

// Writes at most size values and leaves later bytes untouched when data is shorter.
void putData(DReportFrame& report, int at, const QVector<int>& data, int size)
{
    const int count = std::min(int(data.size()), size);
    for (int i = 0; i < count; ++i)
        report.setByte(at + i, data[i] & 0xFF);
}

} // namespace

DReportFrame DLightStreamReport::synchronize(bool on)
{
    DReportFrame report(DReportNumbers::kLightSynchronize, 0, 1);
    report.setPayloadByte(0, on ? 1 : 0);
    return report;
}

QVector<QByteArray> DLightStreamReport::packetPayloads(const QVector<QColor>& colours)
{
    const int leds = colours.size();
    QVector<QByteArray> payloads;
    payloads.reserve(packetCount(leds));
    for (int packet = 0; packet < packetCount(leds); ++packet) {
        QByteArray bytes(kLedsPerPacket * 3, Qt::Uninitialized);
        // Every colour is known here, so known and leds are both the list size; the full-packet
        // buffer is truncated to the count written.
        bytes.truncate(packetBytes(colours.constData(), leds, leds, packet, reinterpret_cast<uint8_t*>(bytes.data())));
        payloads.append(std::move(bytes));
    }
    return payloads;
}

int DLightStreamReport::packetCount(int leds)
{
    // Rounds up: 40 LEDs give (40 + 17) / 18 = 3 packets; zero or a negative count gives none.
    return (std::max(leds, 0) + kLedsPerPacket - 1) / kLedsPerPacket;
}

int DLightStreamReport::packetBytes(const QColor* colours, int known, int leds, int packet, uint8_t* out)
{
    const int first = packet * kLedsPerPacket;
    // For packet 2 of 40 LEDs: first = 36, end = min(54, 40) = 40, so four LEDs and 12 bytes.
    const int end = std::min(first + kLedsPerPacket, leds);
    uint8_t* next = out;
    // A colour is converted once, not once for each of its three bytes.
    for (int led = first; led < end; ++led) {
        const QRgb rgb = led < known && colours[led].isValid() ? colours[led].rgb() : qRgb(0, 0, 0);
        *next++ = uint8_t(qRed(rgb));
        *next++ = uint8_t(qGreen(rgb));
        *next++ = uint8_t(qBlue(rgb));
    }
    return int(next - out);
}

DReportFrame DLightStreamReport::streamPacket(int part, int packet, const QByteArray& payload)
{
    const int length = std::min(int(payload.size()), DReportFrame::kPayloadCapacity);
    DReportFrame report(DReportNumbers::kLightStream, part, length);
    report.setPacket(packet);
    report.setPayload(reinterpret_cast<const uint8_t*>(payload.constData()), length);
    return report;
}

bool DLightStreamReport::isFrameStart(const DReportFrame& report)
{
    // Reads the raw bytes at the part and packet offsets.
    return report.command() == DReportNumbers::kLightStream && report[kPartAt] == kKeyPart && report[kPacketAt] == 0;
}

uint16_t DLightStreamReport::stamp(qint64 msSinceEpoch)
{
    // Keeps the low 16 bits of the millisecond count, so the stamp wraps every 65,536 ms.
    return uint16_t(msSinceEpoch % 65536);
}

DReportFrame DLightStreamReport::receiverFrame(uint16_t stamp, int keyboardEffect, const QVector<int>& keyData,
                                               int sideEffect, const QVector<int>& sideData)
{
    DReportFrame report(DReportNumbers::kReceiverLightFrame);
    report.setBigEndian16(kStampAt, stamp);
    report.setByte(kKeyEffectAt, keyboardEffect & 0xFF);
    putData(report, kKeyDataAt, keyData, kKeyDataSize);
    // A negative sideEffect leaves the side fields unwritten.
    if (sideEffect >= 0) {
        report.setByte(kSideEffectAt, sideEffect & 0xFF);
        putData(report, kSideDataAt, sideData, kSideDataSize);
    }
    return report;
}
