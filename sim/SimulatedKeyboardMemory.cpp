/*
 * Saves a simulated keyboard's on-board memory as one JSON file per keyboard in a folder and
 * restores it at start, with byte fields held as hex text. encode turns a Memory into JSON, and
 * decode checks every field and gives nothing when any one is missing or malformed. load reads the
 * file and hands the result to the keyboard's restoreMemory(). keep loads the file or resets the
 * keyboard, writes once, then installs a memory-change listener that rewrites the file whenever
 * the encoded text differs from what was last written.
 */
#include "sim/SimulatedKeyboardMemory.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <cstdio>
#include <mutex>

namespace {

// Largest payload decode accepts for any kept key-map or macro packet, custom colour packet or
// advanced-key slot.
constexpr int kMaxPayload = 58;
// Bytes of one lighting setting as settingText lays them out: effect, brightness, speed, three
// top, three bottom, direction, full colour, extra.
constexpr int kSettingSize = 12;
// Bytes per magnetic key: mode, press, release, quick press, quick release.
constexpr int kKeySettingSize = 5;

// Lowercase, two characters per byte; a count of zero gives an empty string.
QString hex(const uint8_t* bytes, size_t count)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), int(count)).toHex());
}

QString hex(const std::vector<uint8_t>& bytes)
{
    return hex(bytes.data(), bytes.size());
}

// Nothing when the value is no hex text of at most `maxSize` bytes.
std::optional<std::vector<uint8_t>> bytesOf(const QJsonValue& value, int maxSize)
{
    if (!value.isString())
        return std::nullopt;
    const QByteArray text = value.toString().toLatin1();
    const QByteArray bytes = QByteArray::fromHex(text);
    // The round trip refuses what fromHex would pass over quietly: an odd character count or any
    // non-hex character cannot come back equal. Uppercase passes because the input is lowercased
    // first, e.g. "0A0b" gives bytes 0a 0b, which print as "0a0b".
    if (bytes.size() > maxSize || bytes.toHex() != text.toLower())
        return std::nullopt;
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Needs exactly N bytes; on failure `to` is left as it was.
template<size_t N>
bool fill(const QJsonValue& value, std::array<uint8_t, N>& to)
{
    const auto bytes = bytesOf(value, int(N));
    if (!bytes || bytes->size() != N)
        return false;
    std::copy(bytes->begin(), bytes->end(), to.begin());
    return true;
}

QString settingText(const SimulatedLighting::Setting& s)
{
    // This order must match the one settingOf reads back.
    const uint8_t b[kSettingSize] = {s.effect,    s.brightness, s.speed,     s.top[0],    s.top[1],     s.top[2],
                                     s.bottom[0], s.bottom[1],  s.bottom[2], s.direction, s.fullColour, s.extra};
    return hex(b, sizeof b);
}

bool settingOf(const QJsonValue& value, SimulatedLighting::Setting& s)
{
    std::array<uint8_t, kSettingSize> b{};
    if (!fill(value, b))
        return false;
    s.effect = b[0];
    s.brightness = b[1];
    s.speed = b[2];
    std::copy_n(b.begin() + 3, 3, s.top.begin());
    std::copy_n(b.begin() + 6, 3, s.bottom.begin());
    s.direction = b[9];
    s.fullColour = b[10];
    s.extra = b[11];
    return true;
}

QJsonObject packetsText(const std::map<int, std::map<int, std::vector<uint8_t>>>& all)
{
    QJsonObject outer;
    for (const auto& [which, packets] : all) {
        QJsonObject inner;
        for (const auto& [packet, payload] : packets)
            inner.insert(QString::number(packet), hex(payload));
        outer.insert(QString::number(which), inner);
    }
    return outer;
}

// Only keys that parse as whole numbers 0..255 pass, so "-1" or "300" fail; `number` is written
// even then.
bool numberOf(const QString& key, int& number)
{
    bool ok = false;
    number = key.toInt(&ok);
    return ok && number >= 0 && number <= 255;
}

// A value that is no object reads as empty and succeeds, so a missing field means no entries.
// Entries read before a failure stay in `all`, but decode then drops the whole Memory.
bool packetsOf(const QJsonValue& value, std::map<int, std::map<int, std::vector<uint8_t>>>& all)
{
    const QJsonObject outer = value.toObject();
    for (auto it = outer.begin(); it != outer.end(); ++it) {
        int which = 0;
        if (!numberOf(it.key(), which) || !it.value().isObject())
            return false;
        const QJsonObject inner = it.value().toObject();
        for (auto p = inner.begin(); p != inner.end(); ++p) {
            int packet = 0;
            const auto payload = bytesOf(p.value(), kMaxPayload);
            if (!numberOf(p.key(), packet) || !payload)
                return false;
            all[which][packet] = *payload;
        }
    }
    return true;
}

// The keyboards' serial numbers are whatever the host wrote; only plain
// ones become part of a file name as they stand.
QString fileNamePart(const std::string& serial)
{
    const QString text = QString::fromStdString(serial);
    bool plain = !text.isEmpty();
    // Only ASCII letters, digits, '-' and '_' count as plain. Serial "AB 1" becomes "x41422031",
    // and an empty serial gives just "x".
    for (QChar c : text)
        plain = plain && c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'));
    return plain ? text : QStringLiteral("x") + QString::fromLatin1(QByteArray::fromStdString(serial).toHex());
}

// The last text written for one keyboard: a change that changes nothing
// kept is not written again.
struct Written
{
    // Serialises writes, since the listener runs on whichever thread changed the memory.
    std::mutex mutex;
    QByteArray text;
};

// The file is swapped whole, so a program started meanwhile reads the old
// memory or the new, never half of one. It is not synced to disk: this runs
// inside the keyboard's taking of a report, on the writer's I/O thread, and
// a sync per report held that thread for tens of milliseconds on a busy
// disk, long enough for acknowledgements to time out. A real keyboard takes
// a report within its polling interval.
bool replaceFile(const QString& folder, const QString& path, const QByteArray& text)
{
    QDir().mkpath(folder);
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    // The file is renamed into place, so it must outlive this object; on failure it is removed by
    // hand.
    file.setAutoRemove(false);
    if (!file.open() || file.write(text) != text.size() || !file.flush()) {
        file.remove();
        return false;
    }
    file.close();
    // QTemporaryFile creates the file readable by its owner only; the renamed file is opened up to
    // owner read-write and read for group and others.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    // On POSIX, rename replaces any existing file at `path` in one step.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        file.remove();
        return false;
    }
    return true;
}

} // namespace

