/*
 * The settings dialog: a General page with language, theme and startup choices, and an About page
 * filled from the defaults file. Every choice goes through the program's shared user settings. The
 * keys this dialog asked to store are kept in m_awaitedKeys, and only their write reports are
 * acted on: startup choices get a success or failure toast, and a failed language write puts the
 * stored language back. Changing the language retranslates the form, refills the theme box and
 * reloads the About texts, with the combo signals blocked so that refilling stores nothing.
 * Closing by button, reject or the window system reports the close once.
 */
#include "ui/settings/DSettingsDia.h"

#include "app/DAppllication.h"
#include "app/DCopyrightNotice.h"
#include "app/DDataManager.h"
#include "app/DStartupSettings.h"
#include "app/DUserSettings.h"
#include "app/DUserSettingsKeys.h"
#include "app/QtLinguist.h"
#include "app/logCategories.h"
#include "ui/firmware/DFirwareInfoShow.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/DAppStyle.h"
#include "ui/widgets/DNoDefaultButton.h"
#include "ui/widgets/DPopupShape.h"

#include "ui_DSettingsDia.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QSettings>
#include <QUrl>

#include <iterator>

namespace {

// Each language in its own script, never translated; `position` is its place
// in the list.
struct LanguageName
{
    // The QtLinguist number that is stored under the language key and passed to applyLanguage; the
    // combo box finds it again by comparing display names.
    int language;
    const char16_t* name;
    int position;
};
// Table order is not list order. Positions 0 to 14 each occur once, so the constructor's sort by
// position puts all fifteen entries in the box, for example English (position 1) second.
constexpr LanguageName kLanguageNames[] = {
    {QtLinguist::Zh_SM, u"简体中文", 0},
    {QtLinguist::Zh_TR, u"繁體中文", 2},
    {QtLinguist::English, u"English", 1},
    {QtLinguist::Japanese, u"日本語", 5},
    {QtLinguist::Korean, u"한국어", 3},
    {QtLinguist::Russian, u"Русский", 4},
    {QtLinguist::Arabic, u"العربية", 12},
    {QtLinguist::Spanish, u"Español", 6},
    {QtLinguist::Portugal, u"Português", 7},
    {QtLinguist::German, u"Deutsch", 8},
    {QtLinguist::Italian, u"Italiano", 9},
    {QtLinguist::Polish, u"Polski", 10},
    {QtLinguist::French, u"Français", 11},
    {QtLinguist::Ukrainian, u"Українська", 13},
    {QtLinguist::Czech, u"Čeština", 14},
};
// Fifteen entries. This bounds the position loop in the constructor.
constexpr int kLanguageCount = int(std::size(kLanguageNames));

QString languageName(const LanguageName& entry)
{
    // Builds the display name from the table's zero-terminated UTF-16 text.
    return QString::fromUtf16(entry.name);
}

// Marked for translation under the "DSettingsDia" context but kept untranslated here. The array
// index is the theme number that is stored and passed to loadTheme, with "Other" at 4.
const char* const kThemeNames[] = {
    QT_TRANSLATE_NOOP("DSettingsDia", "Dark"),  QT_TRANSLATE_NOOP("DSettingsDia", "Light"),
    QT_TRANSLATE_NOOP("DSettingsDia", "Blue"),  QT_TRANSLATE_NOOP("DSettingsDia", "Pink"),
    QT_TRANSLATE_NOOP("DSettingsDia", "Other"),
};
constexpr int kThemeCount = int(std::size(kThemeNames));

QString themeName(int themeIndex)
{
    // An out-of-range number names the first theme. For example, 7 becomes 0 and yields the
    // translated "Dark".
    if (themeIndex < 0 || themeIndex >= kThemeCount)
        themeIndex = 0;
    return QCoreApplication::translate("DSettingsDia", kThemeNames[themeIndex]);
}

// The link to the maker's site; markup only, the same in every language.
const char kLinkTemplate[] = "<a href=\"Company|%1|\"><span style=\"font-family:'%3'; font-size:12pt;"
                             " text-decoration:underline; color:%2;\">%1</span></a>";

// Fallbacks that loadAboutInfo uses when the defaults file has no value for the key.
const QString kDefaultVersion = QStringLiteral("V_1.00.00");
const QString kDefaultCompanyName = QStringLiteral("CompanyName");
const QString kDefaultCopyright = QStringLiteral("Copyright");
const QString kDefaultLink = QStringLiteral("https://orvane.example/");

} // namespace

