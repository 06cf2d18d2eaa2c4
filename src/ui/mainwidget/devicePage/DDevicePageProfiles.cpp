// The profiles of the selected keyboard on the device page: opening its file
// set, handing the current profile to the pages, the profile list and menu,
// and the profile operations.
#include "app/logCategories.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"
#include "ui_DKeyboardPanel.h"

#include "app/DDataManager.h"
#include "hid/DDeviceKeyboardLink.h"
#include "hid/DInputReportReader.h"
#include "hid/MainHidInterFace.h"
#include "profiles/DProfileFileSet.h"
#include "profiles/DProfileLightDefaults.h"
#include "profiles/DStoreRecoveryNotice.h"
#include "profiles/DStoredKeyFunctions.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/DProfileMenuToolWidget.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/DElidedComboItems.h"
#include "ui/widgets/DFileDialog.h"
#include "ui/widgets/DHoverTipWatch.h"
#include "ui/widgets/DMessageDialog.h"
#include "ui/widgets/DStoreMessage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <utility>

namespace {

constexpr int kMagneticDeviceType = 4;
constexpr int kMagneticResetPauseMs = 250;
constexpr int kProfileRetryMs = 500;

} // namespace

DProfileLightDefaults DDevicePage::lightDefaults() const
{
    return DProfileLightDefaults(m_currentDeviceInfo.layoutNumber,
                                 QString::fromLocal8Bit(m_currentDeviceInfo.modelName),
                                 DDataManager::getInstance()->lightSynchronize());
}

DProfileOperations DDevicePage::profileOperations() const
{
    return DProfileOperations(m_profilePath, lightDefaults());
}

bool DDevicePage::saveCurrentCustomLight()
{
    const int scheme = lightsConfigPage()->currentCustomLightIndex();
    // With no scheme selected the keys belong to none: nothing to store.
    if (scheme < 0)
        return true;
    QVector<DProfileLightDefaults::PaintedKey> keys;
    for (const auto& row : m_lightDeal->keyCapGrid()) {
        for (const keyboardButCustom* cap : row) {
            if (cap)
                keys.append({cap->getKeyDec(), cap->getKeyLabel(), cap->getRowIndex(), cap->getColumnIndex(),
                             cap->getLightColorBackup()});
        }
    }
    const bool stored = DProfileLightDefaults::saveCustomLight(m_profilePath, m_profileIndex, scheme, keys);
    showRecoveryNotes();
    return stored;
}

void DDevicePage::showProfileResult(DProfileOperations::Result result)
{
    // The outcome is a toast; a file set aside on the way is told whole.
    QString text = DProfileOperations::message(result);
    switch (result) {
    case DProfileOperations::Result::CreateFailed:
    case DProfileOperations::Result::DeleteFailed:
    case DProfileOperations::Result::RenameFailed:
    case DProfileOperations::Result::ResetFailed:
    case DProfileOperations::Result::ImportFailed:
        text = DStoreRecoveryNotice::saveFailure(text);
        break;
    default:
        break;
    }
    if (!text.isEmpty())
        showTip(text);
    showRecoveryNotes();
}

void DDevicePage::showRecoveryNotes()
{
    DStoreMessage::showRecoveryNotes(this);
}

void DDevicePage::showStoreMessage(const QString& text)
{
    DStoreMessage::show(this, text);
}

