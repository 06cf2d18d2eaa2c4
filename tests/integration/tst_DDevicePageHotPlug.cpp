// Hot plug on the device page against the simulated bus, through the real
// I/O threads of the keyboard links: arrivals, removals, the selection they
// change, the order of the rows, and bursts of changes.
#include "support/ApplicationSetUp.h"
#include "support/DevicePageProbe.h"
#include "support/InstalledHookSource.h"
#include "support/LoadedDevicePage.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "hid/DDeviceKeyboardLink.h"
#include "hid/MainHidInterFace.h"
#include "hid/download/DOnboardDownload.h"
#include "sdk/include/orvanesdk_xml.h"
#include "support/SimulatorHarness.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/widgets/CbNotice.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstring>
#include <memory>

namespace {

constexpr int kLoadTimeoutMs = 20000;

QString shownPage(DDevicePage& page)
{
    return page.findChild<QStackedWidget*>(QStringLiteral("stackedWidget_3"))->currentWidget()->objectName();
}

// The rows in the list's layout, by what each stands for, with "(hidden)"
// behind rows that do not show.
QStringList layoutRows(DDevicePage& page)
{
    auto* layout = page.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_17"));
    QStringList result;
    for (int i = 0; i < layout->count(); ++i) {
        auto* row = qobject_cast<DDeviceListItem*>(layout->itemAt(i)->widget());
        if (!row)
            continue;
        result << DevicePageProbe::rowKey(*row) + (row->isHidden() ? QStringLiteral(" (hidden)") : QString());
    }
    return result;
}

QStringList shownRows(DDevicePage& page)
{
    QStringList shown;
    for (const QString& r : layoutRows(page)) {
        if (!r.endsWith(QLatin1String("(hidden)")))
            shown << r;
    }
    return shown;
}

QString selectedKey(DDevicePage& page)
{
    const DDeviceListItem* row = DevicePageProbe(page).selectedRow();
    return row ? DevicePageProbe::rowKey(*row) : QString();
}

QStringList presentPaths(SimulatorHarness& sim)
{
    QStringList paths;
    for (const auto& k : sim.bus().keyboards())
        paths << QString::fromStdString(sim.pathOf(k));
    paths.sort();
    return paths;
}

QString pathOf(SimulatorHarness& sim, const std::shared_ptr<SimulatedKeyboard>& k)
{
    return QString::fromStdString(sim.pathOf(k));
}

// A refresh that changes the list goes on while new links answer and a
// keyboard loads; it has ended when it says the list changed.
void refreshAndWait(DDevicePage& page, int changeType)
{
    QSignalSpy changed(&page, &DDevicePage::sigDeviceListChanged);
    page.onHidDeviceChanged(changeType, QStringLiteral("hidPath"));
    if (changed.isEmpty())
        QVERIFY(changed.wait(kLoadTimeoutMs));
}

// The page agrees with the bus: every present keyboard known, linked and
// filed with its row; nothing else known or linked.
void verifyMatchesBus(DDevicePage& page, SimulatorHarness& sim)
{
    const QStringList present = presentPaths(sim);
    QCOMPARE(page.deviceInfoMap().keys(), present);
    QCOMPARE(page.deviceLinkMap().keys(), present);
    for (const QString& p : present) {
        QVERIFY(DevicePageProbe(page).rowOf(p));
        QVERIFY(page.deviceLinkMap().value(p)->hidInterface()->isOpen());
    }
}

} // namespace

