#include "ui/mainwidget/DMainWidget.h"
#include "app/logCategories.h"
#include "ui_DMainWidget.h"

#include "app/DAppllication.h"
#include "app/DDataManager.h"
#include "app/DStartupSettings.h"
#include "app/DUserSettings.h"
#include "app/DUserSettingsKeys.h"
#include "app/graphicsIntegration.h"
#include "devices/DBootloaderIdentity.h"
#include "devices/DDeviceChangeMatcher.h"
#include "devices/DDeviceDisplayName.h"
#include "devices/DDeviceLibraryStartup.h"
#include "devices/DFirmwareCheck.h"
#include "devices/DUpgradeTimeLimit.h"
#include "platform/include/DeviceChangeSource.h"
#include "sdk/include/orvanesdk_hid.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/DUpgradeReportRelay.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/DFrameGeometry.h"
#include "ui/mainwidget/DTrayPolicy.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/settings/DSettingsDia.h"
#include "ui/widgets/DAppStyle.h"
#include "ui/widgets/DMessageDialog.h"
#include "ui/widgets/DThemeIcons.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDesktopWidget>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

DMainWidget* g_mainWidget = nullptr;

const QString kLogoImage = QStringLiteral(":/images/orvaneLogo.png");
// The automatic firmware check waits this long after the device list loaded.
constexpr int kFirmwareCheckDelayMs = 2000;
constexpr int kDeviceChangeSettleMs = 300;

} // namespace

