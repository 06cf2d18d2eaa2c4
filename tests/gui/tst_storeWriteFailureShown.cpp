// A change the profile store could not write in the background is told on
// the program's main window as soon as the write fails, with no further
// change needed to bring it up; failures close together share one message.
#include "support/ApplicationTestMain.h"
#include "support/LockedFolder.h"
#include "support/ProgramMainWindow.h"
#include "support/StoreTestSupport.h"

#include "app/DAppllication.h"
#include "app/DDataManager.h"
#include "sdk/include/orvanesdk_xml.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/widgets/DMessageDialog.h"

#include <QDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

QList<DMessageDialog*> storeMessages(QWidget* window)
{
    return window->findChildren<DMessageDialog*>(QStringLiteral("storeMessage"));
}

// The text of the one store message on show; empty while there is none,
// or something else when there are several.
QString shownStoreMessage(QWidget* window)
{
    const QList<DMessageDialog*> boxes = storeMessages(window);
    if (boxes.isEmpty() || !boxes.first()->isVisible())
        return QString();
    if (boxes.size() > 1)
        return QStringLiteral("%1 store messages").arg(boxes.size());
    return boxes.first()->text();
}

} // namespace

class tst_storeWriteFailureShown : public QObject
{
    Q_OBJECT

private slots:
    void failedWriteIsShownAtOnce_data()
    {
        QTest::addColumn<int>("keyboards");
        QTest::newRow("one keyboard's file") << 1;
        QTest::newRow("three keyboards' files") << 3;
    }

    void failedWriteIsShownAtOnce()
    {
        QFETCH(int, keyboards);
        QTRY_VERIFY(programMainWindow());
        DMainWidget* window = programMainWindow();
        QTRY_VERIFY(storeMessages(window).isEmpty());

        const QString config = DDataManager::getInstance()->userConfigDir();
        QList<QByteArray> paths;
        std::vector<std::unique_ptr<LockedFolder>> locks;
        for (int file = 0; file < keyboards; ++file) {
            const QString keyboard = config + QStringLiteral("/rows%1-kb%2").arg(keyboards).arg(file);
            QVERIFY(QDir().mkpath(keyboard));
            paths << QFile::encodeName(keyboard + QStringLiteral("/appProfile_Default.xml"));
            QVERIFY(StoreTestSupport::createLayerFile(paths.last(), 1, 1));
        }
        COrvaneXML_FlushWrites();
        for (const QByteArray& path : paths) {
            locks.push_back(std::make_unique<LockedFolder>(QFileInfo(QFile::decodeName(path)).path()));
            if (!locks.back()->locked())
                QSKIP("this file system cannot lock a folder");
        }

        // Queued at once; the writes fail later, on the store's thread.
        for (const QByteArray& path : paths)
            QVERIFY(COrvaneXML_ModifyXMLFileProfileIndex(path, 7));

        QStringList expected;
        for (int file = 0; file < keyboards; ++file)
            expected << QStringLiteral(
                "The latest change to appProfile_Default.xml could not be saved; the file keeps its earlier settings");
        QTRY_COMPARE(shownStoreMessage(window), expected.join(QStringLiteral("\n\n")));

        locks.clear();
        for (DMessageDialog* box : storeMessages(window))
            box->close();
    }
};

ORVANE_APPLICATION_TEST_MAIN(tst_storeWriteFailureShown)

#include "tst_storeWriteFailureShown.moc"
