// The lighting page's keyboard effect and custom light schemes between the
// lighting page, the device page, the picture and the simulated keyboard,
// through the links' real I/O threads: entering the page, the keyboard's own
// light changes and its switch to a custom slot, painting selected keys, a
// scheme shown on the picture, and marking a scheme "Using".
#include "support/ApplicationSetUp.h"
#include "support/CapPicture.h"
#include "support/CustomPreview.h"
#include "support/CustomSchemeRows.h"
#include "support/DevicePageProbe.h"
#include "support/GuiGapProbe.h"
#include "support/LoadedDevicePage.h"
#include "support/LockedFolder.h"
#include "support/RenderedLook.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "core/DLightEffects.h"
#include "hid/DCommandWriteWatch.h"
#include "hid/DDeviceKeyboardLink.h"
#include "hid/MainHidInterFace.h"
#include "profiles/DCustomLightSchemeList.h"
#include "sdk/include/orvanesdk_xml.h"
#include "support/SimulatorHarness.h"
#include "support/SliderPicture.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightsConfig/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/DAppStyle.h"
#include "ui/widgets/sliderCustomWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <list>
#include <memory>

Q_DECLARE_METATYPE(colorInfoData)

namespace {

constexpr int kLoadTimeoutMs = 20000;
constexpr int kWave = 2; // the keys' and the side bar's
constexpr int kRows = 6;
constexpr int kColumns = 22;
using Cell = QPair<int, int>;
using Colours = QMap<Cell, QColor>;

QByteArray indexText(const DDevicePage& page)
{
    return QByteArray::number(page.profileIndex());
}

Colours storedScheme(const DDevicePage& page, const char* scheme)
{
    std::list<customLightDataItem> items;
    COrvaneXML_ProFileCustomLightInfoSelectAll(page.profilePath(), indexText(page), scheme, &items);
    Colours colours;
    for (const customLightDataItem& item : items)
        colours.insert({item.row, item.column}, QColor(item.red, item.green, item.blue));
    return colours;
}

void addSchemeColour(const DDevicePage& page, const char* scheme, int row, int column, const QColor& colour)
{
    customLightDataItem item{};
    std::strcpy(item.keyCode, "4");
    item.row = row;
    item.column = column;
    item.red = colour.red();
    item.green = colour.green();
    item.blue = colour.blue();
    item.fourthValue = 128;
    QVERIFY(COrvaneXML_AddProFileCustomLightDataInfo(page.profilePath(), indexText(page), scheme, item));
}

// The scheme the picture holds: every cap's stored colour. The colour a cap
// shows at a given moment is the lighting engine's live rendering of it
// (translucent, unlit for black), drawn on the engine's own ticks.
void compareCaps(const DDevicePage& page, const Colours& expected)
{
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const keyboardButCustom* cap = DevicePageProbe(page).keyCapAt(r, c);
            QVERIFY(cap);
            const QColor want = expected.value({r, c}, QColor(0, 0, 0));
            QCOMPARE(cap->lightColorBackup(), want);
        }
    }
}

// The non-black caps, as the store should hold a painted scheme.
Colours paintedCaps(const DDevicePage& page)
{
    Colours colours;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const QColor colour = DevicePageProbe(page).keyCapAt(r, c)->lightColorBackup();
            if (colour != QColor(0, 0, 0))
                colours.insert({r, c}, colour);
        }
    }
    return colours;
}

// Each stored scheme as "index:status:slot", in list order.
QStringList schemeStates(const DDevicePage& page)
{
    std::list<customLightNodeInfo> nodes;
    COrvaneXML_SelectProFileCustomLightAllNodes(page.profilePath(), indexText(page), &nodes);
    QStringList states;
    for (const customLightNodeInfo& node : nodes) {
        states << QStringLiteral("%1:%2:%3")
                      .arg(QString::fromUtf8(node.index), QString::fromUtf8(node.status))
                      .arg(node.slot);
    }
    return states;
}

// Sets the stored schemes' statuses from "index:status:slot" texts.
void setSchemeStates(const DDevicePage& page, const QStringList& states)
{
    for (const QString& state : states) {
        const QStringList parts = state.split(QLatin1Char(':'));
        QVERIFY(COrvaneXML_ModifyProFileCustomLightNodeUsingStatus(page.profilePath(), indexText(page),
                                                                   parts[0].toUtf8().constData(),
                                                                   parts[1].toUtf8().constData(), parts[2].toInt()));
    }
}

QCheckBox* usingBox(DCustomLightListItem* row)
{
    return row->findChild<QCheckBox*>(QStringLiteral("checkBox"));
}

// What the rows show, in list order, in the same form: each row as the
// stored scheme at its place whose name it shows ("?" where it shows
// another name), its "Using" box ("[x]") and whether it is drawn selected
// ("*").
QStringList rowStates(const DLightsConfigPage& lights)
{
    std::list<customLightNodeInfo> nodes;
    COrvaneXML_SelectProFileCustomLightAllNodes(lights.profilePath(), QByteArray::number(lights.profileIndex()),
                                                &nodes);
    auto node = nodes.begin();
    QStringList states;
    for (DCustomLightListItem* row : CustomSchemeRows::rows(lights)) {
        const bool named = node != nodes.end() && QString::fromUtf8(node->name) == CustomSchemeRows::name(*row);
        const QString scheme = named ? QStringLiteral("%1:%2:%3")
                                           .arg(QString::fromUtf8(node->index), QString::fromUtf8(node->status))
                                           .arg(node->slot)
                                     : QStringLiteral("?");
        states << scheme + QLatin1String(CustomSchemeRows::isUsing(*row) ? " [x]" : " [ ]")
                      + QLatin1String(CustomSchemeRows::isSelected(*row) ? " *" : "");
        if (node != nodes.end())
            ++node;
    }
    return states;
}

// The row at the place of the stored scheme `index`, or null.
DCustomLightListItem* rowOf(const DLightsConfigPage& lights, const QString& index)
{
    std::list<customLightNodeInfo> nodes;
    COrvaneXML_SelectProFileCustomLightAllNodes(lights.profilePath(), QByteArray::number(lights.profileIndex()),
                                                &nodes);
    int place = 0;
    for (const customLightNodeInfo& node : nodes) {
        if (QString::fromUtf8(node.index) == index)
            return CustomSchemeRows::rows(lights).value(place);
        ++place;
    }
    return nullptr;
}

// The caps' custom colours as an upload carries them: red, green, blue per cell.
std::vector<uint8_t> capBytes(const DDevicePage& page)
{
    std::vector<uint8_t> bytes;
    for (int cell = 0; cell < kRows * kColumns; ++cell) {
        const QColor colour = DevicePageProbe(page).keyCapAt(cell / kColumns, cell % kColumns)->lightColorBackup();
        bytes.insert(bytes.end(), {uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue())});
    }
    return bytes;
}

// What the keyboard keeps in a custom slot, packets 0..7 in a row.
std::vector<uint8_t> slotBytes(const SimulatedKeyboard& keyboard, int slot)
{
    std::vector<uint8_t> bytes;
    for (int packet = 0; packet < 8; ++packet) {
        const std::vector<uint8_t> payload = keyboard.customColours(slot, packet);
        bytes.insert(bytes.end(), payload.begin(), payload.end());
    }
    return bytes;
}

// The effect and colour reports the keyboard got; light inquiries left out.
QList<SimulatedKeyboard::Report> lightReports(const SimulatedKeyboard& keyboard)
{
    QList<SimulatedKeyboard::Report> list;
    for (const SimulatedKeyboard::LoggedReport& logged : keyboard.receivedReports()) {
        if ((logged.bytes[1] == 0x06 && logged.bytes[2] == 0) || logged.bytes[1] == 0x08)
            list << logged.bytes;
    }
    return list;
}

// Whether every report the page queued for the selected keyboard so far has
// been written, waiting for it. A step returns once its reports are queued;
// the I/O thread writes them a pacing interval apart, and on a busy machine
// the last may reach the keyboard long after the step returned. A check that
// something was not sent looks at the keyboard's log only after this: a
// fixed wait would pass on a machine too slow to have written it yet.
bool queuedReportsSent(const DDevicePage& page)
{
    const MainHidInterFace* hid = DevicePageProbe(page).selectedInterface();
    return hid && QTest::qWaitFor([hid] { return hid->pendingCmdReports() == 0; }, kLoadTimeoutMs);
}

