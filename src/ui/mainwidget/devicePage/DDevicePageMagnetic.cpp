// The trigger page's requests as magnetic-switch reports for the keys
// selected on the picture, key calibration, and the picture's display
// states that go with them.
#include "app/logCategories.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"
#include "ui_DKeyboardPanel.h"

#include "app/DDataManager.h"
#include "app/DKeyboardResultText.h"
#include "core/DLightEffects.h"
#include "hid/DCommandWriteWatch.h"
#include "hid/DDeviceKeyboardLink.h"
#include "hid/DKeyBitmap.h"
#include "hid/MainHidInterFace.h"
#include "hid/reports/DMagneticReports.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/triggerSetting/DTriggerSettingPage.h"

#include <QDebug>
#include <QTimer>

namespace {

// All-keys calibration statuses; any other is an error.
constexpr int kCalibrationDone = 0;
constexpr int kCalibrationRunning = 1;
constexpr int kCalibrationFailed = 2;

void logAllKeysOver(const char* outcome)
{
    qCDebug(lcLink).noquote() << QStringLiteral("%1 Calibration all keys over [%2] %3")
                                     .arg(QString(31, QLatin1Char('-')), QLatin1String(outcome),
                                          QString(36, QLatin1Char('-')));
}

bool inKeyGrid(int row, int column)
{
    return row >= 0 && row < DKeyGrid::kRows && column >= 0 && column < DKeyGrid::kColumns;
}

} // namespace

DDevicePage::MagneticSend DDevicePage::queueMagneticReport(const DReportFrame& report)
{
    return queueMagneticReport(m_currentHidInterface, report);
}

DDevicePage::MagneticSend DDevicePage::queueMagneticReport(MainHidInterFace* keyboard, const DReportFrame& report)
{
    if (!keyboard)
        return MagneticSend::NoKeyboard;
    if (keyboard->queueCmdReport(report) < 0) {
        qCDebug(lcLink) << "USB serial port [Write Sensitivity-data] Failed ...";
        return MagneticSend::Refused;
    }
    return MagneticSend::Queued;
}

void DDevicePage::sendMagneticSetting(const DReportFrame& report, const std::function<void(bool taken)>& then)
{
    // The result may come once another keyboard is shown: it then names the
    // keyboard it is about.
    const QString path = shownKeyboardPath();
    const QString name = shownKeyboardName();
    const auto tell = [this, path, name, then](bool written) {
        if (!written)
            qCDebug(lcLink) << "USB serial port [Write Sensitivity-data] Failed ...";
        if (then)
            then(written);
        const QString result = written ? QObject::tr("Operate successful") : QObject::tr("Operate failed");
        showTip(DKeyboardResultText::of(result, path, name, shownKeyboardPath()));
    };
    if (!DCommandWriteWatch::send(m_currentHidInterface, report, this, tell))
        tell(false);
}

DKeyBitmap DDevicePage::selectedKeyBitmap() const
{
    QList<QPair<int, int>> keys;
    if (m_keyboardPicture) {
        for (const keyboardButCustom* cap : m_keyboardPicture->selectedKeys())
            keys.append({cap->getRowIndex(), cap->getColumnIndex()});
    }
    return DKeyBitmap::fromKeys(keys);
}

bool DDevicePage::isDragSelectionOn() const
{
    return m_currentPageIndex == TriggerPage
           || (m_currentPageIndex == LightsPage && m_currentKeyboardEffect == DLightEffects::kCustom);
}

void DDevicePage::onTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY)
{
    // Whether the key was selected or unselected, its settings are shown.
    Q_UNUSED(selectedStatus)
    if (m_currentPageIndex != TriggerPage)
        return;
    queueMagneticReport(DMagneticReports::selection(selectedKeyBitmap()));
    triggerSettingPage()->clearLiveTravel();
    if (operateType == 1)
        DDataManager::getInstance()->querySensitivity(1, indexX, indexY);
}

void DDevicePage::onQueryDynamicDisplaySensitivityNum(int indexX, int indexY)
{
    queueMagneticReport(DMagneticReports::keyQuery(indexX, indexY));
}

void DDevicePage::onMagnetsKeysApplyConfig(int selectMode, int strengthLeft, int strengthRight, int quickTriggerLeft,
                                           int quickTriggerRight)
{
    if (!m_currentHidInterface)
        return;
    const DKeyBitmap keys = selectedKeyBitmap();
    if (keys.isEmpty()) {
        onEveryPageBackTip(QObject::tr("Please select one Key first"));
        return;
    }
    // The page shows the travel chosen for the keys; when the keyboard did
    // not take it, it shows again what the keyboard holds for the first of
    // them, as a click on it does. A keyboard on its way out (the write is
    // then told failed as it goes) is asked nothing.
    const QPointer<MainHidInterFace> keyboard(m_currentHidInterface);
    const QPair<int, int> first = keys.keys().first();
    sendMagneticSetting(
        DMagneticReports::apply(selectMode, keys, strengthLeft, strengthRight, quickTriggerLeft, quickTriggerRight),
        [this, keyboard, first](bool taken) {
            if (!taken && keyboard && keyboard == m_currentHidInterface && m_currentPageIndex == TriggerPage)
                DDataManager::getInstance()->querySensitivity(1, first.first, first.second);
        });
}

