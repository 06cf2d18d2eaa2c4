/*
 * Simulates a keyboard's side of the HID protocol for tests and the simulated bus. receive() takes
 * each report the host writes, applies the scripted write faults, logs it and lets answer() change
 * the on-board state and build replies. Replies go into a queue in order, each with the time it is
 * due; delayed ones wait in m_later until a read or a new request finds them due. takeInput()
 * hands the queue to reads, and every queued input or plug change writes to the registered
 * eventfds so a waiting reader wakes. One mutex guards the state and a second one guards only the
 * write stall. Unplug, bootloader and memory-change callbacks are copied under the lock and called
 * after it is released.
 */
#include "sim/SimulatedKeyboard.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/eventfd.h>

namespace {

// Values of byte 1 of a host report that answer() and changesMemory() act on.
enum Command : uint8_t {
    Handshake = 0x00,
    SideEffectList = 0x01,
    KeyboardEffectList = 0x09,
    CustomisableKeys = 0x0D,
    DeviceFunctions = 0x13,
    SerialInquiry = 0x14,
    SerialWrite = 0x15,
    EnterBootloader = 0x0A,
    KeyMap = 0x17,
    Macro = 0x18,
    Magnetic = 0x29,
    AdvancedKey = 0x2A,
};

// Values put at byte 1 of the reports the keyboard sends, through blank().
enum InputType : uint8_t {
    State = 0x01,
    SideEffects = 0x02,
    KeyReport = 0x04,
    FullKeyReport = 0x05,
    KeyboardEffects = 0x0A,
    Customisable = 0x0E,
    SleepAnswer = 0x14,
    SerialNumber = 0x15,
    MacroAck = 0x19,
    Action = 0x20,
    MagneticAnswer = 0x21,
};

// Payloads start at byte 6, so 6 + 58 fills the 64 bytes that queued reports are given as their
// length.
constexpr int kMaxPayload = 58;
// Also the width snprintf produces: "5a", then 6 hex digits, then 24 hex digits, which is 2 + 6 +
// 24 = 32.
constexpr int kSerialLength = 32;
constexpr uint8_t kListMarker = 0xA5;

// The length byte a report carries is clamped to 0..58, so a claimed 200 copies 58 bytes and a
// negative length copies none.
std::vector<uint8_t> payloadOf(const uint8_t* report, int length)
{
    const int n = std::clamp(length, 0, kMaxPayload);
    return std::vector<uint8_t>(report + 6, report + 6 + n);
}

// Shared by every keyboard in the process, so each keyboard built gets a different serial number;
// atomic because keyboards may be built on different threads.
std::atomic<int> g_serialCounter{0};

} // namespace

SimulatedKeyboard::SimulatedKeyboard(const ModelInfo& model, bool viaReceiver)
    : m_model(model)
    , m_viaReceiver(viaReceiver)
    , m_lighting(model.streamSideLedCount())
{
    // One byte more for the terminator. For product id 0x1234 and the third keyboard built, the
    // result is "5a001234" followed by 23 zeros and a "3".
    char serial[kSerialLength + 1];
    std::snprintf(serial, sizeof serial, "5a%06x%024x", unsigned(model.productId), unsigned(++g_serialCounter));
    m_serial = serial;
    resetToDefaultsLocked();
}

// A monotonic clock, so log times and due times keep their order when the wall clock is changed.
int64_t SimulatedKeyboard::nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Byte 0 is fixed, the type and sub-command go in bytes 1 and 2, and every other byte starts at
// zero.
SimulatedKeyboard::Report SimulatedKeyboard::blank(uint8_t type, uint8_t sub)
{
    Report r{};
    r[0] = 0x01;
    r[1] = type;
    r[2] = sub;
    return r;
}

