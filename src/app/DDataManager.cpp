/*
 * Holds the program's shared state in one instance made on first use: the user settings, the
 * loaded theme colours and fonts, four fixed-size path buffers and the current key. It also relays
 * hook, sensitivity and calibration events to the pages as signals. The constructor makes the data
 * folders private, opens the user settings, and reconciles the theme, background image and
 * remembered version with the shipped defaults file before it loads the theme.
 * keepSettingsAsFound() has an effect only when it is called before the first getInstance().
 */
#include "app/DDataManager.h"

#include "app/DKeyFunctionDescriber.h"
#include "app/DThemeFile.h"
#include "app/DUserSettings.h"
#include "app/DUserSettingsKeys.h"
#include "app/logCategories.h"
#include "platform/include/FontSubstitutes.h"
#include "sdk/include/StoreFileChecks.h"
#include "sdk/include/orvanesdk_xml.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <cstring>

namespace {
// This version is used when the defaults file names none.
constexpr const char* kFallbackAppVersion = "V_1.00.00";
constexpr int kThemeCount = 5;
// This theme index reads its file from the program's folder, but only while the defaults file
// allows a theme of the user's own.
constexpr int kUserThemeIndex = 4;

// The table is indexed by theme number; themeFilePath() sends any out-of-range index to 0 before
// it looks here.
constexpr const char* kThemeFiles[kThemeCount] = {
    ":/images/StyleQss/BlackThemeConfig.ini", ":/images/StyleQss/LightThemeConfig.ini",
    ":/images/StyleQss/BlueThemeConfig.ini",  ":/images/StyleQss/PinkThemeConfig.ini",
    ":/images/StyleQss/OtherThemeConfig.ini",
};

// Each buffer starts empty, so copying a path before any is set gives an empty string.
char* newPathBuffer()
{
    char* buffer = new char[DDataManager::kPathBufferSize];
    buffer[0] = '\0';
    return buffer;
}

// A null `out` is skipped. A non-null one must have room for the stored path and its terminator,
// which is at most kPathBufferSize bytes.
void copyPath(char* out, const char* buffer)
{
    if (out)
        std::memcpy(out, buffer, std::strlen(buffer) + 1);
}

// This value is read once, when getInstance() first builds the instance; a later change has no
// effect on it.
DUserSettings::Access g_instanceSettingsAccess = DUserSettings::Access::ReadWrite;
} // namespace

DDataManager* DDataManager::getInstance()
{
    // The instance is never deleted and lives until the process ends; a function-local static is
    // initialised only once, even if the first calls come at the same time.
    static DDataManager* instance = new DDataManager(defaultConfigFile(), g_instanceSettingsAccess);
    return instance;
}

void DDataManager::keepSettingsAsFound()
{
    g_instanceSettingsAccess = DUserSettings::Access::ReadOnly;
}

QString DDataManager::defaultConfigFile()
{
    return DUserSettingsKeys::kDefaultsFile;
}

QString DDataManager::userConfigFileName()
{
    return QLatin1Char('/') + DUserSettingsKeys::kUserFileName;
}

QString DDataManager::userSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
           + DUserSettingsKeys::kUserFolderName + userConfigFileName();
}

