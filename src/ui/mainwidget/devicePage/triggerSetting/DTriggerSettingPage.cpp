/*
 * Ties the trigger page's controls to the keyboard data held by DDataManager. On load it sizes the
 * travel indicator from the keyboard's maximum level, places default handles and shows anti-shake
 * and rate of return on two steppers. The indicator reports handle levels on every repaint and the
 * quick-trigger sliders report distances in tenths of a millimetre. Apply turns the two checkboxes
 * into one of four modes and sends those values through sigMagnetsKeysApplyConfig. A configuration
 * queried from the keyboard flows the other way into checkboxes, sliders and handles, and
 * explanation bubbles are separate windows made on hover and deleted on leave.
 */
#include "ui/mainwidget/devicePage/triggerSetting/DTriggerSettingPage.h"
#include "app/logCategories.h"
#include "ui_DTriggerSettingPage.h"

#include "app/DDataManager.h"
#include "hid/reports/DMagneticReports.h"
#include "ui/mainwidget/devicePage/triggerSetting/DKeyCalibrationExplainDia.h"
#include "ui/mainwidget/devicePage/triggerSetting/DSensitivityShowWidget.h"
#include "ui/mainwidget/devicePage/triggerSetting/DTravelText.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/DAppStyle.h"
#include "ui/widgets/DHoverTipWatch.h"
#include "ui/widgets/sliderCustomWidget.h"

#include <QDebug>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

constexpr int kIndicatorBarWidth = 38;
constexpr int kStepperWidth = 220;
constexpr int kStepperHeight = 35;
constexpr int kStepperMargin = 6;
// The stepper's last position equals the largest anti-shake value, so positions 0 to that maximum
// map straight onto values.
constexpr int kAntiShakeSteps = DMagneticReports::kAntiShakeMaximum;
// Quick-trigger travel in tenths of a millimetre, and where it starts again
// whenever the mode changes.
constexpr int kQuickTriggerMinimum = 1;
// In tenths, the sliders span 0.1 to 2.0 mm.
constexpr int kQuickTriggerMaximum = 20;
constexpr int kQuickTriggerDefault = 10;
// Table order is stepper order: position i sends entry i.
constexpr std::array<int, 4> kRatesOfReturn = DMagneticReports::kRatesOfReturn;

// Size of each explanation bubble, by explanation type; it stands 2 px above
// its button with the arrow's tip at the button's centre.
struct ExplainBubble
{
    int width;
    int height;
};
// Indexed by the explanation type passed to showExplainBubble; .at throws for a type outside 0 to
// 3.
constexpr std::array<ExplainBubble, 4> kExplainBubbles{{{360, 203}, {310, 173}, {310, 130}, {360, 173}}};
constexpr int kExplainArrowX = 30;
constexpr int kExplainLeftOfCentre = 38;
constexpr int kExplainGap = 2;

// A rate the table does not hold shows the stepper at position 0, while the label beside it still
// shows the real rate.
int rateStepperPosition(int rate)
{
    const auto found = std::find(kRatesOfReturn.begin(), kRatesOfReturn.end(), rate);
    return found == kRatesOfReturn.end() ? 0 : int(found - kRatesOfReturn.begin());
}

QString rateText(int rate)
{
    // For example, a rate of 8 reads as 8K.
    return QString::number(rate) + QLatin1Char('K');
}

} // namespace

