// A user who only looks around changes nothing: not what the keyboards keep
// in their memory, not a file the program keeps. Two keyboards, one on the
// cable and one behind its receiver, every page of each visited, keys and
// layers and function lists looked at, every dialog opened and cancelled,
// a keyboard pulled out and plugged back and the program started again;
// then both keyboards hold what they held, and every file is as it was.
#include "support/ApplicationSetUp.h"
#include "support/DevicePageProbe.h"
#include "support/DialogAnswers.h"
#include "support/SimulatorHarness.h"
#include "support/TestMain.h"
#include "support/UpgradeWindowProbe.h"

#include "app/DDataManager.h"
#include "hid/DDeviceKeyboardLink.h"
#include "sdk/include/orvanesdk_xml.h"
#include "sim/SimulatedKeyboardMemory.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/DProfileMenuToolWidget.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/triggerSetting/DTriggerSettingPage.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/settings/DSettingsDia.h"
#include "ui/widgets/CbNotice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr int kLoadTimeoutMs = 30000;
constexpr int kAnswerTimeoutMs = 10000;
constexpr int kNeon = 3;
// The ids of the device page's tool buttons.
constexpr int kKeysPage = 0;
constexpr int kLightsPage = 1;
constexpr int kPerformancePage = 2;
constexpr int kTriggerPage = 4;

// The two keyboards: their model, whether behind a receiver, the firmware
// they run (an older one has the upgrade window list an upgrade), the
// serial number that names their memory across plugs and starts.
struct KeyboardPlace
{
    const char* model;
    bool viaReceiver;
    std::optional<std::string> firmware;
    const char* serial;
};
const KeyboardPlace kKeyboards[] = {
    {"OV98M", false, std::nullopt, "5a0000lookingcablekeyboard000001"},
    {"OV84W", true, SimulatedBus::kOlderFirmwareVersion, "5a0000lookingreceiverkeyboard002"},
};

// What a keyboard keeps, one line per piece of memory: each key-map and
// macro packet, each advanced-key and custom colour slot, each key's
// magnetic setting, and each single setting.
QMap<QString, QString> memoryLines(const SimulatedKeyboard& keyboard)
{
    const QJsonObject memory = QJsonDocument::fromJson(SimulatedKeyboardMemory::encode(keyboard.memory())).object();
    QMap<QString, QString> lines;
    for (auto it = memory.begin(); it != memory.end(); ++it) {
        const QString name = it.key();
        if (name == QLatin1String("keyMaps") || name == QLatin1String("macros")) {
            const QString part
                = name == QLatin1String("keyMaps") ? QStringLiteral("key map, layer ") : QStringLiteral("macro slot ");
            const QJsonObject outer = it.value().toObject();
            for (auto o = outer.begin(); o != outer.end(); ++o) {
                const QJsonObject packets = o.value().toObject();
                for (auto p = packets.begin(); p != packets.end(); ++p)
                    lines.insert(part + o.key() + QStringLiteral(", packet ") + p.key(), p.value().toString());
            }
        } else if (name == QLatin1String("advancedKeys") || name == QLatin1String("customSlots")) {
            const QJsonObject kept = it.value().toObject();
            for (auto s = kept.begin(); s != kept.end(); ++s)
                lines.insert(name + QStringLiteral(" slot ") + s.key(),
                             QString::fromLatin1(
                                 QJsonDocument(QJsonObject{{s.key(), s.value()}}).toJson(QJsonDocument::Compact)));
        } else if (name == QLatin1String("magneticKeys")) {
            const QString keys = it.value().toString();
            constexpr int kHexPerKey = 10;
            for (int row = 0; row < SimulatedMagnetic::kRows; ++row) {
                for (int column = 0; column < SimulatedMagnetic::kColumns; ++column)
                    lines.insert(QStringLiteral("magnetic key %1/%2").arg(row).arg(column),
                                 keys.mid((row * SimulatedMagnetic::kColumns + column) * kHexPerKey, kHexPerKey));
            }
        } else if (name.endsWith(QLatin1String("SetReport"))) {
            // The last effect report as it came, for its setting: its last
            // two bytes are the sender's clock, which differs each time the
            // same setting is sent again (a profile switch, a reload).
            constexpr int kStampHex = 4;
            lines.insert(name, it.value().toString().chopped(kStampHex));
        } else {
            lines.insert(name, it.value().toVariant().toString());
        }
    }
    return lines;
}