void DDevicePage::openProfileFileSet(hidStructInfoAll record)
{
    m_currentSN = m_currentLink ? m_currentLink->currentSN() : QString();
    m_currentDeviceInfo = record;
    m_currentLayer = 0;
    m_lightDeal->setHidDeviceInfo(record);
    if (m_currentLink)
        m_lightDeal->setLightCapability(m_currentLink->keyboardModes(), m_currentLink->sideModes());
    if (qstrcmp(record.deviceType, "keyboard") != 0)
        return;

    // Without its serial number the keyboard's folder is unknown: another
    // keyboard of the model would otherwise get or overwrite its profiles.
    if (!m_currentLink || !m_currentLink->isReady() || !DInputReportReader::isUsableSerialNumber(m_currentSN)) {
        qCDebug(lcStore) << "The keyboard" << record.modelName << "has no serial number yet; its profiles wait for it";
        m_profileLoadPending = true;
        // Until they come, no page, list or profile operation may work on
        // the files of the keyboard shown before.
        m_profileFolder.clear();
        DDataManager::getInstance()->setMagneticProfilePath("");
        setCurrentProfile(1, "");
        refreshProfileList();
        if (!m_profileRetryTimer) {
            m_profileRetryTimer = new QTimer(this);
            m_profileRetryTimer->setInterval(kProfileRetryMs);
            connect(m_profileRetryTimer, &QTimer::timeout, this, &DDevicePage::retryPendingProfileLoad);
        }
        m_profileRetryTimer->start();
        showTip(QObject::tr("The keyboard is not ready yet; it will be loaded as soon as it answers"));
        return;
    }
    m_profileLoadPending = false;
    if (m_profileRetryTimer)
        m_profileRetryTimer->stop();

    DDataManager* data = DDataManager::getInstance();
    const DProfileLightDefaults defaults = lightDefaults();
    DProfileFileSet set;
    const DProfileFileSet::OpenResult opened
        = set.open(data->userConfigDir(), record, m_currentSN, data->isMagneticKeyboard(), defaults);
    showRecoveryNotes();
    if (opened != DProfileFileSet::OpenResult::Opened) {
        qCDebug(lcStore) << "The profiles of" << record.modelName << "could not be opened:" << int(opened);
        const QString why
            = DStoreRecoveryNotice::openFailure(QString::fromLocal8Bit(record.modelName), opened, set.failedPath());
        if (!why.isEmpty())
            showStoreMessage(why);
        return;
    }
    m_profileFolder = set.folder();
    if (set.layerCount() > DProfileFileSet::MagneticLayer)
        data->setMagneticProfilePath(set.layerPath(DProfileFileSet::MagneticLayer).constData());
    qstrncpy(m_profilePath, set.layerPath(DProfileFileSet::DefaultLayer).constData(), sizeof m_profilePath);
    loadCurrentProfile();

    if (!m_currentLink->lightInfoSaved()) {
        m_currentLink->saveLightInfoToProfile(0);
        if (!m_currentLink->sideModes().lightTypeList.isEmpty())
            m_currentLink->saveLightInfoToProfile(1);
        m_currentLink->setLightInfoSaved(true);
    }
    m_currentLink->checkSleepTime();
    showRecoveryNotes();
}

void DDevicePage::retryPendingProfileLoad()
{
    if (!m_profileLoadPending || !m_currentLink) {
        m_profileRetryTimer->stop();
        return;
    }
    if (m_selectingDevice || !m_currentLink->isReady()
        || !DInputReportReader::isUsableSerialNumber(m_currentLink->currentSN()))
        return;
    m_profileRetryTimer->stop();
    m_selectingDevice = true;
    openProfileFileSet(m_currentDeviceInfo);
    startLighting();
    m_selectingDevice = false;
}

void DDevicePage::loadCurrentProfile()
{
    DDataManager* data = DDataManager::getInstance();
    data->clearCurrentKey();
    // A keyboard back from its upgrade is shown on the tab it left on;
    // any other load starts on the key tab.
    const int pageIndex = std::exchange(m_pageOnProfileLoad, int(NoMainPage));
    QAbstractButton* tab = m_mainButtonGroup->button(pageIndex);
    if (!tab || tab->isHidden())
        tab = panel()->toolButton_CustomKey;
    tab->setChecked(true);
    onCurIndexChangedMainPage(m_mainButtonGroup->id(tab));
    if (m_keyboardPicture)
        m_keyboardPicture->exitColorShowMode();

    // The pages keep copies; the buffer is handed over as a copy of its own.
    const QByteArray path(m_profilePath);
    setCurrentProfile(DProfileFileSet::ensureListedCurrent(path.constData()), path.constData());
    lightsConfigPage()->setHidInterface(m_currentHidInterface);
    if (m_currentLink)
        lightsConfigPage()->setLightCapability(m_currentLink->keyboardModes(), m_currentLink->sideModes());
    m_lightDeal->setHidInterface(m_currentHidInterface);
    refreshProfileList();
}

void DDevicePage::refreshProfileList()
{
    const std::vector<profileNodeInfo> nodes = profileOperations().profiles();
    QComboBox* list = panel()->comboBox_profileList;
    QSignalBlocker blocker(list);
    list->clear();
    QString currentName;
    for (const profileNodeInfo& node : nodes) {
        const int index = QByteArray::fromStdString(node.index).toInt();
        const QString name = QString::fromUtf8(node.name.c_str());
        m_profileItems->addItem(name, index);
        if (index == m_profileIndex)
            currentName = name;
    }
    const int row = list->findData(m_profileIndex);
    list->setCurrentIndex(row);
    if (row < 0)
        list->setCurrentText(currentName);
    refreshKeyMarks();
}

void DDevicePage::onStoreWriteFailed()
{
    if (m_profileFolder.isEmpty())
        return;
    // The store has dropped what it could not write, so this reads the disk.
    // A switch whose write failed leaves the file on the profile before it
    // (or a deleted profile gone from it): the page, its pages and the
    // keyboard go to the profile the file holds as current, as a switch
    // there would take them.
    if (profileOperations().currentDiffersFrom(m_profileIndex)) {
        // Takes the file's current profile, or its first listed one.
        loadCurrentProfile();
        return;
    }
    refreshProfileList();
}

