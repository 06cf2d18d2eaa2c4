// Whether the program's memory holds level over a long session: the main
// window over three simulated keyboards, with what made it grow done over
// and over for minutes on end (hint bubbles opened over the page buttons and
// the keys, lighting effects switched, drags over the keyboard picture, the
// pages and the keyboards switched, the macro editor, the advanced keys and
// the settings opened and closed). Every 10 s the resident memory, the heap
// in use and the free space the heap keeps are sampled; what counts is the
// growth from the first sample after a warm-up to the last, and the level.
//
// The measured session runs with large buffers returned whole, as the
// program's entry point sets it. The baseline of the same run is the same
// session in a child process of this bench, side by side with it, left with
// glibc's own mmap threshold, which rises to the largest buffer freed: what
// the freed buffers leave in the heap then stays with the process.
//
// Offscreen unless QT_QPA_PLATFORM names another platform.
// Usage: bench_memoryLongRun [minutes (default 3)]

#include "app/largeBuffers.h"
#include "app/resourceInit.h"
#include "bench/InProcessWindow.h"
#include "support/DevicePageActions.h"
#include "support/DevicePageProbe.h"
#include "support/PointerHover.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

constexpr const char* kName = "bench_memoryLongRun";
// The baseline child's argument, before the minutes.
constexpr const char* kDefaultThresholdArg = "--glibc-default-threshold";
constexpr int kDefaultMinutes = 3;
constexpr int kSampleSeconds = 10;
// What the first minute makes once (each page, each keyboard's picture,
// each kind of hint bubble) is not growth.
constexpr int kWarmUpSeconds = 60;
// Long enough for a page, a bubble or a lit picture to be painted.
constexpr int kStepMs = 40;
// A keyboard switch loads the keyboard's settings and draws its picture.
constexpr int kSwitchMs = 600;
constexpr int kRoundsPerKeyboard = 4;
constexpr int kDialogMs = 200;

using inProcessWindow::runEventLoop;

QtMessageHandler g_nextMessageHandler = nullptr;

// The offscreen platform warns at every window raised, and hint bubbles are
// raised many times a second.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != QLatin1String("This plugin does not support raise()"))
        g_nextMessageHandler(type, context, message);
}
using inProcessWindow::WindowOverSimulatedKeyboards;

struct Sample
{
    int seconds = 0;
    int rounds = 0;
    double residentMb = 0;
    double heapInUseMb = 0;
    // What the heap keeps from the system without holding anything in it.
    double heapFreeMb = 0;
};

double megabytes(double bytes)
{
    return bytes / (1024.0 * 1024.0);
}

Sample sampleNow(int seconds, int rounds)
{
    Sample sample;
    sample.seconds = seconds;
    sample.rounds = rounds;
    long sizePages = 0;
    long residentPages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &sizePages, &residentPages) != 2)
            residentPages = 0;
        std::fclose(statm);
    }
    sample.residentMb = megabytes(double(residentPages) * double(sysconf(_SC_PAGESIZE)));
    const struct mallinfo2 heap = mallinfo2();
    sample.heapInUseMb = megabytes(double(heap.uordblks + heap.hblkhd));
    sample.heapFreeMb = megabytes(double(heap.fordblks));
    return sample;
}

QAbstractButton* pageButton(DMainWidget& window, const char* name)
{
    return window.findChild<QAbstractButton*>(QLatin1String(name));
}

void step()
{
    runEventLoop(kStepMs);
}

// The pointer rests on the widget long enough for its bubble to be drawn.
void hoverFor(QWidget* widget)
{
    if (!widget)
        return;
    pointerEnters(widget);
    step();
    pointerLeaves(widget);
    step();
}

void showKeyboard(WindowOverSimulatedKeyboards& run, size_t keyboard)
{
    if (DDeviceListItem* row = DevicePageProbe(run.page()).rowOf(run.pathOf(keyboard)))
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    runEventLoop(kSwitchMs);
}

// Opens the macro editor, the advanced keys or the settings, and closes it
// again with its own close button.
void openAndCloseDialog(DMainWidget& window, int round)
{
    const char* const openers[] = {"toolButton_MacroDialog", "toolButton_SeniorKey", "pushButton_Setting"};
    pageButton(window, openers[round % std::size(openers)])->click();
    runEventLoop(kDialogMs);
    for (QAbstractButton* close : window.findChildren<QAbstractButton*>(QStringLiteral("pushButton_Close"))) {
        if (close->window() != &window && close->isVisible())
            close->click();
    }
    step();
}