// Clears the keyboard's log once every report the page queued for the
// selected keyboard so far is written, so that the log holds only what comes
// next.
bool clearLogOnceSent(const DDevicePage& page, SimulatedKeyboard& keyboard)
{
    if (!queuedReportsSent(page))
        return false;
    keyboard.clearLog();
    return true;
}

// Whether the picture shows the custom colours `expected` (black elsewhere)
// as the lighting engine draws Custom from its frame grid.
bool previewShows(const DDevicePage& page, const Colours& expected)
{
    const lightDealMain& engine = *DevicePageProbe(page).lightingEngine();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const QColor painted = expected.value({r, c}, QColor(0, 0, 0));
            if (DevicePageProbe(page).keyCapAt(r, c)->lightColor() != customPreviewColour(engine, painted))
                return false;
        }
    }
    return true;
}

// Colour packets the keyboard got for the engine's own slot.
int engineUploads(const SimulatedKeyboard& keyboard)
{
    int count = 0;
    for (const SimulatedKeyboard::Report& r : lightReports(keyboard)) {
        if (r[1] == 0x08 && r[2] == lightDealMain::kEngineCustomSlot)
            ++count;
    }
    return count;
}

// One upload: eight colour packets into the slot, then the effect report
// without a stamp. The colours are those of the picture's caps, and the
// keyboard keeps them in that slot.
void compareUpload(const SimulatedKeyboard& keyboard, int slot, const DDevicePage& page)
{
    const QList<SimulatedKeyboard::Report> reports = lightReports(keyboard);
    QCOMPARE(reports.size(), 9);
    for (int packet = 0; packet < 8; ++packet) {
        const SimulatedKeyboard::Report& r = reports[packet];
        QCOMPARE(int(r[1]), 0x08);
        QCOMPARE(int(r[2]), slot);
        QCOMPARE(int(r[4]), packet);
        QCOMPARE(int(r[5]), packet < 7 ? 54 : 18);
    }
    QCOMPARE(slotBytes(keyboard, slot), capBytes(page));
    const SimulatedKeyboard::Report& effect = reports[8];
    QCOMPARE(int(effect[1]), 0x06);
    QCOMPARE(int(effect[6]), DLightsConfigPage::kCustomEffect);
    QCOMPARE(int(effect[62]), 0);
    QCOMPARE(int(effect[63]), 0);
}

// A cable keyboard with the page loaded on it; the page goes first.
struct Rig
{
    SimulatorHarness sim;
    std::shared_ptr<SimulatedKeyboard> keyboard = sim.plug("OV68M");
    std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
};

} // namespace

class tst_DDevicePageLights : public QObject
{
    Q_OBJECT

private:
    // The selected keyboard switched to slot 1 and the page followed it.
    static bool switchToSlot1(DDevicePage& page, SimulatedKeyboard& keyboard)
    {
        keyboard.showCustomSlot(1);
        DLightsConfigPage* lights = DevicePageProbe(page).lightsConfigPage();
        return QTest::qWaitFor([lights] { return lights->currentCustomLightIndex() == 1; }, kLoadTimeoutMs);
    }

    // Selects exactly the cap by a rectangle around its corner.
    static bool selectCap(DDevicePage& page, keyboardButCustom* cap)
    {
        hidDeviceJoinFrame* picture = DevicePageProbe(page).picture();
        const QPoint corner = cap->mapTo(picture, QPoint(0, 0));
        picture->selectKeysInRect(corner.x() - 2, corner.y() - 2, corner.x() + 2, corner.y() + 2);
        return picture->selectedKeys() == QList<keyboardButCustom*>{cap};
    }

    // The page shown on the lighting tab with the Custom effect chosen by hand.
    static DLightsConfigPage* chooseCustom(DDevicePage& page)
    {
        page.show();
        page.findChild<QToolButton*>(QStringLiteral("toolButton_LightConfig"))->click();
        DLightsConfigPage* lights = DevicePageProbe(page).lightsConfigPage();
        lights->findChild<QToolButton*>(QStringLiteral("toolButton_CustomLed"))->click();
        QCoreApplication::processEvents();
        return lights;
    }

    static void clickRow(DCustomLightListItem* row)
    {
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
    }

private slots:
    void initTestCase()
    {
        prepareApplicationTest();
        qRegisterMetaType<colorInfoData>();
    }

    void theKeyboardSwitchesToACustomSlot_data()
    {
        QTest::addColumn<bool>("viaReceiver");
        QTest::newRow("cable") << false;
        QTest::newRow("receiver") << true;
    }