DDataManager::DDataManager(const QString& defaultsFile, DUserSettings::Access settingsAccess)
    : m_currentProfilePath(newPathBuffer())
    , m_macroFilePath(newPathBuffer())
    , m_magneticProfilePath(newPathBuffer())
    , m_seniorKeyFilePath(newPathBuffer())
    , m_keyFunctionDetailText(QObject::tr("Unknow"))
{
    installWindowsFontSubstitutes();
    // The hook relay may be connected across threads by signature text.
    qRegisterMetaType<WPARAM>("WPARAM");
    qRegisterMetaType<LPARAM>("LPARAM");

    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataDir);
    // Profiles can hold private text (text keys, macros): the data folder is
    // the user's alone, also where an earlier version left it open to others.
    QFile::setPermissions(dataDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_userConfigDir = dataDir + QLatin1Char('/') + DUserSettingsKeys::kUserFolderName;
    QDir().mkpath(m_userConfigDir);
    // Files at the store's own names in here are the program's, also when
    // they can no longer be read.
    COrvaneXML_SetOwnFolder(QFile::encodeName(m_userConfigDir).constData());

    m_userSettings = new DUserSettings(m_userConfigDir + userConfigFileName(), this, settingsAccess);
    DUserSettings& user = *m_userSettings;

    // A missing key is written with its default value, so after the first start the file holds
    // each of these keys.
    int themeIndex = 0;
    if (user.contains(DUserSettingsKeys::kThemeIndex))
        themeIndex = user.value(DUserSettingsKeys::kThemeIndex).toInt();
    else
        user.setValue(DUserSettingsKeys::kThemeIndex, 0);

    if (user.contains(DUserSettingsKeys::kBgImageInUse))
        m_bgImageIsUsing = user.value(DUserSettingsKeys::kBgImageInUse).toBool();
    else
        user.setValue(DUserSettingsKeys::kBgImageInUse, false);

    QSettings defaults(defaultsFile, QSettings::IniFormat);
    defaults.setIniCodec("UTF_8");
    m_userConfig = defaults.value(DUserSettingsKeys::kOwnThemeAllowed, false).toBool();
    // A stored own-theme index is reset to 0 and saved when the defaults file does not allow an
    // own theme, so later starts do not try it again.
    if (!m_userConfig && themeIndex == kUserThemeIndex) {
        themeIndex = 0;
        user.setValue(DUserSettingsKeys::kThemeIndex, 0);
    }

    m_useLocalFont = true;
    // m_userConfig and m_bgImageIsUsing must be set before this call, since they decide which
    // theme file is read and how it is read.
    loadTheme(themeIndex);
    m_defaultFont.setFamily(QStringLiteral("Microsoft YaHei"));

    const QString appVersion
        = defaults.value(DUserSettingsKeys::kAppVersion, QString::fromLatin1(kFallbackAppVersion)).toString();
    // On a first start the version is stored while rememberedVersion stays empty, so
    // m_appVersionChanged is true then too, unless the version read is itself empty. For example,
    // a stored "V_1.00.00" against "V_1.00.01" in the defaults gives true, and the newer version
    // is written.
    QString rememberedVersion;
    if (user.contains(DUserSettingsKeys::kRememberedVersion))
        rememberedVersion = user.value(DUserSettingsKeys::kRememberedVersion).toString();
    else
        user.setValue(DUserSettingsKeys::kRememberedVersion, appVersion);
    m_appVersionChanged = rememberedVersion != appVersion;
    if (m_appVersionChanged)
        user.setValue(DUserSettingsKeys::kRememberedVersion, appVersion);

    m_lightSynchronize = defaults.value(DUserSettingsKeys::kLightSynchronize, false).toBool();
    m_simpleDeviceListMode = true;
}

DDataManager::~DDataManager()
{
    delete[] m_currentProfilePath;
    delete[] m_macroFilePath;
    delete[] m_magneticProfilePath;
    delete[] m_seniorKeyFilePath;
}

void DDataManager::logStartBanner() const
{
    qCDebug(lcUi) << "------------------------- *** App Runing *** ------------------------------";
}

QString DDataManager::applicationDirPath()
{
    return QCoreApplication::applicationDirPath();
}

int DDataManager::softKeyboardLayoutCode(const QString& layoutName) const
{
    Q_UNUSED(layoutName)
    // Every layout shows the US on-screen keyboard.
    return 31;
}

QColor DDataManager::customKeyMarkColor() const
{
    return QColor(30, 200, 35, 255);
}

QString DDataManager::themeFilePath(int themeIndex, bool userConfig)
{
    // An out-of-range index falls back to the first theme. Index 4 without userConfig reads the
    // shipped resource file, not the one in the program's folder.
    if (themeIndex < 0 || themeIndex >= kThemeCount)
        themeIndex = 0;
    if (themeIndex == kUserThemeIndex && userConfig)
        return applicationDirPath() + QStringLiteral("/configDir/OtherThemeConfig.ini");
    return QString::fromLatin1(kThemeFiles[themeIndex]);
}

void DDataManager::loadTheme(int themeIndex)
{
    // The shipped themes set the roles their base colours cannot give; a
    // user's theme file may too.
    const DThemeFile file = DThemeFile::read(themeFilePath(themeIndex, m_userConfig), m_bgImageIsUsing);
    m_themeColors = file.colors;
    m_themeRoles = DThemeRoles::fromTheme(file.colors, file.roleOverrides);
    // Both fonts are built from m_themeColors.textFont, so they must come after the colours are
    // assigned.
    buildBoldFont();
    buildNormalFont();
}

void DDataManager::buildBoldFont()
{
    // The font is 10 points at Qt's bold weight of 75; the normal font uses weight 50.
    m_boldFont = QFont(m_themeColors.textFont, 10, 75);
}

void DDataManager::buildNormalFont()
{
    m_normalFont = QFont(m_themeColors.textFont, 10, 50);
}

QFont DDataManager::getFont(int which) const
{
    // With local fonts off, every request gets the default font. Otherwise 0 gives bold, 1 normal
    // and any other value the default.
    if (!m_useLocalFont)
        return m_defaultFont;
    switch (which) {
    case 0:
        return m_boldFont;
    case 1:
        return m_normalFont;
    default:
        return m_defaultFont;
    }
}

bool DDataManager::storePath(char* buffer, const char* path)
{
    if (!path)
        path = "";
    const size_t length = std::strlen(path);
    // The path needs one byte to spare for its terminator: a path of exactly kPathBufferSize bytes
    // is refused, and the buffer keeps its previous content. A null path is stored as empty.
    if (length >= static_cast<size_t>(kPathBufferSize)) {
        qCDebug(lcStore) << "DDataManager: a path of" << length
                         << "bytes does not fit its buffer, kept the previous one";
        return false;
    }
    std::memcpy(buffer, path, length + 1);
    return true;
}

