// Key calibration end to end: the trigger page's calibration controls and
// the picture as the user works them, the requests the simulated keyboard
// receives through the real I/O thread, its scripted outcomes coming back
// as toasts and marked keys, and a keyboard that goes away mid-run.
#include "support/ApplicationSetUp.h"
#include "support/CapPicture.h"
#include "support/DevicePageProbe.h"
#include "support/TestMain.h"
#include "support/TriggerPageSession.h"

#include "app/DDataManager.h"
#include "hid/DDeviceKeyboardLink.h"
#include "support/SimulatorHarness.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/triggerSetting/DTriggerSettingPage.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

using Outcome = SimulatedMagnetic::Outcome;
Q_DECLARE_METATYPE(Outcome)

namespace {

// How the selected keyboard stops being the one calibrating.
enum class Departure { Unplugged, ReceiverOffline, OtherSelected };

} // namespace

Q_DECLARE_METATYPE(Departure)

class tst_DDevicePageCalibration : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TriggerPageSession> m_session;

    TriggerPageSession& session() { return *m_session; }

    QCheckBox* modeBox() const { return m_session->triggerChild<QCheckBox>("checkBox_CalibrationMode"); }
    QPushButton* startButton() const { return m_session->triggerChild<QPushButton>("pushButton_KeyCalibration"); }
    QPushButton* allKeysButton() const
    {
        return m_session->triggerChild<QPushButton>("pushButton_KeyCalibration_AllKeys");
    }
    bool stripShown() const
    {
        return m_session->page().findChild<QWidget*>(QStringLiteral("widget_MoveTip"))->isVisible();
    }
    static bool calibrating() { return DDataManager::getInstance()->isCalibrating(); }

    // Every answer to what was sent so far has been handled: the closing
    // key query's answer comes after them.
    QStringList settle()
    {
        DDataManager* data = DDataManager::getInstance();
        QSignalSpy clicked(data, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
        QSignalSpy entered(data, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo);
        const QStringList sent = m_session->requestsSent();
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(!clicked.isEmpty() || !entered.isEmpty(), TriggerPageSession::kAnswerTimeoutMs);
        }();
        return sent;
    }

    // Whether the overlay takes the mouse over the picture, so that bands
    // select keys.
    bool overlayTakesTheMouse() const { return m_session->probe().overlayTakesTheMouse(); }

    keyboardButCustom* cap(int row, int column) const { return m_session->probe().keyCapAt(row, column); }

    // The caps the calibration view draws as chosen, framed in the accent:
    // the key picked for calibration, the keys a run reported done, and the
    // key under the pointer.
    static QStringList capsShownChosen()
    {
        QStringList shown;
        for (keyboardButCustom* key : DDataManager::getInstance()->keyButtonList()) {
            if (CapPicture::framedInAccent(*key))
                shown << TriggerPageSession::keyName(key->getRowIndex(), key->getColumnIndex());
        }
        return shown;
    }

    // The keys the page keeps marked, with no key under the pointer. Only
    // the calibration view shows the marks; while it is off (neither the
    // mode nor a run is on) it is turned on to read them, and off again.
    QStringList markedCaps() const
    {
        keySelectFrame* frame = DDataManager::getInstance()->keySelectFrame();
        const bool viewOff = frame && !modeBox()->isChecked() && !stripShown();
        if (viewOff)
            frame->setKeysCalibrationShowMode(true);
        const QStringList marked = capsShownChosen();
        if (viewOff)
            frame->setKeysCalibrationShowMode(false);
        return marked;
    }

    // A cell of the grid without a key on this model.
    QPair<int, int> cellWithoutKey() const
    {
        for (keyboardButCustom* key : DDataManager::getInstance()->keyButtonList()) {
            if (key->getKeyDec() == 0)
                return {key->getRowIndex(), key->getColumnIndex()};
        }
        return {-1, -1};
    }

    void pickKeyForCalibration(int row, int column)
    {
        QTest::mouseClick(cap(row, column), Qt::LeftButton);
        m_session->expectSent({QStringLiteral("select ") + TriggerPageSession::keyName(row, column)});
    }

    // Starts an all-keys run, or a single-key run of key 1/1, as a user does.
    void startRun(bool allKeys)
    {
        if (allKeys) {
            allKeysButton()->click();
            QCOMPARE(settle(), QStringList{"all keys start"});
            return;
        }
        modeBox()->click();
        m_session->expectSent({"select none"});
        pickKeyForCalibration(1, 1);
        startButton()->click();
        QCOMPARE(settle(), QStringList{"calibrate 1/1"});
    }