DTriggerSettingPage::DTriggerSettingPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DTriggerSettingPage)
{
    DAppStyle::style(this, DThemeStyleSheet::Part::Trigger);
    m_ui->setupUi(this);
    // Runs after setupUi so the code's texts replace the form's.
    setTexts();
    // Anti-shake and restore-defaults are not offered; their controls stay
    // wired so the device page's handlers keep working.
    m_ui->frame_Top->hide();
    m_ui->toolButton_QuickTriggerExplain->hide();
    m_ui->pushButton_ResetSensitivity->hide();

    DDataManager* data = DDataManager::getInstance();
    // These carry the live travel of a pressed key and a configuration queried from the keyboard.
    connect(data, &DDataManager::sigBackDynamicDisplaySensitivityNum, this,
            &DTriggerSettingPage::onBackDynamicDisplaySensitivityNum);
    connect(data, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo, this,
            &DTriggerSettingPage::onQueryDynamicDisplaySensitivityNum_BackInfo);

    // The indicator has no boundaries yet: nothing is drawn to drag until loadSensitivityData
    // gives it a level count.
    m_sensitivityShow = new DSensitivityShowWidget(m_ui->widget_SensitivityShow);
    m_ui->widget_SensitivityShow->layout()->addWidget(m_sensitivityShow);
    connect(m_sensitivityShow, &DSensitivityShowWidget::sigCurrentStrengthNumBack, this,
            &DTriggerSettingPage::onCurrentStrengthNumBack);

    // Each stepper starts at position 0 until showAntiShakeAndRate puts in the keyboard's values.
    const auto makeStepper = [](QFrame* holder, int steps) {
        auto* stepper = new sliderCustomWidget(holder);
        holder->layout()->addWidget(stepper);
        stepper->setSliderSize(kStepperWidth, kStepperHeight);
        stepper->setMargin(kStepperMargin);
        stepper->setStepCount(steps);
        stepper->setCurrentIndex(0);
        return stepper;
    };
    m_antiShakeSlider = makeStepper(m_ui->frame_SliderNum, kAntiShakeSteps);
    connect(m_antiShakeSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DTriggerSettingPage::onBackCurrentPositionNum_Speed);
    // Four rates need three steps, giving positions 0 to 3.
    m_rateOfReturnSlider = makeStepper(m_ui->frame_SliderRateNum, int(kRatesOfReturn.size()) - 1);
    connect(m_rateOfReturnSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DTriggerSettingPage::onBackCurrentPositionNum_RateOfReturn);

    for (MySlider* slider : {m_ui->horizontalSlider_PressReleaseJourney, m_ui->horizontalSlider_PressJourney,
                             m_ui->horizontalSlider_ReleaseJourney}) {
        slider->setRange(kQuickTriggerMinimum, kQuickTriggerMaximum);
        // setValue here runs before the connections below, so no valueChanged reaches the page
        // yet.
        slider->setValue(kQuickTriggerMinimum);
        slider->setPressTolerance(10, 5);
    }
    connect(m_ui->horizontalSlider_PressReleaseJourney, &QSlider::valueChanged, this,
            &DTriggerSettingPage::onSliderPressReleaseJourneyValue);
    connect(m_ui->horizontalSlider_PressJourney, &QSlider::valueChanged, this,
            &DTriggerSettingPage::onSliderPressJourneyValue);
    connect(m_ui->horizontalSlider_ReleaseJourney, &QSlider::valueChanged, this,
            &DTriggerSettingPage::onSliderReleaseJourneyValue);
    connect(m_ui->horizontalSlider_PressReleaseJourney, &QSlider::sliderReleased, this,
            &DTriggerSettingPage::onSliderPressReleaseJourneyReleased);
    connect(m_ui->horizontalSlider_PressJourney, &QSlider::sliderReleased, this,
            &DTriggerSettingPage::onSliderPressJourneyReleased);
    connect(m_ui->horizontalSlider_ReleaseJourney, &QSlider::sliderReleased, this,
            &DTriggerSettingPage::onSliderReleaseJourneyReleased);
    // Called by hand for that reason, so captions and stored distances start from the sliders'
    // values.
    onSliderPressReleaseJourneyValue(m_ui->horizontalSlider_PressReleaseJourney->value());
    onSliderPressJourneyValue(m_ui->horizontalSlider_PressJourney->value());
    onSliderReleaseJourneyValue(m_ui->horizontalSlider_ReleaseJourney->value());

    m_ui->stackedWidget->setCurrentWidget(m_ui->page_SecondClose);
    // The options scroll up and down only: long texts wrap instead of
    // widening the area past its frame.
    m_ui->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ui->label_3->setWordWrap(true);

    // Only the explanation buttons have an Enter case below; for the two icon buttons only Leave
    // acts, hiding any bubble.
    for (QToolButton* button :
         {m_ui->toolButton_Explain, m_ui->toolButton_QuickTriggerExplain, m_ui->toolButton_MagneticKeyExplain,
          m_ui->toolButton_Explain_2, m_ui->toolButton_LeftIco, m_ui->toolButton_RightIco})
        button->installEventFilter(this);
    // The holder is watched for Resize, so the bar follows its size.
    m_ui->widget_SensitivityShow->installEventFilter(this);
    m_ui->toolButton_LeftIco->hide();
    m_ui->toolButton_RightIco->hide();
    m_ui->checkBox_IntensityTracking->hide();
    // None of the sensitivity column's controls is offered. Empty, it still
    // took its margins beside the others, and at the window's smallest size
    // pushed the apply column over the travel read-out.
    m_ui->frame_CCC->hide();
    // The sliders' captions carry their distances: a second figure beside
    // each slider would only repeat it.
    for (QLabel* figure : {m_ui->label_Journey3, m_ui->label_PressJourneySecond4, m_ui->label_ReleaseJourneySecond5})
        figure->hide();

    // Nothing to apply until the keyboard has told its travel levels.
    m_ui->pushButton_TriggerApply->setEnabled(false);
}