// Called with m_mutex held, except from the constructor, and also run by the factory-reset
// command. Each effect list ends with the marker and two bytes, so the keyboard list holds 23
// bytes and the side list 13, or just the marker and two zeros when the model has no side light.
void SimulatedKeyboard::resetToDefaultsLocked()
{
    m_lighting.reset();
    m_keyboardEffects.clear();
    for (uint8_t id = 0; id < 20; ++id)
        m_keyboardEffects.push_back(id);
    m_keyboardEffects.insert(m_keyboardEffects.end(), {kListMarker, 5, 5});
    m_sideEffects.clear();
    if (m_model.hasSideLight()) {
        for (uint8_t id = 0; id < 10; ++id)
            m_sideEffects.push_back(id);
        m_sideEffects.insert(m_sideEffects.end(), {kListMarker, 5, 5});
    } else {
        m_sideEffects = {kListMarker, 0, 0};
    }
    // Bit r of column c: the firmware keeps that key's FN layer for itself.
    m_customisable.fill(0);
    // A key at row 2 of column 5, for example, sets 1 << 2 in column 5's byte.
    for (const auto& [row, column] : m_model.fnLayerKeys)
        m_customisable[size_t(column)] |= uint8_t(1u << row);
    m_keyMaps.clear();
    m_macros.clear();
    m_advancedKeys.clear();
    m_lockFlags = {};
    m_lightSleep = 600;
    m_keyboardSleep = 1800;
    m_prohibitSleep = 0;
    m_magnetic.reset();
}

// receive() copies this under the lock and calls it only after releasing it, so the callback may
// take the bus's lock and unplug the keyboard.
void SimulatedKeyboard::setUnplugRequest(std::function<void()> request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_unplugRequest = std::move(request);
}

void SimulatedKeyboard::setBootloaderRequest(std::function<void()> request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bootloaderRequest = std::move(request);
}

namespace {
// The commands that change what the keyboard keeps on board (an inquiry
// among them changes nothing, but costs only a look).
bool changesMemory(uint8_t command)
{
    switch (command) {
    case 0x06: // keyboard light effect
    case 0x07: // side light effect
    case 0x08: // custom colours
    case DeviceFunctions:
    case KeyMap:
    case Macro:
    case Magnetic:
    case AdvancedKey:
        return true;
    default:
        return false;
    }
}
} // namespace

// The write path. It returns false for a write that fails and true for one that is accepted,
// including a report that is silently lost. The stall comes first, then the faults, then the log
// and the answer, and the callbacks only after the lock is released.
bool SimulatedKeyboard::receive(const uint8_t* report)
{
    {
        // Waiting under the stall mutex rather than m_mutex lets reads and setPlugged() go on
        // meanwhile; an unplug wakes the writer, which then fails at the plugged check.
        std::unique_lock<std::mutex> stall(m_stallMutex);
        ++m_stalledWrites;
        m_stallEnds.wait(stall, [this] { return !m_stalling || !m_plugged; });
        --m_stalledWrites;
    }
    std::function<void()> unplug;
    std::function<void()> enterBootloader;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_plugged)
            return false;
        // A positive count fails that many writes and then stops; a negative count fails every
        // write until failWrites() is called again.
        if (m_failWrites != 0) {
            if (m_failWrites > 0)
                --m_failWrites;
            return false;
        }
        // These per-command faults are checked before logging, so a failed or lost report never
        // reaches the log or answer().
        if (takesReport(m_failCommandWrites, report[1]))
            return false;
        if (takesReport(m_loseCommandReports, report[1]))
            return true;
        LoggedReport entry{nowNs(), {}};
        std::memcpy(entry.bytes.data(), report, entry.bytes.size());
        m_log.push_back(entry);
        if (m_log.size() > m_logLimit)
            m_log.pop_front();
        // Behind a receiver with the keyboard offline, the report is logged but gets no answer and
        // does not start the bootloader.
        if (!m_viaReceiver || m_online)
            answer(entry.bytes);
        if (report[1] == EnterBootloader && (!m_viaReceiver || m_online))
            enterBootloader = m_bootloaderRequest;
        // The countdown's last write is still logged and answered before the keyboard unplugs.
        // With unplugAfterWrites(3), the third write succeeds and then the keyboard is gone.
        if (m_writesUntilUnplug > 0 && --m_writesUntilUnplug == 0) {
            m_plugged = false;
            signalListenersLocked();
            unplug = m_unplugRequest;
        }
    }
    // Called outside the lock because the listener may call memory(), which takes m_mutex again.
    if (changesMemory(report[1]))
        memoryChanged();
    // An unplug takes precedence: a write that ends the countdown never starts the bootloader.
    if (unplug)
        unplug();
    else if (enterBootloader)
        enterBootloader();
    return true;
}

