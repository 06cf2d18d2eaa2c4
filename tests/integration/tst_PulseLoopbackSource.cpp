// The platform's loopback where the sound server's client library cannot
// be used: a start fails and says why (the first time as a warning, the
// tries after it in the debug output), and the music effect treats it
// as any capture that does not start: no bars, tries again while it stays
// chosen, and nothing left running once another effect is chosen.
#include "platform/include/SoundLoopback.h"
#include "platform/linux/PulseLoopbackSource.h"
#include "support/MusicBarsOnKeyboard.h"
#include "support/MusicEngine.h"
#include "support/TestMain.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

#include <memory>

using namespace MusicEngine;

namespace {
// The platform's loopback over a client library of the test's choosing.
class LoopbackOverLibrary : public SoundLoopback
{
public:
    explicit LoopbackOverLibrary(const QString& fileName)
        : m_fileName(fileName)
    {
    }
    SoundLoopbackSource* createSource(QObject* parent) override { return new PulseLoopbackSource(m_fileName, parent); }

private:
    QString m_fileName;
};

QRegularExpression told(const char* opening, const QString& reason)
{
    return QRegularExpression(QRegularExpression::escape(QLatin1String(opening)) + QStringLiteral(".*")
                              + QRegularExpression::escape(reason));
}

const char kWarned[] = "Sound output capture not started, the music effect shows no bars: "
                       "the sound server's client library is unusable: ";
const char kDebugged[] = "Sound output capture not started: the sound server's client library is unusable: ";
} // namespace

class tst_PulseLoopbackSource : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SoundLoopback::install(std::make_shared<SyntheticSoundLoopback>()); }

    void unusableLibrary_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such library") << "libpulse-orvane-missing.so.0"
                                         << "libpulse-orvane-missing.so.0: cannot open shared object file";
        // A library that is there but is not the sound server's client.
        QTest::newRow("another library") << "libm.so.6"
                                         << "libm.so.6 lacks pa_context_connect, pa_context_disconnect";
    }
    void unusableLibrary()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, reason);
        PulseLoopbackSource source(fileName);
        QSignalSpy failed(&source, &SoundLoopbackSource::failed);
        QTest::ignoreMessage(QtWarningMsg, told(kWarned, reason));
        // The first start loads the library away from the caller and tells
        // what it found once it knows.
        QCOMPARE(source.start(), 0);
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(!source.isRunning());
        // Later starts know the library and say so by their result.
        QTest::ignoreMessage(QtDebugMsg, told(kDebugged, reason));
        QCOMPARE(source.start(), -1);
        QVERIFY(!source.isRunning());
        QCOMPARE(source.defaultOutputName(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(failed.count(), 1);
    }

    // A library that takes long to load (here one that is not there to read
    // until the test writes it) does not hold the thread that starts the
    // recording, which goes on answering meanwhile.
    void startDoesNotWaitForTheLibrary()
    {
        QTemporaryDir dir;
        const QString fileName = dir.filePath(QStringLiteral("libpulse-slow.so.0"));
        QVERIFY(mkfifo(QFile::encodeName(fileName).constData(), 0600) == 0);
        PulseLoopbackSource source(fileName);
        QSignalSpy failed(&source, &SoundLoopbackSource::failed);
        QCOMPARE(source.start(), 0);
        QVERIFY(source.isRunning());
        bool answered = false;
        QTimer::singleShot(0, &source, [&answered] { answered = true; });
        QTRY_VERIFY(answered);
        QCOMPARE(failed.count(), 0);

        QTest::ignoreMessage(QtWarningMsg, told(kWarned, fileName));
        QFile fifo(fileName);
        QVERIFY(fifo.open(QIODevice::WriteOnly));
        fifo.write("not a library");
        fifo.close();
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(!source.isRunning());
    }

    void musicEffectWithoutTheLibrary()
    {
        const QString fileName = QStringLiteral("libpulse-orvane-missing.so.0");
        SoundLoopback::install(std::make_shared<LoopbackOverLibrary>(fileName));
        lightDealMain engine;
        setUp(engine);
        auto* retry = engine.findChild<QTimer*>(QStringLiteral("musicCaptureRetry"));
        auto* watch = engine.findChild<QTimer*>(QStringLiteral("musicOutputWatch"));
        QVERIFY(retry && watch);

        QTest::ignoreMessage(QtWarningMsg, told(kWarned, fileName));
        engine.setKeyboardColorInfo(setting());
        QVERIFY(isMusicOn(engine));
        // The first start of the run learns of the missing library once it
        // tried to load it.
        QTRY_VERIFY(!isCapturing(engine));
        QVERIFY(retry->isActive());
        MusicBarsOnKeyboard bars(engine);
        QVERIFY(bars.isOpen());
        QCOMPARE(bars.next().levels, filled(kBands, 0));

        // Tried again, each time in the debug output only.
        QSignalSpy tries(retry, &QTimer::timeout);
        for (int i = 0; i < 2; ++i)
            QTest::ignoreMessage(QtDebugMsg, told(kDebugged, fileName));
        QTRY_VERIFY_WITH_TIMEOUT(tries.count() >= 2, 10000);
        QVERIFY(isMusicOn(engine));
        QVERIFY(!isCapturing(engine));
        QVERIFY(retry->isActive());
        QCOMPARE(bars.next().levels, filled(kBands, 0));

        engine.setKeyboardColorInfo(setting(2));
        QVERIFY(!isMusicOn(engine));
        QVERIFY(!retry->isActive());
        QVERIFY(!watch->isActive());
    }
};

ORVANE_TEST_MAIN(tst_PulseLoopbackSource)
#include "tst_PulseLoopbackSource.moc"