DMainWidget::DMainWidget(DeviceChangeSource* deviceChangeSource, QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DMainWidget)
{
    m_userIniPath = DDataManager::getInstance()->userConfigDir() + DDataManager::userConfigFileName();
    m_userSettings = &DDataManager::getInstance()->userSettings();
    // The application's sheet and palette go on before the first widget of
    // the window exists: set afterwards, they would style every widget made
    // so far a second time.
    const int themeIndex = m_userSettings->value(DUserSettingsKeys::kThemeIndex, 0).toInt();
    // What the start only keeps for the next one waits for the first frame.
    DAppStyle::holdCacheWrites();
    DAppStyle::apply(themeIndex);
    // Set on the empty window: set afterwards, the flags would style every
    // widget of the form again.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
    m_ui->setupUi(this);
    g_mainWidget = this;

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setMinimumSize(DFrameGeometry::minimumWindowSize(screen->availableGeometry().size()));

    m_ui->stackedWidget_Main->setCurrentWidget(m_ui->page_Device);
    // Moves over the frames reach the window even with no button held, so
    // the cursor can follow the borders.
    const QList<QWidget*> tracked{m_ui->frame_Bg, m_ui->frame_Title, m_ui->frame_Main, m_ui->stackedWidget_Main, this};
    for (QWidget* w : tracked)
        w->setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    const QList<QWidget*> filtered{this, m_ui->frame_Bg, m_ui->frame_Title, m_ui->frame_Main};
    for (QWidget* w : filtered)
        w->installEventFilter(this);

    m_listToggleButton = new QPushButton(this);
    m_listToggleButton->setObjectName(QStringLiteral("m_listToggleButton"));
    setListToggleLook(true);
    connect(m_listToggleButton, &QPushButton::clicked, this, &DMainWidget::onClickCtrlHidListStatusBut);

    readDefaultsFile();
    m_ui->label_AppName->setFont([] {
        QFont f = DDataManager::getInstance()->getFont(0);
        f.setPointSize(16);
        return f;
    }());
    m_ui->label_AppName->setText(m_titleText);
    setWindowIcon(QIcon(kLogoImage));

    m_ui->label_SdkVer->hide();

    applyStartupSettings();

    createTray();
    m_deviceChangeTimer = new QTimer(this);
    m_deviceChangeTimer->setSingleShot(true);
    m_deviceChangeTimer->setInterval(kDeviceChangeSettleMs);
    connect(m_deviceChangeTimer, &QTimer::timeout, this, &DMainWidget::onDeviceChangesSettled);
    registerDeviceNotifications(deviceChangeSource);
    startDeviceLibrary();
    DDataManager::getInstance()->setMacroFilePath(m_macroFilePath);
    DDataManager::getInstance()->setSeniorKeyFilePath(m_seniorKeyFilePath);
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Into, this, &DMainWidget::onHidDeviceConnectChanging_Into);
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Remove, this,
            &DMainWidget::onHidDeviceConnectChanging_Remove);

    m_devicePage = new DDevicePage(m_ui->page_Device);
    m_ui->horizontalLayout_6->addWidget(m_devicePage);
    connect(m_devicePage, &DDevicePage::sigReturnHidLikeName, this, &DMainWidget::onReturnHidLikeName);
    connect(m_devicePage, &DDevicePage::sigShowMacroPage, this, &DMainWidget::onShowMacroPage);
    connect(m_devicePage, &DDevicePage::sigShowSeniorKeysPage, this, &DMainWidget::onShowSeniorKeysPage);
    connect(m_devicePage, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC, this,
            &DMainWidget::onHaveCheckUpgradeFirmwareNUC);
    connect(m_devicePage, &DDevicePage::sigDeviceListChanged, this, &DMainWidget::followUpgradeRows);
    m_firmwareCheckTimer = new QTimer(this);
    m_firmwareCheckTimer->setObjectName(QStringLiteral("firmwareCheckTimer"));
    m_firmwareCheckTimer->setSingleShot(true);
    m_firmwareCheckTimer->setInterval(kFirmwareCheckDelayMs);
    connect(m_firmwareCheckTimer, &QTimer::timeout, this, &DMainWidget::ontheHidIntoFirmwareUpgradeWait);
    m_upgradeRelay = new DUpgradeReportRelay(this);
    m_bootloaderWaitTimer = new QTimer(this);
    m_bootloaderWaitTimer->setSingleShot(true);
    connect(m_bootloaderWaitTimer, &QTimer::timeout, this, &DMainWidget::onBootloaderWaitExpired);
    m_vendorSearchTimer = new QTimer(this);
    m_vendorSearchTimer->setSingleShot(true);
    connect(m_vendorSearchTimer, &QTimer::timeout, this, &DMainWidget::queryUpgradeDrive);
    m_upgradeBoundTimer = new QTimer(this);
    m_upgradeBoundTimer->setSingleShot(true);
    m_upgradeBoundTimer->setInterval(DUpgradeTimeLimit::milliseconds());
    connect(m_upgradeBoundTimer, &QTimer::timeout, this, &DMainWidget::onUpgradeBoundExpired);
    // A log-out asks, or says in the log, what it breaks off, like a quit.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &DMainWidget::onCommitDataRequest);

    if (DDataManager::getInstance()->simpleDeviceListMode()) {
        m_deviceListShown = true;
        onClickCtrlHidListStatusBut();
    }

    themeWindow();
}

DMainWidget::~DMainWidget()
{
    // Its worker may still report through members of this window.
    stopUpgrade();
    if (g_mainWidget == this)
        g_mainWidget = nullptr;
    // Never drawn: the sheets made are still kept for the next start.
    DAppStyle::releaseCacheWrites();
    // Closed while this window is whole, so its report of the closing still
    // finds the overlay.
    m_tearingDown = true;
    delete m_macroPage;
    // The menu hangs off the desktop widget, which outlives us.
    delete m_trayMenu;
    delete m_ui;
}

DMainWidget* DMainWidget::instance()
{
    return g_mainWidget;
}

void DMainWidget::readDefaultsFile()
{
    QSettings defaults(DUserSettingsKeys::kDefaultsFile, QSettings::IniFormat);
    defaults.setIniCodec("UTF-8");
    DDataManager::getInstance()->setUseLocalFont(defaults.value(DUserSettingsKeys::kUseLocalFont, false).toBool());
    m_titleText = defaults.value(DUserSettingsKeys::kCompanyName, QStringLiteral("CompanyName")).toString();
    setWindowTitle(m_titleText);
}

