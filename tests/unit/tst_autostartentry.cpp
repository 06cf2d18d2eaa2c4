/*
 * Tests AutoStartEntry, which keeps a desktop-entry file in an autostart folder so the session
 * starts the program with --AutoUp. execValue builds the quoted Exec value, install writes the
 * whole file, and sync writes, rewrites or removes the file to match a setting. isInstalledFor
 * tells whether the file on disk already matches a program path. decodeExec parses Exec values the
 * way a desktop would, so the round-trip test checks the writer against the format rather than
 * against itself. Most tests work in a QTemporaryDir config folder.
 */
#include "support/FileSizeLimit.h"
#include "support/TestMain.h"

#include "platform/include/AutoStartEntry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// What a desktop environment does with an Exec value: undo the string
// escapes of the desktop-entry format, then split the quoted arguments.
// Written from the format's rules, independently of the writer.
QStringList decodeExec(const QString& value, bool* ok)
{
    *ok = true;
    // The first pass undoes the string escapes: double backslash becomes one, backslash-s becomes
    // a space, and any other pair is kept whole for the quoting pass. For example, "/home/a\\$b"
    // becomes "/home/a\$b" here, and then /home/a$b below.
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        // A backslash as the last character has no pair and is copied as it is.
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[++i];
            if (next == QLatin1Char('\\'))
                unescaped += QLatin1Char('\\');
            else if (next == QLatin1Char('s'))
                unescaped += QLatin1Char(' ');
            else
                unescaped += QLatin1Char('\\') + QString(next);
        } else {
            unescaped += value[i];
        }
    }
    // The second pass splits on spaces outside quotes; inside quotes, a backslash takes the next
    // character literally.
    QStringList arguments;
    QString current;
    bool quoted = false;
    bool inArgument = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < unescaped.size()) {
                current += unescaped[++i];
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')) {
                *ok = false;
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inArgument = true;
        } else if (c == QLatin1Char(' ')) {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else {
            // Outside quotes these would need quoting; a space-free plain word is fine.
            if (QStringLiteral("\"'\\><~|&;$*?#()`").contains(c))
                *ok = false;
            current += c;
            inArgument = true;
        }
    }
    // An unterminated quote makes the value invalid.
    if (quoted)
        *ok = false;
    if (inArgument)
        arguments << current;
    // Each decoded argument then goes through the field-code rule. A lone % clears ok but is
    // dropped, and the result is still built.
    for (QString& argument : arguments) {
        // Field codes: "%%" is a literal percent; any other "%x" would be expanded.
        QString plain;
        for (int i = 0; i < argument.size(); ++i) {
            if (argument[i] == QLatin1Char('%')) {
                if (i + 1 < argument.size() && argument[i + 1] == QLatin1Char('%')) {
                    plain += QLatin1Char('%');
                    ++i;
                } else {
                    *ok = false;
                }
            } else {
                plain += argument[i];
            }
        }
        argument = plain;
    }
    // The arguments are returned even when ok is false, so callers check ok before using them.
    return arguments;
}

// A missing or unreadable file gives a null string, which the full-disk test compares with
// QString().
QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void writeFile(const QString& path, const QString& text)
{
    // The parent folders are created first. A failed open records a failure through QVERIFY, which
    // returns only from this helper.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// Takes the first line starting with Exec= in any group; returns an empty string when there is
// none.
QString execLine(const QString& fileText)
{
    for (const QString& line : fileText.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Exec=")))
            return line.mid(5);
    }
    return QString();
}

} // namespace

