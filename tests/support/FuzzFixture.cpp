#include "support/FuzzFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QThread>

#include <cstdio>

namespace {

// QCoreApplication keeps a reference to argc, so it must outlive it.
int g_argc = 1;
char* g_argv[] = {nullptr, nullptr};

// A folder in memory where the system has one. Every input may write
// files (the store replaces a file through a synced temporary and keeps a
// backup), and on a disk each sync waits for the device: a target then ran
// a few inputs a second instead of hundreds.
QString memoryBackedFolder()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QString();
}

} // namespace

FuzzFixture::FuzzFixture(const char* target, Application application)
    : m_target(target)
    , m_environment(memoryBackedFolder())
{
    if (application == Application::None || QCoreApplication::instance())
        return;
    g_argv[0] = const_cast<char*>(target);
    if (application == Application::Gui) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_application = std::make_unique<QGuiApplication>(g_argc, g_argv);
    } else {
        m_application = std::make_unique<QCoreApplication>(g_argc, g_argv);
    }
}

FuzzFixture::~FuzzFixture() = default;

void FuzzFixture::fail(const char* target, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}

SimulatorHarness& FuzzFixture::simulator()
{
    if (!m_simulator)
        m_simulator = std::make_unique<SimulatorHarness>();
    return *m_simulator;
}

bool FuzzFixture::waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents();
        QThread::usleep(100);
    }
    return true;
}
