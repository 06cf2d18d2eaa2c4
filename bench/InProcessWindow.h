#pragma once

// What a benchmark that runs the program's windows in its own process sets
// up around them, before and after making its application object.

#include "core/hidStructInfoAll.h"
#include "sdk/hid/HidTransportRegistry.h"
#include "sdk/include/orvanesdk_xml.h"
#include "sim/SimulatedBus.h"
#include "sim/SimulatedDeviceChangeSource.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace inProcessWindow {

// Before the application object: settings folders of the run's own under
// `root`, and the offscreen platform unless QT_QPA_PLATFORM names another.
inline void useOwnFolders(const QTemporaryDir& root)
{
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, QFile::encodeName(root.path() + QLatin1Char('/') + QLatin1String(name)));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// After it: the keyboard pictures, which live beside the program.
inline void findKeyboardPictures()
{
    const QString images = QCoreApplication::applicationDirPath() + QStringLiteral("/images");
    if (!QFileInfo::exists(images))
        QFile::link(QStringLiteral(ORVANE_BIN_DIR "/images"), images);
}

// After it too: what the program has in place before its main window is
// made.
inline void prepareMainWindow()
{
    findKeyboardPictures();
    qRegisterMetaType<hidStructInfoAll>();
    COrvaneXML_WriteInBackground(true);
}

// Asleep while nothing is pending: processEvents() with a time limit returns
// as soon as nothing is, so a loop around it would keep this thread busy.
inline void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

inline bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        runEventLoop(20);
    }
    return true;
}

// The main window over simulated keyboards plugged into a bus of their own,
// which the device library uses for as long as this lasts. `bench` names
// the benchmark in what it says on the error output.
class WindowOverSimulatedKeyboards
{
public:
    WindowOverSimulatedKeyboards(const char* bench, const QStringList& models)
        : m_bench(bench)
        , m_bus(std::make_shared<SimulatedBus>())
    {
        // The benches read no report the keyboards received; left to grow,
        // the logs would take megabytes.
        m_bus->setLogLimit(SimulatedBus::kUnreadLogLimit);
        HidTransportRegistry::install(m_bus);
        for (const QString& model : models)
            m_keyboards.push_back(m_bus->plug(model));
        m_window = std::make_unique<DMainWidget>(new SimulatedDeviceChangeSource(m_bus));
    }

    ~WindowOverSimulatedKeyboards()
    {
        m_window.reset();
        HidTransportRegistry::install(nullptr);
    }

    WindowOverSimulatedKeyboards(const WindowOverSimulatedKeyboards&) = delete;
    WindowOverSimulatedKeyboards& operator=(const WindowOverSimulatedKeyboards&) = delete;

    DMainWidget& window() { return *m_window; }
    const DDevicePage& page() const { return *m_window->devicePage(); }
    QString pathOf(size_t keyboard) const { return QString::fromStdString(m_bus->pathOf(m_keyboards.at(keyboard))); }
    size_t keyboardCount() const { return m_keyboards.size(); }

    bool showWindow()
    {
        m_window->show();
        if (QTest::qWaitForWindowExposed(m_window.get()))
            return true;
        std::fprintf(stderr, "%s: the window was not exposed\n", m_bench);
        return false;
    }

    // Until the device page has every keyboard loaded.
    bool waitForKeyboards()
    {
        constexpr int kLoadTimeoutMs = 30000;
        if (waitFor([this] { return int(page().deviceLinkMap().size()) == int(m_keyboards.size()); }, kLoadTimeoutMs))
            return true;
        std::fprintf(stderr, "%s: the keyboards did not load\n", m_bench);
        return false;
    }

private:
    const char* m_bench;
    std::shared_ptr<SimulatedBus> m_bus;
    std::vector<std::shared_ptr<SimulatedKeyboard>> m_keyboards;
    std::unique_ptr<DMainWidget> m_window;
};

} // namespace inProcessWindow