bool DDataManager::setCurrentProfilePath(const char* path)
{
    return storePath(m_currentProfilePath, path);
}
void DDataManager::copyCurrentProfilePath(char* out) const
{
    copyPath(out, m_currentProfilePath);
}
bool DDataManager::setMacroFilePath(const char* path)
{
    return storePath(m_macroFilePath, path);
}
void DDataManager::copyMacroFilePath(char* out) const
{
    copyPath(out, m_macroFilePath);
}
bool DDataManager::setMagneticProfilePath(const char* path)
{
    return storePath(m_magneticProfilePath, path);
}
void DDataManager::copyMagneticProfilePath(char* out) const
{
    copyPath(out, m_magneticProfilePath);
}
bool DDataManager::setSeniorKeyFilePath(const char* path)
{
    return storePath(m_seniorKeyFilePath, path);
}
void DDataManager::copySeniorKeyFilePath(char* out) const
{
    copyPath(out, m_seniorKeyFilePath);
}

void DDataManager::setCurrentKey(int keyCode, const QString& keyChar)
{
    m_currentKeyCode = keyCode;
    m_currentKeyChar = keyChar;
    emit sigKeyButtonClickedReturnKeyCodeAndKeyChar(keyCode, keyChar);
}

void DDataManager::clearCurrentKey()
{
    // A key code of -1 marks that no key is current.
    m_currentKeyCode = -1;
    m_currentKeyChar.clear();
}

bool DDataManager::switchMacroRecordHook(bool isStartHook)
{
    // The receiver installs or removes the hooks inside the emission and
    // stores the outcome through setMacroRecordHookRunning.
    emit sigHookRuningStrtusCtrl_MacroRecord(isStartHook);
    // The flag is read right after the emit, so the result is current only when the receiver runs
    // inside the emission, as a direct connection does. Otherwise the previous value is returned.
    return m_macroRecordHookRunning;
}

void DDataManager::relayMacroKeyboardEvent(int keyCode, int scCode, int flag, int hookFlag)
{
    emit sigRecviveStreamEX_MacroKeyboard(keyCode, scCode, flag, hookFlag);
}

void DDataManager::relayMacroMouseEvent(int nCode, WPARAM wParam, LPARAM lParam)
{
    emit sigRecviveStreamEX_MacroMouse(nCode, wParam, lParam);
}

void DDataManager::relaySensitivityValue(int indexX, int indexY, int sensitivityNum)
{
    emit sigBackDynamicDisplaySensitivityNum(indexX, indexY, sensitivityNum);
}

void DDataManager::querySensitivity(int source, int indexX, int indexY)
{
    // The caller is remembered so that relaySensitivityInfo() answers on the matching signal. A
    // source of 0 is answered on the mouse-enter signal; any other value goes to the click signal,
    // which also carries the quick-trigger numbers.
    m_sensitivityQuerySource = source;
    emit sigQueryDynamicDisplaySensitivityNum(indexX, indexY);
}

void DDataManager::relaySensitivityInfo(int type, int pressNum, int releaseNum, int QuickTriggerPressNum,
                                        int QuickTriggerReleaseNum)
{
    if (m_sensitivityQuerySource == 0)
        emit sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo(type, pressNum, releaseNum);
    else
        emit sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo(type, pressNum, releaseNum,
                                                                        QuickTriggerPressNum, QuickTriggerReleaseNum);
}

void DDataManager::relayCalibrationPoint(int keyPointX, int keyPointY)
{
    emit sigTheMagneticKeyboardCalibrationPoint(keyPointX, keyPointY);
}

void DDataManager::relayCalibrationStatus(int keyCalibrationStatus)
{
    emit sigTheMagneticKeyboardCalibrationStatusBack(keyCalibrationStatus);
}

void DDataManager::relayAllKeysCalibrationStatus(int keyCalibrationStatus)
{
    emit sigMagneticKeyboardAllKeysCalibrationStatusBack(keyCalibrationStatus);
}

void DDataManager::notifySeniorKeysListChanged()
{
    emit sigSeniorKeysListItemHaveChanged();
}

QString DDataManager::keyFunctionTypeName(keyOperateInfo info)
{
    // The describer is given the current profile, macro and senior-key path buffers as they stand,
    // so the last paths set decide the result. The detail text is kept in m_keyFunctionDetailText,
    // and only the category is returned.
    const DKeyFunctionDescriber describer(m_keyNameMap, m_currentProfilePath, m_macroFilePath, m_seniorKeyFilePath);
    const DKeyFunctionDescriber::Description description = describer.describe(info);
    m_keyFunctionDetailText = description.detail;
    return description.category;
}
