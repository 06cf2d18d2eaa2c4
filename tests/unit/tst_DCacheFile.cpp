// Files kept in the user's cache are written beside their place and renamed
// over it; a program killed in between leaves its temporary behind. A start
// removes such leftovers once their writer has ended or they are older than
// any write takes, and never one that another running program may still be
// writing.
#include "support/EndedProcess.h"
#include "support/TestMain.h"

#include "app/DCacheFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr qint64 kHourMs = 60 * 60 * 1000;

bool makeFile(const QString& path, qint64 ageMs)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("partial") != 7)
        return false;
    file.close();
    const QDateTime then = QDateTime::currentDateTimeUtc().addMSecs(-ageMs);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(then, QFileDevice::FileModificationTime);
}

} // namespace

class tst_DCacheFile : public QObject
{
    Q_OBJECT

private slots:
    void leftovers_data()
    {
        QTest::addColumn<QString>("name"); // %1: the writer's process id
        QTest::addColumn<QString>("writer"); // "ended", "running" (this one), "other" (process 1), "none"
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<bool>("removed");
        const QString temporary = QStringLiteral("theme0-application.qss.%1.Ab12Cd");
        QTest::newRow("writer ended") << temporary << "ended" << qint64(0) << true;
        QTest::newRow("writer running") << temporary << "running" << qint64(0) << false;
        QTest::newRow("writer is another running process") << temporary << "other" << qint64(0) << false;
        QTest::newRow("writer running, an hour and more old") << temporary << "running" << kHourMs + 60000 << true;
        QTest::newRow("no writer named") << "theme0.qss.x1Y2z3"
                                         << "none" << qint64(0) << false;
        QTest::newRow("no writer named, an hour and more old") << "theme0.qss.x1Y2z3"
                                                               << "none" << kHourMs + 60000 << true;
        QTest::newRow("the kept file itself, old") << "theme0-application.qss"
                                                   << "none" << 10 * kHourMs << false;
        QTest::newRow("another program's temporary") << "other.qss.%1.Ab12Cd"
                                                     << "ended" << 10 * kHourMs << false;
        QTest::newRow("not a temporary") << "theme0-application.qss.bak"
                                         << "none" << 10 * kHourMs << false;
    }

    void leftovers()
    {
        QFETCH(QString, name);
        QFETCH(QString, writer);
        QFETCH(qint64, ageMs);
        QFETCH(bool, removed);
        qint64 pid = 0;
        if (writer == QLatin1String("ended"))
            pid = endedProcessId();
        else if (writer == QLatin1String("running"))
            pid = QCoreApplication::applicationPid();
        else if (writer == QLatin1String("other"))
            pid = 1;
        QVERIFY(pid >= 0);
        if (pid > 0)
            name = name.arg(pid);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        QVERIFY(makeFile(path, ageMs));
        const QString kept = folder.filePath(QStringLiteral("theme1-lights.qss"));
        QVERIFY(makeFile(kept, 10 * kHourMs));

        QCOMPARE(DCacheFile::removeLeftovers(folder.path(), {QStringLiteral("theme*.qss")}), removed ? 1 : 0);
        QCOMPARE(QFile::exists(path), !removed);
        QVERIFY(QFile::exists(kept));
    }

    // Writing a file leaves no temporary of its own and does not look
    // through the folder: what an ended writer left stays for the sweep
    // that the folder's owner runs once a run, and a file kept many times
    // in a start costs no listing each time.
    void replaceLeavesOtherTemporariesForTheSweep()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("cache/icon.png"));
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("cache"))));
        const qint64 ended = endedProcessId();
        QVERIFY(ended > 0);
        const QString left = QStringLiteral("icon.png.%1.Ab12Cd").arg(ended);
        QVERIFY(makeFile(folder.filePath(QStringLiteral("cache/")) + left, 0));

        QVERIFY(DCacheFile::replace(path, "whole"));
        QVERIFY(DCacheFile::replace(path, "whole again"));

        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("whole again"));
        QCOMPARE(QDir(folder.filePath(QStringLiteral("cache"))).entryList(QDir::Files),
                 (QStringList{QStringLiteral("icon.png"), left}));
    }
};

ORVANE_TEST_MAIN(tst_DCacheFile)
#include "tst_DCacheFile.moc"