SimulatedKeyboardMemory::SimulatedKeyboardMemory(const QString& folder)
    : m_folder(folder)
{
}

QString SimulatedKeyboardMemory::filePath(const SimulatedKeyboard& keyboard) const
{
    // Built anew on every call from the current serial number, so a serial written later sends
    // later writes to another file. Model code C and serial "AB12" give folder/C-AB12.json.
    return m_folder + QLatin1Char('/') + keyboard.model().code + QLatin1Char('-')
           + fileNamePart(keyboard.serialNumber()) + QStringLiteral(".json");
}

QByteArray SimulatedKeyboardMemory::encode(const SimulatedKeyboard::Memory& memory)
{
    QJsonObject root;
    const SimulatedLighting::Kept& light = memory.lighting;
    root.insert(QStringLiteral("keyboardSetting"), settingText(light.keyboard));
    root.insert(QStringLiteral("sideSetting"), settingText(light.side));
    root.insert(QStringLiteral("keyboardSetReport"), hex(light.keyboardSet.data(), light.keyboardSet.size()));
    root.insert(QStringLiteral("sideSetReport"), hex(light.sideSet.data(), light.sideSet.size()));
    QJsonObject keptSlots;
    for (const auto& [slot, kept] : light.customSlots) {
        QJsonObject one;
        QJsonArray packets;
        for (const std::vector<uint8_t>& packet : kept.packets)
            packets.append(hex(packet));
        one.insert(QStringLiteral("packets"), packets);
        if (kept.effect)
            one.insert(QStringLiteral("effectReport"), hex(kept.effect->data(), kept.effect->size()));
        keptSlots.insert(QString::number(slot), one);
    }
    root.insert(QStringLiteral("customSlots"), keptSlots);
    root.insert(QStringLiteral("shownSlot"), light.shownSlot);
    root.insert(QStringLiteral("keyMaps"), packetsText(memory.keyMaps));
    root.insert(QStringLiteral("macros"), packetsText(memory.macros));
    QJsonObject advanced;
    for (const auto& [slot, payload] : memory.advancedKeys)
        advanced.insert(QString::number(slot), hex(payload));
    root.insert(QStringLiteral("advancedKeys"), advanced);
    std::vector<uint8_t> keys;
    // Keys are stored row by row, five bytes each, kRows * kColumns * kKeySettingSize bytes in
    // all.
    for (int row = 0; row < SimulatedMagnetic::kRows; ++row) {
        for (int column = 0; column < SimulatedMagnetic::kColumns; ++column) {
            const SimulatedMagnetic::KeySetting k = memory.magnetic.key(row, column);
            keys.insert(keys.end(), {k.mode, k.press, k.release, k.quickPress, k.quickRelease});
        }
    }
    root.insert(QStringLiteral("magneticKeys"), hex(keys));
    root.insert(QStringLiteral("levels"), memory.magnetic.value(SimulatedMagnetic::Levels));
    root.insert(QStringLiteral("rateOfReturn"), memory.magnetic.value(SimulatedMagnetic::RateOfReturn));
    root.insert(QStringLiteral("antiShake"), memory.magnetic.value(SimulatedMagnetic::AntiShake));
    root.insert(QStringLiteral("lockFlags"), hex(memory.lockFlags.data(), memory.lockFlags.size()));
    root.insert(QStringLiteral("lightSleep"), memory.lightSleep);
    root.insert(QStringLiteral("keyboardSleep"), memory.keyboardSleep);
    root.insert(QStringLiteral("prohibitSleep"), memory.prohibitSleep);
    return QJsonDocument(root).toJson();
}