class tst_AutoStartEntry : public QObject
{
    Q_OBJECT

private slots:
    void execValueRoundTrips_data()
    {
        // The expected values pass through two escaping layers. Inside the quotes, $, double
        // quote, backtick and backslash get a backslash, and then every backslash is doubled for
        // the string escapes. So one backslash in the path becomes four in the file.
        QTest::addColumn<QString>("programPath");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "/usr/bin/orvane-keyboard"
                               << "\"/usr/bin/orvane-keyboard\" --AutoUp";
        QTest::newRow("spaces") << "/opt/My Apps/orvane-keyboard"
                                << "\"/opt/My Apps/orvane-keyboard\" --AutoUp";
        QTest::newRow("dollar") << "/home/a$b/orvane"
                                << "\"/home/a\\\\$b/orvane\" --AutoUp";
        QTest::newRow("double quote") << "/tmp/say \"hi\"/orvane"
                                      << "\"/tmp/say \\\\\"hi\\\\\"/orvane\" --AutoUp";
        QTest::newRow("backtick") << "/tmp/`x`/orvane"
                                  << "\"/tmp/\\\\`x\\\\`/orvane\" --AutoUp";
        QTest::newRow("backslash") << "/tmp/back\\slash/orvane"
                                   << "\"/tmp/back\\\\\\\\slash/orvane\" --AutoUp";
        QTest::newRow("non-latin") << QStringLiteral("/home/用户/orvane")
                                   << QStringLiteral("\"/home/用户/orvane\" --AutoUp");
    }
    void execValueRoundTrips()
    {
        QFETCH(QString, programPath);
        QFETCH(QString, expected);
        const QString exec = AutoStartEntry::execValue(programPath);
        // The value must match exactly and must also decode back to the path and --AutoUp.
        QCOMPARE(exec, expected);
        bool ok = false;
        const QStringList arguments = decodeExec(exec, &ok);
        QVERIFY2(ok, qPrintable(exec));
        QCOMPARE(arguments, QStringList({programPath, QStringLiteral("--AutoUp")}));
    }

    void execValueRefusesWhatCannotBeWritten_data()
    {
        // Paths that execValue refuses, so no file may be written for any of them.
        QTest::addColumn<QString>("programPath");
        QTest::newRow("empty") << QString();
        // A newline would end the Exec line and start another key line in the file.
        QTest::newRow("newline") << "/tmp/a\nExec=/bin/evil";
        QTest::newRow("carriage return") << "/tmp/a\rb";
        QTest::newRow("tab") << "/tmp/a\tb";
        // No field code may stand inside quotes, "%%" included: the session
        // would refuse the entry, so it would silently never start us.
        QTest::newRow("percent") << "/tmp/100%/orvane";
        // What a path of Latin-1 bytes decodes to: the entry would name
        // another file.
        QTest::newRow("not UTF-8") << QFile::decodeName(QByteArray("/opt/caf\xe9/orvane"));
    }
    void execValueRefusesWhatCannotBeWritten()
    {
        QFETCH(QString, programPath);
        // Refusal shows as an empty value; install and sync(true) then both fail and leave no
        // file.
        QVERIFY(AutoStartEntry::execValue(programPath).isEmpty());
        QTemporaryDir config;
        AutoStartEntry entry(QStringLiteral("orvane-keyboard"), config.path());
        QVERIFY(!entry.install(programPath));
        QVERIFY(!entry.sync(true, programPath));
        QVERIFY(!QFile::exists(entry.filePath()));
    }

    void installWritesAStartableEntry()
    {
        QTemporaryDir config;
        AutoStartEntry entry(QStringLiteral("orvane-keyboard"), config.path());
        // The file is named after the entry and placed in an autostart folder under the given
        // config folder.
        QCOMPARE(entry.filePath(), config.path() + "/autostart/orvane-keyboard.desktop");
        QVERIFY(!entry.exists());
        const QString program = QStringLiteral("/opt/Orvane Keyboard/orvane-keyboard");
        QVERIFY(entry.install(program));
        const QString text = readAll(entry.filePath());
        QVERIFY(text.startsWith(QLatin1String("[Desktop Entry]\n")));
        QVERIFY(text.contains(QLatin1String("\nType=Application\n")));
        QVERIFY(text.contains(QLatin1String("\nName=orvane-keyboard\n")));
        QCOMPARE(execLine(text), QStringLiteral("\"/opt/Orvane Keyboard/orvane-keyboard\" --AutoUp"));
        QVERIFY(entry.isInstalledFor(program));
        // isInstalledFor compares against the given path, so the same file does not count for
        // another program.
        QVERIFY(!entry.isInstalledFor(QStringLiteral("/usr/bin/orvane-keyboard")));
    }