DTriggerSettingPage::~DTriggerSettingPage()
{
    // The bubble is a window of its own, not a child of the page.
    delete m_explainBubble;
    delete m_ui;
}

void DTriggerSettingPage::setTexts()
{
    m_ui->pushButton_TriggerApply->setText(QObject::tr("Apply"));
    m_ui->checkBox_IntensityTracking->setText(QObject::tr("Journey tracking"));
    m_ui->checkBox_SecondarySensitivity->setText(QObject::tr("Sensitivity of pressing and releasing"));
    m_ui->checkBox_QuickTrigger->setText(QObject::tr("Quick trigger"));
    m_ui->pushButton_ResetSensitivity->setText(QObject::tr("Reset sensitivity"));
    m_ui->label->setText(QObject::tr("Key anti shake"));
    m_ui->label_2->setText(QObject::tr("Rate return"));
    m_ui->checkBox_CalibrationMode->setText(QObject::tr("Key calibration mode"));
    m_ui->pushButton_KeyCalibration->setText(QObject::tr("Start calibration"));
    showAllKeysCalibrationState();
    m_ui->label_QuickExplain->setText(QObject::tr("Customize and adjust your trigger stroke and reset stroke based on "
                                                  "your intention to press or release the button."));
    m_ui->label_SecondExplain->setText(QObject::tr("You can separately set the stroke values for quick trigger "
                                                   "pressing (triggering) and releasing (resetting)."));
    m_ui->label_6->setText(QObject::tr("All keys calibration"));
}

void DTriggerSettingPage::retranslate()
{
    // retranslateUi puts back the form's own texts, so every text set from code has to be written
    // again afterwards.
    m_ui->retranslateUi(this);
    setTexts();
    DDataManager* data = DDataManager::getInstance();
    // Labels show the raw values, not the clamped stepper positions.
    m_ui->label_AntiShake->setText(QString::number(data->keyAntiShake()));
    m_ui->label_Rate->setText(rateText(data->rateOfReturn()));
    applyIndicatorAndStepperColors();
    // The travel labels always show what their sliders hold.
    onSliderPressReleaseJourneyValue(m_ui->horizontalSlider_PressReleaseJourney->value());
    onSliderPressJourneyValue(m_ui->horizontalSlider_PressJourney->value());
    onSliderReleaseJourneyValue(m_ui->horizontalSlider_ReleaseJourney->value());
}

