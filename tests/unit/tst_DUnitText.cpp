/*
 * Checks that the DUnitText formatters write each number with its unit in the language a
 * QtLinguist has loaded from the built translations. Each data row names a language, a unit and
 * one of the values 1, 2 and 5, with the exact text expected. formats loads that language, picks
 * the formatter by unit name and compares. A last check covers a four-digit number and a value
 * given in tenths after a language switch.
 */
#include "app/DUnitText.h"
#include "app/QtLinguist.h"
#include "support/TestMain.h"

#include <functional>

// Every number shown with its unit, as the language writes it: the unit's
// own word or symbol, its plural form where it has one, the space and the
// decimal sign of the language.
class tst_DUnitText : public QObject
{
    Q_OBJECT

    static QString builtTranslations() { return QStringLiteral(ORVANE_TEST_BIN_DIR "/translation"); }

    using Format = std::function<QString(int)>;

    // Maps a unit name used in the data rows to its DUnitText formatter. An unknown name gives an
    // empty function, which formats rejects with QVERIFY before calling it.
    static Format formatNamed(const QString& name)
    {
        if (name == QLatin1String("ms"))
            return &DUnitText::milliseconds;
        if (name == QLatin1String("mm"))
            return &DUnitText::millimetres;
        if (name == QLatin1String("%"))
            return &DUnitText::percent;
        if (name == QLatin1String("seconds"))
            return &DUnitText::secondsAfter;
        if (name == QLatin1String("minutes"))
            return &DUnitText::minutesAfter;
        return {};
    }

    // Adds three rows, for 1, 2 and 5, named like "German, mm, 2". forOneTwoFive must hold at
    // least three texts in that order, since at() is read for each index.
    static void addRows(const char* language, int languageIndex, const char* unit, const QStringList& forOneTwoFive)
    {
        // In Russian, 1, 2 and 5 fall into the one, few and many plural classes, so every form a
        // language has is reached.
        const int values[] = {1, 2, 5};
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("%s, %s, %d", language, unit, values[i])
                << languageIndex << QString::fromLatin1(unit) << values[i] << forOneTwoFive.at(i);
        }
    }

private slots:
    void formats_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");

        const int en = QtLinguist::English;
        const int de = QtLinguist::German;
        const int ru = QtLinguist::Russian;
        // U+202F is the narrow no-break space. The German and Russian percent texts put it between
        // number and sign, while English puts nothing there.
        const QString nnbsp(QChar(0x202f));

        addRows("English", en, "ms", {"1 ms", "2 ms", "5 ms"});
        // The millimetre formatter takes tenths: 1 is shown as 0.1 mm, and 36 as 3,6 mm in German.
        addRows("English", en, "mm", {"0.1 mm", "0.2 mm", "0.5 mm"});
        addRows("English", en, "%", {"1%", "2%", "5%"});
        addRows("English", en, "seconds", {"second", "seconds", "seconds"});
        addRows("English", en, "minutes", {"minute", "minutes", "minutes"});

        addRows("German", de, "ms", {"1 ms", "2 ms", "5 ms"});
        addRows("German", de, "mm", {"0,1 mm", "0,2 mm", "0,5 mm"});
        addRows("German", de, "%", {"1" + nnbsp + "%", "2" + nnbsp + "%", "5" + nnbsp + "%"});
        addRows("German", de, "seconds", {"Sekunde", "Sekunden", "Sekunden"});
        addRows("German", de, "minutes", {"Minute", "Minuten", "Minuten"});

        addRows("Russian", ru, "ms", {"1 мс", "2 мс", "5 мс"});
        addRows("Russian", ru, "mm", {"0,1 мм", "0,2 мм", "0,5 мм"});
        addRows("Russian", ru, "%", {"1" + nnbsp + "%", "2" + nnbsp + "%", "5" + nnbsp + "%"});
        // Units, not words: the same symbol after every number.
        addRows("Russian", ru, "seconds", {"с", "с", "с"});
        addRows("Russian", ru, "minutes", {"мин", "мин", "мин"});

        // The French unit after the sleep field once read "600 Seconde".
        addRows("French", QtLinguist::French, "seconds", {"seconde", "secondes", "secondes"});
    }

    void formats()
    {
        QFETCH(int, language);
        QFETCH(QString, unit);
        QFETCH(int, value);
        QFETCH(QString, text);
        QtLinguist linguist(builtTranslations());
        // The language must load from the built folder, or the row fails before anything is
        // formatted.
        QVERIFY(linguist.loadLanguage(language));
        const Format format = formatNamed(unit);
        QVERIFY(format);
        QCOMPARE(format(value), text);
    }

    // Numbers beside a slider go up to a thousand and are read whole.
    void largeNumbersHaveNoGroupSeparator()
    {
        QtLinguist linguist(builtTranslations());
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
        // 1000 comes out as four digits with no thousands separator in English.
        QCOMPARE(DUnitText::milliseconds(1000), QStringLiteral("1000 ms"));
        // The same linguist switches to German, and the next call must already use the decimal
        // comma.
        QVERIFY(linguist.loadLanguage(QtLinguist::German));
        QCOMPARE(DUnitText::millimetres(36), QStringLiteral("3,6 mm"));
    }
};

ORVANE_TEST_MAIN(tst_DUnitText)
#include "tst_DUnitText.moc"
