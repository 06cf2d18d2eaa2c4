// Every page and dialog, in each of the fifteen languages, with the
// program's own fonts: no text is cut, elided or runs out of its widget.
// A failure lists the language, the page, the widget and the pixels missing.
#include "support/ApplicationSetUp.h"
#include "support/KeyCapturePopUp.h"
#include "support/LoadedDevicePage.h"
#include "support/MacroEditorProbe.h"
#include "support/SimulatorHarness.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"
#include "support/TextFit.h"
#include "support/UpgradeableKeyboards.h"

#include "app/DDataManager.h"
#include "sdk/include/orvanesdk_xml.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/triggerSetting/DMagneticCustomEventTipView.h"
#include "ui/mainwidget/devicePage/triggerSetting/DTriggerSettingPage.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/seniorKeys/DStrokeConfigView.h"
#include "ui/firmware/DFirwareInfoShow.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/settings/DSettingsDia.h"
#include "ui/widgets/ArrowWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

// Key functions in the order of the key page's function bar.
constexpr int kFunctionIds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20, 30};

// Gathers, for one language, each text that does not fit. Every entry is prefixed with the
// language and a page label, and each entry is kept only once.
class Findings
{
public:
    explicit Findings(QString language)
        : m_language(std::move(language))
    {
    }

    // Events are processed first so pending layouts and polishing have run before the texts are
    // measured.
    void check(const QString& page, QWidget* window)
    {
        QCoreApplication::processEvents();
        for (const QString& line : textsThatDoNotFit(window)) {
            const QString entry = QStringLiteral("%1, %2: %3").arg(m_language, page, line);
            // A widget seen again on another stack page or bubble would give the same entry; it is
            // listed once.
            if (!m_lines.contains(entry))
                m_lines << entry;
        }
    }

    // The window as shown, then each page of each of its stacks in turn.
    void checkEveryPage(const QString& page, QWidget* window)
    {
        check(page, window);
        // The list is taken once, but visibility is checked as each stack comes up. Because the
        // outer stack is set back first, a stack inside a page the outer one does not show is
        // skipped.
        for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
            if (!stack->isVisible())
                continue;
            const int shown = stack->currentIndex();
            for (int i = 0; i < stack->count(); ++i) {
                stack->setCurrentIndex(i);
                check(page, window);
            }
            // The stack is left on the page it showed, so later checks and hovers see the window
            // as it was.
            stack->setCurrentIndex(shown);
        }
    }

    // Each hover bubble (a window of its own) that the hovered widgets
    // open; how many opened.
    int checkBubbles(const QString& page, const QList<QWidget*>& hovered)
    {
        // Enter and Leave are sent straight to the widget, with no mouse movement.
        // checkOpenBubbles counts every visible bubble, so the callers' counts of one per widget
        // hold only if each Leave closes the bubble its Enter opened.
        int opened = 0;
        for (QWidget* widget : hovered) {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(widget, &enter);
            opened += checkOpenBubbles(page + QStringLiteral(" bubble"));
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(widget, &leave);
        }
        return opened;
    }

    // The bubbles (windows of their own) open now; how many.
    int checkOpenBubbles(const QString& page)
    {
        // Only visible top-level ArrowWidgets count. Each is checked as a window of its own, since
        // it lies outside the page.
        int open = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<ArrowWidget*>(top) && top->isVisible()) {
                check(page, top);
                ++open;
            }
        }
        return open;
    }

    QStringList lines() const { return m_lines; }

private:
    QString m_language;
    QStringList m_lines;
};

// Only buttons on screen now. Hidden ones, such as those on another stack page, are left out.
QList<QWidget*> visibleButtons(QWidget* window)
{
    QList<QWidget*> buttons;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible())
            buttons << button;
    }
    return buttons;
}

// Shows any widget type at a given size and waits until it is exposed, so the measuring sees a
// laid-out window.
template<typename Page>
void showPage(Page& page, QSize size)
{
    page.resize(size);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
}

} // namespace

// Every language row reuses the same layer and macro files and the device settings made once in
// initTestCase.
class tst_textsFit : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the files in it stay for every row.
    QTemporaryDir m_dir;
    QByteArray m_layerFile;
    QByteArray m_macroFile;