void DTriggerSettingPage::applyIndicatorAndStepperColors()
{
    const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
    // Rebuilds the indicator's gradient with its current level count as well as its colours.
    m_sensitivityShow->setThemeColors();

    const QColor handle = roles.color(DThemeRoles::SliderHandle);
    const QColor track = roles.color(DThemeRoles::SliderGroove);
    for (sliderCustomWidget* stepper : {m_antiShakeSlider, m_rateOfReturnSlider}) {
        stepper->setHandleColor(handle);
        stepper->setTrackColor(track);
        stepper->setTickColor(track);
    }
}

void DTriggerSettingPage::setTheme()
{
    // Colours and the texts' fonts are the page's part of the sheet (under
    // it a font set here would give way to the sheet's); the painted parts
    // take the theme's roles and the buttons its font.
    QFont buttonFont = DDataManager::getInstance()->getFont(1);
    // The theme's button font, at 11 points.
    buttonFont.setPointSize(11);
    for (QPushButton* button : {m_ui->pushButton_TriggerApply, m_ui->pushButton_ResetSensitivity,
                                m_ui->pushButton_KeyCalibration, m_ui->pushButton_KeyCalibration_AllKeys})
        button->setFont(buttonFont);
    applyIndicatorAndStepperColors();
}

int DTriggerSettingPage::clampedLevel(int level) const
{
    // Same rule as DTravelScale::clampLevel, but on the page's own count, so stored levels stay
    // valid even while the indicator has no boundaries. Example: 41 levels allow 1 to 40; 0, 1 or
    // 2 levels always give 1.
    return std::clamp(level, 1, std::max(1, m_levels - 1));
}

void DTriggerSettingPage::setLevels(int common, int press, int release)
{
    m_StrengthNum_C = clampedLevel(common);
    m_StrengthNum_L = clampedLevel(press);
    m_StrengthNum_R = clampedLevel(release);
    // The indicator ignores these without boundaries; the holder's Resize re-applies the stored
    // levels later.
    m_sensitivityShow->setCommonLevel(m_StrengthNum_C);
    m_sensitivityShow->setPressLevel(m_StrengthNum_L);
    m_sensitivityShow->setReleaseLevel(m_StrengthNum_R);
}

void DTriggerSettingPage::setQuickTriggerAreaVisible(bool visible)
{
    m_ui->checkBox_SecondarySensitivity->setVisible(visible);
    m_ui->frame_SecondExplain->setVisible(visible);
    m_ui->stackedWidget->setVisible(visible);
}

void DTriggerSettingPage::loadSensitivityData()
{
    ++m_loadCount;
    DDataManager* data = DDataManager::getInstance();
    // Example: a maximum level of 40 gives 41 levels, hence 40 boundaries and handle levels 1 to
    // 40.
    m_levels = data->keyTravelMaxLevel() + 1;
    // Size before level count, because setLevelCount divides the height stored here.
    m_sensitivityShow->setShowSize(m_ui->widget_SensitivityShow->width(), m_ui->widget_SensitivityShow->height());
    m_sensitivityShow->setLevelCount(m_levels);
    m_sensitivityShow->setLevelInset(kIndicatorBarWidth);
    m_sensitivityShow->setQuickTriggerMode(false);

    showAntiShakeAndRate();

    // Example: 41 levels give half 20, so common 20, press 19 and release 20, with press one
    // boundary above release.
    const int half = m_levels / 2;
    m_ui->checkBox_IntensityTracking->setChecked(true);
    m_ui->checkBox_SecondarySensitivity->setChecked(false);
    m_sensitivityShow->setSeparateMode(0);
    setLevels(half, half - 1, half);
    m_sensitivityShow->setIndicatorFlag(false);

    setQuickTriggerAreaVisible(false);
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_SecondClose);
    // After setLevelCount, so the live gradient's step follows the new count.
    applyIndicatorAndStepperColors();
    m_ui->checkBox_QuickTrigger->setChecked(false);
    m_allKeysCalibrationOn = false;
    showAllKeysCalibrationState();
    // Apply needs at least one boundary, which takes two levels.
    m_ui->pushButton_TriggerApply->setEnabled(m_levels >= 2);
}