void DDevicePage::refreshKeyMarks()
{
    // The marks follow the files of the layer shown: a key marked on one
    // layer may have no function on the other.
    DDataManager* data = DDataManager::getInstance();
    const QColor checked = data->themeRoles().color(DThemeRoles::KeyMarked);
    const QMap<int, keyboardButCustom*> caps = data->keyButtonMap();
    for (keyboardButCustom* cap : caps) {
        if (!cap)
            continue;
        cap->setCustomizedBackColor(checked);
        cap->setCustomizedBorderColor(checked);
        cap->setCustomizedStatus(false);
    }
    for (int usage : DStoredKeyFunctions::customisedUsages(m_profilePath, m_profileIndex)) {
        if (keyboardButCustom* cap = caps.value(usage))
            cap->setCustomizedStatus(true);
    }
    if (!data->isMagneticKeyboard() || m_currentLayer != 0)
        return;
    char magneticPath[DDataManager::kPathBufferSize] = {};
    data->copyMagneticProfilePath(magneticPath);
    const QColor mark = data->customKeyMarkColor();
    for (int usage : DStoredKeyFunctions::customisedUsages(magneticPath, 1)) {
        if (keyboardButCustom* cap = caps.value(usage)) {
            cap->setCustomizedBackColor(mark);
            cap->setCustomizedBorderColor(mark);
            cap->setCustomizedStatus(true);
        }
    }
}

void DDevicePage::onProfileCreate()
{
    const DProfileOperations::Result result = profileOperations().create();
    if (result == DProfileOperations::Result::Created)
        refreshProfileList();
    showProfileResult(result);
}

void DDevicePage::onProfileDelete()
{
    int newCurrent = m_profileIndex;
    const DProfileOperations::Result result = profileOperations().remove(m_profileIndex, &newCurrent);
    if (result == DProfileOperations::Result::Deleted) {
        m_profileIndex = newCurrent;
        loadCurrentProfile();
    }
    showProfileResult(result);
}

void DDevicePage::onProfileExport()
{
    // The keyboard may switch profiles, or another keyboard take its place,
    // while the dialogs are open: what is exported is what Export was chosen
    // for.
    DProfileOperations operations = profileOperations();
    const int profileIndex = m_profileIndex;
    const QString directory = DFileDialog::existingDirectory(this, QObject::tr("Save directory"), m_desktopPath);
    QString target;
    DProfileOperations::Result result = operations.exportTo(profileIndex, directory, false, &target);
    if (result == DProfileOperations::Result::TargetExists) {
        if (!DMessageDialog::ask(this, DProfileOperations::message(result).arg(QDir::toNativeSeparators(target)),
                                 DMessageDialog::Answer::No))
            return;
        result = operations.exportTo(profileIndex, directory, true);
    }
    showProfileResult(result);
}

void DDevicePage::onProfileImport()
{
    // As for an export: the profile goes to the keyboard it was chosen for,
    // even when another has taken its place while the dialog was open.
    DProfileOperations operations = profileOperations();
    const QString chosen = DFileDialog::openFileName(this, QObject::tr("Open profile file"), m_desktopPath,
                                                     QObject::tr("Profile files(*.xml)"));
    int imported = -1;
    // A key of the file could start any program when the keyboard presses
    // it: the user sees what each would run before anything is stored.
    const DProfileOperations::Result result
        = operations.importFrom(chosen, &imported, [this](const QStringList& programs) {
              return DMessageDialog::ask(this,
                                         QObject::tr("Keys of the profile to import start these programs:\n\n%1\n\n"
                                                     "Import the profile with these keys? If not, nothing is "
                                                     "imported.")
                                             .arg(programs.join(QStringLiteral("\n"))),
                                         DMessageDialog::Answer::No);
          });
    if (result == DProfileOperations::Result::NoImportFile) {
        m_toast->showNoticeTextAt(DProfileOperations::message(result), rect().center());
        return;
    }
    if (result == DProfileOperations::Result::Imported)
        refreshProfileList();
    showProfileResult(result);
}

void DDevicePage::onProfileModifyName()
{
    bool found = false;
    const QString name = profileOperations().profileName(m_profileIndex, &found);
    if (!found)
        return;
    panel()->lineEdit_profileName->setText(name);
    panel()->stackedWidget_2->setCurrentWidget(panel()->page_ModifyName);
    panel()->lineEdit_profileName->setFocus(Qt::OtherFocusReason);
    panel()->lineEdit_profileName->selectAll();
}