std::optional<SimulatedKeyboard::Memory> SimulatedKeyboardMemory::decode(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    SimulatedKeyboard::Memory memory;
    SimulatedLighting::Kept& light = memory.lighting;
    // Every field here is required; the loops below stop as soon as `ok` turns false.
    bool ok = settingOf(root.value(QStringLiteral("keyboardSetting")), light.keyboard)
              && settingOf(root.value(QStringLiteral("sideSetting")), light.side)
              && fill(root.value(QStringLiteral("keyboardSetReport")), light.keyboardSet)
              && fill(root.value(QStringLiteral("sideSetReport")), light.sideSet)
              && fill(root.value(QStringLiteral("lockFlags")), memory.lockFlags)
              && packetsOf(root.value(QStringLiteral("keyMaps")), memory.keyMaps)
              && packetsOf(root.value(QStringLiteral("macros")), memory.macros);
    const QJsonObject keptSlots = root.value(QStringLiteral("customSlots")).toObject();
    for (auto it = keptSlots.begin(); ok && it != keptSlots.end(); ++it) {
        int slot = 0;
        const QJsonObject one = it.value().toObject();
        const QJsonArray packets = one.value(QStringLiteral("packets")).toArray();
        // A slot needs a key from 0..255 and exactly kCustomPackets packets. The slot is inserted
        // even when this fails; the result is then dropped anyway.
        ok = numberOf(it.key(), slot) && packets.size() == SimulatedLighting::kCustomPackets;
        SimulatedLighting::CustomSlot& kept = light.customSlots[slot];
        for (int i = 0; ok && i < packets.size(); ++i) {
            const auto colours = bytesOf(packets.at(i), kMaxPayload);
            ok = colours.has_value();
            if (ok)
                kept.packets[size_t(i)] = *colours;
        }
        // The effect report is optional, but once present it must be whole.
        if (ok && one.contains(QStringLiteral("effectReport"))) {
            kept.effect = SimulatedLighting::Report{};
            ok = fill(one.value(QStringLiteral("effectReport")), *kept.effect);
        }
    }
    // A missing or non-numeric value reads as -1.
    light.shownSlot = root.value(QStringLiteral("shownSlot")).toInt(-1);
    const QJsonObject advanced = root.value(QStringLiteral("advancedKeys")).toObject();
    for (auto it = advanced.begin(); ok && it != advanced.end(); ++it) {
        int slot = 0;
        const auto payload = bytesOf(it.value(), kMaxPayload);
        ok = numberOf(it.key(), slot) && payload;
        if (ok)
            memory.advancedKeys[slot] = *payload;
    }
    const auto keys = bytesOf(root.value(QStringLiteral("magneticKeys")),
                              SimulatedMagnetic::kRows * SimulatedMagnetic::kColumns * kKeySettingSize);
    // Exact size required; because `ok` is checked first, `keys` is only dereferenced when it
    // holds bytes.
    ok = ok && keys && keys->size() == size_t(SimulatedMagnetic::kRows * SimulatedMagnetic::kColumns * kKeySettingSize);
    for (int row = 0; ok && row < SimulatedMagnetic::kRows; ++row) {
        for (int column = 0; column < SimulatedMagnetic::kColumns; ++column) {
            // The key at (row, column) starts at byte (row * kColumns + column) * kKeySettingSize.
            const uint8_t* k = keys->data() + (row * SimulatedMagnetic::kColumns + column) * kKeySettingSize;
            memory.magnetic.setKey(row, column, {k[0], k[1], k[2], k[3], k[4]});
        }
    }
    for (const auto& [name, sub] :
         {std::pair{"levels", SimulatedMagnetic::Levels}, std::pair{"rateOfReturn", SimulatedMagnetic::RateOfReturn},
          std::pair{"antiShake", SimulatedMagnetic::AntiShake}}) {
        // A missing value reads as -1 and fails the range check; the value still set from it does
        // not matter, since the Memory is then dropped.
        const int value = root.value(QLatin1String(name)).toInt(-1);
        ok = ok && value >= 0 && value <= 255;
        memory.magnetic.setValue(sub, uint8_t(value));
    }
    // Missing sleep fields read as -1 and fail the check below.
    memory.lightSleep = root.value(QStringLiteral("lightSleep")).toInt(-1);
    memory.keyboardSleep = root.value(QStringLiteral("keyboardSleep")).toInt(-1);
    memory.prohibitSleep = root.value(QStringLiteral("prohibitSleep")).toInt(-1);
    ok = ok && memory.lightSleep >= 0 && memory.keyboardSleep >= 0 && memory.prohibitSleep >= 0;
    if (!ok)
        return std::nullopt;
    return memory;
}

