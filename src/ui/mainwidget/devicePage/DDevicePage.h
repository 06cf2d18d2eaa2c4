#pragma once

#include "core/DKeyGrid.h"
#include "core/hidStructInfoAll.h"
#include "devices/DDeviceListLoader.h"
#include "profiles/DProfileOperations.h"
#include "profiles/DStaleMacroCopies.h"
#include "sdk/include/orvanesdk_xml.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class ArrowWidget;
class dragShowArea;
class CbNotice;
class DCustomKeysPage;
class DElidedComboItems;
class DDeviceKeyboardLink;
class DDeviceListItem;
class DKeyBitmap;
class DLightsConfigPage;
class DOnboardDownload;
class DPendingAnswer;
class DPerformancePage;
class DTakenKeyLocks;
class DShownTimer;
class DReportFrame;
class DTriggerSettingPage;
class MainHidInterFace;
class QButtonGroup;
class hidDeviceJoinFrame;
class keyboardButCustom;
class QTimer;
class QVBoxLayout;
class lightDealMain;

namespace Ui {
class DDevicePage;
class DKeyboardPanel;
} // namespace Ui

// The main working area: the device list on the left, and the selected
// keyboard with the configuration pages it hosts on the right. It keeps
// the records, rows and links of every keyboard it knows.
class DDevicePage : public QWidget
{
    Q_OBJECT

public:
    // Links get this long each to answer before the list goes on.
    static constexpr int kLinkReadyWaitMs = 1300;
    static constexpr int kLoadListDelayMs = 200;
    // How long a sleep-time report gets to be acknowledged.
    static constexpr int kSleepTimeAckWaitMs = 1400;
    // How long a single-key calibration the keyboard took gets for its first
    // word; then it is told failed. Once the keyboard said it runs, it is
    // measuring and takes the time it takes: there is no bound on that.
    static constexpr int kKeyCalibrationAnswerWaitMs = 5000;
    // The list's scroll bar takes the theme this long after the rest.

    explicit DDevicePage(QWidget* parent = nullptr);
    ~DDevicePage() override;

    void retranslate();
    void setTheme();
    void stopLightThreadsIfRunning();
    void setDeviceListVisible(bool visible);
    // Copies, for the firmware upgrade, which works on every keyboard present.
    QMap<QString, DDeviceKeyboardLink*> deviceLinkMap() const { return m_deviceLinkMap; }
    QMap<QString, hidStructInfoAll> deviceInfoMap() const { return m_deviceInfoMap; }
    // From Write to keyboard until its outcome is known.
    bool isWritingKeyboard() const;
    void showToolButtonTip(unsigned index);
    // Hands the current profile to the hosted pages and the selected
    // keyboard's link.
    void setCurrentProfile(int index, const char* path);
    int profileIndex() const { return m_profileIndex; }
    const char* profilePath() const { return m_profilePath; }
    QPoint tipShowPoint() const;

    // How long a selected keyboard's link gets to learn its serial number
    // before its profiles wait for it.
    static constexpr int kLinkSerialWaitMs = 1500;
    int currentLayer() const { return m_currentLayer; }

signals:
    void sigShowMacroPage();
    void sigShowSeniorKeysPage();
    void sigReturnHidLikeName(QString productName, QString likeName);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHaveCheckUpgradeFirmwareNUC();
    void sigIntoOrRemoveHidOver();
    // A keyboard came, went, or went on or off line behind its receiver.
    void sigDeviceListChanged();

public slots:
    void onLoadDeviceList();
    // Hot plug: 11 a keyboard arrived, 12 one went; the page enumerates
    // again and brings its list to the keyboards present. Any other value
    // only puts the rows in order. The path text is not used.
    void onHidDeviceChanged(int changeType, QString hidPath);
    void onHidItemMouseClicked(hidStructInfoAll hidStuInfo);
    void onUpdateDeviceListShow();
    // The macro editor closed: the key page's hook goes back to what the
    // keyboard's light effect needs, and the key marks follow bindings the
    // editor removed with a macro.
    void onMacroPageClose();
    // A change the store took in the background could not be written: the
    // profile list goes back to what the keyboard's files hold, so a profile
    // that never reached the disk is not offered (nor kept as current).
    void onStoreWriteFailed();

