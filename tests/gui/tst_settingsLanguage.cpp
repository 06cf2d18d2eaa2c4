// Choosing a language in the settings dialog with the program's own
// application object: the choice is stored and loaded, and the dialog, the
// main window, its tray menu and the device page speak it at once.
#include "support/ApplicationSetUp.h"
#include "support/ProgramMainWindow.h"
#include "support/StoredSettings.h"
#include "support/StyleSheetWarnings.h"
#include "support/TestEnvironment.h"

#include "app/DAppllication.h"
#include "app/DDataManager.h"
#include "app/DUserSettingsKeys.h"
#include "app/QtLinguist.h"
#include "app/resourceInit.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/settings/DSettingsDia.h"

#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Read from the translations, so a reworded text does not break the test.
QString translated(const char* context, const char* text)
{
    // Looks each expected text up in whatever translator is installed at the moment of the call,
    // so every comparison follows the language the last switch loaded.
    return QCoreApplication::translate(context, text);
}

} // namespace

class tst_settingsLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareApplicationTest();
        QVERIFY(programMainWindow());
        // The German choice that main stores is already in force when the first test runs, so the
        // title reads in German before any switch.
        QCOMPARE(translated("QObject", "Settings"), QStringLiteral("Einstellungen"));
    }

    void choiceSpeaksEverywhere_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        // The index column is the value expected in the settings file for that choice. The title
        // is what both the translated Settings text and the dialog's title must read afterwards.
        QTest::newRow("English") << "English" << 3 << "Settings";
        QTest::newRow("Russian") << "Русский" << 6 << "Настройки";
        QTest::newRow("German") << "Deutsch" << 10 << "Einstellungen";
    }
    void choiceSpeaksEverywhere()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, title);
        DMainWidget* window = programMainWindow();
        window->findChild<QPushButton*>(QStringLiteral("pushButton_Setting"))->click();
        // Clicking the settings button creates the dialog as a child of the window, and the last
        // such child is taken as the one just opened. The guarded pointer shows later whether it
        // has been deleted.
        QPointer<DSettingsDia> dialog = window->findChildren<DSettingsDia*>().last();
        auto* themes = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_Theme"));
        // This is set before the spies exist, so any theme signal it sends is not counted. It also
        // gives the later checks a non-default index that must survive the language change.
        themes->setCurrentIndex(2);
        QSignalSpy updated(dialog.data(), &DSettingsDia::sigUpdataAllUI);
        QSignalSpy themed(dialog.data(), &DSettingsDia::sigChangAppTheme);

        dialog->findChild<QComboBox*>(QStringLiteral("comboBox_Language"))->setCurrentText(name);

        // These checks come with no event loop turn after the combo change. Storing the choice,
        // loading the translation and refreshing the texts must therefore all happen within that
        // one change.
        QCOMPARE(StoredSettings::inFile(DUserSettingsKeys::kLanguageIndex).toInt(), index);
        QCOMPARE(updated.count(), 1);
        // A language change must not also announce a theme change.
        QCOMPARE(themed.count(), 0);

        QCOMPARE(translated("QObject", "Settings"), title);
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("label_Title"))->text(), title);
        QCOMPARE(dialog->findChild<QPushButton*>(QStringLiteral("pushButton_UpgradeCheck"))->text(),
                 translated("QObject", "Firmware upgrade check"));
        // The theme items read in the new language, while the count and the index set above stay
        // the same.
        QCOMPARE(themes->count(), 4);
        QCOMPARE(themes->currentIndex(), 2);
        QCOMPARE(themes->currentText(), translated("DSettingsDia", "Blue"));
        QCOMPARE(themes->itemText(0), translated("DSettingsDia", "Dark"));

        QCOMPARE(window->devicePage()->findChild<QLabel*>(QStringLiteral("label"))->text(),
                 translated("QObject", "Device List"));
        // Every action under the window is gathered, since the tray menu's entries are found by
        // their text rather than by a name.
        QStringList trayTexts;
        for (QAction* action : window->findChildren<QAction*>())
            trayTexts << action->text();
        QVERIFY2(trayTexts.contains(translated("QObject", "Quit(&Q)")), qPrintable(trayTexts.join(',')));

        dialog->findChild<QPushButton*>(QStringLiteral("pushButton_Close"))->click();
        // Waits until the dialog is deleted, which nulls the guarded pointer, so the next row
        // opens a fresh dialog.
        QTRY_VERIFY(dialog.isNull());
    }

    // Curly quotes and apostrophes sit by their words in the languages
    // written in Latin or Cyrillic letters („Taste“, l’effet), in fonts the
    // window already had before the switch; Chinese, Japanese and Korean
    // texts keep the Chinese forms and their full-width quotes. The Latin
    // letters look the same in both.
    void quotesSitByTheirWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fullWidthQuotes");
        QTest::newRow("Chinese") << QStringLiteral("简体中文") << true;
        QTest::newRow("French") << QStringLiteral("Français") << false;
        QTest::newRow("Japanese") << QStringLiteral("日本語") << true;
        QTest::newRow("Russian") << QStringLiteral("Русский") << false;
        QTest::newRow("Korean") << QStringLiteral("한국어") << true;
        QTest::newRow("German") << QStringLiteral("Deutsch") << false;
    }
    void quotesSitByTheirWords()
    {
        QFETCH(QString, name);
        QFETCH(bool, fullWidthQuotes);
        DMainWidget* window = programMainWindow();
        auto* caption = window->devicePage()->findChild<QLabel*>(QStringLiteral("label"));
        window->findChild<QPushButton*>(QStringLiteral("pushButton_Setting"))->click();
        QPointer<DSettingsDia> dialog = window->findChildren<DSettingsDia*>().last();
        dialog->findChild<QComboBox*>(QStringLiteral("comboBox_Language"))->setCurrentText(name);
        QCOMPARE(caption->text(), translated("QObject", "Device List"));

        // Both the device page caption in the main window and the settings dialog are measured,
        // each with its own font.
        for (QWidget* shown : {static_cast<QWidget*>(caption), static_cast<QWidget*>(dialog.data())}) {
            const QFont font = shown->font();
            const QFontMetricsF metrics(font);
            // A Han ideograph's advance serves as one full-width em for this font.
            const qreal em = metrics.horizontalAdvance(QChar(0x6F22));
            for (const QChar quote : {QChar(0x201C), QChar(0x201D), QChar(0x2019)}) {
                const qreal share = metrics.horizontalAdvance(quote) / em;
                // For example, with a 16-pixel ideograph a 5-pixel quote gives 0.31 and passes for
                // the Latin and Cyrillic rows. The CJK rows need a quote wider than 14.4 pixels.
                QVERIFY2(fullWidthQuotes ? share > 0.9 : share < 0.6,
                         qPrintable(QStringLiteral("U+%1 is %2 em wide in %3")
                                        .arg(quote.unicode(), 4, 16)
                                        .arg(share)
                                        .arg(QFontInfo(font).family())));
            }
            if (fullWidthQuotes)
                QCOMPARE(QFontInfo(font).family(), QStringLiteral("Noto Sans CJK SC"));
            // Built at the shown font's pixel size and weight, so only the family differs between
            // the two measurements.
            QFont chinese(QStringLiteral("Noto Sans CJK SC"));
            chinese.setPixelSize(QFontInfo(font).pixelSize());
            chinese.setWeight(font.weight());
            const QString latin = QStringLiteral("Einstellungen Настройки");
            // Equal widths for this mixed Latin and Cyrillic string mean the shown font draws
            // these letters as the CJK family does, in every row.
            QCOMPARE(metrics.horizontalAdvance(latin), QFontMetricsF(chinese).horizontalAdvance(latin));
        }

        dialog->findChild<QPushButton*>(QStringLiteral("pushButton_Close"))->click();
        QTRY_VERIFY(dialog.isNull());
    }
};

