// The program's application object has the user settings written on a
// thread of their own and, when its event loop ends, waits for what is
// still on its way: choices made just before quitting are in the file once
// the loop is over.
#include "support/ApplicationTestMain.h"
#include "support/ApplicationRun.h"

#include "app/DAppllication.h"
#include "app/DDataManager.h"
#include "app/DUserSettings.h"

#include <QFile>
#include <QTimer>
#include <QtTest>

class tst_settingsWrittenAtExit : public QObject
{
    Q_OBJECT

private slots:
    // Many keys, so the write is still going on when the loop is told to
    // end. The file's bytes are read, not a QSettings of it: one in this
    // process would write out what the writer holds itself.
    void choicesJustBeforeQuittingAreInTheFile()
    {
        constexpr int kKeys = 2000;
        QTimer::singleShot(0, [] {
            DUserSettings& settings = DDataManager::getInstance()->userSettings();
            for (int key = 0; key < kKeys; ++key)
                settings.setValue(QStringLiteral("Chosen/key%1").arg(key), key);
            QCoreApplication::quit();
        });
        QCOMPARE(ApplicationRun::untilExit(), 0);

        QFile file(DDataManager::userSettingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        for (int key = 0; key < kKeys; ++key)
            QVERIFY2(text.contains(QStringLiteral("\nkey%1=%1\n").arg(key).toLatin1()),
                     qPrintable(QString::number(key)));
    }
};

ORVANE_APPLICATION_TEST_MAIN(tst_settingsWrittenAtExit)

#include "tst_settingsWrittenAtExit.moc"
