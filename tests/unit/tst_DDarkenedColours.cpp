// The lighting engine's darkening by the brightness gives what
// QColor::darker gives (nothing at full brightness), to the last bit of every
// channel, whether the result was kept from before or made now, for colours
// and factors that share a place among the kept ones, and for colours that
// only read like a kept one.
#include "support/TestMain.h"

#include "ui/mainwidget/devicePage/lightDeal/DDarkenedColours.h"

#include <QRgba64>

#include <vector>

namespace {

// The darkening factors the brightness levels give (100: full brightness),
// and two that are no darkening at all.
const int kFactors[] = {100, 122, 140, 166, 188, 260, 420, 50, 0};

// Same colour in every respect darker() could set: spec and 16-bit channels.
bool identical(const QColor& a, const QColor& b)
{
    return a == b && a.spec() == b.spec() && a.rgba64() == b.rgba64();
}

} // namespace

Q_DECLARE_METATYPE(std::vector<QColor>)
Q_DECLARE_METATYPE(std::vector<int>)

class tst_DDarkenedColours : public QObject
{
    Q_OBJECT

private slots:
    // Far more colours and factors than are kept at once, taken twice in
    // different orders, and a few colours by every factor a brightness
    // could give, so that the same colour darkened otherwise, or another
    // colour, was kept where one is looked for: every answer, kept or new,
    // is darker()'s.
    void givesWhatDarkerGives_data()
    {
        QTest::addColumn<std::vector<QColor>>("colours");
        QTest::addColumn<std::vector<int>>("factors");
        std::vector<QColor> lattice;
        for (int red = 0; red < 256; red += 51) {
            for (int green = 0; green < 256; green += 17) {
                for (int blue = 0; blue < 256; blue += 85) {
                    for (int alpha : {0, 180, 250, 255})
                        lattice.emplace_back(red, green, blue, alpha);
                }
            }
        }
        QTest::newRow("many colours, the brightness levels' factors")
            << lattice << std::vector<int>(std::begin(kFactors), std::end(kFactors));
        std::vector<int> everyFactor;
        for (int factor = 101; factor <= 1000; ++factor)
            everyFactor.push_back(factor);
        QTest::newRow("a few colours, every factor")
            << std::vector<QColor>{QColor(255, 0, 0, 180), QColor(12, 200, 99, 180), QColor(0, 0, 0, 255)}
            << everyFactor;
    }

    void givesWhatDarkerGives()
    {
        QFETCH(std::vector<QColor>, colours);
        QFETCH(std::vector<int>, factors);
        DDarkenedColours darkened;
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t i = 0; i < colours.size(); ++i) {
                const QColor& colour = colours[pass == 0 ? i : colours.size() - 1 - i];
                for (int factor : factors) {
                    const QColor got = darkened.darker(colour, factor);
                    // Asked again at once: the kept answer.
                    const QColor again = darkened.darker(colour, factor);
                    // At full brightness the colour stays as it is, not
                    // through HSV and back.
                    const QColor expected = factor == 100 ? colour : colour.darker(factor);
                    if (!identical(got, expected) || !identical(again, expected))
                        QFAIL(qPrintable(QStringLiteral("%1 by %2: %3, again %4, darker() %5")
                                             .arg(colour.name(QColor::HexArgb))
                                             .arg(factor)
                                             .arg(got.name(QColor::HexArgb), again.name(QColor::HexArgb),
                                                  expected.name(QColor::HexArgb))));
                }
            }
        }
    }

    // Colours that read as an 8-bit colour already kept, but are not one
    // (finer channels, another spec): each gets its own darkening.
    void coloursOnlyReadingAlikeAreDarkenedThemselves_data()
    {
        QTest::addColumn<QColor>("lookAlike");
        QTest::newRow("finer channels") << QColor::fromRgba64(
            qRgba64(200 * 257 + 90, 100 * 257 - 70, 50 * 257 + 60, 65535));
        QTest::newRow("HSV") << QColor(200, 100, 50).toHsv();
        QTest::newRow("HSL") << QColor(200, 100, 50).toHsl();
        QTest::newRow("CMYK") << QColor(200, 100, 50).toCmyk();
        QTest::newRow("invalid") << QColor();
    }

    void coloursOnlyReadingAlikeAreDarkenedThemselves()
    {
        QFETCH(QColor, lookAlike);
        constexpr int kFactor = 260;
        DDarkenedColours darkened;
        // The 8-bit colour they read as goes first and is kept.
        const QColor plain(qRed(lookAlike.rgba()), qGreen(lookAlike.rgba()), qBlue(lookAlike.rgba()),
                           qAlpha(lookAlike.rgba()));
        QVERIFY(identical(darkened.darker(plain, kFactor), plain.darker(kFactor)));
        QVERIFY(identical(darkened.darker(lookAlike, kFactor), lookAlike.darker(kFactor)));
        QVERIFY(identical(darkened.darker(plain, kFactor), plain.darker(kFactor)));
    }
};

ORVANE_TEST_MAIN(tst_DDarkenedColours)
#include "tst_DDarkenedColours.moc"