void DMainWidget::applyStartupSettings()
{
    DStartupSettings::writeFirstRunKeys(*m_userSettings);
}

void DMainWidget::finishStart()
{
    if (m_startFinished)
        return;
    m_startFinished = true;
    releaseImageFormatPlugins();
    // Files for later (the login entry and its icon, the filled style
    // sheets) are written once the window is on screen: on a first start
    // they made the user wait for folders to be created.
    DStartupSettings::syncAutoStart(*m_userSettings, DStartupSettings::programEntry(),
                                    QCoreApplication::applicationFilePath());
    DAppStyle::releaseCacheWrites();
}

void DMainWidget::registerDeviceNotifications(DeviceChangeSource* source)
{
    if (!source)
        return;
    if (!source->parent())
        source->setParent(this);
    connect(source, &DeviceChangeSource::deviceChanged, this, &DMainWidget::onDeviceChangeNotice);
    if (!source->start())
        qCWarning(lcLink) << "Register device-change notification failed, plugging in goes unseen:"
                          << source->errorText();
}

void DMainWidget::startDeviceLibrary()
{
    DDeviceLibraryStartup::Result started = DDeviceLibraryStartup::run(DDataManager::getInstance()->userConfigDir());
    m_ui->label_SdkVer->setText(started.versionText);
    m_ui->label_SdkVer->hide();
    if (!started.started)
        return;
    std::memcpy(m_macroFilePath, started.macroFilePath.data(), sizeof m_macroFilePath);
    std::memcpy(m_seniorKeyFilePath, started.seniorKeyFilePath.data(), sizeof m_seniorKeyFilePath);
    m_supportList = std::move(started.supportList);
    m_upgradeEntryPoints = started.upgradeEntryPoints;
}

void DMainWidget::onDeviceChangeNotice(int changeType, const QString& devicePath)
{
    const DDeviceChangeMatcher::Decision decision
        = DDeviceChangeMatcher::decide(changeType, m_supportList.get(), devicePath);
    if (decision.refreshDevicePage) {
        // The keyboard's interfaces need a moment before the library can
        // list and open them, and one plug sends a notice per interface:
        // the page enumerates again once, when the notices have settled.
        m_settledChangeType = changeType;
        m_settledDevicePath = devicePath;
        m_deviceChangeTimer->start();
    }
    if (decision.scheduleBootloaderUpgrade)
        QTimer::singleShot(600, this, &DMainWidget::ontheHidIntoFirmwareUpgrade);
    // A bootloader that went (written and left, or unplugged) takes its row
    // with it to wherever its keyboard is.
    else if (changeType == DeviceChangeSource::Removal && DBootloaderIdentity::isCatalogueUpgradeMode(devicePath))
        QTimer::singleShot(600, this, &DMainWidget::followUpgradeRows);
}

void DMainWidget::onDeviceChangesSettled()
{
    if (m_settledChangeType == DeviceChangeSource::Arrival)
        emit sigHidDeviceConnectChanging_Into(m_settledDevicePath);
    else
        emit sigHidDeviceConnectChanging_Remove(m_settledDevicePath);
}

void DMainWidget::onHidDeviceConnectChanging_Into(QString /*hidPath*/)
{
    handOffDeviceChange(DeviceChangeSource::Arrival);
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString /*hidPath*/)
{
    handOffDeviceChange(DeviceChangeSource::Removal);
}

void DMainWidget::handOffDeviceChange(int changeType)
{
    // The device page enumerates the devices again itself, so the notice's
    // own path is not passed on.
    if (m_devicePage)
        m_devicePage->onHidDeviceChanged(changeType, QStringLiteral("hidPath"));
}

