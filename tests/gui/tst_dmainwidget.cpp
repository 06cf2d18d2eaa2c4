/*
 * Drives the program's main window through its frame, its title strip, its first start, its tray
 * menu, its device-list tab, its own edge resizing and title dragging, and its themes. Most tests
 * build a ShownWindow, which places the window at a known global spot with its device list loaded,
 * then push mouse events straight into it with sendMouse or call its slots by name through
 * QMetaObject. Settings are written through StoredSettings before the window reads them, and init
 * takes the autostart entry away before every test so each one starts without it. Pictures and
 * themes come from files linked beside the program in initTestCase.
 */
#include "support/ApplicationRun.h"
#include "support/ApplicationSetUp.h"
#include "support/ContrastRatio.h"
#include "support/DevicePageProbe.h"
#include "support/RenderedLook.h"
#include "support/ShownMainWindow.h"
#include "support/StoredSettings.h"
#include "support/TestMain.h"
#include "support/ThemeUnderTest.h"

#include "app/DDataManager.h"
#include "app/DThemeColor.h"
#include "app/DUserSettingsKeys.h"
#include "platform/include/AutoStartEntry.h"
#include "ui/mainwidget/DFrameGeometry.h"
#include "ui/mainwidget/DMainWidget.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTranslator>

namespace {

// The path the window is expected to report from userIniPath(), built from the same config
// directory the data manager uses.
QString userIni()
{
    return DDataManager::getInstance()->userConfigDir() + QStringLiteral("/OrvaneConfig.ini");
}

// The autostart entry is keyed by the application name, so every test that makes or checks it
// works on the same entry.
AutoStartEntry programEntry()
{
    return AutoStartEntry(QCoreApplication::applicationName());
}

// Each key is written in turn with no flush; the one test that needs the file on disk before a
// later step flushes it itself.
void setUserSettings(const QVariantMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        StoredSettings::settings().setValue(it.key(), it.value());
}

// Searches every QAction below the window, not just direct children, and returns the first whose
// text matches exactly, mnemonic ampersand included, or null when none does. After a translation
// is installed, callers must search by the translated text.
QAction* trayAction(DMainWidget& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The local position is worked out from the global one, so callers can reason in screen corners.
// sendEvent delivers the event synchronously, which lets a caller read the new geometry as soon as
// the call returns.
void sendMouse(QWidget* target, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Presses in the middle of the window, away from its borders and title
// bar, and pulls out past its top-left corner: the window's geometry
// changes only when a resize edge was left taken from before the press.
// Whichever edge that is, the pull moves it: a top or left edge follows
// the cursor out, a bottom or right one shrinks the window to its minimum.
QRect pullFromTheMiddle(QWidget* window)
{
    const QPoint inside = window->mapToGlobal(window->rect().center());
    // QPoint(-40, -30) lies 40 px left of the window and 30 px above it: with the window's
    // top-left at (60, 40) on screen, the pull ends at (20, 10).
    const QPoint pulled = window->mapToGlobal(QPoint(-40, -30));
    sendMouse(window, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    sendMouse(window, QEvent::MouseMove, pulled, Qt::NoButton, Qt::LeftButton);
    sendMouse(window, QEvent::MouseButtonRelease, pulled, Qt::LeftButton, Qt::NoButton);
    // Read after the release, so callers can compare it with the geometry from before the press.
    return window->geometry();
}

// A window placed where the tests can reason about its global corners, its
// device list loaded.
struct ShownWindow : ShownMainWindow
{
    // A failed QVERIFY here only returns from this constructor; the failure is still recorded
    // against the running test.
    ShownWindow()
        : ShownMainWindow(QPoint(60, 40), QSize(20, 20))
    {
        QVERIFY(loaded());
    }
};

} // namespace

class tst_DMainWidget : public QObject
{
    Q_OBJECT

private slots:
    // prepareApplicationTest runs once, before any window is made.
    void initTestCase()
    {
        prepareApplicationTest();
        // The window draws a theme's pictures from beside the program.
        QVERIFY(linkProgramPictures());
    }

    // remove() must report success even when no entry exists, or the test fails before it begins.
    void init() { QVERIFY(programEntry().remove()); }

    // Mouse tracking is what lets the window get move events with no button held, which the edge
    // cursor needs.
    void formAndFrame()
    {
        DMainWidget window;
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(window.hasMouseTracking());
        QCOMPARE(DMainWidget::instance(), &window);
        const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
        // The minimum size is derived from the primary screen's available size, so this holds for
        // whatever screen the test runs on.
        QCOMPARE(window.minimumSize(), DFrameGeometry::minimumWindowSize(available));
        for (const char* name : {"frame_Bg", "frame_Title", "frame_4", "frame_3", "frame_HidLikeName",
                                 "frame_WindowOperate", "frame_but", "frame_Main"}) {
            auto* frame = window.findChild<QFrame*>(QLatin1String(name));
            QVERIFY2(frame, name);
            QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
        }
        auto* title = window.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        QVERIFY(title);
        QCOMPARE(title->currentIndex(), 1);
        QCOMPARE(title->width(), 250);
        auto* pages = window.findChild<QStackedWidget*>(QStringLiteral("stackedWidget_Main"));
        QVERIFY(pages);
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("page_Device"));
        QCOMPARE(pages->count(), 4);
        QCOMPARE(window.findChild<QFrame*>(QStringLiteral("frame_Title"))->height(), 45);

        // The title comes from the defaults file; the labels keep the form's placeholders.
        QSettings defaults(QStringLiteral(":/images/configDir/OrvaneDefaultConfig.ini"), QSettings::IniFormat);
        const QString company
            = defaults.value(QStringLiteral("CompanyName/ComName"), QStringLiteral("CompanyName")).toString();
        QCOMPARE(window.windowTitle(), company);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("label_AppName"))->text(), company);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("label_ProductName"))->text(), QStringLiteral("HID"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("label_DeviceName"))->text(), QStringLiteral("RGB"));
        QVERIFY(!window.windowIcon().isNull());

        for (const char* name : {"pushButton_Setting", "pushButton_Min", "pushButton_Max", "pushButton_Close"})
            QVERIFY2(window.findChild<QPushButton*>(QLatin1String(name)), name);
    }

    // The title bar's buttons show icons only. Their size hints come from
    // their icons: a sample text measured in their font for the hint loaded
    // that font at start, where no text on screen used it.
    void titleButtonsSizeByTheirIcons()
    {
        // Each button must also show no text, since the hint checks below assume an icon-only
        // button.
        DMainWidget window;
        for (const char* name :
             {"appLogo", "pushButton", "pushButton_Setting", "pushButton_Min", "pushButton_Max", "pushButton_Close"}) {
            auto* button = window.findChild<QPushButton*>(QLatin1String(name));
            QVERIFY2(button && button->text().isEmpty(), name);
            const QSize hint = button->sizeHint();
            if (!button->icon().isNull())
                QVERIFY2(hint.width() >= button->iconSize().width() && hint.height() >= button->iconSize().height(),
                         name);
            // A 90 px font would change any hint that measured text; an unchanged hint and minimum
            // hint prove the font plays no part.
            QFont huge = button->font();
            huge.setPixelSize(90);
            button->setFont(huge);
            QCOMPARE(button->sizeHint(), hint);
            QCOMPARE(button->minimumSizeHint(), hint);
        }
    }

    void everyImageOfTheFrameExists()
    {
        // Loaded from the compiled-in resources; a null image means the path is not in them.
        const char* const images[] = {
            ":/images/orvaneLogo.png",
            ":/images/leftTopLogo.png",
            ":/images/trayLogo.ico",
            ":/images/listCtrlHideDef.png",
            ":/images/listCtrlHideSel.png",
            ":/images/listCtrlShowDef.png",
            ":/images/listCtrlShowSel.png",
            ":/images/mainpage/settingDef.png",
            ":/images/mainpage/settingSel.png",
            ":/images/mainpage/minWindowDef.png",
            ":/images/mainpage/minWindowSel.png",
            ":/images/mainpage/maxWindowDef.png",
            ":/images/mainpage/maxWindowSel.png",
            ":/images/mainpage/intoMaxWindowDef.png",
            ":/images/mainpage/intoMaxWindowSel.png",
            ":/images/mainpage/closeWindowDef.png",
            ":/images/mainpage/closeWindowSel.png",
            ":/images/mainpage/leftTopLogo_Black.png",
            ":/images/mainpage/leftTopLogo_Light.png",
            ":/images/mainpage/leftTopLogo_Blue.png",
            ":/images/mainpage/leftTopLogo_Pink.png",
            ":/images/mainpage/leftTopLogo_Other.png",
        };
        for (const char* path : images) {
            const QImage image{QString::fromLatin1(path)};
            QVERIFY2(!image.isNull(), path);
        }
        QCOMPARE(QImage(QStringLiteral(":/images/mainpage/closeWindowDef.png")).size(), QSize(16, 16));
        // The 10 x 100 size matches the geometry listToggle expects of the list tab.
        QCOMPARE(QImage(QStringLiteral(":/images/listCtrlShowDef.png")).size(), QSize(10, 100));
    }

    void firstRunKeysAndAutostartEntry()
    {
        const QString program = QCoreApplication::applicationFilePath();
        // The cached sheets are removed first so the test can see them come back;
        // removeRecursively also reports success when the folder is already gone.
        QDir sheets(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                    + QStringLiteral("/orvane-keyboard/styleSheets"));
        QVERIFY(sheets.removeRecursively());
        // True when at least one .qss file sits directly in the folder.
        const auto sheetKept = [&sheets] { return !sheets.entryList({QStringLiteral("*.qss")}, QDir::Files).isEmpty(); };
        QFile entryIcon(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                        + QStringLiteral("/icons/hicolor/64x64/apps/") + QCoreApplication::applicationName()
                        + QStringLiteral(".png"));
        // Passes when no icon exists yet, or when an earlier one could be removed.
        QVERIFY(!entryIcon.exists() || entryIcon.remove());
        {
            DMainWidget window;
            QCOMPARE(window.userIniPath(), userIni());
            // What the start keeps for later waits for the window's first
            // frame, so a first start does not wait for its folders.
            QVERIFY(!programEntry().exists());
            QVERIFY(!entryIcon.exists());
            QVERIFY(!sheetKept());
            window.show();
            // QTRY_VERIFY keeps polling, because the entry, its icon and the sheets are written
            // only after the window's first frame.
            QTRY_VERIFY(programEntry().isInstalledFor(program));
            QVERIFY(entryIcon.exists());
            QVERIFY(sheetKept());
        }
        // Read after the window is destroyed: a first start leaves all three keys stored as true.
        QCOMPARE(StoredSettings::inFile(DUserSettingsKeys::kAutoStart).toBool(), true);
        QCOMPARE(StoredSettings::inFile(DUserSettingsKeys::kMinimizeToTray).toBool(), true);
        QCOMPARE(StoredSettings::inFile(DUserSettingsKeys::kCloseToTray).toBool(), true);
        QVERIFY(programEntry().isInstalledFor(program));
        // The entry names the program as its window does, with its icon.
        const QString entryText = [] {
            QFile file(programEntry().filePath());
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        }();
        QVERIFY2(entryText.contains(QLatin1String("\nName=Orvane Keyboard\n")), qPrintable(entryText));
        QVERIFY2(entryText.contains(QLatin1String("\nComment=")), qPrintable(entryText));
        // The Icon value runs to the end of its line; the file it names must load as a 64 x 64
        // picture.
        const QRegularExpression iconLine(QStringLiteral("\nIcon=([^\n]+)\n"));
        const QRegularExpressionMatch icon = iconLine.match(entryText);
        QVERIFY2(icon.hasMatch(), qPrintable(entryText));
        QCOMPARE(QImage(icon.captured(1)).size(), QSize(64, 64));

        // The user turns autostart off: the next start keeps the setting and
        // takes the entry away.
        setUserSettings({{DUserSettingsKeys::kAutoStart, false}});
        {
            DMainWidget window;
            window.show();
            QTRY_VERIFY(!programEntry().exists());
        }
        QCOMPARE(StoredSettings::inFile(DUserSettingsKeys::kAutoStart).toBool(), false);

        // On again, and an entry that points elsewhere is repaired.
        setUserSettings({{DUserSettingsKeys::kAutoStart, true}});
        // The setting is put on disk before the stray entry is installed and the next window
        // starts.
        StoredSettings::settings().flush();
        // The entry now names another program path, so isInstalledFor(program) stays false until
        // the window rewrites it.
        QVERIFY(programEntry().install(QStringLiteral("/somewhere/else/orvane-keyboard")));
        {
            DMainWidget window;
            window.show();
            QTRY_VERIFY(programEntry().isInstalledFor(program));
        }
    }

    // Offscreen there is no system tray: putting the window away must leave
    // it on the task bar instead of hiding it beyond reach.
    void closeToTrayWithoutTrayMinimises()
    {
        setUserSettings({{DUserSettingsKeys::kCloseToTray, true}});
        ShownWindow shown;
        DMainWidget& window = shown.window;
        // With no QSystemTrayIcon the tray actions still exist and are reached through trayAction
        // below.
        QVERIFY(!window.findChild<QSystemTrayIcon*>());
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("pushButton_Close")), Qt::LeftButton);
        QTRY_VERIFY(window.isMinimized());
        QVERIFY(window.isVisible());

        QAction* revert = trayAction(window, QStringLiteral("Revert(&R)"));
        QVERIFY(revert);
        revert->trigger();
        QTRY_VERIFY(!window.isMinimized());

        QAction* minimize = trayAction(window, QStringLiteral("Minimize(&N)"));
        QVERIFY(minimize);
        minimize->trigger();
        QTRY_VERIFY(window.isMinimized());
        QVERIFY(window.isVisible());

        // hideToTray is also called directly, from a normal window, and must end the same way as
        // the button.
        window.showNormal();
        window.hideToTray();
        QTRY_VERIFY(window.isMinimized());
        QVERIFY(window.isVisible());
    }

    // The setting is read when the button is clicked, not when the window was made.
    void closeWithoutTraySettingQuits_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("close button") << QString();
        QTest::newRow("tray quit") << QStringLiteral("Quit(&Q)");
    }
    void closeWithoutTraySettingQuits()
    {
        QFETCH(QString, entry);
        ShownWindow shown;
        DMainWidget& window = shown.window;
        setUserSettings({{DUserSettingsKeys::kCloseToTray, false}});
        if (entry.isEmpty()) {
            // The click is queued with a zero timer so that it runs inside the event loop
            // untilExit starts; quitting needs that loop to be running.
            QTimer::singleShot(0, &window, [&window] {
                QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("pushButton_Close")), Qt::LeftButton);
            });
        } else {
            QAction* action = trayAction(window, entry);
            QVERIFY(action);
            QTimer::singleShot(0, action, &QAction::trigger);
        }
        // Exit code 0 shows the window quit normally rather than being put away.
        QCOMPARE(ApplicationRun::untilExit(), 0);
        QVERIFY(!window.isVisible());
    }

    void trayMenuIsOrderedAndTranslated()
    {
        DMainWidget window;
        QAction* quit = trayAction(window, QStringLiteral("Quit(&Q)"));
        QVERIFY(quit);
        QVERIFY(!quit->icon().isNull());
        // The tray menu is the first widget the quit action is attached to.
        auto* menu = qobject_cast<QMenu*>(quit->associatedWidgets().value(0));
        QVERIFY(menu);
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        // A "-" stands for each separator, which keeps the order check in one list.
        QCOMPARE(texts, QStringList({"Minimize(&N)", "Maximize(&X)", "Revert(&R)", "-", "Quit(&Q)"}));

        QTranslator german;
        QVERIFY(german.load(QStringLiteral(ORVANE_TEST_BIN_DIR "/translation/German.qm")));
        QCoreApplication::installTranslator(&german);
        // Names are set before retranslating so the check below can show that they survive it.
        QMetaObject::invokeMethod(&window, "onReturnHidLikeName", Q_ARG(QString, "K87"), Q_ARG(QString, "Pro"));
        QVERIFY(QMetaObject::invokeMethod(&window, "omUpdataAllUI"));
        // The translator is removed straight away so the later tests see English; texts already
        // set keep their German.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(quit->text(), QStringLiteral("Beenden(&Q)"));
        QVERIFY(trayAction(window, QStringLiteral("Wiederherstellen(&R)")));
        // Retranslation keeps the stored names.
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("label_ProductName"))->text(), QStringLiteral("K87"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("label_DeviceName"))->text(), QStringLiteral("Pro"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("label_AppName"))->text(), window.windowTitle());
    }

    void listToggle()
    {
        ShownWindow shown;
        DMainWidget& window = shown.window;
        auto* toggle = window.findChild<QPushButton*>(QStringLiteral("m_listToggleButton"));
        QVERIFY(toggle);
        // With a contents height of 700 the tab's top is (700 - 300) / 2 = 200.
        const int y = (window.contentsRect().height() - 300) / 2;
        // The simple device-list mode starts collapsed.
        QVERIFY(!DevicePageProbe(*window.devicePage()).deviceListShown());
        // Collapsed the tab sits at x 5; shown, at x 233.
        QCOMPARE(toggle->geometry(), QRect(5, y, 10, 100));
        const QImage collapsed = toggle->grab().toImage();

        // The tab turns to show which way it moves the list.
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(DevicePageProbe(*window.devicePage()).deviceListShown());
        QCOMPARE(toggle->geometry(), QRect(233, y, 10, 100));
        // The pointer is moved to the far corner so the tab is not hovered when its look is
        // grabbed and compared.
        QTest::mouseMove(&window, QPoint(window.width() - 5, window.height() - 5));
        QTRY_VERIFY(toggle->grab().toImage() != collapsed);
        QTest::mouseClick(toggle, Qt::LeftButton);
        QTest::mouseMove(&window, QPoint(window.width() - 5, window.height() - 5));
        QTRY_COMPARE(toggle->grab().toImage(), collapsed);
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(DevicePageProbe(*window.devicePage()).deviceListShown());

        // The name pair alone moves the list: HID with RGB collapses it and puts the tab back at
        // 5, HID with Pro shows it at 233.
        QMetaObject::invokeMethod(&window, "onReturnHidLikeName", Q_ARG(QString, "HID"), Q_ARG(QString, "RGB"));
        QVERIFY(!DevicePageProbe(*window.devicePage()).deviceListShown());
        QCOMPARE(toggle->x(), 5);
        QMetaObject::invokeMethod(&window, "onReturnHidLikeName", Q_ARG(QString, "HID"), Q_ARG(QString, "Pro"));
        QVERIFY(DevicePageProbe(*window.devicePage()).deviceListShown());
        QCOMPARE(toggle->x(), 233);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("label_DeviceName"))->text(), QStringLiteral("Pro"));

        window.resize(window.width() + 40, window.height() + 60);
        // After a resize the tab's top is recomputed from the new contents height.
        QCOMPARE(toggle->y(), (window.contentsRect().height() - 300) / 2);
    }

    // A catalogue model's product name holds its display name; the title
    // says it once, and both names again for a keyboard whose names differ.
    void titleSaysTheNameOnce()
    {
        ShownWindow shown;
        DMainWidget& window = shown.window;
        auto* product = window.findChild<QLabel*>(QStringLiteral("label_ProductName"));
        auto* like = window.findChild<QLabel*>(QStringLiteral("label_DeviceName"));
        QMetaObject::invokeMethod(&window, "onReturnHidLikeName", Q_ARG(QString, "Orvane Swift 68 HE"),
                                  Q_ARG(QString, "Swift 68 HE"));
        QCOMPARE(product->text(), QStringLiteral("Orvane Swift 68 HE"));
        QVERIFY(product->isVisible());
        // The second label is emptied and hidden rather than repeating the name.
        QVERIFY(like->text().isEmpty());
        QVERIFY(!like->isVisible());
        // Retranslated, it still says it once.
        QVERIFY(QMetaObject::invokeMethod(&window, "omUpdataAllUI"));
        QCOMPARE(product->text(), QStringLiteral("Orvane Swift 68 HE"));
        QVERIFY(!like->isVisible());

        QMetaObject::invokeMethod(&window, "onReturnHidLikeName", Q_ARG(QString, "Orvane"),
                                  Q_ARG(QString, "Swift 68 HE"));
        QCOMPARE(product->text(), QStringLiteral("Orvane"));
        QCOMPARE(like->text(), QStringLiteral("Swift 68 HE"));
        QVERIFY(product->isVisible());
        QVERIFY(like->isVisible());
    }

    void edgeCursor_data()
    {
        QTest::addColumn<QPoint>("inset");
        QTest::addColumn<int>("shape");
        // A point 4 px in from the corner is on the border and a point 5 px in is not, so the
        // border band is narrower than 5 px.
        QTest::newRow("4 px inside top-left") << QPoint(4, 4) << int(Qt::SizeFDiagCursor);
        QTest::newRow("5 px inside top-left") << QPoint(5, 5) << int(Qt::ArrowCursor);
        QTest::newRow("left border") << QPoint(1, 300) << int(Qt::SizeHorCursor);
        QTest::newRow("top border") << QPoint(300, 2) << int(Qt::SizeVerCursor);
    }
    void edgeCursor()
    {
        QFETCH(QPoint, inset);
        QFETCH(int, shape);
        ShownWindow shown;
        DMainWidget& window = shown.window;
        const QPoint global = window.mapToGlobal(inset);
        // updateEdgeCursor takes global coordinates, hence the mapToGlobal above.
        window.updateEdgeCursor(global.x(), global.y());
        QCOMPARE(int(window.cursor().shape()), shape);
        // Hover only changes the cursor; the resize state follows real moves.
        const QRect before = window.geometry();
        // An unchanged geometry after the pull shows the hover took no edge.
        QCOMPARE(pullFromTheMiddle(&window), before);
    }

    void dragByTitleBar()
    {
        ShownWindow shown;
        DMainWidget& window = shown.window;
        auto* title = window.findChild<QFrame*>(QStringLiteral("frame_HidLikeName"));
        const QPoint start = title->mapToGlobal(title->rect().center());
        const QPoint before = window.pos();
        sendMouse(&window, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        sendMouse(&window, QEvent::MouseMove, start + QPoint(70, 35), Qt::NoButton, Qt::LeftButton);
        sendMouse(&window, QEvent::MouseButtonRelease, start + QPoint(70, 35), Qt::LeftButton, Qt::NoButton);
        // The window moves by exactly the drag's offset of (70, 35).
        QCOMPARE(window.pos(), before + QPoint(70, 35));

        // A cursor update while the button is held leaves the cursor alone.
        sendMouse(&window, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        const QPoint corner = window.mapToGlobal(QPoint(0, 0));
        window.updateEdgeCursor(corner.x(), corner.y());
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
        // The release leaves no button held for the window to carry into later steps.
        sendMouse(&window, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    }

    void pressOutsideTitleAndBordersDoesNothing()
    {
        ShownWindow shown;
        DMainWidget& window = shown.window;
        const QRect before = window.geometry();
        const QPoint inside = window.mapToGlobal(window.rect().center());
        // A move with no button held in the middle only sets the cursor.
        sendMouse(&window, QEvent::MouseMove, inside, Qt::NoButton, Qt::NoButton);
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(pullFromTheMiddle(&window), before);
    }

    void resizeByBorders()
    {
        ShownWindow shown;
        DMainWidget& window = shown.window;
        const QRect before = window.geometry();

        // Bottom-right corner outwards.
        QPoint corner = window.mapToGlobal(window.rect().bottomRight());
        sendMouse(&window, QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton);
        QCOMPARE(window.cursor().shape(), Qt::SizeFDiagCursor);
        sendMouse(&window, QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
        sendMouse(&window, QEvent::MouseMove, corner + QPoint(100, 50), Qt::NoButton, Qt::LeftButton);
        sendMouse(&window, QEvent::MouseButtonRelease, corner + QPoint(100, 50), Qt::LeftButton, Qt::NoButton);
        // The new size runs from the top-left corner to the cursor.
        const QPoint released = corner + QPoint(100, 50);
        // With left 60 and width 800, the corner is at x 859 and the release at 959, so the new
        // width is 959 - 60 = 899: 99 px wider, not 100.
        QCOMPARE(window.geometry(),
                 QRect(before.topLeft(), QSize(released.x() - before.left(), released.y() - before.top())));
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
        // The release let the corner go.
        const QRect resized = window.geometry();
        // The same geometry after a pull shows the corner was let go on release.
        QCOMPARE(pullFromTheMiddle(&window), resized);

        // Top edge far down: the top stops so the window keeps its minimum height.
        const QRect grown = window.geometry();
        // y 1 is inside the top border band, giving the vertical cursor.
        const QPoint top = window.mapToGlobal(QPoint(window.width() / 2, 1));
        sendMouse(&window, QEvent::MouseMove, top, Qt::NoButton, Qt::NoButton);
        QCOMPARE(window.cursor().shape(), Qt::SizeVerCursor);
        sendMouse(&window, QEvent::MouseButtonPress, top, Qt::LeftButton, Qt::LeftButton);
        sendMouse(&window, QEvent::MouseMove, top + QPoint(0, 40), Qt::NoButton, Qt::LeftButton);
        // The top follows the cursor 40 px down while the bottom stays, so the height shrinks by
        // 40.
        QCOMPARE(window.geometry().top(), top.y() + 40);
        QCOMPARE(window.geometry().bottom(), grown.bottom());
        // 2000 px down is past the minimum height; the top must stop there rather than cross the
        // bottom.
        sendMouse(&window, QEvent::MouseMove, top + QPoint(0, 2000), Qt::NoButton, Qt::LeftButton);
        sendMouse(&window, QEvent::MouseButtonRelease, top + QPoint(0, 2000), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(window.geometry().bottom(), grown.bottom());
        QVERIFY(window.height() >= window.minimumHeight());
    }

    // The frame takes its colours from the theme the data manager holds;
    // a background-image theme shows its pictures behind the title and pages.
    void themeRestylesTheFrame_data()
    {
        // Rows with a background image leave the title colour invalid, since their title is
        // checked against its picture instead.
        QTest::addColumn<int>("theme");
        QTest::addColumn<bool>("backgroundImage");
        QTest::addColumn<QColor>("title");
        QTest::addColumn<QColor>("border");
        QTest::newRow("black") << 0 << false << QColor(34, 34, 58) << QColor(52, 52, 86);
        QTest::newRow("light") << 1 << false << QColor(240, 240, 240) << QColor(200, 200, 200);
        QTest::newRow("pink") << 3 << false << QColor(255, 235, 247) << QColor(240, 190, 222);
        QTest::newRow("blue with image") << 2 << true << QColor() << QColor(52, 86, 170);
        QTest::newRow("other with image") << 4 << true << QColor() << QColor(52, 52, 86);
    }
    void themeRestylesTheFrame()
    {
        QFETCH(int, theme);
        QFETCH(bool, backgroundImage);
        QFETCH(QColor, title);
        QFETCH(QColor, border);
        DDataManager* data = DDataManager::getInstance();
        // Set before the theme scope and the window, so both see the picture mode from the start.
        data->setBgImageIsUsing(backgroundImage);
        const ThemeUnderTest::Scope inUse(theme);
        ShownWindow shown;
        DMainWidget& window = shown.window;
        QVERIFY(QMetaObject::invokeMethod(&window, "onChangAppTheme", Q_ARG(int, theme)));
        auto* titleBar = window.findChild<QFrame*>(QStringLiteral("frame_Title"));
        const QColor titleDrawn = RenderedLook::background(titleBar);
        // Row 0 in the middle of the top edge is taken as the border's colour.
        const QColor borderDrawn = RenderedLook::pixel(&window, QPoint(window.width() / 2, 0));
        // Reset before any comparison, because a failing QCOMPARE returns at once and would leave
        // picture mode on for later tests.
        data->setBgImageIsUsing(false);
        QCOMPARE(borderDrawn, border);
        if (!backgroundImage) {
            QCOMPARE(titleDrawn, title);
            return;
        }
        // The pictures are drawn, stretched over their frames.
        const QString folder = DDataManager::applicationDirPath() + QStringLiteral("/images/");
        const QString name = QStringList{"Black", "Light", "Blue", "Pink", "Other"}.at(theme);
        const QImage titlePicture(folder + QStringLiteral("bgImageTitle_%1.png").arg(name));
        QVERIFY(!titlePicture.isNull());
        // Scaled to the title's size, ignoring aspect, to match a picture stretched over its
        // frame.
        const QImage shrunk = titlePicture.scaled(titleBar->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The probe sits in the middle, 2 px above the bottom, inside the picture.
        const QPoint probe(titleBar->width() / 2, titleBar->height() - 2);
        const QColor expected = shrunk.pixelColor(probe);
        const QColor drawn = RenderedLook::pixel(titleBar, probe);
        // The summed channel difference must stay under 40, which allows for a different smoothing
        // of the stretched picture.
        QVERIFY2(qAbs(drawn.red() - expected.red()) + qAbs(drawn.green() - expected.green())
                         + qAbs(drawn.blue() - expected.blue())
                     < 40,
                 qPrintable(drawn.name() + " " + expected.name()));
    }

    // The names in the title bar read on it in every theme.
    void titleTextsReadable_data()
    {
        ThemeUnderTest::addEveryThemeRow();
    }
    void titleTextsReadable()
    {
        QFETCH(int, theme);
        const ThemeUnderTest::Scope inUse(theme);
        ShownWindow shown;
        DMainWidget& window = shown.window;
        QVERIFY(QMetaObject::invokeMethod(&window, "onChangAppTheme", Q_ARG(int, theme)));
        QMetaObject::invokeMethod(&window, "onReturnHidLikeName", Q_ARG(QString, "OV68M"), Q_ARG(QString, "Pulse"));
        const QColor bar = RenderedLook::background(window.findChild<QFrame*>(QStringLiteral("frame_Title")));
        for (const char* name : {"label_AppName", "label_ProductName", "label_DeviceName"}) {
            auto* label = window.findChild<QLabel*>(QLatin1String(name));
            // Each label's drawn text colour is measured against the bar's drawn background.
            const double ratio = ContrastRatio::contrast(RenderedLook::text(label), bar);
            QVERIFY2(ratio >= ContrastRatio::kText, qPrintable(QStringLiteral("%1: %2").arg(name).arg(ratio)));
        }
    }

    // The toolbar and title-bar icons are drawn in the theme's text colour at
    // rest and in its accent when selected, on every theme.
    void iconsTakeTheThemeColours_data()
    {
        ThemeUnderTest::addEveryThemeRow();
    }
    void iconsTakeTheThemeColours()
    {
        QFETCH(int, theme);
        DMainWidget window;
        DDataManager* data = DDataManager::getInstance();
        // The theme's colours are captured before loadTheme(0) restores the default for later
        // tests.
        data->loadTheme(theme);
        const themeColorData colours = data->themeColors();
        QVERIFY(QMetaObject::invokeMethod(&window, "onChangAppTheme", Q_ARG(int, theme)));
        data->loadTheme(0);

        // True when the sheet names a tinted copy of the icon (not the
        // drawing itself), and every pixel of it that is more than half
        // covered has the colour (to rounding).
        auto drawnIn = [](const QString& sheet, const QString& icon, const QColor& colour) {
            // Captures the whole path inside url("..."), which must end in the icon's name.
            const QRegularExpression url(QStringLiteral("url\\(\"([^\"]*/") + icon + QStringLiteral(")\"\\)"));
            const QRegularExpressionMatch m = url.match(sheet);
            // A path under :/images/ is the drawing itself, not a tinted copy, so it fails.
            if (!m.hasMatch() || m.captured(1).startsWith(QLatin1String(":/images/")))
                return false;
            // Converted so every pixel carries its alpha, which the coverage test reads.
            const QImage image = QImage(m.captured(1)).convertToFormat(QImage::Format_ARGB32);
            int covered = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    // Pixels under half covered are edges blended with transparency and are
                    // skipped.
                    if (pixel.alpha() < 128)
                        continue;
                    ++covered;
                    // Each channel may differ by 2: a pixel of (200, 200, 200) matches (198, 202,
                    // 200) but not (197, 200, 200).
                    if (qAbs(pixel.red() - colour.red()) > 2 || qAbs(pixel.green() - colour.green()) > 2
                        || qAbs(pixel.blue() - colour.blue()) > 2)
                        return false;
                }
            }
            // An image with no covered pixel fails, since it shows no colour at all.
            return covered > 0;
        };
        // Dialogs, menus and pop-ups without sheets of their own take the
        // theme's palette.
        QCOMPARE(QApplication::palette().color(QPalette::Window), DThemeColor::fromText(colours.settingsBgColor));
        QCOMPARE(QApplication::palette().color(QPalette::Text), DThemeColor::fromText(colours.textDefaultColor));
        const QColor rest = DThemeColor::fromText(colours.textDefaultColor);
        const QColor accent = DThemeColor::fromText(colours.textCheckedColor);
        // The device page's buttons take their pictures from the application sheet.
        const QString toolbar = qApp->styleSheet();
        QVERIFY2(drawnIn(toolbar, QStringLiteral("customMadeDef.png"), rest), qPrintable(toolbar));
        QVERIFY2(drawnIn(toolbar, QStringLiteral("customMadeSel.png"), accent), qPrintable(toolbar));
        const QString close = qApp->styleSheet();
        QVERIFY2(drawnIn(close, QStringLiteral("mainpage/closeWindowDef.png"), rest), qPrintable(close));
        QVERIFY2(drawnIn(close, QStringLiteral("mainpage/closeWindowSel.png"), accent), qPrintable(close));
    }

    void maximisedWindowNeitherDragsNorResizes()
    {
        ShownWindow shown;
        DMainWidget& window = shown.window;
        auto* max = window.findChild<QPushButton*>(QStringLiteral("pushButton_Max"));
        // The button's look before maximising, taken as the reference for its normal state.
        const QImage normalLook = max->grab().toImage();
        QTest::mouseClick(max, Qt::LeftButton);
        QTRY_VERIFY(window.isMaximized());
        // The button offers the way back.
        QTRY_VERIFY(max->grab().toImage() != normalLook);
        // A short wait lets the maximised geometry settle before it is read.
        QTest::qWait(50);
        const QRect maximised = window.geometry();

        auto* title = window.findChild<QFrame*>(QStringLiteral("frame_HidLikeName"));
        const QPoint start = title->mapToGlobal(title->rect().center());
        sendMouse(&window, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        sendMouse(&window, QEvent::MouseMove, start + QPoint(50, 50), Qt::NoButton, Qt::LeftButton);
        sendMouse(&window, QEvent::MouseButtonRelease, start + QPoint(50, 50), Qt::LeftButton, Qt::NoButton);
        // Dragging the title of a maximised window leaves its geometry as it was.
        QCOMPARE(window.geometry(), maximised);

        QTest::mouseClick(max, Qt::LeftButton);
        QTRY_VERIFY(!window.isMaximized());
        // The pointer is moved off the button so hover does not change its look before the
        // comparison.
        QTest::mouseMove(&window, window.rect().center());
        QTRY_COMPARE(max->grab().toImage(), normalLook);

        // However the window got maximized, the button follows.
        window.showMaximized();
        QTRY_VERIFY(window.isMaximized());
        QTRY_VERIFY(max->grab().toImage() != normalLook);
        window.showNormal();
        QTRY_COMPARE(max->grab().toImage(), normalLook);
    }
};

ORVANE_TEST_MAIN(tst_DMainWidget)
#include "tst_dmainwidget.moc"
