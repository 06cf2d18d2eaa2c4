/*
 * Simulates a HID bus of keyboards, their bootloaders and foreign devices, which the HID transport
 * layer enumerates and opens. plug and plugBootloader build entries with composed sim: paths under
 * m_mutex, install callbacks and announce arrivals through notify. removeDevice drops an entry,
 * marks its device unplugged and announces the departure. A keyboard's bootloader request swaps it
 * for a bootloader on the bus; a bootloader's event swaps it back, except on power loss, where its
 * Kept record waits in m_unpowered for the next plugBootloader of that model. open hands out
 * eventfd-driven SimulatedConnection objects, and installFromEnvironment builds and registers a
 * bus from ORVANE_SIMULATE.
 */
#include "sim/SimulatedBus.h"

#include "sdk/hid/HidPath.h"
#include "sdk/hid/HidTransportRegistry.h"
#include "sdk/models/ModelCatalogue.h"
#include "sim/SimulatedKeyboardMemory.h"
#include "sim/SimulatedReportTally.h"

#include <QDebug>
#include <QStringList>
#include <algorithm>
#include <ctime>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// Usage pages for the extra interfaces a keyboard lists beside its report interface.
constexpr uint16_t kBootKeyboardPage = 0x01;
constexpr uint16_t kConsumerPage = 0x0C;