void DMainWidget::createTray()
{
    m_minimizeAction = new QAction(this);
    m_maximizeAction = new QAction(this);
    m_revertAction = new QAction(this);
    m_quitAction = new QAction(this);
    m_quitAction->setIcon(QIcon(QStringLiteral(":/images/mainpage/closeWindowSel.png")));
    retranslateTray();
    connect(m_minimizeAction, &QAction::triggered, this, &DMainWidget::onMinApp);
    connect(m_maximizeAction, &QAction::triggered, this, &QWidget::showMaximized);
    connect(m_revertAction, &QAction::triggered, this, &QWidget::showNormal);
    connect(m_quitAction, &QAction::triggered, this, &DMainWidget::onQuitApp);

    m_trayMenu = new QMenu(QApplication::desktop());
    m_trayMenu->addAction(m_minimizeAction);
    m_trayMenu->addAction(m_maximizeAction);
    m_trayMenu->addAction(m_revertAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_quitAction);

    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    // The tray's picture is an ICO, which only a plugin reads.
    releaseImageFormatPlugins();
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setIcon(QIcon(QStringLiteral(":/images/trayLogo.ico")));
    m_trayIcon->setToolTip(m_titleText);
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->show();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &DMainWidget::iconActivated);
}

void DMainWidget::retranslateTray()
{
    m_minimizeAction->setText(QObject::tr("Minimize(&N)"));
    m_maximizeAction->setText(QObject::tr("Maximize(&X)"));
    m_revertAction->setText(QObject::tr("Revert(&R)"));
    m_quitAction->setText(QObject::tr("Quit(&Q)"));
}

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        showNormal();
}

void DMainWidget::hideToTray()
{
    // Hidden at once (started at login), the window may never be drawn.
    finishStart();
    if (DTrayPolicy::forHideRequest(m_trayIcon != nullptr) == DTrayPolicy::Action::Hide)
        hide();
    else
        showMinimized();
}

void DMainWidget::onMinApp()
{
    hideToTray();
}

void DMainWidget::quitApplication()
{
    close();
    QCoreApplication::exit(0);
}

DQuitGuard::Write DMainWidget::runningWrite() const
{
    // From Update on: the keyboard may already have left for its bootloader.
    if (m_upgradeRequested || m_upgradeWorker.joinable())
        return DQuitGuard::Write::FirmwareUpdate;
    if (m_devicePage && m_devicePage->isWritingKeyboard())
        return DQuitGuard::Write::OnboardDownload;
    return DQuitGuard::Write::None;
}

bool DMainWidget::mayQuit(DQuitGuard::Request request)
{
    if (m_quitConfirmed)
        return true;
    const DQuitGuard::Write write = runningWrite();
    switch (m_quitGuard.decide(request, write)) {
    case DQuitGuard::Decision::Quit:
        return true;
    case DQuitGuard::Decision::Ignore:
        return false;
    case DQuitGuard::Decision::QuitAndLog:
        qCWarning(lcUi).noquote() << DQuitGuard::brokenOffLine(write);
        return true;
    case DQuitGuard::Decision::Ask:
        break;
    }
    // Asked where the user sees it, also from the tray or a signal; over
    // the upgrade window when that shows the write.
    DAppllication::raiseWindow(this);
    QWidget* over = this;
    if (write == DQuitGuard::Write::FirmwareUpdate && m_upgradeWindow && m_upgradeWindow->isVisible())
        over = m_upgradeWindow;
    m_quitGuard.askingStarted();
    const bool quit = DMessageDialog::ask(over, DQuitGuard::question(write), DMessageDialog::Answer::No);
    m_quitGuard.askingEnded();
    qCDebug(lcUi) << (quit ? "Quit while a keyboard is being written: confirmed"
                           : "Quit declined: a keyboard is being written");
    return quit;
}

bool DMainWidget::requestQuit(DQuitGuard::Request request)
{
    if (!mayQuit(request))
        return false;
    m_quitConfirmed = true;
    quitApplication();
    return true;
}

void DMainWidget::onCommitDataRequest(QSessionManager& manager)
{
    if (runningWrite() == DQuitGuard::Write::None)
        return;
    const bool canAsk = manager.allowsInteraction();
    const bool quit = mayQuit(canAsk ? DQuitGuard::Request::User : DQuitGuard::Request::CannotWait);
    if (canAsk)
        manager.release();
    if (quit)
        m_quitConfirmed = true;
    else
        manager.cancel();
}

