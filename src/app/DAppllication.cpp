#include "app/DAppllication.h"

#include "app/DDataManager.h"
#include "app/DEventWait.h"
#include "app/DLoginWidget.h"
#include "app/DSingleInstanceSegment.h"
#include "app/DStartupSettings.h"
#include "app/DStoreWriteFailureWatch.h"
#include "app/DUserSettings.h"
#include "app/DUserSettingsKeys.h"
#include "app/QtLinguist.h"
#include "app/WindowsHookInterface.h"
#include "app/graphicsIntegration.h"
#include "app/logCategories.h"
#include "platform/include/DeviceChangeSource.h"
#include "platform/include/LocalChannel.h"
#include "platform/include/LocalSocketUser.h"
#include "sdk/include/orvanesdk_xml.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/widgets/DAppStyle.h"
#include "ui/widgets/DCrashNotice.h"
#include "ui/widgets/DStoreMessage.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QSettings>
#include <QTimer>

namespace {
// A local connection is made by the kernel at once, or refused, whatever the
// other instance is busy with; only a full backlog makes it wait. The text
// sent is a few bytes that fit the socket's buffer. Neither may hold this
// start's thread longer than a frame or two.
constexpr int kConnectTimeoutMs = 100;
constexpr int kWriteTimeoutMs = 100;
// A first instance that holds the segment but does not listen yet is still
// starting; it has this long to begin listening. Looking often keeps each
// wait within a frame or two and lets this start hand over soon after the
// first instance listens.
constexpr int kStartingInstanceGraceMs = 3000;
constexpr int kStartingInstanceRetryMs = 100;
constexpr int kStartingInstanceRetries = kStartingInstanceGraceMs / kStartingInstanceRetryMs;
constexpr int kCacheSweepDelayMs = 2000;
} // namespace

DAppllication::DAppllication(const QString& appId, int& argc, char** argv, bool alreadyRunning,
                             DSingleInstanceSegment* segment, DeviceChangeSource* deviceChangeSource,
                             HookSourceMaker makeHookSource)
    : QApplication(argc, argv)
    , m_deviceChangeSource(deviceChangeSource)
    , m_appId(appId)
{
    // Made before the application object, so it had no parent to take.
    if (m_deviceChangeSource)
        m_deviceChangeSource->setParent(this);

    // Pages still draw from qrand(), which this seeds.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(static_cast<uint>(QDateTime::currentMSecsSinceEpoch()));
    QT_WARNING_POP

    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    if (!alreadyRunning)
        initSettingsAndLanguage();

    initSingleInstanceChannel();
    if (alreadyRunning && !m_otherInstanceAnswered) {
        // The segment exists but nobody listens: a crashed instance left it
        // behind, the first instance is still starting, or another program's
        // key happens to collide with ours. Nobody else serves this name, so
        // once a starting instance had its time this one takes over.
        if (!segment || !segment->reclaimStale()) {
            for (int i = 0; i < kStartingInstanceRetries && !m_otherInstanceAnswered; ++i) {
                DEventWait::until(kStartingInstanceRetryMs, [] { return false; });
                connectToRunningInstance();
            }
            if (!m_otherInstanceAnswered)
                qCDebug(lcUi) << "Single instance: the segment is held but nobody answers; starting all the same";
        }
        if (!m_otherInstanceAnswered) {
            alreadyRunning = false;
            initSettingsAndLanguage();
        }
    }

    if (m_otherInstanceAnswered)
        return;
    // The main window releases them with its first frame.
    holdImageFormatPlugins();
    // What an earlier start killed while it kept a filled sheet, or an older
    // build, left in the cache: a look at one small folder, once the window
    // is up, since it is rarely there and a start is the window's time. Only
    // the instance that runs cleans, and never what another one is still
    // writing.
    QTimer::singleShot(kCacheSweepDelayMs, this, [] { DAppStyle::removeCacheLeftovers(); });
    // A change to the profiles or the settings goes to the disk on a thread
    // of its own: a busy disk never holds the window up. Whatever is still
    // on its way is written before the program ends.
    COrvaneXML_WriteInBackground(true);
    connect(this, &QCoreApplication::aboutToQuit, this, [] {
        COrvaneXML_FlushWrites();
        DDataManager::getInstance()->userSettings().flush();
    });
    // A write that fails there is told at once, not only when some page
    // next asks the store, which may be never.
    m_storeWatch = new DStoreWriteFailureWatch();
    connect(m_storeWatch, &DStoreWriteFailureWatch::writeFailed, this, &DAppllication::showStoreNotes);
    // Before the windows: they ask the source how far key capture reaches.
    if (makeHookSource)
        WindowsHookInterface::setHookSourceMaker(makeHookSource);
    startLocalServer();
    createLoginWidget();
}

DAppllication::~DAppllication()
{
    // The windows go while the application still exists: the device page
    // joins every keyboard's I/O thread on its way out, which must happen
    // before the device library's own state is torn down at exit.
    delete m_mainWidget;
    m_mainWidget = nullptr;
    m_windowToRaise = nullptr;
    delete m_loginWidget;
    m_loginWidget = nullptr;
    delete m_linguist;
    // Pages may have saved one last change on their way out.
    COrvaneXML_FlushWrites();
    // A start that handed over to the running instance has no settings of
    // its own to write, and must not make them now.
    if (!m_otherInstanceAnswered)
        DDataManager::getInstance()->userSettings().flush();
    // After the flush, which may still report failures: nobody is left to
    // show them, and the store outlives this object.
    delete m_storeWatch;
    m_storeWatch = nullptr;
}