void DTriggerSettingPage::showAntiShakeAndRate()
{
    DDataManager* data = DDataManager::getInstance();
    const int antiShake = data->keyAntiShake();
    const int rate = data->rateOfReturn();
    // The keyboard's byte can hold more than the stepper's eight positions.
    m_antiShakeSlider->setCurrentIndex(std::clamp(antiShake, 0, kAntiShakeSteps));
    m_rateOfReturnSlider->setCurrentIndex(rateStepperPosition(rate));
    m_ui->label_AntiShake->setText(QString::number(antiShake));
    m_ui->label_Rate->setText(rateText(rate));
}

void DTriggerSettingPage::showKeyboardSettings()
{
    DDataManager* data = DDataManager::getInstance();
    // A running calibration keeps its controls as they are.
    if (data->keyTravelMaxLevel() + 1 != m_levels && !data->isCalibrating())
        loadSensitivityData();
    else
        showAntiShakeAndRate();
}

void DTriggerSettingPage::exitCalibrationMode()
{
    DDataManager::getInstance()->setCalibrating(false);
    m_ui->checkBox_CalibrationMode->setChecked(false);
}

void DTriggerSettingPage::clearLiveTravel()
{
    m_sensitivityShow->setLiveTravel(0);
}

void DTriggerSettingPage::clearAllKeysCalibrationFlag()
{
    m_allKeysCalibrationOn = false;
    showAllKeysCalibrationState();
}

// The all-keys button says what its next click does.
void DTriggerSettingPage::showAllKeysCalibrationState()
{
    m_ui->pushButton_KeyCalibration_AllKeys->setText(m_allKeysCalibrationOn ? QObject::tr("Stop calibration")
                                                                            : QObject::tr("Start calibration"));
}

// Every change of mode starts the quick-trigger travel again from 1.0 mm on
// every slider, and what Apply sends follows the sliders.
void DTriggerSettingPage::resetQuickTriggerTravel()
{
    // setValue fires valueChanged only on a change; either way the captions and stored distances
    // end up matching the slider.
    for (QSlider* slider : {m_ui->horizontalSlider_PressReleaseJourney, m_ui->horizontalSlider_PressJourney,
                            m_ui->horizontalSlider_ReleaseJourney})
        slider->setValue(kQuickTriggerDefault);
}

// Quick trigger changes how a key releases, not where it triggers: the
// trigger travel the user had stays (with separate travel, its press travel).
void DTriggerSettingPage::on_checkBox_QuickTrigger_clicked()
{
    // Read before the separate-travel box is cleared below, because that box decides which stored
    // level carries over.
    const int travel = m_ui->checkBox_SecondarySensitivity->isChecked() ? m_StrengthNum_L : m_StrengthNum_C;
    resetQuickTriggerTravel();
    const bool on = m_ui->checkBox_QuickTrigger->isChecked();
    setQuickTriggerAreaVisible(on);
    // setChecked does not emit clicked, so on_checkBox_SecondarySensitivity_clicked does not run;
    // this method sets the mode and page itself.
    m_ui->checkBox_SecondarySensitivity->setChecked(false);
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_SecondClose);
    m_sensitivityShow->setQuickTriggerMode(on);
    m_sensitivityShow->setSeparateMode(0);
    // Example with travel 20: on gives press 20 and release 19, with release one boundary above
    // press as keep-apart needs; off gives press 19 and release 20.
    if (on)
        setLevels(travel, travel, travel - 1);
    else
        setLevels(travel, travel - 1, travel);
    // The repaint places the handles and reports their levels back through
    // onCurrentStrengthNumBack.
    m_sensitivityShow->update();
}