void DDevicePage::onMagnetsKeyboardDefaultSensitivity()
{
    if (!m_currentHidInterface)
        return;
    // The page shows the default travel once the keyboard went back to it;
    // when it did not, the selected key shows again what the keyboard holds
    // for it, as after an apply it did not take.
    const QPointer<MainHidInterFace> keyboard(m_currentHidInterface);
    const DKeyBitmap keys = selectedKeyBitmap();
    sendMagneticSetting(DMagneticReports::request(DReportNumbers::kRestoreDefaultSensitivity),
                        [this, keyboard, keys](bool taken) {
                            if (!keyboard || keyboard != m_currentHidInterface || m_currentPageIndex != TriggerPage)
                                return;
                            if (taken) {
                                triggerSettingPage()->loadSensitivityData();
                            } else if (!keys.isEmpty()) {
                                const QPair<int, int> first = keys.keys().first();
                                DDataManager::getInstance()->querySensitivity(1, first.first, first.second);
                            }
                        });
}

void DDevicePage::onKeyAntiShakeCurrentNum(int value)
{
    sendKeptMagneticValue(DMagneticReports::setAntiShake(value), &DDeviceKeyboardLink::keepAntiShake, value);
}

void DDevicePage::onKeyRateOfReturnCurrentNum(int value)
{
    sendKeptMagneticValue(DMagneticReports::setRateOfReturn(value), &DDeviceKeyboardLink::keepRateOfReturn, value);
}

void DDevicePage::sendKeptMagneticValue(const DReportFrame& report, void (DDeviceKeyboardLink::*keep)(int), int value)
{
    if (!m_currentHidInterface)
        return;
    // Kept by the keyboard's link once the keyboard took it; the keyboard's
    // answer comes after and has the last word. A value it did not take
    // leaves the stepper, which moved at the click, for what it holds.
    const QPointer<DDeviceKeyboardLink> link(m_currentLink);
    sendMagneticSetting(report, [this, link, keep, value](bool taken) {
        if (!link)
            return;
        if (taken)
            (link.data()->*keep)(value);
        if (link == m_currentLink)
            showKeyboardSettings();
    });
}

void DDevicePage::enterTriggerSelectionState()
{
    if (m_dragShowArea)
        m_dragShowArea->takeMouseOver(m_keyboardPicture);
    if (m_keyboardPicture)
        m_keyboardPicture->setColorShowMode(true);
    DDataManager* data = DDataManager::getInstance();
    if (keySelectFrame* frame = data->keySelectFrame()) {
        frame->setSideLightVisible(false);
        frame->setKeysSelectEnabled(true);
    }
    if (m_dragShowArea)
        m_dragShowArea->setDragEnabled(true);
    for (keyboardButCustom* cap : data->keyButtonList()) {
        cap->setLightColorEnabled(false);
        cap->setLightColor(QColor(0, 0, 0, 0));
    }
}

void DDevicePage::enterCalibrationState(bool allKeys)
{
    // The caps themselves take the clicks: the overlay goes below them.
    if (m_dragShowArea)
        m_dragShowArea->takeMouseOver(nullptr);
    if (m_keyboardPicture) {
        m_keyboardPicture->show();
        m_keyboardPicture->setColorShowMode(!allKeys);
        // Calibration draws a hovered key as it draws the chosen one: a key
        // the overlay left hovered would look chosen while none is.
        m_keyboardPicture->dropHoveredKey();
    }
    if (keySelectFrame* frame = DDataManager::getInstance()->keySelectFrame()) {
        frame->setSideLightVisible(false);
        frame->setKeysSelectEnabled(!allKeys);
    }
}

void DDevicePage::setCalibrationDisplay(bool on)
{
    if (keySelectFrame* frame = DDataManager::getInstance()->keySelectFrame())
        frame->setKeysCalibrationShowMode(on);
}

void DDevicePage::setKeyCalibrationRunning(bool running)
{
    m_keyCalibrationRunning = running;
    if (keySelectFrame* frame = DDataManager::getInstance()->keySelectFrame())
        frame->setClickedKeyHeld(running);
}

void DDevicePage::setAllKeysCalibratedCapsMarked(bool marked)
{
    for (keyboardButCustom* cap : qAsConst(m_allKeysCalibratedCaps)) {
        if (cap)
            cap->setClickedStatus(marked, true);
    }
}

