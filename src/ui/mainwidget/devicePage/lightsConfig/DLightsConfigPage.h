#pragma once

#include "core/DLightEffects.h"
#include "core/lightModeListInfo.h"
#include "hid/DLightWriteTrail.h"
#include "profiles/DCustomLightSchemeList.h"
#include "profiles/DProfileSelection.h"
#include "sdk/include/orvanesdk_xml.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <map>
#include <optional>

class ArrowWidget;
class DReportFrame;
class DToolTipExplain;
class MainHidInterFace;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class SVColorArea;
class sliderCustomWidget;
class DCustomLightListItem;
class QVBoxLayout;

namespace Ui {
class DLightsConfigPage;
}

// The lighting page hosted by the device page: the keys' or the side light's
// effect with its brightness, speed, direction and colours, each change kept
// in the profile, announced to the device page and sent to the keyboard, and
// the custom light schemes with the keyboard slot they go into.
class DLightsConfigPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCustomEffect = DLightEffects::kCustom;
    static constexpr int kPauseBeforeClosingEffectMs = 5;

    explicit DLightsConfigPage(QWidget* parent = nullptr);
    ~DLightsConfigPage() override;

    void retranslate();
    void setTheme();
    void setHidInterface(MainHidInterFace* hidInterface) { m_hidInterface = hidInterface; }
    void setProfileIndex(int index) { m_profile.setIndex(index); }
    void setProfilePath(const char* path) { m_profile.setPath(path); }

    MainHidInterFace* hidInterface() const { return m_hidInterface; }
    void setLightCapability(lightCapabilityInfo keyboard, lightCapabilityInfo side);
    lightCapabilityInfo keyboardCapability() const { return m_keyboardModes; }
    lightCapabilityInfo sideCapability() const { return m_sideModes; }

    // Takes up the keyboard and side effects the profile has in use, as if
    // they had been chosen, and sends them to the keyboard.
    void loadProfileLightType();
    // The keyboard changed its light itself: show the stored setting of that part.
    void applyDeviceLightChange(int part, int effect);
    // The keyboard switched to the custom scheme in its slot customIndex.
    void applyDeviceCustomLightChange(int part, int effect, int customIndex);
    int loadCount() const { return m_loadCount; }
    int profileIndex() const { return m_profile.index(); }
    const char* profilePath() const { return m_profile.path(); }
    int keyboardEffect() const { return m_keyboardEffect; }
    int sideEffect() const { return m_sideEffect; }

    // The selected scheme's number; -1, which names no scheme, while none is
    // selected, so painted keys are not stored under a scheme nobody chose.
    int currentCustomLightIndex() const;
    int usingCustomIndex() const { return m_usingCustomIndex; }
    const DCustomLightSchemeList& customLightSchemes() const { return m_customSchemes; }
    void loadCustomLightList();
    // What a scheme row does when it is clicked, and when its "Using" box is checked.
    void selectCustomLight(int row);
    void setCustomLightUsing(int row, bool isUsing);
    // Uploads the picture's key colours again into the slot in use, if any;
    // false when the keyboard's queue refused it.
    bool resendCustomLight();
    // The toast for a light setting not stored or not sent.
    void tellFailure();
    // False when the keyboard's queue refused a report of the upload.
    bool uploadCustomLightForItem(QString index, int slot);
    bool uploadCustomLightColors(int slot);

    void sendKeyboardLightReport(colorInfoData info);
    void sendSideLightReport(colorInfoData info);

    void refreshPresetSwatches();
    QColor presetColour(int n) const;
    void showEffectTip(int tipId);

signals:
    void sigCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName);
    void sigLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData info);
    void sigLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData info);
    void sigSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData info);
    void sigSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData info);
    void sigSomeMessageTip_LightsConfigPage(QString strTip);
    // Profile files the store found damaged and set aside, to be explained.
    void sigStoreNotes_LightsConfigPage(QString notes);

