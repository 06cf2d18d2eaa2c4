// How long the window's thread stops answering during a scripted session:
// the main window over two simulated cable keyboards, from its first frame
// through the loading of the keyboards, a switch to the other keyboard, each
// of the four pages, Download on the key page, and the music effect chosen
// on the lighting page (which loads the sound server's client library).
// A timer on the window's thread fires every few milliseconds; per step the
// longest time between two firings, and the thread's own CPU time in it (the
// rest of a gap is time the thread waited: for a CPU on a busy machine, or
// on something of its own). The baseline of the same run is the longest gap
// while the window stands idle with the keyboards loaded, which is what the
// machine's load alone costs; each step is given as a ratio to it too.
//
// Budget: no gap over 100 ms on a quiet machine.
//
// Offscreen unless QT_QPA_PLATFORM names another platform (with "xcb" under
// an X server the figures include drawing to the display).
// Usage: bench_guiGaps [rounds (default 3)]

#include "app/resourceInit.h"
#include "bench/InProcessWindow.h"
#include "core/DLightEffects.h"
#include "sdk/include/orvanesdk_xml.h"
#include "support/GuiGapProbe.h"
#include "support/LightSettings.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr qint64 kBudgetMs = 100;
// Long enough for what a step starts (a keyboard's answers, a page's first
// paint, the sound library) to be over.
constexpr int kSettleMs = 1500;

using inProcessWindow::runEventLoop;
using inProcessWindow::WindowOverSimulatedKeyboards;

struct StepFigures
{
    const char* name;
    qint64 gapMs = 0; // the longest gap of all rounds
    qint64 runningMs = 0; // the thread's CPU time in it
};

void clickButton(QWidget& root, const char* objectName)
{
    if (auto* button = root.findChild<QAbstractButton*>(QLatin1String(objectName)))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        std::fprintf(stderr, "bench_guiGaps: no button %s\n", objectName);
}

void clickOtherKeyboard(DMainWidget& window)
{
    for (DDeviceListItem* row : window.findChildren<DDeviceListItem*>()) {
        if (!row->isSelected()) {
            QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
            return;
        }
    }
}

void chooseMusic(DMainWidget& window)
{
    auto* lights = window.findChild<DLightsConfigPage*>();
    if (!lights)
        return;
    colorInfoData setting = fastestWaveSetting(0);
    setting.ledType = DLightEffects::kMusicalRhythm;
    emit lights->sigSelectCurrentLightTypeIndex_KB(DLightEffects::kMusicalRhythm, setting);
}

void chooseWave(DMainWidget& window)
{
    auto* lights = window.findChild<DLightsConfigPage*>();
    if (!lights)
        return;
    emit lights->sigSelectCurrentLightTypeIndex_KB(2, fastestWaveSetting(0));
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir root;
    inProcessWindow::useOwnFolders(root);
    initOrvaneResources();
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    inProcessWindow::prepareMainWindow();

    std::vector<StepFigures> steps{{"start, first frame to keyboards loaded"},
                                   {"keyboard switch"},
                                   {"lighting page"},
                                   {"performance page"},
                                   {"trigger page"},
                                   {"key page"},
                                   {"Download"},
                                   {"music effect chosen"}};
    StepFigures idle{"idle, keyboards loaded (baseline)"};
    const auto keep = [](StepFigures& step, const GuiGapProbe& probe) {
        if (probe.longestHeldMs() >= step.gapMs) {
            step.gapMs = probe.longestHeldMs();
            step.runningMs = probe.longestHeldRunningMs();
        }
    };

    for (int round = 0; round < rounds; ++round) {
        GuiGapProbe probe;
        {
            WindowOverSimulatedKeyboards run("bench_guiGaps", {QStringLiteral("OV68M"), QStringLiteral("OV84W")});
            if (!run.showWindow())
                return 1;
            probe.start();
            if (!run.waitForKeyboards())
                return 1;
            DMainWidget& window = run.window();
            runEventLoop(kSettleMs);
            probe.stop();
            keep(steps[0], probe);

            probe.start();
            runEventLoop(kSettleMs);
            probe.stop();
            keep(idle, probe);

            const std::vector<std::function<void()>> actions{
                [&] { clickOtherKeyboard(window); },
                [&] { clickButton(window, "toolButton_LightConfig"); },
                [&] { clickButton(window, "toolButton_Performance"); },
                [&] { clickButton(window, "toolButton_TriggerSetting"); },
                [&] { clickButton(window, "toolButton_CustomKey"); },
                [&] { clickButton(window, "pushButton_Download"); },
                [&] {
                    clickButton(window, "toolButton_LightConfig");
                    chooseMusic(window);
                }};
            for (size_t i = 0; i < actions.size(); ++i) {
                probe.start();
                actions[i]();
                runEventLoop(kSettleMs);
                probe.stop();
                keep(steps[i + 1], probe);
            }
            // The next round starts without the music effect running.
            chooseWave(window);
            runEventLoop(200);
            window.close();
        }
        runEventLoop(100);
    }

    const double baseline = double(std::max<qint64>(idle.gapMs, 1));
    std::printf("longest time the window's thread did not answer, over %d rounds (waits for a CPU taken out "
                "where the kernel tells them)\n",
                rounds);
    std::printf("  %-40s %5lld ms (%lld ms running)\n", idle.name, static_cast<long long>(idle.gapMs),
                static_cast<long long>(idle.runningMs));
    qint64 longest = 0;
    const char* longestName = "";
    for (const StepFigures& step : steps) {
        std::printf("  %-40s %5lld ms (%lld ms running), %.1f x the baseline\n", step.name,
                    static_cast<long long>(step.gapMs), static_cast<long long>(step.runningMs),
                    double(step.gapMs) / baseline);
        if (step.gapMs > longest) {
            longest = step.gapMs;
            longestName = step.name;
        }
    }
    std::printf("longest gap of the session: %lld ms (%s), %.1f x the baseline\n", static_cast<long long>(longest),
                longestName, double(longest) / baseline);
    std::printf("budget: no gap over %lld ms on a quiet machine\n", static_cast<long long>(kBudgetMs));
    return 0;
}
