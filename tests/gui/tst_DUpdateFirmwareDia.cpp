// The upgrade window with its rows, over keyboards the device page opened on
// the simulated bus and found upgradeable against the built-in images.
#include "support/ApplicationSetUp.h"
#include "support/ContrastRatio.h"
#include "support/RenderedLook.h"
#include "support/TestMain.h"
#include "support/TextFit.h"
#include "support/ThemeUnderTest.h"

#include "devices/DFirmwareCheck.h"
#include "devices/DDeviceDisplayName.h"
#include "devices/DVendorUpgradeLibrary.h"
#include "support/LoadedDevicePage.h"
#include "support/SimulatorHarness.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/widgets/CbNotice.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

// Upper bound in milliseconds for loadedDevicePage; a null page makes load() return false, so each
// test stops at its QVERIFY.
constexpr int kLoadTimeoutMs = 20000;
// The version every simulated keyboard is plugged with; the first test expects it back verbatim in
// each row's old-version label.
const std::string kOlder = "V1.0";

// Looks the button up by object name, so renaming it in the row's form breaks every test that
// clicks or checks it.
QPushButton* button(UpdateFirmwareInfoItem* row)
{
    return row->findChild<QPushButton*>(QStringLiteral("pushButton_Update"));
}

// The name is read as Latin-1 and must belong to a QLabel inside the row; the result's text is
// returned directly.
QString text(QWidget* row, const char* name)
{
    return row->findChild<QLabel*>(QLatin1String(name))->text();
}

// A row counts as complete when its stacked widget shows the page named "page_2";
// successAndFailure uses this to tell success from failure.
bool onCompletePage(UpdateFirmwareInfoItem* row)
{
    auto* stack = row->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    return stack->currentWidget()->objectName() == QLatin1String("page_2");
}

// Three upgradeable keyboards on the bus: two on their cable, one behind its
// receiver that has not reported its state (so it counts as offline).
struct UpgradeableKeyboards
{
    // Declared first because the three keyboard members below call sim.plug in their initialisers,
    // and members are initialised in declaration order.
    SimulatorHarness sim;
    std::shared_ptr<SimulatedKeyboard> vendor = sim.plug("OV68M", false, kOlder);
    std::shared_ptr<SimulatedKeyboard> bin = sim.plug("OV84W", false, kOlder);
    // The true argument puts this keyboard behind its receiver; the tests expect its Update button
    // to stay disabled throughout.
    std::shared_ptr<SimulatedKeyboard> receiver = sim.plug("OV98", true, kOlder);
    // Filled by load(); the tests take the link map for setDeviceList from it.
    std::unique_ptr<DDevicePage> page;
    // The upgradeable records in the order DFirmwareCheck::collect returns them; rows are expected
    // in this same order.
    QList<hidStructInfoAll> records;

    // True only when a page loaded and exactly three records came back, one per plugged keyboard.
    bool load()
    {
        page = loadedDevicePage(kLoadTimeoutMs);
        if (!page)
            return false;
        records = DFirmwareCheck(DVendorUpgradeLibrary::load()).collect(page->deviceInfoMap());
        return records.size() == 3;
    }
    // Matches a row by comparing its hidPath with the simulator's path for that keyboard; returns
    // nullptr when no row has that path.
    UpdateFirmwareInfoItem* rowOf(DUpdateFirmwareDia& window, const std::shared_ptr<SimulatedKeyboard>& keyboard)
    {
        for (UpdateFirmwareInfoItem* row : window.rows()) {
            if (row->hidPath() == QString::fromStdString(sim.pathOf(keyboard)))
                return row;
        }
        return nullptr;
    }
};

} // namespace

