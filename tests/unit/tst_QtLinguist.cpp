/*
 * Checks the language layer of the application: which language number each locale maps to, which
 * compiled catalogue each number loads from a given folder, and what the installed translators
 * then return for the application's own texts and for Qt's. Every check goes through QtLinguist
 * objects built on a folder path and reads the result back through tr or
 * QCoreApplication::translate, so it sees only what is installed globally at that moment. Some
 * tests build a temporary folder holding a chosen subset of the compiled catalogues, so that a
 * language's file is absent. Others read the .ts sources with readTranslationMessages and, in one
 * check, an lupdate scan of the source tree, comparing their keys and the markers each translation
 * must keep.
 */
#include "app/QtLinguist.h"
#include "support/TestMain.h"
#include "support/TranslationFile.h"

#include <QDir>
#include <QHash>
#include <QIntValidator>
#include <QMetaEnum>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

// Language table, locale mapping and loading of the compiled translations.
class tst_QtLinguist : public QObject
{
    Q_OBJECT

private:
    // Compiled .qm files placed beside the test binary; tests either load from here directly or
    // copy chosen files out of it.
    static QString builtTranslations() { return QStringLiteral(ORVANE_TEST_BIN_DIR "/translation"); }

    // Translated in the QObject context at each call, so the result names whichever language is
    // installed now; the English source text means no catalogue supplies it.
    static QString softwareExit() { return QObject::tr("Software exit"); }

    // The .ts sources in the source tree, which are read as files here rather than loaded as
    // translations.
    static QString sourceTranslations() { return QStringLiteral(ORVANE_SOURCE_DIR "/translations"); }

    // What a translation must keep of the English text: its placeholders,
    // its accelerator letter and its file filter, each as a sorted list.
    static QString markers(const QString& text)
    {
        // Matches %1, %L1 and %n.
        static const QRegularExpression placeholder(QStringLiteral("%(L?\\d+|n)"));
        // One character after an ampersand, where that character is neither whitespace nor another
        // ampersand.
        static const QRegularExpression accelerator(QStringLiteral("&([^&\\s])"));
        // Only lower-case extensions count, as in (*.txt).
        static const QRegularExpression filter(QStringLiteral("\\(\\*\\.[a-z]+\\)"));
        QStringList found;
        // Placeholders and filters are kept exactly as matched; the accelerator is handled apart
        // below because it needs the literal ampersands stripped and its case folded.
        for (const QRegularExpression* rule : {&placeholder, &filter}) {
            for (auto it = rule->globalMatch(text); it.hasNext();)
                found << it.next().captured(0);
        }
        // "&&" is a literal ampersand, not an accelerator.
        const QString withoutLiterals = QString(text).remove(QStringLiteral("&&"));
        // Lower-casing lets a translation keep the accelerator letter in either case: &O and &o
        // give the same marker.
        for (auto it = accelerator.globalMatch(withoutLiterals); it.hasNext();)
            found << QLatin1Char('&') + it.next().captured(1).toLower();
        // Sorting makes the order irrelevant: "&Open %1 (*.txt)" gives "%1 &o (*.txt)", and a
        // translation that puts %1 first gives the same string.
        found.sort();
        return found.join(QLatin1Char(' '));
    }

private slots:
    // Each language reads the file of its own name: it loads from a folder
    // holding that file alone, and not once the file is gone.
    void languageFiles()
    {
        // Listed in enum order, so key i is language i + 1; each name is the file stem that
        // loadLanguage looks for.
        const QStringList keys
            = {"Zh_SM",    "Zh_TR",  "English", "Japanese", "Korean", "Russian",   "Arabic", "Spanish",
               "Portugal", "German", "Italian", "Polish",   "French", "Ukrainian", "Czech"};
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Built on the empty temporary folder, so only the one file copied in during each round
        // can be found.
        QtLinguist linguist(dir.path());
        // Made, it shows no language until one is loaded.
        QCOMPARE(softwareExit(), QStringLiteral("Software exit"));
        for (int i = 0; i < keys.size(); ++i) {
            const QString file = keys.at(i) + QStringLiteral(".qm");
            QVERIFY2(QFile::copy(builtTranslations() + QLatin1Char('/') + file, dir.filePath(file)), qPrintable(file));
            // Copy, load, remove, load again: the second load failing shows that the file must be
            // present at the moment of each load.
            QVERIFY2(linguist.loadLanguage(i + 1), qPrintable(file));
            QVERIFY(QFile::remove(dir.filePath(file)));
            QVERIFY2(!linguist.loadLanguage(i + 1), qPrintable(file));
        }
        // A linguist made without a folder looks in translation/ beside the executable, and the
        // path keeps its trailing slash.
        QCOMPARE(QtLinguist().translationDir(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/translation/"));
    }

    void localeMapping_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("language");

        // Mainland China gets simplified Chinese; every other Chinese region listed here maps to
        // traditional.
        QTest::newRow("mainland China") << "zh_CN" << 1;
        QTest::newRow("Taiwan") << "zh_TW" << 2;
        QTest::newRow("Hong Kong") << "zh_HK" << 2;
        QTest::newRow("Singapore") << "zh_SG" << 2;
        QTest::newRow("English") << "en_GB" << 3;
        QTest::newRow("Japanese") << "ja_JP" << 4;
        QTest::newRow("Korean") << "ko_KR" << 5;
        QTest::newRow("Russian") << "ru_RU" << 6;
        QTest::newRow("Arabic") << "ar_EG" << 7;
        QTest::newRow("Spanish") << "es_MX" << 8;
        QTest::newRow("Portuguese") << "pt_BR" << 9;
        QTest::newRow("German") << "de_AT" << 10;
        QTest::newRow("Italian") << "it_IT" << 11;
        QTest::newRow("Polish") << "pl_PL" << 12;
        QTest::newRow("French") << "fr_CA" << 13;
        QTest::newRow("Ukrainian") << "uk_UA" << 14;
        QTest::newRow("Czech") << "cs_CZ" << 15;
        // A language outside the table, and the C locale, both map to English.
        QTest::newRow("Dutch falls back to English") << "nl_NL" << 3;
        QTest::newRow("C locale") << "C" << 3;
    }

    void localeMapping()
    {
        QFETCH(QString, locale);
        QFETCH(int, language);
        // Called on the class with no instance, so no translator is involved in the mapping.
        QCOMPARE(QtLinguist::languageForLocale(QLocale(locale)), language);
    }

    void loadingInstallsTheTranslation_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << int(QtLinguist::German) << "Programm beendet";
        QTest::newRow("Simplified Chinese") << int(QtLinguist::Zh_SM) << QString::fromUtf8("软件退出");
        QTest::newRow("Traditional Chinese") << int(QtLinguist::Zh_TR) << QString::fromUtf8("軟體退出");
        QTest::newRow("Czech") << int(QtLinguist::Czech) << QString::fromUtf8("Ukončení programu");
    }