public slots:
    void onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void onModifyCustomLightItemNameIsEmpty();
    void onModifyCustomLightItemNameSuccess();
    void onModifyCustomLightItemNameFailed();
    void onCustomLightUsingStatus(bool isUsing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onInstallEventFilterOpen();
    void onBackCurrentPositionNum_Brightness(int currPositionIndex);
    void onBackCurrentPositionNum_Speed(int currPositionIndex);
    void onGetRGB(int r, int g, int b);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onColorItemSelcSignal(QColor color);
    // The user's choice of an effect, followed to the keyboard's answer.
    void onCurIndexChanged_KB_LightMode(int indexSel);
    void onCurIndexChanged_Side_LightMode(int indexSel);
    void onCurIndexChanged_LightTopOrBottomColor(int selIndex);
    void onCurIndexChanged_LedDirection(int selIndex);
    void on_lineEdit_R_textChanged(QString text);
    void on_lineEdit_G_textChanged(QString text);
    void on_lineEdit_B_textChanged(QString text);
    void on_toolButton_LightSelectTypeChanged_clicked();
    void on_checkBox_FullColorMode_clicked();

private:
    enum ChangeCode {
        FromKeyboard = -1,
        ColourChange = 0,
        FullColourChange = 1,
        BrightnessChange = 2,
        SpeedChange = 3,
        DirectionChange = 4
    };

    void setTexts();
    // Shows the keyboard part (true) or the side part with the effect the
    // profile has in use for it; false when the side was asked for on a
    // keyboard without side light.
    bool switchPart(bool toKeyboard);
    // Hands the profile's side effect to the picture and the keyboard.
    void takeUpSideEffect();
    // An effect taken up: `followed` when the user chose it, so that a
    // keyboard refusing it puts the one before back.
    void takeKeyboardEffect(int indexSel, bool followed);
    void showControls(int part, int effect);
    void showEffectName();
    QString shownEffectName(int part, const QString& name) const;
    void loadLightSettings(int part);
    void loadLightSettings(int part, int effect);
    // An effect's setting from the profile into m_colorInfo (a default one
    // stored for an effect that has none); false for no effect.
    bool readLightSettings(int part, int effect);
    // Shows m_colorInfo on the controls and stores the effect as in use.
    void showLightSettings(int part, int effect);
    void commitLightChange(int changeCode);
    // What the profile holds of `part` as shown on the keyboard, read before
    // a change of it is stored; only when a followed report needs it.
    std::optional<colorInfoData> heldBeforeChange(int part) const;
    DLightWriteTrail::Place place() const;
    // Sends a light setting and follows it to the keyboard's answer; false,
    // with the failure line written, when the report was not queued.
    bool sendFollowedLight(const colorInfoData& record, const std::optional<colorInfoData>& held);
    // `keyboardThere` is false while the keyboard's I/O thread is deleted.
    void settleLightWrite(MainHidInterFace* hid, quint64 write, bool taken, bool keyboardThere);
    // Shows again a part the profile was put back for.
    void showPutBack(int part);
    // The custom schemes and the keys' colours of a part put back on Custom.
    void showPutBackSchemes();
    // Profile files the store found damaged on the way, to be explained.
    void passStoreNotes();
    // The colour shown in the fields, the sample and the checked colour button,
    // which becomes that button's pending colour.
    void showEditedColour(const QColor& colour);
    void showColourFields(const QColor& colour);
    bool isTopColourChecked() const;
    void typedChannel(QLineEdit* field, int channel, const QString& text);
    void applyStepperColours();
    void styleLabels();
    void announceScheme(const DCustomLightSchemeList::Selection& selection);
    void rebuildCustomRows();
    DCustomLightListItem* makeCustomRow();
    // Rows for the profile's schemes, made while the list is hidden.
    void prepareCustomRows();
    // The rows show the list's statuses, slots and selection.
    void showCustomRowStates();
    int senderRow() const;
    bool sendCustomLightPacket(int slot, int packetNumber, const QByteArray& colourBytes);
    // The effect report that ends an upload, after its pause.
    void sendClosingEffect();
    // False, with the failure line written, when the report was not queued.
    bool queueReport(const DReportFrame& report, const char* failureLine);
    QByteArray profileIndexText() const;
    int effectInUse(int part) const;

    Ui::DLightsConfigPage* m_ui;
    DProfileSelection m_profile;
    MainHidInterFace* m_hidInterface = nullptr;
    lightCapabilityInfo m_keyboardModes;
    lightCapabilityInfo m_sideModes;
    colorInfoData m_colorInfo{};
    int m_keyboardEffect = -1;
    int m_sideEffect = -1;
    bool m_keyboardShown = true;
    QColor m_currentColour{0, 0, 0};
    // Top red, green, blue, bottom red, green, blue picked but not yet committed.
    std::array<int, 6> m_pendingColors{};
    bool m_colorAreaPressed = false;
    // What each RGB field last showed or accepted; a refused entry goes back to it.
    std::array<int, 3> m_fieldValues{};
    QStringList m_presetColors;
    SVColorArea* m_colorArea = nullptr;
    sliderCustomWidget* m_brightnessSlider = nullptr;
    sliderCustomWidget* m_speedSlider = nullptr;
    QButtonGroup* m_keyboardGroup = nullptr;
    QButtonGroup* m_sideGroup = nullptr;
    QButtonGroup* m_colourChoiceGroup = nullptr;
    QButtonGroup* m_directionGroup = nullptr;
    // One bubble, made at the first hover and reused.
    ArrowWidget* m_tipBubble = nullptr;
    DToolTipExplain* m_tipText = nullptr;
    QLabel* m_customHint = nullptr;
    DCustomLightSchemeList m_customSchemes;
    QVBoxLayout* m_rowsLayout = nullptr;
    QList<DCustomLightListItem*> m_customRows;
    // Made ahead and not yet in the list.
    QList<DCustomLightListItem*> m_spareRows;
    int m_usingCustomIndex = DCustomLightSchemeList::kNoSlot;
    // Choosing Custom by hand starts on slot 0; a keyboard report keeps its own.
    bool m_resetSlotOnCustom = true;
    int m_loadCount = 0;
    // The pause between an upload's colour packets and its effect report;
    // slots whose upload waits for it to end, and where it goes.
    QTimer* m_closingPause = nullptr;
    QList<int> m_waitingUploads;
    QPointer<MainHidInterFace> m_closingTarget;
    bool m_uploadQueued = false;
    // Per keyboard, by its I/O thread: a keyboard switched away from still
    // answers the light reports it got.
    std::map<MainHidInterFace*, DLightWriteTrail> m_lightTrails;
    quint64 m_lastLightWrite = 0;
};