void DMainWidget::onQuitApp()
{
    requestQuit(DQuitGuard::Request::User);
}

void DMainWidget::on_pushButton_Close_clicked()
{
    switch (DTrayPolicy::forCloseButton(DStartupSettings::isCloseToTray(*m_userSettings), m_trayIcon != nullptr)) {
    case DTrayPolicy::Action::Hide:
        hide();
        break;
    case DTrayPolicy::Action::Minimize:
        showMinimized();
        break;
    case DTrayPolicy::Action::Quit:
        if (!mayQuit(DQuitGuard::Request::User))
            break;
        qCDebug(lcUi) << "------------------------- *** App Exit (Normal) *** ------------------------------ \n";
        m_quitConfirmed = true;
        quitApplication();
        break;
    }
}

void DMainWidget::on_pushButton_Max_clicked()
{
    if (isMaximized() || isFullScreen()) {
        showNormal();
        setCursor(Qt::ArrowCursor);
    } else {
        showMaximized();
    }
}

void DMainWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // However the window got there (its button, the tray menu, the window
    // manager), the button offers the way back. ("maximized" itself is a
    // read-only property of every widget.)
    if (event->type() == QEvent::WindowStateChange)
        DAppStyle::setState(m_ui->pushButton_Max, "windowMaximized", isMaximized() || isFullScreen());
}

void DMainWidget::on_pushButton_Min_clicked()
{
    showMinimized();
}

void DMainWidget::setListToggleLook(bool listShown)
{
    DAppStyle::setState(m_listToggleButton, "listShown", listShown);
}

void DMainWidget::onClickCtrlHidListStatusBut()
{
    m_deviceListShown = !m_deviceListShown;
    m_devicePage->setDeviceListVisible(m_deviceListShown);
    setListToggleLook(m_deviceListShown);
    placeListToggleButton();
    update();
}

void DMainWidget::placeListToggleButton()
{
    const int x = m_deviceListShown ? 233 : 5;
    const int y = (contentsRect().height() - 300) / 2;
    m_listToggleButton->setGeometry(x, y, 10, 100);
}

void DMainWidget::onReturnHidLikeName(QString productName, QString likeName)
{
    m_productName = productName;
    m_likeName = likeName;
    showDeviceName();
    if (DDataManager::getInstance()->simpleDeviceListMode()) {
        // Toggled once below, so the list collapses while the placeholder
        // names show and expands for a real keyboard.
        m_deviceListShown = productName == QLatin1String("HID") && likeName == QLatin1String("RGB");
        onClickCtrlHidListStatusBut();
    }
}

// A catalogue model's product name holds its display name ("Orvane Swift 68
// HE", "Swift 68 HE"): the title says it once, and a hidden label leaves no
// gap between the names.
void DMainWidget::showDeviceName()
{
    const DDeviceDisplayName::Parts shown = DDeviceDisplayName::parts(m_productName, m_likeName);
    m_ui->label_ProductName->setText(shown.product);
    m_ui->label_ProductName->setHidden(shown.product.isEmpty());
    m_ui->label_DeviceName->setText(shown.like);
    m_ui->label_DeviceName->setHidden(shown.like.isEmpty());
}

void DMainWidget::omUpdataAllUI()
{
    m_ui->retranslateUi(this);
    setWindowTitle(m_titleText);
    m_ui->label_AppName->setText(m_titleText);
    showDeviceName();
    retranslateTray();
    m_devicePage->retranslate();
}

void DMainWidget::onChangAppTheme(int themeIndex)
{
    DAppStyle::apply(themeIndex);
    themeWindow();
}

