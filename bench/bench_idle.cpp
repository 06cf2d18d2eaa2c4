// What the program costs while nothing happens, and how quickly an idle
// keyboard link acts.
//
// 1. On an idle link (the I/O thread against a simulated keyboard, nothing
//    queued): the delay from queueCmdReport to the keyboard receiving the
//    report, and from the keyboard sending a report to the I/O thread
//    reading it, as median and 99th percentile, against the pacing interval
//    measured first in the same run.
// 2. The whole program left alone on an X display: its CPU time over a
//    window with two simulated keyboards (ORVANE_SIMULATE=OV68M,OV84W@24g)
//    against the program with none, and its resident memory 30 s after
//    start against an empty Qt window; all three started at once the same
//    way with fresh settings folders. The program's CPU time is split by
//    thread (GUI thread, I/O threads, lighting tickers, others) with each
//    kind's wake-ups a second (the times it went to sleep; a thread put off
//    a CPU for another is not counted).
// 3. What each report of the light stream costs, which is nearly all of
//    the idle cost with keyboards: the program's CPU time over the window
//    divided by the light-stream reports the keyboards took in it, in total
//    and by kind of thread. The simulated keyboards count what they take in
//    a file this benchmark reads (ORVANE_SIMULATE_TALLY), so the program
//    does nothing for the count. They have no threads of their own: they
//    take each report inside the I/O thread's write, so their work is in
//    the I/O threads' figure. What a simulated keyboard spends taking a
//    stream report is metered here first, in this process, with the
//    reports as far apart as the program sends them, and taken out to give
//    the program's own part.
//
// Needs an X server; without DISPLAY it runs itself again under xvfb-run.
// Usage: bench_idle [seconds of the CPU window (default 60) [program]]
// (another build of the program, to compare builds on the same machine)

#include "bench/PacingBaseline.h"
#include "bench/ProgramRun.h"
#include "core/DKeyGrid.h"
#include "hid/MainHidInterFace.h"
#include "hid/reports/DLightStreamReport.h"
#include "sdk/hid/HidTransportRegistry.h"
#include "sdk/models/ModelCatalogue.h"
#include "sim/SimulatedBus.h"
#include "sim/SimulatedReportTally.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace programRun;

constexpr int kRounds = 300;
// Stream reports the simulated keyboard's own cost is metered over, one per
// two pacing intervals as the I/O thread writes them.
constexpr int kMeteredReports = 2000;
constexpr int kSettleSeconds = 15;
constexpr int kMemorySeconds = 30;
const QString kTwoKeyboards = QStringLiteral("OV68M,OV84W@24g");

int64_t monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

double percentileMs(std::vector<int64_t> ns, double fraction)
{
    std::sort(ns.begin(), ns.end());
    const size_t i = std::min(ns.size() - 1, size_t(fraction * double(ns.size())));
    return double(ns[i]) / 1e6;
}

struct Latencies
{
    std::vector<int64_t> write; // queueCmdReport -> received by the keyboard
    std::vector<int64_t> read; // sent by the keyboard -> read by the I/O thread
};

// Each round lets the link fall idle first, then acts once and waits
// (spinning, off the I/O thread) until the other side has it.
bool measureIdleLink(Latencies& out)
{
    auto bus = std::make_shared<SimulatedBus>();
    HidTransportRegistry::install(bus);
    const auto keyboard = bus->plug(QStringLiteral("OV68M"));
    auto hid = std::make_unique<MainHidInterFace>(1, QStringLiteral("OV68M"));
    if (hid->openDevice(QString::fromStdString(bus->pathOf(keyboard))) != 0)
        return false;
    hid->start();
    QThread::msleep(100); // past the opening inquiry and its answer
    const DReportFrame command(0x16);
    for (int round = 0; round < kRounds; ++round) {
        QThread::usleep(8000 + 37 * unsigned(round % 50));
        int64_t before = monotonicNs();
        const int written = keyboard->receivedCount(0x16);
        hid->queueCmdReport(command);
        while (keyboard->receivedCount(0x16) == written)
            QThread::usleep(20);
        out.write.push_back(keyboard->receivedReports().back().timeNs - before);

        QThread::usleep(8000 + 41 * unsigned(round % 50));
        before = monotonicNs();
        keyboard->sendKeyReport({0, 0, 4});
        while (keyboard->pendingInput() != 0)
            QThread::usleep(20);
        // The first read since: the loop was idle, so it is the one that took the report.
        const auto polls = keyboard->readPolls();
        out.read.push_back(*std::upper_bound(polls.begin(), polls.end(), before) - before);
    }
    hid->closeDevice();
    hid->wait();
    hid.reset();
    HidTransportRegistry::install(nullptr);
    return true;
}

