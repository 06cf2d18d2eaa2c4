// What the lighting costs: the device page offscreen with a simulated cable
// keyboard with a side light, an effect on the keys and the side bar (Wave at
// the fastest speed), light synchronisation on, for a window of seconds. The
// baseline is the same page with the keyboard selected and the lighting
// stopped, in the same window state, measured right before each case once
// whatever the case before it left running (the music capture, queued
// frames) has settled, so every case has a quiet baseline of its own. Each
// case is a row of kCases: Wave with the window hidden, with the preview
// shown, and minimized on the lighting page; then the same three with the
// music effect on the keys (the side bar keeps Wave) fed by the synthetic
// sound output playing a chord; the capture's blocks and the analysis they
// bring count with the rest of the GUI thread.
//
// Per case, CPU time as a share of one core and as a ratio to the baseline,
// split by thread: on the GUI thread the engine and the stream (the engine's
// slots), the preview's painting (the window's repaint passes with the paint
// events and the flush to the display in them, and any paint event outside
// one) and the rest; the I/O
// thread; the lighting tickers; other threads. The simulated keyboard
// answers inside the I/O thread's reads and writes; its time, with the
// clock reads that meter it, is taken out and shown apart, since it is the
// test device, not the program; so is the
// thread of the synthetic sound output, which stands for the sound server.
// Wake-ups a second are given for each kind of thread. Then the
// whole and cut frames the keyboard took, and the error of the engine's beat
// against its interval as median and 99th percentile.
//
// Then click → keyboard: on the lighting page, shown, the keys' effect is
// switched kClicks times by a click on its button, Static and Wave by turns,
// at random moments; the side bar stays Static, so under Static the stream
// is idle and under Wave it runs. For each click, the time until the
// keyboard took the effect report naming the new effect, until it took the
// first stream report showing it (one colour for Static, any other for
// Wave), and until it had the first whole frame of it; median, 90th
// percentile and worst, for all clicks and by what the stream was doing.
// The baseline, measured by turns with the clicks in the same state: a
// command queued on the GUI thread until the keyboard took it, the least
// any report can take on the machine as loaded as it is then.
//
// Offscreen unless QT_QPA_PLATFORM names another platform: with "xcb" under
// an X server (xvfb-run with a window manager) the figures include drawing
// to the display.
//
// Usage: bench_lighting [seconds (default 10) [text in the names of the cases to run]]
// ("click" runs the clicks alone)

#include "app/DDataManager.h"
#include "bench/InProcessWindow.h"
#include "app/resourceInit.h"
#include "core/DLightEffects.h"
#include "core/hidStructInfoAll.h"
#include "hid/MainHidInterFace.h"
#include "hid/reports/DReportFrame.h"
#include "hid/reports/DReportNumbers.h"
#include "platform/fake/SyntheticLoopbackSource.h"
#include "sdk/include/orvanesdk_xml.h"
#include "sdk/hid/HidTransportRegistry.h"
#include "sim/SimulatedBus.h"
#include "support/LightSettings.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightDeal/DLightTickInterval.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightDeal/sendLightUpdataThread.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kWave = 2;
constexpr int kLightsPage = 1;
constexpr int kSettleMs = 500;

using inProcessWindow::runEventLoop;

int64_t clockNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

int64_t threadCpuNs()
{
    return clockNs(CLOCK_THREAD_CPUTIME_ID);
}

// What one read of a thread's CPU clock costs: it is a system call, and the
// I/O thread makes two around each metered read and write, several hundred
// times a second. Only half of each pair falls inside the metered interval.
int64_t threadClockReadNs()
{
    constexpr int kReads = 4000;
    const int64_t start = threadCpuNs();
    for (int i = 0; i < kReads; ++i)
        threadCpuNs();
    return (threadCpuNs() - start) / kReads;
}

