// What a theme draws is in that theme's colours: in the blue and pink
// themes, whose accents are no orange, no part of the trigger page's Rapid
// Trigger sliders nor the upgrade window's title logo is orange (the dark
// theme's accent, which the shared pictures once carried).
#include "support/ApplicationSetUp.h"
#include "support/TestMain.h"
#include "support/ThemeUnderTest.h"

#include "app/DDataManager.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/mainwidget/devicePage/triggerSetting/DTriggerSettingPage.h"

#include <QCheckBox>
#include <QFrame>
#include <QSlider>

#include <algorithm>
#include <cstdlib>

namespace {

// Orange as the eye sees it: a strong hue between red and yellow.
bool isOrange(const QColor& colour)
{
    const QColor hsv = colour.toHsv();
    return hsv.hue() >= 15 && hsv.hue() <= 45 && hsv.saturation() >= 128 && hsv.value() >= 128;
}

int orangePixels(const QImage& image)
{
    int found = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            found += seen.alpha() > 128 && isOrange(seen);
        }
    }
    return found;
}

} // namespace

class tst_themeOwnColours : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplicationTest(); }

    void noOrangeWhereTheThemeHasNone_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("blue") << 2;
        QTest::newRow("pink") << 3;
    }
    void noOrangeWhereTheThemeHasNone()
    {
        QFETCH(int, theme);
        const ThemeUnderTest::Scope inUse(theme);
        // The test's own measure sees the dark theme's accent as orange.
        QVERIFY(isOrange(QColor(255, 143, 31)));
        QVERIFY(!isOrange(DDataManager::getInstance()->themeRoles().color(DThemeRoles::AccentText)));

        DTriggerSettingPage page;
        page.resize(1096, 251);
        page.setTheme();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* quickTrigger = page.findChild<QCheckBox*>(QStringLiteral("checkBox_QuickTrigger"));
        QTest::mouseClick(quickTrigger, Qt::LeftButton, Qt::NoModifier, QPoint(6, quickTrigger->height() / 2));
        auto* slider = page.findChild<QSlider*>(QStringLiteral("horizontalSlider_PressReleaseJourney"));
        QVERIFY(slider->isVisible());
        slider->setValue(slider->maximum() / 2);
        QCOMPARE(orangePixels(slider->grab().toImage()), 0);

        QWidget host;
        host.resize(900, 700);
        host.show();
        auto* window = new DUpdateFirmwareDia(&host);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWidget* logo = window->findChild<QFrame*>(QStringLiteral("frame_LogoSet"));
        const QImage drawn = logo->grab().toImage();
        QCOMPARE(orangePixels(drawn), 0);
        // And a logo is drawn there: a strong colour near the theme's own.
        const QColor accent = DDataManager::getInstance()->themeRoles().color(DThemeRoles::Accent).toHsv();
        int nearAccent = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor seen = drawn.pixelColor(x, y).toHsv();
                const int apart = std::abs(seen.hue() - accent.hue());
                nearAccent += seen.saturation() >= 128 && std::min(apart, 360 - apart) <= 40;
            }
        }
        QVERIFY2(nearAccent > drawn.width() * drawn.height() / 4, qPrintable(QString::number(nearAccent)));
        window->close();
    }
};

ORVANE_TEST_MAIN(tst_themeOwnColours)
#include "tst_themeOwnColours.moc"