    // A keyboard that reports its custom slot 50 times a second for 5 s gets
    // the page rebuilt a few times a second, not once a report: the window
    // keeps answering, and the page ends on the slot reported last.
    void aFloodOfSlotReportsIsHeld()
    {
        constexpr int kReports = 250;
        constexpr int kReportEveryMs = 20;
        constexpr int kLongestGuiGapMs = 100;
        // The link stores each announced slot; the program writes its files
        // on a thread of the store's own, so a busy disk never holds the
        // window, and so does this test: written on the window's thread, a
        // slow disk's sync alone would be taken for the page's hold.
        COrvaneXML_WriteInBackground(true);
        const auto writeInForeground = qScopeGuard([] { COrvaneXML_WriteInBackground(false); });
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV68M");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        // On the lighting tab, where the rebuilt rows are seen.
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        page->findChild<QToolButton*>(QStringLiteral("toolButton_LightConfig"))->click();
        // The window's first paint and the tab's are the set-up's, not the
        // flood's: done before the probe starts. The tab's caps are painted
        // once the lighting engine has coloured them.
        const keyboardButCustom* cap = DevicePageProbe(*page).keyCapAt(0, 0);
        QVERIFY(cap);
        QTRY_VERIFY_WITH_TIMEOUT(cap->lightColor().alpha() > 0, kLoadTimeoutMs);
        QCoreApplication::processEvents();
        DLightsConfigPage* lights = DevicePageProbe(*page).lightsConfigPage();
        QSignalSpy announced(DevicePageProbe(*page).selectedLink(),
                             &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
        QSignalSpy applied(lights, &DLightsConfigPage::sigLightConfigHaveChanged);
        // The light stream runs through the flood.
        QTRY_VERIFY_WITH_TIMEOUT(keyboard->lighting().isSynchronising(), kLoadTimeoutMs);
        const int framesBefore = keyboard->lighting().wholeFrames();
        QElapsedTimer clock;
        clock.start();
        GuiGapProbe probe;
        probe.start();
        // The first report names slot 1, the last slot 0.
        int sent = 0;
        QTimer flood;
        flood.setTimerType(Qt::PreciseTimer);
        connect(&flood, &QTimer::timeout, this, [&] {
            if (sent < kReports)
                keyboard->showCustomSlot(++sent % 2);
        });
        flood.start(kReportEveryMs);
        QTRY_VERIFY_WITH_TIMEOUT(sent == kReports, 4 * kReports * kReportEveryMs);
        flood.stop();
        const int lastSlot = kReports % 2;
        // Every report read, the held announcement of the last one comes out.
        QTRY_VERIFY_WITH_TIMEOUT(keyboard->pendingInput() == 0, kLoadTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!announced.isEmpty() && announced.last().at(2).toInt() == lastSlot
                                     && lights->currentCustomLightIndex() == lastSlot,
                                 kLoadTimeoutMs);
        probe.stop();
        // Other processes on a loaded machine keep the thread from a CPU now
        // and then; that part of a gap is not the page's.
        QVERIFY2(probe.longestHeldMs() < GuiGapProbe::allowedHoldMs(kLongestGuiGapMs), qPrintable(probe.summary()));
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(announced.count() <= 2 + elapsed / 300 && announced.count() < kReports,
                 qPrintable(QStringLiteral("%1 announcements in %2 ms").arg(announced.count()).arg(elapsed)));
        // The page rebuilt its scheme rows once per announcement, not per
        // report, and the stream went on meanwhile.
        QCOMPARE(applied.count(), announced.count());
        QTRY_VERIFY(keyboard->lighting().wholeFrames() > framesBefore);
    }

    // The page follows the selected keyboard into its slot: the scheme in
    // that slot is selected and shown on the picture, which the engine takes
    // over (and, behind the receiver, uploads into its own slot).
    void theKeyboardSwitchesToACustomSlot()
    {
        QFETCH(bool, viaReceiver);
        SimulatorHarness sim;
        auto selected = sim.plug(viaReceiver ? "OV84W" : "OV68M", viaReceiver);
        // A cable keyboard would be selected before the receiver's.
        auto other = viaReceiver ? nullptr : sim.plug("OV98M");
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        const QString selectedPath = QString::fromStdString(sim.pathOf(selected));
        if (viaReceiver) {
            // Going online asks for the light settings again; their answers
            // must not overtake the slot report below: the inquiries are all
            // written and every answer read before that report is sent.
            DDeviceKeyboardLink* link = page->deviceLinkMap().value(selectedPath);
            QSignalSpy relayed(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
            selected->sendStateReport();
            QTRY_VERIFY_WITH_TIMEOUT(relayed.count() >= 1, kLoadTimeoutMs);
            const MainHidInterFace* hid = link->hidInterface();
            QTRY_VERIFY_WITH_TIMEOUT(hid->pendingCmdReports() == 0 && selected->pendingInput() == 0, kLoadTimeoutMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(DevicePageProbe(*page).selectedLink() == page->deviceLinkMap().value(selectedPath),
                                 kLoadTimeoutMs);
        page->show();
        // The picture shows the keys' colours on the lighting tab only.
        page->findChild<QToolButton*>(QStringLiteral("toolButton_LightConfig"))->click();
        DLightsConfigPage* lights = DevicePageProbe(*page).lightsConfigPage();
        QCOMPARE(lights->usingCustomIndex(), -1);

        if (!viaReceiver) {
            // Another keyboard's slot changes nothing here.
            DDeviceKeyboardLink* otherLink = page->deviceLinkMap().value(QString::fromStdString(sim.pathOf(other)));
            QSignalSpy otherSwitched(otherLink, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
            other->showCustomSlot(0);
            QVERIFY(otherSwitched.wait(kLoadTimeoutMs));
            QCoreApplication::processEvents();
            QCOMPARE(lights->usingCustomIndex(), -1);
            QVERIFY(!DevicePageProbe(*page).overlayFollowsTheMouse());
        }

        {
            // A slot the keyboard does not have is not followed; the state
            // report after it is handled after it.
            QSignalSpy passed(DevicePageProbe(*page).selectedLink(),
                              &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
            selected->showCustomSlot(7);
            selected->sendStateReport();
            QVERIFY(passed.wait(kLoadTimeoutMs));
            QCoreApplication::processEvents();
            QCOMPARE(lights->usingCustomIndex(), -1);
            QVERIFY(!DevicePageProbe(*page).overlayFollowsTheMouse());
        }

        const Colours scheme1 = storedScheme(*page, "1");
        QVERIFY(!scheme1.isEmpty());
        QSignalSpy chosen(lights, &DLightsConfigPage::sigCustomLightItemHaveChanged);
        QSignalSpy reported(lights, &DLightsConfigPage::sigLightConfigHaveChanged);
        QVERIFY(clearLogOnceSent(*page, *selected));
        QVERIFY(switchToSlot1(*page, *selected));

        QCOMPARE(lights->usingCustomIndex(), 1);
        QCOMPARE(lights->keyboardEffect(), DLightsConfigPage::kCustomEffect);
        QVERIFY(!chosen.isEmpty());
        for (const QList<QVariant>& args : chosen)
            QCOMPARE(args, (QList<QVariant>{1, QStringLiteral("1"), QStringLiteral("WASD+Arrows")}));
        compareCaps(*page, scheme1);
        // The engine took the scheme over as the one in use.
        QVERIFY(previewShows(*page, scheme1));
        QVERIFY(DevicePageProbe(*page).overlayFollowsTheMouse());
        // Keys can be selected for painting: the one under the pointer is framed.
        keyboardButCustom* keyA = DDataManager::getInstance()->keyButtonMap().value(4);
        QVERIFY(keyA && !CapPicture::framedInAccent(*keyA));
        DevicePageProbe(*page).pointAt(*keyA);
        QVERIFY(CapPicture::framedInAccent(*keyA));
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.first().at(0).toInt(), -1);
        QCOMPARE(reported.first().at(1).value<colorInfoData>().ledType, DLightsConfigPage::kCustomEffect);
        QCOMPARE(COrvaneXML_SelectProFileMouseLightTypeUsingIndex(page->profilePath(), indexText(*page), 0),
                 DLightsConfigPage::kCustomEffect);

        // Custom is taken up like a chosen effect: the keyboard hears it back.
        auto effectReports = [&selected] {
            QList<SimulatedKeyboard::Report> effects;
            for (const SimulatedKeyboard::Report& r : lightReports(*selected)) {
                if (r[1] == 0x06)
                    effects << r;
            }
            return effects;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!effectReports().isEmpty(), kLoadTimeoutMs);
        QCOMPARE(int(effectReports().first()[6]), DLightsConfigPage::kCustomEffect);
        const int engineSlot = lightDealMain::kEngineCustomSlot;
        if (viaReceiver) {
            QTRY_VERIFY_WITH_TIMEOUT(!selected->customColours(engineSlot, 7).empty(), kLoadTimeoutMs);
            QCOMPARE(slotBytes(*selected, engineSlot), capBytes(*page));
        } else {
            QVERIFY(queuedReportsSent(*page));
            QCOMPARE(engineUploads(*selected), 0);
        }
        if (viaReceiver) {
            // Keys painted into the scheme in use go to its slot; the engine
            // uploads into its own only while no scheme is. The upload ends
            // with its effect report.
            QVERIFY(clearLogOnceSent(*page, *selected));
            DevicePageProbe(*page).picture()->selectKeysInRect(-10000, -10000, 10000, 10000);
            colorInfoData picked{};
            picked.topRed = 255;
            emit lights->sigLightConfigHaveChanged_Custom(0, picked);
            QTRY_VERIFY_WITH_TIMEOUT(!effectReports().isEmpty(), kLoadTimeoutMs);
            QVERIFY(queuedReportsSent(*page));
            QCOMPARE(engineUploads(*selected), 0);
            compareUpload(*selected, 1, *page);
        }
    }

    void theKeyboardsOwnEffectIsShownByNameAndButton_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("effect");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("listed");
        QTest::newRow("keys: Musical Rhythm") << 0 << 100 << "toolButton_MusicalRhythm" << true;
        QTest::newRow("keys: Wave") << 0 << 2 << "toolButton_Wave" << true;
        QTest::newRow("keys: Neon") << 0 << 3 << "toolButton_Neon" << true;
        QTest::newRow("keys: Speed Respond") << 0 << 12 << "toolButton_SpeedRespond" << true;
        QTest::newRow("keys: Custom") << 0 << 10 << "toolButton_CustomLed" << true;
        // The page offers Custom whatever the keyboard lists.
        QTest::newRow("keys: Custom, not in the keyboard's list") << 0 << 10 << "toolButton_CustomLed" << false;
        QTest::newRow("side: Collision") << 1 << 3 << "toolButton_SideCollision" << true;
        QTest::newRow("side: Close") << 1 << 5 << "toolButton_SideClose" << true;
    }

    // The keyboard changes its effect itself: the page names the effect and
    // marks its button, as after a click, on the part it changed, and the
    // profile keeps it as the effect in use.
    void theKeyboardsOwnEffectIsShownByNameAndButton()
    {
        QFETCH(int, part);
        QFETCH(int, effect);
        QFETCH(QString, button);
        QFETCH(bool, listed);
        SimulatorHarness sim;
        auto keyboard = sim.plug("OV98M");
        if (!listed) {
            // Every effect but this one, then the maxima after the marker.
            std::vector<uint8_t> list;
            for (uint8_t id = 0; id < 20; ++id) {
                if (id != effect)
                    list.push_back(id);
            }
            list.insert(list.end(), {0x5A, 5, 5});
            keyboard->setKeyboardEffectListRaw(list);
        }
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        page->show();
        page->findChild<QToolButton*>(QStringLiteral("toolButton_LightConfig"))->click();
        DLightsConfigPage* lights = DevicePageProbe(*page).lightsConfigPage();
        // Shown first: the other part, on an effect of its own.
        lights->findChild<QToolButton*>(QLatin1String(part == 0 ? "toolButton_Breath" : "toolButton_Static"))->click();
        if (part == 0)
            lights->findChild<QToolButton*>(QStringLiteral("toolButton_LightSelectTypeChanged"))->click();
        // The clicked effect reaches the keyboard before it changes its own.
        QVERIFY(queuedReportsSent(*page));

        SimulatedLighting::Setting setting;
        setting.effect = uint8_t(effect);
        setting.brightness = 3;
        setting.speed = 2;
        if (part == 0)
            keyboard->changeKeyboardLight(setting);
        else
            keyboard->changeSideLight(setting);

        auto* name = lights->findChild<QLabel*>(QStringLiteral("label_LightMode"));
        // The side light's effects say whose they are.
        const QString expected = part == 0 ? DLightEffects::name(part, effect)
                                           : QStringLiteral("Side light: %1").arg(DLightEffects::name(part, effect));
        QTRY_COMPARE_WITH_TIMEOUT(name->text(), expected, kLoadTimeoutMs);
        auto* shown = lights->findChild<QToolButton*>(button);
        QVERIFY(shown);
        QVERIFY(shown->isChecked());
        QVERIFY(shown->isVisibleTo(lights));
        QCOMPARE(part == 0 ? lights->keyboardEffect() : lights->sideEffect(), effect);
        QTRY_COMPARE_WITH_TIMEOUT(
            COrvaneXML_SelectProFileMouseLightTypeUsingIndex(page->profilePath(), indexText(*page), part), effect,
            kLoadTimeoutMs);
    }

    void enteringTheLightingPage_data()
    {
        QTest::addColumn<int>("storedEffect");
        QTest::addColumn<bool>("takenUp");
        QTest::addColumn<QString>("scheme");
        QTest::newRow("Wave") << 2 << true << QString();
        QTest::newRow("Custom starts on slot 0") << 10 << true << QStringLiteral("0");
        QTest::newRow("DPI is never offered") << 13 << false << QString();
    }

    // Entering the page takes up the stored keyboard effect as if chosen,
    // and the keyboard hears it.
    void enteringTheLightingPage()
    {
        QFETCH(int, storedEffect);
        QFETCH(bool, takenUp);
        QFETCH(QString, scheme);
        Rig rig;
        QVERIFY(rig.page);
        DDevicePage* page = rig.page.get();
        SimulatedKeyboard* keyboard = rig.keyboard.get();
        page->show();
        DLightsConfigPage* lights = DevicePageProbe(*page).lightsConfigPage();
        QVERIFY(COrvaneXML_ModifyProFileMouseLightUsingIndex(page->profilePath(), indexText(*page), 0, storedEffect));
        QSignalSpy chosen(lights, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB);
        QSignalSpy schemes(lights, &DLightsConfigPage::sigCustomLightItemHaveChanged);
        QVERIFY(clearLogOnceSent(*page, *keyboard));

        page->findChild<QToolButton*>(QStringLiteral("toolButton_LightConfig"))->click();

        QCOMPARE(chosen.count(), takenUp ? 1 : 0);
        QCOMPARE(lights->currentCustomLightIndex(), scheme.isEmpty() ? -1 : scheme.toInt());
        QCOMPARE(schemes.isEmpty(), scheme.isEmpty());
        for (const QList<QVariant>& args : schemes)
            QCOMPARE(args, (QList<QVariant>{0, scheme, QStringLiteral("Alphabets")}));
        if (!takenUp) {
            QVERIFY(queuedReportsSent(*page));
            QVERIFY(lightReports(*keyboard).isEmpty());
            return;
        }
        const colorInfoData record = chosen.first().at(1).value<colorInfoData>();
        QCOMPARE(chosen.first().at(0).toInt(), storedEffect);
        QCOMPARE(record.ledType, storedEffect);
        QCOMPARE(record.ledBrightness, 3);
        QTRY_COMPARE_WITH_TIMEOUT(lightReports(*keyboard).size(), 1, kLoadTimeoutMs);
        const SimulatedKeyboard::Report sent = lightReports(*keyboard).first();
        QCOMPARE(int(sent[5]), 0x0E);
        QCOMPARE(int(sent[6]), storedEffect);
        QCOMPARE(int(sent[7]), record.ledBrightness - 1);
    }

    // A profile chosen in the list brings its own side effect: entering the
    // lighting page hands it to the keyboard and to the picture, as it does
    // the keys' effect, and the side part names that one.
    void theSideLightFollowsTheProfile()
    {
        Rig rig;
        QVERIFY(rig.page);
        DDevicePage* page = rig.page.get();
        SimulatedKeyboard* keyboard = rig.keyboard.get();
        page->show();
        page->onProfileCreate();
        auto* profiles = page->findChild<QComboBox*>(QStringLiteral("comboBox_profileList"));
        profiles->setCurrentIndex(1);
        QCOMPARE(page->profileIndex(), 2);
        QVERIFY(COrvaneXML_ModifyProFileMouseLightUsingIndex(page->profilePath(), indexText(*page), 1, kWave));
        QVERIFY(queuedReportsSent(*page));
        QVERIFY(keyboard->lighting().sideSetting().effect != kWave);

        page->findChild<QToolButton*>(QStringLiteral("toolButton_LightConfig"))->click();
        colorInfoData stored{};
        QVERIFY(COrvaneXML_SelectProfileColorDataInfo(page->profilePath(), indexText(*page), 1, kWave, &stored));
        QTRY_COMPARE_WITH_TIMEOUT(int(keyboard->lighting().sideSetting().effect), kWave, kLoadTimeoutMs);
        const SimulatedLighting::Setting side = keyboard->lighting().sideSetting();
        QCOMPARE(int(side.brightness), stored.ledBrightness - 1);
        QCOMPARE(int(side.speed), stored.ledSpeed - 1);
        QCOMPARE(int(side.top[0]), stored.topRed);
        QCOMPARE(DevicePageProbe(*page).lightingEngine()->sideEffectState().effect, kWave);

        DLightsConfigPage* lights = DevicePageProbe(*page).lightsConfigPage();
        lights->findChild<QToolButton*>(QStringLiteral("toolButton_LightSelectTypeChanged"))->click();
        QCOMPARE(lights->sideEffect(), kWave);
    }

    // What the keyboard reports of its own light is passed on as a change
    // from the keyboard and not sent back to it.
    void theKeyboardsOwnLightIsNotEchoed()
    {
        Rig rig;
        QVERIFY(rig.page);
        DDevicePage* page = rig.page.get();
        SimulatedKeyboard* keyboard = rig.keyboard.get();
        DLightsConfigPage* lights = DevicePageProbe(*page).lightsConfigPage();
        QSignalSpy changed(lights, &DLightsConfigPage::sigLightConfigHaveChanged);
        QVERIFY(clearLogOnceSent(*page, *keyboard));

        DevicePageProbe(*page).selectedLink()->inquireLightConfig();

        auto keysReported = [&changed] {
            for (const QList<QVariant>& args : changed) {
                if (args.at(0).toInt() == -1 && args.at(1).value<colorInfoData>().lightPart == 0)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(keysReported(), kLoadTimeoutMs);
        QCOMPARE(lights->keyboardEffect(), 1);
        // The steppers rest on the keyboard's brightness and speed (counted
        // from 1).
        const auto step = [lights](const char* frame) {
            auto* stepper = lights->findChild<QFrame*>(QLatin1String(frame))->findChild<sliderCustomWidget*>();
            return SliderPicture(*stepper).ticks.indexOf(stepper->handleX()) + 1;
        };
        QCOMPARE(step("frame_SliderBrightness"), 5);
        QCOMPARE(step("frame_SliderSpeed"), 3);
        QVERIFY(queuedReportsSent(*page));
        QVERIFY(lightReports(*keyboard).isEmpty());
        // The bottom colour, once picked for editing, fills the fields.
        lights->findChild<QPushButton*>(QStringLiteral("pushButton_BottomColor"))->click();
        QCOMPARE(lights->findChild<QLineEdit*>(QStringLiteral("lineEdit_B"))->text(), QStringLiteral("255"));
    }

    void paintingStoresTheSchemeAndResendsIt()
    {
        Rig rig;
        QVERIFY(rig.page);
        DDevicePage* page = rig.page.get();
        SimulatedKeyboard* keyboard = rig.keyboard.get();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        page->findChild<QToolButton*>(QStringLiteral("toolButton_LightConfig"))->click();
        QVERIFY(switchToSlot1(*page, *keyboard));

        // A real key that scheme 1 leaves dark.
        const Colours before = storedScheme(*page, "1");
        keyboardButCustom* target = nullptr;
        for (int cell = 0; cell < kRows * kColumns && !target; ++cell) {
            keyboardButCustom* cap = DevicePageProbe(*page).keyCapAt(cell / kColumns, cell % kColumns);
            if (cap->keyCode() != 0 && !before.contains({cap->getRowIndex(), cap->getColumnIndex()}))
                target = cap;
        }
        QVERIFY(target);
        QVERIFY(selectCap(*page, target));

        QVERIFY(clearLogOnceSent(*page, *keyboard));
        colorInfoData picked{};
        picked.ledType = DLightsConfigPage::kCustomEffect;
        picked.topRed = 10;
        picked.topGreen = 200;
        picked.topBlue = 30;
        emit DevicePageProbe(*page).lightsConfigPage()->sigLightConfigHaveChanged_Custom(0, picked);

        const QColor painted(10, 200, 30);
        QCOMPARE(target->lightColorBackup(), painted);
        // The live picture shows it from the engine's next frame on, dimmed
        // to the keyboard's brightness.
        QTRY_VERIFY(target->lightColor().value() > 0 && qAbs(target->lightColor().hue() - painted.hue()) <= 2);
        Colours expected = before;
        expected.insert({target->getRowIndex(), target->getColumnIndex()}, painted);
        QCOMPARE(paintedCaps(*page), expected);
        QCOMPARE(storedScheme(*page, "1"), expected);
        QCOMPARE(storedScheme(*page, "0").isEmpty(), false);

        QTRY_COMPARE_WITH_TIMEOUT(lightReports(*keyboard).size(), 9, kLoadTimeoutMs);
        compareUpload(*keyboard, 1, *page);
    }

    void nothingSelectedStoresAndSendsNothing()
    {
        Rig rig;
        QVERIFY(rig.page);
        DDevicePage* page = rig.page.get();
        SimulatedKeyboard* keyboard = rig.keyboard.get();
        page->show();
        DLightsConfigPage* lights = DevicePageProbe(*page).lightsConfigPage();
        QCOMPARE(lights->usingCustomIndex(), -1);
        QCOMPARE(lights->currentCustomLightIndex(), -1);
        QList<Colours> schemes;
        for (const char* scheme : {"0", "1", "2", "3", "4"})
            schemes << storedScheme(*page, scheme);

        DevicePageProbe(*page).picture()->selectKeysInRect(-10000, -10000, 10000, 10000);
        QVERIFY(!DevicePageProbe(*page).picture()->selectedKeys().isEmpty());
        QVERIFY(clearLogOnceSent(*page, *keyboard));
        colorInfoData picked{};
        picked.topRed = 255;
        emit lights->sigLightConfigHaveChanged_Custom(0, picked);
        lights->resendCustomLight();

        QList<Colours> after;
        for (const char* scheme : {"0", "1", "2", "3", "4"})
            after << storedScheme(*page, scheme);
        QCOMPARE(after, schemes);
        QVERIFY(queuedReportsSent(*page));
        QVERIFY(lightReports(*keyboard).isEmpty());
    }

    void schemeItemsOutsideTheGridAreSkipped()
    {
        Rig rig;
        QVERIFY(rig.page);
        DDevicePage* page = rig.page.get();
        // Custom in use, so that the picture shows what the engine takes.
        chooseCustom(*page);
        QVERIFY(storedScheme(*page, "3").isEmpty());
        const QColor inside(1, 2, 3);
        addSchemeColour(*page, "3", 2, 3, inside);
        for (const Cell& outside : {Cell{6, 0}, Cell{0, 22}, Cell{-1, 5}, Cell{5, -1}, Cell{1000000, 1000000}})
            addSchemeColour(*page, "3", outside.first, outside.second, QColor(200, 0, 0));
        DevicePageProbe(*page).keyCapAt(4, 4)->setLightColor(QColor(9, 9, 9));

        page->onCustomLightItemHaveChanged(0, QStringLiteral("3"), QStringLiteral("Custom 4"));

        compareCaps(*page, Colours{{{2, 3}, inside}});
        // The engine took the scheme over as the one in use.
        QVERIFY(previewShows(*page, Colours{{{2, 3}, inside}}));
    }

    void markingASchemeUsingUploadsItIntoTheSlot()
    {
        Rig rig;
        QVERIFY(rig.page);
        DDevicePage* page = rig.page.get();
        SimulatedKeyboard* keyboard = rig.keyboard.get();
        DLightsConfigPage* lights = DevicePageProbe(*page).lightsConfigPage();
        lights->applyDeviceCustomLightChange(0, DLightsConfigPage::kCustomEffect, 0);
        QCOMPARE(lights->currentCustomLightIndex(), 0);

        QVERIFY(clearLogOnceSent(*page, *keyboard));
        QSignalSpy chosen(lights, &DLightsConfigPage::sigCustomLightItemHaveChanged);
        lights->setCustomLightUsing(2, true);

        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first(), (QList<QVariant>{0, QStringLiteral("2"), QStringLiteral("CustomLight")}));
        QCOMPARE(schemeStates(*page),
                 (QStringList{"0:UnUsing:-1", "1:Using:1", "2:Using:0", "3:UnUsing:-1", "4:UnUsing:-1"}));
        QCOMPARE(lights->currentCustomLightIndex(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(lightReports(*keyboard).size(), 9, kLoadTimeoutMs);
        compareUpload(*keyboard, 0, *page);
    }

    // The rows list the store's schemes and follow the keyboard, a click and
    // a checked "Using" box; the store and the keyboard's slot follow them.
    void schemeRowsFollowTheStoreAndTheKeyboard()
    {
        Rig rig;
        QVERIFY(rig.page);
        DDevicePage* page = rig.page.get();
        SimulatedKeyboard* keyboard = rig.keyboard.get();
        setSchemeStates(*page, {"0:UnUsing:-1", "1:Using:0", "2:Using:1"});
        DLightsConfigPage* lights = chooseCustom(*page);

        QCOMPARE(rowStates(*lights), (QStringList{"0:UnUsing:-1 [ ]", "1:Using:0 [x] *", "2:Using:1 [x]",
                                                  "3:UnUsing:-1 [ ]", "4:UnUsing:-1 [ ]"}));
        std::list<customLightNodeInfo> nodes;
        COrvaneXML_SelectProFileCustomLightAllNodes(page->profilePath(), indexText(*page), &nodes);
        QStringList storedNames;
        for (const customLightNodeInfo& node : nodes)
            storedNames << QString::fromUtf8(node.name);
        QStringList rowNames;
        for (const DCustomLightListItem* row : CustomSchemeRows::rows(*lights))
            rowNames << CustomSchemeRows::name(*row);
        QCOMPARE(rowNames, storedNames);

        keyboard->showCustomSlot(1);
        QTRY_COMPARE_WITH_TIMEOUT(lights->currentCustomLightIndex(), 2, kLoadTimeoutMs);
        QCOMPARE(rowStates(*lights).at(2), QStringLiteral("2:Using:1 [x] *"));
        QCOMPARE(rowStates(*lights).filter(QStringLiteral("*")).size(), 1);
        keyboard->showCustomSlot(0);
        QTRY_COMPARE_WITH_TIMEOUT(lights->currentCustomLightIndex(), 1, kLoadTimeoutMs);

        QVERIFY(clearLogOnceSent(*page, *keyboard));
        QSignalSpy chosen(lights, &DLightsConfigPage::sigCustomLightItemHaveChanged);
        QTest::mouseClick(usingBox(rowOf(*lights, "3")), Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first(), (QList<QVariant>{0, QStringLiteral("3"), QStringLiteral("CustomLight")}));
        QCOMPARE(schemeStates(*page),
                 (QStringList{"0:UnUsing:-1", "1:UnUsing:-1", "2:Using:1", "3:Using:0", "4:UnUsing:-1"}));
        QCOMPARE(rowStates(*lights), (QStringList{"0:UnUsing:-1 [ ]", "1:UnUsing:-1 [ ]", "2:Using:1 [x]",
                                                  "3:Using:0 [x] *", "4:UnUsing:-1 [ ]"}));
        compareCaps(*page, storedScheme(*page, "3"));
        QTRY_COMPARE_WITH_TIMEOUT(lightReports(*keyboard).size(), 9, kLoadTimeoutMs);
        compareUpload(*keyboard, 0, *page);

        // Clicking the selected row only takes its slot; another row is
        // selected and shown, an UnUsing one with no slot.
        chosen.clear();
        clickRow(rowOf(*lights, "3"));
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(lights->usingCustomIndex(), 0);
        clickRow(rowOf(*lights, "2"));
        QCOMPARE(lights->usingCustomIndex(), 1);
        clickRow(rowOf(*lights, "2"));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().at(1).toString(), QStringLiteral("2"));
        QCOMPARE(rowStates(*lights).at(2), QStringLiteral("2:Using:1 [x] *"));
        clickRow(rowOf(*lights, "4"));
        QCOMPARE(lights->usingCustomIndex(), -1);
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(rowStates(*lights).filter(QStringLiteral("*")), QStringList{"4:UnUsing:-1 [ ]"
                                                                             " *"});
        // Only the scheme clicked was stored anew.
        QCOMPARE(schemeStates(*page),
                 (QStringList{"0:UnUsing:-1", "1:UnUsing:-1", "2:Using:1", "3:Using:0", "4:UnUsing:-1"}));
    }

    // A change the keyboard refused puts Custom back as the keyboard has it:
    // the scheme of its slot selected and on the keys, not the colours the
    // refused effect left there; the same while the side light is shown.
    void aRefusedChangeGoesBackToTheCustomScheme_data()
    {
        QTest::addColumn<bool>("sideShown");
        QTest::newRow("keys shown") << false;
        QTest::newRow("side light shown") << true;
    }
    void aRefusedChangeGoesBackToTheCustomScheme()
    {
        QFETCH(bool, sideShown);
        Rig rig;
        QVERIFY(rig.page);
        DDevicePage* page = rig.page.get();
        setSchemeStates(*page, {"0:UnUsing:-1", "1:Using:1", "2:Using:0"});
        DLightsConfigPage* lights = chooseCustom(*page);
        QCOMPARE(lights->currentCustomLightIndex(), 2);
        rig.keyboard->showCustomSlot(1);
        QTRY_COMPARE_WITH_TIMEOUT(lights->currentCustomLightIndex(), 1, kLoadTimeoutMs);
        const QStringList rowsOnCustom = rowStates(*lights);
        QCOMPARE(rowsOnCustom.filter(QStringLiteral("*")), QStringList{"1:Using:1 [x] *"});
        const Colours scheme = storedScheme(*page, "1");
        QVERIFY(!scheme.isEmpty());
        compareCaps(*page, scheme);
        QVERIFY(queuedReportsSent(*page));
        QSignalSpy told(lights, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);

        rig.keyboard->failCommandWrites(0x06, 1);
        lights->findChild<QToolButton*>(QStringLiteral("toolButton_Wave"))->click();
        QCOMPARE(lights->keyboardEffect(), kWave);
        if (sideShown)
            lights->findChild<QToolButton*>(QStringLiteral("toolButton_LightSelectTypeChanged"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(lights->findChildren<DCommandWriteWatch*>().isEmpty(), kLoadTimeoutMs);

        QCOMPARE(told.count(), 1);
        QCOMPARE(lights->keyboardEffect(), DLightsConfigPage::kCustomEffect);
        QCOMPARE(COrvaneXML_SelectProFileMouseLightTypeUsingIndex(page->profilePath(), indexText(*page), 0),
                 DLightsConfigPage::kCustomEffect);
        QCOMPARE(lights->usingCustomIndex(), 1);
        QCOMPARE(rowStates(*lights), rowsOnCustom);
        QCOMPARE(lights->findChild<QFrame*>(QStringLiteral("frame_D"))->isVisibleTo(lights), !sideShown);
        compareCaps(*page, scheme);
        QVERIFY(previewShows(*page, scheme));
    }

    void usingBoxWithoutOneHolderPerSlot_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        const QStringList none{"0:UnUsing:-1", "1:UnUsing:-1", "2:UnUsing:-1", "3:UnUsing:-1", "4:UnUsing:-1"};
        QStringList oneInUse = none;
        oneInUse[1] = QStringLiteral("1:Using:0");
        QStringList twoOnSlot0 = oneInUse;
        twoOnSlot0[0] = QStringLiteral("0:Using:0");
        QStringList after = none;
        after[3] = QStringLiteral("3:Using:0");
        QTest::newRow("one in use") << oneInUse << after;
        QTest::newRow("none in use") << none << after;
        QTest::newRow("two on slot 0") << twoOnSlot0 << after;
        QStringList keepsSlot1 = twoOnSlot0;
        keepsSlot1[2] = QStringLiteral("2:Using:1");
        QStringList afterSlot1 = after;
        afterSlot1[2] = QStringLiteral("2:Using:1");
        QTest::newRow("two on slot 0, one on slot 1") << keepsSlot1 << afterSlot1;
    }

    // Checking scheme 3 on slot 0 leaves it the only holder of slot 0,
    // whatever the profile held, and uploads it there.
    void usingBoxWithoutOneHolderPerSlot()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        Rig rig;
        QVERIFY(rig.page);
        DDevicePage* page = rig.page.get();
        setSchemeStates(*page, before);
        DLightsConfigPage* lights = chooseCustom(*page);
        QCOMPARE(lights->usingCustomIndex(), 0);

        QVERIFY(clearLogOnceSent(*page, *rig.keyboard));
        QTest::mouseClick(usingBox(rowOf(*lights, "3")), Qt::LeftButton);
        QCOMPARE(schemeStates(*page), after);
        QStringList shown = after;
        for (QString& state : shown)
            state += state.contains(QLatin1String(":Using:")) ? " [x]" : " [ ]";
        shown[3] += QStringLiteral(" *");
        QCOMPARE(rowStates(*lights), shown);
        QTRY_COMPARE_WITH_TIMEOUT(lightReports(*rig.keyboard).size(), 9, kLoadTimeoutMs);
        compareUpload(*rig.keyboard, 0, *page);
    }

    void renamingARow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("tip");
        QTest::newRow("one space") << " "
                                   << " "
                                   << "Modify custom light name successful";
        QTest::newRow("empty: refused") << ""
                                        << "WASD+Arrows"
                                        << "Custom light name can't be empty";
        // 40 two-byte letters: 31 fit the 63 bytes of the field.
        QTest::newRow("too long: cut between letters")
            << QString(40, QChar(0xE4)) << QString(31, QChar(0xE4)) << "Modify custom light name successful";
    }

    // A double click opens the edit; Save stores the name and the row shows
    // what the file holds.
    void renamingARow()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, tip);
        Rig rig;
        QVERIFY(rig.page);
        DLightsConfigPage* lights = chooseCustom(*rig.page);
        DCustomLightListItem* row = rowOf(*lights, "1");
        QVERIFY(row);
        auto* edit = row->findChild<QLineEdit*>(QStringLiteral("lineEdit_CustomItemName"));
        QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
        QTRY_VERIFY(edit->isVisible());
        QCOMPARE(edit->text(), QStringLiteral("WASD+Arrows"));
        edit->clear();
        // Typed one key at a time, as keyClicks takes only ASCII.
        for (const QChar letter : typed)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        QSignalSpy tips(lights, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        QSignalSpy clicked(row, &DCustomLightListItem::sigCustomLightItemMouseClicked);
        QTest::mouseClick(row->findChild<QPushButton*>(QStringLiteral("pushButton_Save")), Qt::LeftButton);

        QCOMPARE(clicked.count(), 0);
        QCOMPARE(tips.count(), 1);
        QCOMPARE(tips.first().first().toString(), tip);
        const bool saved = typed != QLatin1String("");
        QCOMPARE(edit->isVisible(), !saved);
        QCOMPARE(CustomSchemeRows::name(*row), stored);
        std::list<customLightNodeInfo> nodes;
        COrvaneXML_SelectProFileCustomLightAllNodes(rig.page->profilePath(), indexText(*rig.page), &nodes);
        QCOMPARE(QString::fromUtf8(std::next(nodes.begin())->name), stored);
        // The rebuilt list reads the same name.
        lights->loadCustomLightList();
        QCOMPARE(CustomSchemeRows::name(*rowOf(*lights, "1")), stored);
    }

    // Cancel keeps the name; a name the file did not take keeps the old one,
    // the edit open and says so; the box only turns on; a press on the box
    // is not a click on the row.
    void aRowKeepsWhatWasNotStored()
    {
        Rig rig;
        QVERIFY(rig.page);
        DLightsConfigPage* lights = chooseCustom(*rig.page);
        DCustomLightListItem* row = rowOf(*lights, "1");
        QVERIFY(row);
        auto* edit = row->findChild<QLineEdit*>(QStringLiteral("lineEdit_CustomItemName"));
        auto* label = row->findChild<QLabel*>(QStringLiteral("label_CustomItemName"));
        QSignalSpy tips(lights, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        QSignalSpy clicked(row, &DCustomLightListItem::sigCustomLightItemMouseClicked);
        QSignalSpy using_(row, &DCustomLightListItem::sigCustomLightUsingStatus);

        QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
        clicked.clear();
        QTest::keyClicks(edit, QStringLiteral("zzz"));
        QTest::mouseClick(row->findChild<QPushButton*>(QStringLiteral("pushButton_Cancel")), Qt::LeftButton);
        QVERIFY(!edit->isVisible());
        QCOMPARE(label->text(), QStringLiteral("WASD+Arrows"));
        QCOMPARE(tips.count(), 0);

        // A scheme the file does not hold (gone meanwhile) cannot be renamed.
        row->setItemInfo(QStringLiteral("99"), QStringLiteral("WASD+Arrows"), QStringLiteral("Using"));
        QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
        clicked.clear();
        edit->setText(QStringLiteral("Other"));
        QTest::mouseClick(row->findChild<QPushButton*>(QStringLiteral("pushButton_Save")), Qt::LeftButton);
        QCOMPARE(tips.count(), 1);
        QCOMPARE(tips.first().first().toString(), QStringLiteral("Modify custom light name failed"));
        QVERIFY(edit->isVisible());
        QCOMPARE(label->text(), QStringLiteral("WASD+Arrows"));
        QTest::mouseClick(row->findChild<QPushButton*>(QStringLiteral("pushButton_Cancel")), Qt::LeftButton);

        QTest::mouseClick(usingBox(row), Qt::LeftButton);
        QVERIFY(usingBox(row)->isChecked());
        QCOMPARE(using_.count(), 0);
        QCOMPARE(clicked.count(), 0);
    }

    void builtInNamesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("shown");
        // Schemes 3 and 4 carry names the user gave them, each the built-in
        // name of another scheme.
        QTest::newRow("German") << "German"
                                << QStringList{"Buchstaben", "WASD+Pfeiltasten", "Schema 3", "Alphabets",
                                               "Custom 4"};
        QTest::newRow("Russian") << "Russian"
                                 << QStringList{"Буквы", "WASD+стрелки", "Схема 3", "Alphabets", "Custom 4"};
    }

    // The names the schemes were made with read in the chosen language and
    // stay stored in English, so they follow a change of language; a name
    // the user gave reads as given. Saving a shown name unchanged stores
    // nothing.
    void builtInNamesFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, shown);
        Rig rig;
        QVERIFY(rig.page);
        DLightsConfigPage* lights = chooseCustom(*rig.page);
        const auto rowNames = [lights] {
            QStringList names;
            for (const DCustomLightListItem* row : CustomSchemeRows::rows(*lights))
                names << CustomSchemeRows::name(*row);
            return names;
        };
        const auto storedNames = [&rig] {
            std::list<customLightNodeInfo> nodes;
            COrvaneXML_SelectProFileCustomLightAllNodes(rig.page->profilePath(), indexText(*rig.page), &nodes);
            QStringList names;
            for (const customLightNodeInfo& node : nodes)
                names << QString::fromUtf8(node.name);
            return names;
        };
        const int profile = rig.page->profileIndex();
        QVERIFY(DCustomLightSchemeList::rename(rig.page->profilePath(), profile, QStringLiteral("3"),
                                               QStringLiteral("Alphabets")));
        QVERIFY(DCustomLightSchemeList::rename(rig.page->profilePath(), profile, QStringLiteral("4"),
                                               QStringLiteral("Custom 4")));
        const QStringList stored{"Alphabets", "WASD+Arrows", "Custom 3", "Alphabets", "Custom 4"};
        QCOMPARE(storedNames(), stored);

        QTranslator translator;
        QVERIFY(installTranslation(translator, language));
        auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        lights->loadCustomLightList();
        QCOMPARE(rowNames(), shown);

        DCustomLightListItem* row = rowOf(*lights, "0");
        auto* edit = row->findChild<QLineEdit*>(QStringLiteral("lineEdit_CustomItemName"));
        QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
        QTRY_VERIFY(edit->isVisible());
        QCOMPARE(edit->text(), shown.first());
        QSignalSpy tips(lights, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        QTest::mouseClick(row->findChild<QPushButton*>(QStringLiteral("pushButton_Save")), Qt::LeftButton);
        QCOMPARE(tips.count(), 1);
        QVERIFY(!edit->isVisible());
        QCOMPARE(storedNames(), stored);
        QCOMPARE(rowNames(), shown);

        // Back in English, as the settings' language change retranslates.
        QCoreApplication::removeTranslator(&translator);
        lights->retranslate();
        QCOMPARE(rowNames(), stored);
    }

    void failuresAreTold_data()
    {
        QTest::addColumn<bool>("paint");
        QTest::addColumn<bool>("lockStore");
        QTest::newRow("Using: store refused") << false << true;
        QTest::newRow("Using: upload refused") << false << false;
        QTest::newRow("painting: store refused") << true << true;
        QTest::newRow("painting: upload refused") << true << false;
    }

    // A "Using" change or painted keys the store could not keep, or whose
    // upload the keyboard's queue refused, are told; what was not stored
    // stays as it was, in the file and on the rows.
    void failuresAreTold()
    {
        QFETCH(bool, paint);
        QFETCH(bool, lockStore);
        Rig rig;
        QVERIFY(rig.page);
        DDevicePage* page = rig.page.get();
        setSchemeStates(*page, {"0:UnUsing:-1", "1:Using:0", "2:Using:1"});
        DLightsConfigPage* lights = chooseCustom(*page);
        const QStringList statesBefore = schemeStates(*page);
        const QStringList rowsBefore = rowStates(*lights);
        const Colours schemeBefore = storedScheme(*page, "1");
        QSignalSpy told(lights, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        MainHidInterFace* hid = lights->hidInterface();
        {
            std::unique_ptr<LockedFolder> lock;
            if (lockStore) {
                lock = std::make_unique<LockedFolder>(
                    QFileInfo(QString::fromLocal8Bit(page->profilePath())).absolutePath());
                if (!lock->locked())
                    QSKIP("This file system cannot lock a folder");
            } else {
                lights->setHidInterface(nullptr);
            }
            if (paint) {
                DevicePageProbe(*page).picture()->selectKeysInRect(-10000, -10000, 10000, 10000);
                colorInfoData picked{};
                picked.topRed = 255;
                emit lights->sigLightConfigHaveChanged_Custom(0, picked);
            } else {
                QTest::mouseClick(usingBox(rowOf(*lights, "3")), Qt::LeftButton);
            }
        }
        lights->setHidInterface(hid);
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().at(0).toString(),
                 QStringLiteral("The light setting could not be saved or sent to the keyboard."));
        if (!lockStore)
            return;
        QCOMPARE(schemeStates(*page), statesBefore);
        QCOMPARE(storedScheme(*page, "1"), schemeBefore);
        if (!paint)
            QCOMPARE(rowStates(*lights), rowsBefore);
    }

    // Musical Rhythm chosen where the sound output cannot be recorded says
    // so in the page's toast; another effect takes the toast back at once.
    void musicWithoutTheSoundIsTold()
    {
        auto loopback = std::make_shared<SyntheticSoundLoopback>();
        SoundLoopback::install(loopback);
        const auto restore = qScopeGuard([] { SoundLoopback::install(std::make_shared<SyntheticSoundLoopback>()); });
        loopback->sound()->setStartFails(true);
        Rig rig;
        QVERIFY(rig.page);
        DDevicePage& page = *rig.page;
        page.show();
        page.findChild<QToolButton*>(QStringLiteral("toolButton_LightConfig"))->click();
        DLightsConfigPage* lights = DevicePageProbe(page).lightsConfigPage();
        CbNotice* toast = DevicePageProbe(page).toast();
        QVERIFY(toast->isHidden());

        lights->findChild<QToolButton*>(QStringLiteral("toolButton_MusicalRhythm"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(toast->isVisible(), kLoadTimeoutMs);
        QCOMPARE(toast->text(), QStringLiteral("Musical Rhythm cannot read the sound output"));
        lights->findChild<QToolButton*>(QStringLiteral("toolButton_Wave"))->click();
        QVERIFY(toast->isHidden());
    }

    void rowsFollowTheTheme_data()
    {
        QTest::addColumn<int>("theme");
        for (int theme = 0; theme < 5; ++theme)
            QTest::addRow("theme %d", theme) << theme;
    }

    // Every theme change restyles the rows, as drawn: the selected row on the
    // theme's selected-row colour with its name in the accent, the others in
    // the page's colours.
    void rowsFollowTheTheme()
    {
        QFETCH(int, theme);
        Rig rig;
        QVERIFY(rig.page);
        DLightsConfigPage* lights = chooseCustom(*rig.page);
        DDataManager* data = DDataManager::getInstance();
        data->loadTheme(theme);
        DAppStyle::apply(theme);
        rig.page->setTheme();
        const themeColorData colours = data->themeColors();
        const DThemeRoles roles = data->themeRoles();
        const QList<DCustomLightListItem*> rows = CustomSchemeRows::rows(*lights);
        QVERIFY(rows.size() > 1);
        QList<QColor> names;
        QList<QColor> backgrounds;
        for (DCustomLightListItem* row : rows) {
            const bool selected = CustomSchemeRows::isSelected(*row);
            QCOMPARE(selected, row == rowOf(*lights, "0"));
            auto* name = row->findChild<QLabel*>(QStringLiteral("label_CustomItemName"));
            names << RenderedLook::text(name);
            QCOMPARE(name->font().family(), colours.textFont);
            const QImage shot = row->grab().toImage();
            backgrounds << QColor(shot.pixel(shot.width() - 2, shot.height() / 2));
        }
        data->loadTheme(0);
        DAppStyle::apply(0);
        for (int i = 0; i < names.size(); ++i) {
            const bool selected = CustomSchemeRows::isSelected(*rows.at(i));
            QCOMPARE(names.at(i).rgb(), roles.color(selected ? DThemeRoles::AccentText : DThemeRoles::Text).rgb());
            QCOMPARE(backgrounds.at(i).rgb(),
                     roles.color(selected ? DThemeRoles::MacroRowSelected : DThemeRoles::DevicePanel).rgb());
        }
    }

    // Rebuilding the list over and over leaves no rows behind.
    void rebuildsLeaveNoRowsBehind()
    {
        Rig rig;
        QVERIFY(rig.page);
        DLightsConfigPage* lights = chooseCustom(*rig.page);
        const auto rowCount = [lights] { return lights->findChildren<DCustomLightListItem*>().size(); };
        const int rows = CustomSchemeRows::rows(*lights).size();
        QVERIFY(rows > 0);
        for (int round = 0; round < 200; ++round)
            lights->loadCustomLightList();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(rowCount(), rows);
    }

    // A click on an effect reaches the keyboard before the page lays out its
    // controls and stores the choice (a file synced to disk), so neither
    // holds the keyboard's frame back: the frame arrives while the engine's
    // slot still runs, the GUI thread taking no event meanwhile, and the
    // choice is stored only afterwards.
    void aClickedEffectReachesTheKeyboardBeforeItIsStored_data()
    {
        QTest::addColumn<int>("part");
        QTest::newRow("keys") << 0;
        QTest::newRow("side bar") << 1;
    }
    void aClickedEffectReachesTheKeyboardBeforeItIsStored()
    {
        QFETCH(int, part);
        const bool side = part == 1;
        Rig rig;
        QVERIFY(rig.page);
        DDevicePage& page = *rig.page;
        SimulatedKeyboard& keyboard = *rig.keyboard;
        page.show();
        page.findChild<QToolButton*>(QStringLiteral("toolButton_LightConfig"))->click();
        DLightsConfigPage* lights = DevicePageProbe(page).lightsConfigPage();
        const lightDealMain* engine = DevicePageProbe(page).lightingEngine();
        const auto button = [lights](const char* name) { return lights->findChild<QToolButton*>(QLatin1String(name)); };
        if (side)
            button("toolButton_LightSelectTypeChanged")->click();
        button(side ? "toolButton_SideStatic" : "toolButton_Static")->click();
        const auto shown = [&keyboard, side] {
            return side ? keyboard.lighting().lastFrameSide() : keyboard.lighting().lastFrameKeys();
        };
        // The part's colours as the engine streams them; the picture's side
        // segments show the side colours, the LEDs past them are sent dark.
        const auto streamed = [engine, side, &keyboard] {
            std::vector<uint8_t> bytes;
            const int count = side ? keyboard.lighting().streamSideLeds() : kRows * kColumns;
            const QList<sideLightButtonCustom*> segments = engine->sideLightButtons();
            for (int led = 0; led < count; ++led) {
                const QColor colour
                    = side ? (led < segments.size() ? segments[led]->lightColor() : QColor()) : engine->keyColor(led);
                bytes.insert(bytes.end(), {uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue())});
            }
            return bytes;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!shown().empty() && shown() == streamed(), kLoadTimeoutMs);
        const std::vector<uint8_t> still = shown();
        const auto stored = [&page, part] {
            return COrvaneXML_SelectProFileMouseLightTypeUsingIndex(page.profilePath(), indexText(page), part);
        };
        QCOMPARE(stored(), int(DLightEffects::kStatic));

        bool arrived = false;
        int storedWhenArrived = -1;
        const auto chosen = side ? &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side
                                 : &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB;
        // Connected after the device page, so the engine has the effect.
        const QMetaObject::Connection watch = connect(lights, chosen, this, [&] {
            QElapsedTimer patience;
            patience.start();
            while (shown() == still && patience.elapsed() < kLoadTimeoutMs)
                QThread::msleep(1);
            arrived = shown() != still;
            storedWhenArrived = stored();
        });
        QTest::mouseClick(button(side ? "toolButton_SideWave" : "toolButton_Wave"), Qt::LeftButton);
        disconnect(watch);
        QVERIFY(arrived);
        QCOMPARE(storedWhenArrived, int(DLightEffects::kStatic));
        QCOMPARE(stored(), kWave);
        QCOMPARE(keyboard.lighting().cutFrames(), 0);
    }

    // A lighting beat queued before another keyboard is selected runs while
    // the page waits for that keyboard to answer, when the old picture is
    // gone already: it reaches none of the old caps, and the new ones light
    // up once the keyboard has answered.
    void switchWithATickQueued()
    {
        Rig rig;
        QVERIFY(rig.page);
        DDevicePage& page = *rig.page;
        DLightsConfigPage* lights = chooseCustom(page);
        QCOMPARE(lights->keyboardEffect(), DLightsConfigPage::kCustomEffect);
        lightDealMain* engine = DevicePageProbe(page).lightingEngine();
        QTRY_COMPARE_WITH_TIMEOUT(engine->keyboardColorInfo().ledType, DLightEffects::kCustom, kLoadTimeoutMs);

        // Its answers come after the page stopped waiting for them at arrival.
        auto late = rig.sim.plug("OV84W");
        late->setAnswerDelayMs(2 * DDevicePage::kLinkReadyWaitMs);
        const QString path = QString::fromStdString(rig.sim.pathOf(late));
        page.onHidDeviceChanged(11, path);
        QVERIFY(page.deviceLinkMap().contains(path));
        DDeviceKeyboardLink* link = page.deviceLinkMap().value(path);
        QVERIFY(!link->isReady());
        DDeviceListItem* row = DevicePageProbe(page).rowOf(path);
        QVERIFY(row);

        QVERIFY(QMetaObject::invokeMethod(engine, "onDviceUpdateAllKeyColorSendKeyboardHid", Qt::QueuedConnection));
        QTest::mousePress(row, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(DevicePageProbe(page).selectedRow(), row);
        QTRY_COMPARE_WITH_TIMEOUT(DevicePageProbe(page).selectedLink(), link, kLoadTimeoutMs);
        const auto lit = [] {
            const QList<keyboardButCustom*> caps = DDataManager::getInstance()->keyButtonList();
            return !caps.isEmpty() && std::any_of(caps.cbegin(), caps.cend(), [](const keyboardButCustom* cap) {
                return cap && cap->lightColor().alpha() > 0 && cap->lightColor() != QColor(Qt::black);
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(lit(), kLoadTimeoutMs);
    }
};

ORVANE_TEST_MAIN(tst_DDevicePageLights)
#include "tst_DDevicePageLights.moc"
