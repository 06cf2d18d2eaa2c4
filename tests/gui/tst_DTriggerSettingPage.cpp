/*
 * Drives the trigger setting page on screen through Qt Test, setting object-named check boxes,
 * sliders and buttons and reading back what the page sends and draws. Each test builds a
 * ShownPage, which tells the data manager singleton how many travel levels the keyboard reported,
 * shows the page and loads its data. Apply's signal is caught with a QSignalSpy and flattened into
 * five integers: mode, left and right level, and the two quick-trigger travels. Key answers reach
 * the page through the data manager via answerForKey. The indicator's levels are read from reports
 * it emits while it paints. The singleton outlives every page, so init resets the values other
 * tests change, and the theme and language tests put back what they switch.
 */
#include "support/ApplicationSetUp.h"
#include "support/RenderedLook.h"
#include "support/SliderPicture.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "app/DThemeColor.h"
#include "ui/mainwidget/devicePage/triggerSetting/DSensitivityShowWidget.h"
#include "ui/mainwidget/devicePage/triggerSetting/DTriggerSettingPage.h"
#include "ui/widgets/DAppStyle.h"
#include "ui/widgets/sliderCustomWidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTranslator>

namespace {

using Apply = QList<int>; // mode, L, R, quick-trigger L, quick-trigger R

// A page on screen as the device page shows it, entered with a keyboard that
// reported the given travel level value.
class ShownPage
{
public:
    explicit ShownPage(int reportedLevel = 9)
    {
        // The level count has to be in the data manager before loadSensitivityData runs, because
        // loading reads it; a count of 0 leaves Apply disabled and nothing drawn, as noLevelsYet
        // shows.
        DDataManager::getInstance()->setKeyTravelMaxLevel(reportedLevel);
        page.resize(1096, 251);
        page.show();
        // Visibility checks and grabbed pixels only mean something once the window is actually
        // exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.loadSensitivityData();
    }

    template<typename T>
    T* child(const char* name) const
    {
        // Searches all descendants by object name and type; a missing or differently typed child
        // is logged and comes back as null.
        T* widget = page.findChild<T*>(QLatin1String(name));
        if (!widget)
            qWarning() << "no child" << name;
        return widget;
    }

    // On the left end, where a check box has its indicator.
    void click(const char* name)
    {
        QAbstractButton* button = child<QAbstractButton>(name);
        // A real press and release at x 6, halfway down, goes through the widget's mouse handling
        // as a user's click would.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
    }

    Apply apply()
    {
        // The spy is connected before the click, so it counts only this click's emissions.
        QSignalSpy spy(&page, &DTriggerSettingPage::sigMagnetsKeysApplyConfig);
        click("pushButton_TriggerApply");
        // Zero or several emissions give an empty list, which no five-value expectation can equal.
        if (spy.count() != 1)
            return {};
        Apply values;
        // The single emission's arguments are converted in signal order.
        for (const QVariant& value : spy.first())
            values << value.toInt();
        return values;
    }

    QString text(const char* label) const { return child<QLabel>(label)->text(); }
    int slider(const char* name) const { return child<QSlider>(name)->value(); }
    bool checked(const char* name) const { return child<QCheckBox>(name)->isChecked(); }
    QWidget* currentStack() const { return child<QStackedWidget>("stackedWidget")->currentWidget(); }
    bool quickTriggerAreaShown() const
    {
        // The area counts as shown only when the separate-travel box, its explanation frame and
        // the travel stack are all visible; isVisible is also false under a hidden ancestor.
        return child<QWidget>("checkBox_SecondarySensitivity")->isVisible()
               && child<QWidget>("frame_SecondExplain")->isVisible() && child<QWidget>("stackedWidget")->isVisible();
    }
    DSensitivityShowWidget* indicator() const { return page.findChild<DSensitivityShowWidget*>(); }

    // The levels the indicator draws, as it reports them when painted.
    QMap<int, int> drawnLevels() const
    {
        // The spy must exist before grab, because grab paints the widget and the reports arrive
        // during that paint.
        QSignalSpy spy(indicator(), &DSensitivityShowWidget::sigCurrentStrengthNumBack);
        indicator()->grab();
        QMap<int, int> levels;
        for (const QList<QVariant>& report : spy)
            levels.insert(report.at(0).toInt(), report.at(1).toInt());
        return levels;
    }

    // The travel sliders and their captions show the same distances.
    bool slidersAgreeWithLabels() const
    {
        // Each travel slider is paired with its caption: common press-and-release, press only,
        // release only.
        const std::pair<const char*, const char*> pairs[] = {{"horizontalSlider_PressReleaseJourney", "label_3"},
                                                             {"horizontalSlider_PressJourney", "label_4"},
                                                             {"horizontalSlider_ReleaseJourney", "label_5"}};
        for (const auto& [slider, label] : pairs) {
            // A caption without a figure in this form gives -1, so it matches no valid slider
            // value.
            if (distanceIn(text(label)) != this->slider(slider))
                return false;
        }
        return true;
    }

