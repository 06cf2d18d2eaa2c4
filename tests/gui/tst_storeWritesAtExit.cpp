// The program's application object has the profile store write in the
// background and, when its event loop ends, waits for what is still on its
// way: changes made just before quitting are on disk once the loop is over.
#include "support/ApplicationTestMain.h"
#include "support/ApplicationRun.h"
#include "support/StoreTestSupport.h"

#include "app/DAppllication.h"
#include "app/DDataManager.h"
#include "sdk/store/ProfileStore.h"
#include "sdk/store/StoreFileCache.h"

#include <QDir>
#include <QTimer>
#include <QtTest>

class tst_storeWritesAtExit : public QObject
{
    Q_OBJECT

private slots:
    // Many keyboards' files, so the writes are still going on when the loop
    // is told to end.
    void changesJustBeforeQuittingAreOnDisk()
    {
        constexpr int kFiles = 100;
        const QString folder = DDataManager::getInstance()->userConfigDir();
        QList<QByteArray> paths;
        for (int file = 0; file < kFiles; ++file) {
            const QString keyboard = folder + QStringLiteral("/kb%1").arg(file);
            QVERIFY(QDir().mkpath(keyboard));
            paths << QFile::encodeName(keyboard + QStringLiteral("/appProfile_Default.xml"));
            QVERIFY(StoreTestSupport::createLayerFile(paths.last(), 1, 1));
        }
        QTimer::singleShot(0, [&paths] {
            for (const QByteArray& path : paths)
                COrvaneXML_ModifyXMLFileProfileIndex(path, 7);
            QCoreApplication::quit();
        });
        QCOMPARE(ApplicationRun::untilExit(), 0);

        // A store of its own reads the files, not what the program holds.
        StoreFileCache disk;
        const ProfileStore profiles(disk);
        for (const QByteArray& path : paths)
            QCOMPARE(profiles.currentProfile(path), 7);
    }
};

ORVANE_APPLICATION_TEST_MAIN(tst_storeWritesAtExit)

#include "tst_storeWritesAtExit.moc"
