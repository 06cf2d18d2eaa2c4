// The lighting page keeps what the keyboard took: a change is shown and kept
// at once, then followed to the keyboard's answer (taken, refused, pulled
// out), through a drag, on the side part, and past a profile file that lost
// its setting or was damaged. Against the simulated keyboard behind the real
// I/O thread and the real profile store.
#include "support/ApplicationSetUp.h"
#include "support/DevicePageProbe.h"
#include "support/LightsPageRig.h"
#include "support/LightsPageWatch.h"
#include "support/LockedFolder.h"
#include "support/SliderPicture.h"
#include "support/TestMain.h"

#include "hid/DCommandWriteWatch.h"
#include "sdk/include/orvanesdk_xml.h"
#include "sdk/store/LightStore.h"
#include "sdk/store/StoreFileCache.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"
#include "ui/widgets/sliderCustomWidget.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <thread>

Q_DECLARE_METATYPE(colorInfoData)

namespace {

constexpr int kTimeoutMs = LightsPageRig::kTimeoutMs;

using Rig = LightsPageRig;

// Takes a light setting out of the profile file behind the store's back.
bool removeSetting(const char* path, int part, int effect)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QRegularExpression setting(QStringLiteral("<light part=\"%1\" effect=\"%2\"[^>]*/>").arg(part).arg(effect));
    if (!text.contains(setting))
        return false;
    text.remove(setting);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text.toUtf8()) > 0;
}

// The light changes the page follows to the keyboard's answer, each made as
// the user makes it on a page opened with Wave (brightness 3, speed 3, red,
// to the right, full colour), and what the page and the profile show of it.
void makeChange(const Rig& rig, const QString& kind)
{
    if (kind == QLatin1String("brightness"))
        clickStepper(rig.child<QFrame>("frame_SliderBrightness")->findChild<sliderCustomWidget*>(), 0);
    else if (kind == QLatin1String("speed"))
        clickStepper(rig.child<QFrame>("frame_SliderSpeed")->findChild<sliderCustomWidget*>(), 0);
    else if (kind == QLatin1String("direction"))
        rig.child<QPushButton>("pushButton_Up")->click();
    else if (kind == QLatin1String("full colour"))
        rig.child<QCheckBox>("checkBox_FullColorMode")->click();
    else if (kind == QLatin1String("colour"))
        QTest::mouseClick(rig.child<QLabel>("label_Color13"), Qt::LeftButton);
    else if (kind == QLatin1String("effect"))
        rig.child<QToolButton>("toolButton_Static")->click();
    else
        qWarning("no change %s", qPrintable(kind));
}

QString shownSetting(const Rig& rig, const QString& kind)
{
    if (kind == QLatin1String("brightness"))
        return QString::number(
            rig.child<QFrame>("frame_SliderBrightness")->findChild<sliderCustomWidget*>()->handleX());
    if (kind == QLatin1String("speed"))
        return QString::number(rig.child<QFrame>("frame_SliderSpeed")->findChild<sliderCustomWidget*>()->handleX());
    if (kind == QLatin1String("direction")) {
        QStringList checked;
        for (const QString& name : Rig::kDirectionButtons) {
            if (rig.child<QPushButton>(qPrintable(name))->isChecked())
                checked << name;
        }
        return checked.join(QLatin1Char(' '));
    }
    if (kind == QLatin1String("full colour"))
        return rig.child<QCheckBox>("checkBox_FullColorMode")->isChecked() ? QStringLiteral("on")
                                                                           : QStringLiteral("off");
    if (kind == QLatin1String("colour"))
        return QStringList{rig.child<QLineEdit>("lineEdit_R")->text(), rig.child<QLineEdit>("lineEdit_G")->text(),
                           rig.child<QLineEdit>("lineEdit_B")->text(),
                           rig.child<QPushButton>("pushButton_TopColor")->styleSheet()}
            .join(QLatin1Char(' '));
    QStringList checked;
    for (const char* name : {"toolButton_Wave", "toolButton_Static"}) {
        if (rig.child<QToolButton>(name)->isChecked())
            checked << QLatin1String(name);
    }
    return rig.child<QLabel>("label_LightMode")->text() + QLatin1Char(' ') + checked.join(QLatin1Char(' '));
}

