// The settings dialog on its own: what it shows of the stored settings, the
// language list, start with the system and close to tray with their files,
// the hidden theme logic, the About page and the ways it closes.
#include "support/ApplicationSetUp.h"
#include "support/BundleFileInPlace.h"
#include "support/ContrastRatio.h"
#include "support/RenderedLook.h"
#include "support/SelectedRowOutline.h"
#include "support/StoredSettings.h"
#include "support/TestMain.h"
#include "support/ThemeUnderTest.h"

#include "app/DDataManager.h"
#include "app/DStartupSettings.h"
#include "app/DUserSettings.h"
#include "app/DUserSettingsKeys.h"
#include "platform/include/AutoStartEntry.h"
#include "ui/firmware/DFirwareInfoShow.h"
#include "ui/settings/DSettingsDia.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/DAppStyle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTranslator>

#include <memory>

namespace {

// Returns the path DDataManager gives for the user settings file; tests read its bytes directly,
// and RefusedPath blocks this same path.
QString userIni()
{
    return DDataManager::userSettingsPath();
}

using StoredSettings::settings;

// Reads a key through StoredSettings::inFile. Tests use it next to settings().value(), for example
// in languageThatCannotBeStored, to check what stored() reports alongside the settings object the
// dialog works with.
QVariant stored(const QString& key)
{
    return StoredSettings::inFile(key);
}

// The values the dialog reads, as if nothing had been chosen.
void chooseNothing()
{
    // Run by cleanup after every test, so each test starts from these five values whatever the
    // last one chose.
    settings().setValue(DUserSettingsKeys::kAutoStart, false);
    settings().setValue(DUserSettingsKeys::kCloseToTray, false);
    // Language index -1 stands for no choice; storedSettingsShown's "nothing chosen" row expects
    // the first language in the list for it.
    settings().setValue(DUserSettingsKeys::kLanguageIndex, -1);
    settings().setValue(DUserSettingsKeys::kThemeIndex, 0);
    settings().setValue(DUserSettingsKeys::kBgImageInUse, false);
}

// Refuses every write to `path` for as long as it lives, whoever runs the
// test (root ignores permissions): a folder where the settings file was, or
// a file where the entry's folder was. The file's bytes come back after.
class RefusedPath
{
public:
    // FolderInPlace puts an empty directory where a file is expected, so it cannot be opened for
    // writing. FileInPlace puts a plain file where a directory is expected, so nothing can be
    // created inside it.
    enum Kind { FolderInPlace, FileInPlace };
    // The order matters: keep the old bytes, clear whatever sits at the path, then put the blocker
    // there. Reversing it would lose the file's contents or leave the old file in the way.
    RefusedPath(const QString& path, Kind kind)
        : m_path(path)
        , m_kind(kind)
    {
        QFile file(path);
        // A path that cannot be read leaves m_bytes null, and the destructor then writes nothing
        // back.
        if (file.open(QIODevice::ReadOnly))
            m_bytes = file.readAll();
        file.close();
        // Both removals are tried because the path may hold a file or an empty directory. rmdir
        // only removes an empty directory, and it fails harmlessly on a file or a missing path.
        QFile::remove(path);
        QDir().rmdir(path);
        // Opening with WriteOnly creates an empty file. It stays on disk when the QFile goes out
        // of scope at the end of the constructor.
        QFile blocker(path);
        // Records whether the blocker was really put in place. Tests QVERIFY refused() before
        // relying on a write failing.
        m_refused = kind == FolderInPlace ? QDir().mkdir(path) : blocker.open(QIODevice::WriteOnly);
    }
    // Undoes the block by its kind, then restores the saved bytes. After a test the settings file
    // or entry folder is back as it was.
    ~RefusedPath()
    {
        if (m_kind == FolderInPlace)
            QDir().rmdir(m_path);
        else
            QFile::remove(m_path);
        // A null array means nothing readable was there before, so no file is recreated.
        if (m_bytes.isNull())
            return;
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly))
            file.write(m_bytes);
    }
    // False when neither mkdir nor the open succeeded. In that case the path is not blocked.
    bool refused() const { return m_refused; }

private:
    QString m_path;
    Kind m_kind;
    // The file's contents as read before the block. Null when it could not be read.
    QByteArray m_bytes;
    bool m_refused = false;
};

// Stands in for the desktop's browser.
class FakeUrlOpener : public QObject
{
    Q_OBJECT

public:
    // Each URL handed to open(), in order. A test compares it with a one-element list, which
    // proves exactly one open took place.
    QList<QUrl> opened;

public slots:
    // QDesktopServices::setUrlHandler finds this slot by the name "open" and calls it with each
    // URL of the registered scheme.
    void open(const QUrl& url) { opened.append(url); }
};