void playRound(WindowOverSimulatedKeyboards& run, int round)
{
    DMainWidget& window = run.window();
    const DDevicePage& page = run.page();
    if (round % kRoundsPerKeyboard == 0)
        showKeyboard(run, size_t(round / kRoundsPerKeyboard) % run.keyboardCount());

    const char* const pageButtons[] = {"toolButton_CustomKey",      "toolButton_LightConfig", "toolButton_Performance",
                                       "toolButton_TriggerSetting", "toolButton_MacroDialog", "toolButton_SeniorKey"};
    hoverFor(pageButton(window, pageButtons[round % std::size(pageButtons)]));

    pageButton(window, "toolButton_CustomKey")->click();
    step();
    hoverFor(someCap(page, round));
    hoverFor(someCap(page, round + 53));

    pageButton(window, "toolButton_LightConfig")->click();
    step();
    if (DLightsConfigPage* lights = DevicePageProbe(page).lightsConfigPage()) {
        effectButton(*lights, round)->click();
        step();
    }
    dragOverPicture(page, round);
    step();

    pageButton(window, round % 2 ? "toolButton_Performance" : "toolButton_TriggerSetting")->click();
    step();
    openAndCloseDialog(window, round);
}

std::vector<Sample> runSession(int minutes)
{
    WindowOverSimulatedKeyboards run(kName, {QStringLiteral("OV68M"), QStringLiteral("OV84W"), QStringLiteral("OV98")});
    if (!run.showWindow() || !run.waitForKeyboards())
        return {};
    QElapsedTimer clock;
    clock.start();
    std::vector<Sample> samples{sampleNow(0, 0)};
    const qint64 endMs = qint64(minutes) * 60 * 1000;
    qint64 nextSampleMs = kSampleSeconds * 1000;
    int round = 0;
    while (nextSampleMs <= endMs) {
        playRound(run, round++);
        if (clock.elapsed() >= nextSampleMs) {
            samples.push_back(sampleNow(int(nextSampleMs / 1000), round));
            nextSampleMs += kSampleSeconds * 1000;
        }
    }
    run.window().close();
    return samples;
}

// The child's series, one sample a line.
void printSeries(const std::vector<Sample>& samples)
{
    for (const Sample& s : samples)
        std::printf("sample %d %d %.2f %.2f %.2f\n", s.seconds, s.rounds, s.residentMb, s.heapInUseMb, s.heapFreeMb);
    std::fflush(stdout);
}

std::vector<Sample> readSeries(const QByteArray& output)
{
    std::vector<Sample> samples;
    for (const QByteArray& line : output.split('\n')) {
        Sample s;
        if (std::sscanf(line.constData(), "sample %d %d %lf %lf %lf", &s.seconds, &s.rounds, &s.residentMb,
                        &s.heapInUseMb, &s.heapFreeMb)
            == 5)
            samples.push_back(s);
    }
    return samples;
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("?");
    return file.readAll().split(' ').mid(0, 3).join(' ');
}

const Sample* warmSample(const std::vector<Sample>& samples)
{
    for (const Sample& s : samples) {
        if (s.seconds >= kWarmUpSeconds)
            return &s;
    }
    return nullptr;
}

void printGrowth(const char* what, double measured, double baseline, const char* unit)
{
    std::printf("  %-14s %+6.1f %s with the fixed threshold, %+6.1f %s with glibc's default", what, measured, unit,
                baseline, unit);
    if (std::abs(baseline) >= 1.0)
        std::printf(": %.2f x the baseline's growth\n", measured / baseline);
    else
        std::printf(" (too small a baseline growth for a ratio)\n");
}