int64_t threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// What a simulated keyboard of the cable model spends taking one report of
// the light stream, in us of CPU: frames of changing colours written
// straight to its connection, one report per two pacing intervals, each
// write between two reads of the thread's CPU clock (a system call, whose
// cost is metered and taken out), with the log as long as a program's
// keyboards keep it.
double simulatedKeyboardUsPerStreamReport()
{
    const QString modelCode = QStringLiteral("OV68M");
    auto bus = std::make_shared<SimulatedBus>();
    bus->setLogLimit(SimulatedBus::kUnreadLogLimit);
    const auto keyboard = bus->plug(modelCode);
    const ModelInfo* model = ModelCatalogue::instance().find(modelCode);
    std::unique_ptr<HidConnection> connection = bus->open(bus->pathOf(keyboard));
    if (!keyboard || !model || !connection)
        return -1;
    connection->write(DLightStreamReport::synchronize(true).data(), DReportFrame::kSize);
    uint8_t answer[DReportFrame::kSize];
    while (connection->read(answer, sizeof answer, 0) > 0) {
    }

    constexpr int kClockReads = 4000;
    int64_t start = threadCpuNs();
    for (int i = 0; i < kClockReads; ++i)
        threadCpuNs();
    const int64_t clockReadNs = (threadCpuNs() - start) / kClockReads;

    std::vector<DReportFrame> reports;
    int64_t keyboardNs = 0;
    int64_t deadline = monotonicNs();
    for (int frame = 0; int(reports.size()) < kMeteredReports; ++frame) {
        const QVector<QColor> keys(DKeyGrid::kKeyCount, QColor::fromHsv(frame * 7 % 360, 255, 255));
        const QVector<QColor> side(model->streamSideLedCount(), QColor::fromHsv(frame * 11 % 360, 255, 200));
        for (int part : {DLightStreamReport::kKeyPart, DLightStreamReport::kSidePart}) {
            const QVector<QByteArray> payloads
                = DLightStreamReport::packetPayloads(part == DLightStreamReport::kKeyPart ? keys : side);
            for (int packet = 0; packet < payloads.size(); ++packet)
                reports.push_back(DLightStreamReport::streamPacket(part, packet, payloads[packet]));
        }
    }
    for (const DReportFrame& report : reports) {
        deadline += 2 * 1000000;
        const timespec until{time_t(deadline / 1000000000), long(deadline % 1000000000)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
        }
        const int64_t before = threadCpuNs();
        connection->write(report.data(), DReportFrame::kSize);
        keyboardNs += threadCpuNs() - before - clockReadNs;
    }
    return double(keyboardNs) / 1e3 / double(reports.size());
}

// utime + stime of a process, in seconds; -1 when it is gone.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// VmRSS in MB; -1 when the process is gone.
double residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return double(line.mid(6).trimmed().split(' ').front().toLongLong()) / 1024.0;
    }
    return -1;
}

void sleepUntil(const QElapsedTimer& clock, int seconds)
{
    const qint64 left = qint64(seconds) * 1000 - clock.elapsed();
    if (left > 0)
        QThread::msleep(unsigned(left));
}

// The kinds of thread of the program, by the names it gives them.
enum ThreadKind { GuiThread, IoThreads, Tickers, OtherThreads, kThreadKinds };
constexpr const char* kThreadKindNames[kThreadKinds]
    = {"GUI thread", "I/O threads", "lighting tickers", "other threads"};

struct ThreadUse
{
    int64_t ns = 0;
    int64_t wakeups = 0;
};

using ThreadUses = std::array<ThreadUse, kThreadKinds>;

