/*
 * Drives the lighting page of a simulated keyboard's device page on a live X display, once for
 * each theme and language row, then checks that labels fit and saves screenshots. Each test
 * installs a translator, loads a theme, plugs an "OV68M" through SimulatorHarness, shows the
 * device page and presses its buttons by object name. It grabs the screen while the page is in
 * each state. The translator and theme are undone before the images are saved. A third test checks
 * that a press on SVColorArea reports the same colour that the screen shows under the pointer.
 */
#include "support/ApplicationSetUp.h"
#include "support/CustomSchemeRows.h"
#include "support/DevicePageProbe.h"
#include "support/LightsPageWatch.h"
#include "support/LoadedDevicePage.h"
#include "support/SimulatorHarness.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "sdk/include/orvanesdk_xml.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/lightsConfig/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lightsConfig/SVColorArea.h"
#include "ui/widgets/ArrowWidget.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>

#include <memory>

// No GL integration: the page needs none, and the GLX plug-in is unloaded
// before exit with an allocation LeakSanitizer can no longer attribute.
static const bool kNoGlIntegration = qputenv("QT_XCB_GL_INTEGRATION", "none");

// The lighting page on a real X server, hosted by the device page of a
// simulated keyboard with side light: the keys' Wave and the side part, in a
// dark and a light theme and in three languages. Every text must fit its
// widget; the screenshots stay in the build tree for a person to look at.
// The colour pick reads the screen here, not the picker's own drawing.
class tst_lightingPageScreen : public QObject
{
    Q_OBJECT

private:
    // Labels that wrap are measured with a word-wrapped bounding rect inside their contents width
    // and compared against the height. Other labels are measured by horizontal advance against the
    // width. The failure message gives the object name followed by the text.
    static void checkTextsFit(QWidget* page)
    {
        for (QLabel* label : page->findChildren<QLabel*>()) {
            // Hidden labels and labels with empty text are skipped, so placeholders that are never
            // shown cannot fail the check.
            if (!label->isVisibleTo(page) || label->text().isEmpty())
                continue;
            // A wrapping label fits when its lines fit its height.
            if (label->wordWrap())
                QVERIFY2(label->fontMetrics()
                                 .boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text())
                                 .height()
                             <= label->contentsRect().height(),
                         qPrintable(label->objectName() + QLatin1Char(' ') + label->text()));
            else
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                         qPrintable(label->objectName() + QLatin1Char(' ') + label->text()));
        }
    }

    // The device page in the current language and theme, on screen.
    static std::unique_ptr<DDevicePage> shownDevicePage()
    {
        // Returns nullptr when loading fails, so the caller's QVERIFY(page) fails cleanly instead
        // of dereferencing null.
        std::unique_ptr<DDevicePage> page = loadedDevicePage();
        if (!page)
            return nullptr;
        // The caller must install the translator and load the theme before calling this, because
        // the page picks up both here, before it is shown.
        page->retranslate();
        page->setTheme();
        page->resize(1280, 960);
        page->show();
        // Gives nullptr if the window is not exposed before qWaitForWindowExposed times out.
        return QTest::qWaitForWindowExposed(page.get()) ? std::move(page) : nullptr;
    }

