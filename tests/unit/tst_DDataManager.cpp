/*
 * Tests build DDataManager against the real AppDataLocation, and init wipes its UserConfig folder
 * before every test function and data row, so each manager starts as on a first run unless the
 * test seeds something first. defaultsWith writes an altered copy of the shipped defaults into
 * m_scratch, and storeUserValue seeds the user settings file; both must run before a manager is
 * constructed, because construction already reports a version change and has a theme loaded. The
 * checks then read back themeColors() through field(i), indexed by kThemeColorKeys, the fonts, the
 * fixed-size path buffers, and the signals that QSignalSpy captures from the key, hook and relay
 * calls.
 */
#include "app/DDataManager.h"
#include "app/DUserSettings.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFontInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstring>

// The data manager as the program builds it: fresh and repeated starts against
// a private user folder, the theme table, fonts, paths, key selection and relays.
class tst_DDataManager : public QObject
{
    Q_OBJECT

private:
    // Holds the altered defaults files for the whole run; defaultsWith reuses names across tests,
    // so each call first removes the file it is about to write.
    QTemporaryDir m_scratch;

    // Must match where the manager keeps the user folder; dataFolderIsTheUsersAlone and
    // firstRunWritesDefaultsAndCountsAsVersionChange compare userConfigDir() against it.
    static QString userDir()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/UserConfig");
    }
    // Joined without a separator; firstRunWritesDefaultsAndCountsAsVersionChange requires
    // DDataManager::userSettingsPath() to equal exactly this string.
    static QString userFile() { return userDir() + DDataManager::userConfigFileName(); }

    // The result is ignored: removeRecursively also returns true when the folder is already gone,
    // which is the usual case after a test that built no manager.
    static void resetUserFolder() { QDir(userDir()).removeRecursively(); }

    QString defaultsWith(const QString& name, const QMap<QString, QVariant>& values)
    {
        // QFile::copy never overwrites an existing target, so a file left by an earlier call would
        // otherwise keep that call's overrides.
        const QString path = m_scratch.filePath(name);
        QFile::remove(path);
        QFile::copy(DDataManager::defaultConfigFile(), path);
        // The copy takes over the source's permissions, and QSettings could not then store the
        // overrides; owner read and write make it writable whatever the source allowed.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The QSettings is destroyed after the return value is built but before the caller gets
        // it, and its destructor syncs, so the overrides are on disk before any manager reads the
        // file.
        QSettings settings(path, QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value());
        return path;
    }

    static void storeUserValue(const QString& key, const QVariant& value)
    {
        // init removed the folder, and QSettings does not create missing directories, so the value
        // would never reach the file.
        QDir().mkpath(userDir());
        // The temporary QSettings is destroyed at the end of this statement and writes the value
        // out then, before the caller constructs a manager.
        QSettings(userFile(), QSettings::IniFormat).setValue(key, value);
    }

    // Loads the user's own fifth theme, a file of `contents`, into `manager`;
    // the test binary's folder stands in for the program's, and the file is
    // removed again at once. False when the file could not be put there.
    static bool loadOwnFifthTheme(DDataManager& manager, const QByteArray& contents)
    {
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/configDir");
        const QString path = dir + QStringLiteral("/OtherThemeConfig.ini");
        // Refuses to run when a file is already there, because the cleanup below would delete it.
        if (QFile::exists(path) || !QDir().mkpath(dir))
            return false;
        QFile file(path);
        // A short write counts as failure; comparing the byte count catches a partial file as well
        // as a failed open.
        const bool written = file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
        file.close();
        // loadTheme runs only while the file exists, because the file is removed directly
        // afterwards.
        if (written)
            manager.loadTheme(4);
        QFile::remove(path);
        // rmdir removes only an empty folder, so a configDir that holds other files stays as it
        // was.
        QDir().rmdir(dir);
        return written;
    }