// Time on a CPU and sleeps of each thread of a process, summed by kind;
// threads that ended are not in it (a kind whose thread ended within the
// window shows nothing rather than less than nothing).
ThreadUses threadUses(qint64 pid)
{
    ThreadUses uses{};
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        QFile schedstat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!comm.open(QIODevice::ReadOnly) || !schedstat.open(QIODevice::ReadOnly)
            || !status.open(QIODevice::ReadOnly))
            continue;
        const QByteArray name = comm.readAll().trimmed();
        ThreadKind kind = OtherThreads;
        if (tid.toLongLong() == pid)
            kind = GuiThread;
        else if (name == "hid-io")
            kind = IoThreads;
        else if (name.startsWith("light-"))
            kind = Tickers;
        uses[kind].ns += schedstat.readAll().split(' ').value(0).toLongLong();
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                uses[kind].wakeups += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return uses;
}

struct Child
{
    const char* name;
    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<QProcess> process;
    double cpuStart = -1;
    double cpuEnd = -1;
    double rssMb = -1;
    ThreadUses threadsStart{};
    ThreadUses threadsEnd{};
    SimulatedReportTally::Counts reportsStart{};
    SimulatedReportTally::Counts reportsEnd{};

    std::string tallyFile() const { return (root->path() + QStringLiteral("/report-tally")).toStdString(); }
    SimulatedReportTally::Counts reports() const { return SimulatedReportTally::read(tallyFile()); }
};

// The cost of each light-stream report the keyboards took in the window.
void reportPerStreamReport(const Child& child, int seconds, double keyboardUs)
{
    const uint64_t reports = child.reportsEnd.reports - child.reportsStart.reports;
    const uint64_t streamReports = child.reportsEnd.streamReports - child.reportsStart.streamReports;
    std::printf("  reports the keyboards took: %.1f a second, %.1f of them light-stream reports\n",
                double(reports) / seconds, double(streamReports) / seconds);
    if (streamReports == 0) {
        std::printf("  no light-stream report in the window: no cost per report\n");
        return;
    }
    const double us = (child.cpuEnd - child.cpuStart) * 1e6 / double(streamReports);
    std::printf("  CPU per light-stream report: %.1f us; by thread:", us);
    for (int k = 0; k < kThreadKinds; ++k) {
        const int64_t ns = child.threadsEnd[size_t(k)].ns - child.threadsStart[size_t(k)].ns;
        std::printf("%s %s %.1f", k == 0 ? "" : ",", kThreadKindNames[k],
                    double(std::max<int64_t>(0, ns)) / 1e3 / double(streamReports));
    }
    std::printf("\n    of it the simulated keyboard taking it (in the I/O thread, metered apart): %.1f us; "
                "the program's: %.1f us\n",
                keyboardUs, us - keyboardUs);
}

// The split by thread of a child's CPU over the window.
void reportThreads(const Child& child, int seconds)
{
    for (int k = 0; k < kThreadKinds; ++k) {
        const ThreadUse& start = child.threadsStart[size_t(k)];
        const ThreadUse& end = child.threadsEnd[size_t(k)];
        std::printf("    %-18s %5.2f %%, %5.1f wake-ups a second\n", kThreadKindNames[k],
                    100.0 * double(std::max<int64_t>(0, end.ns - start.ns)) / 1e9 / seconds,
                    double(std::max<int64_t>(0, end.wakeups - start.wakeups)) / seconds);
    }
}

void start(Child& child, const QString& program, const QStringList& arguments, const QString& simulate)
{
    child.root = std::make_unique<QTemporaryDir>();
    child.process = std::make_unique<QProcess>();
    QProcessEnvironment env = freshEnvironment(child.root->path());
    env.remove(QStringLiteral("ORVANE_SIMULATE_TALLY"));
    if (simulate.isEmpty()) {
        env.remove(QStringLiteral("ORVANE_SIMULATE"));
    } else {
        env.insert(QStringLiteral("ORVANE_SIMULATE"), simulate);
        env.insert(QStringLiteral("ORVANE_SIMULATE_TALLY"), QString::fromStdString(child.tallyFile()));
    }
    child.process->setProcessEnvironment(env);
    child.process->setStandardOutputFile(QProcess::nullDevice());
    child.process->setStandardErrorFile(QProcess::nullDevice());
    child.process->start(program, arguments);
}