// The program's application object, started in German, with the build's
// translations borrowed beside the test as the program has them beside itself.
int main(int argc, char* argv[])
{
    // Created before anything else, because its data folder is where the stored settings below are
    // written.
    TestEnvironment environment;
    initOrvaneResources();
    // Links the build's translation folder beside the test binary, unless something by that name
    // already exists there.
    const QString translations = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath() + "/translation";
    if (!QFileInfo::exists(translations))
        QFile::link(QStringLiteral(ORVANE_TEST_BIN_DIR "/translation"), translations);
    {
        // The program's data folder is named after the running program.
        const QString folder = environment.dataHome() + QLatin1Char('/')
                               + QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() + QStringLiteral("/UserConfig");
        QDir().mkpath(folder);
        QSettings user(folder + QStringLiteral("/OrvaneConfig.ini"), QSettings::IniFormat);
        // Written in an inner block, so the QSettings is destroyed and flushed before the
        // application object exists and the application starts in German.
        user.setValue(DUserSettingsKeys::kLanguageIndex, int(QtLinguist::German));
    }
    DAppllication app(QStringLiteral("tst_settingsLanguage"), argc, argv, false);
    // Fonts then ignore the screen's real DPI, so the width comparisons in the quote test do not
    // depend on the display.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_settingsLanguage tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return StyleSheetWarnings::exec(&tc, argc, argv);
}

#include "tst_settingsLanguage.moc"