// Returns false when there is no file, it cannot be read, or it does not decode; in each case the
// keyboard is left untouched. `text` is filled only on success.
bool SimulatedKeyboardMemory::load(SimulatedKeyboard& keyboard, QByteArray* text) const
{
    QFile file(filePath(keyboard));
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "simulated keyboard: cannot read its memory" << file.fileName();
        return false;
    }
    const QByteArray bytes = file.readAll();
    const std::optional<SimulatedKeyboard::Memory> memory = decode(bytes);
    if (!memory) {
        qWarning() << "simulated keyboard: its memory is unreadable, it starts in its factory state" << file.fileName();
        return false;
    }
    keyboard.restoreMemory(*memory);
    if (text)
        *text = bytes;
    return true;
}

// `fresh` ignores any file and starts from the factory state. Otherwise the loaded text seeds
// `written`, so the first write is skipped when encode reproduces it byte for byte.
void SimulatedKeyboardMemory::keep(const std::shared_ptr<SimulatedKeyboard>& keyboard, bool fresh) const
{
    auto written = std::make_shared<Written>();
    if (fresh)
        keyboard->restoreFactoryState();
    else
        load(*keyboard, &written->text);
    // The listener is stored inside the keyboard; holding it weakly avoids a cycle that would keep
    // the keyboard alive, and a write after its end does nothing.
    const std::weak_ptr<SimulatedKeyboard> weak = keyboard;
    // A copy, so the listener does not depend on this object's lifetime.
    const SimulatedKeyboardMemory memory = *this;
    const auto write = [memory, weak, written] {
        const std::shared_ptr<SimulatedKeyboard> kept = weak.lock();
        if (!kept)
            return;
        // Held across encode, compare and write, so two changes on different threads cannot
        // interleave or compare against stale text.
        std::lock_guard<std::mutex> lock(written->mutex);
        const QByteArray text = encode(kept->memory());
        if (text == written->text)
            return;
        // On failure the last written text is kept, so the next change tries again even if it
        // restores the same contents.
        if (!replaceFile(memory.m_folder, memory.filePath(*kept), text)) {
            qWarning() << "simulated keyboard: cannot write its memory" << memory.filePath(*kept);
            return;
        }
        written->text = text;
    };
    // What it holds now is what a later start finds, fresh or loaded (a
    // file of an older form is written again in this one).
    write();
    // From now on, every change of the keyboard's memory triggers a write.
    keyboard->setMemoryChangeListener(write);
}