void DTriggerSettingPage::on_checkBox_SecondarySensitivity_clicked()
{
    // Switching separate travel resets the slider distances but leaves the handle levels as they
    // are.
    resetQuickTriggerTravel();
    const bool separate = m_ui->checkBox_SecondarySensitivity->isChecked();
    m_sensitivityShow->setSeparateMode(separate ? 1 : 0);
    m_ui->stackedWidget->setCurrentWidget(separate ? m_ui->page_SecondOpen : m_ui->page_SecondClose);
}

void DTriggerSettingPage::on_checkBox_IntensityTracking_clicked() { }

// Runs on every repaint of the indicator, so the stored levels become the snapped ones actually
// drawn, replacing what setLevels stored.
void DTriggerSettingPage::onCurrentStrengthNumBack(int whereData, int StrengthNum)
{
    switch (whereData) {
    case DSensitivityShowWidget::CommonHandle:
        m_StrengthNum_C = StrengthNum;
        break;
    case DSensitivityShowWidget::PressHandle:
        m_StrengthNum_L = StrengthNum;
        break;
    case DSensitivityShowWidget::ReleaseHandle:
        m_StrengthNum_R = StrengthNum;
        break;
    default:
        qCDebug(lcUi) << "------------------------ [ ERROR ] ----------------------------";
        break;
    }
}

// Each slider's caption says the distance it sets, its number inside; the
// picture above says the points.
void DTriggerSettingPage::onSliderPressReleaseJourneyValue(int Value)
{
    m_ui->label_3->setText(DTravelText::pressAndReleaseDistance(Value));
    // The value is in tenths within 1 to 20 and is what Apply sends for one-travel quick trigger.
    m_QuickTrigger_StrengthNum_C = Value;
}

void DTriggerSettingPage::onSliderPressJourneyValue(int Value)
{
    m_ui->label_4->setText(DTravelText::pressDistance(Value));
    m_QuickTrigger_StrengthNum_L = Value;
}

void DTriggerSettingPage::onSliderReleaseJourneyValue(int Value)
{
    m_ui->label_5->setText(DTravelText::releaseDistance(Value));
    m_QuickTrigger_StrengthNum_R = Value;
}

void DTriggerSettingPage::onSliderPressReleaseJourneyReleased()
{
    // Logs only; values are stored on every change, not on release.
    qCDebug(lcUi) << "------------------------------------------------- ABC m_QuickTrigger_StrengthNum_C:"
                  << m_QuickTrigger_StrengthNum_C;
}

void DTriggerSettingPage::onSliderPressJourneyReleased()
{
    qCDebug(lcUi) << "------------------------------------------------- ABC m_QuickTrigger_StrengthNum_L:"
                  << m_QuickTrigger_StrengthNum_L;
}

void DTriggerSettingPage::onSliderReleaseJourneyReleased()
{
    qCDebug(lcUi) << "------------------------------------------------- ABC m_QuickTrigger_StrengthNum_R:"
                  << m_QuickTrigger_StrengthNum_R;
}

void DTriggerSettingPage::on_pushButton_TriggerApply_clicked()
{
    const bool separate = m_ui->checkBox_SecondarySensitivity->isChecked();
    const bool quick = m_ui->checkBox_QuickTrigger->isChecked();
    const int mode = quick ? (separate ? QuickTriggerSeparateTravel : QuickTriggerOneTravel)
                           : (separate ? SeparateTravel : OneTravel);
    // Separate travel sends the press and release levels with their own distances; otherwise the
    // common level and the combined distance each go twice.
    if (separate)
        emit sigMagnetsKeysApplyConfig(mode, m_StrengthNum_L, m_StrengthNum_R, m_QuickTrigger_StrengthNum_L,
                                       m_QuickTrigger_StrengthNum_R);
    else
        emit sigMagnetsKeysApplyConfig(mode, m_StrengthNum_C, m_StrengthNum_C, m_QuickTrigger_StrengthNum_C,
                                       m_QuickTrigger_StrengthNum_C);
}