// The simulated keyboard does its work inside the I/O thread's reads and
// writes. This transport around the bus counts the CPU time spent in them,
// so that the test device's share can be taken out of the I/O thread's;
// the clock reads that meter them go with it, since the program makes none.
class MeteredConnection : public HidConnection
{
public:
    MeteredConnection(std::unique_ptr<HidConnection> inner, std::atomic<int64_t>& deviceNs, int64_t clockReadNs)
        : m_inner(std::move(inner))
        , m_deviceNs(deviceNs)
        , m_clockReadNs(clockReadNs)
    {
    }

    int read(uint8_t* buffer, size_t size, int timeoutMs) override
    {
        const int64_t before = threadCpuNs();
        const int n = m_inner->read(buffer, size, timeoutMs);
        m_deviceNs += threadCpuNs() - before + m_clockReadNs;
        return n;
    }
    int write(const uint8_t* data, size_t size) override
    {
        const int64_t before = threadCpuNs();
        const int n = m_inner->write(data, size);
        m_deviceNs += threadCpuNs() - before + m_clockReadNs;
        return n;
    }
    // The wait stands for the poll on a hidraw node: the program's time.
    int waitForInput(int wakeFd, int timeoutMs) override { return m_inner->waitForInput(wakeFd, timeoutMs); }
    bool isGone() const override { return m_inner->isGone(); }

private:
    std::unique_ptr<HidConnection> m_inner;
    std::atomic<int64_t>& m_deviceNs;
    const int64_t m_clockReadNs;
};

class MeteredTransport : public HidTransport
{
public:
    explicit MeteredTransport(std::shared_ptr<HidTransport> inner)
        : m_inner(std::move(inner))
    {
    }

    bool initialise() override { return m_inner->initialise(); }
    std::vector<HidDeviceEntry> enumerate() override { return m_inner->enumerate(); }
    std::unique_ptr<HidConnection> open(const std::string& path) override
    {
        std::unique_ptr<HidConnection> connection = m_inner->open(path);
        if (!connection)
            return nullptr;
        return std::make_unique<MeteredConnection>(std::move(connection), m_deviceNs, m_clockReadNs);
    }

    int64_t deviceNs() const { return m_deviceNs.load(); }
    int64_t clockReadNs() const { return m_clockReadNs; }

private:
    std::shared_ptr<HidTransport> m_inner;
    std::atomic<int64_t> m_deviceNs{0};
    const int64_t m_clockReadNs = threadClockReadNs();
};

// CPU time of each thread of the process now, by thread id, with the name
// the thread gave itself, how often it went to sleep (each sleep ends in a
// wake-up; a thread put off a CPU for another is not counted), and its user
// and kernel time in clock ticks.
struct ThreadTime
{
    std::string name;
    int64_t ns = 0;
    int64_t wakeups = 0;
    int64_t userTicks = 0;
    int64_t kernelTicks = 0;
};

std::map<int, ThreadTime> threadTimes()
{
    std::map<int, ThreadTime> times;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        QFile schedstat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!comm.open(QIODevice::ReadOnly) || !schedstat.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly)
            || !status.open(QIODevice::ReadOnly))
            continue; // the thread has just ended
        // schedstat: time on a CPU in ns, time waiting for one, times run.
        const QList<QByteArray> sched = schedstat.readAll().split(' ');
        int64_t sleeps = 0;
        for (const QByteArray& entry : status.readAll().split('\n')) {
            if (entry.startsWith("voluntary_ctxt_switches:"))
                sleeps = entry.mid(entry.indexOf(':') + 1).trimmed().toLongLong();
        }
        // stat: after the name in brackets, state first; utime and stime are
        // the 12th and 13th fields from there.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        times[tid.toInt()] = {comm.readAll().trimmed().toStdString(), sched.value(0).toLongLong(), sleeps,
                              fields.value(11).toLongLong(), fields.value(12).toLongLong()};
    }
    return times;
}

// What the program's threads are, by the names it gives them.
enum Share {
    Engine,
    Painting,
    GuiRest,
    Io,
    Tickers,
    OtherThreads,
    kProgramShares,
    Keyboard = kProgramShares,
    Sound,
    kShares
};

constexpr const char* kShareNames[kShares] = {
    "engine and stream (GUI thread)",
    "preview painting (GUI thread)",
    "rest of the GUI thread",
    "I/O thread",
    "lighting tickers",
    "other threads",
    "simulated keyboard (test device)",
    "synthetic sound output (test device)",
};

bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// Splits the GUI thread's time by what it delivers: the engine's queued
// slots, and painting. A repaint pass of the window is timed whole, not each
// of its paint events: two reads of the thread's clock per event, each a
// system call, would add thousands a second to what is measured.
class MeasuringApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool painting = type == QEvent::Paint || type == QEvent::UpdateRequest;
        if (m_depth > 0 || (receiver != m_engine && !painting))
            return QApplication::notify(receiver, event);
        ++m_depth;
        const int64_t before = threadCpuNs();
        const bool done = QApplication::notify(receiver, event);
        (receiver == m_engine ? m_engineNs : m_paintNs) += threadCpuNs() - before;
        --m_depth;
        return done;
    }

    QObject* m_engine = nullptr;
    int64_t m_engineNs = 0;
    int64_t m_paintNs = 0;

private:
    int m_depth = 0;
};

struct Figures
{
    double seconds = 0;
    std::array<int64_t, kShares> ns{};
    // Wake-ups of the GUI thread, the I/O thread, the tickers and the other
    // threads, and the I/O thread's user and kernel time in clock ticks.
    int64_t guiWakeups = 0;
    int64_t ioWakeups = 0;
    int64_t tickerWakeups = 0;
    int64_t otherWakeups = 0;
    int64_t ioUserTicks = 0;
    int64_t ioKernelTicks = 0;
    int frames = 0;
    int cutFrames = 0;
    std::vector<int64_t> tickGapsNs;

    double share(int64_t n) const { return seconds > 0 ? double(n) / 1e9 / seconds * 100.0 : 0.0; }
    double share(Share s) const { return share(ns[s]); }
    int64_t programNs() const
    {
        int64_t all = 0;
        for (int s = 0; s < kProgramShares; ++s)
            all += ns[size_t(s)];
        return all;
    }
};

double percentileMs(std::vector<int64_t> ns, double fraction)
{
    if (ns.empty())
        return 0;
    std::sort(ns.begin(), ns.end());
    return double(ns[std::min(ns.size() - 1, size_t(fraction * double(ns.size())))]) / 1e6;
}

class Bench
{
public:
    Bench(MeasuringApplication& app, const SimulatedKeyboard& keyboard, const MeteredTransport& transport, int seconds)
        : m_app(app)
        , m_keyboard(keyboard)
        , m_transport(transport)
        , m_seconds(seconds)
    {
    }

    void measure(Figures& f);

private:
    MeasuringApplication& m_app;
    const SimulatedKeyboard& m_keyboard;
    const MeteredTransport& m_transport;
    int m_seconds;
};