void DDevicePage::onProfileNameSaveClicked()
{
    const DProfileOperations::Result result
        = profileOperations().rename(m_profileIndex, panel()->lineEdit_profileName->text());
    if (result != DProfileOperations::Result::EmptyName) {
        refreshProfileList();
        panel()->stackedWidget_2->setCurrentWidget(panel()->page_ProfileList);
    }
    showProfileResult(result);
}

void DDevicePage::onProfileNameCancelClicked()
{
    closeProfileNaming();
}

void DDevicePage::closeProfileNaming()
{
    // Nothing to close before the keyboard half is first made.
    if (!m_panel)
        return;
    panel()->lineEdit_profileName->clear();
    panel()->stackedWidget_2->setCurrentWidget(panel()->page_ProfileList);
}

void DDevicePage::onProfileListChosen(QString text)
{
    Q_UNUSED(text)
    const QVariant chosen = panel()->comboBox_profileList->currentData();
    if (!chosen.isValid())
        return;
    onCustomEventChangProfile(chosen.toInt());
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    if (!m_currentLink || m_profilePath[0] == '\0')
        return;
    if (profileOperations().switchTo(changeProfileIndex) != DProfileOperations::Result::Switched) {
        // The list shows the profile that stays current.
        refreshProfileList();
        return;
    }
    m_profileIndex = changeProfileIndex;
    loadCurrentProfile();
    showRecoveryNotes();
}

void DDevicePage::onResetClicked()
{
    // The keyboard may be pulled out while the question is open, and another
    // take its place: the answer is for the keyboard that was asked about.
    const QPointer<DDeviceKeyboardLink> asked = m_currentLink;
    if (!DMessageDialog::ask(this, QObject::tr("Whether to reset the current profile?"), DMessageDialog::Answer::Yes))
        return;
    if (!asked || asked != m_currentLink) {
        m_toast->showNoticeTextAt(QObject::tr("Device not connected"), rect().center());
        return;
    }
    // A reset already on its way is not started twice.
    if (m_resetPause->isActive())
        return;
    if (DDataManager::getInstance()->hidDeviceType() != kMagneticDeviceType) {
        onResetoreCurrentProfile();
        return;
    }
    onMagnetsKeyboardDefaultSensitivity();
    // The keyboard takes the default travel before the reset, which follows
    // the pause; the window goes on meanwhile. Only the keyboard that was
    // asked is reset.
    m_resetLink = m_currentLink;
    m_resetPause->start(kMagneticResetPauseMs);
}

void DDevicePage::resetAfterPause()
{
    if (!m_currentLink || m_currentLink != m_resetLink)
        return;
    onResetoreCurrentProfile();
}

void DDevicePage::onResetoreCurrentProfile()
{
    const DProfileOperations::Result result = profileOperations().reset(m_profileIndex);
    loadCurrentProfile();
    if (result == DProfileOperations::Result::ResetDone && m_currentLink)
        m_currentLink->resetKeyboard();
    showProfileResult(result);
    if (m_currentLink)
        m_currentLink->checkSleepTime();
}

void DDevicePage::onProfileOperateClicked()
{
    auto* menu = new DProfileMenuToolWidget(this);
    menu->setWindowOpacity(1.0);
    connect(menu, SIGNAL(sigCloseMenuWidow()), this, SLOT(onCloseMenuWidow()));
    connect(menu, SIGNAL(sigProfileCreate()), this, SLOT(onProfileCreate()));
    connect(menu, SIGNAL(sigProfileDelete()), this, SLOT(onProfileDelete()));
    connect(menu, SIGNAL(sigProfileExport()), this, SLOT(onProfileExport()));
    connect(menu, SIGNAL(sigProfileImport()), this, SLOT(onProfileImport()));
    connect(menu, SIGNAL(sigProfileModifyName()), this, SLOT(onProfileModifyName()));

    delete m_toolTipBubble;
    m_toolTipBubble = new ArrowWidget(ArrowWidget::ArrowBottom, this);
    m_toolTipBubble->setPopupSize(160, 180);
    m_toolTipBubble->setArrowX(120);
    m_toolTipBubble->setContentWidget(menu);
    QWidget* button = panel()->pushButton_ProfileOperate;
    // The menu never takes the keyboard from the window: a window manager
    // that never saw the window lose it does not give it back, and the name
    // that "Rename" asks for could not be typed. A click elsewhere in the
    // program closes it.
    m_toolTipBubble->setClosesOnClickOutside(true);
    m_toolTipBubble->setCompanion(button);
    m_toolTipBubble->move(button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6)) - QPoint(127, 200));
    // A window moved without a click would leave the menu where the button
    // no longer is.
    DHoverTipWatch::watch(m_toolTipBubble, button);
    m_toolTipBubble->show();
}

void DDevicePage::onCloseMenuWidow()
{
    if (m_toolTipBubble)
        m_toolTipBubble->hide();
}
