// The live preview on a real X server: a simulated keyboard with a side
// light, Wave on the keys and the side bar, two screenshots a second apart
// kept in the build tree for a person to look at.
#include "support/ApplicationSetUp.h"
#include "support/DevicePageProbe.h"
#include "support/LightSettings.h"
#include "support/LoadedDevicePage.h"
#include "support/SimulatorHarness.h"
#include "support/TestMain.h"

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"

#include <QScreen>

#include <memory>

static const bool kNoGlIntegration = qputenv("QT_XCB_GL_INTEGRATION", "none");

namespace {

constexpr int kLoadTimeoutMs = 20000;
constexpr int kLightsPage = 1;

// The screen under each widget's centre.
QVector<QRgb> pixelsUnder(const QImage& shot, const QWidget& window, const QList<QWidget*>& widgets)
{
    QVector<QRgb> pixels;
    for (const QWidget* widget : widgets)
        pixels.append(shot.pixel(widget->mapTo(&window, widget->rect().center())));
    return pixels;
}

} // namespace

class tst_lightPreviewScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareApplicationTest();
        QVERIFY(linkProgramPictures());
    }

    void waveMovesOverKeysAndSideBar()
    {
        SimulatorHarness sim;
        QVERIFY(sim.plug("OV68M"));
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        page->resize(1104, 600);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        page->onCurIndexChangedMainPage(kLightsPage);
        const lightDealMain* engine = DevicePageProbe(*page).lightingEngine();
        const auto visible = [](const auto& widgets) {
            QList<QWidget*> shown;
            for (QWidget* widget : widgets)
                if (widget && widget->isVisible())
                    shown.append(widget);
            return shown;
        };
        QList<QWidget*> caps;
        for (const auto& row : engine->keyCapGrid())
            caps += visible(row);
        QVERIFY(!caps.isEmpty());
        // The side bar shows once the keyboard has told its side effects,
        // which may come after the keys' list.
        QTRY_VERIFY_WITH_TIMEOUT(!visible(engine->sideLightButtons()).isEmpty(), kLoadTimeoutMs);
        const QList<QWidget*> segments = visible(engine->sideLightButtons());

        DLightsConfigPage* lights = DevicePageProbe(*page).lightsConfigPage();
        emit lights->sigSelectCurrentLightTypeIndex_KB(2, fastestWaveSetting(0));
        emit lights->sigSelectCurrentLightTypeIndex_Side(2, fastestWaveSetting(1));
        QTest::qWait(500);

        const QString dir = QStringLiteral(ORVANE_TEST_BIN_DIR "/../screenshots");
        QDir().mkpath(dir);
        const auto grab = [&page] { return page->screen()->grabWindow(page->winId()).toImage(); };
        const QImage first = grab();
        QVERIFY(first.save(dir + QStringLiteral("/light-preview-wave-1.png")));
        // The wave moves on with the preview's frames; on a busy machine
        // they come later, so the picture is looked at until both moved.
        QImage second;
        const auto bothMoved = [&] {
            second = grab();
            return pixelsUnder(first, *page, caps) != pixelsUnder(second, *page, caps)
                   && pixelsUnder(first, *page, segments) != pixelsUnder(second, *page, segments);
        };
        QTRY_VERIFY_WITH_TIMEOUT(bothMoved(), kLoadTimeoutMs);
        QVERIFY(second.save(dir + QStringLiteral("/light-preview-wave-2.png")));
    }
};

ORVANE_TEST_MAIN(tst_lightPreviewScreen)
#include "tst_lightPreviewScreen.moc"