void DTriggerSettingPage::onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum,
                                                                       int QuickTriggerPressNum,
                                                                       int QuickTriggerReleaseNum)
{
    const bool separate = type == SeparateTravel || type == QuickTriggerSeparateTravel;
    m_sensitivityShow->setSeparateMode(separate ? 1 : 0);
    m_ui->checkBox_SecondarySensitivity->setChecked(separate);
    m_ui->stackedWidget->setCurrentWidget(separate ? m_ui->page_SecondOpen : m_ui->page_SecondClose);

    // Slider setValue keeps values within 1 to 20 and fires valueChanged, which updates captions
    // and stored distances.
    if (type == QuickTriggerOneTravel || type == QuickTriggerSeparateTravel) {
        setQuickTriggerAreaVisible(true);
        m_ui->checkBox_QuickTrigger->setChecked(true);
        m_sensitivityShow->setQuickTriggerMode(true);
        if (type == QuickTriggerOneTravel) {
            m_ui->stackedWidget->setCurrentWidget(m_ui->page_SecondClose);
            m_ui->horizontalSlider_PressReleaseJourney->setValue(QuickTriggerPressNum);
        } else {
            m_ui->stackedWidget->setCurrentWidget(m_ui->page_SecondOpen);
            m_ui->horizontalSlider_PressJourney->setValue(QuickTriggerPressNum);
            m_ui->horizontalSlider_ReleaseJourney->setValue(QuickTriggerReleaseNum);
        }
    } else {
        setQuickTriggerAreaVisible(false);
        m_ui->checkBox_QuickTrigger->setChecked(false);
        m_sensitivityShow->setQuickTriggerMode(false);
    }

    // The common handle takes the press level, so the one-travel view shows the keyboard's press
    // travel; setLevels clamps all three to the page's count.
    setLevels(pressNum, pressNum, releaseNum);
    m_sensitivityShow->update();
}

void DTriggerSettingPage::onBackDynamicDisplaySensitivityNum(int, int, int sensitivityNum)
{
    // Passed on as reported; the indicator limits it to its segments when painting.
    m_sensitivityShow->setLiveTravel(sensitivityNum);
}

void DTriggerSettingPage::onBackCurrentPositionNum_Speed(int KeyAntiShakeNum)
{
    m_ui->label_AntiShake->setText(QString::number(KeyAntiShakeNum));
    emit sigKeyAntiShakeCurrentNum(KeyAntiShakeNum);
}

void DTriggerSettingPage::onBackCurrentPositionNum_RateOfReturn(int rateOfReturnNum)
{
    // A position outside the table sends 0.
    const int rate = rateOfReturnNum >= 0 && rateOfReturnNum < int(kRatesOfReturn.size())
                         ? kRatesOfReturn[std::size_t(rateOfReturnNum)]
                         : 0;
    m_ui->label_Rate->setText(rateText(rate));
    emit sigKeyRateOfReturnCurrentNum(rate);
}

void DTriggerSettingPage::on_pushButton_ResetSensitivity_clicked()
{
    emit sigMagnetsKeyboardDefaultSensitivity();
}

void DTriggerSettingPage::on_checkBox_CalibrationMode_clicked()
{
    emit sigCalibrationMode(m_ui->checkBox_CalibrationMode->isChecked() ? 1 : 0);
}

void DTriggerSettingPage::on_pushButton_KeyCalibration_clicked()
{
    emit sigKeyCalibrationStartRuning();
}

void DTriggerSettingPage::on_pushButton_KeyCalibration_AllKeys_clicked()
{
    // Toggled before the text is set, so the button names what the next click does.
    m_allKeysCalibrationOn = !m_allKeysCalibrationOn;
    showAllKeysCalibrationState();
    emit sigAllKeysCalibrationMode(m_allKeysCalibrationOn ? 1 : 0);
}

