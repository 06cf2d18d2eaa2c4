// The loopback capture against a PulseAudio server of the test's own: a
// tone in the default sink reaches its band through the engine, a new
// default output is followed, a stalled server keeps neither the GUI thread
// nor a stop waiting, and a restarted one is followed within seconds.
// Skipped where the server's programs are missing.
#include "platform/include/SoundLoopback.h"
#include "support/GuiGapProbe.h"
#include "support/MusicBarsOnKeyboard.h"
#include "support/MusicEngine.h"
#include "support/PrivateSoundServer.h"
#include "support/TestMain.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/SpectrumAnalyser.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

using namespace MusicEngine;

namespace {
constexpr int kWaitMs = 15000;
// The window answers within a frame or two whatever the server does.
constexpr int kLongestGuiGapMs = 100;
// A server that comes back is analysed again within this (the longest wait
// between tries of the capture is 2 s).
constexpr int kResumeMs = 3000;
// How long a case keeps the server stalled.
constexpr int kStallMs = 1500;

// Bands at level 4 or more: only `band`.
bool onlyBandLit(const MusicBarsOnKeyboard& bars, int band)
{
    const QList<int> levels = bars.last().levels;
    if (levels.size() != kBands)
        return false;
    for (int b = 0; b < kBands; ++b) {
        if ((levels[b] >= 4) != (b == band))
            return false;
    }
    return true;
}
} // namespace

