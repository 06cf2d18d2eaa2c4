/*
 * Tests the startup preferences kept in an INI file: which first-run keys are written and that a
 * second start writes none, how absent keys read, the autostart entry following the stored
 * setting, the program icon written into a shared folder, and the language index being rewritten
 * only on change. Every test uses its own QTemporaryDir. It seeds the file through QSettings or
 * raw bytes, acts through DUserSettings and DStartupSettings, and then reads back through a fresh
 * QSettings or QFile, so only what reached the file counts.
 */
#include "support/EndedProcess.h"
#include "support/TestMain.h"

#include "app/DStartupSettings.h"
#include "app/DUserSettings.h"
#include "app/DUserSettingsKeys.h"
#include "platform/include/AutoStartEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

class tst_StartupSettings : public QObject
{
    Q_OBJECT

private slots:
    // What the file holds before the first start, and which keys that start
    // must write. Every key ends up present; written keys are true and the
    // others keep the value they had.
    void firstRunKeysAreWrittenOnce_data()
    {
        QTest::addColumn<QVariantMap>("before");
        // The three flags are the expected FirstRunWrites fields for the row.
        QTest::addColumn<bool>("writesAutoStart");
        QTest::addColumn<bool>("writesMinimize");
        QTest::addColumn<bool>("writesClose");
        QTest::newRow("empty file") << QVariantMap() << true << true << true;
        QTest::newRow("autostart off kept")
            << QVariantMap({{DUserSettingsKeys::kAutoStart, false}}) << false << true << true;
        QTest::newRow("close-to-tray off kept")
            << QVariantMap({{DUserSettingsKeys::kCloseToTray, false}}) << true << true << false;
        QTest::newRow("all present, all off") << QVariantMap({{DUserSettingsKeys::kAutoStart, false},
                                                              {DUserSettingsKeys::kMinimizeToTray, false},
                                                              {DUserSettingsKeys::kCloseToTray, false}})
                                              << false << false << false;
        // A key present with text that is not a boolean is still left alone, so only presence
        // decides whether a key is written.
        QTest::newRow("odd stored text kept")
            << QVariantMap({{DUserSettingsKeys::kMinimizeToTray, QStringLiteral("maybe")}}) << true << false << true;
    }
    void firstRunKeysAreWrittenOnce()
    {
        QFETCH(QVariantMap, before);
        QFETCH(bool, writesAutoStart);
        QFETCH(bool, writesMinimize);
        QFETCH(bool, writesClose);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("OrvaneConfig.ini"));
        {
            QSettings seed(path, QSettings::IniFormat);
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                seed.setValue(it.key(), it.value());
        }

        {
            // Kept in its own scope and flushed, so the file is complete before the fresh
            // QSettings below reads it.
            DUserSettings settings(path);
            const DStartupSettings::FirstRunWrites first = DStartupSettings::writeFirstRunKeys(settings);
            QCOMPARE(first.autoStart, writesAutoStart);
            QCOMPARE(first.minimizeToTray, writesMinimize);
            QCOMPARE(first.closeToTray, writesClose);
            settings.flush();
        }