    // Page and link signals. Those that count towards a running wait only
    // count when they come from the selected keyboard.
    void onEveryPageBackTip(QString strTip);
    void onRuningOnboard0x19Cmd();
    void onRuningOnboard0x18Cmd();
    void onRuningOnboardDownloadStatus(int statusNum);
    void onSleepTimeSetSuccessful();
    void onCustomEventChangProfile(int changeProfileIndex);
    void onQN9080Recv0x0bCmd(int recvNum);
    void onSendChargingStatusAndElectricity(int chargingStatus, int electricity, int keyboardMode, int is24GValid,
                                            QString strCurrentSN);
    void onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void onLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    void onTheKeyboardModeChanged(int mode);
    void onKeyboardSettingsChanged();
    // A link's keyboard went without a device notice.
    void onKeyboardLost();

    void onDefaultLayerAndFnLayerSwitch(int pageIndex);
    void onTheKeyboardIntoDownloading();
    // The download ended: the animation stops and the toast says how.
    void onOnboardDownloadFinished();
    void onAutoIntoCustomKeysPage();
    void onInteractLightsPointXY(int indexX, int indexY);
    void onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData info);
    void onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData info);
    void onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData info);
    void onCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName);
    void onLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData info);
    void onResetoreCurrentProfile();
    void onLightAndKeyboardSleepTime(int lightSleep, int keyboardSleep, int prohibitSleep);
    void onLockWinKeyAbout(int winKey, int shiftTab, int altTab, int altF4);
    void onMagnetsKeysApplyConfig(int selectMode, int strengthLeft, int strengthRight, int quickTriggerLeft,
                                  int quickTriggerRight);
    void onMagnetsKeyboardDefaultSensitivity();
    void onKeyAntiShakeCurrentNum(int value);
    void onKeyRateOfReturnCurrentNum(int value);
    void onCalibrationMode(int selMode);
    void onKeyCalibrationStartRuning();
    void onAllKeysCalibrationMode(int selMode);

    void onLickActivited(QString link);
    void onCurIndexChangedMainPage(int index);
    void onTimerChangingBatteryNum();
    void onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void onQueryDynamicDisplaySensitivityNum(int indexX, int indexY);
    void onTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY);
    void onTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus);
    void onMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus);

    void onProfileCreate();
    void onProfileDelete();
    void onProfileExport();
    void onProfileImport();
    void onProfileModifyName();
    void onCloseMenuWidow();
    void onProfileOperateClicked();
    void onProfileNameSaveClicked();
    void onProfileNameCancelClicked();
    void onProfileListChosen(QString text);
    void onResetClicked();

    // The picture's selection overlay.
    void onDragArea_SelectKeys(int startX, int startY, int endX, int endY);
    void onDragShowAreaMouseMovePoint(int moveX, int moveY);
    void onDragAreaMousePressOrRelease(bool isMousePress);
    void onDragAreaMoveOneKey(bool isSelectedOneKey);
    void onTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY);
    void onMacroDialogClicked();
    void onSeniorKeyClicked();
    void onZoomInClicked();
    void onZoomOutClicked();
    void onColorTestModeClicked();

