// The profile store writes its files on a thread of its own: with the disk
// stalled a change returns at once and reads see it, the file holds the
// latest version once the disk answers again, quitting waits for what is
// still to be written, and a write that fails after the call returned still
// reaches the user.
//
// The disk is "stalled" by this program's own fsync and fdatasync, which
// hold every caller while the test says so and then do the real sync.
#include "support/GuiGapProbe.h"
#include "support/StoreTestSupport.h"
#include "support/StyleSheetWarnings.h"
#include "support/TestEnvironment.h"

#include "app/resourceInit.h"
#include "profiles/DStoreRecoveryNotice.h"
#include "sdk/include/StoreFileChecks.h"
#include "sdk/include/StoreWriteBatch.h"
#include "sdk/store/StoreXmlWriter.h"
#include "sdk/store/XmlStore.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include <dlfcn.h>
#include <pthread.h>

using namespace StoreTestSupport;

namespace {

std::mutex g_diskMutex;
std::condition_variable g_diskAnswers;
bool g_stalled = false;
std::atomic<int> g_syncs{0};
std::atomic<int> g_heldSyncs{0}; // syncs that met the stalled disk
std::atomic<int> g_guiSyncs{0}; // syncs made on the GUI thread
pthread_t g_guiThread;

void holdWhileStalled()
{
    ++g_syncs;
    if (pthread_equal(pthread_self(), g_guiThread))
        ++g_guiSyncs;
    std::unique_lock<std::mutex> lock(g_diskMutex);
    if (!g_stalled)
        return;
    ++g_heldSyncs;
    g_diskAnswers.wait(lock, [] { return !g_stalled; });
}

void setStalled(bool stalled)
{
    {
        std::lock_guard<std::mutex> lock(g_diskMutex);
        g_stalled = stalled;
    }
    g_diskAnswers.notify_all();
}

template<typename Function>
Function realFunction(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// A file's bytes as they are on disk now, whatever the writer is doing.
QByteArray bytesNow(const QByteArray& path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a file holds, read apart from the store's cache.
QByteArray onDisk(const QByteArray& path)
{
    StoreFileCache apart;
    const StoreDocument* document = apart.document(QFile::decodeName(path), nullptr, StoreFileCache::OnCorrupt::Fail);
    return document ? StoreXmlWriter::write(*document) : QByteArray("unreadable");
}

// What the store holds of a file.
QByteArray inStore(const QByteArray& path)
{
    const StoreDocument* document = XmlStore::instance().cache.document(QFile::decodeName(path));
    return document ? StoreXmlWriter::write(*document) : QByteArray("unreadable");
}

// Run as a child program: makes changes with the disk stalled and quits
// while they are still to be written. The disk answers again only once the
// program is quitting.
int quitWithPending(int argc, char* argv[], const QByteArray& path)
{
    QCoreApplication app(argc, argv);
    g_guiThread = pthread_self();
    if (!createLayerFile(path, 3, 1))
        return 2;
    std::atomic<bool> quitting{false};
    std::thread disk([&quitting] {
        while (!quitting || g_heldSyncs == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        setStalled(false);
    });
    setStalled(true);
    bool changed = true;
    QTimer::singleShot(0, &app, [&] {
        changed = COrvaneXML_ModifyXMLFileProfileIndex(path, 3)
                  && COrvaneXML_AddProFileLightInfoItem(path, "2", light(0, 7))
                  && COrvaneXML_ModifyProfileNodeInfo(path, "3", "Quitting");
        // Nothing of it has reached the file yet.
        std::printf("pending at quit: %s\n", onDisk(path) == inStore(path) ? "no" : "yes");
        std::fflush(stdout);
        quitting = true;
        QCoreApplication::quit();
    });
    const int code = app.exec();
    disk.join();
    return changed ? code : 3;
}

} // namespace

extern "C" int fsync(int fd)
{
    holdWhileStalled();
    static const auto real = realFunction<int (*)(int)>("fsync");
    return real(fd);
}

extern "C" int fdatasync(int fd)
{
    holdWhileStalled();
    static const auto real = realFunction<int (*)(int)>("fdatasync");
    return real(fd);
}

class tst_storeWriteBehind : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { g_guiThread = pthread_self(); }

    void cleanup()
    {
        setStalled(false);
        XmlStore::instance().cache.setFailCommits(false);
        COrvaneXML_WaitForWrites(nullptr);
        DStoreRecoveryNotice::takeMessages();
    }

    void changesReturnWhileTheDiskIsStalled()
    {
        QTemporaryDir dir;
        const QByteArray path = pathIn(dir, QStringLiteral("appProfile_Default.xml"));
        QVERIFY(createLayerFile(path, 3, 1));
        const QByteArray before = readFileBytes(path);

        GuiGapProbe probe;
        probe.start();
        const int syncsBefore = g_syncs;
        g_heldSyncs = 0;
        g_guiSyncs = 0;
        setStalled(true);
        // A user clicking through the lighting page: one change a turn of
        // the event loop, each read back at once.
        constexpr int kChanges = 12;
        int made = 0;
        QStringList wrong;
        QByteArray firstChange;
        QTimer clicks;
        clicks.setInterval(10);
        connect(&clicks, &QTimer::timeout, this, [&] {
            const int current = (made + 1) % 3 + 1;
            bool stored = COrvaneXML_ModifyXMLFileProfileIndex(path, current);
            if (made == 0)
                firstChange = inStore(path);
            stored = COrvaneXML_AddProFileLightInfoItem(path, "1", light(0, made + 1)) && stored;
            if (!stored)
                wrong << QStringLiteral("change %1 refused").arg(made);
            if (COrvaneXML_GetCreateXMLFileProfileIndex(path) != current)
                wrong << QStringLiteral("change %1 not read back").arg(made);
            if (++made == kChanges)
                clicks.stop();
        });
        clicks.start();
        QTRY_COMPARE(made, kChanges);
        QTRY_VERIFY(g_heldSyncs > 0);
        probe.stop();
        QCOMPARE(wrong, QStringList());
        QVERIFY2(probe.longestHeldMs() < GuiGapProbe::allowedHoldMs(100), qPrintable(probe.summary()));
        QCOMPARE(int(g_guiSyncs), 0);
        // The disk has nothing of it yet, the store all of it.
        QCOMPARE(bytesNow(path), before);
        const QByteArray latest = inStore(path);
        QVERIFY(latest.contains("current=\"1\""));
        QVERIFY(latest != before);

        setStalled(false);
        QTRY_COMPARE(onDisk(path), latest);
        QVERIFY(COrvaneXML_WaitForWrites(path));
        QCOMPARE(onDisk(path), latest);
        QCOMPARE(inStore(path), latest);
        // The one write the stall held and one with the latest version.
        QCOMPARE(g_syncs - syncsBefore, 2);
        QCOMPARE(onDisk(path + ".bak"), firstChange);
        QCOMPARE(int(g_guiSyncs), 0);
    }

    void quitWritesWhatIsPending()
    {
        QTemporaryDir dir;
        const QByteArray path = pathIn(dir, QStringLiteral("appProfile_Default.xml"));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--quit-with-pending"), path});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("pending at quit: yes"));
        COrvaneXML_WaitForWrites(nullptr);
        XmlStore::instance().cache.clear();
        QCOMPARE(COrvaneXML_GetCreateXMLFileProfileIndex(path), 3);
        QCOMPARE(profileNames(path), (QStringList{"1:Profile1", "2:Profile2", "3:Quitting"}));
        QVERIFY(profileContent(path, "2").contains(QStringLiteral("light ") + describe(light(0, 7))));
    }

    void aFailedWriteReachesTheUser_data()
    {
        QTest::addColumn<bool>("otherFileOnItsWay");
        QTest::addColumn<bool>("earlierVersionOnItsWay");
        QTest::addColumn<bool>("failingCallResult");
        QTest::addColumn<int>("currentAfterwards");
        QTest::addColumn<bool>("told");
        // The writer idle: the failure is known before the call returns,
        // which is false and makes the page tell it, as ever.
        QTest::newRow("at once") << false << false << false << 1 << false;
        // Behind a version of the file on its way to the stalled disk: that
        // version is written, the failed one is dropped and told.
        QTest::newRow("behind a version on its way") << false << true << true << 2 << true;
        // The failed write took over the queued earlier version: neither
        // reached the file, both are dropped and told.
        QTest::newRow("taking a queued version over") << true << true << true << 1 << true;
    }

    void aFailedWriteReachesTheUser()
    {
        QFETCH(bool, otherFileOnItsWay);
        QFETCH(bool, earlierVersionOnItsWay);
        QFETCH(bool, failingCallResult);
        QFETCH(int, currentAfterwards);
        QFETCH(bool, told);
        QTemporaryDir dir;
        const QByteArray other = pathIn(dir, QStringLiteral("appMacro.xml"));
        const QByteArray path = pathIn(dir, QStringLiteral("appProfile_Default.xml"));
        QVERIFY(COrvaneXML_CreateXMLFile(other));
        QVERIFY(COrvaneXML_CreateMacroXmlParentNode(other, "1", "Macro1"));
        QVERIFY(createLayerFile(path, 2, 1));
        const QByteArray before = readFileBytes(path);

        g_heldSyncs = 0;
        // A write that fails makes its sync too: the disk is stalled only
        // for the writes on their way.
        setStalled(otherFileOnItsWay || earlierVersionOnItsWay);
        if (otherFileOnItsWay) {
            QVERIFY(COrvaneXML_ModifyMacroNodeName(other, "1", "Renamed"));
            QTRY_VERIFY(g_heldSyncs > 0);
        }
        if (earlierVersionOnItsWay) {
            QVERIFY(COrvaneXML_ModifyXMLFileProfileIndex(path, 2));
            QTRY_VERIFY(g_heldSyncs > 0);
        }
        XmlStore::instance().cache.setFailCommits(true);
        QCOMPARE(COrvaneXML_ModifyProfileNodeInfo(path, "1", "Lost"), failingCallResult);
        XmlStore::instance().cache.setFailCommits(false);
        setStalled(false);

        const QString expected = QFile::decodeName(path) + QStringLiteral(" cannot be read or written");
        QStringList messages;
        if (told)
            QTRY_VERIFY((messages += DStoreRecoveryNotice::takeMessages(), !messages.isEmpty()));
        QVERIFY(COrvaneXML_WaitForWrites(nullptr));
        messages += DStoreRecoveryNotice::takeMessages();
        QCOMPARE(messages, told ? QStringList{expected} : QStringList());
        // The store and the file agree, and neither holds the lost change.
        QCOMPARE(inStore(path), onDisk(path));
        QCOMPARE(COrvaneXML_GetCreateXMLFileProfileIndex(path), currentAfterwards);
        QCOMPARE(profileNames(path), (QStringList{"1:Profile1", "2:Profile2"}));
        if (currentAfterwards == 1)
            QCOMPARE(readFileBytes(path), before);
        // And the store writes on.
        QVERIFY(COrvaneXML_ModifyProfileNodeInfo(path, "1", "Kept"));
        QVERIFY(COrvaneXML_WaitForWrites(path));
        QVERIFY(onDisk(path).contains("name=\"Kept\""));
    }
};

int main(int argc, char* argv[])
{
    TestEnvironment environment;
    if (argc == 3 && qstrcmp(argv[1], "--quit-with-pending") == 0)
        return quitWithPending(argc, argv, argv[2]);
    initOrvaneResources();
    QApplication app(argc, argv);
    tst_storeWriteBehind tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return StyleSheetWarnings::exec(&tc, argc, argv);
}

#include "tst_storeWriteBehind.moc"