// Looks up a child of any depth by object name and type. A failed lookup prints the name through
// qWarning, so a renamed widget in the form shows up in the log.
template<typename T>
T* child(const QWidget& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

// Returns an empty string while no CbNotice exists or it is hidden. QTRY_COMPARE can then wait
// until a toast appears. isHidden tests only the toast's own flag, while isVisible would stay
// false whenever the dialog itself is unshown.
QString toastText(const QWidget& dialog)
{
    // The dialog itself need not be on screen.
    auto* toast = dialog.findChild<CbNotice*>();
    return toast && !toast->isHidden() ? toast->text() : QString();
}

// The dialog's colours as drawn: panels, and the texts on them.
QStringList drawnLook(const QWidget& dialog)
{
    // Four panel fills, then seven text colours, then the link label's markup, which carries a
    // colour of its own. Comparing two such lists tells whether the same theme styled the dialog
    // the same way.
    QStringList look;
    for (const char* name : {"frame_Title", "frame_Bg", "pushButton_UpgradeCheck", "comboBox_Language"})
        look << RenderedLook::background(child<QWidget>(dialog, name)).name();
    for (const char* name : {"label_Title", "label", "checkBox_AutoStart", "pushButton_General",
                             "pushButton_UpgradeCheck", "comboBox_Language", "label_AppName"})
        look << RenderedLook::text(child<QWidget>(dialog, name)).name();
    look << child<QLabel>(dialog, "label_Link")->text();
    return look;
}

// The colour of the toast's text as drawn: of its pixels, the one furthest
// from its fill.
QColor drawnToastText(CbNotice* toast, const QColor& fill)
{
    // Scans the middle half of the rows and the middle three-quarters of the columns, which keeps
    // the border and corners out. For a 100 x 40 toast that is y 10..29 and x 12..86.
    const QImage image = toast->grab().toImage();
    QColor furthest = fill;
    // Starts at 1.0 so that only a pixel contrasting more than that with the fill can win. If none
    // does, the fill itself is returned, its ratio against itself stays below kText, and the test
    // fails.
    double best = 1.0;
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
        for (int x = image.width() / 8; x < image.width() * 7 / 8; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const double ratio = ContrastRatio::contrast(pixel, fill);
            if (ratio > best) {
                best = ratio;
                furthest = pixel;
            }
        }
    }
    return furthest;
}

} // namespace