private slots:
    void initTestCase() { prepareApplicationTest(); }

    void init() { m_session = std::make_unique<TriggerPageSession>(); }

    void cleanup() { m_session.reset(); }

    void singleKeyFromModeToOutcome()
    {
        QVERIFY(session().start());
        startButton()->click();
        QCOMPARE(session().toast(), QStringLiteral("Please switch to key calibration mode first"));

        modeBox()->click();
        m_session->expectSent({"select none"});
        QVERIFY(calibrating());
        QVERIFY(!overlayTakesTheMouse());
        startButton()->click();
        QCOMPARE(session().toast(), QStringLiteral("Please select one Key first"));

        // Row 3, column 10 is bit 3 of byte 17 and nothing else.
        QTest::mouseClick(cap(3, 10), Qt::LeftButton);
        m_session->expectSent({"select 3/10"});
        const std::vector<SimulatedKeyboard::LoggedReport> log = session().keyboard().receivedReports();
        const auto lastMagnetic
            = std::find_if(log.rbegin(), log.rend(), [](const auto& r) { return r.bytes[1] == 0x29; });
        QVERIFY(lastMagnetic != log.rend());
        const SimulatedKeyboard::Report& selection = lastMagnetic->bytes;
        for (int at = 7; at <= 28; ++at)
            QCOMPARE(int(selection[size_t(at)]), at == 17 ? 0x08 : 0);

        startButton()->click();
        QCOMPARE(settle(), QStringList{"calibrate 3/10"});
        QCOMPARE(session().toast(), QStringLiteral("The key calibration successful"));
        QVERIFY(!calibrating());
        // The box stays checked, yet another run wants the mode anew.
        QVERIFY(modeBox()->isChecked());
        startButton()->click();
        QCOMPARE(session().toast(), QStringLiteral("Please switch to key calibration mode first"));

        modeBox()->click();
        m_session->expectSent({"select none"});
        QVERIFY(!calibrating());
        QVERIFY(overlayTakesTheMouse());
    }

    void aKeyShownChosenIsTheKeyCalibrated()
    {
        QVERIFY(session().start());
        // A key selected on the trigger page is left under the overlay's
        // pointer, which the picture reports, and is framed.
        QSignalSpy pointerOnKey(session().probe().picture(), &hidDeviceJoinFrame::sigDragAreaMoveOneKey);
        session().clickKey(2, 5);
        m_session->expectSent({"select 2/5", "query 2/5"});
        QVERIFY(!pointerOnKey.isEmpty() && pointerOnKey.last().at(0).toBool());
        QVERIFY(CapPicture::framedInAccent(*cap(2, 5)));

        modeBox()->click();
        m_session->expectSent({"select none"});
        QCOMPARE(capsShownChosen(), QStringList());
        startButton()->click();
        QCOMPARE(session().toast(), QStringLiteral("Please select one Key first"));

        pickKeyForCalibration(1, 3);
        QCOMPARE(capsShownChosen(), QStringList{"1/3"});
        startButton()->click();
        QCOMPARE(settle(), QStringList{"calibrate 1/3"});
    }

    void singleKeyOutcomes_data()
    {
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("stillCalibrating");
        QTest::newRow("failed") << Outcome::Failed << "The key calibration failed" << false;
        QTest::newRow("unknown status") << Outcome::UnknownStatus << "Unknow" << false;
        QTest::newRow("stuck running") << Outcome::StuckRunning << "The key calibration runing" << true;
        QTest::newRow("no answer") << Outcome::NoAnswer << "Operate successful" << true;
    }

    void singleKeyOutcomes()
    {
        QFETCH(Outcome, outcome);
        QFETCH(QString, toast);
        QFETCH(bool, stillCalibrating);
        QVERIFY(session().start());
        session().keyboard().editMagnetic([outcome](SimulatedMagnetic& m) { m.setCalibrationOutcome(outcome); });
        modeBox()->click();
        m_session->expectSent({"select none"});
        pickKeyForCalibration(2, 5);
        startButton()->click();
        QCOMPARE(settle(), QStringList{"calibrate 2/5"});
        QCOMPARE(session().toast(), toast);
        QCOMPARE(calibrating(), stillCalibrating);
        // Whatever the keyboard did, switching the mode off ends it.
        modeBox()->click();
        QVERIFY(!calibrating());
        session().showPage("toolButton_LightConfig");
        QCOMPARE(session().probe().checkedMainPage(), 1);
    }

    // While a single-key run measures its key, picking another key changes
    // nothing: the keyboard is not told of it, the picture keeps the run's
    // key picked, and the page says why. The run goes on.
    void anotherKeyPickedDuringARunIsRefused()
    {
        QVERIFY(session().start());
        session().keyboard().editMagnetic([](SimulatedMagnetic& m) { m.setCalibrationOutcome(Outcome::StuckRunning); });
        startRun(false);
        QCOMPARE(session().toast(), QStringLiteral("The key calibration runing"));
        QCOMPARE(markedCaps(), QStringList{"1/1"});

        QTest::mouseClick(cap(3, 10), Qt::LeftButton);
        QCOMPARE(session().toast(), QStringLiteral("Key calibration in progress, please wait a moment"));
        QCOMPARE(settle(), QStringList());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(cap(3, 10), &leave);
        QCOMPARE(markedCaps(), QStringList{"1/1"});
        QVERIFY(calibrating());
    }

    // The start of a run is told done only once the keyboard took it; one
    // the keyboard never got is told as a failure and has no outcome to
    // wait for.
    void singleKeyStartIsToldAsTheKeyboardTookIt_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("told");
        QTest::newRow("taken") << ""
                               << "The key calibration successful";
        QTest::newRow("write fails") << "write fails"
                                     << "Operate failed";
        QTest::newRow("keyboard pulled out") << "pulled out"
                                             << "Operate failed";
    }

    void singleKeyStartIsToldAsTheKeyboardTookIt()
    {
        QFETCH(QString, fault);
        QFETCH(QString, told);
        QVERIFY(session().start());
        modeBox()->click();
        m_session->expectSent({"select none"});
        pickKeyForCalibration(2, 5);
        if (fault == QLatin1String("write fails"))
            session().keyboard().failCommandWrites(0x29, 1);
        else if (fault == QLatin1String("pulled out"))
            session().sim().bus().unplug(session().keyboardPointer());

        startButton()->click();
        // Not before the keyboard took it.
        QVERIFY(session().toast() != QLatin1String("Operate successful"));
        QTRY_COMPARE_WITH_TIMEOUT(session().toast(), told, TriggerPageSession::kAnswerTimeoutMs);
        const bool taken = fault.isEmpty();
        QVERIFY(session().keyboard().magnetic().calibratedKey() == (taken ? std::pair(2, 5) : std::pair(-1, -1)));
        if (fault == QLatin1String("write fails")) {
            // An outcome the keyboard reports now is not that of this start.
            session().keyboard().injectInput(SimulatedMagnetic::reply(0x07, {{7, 0}}));
            settle();
            QCOMPARE(session().toast(), told);
        }
    }

    // A run the keyboard took and then never answers is told failed once
    // its wait is over, saying the keyboard did not answer: the page can be
    // left, and nothing more went to the keyboard. The keyboard has no way
    // to stop measuring the key, so an outcome that comes after is this
    // run's and is shown.
    void singleKeyWithoutAnswerFails()
    {
        QVERIFY(session().start());
        session().keyboard().editMagnetic([](SimulatedMagnetic& m) { m.setCalibrationOutcome(Outcome::NoAnswer); });
        modeBox()->click();
        m_session->expectSent({"select none"});
        pickKeyForCalibration(2, 5);
        const SimulatedMagnetic::KeySetting before = session().keyboard().magnetic().key(2, 5);
        startButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(session().toast(), QStringLiteral("Operate successful"),
                                  TriggerPageSession::kAnswerTimeoutMs);
        QVERIFY(calibrating());
        const QString silence = QStringLiteral("The keyboard did not answer; the key calibration failed");
        QTRY_COMPARE_WITH_TIMEOUT(session().toast(), silence,
                                  DDevicePage::kKeyCalibrationAnswerWaitMs + TriggerPageSession::kAnswerTimeoutMs);
        QVERIFY(!calibrating());
        QCOMPARE(session().newRequests(), QStringList{"calibrate 2/5"});
        QVERIFY(session().keyboard().magnetic().key(2, 5) == before);

        session().keyboard().injectInput(SimulatedMagnetic::reply(0x07, {{7, 1}}));
        settle();
        QCOMPARE(session().toast(), QStringLiteral("The key calibration runing"));
        QVERIFY(!calibrating());
        session().keyboard().injectInput(SimulatedMagnetic::reply(0x07, {{7, 0}}));
        settle();
        QCOMPARE(session().toast(), QStringLiteral("The key calibration successful"));
        // Told once: a second word of the keyboard's is no run's.
        session().showPage("toolButton_LightConfig");
        QCOMPARE(session().probe().checkedMainPage(), 1);
        session().keyboard().injectInput(SimulatedMagnetic::reply(0x07, {{7, 2}}));
        settle();
        QCOMPARE(session().toast(), QStringLiteral("The key calibration successful"));
    }

    // A keyboard that says it runs and then takes long over the key (40 s
    // here): the run goes on until its outcome, which is shown. The
    // keyboard's delay is real time: the simulator's answers are due on the
    // monotonic clock, and nothing on the page may be stepped to stand in
    // for it, so this check takes 40 s.
    void singleKeyOutcomeAfterALongRunIsShown()
    {
        constexpr int kMeasuringMs = 40000;
        QVERIFY(session().start());
        session().keyboard().editMagnetic([](SimulatedMagnetic& m) {
            m.setCalibrationOutcome(Outcome::Success);
            m.setCalibrationStepMs(kMeasuringMs);
        });
        modeBox()->click();
        m_session->expectSent({"select none"});
        pickKeyForCalibration(2, 5);
        startButton()->click();
        QCOMPARE(settle(), QStringList{"calibrate 2/5"});
        QCOMPARE(session().toast(), QStringLiteral("The key calibration runing"));
        QVERIFY(calibrating());

        QTRY_VERIFY_WITH_TIMEOUT(session().toast() != QLatin1String("The key calibration runing"),
                                 kMeasuringMs + TriggerPageSession::kLoadTimeoutMs);
        QCOMPARE(session().toast(), QStringLiteral("The key calibration successful"));
        QVERIFY(!calibrating());
        QCOMPARE(session().newRequests(), QStringList());
        // The mode stays on, as after any outcome; another run wants it anew.
        QVERIFY(modeBox()->isChecked());
        session().showPage("toolButton_LightConfig");
        QCOMPARE(session().probe().checkedMainPage(), 1);
    }

    // Another keyboard's calibration outcome (a late one, from before it
    // stopped being shown) is not that of the shown keyboard's run.
    void outcomeOfAnotherKeyboardIsNotTheShownOnes_data()
    {
        QTest::addColumn<bool>("allKeys");
        QTest::newRow("single key") << false;
        QTest::newRow("all keys") << true;
    }

    void outcomeOfAnotherKeyboardIsNotTheShownOnes()
    {
        QFETCH(bool, allKeys);
        QVERIFY(session().start());
        const std::shared_ptr<SimulatedKeyboard> other = session().plugAnother("OV68M");
        QVERIFY(other);
        session().keyboard().editMagnetic([](SimulatedMagnetic& m) { m.setCalibrationOutcome(Outcome::StuckRunning); });
        startRun(allKeys);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(session().toast(), QStringLiteral("The key calibration runing"));
        const QStringList markedBefore = markedCaps();
        const SimulatedKeyboard::Report done
            = allKeys ? SimulatedMagnetic::reply(0x08, {{7, 0}, {12, 0x3F}}) : SimulatedMagnetic::reply(0x07, {{7, 0}});

        // The rate answer after it tells that the outcome was handled.
        QSignalSpy otherTold(session().page().deviceLinkMap().value(session().pathOf(other)),
                             &DDeviceKeyboardLink::sigKeyboardSettingsChanged);
        other->injectInput(done);
        other->injectInput(SimulatedMagnetic::reply(0x09, {{7, 1}}));
        QVERIFY(otherTold.wait(TriggerPageSession::kAnswerTimeoutMs));
        QCOMPARE(session().toast(), QStringLiteral("The key calibration runing"));
        QVERIFY(calibrating());
        QCOMPARE(markedCaps(), markedBefore);

        session().keyboard().injectInput(done);
        QTRY_COMPARE_WITH_TIMEOUT(session().toast(),
                                  allKeys ? QStringLiteral("All keys calibrated")
                                          : QStringLiteral("The key calibration successful"),
                                  TriggerPageSession::kAnswerTimeoutMs);
        QVERIFY(!calibrating());
    }

    void unaskedOutcomesChangeNothing()
    {
        QVERIFY(session().start());
        session().keyboard().injectInput(SimulatedMagnetic::reply(0x07, {{7, 0}}));
        session().keyboard().injectInput(SimulatedMagnetic::reply(0x08, {{7, 0}, {12, 0x3F}}));
        settle();
        QVERIFY(markedCaps().isEmpty());
        QVERIFY(session().toast() != QStringLiteral("The key calibration successful"));
    }

    void allKeysWhileRunning()
    {
        QVERIFY(session().start());
        const QPair<int, int> empty = cellWithoutKey();
        QVERIFY(empty.first >= 0);
        SimulatedMagnetic::Columns results{};
        // Rows 0 and 5 of column 4, with the two bits that name no row.
        results[4] = 0xE1;
        results[size_t(empty.second)] |= uint8_t(1u << empty.first);
        session().keyboard().editMagnetic([results](SimulatedMagnetic& m) {
            m.setCalibrationOutcome(Outcome::StuckRunning);
            m.setAllKeysResults(results);
        });

        allKeysButton()->click();
        QCOMPARE(session().toast(), QStringLiteral("The key calibration runing"));
        QCOMPARE(settle(), QStringList{"all keys start"});
        QVERIFY(stripShown());
        QVERIFY(calibrating());
        QCOMPARE(markedCaps(), (QStringList{"0/4", "5/4"}));

        // Nothing can be selected, and the page cannot be left.
        QVERIFY(!overlayTakesTheMouse());
        session().showPage("toolButton_LightConfig");
        QCOMPARE(session().probe().checkedMainPage(), 4);
        QCOMPARE(session().toast(), QStringLiteral("Key calibration in progress, please wait a moment"));
        // A click on a cap still names the key to the keyboard.
        QTest::mouseClick(cap(2, 2), Qt::LeftButton);
        m_session->expectSent({"select 2/2"});
        QVERIFY(session().probe().picture()->selectedKeys().isEmpty());

        allKeysButton()->click();
        m_session->expectSent({"all keys stop"});
        QVERIFY(!stripShown());
        QVERIFY(!calibrating());
        QVERIFY(overlayTakesTheMouse());
        // Keys can be selected again: the one under the pointer is framed.
        m_session->mouse(QEvent::MouseMove, m_session->overlayPointOf(2, 2), Qt::NoButton, Qt::NoButton);
        QVERIFY(CapPicture::framedInAccent(*cap(2, 2)));
        session().showPage("toolButton_LightConfig");
        QCOMPARE(session().probe().checkedMainPage(), 1);
    }

    // Turning calibration mode off during an all-keys run stops the run:
    // the flag never says "not calibrating" while the keyboard still is, and
    // the next click on the all-keys button starts a new run.
    void modeOffStopsAnAllKeysRun()
    {
        QVERIFY(session().start());
        session().keyboard().editMagnetic([](SimulatedMagnetic& m) { m.setCalibrationOutcome(Outcome::StuckRunning); });
        modeBox()->click();
        QCOMPARE(settle(), QStringList{"select none"});
        allKeysButton()->click();
        QCOMPARE(settle(), QStringList{"all keys start"});
        QCOMPARE(allKeysButton()->text(), QStringLiteral("Stop calibration"));
        QVERIFY(calibrating());

        modeBox()->click();
        QCOMPARE(settle(), (QStringList{"all keys stop", "select none"}));
        QVERIFY(!calibrating());
        QVERIFY(!stripShown());
        QVERIFY(!session().keyboard().magnetic().allKeysRunning());
        QCOMPARE(allKeysButton()->text(), QStringLiteral("Start calibration"));
        allKeysButton()->click();
        QCOMPARE(settle(), QStringList{"all keys start"});
    }

    void allKeysOutcomes_data()
    {
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("toast");
        // The keyboard answers at once: the last word is about all keys.
        QTest::newRow("success") << Outcome::Success << "All keys calibrated";
        QTest::newRow("failed") << Outcome::Failed << "The key calibration failed";
        QTest::newRow("unknown status") << Outcome::UnknownStatus << "The key calibration failed";
    }

    void allKeysOutcomes()
    {
        QFETCH(Outcome, outcome);
        QFETCH(QString, toast);
        QVERIFY(session().start());
        session().keyboard().editMagnetic([outcome](SimulatedMagnetic& m) { m.setCalibrationOutcome(outcome); });
        allKeysButton()->click();
        QCOMPARE(settle(), QStringList{"all keys start"});
        QCOMPARE(session().toast(), toast);
        QVERIFY(!calibrating());
        QVERIFY(!stripShown());
        QVERIFY(markedCaps().isEmpty());
        QVERIFY(overlayTakesTheMouse());
        // The button starts again: the page's toggle was cleared.
        session().keyboard().editMagnetic([](SimulatedMagnetic& m) { m.setCalibrationOutcome(Outcome::NoAnswer); });
        allKeysButton()->click();
        m_session->expectSent({"all keys start"});
    }

    // A start the keyboard never got ends the run at once: nothing waits
    // for answers that cannot come, and the page can be left.
    void allKeysStartNeverTaken_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("write fails") << "write fails";
        QTest::newRow("keyboard pulled out") << "pulled out";
    }

    void allKeysStartNeverTaken()
    {
        QFETCH(QString, fault);
        QVERIFY(session().start());
        if (fault == QLatin1String("write fails"))
            session().keyboard().failCommandWrites(0x29, 1);
        else
            session().sim().bus().unplug(session().keyboardPointer());
        allKeysButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(session().toast(), QStringLiteral("Operate failed"),
                                  TriggerPageSession::kAnswerTimeoutMs);
        QVERIFY(!calibrating());
        QVERIFY(!stripShown());
        QVERIFY(overlayTakesTheMouse());
        QVERIFY(!session().keyboard().magnetic().allKeysRunning());
        QCOMPARE(allKeysButton()->text(), QStringLiteral("Start calibration"));
        session().showPage("toolButton_LightConfig");
        QCOMPARE(session().probe().checkedMainPage(), 1);
    }

    void keyboardGoesMidCalibration_data()
    {
        QTest::addColumn<Departure>("departure");
        QTest::addColumn<bool>("allKeys");
        for (bool allKeys : {false, true}) {
            const char* kind = allKeys ? "all keys" : "single key";
            QTest::addRow("%s, unplugged", kind) << Departure::Unplugged << allKeys;
            QTest::addRow("%s, receiver offline", kind) << Departure::ReceiverOffline << allKeys;
            QTest::addRow("%s, another keyboard selected", kind) << Departure::OtherSelected << allKeys;
        }
    }

    void keyboardGoesMidCalibration()
    {
        QFETCH(Departure, departure);
        QFETCH(bool, allKeys);
        // Behind a receiver: the model that has one.
        const bool viaReceiver = departure == Departure::ReceiverOffline;
        QVERIFY(session().start(viaReceiver ? "OV68M" : "OV82M", viaReceiver));
        SimulatedKeyboard& keyboard = session().keyboard();
        DDevicePage& page = session().page();
        keyboard.editMagnetic([](SimulatedMagnetic& m) { m.setCalibrationOutcome(Outcome::StuckRunning); });
        std::shared_ptr<SimulatedKeyboard> other;
        if (departure == Departure::OtherSelected) {
            other = session().plugAnother("OV68M");
            QVERIFY(other);
        }
        startRun(allKeys);
        QVERIFY(!QTest::currentTestFailed());
        if (allKeys)
            QVERIFY(!markedCaps().isEmpty());
        QVERIFY(calibrating());
        const QString toastBefore = session().toast();

        switch (departure) {
        case Departure::Unplugged:
            session().sim().bus().unplug(session().keyboardPointer());
            page.onHidDeviceChanged(12, QString());
            break;
        case Departure::ReceiverOffline:
            keyboard.setOnline(false);
            QTRY_VERIFY_WITH_TIMEOUT(!session().probe().selectedInterface(), TriggerPageSession::kLoadTimeoutMs);
            break;
        case Departure::OtherSelected:
            QTest::mousePress(session().probe().rowOf(session().pathOf(other)),
                              Qt::LeftButton, {}, QPoint(10, 10));
            break;
        }
        // Nothing of the run stays, and the page can be left. A keyboard
        // that went left its keys uncalibrated: the run failed. Choosing
        // another keyboard only stopped it, without a word.
        QVERIFY(!calibrating());
        QVERIFY(!stripShown());
        QVERIFY(!modeBox()->isChecked());
        QVERIFY(markedCaps().isEmpty());
        QCOMPARE(session().toast(), departure == Departure::OtherSelected
                                        ? toastBefore
                                        : QStringLiteral("The key calibration failed"));
        session().showPage("toolButton_LightConfig");
        QCOMPARE(session().probe().checkedMainPage(), 1);
        if (departure == Departure::OtherSelected && allKeys) {
            // The first keyboard, still there, was told to stop.
            QTRY_VERIFY_WITH_TIMEOUT(session().newRequests().contains("all keys stop"),
                                     TriggerPageSession::kAnswerTimeoutMs);
        }
    }
};

ORVANE_TEST_MAIN(tst_DDevicePageCalibration)
#include "tst_DDevicePageCalibration.moc"