bool DTriggerSettingPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->widget_SensitivityShow) {
        // m_levels is 0 until the first load, so earlier resizes are skipped.
        if (event->type() == QEvent::Resize && m_levels > 0) {
            // The holder can get its final size after the page was entered:
            // the bar follows it and the handles keep their levels.
            m_sensitivityShow->setShowSize(m_ui->widget_SensitivityShow->width(),
                                           m_ui->widget_SensitivityShow->height());
            m_sensitivityShow->setLevelCount(m_levels);
            // The same levels land on the new height's boundaries; the gradient needs no rebuild
            // because the count is unchanged.
            setLevels(m_StrengthNum_C, m_StrengthNum_L, m_StrengthNum_R);
        }
    } else if (event->type() == QEvent::Enter) {
        if (watched == m_ui->toolButton_Explain)
            onExplainShow();
        else if (watched == m_ui->toolButton_QuickTriggerExplain)
            theExplainQuickTriggerShow();
        else if (watched == m_ui->toolButton_MagneticKeyExplain)
            theExplainMagneticKeyShow();
        else if (watched == m_ui->toolButton_Explain_2)
            onExplainShow_2();
    } else if (event->type() == QEvent::Leave) {
        // Leave from any watched button hides whatever bubble is shown.
        hideExplainBubble();
    }
    // The base filter does not consume these, so the watched widgets still get their events.
    return QWidget::eventFilter(watched, event);
}

void DTriggerSettingPage::onExplainShow()
{
    showExplainBubble(DKeyCalibrationExplainDia::KeyCalibration, m_ui->toolButton_Explain);
}

void DTriggerSettingPage::theExplainQuickTriggerShow()
{
    showExplainBubble(DKeyCalibrationExplainDia::QuickTrigger, m_ui->toolButton_QuickTriggerExplain);
}

void DTriggerSettingPage::theExplainMagneticKeyShow()
{
    showExplainBubble(DKeyCalibrationExplainDia::PressDuration, m_ui->toolButton_MagneticKeyExplain);
}

void DTriggerSettingPage::onExplainShow_2()
{
    showExplainBubble(DKeyCalibrationExplainDia::AllKeysCalibration, m_ui->toolButton_Explain_2);
}

// A bubble lives until it is hidden or replaced, so hovering never piles up
// windows.
void DTriggerSettingPage::showExplainBubble(int type, QToolButton* button)
{
    // At most one bubble exists at a time.
    hideExplainBubble();
    auto* content = new DKeyCalibrationExplainDia(type, this);
    // Made without a parent, so it is a top-level window that hideExplainBubble or the destructor
    // must delete.
    m_explainBubble = new ArrowWidget(ArrowWidget::ArrowBottom);
    const ExplainBubble& size = kExplainBubbles.at(std::size_t(type));
    m_explainBubble->setPopupSize(size.width, size.height);
    m_explainBubble->setArrowX(kExplainArrowX);
    m_explainBubble->setContentWidget(content);
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    // Example: for a 20 px button and a 203 px bubble, the top edge sits 205 px above the button's
    // top, so the bubble ends 2 px above it; the left edge is 38 px left of the button's centre.
    m_explainBubble->move(anchor - QPoint(kExplainLeftOfCentre, button->height() + size.height + kExplainGap));
    // Beside the right-hand column, a bubble drawn from the button would reach
    // past the window's edge.
    const QWidget* shownIn = window();
    // The top-level window's rect in global coordinates.
    m_explainBubble->setKeptWithin(QRect(shownIn->mapToGlobal(QPoint(0, 0)), shownIn->size()));
    DHoverTipWatch::watch(m_explainBubble, button);
    m_explainBubble->show();
}

void DTriggerSettingPage::hideExplainBubble()
{
    if (!m_explainBubble)
        return;
    m_explainBubble->hide();
    delete m_explainBubble;
    // Nulled so the destructor and the next show do not delete it twice.
    m_explainBubble = nullptr;
}