// Each private slot is one test. cleanup runs after every one and resets the DDataManager
// singleton, the settings keys and the start entry, so tests do not depend on their order.
class tst_DSettingsDia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareApplicationTest();
        // Checked once in initTestCase. A missing or non-executable rcc fails the run at this
        // point, with the message naming what the variable must point to.
        QVERIFY2(QFileInfo(qEnvironmentVariable("ORVANE_RCC")).isExecutable(), "ORVANE_RCC names Qt's rcc");
    }

    // QtTest calls this after every test function, including one that failed partway through.
    void cleanup()
    {
        DDataManager* data = DDataManager::getInstance();
        data->setBgImageIsUsing(false);
        data->loadTheme(0);
        chooseNothing();
        // Flushed so the reset values are on disk before the next test reads the file or compares
        // its bytes.
        settings().flush();
        // Removes any start entry a test created, for this application's name.
        AutoStartEntry(QCoreApplication::applicationName()).remove();
    }

    void generalPage()
    {
        DSettingsDia dialog;
        // The dialog opens at a fixed 700 x 500, on the General page with its button checked.
        QCOMPARE(dialog.size(), QSize(700, 500));
        QCOMPARE(child<QStackedWidget>(dialog, "stackedWidget")->currentWidget(),
                 child<QWidget>(dialog, "page_Settings"));
        QVERIFY(child<QPushButton>(dialog, "pushButton_General")->isChecked());
        for (const char* shown :
             {"comboBox_Language", "checkBox_AutoStart", "checkBox_Close", "pushButton_UpgradeCheck"})
            QVERIFY2(child<QWidget>(dialog, shown)->isVisibleTo(&dialog), shown);
        // These frames, the background image check box among them, exist in the form but stay
        // hidden on the General page.
        for (const char* hidden : {"frame_6", "checkBox_UsingBgImage", "frame_15", "frame_18", "frame_19"})
            QVERIFY2(child<QWidget>(dialog, hidden)->isHidden(), hidden);
        QCOMPARE(child<QLabel>(dialog, "label_Title")->text(), QStringLiteral("Settings"));
        QCOMPARE(child<QPushButton>(dialog, "pushButton_UpgradeCheck")->text(),
                 QStringLiteral("Firmware upgrade check"));
    }

    // Language indexes 0 and 16 show the first language, as -1 does. Theme indexes 4 and 7 have no
    // entry among the four themes, so the list shows Dark, yet the last column keeps the stored
    // number.
    void storedSettingsShown_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("autoStart");
        QTest::addColumn<bool>("closeToTray");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("themeIndex");
        const QString chinese = QStringLiteral("简体中文");
        QTest::newRow("nothing chosen") << QVariantMap() << false << false << chinese << "Dark" << 0;
        QTest::newRow("language 0") << QVariantMap{{DUserSettingsKeys::kLanguageIndex, 0}} << false << false << chinese
                                    << "Dark" << 0;
        QTest::newRow("language 16") << QVariantMap{{DUserSettingsKeys::kLanguageIndex, 16}} << false << false
                                     << chinese << "Dark" << 0;
        // Index 10 is German. This is the only row with both check boxes ticked, so it checks that
        // each box reads its own key.
        QTest::newRow("German, both ticked") << QVariantMap{{DUserSettingsKeys::kLanguageIndex, 10},
                                                            {DUserSettingsKeys::kAutoStart, true},
                                                            {DUserSettingsKeys::kCloseToTray, true}}
                                             << true << true << "Deutsch"
                                             << "Dark" << 0;
        QTest::newRow("Pink") << QVariantMap{{DUserSettingsKeys::kThemeIndex, 3}} << false << false << chinese << "Pink"
                              << 3;
        QTest::newRow("theme 7") << QVariantMap{{DUserSettingsKeys::kThemeIndex, 7}} << false << false << chinese
                                 << "Dark" << 7;
        QTest::newRow("theme 4 not allowed")
            << QVariantMap{{DUserSettingsKeys::kThemeIndex, 4}} << false << false << chinese << "Dark" << 4;
    }
    // Shows what is stored, checks that showing it writes nothing, then checks which theme number
    // the dialog acts on.
    void storedSettingsShown()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, autoStart);
        QFETCH(bool, closeToTray);
        QFETCH(QString, language);
        QFETCH(QString, theme);
        QFETCH(int, themeIndex);
        // The test relies on DDataManager not being in user configuration mode; otherwise the
        // dialog might read other values.
        QVERIFY(!DDataManager::getInstance()->isUserConfig());
        // Only the row's keys are written. The others keep the values chooseNothing gave them in
        // the last cleanup.
        for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
            settings().setValue(it.key(), it.value());
        settings().flush();
        // Snapshot of the file before the dialog exists. An unreadable file gives an empty array,
        // and the comparison at the end then expects it still unreadable or empty.
        const QByteArray before = [] {
            QFile file(userIni());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        DSettingsDia dialog;
        QCOMPARE(child<QCheckBox>(dialog, "checkBox_AutoStart")->isChecked(), autoStart);
        QCOMPARE(child<QCheckBox>(dialog, "checkBox_Close")->isChecked(), closeToTray);
        QCOMPARE(child<QComboBox>(dialog, "comboBox_Language")->currentText(), language);
        auto* themes = child<QComboBox>(dialog, "comboBox_Theme");
        QCOMPARE(themes->currentText(), theme);
        QCOMPARE(themes->count(), 4);
        // Showing what is stored writes nothing back.
        settings().flush();
        QFile file(userIni());
        QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), before);

        // The theme in force is the stored number, whatever the list shows.
        QSignalSpy themed(&dialog, &DSettingsDia::sigChangAppTheme);
        // click() works on the hidden check box. It emits sigChangAppTheme with the stored index,
        // for example 7 in the "theme 7" row, even though the list shows Dark.
        child<QCheckBox>(dialog, "checkBox_UsingBgImage")->click();
        QCOMPARE(themed.count(), 1);
        QCOMPARE(themed.at(0).at(0).toInt(), themeIndex);
    }

    void languagesInTheirOwnScripts()
    {
        DSettingsDia dialog;
        auto* box = child<QComboBox>(dialog, "comboBox_Language");
        QStringList names;
        for (int i = 0; i < box->count(); ++i) {
            names << box->itemText(i);
            // No item carries data, so the dialog works only from position and text.
            QVERIFY(!box->itemData(i).isValid());
        }
        // The language's own name, as a speaker writes it: no country, no
        // stray punctuation or spaces around it.
        QCOMPARE(names, (QStringList{QStringLiteral("简体中文"), QStringLiteral("English"), QStringLiteral("繁體中文"),
                                     QStringLiteral("한국어"), QStringLiteral("Русский"), QStringLiteral("日本語"),
                                     QStringLiteral("Español"), QStringLiteral("Português"), QStringLiteral("Deutsch"),
                                     QStringLiteral("Italiano"), QStringLiteral("Polski"), QStringLiteral("Français"),
                                     QStringLiteral("العربية"), QStringLiteral("Українська"),
                                     QStringLiteral("Čeština")}));
    }

    // Without the program's application object no translation loads: the
    // choice is stored all the same, and nothing else changes.
    void languageThatDoesNotLoad_data()
    {
        // The stored number is not the position in the list. English sits second yet stores 3, and
        // Ukrainian, fourteenth, stores 14.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("English") << "English" << 3;
        QTest::newRow("Arabic") << "العربية" << 7;
        QTest::newRow("Ukrainian") << "Українська" << 14;
    }
    void languageThatDoesNotLoad()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        DSettingsDia dialog;
        QSignalSpy updated(&dialog, &DSettingsDia::sigUpdataAllUI);
        QSignalSpy themed(&dialog, &DSettingsDia::sigChangAppTheme);
        // Choosing by text fires the combo box's change signal, just as a pick from the list
        // would.
        child<QComboBox>(dialog, "comboBox_Language")->setCurrentText(name);
        QCOMPARE(stored(DUserSettingsKeys::kLanguageIndex).toInt(), index);
        QCOMPARE(updated.count(), 0);
        QCOMPARE(themed.count(), 0);
        // The title staying in English shows that no retranslation happened.
        QCOMPARE(child<QLabel>(dialog, "label_Title")->text(), QStringLiteral("Settings"));
    }

    void autoStartBoxMakesTheEntry()
    {
        DSettingsDia dialog;
        auto* box = child<QCheckBox>(dialog, "checkBox_AutoStart");
        // The very entry a start makes, name, line and icon included: a
        // start finds it whole and leaves it alone.
        const AutoStartEntry entry = DStartupSettings::programEntry();
        // The path of the running test binary. The entry must name it so that isInstalledFor
        // matches.
        const QString program = QCoreApplication::applicationFilePath();

        // Ticking stores the key and writes the entry file in the same step, before the toast
        // appears.
        box->click();
        QVERIFY(stored(DUserSettingsKeys::kAutoStart).toBool());
        QVERIFY(entry.isInstalledFor(program));
        QFile file(entry.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The Exec line must equal execValue exactly, newline included, so that a later start sees
        // the same entry and leaves it alone.
        QVERIFY(file.readAll().contains(("Exec=" + AutoStartEntry::execValue(program) + "\n").toUtf8()));
        QVERIFY(AutoStartEntry::execValue(program).endsWith(QLatin1String(" --AutoUp")));
        // QTRY waits because the toast can appear after click() has returned.
        QTRY_COMPARE(toastText(dialog), QStringLiteral("Set config success"));

        // Unticking clears the key and deletes the entry file.
        box->click();
        QVERIFY(!stored(DUserSettingsKeys::kAutoStart).toBool());
        QVERIFY(!entry.exists());
        QTRY_COMPARE(toastText(dialog), QStringLiteral("Set config success"));
    }

    void closeToTrayBoxStoresItsKey()
    {
        DSettingsDia dialog;
        auto* box = child<QCheckBox>(dialog, "checkBox_Close");
        box->click();
        QCOMPARE(stored(DUserSettingsKeys::kCloseToTray).toBool(), true);
        QTRY_COMPARE(toastText(dialog), QStringLiteral("Set config success"));
        box->click();
        QCOMPARE(stored(DUserSettingsKeys::kCloseToTray).toBool(), false);
    }

    // A choice the files do not take shows at once, is reported once the
    // writer knows, and the box shows again what is stored.
    void choiceThatCannotBeStored_data()
    {
        // The box is named as bytes because child() takes a char pointer. refuseEntry chooses
        // between blocking the entry folder and blocking the settings file.
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<bool>("refuseEntry");
        QTest::newRow("close to tray, settings file") << QByteArray("checkBox_Close") << false;
        QTest::newRow("start with the system, settings file") << QByteArray("checkBox_AutoStart") << false;
        QTest::newRow("start with the system, entry") << QByteArray("checkBox_AutoStart") << true;
    }
    void choiceThatCannotBeStored()
    {
        QFETCH(QByteArray, box);
        QFETCH(bool, refuseEntry);
        // Language 3 is a marker. The failed write must not disturb other keys, and the check at
        // the end proves it.
        settings().setValue(DUserSettingsKeys::kLanguageIndex, 3);
        settings().flush();
        const AutoStartEntry entry(QCoreApplication::applicationName());
        const QString entryFolder = QFileInfo(entry.filePath()).absolutePath();
        // Created so every row starts with the entry folder present before RefusedPath replaces
        // the folder or the settings file.
        QVERIFY(QDir().mkpath(entryFolder));
        DSettingsDia dialog;
        auto* check = child<QCheckBox>(dialog, box.constData());
        // The box must start unticked for the revert check after the block to mean anything.
        QVERIFY(!check->isChecked());
        {
            // The block lasts only to the closing brace. Inside it the box shows ticked at once
            // and the failure toast is awaited. After it the path is restored.
            const RefusedPath refused(refuseEntry ? entryFolder : userIni(),
                                      refuseEntry ? RefusedPath::FileInPlace : RefusedPath::FolderInPlace);
            QVERIFY(refused.refused());
            check->click();
            QVERIFY(check->isChecked());
            QTRY_COMPARE(toastText(dialog), QStringLiteral("Set config failed"));
        }
        // Once the failure has been reported the box shows what is stored again: unticked, both
        // keys false in the settings object and in the file, language still 3, and no entry
        // written.
        QVERIFY(!check->isChecked());
        QVERIFY(!DStartupSettings::isCloseToTray(settings()));
        QVERIFY(!DStartupSettings::isAutoStart(settings()));
        QVERIFY(!stored(DUserSettingsKeys::kCloseToTray).toBool());
        QVERIFY(!stored(DUserSettingsKeys::kAutoStart).toBool());
        QCOMPARE(stored(DUserSettingsKeys::kLanguageIndex).toInt(), 3);
        QVERIFY(!entry.exists());

        // Once the files take it again, so does the dialog.
        check->click();
        QTRY_COMPARE(toastText(dialog), QStringLiteral("Set config success"));
        QVERIFY(check->isChecked());
        // Only the key belonging to the clicked box is checked as stored.
        const QString key = box == "checkBox_Close" ? DUserSettingsKeys::kCloseToTray : DUserSettingsKeys::kAutoStart;
        QVERIFY(stored(key).toBool());
        QCOMPARE(stored(DUserSettingsKeys::kLanguageIndex).toInt(), 3);
    }

    // The language changes at once; when the file does not take it, the
    // earlier one comes back.
    void languageThatCannotBeStored()
    {
        // Index 6 shows Русский, the fifth entry in the list, which is another case where the
        // number is not the position.
        settings().setValue(DUserSettingsKeys::kLanguageIndex, 6);
        settings().flush();
        DSettingsDia dialog;
        auto* box = child<QComboBox>(dialog, "comboBox_Language");
        QCOMPARE(box->currentText(), QStringLiteral("Русский"));
        {
            const RefusedPath refused(userIni(), RefusedPath::FolderInPlace);
            QVERIFY(refused.refused());
            box->setCurrentText(QStringLiteral("Deutsch"));
            // The settings object takes German (10) at once, even though the file cannot be
            // written.
            QCOMPARE(settings().value(DUserSettingsKeys::kLanguageIndex).toInt(), 10);
            QTRY_COMPARE(toastText(dialog), QStringLiteral("Set config failed"));
        }
        // After the failure both the list and the settings object go back to Russian (6).
        QCOMPARE(box->currentText(), QStringLiteral("Русский"));
        QCOMPARE(settings().value(DUserSettingsKeys::kLanguageIndex).toInt(), 6);
        QCOMPARE(stored(DUserSettingsKeys::kLanguageIndex).toInt(), 6);
    }

    // The hidden theme controls, driven as a click would: the number is
    // stored and loaded before the window hears of it, and the same theme
    // twice styles the dialog the same.
    void themeChoiceLoadsBeforeItReports()
    {
        DSettingsDia dialog;
        // As the main window does.
        connect(&dialog, &DSettingsDia::sigChangAppTheme, &dialog, &DAppStyle::apply);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* themes = child<QComboBox>(dialog, "comboBox_Theme");
        QString colourSeen;
        // Records the settings background colour at the moment the signal is emitted. A changed
        // value proves the theme was loaded before the report went out.
        connect(&dialog, &DSettingsDia::sigChangAppTheme, this,
                [&] { colourSeen = DDataManager::getInstance()->themeColors().settingsBgColor; });
        QSignalSpy themed(&dialog, &DSettingsDia::sigChangAppTheme);

        // One change gives one report with index 1, and the index is already in the file.
        themes->setCurrentIndex(1);
        QCOMPARE(themed.count(), 1);
        QCOMPARE(themed.at(0).at(0).toInt(), 1);
        QCOMPARE(stored(DUserSettingsKeys::kThemeIndex).toInt(), 1);
        const QString lightColour = colourSeen;
        const QStringList lightLook = drawnLook(dialog);
        // The dialog's main frame is drawn in the DialogSurface colour of the theme just loaded.
        QCOMPARE(RenderedLook::background(child<QWidget>(dialog, "frame_Bg")),
                 DDataManager::getInstance()->themeRoles().color(DThemeRoles::DialogSurface));

        themes->setCurrentIndex(2);
        QVERIFY(colourSeen != lightColour);
        QVERIFY(drawnLook(dialog) != lightLook);
        // Three reports in all (1, 2, 1). Returning to theme 1 gives the same colour and the same
        // drawn look as the first time.
        themes->setCurrentIndex(1);
        QCOMPARE(themed.count(), 3);
        QCOMPARE(colourSeen, lightColour);
        QCOMPARE(drawnLook(dialog), lightLook);
        // Back to theme 0. cleanup also loads theme 0, but this keeps the combo box consistent
        // with it.
        themes->setCurrentIndex(0);
    }

    // Headings, choices and buttons read on the dialog in every theme, and
    // each toast lies below the last row, readable on its own fill.
    void toastLeavesThePageReadable_data()
    {
        ThemeUnderTest::addEveryThemeRow();
    }
    void toastLeavesThePageReadable()
    {
        QFETCH(int, theme);
        // Stored before the dialog exists so that it opens showing this theme; Scope loads it for
        // the duration of the test.
        settings().setValue(DUserSettingsKeys::kThemeIndex, theme);
        const ThemeUnderTest::Scope inUse(theme);
        DSettingsDia dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* page = child<QWidget>(dialog, "page_Settings");
        QList<QWidget*> texts;
        // Only visible labels, buttons and combo boxes count. Hidden frames would report colours
        // nobody sees.
        for (QWidget* part : page->findChildren<QWidget*>()) {
            if (part->isVisible() && (qobject_cast<QLabel*>(part) || qobject_cast<QAbstractButton*>(part)
                                      || qobject_cast<QComboBox*>(part)))
                texts << part;
        }
        // At least six such widgets, so an empty or half-built page cannot pass by having little
        // to check.
        QVERIFY(texts.size() >= 6);
        for (QWidget* part : texts) {
            const double ratio
                = ContrastRatio::contrast(RenderedLook::text(part), RenderedLook::background(part));
            QVERIFY2(ratio >= ContrastRatio::kText, qPrintable(QStringLiteral("%1: %2").arg(part->objectName()).arg(ratio)));
        }

        // Ticking close to tray is the simplest way to make a success toast appear.
        child<QCheckBox>(dialog, "checkBox_Close")->click();
        auto* toast = dialog.findChild<CbNotice*>();
        QTRY_VERIFY(toast->isVisible());
        const QRect placed = toast->geometry();
        // The toast must lie inside the dialog and overlap no text widget. Each widget's rectangle
        // is mapped into dialog coordinates before comparing.
        QVERIFY(dialog.rect().contains(placed));
        for (QWidget* part : texts) {
            const QRect at(part->mapTo(&dialog, QPoint(0, 0)), part->size());
            QVERIFY2(!at.intersects(placed), qPrintable(part->objectName()));
        }
        // The fill is sampled 3 pixels below the toast's top edge at its middle, away from the
        // text.
        const QColor fill = RenderedLook::pixel(toast, QPoint(toast->width() / 2, 3));
        const double ratio = ContrastRatio::contrast(drawnToastText(toast, fill), fill);
        QVERIFY2(ratio >= ContrastRatio::kText, qPrintable(QString::number(ratio)));
        settings().setValue(DUserSettingsKeys::kThemeIndex, 0);
    }

    // In the open language list the entry under the pointer stands out from
    // the others in every theme, not by its fill alone, which on the dark
    // themes is close to theirs.
    void languageUnderThePointerStandsOut_data() { ThemeUnderTest::addEveryThemeRow(); }
    void languageUnderThePointerStandsOut()
    {
        QFETCH(int, theme);
        const ThemeUnderTest::Scope inUse(theme);
        DSettingsDia dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* languages = child<QComboBox>(dialog, "comboBox_Language");
        // Measured against kLarge, not kText, since the comparison is between two rows of the open
        // list rather than text on its fill.
        const double ratio = SelectedRowOutline::contrastInOpenList(languages, 2, 4);
        QVERIFY2(ratio >= ContrastRatio::kLarge, qPrintable(QString::number(ratio, 'f', 2)));
    }

    void backgroundImageChoice()
    {
        // Stored before the dialog opens; the report after the click must carry this 2.
        settings().setValue(DUserSettingsKeys::kThemeIndex, 2);
        DSettingsDia dialog;
        QSignalSpy themed(&dialog, &DSettingsDia::sigChangAppTheme);
        // One click stores the key, sets DDataManager's flag and emits exactly one report with the
        // stored theme.
        child<QCheckBox>(dialog, "checkBox_UsingBgImage")->click();
        QVERIFY(stored(DUserSettingsKeys::kBgImageInUse).toBool());
        QVERIFY(DDataManager::getInstance()->bgImageIsUsing());
        QCOMPARE(themed.count(), 1);
        QCOMPARE(themed.at(0).at(0).toInt(), 2);
        // Colours may carry an alpha now; the sheet still reads them.
        DAppStyle::apply(2);
        const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
        QCOMPARE(RenderedLook::text(child<QWidget>(dialog, "label_Title")), roles.color(DThemeRoles::AccentText));
        QCOMPARE(RenderedLook::text(child<QWidget>(dialog, "pushButton_UpgradeCheck")), roles.color(DThemeRoles::Text));
        // Untick and reload theme 0 so later tests do not see the background image or theme 2.
        child<QCheckBox>(dialog, "checkBox_UsingBgImage")->click();
        QVERIFY(!DDataManager::getInstance()->bgImageIsUsing());
        DDataManager::getInstance()->loadTheme(0);
        DAppStyle::apply(0);
    }

    void aboutPageShowsTheDefaultsFile()
    {
        DSettingsDia dialog;
        const QSettings defaults(DDataManager::defaultConfigFile(), QSettings::IniFormat);
        child<QPushButton>(dialog, "pushButton_About")->click();
        QCOMPARE(child<QStackedWidget>(dialog, "stackedWidget")->currentWidget(),
                 child<QWidget>(dialog, "page_TipInfo"));
        QVERIFY(child<QPushButton>(dialog, "pushButton_About")->isChecked());
        QVERIFY(!child<QPushButton>(dialog, "pushButton_General")->isChecked());
        QCOMPARE(child<QLabel>(dialog, "label_AppVersion")->text(), QStringLiteral("V_1.00.01"));
        QCOMPARE(child<QLabel>(dialog, "label_AppName")->text(), QStringLiteral("Orvane Keyboard"));
        QCOMPARE(child<QLabel>(dialog, "label_Copyright")->text(),
                 QStringLiteral("Copyright © 2026 Orvane. All rights reserved."));
        QVERIFY(child<QLabel>(dialog, "label_Link")->isHidden());
        QVERIFY(child<QWidget>(dialog, "frame_15")->isHidden());
        // The General button takes the stack back to the settings page.
        child<QPushButton>(dialog, "pushButton_General")->click();
        QCOMPARE(child<QStackedWidget>(dialog, "stackedWidget")->currentWidget(),
                 child<QWidget>(dialog, "page_Settings"));
    }

    // Each entry to the page reads the file again; missing keys fall back.
    void aboutPageReadsTheFileEachTime()
    {
        DSettingsDia dialog;
        auto* about = child<QPushButton>(dialog, "pushButton_About");
        {
            // The file is replaced only until the closing brace, and the page reads it on the
            // click inside. Each asterisk becomes a comma: "Made by us*in 2026*everywhere" shows
            // as "Made by us,in 2026,everywhere".
            BundleFileInPlace file(QStringLiteral("images/configDir/OrvaneDefaultConfig.ini"),
                                   "[Copyright]\nCopyrightStr=Made by us*in 2026*everywhere\n"
                                   "[CompanyName]\nComName=Ours\n"
                                   "[CompanyLink]\nComLink=https://ours.example/about\n"
                                   "[CompanyLinkFrame]\nshowStatus=true\n");
            QVERIFY(file.ready());
            about->click();
        }
        QCOMPARE(child<QLabel>(dialog, "label_Copyright")->text(), QStringLiteral("Made by us,in 2026,everywhere"));
        QCOMPARE(child<QLabel>(dialog, "label_AppName")->text(), QStringLiteral("Ours"));
        // This file has no version key, so the version falls back to V_1.00.00.
        QCOMPARE(child<QLabel>(dialog, "label_AppVersion")->text(), QStringLiteral("V_1.00.00"));
        auto* link = child<QLabel>(dialog, "label_Link");
        // showStatus=true shows the link. Its markup holds the company name in a span coloured
        // with the theme's AccentText.
        QVERIFY(!link->isHidden());
        QVERIFY(link->text().contains(QStringLiteral(">Ours</span>")));
        QVERIFY(link->text().contains(QStringLiteral("color:%1;").arg(
            DDataManager::getInstance()->themeRoles().css(DThemeRoles::AccentText))));

        FakeUrlOpener opener;
        // Redirects https to the opener only for the emit, then gives the scheme back. The dialog
        // opens the ComLink URL from the file, not the link text it receives.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &opener, "open");
        emit link->linkActivated(QStringLiteral("Company|Ours|"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://ours.example/about"))});

        {
            // A file with none of the keys. Leaving the page and entering it again makes the
            // dialog read it anew, so the labels show their fallbacks and the link hides.
            BundleFileInPlace file(QStringLiteral("images/configDir/OrvaneDefaultConfig.ini"), "[Other]\nkey=1\n");
            QVERIFY(file.ready());
            child<QPushButton>(dialog, "pushButton_General")->click();
            about->click();
        }
        QCOMPARE(child<QLabel>(dialog, "label_Copyright")->text(), QStringLiteral("Copyright"));
        QCOMPARE(child<QLabel>(dialog, "label_AppName")->text(), QStringLiteral("CompanyName"));
        QVERIFY(link->isHidden());
    }

    void copyrightInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        const QString builtIn = QStringLiteral("Copyright © 2026 Orvane. All rights reserved.");
        QTest::newRow("English") << "English" << QString() << builtIn;
        QTest::newRow("German") << "German" << QString() << "Copyright © 2026 Orvane. Alle Rechte vorbehalten.";
        QTest::newRow("Russian") << "Russian" << QString() << "© 2026 Orvane. Все права защищены.";
        // Years and holder are the file's, however written.
        QTest::newRow("German, other years and holder")
            << "German" << "Copyright © 2024*2026 Orvane Ltd. All rights reserved."
            << "Copyright © 2024,2026 Orvane Ltd. Alle Rechte vorbehalten.";
        // A wording of the maker's own stays as the file has it.
        QTest::newRow("German, own wording") << "German" << "Made by us*in 2026" << "Made by us,in 2026";
    }

    // The About page's copyright line reads in the chosen language when it
    // has the usual form; the years and the holder stay as the file gives them.
    void copyrightInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // The scope guard removes the translator when the function leaves, even when a QVERIFY
        // returns early.
        QTranslator translator;
        QVERIFY(installTranslation(translator, language));
        auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        DSettingsDia dialog;
        std::unique_ptr<BundleFileInPlace> file;
        if (!stored.isEmpty()) {
            file = std::make_unique<BundleFileInPlace>(QStringLiteral("images/configDir/OrvaneDefaultConfig.ini"),
                                                       "[Copyright]\nCopyrightStr=" + stored.toUtf8() + "\n");
            QVERIFY(file->ready());
        }
        child<QPushButton>(dialog, "pushButton_About")->click();
        QCOMPARE(child<QLabel>(dialog, "label_Copyright")->text(), shown);
    }

    void firmwareCheckButtonAsksTheWindow()
    {
        DSettingsDia dialog;
        QSignalSpy asked(&dialog, &DSettingsDia::sigFirmwareUpgradeCheck);
        child<QPushButton>(dialog, "pushButton_UpgradeCheck")->click();
        QCOMPARE(asked.count(), 1);
        // The button only asks the window. A toast appears only when showNoUpgradeableDeviceTip is
        // called.
        QVERIFY(toastText(dialog).isEmpty());
        dialog.showNoUpgradeableDeviceTip();
        QCOMPARE(toastText(dialog), QStringLiteral("No upgradeable devices found"));
    }

    void logoDoubleClickOpensFirmwareInfo_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("opens");
        QTest::newRow("left") << int(Qt::LeftButton) << true;
        QTest::newRow("right") << int(Qt::RightButton) << false;
    }
    void logoDoubleClickOpensFirmwareInfo()
    {
        QFETCH(int, button);
        QFETCH(bool, opens);
        DSettingsDia dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QString title;
        QSize size;
        // With zero delay this runs at the next turn of the event loop after the double click. It
        // records the title and size of any DFirwareInfoShow child and closes it.
        QTimer::singleShot(0, this, [&] {
            if (auto* info = dialog.findChild<DFirwareInfoShow*>()) {
                title = info->windowTitle();
                size = info->size();
                info->close();
            }
        });
        QTest::mouseDClick(child<QWidget>(dialog, "frame_LogoSet"), Qt::MouseButton(button));
        // Gives the queued check time to run.
        QTest::qWait(20);
        // Closing leaves the info window a child of the dialog, so one is still found after a left
        // double click and none after a right one.
        QCOMPARE(dialog.findChildren<DFirwareInfoShow*>().size(), opens ? 1 : 0);
        if (opens) {
            QCOMPARE(title, QStringLiteral("Firmware Info"));
            QCOMPARE(size, QSize(350, 370));
        }
        // A double-click elsewhere in the title opens nothing.
        QTest::mouseDClick(child<QWidget>(dialog, "label_Title"), Qt::LeftButton);
        QCOMPARE(dialog.findChildren<DFirwareInfoShow*>().size(), opens ? 1 : 0);
    }

    // Every control of the dialog acts at once; Enter in one that leaves it
    // alone (a box, a check box) presses nothing: not the close button, not
    // the firmware check.
    void enterInAFieldPressesNoButton_data()
    {
        // An empty field means Enter goes to whatever has focus as the dialog opens, or to the
        // dialog itself.
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<int>("key");
        QTest::newRow("language, Return") << QByteArray("comboBox_Language") << int(Qt::Key_Return);
        QTest::newRow("start with the system, Enter") << QByteArray("checkBox_AutoStart") << int(Qt::Key_Enter);
        QTest::newRow("close to the tray, Return") << QByteArray("checkBox_Close") << int(Qt::Key_Return);
        // As the dialog opens, before anything is chosen.
        QTest::newRow("as it opens, Return") << QByteArray() << int(Qt::Key_Return);
    }
    void enterInAFieldPressesNoButton()
    {
        QFETCH(QByteArray, field);
        QFETCH(int, key);
        QPointer<DSettingsDia> dialog = new DSettingsDia;
        // With delete-on-close off, a close caused by Enter leaves the dialog alive, so isVisible
        // and the spies can still report it.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        dialog->activateWindow();
        // The window must be active for key clicks to reach the focused control.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QSignalSpy closed(dialog.data(), &DSettingsDia::sigSettingsWindowClose);
        QSignalSpy asked(dialog.data(), &DSettingsDia::sigFirmwareUpgradeCheck);
        if (!field.isEmpty())
            child<QWidget>(*dialog, field.constData())->setFocus();
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog.data();
        // A combo box has no checked property, so it reads false before and after. For a check box
        // this catches a toggle.
        const bool checked = target->property("checked").toBool();
        QTest::keyClick(target, Qt::Key(key));
        // Waits for any queued reaction to the key before checking.
        QTest::qWait(50);
        QVERIFY(dialog->isVisible());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(asked.count(), 0);
        QCOMPARE(target->property("checked").toBool(), checked);
        // Deleted by hand, since delete-on-close is off and the dialog has no parent.
        delete dialog;
    }

    void everyCloseReportsOnce_data()
    {
        QTest::addColumn<QByteArray>("how");
        QTest::newRow("close button") << QByteArray("button");
        QTest::newRow("Escape") << QByteArray("escape");
        QTest::newRow("window system") << QByteArray("system");
    }
    void everyCloseReportsOnce()
    {
        QFETCH(QByteArray, how);
        QPointer<DSettingsDia> dialog = new DSettingsDia;
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QSignalSpy closed(dialog.data(), &DSettingsDia::sigSettingsWindowClose);
        // The three routes: the close button, Escape, and close() as the window system would call
        // it.
        if (how == "button")
            child<QPushButton>(*dialog, "pushButton_Close")->click();
        else if (how == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
        // The QPointer turns null once the dialog is deleted, which shows that every route ends in
        // deletion.
        QTRY_VERIFY(dialog.isNull());
        // Exactly one report per close, whichever route was taken.
        QCOMPARE(closed.count(), 1);
    }
};

ORVANE_TEST_MAIN(tst_DSettingsDia)
#include "tst_DSettingsDia.moc"
