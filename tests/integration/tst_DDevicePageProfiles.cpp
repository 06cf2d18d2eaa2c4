// Loading a keyboard on the device page and its profiles, against the
// simulated bus through the real I/O threads: the picture and controls of
// the keyboard's kind, the profile file set, the current profile in the
// pages, the lighting engine, and the profile operations with the reports
// they send.
#include "support/ApplicationSetUp.h"
#include "support/CapPicture.h"
#include "support/DevicePageProbe.h"
#include "support/DialogAnswers.h"
#include "support/LightSettings.h"
#include "support/LoadedDevicePage.h"
#include "support/PreviewPicture.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "core/DLightEffects.h"
#include "hid/DDeviceKeyboardLink.h"
#include "profiles/DMacroBindings.h"
#include "profiles/DMacroFile.h"
#include "profiles/DProfileOperations.h"
#include "sdk/include/StoreFileChecks.h"
#include "sdk/include/orvanesdk_xml.h"
#include "sdk/models/ModelCatalogue.h"
#include "support/MusicEngine.h"
#include "support/SimulatorHarness.h"
#include "support/StoreTestSupport.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyConfigFunctionPage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/DMessageDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr int kLoadTimeoutMs = 20000;
constexpr int kWave = 2;

QStringList comboNames(DDevicePage& page)
{
    return DevicePageProbe(page).profileListEntries();
}

// The profile folder of the plugged keyboard, after a load that made it.
QString profileFolderOfAFirstLoad()
{
    const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
    return page ? DevicePageProbe(*page).profileFolder() : QString();
}

// What the page told the user about the keyboard's files, in full.
QString storeMessage(DDevicePage& page)
{
    auto* box = page.findChild<DMessageDialog*>(QStringLiteral("storeMessage"));
    return box && box->isVisible() ? box->text() : QString();
}

bool isShown(DDevicePage& page, const char* name)
{
    return !page.findChild<QWidget*>(QLatin1String(name))->isHidden();
}

QStringList layerFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("appProfile_*.xml")}, QDir::Files, QDir::Name);
}

// A name of `bytes` UTF-8 bytes at most, made of `word` over and over.
QString nameOfBytes(const QString& word, int bytes)
{
    QString name;
    for (int i = 0; (name + word[i % word.size()]).toUtf8().size() <= bytes; ++i)
        name += word[i % word.size()];
    return name;
}

// A profile file as the program exports one, holding a profile of that name.
bool writeProfileFile(const QString& path, const QString& name)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<orvaneStore version=\"1\">"
                                 "<profiles current=\"1\"><profile index=\"1\" name=\"%1\" fixed=\"0\"/>"
                                 "</profiles></orvaneStore>\n")
                      .arg(name.toHtmlEscaped());
    return file.write(xml.toUtf8()) > 0;
}

QStringList storedNames(const char* path)
{
    std::vector<profileNodeInfo> nodes;
    COrvaneXML_SelectProFileAllNodes(path, &nodes);
    QStringList names;
    for (const profileNodeInfo& node : nodes)
        names << QString::fromStdString(node.index) + QLatin1Char(':') + QString::fromStdString(node.name);
    return names;
}

// The record of a keyboard the page lists besides the given one.
hidStructInfoAll otherKeyboard(DDevicePage& page, const hidStructInfoAll& one)
{
    hidStructInfoAll other;
    for (const hidStructInfoAll& record : page.deviceInfoMap()) {
        if (qstrcmp(record.hidPath, one.hidPath) != 0)
            other = record;
    }
    return other;
}