private slots:
    void initTestCase()
    {
        prepareApplicationTest();
        QVERIFY(linkProgramPictures());
    }

    // Supplies the int "theme" and QString "language" columns that the test fetches.
    void pageOnScreen_data() { addThemeAndLanguageRows(); }

    void pageOnScreen()
    {
        QFETCH(int, theme);
        QFETCH(QString, language);
        QTranslator translator;
        // The translator is a local, so it is removed from the application before the function
        // returns.
        QVERIFY(installTranslation(translator, language));
        DDataManager* data = DDataManager::getInstance();
        data->loadTheme(theme);

        SimulatorHarness sim;
        auto keyboard = sim.plug("OV68M");
        std::unique_ptr<DDevicePage> page = shownDevicePage();
        QVERIFY(page);
        // The profile file is edited before the lights tab is opened, and the check below then
        // expects Wave to be checked.
        COrvaneXML_ModifyProFileMouseLightUsingIndex(page->profilePath(), QByteArray::number(page->profileIndex()), 0,
                                                     2);
        page->findChild<QToolButton*>(QStringLiteral("toolButton_LightConfig"))->click();
        DLightsConfigPage* lights = DevicePageProbe(*page).lightsConfigPage();
        // A fixed settle time, so that the check state and the grab reflect the finished page.
        QTest::qWait(400);
        QVERIFY(lights->findChild<QToolButton*>(QStringLiteral("toolButton_Wave"))->isChecked());
        checkTextsFit(lights);
        // grabWindow reads what the X server shows, not what the widget would render offscreen.
        const QImage keys = page->screen()->grabWindow(page->winId()).toImage();

        // An effect's name in its bubble above the button, in full.
        QVERIFY(waitUntilLightsPageWatches(*lights));
        auto* speedRespond = lights->findChild<QToolButton*>(QStringLiteral("toolButton_SpeedRespond"));
        QEvent enter(QEvent::Enter);
        // The Enter event is sent directly, so the real pointer never moves. The bubble has to
        // appear as a top-level ArrowWidget.
        QApplication::sendEvent(speedRespond, &enter);
        QTest::qWait(200);
        // The grab starts 80 px left of and 110 px above the button's origin and is 320×140, so it
        // covers the space above the button.
        const QRect around(speedRespond->mapToGlobal(QPoint(-80, -110)), QSize(320, 140));
        const QImage bubbleShot
            = page->screen()->grabWindow(0, around.x(), around.y(), around.width(), around.height()).toImage();
        bool bubbleShown = false;
        // Every visible top-level ArrowWidget is checked, and at least one has to be found.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* bubble = qobject_cast<ArrowWidget*>(top);
            if (!bubble || !bubble->isVisible())
                continue;
            bubbleShown = true;
            checkTextsFit(bubble);
        }
        QVERIFY(bubbleShown);
        QEvent leave(QEvent::Leave);
        // Leave hides the bubble so that it stays out of the side-light screenshot.
        QApplication::sendEvent(speedRespond, &leave);

        // Switches the target to the side part first. The Side Breath click then has to bring up
        // page_SideLightMode in the stacked widget.
        lights->findChild<QToolButton*>(QStringLiteral("toolButton_LightSelectTypeChanged"))->click();
        lights->findChild<QToolButton*>(QStringLiteral("toolButton_SideBreath"))->click();
        QTest::qWait(300);
        QCOMPARE(lights->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentWidget()->objectName(),
                 QStringLiteral("page_SideLightMode"));
        checkTextsFit(lights);
        const QImage side = page->screen()->grabWindow(page->winId()).toImage();

        // Undone before any save, so that a failing QVERIFY on a save still leaves the next row on
        // theme 0 without this translator.
        QCoreApplication::removeTranslator(&translator);
        data->loadTheme(0);
        // Sits beside the test binary directory and is made by mkpath when missing. For example,
        // theme 1 with language "fr" gives lighting-keys-1-fr.png.
        const QString dir = QStringLiteral(ORVANE_TEST_BIN_DIR "/../screenshots");
        QDir().mkpath(dir);
        QVERIFY(keys.save(dir + QStringLiteral("/lighting-keys-%1-%2.png").arg(theme).arg(language)));
        QVERIFY(bubbleShot.save(dir + QStringLiteral("/lighting-tip-%1-%2.png").arg(theme).arg(language)));
        QVERIFY(side.save(dir + QStringLiteral("/lighting-side-%1-%2.png").arg(theme).arg(language)));
    }

    void customSchemesOnScreen_data() { addThemeAndLanguageRows(); }

    // The Custom effect with its list of schemes, one of them renamed in its
    // row, and keys painted with a colour.
    void customSchemesOnScreen()
    {
        QFETCH(int, theme);
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(installTranslation(translator, language));
        DDataManager* data = DDataManager::getInstance();
        data->loadTheme(theme);

        SimulatorHarness sim;
        auto keyboard = sim.plug("OV68M");
        std::unique_ptr<DDevicePage> page = shownDevicePage();
        QVERIFY(page);
        page->findChild<QToolButton*>(QStringLiteral("toolButton_LightConfig"))->click();
        DLightsConfigPage* lights = DevicePageProbe(*page).lightsConfigPage();
        lights->findChild<QToolButton*>(QStringLiteral("toolButton_CustomLed"))->click();
        QTest::qWait(300);
        // Row index 1 is used below, so at least two scheme rows are needed.
        QVERIFY(CustomSchemeRows::rows(*lights).size() > 1);
        DCustomLightListItem* row = CustomSchemeRows::rows(*lights).at(1);
        // A double-click at the row's centre starts the rename. The screen is grabbed in that
        // state, and the rename is then cancelled.
        QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
        QTest::qWait(100);
        const QImage renaming = page->screen()->grabWindow(page->winId()).toImage();
        row->findChild<QPushButton*>(QStringLiteral("pushButton_Cancel"))->click();
        // Selects the keys whose area falls between (0,0) and (400,120) on the keyboard picture.
        DevicePageProbe(*page).picture()->selectKeysInRect(0, 0, 400, 120);
        // Zero-initialised, so every other field stays 0. Emitting the page's own signal stands in
        // for the user choosing this colour for index 0.
        colorInfoData picked{};
        picked.topGreen = 200;
        picked.topBlue = 255;
        emit lights->sigLightConfigHaveChanged_Custom(0, picked);
        QTest::qWait(400);
        checkTextsFit(lights);
        const QImage custom = page->screen()->grabWindow(page->winId()).toImage();

        QCoreApplication::removeTranslator(&translator);
        data->loadTheme(0);
        const QString dir = QStringLiteral(ORVANE_TEST_BIN_DIR "/../screenshots");
        QDir().mkpath(dir);
        QVERIFY(custom.save(dir + QStringLiteral("/lighting-custom-%1-%2.png").arg(theme).arg(language)));
        QVERIFY(renaming.save(dir + QStringLiteral("/lighting-rename-%1-%2.png").arg(theme).arg(language)));
    }

    // A press in the disc reports the screen's pixel under the pointer,
    // which is the disc's colour there.
    void pickReadsTheScreen_data()
    {
        QTest::addColumn<QPoint>("point");
        // Points in the picker's local coordinates, each expected to lie on the disc.
        QTest::newRow("upper left") << QPoint(40, 38);
        QTest::newRow("right") << QPoint(92, 62);
        QTest::newRow("below") << QPoint(58, 95);
    }
    void pickReadsTheScreen()
    {
        QFETCH(QPoint, point);
        SVColorArea picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QTest::qWait(100);
        const QPoint global = picker.mapToGlobal(point);
        // A single pixel of the root window at the global point.
        const QColor onScreen = picker.screen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
        const QColor drawn = picker.grab().toImage().pixelColor(point);
        // Makes sure the on-screen picker matches its own rendering and is not covered, so the
        // press below reads the disc.
        QCOMPARE(onScreen.rgb(), drawn.rgb());
        QSignalSpy picked(&picker, &SVColorArea::sigGetRGB);
        QSignalSpy text(&picker, &SVColorArea::sigGetHexRGB);
        QCursor::setPos(global);
        // The real cursor has to reach the point before the press, because the pick reads the
        // pixel under the pointer.
        QTRY_COMPARE(QCursor::pos(), global);
        QTest::mousePress(&picker, Qt::LeftButton, {}, point);
        // Exactly one sigGetRGB is expected, carrying red, green and blue as ints.
        QCOMPARE(picked.count(), 1);
        QCOMPARE(QColor(picked.first().at(0).toInt(), picked.first().at(1).toInt(), picked.first().at(2).toInt()),
                 QColor(onScreen.rgb()));
        // The text is QColor::name in upper case, for example "#C8FF00".
        QCOMPARE(text.first().at(0).toString(), onScreen.name().toUpper());
        QTest::mouseRelease(&picker, Qt::LeftButton, {}, point);
    }
};

ORVANE_TEST_MAIN(tst_lightingPageScreen)
#include "tst_lightingPageScreen.moc"