void stop(Child& child)
{
    child.process->terminate();
    if (!child.process->waitForFinished(5000)) {
        child.process->kill();
        child.process->waitForFinished(3000);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], kBaselineArg) == 0)
        return runBaselineChild(argc, argv);
    ensureDisplay(argc, argv, "bench_idle");
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_idle: no X display\n");
        return 2;
    }

    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(kMemorySeconds - kSettleSeconds, atoi(argv[1])) : 60;

    const double intervalMs = measuredIntervalMs();
    Latencies latencies;
    if (!measureIdleLink(latencies)) {
        std::fprintf(stderr, "bench_idle: cannot open the simulated keyboard\n");
        return 1;
    }
    std::printf("pacing interval (baseline): %.4f ms per call\n", intervalMs);
    const std::pair<const char*, const std::vector<int64_t>*> kinds[]
        = {{"queueCmdReport to the keyboard", &latencies.write}, {"keyboard report to its read", &latencies.read}};
    for (const auto& [label, values] : kinds) {
        const double median = percentileMs(*values, 0.5);
        const double p99 = percentileMs(*values, 0.99);
        std::printf("idle link, %s (%d rounds): median %.3f ms (%.2f intervals), 99th percentile %.3f ms "
                    "(%.2f intervals)\n",
                    label, kRounds, median, median / intervalMs, p99, p99 / intervalMs);
    }
    const double keyboardUs = simulatedKeyboardUsPerStreamReport();
    if (keyboardUs < 0) {
        std::fprintf(stderr, "bench_idle: cannot meter the simulated keyboard\n");
        return 1;
    }
    std::printf("simulated keyboard taking a light-stream report (%d reports, one per 2 ms): %.2f us of CPU each\n",
                kMeteredReports, keyboardUs);
    std::fflush(stdout);

    const QString program
        = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(ORVANE_BIN_DIR "/orvane-keyboard");
    Child two{"program, two keyboards", {}, {}};
    Child none{"program, no keyboard", {}, {}};
    Child window{"empty Qt window", {}, {}};
    QElapsedTimer clock;
    clock.start();
    start(two, program, {}, kTwoKeyboards);
    start(none, program, {}, QString());
    start(window, QCoreApplication::applicationFilePath(), {QLatin1String(kBaselineArg)}, QString());
    const std::vector<Child*> children = {&two, &none, &window};
    // The memory look falls inside the CPU window.
    sleepUntil(clock, kSettleSeconds);
    for (Child* c : children) {
        c->cpuStart = cpuSeconds(c->process->processId());
        c->threadsStart = threadUses(c->process->processId());
        c->reportsStart = c->reports();
    }
    sleepUntil(clock, kMemorySeconds);
    for (Child* c : children)
        c->rssMb = residentMb(c->process->processId());
    sleepUntil(clock, kSettleSeconds + seconds);
    for (Child* c : children) {
        c->cpuEnd = cpuSeconds(c->process->processId());
        c->threadsEnd = threadUses(c->process->processId());
        c->reportsEnd = c->reports();
    }
    bool ok = true;
    for (Child* c : children) {
        if (c->cpuStart < 0 || c->cpuEnd < 0 || c->rssMb < 0) {
            std::fprintf(stderr, "bench_idle: %s ended early\n", c->name);
            ok = false;
        }
        stop(*c);
    }
    if (!ok)
        return 1;
    const double twoPercent = 100.0 * (two.cpuEnd - two.cpuStart) / seconds;
    const double nonePercent = 100.0 * (none.cpuEnd - none.cpuStart) / seconds;
    std::printf("idle CPU over %d s, %d s after start (%% of one core):\n", seconds, kSettleSeconds);
    std::printf("  program with %s: %.2f %% (budget: at most 2 %% in all)\n", qPrintable(kTwoKeyboards), twoPercent);
    reportThreads(two, seconds);
    reportPerStreamReport(two, seconds, keyboardUs);
    std::printf("  program with no keyboard (baseline): %.2f %% (budget: at most 0.1 %%)\n", nonePercent);
    reportThreads(none, seconds);
    std::printf("  empty Qt window: %.2f %%\n", 100.0 * (window.cpuEnd - window.cpuStart) / seconds);
    std::printf("resident memory %d s after start:\n", kMemorySeconds);
    std::printf("  program with %s: %.1f MB (goal: at most 80 MB)\n", qPrintable(kTwoKeyboards), two.rssMb);
    std::printf("  program with no keyboard: %.1f MB\n", none.rssMb);
    std::printf("  empty Qt window (baseline): %.1f MB; ratio program with keyboards / window: %.2f\n", window.rssMb,
                two.rssMb / window.rssMb);
    return 0;
}