// Nanoseconds on the monotonic clock, the same time base waitForInput compares nextInputDueNs
// against.
int64_t monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Sleeps like a hidraw node: on an eventfd the device (a keyboard or a
// bootloader) signals when it queues input, until its next report is due.
template<typename Device>
class SimulatedConnection : public HidConnection
{
public:
    // The eventfd is non-blocking so the drain in waitForInput never stalls. If eventfd fails, no
    // listener is added and waitForInput reports input at once.
    SimulatedConnection(std::shared_ptr<Device> device, std::shared_ptr<SimulatedReportTally> tally)
        : m_device(std::move(device))
        , m_tally(std::move(tally))
        , m_inputFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    {
        if (m_inputFd >= 0)
            m_device->addInputListener(m_inputFd);
    }
    // Unregisters before closing, so the device never signals a descriptor that is closed and may
    // already be reused.
    ~SimulatedConnection() override
    {
        if (m_inputFd >= 0) {
            m_device->removeInputListener(m_inputFd);
            ::close(m_inputFd);
        }
    }

    // The timeout is not used, because takeInput answers at once. takeInput is passed no size, so
    // buffers under 64 bytes are refused with -1 first.
    int read(uint8_t* buffer, size_t size, int /*timeoutMs*/) override
    {
        if (size < 64)
            return -1;
        return m_device->takeInput(buffer);
    }
    // Only an exact 64-byte report the device accepts is counted in the tally and answered with
    // 64; anything else returns -1 and is not counted.
    int write(const uint8_t* data, size_t size) override
    {
        if (size != 64 || !m_device->receive(data))
            return -1;
        if (m_tally)
            m_tally->count(data);
        return 64;
    }
    // An unplugged device fails every call, as a removed hidraw node does; a
    // failure injected into a plugged one is not its going.
    bool isGone() const override { return !m_device->isPlugged(); }
    // Returns 1 when input is due, and 0 on timeout or when wakeFd becomes readable. A timeoutMs
    // of 250 sets end to now plus 250,000,000 ns; a negative timeout sets end to -1, meaning no
    // deadline.
    int waitForInput(int wakeFd, int timeoutMs) override
    {
        if (m_inputFd < 0)
            return 1;
        const int64_t end = timeoutMs < 0 ? -1 : monotonicNs() + int64_t(timeoutMs) * 1000000;
        for (;;) {
            // Taken before the look at the input: a report queued after the
            // look signals again and ends the sleep below.
            eventfd_t count = 0;
            eventfd_read(m_inputFd, &count);
            const int64_t due = m_device->nextInputDueNs();
            const int64_t now = monotonicNs();
            if (due >= 0 && due <= now)
                return 1;
            if (end >= 0 && now >= end)
                return 0;
            // Sleeps until the earlier of the deadline and the next due time; -1 in either means
            // none. If both are -1, ppoll gets a null timeout and blocks until a descriptor is
            // readable. Example: now 1,000 ns, due 1,500,000,000 and end 3,000,000,000 give left =
            // 1 s and 499,999,000 ns.
            int64_t until = end;
            if (due >= 0 && (until < 0 || due < until))
                until = due;
            timespec left{};
            if (until >= 0)
                left = {time_t((until - now) / 1000000000), long((until - now) % 1000000000)};
            pollfd fds[2] = {{m_inputFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
            // A wake on the input eventfd alone, a timed-out ppoll or a ppoll error loops back to
            // recheck due time and deadline; only wakeFd readiness ends the wait early.
            if (ppoll(fds, 2, until < 0 ? nullptr : &left, nullptr) > 0 && fds[1].revents != 0)
                return 0;
        }
    }

private:
    // Shared, so an open connection keeps its device alive after the bus has dropped the entry.
    std::shared_ptr<Device> m_device;
    const std::shared_ptr<SimulatedReportTally> m_tally;
    const int m_inputFd;
};

// Upgradeable models report their catalogue firmware version. Others get "V1.0." plus the last
// decimal digit of productId, so productId 4660 yields "V1.0.0".
std::string firmwareVersionOf(const ModelInfo& model)
{
    if (model.isUpgradeable())
        return model.firmwareVersion.toStdString();
    return "V1.0." + std::to_string(model.productId % 10);
}

} // namespace

SimulatedBus::~SimulatedBus()
{
    // An open connection may outlive the bus; its keyboard must not call back.
    for (const Device& d : m_devices) {
        if (d.keyboard) {
            d.keyboard->setUnplugRequest(nullptr);
            d.keyboard->setBootloaderRequest(nullptr);
        }
    }
    // plugBootloader appends to m_allBootloaders and removeDevice never trims it, so removed
    // bootloaders are reached here too.
    for (const auto& bootloader : m_allBootloaders)
        bootloader->setEventRequest(nullptr);
}

// Returns null for an unknown model code, or for a receiver connection on a model without a
// receiver. The memory folder and log limit are read under the lock, but kept memory is loaded
// outside it and before the device is listed.
std::shared_ptr<SimulatedKeyboard> SimulatedBus::plug(const QString& modelCode, bool viaReceiver,
                                                      const std::optional<std::string>& firmwareVersion,
                                                      const std::string& serialNumber)
{
    const ModelInfo* model = ModelCatalogue::instance().find(modelCode);
    if (!model || (viaReceiver && !model->hasReceiver()))
        return nullptr;
    auto keyboard = std::make_shared<SimulatedKeyboard>(*model, viaReceiver);
    if (!serialNumber.empty())
        keyboard->setSerialNumberRaw(serialNumber);
    QString memoryFolder;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        memoryFolder = m_memoryFolder;
        keyboard->setLogLimit(m_logLimit);
    }
    // Like a real keyboard it comes with what it kept, before the host sees it.
    if (!memoryFolder.isEmpty())
        SimulatedKeyboardMemory(memoryFolder).keep(keyboard);
    Device device;
    device.keyboard = keyboard;
    std::string reportPath;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Each plug takes a fresh number from the counter shared with bootloaders and foreign
        // devices, so a second keyboard of the same model gets different paths. The first plug of
        // a model with interfaceNumber 1 composes its paths from sim:1/0, sim:1/1 and sim:1/2.
        const int number = ++m_plugCounter;
        const uint16_t productId = viaReceiver ? model->receiverProductId : model->productId;
        const std::pair<int, uint16_t> interfaces[] = {{0, kBootKeyboardPage},
                                                       {model->interfaceNumber, model->usagePage},
                                                       {model->interfaceNumber + 1, kConsumerPage}};
        // Lists up to three interfaces: 0 on the boot keyboard page, the model's own interface,
        // and the one after it on the consumer page. When the model's own interface is 0, the
        // first is skipped so that number is not listed twice.
        for (const auto& [number_, page] : interfaces) {
            if (number_ == 0 && model->interfaceNumber == 0)
                continue;
            HidDeviceEntry e;
            e.path = HidPath::compose("sim:" + std::to_string(number) + "/" + std::to_string(number_), model->vendorId,
                                      productId, number_);
            e.vendorId = model->vendorId;
            e.productId = productId;
            e.interfaceNumber = number_;
            e.usagePage = page;
            e.releaseNumber = 0x0100;
            e.manufacturer = "Orvane";
            e.product
                = (viaReceiver ? model->productName + QStringLiteral(" Receiver") : model->productName).toStdString();
            e.firmwareVersion = firmwareVersion ? *firmwareVersion : firmwareVersionOf(*model);
            e.buildDate = "2026-01-15";
            // Only the model's own interface becomes reportPath, the path that open and
            // removeDevice match on.
            if (number_ == model->interfaceNumber)
                device.reportPath = e.path;
            device.interfaces.push_back(e);
        }
        reportPath = device.reportPath;
        m_devices.push_back(std::move(device));
    }
    SimulatedKeyboard* raw = keyboard.get();
    keyboard->setUnplugRequest([this, raw, reportPath] { removeDevice(raw, reportPath); });
    keyboard->setBootloaderRequest([this, raw] { enterBootloader(raw); });
    // notify takes m_mutex itself, so it is called only after the lock above is released.
    notify(true, reportPath);
    return keyboard;
}

