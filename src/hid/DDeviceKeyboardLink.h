#pragma once

#include "core/hidStructInfoAll.h"
#include "core/lightModeListInfo.h"
#include "hid/DKeyReportEcho.h"
#include "sdk/include/orvanesdk_xml.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

class DDeviceHidCmdSend;
class DStoreWriteThrottle;
class DTakenKeyLocks;
class MainHidInterFace;

// One present keyboard: its I/O thread and command builder, its serial
// number, the start-up chain of inquiries, and every input report of the
// keyboard, which it handles on the GUI thread. The device page creates one
// per keyboard it opens.
class DDeviceKeyboardLink : public QObject
{
    Q_OBJECT

public:
    static constexpr int kProfilePathSize = 256;

    explicit DDeviceKeyboardLink(QObject* parent = nullptr);
    // Closes the keyboard and lets its thread end.
    ~DDeviceKeyboardLink() override;

    void openDevice(int threadIndex, hidStructInfoAll info);
    MainHidInterFace* hidInterface() const { return m_hidInterface; }
    bool isReady() const { return m_linkReady; }
    // Its I/O thread found the keyboard gone.
    bool isLost() const;
    QString currentSN() const { return m_strCurrentSN; }

    void setProfileIndex(int index) { m_linkProfileIndex = index; }
    void setProfilePath(const char* path);
    int profileIndex() const { return m_linkProfileIndex; }
    const char* profilePath() const { return m_linkProfilePath; }
    // Where the keyboard's own settings (sleep times, Win Lock keys) are
    // kept: while another key layer's file is in use, a profile of the
    // default layer's file. Empty: the profile above.
    void setKeyboardSettingsProfile(const QByteArray& path, int index);
    // The Win Lock keys the keyboard took, shared with the page that sends
    // them; without it the filter reads what the profile holds.
    void setTakenLocks(std::shared_ptr<const DTakenKeyLocks> locks);
    void setLightInfoSaved(bool saved) { m_lightInfoSaved = saved; }
    bool lightInfoSaved() const { return m_lightInfoSaved; }

    void resetKeyboard();
    // Asks the keyboard for its sleep times; they are kept where the profile
    // current now keeps them, whatever is current when the answer comes.
    void checkSleepTime();
    void setSleepTime(int lightSleep, int keyboardSleep, int prohibitSleep);

    void setDongleStatusEnabled(bool enabled) { m_dongleStatusEnabled = enabled; }
    void inquireLightConfig();
    void saveLightInfoToProfile(int part);

    lightModeListInfo keyboardModes() const { return m_keyboardModes; }
    // The mode a keyboard-mode model last reported; -1 before its first
    // report and on other models.
    int keyboardMode() const { return m_lastKeyboardMode; }
    lightModeListInfo sideModes() const { return m_sideModes; }
    QList<QPair<int, int>> customizableKeys() const { return m_customizableKeys; }
    // Column to row bits of the keys the last all-keys calibration answer
    // named.
    QMap<int, int> allKeysCalibrationMap() const { return m_calibrationMap; }
    // This keyboard's magnetic-switch settings as it answered the start-up
    // queries (0 until it has), and as the user set them since.
    struct MagneticSettings
    {
        int travelLevels = 0; // the travel level value of magnetic answer 4
        int antiShake = 0;
        int rateOfReturn = 0;
    };
    MagneticSettings magneticSettings() const { return m_magneticSettings; }
    void keepAntiShake(int value) { m_magneticSettings.antiShake = value; }
    void keepRateOfReturn(int value) { m_magneticSettings.rateOfReturn = value; }
    // Whether the keyboard last said it never sleeps (1) or not (0); 0 until
    // it has said.
    int prohibitSleep() const { return m_prohibitSleep; }
    void keepProhibitSleep(int prohibit) { m_prohibitSleep = prohibit; }
    DKeyReportEcho::KeyReport echoReport() const { return m_keyEcho.echoReport(); }
    // Whether its answers about keys (their travel, live travel and
    // calibration) go to the pages: only while they show this keyboard,
    // as they show one keyboard at a time.
    void setKeyAnswersShown(bool shown) { m_keyAnswersShown = shown; }