    // The tenths of a millimetre a caption or figure names ("... 1.7 mm").
    static int distanceIn(const QString& text)
    {
        // Needs a point, exactly one decimal digit and " mm" at the end of the text, so a comma
        // decimal or "1.75 mm" does not match.
        static const QRegularExpression kFigure(QStringLiteral("(\\d+)\\.(\\d) mm$"));
        const QRegularExpressionMatch m = kFigure.match(text);
        // "Release distance: 0.8 mm" captures 0 and 8, giving 0 * 10 + 8 = 8; "1.7 mm" gives 17.
        return m.hasMatch() ? m.captured(1).toInt() * 10 + m.captured(2).toInt() : -1;
    }

    // Public so tests can call loadSensitivityData, retranslate and the calibration slots on the
    // page directly.
    DTriggerSettingPage page;
};

// A request followed by its reply: querySensitivity with 1, 0, 0, then relaySensitivityInfo with
// the answer in the order type, press, release, quick press, quick release.
void answerForKey(int type, int press, int release, int quickPress, int quickRelease)
{
    DDataManager* data = DDataManager::getInstance();
    data->querySensitivity(1, 0, 0);
    data->relaySensitivityInfo(type, press, release, quickPress, quickRelease);
}

} // namespace

class tst_DTriggerSettingPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplicationTest(); }

    // Runs before every test. A ShownPage sets the travel level count itself, but it does not
    // reset anti-shake, rate of return or the calibrating flag, which other tests change on the
    // shared data manager.
    void init()
    {
        DDataManager* data = DDataManager::getInstance();
        data->setKeyAntiShake(0);
        data->setRateOfReturn(0);
        data->setCalibrating(false);
    }

    void enteringThePageStartsFromTheLevelCount()
    {
        ShownPage shown(9);
        QVERIFY(shown.child<QPushButton>("pushButton_TriggerApply")->isEnabled());
        // Handle 1 is the common handle; with separate travel the press and release levels come
        // from handles 0 and 2.
        QCOMPARE(shown.drawnLevels(), (QMap<int, int>{{1, 5}}));
        QVERIFY(!shown.quickTriggerAreaShown());
        QVERIFY(!shown.checked("checkBox_QuickTrigger"));
        // Mode 0 sends the common level 5 for both sides and 1, 1 as quick-trigger travel.
        QCOMPARE(shown.apply(), (Apply{0, 5, 5, 1, 1}));

        // The separate travel starts one level above the common one.
        shown.child<QCheckBox>("checkBox_SecondarySensitivity")->click();
        // Ticking separate travel gives mode 1 with press 4 and release 5, and the quick-trigger
        // travel turns to 10, 10 although quick trigger is still off.
        QCOMPARE(shown.apply(), (Apply{1, 4, 5, 10, 10}));
        QCOMPARE(shown.drawnLevels(), (QMap<int, int>{{0, 4}, {2, 5}}));
    }

    // Modes seen here: 12 is quick trigger alone and 13 is quick trigger with separate travel.
    // Turning quick trigger off while separate travel is ticked goes back to mode 0, not 1.
    void modesAndTheirValues_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<Apply>("expected");
        QTest::addColumn<bool>("areaShown");
        QTest::addColumn<QString>("stackPage");
        QTest::newRow("quick trigger on")
            << QStringList{"checkBox_QuickTrigger"} << Apply{12, 5, 5, 10, 10} << true << "page_SecondClose";
        QTest::newRow("quick trigger and separate")
            << QStringList{"checkBox_QuickTrigger", "checkBox_SecondarySensitivity"} << Apply{13, 5, 4, 10, 10} << true
            << "page_SecondOpen";
        QTest::newRow("separate off again")
            << QStringList{"checkBox_QuickTrigger", "checkBox_SecondarySensitivity", "checkBox_SecondarySensitivity"}
            << Apply{12, 5, 5, 10, 10} << true << "page_SecondClose";
        QTest::newRow("quick trigger off again")
            << QStringList{"checkBox_QuickTrigger", "checkBox_SecondarySensitivity", "checkBox_QuickTrigger"}
            << Apply{0, 5, 5, 10, 10} << false << "page_SecondClose";
    }

    void modesAndTheirValues()
    {
        QFETCH(QStringList, clicks);
        QFETCH(Apply, expected);
        QFETCH(bool, areaShown);
        QFETCH(QString, stackPage);
        ShownPage shown(9);
        for (const QString& name : clicks)
            shown.click(name.toLatin1().constData());
        QCOMPARE(shown.quickTriggerAreaShown(), areaShown);
        QCOMPARE(shown.currentStack()->objectName(), stackPage);
        QVERIFY(shown.slidersAgreeWithLabels());
        QCOMPARE(shown.apply(), expected);
        // Turning quick trigger off also clears the separate-travel box, which is checked only in
        // the rows where the area hides.
        if (!areaShown)
            QVERIFY(!shown.checked("checkBox_SecondarySensitivity"));
    }

    // What Apply sends is always what the sliders show.
    void quickTriggerTravelFollowsTheSliders()
    {
        ShownPage shown(9);
        shown.click("checkBox_QuickTrigger");
        // Values are tenths of a millimetre: 17 reads as 1.7 mm.
        shown.child<QSlider>("horizontalSlider_PressReleaseJourney")->setValue(17);
        QCOMPARE(shown.text("label_3"), QStringLiteral("Press and release distance: 1.7 mm"));
        // The common slider supplies both quick-trigger values.
        QCOMPARE(shown.apply(), (Apply{12, 5, 5, 17, 17}));

        shown.click("checkBox_SecondarySensitivity");
        QVERIFY(shown.slidersAgreeWithLabels());
        // Ticking separate travel resets both quick-trigger sliders to 10 and the release level to
        // 4.
        QCOMPARE(shown.apply(), (Apply{13, 5, 4, 10, 10}));
        QSlider* press = shown.child<QSlider>("horizontalSlider_PressJourney");
        press->setFocus();
        // The arrow key moves the focused slider one step, from 10 to 11, shown as 1.1 mm.
        QTest::keyClick(press, Qt::Key_Right);
        QCOMPARE(shown.text("label_4"), QStringLiteral("Press distance: 1.1 mm"));
        QCOMPARE(shown.apply(), (Apply{13, 5, 4, 11, 10}));
    }

    // Rows trace how an answer is interpreted. In mode 12 the quick press travel of 12 covers
    // release too, so the 0 is replaced. In modes 0 and 1 the answered quick travel of 0 becomes
    // 1, 1.
    void aKeysAnswerFillsThePage_data()
    {
        QTest::addColumn<Apply>("answer"); // type, press, release, quick press, quick release
        QTest::addColumn<Apply>("expected");
        QTest::addColumn<bool>("quick");
        QTest::addColumn<bool>("separate");
        QTest::addColumn<QString>("stackPage");
        QTest::newRow("mode 13") << Apply{13, 6, 3, 15, 8} << Apply{13, 6, 3, 15, 8} << true << true
                                 << "page_SecondOpen";
        QTest::newRow("mode 12") << Apply{12, 7, 7, 12, 0} << Apply{12, 7, 7, 12, 12} << true << false
                                 << "page_SecondClose";
        QTest::newRow("mode 1") << Apply{1, 6, 2, 0, 0} << Apply{1, 6, 2, 1, 1} << false << true << "page_SecondOpen";
        QTest::newRow("mode 0") << Apply{0, 3, 3, 0, 0} << Apply{0, 3, 3, 1, 1} << false << false << "page_SecondClose";
        // Out of range: the levels keep to 1..N-1, the travel to the sliders.
        QTest::newRow("levels out of range")
            << Apply{13, 0, 200, 255, 0} << Apply{13, 1, 9, 20, 1} << true << true << "page_SecondOpen";
    }

    void aKeysAnswerFillsThePage()
    {
        QFETCH(Apply, answer);
        QFETCH(Apply, expected);
        QFETCH(bool, quick);
        QFETCH(bool, separate);
        QFETCH(QString, stackPage);
        ShownPage shown(9);
        // The answer list is unpacked in the same order as answerForKey's parameters.
        answerForKey(answer[0], answer[1], answer[2], answer[3], answer[4]);
        QCOMPARE(shown.checked("checkBox_QuickTrigger"), quick);
        QCOMPARE(shown.checked("checkBox_SecondarySensitivity"), separate);
        QCOMPARE(shown.quickTriggerAreaShown(), quick);
        QCOMPARE(shown.currentStack()->objectName(), stackPage);
        QVERIFY(shown.slidersAgreeWithLabels());
        QCOMPARE(shown.apply(), expected);
        // With separate travel the press and release levels must be drawn on handles 0 and 2;
        // otherwise the one level is drawn on handle 1.
        if (separate)
            QCOMPARE(shown.drawnLevels(), (QMap<int, int>{{0, expected[1]}, {2, expected[2]}}));
        else
            QCOMPARE(shown.drawnLevels(), (QMap<int, int>{{1, expected[1]}}));
    }

    // These rows use 40 levels, where a level reads as tenths of a millimetre in the picture:
    // level 32 is drawn as "3.2 mm".
    void pictureShowsWhatApplySends_data()
    {
        QTest::addColumn<Apply>("answer"); // a key's answer first: type, press, release, quick press, quick release
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<Apply>("expected");
        QTest::addColumn<QStringList>("picture"); // the handles' labels: common, or press and release
        QTest::newRow("3.2 mm stays when quick trigger is ticked")
            << Apply{0, 32, 32, 0, 0} << QStringList{"checkBox_QuickTrigger"} << Apply{12, 32, 32, 10, 10}
            << QStringList{"3.2 mm"};
        QTest::newRow("and with separate travel")
            << Apply{0, 32, 32, 0, 0} << QStringList{"checkBox_QuickTrigger", "checkBox_SecondarySensitivity"}
            << Apply{13, 32, 31, 10, 10} << QStringList{"3.2 mm", "3.1 mm"};
        // A release level of 19 is drawn as 1.9 mm, not as 40 - 19.
        QTest::newRow("release level as sent, not from the bottom")
            << Apply{13, 20, 19, 18, 10} << QStringList{} << Apply{13, 20, 19, 18, 10}
            << QStringList{"2.0 mm", "1.9 mm"};
        // Unticking quick trigger from mode 13 keeps press 25 as the common level, so release
        // becomes 25 too.
        QTest::newRow("quick trigger off keeps the press travel")
            << Apply{13, 25, 12, 18, 10} << QStringList{"checkBox_QuickTrigger"} << Apply{0, 25, 25, 10, 10}
            << QStringList{"2.5 mm"};
        // From mode 1, ticking quick trigger drops separate travel and uses the press level 7 for
        // both sides.
        QTest::newRow("separate travel without quick trigger, then quick trigger")
            << Apply{1, 7, 30, 0, 0} << QStringList{"checkBox_QuickTrigger"} << Apply{12, 7, 7, 10, 10}
            << QStringList{"0.7 mm"};
    }

    // The travel picture's labels, the sliders' labels and what Apply sends
    // agree after every change of mode: the keyboard gets what the page shows.
    void pictureShowsWhatApplySends()
    {
        QFETCH(Apply, answer);
        QFETCH(QStringList, clicks);
        QFETCH(Apply, expected);
        QFETCH(QStringList, picture);
        ShownPage shown(40);
        answerForKey(answer[0], answer[1], answer[2], answer[3], answer[4]);
        for (const QString& name : clicks)
            shown.click(name.toLatin1().constData());
        const Apply sent = shown.apply();
        QCOMPARE(sent, expected);
        QVERIFY(shown.slidersAgreeWithLabels());
        const bool separate = shown.checked("checkBox_SecondarySensitivity");
        // With separate travel the quick-trigger figures sit in the press and release captions;
        // otherwise the common caption stands for both values.
        const QList<int> quickShown = separate ? QList<int>{ShownPage::distanceIn(shown.text("label_4")),
                                                            ShownPage::distanceIn(shown.text("label_5"))}
                                               : QList<int>{ShownPage::distanceIn(shown.text("label_3")),
                                                            ShownPage::distanceIn(shown.text("label_3"))};
        // Only modes 12 and 13 carry quick-trigger travel, so that is the only case where the
        // captions are compared with what was sent.
        if (sent[0] >= 12)
            QCOMPARE(quickShown, (QList<int>{sent[3], sent[4]}));
        DSensitivityShowWidget* indicator = shown.indicator();
        // Labels are read after a paint, so they reflect the state after the last click.
        indicator->grab();
        const QStringList drawn = separate ? QStringList{indicator->handleLabel(DSensitivityShowWidget::PressHandle),
                                                         indicator->handleLabel(DSensitivityShowWidget::ReleaseHandle)}
                                           : QStringList{indicator->handleLabel(DSensitivityShowWidget::CommonHandle)};
        QCOMPARE(drawn, picture);
        QList<int> drawnTravel;
        for (const QString& label : drawn)
            drawnTravel << ShownPage::distanceIn(label);
        // The drawn figures must equal the sent levels: with separate travel, "3.2 mm" and "3.1
        // mm" become 32 and 31, against sent press 32 and release 31.
        QList<int> sentTravel{sent[1]};
        if (separate)
            sentTravel << sent[2];
        QCOMPARE(drawnTravel, sentTravel);
    }

    void answerOfType13ShowsItsTravel()
    {
        ShownPage shown(40);
        // A mode-13 answer puts its quick press 15 and quick release 8 on the separate sliders.
        answerForKey(13, 20, 10, 15, 8);
        QCOMPARE(shown.slider("horizontalSlider_PressJourney"), 15);
        QCOMPARE(shown.slider("horizontalSlider_ReleaseJourney"), 8);
        QCOMPARE(shown.text("label_4"), QStringLiteral("Press distance: 1.5 mm"));
        QCOMPARE(shown.text("label_5"), QStringLiteral("Release distance: 0.8 mm"));
        // A plain mode-0 answer afterwards clears both boxes and hides the quick-trigger area.
        answerForKey(0, 20, 20, 0, 0);
        QVERIFY(!shown.quickTriggerAreaShown());
        QVERIFY(!shown.checked("checkBox_QuickTrigger"));
        QVERIFY(!shown.checked("checkBox_SecondarySensitivity"));
    }

    // Before the keyboard reported its levels there is nothing to apply.
    void noLevelsYet()
    {
        ShownPage shown(0);
        QVERIFY(!shown.child<QPushButton>("pushButton_TriggerApply")->isEnabled());
        QVERIFY(shown.drawnLevels().isEmpty());
        shown.click("checkBox_QuickTrigger");
        QVERIFY(shown.drawnLevels().isEmpty());
        // Apply becomes enabled only after loadSensitivityData reads the new count again.
        DDataManager::getInstance()->setKeyTravelMaxLevel(9);
        shown.page.loadSensitivityData();
        QVERIFY(shown.child<QPushButton>("pushButton_TriggerApply")->isEnabled());
    }

    void rateOfReturnStepper()
    {
        ShownPage shown(9);
        auto* stepper = shown.child<QFrame>("frame_SliderRateNum")->findChild<sliderCustomWidget*>();
        QVERIFY(stepper);
        QSignalSpy spy(&shown.page, &DTriggerSettingPage::sigKeyRateOfReturnCurrentNum);
        // The x positions of the stepper's four ticks, left to right.
        const QList<int> ticks = SliderPicture(*stepper).ticks;
        QCOMPARE(ticks.size(), 4);
        const QStringList labels{"1K", "2K", "4K", "8K"};
        // Each click lands on a different tick, and each changes the caption to that tick's rate.
        for (int position : {3, 0, 1, 2}) {
            QTest::mouseClick(stepper, Qt::LeftButton, Qt::NoModifier, QPoint(ticks[position], stepper->height() / 2));
            QCOMPARE(shown.text("label_Rate"), labels[position]);
        }
        QCOMPARE(spy.count(), 4);
        // The signal carries the rate in kilohertz as shown: the click on tick 3, labelled 8K,
        // sends 8.
        QCOMPARE((QList<int>{spy[0][0].toInt(), spy[1][0].toInt(), spy[2][0].toInt(), spy[3][0].toInt()}),
                 (QList<int>{8, 1, 2, 4}));
    }

    // The value labels show what the data manager holds, before and after a
    // change of language; a rate it does not know leaves the stepper at 1K.
    void storedValuesAfterLanguageChange()
    {
        DDataManager* data = DDataManager::getInstance();
        data->setRateOfReturn(4);
        data->setKeyAntiShake(3);
        ShownPage shown(9);
        QCOMPARE(shown.text("label_Rate"), QStringLiteral("4K"));
        auto* stepper = shown.child<QFrame>("frame_SliderRateNum")->findChild<sliderCustomWidget*>();
        // A stored rate of 4 puts the handle on tick 2.
        QCOMPARE(stepper->handleX(), SliderPicture(*stepper).ticks.at(2));

        QTest::mouseClick(stepper, Qt::LeftButton, Qt::NoModifier,
                          QPoint(SliderPicture(*stepper).ticks.at(3), stepper->height() / 2));
        // The click moves the stepper and caption to 8K, but the data manager still holds 4.
        QCOMPARE(shown.text("label_Rate"), QStringLiteral("8K"));
        shown.click("checkBox_QuickTrigger");
        shown.child<QSlider>("horizontalSlider_PressReleaseJourney")->setValue(14);
        shown.page.retranslate();
        // retranslate fills the value captions from the data manager, so the caption goes back to
        // 4K; quick trigger and the slider value of 14 survive it.
        QCOMPARE(shown.text("label_Rate"), QStringLiteral("4K"));
        QCOMPARE(shown.text("label_AntiShake"), QStringLiteral("3"));
        QCOMPARE(shown.text("label_3"), QStringLiteral("Press and release distance: 1.4 mm"));
        QVERIFY(shown.slidersAgreeWithLabels());
        QVERIFY(shown.checked("checkBox_QuickTrigger"));

        data->setRateOfReturn(3);
        shown.page.loadSensitivityData();
        // A rate of 3 matches no tick, so the handle goes to tick 0, while the caption still
        // prints the stored number as 3K.
        QCOMPARE(stepper->handleX(), SliderPicture(*stepper).ticks.at(0));
        QCOMPARE(shown.text("label_Rate"), QStringLiteral("3K"));
    }

    void calibrationControls()
    {
        ShownPage shown(9);
        QSignalSpy allKeys(&shown.page, &DTriggerSettingPage::sigAllKeysCalibrationMode);
        for (int i = 0; i < 3; ++i)
            shown.click("pushButton_KeyCalibration_AllKeys");
        QCOMPARE(allKeys.count(), 3);
        // Each click on the all-keys button toggles the sent mode, starting at 1.
        QCOMPARE((QList<int>{allKeys[0][0].toInt(), allKeys[1][0].toInt(), allKeys[2][0].toInt()}),
                 (QList<int>{1, 0, 1}));
        // A finished run, or a new entry, starts the next click afresh.
        shown.page.clearAllKeysCalibrationFlag();
        shown.click("pushButton_KeyCalibration_AllKeys");
        QCOMPARE(allKeys.last().at(0).toInt(), 1);
        shown.page.loadSensitivityData();
        shown.click("pushButton_KeyCalibration_AllKeys");
        QCOMPARE(allKeys.last().at(0).toInt(), 1);

        QSignalSpy mode(&shown.page, &DTriggerSettingPage::sigCalibrationMode);
        QSignalSpy start(&shown.page, &DTriggerSettingPage::sigKeyCalibrationStartRuning);
        // Ticking the calibration box sends mode 1 once, and the key calibration button sends one
        // start signal.
        shown.click("checkBox_CalibrationMode");
        shown.click("pushButton_KeyCalibration");
        QCOMPARE(mode.count(), 1);
        QCOMPARE(mode.last().at(0).toInt(), 1);
        QCOMPARE(start.count(), 1);
        DDataManager::getInstance()->setCalibrating(true);
        // exitCalibrationMode unticks the box and clears the data manager's flag without sending
        // sigCalibrationMode, so the count stays at 1.
        shown.page.exitCalibrationMode();
        QVERIFY(!shown.checked("checkBox_CalibrationMode"));
        QVERIFY(!DDataManager::getInstance()->isCalibrating());
        QCOMPARE(mode.count(), 1);
        shown.click("checkBox_CalibrationMode");
        shown.click("checkBox_CalibrationMode");
        // Ticking and then unticking the box sends 0 last.
        QCOMPARE(mode.last().at(0).toInt(), 0);
    }

    void unknownHandleReportIsLogged()
    {
        ShownPage shown(9);
        // The test also fails if this debug line is never printed, so the check covers the log as
        // well as hiding it.
        QTest::ignoreMessage(QtDebugMsg, "------------------------ [ ERROR ] ----------------------------");
        // Handle 7 is not one of handles 0, 1 and 2; the page logs it and keeps the levels Apply
        // sends unchanged.
        emit shown.indicator()->sigCurrentStrengthNumBack(7, 3);
        QCOMPARE(shown.apply(), (Apply{0, 5, 5, 1, 1}));
    }

    // Live travel reaches the indicator until the page is entered, which
    // switches its display off.
    void liveTravel()
    {
        DDataManager::getInstance()->setKeyTravelMaxLevel(9);
        // Built by hand rather than through ShownPage, so loadSensitivityData has not run when the
        // first live value arrives.
        DTriggerSettingPage page;
        page.resize(1096, 251);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* indicator = page.findChild<DSensitivityShowWidget*>();
        // A fixed size, level count and inset fix the geometry, so the sampled point falls on the
        // first drawn segment.
        indicator->setShowSize(indicator->width(), indicator->height());
        indicator->setLevelCount(10);
        indicator->setLevelInset(38);
        const QColor live = DThemeColor::fromText(DDataManager::getInstance()->themeColors().allThemeColor);
        page.setTheme();
        const QPoint firstSegment(indicator->width() / 2 - 15, 5 + 3);
        DDataManager::getInstance()->relaySensitivityValue(0, 0, 4);
        // The relayed live value must paint that point in the theme's all-theme colour.
        QCOMPARE(indicator->grab().toImage().pixelColor(firstSegment), live);
        page.clearLiveTravel();
        QVERIFY(indicator->grab().toImage().pixelColor(firstSegment) != live);

        // After loading, the same relayed value no longer paints the segment.
        page.loadSensitivityData();
        DDataManager::getInstance()->relaySensitivityValue(0, 0, 4);
        QVERIFY(indicator->grab().toImage().pixelColor(firstSegment) != live);
    }

    void everyThemeRestylesThePage_data()
    {
        QTest::addColumn<int>("theme");
        for (int theme = 0; theme < 5; ++theme)
            QTest::addRow("theme %d", theme) << theme;
    }

    void everyThemeRestylesThePage()
    {
        QFETCH(int, theme);
        DDataManager* data = DDataManager::getInstance();
        // Both the data manager's theme and the application style are switched; both are set back
        // to theme 0 at the end.
        data->loadTheme(theme);
        DAppStyle::apply(theme);
        const themeColorData colours = data->themeColors();
        const DThemeRoles& roles = data->themeRoles();
        ShownPage shown(9);
        shown.page.setTheme();

        // Texts and buttons are drawn in the theme's roles, the buttons'
        // icons in its accent, the box in its border colour.
        for (const char* name : {"label_2", "label_3", "label_5", "label_Rate", "pushButton_TriggerApply"}) {
            QWidget* w = shown.child<QWidget>(name);
            QCOMPARE(RenderedLook::text(w).rgb(), roles.color(DThemeRoles::Text).rgb());
            // An empty style sheet means the colour comes from the theme's style, not from a sheet
            // on the widget.
            QCOMPARE(w->styleSheet(), QString());
        }
        for (const char* name : {"pushButton_TriggerApply", "pushButton_ResetSensitivity"}) {
            auto* button = shown.child<QPushButton>(name);
            const QImage icon = button->icon().pixmap(button->iconSize()).toImage();
            QColor ink;
            // Scans row by row, with x = i % width and y = i / width (width 16, i 20 gives (4,
            // 1)), and stops at the first fully opaque pixel.
            for (int i = 0; i < icon.width() * icon.height() && !ink.isValid(); ++i)
                if (qAlpha(icon.pixel(i % icon.width(), i / icon.width())) == 255)
                    ink = icon.pixelColor(i % icon.width(), i / icon.width());
            QCOMPARE(ink.rgb(), roles.color(DThemeRoles::AccentText).rgb());
        }
        QWidget* box = shown.child<QWidget>("frame_AAA");
        // One pixel below the top edge, halfway across, lands on the box's border.
        QCOMPARE(RenderedLook::pixel(box, QPoint(box->width() / 2, 1)).rgb(),
                 roles.color(DThemeRoles::DeviceBorder).rgb());
        QCOMPARE(shown.child<QLabel>("label_2")->font().pointSize(), 10);
        QCOMPARE(shown.child<QPushButton>("pushButton_TriggerApply")->font().pointSize(), 11);

        // The indicator's bar background and a stepper's handle take the theme.
        DSensitivityShowWidget* indicator = shown.indicator();
        const QImage bar = indicator->grab().toImage();
        // Two rows above the bottom, in the middle, is the bar's background.
        QCOMPARE(bar.pixelColor(indicator->width() / 2, indicator->height() - 2),
                 DThemeColor::fromText(colours.deviceRightBgColor));
        auto* stepper = shown.child<QFrame>("frame_SliderRateNum")->findChild<sliderCustomWidget*>();
        // The handle is a glow: its centre pixel is the colour, all but a trace.
        const QColor centre = stepper->grab().toImage().pixelColor(stepper->handleX(), stepper->height() / 2 - 1);
        const QColor expected = DThemeColor::fromText(colours.deviceSliderEllipseColor);
        // Each channel may differ by less than 30 from the theme colour, since the glow blends at
        // the centre.
        QVERIFY2(qAbs(centre.red() - expected.red()) < 30 && qAbs(centre.green() - expected.green()) < 30
                     && qAbs(centre.blue() - expected.blue()) < 30,
                 qPrintable(centre.name() + QLatin1Char(' ') + expected.name()));

        data->loadTheme(0);
        DAppStyle::apply(0);
    }

    // The picture's figures stand on points of the key's travel, the Rapid
    // Trigger sliders' captions on distances the key moves: in every
    // language the captions say they are distances, each one text with its
    // number written as the language writes decimals.
    void travelFiguresTellPointFromDistance_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        // The first name in each row is the base name of the .qm file, the second the locale that
        // formats its numbers.
        const char* const rows[][2] = {
            {"English", "en"},     {"German", "de"}, {"French", "fr"},   {"Spanish", "es"},  {"Italian", "it"},
            {"Portugal", "pt_PT"}, {"Polish", "pl"}, {"Czech", "cs"},    {"Russian", "ru"},  {"Ukrainian", "uk"},
            {"Japanese", "ja"},    {"Korean", "ko"}, {"Zh_SM", "zh_CN"}, {"Zh_TR", "zh_TW"}, {"Arabic", "ar"},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    }

    void travelFiguresTellPointFromDistance()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QTranslator translator;
        QVERIFY(
            translator.load(QStringLiteral(ORVANE_TEST_BIN_DIR "/translation/") + language + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
        const QLocale written(locale);
        // The default locale makes the page format numbers the way the language writes them.
        QLocale::setDefault(written);
        ShownPage shown(40);
        // With 40 levels, press 32 and release 31 are drawn as 3.2 and 3.1 mm; quick travel of 17
        // and 4 is captioned 1.7 and 0.4 mm.
        answerForKey(13, 32, 31, 17, 4);
        shown.page.retranslate();
        DSensitivityShowWidget* indicator = shown.indicator();
        indicator->grab();
        const QString actuation = indicator->handleLabel(DSensitivityShowWidget::PressHandle);
        const QString reset = indicator->handleLabel(DSensitivityShowWidget::ReleaseHandle);
        const QString press = shown.text("label_4");
        const QString release = shown.text("label_5");
        // The mode-13 answer ticked separate travel; unticking it shows the common slider, set to
        // 9 for a 0.9 mm caption.
        shown.click("checkBox_SecondarySensitivity");
        shown.child<QSlider>("horizontalSlider_PressReleaseJourney")->setValue(9);
        const QString both = shown.text("label_3");
        // Locale and translator are restored before any check, so a failing check cannot leave
        // them set for later tests.
        QLocale::setDefault(QLocale::c());
        QCoreApplication::removeTranslator(&translator);

        // Each names its own number, as the language writes it.
        const auto words = [&](const QString& text, double value) {
            // The number as the locale writes it, for instance "3,2" in German. It is replaced by
            // "#"; the result is empty if the text lacks the number.
            const QString number = written.toString(value, 'f', 1);
            return text.contains(number) ? QString(text).replace(number, QStringLiteral("#")) : QString();
        };
        const QString actuationWords = words(actuation, 3.2);
        const QString resetWords = words(reset, 3.1);
        const QString pressWords = words(press, 1.7);
        const QString releaseWords = words(release, 0.4);
        const QString bothWords = words(both, 0.9);
        const QString figures = QStringList{actuation, reset, press, release, both}.join(QStringLiteral(" | "));
        for (const QString& text : {actuationWords, resetWords, pressWords, releaseWords, bothWords})
            QVERIFY2(!text.isEmpty(), qPrintable(figures));
        // The picture's points, beside their handles, are the figure alone,
        // its unit as the language writes it.
        QCOMPARE(resetWords, actuationWords);
        // Neither an ASCII nor a full-width colon, and at most four characters, as "# mm" is.
        QVERIFY2(!actuationWords.contains(QLatin1Char(':')) && !actuationWords.contains(QChar(0xFF1A))
                     && actuationWords.size() <= 4,
                 qPrintable(figures));
        // Three different wordings of distances, none a bare figure: a
        // distance never reads as a point, nor pressing as releasing.
        const QSet<QString> distinct{actuationWords, pressWords, releaseWords, bothWords};
        // The reset wording equals the actuation wording, so it is left out of the set; the other
        // four must all differ.
        QCOMPARE(distinct.size(), 4);
        // And a language of its own, not the English left standing.
        if (language != QLatin1String("English"))
            QVERIFY2(!press.startsWith(QStringLiteral("Press")) && !release.startsWith(QStringLiteral("Release")),
                     qPrintable(figures));
    }

    void textsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // English is left out because its texts are the ones every translation is compared
        // against.
        for (const char* language : {"Arabic", "Czech", "French", "German", "Italian", "Japanese", "Korean", "Polish",
                                     "Portugal", "Russian", "Spanish", "Ukrainian", "Zh_SM", "Zh_TR"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void textsInEveryLanguage()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(
            translator.load(QStringLiteral(ORVANE_TEST_BIN_DIR "/translation/") + language + QStringLiteral(".qm")));
        ShownPage shown(9);
        // Read before the translator is installed, to give the untranslated caption.
        const QString english = shown.text("label_3");
        QCoreApplication::installTranslator(&translator);
        // Installing a translator does not update existing widgets; retranslate sets their texts
        // again.
        shown.page.retranslate();
        const QString translated = shown.text("label_3");
        const QString quickTrigger = shown.child<QCheckBox>("checkBox_QuickTrigger")->text();
        const QString explain = shown.text("label_QuickExplain");
        // Removed before the checks, so a failure does not leave the translation installed for
        // later tests.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(translated != english, qPrintable(translated));
        QVERIFY(quickTrigger != QStringLiteral("Quick trigger"));
        QVERIFY(!explain.startsWith(QStringLiteral("Customize")));
    }
};

ORVANE_TEST_MAIN(tst_DTriggerSettingPage)
#include "tst_DTriggerSettingPage.moc"