private slots:
    // Every altered defaults file lives in this folder; if it could not be created, all later
    // paths would be invalid.
    void initTestCase() { QVERIFY(m_scratch.isValid()); }

    // Runs before every test function and before every data row, so each row gets a fresh user
    // folder too.
    void init() { resetUserFolder(); }

    // Whether the folder is new or an earlier version left it open to
    // others, only the user can look into it.
    void dataFolderIsTheUsersAlone_data()
    {
        QTest::addColumn<bool>("existedOpen");
        QTest::newRow("created") << false;
        QTest::newRow("left open before") << true;
    }
    void dataFolderIsTheUsersAlone()
    {
        QFETCH(bool, existedOpen);
        // Removes the whole data folder, not just UserConfig, so the "created" row starts without
        // the parent folder as well.
        const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir(dataDir).removeRecursively();
        if (existedOpen) {
            QVERIFY(QDir().mkpath(dataDir));
            // Mode 0755: group and others may list and enter; the manager must take those bits
            // away.
            QVERIFY(QFile::setPermissions(dataDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                       | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                       | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                       | QFileDevice::ExeOther));
        }
        DDataManager manager;
        QCOMPARE(manager.userConfigDir(), dataDir + QStringLiteral("/UserConfig"));
        const QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                             | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                             | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        // Masked with `all` because QFile::permissions also reports the ReadUser, WriteUser and
        // ExeUser flags, which are not part of the on-disk mode being checked.
        QCOMPARE(QFile::permissions(dataDir) & all,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(QDir(userDir()).exists());
    }

    void firstRunWritesDefaultsAndCountsAsVersionChange()
    {
        QVERIFY(!QDir(userDir()).exists());
        // The version the shipped defaults carry; it must end up stored as oldVersion/VersionInfo
        // after the first run.
        const QString shipped
            = QSettings(DDataManager::defaultConfigFile(), QSettings::IniFormat).value("AppVersion/Version").toString();
        QVERIFY(!shipped.isEmpty());
        {
            DDataManager manager;
            QCOMPARE(manager.userConfigDir(), userDir());
            QCOMPARE(DDataManager::userSettingsPath(), userFile());
            QVERIFY(QDir(userDir()).exists());
            QVERIFY(manager.appVersionChanged());
        }
        QSettings user(userFile(), QSettings::IniFormat);
        // QSettings gives back untyped strings from an INI file it did not write itself in this
        // process, hence the string comparisons.
        QCOMPARE(user.value("Theme/selectThemeIndex").toString(), QStringLiteral("0"));
        QCOMPARE(user.value("ThemeBgImage/BgImageIsUsing").toString(), QStringLiteral("false"));
        QCOMPARE(user.value("oldVersion/VersionInfo").toString(), shipped);

        // The stored version now equals the shipped one, so a second start sees no change.
        DDataManager again;
        QVERIFY(!again.appVersionChanged());
    }

    void versionChangeIsReportedOnce()
    {
        {
            // Records the shipped version so that the next manager has something older to compare
            // with.
            DDataManager first;
        }
        const QString newer = defaultsWith("newer.ini", {{"AppVersion/Version", "V_9.99.99"}});
        {
            DDataManager upgraded(newer);
            QVERIFY(upgraded.appVersionChanged());
        }
        // The upgrade stored the new version, which is why the next manager with the same defaults
        // reports nothing.
        QCOMPARE(QSettings(userFile(), QSettings::IniFormat).value("oldVersion/VersionInfo").toString(),
                 QStringLiteral("V_9.99.99"));
        DDataManager again(newer);
        QVERIFY(!again.appVersionChanged());

        // A defaults file without a version counts as the fallback version.
        DDataManager missing(m_scratch.filePath("absent.ini"));
        // Compared with the stored V_9.99.99, the fallback V_1.00.00 differs, so a change is
        // reported.
        QVERIFY(missing.appVersionChanged());
        // The manager is still alive here, so flush is needed before reading the file through
        // another QSettings.
        missing.userSettings().flush();
        QCOMPARE(QSettings(userFile(), QSettings::IniFormat).value("oldVersion/VersionInfo").toString(),
                 QStringLiteral("V_1.00.00"));
    }

    // A manager that keeps the settings as found (the crash notice's) fills
    // in what is missing and sees a new version in memory only: the file
    // keeps its bytes, or stays absent, and the next ordinary start still
    // finds the version changed.
    void settingsKeptAsFound_data()
    {
        QTest::addColumn<bool>("earlierRun");
        QTest::newRow("no settings yet") << false;
        QTest::newRow("older version stored") << true;
    }

    void settingsKeptAsFound()
    {
        QFETCH(bool, earlierRun);
        if (earlierRun)
            storeUserValue(QStringLiteral("oldVersion/VersionInfo"), QStringLiteral("V_0.90.00"));
        // An absent file reads as an empty array, so in the "no settings yet" row before and after
        // are both empty.
        const auto fileBytes = [] {
            QFile file(userFile());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray before = fileBytes();
        {
            // ReadOnly access; the setValue and flush below test that writes stay in memory.
            DDataManager manager(DDataManager::defaultConfigFile(), DUserSettings::Access::ReadOnly);
            QVERIFY(manager.appVersionChanged());
            // The missing theme index is filled in with 0 in memory even though nothing is
            // written.
            QCOMPARE(manager.userSettings().value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 0);
            manager.userSettings().setValue(QStringLiteral("Theme/selectThemeIndex"), 2);
            manager.userSettings().flush();
        }
        // The file exists only when the test seeded it; the manager created nothing.
        QCOMPARE(QFile::exists(userFile()), earlierRun);
        QCOMPARE(fileBytes(), before);
        DDataManager next;
        // The stored version is still absent or V_0.90.00, so a normal start sees the change that
        // the read-only start never recorded.
        QVERIFY(next.appVersionChanged());
    }

    void storedThemeIndex_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("userConfig");
        QTest::addColumn<int>("storedAfter");
        QTest::addColumn<QString>("mainWidgetBgColor");

        QTest::newRow("light kept") << 1 << false << 1 << "240,240,240";
        // Index 4 without its own config is rewritten to 0 in the stored settings, and the colours
        // are black's: 34,34,58 is black's main background.
        QTest::newRow("fifth without own config becomes black") << 4 << false << 0 << "34,34,58";
        // With its own config the fifth theme comes from beside the program,
        // which the test folder does not have: every field is empty.
        QTest::newRow("fifth with own config, file absent") << 4 << true << 4 << "";
        // Unlike index 4, an out-of-range index leaves the stored 7 untouched, yet the colours
        // loaded are black's.
        QTest::newRow("out of range loads black") << 7 << false << 7 << "34,34,58";
    }

    void storedThemeIndex()
    {
        QFETCH(int, stored);
        QFETCH(bool, userConfig);
        QFETCH(int, storedAfter);
        QFETCH(QString, mainWidgetBgColor);

        storeUserValue("Theme/selectThemeIndex", stored);
        // Only MyselfConfig/userConfig differs from the shipped defaults, so the row's bool alone
        // decides how index 4 is treated.
        const QString defaults = defaultsWith("myself.ini", {{"MyselfConfig/userConfig", userConfig}});
        DDataManager manager(defaults);
        QCOMPARE(manager.isUserConfig(), userConfig);
        QCOMPARE(manager.themeColors().mainWidgetBgColor, mainWidgetBgColor);
        // Flushed so that any rewrite of the index at construction reaches the file read on the
        // next line.
        manager.userSettings().flush();
        QCOMPARE(QSettings(userFile(), QSettings::IniFormat).value("Theme/selectThemeIndex").toInt(), storedAfter);
    }

    void fifthThemeFileLocation()
    {
        // Without its own config the fifth theme is read from the program's resources; with it,
        // from configDir beside the executable.
        QCOMPARE(DDataManager::themeFilePath(4, false), QStringLiteral(":/images/StyleQss/OtherThemeConfig.ini"));
        QCOMPARE(DDataManager::themeFilePath(4, true),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/configDir/OtherThemeConfig.ini"));
        DDataManager manager(defaultsWith("myself.ini", {{"MyselfConfig/userConfig", true}}));
        // The file beside the test binary is absent, so loading leaves every field empty.
        manager.loadTheme(4);
        const themeColorData theme = manager.themeColors();
        for (int i = 0; i < themeColorData::kFieldCount; ++i)
            QVERIFY2(theme.field(i).isEmpty(), kThemeColorKeys[i].key);
        // getFont takes its family from the theme's text font, so an empty textFont gives an empty
        // family.
        QCOMPARE(manager.getFont(0).family(), QString());
    }

    void fifthThemeFromBesideTheProgram()
    {
        DDataManager manager(defaultsWith("myself.ini", {{"MyselfConfig/userConfig", true}}));
        QVERIFY(loadOwnFifthTheme(
            manager, "[ThemeColor]\nTextDefaultColor=1.2.3\nDeviceBorderColor=4.5.6.7\nTextFont=Noto.Sans Mono\n"));
        const themeColorData theme = manager.themeColors();

        // The file's dot-separated components come back joined with commas: 1.2.3 becomes "1,2,3".
        QCOMPARE(theme.textDefaultColor, QStringLiteral("1,2,3"));
        QCOMPARE(theme.deviceBorderColor, QStringLiteral("4,5,6"));
        // TextFont is not a colour, so its dot stays as written.
        QCOMPARE(theme.textFont, QStringLiteral("Noto.Sans Mono"));
        // Keys missing from the file stay empty; nothing is filled in from black.
        QVERIFY(theme.mainWidgetBgColor.isEmpty());
        QCOMPARE(manager.getFont(0).family(), QStringLiteral("Noto.Sans Mono"));
    }

    void loadTheme_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("bgImage");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        QTest::newRow("black main") << 0 << false << "MainWidgetBgColor"
                                    << "34,34,58";
        QTest::newRow("black border drops alpha") << 0 << false << "DeviceBorderColor"
                                                  << "52,52,86";
        QTest::newRow("black border keeps alpha with image") << 0 << true << "DeviceBorderColor"
                                                             << "52,52,86,128";
        QTest::newRow("light main") << 1 << false << "MainWidgetBgColor"
                                    << "240,240,240";
        QTest::newRow("light main with image") << 1 << true << "MainWidgetBgColor"
                                               << "240,240,240,128";
        QTest::newRow("blue checked") << 2 << false << "TextCheckedColor"
                                      << "120,215,255";
        QTest::newRow("blue control border") << 2 << false << "SettingsControlBorderColor"
                                             << "52,86,170";
        QTest::newRow("pink right bg with image") << 3 << true << "DeviceRightBgColor"
                                                  << "255,242,250,100";
        // Index 4 without its own config falls back to black, as indexes 7 and -1 do below.
        QTest::newRow("fifth is black") << 4 << false << "AllBgColor"
                                        << "42,42,70";
        QTest::newRow("index 7 is black") << 7 << false << "MainWidgetBgColor"
                                          << "34,34,58";
        QTest::newRow("index -1 is black") << -1 << false << "UpgradeProgressBarTopColor"
                                           << "52,52,86";
        // The background-picture flag changes colour components only; the font name comes through
        // unchanged.
        QTest::newRow("font untouched") << 2 << true << "TextFont"
                                        << "Microsoft YaHei";
    }

    void loadTheme()
    {
        QFETCH(int, index);
        QFETCH(bool, bgImage);
        QFETCH(QString, key);
        QFETCH(QString, expected);

        DDataManager manager;
        // Set before loadTheme, since the flag decides at load time whether a fourth component is
        // kept.
        manager.setBgImageIsUsing(bgImage);
        manager.loadTheme(index);
        const themeColorData theme = manager.themeColors();
        int field = -1;
        // Looks up the row's key name in kThemeColorKeys to find the field index; a misspelt key
        // leaves field at -1 and fails the check below.
        for (int i = 0; i < themeColorData::kFieldCount; ++i) {
            if (key == QLatin1String(kThemeColorKeys[i].key))
                field = i;
        }
        QVERIFY(field >= 0);
        QCOMPARE(theme.field(field), expected);
    }

    void shippedThemesAreComplete_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 5; ++i)
            QTest::addRow("theme %d", i) << i;
    }

    void shippedThemesAreComplete()
    {
        QFETCH(int, index);
        DDataManager manager;
        for (bool bgImage : {false, true}) {
            manager.setBgImageIsUsing(bgImage);
            manager.loadTheme(index);
            const themeColorData theme = manager.themeColors();
            // Only the first kColorFieldCount fields are colours; later ones, such as textFont,
            // are checked separately.
            for (int i = 0; i < themeColorData::kColorFieldCount; ++i) {
                // An empty field splits into one empty part, which fails toInt, so a missing
                // colour fails here and does not slip through as zero parts.
                const QStringList parts = theme.field(i).split(QLatin1Char(','));
                QVERIFY2(parts.size() == 3 || (bgImage && parts.size() == 4), kThemeColorKeys[i].key);
                for (const QString& part : parts) {
                    bool ok = false;
                    const int component = part.toInt(&ok);
                    QVERIFY2(ok && component >= 0 && component <= 255, kThemeColorKeys[i].key);
                }
            }
            QCOMPARE(theme.textFont, QStringLiteral("Microsoft YaHei"));
        }
    }

    void fifthThemeEqualsBlack()
    {
        DDataManager manager;
        // With a background image the alpha components are loaded too, so the comparison covers
        // them as well.
        manager.setBgImageIsUsing(true);
        manager.loadTheme(0);
        const themeColorData black = manager.themeColors();
        manager.loadTheme(4);
        const themeColorData fifth = manager.themeColors();
        for (int i = 0; i < themeColorData::kFieldCount; ++i)
            QCOMPARE(fifth.field(i), black.field(i));
    }

    // A colour's fourth component is kept only for a background-picture
    // theme; other component counts are read as written.
    void themeColourComponents_data()
    {
        QTest::addColumn<bool>("bgImage");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("alpha dropped") << false << "1,2,3,4"
                                       << "1,2,3";
        QTest::newRow("three kept") << false << "1,2,3"
                                    << "1,2,3";
        QTest::newRow("five kept") << false << "1,2,3,4,5"
                                   << "1,2,3,4,5";
        // Only a four-component value is trimmed; two components stay two.
        QTest::newRow("two kept") << false << "1,2"
                                  << "1,2";
        // An empty value gives the line "TextDefaultColor=" and reads back as an empty string.
        QTest::newRow("empty") << false << ""
                               << "";
        QTest::newRow("image keeps alpha") << true << "1,2,3,4"
                                           << "1,2,3,4";
    }

    void themeColourComponents()
    {
        QFETCH(bool, bgImage);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        // The own-config flag is needed so that index 4 reads the file that loadOwnFifthTheme
        // writes.
        DDataManager manager(defaultsWith("myself.ini", {{"MyselfConfig/userConfig", true}}));
        manager.setBgImageIsUsing(bgImage);
        // The files separate the components with dots.
        QVERIFY(loadOwnFifthTheme(manager, "[ThemeColor]\nTextDefaultColor=" + value.toLatin1().replace(',', '.')
                                               + "\nTextFont=Noto Sans\n"));
        QCOMPARE(manager.themeColors().textDefaultColor, expected);
    }

    void fonts()
    {
        DDataManager manager;
        const QFont bold = manager.getFont(0);
        QCOMPARE(bold.family(), QStringLiteral("Microsoft YaHei"));
        QCOMPARE(bold.pointSize(), 10);
        // On Qt's 0 to 99 weight scale, 75 is bold; index 1 below gets 50, normal.
        QCOMPARE(bold.weight(), 75);
        QVERIFY(!bold.italic());
        QCOMPARE(manager.getFont(1).weight(), 50);
        QCOMPARE(manager.getFont(1).pointSize(), 10);
        const QFont other = manager.getFont(5);
        QCOMPARE(other.family(), QStringLiteral("Microsoft YaHei"));
        // An index with no font of its own gets QFont's default point size with the same family.
        QCOMPARE(other.pointSize(), QFont().pointSize());

        manager.setUseLocalFont(false);
        // With local fonts off, indexes 0 and 1 give what index 5 gives, so their size and weight
        // are dropped.
        QCOMPARE(manager.getFont(0), other);
        QCOMPARE(manager.getFont(1), other);
    }

    void windowsFamilyRendersWithNotoCjk()
    {
        DDataManager manager;
        // QFontInfo reports the family actually matched, not the one asked for, so the requested
        // family must resolve to a Noto Sans CJK family on the test machine.
        const QFontInfo info(manager.getFont(0));
        QVERIFY2(info.family().startsWith(QLatin1String("Noto Sans CJK")), qPrintable(info.family()));
    }

    void pathBuffers()
    {
        DDataManager manager;
        using Setter = bool (DDataManager::*)(const char*);
        using Copier = void (DDataManager::*)(char*) const;
        // Each path has a setter and a copier; member pointers run all four through the same
        // checks.
        const std::pair<Setter, Copier> pairs[] = {
            {&DDataManager::setCurrentProfilePath, &DDataManager::copyCurrentProfilePath},
            {&DDataManager::setMacroFilePath, &DDataManager::copyMacroFilePath},
            {&DDataManager::setMagneticProfilePath, &DDataManager::copyMagneticProfilePath},
            {&DDataManager::setSeniorKeyFilePath, &DDataManager::copySeniorKeyFilePath},
        };
        // With N as kPathBufferSize, N-1 characters plus the terminator fill the buffer exactly; N
        // characters would need N+1 bytes.
        const std::string fits(DDataManager::kPathBufferSize - 1, 'a');
        const std::string tooLong(DDataManager::kPathBufferSize, 'b');
        for (const auto& pair : pairs) {
            char out[DDataManager::kPathBufferSize];
            // Filled with 'x' so that an empty result proves the copier wrote a terminator and did
            // not leave the buffer as it was.
            std::memset(out, 'x', sizeof out);
            (manager.*pair.second)(out);
            // QCOMPARE on character pointers compares the text up to the terminator, not the
            // addresses.
            QCOMPARE(out, "");

            QVERIFY((manager.*pair.first)("/home/u/UserConfig/appMacro.xml"));
            (manager.*pair.second)(out);
            QCOMPARE(out, "/home/u/UserConfig/appMacro.xml");

            QVERIFY((manager.*pair.first)(fits.c_str()));
            (manager.*pair.second)(out);
            QCOMPARE(std::string(out), fits);

            // A path that does not fit is refused, and the stored value stays the previous one.
            QVERIFY(!(manager.*pair.first)(tooLong.c_str()));
            (manager.*pair.second)(out);
            QCOMPARE(std::string(out), fits);
        }
    }

    void keySelection()
    {
        DDataManager manager;
        QSignalSpy spy(&manager, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
        manager.setCurrentKey(4, QStringLiteral("A"));
        QCOMPARE(manager.currentKeyCode(), 4);
        QCOMPARE(manager.currentKeyChar(), QStringLiteral("A"));
        // setCurrentKey emits once, with the code and the character as arguments.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 4);
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("A"));

        manager.clearCurrentKey();
        QCOMPARE(manager.currentKeyCode(), -1);
        QVERIFY(manager.currentKeyChar().isEmpty());
        // clearCurrentKey resets to -1 and empty but emits nothing: the count stays at 1.
        QCOMPARE(spy.count(), 1);
    }

    void macroHookSwitchReportsReceiverOutcome()
    {
        DDataManager manager;
        // With no receiver, the call returns the manager's starting hook state, which is not
        // running.
        QCOMPARE(manager.switchMacroRecordHook(true), false);

        // The receiver reports whether it did what was asked, as the key page does.
        bool installSucceeds = true;
        const auto connection
            = connect(&manager, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, this,
                      [&](bool start) { manager.setMacroRecordHookRunning(start ? installSucceeds : true); });
        QCOMPARE(manager.switchMacroRecordHook(true), true);
        QCOMPARE(manager.switchMacroRecordHook(false), true);
        installSucceeds = false;
        // The receiver reports a failed install, so the switch returns false.
        QCOMPARE(manager.switchMacroRecordHook(true), false);
        disconnect(connection);
        // Nobody listening: the previous outcome comes back.
        QCOMPARE(manager.switchMacroRecordHook(true), false);
    }

    void sensitivityReplyFollowsQuerySource()
    {
        DDataManager manager;
        // The query source passed to querySensitivity decides which of the two reply signals
        // relaySensitivityInfo emits.
        QSignalSpy query(&manager, &DDataManager::sigQueryDynamicDisplaySensitivityNum);
        QSignalSpy enter(&manager, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo);
        QSignalSpy clicked(&manager, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);

        // No query yet: the stored source is -1, so the clicked reply is used.
        manager.relaySensitivityInfo(1, 2, 3, 4, 5);
        QCOMPARE(clicked.count(), 1);

        // Source 0 is stored and the query is emitted with only the other two arguments.
        manager.querySensitivity(0, 7, 8);
        QCOMPARE(query.count(), 1);
        QCOMPARE(query.at(0).at(0).toInt(), 7);
        QCOMPARE(query.at(0).at(1).toInt(), 8);
        manager.relaySensitivityInfo(1, 20, 30, 40, 50);
        QCOMPARE(enter.count(), 1);
        // The mouse-enter reply carries the first three relayed values only; the last two are
        // dropped.
        QCOMPARE(enter.at(0), (QList<QVariant>{1, 20, 30}));
        QCOMPARE(clicked.count(), 1);

        // Source 1 sends the next reply to the clicked signal with all five values.
        manager.querySensitivity(1, 2, 3);
        manager.relaySensitivityInfo(2, 21, 31, 41, 51);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(1), (QList<QVariant>{2, 21, 31, 41, 51}));
        QCOMPARE(enter.count(), 1);
    }

    void relaysPassTheirArguments()
    {
        DDataManager manager;
        QSignalSpy keyboard(&manager, &DDataManager::sigRecviveStreamEX_MacroKeyboard);
        QSignalSpy mouse(&manager, &DDataManager::sigRecviveStreamEX_MacroMouse);
        QSignalSpy value(&manager, &DDataManager::sigBackDynamicDisplaySensitivityNum);
        QSignalSpy point(&manager, &DDataManager::sigTheMagneticKeyboardCalibrationPoint);
        QSignalSpy status(&manager, &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack);
        QSignalSpy allStatus(&manager, &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack);
        QSignalSpy senior(&manager, &DDataManager::sigSeniorKeysListItemHaveChanged);

        manager.relayMacroKeyboardEvent(65, 30, 1, 2);
        manager.relayMacroMouseEvent(0, 0x201, -5);
        manager.relaySensitivityValue(3, 4, 120);
        manager.relayCalibrationPoint(5, 6);
        manager.relayCalibrationStatus(1);
        manager.relayAllKeysCalibrationStatus(2);
        manager.notifySeniorKeysListChanged();

        QCOMPARE(keyboard.at(0), (QList<QVariant>{65, 30, 1, 2}));
        QCOMPARE(mouse.count(), 1);
        QCOMPARE(mouse.at(0).at(0).toInt(), 0);
        // WPARAM and LPARAM travel as their own QVariant types, so they are read back with
        // value<>() and not toInt().
        QCOMPARE(mouse.at(0).at(1).value<WPARAM>(), WPARAM(0x201));
        QCOMPARE(mouse.at(0).at(2).value<LPARAM>(), LPARAM(-5));
        QCOMPARE(value.at(0), (QList<QVariant>{3, 4, 120}));
        QCOMPARE(point.at(0), (QList<QVariant>{5, 6}));
        QCOMPARE(status.at(0), (QList<QVariant>{1}));
        QCOMPARE(allStatus.at(0), (QList<QVariant>{2}));
        QCOMPARE(senior.count(), 1);
    }

    void fixedAnswers()
    {
        DDataManager manager;
        for (const QString& name : {QString(), QStringLiteral("DE"), QStringLiteral("FR_AZERTY")})
            QCOMPARE(manager.softKeyboardLayoutCode(name), 31);
        QCOMPARE(manager.customKeyMarkColor(), QColor(30, 200, 35, 255));
        QCOMPARE(manager.currentProfileIndex(), 1);
        QCOMPARE(manager.hidDeviceType(), 1);
        QVERIFY(manager.simpleDeviceListMode());
        QCOMPARE(manager.keyFunctionDetailText(), QStringLiteral("Unknow"));
        QVERIFY(!manager.lightSynchronize());
        // getInstance hands back the same object on every call.
        QVERIFY(DDataManager::getInstance() == DDataManager::getInstance());
    }
};

// The test class is declared in this .cpp, so its meta-object code comes from the .moc file
// included after it.
ORVANE_TEST_MAIN(tst_DDataManager)
#include "tst_DDataManager.moc"