// Refuses the same cases as plug, plus models that are not upgradeable. An unpowered record of the
// same model and connection passes on its handshake flag, and its serial number when none is
// given, and is then dropped. This lets a keyboard that lost power during flashing come back as it
// was.
std::shared_ptr<SimulatedBootloader> SimulatedBus::plugBootloader(const QString& modelCode, bool viaReceiver,
                                                                  const std::string& runningVersion,
                                                                  const std::string& serialNumber)
{
    const ModelInfo* model = ModelCatalogue::instance().find(modelCode);
    if (!model || !model->isUpgradeable() || (viaReceiver && !model->hasReceiver()))
        return nullptr;
    std::shared_ptr<SimulatedBootloader> bootloader;
    std::string path;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        bootloader = std::make_shared<SimulatedBootloader>(*model, viaReceiver, m_bootloaderFaults, runningVersion);
        Kept kept{bootloader.get(), model->code, viaReceiver, false, serialNumber};
        const auto unpowered = std::find_if(m_unpowered.begin(), m_unpowered.end(), [&](const Kept& k) {
            return k.model == model->code && k.viaReceiver == viaReceiver;
        });
        if (unpowered != m_unpowered.end()) {
            kept.handshake = unpowered->handshake;
            if (kept.serialNumber.empty())
                kept.serialNumber = unpowered->serialNumber;
            m_unpowered.erase(unpowered);
        }
        m_kept.push_back(kept);
        HidDeviceEntry e;
        // Shares m_plugCounter with plug, so a bootloader never gets a path already given to a
        // keyboard.
        e.path = HidPath::compose("sim:" + std::to_string(++m_plugCounter) + "/0", model->vendorId,
                                  model->upgradeProductId, 0);
        e.vendorId = model->vendorId;
        e.productId = model->upgradeProductId;
        e.interfaceNumber = 0;
        e.usagePage = 0xFF00;
        e.manufacturer = "Orvane";
        e.product = (model->productName + QStringLiteral(" Upgrade")).toStdString();
        Device device;
        device.bootloader = bootloader;
        device.reportPath = e.path;
        device.interfaces.push_back(e);
        path = e.path;
        m_devices.push_back(std::move(device));
        m_allBootloaders.push_back(bootloader);
    }
    SimulatedBootloader* raw = bootloader.get();
    bootloader->setEventRequest([this, raw](SimulatedBootloader::Event event) { leaveBootloader(raw, event); });
    notify(true, path);
    return bootloader;
}