// The settings the user changes and changes back in the settings dialog:
// asked for, so the settings file may hold them written afresh.
const char* const kSettingsChangedOnPurpose[] = {"Language", "Theme"};

// The settings file's content without the groups changed on purpose.
QByteArray settingsContent(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    QByteArray content;
    for (const QString& key : settings.allKeys()) {
        const QString group = key.section(QLatin1Char('/'), 0, 0);
        if (std::find(std::begin(kSettingsChangedOnPurpose), std::end(kSettingsChangedOnPurpose), group)
            == std::end(kSettingsChangedOnPurpose))
            content += key.toUtf8() + '=' + settings.value(key).toString().toUtf8() + '\n';
    }
    return content;
}

// Every file the program keeps, by its path under the test's home and XDG
// folders, with its bytes; the settings file by its content. Not taken: the
// temporary and runtime folders (the keyboards' simulated memory, the
// program's socket), the cache (style sheets the program builds again at
// will, for each theme and window as they are first shown), and the file
// Qt's own file dialog keeps its last folder in.
QMap<QString, QByteArray> programFiles()
{
    const QDir root = QDir(QDir::homePath() + QStringLiteral("/.."));
    QMap<QString, QByteArray> files;
    for (const char* folder : {"home", "config", "data"}) {
        QDirIterator it(root.filePath(QLatin1String(folder)), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String("/QtProject.conf")))
                continue;
            QFile file(path);
            if (path.endsWith(QLatin1String("/UserConfig/OrvaneConfig.ini")))
                files.insert(root.relativeFilePath(path), settingsContent(path));
            else
                files.insert(root.relativeFilePath(path),
                             file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
        }
    }
    return files;
}

// What changed between two snapshots of one kind, one line per difference.
template<typename Value>
QStringList differences(const QString& where, const QMap<QString, Value>& before, const QMap<QString, Value>& now,
                        const std::function<QString(const Value&)>& shown)
{
    QStringList changed;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!now.contains(it.key()))
            changed << QStringLiteral("%1: %2 is gone").arg(where, it.key());
        else if (now.value(it.key()) != it.value())
            changed << QStringLiteral("%1: %2 changed\n    from %3\n    to   %4")
                           .arg(where, it.key(), shown(it.value()), shown(now.value(it.key())));
    }
    for (auto it = now.begin(); it != now.end(); ++it) {
        if (!before.contains(it.key()))
            changed << QStringLiteral("%1: %2 is new: %3").arg(where, it.key(), shown(it.value()));
    }
    return changed;
}

