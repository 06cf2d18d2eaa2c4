// The key page's hook around the real macro editor on a device page with a
// simulated keyboard: off while the editor is open, between recordings and
// after a key field lost the focus; after the editor closes, however it was
// closed and whatever it was doing, back in pass-through for a key-press
// light effect and off for any other. Keys come from a fake input source.
#include "support/ApplicationSetUp.h"
#include "support/DevicePageProbe.h"
#include "support/InstalledHookSource.h"
#include "support/LoadedDevicePage.h"
#include "support/SimulatorHarness.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <memory>

using namespace StoreTestSupport;
using Delivery = FakeInputHookSource::Delivery;

namespace {

// Upper bound for the device page to finish loading, used once by loadedDevicePage.
constexpr int kLoadTimeoutMs = 20000;
constexpr quint32 kVkB = 0x42;

// Which state the editor is in when its close button is clicked: a key field has the focus, a
// recording is running, or a recording was started and then stopped.
enum class Closing { FromKeyField, DuringRecording, AfterRecording };

} // namespace

// Needed so that QTest::addColumn<Closing> and QFETCH can carry the enum through the data table.
Q_DECLARE_METATYPE(Closing)

class tst_macroEditorPassThrough : public QObject
{
    Q_OBJECT

private:
    // Made fresh by init and destroyed by cleanup, so each data row starts with a new hook source.
    std::unique_ptr<FakeInputHookSource> m_source;

    // Reports only the press's delivery. The release is still injected so that no key stays down
    // for the next check.
    Delivery typeB()
    {
        const Delivery press = m_source->injectKey(kVkB, 0x30, 0);
        m_source->injectKey(kVkB, 0x30, 0x80);
        return press;
    }

    // The same record frame both starts and stops a recording: AfterRecording clicks it twice, and
    // the second click turns the hook off.
    static void clickRecord(DMacroPage* editor)
    {
        QTest::mouseClick(editor->findChild<QWidget*>(QStringLiteral("frame_Record")), Qt::LeftButton);
    }

private slots:
    void initTestCase() { prepareApplicationTest(); }

    void init() { m_source = std::make_unique<InstalledHookSource>(); }
    void cleanup() { m_source.reset(); }

    // Six rows: effects 7 and 1 crossed with the three closings. Pass-through is expected only for
    // effect 7, so "effect 1, closed while recording" expects false.
    void hookAroundTheEditor_data()
    {
        QTest::addColumn<int>("effectId");
        QTest::addColumn<Closing>("closing");
        QTest::addColumn<bool>("passThrough");
        for (int effectId : {7, 1}) {
            const QString name = QStringLiteral("effect %1, ").arg(effectId);
            QTest::newRow(qPrintable(name + QStringLiteral("closed from a key field")))
                << effectId << Closing::FromKeyField << (effectId == 7);
            QTest::newRow(qPrintable(name + QStringLiteral("closed while recording")))
                << effectId << Closing::DuringRecording << (effectId == 7);
            QTest::newRow(qPrintable(name + QStringLiteral("closed after a recording")))
                << effectId << Closing::AfterRecording << (effectId == 7);
        }
    }
    void hookAroundTheEditor()
    {
        QFETCH(int, effectId);
        QFETCH(Closing, closing);
        QFETCH(bool, passThrough);
        SimulatorHarness sim;
        const auto keyboard = sim.plug("OV82");
        // The keyboard is plugged before the page loads, so the page finds it.
        std::unique_ptr<DDevicePage> page = loadedDevicePage(kLoadTimeoutMs);
        QVERIFY(page);
        colorInfoData effect{};
        effect.ledType = effectId;
        // Emitting the lights page's signal stands in for the user picking the effect. Effect 7
        // starts pass-through at once and effect 1 does not, as the next check expects.
        emit DevicePageProbe(*page).lightsConfigPage()->sigSelectCurrentLightTypeIndex_KB(effectId, effect);
        QCOMPARE(m_source->passThroughRuns(), effectId == 7);

        // Each row gets its own macro file, named after its data tag, so rows never read another
        // row's macros.
        const QByteArray macros
            = QFile::encodeName(DDataManager::getInstance()->userConfigDir()
                                + QStringLiteral("/passThrough%1.xml").arg(QTest::currentDataTag()));
        QVERIFY(COrvaneXML_CreateXMLFile(macros));
        QVERIFY(COrvaneXML_CreateMacroXmlParentNode(macros, "1", "Macro1"));
        // As the main window opens the editor.
        page->findChild<QToolButton*>(QStringLiteral("toolButton_MacroDialog"))->click();
        // The QPointer lets the test see the editor being deleted after its close button is
        // clicked.
        QPointer<DMacroPage> editor = new DMacroPage;
        connect(editor, &DMacroPage::sigMacroPageClose, page.get(), &DDevicePage::onMacroPageClose);
        editor->setMacroFilePath(macros.constData());
        editor->show();
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        // Waits until the single macro node created above shows up as a list item before any key
        // is typed.
        QTRY_COMPARE(editor->findChildren<DMacroListItem*>().size(), 1);
        // While the editor is open there is no hook at all, even with effect 7 chosen.
        QCOMPARE(typeB(), Delivery::NoHook);

        // A key field takes the hook while it has the focus, and gives it up.
        auto* keyField = editor->findChild<QLineEdit*>(QStringLiteral("lineEdit_PressKey"));
        keyField->setFocus();
        QTRY_VERIFY(keyField->hasFocus());
        QCOMPARE(typeB(), Delivery::Swallowed);
        editor->findChild<QLineEdit*>(QStringLiteral("lineEdit_DefaultDelayNum"))->setFocus();
        QTRY_VERIFY(!keyField->hasFocus());
        QCOMPARE(typeB(), Delivery::NoHook);
        QVERIFY(!m_source->passThroughRuns());

        // A second key field also takes the hook, so the editor is closed while a key field holds
        // it.
        if (closing == Closing::FromKeyField) {
            editor->findChild<QLineEdit*>(QStringLiteral("lineEdit_EnterKey"))->setFocus();
            QCOMPARE(typeB(), Delivery::Swallowed);
        } else {
            clickRecord(editor);
            QCOMPARE(typeB(), Delivery::Swallowed);
            if (closing == Closing::AfterRecording) {
                clickRecord(editor);
                // Stopped, the editor still open: off.
                QCOMPARE(typeB(), Delivery::NoHook);
                QVERIFY(!m_source->passThroughRuns());
            }
        }
        editor->findChild<QPushButton*>(QStringLiteral("pushButton_Close"))->click();
        QTRY_VERIFY(editor.isNull());
        // Lets any queued work from the close run before the hook is checked.
        QCoreApplication::processEvents();

        QCOMPARE(m_source->passThroughRuns(), passThrough);
        QCOMPARE(typeB(), passThrough ? Delivery::Passed : Delivery::NoHook);
        QVERIFY(!m_source->hasMouseHook());
        // The keyboard is held to the end so the device stays plugged for the whole row.
        Q_UNUSED(keyboard)
    }
};

ORVANE_TEST_MAIN(tst_macroEditorPassThrough)
#include "tst_macroEditorPassThrough.moc"
