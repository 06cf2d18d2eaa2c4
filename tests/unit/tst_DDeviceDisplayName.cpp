/*
 * Checks how DDeviceDisplayName turns a product name and a display name into the two parts a title
 * shows side by side, and into the single name of a list row. Each data row gives both inputs and
 * the three expected results. The one test function compares the fields returned by parts() and
 * the string returned by of() against that row.
 */
#include "support/TestMain.h"

#include "devices/DDeviceDisplayName.h"

class tst_DDeviceDisplayName : public QObject
{
    Q_OBJECT

private slots:
    // The rows cover overlap in both directions, a duplicate that differs only in case, either
    // input missing, surrounding spaces, and both inputs empty. When one text contains the other,
    // only the longer text keeps its part and the other part is empty. On a case-insensitive tie,
    // the product part wins.
    void name_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("like");
        // What a title shows side by side, and the one line of a list row.
        QTest::addColumn<QString>("productShown");
        QTest::addColumn<QString>("likeShown");
        QTest::addColumn<QString>("name");
        // The product contains the display name, so the display part empties and the row name is
        // just the product.
        QTest::newRow("product name holds the display name") << "Orvane Swift 68 HE"
                                                             << "Swift 68 HE"
                                                             << "Orvane Swift 68 HE"
                                                             << ""
                                                             << "Orvane Swift 68 HE";
        QTest::newRow("the same name twice") << "Swift 68 HE"
                                             << "swift 68 he"
                                             << "Swift 68 HE"
                                             << ""
                                             << "Swift 68 HE";
        // Neither text contains the other, so both parts stay and the row name joins them, product
        // first, with one space between.
        QTest::newRow("maker and display name") << "Orvane"
                                                << "Swift 68 HE"
                                                << "Orvane"
                                                << "Swift 68 HE"
                                                << "Orvane Swift 68 HE";
        // Here the longer text is the display name, so the product part empties instead.
        QTest::newRow("display name holds the product name") << "Swift"
                                                             << "Orvane Swift 68 HE"
                                                             << ""
                                                             << "Orvane Swift 68 HE"
                                                             << "Orvane Swift 68 HE";
        QTest::newRow("no display name") << "Orvane Swift 68 HE"
                                         << ""
                                         << "Orvane Swift 68 HE"
                                         << ""
                                         << "Orvane Swift 68 HE";
        QTest::newRow("no product name") << ""
                                         << "Swift 68 HE"
                                         << ""
                                         << "Swift 68 HE"
                                         << "Swift 68 HE";
        // Both texts are trimmed before the comparison and the join, so the joined name has no
        // doubled or edge spaces.
        QTest::newRow("spaces around") << " Orvane "
                                       << " Swift 68 HE"
                                       << "Orvane"
                                       << "Swift 68 HE"
                                       << "Orvane Swift 68 HE";
        // Two empty inputs give empty parts and an empty name, with no lone space left over from
        // joining.
        QTest::newRow("neither") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "";
    }
    void name()
    {
        QFETCH(QString, product);
        QFETCH(QString, like);
        QFETCH(QString, productShown);
        QFETCH(QString, likeShown);
        QFETCH(QString, name);
        // parts() and of() are checked on the same inputs, so a row fails if the list name and the
        // title's parts disagree.
        const DDeviceDisplayName::Parts parts = DDeviceDisplayName::parts(product, like);
        QCOMPARE(parts.product, productShown);
        QCOMPARE(parts.like, likeShown);
        QCOMPARE(DDeviceDisplayName::of(product, like), name);
    }
};

// The shared test-main macro builds the runner for this class. The moc include below is needed
// because a Q_OBJECT class is declared inside this .cpp.
ORVANE_TEST_MAIN(tst_DDeviceDisplayName)
#include "tst_DDeviceDisplayName.moc"
