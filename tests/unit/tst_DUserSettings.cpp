#include "support/TestMain.h"

#include "app/DUserSettings.h"
#include "app/DUserSettingsKeys.h"
#include "app/DUserSettingsWriter.h"
#include "platform/include/AutoStartEntry.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace {

const QString kProgram = QStringLiteral("/usr/bin/orvane-keyboard");

QVariant inFile(const QString& path, const QString& key)
{
    return QSettings(path, QSettings::IniFormat).value(key);
}

// What a failed write leaves of the file: a folder where the file was
// refuses the write whoever runs the test, root included.
bool putFolderInPlace(const QString& path)
{
    QFile::remove(path);
    return QDir().mkpath(path);
}

} // namespace

class tst_DUserSettings : public QObject
{
    Q_OBJECT

private slots:
    // A change is seen at once, and in the file once flushed or once the
    // settings go, whichever comes first.
    void changesReachTheFile_data()
    {
        QTest::addColumn<bool>("flush");
        QTest::newRow("flushed") << true;
        QTest::newRow("settings gone") << false;
    }
    void changesReachTheFile()
    {
        QFETCH(bool, flush);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("OrvaneConfig.ini"));
        auto settings = std::make_unique<DUserSettings>(path);
        settings->setValue(DUserSettingsKeys::kThemeIndex, 2);
        settings->setValue(DUserSettingsKeys::kCloseToTray, true);
        QCOMPARE(settings->value(DUserSettingsKeys::kThemeIndex), QVariant(2));
        QVERIFY(settings->contains(DUserSettingsKeys::kCloseToTray));
        if (flush)
            settings->flush();
        else
            settings.reset();
        QCOMPARE(inFile(path, DUserSettingsKeys::kThemeIndex).toInt(), 2);
        QCOMPARE(inFile(path, DUserSettingsKeys::kCloseToTray).toBool(), true);