class tst_DDevicePageHotPlug : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplicationTest(); }

    // The model's offline row becomes the keyboard's row; the keyboard is
    // opened and selected.
    void firstCableKeyboardArrives()
    {
        SimulatorHarness sim;
        auto page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        QCOMPARE(shownPage(*page), QStringLiteral("page_TipShow"));
        QPointer<DDeviceListItem> offlineRow = DevicePageProbe(*page).rowOf(QStringLiteral("OV68M"));
        QVERIFY(offlineRow);
        QSignalSpy names(page.get(), &DDevicePage::sigReturnHidLikeName);
        QSignalSpy removalOver(page.get(), &DDevicePage::sigIntoOrRemoveHidOver);

        const auto keyboard = sim.plug("OV68M");
        const QString path = pathOf(sim, keyboard);
        refreshAndWait(*page, 11);

        verifyMatchesBus(*page, sim);
        QCOMPARE(DevicePageProbe(*page).rowOf(path), offlineRow.data());
        QVERIFY(!DevicePageProbe(*page).rowOf(QStringLiteral("OV68M")));
        QCOMPARE(selectedKey(*page), path);
        QVERIFY(DevicePageProbe(*page).selectedLink());
        QCOMPARE(DevicePageProbe(*page).selectedLink(), page->deviceLinkMap().value(path));
        QCOMPARE(shownPage(*page), QStringLiteral("page_HaveDevice"));
        QVERIFY(!names.isEmpty());
        QCOMPARE(names.last().at(0).toString(), QStringLiteral("Orvane Swift 68 HE"));
        QCOMPARE(shownRows(*page), QStringList{path});
        QCOMPARE(layoutRows(*page).first(), path);
        QCOMPARE(removalOver.count(), 0);
    }

    // Behind a receiver the keyboard is opened but waits, hidden, for its
    // receiver to report it.
    void receiverArrives()
    {
        SimulatorHarness sim;
        auto page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        QSignalSpy names(page.get(), &DDevicePage::sigReturnHidLikeName);
        const auto keyboard = sim.plug("OV68M", true);
        const QString path = pathOf(sim, keyboard);
        refreshAndWait(*page, 11);

        verifyMatchesBus(*page, sim);
        QCOMPARE(page->deviceInfoMap().value(path).isOnline, 0);
        QCOMPARE(page->deviceInfoMap().value(path).is24G, 1);
        QVERIFY(!DevicePageProbe(*page).selectedRow());
        QVERIFY(!DevicePageProbe(*page).selectedLink());
        QCOMPARE(shownPage(*page), QStringLiteral("page_TipShow"));
        QCOMPARE(names.last(), (QList<QVariant>{"HID", "RGB"}));
        QVERIFY(DevicePageProbe(*page).rowOf(path)->isHidden());
    }

    void secondCableKeyboardWhileOneIsSelected_data()
    {
        QTest::addColumn<QString>("secondModel");
        QTest::addColumn<bool>("rowShown");
        QTest::newRow("same model") << "OV68M" << false;
        QTest::newRow("other model") << "OV82M" << true;
    }
    void secondCableKeyboardWhileOneIsSelected()
    {
        QFETCH(QString, secondModel);
        QFETCH(bool, rowShown);
        SimulatorHarness sim;
        const auto first = sim.plug("OV68M");
        auto page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        const QString firstPath = pathOf(sim, first);
        QCOMPARE(selectedKey(*page), firstPath);
        DDeviceKeyboardLink* firstLink = DevicePageProbe(*page).selectedLink();
        QVERIFY(firstLink);
        const int opened = sim.bus().openCount();

        const auto second = sim.plug(secondModel.toLatin1().constData());
        const QString secondPath = pathOf(sim, second);
        refreshAndWait(*page, 11);

        verifyMatchesBus(*page, sim);
        QCOMPARE(selectedKey(*page), firstPath);
        QCOMPARE(DevicePageProbe(*page).selectedLink(), firstLink);
        QCOMPARE(opened, 1);
        QCOMPARE(sim.bus().openCount(), 2);
        QCOMPARE(shownPage(*page), QStringLiteral("page_HaveDevice"));
        if (rowShown)
            QCOMPARE(shownRows(*page), (QStringList{firstPath, secondPath}));
        else
            QCOMPARE(shownRows(*page), QStringList{firstPath});
    }

    void selectedKeyboardPulledOut_data()
    {
        QTest::addColumn<bool>("otherViaReceiver");
        QTest::newRow("another cable keyboard takes over") << false;
        QTest::newRow("only an unconnected receiver keyboard left") << true;
    }
    void selectedKeyboardPulledOut()
    {
        QFETCH(bool, otherViaReceiver);
        InstalledHookSource typing;
        SimulatorHarness sim;
        const auto selected = sim.plug("OV82M");
        const auto other = sim.plug("OV68M", otherViaReceiver);
        auto page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        const QString selectedPath = pathOf(sim, selected);
        const QString otherPath = pathOf(sim, other);
        QCOMPARE(selectedKey(*page), selectedPath);
        QPointer<MainHidInterFace> io = DevicePageProbe(*page).selectedInterface();
        QVERIFY(io && io->isRunning());
        const MainHidInterFace* const gone = io.data();
        const QPointer<DDeviceKeyboardLink> goneLink = page->deviceLinkMap().value(selectedPath);
        QVERIFY(goneLink);
        QSignalSpy names(page.get(), &DDevicePage::sigReturnHidLikeName);
        QSignalSpy removalOver(page.get(), &DDevicePage::sigIntoOrRemoveHidOver);
        DevicePageProbe(*page).customKeysPage()->setKeyboardHookEnabled(true);
        QVERIFY(typing.passThroughRuns());

        sim.bus().unplug(selected);
        refreshAndWait(*page, 12);

        verifyMatchesBus(*page, sim);
        QVERIFY(!io->isOpen());
        // The gone keyboard's link ends, and its I/O thread with it.
        QTRY_VERIFY(io.isNull());
        QTRY_VERIFY(goneLink.isNull());
        QVERIFY(DevicePageProbe(*page).rowOf(QStringLiteral("OV82M")));
        QCOMPARE(QString::fromLatin1(DevicePageProbe(*page).rowOf("OV82M")->deviceInfo().hidPath),
                 QStringLiteral("OV82M"));
        QCOMPARE(DevicePageProbe(*page).rowOf("OV82M")->onlineState(), 0);
        QCOMPARE(removalOver.count(), 1);
        QVERIFY(!typing.passThroughRuns());
        QVERIFY(DevicePageProbe(*page).lightingEngine()->hidInterface() != gone);
        if (!otherViaReceiver) {
            QCOMPARE(selectedKey(*page), otherPath);
            QCOMPARE(DevicePageProbe(*page).selectedLink(), page->deviceLinkMap().value(otherPath));
            QCOMPARE(DevicePageProbe(*page).lightingEngine()->hidInterface(),
                     DevicePageProbe(*page).selectedInterface());
            QCOMPARE(shownPage(*page), QStringLiteral("page_HaveDevice"));
            QCOMPARE(names.last().at(0).toString(), QStringLiteral("Orvane Swift 68 HE"));
        } else {
            QVERIFY(!DevicePageProbe(*page).selectedRow());
            QVERIFY(!DevicePageProbe(*page).selectedInterface());
            QVERIFY(!DevicePageProbe(*page).lightingEngine()->hidInterface());
            QCOMPARE(shownPage(*page), QStringLiteral("page_TipShow"));
            QCOMPARE(names.last(), (QList<QVariant>{"HID", "RGB"}));
        }
    }

    // The selected keyboard goes while the page writes to it: the download
    // ends with its failure toast, the page takes the next download, and
    // the profile still holds what was to be written.
    void selectedKeyboardPulledOutMidDownload()
    {
        SimulatorHarness sim;
        const auto selected = sim.plug("OV68M");
        auto page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(DevicePageProbe(*page).selectedLink()->isReady(), kLoadTimeoutMs);
        // A key with a function of its own, which the download sends.
        const QString folder = DevicePageProbe(*page).profileFolder();
        const QByteArray layer = QFile::encodeName(folder + QLatin1String(DOnboardDownloadPlan::kLayers[0].fileName));
        const QByteArray profile = QByteArray::number(COrvaneXML_GetCreateXMLFileProfileIndex(layer.constData()));
        QVERIFY(profile != "-1");
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(layer.constData(), profile.constData(), "4", "A", "0", "0",
                                                          "0", "5"));
        auto* download = page->findChild<DOnboardDownload*>();
        QVERIFY(download);
        QSignalSpy finished(download, &DOnboardDownload::finished);
        DCustomKeysPage* keys = DevicePageProbe(*page).customKeysPage();
        QSignalSpy asked(keys, &DCustomKeysPage::sigTheKeyboardIntoDownloading);
        keys->on_pushButton_Download_clicked();
        QCOMPARE(asked.count(), 1);
        QVERIFY(download->isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(selected->receivedCount(0x18) >= 3, kLoadTimeoutMs);
        sim.bus().unplug(selected);
        page->onHidDeviceChanged(12, QStringLiteral("hidPath"));
        QVERIFY(finished.wait(kLoadTimeoutMs));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().value<DOnboardDownload::Outcome>(), DOnboardDownload::Outcome::Failed);
        // No keyboard is shown any more: the failure names the one that went.
        QCOMPARE(DevicePageProbe(*page).toast()->text(),
                 QStringLiteral("Orvane Swift 68 HE: Download config failed, Please try again"));
        // What the profile holds is still there.
        for (const DOnboardDownloadPlan::Layer& each : DOnboardDownloadPlan::kLayers) {
            const QByteArray path = QFile::encodeName(folder + QLatin1String(each.fileName));
            QVERIFY(COrvaneXML_GetCreateXMLFileProfileIndex(path.constData()) != -1);
        }
        keyOperateInfo record{};
        std::strcpy(record.type, "-1");
        QVERIFY(COrvaneXML_SelectProFileKeyOperateInfo(layer.constData(), profile.constData(), "4", &record));
        QCOMPARE(QByteArray(record.type), QByteArray("0"));
        QCOMPARE(QByteArray(record.value), QByteArray("5"));

        // The button is free again.
        keys->on_pushButton_Download_clicked();
        QCOMPARE(asked.count(), 2);
        QVERIFY(finished.wait(kLoadTimeoutMs));
        QCOMPARE(finished.count(), 2);
    }

    void otherKeyboardPulledOut()
    {
        SimulatorHarness sim;
        const auto selected = sim.plug("OV82M");
        const auto other = sim.plug("OV68M");
        auto page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        const QString selectedPath = pathOf(sim, selected);
        const QString otherPath = pathOf(sim, other);
        QCOMPARE(selectedKey(*page), selectedPath);
        const QPointer<DDeviceKeyboardLink> otherLink = page->deviceLinkMap().value(otherPath);
        QVERIFY(otherLink);
        QPointer<MainHidInterFace> io = otherLink->hidInterface();
        QSignalSpy removalOver(page.get(), &DDevicePage::sigIntoOrRemoveHidOver);

        sim.bus().unplug(other);
        refreshAndWait(*page, 12);

        verifyMatchesBus(*page, sim);
        QCOMPARE(selectedKey(*page), selectedPath);
        QVERIFY(!io->isOpen());
        // The gone keyboard's link ends, and its I/O thread with it.
        QTRY_VERIFY(io.isNull());
        QTRY_VERIFY(otherLink.isNull());
        QVERIFY(DevicePageProbe(*page).selectedRow()->onlineState() == 1);
        const QStringList rows = layoutRows(*page);
        // The gone keyboard's row joins the offline rows, in model order.
        QCOMPARE(rows.first(), selectedPath);
        QStringList offline = rows.mid(1);
        QVERIFY(offline.contains(QStringLiteral("OV68M (hidden)")));
        for (const QString& r : offline)
            QVERIFY2(r.endsWith(QLatin1String(" (hidden)")), qPrintable(r));
        QStringList sorted = offline;
        sorted.sort();
        QCOMPARE(offline, sorted);
        QCOMPARE(removalOver.count(), 1);
    }

    // A keyboard that goes without its notice (the system's monitor missed
    // it) leaves the list as a pulled one does, once its link finds it
    // gone; the keyboard that stays keeps its link. Plugged back, it is
    // opened afresh.
    void keyboardGoneWithoutNotice_data()
    {
        QTest::addColumn<bool>("selectedGoes");
        QTest::addColumn<bool>("viaReceiver");
        QTest::newRow("selected cable keyboard") << true << false;
        QTest::newRow("other cable keyboard") << false << false;
        QTest::newRow("other receiver keyboard") << false << true;
    }
    void keyboardGoneWithoutNotice()
    {
        QFETCH(bool, selectedGoes);
        QFETCH(bool, viaReceiver);
        SimulatorHarness sim;
        const auto selected = sim.plug("OV82M");
        const auto other = sim.plug("OV68M", viaReceiver);
        auto page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        const QString selectedPath = pathOf(sim, selected);
        QCOMPARE(selectedKey(*page), selectedPath);
        const auto goes = selectedGoes ? selected : other;
        const QString goneModel = selectedGoes ? QStringLiteral("OV82M") : QStringLiteral("OV68M");
        const QString stayPath = pathOf(sim, selectedGoes ? other : selected);
        const QPointer<DDeviceKeyboardLink> goneLink = page->deviceLinkMap().value(pathOf(sim, goes));
        const QPointer<DDeviceKeyboardLink> stayLink = page->deviceLinkMap().value(stayPath);
        QVERIFY(goneLink && stayLink);
        QSignalSpy changed(page.get(), &DDevicePage::sigDeviceListChanged);
        QSignalSpy removalOver(page.get(), &DDevicePage::sigIntoOrRemoveHidOver);

        sim.bus().vanish(goes);

        QTRY_VERIFY_WITH_TIMEOUT(changed.count() == 1, kLoadTimeoutMs);
        QTRY_VERIFY(goneLink.isNull());
        verifyMatchesBus(*page, sim);
        QCOMPARE(removalOver.count(), 1);
        QCOMPARE(page->deviceLinkMap().value(stayPath), stayLink.data());
        QCOMPARE(DevicePageProbe(*page).rowOf(goneModel)->onlineState(), 0);
        if (selectedGoes)
            QCOMPARE(selectedKey(*page), stayPath);
        else
            QCOMPARE(selectedKey(*page), selectedPath);

        const auto back = sim.plug(qPrintable(goneModel), viaReceiver);
        refreshAndWait(*page, 11);
        verifyMatchesBus(*page, sim);
        QCOMPARE(page->deviceLinkMap().value(stayPath), stayLink.data());
        QTRY_VERIFY_WITH_TIMEOUT(page->deviceLinkMap().value(pathOf(sim, back))->isReady(), kLoadTimeoutMs);
    }

    // The keyboard went and is back under the same path before the page
    // looked (a hidraw node comes back with its number): the page still
    // ends the link that found it gone and opens the keyboard afresh.
    void keyboardBackUnderItsPathBeforeThePageLooks()
    {
        SimulatorHarness sim;
        const auto keyboard = sim.plug("OV68M");
        auto page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        const QString path = pathOf(sim, keyboard);
        QCOMPARE(selectedKey(*page), path);
        const QPointer<DDeviceKeyboardLink> oldLink = page->deviceLinkMap().value(path);
        QVERIFY(oldLink);
        const int opens = sim.bus().openCount();
        QSignalSpy changed(page.get(), &DDevicePage::sigDeviceListChanged);

        keyboard->setPlugged(false);
        // Waited for without turning the window's loop, so the page cannot
        // look before the keyboard is back.
        for (int i = 0; i < 20000 && !oldLink->isLost(); ++i)
            QThread::msleep(1);
        QVERIFY(oldLink->isLost());
        keyboard->setPlugged(true);

        QTRY_VERIFY_WITH_TIMEOUT(changed.count() == 1, kLoadTimeoutMs);
        QTRY_VERIFY(oldLink.isNull());
        QCOMPARE(sim.bus().openCount(), opens + 1);
        verifyMatchesBus(*page, sim);
        QCOMPARE(selectedKey(*page), path);
        QTRY_VERIFY_WITH_TIMEOUT(page->deviceLinkMap().value(path)->isReady(), kLoadTimeoutMs);
    }

    // A notice for which the bus shows no change moves nothing.
    void noticeWithoutChange_data()
    {
        QTest::addColumn<int>("changeType");
        QTest::newRow("arrival") << 11;
        QTest::newRow("removal") << 12;
    }
    void noticeWithoutChange()
    {
        QFETCH(int, changeType);
        SimulatorHarness sim;
        sim.plug("OV82M");
        sim.plug("OV68M", true);
        auto page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        const QStringList before = layoutRows(*page);
        const QString selected = selectedKey(*page);
        const int links = sim.bus().openCount();
        QSignalSpy removalOver(page.get(), &DDevicePage::sigIntoOrRemoveHidOver);
        page->onHidDeviceChanged(changeType, QStringLiteral("hidPath"));
        QCOMPARE(layoutRows(*page), before);
        QCOMPARE(selectedKey(*page), selected);
        QCOMPARE(sim.bus().openCount(), links);
        QCOMPARE(removalOver.count(), 0);
    }

    // Any other change code only puts the rows in order.
    void otherCodeReordersOnly()
    {
        SimulatorHarness sim;
        const auto a = sim.plug("OV82M");
        auto page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        const auto b = sim.plug("OV61M");
        page->onHidDeviceChanged(5, QStringLiteral("hidPath"));
        QVERIFY(!page->deviceInfoMap().contains(pathOf(sim, b)));
        QCOMPARE(layoutRows(*page).first(), pathOf(sim, a));
        QCOMPARE(shownRows(*page), QStringList{pathOf(sim, a)});
    }

    // Plugged in and pulled out together, with one notice for all: the list
    // ends with exactly the keyboards present.
    void burstWithOneNotice()
    {
        SimulatorHarness sim;
        const auto stays = sim.plug("OV82M");
        const auto goes = sim.plug("OV61M");
        auto page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        QCOMPARE(page->deviceInfoMap().size(), 2);

        sim.bus().unplug(goes);
        sim.plug("OV68M");
        sim.plug("OV68M", true);
        sim.plug("OV98");
        refreshAndWait(*page, 12);
        verifyMatchesBus(*page, sim);
        QCOMPARE(page->deviceInfoMap().size(), 4);
        QCOMPARE(selectedKey(*page), pathOf(sim, stays));
    }

    // Six keyboards come in with one notice; while the last of them is
    // still being opened every one is pulled out again, each with its
    // notice. The changes outnumber the rounds the refresh counted when it
    // began; it goes on until the list is empty.
    void everyKeyboardPulledOutWhileTheLastLoads()
    {
        SimulatorHarness sim;
        auto page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        QVERIFY(page->deviceInfoMap().isEmpty());
        std::vector<std::shared_ptr<SimulatedKeyboard>> keyboards;
        for (const char* model : {"OV61M", "OV68M", "OV82M", "OV98M", "OV104M", "OV61"})
            keyboards.push_back(sim.plug(model));
        const QStringList pluggedPaths = presentPaths(sim);
        const QString lastPath = pluggedPaths.last();
        for (const auto& k : keyboards) {
            if (pathOf(sim, k) == lastPath)
                k->setAnswerDelayMs(800);
        }

        QSignalSpy changed(page.get(), &DDevicePage::sigDeviceListChanged);
        page->onHidDeviceChanged(11, QStringLiteral("hidPath"));
        QTRY_VERIFY_WITH_TIMEOUT(page->deviceInfoMap().contains(lastPath), kLoadTimeoutMs);
        QVERIFY2(changed.isEmpty(), "the refresh ended before the last keyboard was opened");
        QCOMPARE(page->deviceInfoMap().size(), 6);
        for (const auto& k : keyboards) {
            sim.bus().unplug(k);
            page->onHidDeviceChanged(12, QStringLiteral("hidPath"));
        }
        QVERIFY(changed.wait(kLoadTimeoutMs));

        QVERIFY(presentPaths(sim).isEmpty());
        verifyMatchesBus(*page, sim);
        // Each keyboard's row went back to standing for its model, offline.
        for (const QString& p : pluggedPaths)
            QVERIFY2(!DevicePageProbe(*page).rowOf(p), qPrintable(p));
        for (const QString& r : shownRows(*page))
            QVERIFY2(!pluggedPaths.contains(r), qPrintable(r));
        QVERIFY(!DevicePageProbe(*page).selectedRow());
        QVERIFY(!DevicePageProbe(*page).selectedLink());
        QCOMPARE(shownPage(*page), QStringLiteral("page_TipShow"));
    }

    // A change while the refresh waits for a new keyboard's link gets no
    // refresh of its own (its notice is dropped) and is still taken in.
    void changeDuringALinkWait_data()
    {
        QTest::addColumn<bool>("unplugSelected");
        QTest::newRow("another keyboard plugged in") << false;
        QTest::newRow("the selected keyboard pulled out") << true;
    }
    void changeDuringALinkWait()
    {
        QFETCH(bool, unplugSelected);
        SimulatorHarness sim;
        const auto selected = sim.plug("OV61M");
        auto page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        QCOMPARE(selectedKey(*page), pathOf(sim, selected));
        QPointer<MainHidInterFace> selectedIo = DevicePageProbe(*page).selectedInterface();
        QVERIFY(selectedIo);
        const auto slow = sim.plug("OV82M");
        slow->setAnswerDelayMs(600);
        std::shared_ptr<SimulatedKeyboard> late;
        bool changed = false;
        QTimer::singleShot(150, [&] {
            if (unplugSelected)
                sim.bus().unplug(selected);
            else
                late = sim.plug("OV68M");
            changed = true;
            page->onHidDeviceChanged(unplugSelected ? 12 : 11, QStringLiteral("hidPath"));
        });
        refreshAndWait(*page, 11);
        QVERIFY2(changed, "the change came after the refresh");
        verifyMatchesBus(*page, sim);
        if (unplugSelected) {
            QCOMPARE(page->deviceInfoMap().size(), 1);
            // Closed, or already ended with its link: nothing waits on the
            // stack for the link any more.
            QVERIFY(selectedIo.isNull() || !selectedIo->isOpen());
            QCOMPARE(selectedKey(*page), pathOf(sim, slow));
            QCOMPARE(DevicePageProbe(*page).selectedInterface(),
                     page->deviceLinkMap().value(pathOf(sim, slow))->hidInterface());
        } else {
            QCOMPARE(page->deviceInfoMap().size(), 3);
            QCOMPARE(selectedKey(*page), pathOf(sim, selected));
        }
    }

    // Through the main window, with the notices of the simulated bus: a
    // burst of plugs and unplugs from another thread ends with exactly the
    // keyboards present.
    void burstThroughTheWindow()
    {
        SimulatorHarness sim;
        const auto first = sim.plug("OV82M");
        const auto second = sim.plug("OV61M");
        DMainWidget window(sim.newDeviceChangeSource());
        QSignalSpy loadEnd(window.devicePage(), &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
        QVERIFY(loadEnd.wait(kLoadTimeoutMs));
        DDevicePage& page = *window.devicePage();
        QCOMPARE(page.deviceInfoMap().size(), 2);

        std::thread burst([&] {
            sim.bus().unplug(first);
            auto a = sim.plug("OV68M");
            sim.plug("OV98");
            sim.bus().unplug(a);
            sim.plug("OV68M", true);
            sim.bus().unplug(second);
            sim.plug("OV61M");
        });
        burst.join();
        QTRY_VERIFY_WITH_TIMEOUT(page.deviceInfoMap().keys() == presentPaths(sim), kLoadTimeoutMs);
        // The notices still queued change nothing more.
        QTest::qWait(3 * 300 + 200);
        verifyMatchesBus(page, sim);
        QVERIFY(DevicePageProbe(page).selectedRow());
        QCOMPARE(DevicePageProbe(page).selectedRow()->deviceInfo().is24G, 0);
        QCOMPARE(shownPage(page), QStringLiteral("page_HaveDevice"));
    }
};

ORVANE_TEST_MAIN(tst_DDevicePageHotPlug)
#include "tst_DDevicePageHotPlug.moc"