// The listener is copied under the lock and called without it, so it can read the keyboard back.
void SimulatedKeyboard::memoryChanged() const
{
    std::function<void()> listener;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        listener = m_memoryChangeListener;
    }
    if (listener)
        listener();
}

// Only what persists across program starts; the serial number, effect lists, customisable keys and
// test faults are not part of it.
SimulatedKeyboard::Memory SimulatedKeyboard::memory() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Memory kept;
    kept.lighting = m_lighting.kept();
    kept.keyMaps = m_keyMaps;
    kept.macros = m_macros;
    kept.advancedKeys = m_advancedKeys;
    kept.magnetic = m_magnetic;
    kept.lockFlags = m_lockFlags;
    kept.lightSleep = m_lightSleep;
    kept.keyboardSleep = m_keyboardSleep;
    kept.prohibitSleep = m_prohibitSleep;
    return kept;
}

void SimulatedKeyboard::restoreMemory(const Memory& kept)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lighting.restore(kept.lighting);
        m_keyMaps = kept.keyMaps;
        m_macros = kept.macros;
        m_advancedKeys = kept.advancedKeys;
        // The scripted outcomes and faults stay: they are the test's, not the memory's.
        for (int row = 0; row < SimulatedMagnetic::kRows; ++row) {
            for (int column = 0; column < SimulatedMagnetic::kColumns; ++column)
                m_magnetic.setKey(row, column, kept.magnetic.key(row, column));
        }
        for (uint8_t sub : {SimulatedMagnetic::Levels, SimulatedMagnetic::RateOfReturn, SimulatedMagnetic::AntiShake})
            m_magnetic.setValue(sub, kept.magnetic.value(sub));
        m_lockFlags = kept.lockFlags;
        m_lightSleep = kept.lightSleep;
        m_keyboardSleep = kept.keyboardSleep;
        m_prohibitSleep = kept.prohibitSleep;
    }
    // The listener is told after the lock is released, as after a write.
    memoryChanged();
}

void SimulatedKeyboard::restoreFactoryState()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        resetToDefaultsLocked();
    }
    memoryChanged();
}

void SimulatedKeyboard::setMemoryChangeListener(std::function<void()> listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_memoryChangeListener = std::move(listener);
}

// Returns -1 when unplugged or on a scripted failed read, 0 when nothing is due yet, and otherwise
// the report's length. Each poll's time is kept, bounded like the log, even when the read fails.
int SimulatedKeyboard::takeInput(uint8_t* report)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_plugged)
        return -1;
    m_readPolls.push_back(nowNs());
    if (m_readPolls.size() > m_logLimit)
        m_readPolls.pop_front();
    if (m_failReads != 0) {
        if (m_failReads > 0)
            --m_failReads;
        return -1;
    }
    // Delayed answers that have become due are moved into the queue first, so this very read can
    // return them.
    releaseDueLocked();
    // In order: a late answer holds back the ones behind it.
    if (m_input.empty() || m_input.front().dueNs > nowNs())
        return 0;
    const Pending p = m_input.front();
    m_input.pop_front();
    // A short report delivers only its own bytes.
    std::memcpy(report, p.bytes.data(), size_t(std::clamp(p.length, 0, int(p.bytes.size()))));
    return p.length;
}

// Called with m_mutex held. Entries are kept in call order, so an entry due later holds back any
// behind it even if those fall due sooner.
void SimulatedKeyboard::queueInput(const Report& report, int length, int64_t dueNs)
{
    m_input.push_back({dueNs, report, length});
    signalListenersLocked();
}

// Each write adds 1 to the eventfd's counter, which makes it readable and wakes whoever is polling
// it.
void SimulatedKeyboard::signalListenersLocked() const
{
    for (int fd : m_inputListeners)
        eventfd_write(fd, 1);
}