DSettingsDia::DSettingsDia(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DSettingsDia)
{
    DAppStyle::style(this, DThemeStyleSheet::Part::Settings);
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // Rounded corners: cut to shape where no compositor blends them.
    DPopupShape::apply(this);
    DNoDefaultButton::apply(this, ui->pushButton_Close);
    setFixedSize(700, 500);
    setOwnTexts();

    ui->frame_15->hide();
    ui->frame_18->hide();
    ui->frame_19->hide();
    ui->checkBox_UsingBgImage->hide();
    ui->frame_6->hide();

    // The exclusive group gives General id 0 and About id 1. idClicked passes that id to
    // onCurIndexChanged.
    auto* pages = new QButtonGroup(this);
    pages->setExclusive(true);
    pages->addButton(ui->pushButton_General, 0);
    pages->addButton(ui->pushButton_About, 1);
    connect(pages, &QButtonGroup::idClicked, this, &DSettingsDia::onCurIndexChanged);

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(16);

    // The program's one owner of the settings, so the dialog and the main
    // window always see the same values; a choice the file does not take is
    // told here once the writer knows.
    connect(&userSettings(), &DUserSettings::writeFinished, this, &DSettingsDia::onSettingWritten);
    showStoredStartupChoices();

    ui->stackedWidget->setCurrentWidget(ui->page_Settings);
    ui->pushButton_General->setChecked(true);

    // Blocked while the boxes are filled and set, so that addItem and setCurrentText do not reach
    // the change handlers, which would store and apply a language and a theme during construction.
    ui->comboBox_Language->blockSignals(true);
    ui->comboBox_Theme->blockSignals(true);
    // Walks positions 0 upward and adds the one entry that holds each position. This takes 15 by
    // 15 comparisons.
    for (int position = 0; position < kLanguageCount; ++position) {
        for (const LanguageName& entry : kLanguageNames) {
            if (entry.position == position)
                ui->comboBox_Language->addItem(languageName(entry));
        }
    }
    showStoredLanguage();
    // Read before fillThemeBox, because that method selects the current item by the name of
    // m_themeIndex.
    m_themeIndex = userSettings().value(DUserSettingsKeys::kThemeIndex, 0).toInt();
    fillThemeBox();
    ui->comboBox_Language->blockSignals(false);
    ui->comboBox_Theme->blockSignals(false);
    ui->checkBox_UsingBgImage->setChecked(DDataManager::getInstance()->bgImageIsUsing());

    loadAboutInfo();
    connect(ui->label_Link, &QLabel::linkActivated, this, &DSettingsDia::onLickActivited);
    ui->frame_LogoSet->installEventFilter(this);
    setTheme();
}

DSettingsDia::~DSettingsDia()
{
    delete ui;
}

DUserSettings& DSettingsDia::userSettings()
{
    // The one settings object held by DDataManager; writeFinished comes from it.
    return DDataManager::getInstance()->userSettings();
}

void DSettingsDia::setOwnTexts()
{
    ui->label_Title->setText(QObject::tr("Settings"));
    ui->pushButton_General->setText(QObject::tr("General"));
    ui->pushButton_About->setText(QObject::tr("About"));
    ui->label->setText(QObject::tr("Language"));
    ui->label_2->setText(QObject::tr("Theme"));
    ui->checkBox_UsingBgImage->setText(QObject::tr("Background image"));
    ui->label_3->setText(QObject::tr("Auto start"));
    ui->checkBox_AutoStart->setText(QObject::tr("Launch applications when the system starts (Minimized)"));
    ui->checkBox_Close->setText(QObject::tr("Close startup to tray"));
    ui->label_4->setText(QObject::tr("Upgrade"));
    ui->pushButton_UpgradeCheck->setText(QObject::tr("Firmware upgrade check"));
}