DAppllication* DAppllication::instance()
{
    return static_cast<DAppllication*>(QCoreApplication::instance());
}

QtLinguist* DAppllication::linguist()
{
    if (!m_linguist)
        m_linguist = new QtLinguist();
    return m_linguist;
}

bool DAppllication::setLanguage(int languageIndex)
{
    return linguist()->loadLanguage(languageIndex);
}

void DAppllication::setActivationWindow(QWidget* window, bool activateOnMessage)
{
    m_activationWindow = window;
    m_activateOnMessage = activateOnMessage;
}

int DAppllication::resolveLanguageIndex(const QString& userIniPath, int systemLanguageIndex)
{
    if (!QFileInfo(userIniPath).dir().exists())
        return systemLanguageIndex;
    const QSettings user(userIniPath, QSettings::IniFormat);
    const QVariant stored = user.value(DUserSettingsKeys::kLanguageIndex);
    bool ok = false;
    const int index = stored.toInt(&ok);
    if (!ok || index == -1)
        return systemLanguageIndex;
    return index;
}

void DAppllication::initSettingsAndLanguage()
{
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    setApplicationVersion(QStringLiteral("1.0.0.0"));
    setQuitOnLastWindowClosed(true);

    // Read before the data manager exists: once its writer holds changes,
    // another QSettings of the file would write them out on this thread.
    const int index = resolveLanguageIndex(DDataManager::userSettingsPath(), linguist()->systemLanguageIndex());
    DDataManager::getInstance()->logStartBanner();
    linguist()->loadLanguage(index);
    DStartupSettings::storeLanguageIndex(DDataManager::getInstance()->userSettings(), index);

    QSettings::setDefaultFormat(QSettings::IniFormat);
}

void DAppllication::initSingleInstanceChannel()
{
    m_otherInstanceAnswered = false;
    m_localServer = nullptr;
    m_windowToRaise = nullptr;
    // In the user's own runtime folder: another user of the machine can
    // neither take the name first nor connect to it.
    m_serverName = LocalSocketUser::serverPath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    connectToRunningInstance();
}

bool DAppllication::connectToRunningInstance()
{
    const QStringList args = QCoreApplication::arguments();
    const QByteArray argument = (args.size() >= 2 ? args.last() : QString()).toLocal8Bit();
    switch (LocalChannel::send(m_serverName, argument, kConnectTimeoutMs, kWriteTimeoutMs)) {
    case LocalChannel::Answer::Nobody:
        return false;
    case LocalChannel::Answer::AnotherUser:
        // Only our own user's instance hears our argument and stops this start.
        qCWarning(lcUi) << "Single instance:" << m_serverName << "is served by another user; not counted as running";
        return false;
    case LocalChannel::Answer::OurUser:
        break;
    }
    m_otherInstanceAnswered = true;
    return true;
}

void DAppllication::startLocalServer()
{
    m_localServer = new LocalChannel(this);
    connect(m_localServer, &LocalChannel::userConnected, this, &DAppllication::newLocalConnection);
    if (!m_localServer->listen(m_serverName))
        qCWarning(lcUi) << "Single instance: later starts cannot reach this one:" << m_localServer->errorString();
}

void DAppllication::newLocalConnection()
{
    if (m_windowToRaise)
        raiseWindow(m_windowToRaise);
}

void DAppllication::raiseWindow(QWidget* window)
{
    window->raise();
    window->activateWindow();
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
}

void DAppllication::createLoginWidget()
{
    m_loginWidget = new DLoginWidget();
    setActivationWindow(m_loginWidget, true);
    connect(m_loginWidget, &DLoginWidget::sigLoginFinished, this, &DAppllication::onLoginFinished);
    m_loginWidget->autoLogin();
}

void DAppllication::onLoginFinished(bool bok)
{
    if (!bok)
        return;
    m_loginWidget->fadeOut();

    m_mainWidget = new DMainWidget(m_deviceChangeSource);
    m_mainWidget->activateWindow();
    m_mainWidget->show();
    m_windowToRaise = m_mainWidget;
    setActivationWindow(m_mainWidget, true);

    const QString commandLine = QCoreApplication::arguments().join(QLatin1Char(' '));
    if (DStartupSettings::isAutoStart(DDataManager::getInstance()->userSettings())
        && commandLine.contains(QLatin1String("AutoUp")))
        m_mainWidget->hideToTray();
}

void DAppllication::showStoreNotes()
{
    // Before the main window the notes wait for the first page that uses
    // the store. Shown on the window, whatever page is open.
    if (!m_mainWidget)
        return;
    if (DDevicePage* page = m_mainWidget->devicePage())
        page->onStoreWriteFailed();
    DStoreMessage::showRecoveryNotes(m_mainWidget);
}

bool DAppllication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && m_mainWidget) {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPos();
        m_mainWidget->updateEdgeCursor(global.x(), global.y());
    }
    return QApplication::notify(receiver, event);
}

void DAppllication::requestQuit(DQuitGuard::Request request)
{
    if (!m_mainWidget) {
        QCoreApplication::exit(0);
        return;
    }
    if (!m_mainWidget->requestQuit(request))
        qCDebug(lcUi) << "Quit declined; the program goes on";
}

void DAppllication::showCrashNoticeWindow(const QString& dumpPath, int themeIndex)
{
    DAppStyle::apply(themeIndex);
    DCrashNotice notice(dumpPath);
    notice.show();
    notice.raise();
    notice.activateWindow();
    notice.exec();
}