// Waking the listeners lets a blocked reader poll, get -1, and see the keyboard gone.
void SimulatedKeyboard::setPlugged(bool plugged)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_plugged = plugged;
        signalListenersLocked();
    }
    // A pulled keyboard ends a stalled write with an error. Taking the stall
    // lock orders this after a writer that is about to sleep.
    { std::lock_guard<std::mutex> stall(m_stallMutex); }
    m_stallEnds.notify_all();
}

void SimulatedKeyboard::addInputListener(int eventFd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_inputListeners.push_back(eventFd);
}

// Each open connection registers one eventfd, so the listener count is the number of open
// connections.
int SimulatedKeyboard::openConnections() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_inputListeners.size());
}

void SimulatedKeyboard::removeInputListener(int eventFd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_inputListeners.erase(std::remove(m_inputListeners.begin(), m_inputListeners.end(), eventFd),
                           m_inputListeners.end());
}

// Returns now when a read would return at once, the front entry's due time when the queue is not
// empty, the earliest delayed answer otherwise, or -1 when nothing is pending. A poller can sleep
// until that time.
int64_t SimulatedKeyboard::nextInputDueNs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An unplugged keyboard or a failing read is found by reading at once.
    if (!m_plugged || m_failReads != 0)
        return nowNs();
    if (!m_input.empty())
        return m_input.front().dueNs;
    // Answers held for later join the input when a read finds them due.
    int64_t next = -1;
    for (const Pending& later : m_later) {
        if (next < 0 || later.dueNs < next)
            next = later.dueNs;
    }
    return next;
}

// The delay adds to the answer delay: with 10 ms set and delayMs 250, the answer falls due 260 ms
// from now. The silence check reads the newest logged command, so this is only used while
// answering a request.
void SimulatedKeyboard::queueLater(const Report& report, int delayMs)
{
    if (!m_answering || m_silent.count(m_log.back().bytes[1]))
        return;
    const int64_t due = nowNs() + int64_t(m_answerDelayMs + delayMs) * 1000000;
    m_later.push_back({due, report, 64});
    if (m_duplicate)
        m_later.push_back({due, report, 64});
}

// The stable sort keeps answers that fall due at the same moment, duplicates among them, in the
// order they were made. The due prefix moves into m_input with its original times, so it is
// readable at once.
void SimulatedKeyboard::releaseDueLocked()
{
    const int64_t now = nowNs();
    std::stable_sort(m_later.begin(), m_later.end(),
                     [](const Pending& a, const Pending& b) { return a.dueNs < b.dueNs; });
    auto due = m_later.begin();
    while (due != m_later.end() && due->dueNs <= now)
        ++due;
    for (auto it = m_later.begin(); it != due; ++it)
        queueInput(it->bytes, it->length, it->dueNs);
    m_later.erase(m_later.begin(), due);
}

// With a 20 ms answer delay, the answer becomes readable 20 ms after the request, and any input
// queued behind it waits as well.
void SimulatedKeyboard::queueAnswer(Report answer, int length)
{
    if (!m_answering || m_silent.count(m_log.back().bytes[1]))
        return;
    const int64_t due = nowNs() + int64_t(m_answerDelayMs) * 1000000;
    queueInput(answer, length, due);
    if (m_duplicate)
        queueInput(answer, length, due);
}