class tst_soundOutputLoopback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString missing = PrivateSoundServer::missingPrograms();
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed: ") + missing));
        m_server = std::make_unique<PrivateSoundServer>();
        QVERIFY2(m_server->start(), qPrintable(m_server->log()));
        // The platform's own loopback, on the private server.
        SoundLoopback::install(nullptr);
    }

    void cleanupTestCase()
    {
        m_server.reset();
        SoundLoopback::install(nullptr);
    }

    void followsTheDefaultOutput()
    {
        lightDealMain engine;
        setUp(engine);
        MusicBarsOnKeyboard bars(engine);
        QVERIFY(bars.isOpen());
        QVERIFY(m_server->playTones(QStringLiteral("first"), {{binFrequency(44), 0.25}}));
        engine.setKeyboardColorInfo(setting());
        QVERIFY(isCapturing(engine));
        QTRY_VERIFY_WITH_TIMEOUT(onlyBandLit(bars, 5), kWaitMs);
        QCOMPARE(bars.last().levels.value(5), 5);

        // The other sink becomes the default and plays another band.
        m_server->stopTones();
        QVERIFY(m_server->playTones(QStringLiteral("second"), {{binFrequency(14), 0.25}}));
        QVERIFY(m_server->setDefaultSink(QStringLiteral("second")));
        QTRY_VERIFY_WITH_TIMEOUT(onlyBandLit(bars, 1), kWaitMs);
        QVERIFY(isCapturing(engine));
        m_server->stopTones();
        engine.setKeyboardColorInfo(setting(2));
        QVERIFY(!isCapturing(engine));
    }

    // Without a server the start fails at once or tells its failure soon
    // after; either way the source ends stopped.
    void startWithoutServer()
    {
        const QByteArray address = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:/nonexistent/native");
        std::unique_ptr<SoundLoopbackSource> source(SoundLoopback::current()->createSource(nullptr));
        QSignalSpy failed(source.get(), &SoundLoopbackSource::failed);
        if (source->start() == 0)
            QVERIFY(failed.wait(kWaitMs));
        QVERIFY(!source->isRunning());
        qputenv("PULSE_SERVER", address);
    }

    void theServerStalls_data()
    {
        QTest::addColumn<bool>("chosenBefore");
        QTest::newRow("effect chosen during the stall") << false;
        QTest::newRow("effect running when the server stalls") << true;
    }

    // A stalled server does not hold up the GUI thread, whether the effect
    // is chosen while it stalls (the capture is being set up when the call
    // returns) or was running already; the capture runs once the server
    // goes on.
    void theServerStalls()
    {
        QFETCH(bool, chosenBefore);
        lightDealMain engine;
        setUp(engine);
        MusicBarsOnKeyboard bars(engine);
        QVERIFY(bars.isOpen());
        QVERIFY(m_server->playTones(QStringLiteral("first"), {{binFrequency(44), 0.25}}));
        QVERIFY(m_server->setDefaultSink(QStringLiteral("first")));
        if (chosenBefore) {
            engine.setKeyboardColorInfo(setting());
            QTRY_VERIFY_WITH_TIMEOUT(onlyBandLit(bars, 5), kWaitMs);
        }
        GuiGapProbe probe;
        probe.start();
        m_server->pause();
        if (!chosenBefore)
            engine.setKeyboardColorInfo(setting());
        QVERIFY(isMusicOn(engine));
        QTest::qWait(kStallMs);
        probe.stop();
        // Time the thread waited for a CPU on a loaded machine is not the
        // sound server's doing.
        QVERIFY2(probe.longestHeldMs() < GuiGapProbe::allowedHoldMs(kLongestGuiGapMs), qPrintable(probe.summary()));
        QVERIFY(isMusicOn(engine));

        SpectrumAnalyser* analyser = engine.findChild<SpectrumAnalyser*>();
        QVERIFY(analyser);
        QSignalSpy analysed(analyser, &SpectrumAnalyser::spectrumChanged);
        m_server->resume();
        QVERIFY(analysed.wait(kWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(onlyBandLit(bars, 5), kWaitMs);
        QVERIFY(isCapturing(engine));
        m_server->stopTones();
        engine.setKeyboardColorInfo(setting(2));
    }

    // The server dies and a new one comes up at the same address while the
    // effect stays chosen: the bars drop, and follow the new server's sound.
    void followsARestartedServer()
    {
        lightDealMain engine;
        setUp(engine);
        MusicBarsOnKeyboard bars(engine);
        QVERIFY(bars.isOpen());
        QVERIFY(m_server->playTones(QStringLiteral("first"), {{binFrequency(44), 0.25}}));
        engine.setKeyboardColorInfo(setting());
        QTRY_VERIFY_WITH_TIMEOUT(onlyBandLit(bars, 5), kWaitMs);

        m_server->kill();
        QTRY_VERIFY_WITH_TIMEOUT(bars.last().levels.value(5, -1) == 0, kWaitMs);
        QVERIFY(isMusicOn(engine));
        // Away until the tries of the capture have reached their longest
        // wait (the same wait twice running), which is what a new server
        // may have to wait for: it stays under kResumeMs.
        auto* retry = engine.findChild<QTimer*>(QStringLiteral("musicCaptureRetry"));
        QVERIFY(retry);
        QList<int> waits;
        const QMetaObject::Connection watch
            = connect(retry, &QTimer::timeout, this, [&waits, retry] { waits << retry->interval(); });
        QTRY_VERIFY_WITH_TIMEOUT(waits.size() >= 2 && waits.back() == waits.at(waits.size() - 2), kWaitMs);
        disconnect(watch);
        QVERIFY2(waits.back() < kResumeMs, qPrintable(QString::number(waits.back())));
        QVERIFY(isMusicOn(engine));
        QVERIFY(retry->isActive());

        SpectrumAnalyser* analyser = engine.findChild<SpectrumAnalyser*>();
        QVERIFY(analyser);
        QSignalSpy analysed(analyser, &SpectrumAnalyser::spectrumChanged);
        QVERIFY2(m_server->start(), qPrintable(m_server->log()));
        QVERIFY(analysed.wait(kWaitMs));
        QVERIFY(m_server->playTones(QStringLiteral("first"), {{binFrequency(14), 0.25}}));
        QTRY_VERIFY_WITH_TIMEOUT(onlyBandLit(bars, 1), kWaitMs);
        QVERIFY(isCapturing(engine));
        m_server->stopTones();
        engine.setKeyboardColorInfo(setting(2));
        QVERIFY(!isCapturing(engine));
    }

    // A stalled server does not hold up a stop; nothing arrives after it.
    void stopWhileTheServerIsStalled()
    {
        QVERIFY(m_server->setDefaultSink(QStringLiteral("second")));
        std::unique_ptr<SoundLoopbackSource> source(SoundLoopback::current()->createSource(nullptr));
        int packets = 0;
        connect(source.get(), &SoundLoopbackSource::packetCaptured, this, [&packets](const QByteArray& bytes) {
            QVERIFY(bytes.size() > 0);
            QCOMPARE(bytes.size() % 4, 0);
            ++packets;
        });
        QCOMPARE(source->start(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(source->defaultOutputName(), QStringLiteral("second"), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(packets > 10, kWaitMs);
        m_server->pause();
        QElapsedTimer clock;
        clock.start();
        source->stop();
        const qint64 elapsed = clock.elapsed();
        m_server->resume();
        QVERIFY2(elapsed < SoundLoopbackSource::kStopBoundMs, qPrintable(QString::number(elapsed)));
        QVERIFY(!source->isRunning());
        QCoreApplication::processEvents();
        const int afterStop = packets;
        QTest::qWait(300);
        QCOMPARE(packets, afterStop);
    }

private:
    std::unique_ptr<PrivateSoundServer> m_server;
};

ORVANE_TEST_MAIN(tst_soundOutputLoopback)
#include "tst_soundOutputLoopback.moc"