    // The entry a desktop lists: the program's display name, a line about
    // it and its icon; the desktop's own validator finds nothing to report.
    void describedEntryIsValid()
    {
        QTemporaryDir config;
        const QString icon = config.path() + QStringLiteral("/orvane-keyboard.png");
        // The icon only has to exist; its content is never read.
        writeFile(icon, QStringLiteral("not looked at"));
        AutoStartEntry entry(QStringLiteral("orvane-keyboard"), config.path());
        entry.setDescription(QStringLiteral("Orvane Keyboard"), QStringLiteral("Keys\tand\nlights \\ more"), icon);
        const QString program = QStringLiteral("/opt/Orvane Keyboard/orvane-keyboard");
        QVERIFY(entry.install(program));
        const QString text = readAll(entry.filePath());
        QVERIFY(text.contains(QLatin1String("\nName=Orvane Keyboard\n")));
        // The tab, newline and backslash in the comment are written as the two-character escapes
        // of the format.
        QVERIFY(text.contains(QLatin1String("\nComment=Keys\\tand\\nlights \\\\ more\n")));
        QVERIFY(text.contains(QStringLiteral("\nIcon=") + icon + QLatin1Char('\n')));
        QVERIFY(entry.isInstalledFor(program));

        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        // A missing validator fails the test instead of skipping it.
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate is not installed (scripts/install-deps)");
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(validator, {entry.filePath()});
        QVERIFY(validate.waitForFinished(30000));
        const QString report = QString::fromUtf8(validate.readAll());
        // Any output from the validator, warnings included, fails the test.
        QVERIFY2(report.isEmpty(), qPrintable(report));
        QCOMPARE(validate.exitCode(), 0);

        // An entry of an earlier version, without the description, is out of
        // date and gets rewritten.
        AutoStartEntry older(QStringLiteral("orvane-keyboard"), config.path());
        // older has no description and writes the same file, so entry no longer matches until sync
        // rewrites it.
        QVERIFY(older.install(program));
        QVERIFY(!entry.isInstalledFor(program));
        QVERIFY(entry.sync(true, program));
        QVERIFY(entry.isInstalledFor(program));
    }

    void defaultFolderIsTheXdgConfigHome()
    {
        AutoStartEntry entry(QStringLiteral("orvane-keyboard"));
        // Without a folder argument, the expected path is built from XDG_CONFIG_HOME as the test
        // process sees it.
        QCOMPARE(entry.filePath(),
                 QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/autostart/orvane-keyboard.desktop");
    }

    // The file as it stands before sync(), what sync() is asked, and whether
    // the file must be rewritten (a hand-made marker line then disappears).
    void syncAgreesWithTheSetting_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("existsAfter");
        QTest::addColumn<bool>("rewritten");
        // An entry in the current form for /opt/o/orvane-keyboard, plus a marker that survives
        // only if sync leaves the file alone.
        const QString current
            = "[Desktop Entry]\nType=Application\nName=x\nExec=\"/opt/o/orvane-keyboard\" --AutoUp\nComment=marker\n";
        QTest::newRow("absent, on") << QString() << true << true << true;
        QTest::newRow("absent, off") << QString() << false << false << false;
        QTest::newRow("current, on: untouched") << current << true << true << false;
        QTest::newRow("current, off: removed") << current << false << false << false;
        // These rows must be rewritten: another program path, the unquoted older Exec form,
        // Hidden=true, the GNOME switch set off, or an Exec found only in an action group.
        QTest::newRow("moved program")
            << "[Desktop Entry]\nExec=\"/old/place/orvane-keyboard\" --AutoUp\nComment=marker\n"
            << true << true << true;
        QTest::newRow("unquoted old form") << "[Desktop Entry]\nExec=/opt/o/orvane-keyboard --AutoUp\nComment=marker\n"
                                           << true << true << true;
        QTest::newRow("disabled by the desktop") << current + "Hidden=true\n" << true << true << true;
        QTest::newRow("gnome switch off") << current + "X-GNOME-Autostart-enabled=false\n" << true << true << true;
        QTest::newRow("exec in another group")
            << "[Desktop Action x]\nExec=\"/opt/o/orvane-keyboard\" --AutoUp\nComment=marker\n"
            << true << true << true;
    }
    void syncAgreesWithTheSetting()
    {
        QFETCH(QString, before);
        QFETCH(bool, enabled);
        QFETCH(bool, existsAfter);
        QFETCH(bool, rewritten);
        QTemporaryDir config;
        AutoStartEntry entry(QStringLiteral("orvane-keyboard"), config.path());
        // A null before stands for no file at all.
        if (!before.isNull())
            writeFile(entry.filePath(), before);
        const QString program = QStringLiteral("/opt/o/orvane-keyboard");
        // sync reports success in every row, removal included.
        QVERIFY(entry.sync(enabled, program));
        QCOMPARE(entry.exists(), existsAfter);
        if (!existsAfter)
            return;
        const QString after = readAll(entry.filePath());
        QCOMPARE(execLine(after), AutoStartEntry::execValue(program));
        // The marker remains only when a file existed and sync left it untouched.
        QCOMPARE(after.contains(QLatin1String("Comment=marker")), !rewritten && !before.isNull());
        QVERIFY(entry.isInstalledFor(program));
    }