QString storedSetting(const Rig& rig, const QString& kind)
{
    const colorInfoData wave = rig.stored(0, 2);
    if (kind == QLatin1String("brightness"))
        return QString::number(wave.ledBrightness);
    if (kind == QLatin1String("speed"))
        return QString::number(wave.ledSpeed);
    if (kind == QLatin1String("direction"))
        return QString::number(wave.ledDirection);
    if (kind == QLatin1String("full colour"))
        return QString::number(wave.fullColor);
    if (kind == QLatin1String("colour"))
        return QColor(wave.topRed, wave.topGreen, wave.topBlue).name();
    return QString::number(COrvaneXML_SelectProFileMouseLightTypeUsingIndex(rig.page->profilePath(), rig.index(), 0));
}

// Waits for the keyboard to have got `count` effect reports without running
// the window's event loop: the answers to the page's reports wait in it, so
// all of them are on their way at once, as in a drag.
void waitWithoutAnswers(const SimulatedKeyboard& keyboard, int count)
{
    while (effectReports(keyboard, 0x06).size() < count)
        std::this_thread::yield();
}

} // namespace

class tst_DLightsConfigPageAnswers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareApplicationTest();
        qRegisterMetaType<colorInfoData>();
    }

    void cleanup() { COrvaneXML_WriteInBackground(false); }

    // With the store writing in the background, as the program has it, a
    // chosen effect is the store's answer at once and in the profile file
    // once the writes are flushed.
    void chosenEffectReachesTheFile()
    {
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(0));
        COrvaneXML_WriteInBackground(true);
        rig.child<QToolButton>("toolButton_Wave")->click();
        QCOMPARE(COrvaneXML_SelectProFileMouseLightTypeUsingIndex(rig.page->profilePath(), rig.index(), 0), 2);
        COrvaneXML_FlushWrites();
        // A store of its own reads the file, not what the program holds.
        StoreFileCache disk;
        QCOMPARE(LightStore(disk).effectInUse(rig.page->profilePath(), rig.index(), 0), 2);
    }

    // A setting the profile lost is written again by the next change; a
    // change the store cannot write says so.
    void lostSettingIsStoredAgain()
    {
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        QVERIFY(removeSetting(rig.page->profilePath(), 0, 2));
        QCOMPARE(rig.stored(0, 2).ledType, -1);
        rig.child<QPushButton>("pushButton_Up")->click();
        QCOMPARE(rig.stored(0, 2).ledType, 2);
        QCOMPARE(rig.stored(0, 2).ledDirection, 2);

        QSignalSpy told(rig.lights, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        {
            LockedFolder lock(QFileInfo(QString::fromLocal8Bit(rig.page->profilePath())).absolutePath());
            if (!lock.locked())
                QSKIP("This file system cannot lock a folder");
            rig.child<QPushButton>("pushButton_Down")->click();
        }
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().at(0).toString(),
                 QStringLiteral("The light setting could not be saved or sent to the keyboard."));
    }

    // A change the keyboard's queue refuses is still kept, and said; a
    // profile file found damaged on the way is explained.
    void refusedReportAndDamagedFile()
    {
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        QSignalSpy told(rig.lights, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        QSignalSpy notes(rig.lights, &DLightsConfigPage::sigStoreNotes_LightsConfigPage);
        MainHidInterFace* hid = rig.lights->hidInterface();
        rig.lights->setHidInterface(nullptr);
        rig.child<QPushButton>("pushButton_Up")->click();
        rig.lights->setHidInterface(hid);
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().at(0).toString(),
                 QStringLiteral("The light setting could not be saved or sent to the keyboard."));
        QCOMPARE(rig.stored(0, 2).ledDirection, 2);
        QCOMPARE(notes.count(), 0);

        QFile file(QString::fromLocal8Bit(rig.page->profilePath()));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a profile");
        file.close();
        rig.child<QPushButton>("pushButton_Down")->click();
        QCOMPARE(notes.count(), 1);
        QVERIFY(!notes.first().at(0).toString().isEmpty());
    }

    // A change the keyboard took stays on the page and in the profile; one
    // it refused, or that was on its way when it was pulled, is said, and
    // the page and the profile go back to the light the keyboard has.
    void changeFollowsTheKeyboardsAnswer_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("answer");
        for (const char* kind : {"brightness", "speed", "direction", "full colour", "colour", "effect"}) {
            for (const char* answer : {"taken", "refused", "pulled"})
                QTest::addRow("%s %s", kind, answer) << QString::fromLatin1(kind) << QString::fromLatin1(answer);
        }
    }
    void changeFollowsTheKeyboardsAnswer()
    {
        QFETCH(QString, kind);
        QFETCH(QString, answer);
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        QVERIFY(waitUntilLightsPageWatches(*rig.lights));
        const QString shownBefore = shownSetting(rig, kind);
        const QString storedBefore = storedSetting(rig, kind);
        const SimulatedLighting::Setting heldBefore = rig.keyboard->lighting().keyboardSetting();
        QSignalSpy told(rig.lights, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        if (answer == QLatin1String("refused"))
            rig.keyboard->failCommandWrites(0x06, 1);
        else if (answer == QLatin1String("pulled"))
            rig.keyboard->stallWrites(true);

        makeChange(rig, kind);
        // Shown and kept at once, while the keyboard has not answered yet.
        const QString shownChanged = shownSetting(rig, kind);
        const QString storedChanged = storedSetting(rig, kind);
        QVERIFY(shownChanged != shownBefore);
        QVERIFY(storedChanged != storedBefore);
        if (answer == QLatin1String("pulled")) {
            QTRY_COMPARE(rig.keyboard->stalledWrites(), 1);
            rig.sim.bus().vanish(rig.keyboard);
        }
        QTRY_VERIFY(rig.lights->findChildren<DCommandWriteWatch*>().isEmpty());

        if (answer == QLatin1String("taken")) {
            QCOMPARE(rig.keyboardReports().size(), 1);
            QVERIFY(!(rig.keyboard->lighting().keyboardSetting() == heldBefore));
            QCOMPARE(told.count(), 0);
            QCOMPARE(shownSetting(rig, kind), shownChanged);
            QCOMPARE(storedSetting(rig, kind), storedChanged);
            return;
        }
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().at(0).toString(),
                 QStringLiteral("The light setting could not be saved or sent to the keyboard."));
        QVERIFY(rig.keyboardReports().isEmpty());
        QVERIFY(rig.keyboard->lighting().keyboardSetting() == heldBefore);
        QCOMPARE(storedSetting(rig, kind), storedBefore);
        // A pulled keyboard's page is left with its profile.
        if (answer == QLatin1String("refused"))
            QCOMPARE(shownSetting(rig, kind), shownBefore);
    }

    // A drag sends a report at every step and only where it ends counts:
    // a refused step that a later one made good is neither put back nor
    // said; a refused last step goes back to the last one the keyboard took.
    void dragEndsOnWhatTheKeyboardTook_data()
    {
        QTest::addColumn<int>("refusedStep");
        QTest::addColumn<int>("told");
        QTest::newRow("last step refused") << 3 << 1;
        QTest::newRow("a middle step refused") << 1 << 0;
    }
    void dragEndsOnWhatTheKeyboardTook()
    {
        QFETCH(int, refusedStep);
        QFETCH(int, told);
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        auto* stepper = rig.child<QFrame>("frame_SliderBrightness")->findChild<sliderCustomWidget*>();
        const QList<int> ticks = SliderPicture(*stepper).ticks;
        QVERIFY(ticks.size() >= 5);
        QSignalSpy tips(rig.lights, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        // Brightness levels 1, 2, 4 and 5; the step at `refusedStep` is refused.
        const QList<int> steps{0, 1, 3, 4};
        const int y = stepper->height() / 2;
        int taken = 0;
        int lastTakenStep = -1;
        for (int step = 0; step < steps.size(); ++step) {
            if (step == refusedStep) {
                // The ones before are written: the refusal falls on this one.
                waitWithoutAnswers(*rig.keyboard, taken);
                rig.keyboard->failCommandWrites(0x06, 1);
            } else {
                ++taken;
                lastTakenStep = steps[step];
            }
            const QPoint at(ticks[steps[step]], y);
            QMouseEvent event(step == 0 ? QEvent::MouseButtonPress : QEvent::MouseMove, at,
                              step == 0 ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(stepper, &event);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, QPoint(ticks[steps.last()], y), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(stepper, &release);
        waitWithoutAnswers(*rig.keyboard, taken);

        QTRY_VERIFY(rig.lights->findChildren<DCommandWriteWatch*>().isEmpty());
        QCOMPARE(rig.keyboardReports().size(), taken);
        QCOMPARE(int(rig.keyboard->lighting().keyboardSetting().brightness), lastTakenStep);
        QCOMPARE(rig.stored(0, 2).ledBrightness, lastTakenStep + 1);
        QCOMPARE(tips.count(), told);
        // The handle rests on the mark of the level the keyboard has.
        int nearest = 0;
        for (int tick = 1; tick < ticks.size(); ++tick) {
            if (std::abs(ticks[tick] - stepper->handleX()) < std::abs(ticks[nearest] - stepper->handleX()))
                nearest = tick;
        }
        QCOMPARE(nearest, lastTakenStep);
    }

    // A side-light change the keyboard refused once the keys' part was shown
    // again: the keys' controls stay as they are, the picture's side light
    // goes back, and the side part shows the effect the keyboard has.
    void sideRefusedWhileTheKeysAreShown()
    {
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        auto* partSwitch = rig.child<QToolButton>("toolButton_LightSelectTypeChanged");
        partSwitch->click();
        const int sideBefore = rig.lights->sideEffect();
        const QString sideShownBefore = rig.child<QLabel>("label_LightMode")->text();
        auto* other = rig.child<QToolButton>(sideBefore == 1 ? "toolButton_SideWave" : "toolButton_SideBreath");
        QVERIFY(other->isVisibleTo(rig.lights) && !other->isChecked());
        const lightDealMain& engine = *DevicePageProbe(*rig.page).lightingEngine();
        QCOMPARE(engine.sideEffectState().effect, sideBefore);
        QSignalSpy told(rig.lights, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);

        rig.keyboard->failCommandWrites(0x07, 1);
        other->click();
        QVERIFY(engine.sideEffectState().effect != sideBefore);
        partSwitch->click();
        const QString keysShown = shownSetting(rig, QStringLiteral("effect"));
        QTRY_VERIFY_WITH_TIMEOUT(rig.lights->findChildren<DCommandWriteWatch*>().isEmpty(), kTimeoutMs);

        QCOMPARE(told.count(), 1);
        QCOMPARE(shownSetting(rig, QStringLiteral("effect")), keysShown);
        QCOMPARE(rig.child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("page_KeyboardLightMode"));
        QCOMPARE(rig.lights->sideEffect(), sideBefore);
        QCOMPARE(COrvaneXML_SelectProFileMouseLightTypeUsingIndex(rig.page->profilePath(), rig.index(), 1), sideBefore);
        QCOMPARE(engine.sideEffectState().effect, sideBefore);
        partSwitch->click();
        QCOMPARE(rig.child<QLabel>("label_LightMode")->text(), sideShownBefore);
        QVERIFY(!other->isChecked());
        QCOMPARE(rig.lights->sideEffect(), sideBefore);
    }
};

ORVANE_TEST_MAIN(tst_DLightsConfigPageAnswers)
#include "tst_DLightsConfigPageAnswers.moc"
