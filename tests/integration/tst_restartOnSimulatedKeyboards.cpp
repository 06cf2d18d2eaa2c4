// The program started again on the same simulated keyboard finds what was
// applied before, as with a real keyboard's on-board memory: the light
// effect with its colours on the lighting page, and a key's trigger travel
// on the trigger page.
#include "support/ApplicationSetUp.h"
#include "support/DevicePageProbe.h"
#include "support/TestMain.h"
#include "support/TriggerPageSession.h"

#include "sim/SimulatedKeyboardMemory.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

constexpr int kNeon = 3;
const QColor kColour(10, 200, 30);
const std::string kSerial = "5a0000restartedsimulatedkeyboard";

// As a user types into a field: focused, all of it at once.
void typeInto(QWidget* page, const char* name, const QString& text)
{
    auto* field = page->findChild<QLineEdit*>(QLatin1String(name));
    QApplication::setActiveWindow(field->window());
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    field->selectAll();
    field->insert(text);
}

// What the keyboard's memory file holds.
QByteArray memoryFile(const QString& folder, const SimulatedKeyboard& keyboard)
{
    QFile file(SimulatedKeyboardMemory(folder).filePath(keyboard));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QColor fieldColour(QWidget* page)
{
    const auto channel
        = [page](const char* name) { return page->findChild<QLineEdit*>(QLatin1String(name))->text().toInt(); };
    return QColor(channel("lineEdit_R"), channel("lineEdit_G"), channel("lineEdit_B"));
}

} // namespace

class tst_restartOnSimulatedKeyboards : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_memory;

    // One program start on the keyboard: it comes with what it kept.
    bool start(TriggerPageSession& session)
    {
        return session.start("OV68M", false, [this](const std::shared_ptr<SimulatedKeyboard>& keyboard) {
            keyboard->setSerialNumberRaw(kSerial);
            SimulatedKeyboardMemory(m_memory.path()).keep(keyboard);
        });
    }

private slots:
    void initTestCase() { prepareApplicationTest(); }

    void restartFindsWhatWasApplied()
    {
        QByteArray kept;
        {
            TriggerPageSession first;
            QVERIFY(start(first));
            SimulatedKeyboard& keyboard = first.keyboard();
            QCOMPARE(int(keyboard.lighting().keyboardSetting().effect), 1); // Breath from the factory

            first.showPage("toolButton_LightConfig");
            DLightsConfigPage* lights = first.probe().lightsConfigPage();
            lights->findChild<QToolButton*>(QStringLiteral("toolButton_Neon"))->click();
            typeInto(lights, "lineEdit_R", QString::number(kColour.red()));
            typeInto(lights, "lineEdit_G", QString::number(kColour.green()));
            typeInto(lights, "lineEdit_B", QString::number(kColour.blue()));
            QTRY_VERIFY_WITH_TIMEOUT(keyboard.lighting().keyboardSetting().effect == kNeon
                                         && keyboard.lighting().keyboardSetting().top
                                                == (std::array<uint8_t, 3>{10, 200, 30}),
                                     TriggerPageSession::kAnswerTimeoutMs);

            first.showPage("toolButton_TriggerSetting");
            first.markSent();
            first.clickKey(2, 3);
            first.expectSent({"select 2/3", "query 2/3"});
            QTRY_VERIFY_WITH_TIMEOUT(first.triggerChild<QPushButton>("pushButton_TriggerApply")->isEnabled(),
                                     TriggerPageSession::kAnswerTimeoutMs);
            first.triggerChild<QCheckBox>("checkBox_QuickTrigger")->click();
            first.triggerChild<QSlider>("horizontalSlider_PressReleaseJourney")->setValue(15);
            first.triggerChild<QPushButton>("pushButton_TriggerApply")->click();
            first.expectSent({"apply 12 2/3 20 20 15 15"});
            kept = SimulatedKeyboardMemory::encode(keyboard.memory());
            // The keyboard writes its memory down from the thread that took
            // the report, which may still be at it: the next start reads it
            // once it is there, as a real keyboard is unplugged once it has
            // stored what it was given.
            QTRY_COMPARE_WITH_TIMEOUT(memoryFile(m_memory.path(), keyboard), kept,
                                      TriggerPageSession::kAnswerTimeoutMs);
        }

        TriggerPageSession again;
        QVERIFY(start(again));
        // The keyboard holds what it was last given, before and after the
        // program's start-up talk with it.
        QCOMPARE(SimulatedKeyboardMemory::encode(again.keyboard().memory()), kept);

        again.showPage("toolButton_LightConfig");
        DLightsConfigPage* lights = again.probe().lightsConfigPage();
        QTRY_COMPARE_WITH_TIMEOUT(lights->keyboardEffect(), kNeon, TriggerPageSession::kAnswerTimeoutMs);
        // The fields show the top colour of the setting loaded.
        QCOMPARE(fieldColour(lights), kColour);

        again.showPage("toolButton_TriggerSetting");
        again.markSent();
        again.clickKey(2, 3);
        again.expectSent({"select 2/3", "query 2/3"});
        QTRY_VERIFY_WITH_TIMEOUT(again.triggerChild<QCheckBox>("checkBox_QuickTrigger")->isChecked(),
                                 TriggerPageSession::kAnswerTimeoutMs);
        QCOMPARE(again.triggerChild<QSlider>("horizontalSlider_PressReleaseJourney")->value(), 15);
        // The slider's caption names the distance kept, its number written
        // as the language writes it.
        const QLabel* caption = again.triggerChild<QLabel>("label_3");
        QVERIFY(caption->isVisible());
        QVERIFY2(caption->text().contains(QLocale().toString(1.5, 'f', 1)), qPrintable(caption->text()));
        QVERIFY((again.keyboard().magnetic().key(2, 3) == SimulatedMagnetic::KeySetting{12, 20, 20, 15, 15}));
    }
};

ORVANE_TEST_MAIN(tst_restartOnSimulatedKeyboards)
#include "tst_restartOnSimulatedKeyboards.moc"