// Drives DUpdateFirmwareDia over three simulated keyboards: row order and layout, alignment and
// legibility in every theme and language, disabled rows without a link, single start on double
// click, rising-only progress, and the success and failure outcomes.
class tst_DUpdateFirmwareDia : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test function.
    void initTestCase() { prepareApplicationTest(); }

    void rowsInListOrderAboveTheSpacer()
    {
        UpgradeableKeyboards keyboards;
        QVERIFY(keyboards.load());
        DUpdateFirmwareDia window;
        // The window has a fixed 740 by 520 size and is set to delete itself when closed.
        QCOMPARE(window.size(), QSize(740, 520));
        QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
        window.setDeviceList(keyboards.records, keyboards.page->deviceLinkMap());
        // Replacing the rows keeps one set.
        window.setDeviceList(keyboards.records, keyboards.page->deviceLinkMap());
        // Rows replaced by the second setDeviceList may wait for deferred deletion; flushing it
        // here keeps them out of the child counts below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        auto* layout = window.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_17"));
        // Three rows plus the trailing spacer at index 3, so the rows sit above it in list order.
        QCOMPARE(layout->count(), 4);
        QVERIFY(layout->itemAt(3)->spacerItem());
        QCOMPARE(window.rows().size(), 3);
        // findChildren sees every descendant row, so rows left over from the first call would
        // raise this count above 3.
        QCOMPARE(window.findChildren<UpdateFirmwareInfoItem*>().size(), 3);
        for (int i = 0; i < 3; ++i) {
            UpdateFirmwareInfoItem* row = window.rows().at(i);
            const hidStructInfoAll& record = keyboards.records.at(i);
            QCOMPARE(layout->itemAt(i)->widget(), row);
            QCOMPARE(row->hidPath(), QString::fromLatin1(record.hidPath));
            // The whole name, said once, or as much of it as its column shows
            // with the whole name as the tooltip.
            const QString name
                = DDeviceDisplayName::of(QString::fromUtf8(record.productName), QString::fromUtf8(record.likeName));
            // Elision example: a name "OV84W Keyboard" shown as "OV84W Key…" passes, since
            // chopping the ellipsis leaves a prefix of the full name.
            auto* nameLabel = row->findChild<QLabel*>(QStringLiteral("label_HidLikeName"));
            const QString shown = nameLabel->text();
            QCOMPARE(nameLabel->toolTip(), shown == name ? QString() : name);
            QVERIFY2(shown == name || (shown.endsWith(QChar(0x2026)) && name.startsWith(shown.chopped(1))),
                     qPrintable(shown));
            // The shown text's pixel width must fit the label's minimum width, which is the column
            // width the rows share.
            QVERIFY(QFontMetrics(nameLabel->font()).horizontalAdvance(shown) <= nameLabel->minimumWidth());
            QCOMPARE(text(row, "label_OldVer"), QStringLiteral("V1.0"));
            QCOMPARE(text(row, "label_NewVer"), QString::fromLatin1(record.newFirmwareVersion));
            // Before any start a row reads 0%, and the completion caption already holds its text
            // though it sits on the other page.
            QCOMPARE(text(row, "label_ProgressNum"), QStringLiteral("0%"));
            QCOMPARE(text(row, "label_SuccessfulTip"), QStringLiteral("Complete"));
            QCOMPARE(button(row)->text(), QStringLiteral("Update"));
        }
        // The keyboard behind its receiver has not said it is there.
        QVERIFY(!button(keyboards.rowOf(window, keyboards.receiver))->isEnabled());
        // A keyboard on its cable with a link gets an enabled button.
        QVERIFY(button(keyboards.rowOf(window, keyboards.vendor))->isEnabled());
    }

    // Keyboards with names of different lengths: the progress and version
    // columns start at the same place in every row. Each row reads as two
    // even lines: every caption on its value's line, the lines as far apart
    // on the keyboard's side as on the upgrade's, the band above them as
    // deep as the one below; the bar long enough to follow beside German
    // and Russian captions; every text readable, in every theme.
    void rowsLineUpAndReadEvenly_data() { ThemeUnderTest::addEveryThemeRow({"English", "German", "Russian"}); }
    // Runs once per theme and language row; every failed check is collected into faults so one run
    // reports all of them.
    void rowsLineUpAndReadEvenly()
    {
        QFETCH(int, theme);
        QFETCH(QString, language);
        // Held for the whole function so every widget below is built and measured in that theme.
        const ThemeUnderTest::Scope inUse(theme);
        QTranslator translator;
        QVERIFY(installTranslation(translator, language));
        UpgradeableKeyboards keyboards;
        QVERIFY(keyboards.load());
        // The window is a child of this shown host, which owns it, so the heap allocation is never
        // deleted by hand.
        QWidget host;
        host.resize(900, 700);
        host.show();
        auto* window = new DUpdateFirmwareDia(&host);
        window->setDeviceList(keyboards.records, keyboards.page->deviceLinkMap());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QSet<int> nameWidths;
        for (UpdateFirmwareInfoItem* row : window->rows()) {
            auto* name = row->findChild<QLabel*>(QStringLiteral("label_HidLikeName"));
            nameWidths << name->fontMetrics().horizontalAdvance(name->text());
        }
        // Three distinct name widths make the column alignment check meaningful; equal names would
        // align trivially.
        QCOMPARE(nameWidths.size(), 3);
        // Left edge of a named widget of a row, in the window's coordinates, so rows at different
        // heights compare directly.
        const auto leftOf = [window](UpdateFirmwareInfoItem* row, const char* name) {
            auto* widget = row->findChild<QWidget*>(QLatin1String(name));
            return widget->mapTo(window, QPoint(0, 0)).x();
        };
        UpdateFirmwareInfoItem* first = window->rows().first();
        for (const char* column : {"label_HidLikeName", "label_OldVer", "label_3", "label_5", "progressBar",
                                   "label_NewVer", "label_ProgressNum", "pushButton_Update"}) {
            for (UpdateFirmwareInfoItem* row : window->rows())
                QCOMPARE(leftOf(row, column), leftOf(first, column));
        }
        QStringList faults;
        for (UpdateFirmwareInfoItem* row : window->rows()) {
            auto* band = row->findChild<QFrame*>(QStringLiteral("frame_Bg110"));
            const auto at = [band, row](const char* name) {
                auto* widget = row->findChild<QWidget*>(QLatin1String(name));
                return QRect(widget->mapTo(band, QPoint(0, 0)), widget->size());
            };
            // Returns top plus bottom, twice the vertical centre, which keeps half pixels exact;
            // e.g. top 10, bottom 29 gives 39, and a tolerance of 1 is half a pixel.
            const auto middle = [&at](const char* name) {
                const QRect shown = at(name);
                return shown.top() + shown.bottom();
            };
            // Each pair is a caption and its value; label and label_3 form the first line, label_2
            // and label_5 the second.
            const char* const lines[][2] = {{"label", "label_HidLikeName"},
                                            {"label_2", "label_OldVer"},
                                            {"label_3", "progressBar"},
                                            {"label_5", "label_NewVer"}};
            for (const auto& line : lines) {
                if (std::abs(middle(line[0]) - middle(line[1])) > 1)
                    faults << QStringLiteral("%1 off its value's line").arg(QLatin1String(line[0]));
            }
            // The keyboard side's line spacing must equal the upgrade side's; the message halves
            // the doubled centres back to pixels.
            if (middle("label_2") - middle("label") != middle("label_5") - middle("label_3"))
                faults << QStringLiteral("lines apart by %1 and %2 px")
                              .arg((middle("label_2") - middle("label")) / 2)
                              .arg((middle("label_5") - middle("label_3")) / 2);
            // above runs from the band's contents top to the first caption, below from the second
            // caption to the contents bottom; they may differ by 1 px.
            const QRect inside = band->contentsRect();
            const int above = at("label").top() - inside.top();
            const int below = inside.bottom() - at("label_2").bottom();
            if (std::abs(above - below) > 1)
                faults << QStringLiteral("%1 px above the lines, %2 below").arg(above).arg(below);
            if (at("progressBar").width() < 100)
                faults << QStringLiteral("bar %1 px long").arg(at("progressBar").width());
            // A button that cannot be used is faded on purpose, less than
            // the text beside it, yet its caption stays legible.
            QPushButton* update = button(row);
            // Entries are identified by starting with the widget's object name; a disabled Update
            // button is left out here because its faded contrast is checked separately below.
            for (const QString& line : ThemeUnderTest::unreadableTexts(row)) {
                if (update->isEnabled() || !line.startsWith(QLatin1String("pushButton_Update")))
                    faults << line;
            }
            if (!update->isEnabled()) {
                // Both contrasts are taken against the button's rendered background; the faded
                // caption must reach ContrastRatio::kLarge yet stay strictly below the name
                // label's.
                const QColor paper = RenderedLook::background(update);
                const double faded = ContrastRatio::contrast(RenderedLook::text(update), paper);
                auto* name = row->findChild<QLabel*>(QStringLiteral("label_HidLikeName"));
                const double normal = ContrastRatio::contrast(RenderedLook::text(name), paper);
                if (faded < ContrastRatio::kLarge || faded >= normal)
                    faults << QStringLiteral("disabled Update at %1:1 beside text at %2:1")
                                  .arg(faded, 0, 'f', 2)
                                  .arg(normal, 0, 'f', 2);
            }
        }
        faults << textsThatDoNotFit(window);
        // Removed before the final check, since a failing QVERIFY2 returns from the function at
        // once.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void rowWithoutLinkNeverStarts()
    {
        UpgradeableKeyboards keyboards;
        QVERIFY(keyboards.load());
        DUpdateFirmwareDia window;
        // An empty link map leaves every row without an interface, so buttons stay disabled and
        // clicks must emit no start.
        window.setDeviceList(keyboards.records, {});
        QSignalSpy started(&window, &DUpdateFirmwareDia::sigStartHidUpgrade);
        for (UpdateFirmwareInfoItem* row : window.rows()) {
            QVERIFY(!button(row)->isEnabled());
            QVERIFY(!row->hidInterface());
            QTest::mouseClick(button(row), Qt::LeftButton);
        }
        QCOMPARE(started.count(), 0);
    }

    void twoQuickClicksSendOneReport()
    {
        UpgradeableKeyboards keyboards;
        QVERIFY(keyboards.load());
        DUpdateFirmwareDia window;
        window.setDeviceList(keyboards.records, keyboards.page->deviceLinkMap());
        QSignalSpy started(&window, &DUpdateFirmwareDia::sigStartHidUpgrade);
        UpdateFirmwareInfoItem* row = keyboards.rowOf(window, keyboards.bin);
        UpdateFirmwareInfoItem* other = keyboards.rowOf(window, keyboards.vendor);
        // Taken first: the keyboard leaves for its bootloader on the click.
        const QString path = QString::fromStdString(keyboards.sim.pathOf(keyboards.bin));

        // The second click follows at once; only one sigStartHidUpgrade may come out of the pair.
        QTest::mouseClick(button(row), Qt::LeftButton);
        QTest::mouseClick(button(row), Qt::LeftButton);
        QCOMPARE(started.count(), 1);
        // The arguments are the keyboard's path, a 32-character string, its model name and 0.
        const QList<QVariant> args = started.first();
        QCOMPARE(args.at(0).toString(), path);
        QCOMPARE(args.at(1).toString().size(), 32);
        QCOMPARE(args.at(2).toString(), QStringLiteral("OV84W"));
        QCOMPARE(args.at(3).toInt(), 0);
        // Only the row that started shows the upgrade's progress.
        window.reportProgress(100, 30);
        for (UpdateFirmwareInfoItem* each : window.rows())
            QCOMPARE(text(each, "label_ProgressNum"), each == row ? QStringLiteral("30%") : QStringLiteral("0%"));
        // While an upgrade runs, the starting row keeps its button enabled and the other rows'
        // buttons are disabled.
        QVERIFY(button(row)->isEnabled());
        QVERIFY(!button(other)->isEnabled());

        QTRY_COMPARE(keyboards.bin->receivedCount(0x0A), 1);
        // QTRY waits for the first report; the pause then shows that no second report arrives
        // late.
        QTest::qWait(200);
        QCOMPARE(keyboards.bin->receivedCount(0x0A), 1);
        QCOMPARE(keyboards.vendor->receivedCount(0x0A), 0);
        // The expected report is zero-filled apart from its first two bytes, and only a
        // whole-report match counts.
        SimulatedKeyboard::Report expected{};
        expected[0] = 0x01;
        expected[1] = 0x0A;
        bool seen = false;
        for (const auto& logged : keyboards.bin->receivedReports())
            seen = seen || logged.bytes == expected;
        QVERIFY(seen);
    }

    void progressOnlyRises()
    {
        UpgradeableKeyboards keyboards;
        QVERIFY(keyboards.load());
        DUpdateFirmwareDia window;
        window.setDeviceList(keyboards.records, keyboards.page->deviceLinkMap());
        UpdateFirmwareInfoItem* row = keyboards.rowOf(window, keyboards.vendor);
        QSignalSpy shown(&window, &DUpdateFirmwareDia::sigUpgradeProgress);
        QTest::mouseClick(button(row), Qt::LeftButton);
        QStringList texts;
        // 10, 5, 10, 40 shows 10%, 10%, 10%, 40%: a lower or equal value leaves the shown progress
        // as it was.
        for (const int done : {10, 5, 10, 40}) {
            window.reportProgress(100, done);
            QCoreApplication::processEvents();
            texts << text(row, "label_ProgressNum");
        }
        QCOMPARE(texts, (QStringList{"10%", "10%", "10%", "40%"}));
        QCOMPARE(row->findChild<QProgressBar*>()->value(), 40);
        window.reportProgress(0, 50);
        window.reportProgress(-1, 50);
        // Only the two rises, to 10 and to 40, emitted sigUpgradeProgress; the reports with total
        // 0 and -1 emitted nothing.
        QCOMPARE(shown.count(), 2);

        // A new start begins at nothing again; a vendor-library percentage
        // comes as (100, p).
        window.reportFailure();
        QCoreApplication::processEvents();
        QTest::mouseClick(button(row), Qt::LeftButton);
        window.reportProgress(100, 53);
        QCoreApplication::processEvents();
        QCOMPARE(text(row, "label_ProgressNum"), QStringLiteral("53%"));
    }

    void successAndFailure()
    {
        UpgradeableKeyboards keyboards;
        QVERIFY(keyboards.load());
        DUpdateFirmwareDia window;
        window.setDeviceList(keyboards.records, keyboards.page->deviceLinkMap());
        // Shown so that the toast can become visible; a widget under a hidden window never reports
        // isVisible.
        window.show();
        UpdateFirmwareInfoItem* row = keyboards.rowOf(window, keyboards.vendor);
        UpdateFirmwareInfoItem* other = keyboards.rowOf(window, keyboards.bin);
        UpdateFirmwareInfoItem* offline = keyboards.rowOf(window, keyboards.receiver);

        QTest::mouseClick(button(row), Qt::LeftButton);
        window.reportFailure();
        QCoreApplication::processEvents();
        // After failure the row stays off its complete page and can start again, while the other
        // row's button stays disabled.
        QVERIFY(!onCompletePage(row));
        QVERIFY(button(row)->isEnabled());
        QVERIFY(!button(other)->isEnabled());
        QVERIFY(window.toast()->isVisible());
        QCOMPARE(window.toast()->text(), QStringLiteral("Update failed"));

        // The failed row can start again.
        QSignalSpy started(&window, &DUpdateFirmwareDia::sigStartHidUpgrade);
        QTest::mouseClick(button(row), Qt::LeftButton);
        QCOMPARE(started.count(), 1);
        window.reportSuccess();
        QCoreApplication::processEvents();
        // Success moves the row to its complete page and re-enables the other linked row; the
        // offline row stays disabled.
        QVERIFY(onCompletePage(row));
        QVERIFY(button(other)->isEnabled());
        QVERIFY(!button(offline)->isEnabled());
        QCOMPARE(window.toast()->text(), QStringLiteral("Update successful"));
    }
};

ORVANE_TEST_MAIN(tst_DUpdateFirmwareDia)
#include "tst_DUpdateFirmwareDia.moc"
