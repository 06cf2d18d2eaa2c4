/*
 * Tests BatteryItem, a battery gauge: how setLevel picks the fill colour and width, when
 * setShowText takes effect, which pixels carry the outline and the fill, and whether the
 * percentage drawn over the bar can be read. BatteryPicture reads back the colour, fill width and
 * text state the item will paint. ThemeUnderTest::Scope sets the theme a row draws in.
 * ContrastRatio measures how far each drawn colour stands out from what lies behind it.
 */
#include "support/ApplicationSetUp.h"
#include "support/BatteryPicture.h"
#include "support/ContrastRatio.h"
#include "support/TestMain.h"
#include "support/ThemeUnderTest.h"

#include "app/DDataManager.h"
#include "ui/widgets/BatteryItem.h"

namespace {

// Reads from the theme in use at the moment of the call, so a test must set its theme before
// asking.
QColor role(DThemeRoles::Role role)
{
    return DDataManager::getInstance()->themeRoles().color(role);
}

} // namespace

class tst_BatteryItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplicationTest(); }

    // With text shown, levels up to 25 are red, 26 to 50 amber and above 50 green; with text off
    // every level is green. The fill width is level * 25 / 100, cut to a whole pixel and kept
    // within 0 to 25. For example 99 gives 24.75, so 24; 10 gives 2; 255 is held at 25 and -5 at
    // 0.
    void levels_data()
    {
        const int red = DThemeRoles::ErrorText, amber = DThemeRoles::WarningText, green = DThemeRoles::SuccessText;
        QTest::addColumn<bool>("showText");
        QTest::addColumn<int>("level");
        // Holds a DThemeRoles::Role as an int; it is cast back when compared.
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("fillWidth");
        QTest::newRow("empty") << true << 0 << red << 0;
        QTest::newRow("25 is still red") << true << 25 << red << 6;
        QTest::newRow("26 turns amber") << true << 26 << amber << 6;
        QTest::newRow("50 is still amber") << true << 50 << amber << 12;
        QTest::newRow("51 turns green") << true << 51 << green << 12;
        QTest::newRow("99 fills 24 pixels") << true << 99 << green << 24;
        QTest::newRow("full fills 25 pixels") << true << 100 << green << 25;
        QTest::newRow("negative counts green, nothing filled") << true << -5 << green << 0;
        QTest::newRow("over 100 stays inside the outline") << true << 255 << green << 25;
        QTest::newRow("text off, low level is green") << false << 10 << green << 2;
        QTest::newRow("text off, middle level is green") << false << 40 << green << 10;
    }
    void levels()
    {
        QFETCH(bool, showText);
        QFETCH(int, level);
        QFETCH(int, colour);
        QFETCH(int, fillWidth);
        BatteryItem battery;
        battery.resize(40, 20);
        battery.setShowText(showText);
        battery.setLevel(level);
        // The level reads back as given, even -5 or 255; only what is drawn is clamped.
        QCOMPARE(battery.level(), level);
        const BatteryPicture picture(battery);
        QCOMPARE(picture.fill, role(DThemeRoles::Role(colour)));
        QCOMPARE(picture.fillWidth, fillWidth);
        QCOMPARE(picture.showsText, showText);
    }

    // setShowText alone recolours nothing: level 10, set while text was on, stays red. The same
    // setLevel call run again then gives green.
    void showTextTakesEffectAtTheNextLevel()
    {
        BatteryItem battery;
        battery.resize(40, 20);
        battery.setLevel(10);
        battery.setShowText(false);
        QCOMPARE(BatteryPicture(battery).fill, role(DThemeRoles::ErrorText));
        battery.setLevel(10);
        QCOMPARE(BatteryPicture(battery).fill, role(DThemeRoles::SuccessText));
    }

    // Outline and fill in the theme's colours, each standing out from the
    // device page in every theme.
    void paintsOutlineAndFill_data() { ThemeUnderTest::addEveryThemeRow(); }
    void paintsOutlineAndFill()
    {
        QFETCH(int, theme);
        const ThemeUnderTest::Scope inUse(theme);
        BatteryItem battery;
        battery.resize(40, 20);
        // At level 60 in a 40-pixel-wide item the fill is 15 pixels, x = 2 to 16, so x = 16 is
        // filled and x = 20 is not.
        battery.setShowText(false);
        battery.setLevel(60);
        const QImage image = battery.grab().toImage();
        const QRgb outline = role(DThemeRoles::Text).rgb();
        const QRgb fill = role(DThemeRoles::SuccessText).rgb();
        // Outline pixels: column 0, columns 29 and 31 of the same row, and the top row.
        QCOMPARE(image.pixel(0, 7), outline);
        QCOMPARE(image.pixel(29, 7), outline);
        QCOMPARE(image.pixel(31, 7), outline);
        QCOMPARE(image.pixel(14, 0), outline);
        QCOMPARE(image.pixel(2, 7), fill);
        QCOMPARE(image.pixel(16, 7), fill);
        QVERIFY(image.pixel(20, 7) != fill);
        // Every colour the gauge can draw must also reach the large-text ratio against the device
        // panel behind it.
        const QColor panel = role(DThemeRoles::DevicePanel);
        for (DThemeRoles::Role part :
             {DThemeRoles::Text, DThemeRoles::ErrorText, DThemeRoles::WarningText, DThemeRoles::SuccessText})
            QVERIFY2(ContrastRatio::contrast(role(part), panel) >= ContrastRatio::kLarge, DThemeRoles::name(part));
    }

    // The percentage written over the bar reads on the bar's colour in
    // every theme, however far the bar reaches under it.
    void percentageReadsOnTheBar_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("level");
        // Four themes, numbered 0 to 3, each with a full bar and two partial ones.
        for (int theme = 0; theme < 4; ++theme) {
            for (int level : {100, 75, 60})
                QTest::addRow("theme %d, %d%%", theme, level) << theme << level;
        }
    }
    void percentageReadsOnTheBar()
    {
        QFETCH(int, theme);
        QFETCH(int, level);
        const ThemeUnderTest::Scope inUse(theme);
        BatteryItem battery;
        battery.resize(40, 20);
        battery.setLevel(level);
        const BatteryPicture picture(battery);
        QVERIFY(picture.showsText);
        const QImage image = battery.grab().toImage();
        // The bar's own rows above and below the text stay out of the search.
        double best = 1.0;
        // best starts at 1.0, the ratio of a colour with itself, and keeps the highest contrast of
        // any searched pixel against the bar's colour; one text pixel that passes is enough.
        // Columns run from 2 to 2 + fillWidth: for level 75 that is 2 to 20, one past the 18-pixel
        // fill.
        for (int y = 3; y < 13; ++y) {
            for (int x = 2; x <= 2 + picture.fillWidth; ++x)
                best = qMax(best, ContrastRatio::contrast(QColor::fromRgb(image.pixel(x, y)), picture.fill));
        }
        QVERIFY2(best >= ContrastRatio::kText, qPrintable(QString::number(best)));
    }
};

ORVANE_TEST_MAIN(tst_BatteryItem)
#include "tst_batteryitem.moc"