    void loadingInstallsTheTranslation()
    {
        QFETCH(int, language);
        QFETCH(QString, expected);
        QtLinguist linguist(builtTranslations());
        // Loading the language that is already active must succeed again and give the same text.
        QVERIFY(linguist.loadLanguage(language));
        QCOMPARE(softwareExit(), expected);
        QVERIFY(linguist.loadLanguage(language));
        QCOMPARE(softwareExit(), expected);
    }

    void everyLanguageTranslatesTheCoreTexts()
    {
        QtLinguist linguist(builtTranslations());
        QSet<QString> seen;
        // Numbers 1 to 15 are the whole table, and each of them must load from the built folder.
        for (int language = 1; language <= 15; ++language) {
            QVERIFY(linguist.loadLanguage(language));
            const QString text = softwareExit();
            const char* name = QMetaEnum::fromType<QtLinguist::Language>().valueToKey(language);
            QVERIFY2(!text.isEmpty(), name);
            // Only English may keep the source wording.
            QVERIFY2(language == QtLinguist::English || text != QLatin1String("Software exit"), name);
            // A second text, collected across all languages: 15 distinct results mean that no two
            // languages give the same text for it.
            seen.insert(QObject::tr("Conflict, software out of operation!"));
        }
        // Traditional and simplified Chinese share nothing here, so 15 texts.
        QCOMPARE(seen.size(), 15);
    }

