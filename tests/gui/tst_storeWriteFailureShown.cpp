// A change the profile store could not write in the background is told on
// the program's main window as soon as the write fails, with no further
// change needed to bring it up; failures close together share one message.
// A profile that could not be saved is told as not made.
#include "support/ApplicationTestMain.h"
#include "support/DevicePageProbe.h"
#include "support/LockedFolder.h"
#include "support/ProgramMainWindow.h"
#include "support/SimulatorHarness.h"
#include "support/StoreTestSupport.h"

#include "app/DAppllication.h"
#include "app/DDataManager.h"
#include "hid/DDeviceKeyboardLink.h"
#include "profiles/DProfileOperations.h"
#include "sdk/include/orvanesdk_xml.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/DMessageDialog.h"

#include <QDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int kLoadTimeoutMs = 20000;

QStringList comboNames(DDevicePage& page)
{
    return DevicePageProbe(page).profileListEntries();
}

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

// Queues writes of 100 other keyboards' files (folders named after
// prefix), so that the store's thread answers a write queued next late.
bool queueWritesAhead(const QString& prefix)
{
    const QString config = DDataManager::getInstance()->userConfigDir();
    QList<QByteArray> paths;
    for (int file = 0; file < 100; ++file) {
        const QString keyboard = config + QStringLiteral("/%1-kb%2").arg(prefix).arg(file);
        paths << QFile::encodeName(keyboard + QStringLiteral("/appProfile_Default.xml"));
        if (!QDir().mkpath(keyboard) || !StoreTestSupport::createLayerFile(paths.last(), 2, 1))
            return false;
    }
    COrvaneXML_FlushWrites();
    for (const QByteArray& path : qAsConst(paths)) {
        if (!COrvaneXML_ModifyXMLFileProfileIndex(path, 2))
            return false;
    }
    return true;
}

} // namespace

class tst_storeWriteFailureShown : public QObject
{
    Q_OBJECT

private:
    // Plugged before the main window lists its keyboards.
    SimulatorHarness m_sim;

private slots:
    void initTestCase() { QVERIFY(m_sim.plug("OV84")); }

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

        // The keyboards' files bear one name: the message says it once.
        QTRY_COMPARE(shownStoreMessage(window),
                     QStringLiteral("The latest change to appProfile_Default.xml could not be saved; the file "
                                    "keeps its earlier settings (%1)")
                         .arg(LockedFolder::refusal()));
        // Every write has failed and been told before the box is closed: a
        // later failure would open a new one.
        COrvaneXML_FlushWrites();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(storeMessages(window).size(), 1);

        locks.clear();
        // Each of them was refused, not only the one the message names.
        for (const QByteArray& path : paths)
            QVERIFY2(COrvaneXML_GetCreateXMLFileProfileIndex(path) == 1, path.constData());
        for (DMessageDialog* box : storeMessages(window))
            box->close();
    }

    // A profile whose file cannot be written is told as not made, never
    // first as made: the list keeps the profiles the file holds, and the
    // store's note says which file was not saved. Writes of other files
    // queued ahead make the store's thread answer late.
    void profileThatCannotBeSavedIsToldAsNotMade()
    {
        QTRY_VERIFY(programMainWindow());
        DMainWidget* window = programMainWindow();
        DDevicePage* page = window->devicePage();
        QTRY_VERIFY_WITH_TIMEOUT(!DevicePageProbe(*page).profileFolder().isEmpty(), kLoadTimeoutMs);
        QTRY_COMPARE(comboNames(*page), (QStringList{"1:Profile1", "current Profile1"}));
        QVERIFY(storeMessages(window).isEmpty());

        QVERIFY(queueWritesAhead(QStringLiteral("ahead")));
        {
            LockedFolder lock(DevicePageProbe(*page).profileFolder());
            if (!lock.locked())
                QSKIP("this file system cannot lock a folder");
            page->onProfileCreate();
            QCOMPARE(DevicePageProbe(*page).toast()->text(),
                     DProfileOperations::message(DProfileOperations::Result::CreateFailed));
            QCOMPARE(comboNames(*page), (QStringList{"1:Profile1", "current Profile1"}));
            QCOMPARE(page->profileIndex(), 1);
            QTRY_COMPARE(shownStoreMessage(window),
                         QStringLiteral("The latest change to appProfile_Default.xml could not be saved; the file "
                                        "keeps its earlier settings (%1)")
                             .arg(LockedFolder::refusal()));
            COrvaneXML_FlushWrites();
            QCOMPARE(comboNames(*page), (QStringList{"1:Profile1", "current Profile1"}));
        }
        for (DMessageDialog* box : storeMessages(window))
            box->close();
        QTRY_VERIFY(storeMessages(window).isEmpty() || !storeMessages(window).first()->isVisible());
    }

    // A switch whose write fails does not leave the page, nor the keyboard's
    // link, on a profile the file does not hold as current: both go back to
    // the one the file holds once the failure is known.
    void switchThatCannotBeSavedGoesBack()
    {
        QTRY_VERIFY(programMainWindow());
        DMainWidget* window = programMainWindow();
        DDevicePage* page = window->devicePage();
        QTRY_VERIFY_WITH_TIMEOUT(!DevicePageProbe(*page).profileFolder().isEmpty(), kLoadTimeoutMs);
        DDeviceKeyboardLink* link = DevicePageProbe(*page).selectedLink();
        QVERIFY(link);
        page->onProfileCreate();
        QTRY_COMPARE(comboNames(*page), (QStringList{"1:Profile1", "2:Profile2", "current Profile1"}));
        QCOMPARE(page->profileIndex(), 1);
        QTRY_VERIFY(storeMessages(window).isEmpty() || !storeMessages(window).first()->isVisible());

        QVERIFY(queueWritesAhead(QStringLiteral("switch-ahead")));
        {
            LockedFolder lock(DevicePageProbe(*page).profileFolder());
            if (!lock.locked())
                QSKIP("this file system cannot lock a folder");
            page->onCustomEventChangProfile(2);
            // Queued behind the others: the page has switched meanwhile. On
            // a busy machine the store's thread can get through them all
            // before the switch loads the profile; then the page has taken
            // the file's profile already and told why.
            QVERIFY(page->profileIndex() == 2 || !storeMessages(window).isEmpty());
            QTRY_COMPARE(shownStoreMessage(window),
                         QStringLiteral("The latest change to appProfile_Default.xml could not be saved; the file "
                                        "keeps its earlier settings (%1)")
                             .arg(LockedFolder::refusal()));
        }
        QTRY_COMPARE(page->profileIndex(), 1);
        QCOMPARE(comboNames(*page), (QStringList{"1:Profile1", "2:Profile2", "current Profile1"}));
        QCOMPARE(DDataManager::getInstance()->currentProfileIndex(), 1);
        QCOMPARE(link->profileIndex(), 1);
        COrvaneXML_FlushWrites();
        const QString layer = DevicePageProbe(*page).profileFolder() + QStringLiteral("/appProfile_Default.xml");
        QCOMPARE(COrvaneXML_GetCreateXMLFileProfileIndex(QFile::encodeName(layer)), 1);
        for (DMessageDialog* box : storeMessages(window))
            box->close();
    }
};

ORVANE_APPLICATION_TEST_MAIN(tst_storeWriteFailureShown)

#include "tst_storeWriteFailureShown.moc"