void DMainWidget::themeWindow()
{
    DDataManager* data = DDataManager::getInstance();
    {
        QSettings defaults(DUserSettingsKeys::kDefaultsFile, QSettings::IniFormat);
        defaults.setIniCodec("UTF-8");
        data->setUseLocalFont(defaults.value(DUserSettingsKeys::kUseLocalFont, false).toBool());
    }

    QFont appNameFont = data->getFont(0);
    appNameFont.setPointSize(16);
    m_ui->label_AppName->setFont(appNameFont);
    QFont nameFont = data->getFont(0);
    nameFont.setPointSize(14);
    m_ui->label_ProductName->setFont(nameFont);
    m_ui->label_DeviceName->setFont(nameFont);

    const bool pictures = data->bgImageIsUsing();
    DAppStyle::setState(m_ui->frame_Title, "bgImage", pictures);
    DAppStyle::setState(m_ui->frame_Main, "bgImage", pictures);
    m_devicePage->setTheme();
    const DThemeRoles& roles = data->themeRoles();
    DThemeIcons::applyTo(this, roles.color(DThemeRoles::Text), roles.color(DThemeRoles::AccentText));
    update();
}

QWidget* DMainWidget::showOverlay(QWidget* dialog)
{
    // Every dialog dims the window with an overlay of its own, which goes
    // with the dialog: a late close of an older dialog cannot hide the
    // newest overlay, and no overlay stays behind.
    auto* overlay = new QWidget(this, Qt::FramelessWindowHint);
    overlay->resize(size());
    overlay->setObjectName(QStringLiteral("widget"));
    overlay->setAttribute(Qt::WA_StyledBackground, true);
    connect(dialog, &QObject::destroyed, overlay, &QObject::deleteLater);
    m_overlay = overlay;
    overlay->show();
    return overlay;
}

void DMainWidget::showOverDialog(QWidget* dialog)
{
    const QPoint at = pos();
    dialog->move(at.x() + (width() - dialog->width()) / 2, at.y() + (height() - dialog->height()) / 2);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
}

void DMainWidget::onShowMacroPage()
{
    auto* page = new DMacroPage(this);
    QWidget* overlay = showOverlay(page);
    connect(page, &DMacroPage::sigMacroPageClose, overlay, &QWidget::hide);
    connect(page, &DMacroPage::sigMacroPageClose, this, &DMainWidget::onMacroPageClose);
    m_macroPage = page;
    connect(page, &DMacroPage::sigMacroListHaveChanged, m_devicePage,
            &DDevicePage::sigMacroListHaveChangedSendToDevice);
    page->setMacroFilePath(m_macroFilePath);
    showOverDialog(page);
}

void DMainWidget::onMacroPageClose()
{
    if (!m_tearingDown)
        m_devicePage->onMacroPageClose();
}

void DMainWidget::onShowSeniorKeysPage()
{
    auto* page = new DSeniorKeysPage(this);
    QWidget* overlay = showOverlay(page);
    connect(page, &DSeniorKeysPage::sigSeniorKeysPageClose, overlay, &QWidget::hide);
    showOverDialog(page);
}

void DMainWidget::on_pushButton_Setting_clicked()
{
    auto* dialog = new DSettingsDia(this);
    QWidget* overlay = showOverlay(dialog);
    connect(dialog, &DSettingsDia::sigSettingsWindowClose, overlay, &QWidget::hide);
    connect(dialog, &DSettingsDia::sigUpdataAllUI, this, &DMainWidget::omUpdataAllUI);
    connect(dialog, &DSettingsDia::sigUpdateApp, this, &DMainWidget::onUpdateApp);
    connect(dialog, &DSettingsDia::sigChangAppTheme, this, &DMainWidget::onChangAppTheme);
    connect(dialog, &DSettingsDia::sigFirmwareUpgradeCheck, this, &DMainWidget::onFirmwareUpgradeCheck);
    showOverDialog(dialog);
}

void DMainWidget::onUpdateApp() { }

void DMainWidget::onFirmwareUpgradeCheck()
{
    if (collectUpgradeableDevices(1))
        return;
    if (auto* dialog = qobject_cast<DSettingsDia*>(sender()))
        dialog->showNoUpgradeableDeviceTip();
}

