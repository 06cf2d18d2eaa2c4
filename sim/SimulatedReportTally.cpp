/*
 * Keeps two report counters in a small file mapped shared between processes, so the counting
 * process adds to them and any other process can read them. create() empties and sizes the file,
 * maps it and builds both counters at zero. count() adds to them for each report. read() maps the
 * file read-only, and only when its size is exactly the tally's, then loads both counters.
 */
#include "sim/SimulatedReportTally.h"

#include <fcntl.h>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The simulator's own number for the light stream, as the other tables here.
constexpr uint8_t kLightStream = 0x0E;

} // namespace

std::unique_ptr<SimulatedReportTally> SimulatedReportTally::create(const std::string& path)
{
    // O_TRUNC drops whatever counts an earlier run left, so each run starts from zero; 0600 gives
    // only the owner access when the file is created.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    void* map = MAP_FAILED;
    // ftruncate makes the 16 bytes exist before they are mapped, and the mapping stays valid after
    // the descriptor is closed.
    if (::ftruncate(fd, off_t(kFileSize)) == 0)
        map = ::mmap(nullptr, kFileSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED)
        return nullptr;
    return std::unique_ptr<SimulatedReportTally>(new SimulatedReportTally(map));
}

SimulatedReportTally::SimulatedReportTally(void* map)
    : m_map(map)
    , m_reports(new (map) Counter(0))
    , m_streamReports(new (static_cast<char*>(map) + sizeof(Counter)) Counter(0))
{
}

SimulatedReportTally::~SimulatedReportTally()
{
    ::munmap(m_map, kFileSize);
}

void SimulatedReportTally::count(const uint8_t* report)
{
    m_reports->fetch_add(1, std::memory_order_relaxed);
    // The stream number is the report's second byte, so the caller must pass at least two bytes.
    if (report[1] == kLightStream)
        m_streamReports->fetch_add(1, std::memory_order_relaxed);
}

SimulatedReportTally::Counts SimulatedReportTally::read(const std::string& path)
{
    Counts counts;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return counts;
    struct stat status = {};
    void* map = MAP_FAILED;
    // A file of any other size is not read as a tally, and the counts stay at zero.
    if (::fstat(fd, &status) == 0 && status.st_size == off_t(kFileSize))
        map = ::mmap(nullptr, kFileSize, PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED)
        return counts;
    // Loaded as the counting process stores them, never half-written.
    const auto* counters = static_cast<const Counter*>(map);
    counts.reports = counters[0].load(std::memory_order_relaxed);
    counts.streamReports = counters[1].load(std::memory_order_relaxed);
    ::munmap(map, kFileSize);
    return counts;
}