    // A disk that fills up while the entry is written: it is told failed,
    // and the entry there before (or none) stays whole.
    void fullDiskKeepsTheEntryBefore_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("no entry before") << QString();
        QTest::newRow("an entry for another path") << QStringLiteral(
            "[Desktop Entry]\nType=Application\nName=orvane-keyboard\nExec=\"/old/orvane-keyboard\" --AutoUp\n");
    }

    void fullDiskKeepsTheEntryBefore()
    {
        QFETCH(QString, before);
        QTemporaryDir config;
        AutoStartEntry entry(QStringLiteral("orvane-keyboard"), config.path());
        // The folder is made before the limit is set, so only writing the entry itself can hit the
        // limit.
        QVERIFY(QDir().mkpath(QFileInfo(entry.filePath()).absolutePath()));
        if (!before.isNull())
            writeFile(entry.filePath(), before);
        const QString program = QStringLiteral("/opt/Orvane Keyboard/orvane-keyboard");
        {
            // While limit is in scope, the size cap of 48 is below the size of a full entry, so
            // writing one cannot complete.
            FileSizeLimit limit(48);
            if (!limit.set())
                QSKIP("this system cannot limit the size of a file");
            QVERIFY(!entry.install(program));
            // The direct install and sync both fail the same way.
            QVERIFY(!entry.sync(true, program));
        }
        QCOMPARE(entry.exists(), !before.isNull());
        QCOMPARE(readAll(entry.filePath()), before.isNull() ? QString() : before);
        // Only the original file, if there was one, remains: no partly written or temporary file
        // is left, hidden ones included.
        QCOMPARE(QDir(QFileInfo(entry.filePath()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 before.isNull() ? QStringList() : QStringList{QStringLiteral("orvane-keyboard.desktop")});
        // The entry from before names another path or is missing, so it never counts as installed
        // for this program.
        QVERIFY(!entry.isInstalledFor(program));
    }

    void unwritableFolderIsReported()
    {
        QTemporaryDir config;
        // A file where the autostart folder should be.
        writeFile(config.path() + "/autostart", QStringLiteral("not a folder"));
        AutoStartEntry entry(QStringLiteral("orvane-keyboard"), config.path());
        // The autostart folder cannot be created, so both writes report failure.
        QVERIFY(!entry.install(QStringLiteral("/usr/bin/orvane-keyboard")));
        QVERIFY(!entry.sync(true, QStringLiteral("/usr/bin/orvane-keyboard")));
        // Nothing to remove counts as done.
        QVERIFY(entry.sync(false, QStringLiteral("/usr/bin/orvane-keyboard")));
    }
};

ORVANE_TEST_MAIN(tst_AutoStartEntry)
#include "tst_autostartentry.moc"