// Read by plugBootloader when it builds a bootloader, and by enterBootloader for noArrival.
void SimulatedBus::setBootloaderFaults(const SimulatedBootloader::Faults& faults)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bootloaderFaults = faults;
}

// Returns only bootloaders still on the bus; allBootloaders also returns those already removed.
std::vector<std::shared_ptr<SimulatedBootloader>> SimulatedBus::bootloaders() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::shared_ptr<SimulatedBootloader>> result;
    for (const Device& d : m_devices) {
        if (d.bootloader)
            result.push_back(d.bootloader);
    }
    return result;
}

std::vector<std::shared_ptr<SimulatedBootloader>> SimulatedBus::allBootloaders() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_allBootloaders;
}

// A null bootloader matches nothing and yields an empty path. Without the null check it would
// match the first keyboard entry, whose bootloader is null.
std::string SimulatedBus::pathOf(const std::shared_ptr<SimulatedBootloader>& bootloader) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Device& d : m_devices) {
        if (bootloader && d.bootloader == bootloader)
            return d.reportPath;
    }
    return {};
}

// Takes the model, connection, firmware version and report path from the keyboard's entry, and
// does nothing if the keyboard is no longer listed. Handshake state and serial number are read
// before the keyboard is removed; a bootloader for the same model is then plugged with the
// keyboard's version as its running version.
void SimulatedBus::enterBootloader(const SimulatedKeyboard* keyboard)
{
    QString model;
    bool viaReceiver = false;
    bool handshake = false;
    std::string version;
    std::string path;
    std::string serial;
    bool arrives = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Device& d : m_devices) {
            if (d.keyboard.get() == keyboard) {
                model = d.keyboard->model().code;
                viaReceiver = d.keyboard->viaReceiver();
                version = d.interfaces.front().firmwareVersion;
                path = d.reportPath;
                break;
            }
        }
        // noArrival makes the keyboard leave the bus with nothing taking its place.
        arrives = !m_bootloaderFaults.noArrival;
    }
    if (path.empty())
        return;
    handshake = keyboard->stateOnHandshake();
    serial = keyboard->serialNumber();
    removeDevice(keyboard, path);
    if (!arrives)
        return;
    const auto bootloader = plugBootloader(model, viaReceiver, version, serial);
    if (bootloader) {
        // Overrides any handshake flag that plugBootloader carried over from an unpowered record.
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Kept& kept : m_kept) {
            if (kept.bootloader == bootloader.get())
                kept.handshake = handshake;
        }
    }
}

// Every event removes the bootloader's entry. PowerLost stores its Kept record in m_unpowered and
// stops there. Any other event plugs a keyboard of the same model and connection with the
// bootloader's firmware version, plus the serial number and handshake flag recorded for it.
void SimulatedBus::leaveBootloader(const SimulatedBootloader* bootloader, SimulatedBootloader::Event event)
{
    std::string path;
    Kept kept;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Device& d : m_devices) {
            if (d.bootloader.get() == bootloader)
                path = d.reportPath;
        }
        for (const Kept& k : m_kept) {
            if (k.bootloader == bootloader)
                kept = k;
        }
        // Power lost: the flash is half-written and the keyboard stays in
        // its bootloader until it has power again (plugBootloader).
        if (!path.empty() && event == SimulatedBootloader::Event::PowerLost)
            m_unpowered.push_back(kept);
    }
    // An already removed bootloader has no path, so a repeated event does nothing.
    if (path.empty())
        return;
    removeDevice(nullptr, path);
    if (event == SimulatedBootloader::Event::PowerLost)
        return;
    const auto keyboard
        = plug(bootloader->model().code, bootloader->viaReceiver(), bootloader->firmwareVersion(), kept.serialNumber);
    if (keyboard)
        keyboard->setStateOnHandshake(kept.handshake);
}