private slots:
    // Builds the hosted pages unless they are there.
    void buildHostedPages();
    // Builds one hosted page more and asks for the next turn, so that no
    // turn of the window holds them all.
    void buildNextHostedPage();
    // The toast of the lighting page about the music effect hearing nothing,
    // taken back once it hears the sound or is left.
    void onMusicSoundMissing(bool missing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How often ending the removed links is tried again while a wait runs.
    static constexpr int kRemovedLinkRetryMs = 200;
    void endRemovedLinks();
    // The pages of the configuration stack, by the id of the tool button
    // that shows each (also what the picture is told the current page is).
    enum MainPage {
        NoMainPage = -1,
        KeysPage = 0,
        LightsPage = 1,
        PerformancePage = 2,
        TriggerPage = 4,
    };

    // The hosted pages, built on first use (see the constructor).
    DCustomKeysPage* customKeysPage();
    DLightsConfigPage* lightsConfigPage();
    DPerformancePage* performancePage();
    DTriggerSettingPage* triggerSettingPage();
    // Each makes its page unless it is there; true when it made it.
    bool createCustomKeysPage();
    bool createLightsConfigPage();
    bool createPerformancePage();
    bool createTriggerSettingPage();
    void themeHostedPages();
    Ui::DKeyboardPanel* panel();
    void buildPanel();
    void themePanel();
    void applyThemeFonts();
    bool m_hostedPagesReady = false;
    // Opens a keyboard's link; then() runs once the link is ready or its
    // time to get ready is up.
    void openDeviceLink(hidStructInfoAll info, const std::function<void()>& then);
    // The same for each record in turn.
    void openDeviceLinks(QList<hidStructInfoAll> records, const std::function<void()>& then);
    void finishDeviceListLoad(const DDeviceListLoader::Result& list);
    // A hot-plug refresh: each round brings one change, until the list
    // matches the keyboards present.
    struct HotPlugRefresh
    {
        int rounds = 0;
        int maxRounds = -1;
        bool changed = false;
        bool removed = false;
    };
    void nextHotPlugRound(HotPlugRefresh refresh);
    void finishHotPlugRefresh(const HotPlugRefresh& refresh);
    void addArrivedDevice(hidStructInfoAll info, int presentCount, const std::function<void()>& then);
    void removeGoneDevice(const QString& path);
    void reorderDeviceRows(bool afterRemoval);
    // Empties the list's layout (the rows themselves stay) and sets its spacing.
    void resetDeviceListLayout();
    DDeviceListItem* addDeviceRow();
    bool hasSelectedKeyboard() const;
    // The "device not connected" page, and no keyboard's name in the title.
    void showNoDevicePage();
    // How a running key calibration ends with its keyboard: one pulled out
    // or gone offline left its keys uncalibrated (the run failed); one the
    // user turned away from by choosing another was only stopped.
    enum class CalibrationEnd { KeyboardGone, OtherChosen };
    // Forgets the selected keyboard's row, link and I/O thread, with the
    // picture's colours and the lighting engine stopped.
    void dropSelection(CalibrationEnd calibrationEnd);
    // The same for a keyboard that is gone or unusable: the key hook and the
    // lighting pages let go of it too.
    void releaseSelectedKeyboard();
    // After the selected keyboard left: the first other one that can be
    // used, or the no-device page.
    void selectAnotherKeyboard();
    bool isReturningKeyboard(const hidStructInfoAll& info) const;
    void loadSelectedDevice(hidStructInfoAll info);
    // The load once the link answered: picture, controls, profiles, lighting.
    void buildSelectedDevice(hidStructInfoAll info);
    // then() runs when no keyboard load is on its way: at once, or when the
    // running one is over.
    void afterSelectionLoad(const std::function<void()>& then);
    // A load that will not be built ends; what waited for it goes on.
    void endSelectedDeviceLoad();
    // Profiles of the selected keyboard: its file set, the current layer
    // file and profile.
    void openProfileFileSet(hidStructInfoAll record);
    void loadCurrentProfile();
    void refreshProfileList();
    // Leaves the naming field unsaved: a name typed for one profile must not
    // go to whichever profile is current when it is saved.
    void closeProfileNaming();
    void refreshKeyMarks();
    // False when the selected scheme could not be stored.
    bool saveCurrentCustomLight();
    // The lighting engine's life with the loaded keyboard.
    void startLighting();
    void stopLighting();
    void setCompanyLinkText();
    QWidget* themeTarget(const QString& objectName) const;
    void showTip(const QString& text);
    // The link that sent the signal being handled, when it is the selected one.
    bool senderIsCurrentLink() const;
    // The path of the keyboard the page shows and talks to; empty for none.
    QString shownKeyboardPath() const;
    // Its name, as results about it name it.
    QString shownKeyboardName() const;
    // The trigger and performance pages read the selected keyboard's
    // magnetic-switch settings and prohibit-sleep state from the data
    // manager; another keyboard's never reach it.
    void publishKeyboardSettings();
    // Only the selected keyboard's answers about keys reach the pages.
    void showKeyAnswersOfTheCurrentLink();
    // Publishes them and shows them on the page shown, which may have been
    // filled before they came or show a value the keyboard did not take.
    void showKeyboardSettings();
    int toolButtonIndex(QObject* watched) const;
    DProfileLightDefaults lightDefaults() const;
    DProfileOperations profileOperations() const;
    void showProfileResult(DProfileOperations::Result result);
    // Tells the user about profile files the store had to set aside.
    void showRecoveryNotes();
    // A message about the keyboard's files, shown whole until closed.
    void showStoreMessage(const QString& text);
    // Which profile files still hold a macro's earlier copy, over the
    // window `over`.
    void tellStaleMacroCopies(QWidget* over, const QStringList& stale);
    // Opens the profile set once the selected keyboard's link has its
    // serial number, after a load that had to go on without it.
    void retryPendingProfileLoad();
    void zoomPicture(bool zoomIn);

    // Magnetic-switch requests go to the selected keyboard only.
    enum class MagneticSend { NoKeyboard, Refused, Queued };
    MagneticSend queueMagneticReport(const DReportFrame& report);
    MagneticSend queueMagneticReport(MainHidInterFace* keyboard, const DReportFrame& report);
    // A setting for the shown keyboard, followed to its write: "Operate
    // successful" once the keyboard took it, "Operate failed" when the queue
    // refused it, its write failed, the keyboard went or the time was up.
    // then() learns which, before the user is told.
    void sendMagneticSetting(const DReportFrame& report, const std::function<void(bool taken)>& then = {});
    // Anti-shake or rate of return: the same, and the keyboard's link keeps
    // the value the keyboard took.
    void sendKeptMagneticValue(const DReportFrame& report, void (DDeviceKeyboardLink::*keep)(int), int value);
    DKeyBitmap selectedKeyBitmap() const;
    // The overlay's band and hover reach the picture on the trigger page and
    // while the lighting page paints custom colours.
    bool isDragSelectionOn() const;
    // The trigger page's picture: the overlay above the caps, keys selected
    // by band or click, no light colours.
    void enterTriggerSelectionState();
    // The caps take the clicks; during all-keys calibration they cannot be
    // selected.
    void enterCalibrationState(bool allKeys);
    void setCalibrationDisplay(bool on);
    // A single-key run starts or ends: while it runs, the key it measures
    // stays the picked one on the picture.
    void setKeyCalibrationRunning(bool running);
    void setAllKeysCalibratedCapsMarked(bool marked);
    // Calibration belongs to the selected keyboard: when it goes, nothing
    // of it may stay behind (the page would refuse to be left).
    void resetCalibration(CalibrationEnd end);
    // An all-keys run is over: nothing of it stays on the picture or the
    // trigger page, and keys can be selected again.
    void endAllKeysRun();
    // A single-key run heard nothing in time: it is told failed, and the
    // page can be left again.
    void onKeyCalibrationSilent();
    // Clears the picture's selection and lets keys be selected and dragged
    // over for custom painting, or not; the trigger page keeps its own.
    void restartCustomPainting(bool enabled);
    // Whoever took the key hook over (capture, macro recording) is done:
    // the key-press effect in use gets its key presses again.
    void restoreKeyPressHook();
    void setColorDisplay(bool on);
    // A sleep-time choice and the keyboard it was made for: the keyboard's
    // answer belongs to that keyboard and its profile, whichever is shown
    // by the time it comes.
    struct SleepTimes
    {
        QPointer<DDeviceKeyboardLink> link;
        int lightSleep;
        int keyboardSleep;
        int prohibitSleep;
        QByteArray profilePath;
        int profileIndex;
        QString keyboardPath;
        QString keyboardName;
    };
    void sendSleepTimes(const SleepTimes& times);
    // A magnetic-switch keyboard's reset, once it took its default travel.
    void resetAfterPause();
    void finishSleepTimes(const SleepTimes& times, bool acked);

    Ui::DDevicePage* m_ui = nullptr;
    // The selected keyboard's half of the page: picture, page buttons,
    // profile row and the hosted pages. With no keyboard it is never shown,
    // so it is made by whatever needs it first, usually the first keyboard:
    // made with the window, its widgets took a fifth of the program's start.
    Ui::DKeyboardPanel* m_panel = nullptr;
    QString m_desktopPath;
    CbNotice* m_toast = nullptr;
    int m_currentPageIndex = NoMainPage;
    int m_currentKeyboardEffect = -1;
    bool m_colorTestMode = false;
    QString m_companyLink = QStringLiteral("https://orvane.example/");
    QVBoxLayout* m_deviceListLayout = nullptr;
    DCustomKeysPage* m_customKeysPage = nullptr;
    DLightsConfigPage* m_lightsConfigPage = nullptr;
    DPerformancePage* m_performancePage = nullptr;
    DTriggerSettingPage* m_triggerSettingPage = nullptr;
    bool m_refreshingDevices = false;
    // A notice came while the list was being loaded or refreshed.
    bool m_refreshPending = false;
    // The same, since the running refresh last counted its rounds.
    bool m_noticesSinceRoundsCounted = false;
    bool m_selectingDevice = false;
    lightDealMain* m_lightDeal = nullptr;
    ArrowWidget* m_toolTipBubble = nullptr;
    // The profile list's items: a long name is shown cut, found by its index.
    DElidedComboItems* m_profileItems = nullptr;
    QButtonGroup* m_mainButtonGroup = nullptr;
    hidDeviceJoinFrame* m_keyboardPicture = nullptr;
    dragShowArea* m_dragShowArea = nullptr;
    char m_profilePath[256] = {};
    int m_profileIndex = 1;
    hidStructInfoAll m_currentDeviceInfo;
    QString m_profileFolder;
    // Profile files whose copy of an edited macro is still the earlier one.
    DStaleMacroCopies m_staleMacroCopies;
    int m_currentLayer = 0;
    QString m_currentSN;
    // The selected keyboard left for its bootloader: when a keyboard of its
    // model and connection comes back, it is selected again.
    QString m_returningModel;
    int m_returningIs24G = -1;
    // The tab it was shown on then; it comes back on that tab, not on the
    // key tab a keyboard's load shows otherwise.
    int m_returningPageIndex = NoMainPage;
    // The tab the profile load in progress shows.
    int m_pageOnProfileLoad = NoMainPage;
    bool m_profileLoadPending = false;
    QTimer* m_profileRetryTimer = nullptr;
    bool m_firstLoad = true;
    QWidget* m_pictureContainer = nullptr;
    float m_pictureScale = 1.0f;
    // The keyboard slot of the custom scheme the lighting page last showed.
    int m_customLightIndex = -1;
    DKeyGrid::Of<keyboardButCustom*> m_keyCapGrid{};
    // The key chosen for single-key calibration; -1 while none is.
    int m_calibrationKeyRow = -1;
    int m_calibrationKeyColumn = -1;
    // Calibrations this page started and whose outcome it waits for.
    bool m_keyCalibrationRunning = false;
    bool m_allKeysCalibrationRunning = false;
    // The single-key run whose outcome is still to come. The keyboard has
    // no way to stop measuring one key, so it answers even after the page
    // told the run failed or the mode was switched off; that answer is
    // shown while the trigger page stays open with this keyboard.
    bool m_keyCalibrationOutcomeAwaited = false;
    QTimer* m_keyCalibrationWait = nullptr;
    // The caps the last all-keys answer reported calibrated.
    QList<keyboardButCustom*> m_allKeysCalibratedCaps;

    QMap<QString, hidStructInfoAll> m_deviceInfoMap;
    QMap<QString, int> m_receiverStateMap;
    QMap<QString, DDeviceListItem*> m_deviceRowMap;
    QMap<QString, DDeviceKeyboardLink*> m_deviceLinkMap;
    // Links of keyboards that were pulled out: never used again, kept only
    // until no caller that may still hold one is on the stack.
    QList<DDeviceKeyboardLink*> m_removedLinks;
    DDeviceListItem* m_selectedRow = nullptr;
    DDeviceKeyboardLink* m_currentLink = nullptr;
    MainHidInterFace* m_currentHidInterface = nullptr;
    // The Win Lock keys each keyboard took, which the performance page
    // shows and the links filter by; kept past a keyboard's link.
    std::shared_ptr<DTakenKeyLocks> m_takenLocks;
    // The keyboard the trigger page shows its travel for while it is shown.
    QPointer<MainHidInterFace> m_travelDisplayKeyboard;
    int m_linkCounter = 0;

    DOnboardDownload* m_onboardDownload = nullptr;
    bool m_sleepTimeAcked = false;
    // The sleep-time report waiting for its acknowledgement, and the newest
    // choice made meanwhile.
    DPendingAnswer* m_sleepTimeAnswer = nullptr;
    // A new link's start-up answers, and the selected keyboard's link
    // before its load; what waits for the load to end.
    DPendingAnswer* m_linkOpenWait = nullptr;
    DPendingAnswer* m_loadWait = nullptr;
    QList<std::function<void()>> m_afterLoad;
    std::optional<SleepTimes> m_queuedSleepTimes;
    // Key-lock reports sent whose outcome has not come yet.
    int m_lockWritesPending = 0;
    QTimer* m_resetPause = nullptr;
    QPointer<DDeviceKeyboardLink> m_resetLink;
    DShownTimer* m_batteryTimer = nullptr;
    int m_batteryStep = 0;
};