// Called from receive() with m_mutex held and the request already at the back of the log.
void SimulatedKeyboard::answer(const Report& r)
{
    // What fell due before this request is answered first.
    releaseDueLocked();
    const uint8_t command = r[1];
    const uint8_t sub = r[2];
    std::optional<Report> lightAnswer;
    // Lighting gets the first look; if it claims the report, the report goes no further, with or
    // without an answer.
    if (m_lighting.receive(r, m_log.back().timeNs, &lightAnswer)) {
        if (lightAnswer)
            queueAnswer(*lightAnswer);
        return;
    }
    switch (command) {
    // The handshake is answered with a state report only when stateOnHandshake is set, and
    // otherwise not at all.
    case Handshake:
        if (m_stateOnHandshake)
            queueAnswer(stateReportLocked());
        break;
    case SideEffectList: {
        Report a = blank(SideEffects);
        // A list longer than 58 bytes is cut to fit the payload.
        std::copy_n(m_sideEffects.begin(), std::min<size_t>(m_sideEffects.size(), kMaxPayload), a.begin() + 6);
        queueAnswer(a);
        break;
    }
    case KeyboardEffectList: {
        Report a = blank(KeyboardEffects);
        std::copy_n(m_keyboardEffects.begin(), std::min<size_t>(m_keyboardEffects.size(), kMaxPayload), a.begin() + 6);
        queueAnswer(a);
        break;
    }
    case CustomisableKeys: {
        Report a = blank(Customisable);
        std::copy(m_customisable.begin(), m_customisable.end(), a.begin() + 6);
        queueAnswer(a);
        break;
    }
    // Sub-command 0 either resets to factory defaults (byte 6 = 1) or stores lock flags from bytes
    // 13..16, without an answer. Sub-command 1 stores the sleep times as big-endian pairs, so
    // 0x02, 0x58 in bytes 9 and 10 gives 600. Sub-command 2 reports them back in the same bytes.
    // Any other sub-command is ignored.
    case DeviceFunctions:
        if (sub == 0) {
            if (r[6] == 1) {
                ++m_factoryResets;
                resetToDefaultsLocked();
            } else {
                std::copy_n(r.begin() + 13, 4, m_lockFlags.begin());
            }
        } else if (sub == 1) {
            m_lightSleep = r[9] * 256 + r[10];
            m_keyboardSleep = r[11] * 256 + r[12];
            m_prohibitSleep = r[13];
            queueAnswer(blank(SleepAnswer, 0));
        } else if (sub == 2) {
            Report a = blank(SleepAnswer, 2);
            a[9] = uint8_t(m_lightSleep >> 8);
            a[10] = uint8_t(m_lightSleep);
            a[11] = uint8_t(m_keyboardSleep >> 8);
            a[12] = uint8_t(m_keyboardSleep);
            a[13] = uint8_t(m_prohibitSleep);
            queueAnswer(a);
        }
        break;
    case SerialInquiry:
        queueAnswer(serialReportLocked());
        break;
    // The text runs from byte 6 up to its first zero byte or to 32 bytes, whichever comes first;
    // no answer is sent.
    case SerialWrite: {
        if (m_forgetsSerialWrites)
            break;
        const auto* text = reinterpret_cast<const char*>(r.data() + 6);
        m_serial.assign(text, strnlen(text, kSerialLength));
        break;
    }
    // Byte 4 is the packet index and byte 5 its length. Packets are kept by index, so joined()
    // puts them in index order whatever order they arrived in, and a resent packet replaces the
    // earlier copy.
    case KeyMap:
        // Packet 0 starts a new transfer of the layer.
        if (r[4] == 0)
            m_keyMaps[sub].clear();
        m_keyMaps[sub][r[4]] = payloadOf(r.data(), r[5]);
        break;
    case Macro: {
        if (r[4] == 0)
            m_macros[sub].clear();
        m_macros[sub][r[4]] = payloadOf(r.data(), r[5]);
        // The packet is stored either way; only its acknowledgement is dropped. With
        // dropAcknowledgements(2, 2), packet 1 is acknowledged, packets 2 and 3 are not, and
        // packet 4 is again.
        if (m_acksUntilDrop > 0 && --m_acksUntilDrop == 0) {
            if (--m_acksToDrop > 0)
                m_acksUntilDrop = 1;
            break;
        }
        Report a = blank(MacroAck, sub);
        a[4] = r[4];
        queueAnswer(a);
        break;
    }
    case Magnetic: {
        bool endsCalibration = false;
        const std::vector<SimulatedMagnetic::Answer> answers = m_magnetic.receive(r, &endsCalibration);
        // Pending all-keys calibration answers are dropped from m_later so none of them arrives
        // after the calibration has ended; answers already in the input queue stay.
        if (endsCalibration) {
            m_later.erase(std::remove_if(m_later.begin(), m_later.end(),
                                         [](const Pending& p) {
                                             return p.bytes[1] == MagneticAnswer
                                                    && p.bytes[6] == SimulatedMagnetic::AllKeysCalibration;
                                         }),
                          m_later.end());
        }
        for (const SimulatedMagnetic::Answer& a : answers) {
            if (a.delayMs > 0)
                queueLater(a.bytes, a.delayMs);
            else
                queueAnswer(a.bytes);
        }
        break;
    }
    case AdvancedKey:
        // The payload is capped at 50 bytes and replaces the slot entirely.
        m_advancedKeys[sub] = payloadOf(r.data(), std::min<int>(r[5], 50));
        break;
    default:
        break;
    }
}