void Bench::measure(Figures& f)
{
    m_app.processEvents();
    const int framesBefore = m_keyboard.lighting().wholeFrames();
    const int cutBefore = m_keyboard.lighting().cutFrames();
    m_app.m_engineNs = 0;
    m_app.m_paintNs = 0;
    const std::map<int, ThreadTime> before = threadTimes();
    const int64_t guiStart = threadCpuNs();
    const int64_t process = clockNs(CLOCK_PROCESS_CPUTIME_ID);
    const int64_t device = m_transport.deviceNs();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < m_seconds * 1000)
        m_app.processEvents(QEventLoop::WaitForMoreEvents);
    f.seconds = double(clock.nsecsElapsed()) / 1e9;
    const int64_t guiNs = threadCpuNs() - guiStart;
    const int64_t processNs = clockNs(CLOCK_PROCESS_CPUTIME_ID) - process;
    const std::map<int, ThreadTime> after = threadTimes();

    // A thread started meanwhile counts from zero; what threads that ended
    // meanwhile used stays with the other threads.
    int64_t ioNs = 0;
    int64_t tickerNs = 0;
    int64_t soundNs = 0;
    const int gui = int(getpid());
    for (const auto& [tid, now] : after) {
        const auto was = before.find(tid);
        const ThreadTime start = was == before.end() ? ThreadTime() : was->second;
        if (tid == gui) {
            f.guiWakeups += now.wakeups - start.wakeups;
        } else if (now.name == "sound-synth") {
            soundNs += now.ns - start.ns;
        } else if (now.name == "hid-io") {
            ioNs += now.ns - start.ns;
            f.ioWakeups += now.wakeups - start.wakeups;
            f.ioUserTicks += now.userTicks - start.userTicks;
            f.ioKernelTicks += now.kernelTicks - start.kernelTicks;
        } else if (startsWith(now.name, "light-")) {
            tickerNs += now.ns - start.ns;
            f.tickerWakeups += now.wakeups - start.wakeups;
        } else {
            f.otherWakeups += now.wakeups - start.wakeups;
        }
    }
    f.ns[Keyboard] = m_transport.deviceNs() - device;
    f.ns[Engine] = m_app.m_engineNs;
    f.ns[Painting] = m_app.m_paintNs;
    f.ns[GuiRest] = guiNs - f.ns[Engine] - f.ns[Painting];
    f.ns[Io] = ioNs - f.ns[Keyboard];
    f.ns[Tickers] = tickerNs;
    f.ns[Sound] = soundNs;
    f.ns[OtherThreads] = std::max<int64_t>(0, processNs - guiNs - ioNs - tickerNs - soundNs);
    f.frames = m_keyboard.lighting().wholeFrames() - framesBefore;
    f.cutFrames = m_keyboard.lighting().cutFrames() - cutBefore;
}

void report(const char* name, const Figures& f, const Figures& base)
{
    const auto ratio = [](int64_t a, int64_t b) { return b > 0 ? double(a) / double(b) : 0.0; };
    std::printf("%s (%.1f s), %% of one core (baseline: lighting stopped):\n", name, f.seconds);
    for (int s = 0; s < kShares; ++s) {
        if (s == kProgramShares)
            std::printf("  %-34s %6.2f %% (baseline %5.2f %%), %.2f x the baseline; lighting adds %.2f %%\n",
                        "program in all", f.share(f.programNs()), base.share(base.programNs()),
                        ratio(f.programNs(), base.programNs()), f.share(f.programNs()) - base.share(base.programNs()));
        std::printf("  %-34s %6.2f %% (baseline %5.2f %%)\n", kShareNames[s], f.share(Share(s)), base.share(Share(s)));
        if (s == GuiRest)
            std::printf("  %-34s %.0f a second (baseline %.0f)\n", "  GUI thread's wake-ups",
                        double(f.guiWakeups) / f.seconds, double(base.guiWakeups) / base.seconds);
        if (s == OtherThreads)
            std::printf("  %-34s %.0f a second (baseline %.0f)\n", "  wake-ups", double(f.otherWakeups) / f.seconds,
                        double(base.otherWakeups) / base.seconds);
        if (s == Io && f.ioWakeups > 0) {
            const int64_t ticks = f.ioUserTicks + f.ioKernelTicks;
            std::printf("  %-34s %.0f a second, %.1f us each; %.0f %% of it in the kernel\n", "  wake-ups",
                        double(f.ioWakeups) / f.seconds, double(f.ns[Io] + f.ns[Keyboard]) / 1e3 / double(f.ioWakeups),
                        ticks > 0 ? 100.0 * double(f.ioKernelTicks) / double(ticks) : 0.0);
        }
        if (s == Tickers && f.tickerWakeups > 0)
            std::printf("  %-34s %.0f a second, %.1f us each\n", "  wake-ups", double(f.tickerWakeups) / f.seconds,
                        double(f.ns[Tickers]) / 1e3 / double(f.tickerWakeups));
    }
    std::printf("  whole frames: %.1f a second, cut frames: %d\n", double(f.frames) / f.seconds, f.cutFrames);
    std::printf("  engine beat interval error: median %.3f ms, 99th percentile %.3f ms\n",
                percentileMs(f.tickGapsNs, 0.5), percentileMs(f.tickGapsNs, 0.99));
}

enum class Window { Hidden, Shown, Minimized };