// Lists a device with the given ids and no keyboard or bootloader behind it, so open never returns
// a connection for it.
std::string SimulatedBus::plugForeign(uint16_t vendorId, uint16_t productId, int interfaceNumber)
{
    Device device;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        HidDeviceEntry e;
        e.path = HidPath::compose("sim:" + std::to_string(++m_plugCounter) + "/" + std::to_string(interfaceNumber),
                                  vendorId, productId, interfaceNumber);
        e.vendorId = vendorId;
        e.productId = productId;
        e.interfaceNumber = interfaceNumber;
        e.product = "Other device";
        device.reportPath = e.path;
        device.interfaces.push_back(e);
        m_devices.push_back(device);
    }
    notify(true, device.reportPath);
    return device.reportPath;
}

// Matches by keyboard pointer when one is given, otherwise by report path, which is how
// bootloaders and foreign devices are removed. The device is marked unplugged before it leaves the
// list, so its open connections report isGone. Departure is announced with the path passed in, and
// only when an entry was removed and notice is set.
void SimulatedBus::removeDevice(const SimulatedKeyboard* keyboard, const std::string& path, bool notice)
{
    bool removed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_devices.begin(); it != m_devices.end(); ++it) {
            if ((keyboard && it->keyboard.get() == keyboard) || (!keyboard && it->reportPath == path)) {
                if (it->keyboard)
                    it->keyboard->setPlugged(false);
                if (it->bootloader)
                    it->bootloader->setPlugged(false);
                m_devices.erase(it);
                removed = true;
                break;
            }
        }
    }
    if (removed && notice)
        notify(false, path);
}

// If the keyboard is not listed, pathOf returns empty and removeDevice finds nothing to remove.
void SimulatedBus::unplug(const std::shared_ptr<SimulatedKeyboard>& keyboard)
{
    if (keyboard)
        removeDevice(keyboard.get(), pathOf(keyboard));
}

// Like unplug, but the listener is never told the keyboard left.
void SimulatedBus::vanish(const std::shared_ptr<SimulatedKeyboard>& keyboard)
{
    if (keyboard)
        removeDevice(keyboard.get(), pathOf(keyboard), false);
}

void SimulatedBus::unplugPath(const std::string& path)
{
    removeDevice(nullptr, path);
}

std::vector<std::shared_ptr<SimulatedKeyboard>> SimulatedBus::keyboards() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::shared_ptr<SimulatedKeyboard>> result;
    for (const Device& d : m_devices) {
        if (d.keyboard)
            result.push_back(d.keyboard);
    }
    return result;
}

std::string SimulatedBus::pathOf(const std::shared_ptr<SimulatedKeyboard>& keyboard) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Device& d : m_devices) {
        if (d.keyboard == keyboard)
            return d.reportPath;
    }
    return {};
}

void SimulatedBus::setChangeListener(ChangeListener listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listener = std::move(listener);
}

// Copies the listener under the lock and calls it outside the lock, so the listener can call back
// into the bus without deadlocking on m_mutex.
void SimulatedBus::notify(bool arrived, const std::string& path)
{
    ChangeListener listener;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        listener = m_listener;
    }
    if (listener)
        listener(arrived, path);
}

std::vector<HidDeviceEntry> SimulatedBus::enumerate()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<HidDeviceEntry> entries;
    for (const Device& d : m_devices)
        entries.insert(entries.end(), d.interfaces.begin(), d.interfaces.end());
    return entries;
}