QByteArray fileBytes(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Once the next file dialog is open, runs `meanwhile` (which may wait for
// the page) and then answers the dialog with `path`.
void duringTheNextFileDialog(QObject* context, const std::function<void()>& meanwhile, const QString& path)
{
    auto* watch = new QTimer(context);
    watch->setInterval(10);
    QObject::connect(watch, &QTimer::timeout, context, [watch, meanwhile, path] {
        if (!qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            return;
        watch->stop();
        watch->deleteLater();
        meanwhile();
        DialogAnswers::answerFileDialog(path);
    });
    watch->start();
}

// Pulls the selected keyboard out and tells the page; true once another
// keyboard's profiles are shown in its place.
bool pullOutTheSelectedKeyboard(DDevicePage& page, SimulatorHarness& sim)
{
    const QString goneFolder = DevicePageProbe(page).profileFolder();
    for (const auto& keyboard : sim.bus().keyboards()) {
        if (page.deviceLinkMap().value(QString::fromStdString(sim.pathOf(keyboard)))
            == DevicePageProbe(page).selectedLink())
            sim.bus().unplug(keyboard);
    }
    page.onHidDeviceChanged(12, QStringLiteral("hidPath"));
    return QTest::qWaitFor(
        [&] {
            const QString folder = DevicePageProbe(page).profileFolder();
            return folder != goneFolder && !folder.isEmpty();
        },
        kLoadTimeoutMs);
}

} // namespace

class tst_DDevicePageProfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplicationTest(); }

    void loading_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("magnetic");
        QTest::addColumn<bool>("sideLight");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("power");
        // Keys may be given a connection switch or the power query.
        QTest::addColumn<bool>("connections");
        QTest::newRow("magnetic switches, side light")
            << QByteArray("OV68M") << true << true
            << QStringList{"appProfile_Default.xml", "appProfile_FN.xml", "appProfile_Magnetic.xml"} << false << false;
        // Without a receiver no battery level is shown; its keys are still
        // offered the connection switches, the catalogue not marking it as
        // having only its cable.
        QTest::newRow("ordinary, no receiver, no side light")
            << QByteArray("OV84") << false << false << QStringList{"appProfile_Default.xml", "appProfile_FN.xml"}
            << false << true;
        QTest::newRow("ordinary with a receiver, side light")
            << QByteArray("OV84W") << false << true << QStringList{"appProfile_Default.xml", "appProfile_FN.xml"}
            << true << true;
    }

    void loading()
    {
        QFETCH(QByteArray, model);
        QFETCH(bool, magnetic);
        QFETCH(bool, sideLight);
        QFETCH(QStringList, files);
        QFETCH(bool, power);
        QFETCH(bool, connections);
        SimulatorHarness sim;
        auto keyboard = sim.plug(model.constData());
        QVERIFY(keyboard);
        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        DDataManager* data = DDataManager::getInstance();

        // Picture with its overlay in one container.
        QVERIFY(DevicePageProbe(*page).picture());
        QCOMPARE(DevicePageProbe(*page).picture()->parentWidget(), DevicePageProbe(*page).pictureContainer());
        QCOMPARE(DevicePageProbe(*page).dragOverlay()->parentWidget(), DevicePageProbe(*page).pictureContainer());
        QCOMPARE(DevicePageProbe(*page).pictureContainer()->parentWidget()->objectName(),
                 QStringLiteral("hidDeviceShowFrame"));
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("label_Multiple"))->text(), QStringLiteral("1.0"));
        const QList<keyboardButCustom*> caps = data->keyButtonList();
        QVERIFY(caps.size() >= 6 * 22);
        // The lighting engine gets the caps laid out row by row.
        lightDealMain* light = DevicePageProbe(*page).lightingEngine();
        QCOMPARE(light->keyCapGrid()[0][0], caps[0]);
        QCOMPARE(light->keyCapGrid()[3][5], caps[3 * 22 + 5]);
        QCOMPARE(light->keyCapGrid()[5][21], caps[131]);

        // Controls of the keyboard's kind.
        QCOMPARE(isShown(*page, "toolButton_TriggerSetting"), magnetic);
        QCOMPARE(isShown(*page, "toolButton_SeniorKey"), magnetic);
        for (const char* indicator : {"frame_8", "frame_6", "frame_Battery"})
            QCOMPARE(isShown(*page, indicator), power);
        QCOMPARE(page->findChild<QWidget*>(QStringLiteral("frame_7"))->minimumWidth(), magnetic ? 295 : 200);
        QCOMPARE(DevicePageProbe(*page).customKeysPage()->currentLayer(), magnetic ? 0 : 999);
        QCOMPARE(data->isMagneticKeyboard(), magnetic);
        QCOMPARE(data->hasSideLight(), sideLight);
        QCOMPARE(data->currentDeviceName(), QString::fromLatin1(model));
        // The key page's function pages not on show come in the turns after it.
        QTRY_VERIFY(page->findChild<DKeyConfigFunctionPage*>());
        auto* keyConfig = page->findChild<DKeyConfigFunctionPage*>();
        keyConfig->loadCurrentKeyInfo();
        for (const char* button :
             {"radioButton_USB", "radioButton_24G", "radioButton_Pattern1", "radioButton_PowerQuery"})
            QCOMPARE(keyConfig->findChild<QWidget*>(QLatin1String(button))->isHidden(), !connections);

        // The keyboard's own profile files, profile 1 current everywhere.
        const QString serial = QString::fromStdString(keyboard->serialNumber());
        QCOMPARE(QFileInfo(DevicePageProbe(*page).profileFolder()).fileName(), serial);
        QCOMPARE(DevicePageProbe(*page).profileFolder(),
                 data->userConfigDir() + QLatin1Char('/') + model + QLatin1Char('/') + serial);
        QCOMPARE(layerFiles(DevicePageProbe(*page).profileFolder()), files);
        const QByteArray defaultFile
            = QFile::encodeName(DevicePageProbe(*page).profileFolder() + "/appProfile_Default.xml");
        QCOMPARE(QByteArray(page->profilePath()), defaultFile);
        QCOMPARE(page->profileIndex(), 1);
        DDeviceKeyboardLink* link = DevicePageProbe(*page).selectedLink();
        QVERIFY(link);
        QCOMPARE(link, page->deviceLinkMap().value(QString::fromStdString(sim.pathOf(keyboard))));
        QCOMPARE(QByteArray(link->profilePath()), defaultFile);
        QCOMPARE(QByteArray(DevicePageProbe(*page).lightsConfigPage()->profilePath()), defaultFile);
        QCOMPARE(QByteArray(DevicePageProbe(*page).performancePage()->profilePath()), defaultFile);
        char current[DDataManager::kPathBufferSize] = {};
        data->copyCurrentProfilePath(current);
        QCOMPARE(QByteArray(current), defaultFile);
        QCOMPARE(comboNames(*page), (QStringList{"1:Profile1", "current Profile1"}));
        QVERIFY(link->lightInfoSaved());
        QCOMPARE(DevicePageProbe(*page).lightsConfigPage()->keyboardCapability().lightTypeList,
                 link->keyboardModes().lightTypeList);

        // The lighting engine runs on the loaded picture; the page opens on
        // the keys, which show no frames (below).
        QVERIFY(light->isKeyboardLightRunning());
        QTRY_VERIFY_WITH_TIMEOUT(keyboard->lighting().isSynchronising(), kLoadTimeoutMs);
        // It took the stored keyboard setting of the current profile.
        const int storedEffect = COrvaneXML_SelectProFileMouseLightTypeUsingIndex(defaultFile, "1", 0);
        colorInfoData stored{};
        QVERIFY(COrvaneXML_SelectProfileColorDataInfo(defaultFile, "1", 0, storedEffect, &stored));
        const colorInfoData taken = light->keyboardColorInfo();
        QVERIFY(std::memcmp(&taken, &stored, sizeof stored) == 0);
        QCOMPARE(light->keyCapGrid()[2][3], caps[2 * 22 + 3]);
        QVERIFY(DevicePageProbe(*page).selectedRow());
        QCOMPARE(light->hidInterface(), link->hidInterface());
        // Shown, the keys take no frame, moving as the frames are.
        page->show();
        emit DevicePageProbe(*page).lightsConfigPage()->sigSelectCurrentLightTypeIndex_KB(kWave, fastestWaveSetting(0));
        QVERIFY(previewKeepsStill(*light, *keyboard));
        page->stopLightThreadsIfRunning();
        QVERIFY(!light->isKeyboardLightRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!keyboard->lighting().isSynchronising(), kLoadTimeoutMs);
        // The music bars are laid out for the keyboard's layout: chosen in
        // full colour, every cap of the lighting page takes the colour of its
        // column's band.
        const auto pageButton
            = [&page](const char* name) { return page->findChild<QToolButton*>(QLatin1String(name)); };
        pageButton("toolButton_LightConfig")->click();
        DMusicBars bars;
        bars.init(DevicePageProbe(*page).selectedRow()->deviceInfo().layoutNumber, MusicEngine::kBands, 30.0, 930.0,
                  ModelCatalogue::instance().find(QString::fromLatin1(model)));
        colorInfoData music = taken;
        music.ledType = DLightEffects::kMusicalRhythm;
        music.fullColor = 1;
        light->setKeyboardColorInfo(music);
        for (int row = 0; row < DKeyGrid::kRows; ++row) {
            for (int column = 0; column < DKeyGrid::kColumns; ++column) {
                if (const keyboardButCustom* cap = light->keyCapGrid()[size_t(row)][size_t(column)]) {
                    QColor band = bars.bandColour(column);
                    band.setAlpha(180);
                    QCOMPARE(cap->lightColor(), band);
                }
            }
        }
        light->setKeyboardColorInfo(taken);
        pageButton("toolButton_CustomKey")->click();

        // The key page reads a clicked key's function from the Default file.
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(defaultFile, "1", "4", "A", "3", "1", "1", "2"));
        data->setCurrentKey(4, QStringLiteral("A"));
        QCOMPARE(DevicePageProbe(*page)
                     .customKeysPage()
                     ->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_Customize"))
                     ->currentWidget()
                     ->objectName(),
                 QStringLiteral("page_Multimedia"));
    }

    // A second keyboard replaces the picture, overlay and container; a load
    // of a keyboard seen before opens its files again unchanged.
    void secondKeyboardReplacesThePicture()
    {
        SimulatorHarness sim;
        auto first = sim.plug("OV68M");
        auto second = sim.plug("OV84");
        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        QVERIFY(DevicePageProbe(*page).selectedRow());
        const hidStructInfoAll firstRecord = DevicePageProbe(*page).selectedRow()->deviceInfo();
        QPointer<hidDeviceJoinFrame> oldPicture = DevicePageProbe(*page).picture();
        QPointer<dragShowArea> oldOverlay = DevicePageProbe(*page).dragOverlay();
        QPointer<QWidget> oldContainer = DevicePageProbe(*page).pictureContainer();
        QVERIFY(oldPicture);
        const QString firstFolder = DevicePageProbe(*page).profileFolder();
        QVERIFY(COrvaneXML_ModifyProfileNodeInfo(page->profilePath(), "1", "Kept"));

        const hidStructInfoAll other = otherKeyboard(*page, firstRecord);
        QVERIFY(other.hidPath[0]);
        page->onHidItemMouseClicked(other);
        QVERIFY(!oldPicture);
        QVERIFY(!oldOverlay);
        QVERIFY(!oldContainer);
        QVERIFY(DevicePageProbe(*page).profileFolder() != firstFolder);
        QVERIFY(!isShown(*page, "toolButton_TriggerSetting"));

        page->onHidItemMouseClicked(firstRecord);
        QCOMPARE(DevicePageProbe(*page).profileFolder(), firstFolder);
        QCOMPARE(comboNames(*page), (QStringList{"1:Kept", "current Kept"}));
    }

    void profileOperationsOnThePage()
    {
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV84");
        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        page->onProfileCreate();
        page->onProfileCreate();
        QCOMPARE(DevicePageProbe(*page).toast()->text(), QStringLiteral("Create profile successful"));
        QCOMPARE(comboNames(*page), (QStringList{"1:Profile1", "2:Profile2", "3:Profile3", "current Profile1"}));

        // The user picks a profile in the list.
        auto* combo = page->findChild<QComboBox*>(QStringLiteral("comboBox_profileList"));
        combo->setCurrentIndex(2);
        QCOMPARE(page->profileIndex(), 3);
        QCOMPARE(COrvaneXML_GetCreateXMLFileProfileIndex(page->profilePath()), 3);
        DDeviceKeyboardLink* link = DevicePageProbe(*page).selectedLink();
        QVERIFY(link);
        QCOMPARE(link->profileIndex(), 3);

        // The keyboard asks for a profile this file does not list: ignored.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Profile switch to 7 ignored")));
        emit link->sigCustomEventChangProfile(7);
        QCOMPARE(page->profileIndex(), 3);
        QCOMPARE(COrvaneXML_GetCreateXMLFileProfileIndex(page->profilePath()), 3);
        emit link->sigCustomEventChangProfile(2);
        QCOMPARE(page->profileIndex(), 2);
        QCOMPARE(comboNames(*page).last(), QStringLiteral("current Profile2"));

        // A new name; an empty one keeps the naming page open.
        auto* stack = page->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_2"));
        page->onProfileModifyName();
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_ModifyName"));
        auto* edit = page->findChild<QLineEdit*>(QStringLiteral("lineEdit_profileName"));
        QCOMPARE(edit->text(), QStringLiteral("Profile2"));
        edit->clear();
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("pushButton_Save")), Qt::LeftButton);
        QCOMPARE(DevicePageProbe(*page).toast()->text(), QStringLiteral("Profile name can't empty"));
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_ModifyName"));
        edit->setText(QStringLiteral("Game"));
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("pushButton_Save")), Qt::LeftButton);
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_ProfileList"));
        QCOMPARE(comboNames(*page), (QStringList{"1:Profile1", "2:Game", "3:Profile3", "current Game"}));

        // Deleting the current profile makes the first one current.
        page->onProfileDelete();
        QCOMPARE(DevicePageProbe(*page).toast()->text(), QStringLiteral("Delete profile successful"));
        QCOMPARE(comboNames(*page), (QStringList{"1:Profile1", "3:Profile3", "current Profile1"}));
        QCOMPARE(page->profileIndex(), 1);
    }

    // The export and import dialogs open on the desktop folder, or, where
    // the desktop has none, on the home folder with nothing chosen: a
    // missing folder would stand in the name field and grey out the choice.
    void fileDialogsOpenOnTheDesktopOrHome_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("import");
        QTest::newRow("export, desktop folder") << true << false;
        QTest::newRow("export, no desktop folder") << false << false;
        QTest::newRow("import, desktop folder") << true << true;
        QTest::newRow("import, no desktop folder") << false << true;
    }
    void fileDialogsOpenOnTheDesktopOrHome()
    {
        QFETCH(bool, desktop);
        QFETCH(bool, import);
        const QString desktopFolder = QDir::home().filePath(QStringLiteral("Desktop"));
        const auto removeDesktop = qScopeGuard([&] { QDir(desktopFolder).removeRecursively(); });
        QVERIFY(!QFileInfo::exists(desktopFolder));
        if (desktop)
            QVERIFY(QDir().mkpath(desktopFolder));
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV84");
        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);

        DialogAnswers::FileDialogStart start;
        DialogAnswers::answerFileDialog(QString(), &start);
        if (import)
            page->onProfileImport();
        else
            page->onProfileExport();
        QCOMPARE(start.folder, desktop ? desktopFolder : QDir::homePath());
        QCOMPARE(start.name, QString());
    }

    // The keyboard may switch profiles while the user picks the folder to
    // export to; the profile exported is still the one Export was chosen for.
    void exportKeepsTheProfileChosenWhileTheKeyboardSwitches()
    {
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV84");
        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        page->onProfileCreate();
        QCOMPARE(page->profileIndex(), 1);
        // A key of profile 1 that makes profile 2 current.
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(page->profilePath(), "1", "4", "Key", "7", "0", "0", "2"));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());

        bool switched = false;
        duringTheNextFileDialog(
            this,
            [&] {
                keyboard->sendActionReport(4, true);
                switched = QTest::qWaitFor([&] { return page->profileIndex() == 2; }, kLoadTimeoutMs);
            },
            folder.path());
        page->onProfileExport();
        QVERIFY(switched);
        QCOMPARE(page->profileIndex(), 2);

        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 QStringList{DProfileOperations::exportFileName(QStringLiteral("Profile1"), 1)});
        QCOMPARE(DevicePageProbe(*page).toast()->text(), QStringLiteral("Export profile successful"));
    }

    // A macro deleted in the editor takes its keys' functions with it; when
    // the editor closes, the picture stops marking those keys as changed.
    void keyMarksFollowTheMacroEditor()
    {
        using namespace StoreTestSupport;
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV84");
        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        const QString folder = DevicePageProbe(*page).profileFolder();
        QDir config(folder);
        QVERIFY(config.cdUp() && config.cdUp()); // <config>/<model>/<serial>

        const QTemporaryDir macroFolder;
        DMacroFile macros(pathIn(macroFolder, QStringLiteral("appMacro.xml")));
        QVERIFY(COrvaneXML_CreateXMLFile(macros.path()));
        QVERIFY(COrvaneXML_CreateMacroXmlParentNode(macros.path(), "1", "Macro1"));
        QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(macros.path(), keyPress("1", "4", "A"), "1"));
        const QByteArray profile = QByteArray::number(page->profileIndex());
        QVERIFY(bindKeyToMacro(page->profilePath(), profile.constData(), "5", macros.path(), "1"));

        const QMap<int, keyboardButCustom*> caps = DDataManager::getInstance()->keyButtonMap();
        QVERIFY(caps.value(5));
        page->onMacroPageClose();
        QVERIFY(CapPicture::showsFunctionMark(*caps.value(5)));

        QVERIFY(DMacroBindings::removeMacro(macros, config.absolutePath(), 1));
        QVERIFY(CapPicture::showsFunctionMark(*caps.value(5))); // the editor is still open
        page->onMacroPageClose();
        QVERIFY(!CapPicture::showsFunctionMark(*caps.value(5)));
    }

    // Names as long as the store keeps them, in letters of one, two and
    // three bytes, and one longer still from an imported file, kept as long
    // as the others: the field takes no more than is kept, the box and its
    // list show the name cut with "…" within their width (the whole name in
    // a tooltip), the profile is still the one picked and deleted, and
    // showing it changes nothing stored.
    void longProfileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("imported");
        constexpr int kLimit = DProfileOperations::kMaxNameBytes;
        QTest::newRow("Latin, at the limit") << nameOfBytes(QStringLiteral("Weekend raid "), kLimit) << false;
        QTest::newRow("Cyrillic, near the limit")
            << nameOfBytes(QStringLiteral("Профиль для рейдов "), kLimit) << false;
        QTest::newRow("Chinese, at the limit") << nameOfBytes(QStringLiteral("周末团队副本配置"), kLimit) << false;
        QTest::newRow("imported, longer than the limit")
            << nameOfBytes(QStringLiteral("Импорт 導入 import "), 3 * kLimit) << true;
    }
    void longProfileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, imported);
        const QByteArray utf8 = name.toUtf8();
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV84");
        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        page->resize(1280, 800);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        page->onProfileCreate();
        auto* combo = page->findChild<QComboBox*>(QStringLiteral("comboBox_profileList"));
        auto* edit = page->findChild<QLineEdit*>(QStringLiteral("lineEdit_profileName"));

        int longIndex = 1;
        if (imported) {
            const QTemporaryDir folder;
            const QString file = folder.filePath(QStringLiteral("long.xml"));
            QVERIFY(writeProfileFile(file, name));
            DialogAnswers::answerFileDialog(file);
            page->onProfileImport();
            QCOMPARE(DevicePageProbe(*page).toast()->text(), QStringLiteral("Import profile successful"));
            longIndex = 3;
            QVERIFY(page->profileIndex() != longIndex);
            // A name longer than the store keeps is held as it keeps every
            // name: its start, whole letters only. That is the name shown
            // from here on, in the box, its tooltip and the naming field.
            QVERIFY(utf8.size() > DProfileOperations::kMaxNameBytes);
            name = nameOfBytes(QStringLiteral("Импорт 導入 import "), DProfileOperations::kMaxNameBytes);
            QCOMPARE(storedNames(page->profilePath()).last(), QStringLiteral("3:") + name);
        } else {
            // Renamed through the field: all of it fits, and not one letter more.
            QCOMPARE(page->profileIndex(), 1);
            page->onProfileModifyName();
            edit->clear();
            edit->insert(name);
            QCOMPARE(edit->text(), name);
            for (const QString& more : {QStringLiteral("x"), QStringLiteral("Ж"), QStringLiteral("字")}) {
                if (utf8.size() + more.toUtf8().size() > DProfileOperations::kMaxNameBytes) {
                    edit->insert(more);
                    QCOMPARE(edit->text(), name);
                }
            }
            QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("pushButton_Save")), Qt::LeftButton);
            QCOMPARE(DevicePageProbe(*page).toast()->text(), QStringLiteral("Modify profile info successful"));
            QCOMPARE(storedNames(page->profilePath()),
                     (QStringList{QStringLiteral("1:") + name, QStringLiteral("2:Profile2")}));
        }

        // What the box and its list show.
        const int row = combo->findData(longIndex);
        QVERIFY(row >= 0);
        combo->setCurrentIndex(row);
        QCOMPARE(page->profileIndex(), longIndex);
        const QByteArray stored = fileBytes(page->profilePath());
        QCOMPARE(combo->currentData().toInt(), longIndex);
        const QString shown = combo->currentText();
        QVERIFY2(shown.endsWith(QChar(0x2026)) && name.startsWith(shown.chopped(1)), qPrintable(shown));
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect arrow
            = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
        QVERIFY2(
            combo->fontMetrics().horizontalAdvance(shown) <= arrow.left(),
            qPrintable(QStringLiteral("%1 > %2").arg(combo->fontMetrics().horizontalAdvance(shown)).arg(arrow.left())));
        QCOMPARE(combo->itemData(row, Qt::ToolTipRole).toString(), name);
        QCOMPARE(combo->itemText(combo->findData(2)), QStringLiteral("Profile2"));
        QVERIFY(!combo->itemData(combo->findData(2), Qt::ToolTipRole).isValid());
        combo->showPopup();
        QWidget* popup = combo->view()->window();
        QTRY_VERIFY(popup->isVisible());
        QVERIFY(popup->width() <= combo->screen()->availableGeometry().width());
        QVERIFY2(popup->width() <= 2 * combo->width(),
                 qPrintable(QStringLiteral("%1 > 2 * %2").arg(popup->width()).arg(combo->width())));
        combo->hidePopup();
        // Narrower and wider again: cut anew each time, from the whole name.
        page->resize(1100, 800);
        page->resize(1280, 800);
        QCOMPARE(combo->currentText(), shown);
        QCOMPARE(fileBytes(page->profilePath()), stored);

        // Another profile picked, and the long one again.
        combo->setCurrentIndex(combo->findData(2));
        QCOMPARE(page->profileIndex(), 2);
        combo->setCurrentIndex(combo->findData(longIndex));
        QCOMPARE(page->profileIndex(), longIndex);
        QCOMPARE(combo->currentText(), shown);
        // The naming field starts from the name the tooltip shows.
        page->onProfileModifyName();
        QCOMPARE(edit->text(), name);
        page->onProfileNameCancelClicked();

        // Deleted: that profile goes, the other one stays.
        page->onProfileDelete();
        QCOMPARE(DevicePageProbe(*page).toast()->text(), QStringLiteral("Delete profile successful"));
        const QStringList left = storedNames(page->profilePath());
        QVERIFY(!left.join(QLatin1Char('\n')).contains(name));
        QVERIFY(left.contains(QStringLiteral("2:Profile2")));
        QCOMPARE(combo->findData(longIndex), -1);
    }

    // Modify Name in the menu bubble: the field has the keyboard at once;
    // typing replaces the name, Enter stores it, Escape leaves it as it was.
    void renameFromTheKeyboard_data()
    {
        QTest::addColumn<int>("finishKey");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("enter stores") << int(Qt::Key_Return) << "Work";
        QTest::newRow("escape cancels") << int(Qt::Key_Escape) << "Profile1";
    }
    void renameFromTheKeyboard()
    {
        QFETCH(int, finishKey);
        QFETCH(QString, expectedName);
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV84");
        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        page->show();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));

        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("pushButton_ProfileOperate")), Qt::LeftButton);
        auto* modify = page->findChild<QLabel*>(QStringLiteral("label_ModifyNanme"));
        QVERIFY(modify);
        QTRY_VERIFY(modify->isVisible());
        QTest::mouseClick(modify, Qt::LeftButton);

        auto* edit = page->findChild<QLineEdit*>(QStringLiteral("lineEdit_profileName"));
        auto* stack = page->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_2"));
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_ModifyName"));
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        // Typed into the window, as a keyboard does: the focus decides.
        QWindow* window = page->windowHandle();
        for (const QChar c : QStringLiteral("Work"))
            QTest::keyClick(window, c.toLatin1());
        QCOMPARE(edit->text(), QStringLiteral("Work"));
        QTest::keyClick(window, Qt::Key(finishKey));

        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_ProfileList"));
        QCOMPARE(comboNames(*page).last(), QStringLiteral("current ") + expectedName);
    }

    // A keyboard chosen before it has told its serial number has no
    // profiles yet. Until it tells it, the list shows none and nothing done
    // on the page reaches the files of the keyboard shown before; then the
    // keyboard's own profiles load.
    void keyboardWithoutSerialNumberLeavesTheOtherKeyboardsProfiles()
    {
        SimulatorHarness sim;
        auto first = sim.plug("OV84");
        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        const QByteArray firstLayer(page->profilePath());
        QVERIFY(!firstLayer.isEmpty());
        page->onProfileModifyName();
        auto second = sim.plug("OV68M");
        second->setSilentCommand(0x14, true);
        QSignalSpy changed(page.get(), &DDevicePage::sigDeviceListChanged);
        page->onHidDeviceChanged(11, QStringLiteral("hidPath"));
        if (changed.isEmpty())
            QVERIFY(changed.wait(kLoadTimeoutMs));
        COrvaneXML_FlushWritesOf(firstLayer);
        const QByteArray firstBytes = fileBytes(firstLayer);
        const QString secondPath = QString::fromStdString(sim.pathOf(second));
        QVERIFY(page->deviceInfoMap().contains(secondPath));

        page->onHidItemMouseClicked(page->deviceInfoMap().value(secondPath));
        QTRY_COMPARE_WITH_TIMEOUT(
            DevicePageProbe(*page).toast()->text(),
            QStringLiteral("The keyboard is not ready yet; it will be loaded as soon as it answers"), kLoadTimeoutMs);
        QCOMPARE(comboNames(*page), QStringList{"current "});
        char shared[DDataManager::kPathBufferSize] = {};
        DDataManager::getInstance()->copyCurrentProfilePath(shared);
        QCOMPARE(QByteArray(shared), QByteArray());
        page->onProfileCreate();
        page->onProfileModifyName();
        page->onProfileDelete();
        COrvaneXML_FlushWritesOf(firstLayer);
        QCOMPARE(fileBytes(firstLayer), firstBytes);
        QCOMPARE(storedNames(firstLayer), QStringList{"1:Profile1"});

        second->setSilentCommand(0x14, false);
        second->sendSerialNumberReport();
        QTRY_VERIFY_WITH_TIMEOUT(!DevicePageProbe(*page).profileFolder().isEmpty(), 10000);
        QCOMPARE(QFileInfo(DevicePageProbe(*page).profileFolder()).fileName(),
                 QString::fromStdString(second->serialNumber()));
        QVERIFY(QByteArray(page->profilePath()) != firstLayer);
        QCOMPARE(comboNames(*page), (QStringList{"1:Profile1", "current Profile1"}));
    }

    // A name typed for one profile and not saved yet is left when another
    // profile, layer or keyboard takes its place: saving it there would
    // rename a profile the user never chose.
    void namingFieldClosesWhenTheProfileChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("other keyboard chosen") << "keyboard";
        QTest::newRow("keyboard asks for another profile") << "switch";
        QTest::newRow("FN layer shown") << "layer";
        QTest::newRow("profile deleted from the menu") << "delete";
    }
    void namingFieldClosesWhenTheProfileChanges()
    {
        QFETCH(QString, change);
        SimulatorHarness sim;
        auto first = sim.plug("OV68M");
        auto second = sim.plug("OV84");
        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        QVERIFY(DevicePageProbe(*page).selectedRow());
        const hidStructInfoAll firstRecord = DevicePageProbe(*page).selectedRow()->deviceInfo();
        page->onProfileCreate();
        const QByteArray defaultLayer(page->profilePath());
        const QStringList before = storedNames(defaultLayer);
        QCOMPARE(before, (QStringList{"1:Profile1", "2:Profile2"}));

        auto* stack = page->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_2"));
        auto* edit = page->findChild<QLineEdit*>(QStringLiteral("lineEdit_profileName"));
        page->onProfileModifyName();
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_ModifyName"));
        edit->setText(QStringLiteral("Typed"));

        if (change == QLatin1String("keyboard")) {
            const hidStructInfoAll other = otherKeyboard(*page, firstRecord);
            QVERIFY(other.hidPath[0]);
            page->onHidItemMouseClicked(other);
            QTRY_VERIFY(qstrcmp(page->profilePath(), defaultLayer.constData()) != 0);
        } else if (change == QLatin1String("switch")) {
            DDeviceKeyboardLink* link = DevicePageProbe(*page).selectedLink();
            QVERIFY(link);
            emit link->sigCustomEventChangProfile(2);
            QCOMPARE(page->profileIndex(), 2);
        } else if (change == QLatin1String("layer")) {
            page->onDefaultLayerAndFnLayerSwitch(1);
            QVERIFY(qstrcmp(page->profilePath(), defaultLayer.constData()) != 0);
        } else {
            page->onProfileDelete();
            QCOMPARE(DevicePageProbe(*page).toast()->text(), QStringLiteral("Delete profile successful"));
        }

        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_ProfileList"));
        QVERIFY(edit->text().isEmpty());
        const QByteArray shownPath(page->profilePath());
        QVERIFY(!storedNames(shownPath).join(QLatin1Char(',')).contains(QStringLiteral("Typed")));
        QVERIFY(!storedNames(defaultLayer).join(QLatin1Char(',')).contains(QStringLiteral("Typed")));
    }

    // The keyboard restores its trigger settings first, then, after the
    // pause, gets the reset report; the profile keeps index and name.
    void resetOfAMagneticKeyboard()
    {
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV68M");
        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        QVERIFY(COrvaneXML_ModifyProfileNodeInfo(page->profilePath(), "1", "Mine"));
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(page->profilePath(), "1", "4", "A", "0", "1", "1", "5"));
        keyboard->clearLog();

        QString question;
        DialogAnswers::answerQuestion(this, DialogAnswers::Reply::Yes, &question);
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("pushButton_Reset")), Qt::LeftButton);
        QCOMPARE(question, QStringLiteral("Whether to reset the current profile?"));
        // The reset follows the pause on a timer; the click has returned.
        QCOMPARE(keyboard->factoryResets(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(DevicePageProbe(*page).toast()->text(), QStringLiteral("Operate successful"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(keyboard->factoryResets(), 1, 5000);

        int64_t restoreAt = -1;
        int64_t resetAt = -1;
        for (const SimulatedKeyboard::LoggedReport& report : keyboard->receivedReports()) {
            if (report.bytes[1] == 0x29 && report.bytes[5] == 0x18 && report.bytes[6] == 0x06 && restoreAt < 0)
                restoreAt = report.timeNs;
            if (report.bytes[1] == 0x13 && report.bytes[2] == 0 && resetAt < 0)
                resetAt = report.timeNs;
        }
        QVERIFY(restoreAt > 0);
        QVERIFY(resetAt > restoreAt);
        QVERIFY2(resetAt - restoreAt >= 240 * 1000000LL, qPrintable(QString::number(resetAt - restoreAt)));
        QCOMPARE(comboNames(*page), (QStringList{"1:Mine", "current Mine"}));
        std::list<keyOperateInfo> keys;
        COrvaneXML_ProFileKeyInfoSelectAll(page->profilePath(), "1", &keys);
        QVERIFY(keys.empty());
    }

    // A reset tells its own outcome and nothing else: the keyboard's answer
    // to the sleep-time question that follows only fills the fields.
    void resetTellsItsOutcomeOnly_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::newRow("ordinary") << QByteArray("OV84");
        QTest::newRow("magnetic switches") << QByteArray("OV68M");
    }
    void resetTellsItsOutcomeOnly()
    {
        QFETCH(QByteArray, model);
        SimulatorHarness sim;
        auto keyboard = sim.plug(model.constData());
        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        DDeviceKeyboardLink* link = DevicePageProbe(*page).selectedLink();
        QVERIFY(link);
        // Every text the toast takes from now on, as it takes it.
        CbNotice* toast = DevicePageProbe(*page).toast();
        QStringList told;
        QString last = toast->text();
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            if (toast->text() != last)
                told << (last = toast->text());
        });
        watch.start();
        // Answers that reach the page once the keyboard has taken its reset:
        // the sleep-time question goes after the reset, so one of these is its
        // answer. (An answer from the loading may still arrive before.)
        int answersAfterReset = 0;
        connect(link, &DDeviceKeyboardLink::sigKeyboardSettingsChanged, this, [&] {
            if (keyboard->factoryResets() > 0)
                ++answersAfterReset;
        });

        QString question;
        DialogAnswers::answerQuestion(this, DialogAnswers::Reply::Yes, &question);
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("pushButton_Reset")), Qt::LeftButton);
        QCOMPARE(question, QStringLiteral("Whether to reset the current profile?"));
        QTRY_COMPARE_WITH_TIMEOUT(keyboard->factoryResets(), 1, kLoadTimeoutMs);
        // The sleep times the keyboard holds after the reset reached the page.
        QTRY_VERIFY_WITH_TIMEOUT(answersAfterReset > 0, kLoadTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty() && told.last() == QLatin1String("Operate successful"), kLoadTimeoutMs);
        QCOMPARE(told.filter(QStringLiteral("Sleep time")), QStringList());
        QCOMPARE(toast->text(), QStringLiteral("Operate successful"));
    }

    // The keyboard the user asked to reset is pulled out while the question
    // is open and another takes its place: the answer resets neither the
    // other keyboard nor its profile.
    void resetAnsweredAfterTheKeyboardWentLeavesTheOther()
    {
        SimulatorHarness sim;
        sim.plug("OV84");
        sim.plug("OV82");
        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(DevicePageProbe(*page).selectedLink(), kLoadTimeoutMs);
        bool replaced = false;
        QTimer::singleShot(0, [&] {
            auto* question = qobject_cast<DMessageDialog*>(QApplication::activeModalWidget());
            QVERIFY(question);
            replaced = pullOutTheSelectedKeyboard(*page, sim);
            QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(page->profilePath(), "1", "4", "A", "0", "1", "1", "5"));
            question->findChild<QPushButton*>(QStringLiteral("pushButton_Yes"))->click();
        });
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("pushButton_Reset")), Qt::LeftButton);
        QVERIFY(replaced);
        QTRY_COMPARE_WITH_TIMEOUT(DevicePageProbe(*page).toast()->text(), QStringLiteral("Device not connected"), 5000);
        QCOMPARE(sim.bus().keyboards().size(), size_t(1));
        QCOMPARE(sim.bus().keyboards().front()->factoryResets(), 0);
        std::list<keyOperateInfo> keys;
        COrvaneXML_ProFileKeyInfoSelectAll(page->profilePath(), "1", &keys);
        QCOMPARE(int(keys.size()), 1);
    }

    // The profile file is chosen after the keyboard was pulled out and
    // another took its place: the import goes to the keyboard it was chosen
    // for, never into the other's profiles.
    void importChosenAfterTheKeyboardWentLeavesTheOther()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("Brought.xml"));
        QVERIFY(writeProfileFile(file, QStringLiteral("Brought")));
        SimulatorHarness sim;
        sim.plug("OV84");
        sim.plug("OV82");
        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(DevicePageProbe(*page).selectedLink(), kLoadTimeoutMs);
        const QByteArray askedLayer = page->profilePath();
        bool replaced = false;
        duringTheNextFileDialog(
            this, [&] { replaced = pullOutTheSelectedKeyboard(*page, sim); }, file);
        page->onProfileImport();
        QVERIFY(replaced);
        QCOMPARE(storedNames(page->profilePath()), QStringList{"1:Profile1"});
        QCOMPARE(storedNames(askedLayer.constData()), (QStringList{"1:Profile1", "2:Brought"}));
    }

    // Each question of the profile functions keeps the answer Enter gives,
    // and Escape leaves everything as it was.
    void profileQuestions_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<DialogAnswers::Reply>("reply");
        QTest::addColumn<QString>("defaultButton");
        const struct
        {
            const char* asked;
            const char* defaultButton;
        } questions[] = {{"reset", "Yes"}, {"export over a file", "No"}, {"import starting a program", "No"}};
        const struct
        {
            const char* name;
            DialogAnswers::Reply reply;
        } replies[] = {{"yes", DialogAnswers::Reply::Yes},
                       {"no", DialogAnswers::Reply::No},
                       {"escape", DialogAnswers::Reply::Escape}};
        for (const auto& question : questions) {
            for (const auto& reply : replies)
                QTest::addRow("%s, %s", question.asked, reply.name)
                    << QString::fromLatin1(question.asked) << reply.reply
                    << QString::fromLatin1(question.defaultButton);
        }
    }
    void profileQuestions()
    {
        QFETCH(QString, asked);
        QFETCH(DialogAnswers::Reply, reply);
        QFETCH(QString, defaultButton);
        const bool yes = reply == DialogAnswers::Reply::Yes;
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV84");
        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString question;
        QString offered;
        DialogAnswers::answerQuestion(this, reply, &question, &offered);

        if (asked == QLatin1String("reset")) {
            QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(page->profilePath(), "1", "4", "A", "0", "1", "1", "5"));
            QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("pushButton_Reset")), Qt::LeftButton);
            std::list<keyOperateInfo> keys;
            COrvaneXML_ProFileKeyInfoSelectAll(page->profilePath(), "1", &keys);
            QCOMPARE(int(keys.size()), yes ? 0 : 1);
            if (yes)
                QTRY_COMPARE_WITH_TIMEOUT(keyboard->factoryResets(), 1, 5000);
            else
                QCOMPARE(keyboard->factoryResets(), 0);
        } else if (asked == QLatin1String("export over a file")) {
            const QString target = folder.filePath(DProfileOperations::exportFileName(QStringLiteral("Profile1"), 1));
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("kept");
            old.close();
            DialogAnswers::answerFileDialog(folder.path());
            page->onProfileExport();
            QVERIFY2(question.contains(QDir::toNativeSeparators(target)), qPrintable(question));
            QCOMPARE(fileBytes(QFile::encodeName(target).constData()) == "kept", !yes);
        } else {
            const QByteArray file = QFile::encodeName(folder.filePath(QStringLiteral("Brought.xml")));
            QVERIFY(COrvaneXML_CreateXMLFile(file));
            QVERIFY(COrvaneXML_CreateProFileXmlParentNode(file, "1", "Brought", 0));
            QVERIFY(COrvaneXML_ModifyXMLFileProfileIndex(file, 1));
            QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(file, "1", "4", "A", "8", "0", "0", "/usr/bin/true"));
            COrvaneXML_FlushWritesOf(file);
            DialogAnswers::answerFileDialog(QFile::decodeName(file));
            page->onProfileImport();
            QVERIFY2(question.contains(QLatin1String("/usr/bin/true")), qPrintable(question));
            QCOMPARE(storedNames(page->profilePath()),
                     yes ? (QStringList{"1:Profile1", "2:Brought"}) : QStringList{"1:Profile1"});
        }
        QCOMPARE(offered, defaultButton);
    }

    // Until the keyboard's profiles are there the page stays on the default
    // layer, and a click on the FN layer's button leaves the buttons on it;
    // once they are, the click switches.
    void layerClickWhileTheKeyboardIsAwaited()
    {
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV84");
        keyboard->setSilentCommand(0x14, true);
        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        QCOMPARE(QByteArray(page->profilePath()), QByteArray());
        page->show();
        DCustomKeysPage* keys = DevicePageProbe(*page).customKeysPage();
        auto* defaultLayer = keys->findChild<QPushButton*>(QStringLiteral("pushButton_DefaultLayer"));
        auto* fnLayer = keys->findChild<QPushButton*>(QStringLiteral("pushButton_FnLayer"));
        QVERIFY(defaultLayer && fnLayer && fnLayer->isEnabled());
        QVERIFY(defaultLayer->isChecked());

        fnLayer->click();
        QCOMPARE(page->currentLayer(), 0);
        QVERIFY(defaultLayer->isChecked());
        QVERIFY(!fnLayer->isChecked());

        keyboard->setSilentCommand(0x14, false);
        keyboard->sendSerialNumberReport();
        QTRY_VERIFY_WITH_TIMEOUT(!DevicePageProbe(*page).profileFolder().isEmpty(), 10000);
        QCOMPARE(page->currentLayer(), 0);
        QVERIFY(QByteArray(page->profilePath()).endsWith("/appProfile_Default.xml"));
        QVERIFY(defaultLayer->isChecked());
        QVERIFY(!fnLayer->isChecked());

        fnLayer->click();
        QCOMPARE(page->currentLayer(), 1);
        QVERIFY(QByteArray(page->profilePath()).endsWith("/appProfile_FN.xml"));
        QVERIFY(fnLayer->isChecked());
        QVERIFY(!defaultLayer->isChecked());
    }

    void noSerialNumberNoFolder()
    {
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV84");
        keyboard->setSilentCommand(0x14, true);
        const auto folders = [] {
            return QDir(DDataManager::getInstance()->userConfigDir() + QStringLiteral("/OV84"))
                .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        };
        const QStringList before = folders();
        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        QCOMPARE(DevicePageProbe(*page).toast()->text(),
                 QStringLiteral("The keyboard is not ready yet; it will be loaded as soon as it answers"));
        QVERIFY(DevicePageProbe(*page).profileFolder().isEmpty());
        QCOMPARE(QByteArray(page->profilePath()), QByteArray());
        QCOMPARE(folders(), before);

        keyboard->setSilentCommand(0x14, false);
        keyboard->sendSerialNumberReport();
        QTRY_VERIFY_WITH_TIMEOUT(!DevicePageProbe(*page).profileFolder().isEmpty(), 10000);
        QCOMPARE(QFileInfo(DevicePageProbe(*page).profileFolder()).fileName(),
                 QString::fromStdString(keyboard->serialNumber()));
        QCOMPARE(layerFiles(DevicePageProbe(*page).profileFolder()),
                 (QStringList{"appProfile_Default.xml", "appProfile_FN.xml"}));
        QCOMPARE(comboNames(*page), (QStringList{"1:Profile1", "current Profile1"}));
        QVERIFY(DevicePageProbe(*page).lightingEngine()->isKeyboardLightRunning());
    }

    // A layer file found damaged at load is set aside, and the user is told
    // where it went.
    void damagedFileIsReported()
    {
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV84");
        const QString folder = profileFolderOfAFirstLoad();
        QVERIFY(!folder.isEmpty());
        const QString file = folder + QStringLiteral("/appProfile_Default.xml");
        QFile::remove(file + QStringLiteral(".bak"));
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("<orvaneStore version=\"1\"><profiles><profile index=\"1\"");
        damaged.close();

        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);

        QVERIFY(page);
        const QStringList aside = QDir(folder).entryList({QStringLiteral("appProfile_Default.xml.corrupt-*")});
        QCOMPARE(aside.size(), 1);
        // The whole place of the damaged copy, until the user closes it.
        const QString message = storeMessage(*page);
        QVERIFY2(message.contains(QDir(folder).filePath(aside.first())), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("appProfile_Default.xml")), qPrintable(message));
        QCOMPARE(comboNames(*page), (QStringList{"1:Profile1", "current Profile1"}));
    }

    // A file at the store's own name that holds nothing of the store (and
    // has no backup) is set aside and started again in the same run; one
    // that still cannot be opened is explained in the window.
    void unreadableFilesAreRecoveredOrExplained_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("told");
        QTest::newRow("empty, no backup") << "empty" << true << "appProfile_Default.xml.corrupt-";
        QTest::newRow("NUL-filled, no backup") << "nul" << true << "appProfile_Default.xml.corrupt-";
        QTest::newRow("a folder in its place") << "folder" << true << "appProfile_Default.xml.corrupt-";
        QTest::newRow("too large") << "large" << false
                                   << QStringLiteral("is larger than %1 MB").arg(kStoreMaxFileMegabytes);
    }
    void unreadableFilesAreRecoveredOrExplained()
    {
        QFETCH(QString, damage);
        QFETCH(bool, opened);
        QFETCH(QString, told);
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV84");
        const QString folder = profileFolderOfAFirstLoad();
        QVERIFY(!folder.isEmpty());
        const QString file = folder + QStringLiteral("/appProfile_Default.xml");
        QVERIFY(QFile::remove(file + QStringLiteral(".bak")));
        QByteArray bytes;
        if (damage == QLatin1String("nul")) {
            bytes = QByteArray(4096, '\0');
        } else if (damage == QLatin1String("large")) {
            QFile original(file);
            QVERIFY(original.open(QIODevice::ReadOnly));
            bytes = original.readAll();
            bytes.insert(bytes.indexOf("<orvaneStore"),
                         "<!--" + QByteArray(kStoreMaxFileMegabytes * 1024 * 1024, ' ') + "-->");
        }
        if (damage == QLatin1String("folder")) {
            QVERIFY(QFile::remove(file));
            QVERIFY(QDir().mkpath(file));
        } else {
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
            damaged.write(bytes);
        }

        const std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        const QString message = storeMessage(*page);
        QVERIFY2(message.contains(told), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("appProfile_Default.xml")), qPrintable(message));
        if (opened) {
            QCOMPARE(comboNames(*page), (QStringList{"1:Profile1", "current Profile1"}));
            QVERIFY(QFileInfo(file).isFile());
        } else {
            QVERIFY2(message.contains(file), qPrintable(message));
            // Refused, not touched.
            QCOMPARE(QFileInfo(file).size(), qint64(bytes.size()));
        }
    }
};

ORVANE_TEST_MAIN(tst_DDevicePageProfiles)
#include "tst_DDevicePageProfiles.moc"
