#include "support/EndedProcess.h"
#include "support/ProgramRunner.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>

// What a start killed while it kept a filled style sheet, and the whole
// sheets an older build kept per theme, lie in the user's cache until the
// next start removes them; a temporary another running program may still
// be writing stays.
class tst_cacheLeftovers : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_env;

private slots:
    void aStartRemovesWhatNobodyWrites()
    {
        const QString folder = m_env.root() + QStringLiteral("/cache/orvane-keyboard/styleSheets/");
        QVERIFY(QDir().mkpath(folder));
        const qint64 ended = endedProcessId();
        QVERIFY(ended > 0);
        const QStringList left{QStringLiteral("theme0.qss"), QStringLiteral("theme3.qss"),
                               QStringLiteral("theme0-application.qss.%1.Ab12Cd").arg(ended)};
        const QString writing = QStringLiteral("theme1-lights.qss.%1.Ef34Gh").arg(QCoreApplication::applicationPid());
        for (const QString& name : left + QStringList{writing}) {
            QFile file(folder + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("QLabel {") > 0);
        }

        ProgramRunner runner(m_env);
        runner.captureOutput();
        runner.start();
        QVERIFY2(runner.waitForMainWindow(), runner.output().constData());
        // Looked for once the window is up; the sweep that removes these
        // has also passed the running writer's temporary by then.
        for (const QString& name : left)
            QTRY_VERIFY2_WITH_TIMEOUT(!QFile::exists(folder + name), qPrintable(name), 15000);
        QVERIFY(QFile::exists(folder + writing));
        runner.process().kill();
        runner.process().waitForFinished(10000);
    }
};

ORVANE_TEST_MAIN(tst_cacheLeftovers)
#include "tst_cacheLeftovers.moc"
