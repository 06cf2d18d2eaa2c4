#pragma once

#include "app/DQuitGuard.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

class DeviceChangeSource;
class DLoginWidget;
class DMainWidget;
class InputHookSource;
class LocalChannel;
class QtLinguist;
class DSingleInstanceSegment;
class DStoreWriteFailureWatch;

// The application object. It decides whether this process is the first
// instance, loads the settings and the language, listens for later starts
// (which raise the window) and creates the main window before the event loop.
class DAppllication : public QApplication
{
    Q_OBJECT

public:
    // `alreadyRunning` is the outcome of the shared-memory test; given the
    // segment, a leftover from a crashed instance is reclaimed when no
    // instance answers. The main window learns of plugs and unplugs from
    // `deviceChangeSource`, which the application takes over. The keyboard
    // and mouse hooks take their events from the source `makeHookSource`
    // makes when they first need one (which display it serves is known only
    // once the application exists); the application owns it.
    using HookSourceMaker = InputHookSource* (*)(QObject* parent);
    DAppllication(const QString& appId, int& argc, char** argv, bool alreadyRunning,
                  DSingleInstanceSegment* segment = nullptr, DeviceChangeSource* deviceChangeSource = nullptr,
                  HookSourceMaker makeHookSource = nullptr);
    ~DAppllication() override;

    static DAppllication* instance();

    // True when a running instance accepted this process's connection.
    bool otherInstanceAnswered() const { return m_otherInstanceAnswered; }

    QString applicationId() const { return m_appId; }
    QtLinguist* linguist();
    bool setLanguage(int languageIndex);

    void setActivationWindow(QWidget* window, bool activateOnMessage = true);
    QWidget* activationWindow() const { return m_activationWindow; }

    // The stored language, or the system's when the key is absent or -1.
    static int resolveLanguageIndex(const QString& userIniPath, int systemLanguageIndex);

    // Brings a window back from the tray or the task bar, in front and active.
    static void raiseWindow(QWidget* window);
    // The notice after a crash (DCrashNotice) in theme `themeIndex`, until
    // the user closes it; the one window of a crash-notice run.
    static void showCrashNoticeWindow(const QString& dumpPath, int themeIndex);

    bool notify(QObject* receiver, QEvent* event) override;

    // A quit asked for from outside (a termination signal): the main window
    // asks the user first while a keyboard is being written.
    void requestQuit(DQuitGuard::Request request);

public slots:
    void onLoginFinished(bool bok);
    void newLocalConnection();

private:
    void initSettingsAndLanguage();
    void initSingleInstanceChannel();
    bool connectToRunningInstance();
    void startLocalServer();
    void createLoginWidget();
    void showStoreNotes();

    DLoginWidget* m_loginWidget = nullptr;
    DMainWidget* m_mainWidget = nullptr;
    DeviceChangeSource* m_deviceChangeSource = nullptr;
    QtLinguist* m_linguist = nullptr;
    DStoreWriteFailureWatch* m_storeWatch = nullptr;
    bool m_otherInstanceAnswered = false;
    LocalChannel* m_localServer = nullptr;
    QString m_serverName;
    QWidget* m_windowToRaise = nullptr;

    QString m_appId;
    QPointer<QWidget> m_activationWindow;
    bool m_activateOnMessage = false;
};
