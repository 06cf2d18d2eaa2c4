/*
 * Runs the main window against a real X11 tray host: closing hides the window to the tray, and
 * tray icon activation or tray menu actions bring it back. A separate test checks that closing the
 * window with close() hides the icon. initTestCase starts the host, waits for Qt to see the tray
 * and stores the close-to-tray setting before any test builds a window; cleanupTestCase tears the
 * host down. Each test builds its own DMainWidget and finds the icon, buttons and actions among
 * its children.
 */
#include "support/TestMain.h"

#include "app/DUserSettingsKeys.h"
#include "support/StoredSettings.h"
#include "support/X11TrayHost.h"
#include "ui/mainwidget/DMainWidget.h"

#include <QAction>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <memory>

// With a system tray present the window really goes away to the tray, and
// comes back from it.
class tst_TrayWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<X11TrayHost> m_tray;

    // Returns the first QAction among the window's children whose text matches exactly, mnemonic
    // ampersand included, or nullptr when none does.
    static QAction* trayAction(DMainWidget& window, const QString& text)
    {
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        m_tray = std::make_unique<X11TrayHost>();
        // The host must be running before Qt can report a tray; QTRY_VERIFY keeps polling, since
        // Qt may notice the tray only after events have been processed.
        QVERIFY(m_tray->isActive());
        QTRY_VERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        // Stored before any window is built, so the close button in the tests below hides the
        // window instead of closing it.
        StoredSettings::settings().setValue(DUserSettingsKeys::kCloseToTray, true);
    }

    void cleanupTestCase() { m_tray.reset(); }

    void closeHidesToTheTrayAndTheIconBringsItBack_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("click") << int(QSystemTrayIcon::Trigger);
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick);
    }
    void closeHidesToTheTrayAndTheIconBringsItBack()
    {
        QFETCH(int, reason);
        DMainWidget window;
        auto* icon = window.findChild<QSystemTrayIcon*>();
        QVERIFY(icon);
        QVERIFY(icon->isVisible());
        QCOMPARE(icon->toolTip(), window.windowTitle());
        QVERIFY(icon->contextMenu());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("pushButton_Close")), Qt::LeftButton);
        QTRY_VERIFY(!window.isVisible());
        // Hidden but not minimized: the window went to the tray, not the taskbar.
        QVERIFY(!window.isMinimized());

        // The context menu opens by itself; other reasons leave the window hidden.
        window.iconActivated(QSystemTrayIcon::Context);
        window.iconActivated(QSystemTrayIcon::MiddleClick);
        // Gives a window that was wrongly shown by one of the calls above time to appear before
        // the check.
        QTest::qWait(50);
        QVERIFY(!window.isVisible());

        window.iconActivated(QSystemTrayIcon::ActivationReason(reason));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.isMinimized());
    }

    void trayMenuHidesAndRestores()
    {
        DMainWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        trayAction(window, QStringLiteral("Minimize(&N)"))->trigger();
        QTRY_VERIFY(!window.isVisible());
        trayAction(window, QStringLiteral("Revert(&R)"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Hides through the window's own method rather than a menu action, so the Maximize action
        // is tested from that state too.
        window.hideToTray();
        QTRY_VERIFY(!window.isVisible());
        trayAction(window, QStringLiteral("Maximize(&X)"))->trigger();
        // Polled, since showing and maximizing both land through window-system events.
        QTRY_VERIFY(window.isVisible() && window.isMaximized());
    }

    void closingTheWindowHidesTheTrayIcon()
    {
        DMainWidget window;
        window.show();
        auto* icon = window.findChild<QSystemTrayIcon*>();
        QVERIFY(icon && icon->isVisible());
        window.close();
        // Checked straight after close(), with no wait.
        QVERIFY(!icon->isVisible());
    }
};

ORVANE_TEST_MAIN(tst_TrayWindow)
#include "tst_traywindow.moc"