// Index order is the theme number; "Other" only where the defaults file
// allows it, so a stored 4 without that permission stays on the first.
void DSettingsDia::fillThemeBox()
{
    ui->comboBox_Theme->clear();
    // Five themes with user configuration, otherwise four, leaving "Other" out.
    const int count = DDataManager::getInstance()->isUserConfig() ? kThemeCount : kThemeCount - 1;
    for (int i = 0; i < count; ++i)
        ui->comboBox_Theme->addItem(themeName(i));
    ui->comboBox_Theme->setCurrentText(themeName(m_themeIndex));
}

// Any number outside the list shows the first language, which is the one
// returned.
int DSettingsDia::showStoredLanguage()
{
    // A default of -1 matches no entry, so with nothing stored the first entry is shown.
    const int stored = userSettings().value(DUserSettingsKeys::kLanguageIndex, -1).toInt();
    const LanguageName* shown = &kLanguageNames[0];
    // Language numbers in the table are distinct, so at most one entry matches.
    for (const LanguageName& entry : kLanguageNames) {
        if (entry.language == stored)
            shown = &entry;
    }
    ui->comboBox_Language->setCurrentText(languageName(*shown));
    return shown->language;
}

void DSettingsDia::showStoredStartupChoices()
{
    ui->checkBox_AutoStart->setChecked(DStartupSettings::isAutoStart(userSettings()));
    ui->checkBox_Close->setChecked(DStartupSettings::isCloseToTray(userSettings()));
}

void DSettingsDia::storeSetting(const QString& key, const QVariant& value)
{
    // Recorded before the write, so that a report arriving during setValue is still recognised.
    // Storing the same key twice keeps one entry, so the second report is ignored.
    m_awaitedKeys.insert(key);
    userSettings().setValue(key, value);
}

// Only the keys this dialog changed are its to tell; the settings hold the
// file's value again by the time a failure arrives.
void DSettingsDia::onSettingWritten(const QString& key, bool written)
{
    // QSet::remove is false for keys this dialog did not await, such as writes made by the main
    // window, and those reports end here.
    if (!m_awaitedKeys.remove(key))
        return;
    // Startup keys are toasted either way, and the language only on failure. Theme and background
    // reports just leave the set.
    if (key == DUserSettingsKeys::kAutoStart || key == DUserSettingsKeys::kCloseToTray) {
        showSetConfigResult(written);
    } else if (key == DUserSettingsKeys::kLanguageIndex && !written) {
        // Blocked so that putting the stored text back does not store the language again and await
        // a new report.
        ui->comboBox_Language->blockSignals(true);
        const int language = showStoredLanguage();
        ui->comboBox_Language->blockSignals(false);
        applyLanguage(language);
        m_notice->showNoticeTextAt(QObject::tr("Set config failed"), toastCentre());
    }
}

void DSettingsDia::showSetConfigResult(bool written)
{
    // On failure the boxes are read back from the settings, which already hold the file's value.
    if (!written)
        showStoredStartupChoices();
    m_notice->showNoticeTextAt(written ? QObject::tr("Set config success") : QObject::tr("Set config failed"),
                               toastCentre());
}

// Below the page's last row, so a toast never covers a heading or a choice
// the user has just made.
QPoint DSettingsDia::toastCentre() const
{
    // Starts at the title's bottom. For each row shown on the page, the row's bottom is mapped
    // into dialog coordinates and the lowest is kept. If the last row ends at y 300, the toast
    // centre is 300 + 16 + 20 = 336.
    int bottom = ui->frame_Title->geometry().bottom();
    const auto rows = ui->page_Settings->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QFrame* row : rows) {
        // isVisibleTo ignores whether the page itself is on screen and counts only rows not
        // hidden, such as the frames hidden in the constructor.
        if (row->isVisibleTo(ui->page_Settings))
            bottom = qMax(bottom, row->mapTo(this, QPoint(0, row->height())).y());
    }
    constexpr int kGap = 16;
    constexpr int kHalfToast = 20;
    return QPoint(ui->stackedWidget->mapTo(this, ui->stackedWidget->rect().center()).x(), bottom + kGap + kHalfToast);
}

