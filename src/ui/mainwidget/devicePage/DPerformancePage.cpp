/*
 * Shows and edits one profile's performance settings: the four Win Lock boxes, the light and
 * keyboard sleep times and the prohibit-sleep option. loadPerformanceSettings reads them from the
 * place DProfileFileSet::keyboardSettingsPlace gives for the page's path and index, so
 * setProfilePath and setProfileIndex must come before it. Clicks store nothing: a box click emits
 * all four lock states, and Submit emits the light time in seconds, the keyboard time converted to
 * seconds and the prohibit flag. storeLockOptions is the static writer for the lock options.
 */
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui_DPerformancePage.h"

#include "app/DDataManager.h"
#include "app/DUnitText.h"
#include "hid/DTakenKeyLocks.h"
#include "platform/include/KeyboardSettingsLauncher.h"
#include "profiles/DProfileFileSet.h"
#include "sdk/include/orvanesdk_xml.h"
#include "sdk/models/ModelCatalogue.h"
#include "ui/mainwidget/devicePage/DSleepTimeCheck.h"
#include "ui/widgets/DAppStyle.h"
#include "ui/widgets/DSleepTimeValidator.h"

#include <utility>

namespace {

// The hidDeviceType for which the centre frame is hidden, as it is for magnetic keyboards.
constexpr int kSleepHiddenDeviceType = 5;

// The stored form of a lock option: any non-zero int passed to storeLockOptions becomes "1", zero
// becomes "0".
const char* flagText(bool on)
{
    return on ? "1" : "0";
}

// Reads a stored flag back: surrounding whitespace is dropped and any non-zero number counts as
// on, so " 1 " and "2" are on, while text that is not a number reads as off.
bool storedFlag(const char* field)
{
    return QByteArray(field).trimmed().toInt() != 0;
}

} // namespace

DPerformancePage::DPerformancePage(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DPerformancePage)
{
    DAppStyle::style(this, DThemeStyleSheet::Part::Performance);
    m_ui->setupUi(this);
    // The light field takes seconds from 0, the keyboard field minutes within its own bounds; the
    // validators are parented to the page, which deletes them.
    m_ui->lineEdit_LightSleep->setValidator(new DSleepTimeValidator(0, DSleepTimeCheck::kLightMaximumSeconds, this));
    m_ui->lineEdit_KeyboardSleep->setValidator(new DSleepTimeValidator(DSleepTimeCheck::kKeyboardMinimumMinutes,
                                                                       DSleepTimeCheck::kKeyboardMaximumMinutes, this));
    // The unit after each field takes the form its number needs.
    connect(m_ui->lineEdit_LightSleep, &QLineEdit::textChanged, this, &DPerformancePage::showSleepUnits);
    connect(m_ui->lineEdit_KeyboardSleep, &QLineEdit::textChanged, this, &DPerformancePage::showSleepUnits);
    // Sets the units for whatever text the fields start with, since no change signal has fired
    // yet.
    showSleepUnits();
    m_ui->pushButton_Restore->hide();
    // Without a settings program of a known desktop the button would do nothing.
    m_ui->pushButton_keyboardProperties->setVisible(KeyboardSettingsLauncher().isAvailable());
}

DPerformancePage::~DPerformancePage()
{
    delete m_ui;
}

bool DPerformancePage::offersProhibitSleep(const QString& modelCode)
{
    const ModelInfo* model = ModelCatalogue::instance().find(modelCode);
    return model && model->prohibitSleep;
}

// Fields and unit labels are filled again after retranslateUi, which sets the form's texts anew.
void DPerformancePage::retranslate()
{
    m_ui->retranslateUi(this);
    loadPerformanceSettings();
    showSleepUnits();
}

void DPerformancePage::showSleepUnits()
{
    m_ui->label_3->setText(DUnitText::secondsAfter(DSleepTimeCheck::fieldValue(m_ui->lineEdit_LightSleep->text())));
    m_ui->label_4->setText(DUnitText::minutesAfter(DSleepTimeCheck::fieldValue(m_ui->lineEdit_KeyboardSleep->text())));
}

void DPerformancePage::setTakenLocks(std::shared_ptr<const DTakenKeyLocks> locks)
{
    m_takenLocks = std::move(locks);
}

void DPerformancePage::loadLockOptions()
{
    // With taken locks shared, the boxes show what the keyboard holds for that place; without
    // them, what the file stores there.
    const DProfileFileSet::Place kept = DProfileFileSet::keyboardSettingsPlace(m_profile.path(), m_profile.index());
    const functionLockInfo locks
        = m_takenLocks ? m_takenLocks->held(kept.path, kept.index) : DTakenKeyLocks::stored(kept.path, kept.index);
    showLockOptions(storedFlag(locks.windowsKey), storedFlag(locks.shiftTab), storedFlag(locks.altTab),
                    storedFlag(locks.altF4));
}

void DPerformancePage::showLockOptions(bool winKey, bool shiftTab, bool altTab, bool altF4)
{
    // Every box is set both ways: a check left over from the previous
    // profile would otherwise be sent with the next click.
    m_ui->checkBox_disableALT_TAB->setChecked(altTab);
    m_ui->checkBox_disableALT_F4->setChecked(altF4);
    m_ui->checkBox_disableSHIFT_TAB->setChecked(shiftTab);
    m_ui->checkBox_disableWindowsKey->setChecked(winKey);
}

