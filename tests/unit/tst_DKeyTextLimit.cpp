/*
 * Checks that DKeyTextLimit::fit cuts over-long key text back from the cursor and returns the kept
 * text, the new cursor and whether anything was cut. Each row gives the input text and cursor and
 * the expected result. Every result must also pass DKeyTextLimit::fits.
 */
#include "support/TestMain.h"

#include "profiles/DKeyTextLimit.h"

// What the text of a key may hold: 5000 UTF-16 units and 5119 UTF-8 bytes;
// the excess of a typed or pasted piece is taken away back from the cursor,
// never half a character.
class tst_DKeyTextLimit : public QObject
{
    Q_OBJECT

private slots:
    void fit_data()
    {
        // A character outside the basic plane takes two UTF-16 units and four UTF-8 bytes.
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        // This character is one UTF-16 unit and three UTF-8 bytes. 1706 of them make 5118 bytes,
        // which fits, while 1707 make 5121, which is over 5119.
        const QString cjk = QString(QChar(0x5DE5));
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptCursor");
        QTest::addColumn<bool>("cut");
        QTest::newRow("5000 units") << QString(5000, 'a') << 5000 << QString(5000, 'a') << 5000 << false;
        QTest::newRow("one more at the end") << QString(5001, 'a') << 5001 << QString(5000, 'a') << 5000 << true;
        QTest::newRow("6000 pasted into nothing") << QString(6000, 'b') << 6000 << QString(5000, 'b') << 5000 << true;
        // 100 plus 4950 is 5050 units, 50 too many. They are removed from just before cursor 100,
        // leaving 50 'p' and the cursor at 50.
        QTest::newRow("100 pasted at the start of 4950")
            << QString(100, 'p') + QString(4950, 'a') << 100 << QString(50, 'p') + QString(4950, 'a') << 50 << true;
        // 4999 plus 2 is 5001 units. Removing one unit would split the pair, so the whole emoji
        // goes and the cursor falls to 4999.
        QTest::newRow("emoji counts two, not split")
            << QString(4999, 'a') + emoji << 5001 << QString(4999, 'a') << 4999 << true;
        QTest::newRow("emoji fits in two")
            << QString(4998, 'a') + emoji << 5000 << QString(4998, 'a') + emoji << 5000 << false;
        QTest::newRow("1706 CJK stay") << QString(1706, cjk[0]) << 1706 << QString(1706, cjk[0]) << 1706 << false;
        QTest::newRow("1707th CJK refused") << QString(1707, cjk[0]) << 1707 << QString(1706, cjk[0]) << 1706 << true;
        // The cursor at 0 still ends at 5000, and the excess is cut from the end of the text.
        QTest::newRow("put in whole, cursor at 0") << QString(5100, 'c') << 0 << QString(5000, 'c') << 5000 << true;
        // A reversed pair is two unpaired surrogates, and so is a lone half:
        // each is stored as one '?', and the count follows what is stored,
        // not three bytes per half.
        const QString reversed = QString(QChar(0xDE00)) + QChar(0xD83D);
        const QString lowHalf(QChar(0xDC00));
        // 1705 times 3 plus 4 is 5119 bytes, so the two one-byte halves overflow. Both are
        // removed, and the cursor goes from 1711 to 1709.
        QTest::newRow("reversed pair typed at the end")
            << QString(1705, cjk[0]) + "abcd" + reversed << 1711 << QString(1705, cjk[0]) + "abcd" << 1709 << true;
        QTest::newRow("unpaired halves typed at the end") << QString(1705, cjk[0]) + "abcd" + lowHalf + lowHalf << 1711
                                                          << QString(1705, cjk[0]) + "abcd" << 1709 << true;
        // 1700 CJK are 5100 bytes, leaving 19. Each "x" plus a reversed pair stores as 3 bytes, so
        // six groups and one more "x" fill exactly 19. The cursor is 1700 + 18 + 1 = 1719.
        QTest::newRow("reversed pairs put in whole")
            << QString(1700, cjk[0]) + (QStringLiteral("x") + reversed).repeated(10) << 0
            << QString(1700, cjk[0]) + (QStringLiteral("x") + reversed).repeated(6) + "x" << 1719 << true;
        // 5115 + 2 + 2 = 5119 bytes, exactly at the limit, so nothing is cut.
        QTest::newRow("a reversed pair fits in two bytes")
            << QString(1705, cjk[0]) + "ab" + reversed << 1709 << QString(1705, cjk[0]) + "ab" + reversed << 1709
            << false;
        // 3000 + 800 + 2118 = 5918 bytes is 799 over. With the cursor at 1800, 799 'x' before it
        // go, leaving one 'x' and the cursor at 1001.
        QTest::newRow("bytes, cursor inside")
            << QString(1000, cjk[0]) + QString(800, 'x') + QString(706, cjk[0]) << 1800
            << QString(1000, cjk[0]) + QString(1, 'x') + QString(706, cjk[0]) << 1001 << true;
    }
    void fit()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, kept);
        QFETCH(int, keptCursor);
        QFETCH(bool, cut);
        const DKeyTextLimit::Fitted fitted = DKeyTextLimit::fit(text, cursor);
        QCOMPARE(fitted.text, kept);
        QCOMPARE(fitted.cursor, keptCursor);
        QCOMPARE(fitted.cut, cut);
        QVERIFY(DKeyTextLimit::fits(fitted.text));
    }
};

ORVANE_TEST_MAIN(tst_DKeyTextLimit)
#include "tst_DKeyTextLimit.moc"