void DSettingsDia::showNoUpgradeableDeviceTip()
{
    m_notice->showNoticeTextAt(QObject::tr("No upgradeable devices found"), toastCentre());
}

void DSettingsDia::onCurIndexChanged(int selIndex)
{
    // Any id other than 0 opens About, and the defaults file is read again on each visit.
    if (selIndex == 0) {
        ui->stackedWidget->setCurrentWidget(ui->page_Settings);
        return;
    }
    loadAboutInfo();
    ui->stackedWidget->setCurrentWidget(ui->page_TipInfo);
}

void DSettingsDia::loadAboutInfo()
{
    QSettings defaults(DDataManager::defaultConfigFile(), QSettings::IniFormat);
    defaults.setIniCodec("UTF_8");
    ui->label_AppVersion->setText(defaults.value(DUserSettingsKeys::kAppVersion, kDefaultVersion).toString());
    const QString companyName = defaults.value(DUserSettingsKeys::kCompanyName, kDefaultCompanyName).toString();
    ui->label_AppName->setText(companyName);
    ui->label_Copyright->setText(
        DCopyrightNotice::shown(defaults.value(DUserSettingsKeys::kCopyright, kDefaultCopyright).toString()));
    m_companyLink = defaults.value(DUserSettingsKeys::kCompanyLink, kDefaultLink).toString();
    // The link stays hidden unless the defaults file turns it on.
    ui->label_Link->setVisible(defaults.value(DUserSettingsKeys::kAboutLinkShown, false).toBool());
    // linkText uses m_companyName, so it is set before the label text is built.
    m_companyName = companyName;
    ui->label_Link->setAlignment(Qt::AlignCenter);
    ui->label_Link->setText(linkText());
}

QString DSettingsDia::linkText() const
{
    const DDataManager* data = DDataManager::getInstance();
    // Quotes are removed because the template puts the family inside single quotes within the
    // style attribute. The company name and family are HTML-escaped before they go into the
    // markup.
    QString family = data->themeColors().textFont;
    family.remove(QLatin1Char('\''));
    return QString::fromLatin1(kLinkTemplate)
        .arg(m_companyName.toHtmlEscaped(), data->themeRoles().css(DThemeRoles::AccentText), family.toHtmlEscaped());
}

void DSettingsDia::onLickActivited(QString str)
{
    Q_UNUSED(str)
    QDesktopServices::openUrl(QUrl(m_companyLink, QUrl::TolerantMode));
}

void DSettingsDia::on_checkBox_AutoStart_clicked()
{
    // The key is awaited by hand because setAutoStart takes the program entry and the executable
    // path rather than a single value.
    m_awaitedKeys.insert(DUserSettingsKeys::kAutoStart);
    userSettings().setAutoStart(ui->checkBox_AutoStart->isChecked(), DStartupSettings::programEntry(),
                                QCoreApplication::applicationFilePath());
}

void DSettingsDia::on_checkBox_Close_clicked()
{
    storeSetting(DUserSettingsKeys::kCloseToTray, ui->checkBox_Close->isChecked());
}

void DSettingsDia::on_comboBox_Language_currentIndexChanged(QString text)
{
    // If no display name matches, the first language in the table is stored.
    int language = QtLinguist::Zh_SM;
    for (const LanguageName& entry : kLanguageNames) {
        if (languageName(entry) == text)
            language = entry.language;
    }
    storeSetting(DUserSettingsKeys::kLanguageIndex, language);
    // Applied at once; if the write later fails, onSettingWritten shows and applies the stored
    // language.
    applyLanguage(language);
}