bool DPerformancePage::storeLockOptions(const char* path, int index, int winKey, int shiftTab, int altTab, int altF4)
{
    // The library takes the options as Alt+Tab, Alt+F4, Shift+Tab, Win, not in this method's
    // parameter order; the index goes as decimal text, so 3 is passed as "3".
    return COrvaneXML_AddProFileFunctionInfo(path, QByteArray::number(index).constData(), flagText(altTab),
                                             flagText(altF4), flagText(shiftTab), flagText(winKey));
}

void DPerformancePage::loadPerformanceSettings()
{
    DDataManager* data = DDataManager::getInstance();

    loadLockOptions();

    // The defaults are what the fields show if the read leaves the struct as it was.
    sleepTimeInfo sleep{DSleepTimeCheck::kDefaultLightSeconds, DSleepTimeCheck::kDefaultKeyboardMinutes};
    const DProfileFileSet::Place kept = DProfileFileSet::keyboardSettingsPlace(m_profile.path(), m_profile.index());
    COrvaneXML_GetProFileIntoSleepTimeInfo(kept.path.constData(), QByteArray::number(kept.index).constData(), &sleep);
    m_ui->lineEdit_LightSleep->setText(QString::number(sleep.lightSleepSeconds));
    m_ui->lineEdit_KeyboardSleep->setText(QString::number(sleep.keyboardSleepMinutes));

    if (offersProhibitSleep(data->currentDeviceName())) {
        // The box follows the data manager's prohibit state, not the profile; while it is on, the
        // keyboard time cannot be edited.
        const bool prohibited = data->prohibitSleep() != 0;
        m_ui->lineEdit_KeyboardSleep->setReadOnly(prohibited);
        m_ui->checkBox_ProhibitSleep->setChecked(prohibited);
        m_ui->frame_ProhibitSleep->show();
    } else {
        // A model without the option gets it cleared and the keyboard field editable, so a
        // previous model's state does not linger.
        m_ui->frame_ProhibitSleep->hide();
        m_ui->checkBox_ProhibitSleep->setChecked(false);
        m_ui->lineEdit_KeyboardSleep->setReadOnly(false);
    }

    m_ui->frame_Center->setVisible(!data->isMagneticKeyboard() && data->hidDeviceType() != kSleepHiddenDeviceType);
}

void DPerformancePage::saveWinLockOptions()
{
    // Stored by the device page once the keyboard took them.
    emit sigLockWinKeyAbout(m_ui->checkBox_disableWindowsKey->isChecked(), m_ui->checkBox_disableSHIFT_TAB->isChecked(),
                            m_ui->checkBox_disableALT_TAB->isChecked(), m_ui->checkBox_disableALT_F4->isChecked());
}

void DPerformancePage::on_checkBox_disableWindowsKey_clicked()
{
    saveWinLockOptions();
}

void DPerformancePage::on_checkBox_disableSHIFT_TAB_clicked()
{
    saveWinLockOptions();
}

void DPerformancePage::on_checkBox_disableALT_TAB_clicked()
{
    saveWinLockOptions();
}

void DPerformancePage::on_checkBox_disableALT_F4_clicked()
{
    saveWinLockOptions();
}

void DPerformancePage::on_checkBox_ProhibitSleep_clicked()
{
    // Only editability changes here; the prohibit state goes out with Submit.
    m_ui->lineEdit_KeyboardSleep->setReadOnly(m_ui->checkBox_ProhibitSleep->isChecked());
}

void DPerformancePage::on_pushButton_SubmitSleepTime_clicked()
{
    const int light = DSleepTimeCheck::fieldValue(m_ui->lineEdit_LightSleep->text());
    // The field is in minutes and the signal carries seconds: 5 minutes goes out as 300.
    const int keyboard = DSleepTimeCheck::fieldValue(m_ui->lineEdit_KeyboardSleep->text()) * 60;
    emit sigLightAndKeyboardSleepTime(light, keyboard, m_ui->checkBox_ProhibitSleep->isChecked() ? 1 : 0);
}

void DPerformancePage::on_pushButton_keyboardProperties_clicked()
{
    KeyboardSettingsLauncher().launch();
}

void DPerformancePage::on_pushButton_Restore_clicked()
{
    emit sigResetoreCurrentProfile();
}

void DPerformancePage::setTheme()
{
    // Colours are the page's part of the sheet; the sizes are the theme's fonts.
    const QFont normal = DDataManager::getInstance()->getFont(1);
    // Labels and buttons take the theme's font at 11 points and the two unit labels at 10; only
    // the size differs from the theme font.
    QFont labelFont = normal;
    labelFont.setPointSize(11);
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->label), static_cast<QWidget*>(m_ui->label_2),
          static_cast<QWidget*>(m_ui->label_5), static_cast<QWidget*>(m_ui->pushButton_SubmitSleepTime),
          static_cast<QWidget*>(m_ui->pushButton_Restore), static_cast<QWidget*>(m_ui->pushButton_keyboardProperties)})
        widget->setFont(labelFont);
    QFont unitFont = normal;
    unitFont.setPointSize(10);
    for (QLabel* label : {m_ui->label_3, m_ui->label_4})
        label->setFont(unitFont);
}