void DDevicePage::resetCalibration(CalibrationEnd end)
{
    const bool runWasOn = m_keyCalibrationRunning || m_allKeysCalibrationRunning;
    // A keyboard that is still there is not left calibrating on its own.
    if (m_allKeysCalibrationRunning)
        queueMagneticReport(DMagneticReports::allKeysCalibration(false));
    DDataManager::getInstance()->setCalibrating(false);
    setKeyCalibrationRunning(false);
    m_keyCalibrationWait->stop();
    m_keyCalibrationOutcomeAwaited = false;
    m_allKeysCalibrationRunning = false;
    m_calibrationKeyRow = -1;
    m_calibrationKeyColumn = -1;
    setAllKeysCalibratedCapsMarked(false);
    m_allKeysCalibratedCaps.clear();
    setCalibrationDisplay(false);
    panel()->widget_MoveTip->hide();
    triggerSettingPage()->clearAllKeysCalibrationFlag();
    triggerSettingPage()->exitCalibrationMode();
    if (runWasOn && end == CalibrationEnd::KeyboardGone)
        onEveryPageBackTip(QObject::tr("The key calibration failed"));
}

void DDevicePage::onCalibrationMode(int selMode)
{
    const bool on = selMode != 0;
    // Leaving calibration mode ends an all-keys run as well: the page never
    // says "not calibrating" while the keyboard still is.
    if (!on && m_allKeysCalibrationRunning) {
        queueMagneticReport(DMagneticReports::allKeysCalibration(false));
        m_allKeysCalibrationRunning = false;
        setAllKeysCalibratedCapsMarked(false);
        m_allKeysCalibratedCaps.clear();
        panel()->widget_MoveTip->hide();
        triggerSettingPage()->clearAllKeysCalibrationFlag();
    }
    DDataManager::getInstance()->setCalibrating(on);
    setKeyCalibrationRunning(false);
    m_keyCalibrationWait->stop();
    setCalibrationDisplay(on);
    m_calibrationKeyRow = -1;
    m_calibrationKeyColumn = -1;
    if (on)
        enterCalibrationState(false);
    else
        enterTriggerSelectionState();
    queueMagneticReport(DMagneticReports::selection(DKeyBitmap()));
    triggerSettingPage()->clearLiveTravel();
}

void DDevicePage::onTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY)
{
    if (!inKeyGrid(keyPointX, keyPointY))
        return;
    // The keyboard measures the key the run started with and its outcome is
    // told for that key: another key is not named to it meanwhile.
    if (m_keyCalibrationRunning) {
        onEveryPageBackTip(QObject::tr("Key calibration in progress, please wait a moment"));
        return;
    }
    m_calibrationKeyRow = keyPointX;
    m_calibrationKeyColumn = keyPointY;
    DKeyBitmap key;
    key.insert(keyPointX, keyPointY);
    queueMagneticReport(DMagneticReports::selection(key));
    triggerSettingPage()->clearLiveTravel();
}

void DDevicePage::onKeyCalibrationStartRuning()
{
    if (!DDataManager::getInstance()->isCalibrating()) {
        onEveryPageBackTip(QObject::tr("Please switch to key calibration mode first"));
        return;
    }
    if (m_calibrationKeyRow < 0 || m_calibrationKeyColumn < 0) {
        onEveryPageBackTip(QObject::tr("Please select one Key first"));
        return;
    }
    if (!m_currentHidInterface)
        return;
    // Its outcome is awaited from now on: the keyboard may answer before the
    // write is told.
    setKeyCalibrationRunning(true);
    m_keyCalibrationOutcomeAwaited = true;
    m_keyCalibrationWait->stop();
    sendMagneticSetting(DMagneticReports::keyCalibration(m_calibrationKeyRow, m_calibrationKeyColumn),
                        [this](bool taken) {
                            // A run the keyboard never got has no outcome to wait for.
                            if (!taken) {
                                setKeyCalibrationRunning(false);
                                m_keyCalibrationOutcomeAwaited = false;
                                m_keyCalibrationWait->stop();
                            } else if (m_keyCalibrationRunning && !m_keyCalibrationWait->isActive()) {
                                // Unless the keyboard spoke already.
                                m_keyCalibrationWait->start(kKeyCalibrationAnswerWaitMs);
                            }
                        });
}

void DDevicePage::onKeyCalibrationSilent()
{
    if (!m_keyCalibrationRunning)
        return;
    qCDebug(lcLink) << "Key calibration: no answer from the keyboard";
    // The keyboard may still be measuring: its outcome stays awaited.
    setKeyCalibrationRunning(false);
    DDataManager::getInstance()->setCalibrating(false);
    onEveryPageBackTip(QObject::tr("The keyboard did not answer; the key calibration failed"));
}