    // The press/release hook of the key-report echo.
    void onKeyPressOrRelease(int reportType, int reserved, int usage, int pressed);

signals:
    // isReady() turned true: the side-light effect list came.
    void sigLinkReady();
    void sigSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode, int is24GValid,
                                             QString strCurrentSN);
    void sigDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void sigRuningOnboardDownloadStatus(int statusNun);
    void sigTheKeyboardModeChanged(int mode);
    void sigSleepTimeSetSuccessful();
    void sigRuningOnboard0x18Cmd();
    void sigRuningOnboard0x19Cmd();
    void sigQN9080Recv0x0bCmd(int recvNum);
    void sigWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void sigLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void sigCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    void sigCustomEventChangProfile(int changeProfileIndex);
    // The keyboard reported a setting this link keeps for the page:
    // magneticSettings() or prohibitSleep() changed.
    void sigKeyboardSettingsChanged();
    // The keyboard went without a device notice: its I/O thread found it
    // gone. The link stays until it is ended.
    void sigKeyboardLost();

public slots:
    void onHidSNDataArrived(unsigned char* data, QString strHidName);
    void onHidDataArrived(unsigned char* data, int length, int threadIndex);

private:
    void dispatch(const uchar* report);
    void handleState(const uchar* report);
    void handleEffectList(const uchar* report);
    void handleLightConfig(const uchar* report);
    bool isOfferedLight(const colorInfoData& info) const;
    void storeLight(int part, const colorInfoData& info, const QByteArray& path, int profileIndex);
    void handleCustomLightSlot(const uchar* report);
    void handleCustomizableKeys(const uchar* report);
    void handleSleepTimes(const uchar* report);
    void handleTextReport(const uchar* report);
    void handleMagneticAnswer(const uchar* report);
    void handleKeyReport(const uchar* report);
    void runPcKeyFunction(const uchar* report);
    bool isMagneticModel() const;
    bool hasKeyboardModes() const;
    std::pair<QByteArray, int> keyboardSettingsProfile() const;

    hidStructInfoAll m_hidInfo;
    QString m_strCurrentHidName;
    MainHidInterFace* m_hidInterface = nullptr;
    DDeviceHidCmdSend* m_cmdSend = nullptr;
    char m_linkProfilePath[kProfilePathSize] = {};
    int m_linkProfileIndex = 1;
    std::pair<QByteArray, int> m_keyboardSettingsPlace;
    std::shared_ptr<const DTakenKeyLocks> m_takenLocks;
    // The profile the sleep times asked for belong to, until they come.
    std::optional<std::pair<QByteArray, int>> m_sleepTimesProfile;
    bool m_linkReady = false;
    QString m_strCurrentSN;
    bool m_lockArmed = false;
    DKeyReportEcho m_keyEcho;
    lightModeListInfo m_keyboardModes;
    bool m_keyboardConfigValid = false;
    lightModeListInfo m_sideModes;
    bool m_sideConfigValid = false;
    QMap<int, int> m_customizableColumns;
    QList<QPair<int, int>> m_customizableKeys;
    colorInfoData m_keyboardConfig{};
    colorInfoData m_sideConfig{};
    bool m_notifyLightChanges = false;
    int m_last24GValid = -1;
    bool m_dongleStatusEnabled = false;
    int m_lastKeyboardMode = -1;
    bool m_lightInfoSaved = false;
    QMap<int, int> m_calibrationMap;
    MagneticSettings m_magneticSettings;
    int m_prohibitSleep = 0;
    bool m_closing = false;
    bool m_keyAnswersShown = true;
    // Keyboard light (0), side light (1), sleep times, custom slot shown.
    static constexpr int kSleepSave = 2;
    static constexpr int kCustomSlotSave = 3;
    DStoreWriteThrottle* m_saveThrottles[4] = {};
};