        // A later start reads them back.
        const DUserSettings again(path);
        QCOMPARE(again.value(DUserSettingsKeys::kThemeIndex).toInt(), 2);
        QVERIFY(again.value(DUserSettingsKeys::kCloseToTray).toBool());
    }

    // The last of many quick changes of a key is the one that stays, and
    // only its outcome is told.
    void theLatestChangeOfAKeyWins()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("OrvaneConfig.ini"));
        DUserSettings settings(path);
        QSignalSpy finished(&settings, &DUserSettings::writeFinished);
        for (int i = 0; i <= 20; ++i)
            settings.setValue(DUserSettingsKeys::kLanguageIndex, i);
        QCOMPARE(settings.value(DUserSettingsKeys::kLanguageIndex).toInt(), 20);
        settings.flush();
        QCOMPARE(inFile(path, DUserSettingsKeys::kLanguageIndex).toInt(), 20);
        QTRY_COMPARE(finished.count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), DUserSettingsKeys::kLanguageIndex);
        QVERIFY(finished.at(0).at(1).toBool());
    }

    // Changes queued before the writer runs: a key queued again is written
    // once, with its latest value, after the keys queued in between.
    void queuedChangesOfOneKeyMerge()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("OrvaneConfig.ini"));
        DUserSettingsWriter writer(path);
        QSignalSpy written(&writer, &DUserSettingsWriter::changeWritten);
        const QString a = DUserSettingsKeys::kThemeIndex;
        const QString b = DUserSettingsKeys::kLanguageIndex;
        writer.enqueue({a, 1, std::nullopt, QString(), 1});
        writer.enqueue({b, 7, std::nullopt, QString(), 2});
        writer.enqueue({a, 3, std::nullopt, QString(), 3});
        QTRY_COMPARE(written.count(), 2);
        QCoreApplication::processEvents();
        QCOMPARE(written.count(), 2);
        QCOMPARE(written.at(0).at(0).toString(), b);
        QCOMPARE(written.at(0).at(1).toULongLong(), 2ULL);
        QCOMPARE(written.at(1).at(0).toString(), a);
        QCOMPARE(written.at(1).at(1).toULongLong(), 3ULL);
        QCOMPARE(written.at(1).at(3).toInt(), 3);
        QCOMPARE(inFile(path, a).toInt(), 3);
        QCOMPARE(inFile(path, b).toInt(), 7);
    }

    // A change the file does not take is told on this thread, the value
    // goes back to what the file holds, and the file is as it was. Once the
    // file takes writes again, so do the settings.
    void failedWriteIsToldAndUndone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("OrvaneConfig.ini"));
        {
            QSettings seed(path, QSettings::IniFormat);
            seed.setValue(DUserSettingsKeys::kCloseToTray, false);
        }
        DUserSettings settings(path);
        QVERIFY(putFolderInPlace(path));
        QSignalSpy finished(&settings, &DUserSettings::writeFinished);
        QThread* toldOn = nullptr;
        connect(
            &settings, &DUserSettings::writeFinished, this, [&] { toldOn = QThread::currentThread(); },
            Qt::DirectConnection);

        settings.setValue(DUserSettingsKeys::kCloseToTray, true);
        QVERIFY(settings.value(DUserSettingsKeys::kCloseToTray).toBool());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), DUserSettingsKeys::kCloseToTray);
        QVERIFY(!finished.at(0).at(1).toBool());
        QCOMPARE(toldOn, QThread::currentThread());
        QVERIFY(!settings.value(DUserSettingsKeys::kCloseToTray, false).toBool());
        QVERIFY(QFileInfo(path).isDir());

        QVERIFY(QDir().rmdir(path));
        settings.setValue(DUserSettingsKeys::kCloseToTray, true);
        QTRY_COMPARE(finished.count(), 2);
        QVERIFY(finished.at(1).at(1).toBool());
        QVERIFY(settings.value(DUserSettingsKeys::kCloseToTray).toBool());
        QCOMPARE(inFile(path, DUserSettingsKeys::kCloseToTray).toBool(), true);
    }

    // The run-at-log-on entry follows the key; with the value the file
    // holds already only the entry is made to agree, and the file is left
    // alone (a rewrite by QSettings would drop the comment line).
    void autoStartEntryFollowsTheKey_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("entryBefore");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("rewritten");
        const QByteArray on("[AutoStart]\nisAutoStart=true\n; left as it was\n");
        const QByteArray off("[AutoStart]\nisAutoStart=false\n; left as it was\n");
        QTest::newRow("switched on") << off << false << true << true;
        QTest::newRow("switched off") << on << true << false << true;
        QTest::newRow("on, entry missing") << on << false << true << false;
        QTest::newRow("off, entry left over") << off << true << false << false;
        QTest::newRow("on, entry there") << on << true << true << false;
    }
    void autoStartEntryFollowsTheKey()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, entryBefore);
        QFETCH(bool, on);
        QFETCH(bool, rewritten);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("OrvaneConfig.ini"));
        {
            QFile seed(path);
            QVERIFY(seed.open(QIODevice::WriteOnly));
            seed.write(file);
        }
        // A path with a space is quoted in the entry.
        const QString program = QStringLiteral("/opt/Orvane Keyboard/orvane-keyboard");
        AutoStartEntry entry(QStringLiteral("orvane-keyboard"), dir.filePath(QStringLiteral("config")));
        if (entryBefore)
            QVERIFY(entry.install(program));

        DUserSettings settings(path);
        QSignalSpy finished(&settings, &DUserSettings::writeFinished);
        settings.setAutoStart(on, entry, program);
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(finished.at(0).at(1).toBool());
        QCOMPARE(inFile(path, DUserSettingsKeys::kAutoStart).toBool(), on);
        QCOMPARE(entry.isInstalledFor(program), on);
        QCOMPARE(entry.exists(), on);
        QFile read(path);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QCOMPARE(!read.readAll().contains("; left as it was"), rewritten);
    }

    // An entry that cannot be written leaves the key as it was, in the file
    // and in memory, so the next start does not believe in an entry that is
    // not there; the failure is told all the same.
    void autoStartEntryThatCannotBeWrittenKeepsTheKey()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("OrvaneConfig.ini"));
        {
            QSettings seed(path, QSettings::IniFormat);
            seed.setValue(DUserSettingsKeys::kAutoStart, false);
        }
        // A regular file where the entry's folder should be: refused for
        // root too.
        const QString configHome = dir.filePath(QStringLiteral("config"));
        {
            QFile blocker(configHome);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        AutoStartEntry entry(QStringLiteral("orvane-keyboard"), configHome);
        DUserSettings settings(path);
        QSignalSpy finished(&settings, &DUserSettings::writeFinished);
        settings.setAutoStart(true, entry, kProgram);
        QVERIFY(settings.value(DUserSettingsKeys::kAutoStart).toBool());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), DUserSettingsKeys::kAutoStart);
        QVERIFY(!finished.at(0).at(1).toBool());
        QVERIFY(!settings.value(DUserSettingsKeys::kAutoStart).toBool());
        QCOMPARE(inFile(path, DUserSettingsKeys::kAutoStart).toBool(), false);
        QVERIFY(!entry.exists());
    }
};

ORVANE_TEST_MAIN(tst_DUserSettings)
#include "tst_DUserSettings.moc"
