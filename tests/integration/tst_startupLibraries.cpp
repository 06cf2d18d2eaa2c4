#include "support/ProgramRunner.h"
#include "support/TestMain.h"

#include <QFile>

// Every library a start maps costs it its relocations and symbol look-ups
// before the first frame. What the window shows first does without these:
// they come when the part of the program that uses them first runs.
class tst_startupLibraries : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_env;

private slots:
    void notMappedUntilUsed_data()
    {
        QTest::addColumn<QByteArray>("library");
        // The channel to a running instance is a plain local socket.
        QTest::newRow("network") << QByteArray("libQt5Network.so");
        // The music effect's Fourier transform.
        QTest::newRow("fourier transform") << QByteArray("libfftw3f.so");
    }
    void notMappedUntilUsed()
    {
        QFETCH(QByteArray, library);
        ProgramRunner runner(m_env);
        runner.captureOutput();
        runner.start();
        QVERIFY2(runner.waitForMainWindow(), runner.output().constData());
        QFile maps(QStringLiteral("/proc/%1/maps").arg(runner.process().processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        runner.process().terminate();
        QCOMPARE(runner.waitForExit(ProgramRunner::kPatienceMs), 0);
        // The program's own libraries are mapped, so the list is the real one.
        QVERIFY(mapped.contains("libQt5Widgets.so"));
        QVERIFY2(!mapped.contains(library), library.constData());
    }
};

ORVANE_TEST_MAIN(tst_startupLibraries)
#include "tst_startupLibraries.moc"