// A serial number shorter than 32 bytes leaves the rest of the payload zero.
SimulatedKeyboard::Report SimulatedKeyboard::serialReportLocked() const
{
    Report a = blank(SerialNumber);
    std::copy_n(m_serial.begin(), std::min<size_t>(m_serial.size(), kSerialLength), a.begin() + 6);
    return a;
}

// Byte 11 marks a receiver connection and byte 12 a receiver whose keyboard is offline.
SimulatedKeyboard::Report SimulatedKeyboard::stateReportLocked() const
{
    Report a = blank(State);
    a[5] = 1;
    a[6] = m_state.lockArmed;
    a[9] = m_state.charging;
    a[10] = m_state.battery;
    a[11] = m_viaReceiver ? 1 : 0;
    a[12] = m_viaReceiver && !m_online ? 1 : 0;
    a[13] = m_state.downloadStatus;
    a[14] = m_state.keyboardMode;
    return a;
}

std::vector<SimulatedKeyboard::LoggedReport> SimulatedKeyboard::receivedReports() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {m_log.begin(), m_log.end()};
}

void SimulatedKeyboard::setLogLimit(size_t limit)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An answer is built from the newest entry, so one always stays.
    m_logLimit = std::max<size_t>(limit, 1);
    while (m_log.size() > m_logLimit)
        m_log.pop_front();
    while (m_readPolls.size() > m_logLimit)
        m_readPolls.pop_front();
}

std::vector<int64_t> SimulatedKeyboard::readPolls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {m_readPolls.begin(), m_readPolls.end()};
}

// Counts only what is still in the bounded log, so older reports dropped by the log limit are not
// counted.
int SimulatedKeyboard::receivedCount(uint8_t command) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(
        std::count_if(m_log.begin(), m_log.end(), [command](const LoggedReport& e) { return e.bytes[1] == command; }));
}

void SimulatedKeyboard::clearLog()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.clear();
    m_readPolls.clear();
}

std::string SimulatedKeyboard::serialNumber() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_serial;
}

SimulatedKeyboard::Report SimulatedKeyboard::keyboardLightReport() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lighting.keyboardEffectReport();
}

SimulatedKeyboard::Report SimulatedKeyboard::sideLightReport() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lighting.sideEffectReport();
}

SimulatedLighting SimulatedKeyboard::lighting() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lighting;
}

namespace {
// Concatenates a layer's or slot's packets in ascending index order; a key never written gives an
// empty vector.
std::vector<uint8_t> joined(const std::map<int, std::map<int, std::vector<uint8_t>>>& packets, int key)
{
    std::vector<uint8_t> all;
    const auto it = packets.find(key);
    if (it == packets.end())
        return all;
    for (const auto& packet : it->second)
        all.insert(all.end(), packet.second.begin(), packet.second.end());
    return all;
}
} // namespace

std::vector<uint8_t> SimulatedKeyboard::keyMap(int layer) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return joined(m_keyMaps, layer);
}

std::vector<uint8_t> SimulatedKeyboard::macroSlot(int slot) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return joined(m_macros, slot);
}

std::vector<uint8_t> SimulatedKeyboard::advancedKeySlot(int slot) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_advancedKeys.find(slot);
    return it == m_advancedKeys.end() ? std::vector<uint8_t>() : it->second;
}

std::array<uint8_t, 4> SimulatedKeyboard::lockFlags() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lockFlags;
}