// Returns a connection only for the report path of a plugged keyboard or bootloader; a bootloader
// with refusesOpen in its faults gets null. Each success raises openCount, and the connection gets
// the tally current at the time of the open.
std::unique_ptr<HidConnection> SimulatedBus::open(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Device& d : m_devices) {
        if (d.keyboard && d.reportPath == path && d.keyboard->isPlugged()) {
            ++m_openCount;
            return std::make_unique<SimulatedConnection<SimulatedKeyboard>>(d.keyboard, m_tally);
        }
        if (d.bootloader && d.reportPath == path && d.bootloader->isPlugged() && !d.bootloader->faults().refusesOpen) {
            ++m_openCount;
            return std::make_unique<SimulatedConnection<SimulatedBootloader>>(d.bootloader, m_tally);
        }
    }
    return nullptr;
}

int SimulatedBus::openCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openCount;
}

// Parses a comma-separated list such as "A@24g@fresh", with each item trimmed: the text before the
// first @ is the model code and each later part is an option, matched case-insensitively. Unknown
// options only warn. Unknown models warn and are not counted. The return is the number of
// keyboards plugged.
int SimulatedBus::plugModelList(const QString& modelList)
{
    int plugged = 0;
    for (QString item : modelList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QStringList parts = item.trimmed().split(QLatin1Char('@'));
        item = parts.takeFirst();
        bool receiver = false;
        bool fresh = false;
        std::optional<std::string> firmwareVersion;
        for (const QString& option : parts) {
            if (option.compare(QLatin1String("24g"), Qt::CaseInsensitive) == 0)
                receiver = true;
            else if (option.compare(QLatin1String("oldfw"), Qt::CaseInsensitive) == 0)
                firmwareVersion = kOlderFirmwareVersion;
            else if (option.compare(QLatin1String("fresh"), Qt::CaseInsensitive) == 0)
                fresh = true;
            else
                qWarning() << "ORVANE_SIMULATE: unknown option" << option << "of" << item;
        }
        const auto keyboard = plug(item, receiver, firmwareVersion);
        if (!keyboard) {
            qWarning() << "ORVANE_SIMULATE: no such model" << item << (receiver ? "behind a receiver" : "");
            continue;
        }
        // Like the real firmware, report the state regularly, so a keyboard
        // behind the receiver shows up as connected.
        keyboard->setStateOnHandshake(true);
        // Runs after plug, which has already applied any kept memory.
        if (fresh)
            keyboard->restoreFactoryState();
        ++plugged;
    }
    return plugged;
}

void SimulatedBus::setMemoryFolder(const QString& folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_memoryFolder = folder;
}

void SimulatedBus::setReportTally(std::shared_ptr<SimulatedReportTally> tally)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tally = std::move(tally);
}

void SimulatedBus::setLogLimit(size_t limit)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_logLimit = limit;
}

// Builds a bus only when ORVANE_SIMULATE is not blank; if no item plugs, it returns null without
// registering anything. The memory folder and log limit are set before plugging because plug reads
// them. A tally file that cannot be created only warns, and the bus is still installed.
std::shared_ptr<SimulatedBus> SimulatedBus::installFromEnvironment(const QString& memoryFolder)
{
    const QString modelList = qEnvironmentVariable("ORVANE_SIMULATE");
    if (modelList.trimmed().isEmpty())
        return nullptr;
    auto bus = std::make_shared<SimulatedBus>();
    bus->setMemoryFolder(memoryFolder);
    bus->setLogLimit(kUnreadLogLimit);
    if (bus->plugModelList(modelList) == 0)
        return nullptr;
    const QString tallyFile = qEnvironmentVariable("ORVANE_SIMULATE_TALLY");
    if (!tallyFile.isEmpty()) {
        std::shared_ptr<SimulatedReportTally> tally = SimulatedReportTally::create(tallyFile.toStdString());
        if (tally)
            bus->setReportTally(std::move(tally));
        else
            qWarning() << "ORVANE_SIMULATE_TALLY: cannot keep the tally in" << tallyFile;
    }
    HidTransportRegistry::install(bus);
    return bus;
}