    // The translation sources: well-formed, each text once per context, and
    // every language translating the same texts as English, none left empty.
    void sourceFilesHoldEachTextOnce_data()
    {
        QTest::addColumn<QString>("file");
        // Each .ts file becomes one data row named after the file; the count pins the set at 15
        // files.
        const QStringList files = QDir(sourceTranslations()).entryList({QStringLiteral("*.ts")}, QDir::Files);
        QCOMPARE(files.size(), 15);
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << file;
    }
    void sourceFilesHoldEachTextOnce()
    {
        QFETCH(QString, file);
        QStringList duplicates;
        QString error;
        const QHash<QString, QStringList> messages
            = readTranslationMessages(sourceTranslations() + QLatin1Char('/') + file, &duplicates, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(duplicates.isEmpty(), qPrintable(duplicates.join(QLatin1Char('\n'))));

        QStringList englishDuplicates;
        const QHash<QString, QStringList> english
            = readTranslationMessages(sourceTranslations() + QStringLiteral("/English.ts"), &englishDuplicates, &error);
        QStringList missing;
        QStringList altered;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QStringList forms = messages.value(it.key());
            // A key absent from this file yields an empty list and is reported as missing.
            if (forms.isEmpty())
                missing << it.key();
            // Markers are taken from the first English form; each form in the translation's list
            // must carry the same ones.
            const QString expected = markers(it.value().value(0));
            for (const QString& form : forms) {
                if (markers(form) != expected)
                    altered << QStringLiteral("%1: \"%2\" keeps [%3], English [%4]")
                                   .arg(it.key(), form, markers(form), expected);
            }
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
        altered.sort();
        QVERIFY2(altered.isEmpty(), qPrintable(altered.join(QLatin1Char('\n'))));
        // Catches the other direction, keys in this file that English lacks, which the loop over
        // English cannot see.
        QCOMPARE(messages.size(), english.size());
    }

    // English.ts holds exactly the texts the code translates: lupdate reads
    // the sources into a scratch file, and its keys must be English.ts's.
    void englishMatchesTheCode()
    {
        // The lupdate path comes from the environment; when it is unset the path is empty and the
        // check fails rather than being skipped.
        const QString lupdate = qEnvironmentVariable("ORVANE_LUPDATE");
        QVERIFY2(QFileInfo(lupdate).isExecutable(), qPrintable(lupdate));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString scanned = dir.filePath(QStringLiteral("scan.ts"));
        QProcess process;
        process.setWorkingDirectory(QStringLiteral(ORVANE_SOURCE_DIR));
        // Scans src, sdk and platform relative to the source root into the scratch file, with one
        // minute allowed for it to finish.
        process.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("src"), QStringLiteral("sdk"),
                                QStringLiteral("platform"), QStringLiteral("-ts"), scanned});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);

        QStringList duplicates;
        QString error;
        const QHash<QString, QStringList> code = readTranslationMessages(scanned, &duplicates, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QHash<QString, QStringList> english
            = readTranslationMessages(sourceTranslations() + QStringLiteral("/English.ts"), &duplicates, &error);
        QStringList untranslated;
        // Texts marked for translation in the code that English.ts lacks.
        for (auto it = code.cbegin(); it != code.cend(); ++it) {
            if (!english.contains(it.key()))
                untranslated << it.key();
        }
        QStringList stale;
        // Keys kept in English.ts that no scanned source produces any longer.
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            if (!code.contains(it.key()))
                stale << it.key();
        }
        untranslated.sort();
        stale.sort();
        QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("not in English.ts:\n") + untranslated.join('\n')));
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("no longer in the code:\n") + stale.join('\n')));
    }

    // Qt's own texts (file dialogs, buttons, line-edit menus) follow the
    // language and replace the previous one's; a language whose file is
    // missing leaves them in English like ours.
    void qtTextsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("open");
        QTest::newRow("English") << int(QtLinguist::English) << "Open";
        QTest::newRow("Russian") << int(QtLinguist::Russian) << QString::fromUtf8("Открыть");
        QTest::newRow("European Portuguese") << int(QtLinguist::Portugal) << "Abrir";
        QTest::newRow("Traditional Chinese") << int(QtLinguist::Zh_TR) << QString::fromUtf8("開啟");
        QTest::newRow("Japanese") << int(QtLinguist::Japanese) << QString::fromUtf8("開く");
        // Qt's Arabic catalogue asks for right-to-left; the window stays left-to-right.
        QTest::newRow("Arabic") << int(QtLinguist::Arabic) << QString::fromUtf8("افتح");
        // Polish is left out of the folder below, so its load fails and Qt's texts fall back to
        // English.
        QTest::newRow("file missing") << int(QtLinguist::Polish) << "Open";
    }
    void qtTextsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, open);
        QTemporaryDir dir;
        // Only these seven catalogues are present; German is among them so that it can be loaded
        // first.
        for (const char* file :
             {"German.qm", "English.qm", "Russian.qm", "Portugal.qm", "Zh_TR.qm", "Japanese.qm", "Arabic.qm"})
            QVERIFY(QFile::copy(builtTranslations() + QLatin1Char('/') + file, dir.filePath(file)));
        QtLinguist linguist(dir.path());
        // German comes first, so each row shows that its language replaces another language's Qt
        // texts rather than filling an empty state.
        QVERIFY(linguist.loadLanguage(QtLinguist::German));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), QString::fromUtf8("Öffnen"));
        QCOMPARE(linguist.loadLanguage(language), language != QtLinguist::Polish);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), open);
        // This holds for every row, Arabic included.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // The settings dialog loads a language into translators already in use;
    // once the events of the switch are through, the window is laid out as
    // a start in that language lays it out.
    void arabicAtRunTimeLaysOutAsAtStart()
    {
        // Created before any switch, so its direction is checked as that of a window already open.
        QWidget window;
        Qt::LayoutDirection atStart = Qt::LayoutDirectionAuto;
        {
            QtLinguist linguist(builtTranslations());
            QVERIFY(linguist.loadLanguage(QtLinguist::Arabic));
            // Delivers the events posted by the language change before the direction is read.
            QCoreApplication::sendPostedEvents();
            atStart = QGuiApplication::layoutDirection();
        }
        QCOMPARE(atStart, Qt::LeftToRight);
        // A second linguist switches from German to Arabic, as a change made at run time would,
        // and must end with the same direction as the start.
        QtLinguist linguist(builtTranslations());
        QVERIFY(linguist.loadLanguage(QtLinguist::German));
        QCoreApplication::sendPostedEvents();
        QVERIFY(linguist.loadLanguage(QtLinguist::Arabic));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(QGuiApplication::layoutDirection(), atStart);
        QCOMPARE(window.layoutDirection(), atStart);
        // And back: the language after Arabic is not mirrored either.
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
    }

    // Number fields check what is typed in the language's locale and the
    // pages read it back as plain digits: a thousands separator must not
    // pass the check, or "1.000" would be taken and read as nothing.
    void numberFieldsTakeNoThousandsSeparator_data()
    {
        QTest::addColumn<int>("language");
        for (int language : {QtLinguist::English, QtLinguist::German, QtLinguist::French, QtLinguist::Russian})
            QTest::addRow("%s", QMetaEnum::fromType<QtLinguist::Language>().valueToKey(language)) << language;
    }
    void numberFieldsTakeNoThousandsSeparator()
    {
        QFETCH(int, language);
        QtLinguist linguist(builtTranslations());
        QVERIFY(linguist.loadLanguage(language));
        // Constructed after the load, so it checks against whatever default QLocale is in force at
        // that point.
        QIntValidator field(0, 65535);
        // For example "1,000" when the current separator is a comma.
        QString typed = QStringLiteral("1") + QLocale().groupSeparator() + QStringLiteral("000");
        int position = typed.size();
        // The separator must be rejected outright, not marked Intermediate.
        QCOMPARE(field.validate(typed, position), QValidator::Invalid);
        QString plain = QStringLiteral("1000");
        QCOMPARE(field.validate(plain, position), QValidator::Acceptable);
        // The locale must also print numbers without grouping, so that what the pages write back
        // is plain digits.
        QCOMPARE(QLocale().toString(1000), plain);
    }

    // Message-box buttons come from Qt's platform-theme texts, which Qt's
    // European Portuguese catalogue lacks; they come from the Brazilian one,
    // while the European wording of the texts it has stays first. Another
    // language afterwards takes none of the Portuguese texts along.
    void portugueseHasQtButtonTexts()
    {
        QtLinguist linguist(builtTranslations());
        QVERIFY(linguist.loadLanguage(QtLinguist::Portugal));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sim"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), QString::fromUtf8("&Não"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Abrir"));
        // Switching away must drop the fallback catalogue too: English gives the source text back,
        // and German its own wording.
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
        QVERIFY(linguist.loadLanguage(QtLinguist::German));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    }

    void outOfRangeLeavesTranslatorUntouched()
    {
        QtLinguist linguist(builtTranslations());
        QVERIFY(linguist.loadLanguage(QtLinguist::French));
        // 0 and 16 lie just outside the table of 1 to 15; both loads fail and French stays
        // installed.
        QVERIFY(!linguist.loadLanguage(0));
        QVERIFY(!linguist.loadLanguage(16));
        QCOMPARE(softwareExit(), QStringLiteral("Fermeture du logiciel"));
    }

    void missingFileFallsBackToSource()
    {
        QTemporaryDir dir;
        QVERIFY(QFile::copy(builtTranslations() + QStringLiteral("/Italian.qm"), dir.filePath("Italian.qm")));
        QtLinguist linguist(dir.path());
        QVERIFY(linguist.loadLanguage(QtLinguist::Italian));
        QCOMPARE(softwareExit(), QStringLiteral("Uscita dal software"));
        // Unlike an out-of-range number, a valid language whose file is absent removes the current
        // translation, leaving the source English.
        QVERIFY(!linguist.loadLanguage(QtLinguist::Polish));
        QCOMPARE(softwareExit(), QStringLiteral("Software exit"));
    }
};

ORVANE_TEST_MAIN(tst_QtLinguist)
#include "tst_QtLinguist.moc"