void DDevicePage::onTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus)
{
    // Only a calibration this page started has an outcome to show.
    if (!m_keyCalibrationOutcomeAwaited)
        return;
    // The keyboard spoke: whatever it says next comes when it is done.
    m_keyCalibrationWait->stop();
    switch (keyCalibrationStatus) {
    case kCalibrationDone:
        onEveryPageBackTip(QObject::tr("The key calibration successful"));
        break;
    case kCalibrationRunning:
        onEveryPageBackTip(QObject::tr("The key calibration runing"));
        return;
    case kCalibrationFailed:
        onEveryPageBackTip(QObject::tr("The key calibration failed"));
        break;
    default:
        onEveryPageBackTip(QObject::tr("Unknow"));
        break;
    }
    m_keyCalibrationOutcomeAwaited = false;
    // An outcome that comes after the run was told failed or the mode was
    // switched off leaves the mode as the user has it now.
    if (!m_keyCalibrationRunning)
        return;
    // The caps stay in calibration display and the mode stays checked;
    // another run needs the mode switched off and on again.
    setKeyCalibrationRunning(false);
    DDataManager::getInstance()->setCalibrating(false);
}

void DDevicePage::onAllKeysCalibrationMode(int selMode)
{
    const bool start = selMode != 0;
    const DReportFrame report = DMagneticReports::allKeysCalibration(start);
    MagneticSend sent = MagneticSend::NoKeyboard;
    if (start && m_currentHidInterface) {
        // A run whose start the keyboard never got does not go on looking
        // as if it ran: its answers would never come.
        const auto taken = [this](bool written) {
            if (written || !m_allKeysCalibrationRunning)
                return;
            qCDebug(lcLink) << "USB serial port [Write Sensitivity-data] Failed ...";
            endAllKeysRun();
            onEveryPageBackTip(QObject::tr("Operate failed"));
        };
        sent = DCommandWriteWatch::send(m_currentHidInterface, report, this, taken) ? MagneticSend::Queued
                                                                                    : MagneticSend::Refused;
    } else {
        sent = queueMagneticReport(report);
    }
    if (start && sent == MagneticSend::Refused) {
        // Nothing was asked of the keyboard, so nothing may look as if it ran.
        triggerSettingPage()->clearAllKeysCalibrationFlag();
        onEveryPageBackTip(QObject::tr("Operate failed"));
        return;
    }
    panel()->widget_MoveTip->setVisible(start);
    if (start)
        onEveryPageBackTip(QObject::tr("The key calibration runing"));
    m_allKeysCalibrationRunning = start;
    setKeyCalibrationRunning(false);
    m_keyCalibrationWait->stop();
    DDataManager::getInstance()->setCalibrating(start);
    if (!start) {
        setAllKeysCalibratedCapsMarked(false);
        m_allKeysCalibratedCaps.clear();
    }
    setCalibrationDisplay(start);
    m_calibrationKeyRow = -1;
    m_calibrationKeyColumn = -1;
    if (start)
        enterCalibrationState(true);
    else
        enterTriggerSelectionState();
}

void DDevicePage::onMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus)
{
    if (!m_allKeysCalibrationRunning)
        return;
    if (keyCalibrationStatus == kCalibrationDone || keyCalibrationStatus == kCalibrationRunning) {
        const QMap<int, int> results = m_currentLink ? m_currentLink->allKeysCalibrationMap() : QMap<int, int>();
        setAllKeysCalibratedCapsMarked(false);
        m_allKeysCalibratedCaps.clear();
        for (const QPair<int, int>& key : DKeyBitmap::fromColumns(results).keys()) {
            // A cell of the grid without a key on this model has an empty cap.
            keyboardButCustom* cap = m_keyCapGrid[std::size_t(key.first)][std::size_t(key.second)];
            if (cap && cap->getKeyDec() != 0)
                m_allKeysCalibratedCaps.append(cap);
        }
        setAllKeysCalibratedCapsMarked(true);
        if (keyCalibrationStatus == kCalibrationRunning)
            return;
        logAllKeysOver("Successful");
        onEveryPageBackTip(QObject::tr("All keys calibrated"));
    } else {
        logAllKeysOver(keyCalibrationStatus == kCalibrationFailed ? "Failed" : "Error");
        onEveryPageBackTip(QObject::tr("The key calibration failed"));
    }
    endAllKeysRun();
}

void DDevicePage::endAllKeysRun()
{
    setAllKeysCalibratedCapsMarked(false);
    m_allKeysCalibratedCaps.clear();
    m_allKeysCalibrationRunning = false;
    DDataManager::getInstance()->setCalibrating(false);
    panel()->widget_MoveTip->hide();
    triggerSettingPage()->clearAllKeysCalibrationFlag();
    setCalibrationDisplay(false);
    m_calibrationKeyRow = -1;
    m_calibrationKeyColumn = -1;
    enterTriggerSelectionState();
}