void chooseFastestWave(DLightsConfigPage& lights)
{
    emit lights.sigSelectCurrentLightTypeIndex_KB(kWave, fastestWaveSetting(0));
    emit lights.sigSelectCurrentLightTypeIndex_Side(kWave, fastestWaveSetting(1));
}

void chooseMusic(DLightsConfigPage& lights)
{
    colorInfoData setting = fastestWaveSetting(0);
    setting.ledType = DLightEffects::kMusicalRhythm;
    emit lights.sigSelectCurrentLightTypeIndex_KB(DLightEffects::kMusicalRhythm, setting);
    emit lights.sigSelectCurrentLightTypeIndex_Side(kWave, fastestWaveSetting(1));
}

// A lighting case: what the engine runs, seen in which window state. Each is
// measured against the baseline of its window state.
struct LightingCase
{
    const char* name;
    Window window;
    void (*choose)(DLightsConfigPage& lights);
};

const LightingCase kCases[] = {
    {"Wave, window hidden", Window::Hidden, chooseFastestWave},
    {"Wave, preview shown", Window::Shown, chooseFastestWave},
    {"Wave, window minimized", Window::Minimized, chooseFastestWave},
    {"Music, window hidden", Window::Hidden, chooseMusic},
    {"Music, preview shown", Window::Shown, chooseMusic},
    {"Music, window minimized", Window::Minimized, chooseMusic},
};

void setWindow(DDevicePage& page, Window window)
{
    if (window == Window::Hidden) {
        page.hide();
        return;
    }
    page.resize(1104, 600);
    page.showNormal();
    page.onCurIndexChangedMainPage(kLightsPage);
    if (window == Window::Minimized)
        page.showMinimized();
}

// Click → keyboard.
constexpr int kClicks = 100;
constexpr int kClickGiveUpMs = 2000;
constexpr int kLogPollMs = 5;
constexpr int kClickSpacingMinMs = 100;
constexpr int kClickSpacingMaxMs = 600;
constexpr int kStreamPartAt = 2;
constexpr int kStreamPacketAt = 4;
constexpr int kStreamLengthAt = 5;
constexpr int kStreamColoursAt = 6;
constexpr const char* kClickCase = "click on an effect -> keyboard";

bool allOf(const SimulatedKeyboard::Report& report, const QColor& colour)
{
    const int end = kStreamColoursAt + std::min<int>(report[kStreamLengthAt], int(report.size()) - kStreamColoursAt);
    for (int at = kStreamColoursAt; at + 2 < end; at += 3) {
        if (report[size_t(at)] != colour.red() || report[size_t(at + 1)] != colour.green()
            || report[size_t(at + 2)] != colour.blue())
            return false;
    }
    return true;
}

// When the keyboard took the first stream report that shows the new effect
// and the end of the first whole frame of it (-1: not yet). Static shows one
// colour on every key; Wave shows any other picture.
struct Arrival
{
    int64_t effectNs = -1;
    int64_t firstNs = -1;
    int64_t wholeNs = -1;

    bool complete() const { return effectNs >= 0 && firstNs >= 0 && wholeNs >= 0; }
};

Arrival arrivalOf(const std::vector<SimulatedKeyboard::LoggedReport>& log, int64_t clickNs, bool toStatic,
                  const QColor& still, int sidePackets)
{
    Arrival arrival;
    bool inFrame = false;
    bool frameOneColour = true;
    const int effect = toStatic ? DLightEffects::kStatic : kWave;
    for (const SimulatedKeyboard::LoggedReport& entry : log) {
        const SimulatedKeyboard::Report& r = entry.bytes;
        if (entry.timeNs < clickNs)
            continue;
        // Sub-command 0 sets the effect; byte 6 names it.
        if (r[1] == DReportNumbers::kKeyboardEffect && r[2] == 0 && r[6] == effect && arrival.effectNs < 0)
            arrival.effectNs = entry.timeNs;
        if (r[1] != DReportNumbers::kLightStream || arrival.wholeNs >= 0)
            continue;
        const int packet = r[kStreamPacketAt];
        if (r[kStreamPartAt] == 0) {
            const bool oneColour = allOf(r, still);
            if (oneColour == toStatic && arrival.firstNs < 0)
                arrival.firstNs = entry.timeNs;
            if (packet == 0) {
                inFrame = true;
                frameOneColour = true;
            }
            frameOneColour = frameOneColour && oneColour;
        } else if (inFrame && packet == sidePackets - 1) {
            inFrame = false;
            if (frameOneColour == toStatic)
                arrival.wholeNs = entry.timeNs;
        }
    }
    return arrival;
}