void report(int minutes, const std::vector<Sample>& measured, const std::vector<Sample>& baseline,
            const QByteArray& loadBefore)
{
    std::printf(
        "memory of a %d-minute session over three simulated keyboards (hint bubbles over page buttons and "
        "keys, lighting effects, drags over the picture, pages, keyboard switches, dialogs), sampled every %d s\n",
        minutes, kSampleSeconds);
    std::printf("load average before %s, after %s\n", loadBefore.constData(), loadAverage().constData());
    std::printf("%8s | %-40s | %-40s\n", "", "large buffers returned whole (program)",
                "glibc's default threshold (baseline)");
    std::printf("%8s | %7s %8s %11s %10s | %7s %8s %11s %10s\n", "time", "rounds", "RSS MB", "heap use MB", "heap free",
                "rounds", "RSS MB", "heap use MB", "heap free");
    const size_t rows = std::max(measured.size(), baseline.size());
    for (size_t i = 0; i < rows; ++i) {
        const Sample* m = i < measured.size() ? &measured[i] : nullptr;
        const Sample* b = i < baseline.size() ? &baseline[i] : nullptr;
        std::printf("%6d s |", (m ? m : b)->seconds);
        for (const Sample* s : {m, b}) {
            if (s)
                std::printf(" %7d %8.1f %11.1f %10.1f |", s->rounds, s->residentMb, s->heapInUseMb, s->heapFreeMb);
            else
                std::printf(" %40s |", "");
        }
        std::printf("\n");
    }
    const Sample* measuredWarm = warmSample(measured);
    const Sample* baselineWarm = warmSample(baseline);
    if (!measuredWarm || !baselineWarm || measuredWarm == &measured.back() || baselineWarm == &baseline.back()) {
        std::printf("no growth: the session is not longer than its %d s warm-up\n", kWarmUpSeconds);
        return;
    }
    std::printf("growth from %d s to %d s:\n", measuredWarm->seconds, measured.back().seconds);
    printGrowth("RSS", measured.back().residentMb - measuredWarm->residentMb,
                baseline.back().residentMb - baselineWarm->residentMb, "MB");
    printGrowth("heap in use", measured.back().heapInUseMb - measuredWarm->heapInUseMb,
                baseline.back().heapInUseMb - baselineWarm->heapInUseMb, "MB");
    // Freed large buffers the heap keeps show as a higher level, whether or
    // not it still rises by the end.
    std::printf("level at the end: RSS %.1f MB, %.2f x the baseline's %.1f MB; heap kept free %.1f MB, baseline "
                "%.1f MB\n",
                measured.back().residentMb, measured.back().residentMb / baseline.back().residentMb,
                baseline.back().residentMb, measured.back().heapFreeMb, baseline.back().heapFreeMb);
}

} // namespace

int main(int argc, char** argv)
{
    const bool baselineChild = argc > 1 && std::strcmp(argv[1], kDefaultThresholdArg) == 0;
    if (baselineChild)
        prctl(PR_SET_PDEATHSIG, SIGTERM); // a bench stopped halfway takes its baseline with it
    else
        returnLargeBuffersWhole();
    const int minutesArg = baselineChild ? 2 : 1;
    const int minutes = argc > minutesArg ? std::max(1, std::atoi(argv[minutesArg])) : kDefaultMinutes;

    QTemporaryDir root;
    inProcessWindow::useOwnFolders(root);
    initOrvaneResources();
    QApplication app(argc, argv);
    g_nextMessageHandler = qInstallMessageHandler(dropRaiseWarnings);
    inProcessWindow::prepareMainWindow();

    if (baselineChild) {
        const std::vector<Sample> samples = runSession(minutes);
        printSeries(samples);
        return samples.empty() ? 1 : 0;
    }

    const QByteArray loadBefore = loadAverage();
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QLatin1String(kDefaultThresholdArg), QString::number(minutes)});
    if (!child.waitForStarted()) {
        std::fprintf(stderr, "%s: the baseline child did not start\n", kName);
        return 1;
    }
    const std::vector<Sample> measured = runSession(minutes);
    // The child started with this session; it ends with it.
    constexpr int kChildEndMs = 5 * 60 * 1000;
    if (child.state() != QProcess::NotRunning && !child.waitForFinished(kChildEndMs)) {
        std::fprintf(stderr, "%s: the baseline child did not end\n", kName);
        child.kill();
        child.waitForFinished();
        return 1;
    }
    const std::vector<Sample> baseline = readSeries(child.readAllStandardOutput());
    if (measured.empty() || baseline.empty()) {
        std::fprintf(stderr, "%s: a session did not run\n", kName);
        return 1;
    }
    report(minutes, measured, baseline, loadBefore);
    return 0;
}