void DSettingsDia::applyLanguage(int language)
{
    auto* app = qobject_cast<DAppllication*>(QCoreApplication::instance());
    // Without the application object, or when setLanguage refuses, nothing on the form is
    // retranslated.
    if (!app || !app->setLanguage(language))
        return;

    // fillThemeBox clears and refills the box, which changes the current item; blocking keeps that
    // from storing a theme.
    ui->comboBox_Theme->blockSignals(true);
    // retranslateUi resets the form's texts, so setOwnTexts and fillThemeBox run after it to put
    // the dialog's own translated texts back.
    ui->retranslateUi(this);
    fillThemeBox();
    setOwnTexts();
    // The form's placeholders would stand on the About page until it is
    // entered again.
    loadAboutInfo();
    emit sigUpdataAllUI();
    ui->comboBox_Theme->blockSignals(false);
}

void DSettingsDia::on_comboBox_Theme_currentIndexChanged(QString text)
{
    int themeIndex = 0;
    // Counts down, so the lowest index with a matching name wins. With no match the theme is 0.
    for (int i = kThemeCount - 1; i >= 0; --i) {
        if (themeName(i) == text)
            themeIndex = i;
    }
    storeSetting(DUserSettingsKeys::kThemeIndex, themeIndex);
    m_themeIndex = themeIndex;
    // The theme is loaded before setTheme, so the notice and link pick up the new colours.
    DDataManager::getInstance()->loadTheme(themeIndex);
    setTheme();
    emit sigChangAppTheme(themeIndex);
}

void DSettingsDia::on_checkBox_UsingBgImage_clicked()
{
    const bool on = ui->checkBox_UsingBgImage->isChecked();
    storeSetting(DUserSettingsKeys::kBgImageInUse, on);
    DDataManager* data = DDataManager::getInstance();
    data->setBgImageIsUsing(on);
    // The current theme is reloaded because the background setting changes what it loads.
    data->loadTheme(m_themeIndex);
    setTheme();
    emit sigChangAppTheme(m_themeIndex);
}

void DSettingsDia::on_pushButton_UpgradeCheck_clicked()
{
    emit sigFirmwareUpgradeCheck();
}

void DSettingsDia::on_pushButton_CheckAppUpdate_clicked()
{
    emit sigUpdateApp();
}

bool DSettingsDia::eventFilter(QObject* obj, QEvent* event)
{
    // A left double-click on the logo frame opens the firmware information, and the event is
    // consumed.
    if (obj == ui->frame_LogoSet && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        showFirmwareInfo();
        return true;
    }
    return QDialog::eventFilter(obj, event);
}

void DSettingsDia::showFirmwareInfo()
{
    auto* info = new DFirwareInfoShow(this);
    // Runs modally, so the settings dialog waits until it is closed.
    info->exec();
}

void DSettingsDia::reportClose()
{
    // The button path calls this and then close(), which reaches closeEvent and calls it again.
    // The flag keeps the signal to one.
    if (m_closeReported)
        return;
    m_closeReported = true;
    emit sigSettingsWindowClose();
}

void DSettingsDia::on_pushButton_Close_clicked()
{
    reportClose();
    close();
}

void DSettingsDia::reject()
{
    // Escape and other rejects take the button's path, so the close is reported and close() runs.
    on_pushButton_Close_clicked();
}

// A close by the window system reports too, or the overlay would stay over
// the main window.
void DSettingsDia::closeEvent(QCloseEvent* event)
{
    qCDebug(lcUi) << "------------------------- *** [DSettingsDia] closeEvent *** -------------------------";
    reportClose();
    event->accept();
}

void DSettingsDia::setTheme()
{
    m_notice->setTheme(DDataManager::getInstance()->themeColors());
    // Rebuilt because the link's colour and font come from the current theme.
    ui->label_Link->setText(linkText());
    ui->label_Link->setAlignment(Qt::AlignCenter);
    QFont bold = DDataManager::getInstance()->getFont(0);
    bold.setPointSize(12);
    ui->label_AppVersion->setFont(bold);
    ui->label_Title->setFont(bold);
}