struct ClickFigures
{
    // By what the stream did at the click: idle (Static shown) or running
    // (Wave shown).
    std::array<std::vector<int64_t>, 2> effectNs;
    std::array<std::vector<int64_t>, 2> firstNs;
    std::array<std::vector<int64_t>, 2> wholeNs;
    std::array<std::vector<int64_t>, 2> baselineNs;
    std::vector<int64_t> handledNs; // the click's own handling on the GUI thread
    int missed = 0;
};

void printLatency(const char* what, std::vector<int64_t> ns)
{
    if (ns.empty())
        return;
    std::printf("  %-44s median %5.1f ms, 90th percentile %5.1f ms, worst %5.1f ms (%zu)\n", what,
                percentileMs(ns, 0.5), percentileMs(ns, 0.9), percentileMs(ns, 1.0), ns.size());
}

void printRatio(const char* what, const std::vector<int64_t>& ns, const std::vector<int64_t>& baseline)
{
    const double base = percentileMs(baseline, 0.9);
    if (ns.empty() || base <= 0)
        return;
    std::printf("  %-44s %.1f x the baseline's 90th percentile\n", what, percentileMs(ns, 0.9) / base);
}

// How long a command queued on the GUI thread takes to reach the keyboard
// now; -1 when it did not within the give-up time.
int64_t commandArrival(MainHidInterFace& hid, SimulatedKeyboard& keyboard)
{
    constexpr uint8_t kProbe = DReportNumbers::kDeviceSettings;
    const int before = keyboard.receivedCount(kProbe);
    const int64_t queuedNs = clockNs(CLOCK_MONOTONIC);
    if (hid.queueCmdReport(DReportFrame(kProbe, 0x02)) < 0)
        return -1;
    QElapsedTimer waited;
    waited.start();
    while (keyboard.receivedCount(kProbe) == before && waited.elapsed() < kClickGiveUpMs)
        runEventLoop(1);
    const std::vector<SimulatedKeyboard::LoggedReport> log = keyboard.receivedReports();
    for (auto entry = log.rbegin(); entry != log.rend(); ++entry) {
        if (entry->bytes[1] == kProbe && entry->timeNs >= queuedNs)
            return entry->timeNs - queuedNs;
    }
    return -1;
}

std::vector<int64_t> joined(const std::array<std::vector<int64_t>, 2>& parts)
{
    std::vector<int64_t> all = parts[0];
    all.insert(all.end(), parts[1].begin(), parts[1].end());
    return all;
}

// The lighting page as the user leaves it before clicking: the side bar
// Static, the keys Static in one colour (full colour off).
bool prepareClicks(DLightsConfigPage& lights, lightDealMain& engine, QColor& still)
{
    const auto button = [&lights](const char* name) { return lights.findChild<QAbstractButton*>(name); };
    QAbstractButton* swap = button("toolButton_LightSelectTypeChanged");
    QAbstractButton* sideStatic = button("toolButton_SideStatic");
    QAbstractButton* keysStatic = button("toolButton_Static");
    auto* fullColour = lights.findChild<QCheckBox*>(QStringLiteral("checkBox_FullColorMode"));
    if (!swap || !sideStatic || !keysStatic || !fullColour)
        return false;
    swap->click();
    sideStatic->click();
    swap->click();
    keysStatic->click();
    if (fullColour->isChecked())
        fullColour->click();
    runEventLoop(kSettleMs);
    still = engine.keyColor(0);
    for (int key = 0; key < DKeyGrid::kKeyCount; ++key) {
        if (engine.keyColor(key) != still)
            return false;
    }
    return engine.sideEffectState().effect == 0 && still.isValid();
}

