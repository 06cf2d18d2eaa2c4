// The light effect and direction table every lighting list reads: the
// keyboard's effects with their names, starting directions, key-press
// flag and page button, the side effects, the directions, and the names in
// every language.
#include "support/TestMain.h"

#include "app/QtLinguist.h"
#include "core/DLightEffects.h"
#include "profiles/DDefaultLightRecord.h"

#include <QMetaEnum>
#include <QSet>
#include <QTranslator>

class tst_DLightEffects : public QObject
{
    Q_OBJECT

private:
    // The path is the build-supplied binary directory macro joined with "/translation", where the
    // .qm files are looked for.
    static QString builtTranslations() { return QStringLiteral(ORVANE_TEST_BIN_DIR "/translation"); }

private slots:
    // Each row gives an effect id with its table name, its starting direction, whether key presses
    // drive it, and whether it has a page button. Id 13 is the only one without a button, and 100
    // stands apart from the 0 to 16 run.
    void keyboardEffects_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("keyPressDriven");
        QTest::addColumn<bool>("hasButton");
        QTest::newRow("0") << 0 << "Static" << 0 << false << true;
        QTest::newRow("1") << 1 << "Breath" << 0 << false << true;
        QTest::newRow("2") << 2 << "Wave" << 0 << false << true;
        QTest::newRow("3") << 3 << "Neon" << 0 << false << true;
        QTest::newRow("4") << 4 << "Radar" << 6 << false << true;
        QTest::newRow("5") << 5 << "Snake" << 6 << false << true;
        QTest::newRow("6") << 6 << "Reactive" << 0 << true << true;
        QTest::newRow("7") << 7 << "Aurora" << 4 << true << true;
        QTest::newRow("8") << 8 << "Ripple" << 4 << true << true;
        QTest::newRow("9") << 9 << "Twinkle" << 0 << false << true;
        QTest::newRow("10") << 10 << "Custom" << 0 << false << true;
        QTest::newRow("11") << 11 << "Cross" << 0 << true << true;
        QTest::newRow("12") << 12 << "Speed Respond" << 2 << true << true;
        QTest::newRow("13") << 13 << "DPI" << 0 << false << false;
        QTest::newRow("14") << 14 << "Auto Ripple" << 4 << false << true;
        QTest::newRow("15") << 15 << "Striation" << 6 << false << true;
        QTest::newRow("16") << 16 << "Fireworks" << 4 << true << true;
        QTest::newRow("100") << 100 << "Musical Rhythm" << 2 << false << true;
    }

    void keyboardEffects()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QFETCH(int, direction);
        QFETCH(bool, keyPressDriven);
        QFETCH(bool, hasButton);
        // The row is checked to exist before its name is read.
        const DLightEffects::KeyboardEffect* row = DLightEffects::keyboardEffect(id);
        QVERIFY(row);
        QCOMPARE(QString::fromLatin1(row->name), name);
        QCOMPARE(DLightEffects::name(DLightEffects::kKeyboardPart, id), name);
        QCOMPARE(DLightEffects::defaultDirection(DLightEffects::kKeyboardPart, id), direction);
        // The default record built for the keyboard part must start in the same direction as the
        // table.
        QCOMPARE(DDefaultLightRecord::make(DLightEffects::kKeyboardPart, id).ledDirection, direction);
        QCOMPARE(DLightEffects::isKeyPressDriven(id), keyPressDriven);
        QCOMPARE(DLightEffects::hasButton(id), hasButton);
    }

    // Only the ids of the table: the readers answer "no" for anything else,
    // and the hook follows exactly the key-press-driven ones.
    void readersKnowOnlyTheTable()
    {
        // A report carries the effect in one byte.
        QSet<int> ids;
        QSet<int> pressDriven;
        // All 256 values of that byte are probed, so no table id can be missed.
        for (int id = 0; id < 256; ++id) {
            const DLightEffects::KeyboardEffect* row = DLightEffects::keyboardEffect(id);
            if (!row)
                continue;
            // The row found must carry the id it was looked up by.
            QCOMPARE(row->id, id);
            ids.insert(id);
            if (row->keyPressDriven)
                pressDriven.insert(id);
        }
        // 18 ids: 0 to 16 plus 100.
        QCOMPARE(ids.size(), 18);
        QCOMPARE(pressDriven, (QSet<int>{6, 7, 8, 11, 12, 16}));
        // The range runs past both ends of the table, from negatives up to beyond 100. Every id
        // outside the table must read as no row, no button, an empty name and direction 0.
        for (int id = -2; id <= 130; ++id) {
            QCOMPARE(DLightEffects::isKeyPressDriven(id), pressDriven.contains(id));
            if (ids.contains(id))
                continue;
            QVERIFY(!DLightEffects::keyboardEffect(id));
            QVERIFY(!DLightEffects::hasButton(id));
            QCOMPARE(DLightEffects::name(DLightEffects::kKeyboardPart, id), QString());
            QCOMPARE(DLightEffects::defaultDirection(DLightEffects::kKeyboardPart, id), 0);
        }
    }

    void sideEffectsAndDirections()
    {
        // The side names are in id order, from 0 to 5.
        const QStringList sideNames{"Static", "Breath", "Wave", "Collision", "Neon", "Close"};
        int sideIds = 0;
        for (int id = 0; id < 256; ++id)
            sideIds += DLightEffects::sideEffect(id) ? 1 : 0;
        // The full scan counts exactly six side ids, so none exist beyond 5.
        QCOMPARE(sideIds, sideNames.size());
        for (int id = 0; id < sideNames.size(); ++id) {
            QCOMPARE(DLightEffects::name(DLightEffects::kSidePart, id), sideNames[id]);
            QCOMPARE(DLightEffects::defaultDirection(DLightEffects::kSidePart, id), 0);
        }
        QVERIFY(!DLightEffects::sideEffect(6));
        QCOMPARE(DLightEffects::name(DLightEffects::kSidePart, 6), QString());
        // Radar starts clockwise on the keys, but the side has no direction.
        QCOMPARE(DLightEffects::defaultDirection(DLightEffects::kSidePart, 4), 0);

        const QStringList buttons{"pushButton_Right",      "pushButton_Left",   "pushButton_Up", "pushButton_Down",
                                  "pushButton_Dispersion", "pushButton_Gather", "pushButton_CW", "pushButton_UnCW"};
        // Eight directions, each with its position as its id and the button name at that index.
        QCOMPARE(int(DLightEffects::directions().size()), buttons.size());
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(DLightEffects::directions()[size_t(i)].id, i);
            QCOMPARE(QString::fromLatin1(DLightEffects::directions()[size_t(i)].button), buttons[i]);
        }
    }

    // Every language has a text for every effect name, and the readers give it.
    void namesAreTranslated()
    {
        // Each language's file is named after it.
        const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
        // The file for each language is named after its enum key with ".qm" added.
        QCOMPARE(languages.keyCount(), 15);
        for (int i = 0; i < languages.keyCount(); ++i) {
            const QString file
                = builtTranslations() + QLatin1Char('/') + QLatin1String(languages.key(i)) + QStringLiteral(".qm");
            QTranslator translator;
            QVERIFY2(translator.load(file), qPrintable(file));
            QStringList names;
            for (int id = 0; id < 256; ++id) {
                if (const DLightEffects::KeyboardEffect* row = DLightEffects::keyboardEffect(id))
                    names << QString::fromLatin1(row->name);
                if (const DLightEffects::SideEffect* row = DLightEffects::sideEffect(id))
                    names << QString::fromLatin1(row->name);
            }
            // 24 names: 18 keyboard effects and 6 side effects.
            QCOMPARE(names.size(), 18 + 6);
            for (const QString& name : names) {
                // The names are looked up in the "QObject" context, so each .qm must hold them
                // there.
                const QString text = translator.translate("QObject", name.toLatin1().constData());
                QVERIFY2(!text.isEmpty(), qPrintable(file + QStringLiteral(": ") + name));
            }
        }
        // Loading German through QtLinguist makes name() return the translated texts checked just
        // below.
        QtLinguist linguist(builtTranslations());
        QVERIFY(linguist.loadLanguage(QtLinguist::German));
        QCOMPARE(DLightEffects::name(DLightEffects::kKeyboardPart, 1), QStringLiteral("Atmen"));
        QCOMPARE(DLightEffects::name(DLightEffects::kSidePart, 3), QStringLiteral("Kollision"));
        // English is loaded back so later code reads the untranslated names again.
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
    }
};

ORVANE_TEST_MAIN(tst_DLightEffects)
#include "tst_DLightEffects.moc"