void DMainWidget::onHaveCheckUpgradeFirmwareNUC()
{
    // A keyboard waiting in its bootloader is offered whatever the version.
    if (DDataManager::getInstance()->appVersionChanged()
        || !DFirmwareCheck(m_upgradeEntryPoints).presentBootloaders().isEmpty())
        m_firmwareCheckTimer->start();
}

void DMainWidget::ontheHidIntoFirmwareUpgradeWait()
{
    collectUpgradeableDevices(0);
}

QRect DMainWidget::globalWindowRect() const
{
    return QRect(mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()));
}

void DMainWidget::updateEdgeCursor(int x, int y)
{
    if (m_leftPressed)
        return;
    setCursor(DFrameGeometry::cursorFor(DFrameGeometry::hitTest(globalWindowRect(), QPoint(x, y))));
}

bool DMainWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter && watched == m_ui->frame_Main)
        setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}

void DMainWidget::mousePressEvent(QMouseEvent* event)
{
    m_dragging = false;
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = true;
        const QPoint onDragArea = m_ui->frame_4->mapFromGlobal(event->globalPos());
        if (m_ui->frame_4->rect().contains(onDragArea)) {
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
            event->accept();
            m_dragging = true;
        }
    } else if (event->button() != Qt::RightButton) {
        QWidget::mousePressEvent(event);
    }
}

void DMainWidget::mouseMoveEvent(QMouseEvent* event)
{
    const bool fixedSize = isMaximized() || isFullScreen();
    if (!m_leftPressed) {
        m_resizeEdge = DFrameGeometry::hitTest(globalWindowRect(), event->globalPos());
        setCursor(DFrameGeometry::cursorFor(m_resizeEdge));
        return;
    }
    if (fixedSize)
        return;
    if (m_dragging) {
        move(event->globalPos() - m_dragOffset);
        event->accept();
        return;
    }
    setGeometry(DFrameGeometry::resized(globalWindowRect(), m_resizeEdge, event->globalPos(), minimumSize()));
    QWidget::mouseMoveEvent(event);
}

void DMainWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_leftPressed = false;
    m_dragging = false;
    if (m_resizeEdge != DFrameGeometry::None) {
        releaseMouse();
        setCursor(Qt::ArrowCursor);
        m_resizeEdge = DFrameGeometry::None;
    }
}

void DMainWidget::paintEvent(QPaintEvent* event)
{
    const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
    const QColor right = roles.color(DThemeRoles::DevicePanel);
    const QColor left = m_deviceListShown ? roles.color(DThemeRoles::DeviceListPanel) : right;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRect contents = contentsRect();
    painter.fillRect(QRect(0, 45, 231, contents.height()), left);
    painter.fillRect(QRect(231, 45, contents.width(), contents.height()), right);
    QWidget::paintEvent(event);

    // The start-up benchmark times the process up to the marker. The
    // children paint after this window in the same pass, and the pass ends
    // by handing the frame to the display: the marker waits for both, so
    // the time covers the whole first frame.
    if (!m_firstPaintDone) {
        m_firstPaintDone = true;
        if (qEnvironmentVariableIsSet("ORVANE_REPORT_EXPOSED")) {
            QTimer::singleShot(0, this, [] {
                std::printf("%s\n", kExposedMarker);
                std::fflush(stdout);
            });
        }
        QTimer::singleShot(0, this, &DMainWidget::finishStart);
    }
}

void DMainWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeListToggleButton();
}

void DMainWidget::closeEvent(QCloseEvent* event)
{
    // Closed by the window manager, or by a log-out: the last window going
    // ends the program, so it is a quit like the tray's. A log-out has
    // asked already (onCommitDataRequest).
    if (!m_quitConfirmed) {
        const bool stays
            = qApp->isSavingSession() ? runningWrite() != DQuitGuard::Write::None : !mayQuit(DQuitGuard::Request::User);
        if (stays) {
            event->ignore();
            return;
        }
    }
    m_devicePage->stopLightThreadsIfRunning();
    if (m_trayIcon)
        m_trayIcon->hide();
    event->accept();
}