// The lines of a file that went and came, in their order.
QString changedLines(const QByteArray& before, const QByteArray& now)
{
    const QList<QByteArray> was = before.split('\n');
    const QList<QByteArray> is = now.split('\n');
    QStringList lines;
    for (const QByteArray& line : was) {
        if (!is.contains(line))
            lines << QStringLiteral("    - ") + QString::fromUtf8(line.trimmed());
    }
    for (const QByteArray& line : is) {
        if (!was.contains(line))
            lines << QStringLiteral("    + ") + QString::fromUtf8(line.trimmed());
    }
    if (lines.isEmpty())
        lines << QStringLiteral("    (the same lines in another order or number)");
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class tst_lookingChangesNothing : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_keyboardMemory;
    std::unique_ptr<SimulatorHarness> m_sim;
    std::vector<std::shared_ptr<SimulatedKeyboard>> m_plugged;
    std::unique_ptr<DMainWidget> m_window;

    DDevicePage& page() const { return *m_window->devicePage(); }
    DevicePageProbe probe() const { return DevicePageProbe(page()); }
    QString pathOf(size_t keyboard) const { return QString::fromStdString(m_sim->pathOf(m_plugged.at(keyboard))); }

    // The keyboards powered up, as after the computer started: each with
    // what it kept.
    void powerUp()
    {
        m_plugged.clear();
        // The bus of the harness that goes is uninstalled with it: it goes first.
        m_sim.reset();
        m_sim = std::make_unique<SimulatorHarness>();
        m_sim->bus().setMemoryFolder(m_keyboardMemory.path());
        for (size_t i = 0; i < std::size(kKeyboards); ++i)
            m_plugged.push_back(plugAgain(i));
    }

    std::shared_ptr<SimulatedKeyboard> plugAgain(size_t i)
    {
        const KeyboardPlace& place = kKeyboards[i];
        auto keyboard = m_sim->bus().plug(QLatin1String(place.model), place.viaReceiver, place.firmware, place.serial);
        if (keyboard && place.viaReceiver)
            keyboard->setStateOnHandshake(true);
        return keyboard;
    }

    // The program started: its window, with both keyboards listed.
    bool startProgram()
    {
        m_window = std::make_unique<DMainWidget>(m_sim->newDeviceChangeSource());
        QSignalSpy loaded(&page(), &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
        m_window->resize(1280, 760);
        m_window->show();
        if (loaded.isEmpty() && !loaded.wait(kLoadTimeoutMs))
            return false;
        return QTest::qWaitFor([this] { return page().deviceLinkMap().size() == int(m_plugged.size()); },
                               kLoadTimeoutMs);
    }

    // The program ended: the window gone, and what it still had to write
    // on the disk.
    void endProgram()
    {
        m_window.reset();
        COrvaneXML_FlushWrites();
        DDataManager::getInstance()->userSettings().flush();
    }

    QMap<QString, QMap<QString, QString>> keyboardMemories() const
    {
        QMap<QString, QMap<QString, QString>> memories;
        for (size_t i = 0; i < m_plugged.size(); ++i)
            memories.insert(QLatin1String(kKeyboards[i].model), memoryLines(*m_plugged[i]));
        return memories;
    }

    // Nothing started a calibration on a keyboard plugged now.
    QStringList calibrationsStarted() const
    {
        QStringList started;
        for (size_t i = 0; i < m_plugged.size(); ++i) {
            const SimulatedMagnetic magnetic = m_plugged[i]->magnetic();
            if (magnetic.calibratedKey() != std::pair{-1, -1} || magnetic.allKeysRunning())
                started << QLatin1String(kKeyboards[i].model) + QStringLiteral(": a calibration was started");
            if (magnetic.restores() != 0)
                started << QLatin1String(kKeyboards[i].model) + QStringLiteral(": the default travels were restored");
            if (m_plugged[i]->factoryResets() != 0)
                started << QLatin1String(kKeyboards[i].model) + QStringLiteral(": a factory reset was sent");
        }
        return started;
    }

    // Selects the keyboard's row in the device list, as a click does. A
    // click while the page still loads a keyboard is not taken: the user
    // clicks again.
    bool selectKeyboard(size_t i)
    {
        const QString path = pathOf(i);
        return QTest::qWaitFor(
            [&] {
                DDeviceListItem* row = probe().rowOf(path);
                DDeviceKeyboardLink* link = probe().selectedLink();
                if (row && link && page().deviceLinkMap().value(path) == link && probe().selectedRow() == row)
                    return true;
                if (row && row->isVisible())
                    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
                return false;
            },
            kLoadTimeoutMs);
    }

    QToolButton* mainPageButton(const char* name) const { return page().findChild<QToolButton*>(QLatin1String(name)); }

    void clickOverlay(QPoint at, QPoint to = QPoint(-1, -1)) const
    {
        dragShowArea* overlay = probe().dragOverlay();
        const auto send = [overlay](QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, point, overlay->mapToGlobal(point), button, held, Qt::NoModifier);
            QApplication::sendEvent(overlay, &event);
        };
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        if (to != QPoint(-1, -1))
            send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to == QPoint(-1, -1) ? at : to, Qt::LeftButton, Qt::NoButton);
    }

    // A key, several keys with a band, every key with a band round the
    // whole picture.
    void selectKeysOnPicture() const
    {
        dragShowArea* overlay = probe().dragOverlay();
        QVERIFY(overlay);
        QList<keyboardButCustom*> caps;
        for (keyboardButCustom* cap : DDataManager::getInstance()->keyButtonList()) {
            if (cap->getKeyDec() != 0 && cap->width() > 0 && cap->height() > 0)
                caps << cap;
        }
        QVERIFY(caps.size() > 10);
        const auto centre = [overlay](keyboardButCustom* cap) {
            return overlay->mapFromGlobal(cap->mapToGlobal(cap->rect().center()));
        };
        clickOverlay(centre(caps.at(5)));
        clickOverlay(centre(caps.at(2)) - QPoint(20, 20), centre(caps.at(8)) + QPoint(5, 5));
        clickOverlay(QPoint(1, 1), QPoint(overlay->width() - 2, overlay->height() - 2));
        QApplication::processEvents();
    }

    // The key page: keys selected, both layers, every function list shown
    // without a function picked.
    void lookAtKeyPage()
    {
        mainPageButton("toolButton_CustomKey")->click();
        QTRY_COMPARE(probe().checkedMainPage(), kKeysPage);
        QWidget* keys = probe().customKeysPage();
        QVERIFY(keys);
        for (const char* layer :
             {"pushButton_FnLayer", "pushButton_DefaultLayer", "pushButton_FnLayer", "pushButton_DefaultLayer"}) {
            keys->findChild<QPushButton*>(QLatin1String(layer))->click();
            selectKeysOnPicture();
            clickOverlay(centreOf(2, 3));
            for (const char* list :
                 {"toolButton_RemapKey", "toolButton_SeniorKeys", "toolButton_CombinationKey", "toolButton_Macro",
                  "toolButton_Mouse", "toolButton_Text", "toolButton_Disable", "toolButton_Multimedia",
                  "toolButton_Shortcuts", "toolButton_SwitchProfile", "toolButton_OpenApp", "toolButton_KBLightAbout",
                  "toolButton_SideLightAbout", "toolButton_KeyConfigFunction", "toolButton_Default"}) {
                auto* button = keys->findChild<QToolButton*>(QLatin1String(list));
                if (button->isVisible())
                    button->click();
                QApplication::processEvents();
            }
        }
    }

    void lookAtPage(const char* button, int id)
    {
        mainPageButton(button)->click();
        QTRY_COMPARE(probe().checkedMainPage(), id);
        selectKeysOnPicture();
    }

    // Opens a dialog as the user does and closes it without an answer: with
    // its close cross, or with Escape.
    template<typename Dialog>
    void openAndClose(const std::function<void()>& open, bool escape)
    {
        open();
        QPointer<Dialog> dialog;
        QTRY_VERIFY((dialog = lastShown<Dialog>()));
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->template findChild<QPushButton*>(QStringLiteral("pushButton_Close"))->click();
        QTRY_VERIFY(dialog.isNull() || !dialog->isVisible());
    }

    template<typename Dialog>
    Dialog* lastShown() const
    {
        Dialog* shown = nullptr;
        for (Dialog* dialog : m_window->findChildren<Dialog*>()) {
            if (dialog->isVisible())
                shown = dialog;
        }
        return shown;
    }

    void lookAtDialogs()
    {
        for (bool escape : {false, true}) {
            openAndClose<DMacroPage>([this] { mainPageButton("toolButton_MacroDialog")->click(); }, escape);
            if (mainPageButton("toolButton_SeniorKey")->isVisible())
                openAndClose<DSeniorKeysPage>([this] { mainPageButton("toolButton_SeniorKey")->click(); }, escape);
            openAndClose<DUpdateFirmwareDia>([this] { m_window->collectUpgradeableDevices(1); }, escape);
            openAndClose<DSettingsDia>(
                [this] { m_window->findChild<QPushButton*>(QStringLiteral("pushButton_Setting"))->click(); }, escape);
        }
    }

    // Theme and language changed and changed back in the settings.
    void changeThemeAndLanguageBack()
    {
        m_window->findChild<QPushButton*>(QStringLiteral("pushButton_Setting"))->click();
        DSettingsDia* settings = nullptr;
        QTRY_VERIFY((settings = lastShown<DSettingsDia>()));
        for (const char* name : {"comboBox_Theme", "comboBox_Language"}) {
            auto* combo = settings->findChild<QComboBox*>(QLatin1String(name));
            const int was = combo->currentIndex();
            combo->setCurrentIndex(was == 0 ? 1 : 0);
            QApplication::processEvents();
            combo->setCurrentIndex(was);
            QApplication::processEvents();
        }
        settings->findChild<QPushButton*>(QStringLiteral("pushButton_Close"))->click();
        QTRY_VERIFY(!lastShown<DSettingsDia>());
    }

    DProfileMenuToolWidget* openProfileMenu() const
    {
        page().findChild<QPushButton*>(QStringLiteral("pushButton_ProfileOperate"))->click();
        DProfileMenuToolWidget* shown = nullptr;
        for (DProfileMenuToolWidget* one : page().findChildren<DProfileMenuToolWidget*>()) {
            if (one->isVisible())
                shown = one;
        }
        return shown;
    }

    // The profile menu's rename, export, import and reset, each cancelled.
    void cancelProfileOperations()
    {
        DProfileMenuToolWidget* open = openProfileMenu();
        QVERIFY(open);
        emit open->sigProfileModifyName();
        auto* naming = page().findChild<QStackedWidget*>(QStringLiteral("stackedWidget_2"));
        QTRY_COMPARE(naming->currentWidget()->objectName(), QStringLiteral("page_ModifyName"));
        page().findChild<QPushButton*>(QStringLiteral("pushButton_Cancel"))->click();
        QTRY_COMPARE(naming->currentWidget()->objectName(), QStringLiteral("page_ProfileList"));

        open = openProfileMenu();
        QVERIFY(open);
        DialogAnswers::answerFileDialog(QString());
        emit open->sigProfileExport();
        open = openProfileMenu();
        QVERIFY(open);
        DialogAnswers::answerFileDialog(QString());
        emit open->sigProfileImport();

        for (DialogAnswers::Reply reply : {DialogAnswers::Reply::No, DialogAnswers::Reply::Escape}) {
            QString question;
            DialogAnswers::answerQuestion(this, reply, &question);
            page().findChild<QPushButton*>(QStringLiteral("pushButton_Reset"))->click();
            QTRY_VERIFY(!question.isEmpty());
        }
    }

    // Everything a user who only looks does on one keyboard.
    void lookAtKeyboard(size_t i)
    {
        QVERIFY2(selectKeyboard(i),
                 qPrintable(QLatin1String(kKeyboards[i].model) + QStringLiteral(" not selected; open: ")
                            + (QApplication::activeModalWidget()
                                   ? QLatin1String(QApplication::activeModalWidget()->metaObject()->className())
                                   : QLatin1String("no dialog"))));
        lookAtKeyPage();
        if (mainPageButton("toolButton_TriggerSetting")->isVisible())
            lookAtPage("toolButton_TriggerSetting", kTriggerPage);
        lookAtPage("toolButton_LightConfig", kLightsPage);
        lookAtPage("toolButton_Performance", kPerformancePage);
        lookAtDialogs();
        cancelProfileOperations();
        lookAtKeyPage();
    }

    // What a user set up before: a light effect, a key's trigger on the
    // magnetic keyboard, sleep times on the other, and the key maps written
    // into both, so neither keyboard holds only what it came with.
    void setUpKeyboard(size_t i)
    {
        QVERIFY(selectKeyboard(i));
        SimulatedKeyboard& keyboard = *m_plugged[i];
        mainPageButton("toolButton_LightConfig")->click();
        QTRY_COMPARE(probe().checkedMainPage(), kLightsPage);
        probe().lightsConfigPage()->findChild<QToolButton*>(QStringLiteral("toolButton_Neon"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(int(keyboard.lighting().keyboardSetting().effect), kNeon, kAnswerTimeoutMs);

        if (mainPageButton("toolButton_TriggerSetting")->isVisible()) {
            mainPageButton("toolButton_TriggerSetting")->click();
            QTRY_COMPARE(probe().checkedMainPage(), kTriggerPage);
            clickOverlay(centreOf(2, 3));
            QWidget* trigger = probe().triggerSettingPage();
            auto* apply = trigger->findChild<QPushButton*>(QStringLiteral("pushButton_TriggerApply"));
            QTRY_VERIFY_WITH_TIMEOUT(apply->isEnabled(), kAnswerTimeoutMs);
            trigger->findChild<QCheckBox*>(QStringLiteral("checkBox_QuickTrigger"))->click();
            trigger->findChild<QSlider*>(QStringLiteral("horizontalSlider_PressReleaseJourney"))->setValue(15);
            apply->click();
            QTRY_COMPARE_WITH_TIMEOUT(int(keyboard.magnetic().key(2, 3).quickPress), 15, kAnswerTimeoutMs);
        } else {
            mainPageButton("toolButton_Performance")->click();
            QTRY_COMPARE(probe().checkedMainPage(), kPerformancePage);
            QWidget* performance = probe().performancePage();
            performance->findChild<QLineEdit*>(QStringLiteral("lineEdit_LightSleep"))->setText(QStringLiteral("120"));
            performance->findChild<QLineEdit*>(QStringLiteral("lineEdit_KeyboardSleep"))->setText(QStringLiteral("20"));
            performance->findChild<QPushButton*>(QStringLiteral("pushButton_SubmitSleepTime"))->click();
            QTRY_COMPARE_WITH_TIMEOUT(keyboard.lightSleep(), 120, kAnswerTimeoutMs);
        }

        mainPageButton("toolButton_CustomKey")->click();
        QTRY_COMPARE(probe().checkedMainPage(), kKeysPage);
        keyboard.clearLog();
        probe().customKeysPage()->findChild<QPushButton*>(QStringLiteral("pushButton_Download"))->click();
        // The download runs on after the click; another keyboard's waits
        // for it, and its loading mark goes once it ended.
        auto* loading = probe().customKeysPage()->findChild<QWidget*>(QStringLiteral("label_Loading"));
        QTRY_VERIFY_WITH_TIMEOUT(!keyboard.memory().keyMaps.empty(), kLoadTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(loading->isHidden(), kLoadTimeoutMs);
        QCOMPARE(probe().toast()->text(), QStringLiteral("Download config successful"));
    }

    QPoint centreOf(int row, int column) const
    {
        keyboardButCustom* cap = probe().keyCapAt(row, column);
        return probe().dragOverlay()->mapFromGlobal(cap->mapToGlobal(cap->rect().center()));
    }

    QStringList keyboardDifferences(const QMap<QString, QMap<QString, QString>>& before) const
    {
        QStringList changed;
        const auto now = keyboardMemories();
        for (auto it = before.begin(); it != before.end(); ++it)
            changed << differences<QString>(it.key() + QStringLiteral(" memory"), it.value(), now.value(it.key()),
                                            [](const QString& value) { return value; });
        return changed;
    }

    QStringList fileDifferences(const QMap<QString, QByteArray>& before) const
    {
        QStringList changed;
        const QMap<QString, QByteArray> now = programFiles();
        for (auto it = before.begin(); it != before.end(); ++it) {
            if (!now.contains(it.key()))
                changed << QStringLiteral("file %1 is gone").arg(it.key());
            else if (now.value(it.key()) != it.value())
                changed << QStringLiteral("file %1 changed:\n%2")
                               .arg(it.key(), changedLines(it.value(), now.value(it.key())));
        }
        for (auto it = now.begin(); it != now.end(); ++it) {
            if (!before.contains(it.key()))
                changed << QStringLiteral("file %1 is new").arg(it.key());
        }
        return changed;
    }

private slots:
    void initTestCase()
    {
        rememberProgramVersion();
        prepareApplicationTest();
        QVERIFY(linkProgramPictures());
        QVERIFY(m_keyboardMemory.isValid());
    }

    void lookingAroundChangesNothing()
    {
        // The first start makes the program's files and gives the keyboards
        // their profiles: what the user has before looking around.
        powerUp();
        QVERIFY(startProgram());
        for (size_t i = 0; i < m_plugged.size(); ++i) {
            setUpKeyboard(i);
            if (QTest::currentTestFailed())
                return;
        }
        endProgram();
        const auto keyboardsBefore = keyboardMemories();
        const auto filesBefore = programFiles();
        QVERIFY(!filesBefore.isEmpty());

        QVERIFY(startProgram());
        QStringList changed;
        for (size_t i : {size_t(0), size_t(1), size_t(0)}) {
            lookAtKeyboard(i);
            if (QTest::currentTestFailed())
                return;
        }
        changeThemeAndLanguageBack();
        changed << calibrationsStarted();

        // The receiver's keyboard pulled out and plugged back.
        m_sim->bus().unplug(m_plugged[1]);
        QTRY_COMPARE_WITH_TIMEOUT(page().deviceLinkMap().size(), 1, kLoadTimeoutMs);
        m_plugged[1] = plugAgain(1);
        QTRY_COMPARE_WITH_TIMEOUT(page().deviceLinkMap().size(), 2, kLoadTimeoutMs);
        lookAtKeyboard(1);
        changed << calibrationsStarted();
        endProgram();

        // Started again, on keyboards that were off in between.
        powerUp();
        QVERIFY(startProgram());
        lookAtKeyboard(0);
        changed << calibrationsStarted();
        endProgram();

        changed << keyboardDifferences(keyboardsBefore) << fileDifferences(filesBefore);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
    }

    // A profile switch is asked for, and back: the keyboard ends holding
    // what the first profile gave it, and the files are as they were.
    void switchingProfileAndBackKeepsTheFirst()
    {
        powerUp();
        QVERIFY(startProgram());
        QVERIFY(selectKeyboard(0));
        auto* profiles = page().findChild<QComboBox*>(QStringLiteral("comboBox_profileList"));
        if (profiles->count() < 2) {
            DProfileMenuToolWidget* menu = openProfileMenu();
            QVERIFY(menu);
            emit menu->sigProfileCreate();
            QTRY_COMPARE(profiles->count(), 2);
        }
        // A profile's lighting page, first shown, records the effect it
        // shows as the one in use: done once here, for both profiles.
        for (int index : {1, 0}) {
            profiles->setCurrentIndex(index);
            QTRY_COMPARE(page().profileIndex(), profiles->itemData(index).toInt());
            lookAtPage("toolButton_LightConfig", kLightsPage);
        }
        endProgram();
        const auto keyboardsBefore = keyboardMemories();
        const auto filesBefore = programFiles();

        QVERIFY(startProgram());
        QVERIFY(selectKeyboard(0));
        profiles = page().findChild<QComboBox*>(QStringLiteral("comboBox_profileList"));
        const int first = profiles->currentIndex();
        for (int index : {1 - first, first}) {
            profiles->setCurrentIndex(index);
            QTRY_COMPARE(page().profileIndex(), profiles->itemData(index).toInt());
            lookAtPage("toolButton_LightConfig", kLightsPage);
        }
        QTRY_VERIFY2_WITH_TIMEOUT(keyboardDifferences(keyboardsBefore).isEmpty(),
                                  qPrintable(keyboardDifferences(keyboardsBefore).join(QLatin1Char('\n'))),
                                  kAnswerTimeoutMs);
        endProgram();

        const QStringList changed = keyboardDifferences(keyboardsBefore) + fileDifferences(filesBefore);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
    }
};

ORVANE_TEST_MAIN(tst_lookingChangesNothing)
#include "tst_lookingChangesNothing.moc"
