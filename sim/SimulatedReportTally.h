#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// How many reports the simulated keyboards took, kept in a small file that
// the keyboards' process maps and counts into, and that another process
// reads while it runs: a benchmark learns how many reports a running program
// sent without the program doing anything for it (no log, no trace, no
// message). Each report costs the simulator one atomic add on a shared page.
class SimulatedReportTally
{
public:
    struct Counts
    {
        uint64_t reports = 0; // every report a keyboard took
        uint64_t streamReports = 0; // the light-stream reports among them
    };

    // The counting side: maps `path`, made if missing, with both counts at
    // zero. Null when the file cannot be made or mapped.
    static std::unique_ptr<SimulatedReportTally> create(const std::string& path);
    ~SimulatedReportTally();
    SimulatedReportTally(const SimulatedReportTally&) = delete;
    SimulatedReportTally& operator=(const SimulatedReportTally&) = delete;

    // One report a keyboard took (64 bytes).
    void count(const uint8_t* report);

    // The reading side, from any process: the counts in the file now; none
    // when it is missing or not a tally.
    static Counts read(const std::string& path);

private:
    using Counter = std::atomic<uint64_t>;
    // The counters live in a page other processes see; a counter must be
    // the plain 8 bytes it maps over.
    static_assert(Counter::is_always_lock_free && sizeof(Counter) == sizeof(uint64_t));
    static constexpr size_t kFileSize = 2 * sizeof(uint64_t);

    explicit SimulatedReportTally(void* map);

    void* const m_map;
    Counter* const m_reports;
    Counter* const m_streamReports;
};