int SimulatedKeyboard::lightSleep() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lightSleep;
}

int SimulatedKeyboard::keyboardSleep() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_keyboardSleep;
}

int SimulatedKeyboard::prohibitSleep() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_prohibitSleep;
}

int SimulatedKeyboard::factoryResets() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_factoryResets;
}

uint8_t SimulatedKeyboard::magneticValue(uint8_t subCommand) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_magnetic.value(subCommand);
}

SimulatedMagnetic SimulatedKeyboard::magnetic() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_magnetic;
}

std::vector<uint8_t> SimulatedKeyboard::customColours(int packet) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lighting.customColours(packet);
}

std::vector<uint8_t> SimulatedKeyboard::customColours(int slot, int packet) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lighting.customColours(slot, packet);
}

// Stored as given apart from the cut to 32 bytes, so it can hold bytes that a serial-number write
// would stop at.
void SimulatedKeyboard::setSerialNumberRaw(const std::string& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_serial = bytes.substr(0, kSerialLength);
}

void SimulatedKeyboard::setKeyboardEffectListRaw(const std::vector<uint8_t>& payload)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keyboardEffects = payload;
}

void SimulatedKeyboard::setSideEffectListRaw(const std::vector<uint8_t>& payload)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sideEffects = payload;
}

void SimulatedKeyboard::setCustomisableKeys(const std::array<uint8_t, kCustomisableColumns>& columns)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_customisable = columns;
}

void SimulatedKeyboard::setMagneticValue(uint8_t subCommand, uint8_t value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_magnetic.setValue(subCommand, value);
}

void SimulatedKeyboard::editMagnetic(const std::function<void(SimulatedMagnetic&)>& edit)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    edit(m_magnetic);
}

// The press's answers skip the answering switch, the answer delay and silenced commands; they are
// timed from now and released by the next read.
void SimulatedKeyboard::pressKey(int row, int column, int depth)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int64_t now = nowNs();
    for (const SimulatedMagnetic::Answer& a : m_magnetic.pressAndRelease(row, column, depth))
        m_later.push_back({now + int64_t(a.delayMs) * 1000000, a.bytes, 64});
}

void SimulatedKeyboard::setState(const StateReport& state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state = state;
}

SimulatedKeyboard::StateReport SimulatedKeyboard::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

// Only an actual change sends anything, and only behind a receiver, where a state report is queued
// due at once.
void SimulatedKeyboard::setOnline(bool online)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_online == online)
        return;
    m_online = online;
    if (m_viaReceiver)
        queueInput(stateReportLocked(), 64, nowNs());
}

bool SimulatedKeyboard::isOnline() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_online;
}

void SimulatedKeyboard::setStateOnHandshake(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stateOnHandshake = on;
}

bool SimulatedKeyboard::stateOnHandshake() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stateOnHandshake;
}

void SimulatedKeyboard::sendStateReport()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    queueInput(stateReportLocked(), 64, nowNs());
}

void SimulatedKeyboard::sendSerialNumberReport()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    queueInput(serialReportLocked(), 64, nowNs());
}

// Goes through injectInput(), which also releases any due delayed answers.
void SimulatedKeyboard::sendKeyReport(const std::array<uint8_t, 8>& keys)
{
    Report r = blank(KeyReport);
    std::copy(keys.begin(), keys.end(), r.begin() + 6);
    injectInput(r);
}

void SimulatedKeyboard::sendFullKeyReport(const std::array<uint8_t, 13>& bytes)
{
    Report r = blank(FullKeyReport);
    std::copy(bytes.begin(), bytes.end(), r.begin() + 6);
    injectInput(r);
}

void SimulatedKeyboard::sendActionReport(uint8_t usage, bool pressed)
{
    Report r = blank(Action);
    r[9] = usage;
    r[10] = pressed ? 1 : 0;
    injectInput(r);
}

// Acts like a change made on the keyboard itself: the new setting is reported to the host, and the
// memory listener is told.
void SimulatedKeyboard::changeKeyboardLight(const SimulatedLighting::Setting& setting)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lighting.setKeyboardSetting(setting);
        queueInput(m_lighting.keyboardSettingReport(), 64, nowNs());
    }
    memoryChanged();
}

