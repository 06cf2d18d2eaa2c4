/*
 * Checks how the quit guard answers a request to quit, given who asks (the user, or a session that
 * cannot wait), which write to the keyboard is running, and whether a question to the user is
 * already open. decide depends on that open question, which askingStarted and askingEnded switch
 * on and off. forSignal turns a termination signal into a request, and question and brokenOffLine
 * give the texts for each write.
 */
#include "support/TestMain.h"

#include "app/DQuitGuard.h"

#include <csignal>

// The enums are declared as metatypes so the data tables can hold them as columns and QFETCH can
// read them back.
Q_DECLARE_METATYPE(DQuitGuard::Request)
Q_DECLARE_METATYPE(DQuitGuard::Write)
Q_DECLARE_METATYPE(DQuitGuard::Decision)

class tst_DQuitGuard : public QObject
{
    Q_OBJECT

private slots:
    // Nothing written: every request quits. A write running: the user is
    // asked, once; a session that cannot wait quits and says so.
    void decide_data()
    {
        QTest::addColumn<DQuitGuard::Request>("request");
        QTest::addColumn<DQuitGuard::Write>("write");
        QTest::addColumn<bool>("asking");
        QTest::addColumn<DQuitGuard::Decision>("decision");
        using R = DQuitGuard::Request;
        using W = DQuitGuard::Write;
        using D = DQuitGuard::Decision;
        QTest::newRow("idle, user") << R::User << W::None << false << D::Quit;
        QTest::newRow("idle, session") << R::CannotWait << W::None << false << D::Quit;
        QTest::newRow("firmware, user") << R::User << W::FirmwareUpdate << false << D::Ask;
        QTest::newRow("write to keyboard, user") << R::User << W::OnboardDownload << false << D::Ask;
        QTest::newRow("firmware, session") << R::CannotWait << W::FirmwareUpdate << false << D::QuitAndLog;
        QTest::newRow("write to keyboard, session") << R::CannotWait << W::OnboardDownload << false << D::QuitAndLog;
        // A second user request while the question is open is ignored, so the user is asked only
        // once.
        QTest::newRow("firmware, user, while asking") << R::User << W::FirmwareUpdate << true << D::Ignore;
        // A session that cannot wait quits and logs even while the question is open.
        QTest::newRow("firmware, session, while asking") << R::CannotWait << W::FirmwareUpdate << true << D::QuitAndLog;
        // With nothing running, quitting wins whether or not a question is open.
        QTest::newRow("idle, user, while asking") << R::User << W::None << true << D::Quit;
    }
    void decide()
    {
        QFETCH(DQuitGuard::Request, request);
        QFETCH(DQuitGuard::Write, write);
        QFETCH(bool, asking);
        QFETCH(DQuitGuard::Decision, decision);
        DQuitGuard guard;
        if (asking)
            guard.askingStarted();
        QCOMPARE(guard.decide(request, write), decision);
        // askingEnded is called on every row, including rows where askingStarted never was. The
        // guard must then answer as if no question were open: Quit when idle, Ask for the user,
        // QuitAndLog for a session.
        guard.askingEnded();
        QCOMPARE(guard.decide(request, write), write == DQuitGuard::Write::None ? DQuitGuard::Decision::Quit
                                               : request == DQuitGuard::Request::User
                                                   ? DQuitGuard::Decision::Ask
                                                   : DQuitGuard::Decision::QuitAndLog);
    }

    void terminationSignals_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<DQuitGuard::Request>("request");
        // SIGTERM and SIGINT count as user requests, so a running write leads to a question.
        // SIGHUP counts as a session that cannot wait, which quits with a log line.
        QTest::newRow("SIGTERM") << int(SIGTERM) << DQuitGuard::Request::User;
        QTest::newRow("SIGINT") << int(SIGINT) << DQuitGuard::Request::User;
        QTest::newRow("SIGHUP") << int(SIGHUP) << DQuitGuard::Request::CannotWait;
    }
    void terminationSignals()
    {
        QFETCH(int, signalNumber);
        QFETCH(DQuitGuard::Request, request);
        QCOMPARE(DQuitGuard::forSignal(signalNumber), request);
    }

    // Each write has its own question and log line, and nothing running
    // has neither.
    void textsNameTheWrite()
    {
        QVERIFY(DQuitGuard::question(DQuitGuard::Write::None).isEmpty());
        QVERIFY(DQuitGuard::brokenOffLine(DQuitGuard::Write::None).isEmpty());
        QVERIFY(DQuitGuard::question(DQuitGuard::Write::FirmwareUpdate).contains(QStringLiteral("firmware")));
        QVERIFY(DQuitGuard::question(DQuitGuard::Write::OnboardDownload).contains(QStringLiteral("written")));
        QVERIFY(DQuitGuard::brokenOffLine(DQuitGuard::Write::FirmwareUpdate).contains(QStringLiteral("bootloader")));
        QVERIFY(DQuitGuard::brokenOffLine(DQuitGuard::Write::OnboardDownload).contains(QStringLiteral("keyboard")));
    }
};

ORVANE_TEST_MAIN(tst_DQuitGuard)
#include "tst_DQuitGuard.moc"