private slots:
    // Writes a layer file and a macro file holding one macro with a single press of key A (4). It
    // then sets the device settings before any page is built, so every page in every row is built
    // under the same settings.
    void initTestCase()
    {
        prepareApplicationTest();
        QVERIFY(m_dir.isValid());
        m_layerFile = StoreTestSupport::pathIn(m_dir, QStringLiteral("appProfile_Default.xml"));
        QVERIFY(StoreTestSupport::createLayerFile(m_layerFile, 1, 1));
        m_macroFile = StoreTestSupport::pathIn(m_dir, QStringLiteral("macros.xml"));
        QVERIFY(COrvaneXML_CreateXMLFile(m_macroFile));
        QVERIFY(COrvaneXML_CreateMacroXmlParentNode(m_macroFile, "1", "Macro1"));
        QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(m_macroFile, StoreTestSupport::keyPress("1", "4", "A"), "1"));
        QVERIFY(!emptySeniorKeyFile().isEmpty());
        DDataManager* data = DDataManager::getInstance();
        data->setHidDeviceType(4);
        data->setMagneticKeyboard(true);
        data->setHasSideLight(true);
        data->setCurrentProfileIndex(1);
        data->setCurrentProfilePath(m_layerFile);
    }

    void everyTextFits_data()
    {
        addEveryLanguageRow();
    }
    // Builds each page or dialog in turn, each in its own block, so it is destroyed before the
    // next is built. All findings are reported at the end, not at the first failure.
    void everyTextFits()
    {
        QFETCH(QString, language);
        QTranslator translator;
        // Every window below is built after this, so it takes its texts in the row's language.
        QVERIFY(installTranslation(translator, language));
        Findings findings(language);
        DDataManager* data = DDataManager::getInstance();

        {
            // The key page at the size the device page gives it, with each
            // key function's page.
            QWidget window;
            // No margins, so the key page gets the whole 1096 by 251 the window is shown at.
            auto* layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            auto* page = new DCustomKeysPage(&window);
            layout->addWidget(page);
            page->setProfileIndex(1);
            page->setProfilePath(m_layerFile);
            page->initPageState(0);
            page->retranslate();
            page->setTheme();
            showPage(window, QSize(1096, 251));
            // The current key is set once the page is shown and before the functions are switched,
            // so each function page opens on key A.
            data->setCurrentKey(4, QStringLiteral("A"));
            // The ids follow the key page's function bar.
            for (int function : kFunctionIds) {
                page->onCurIndexChanged_Key(function);
                const QWidget* shown
                    = page->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_Customize"))->currentWidget();
                // Only id 0 may show page_Default, so an id that falls back to the default page
                // fails here.
                QVERIFY2((function == 0) == (shown->objectName() == QLatin1String("page_Default")),
                         qPrintable(shown->objectName()));
                findings.check(QStringLiteral("key page, function %1").arg(function), &window);
            }
            // The capture pop-ups of the remap and key-combination pages.
            for (int function : {2, 7}) {
                // Functions 2 and 7 are the remap and key-combination pages, whose pop-ups capture
                // a key.
                ArrowWidget* popup = openCapturePopUp(*page, function);
                QVERIFY(popup);
                findings.check(QStringLiteral("key capture pop-up %1").arg(function), popup);
                closeCapturePopUp(*popup);
            }
            // The function buttons' tips, once the page listens to hovering.
            QList<QWidget*> functions;
            // The function bar's buttons are the visible ones named toolButton_; there are 14 ids.
            for (QWidget* button : visibleButtons(&window)) {
                if (button->objectName().startsWith(QLatin1String("toolButton_")))
                    functions << button;
            }
            QVERIFY(functions.size() >= 13);
            // The page does not listen to hovering at once. QTRY_COMPARE retries the first button
            // until its bubble opens, and after that every button must open exactly one.
            QTRY_COMPARE(findings.checkBubbles(QStringLiteral("key page"), {functions.first()}), 1);
            QCOMPARE(findings.checkBubbles(QStringLiteral("key page"), functions), int(functions.size()));
        }
        {
            // The device page on a simulated keyboard, and the caption
            // bubbles of the buttons that open its pages.
            SimulatorHarness sim;
            // The keyboard is held for the whole block, so it stays plugged in while the device
            // page exists.
            std::shared_ptr<SimulatedKeyboard> keyboard = sim.plug("OV68M");
            std::unique_ptr<DDevicePage> page = loadedDevicePage();
            QVERIFY(page);
            page->show();
            QVERIFY(QTest::qWaitForWindowExposed(page.get()));
            findings.check(QStringLiteral("device page"), page.get());
            QList<QWidget*> captions;
            for (const char* name : {"toolButton_CustomKey", "toolButton_LightConfig", "toolButton_MacroDialog",
                                     "toolButton_Performance", "toolButton_TriggerSetting", "toolButton_SeniorKey"})
                captions << page->findChild<QWidget*>(QLatin1String(name));
            // A renamed button would come back null and fail here rather than in the hovering.
            QVERIFY(!captions.contains(nullptr));
            QCOMPARE(findings.checkBubbles(QStringLiteral("device page"), captions), int(captions.size()));
            auto* profileMenu = page->findChild<QPushButton*>(QStringLiteral("pushButton_ProfileOperate"));
            QVERIFY(profileMenu);
            // The profile menu opens as a bubble of its own, and exactly one must be open.
            profileMenu->click();
            QCOMPARE(findings.checkOpenBubbles(QStringLiteral("profile menu")), 1);
        }
        {
            DTriggerSettingPage page;
            page.retranslate();
            showPage(page, QSize(1096, 251));
            // Every check box is ticked before the pages are walked, so the texts are measured in
            // the ticked state.
            for (QCheckBox* box : page.findChildren<QCheckBox*>())
                box->setChecked(true);
            findings.checkEveryPage(QStringLiteral("trigger page"), &page);
            // Each question mark on show opens its explanation.
            int questionMarks = 0;
            // Only the buttons named Explain open a bubble when hovered, so the count of bubbles
            // must equal their count.
            for (QWidget* button : visibleButtons(&page))
                questionMarks += button->objectName().contains(QLatin1String("Explain")) ? 1 : 0;
            QVERIFY(questionMarks >= 3);
            QCOMPARE(findings.checkBubbles(QStringLiteral("trigger page"), visibleButtons(&page)), questionMarks);
        }
        {
            DLightsConfigPage page;
            page.retranslate();
            page.setTheme();
            showPage(page, QSize(1096, 251));
            findings.checkEveryPage(QStringLiteral("lighting page"), &page);
            // The page listens to hovering once it has settled.
            QWidget* partSwitch = page.findChild<QWidget*>(QStringLiteral("toolButton_LightSelectTypeChanged"));
            QTRY_COMPARE(findings.checkBubbles(QStringLiteral("lighting page"), {partSwitch}), 1);
            // The part switch and every effect button, those of the other
            // part and of other keyboards included.
            const QList<QAbstractButton*> buttons = page.findChildren<QAbstractButton*>();
            // findChildren also returns hidden buttons: the other part's and other keyboards'
            // effect buttons are hovered too. Over 20 bubbles must open.
            QVERIFY(findings.checkBubbles(QStringLiteral("lighting page"), {buttons.cbegin(), buttons.cend()}) > 20);
        }
        {
            DPerformancePage page;
            page.retranslate();
            page.setTheme();
            showPage(page, QSize(1096, 251));
            findings.checkEveryPage(QStringLiteral("performance page"), &page);
        }
        {
            DSettingsDia dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            findings.checkEveryPage(QStringLiteral("settings"), &dialog);
        }
        {
            DFirwareInfoShow dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            findings.checkEveryPage(QStringLiteral("firmware information"), &dialog);
        }
        {
            // The update window with two keyboards, one behind a receiver.
            QPointer<DUpdateFirmwareDia> window = new DUpdateFirmwareDia;
            // The keyboards from upgradeableKeyboards, one of them behind a receiver, with an
            // empty second list.
            window->setDeviceList(upgradeableKeyboards(), {});
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.data()));
            findings.checkEveryPage(QStringLiteral("firmware update"), window.data());
            delete window.data();
        }
        {
            DMagneticCustomEventTipView view;
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            findings.checkEveryPage(QStringLiteral("magnetic key tip"), &view);
        }
        {
            // Opens the editor on the macro file from initTestCase, so it shows the one stored
            // macro.
            QPointer<DMacroPage> editor = MacroEditorProbe::openMacroEditor(m_macroFile);
            QVERIFY(QTest::qWaitForWindowExposed(editor.data()));
            findings.checkEveryPage(QStringLiteral("macro editor"), editor.data());
            auto* rowMenu = editor->findChild<QPushButton*>(QStringLiteral("pushButton_MacroOperate"));
            QVERIFY(rowMenu);
            // The row menu opens as a bubble, and exactly one must be open.
            rowMenu->click();
            QCOMPARE(findings.checkOpenBubbles(QStringLiteral("macro row menu")), 1);
            delete editor.data();
        }
        {
            QPointer<DSeniorKeysPage> editor = new DSeniorKeysPage;
            editor->show();
            QVERIFY(QTest::qWaitForWindowExposed(editor.data()));
            findings.checkEveryPage(QStringLiteral("advanced-key editor"), editor.data());
            // The trigger-point pop-up, opened from a DKS point's link.
            auto* link = editor->findChild<QLabel*>(QStringLiteral("label_Stroke01"));
            QVERIFY(link);
            // The signal is emitted through the meta-object as a click on the link would emit it,
            // with the link text as its argument.
            QVERIFY(QMetaObject::invokeMethod(link, "linkActivated", Q_ARG(QString, QStringLiteral("Company|1.0mm|"))));
            // The pop-up is a child of the editor, found by its type once the link is handled.
            auto* strokes = editor->findChild<DStrokeConfigView*>();
            QVERIFY(strokes);
            QVERIFY(QTest::qWaitForWindowExposed(strokes));
            findings.checkEveryPage(QStringLiteral("DKS trigger points"), strokes);
            delete editor.data();
        }

        // Removed before the report, so the next row starts with only its own translation.
        QCoreApplication::removeTranslator(&translator);
        // One line each: a test message of its own is cut short.
        const QStringList lines = findings.lines();
        for (const QString& line : lines)
            qInfo().noquote() << line;
        // The failure message gives only the count; the lines themselves are printed above.
        QVERIFY2(lines.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit").arg(lines.size())));
    }
};

ORVANE_TEST_MAIN(tst_textsFit)
#include "tst_textsFit.moc"