void SimulatedKeyboard::changeSideLight(const SimulatedLighting::Setting& setting)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lighting.setSideSetting(setting);
        queueInput(m_lighting.sideSettingReport(), 64, nowNs());
    }
    memoryChanged();
}

void SimulatedKeyboard::showCustomSlot(int slot)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        queueInput(m_lighting.showCustomSlot(slot), 64, nowNs());
    }
    memoryChanged();
}

// Releasing the due delayed answers first keeps them ahead of this report in the queue.
void SimulatedKeyboard::injectInput(const Report& report, int length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    releaseDueLocked();
    queueInput(report, length, nowNs());
}

void SimulatedKeyboard::setAnswering(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answering = on;
}

void SimulatedKeyboard::setSilentCommand(uint8_t command, bool silent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (silent)
        m_silent.insert(command);
    else
        m_silent.erase(command);
}

void SimulatedKeyboard::setAnswerDelayMs(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answerDelayMs = std::max(0, ms);
}

void SimulatedKeyboard::setDuplicateAnswers(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_duplicate = on;
}

void SimulatedKeyboard::setForgetsSerialWrites(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_forgetsSerialWrites = on;
}

// Drops the acknowledgement of the n-th macro packet only.
void SimulatedKeyboard::dropAcknowledgement(int n)
{
    dropAcknowledgements(n, 1);
}

void SimulatedKeyboard::dropAcknowledgements(int n, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_acksUntilDrop = std::max(0, n);
    m_acksToDrop = std::max(0, count);
}

// Notified after the stall mutex is released; turning the stall off lets every waiting writer go
// on.
void SimulatedKeyboard::stallWrites(bool on)
{
    {
        std::lock_guard<std::mutex> lock(m_stallMutex);
        m_stalling = on;
    }
    m_stallEnds.notify_all();
}

// Writers are counted only while the stall is on, so zero is returned once it is off.
int SimulatedKeyboard::stalledWrites() const
{
    std::lock_guard<std::mutex> lock(m_stallMutex);
    return m_stalling ? m_stalledWrites : 0;
}

void SimulatedKeyboard::failWrites(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failWrites = count;
}

// The first `after` reports of the command pass, then `count` of them fail, and a negative count
// fails them all. With (0x17, 2, 1), the first key-map report passes, the next two fail, and the
// rest pass.
void SimulatedKeyboard::failCommandWrites(uint8_t command, int count, int after)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failCommandWrites[command] = {after, count};
}

void SimulatedKeyboard::loseCommandReports(uint8_t command, int count, int after)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loseCommandReports[command] = {after, count};
}

// Counts a fault down by one report; a non-zero count with `after` used up means the report is
// taken by the fault.
bool SimulatedKeyboard::takesReport(std::map<uint8_t, CommandFault>& faults, uint8_t command)
{
    const auto fault = faults.find(command);
    if (fault == faults.end() || fault->second.count == 0)
        return false;
    if (fault->second.after > 0) {
        --fault->second.after;
        return false;
    }
    if (fault->second.count > 0)
        --fault->second.count;
    return true;
}

// The listeners are woken so a reader waiting for input tries a read and meets the failure.
void SimulatedKeyboard::failReads(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failReads = count;
    signalListenersLocked();
}

// Queues `count` reports of one type, all due now; byte 6 carries the index modulo 256, and state
// reports get byte 5 set as stateReportLocked() sets it.
void SimulatedKeyboard::flood(uint8_t type, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int64_t now = nowNs();
    for (int i = 0; i < count; ++i) {
        Report r = blank(type);
        r[5] = type == State ? 1 : 0;
        r[6] = uint8_t(i);
        queueInput(r, 64, now);
    }
}

// A count of zero turns the countdown off.
void SimulatedKeyboard::unplugAfterWrites(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writesUntilUnplug = std::max(0, count);
}

// Counts both the queued input and the delayed answers that are not yet due.
int SimulatedKeyboard::pendingInput() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_input.size() + m_later.size());
}