bool measureClicks(DLightsConfigPage& lights, lightDealMain& engine, SimulatedKeyboard& keyboard, ClickFigures& f)
{
    QColor still;
    if (!prepareClicks(lights, engine, still))
        return false;
    auto* keysStatic = lights.findChild<QAbstractButton*>(QStringLiteral("toolButton_Static"));
    auto* keysWave = lights.findChild<QAbstractButton*>(QStringLiteral("toolButton_Wave"));
    if (!keysWave)
        return false;
    const int sidePackets = (keyboard.lighting().streamSideLeds() + SimulatedLighting::kLedsPerPacket - 1)
                            / SimulatedLighting::kLedsPerPacket;
    std::mt19937 random(1);
    std::uniform_int_distribution<int> spacing(kClickSpacingMinMs, kClickSpacingMaxMs);
    bool toStatic = false;
    MainHidInterFace* hid = engine.hidInterface();
    if (!hid)
        return false;
    for (int click = 0; click < kClicks; ++click, toStatic = !toStatic) {
        runEventLoop(spacing(random) / 2);
        // From Static the stream was idle; from Wave it ran.
        const size_t from = toStatic ? 1 : 0;
        keyboard.clearLog();
        const int64_t baseline = commandArrival(*hid, keyboard);
        if (baseline >= 0)
            f.baselineNs[from].push_back(baseline);
        runEventLoop(spacing(random) / 2);
        keyboard.clearLog();
        const int64_t clickNs = clockNs(CLOCK_MONOTONIC);
        QTest::mouseClick(toStatic ? keysStatic : keysWave, Qt::LeftButton);
        f.handledNs.push_back(clockNs(CLOCK_MONOTONIC) - clickNs);
        Arrival arrival;
        QElapsedTimer waited;
        waited.start();
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(kLogPollMs);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            arrival = arrivalOf(keyboard.receivedReports(), clickNs, toStatic, still, sidePackets);
            if (arrival.complete() || waited.elapsed() > kClickGiveUpMs)
                loop.quit();
        });
        poll.start();
        loop.exec();
        if (!arrival.complete()) {
            ++f.missed;
            continue;
        }
        f.effectNs[from].push_back(arrival.effectNs - clickNs);
        f.firstNs[from].push_back(arrival.firstNs - clickNs);
        f.wholeNs[from].push_back(arrival.wholeNs - clickNs);
    }
    return true;
}