        // Read back through a fresh object: the writes reached the file.
        QSettings reread(path, QSettings::IniFormat);
        const QString keys[]
            = {DUserSettingsKeys::kAutoStart, DUserSettingsKeys::kMinimizeToTray, DUserSettingsKeys::kCloseToTray};
        const bool written[] = {writesAutoStart, writesMinimize, writesClose};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(reread.contains(keys[i]));
            // Kept keys are compared as text, which covers both a stored false and the "maybe"
            // row.
            if (!written[i])
                QCOMPARE(reread.value(keys[i]).toString(), before.value(keys[i]).toString());
            else
                QCOMPARE(reread.value(keys[i]).toBool(), true);
        }

        // On the same file every key now exists, so a second start must report no writes; this is
        // the "once" in the test's name.
        DUserSettings next(path);
        const DStartupSettings::FirstRunWrites second = DStartupSettings::writeFirstRunKeys(next);
        QVERIFY(!second.autoStart && !second.minimizeToTray && !second.closeToTray);
    }

    void absentKeysReadAsOff()
    {
        QTemporaryDir dir;
        // The path has no file yet, so both keys are absent and must read as false.
        DUserSettings settings(dir.filePath(QStringLiteral("OrvaneConfig.ini")));
        QVERIFY(!DStartupSettings::isAutoStart(settings));
        QVERIFY(!DStartupSettings::isCloseToTray(settings));
        // Setting one key changes only that key's reading.
        settings.setValue(DUserSettingsKeys::kCloseToTray, true);
        QVERIFY(DStartupSettings::isCloseToTray(settings));
        QVERIFY(!DStartupSettings::isAutoStart(settings));
    }

    // The autostart entry's icon lies in a folder shared with every other
    // program's icons: writing it removes what a killed writer of it left,
    // and nothing of a writer still running.
    void entryIconClearsItsOwnLeftovers()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                               + QStringLiteral("/icons/hicolor/64x64/apps");
        QVERIFY(QDir().mkpath(folder));
        const QString icon = folder + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".png");
        const qint64 ended = endedProcessId();
        QVERIFY(ended > 0);
        // A leftover of this program's icon, tagged with a process that has ended, so it is
        // expected to be removed.
        const QString left = QFileInfo(icon).fileName() + QStringLiteral(".%1.Ab12Cd").arg(ended);
        // Tagged with process 1, standing for a writer that is still running, so it must stay.
        const QString running = QFileInfo(icon).fileName() + QStringLiteral(".1.Ef34Gh");
        // Has the same ended process tag but belongs to another program's icon, so it must stay
        // too.
        const QString othersIcon = QStringLiteral("other-program.png.%1.Ab12Cd").arg(ended);
        for (const QString& name : {left, running, othersIcon}) {
            QFile file(folder + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        // Called for its side effect of writing the icon into the folder.
        DStartupSettings::programEntry();

        QFile written(icon);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The written icon holds exactly the bundled 64-pixel tray logo.
        QCOMPARE(written.readAll(), QResource(QStringLiteral(":/images/trayLogo_64.png")).uncompressedData());
        // Sorted so the list matches the name-ordered listing below; the one name missing from it
        // is the ended writer's leftover.
        QStringList expected{QFileInfo(icon).fileName(), running, othersIcon};
        expected.sort();
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
    }

    void autoStartEntryFollowsTheSetting_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<bool>("entryBefore");
        QTest::addColumn<bool>("entryAfter");
        QTest::newRow("on, no entry") << QVariant(true) << false << true;
        QTest::newRow("on, entry") << QVariant(true) << true << true;
        QTest::newRow("off, entry") << QVariant(false) << true << false;
        QTest::newRow("off, no entry") << QVariant(false) << false << false;
        // An absent key reads as off, as absentKeysReadAsOff shows, so an existing entry is
        // removed.
        QTest::newRow("absent, entry") << QVariant() << true << false;
    }
    void autoStartEntryFollowsTheSetting()
    {
        QFETCH(QVariant, setting);
        QFETCH(bool, entryBefore);
        QFETCH(bool, entryAfter);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("OrvaneConfig.ini"));
        // The absent row writes nothing. The temporary QSettings is destroyed at the end of the
        // statement, so the value reaches the file first.
        if (setting.isValid())
            QSettings(path, QSettings::IniFormat).setValue(DUserSettingsKeys::kAutoStart, setting);
        AutoStartEntry entry(QStringLiteral("orvane-keyboard"), dir.filePath(QStringLiteral("config")));
        const QString program = QStringLiteral("/usr/bin/orvane-keyboard");
        // Rows that start with an entry fail here if it cannot be installed.
        if (entryBefore)
            QVERIFY(entry.install(program));
        DUserSettings settings(path);
        DStartupSettings::syncAutoStart(settings, entry, program);
        settings.flush();
        QCOMPARE(entry.exists(), entryAfter);
        // The entry must not only exist but also name this program.
        QCOMPARE(entry.isInstalledFor(program), entryAfter);
    }

    // The stored language, and whether keeping the resolved one rewrites the
    // file. A rewrite by QSettings drops the comment line, so the line shows
    // whether the file was left alone.
    void languageIndexIsWrittenOnlyWhenItChanges_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("rewritten");
        // The resolved index in each row is what the file should hold afterwards.
        QTest::newRow("absent") << QByteArray() << 3 << true;
        QTest::newRow("the same") << QByteArray("selectLanguageIndex=3") << 3 << false;
        QTest::newRow("another") << QByteArray("selectLanguageIndex=5") << 3 << true;
        QTest::newRow("follow the system") << QByteArray("selectLanguageIndex=-1") << 3 << true;
        // Stored text that is not a number differs from any index, so it is rewritten even for
        // index 0.
        QTest::newRow("not a number") << QByteArray("selectLanguageIndex=x") << 0 << true;
    }
    void languageIndexIsWrittenOnlyWhenItChanges()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, index);
        QFETCH(bool, rewritten);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("OrvaneConfig.ini"));
        const QByteArray comment("; left as it was");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // In the "the same" row the file is left untouched, yet the check below still reads 3,
            // so that row passes only when kLanguageIndex names selectLanguageIndex in the
            // Language group.
            file.write("[Language]\n" + stored + "\n" + comment + "\n");
        }
        {
            // The scope ends the settings object, so any write is on disk before the file is read.
            DUserSettings settings(path);
            DStartupSettings::storeLanguageIndex(settings, index);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The comment line survives exactly when the file was not rewritten.
        QCOMPARE(file.readAll().contains(comment), !rewritten);
        // Whether rewritten or not, the file ends up holding the resolved index.
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(DUserSettingsKeys::kLanguageIndex).toInt(), index);
    }
};

ORVANE_TEST_MAIN(tst_StartupSettings)
#include "tst_startupsettings.moc"