void reportClicks(const ClickFigures& f)
{
    std::printf("Click on an effect -> keyboard (%zu clicks, Static and Wave by turns; %d without the effect report "
                "or a whole frame within %d ms):\n",
                f.handledNs.size(), f.missed, kClickGiveUpMs);
    printLatency("baseline: a command queued -> keyboard", joined(f.baselineNs));
    printLatency("  while the stream is idle", f.baselineNs[0]);
    printLatency("  while the stream runs", f.baselineNs[1]);
    printLatency("click handled on the GUI thread", f.handledNs);
    printLatency("effect report with the change", joined(f.effectNs));
    printLatency("  from an idle stream (Static -> Wave)", f.effectNs[0]);
    printLatency("  from a running stream (Wave -> Static)", f.effectNs[1]);
    printLatency("first report with the change", joined(f.firstNs));
    printLatency("  from an idle stream (Static -> Wave)", f.firstNs[0]);
    printLatency("  from a running stream (Wave -> Static)", f.firstNs[1]);
    printLatency("whole frame with the change", joined(f.wholeNs));
    printLatency("  from an idle stream (Static -> Wave)", f.wholeNs[0]);
    printLatency("  from a running stream (Wave -> Static)", f.wholeNs[1]);
    printRatio("effect report:", joined(f.effectNs), joined(f.baselineNs));
    printRatio("whole frame:", joined(f.wholeNs), joined(f.baselineNs));
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir root;
    inProcessWindow::useOwnFolders(root);
    initOrvaneResources();
    MeasuringApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    auto loopback = std::make_shared<SyntheticSoundLoopback>(true);
    loopback->sound()->setTones({{110.0, 0.2}, {277.2, 0.15}, {329.6, 0.15}, {659.3, 0.1}});
    SoundLoopback::install(loopback);
    inProcessWindow::findKeyboardPictures();
    qRegisterMetaType<hidStructInfoAll>();
    DDataManager::getInstance()->loadTheme(0);
    // As the program does: a chosen effect goes to the profile store's own
    // writing thread, so a click is never held up by the disk.
    COrvaneXML_WriteInBackground(true);

    auto bus = std::make_shared<SimulatedBus>();
    auto transport = std::make_shared<MeteredTransport>(bus);
    HidTransportRegistry::install(transport);
    std::printf("metering: a read of a thread's CPU clock costs %.2f us; the I/O thread's, around the test "
                "device's work, count with it\n",
                double(transport->clockReadNs()) / 1000);
    const auto keyboard = bus->plug(QStringLiteral("OV68M"));
    auto page = std::make_unique<DDevicePage>();
    QElapsedTimer loading;
    loading.start();
    while (!page->findChild<lightDealMain*>()->isKeyboardLightRunning() && loading.elapsed() < 20000)
        runEventLoop(50);
    lightDealMain* engine = page->findChild<lightDealMain*>();
    if (!engine->isKeyboardLightRunning()) {
        std::fprintf(stderr, "bench_lighting: the keyboard was not selected\n");
        return 1;
    }
    app.m_engine = engine;
    QThread::msleep(500);
    app.processEvents();
    DLightsConfigPage* lights = page->findChild<DLightsConfigPage*>();

    auto* beat = engine->findChild<sendLightUpdataThread*>();
    Figures* current = nullptr;
    QElapsedTimer tickClock;
    tickClock.start();
    int64_t lastTick = -1;
    QObject::connect(beat, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, &app, [&] {
        const int64_t now = tickClock.nsecsElapsed();
        if (current && lastTick >= 0)
            current->tickGapsNs.push_back(std::abs(now - lastTick - DLightTickInterval::kStreamMs * 1000000LL));
        lastTick = now;
    });

    Bench bench(app, *keyboard, *transport, seconds);
    constexpr size_t kCaseCount = sizeof kCases / sizeof kCases[0];
    std::array<Figures, kCaseCount> figures;
    std::array<Figures, kCaseCount> baselines;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const auto chosen
        = [&only](size_t i) { return QString::fromLatin1(kCases[i].name).contains(only, Qt::CaseInsensitive); };
    for (size_t i = 0; i < kCaseCount; ++i) {
        if (!chosen(i))
            continue;
        current = nullptr;
        page->stopLightThreadsIfRunning();
        setWindow(*page, kCases[i].window);
        // What the case before left queued is taken before the baseline.
        runEventLoop(kSettleMs);
        bench.measure(baselines[i]);
        // Started again as selecting the keyboard starts it; the page
        // shows the frames on the lighting page only, which a minimized
        // window still is on.
        engine->setUiUpdateEnabled(kCases[i].window != Window::Hidden);
        engine->setLightThreadsRunning(true);
        engine->setLightSynchronize(true);
        kCases[i].choose(*lights);
        current = &figures[i];
        lastTick = -1;
        bench.measure(figures[i]);
    }

    current = nullptr;
    ClickFigures clicks;
    const bool clicking = QString::fromLatin1(kClickCase).contains(only, Qt::CaseInsensitive);
    if (clicking) {
        page->stopLightThreadsIfRunning();
        setWindow(*page, Window::Shown);
        engine->setUiUpdateEnabled(true);
        engine->setLightThreadsRunning(true);
        engine->setLightSynchronize(true);
        if (!measureClicks(*lights, *engine, *keyboard, clicks)) {
            std::fprintf(stderr, "bench_lighting: the lighting page could not be set for the clicks\n");
            return 1;
        }
    }
    for (size_t i = 0; i < kCaseCount; ++i) {
        if (chosen(i))
            report(kCases[i].name, figures[i], baselines[i]);
    }
    if (clicking)
        reportClicks(clicks);
    page.reset();
    HidTransportRegistry::install(nullptr);
    return 0;
}
