// The lighting page through its form on a loaded device page, against the
// simulated keyboard behind the real I/O thread and the real profile store:
// choosing and tuning effects, the colours, the part switch, what the
// keyboard reports itself, texts, theme and hover tips.
#include "support/ApplicationSetUp.h"
#include "support/CentredOnScreen.h"
#include "support/ContrastRatio.h"
#include "support/CustomSchemeRows.h"
#include "support/DevicePageProbe.h"
#include "support/LightsPageRig.h"
#include "support/LightsPageWatch.h"
#include "support/RenderedLook.h"
#include "support/SliderPicture.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "app/DThemeColor.h"
#include "core/DLightEffects.h"
#include "profiles/DDefaultLightRecord.h"
#include "sdk/include/orvanesdk_xml.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightsConfig/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lightsConfig/SVColorArea.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/DAppStyle.h"
#include "ui/widgets/sliderCustomWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <list>
#include <memory>

Q_DECLARE_METATYPE(colorInfoData)

namespace {

constexpr int kTimeoutMs = LightsPageRig::kTimeoutMs;

using Rig = LightsPageRig;
using Report = LightsPageRig::Report;

QStringList shownDirections(const Rig& rig)
{
    QStringList shown;
    if (!rig.shown("frame_DirectionMain"))
        return shown;
    for (const QString& name : Rig::kDirectionButtons) {
        if (rig.shown(qPrintable(name)))
            shown << name;
    }
    return shown;
}

QPoint ringPoint(double degreesFromLeft)
{
    // 50 px from the picker's centre, on the ring; 0 is straight left, 90 the bottom.
    const double radians = qDegreesToRadians(degreesFromLeft);
    return QPoint(60 - qRound(50 * std::cos(radians)), 60 + qRound(50 * std::sin(radians)));
}

void typeInto(QLineEdit* field, const QString& text)
{
    QApplication::setActiveWindow(field->window());
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // All at once, as a paste: one change of the text.
    field->selectAll();
    field->insert(text);
}

} // namespace

class tst_DLightsConfigPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareApplicationTest();
        qRegisterMetaType<colorInfoData>();
    }

    void cleanup() { COrvaneXML_WriteInBackground(false); }

    // Entering with Wave stored: its button, its name, six directions, and
    // the keyboard hears it once.
    void enteringWithWave()
    {
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(0));
        QSignalSpy chosen(rig.lights, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB);
        COrvaneXML_ModifyProFileMouseLightUsingIndex(rig.page->profilePath(), rig.index(), 0, 2);
        rig.lights->loadProfileLightType();

        QVERIFY(rig.child<QToolButton>("toolButton_Wave")->isChecked());
        QCOMPARE(rig.child<QLabel>("label_LightMode")->text(), QStringLiteral("Wave"));
        QCOMPARE(shownDirections(rig), (QStringList{"pushButton_Right", "pushButton_Left", "pushButton_Up",
                                                    "pushButton_Down", "pushButton_Dispersion", "pushButton_Gather"}));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().at(0).toInt(), 2);
        QVERIFY(rig.waitForReports(0x06, 1));
        QTest::qWait(200);
        QCOMPARE(rig.keyboardReports().size(), 1);
        QCOMPARE(int(rig.keyboardReports().first()[6]), 2);
    }

    void controlsPerEffect_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("effect");
        QTest::addColumn<bool>("speed");
        QTest::addColumn<QStringList>("directions");
        QTest::addColumn<bool>("colours");
        QTest::addColumn<bool>("brightness");
        const QStringList none;
        const QStringList turn{"pushButton_CW", "pushButton_UnCW"};
        const QStringList line{"pushButton_Right", "pushButton_Left",       "pushButton_Up",
                               "pushButton_Down",  "pushButton_Dispersion", "pushButton_Gather"};
        struct Row
        {
            const char* button;
            int effect;
            bool speed;
            QStringList directions;
            bool colours;
        };
        const QList<Row> keyboard{{"toolButton_Static", 0, false, none, false},
                                  {"toolButton_Breath", 1, true, none, true},
                                  {"toolButton_Wave", 2, true, line, true},
                                  {"toolButton_Neon", 3, true, none, true},
                                  {"toolButton_Radar", 4, true, turn, true},
                                  {"toolButton_Snack", 5, true, turn, true},
                                  {"toolButton_Reactive", 6, true, none, true},
                                  {"toolButton_Aurora", 7, true, {"pushButton_Dispersion", "pushButton_Gather"}, true},
                                  {"toolButton_Ripple", 8, true, none, true},
                                  {"toolButton_Twinkle", 9, true, none, true},
                                  {"toolButton_CustomLed", 10, false, none, false},
                                  {"toolButton_Cross", 11, true, none, true},
                                  {"toolButton_SpeedRespond", 12, false, {"pushButton_Up", "pushButton_Down"}, true},
                                  {"toolButton_AutoRipple", 14, true, none, true},
                                  {"toolButton_Striation", 15, true, turn, true},
                                  {"toolButton_Fireworks", 16, true, none, true},
                                  {"toolButton_MusicalRhythm", 100, false, none, true}};
        for (const Row& row : keyboard)
            QTest::addRow("keyboard %d", row.effect)
                << 0 << row.button << row.effect << row.speed << row.directions << row.colours << true;
        const QList<Row> side{
            {"toolButton_SideStatic", 0, false, none, false}, {"toolButton_SideBreath", 1, true, none, true},
            {"toolButton_SideWave", 2, true, none, true},     {"toolButton_SideCollision", 3, true, none, true},
            {"toolButton_SideNeon", 4, true, none, true},     {"toolButton_SideClose", 5, false, none, false}};
        for (const Row& row : side)
            QTest::addRow("side %d", row.effect)
                << 1 << row.button << row.effect << row.speed << row.directions << row.colours << (row.effect != 5);
    }

    // Each effect shows the controls that change it and no others; the
    // keyboard gets the effect, and DPI is never offered.
    void controlsPerEffect()
    {
        QFETCH(int, part);
        QFETCH(QString, button);
        QFETCH(int, effect);
        QFETCH(bool, speed);
        QFETCH(QStringList, directions);
        QFETCH(bool, colours);
        QFETCH(bool, brightness);
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(0));
        QVERIFY(!rig.shown("toolButton_MouseDPI"));
        if (part == 1) {
            rig.child<QToolButton>("toolButton_LightSelectTypeChanged")->click();
            QCOMPARE(rig.child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
                     QStringLiteral("page_SideLightMode"));
        }
        auto* effectButton = rig.child<QToolButton>(qPrintable(button));
        QVERIFY(effectButton->isVisibleTo(rig.lights));
        effectButton->click();

        QVERIFY(effectButton->isChecked());
        QCOMPARE(rig.shown("frame_Brightness"), brightness);
        QCOMPARE(rig.shown("frame_Speed"), speed);
        QCOMPARE(shownDirections(rig), directions);
        QCOMPARE(rig.shown("frame_23"), colours);
        QCOMPARE(rig.shown("frame_25"), colours);
        // Every effect but the side light's Close takes a colour.
        const bool picker = !(part == 1 && effect == 5);
        QCOMPARE(rig.shown("frame_24"), picker);
        QCOMPARE(rig.shown("frame_8"), picker);
        QCOMPARE(rig.stored(part, effect).ledType, effect);
        const uint8_t command = part == 0 ? 0x06 : 0x07;
        QVERIFY(rig.waitForReports(command, 1));
        const Report sent = effectReports(*rig.keyboard, command).last();
        QCOMPARE(int(sent[6]), effect);
        // Static never sends full colour, whatever the setting holds.
        QCOMPARE(int(sent[16]), effect == 0 ? 0 : rig.stored(part, effect).fullColor);
    }

    // Brightness position 0 is level 1: change code 2, wire value 0, stored.
    void brightnessStepper()
    {
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        QSignalSpy changed(rig.lights, &DLightsConfigPage::sigLightConfigHaveChanged);
        auto* stepper = rig.child<QFrame>("frame_SliderBrightness")->findChild<sliderCustomWidget*>();
        clickStepper(stepper, 0);

        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toInt(), 2);
        QCOMPARE(changed.first().at(1).value<colorInfoData>().ledBrightness, 1);
        QCOMPARE(rig.stored(0, 2).ledBrightness, 1);
        QVERIFY(rig.waitForReports(0x06, 1));
        QCOMPARE(int(rig.keyboardReports().last()[7]), 0);
    }

    // A profile brought from elsewhere or edited by hand may hold values no
    // keyboard has: the keyboard gets the nearest it offers (brightness and
    // speed steps 0 to 5 here), never a byte wrapped round; a direction or
    // full-colour flag it does not know is what a new Wave setting has
    // (direction 0, full colour on), and the page shows what was sent. The
    // file keeps what the user wrote.
    void storedValuesBeyondTheKeyboardsMaxima_data()
    {
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("fullColour");
        QTest::addColumn<int>("extra");
        QTest::addColumn<QList<int>>("sent"); // bytes 7, 8, 9, 15, 16 and 17

        QTest::newRow("within") << 3 << 2 << 17 << 1 << 0 << 0 << QList<int>{2, 1, 17, 1, 0, 0};
        QTest::newRow("at the limits") << 6 << 1 << 255 << 7 << 1 << 255 << QList<int>{5, 0, 255, 7, 1, 255};
        QTest::newRow("past the top") << 999 << 7 << 300 << 8 << 2 << 256 << QList<int>{5, 5, 255, 0, 1, 255};
        QTest::newRow("below the bottom") << -7 << 0 << -1 << -1 << -1 << -1 << QList<int>{0, 0, 0, 0, 1, 0};
        QTest::newRow("huge") << 2147483647 << -2147483647 - 1 << 2147483647 << 2147483647 << 2147483647 << 2147483647
                              << QList<int>{5, 0, 255, 0, 1, 255};
    }
    void storedValuesBeyondTheKeyboardsMaxima()
    {
        QFETCH(int, brightness);
        QFETCH(int, speed);
        QFETCH(int, red);
        QFETCH(int, direction);
        QFETCH(int, fullColour);
        QFETCH(int, extra);
        QFETCH(QList<int>, sent);
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(0));
        colorInfoData record = DDefaultLightRecord::make(0, 2);
        record.ledBrightness = brightness;
        record.ledSpeed = speed;
        record.topRed = red;
        record.ledDirection = direction;
        record.fullColor = fullColour;
        record.extraValue = extra;
        if (COrvaneXML_IsProFileAlreadyHaveLightInfo(rig.page->profilePath(), rig.index(), 0, 2))
            QVERIFY(COrvaneXML_ModifyProFileLightInfoItem(rig.page->profilePath(), rig.index(), 0, 2, record));
        else
            QVERIFY(COrvaneXML_AddProFileLightInfoItem(rig.page->profilePath(), rig.index(), record));
        rig.child<QToolButton>("toolButton_Wave")->click();
        QVERIFY(rig.waitForReports(0x06, 1));
        const Report report = rig.keyboardReports().last();
        QCOMPARE(int(report[6]), 2);
        QCOMPARE((QList<int>{report[7], report[8], report[9], report[15], report[16], report[17]}), sent);

        QCOMPARE(rig.child<QCheckBox>("checkBox_FullColorMode")->isChecked(), sent[4] == 1);
        for (const DLightEffects::Direction& each : DLightEffects::directions()) {
            const auto* button = rig.child<QPushButton>(each.button);
            QVERIFY(button);
            QCOMPARE(button->isChecked(), each.id == sent[3]);
        }

        colorInfoData kept{};
        QVERIFY(COrvaneXML_SelectProfileColorDataInfo(rig.page->profilePath(), rig.index(), 0, 2, &kept));
        QCOMPARE((QList<int>{kept.ledBrightness, kept.ledSpeed, kept.topRed, kept.ledDirection, kept.fullColor,
                             kept.extraValue}),
                 (QList<int>{brightness, speed, red, direction, fullColour, extra}));
    }

    // A profile from a keyboard with more effects may have one in use that
    // this one does not offer (Ripple here): the page shows none and sends
    // none, so the keyboard keeps what it shows, and the file keeps it.
    void effectInUseTheKeyboardDoesNotOffer()
    {
        Rig rig("OV68M", {0, 1, 2, 0xA5, 5, 5});
        QVERIFY(rig.page);
        rig.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig.page.get()));
        rig.lights = DevicePageProbe(*rig.page).lightsConfigPage();
        const colorInfoData ripple = DDefaultLightRecord::make(0, 8);
        if (COrvaneXML_IsProFileAlreadyHaveLightInfo(rig.page->profilePath(), rig.index(), 0, 8))
            QVERIFY(COrvaneXML_ModifyProFileLightInfoItem(rig.page->profilePath(), rig.index(), 0, 8, ripple));
        else
            QVERIFY(COrvaneXML_AddProFileLightInfoItem(rig.page->profilePath(), rig.index(), ripple));
        QVERIFY(COrvaneXML_ModifyProFileMouseLightUsingIndex(rig.page->profilePath(), rig.index(), 0, 8));
        rig.keyboard->clearLog();
        rig.page->findChild<QToolButton*>(QStringLiteral("toolButton_LightConfig"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(rig.lights->isVisible(), kTimeoutMs);
        for (const char* effect : {"toolButton_Ripple", "toolButton_Static", "toolButton_Breath", "toolButton_Wave"})
            QVERIFY2(!rig.child<QToolButton>(effect)->isChecked(), effect);
        QCOMPARE(COrvaneXML_SelectProFileMouseLightTypeUsingIndex(rig.page->profilePath(), rig.index(), 0), 8);

        // Whatever showing the tab sent went before what the click sends.
        rig.child<QToolButton>("toolButton_Wave")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.keyboardReports().isEmpty() && rig.keyboardReports().last()[6] == 2, kTimeoutMs);
        for (const Report& report : rig.keyboardReports())
            QCOMPARE(int(report[6]), 2);
    }

    // Turning the knob shows the darker colour on every repaint and commits
    // it once, when the mouse is let go.
    void knobCommitsAtRelease()
    {
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        QSignalSpy changed(rig.lights, &DLightsConfigPage::sigLightConfigHaveChanged);
        SVColorArea* picker = rig.lights->findChild<SVColorArea*>();
        auto* red = rig.child<QLineEdit>("lineEdit_R");
        QCOMPARE(red->text(), QStringLiteral("255"));

        QTest::mousePress(picker, Qt::LeftButton, {}, ringPoint(0));
        QTest::qWait(50);
        const QString atLeft = red->text();
        QCOMPARE(atLeft, QString::number(int((100 - 25) * 2.55)));
        QMouseEvent move(QEvent::MouseMove, ringPoint(90), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(picker, &move);
        QTest::qWait(50);
        QCOMPARE(red->text(), QString::number(int((100 - 50) * 2.55)));
        QCOMPARE(rig.child<QLineEdit>("lineEdit_G")->text(), QStringLiteral("0"));
        QCOMPARE(RenderedLook::background(rig.child<QPushButton>("pushButton_TopColor")), QColor(127, 0, 0));
        QCOMPARE(changed.count(), 0);
        QTest::qWait(200);
        QVERIFY(rig.keyboardReports().isEmpty());

        QTest::mouseRelease(picker, Qt::LeftButton, {}, ringPoint(90));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toInt(), 0);
        QCOMPARE(rig.stored(0, 2).topRed, 127);
        QVERIFY(rig.waitForReports(0x06, 1));
        QTest::qWait(200);
        QCOMPARE(rig.keyboardReports().size(), 1);
        QCOMPARE(int(rig.keyboardReports().first()[9]), 127);
    }

    // A swatch press takes its preset as the edited colour and commits it.
    void swatchCommitsItsColour()
    {
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        QVERIFY(waitUntilLightsPageWatches(*rig.lights));
        rig.child<QPushButton>("pushButton_BottomColor")->click();
        QTest::mouseClick(rig.child<QLabel>("label_Color13"), Qt::LeftButton);
        const colorInfoData stored = rig.stored(0, 2);
        QCOMPARE(QColor(stored.bottomRed, stored.bottomGreen, stored.bottomBlue), QColor(0, 0, 255));
        QCOMPARE(QColor(stored.topRed, stored.topGreen, stored.topBlue), QColor(255, 0, 0));
        QVERIFY(rig.waitForReports(0x06, 1));
        QCOMPARE(int(rig.keyboardReports().last()[14]), 255);
    }

    // Under Custom a committed colour is announced, sent, and then handed on
    // to paint the selected keys.
    void colourUnderCustom()
    {
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(10));
        QVERIFY(waitUntilLightsPageWatches(*rig.lights));
        QStringList order;
        connect(rig.lights, &DLightsConfigPage::sigLightConfigHaveChanged, this,
                [&](int code, colorInfoData) { order << QStringLiteral("changed %1").arg(code); });
        connect(rig.lights, &DLightsConfigPage::sigLightConfigHaveChanged_Custom, this,
                [&](int code, colorInfoData info) {
                    order << QStringLiteral("custom %1 %2").arg(code).arg(info.topGreen);
                });
        QTest::mouseClick(rig.child<QLabel>("label_Color07"), Qt::LeftButton);
        QCOMPARE(order, (QStringList{"changed 0", "custom 0 255"}));
        QVERIFY(rig.waitForReports(0x06, 1));
        QCOMPARE(int(rig.keyboardReports().last()[6]), 10);
        QCOMPARE(int(rig.keyboardReports().last()[10]), 255);
    }

    void typedChannels_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("committed");
        QTest::newRow("accepted") << "17"
                                  << "17" << true;
        QTest::newRow("too big stands as the top") << "300"
                                                   << "255" << true;
        QTest::newRow("negative") << "-5"
                                  << "0" << false;
        QTest::newRow("not a number") << "x"
                                      << "0" << false;
    }

    // A channel takes a whole number 0..255; anything else puts back what
    // the field held and commits nothing.
    void typedChannels()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, committed);
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        auto* red = rig.child<QLineEdit>("lineEdit_R");
        auto* green = rig.child<QLineEdit>("lineEdit_G");
        typeInto(red, QStringLiteral("17"));
        QCOMPARE(rig.stored(0, 2).topRed, 17);
        QSignalSpy changed(rig.lights, &DLightsConfigPage::sigLightConfigHaveChanged);

        typeInto(green, typed);
        QCOMPARE(green->text(), shown);
        QCOMPARE(changed.count(), committed ? 1 : 0);
        const colorInfoData stored = rig.stored(0, 2);
        QCOMPARE(stored.topRed, 17);
        QCOMPARE(stored.topGreen, committed ? shown.toInt() : 0);
    }

    void typedKeyByKey_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("in range") << "17"
                                  << "17";
        QTest::newRow("999 is the top, never 99") << "999"
                                                  << "255";
        QTest::newRow("256") << "256"
                             << "255";
        QTest::newRow("a letter is refused") << "2x"
                                             << "2";
    }

    // Typed key by key, as a user does: the field and the keyboard end on
    // the same value, never on the first digits of a number too big.
    void typedKeyByKey()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        auto* red = rig.child<QLineEdit>("lineEdit_R");
        typeInto(red, QString());
        red->clear();
        QTest::keyClicks(red, keys);
        QCOMPARE(red->text(), shown);
        QCOMPARE(rig.stored(0, 2).topRed, shown.toInt());
        QTRY_COMPARE_WITH_TIMEOUT(rig.keyboardReports().isEmpty() ? -1 : int(rig.keyboardReports().last()[9]),
                                  shown.toInt(), kTimeoutMs);
    }

    // Tab goes from red to green to blue.
    void tabOrderOfTheColourFields()
    {
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        auto* red = rig.child<QLineEdit>("lineEdit_R");
        typeInto(red, QString());
        QTest::keyClick(red, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), rig.child<QWidget>("lineEdit_G"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), rig.child<QWidget>("lineEdit_B"));
    }

    // The part switch on a keyboard without side light only says so.
    void noSideLight()
    {
        Rig rig("OV61M");
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        QVERIFY(!rig.shown("frame_B"));
        QSignalSpy told(rig.lights, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        QSignalSpy changed(rig.lights, &DLightsConfigPage::sigLightConfigHaveChanged);
        const QString effectBefore = rig.child<QLabel>("label_LightMode")->text();
        rig.child<QToolButton>("toolButton_LightSelectTypeChanged")->click();

        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().at(0).toString(), QStringLiteral("The device has no atmosphere lamp"));
        QCOMPARE(rig.child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("page_KeyboardLightMode"));
        QCOMPARE(rig.child<QLabel>("label_LightMode")->text(), effectBefore);
        QCOMPARE(changed.count(), 0);
        QTest::qWait(200);
        QVERIFY(effectReports(*rig.keyboard, 0x07).isEmpty());
    }

    // What the keyboard offers decides the buttons; no side list, no switch.
    void capability()
    {
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        lightCapabilityInfo keyboard;
        keyboard.lightTypeList = {0, 2, 13};
        keyboard.speedMax = 0;
        keyboard.brightnessMax = 3;
        auto* speed = rig.child<QFrame>("frame_SliderSpeed")->findChild<sliderCustomWidget*>();
        auto* brightness = rig.child<QFrame>("frame_SliderBrightness")->findChild<sliderCustomWidget*>();
        const QList<int> speedTicks = SliderPicture(*speed).ticks;
        rig.lights->setLightCapability(keyboard, lightCapabilityInfo());
        QStringList visible;
        for (QToolButton* button : rig.child<QWidget>("page_KeyboardLightMode")
                                       ->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (button->isVisibleTo(rig.lights))
                visible << button->objectName();
        }
        visible.sort();
        QCOMPARE(visible, (QStringList{"toolButton_CustomLed", "toolButton_MusicalRhythm", "toolButton_Static",
                                       "toolButton_Wave"}));
        QVERIFY(!rig.shown("frame_B"));
        // A maximum of 0 leaves the speed steps as they were.
        rig.lights->loadProfileLightType();
        QCOMPARE(SliderPicture(*speed).ticks, speedTicks);
        QCOMPARE(SliderPicture(*brightness).ticks.size(), 4);
    }

    // The keyboard's own change of its side light brings the side part up.
    void sideReportShowsTheSide()
    {
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        QSignalSpy changed(rig.lights, &DLightsConfigPage::sigLightConfigHaveChanged);
        SimulatedLighting::Setting setting;
        setting.effect = 4;
        setting.brightness = 2;
        setting.speed = 1;
        rig.keyboard->changeSideLight(setting);

        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), kTimeoutMs);
        QCOMPARE(changed.first().at(0).toInt(), -1);
        const colorInfoData reported = changed.first().at(1).value<colorInfoData>();
        QCOMPARE(reported.lightPart, 1);
        QCOMPARE(reported.ledType, 4);
        QCOMPARE(rig.child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("page_SideLightMode"));
        QVERIFY(rig.child<QToolButton>("toolButton_SideNeon")->isChecked());
        QCOMPARE(rig.child<QLabel>("label_LightMode")->text(), QStringLiteral("Side light: Neon"));
        QTest::qWait(200);
        QVERIFY(effectReports(*rig.keyboard, 0x07).isEmpty());
    }

    // The texts follow the language; the fields keep the edited colour.
    void retranslateKeepsTheColour()
    {
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        rig.lights->retranslate();
        QCOMPARE(rig.child<QLabel>("label_LightMode")->text(), QStringLiteral("Wave"));
        QCOMPARE(rig.child<QLineEdit>("lineEdit_R")->text(), QStringLiteral("255"));
        QCOMPARE(rig.child<QLineEdit>("lineEdit_G")->text(), QStringLiteral("0"));
        QCOMPARE(rig.child<QLabel>("label_24")->text(), QStringLiteral("Brightness:"));
        // The DPI button names no effect of its own, only its name.
        rig.child<QToolButton>("toolButton_MouseDPI")->click();
        QCOMPARE(rig.child<QLabel>("label_LightMode")->text(), QStringLiteral("DPI"));
        QCOMPARE(rig.lights->keyboardEffect(), 2);
        // A stored DPI is named as such; a page that never loaded says Wave.
        COrvaneXML_ModifyProFileMouseLightUsingIndex(rig.page->profilePath(), rig.index(), 0, 13);
        rig.lights->loadProfileLightType();
        rig.lights->retranslate();
        QCOMPARE(rig.child<QLabel>("label_LightMode")->text(), QStringLiteral("DPI"));
        DLightsConfigPage fresh;
        fresh.retranslate();
        QCOMPARE(fresh.findChild<QLabel*>(QStringLiteral("label_LightMode"))->text(), QStringLiteral("Wave"));
    }

    // Every theme restyles the page from the application sheet: texts,
    // fields and frames in its roles, the swatches in their light colours
    // and nothing else of their own.
    void themes()
    {
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        DDataManager* data = DDataManager::getInstance();
        for (int theme = 0; theme < 5; ++theme) {
            data->loadTheme(theme);
            DAppStyle::apply(theme);
            const themeColorData colours = data->themeColors();
            const DThemeRoles& roles = data->themeRoles();
            rig.page->setTheme();
            QCOMPARE(RenderedLook::text(rig.child<QLineEdit>("lineEdit_R")).rgb(),
                     roles.color(DThemeRoles::Text).rgb());
            QCOMPARE(RenderedLook::text(rig.child<QLabel>("label_24")).rgb(), roles.color(DThemeRoles::Text).rgb());
            QCOMPARE(RenderedLook::text(rig.child<QLabel>("label_LightMode")).rgb(),
                     roles.color(DThemeRoles::AccentText).rgb());
            for (const char* framed : {"frame_3", "label_LightMode"}) {
                QWidget* w = rig.child<QWidget>(framed);
                QCOMPARE(RenderedLook::pixel(w, QPoint(w->width() / 2, 1)).rgb(),
                         roles.color(DThemeRoles::DeviceBorder).rgb());
            }
            QCOMPARE(rig.child<QLabel>("label_Color01")->styleSheet(), QStringLiteral("background-color: #ff0000;"));
            // The swatches of black and white stand out of the panel by
            // their outline alone: drawn at three times the size, the
            // outline has pixels of its own colour on the swatch's middle row.
            const QColor panel = RenderedLook::background(rig.child<QFrame>("frame_10"));
            for (const char* swatchName : {"label_Color19", "label_Color20"}) {
                const QImage drawn = RenderedLook::image(rig.child<QLabel>(swatchName), 3);
                double ratio = 0;
                for (int x = 0; x < 6; ++x)
                    ratio = std::max(ratio, ContrastRatio::contrast(drawn.pixelColor(x, drawn.height() / 2), panel));
                QVERIFY2(ratio >= ContrastRatio::kLarge,
                         qPrintable(QStringLiteral("%1 in theme %2: %3").arg(swatchName).arg(theme).arg(ratio)));
            }
            QCOMPARE(rig.child<QLineEdit>("lineEdit_R")->styleSheet(), QString());
            // The steppers paint their handle in the theme's colour: its
            // centre, somewhere down the handle's column, is that colour.
            const QColor handle = DThemeColor::fromText(colours.deviceSliderEllipseColor);
            for (const char* holder : {"frame_SliderBrightness", "frame_SliderSpeed"}) {
                auto* stepper = rig.child<QFrame>(holder)->findChild<sliderCustomWidget*>();
                const QImage painted = stepper->grab().toImage();
                int nearest = 3 * 255;
                for (int y = 0; y < painted.height(); ++y) {
                    const QColor c = painted.pixelColor(stepper->handleX(), y);
                    nearest = std::min(nearest, std::abs(c.red() - handle.red()) + std::abs(c.green() - handle.green())
                                                    + std::abs(c.blue() - handle.blue()));
                }
                // The centre is blended a little with what lies below.
                const bool found = nearest <= 80;
                QVERIFY2(found, qPrintable(QStringLiteral("%1 in theme %2").arg(QLatin1String(holder)).arg(theme)));
            }
        }
        data->loadTheme(0);
        DAppStyle::apply(0);
    }

    // The setting names keep their size in the languages with long words:
    // their column widens instead, and every name fits in it. The heading
    // over the custom schemes is drawn as large as the page's other headings.
    void longSettingNamesKeepTheirSize()
    {
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        for (const char* language : {"German", "Russian"}) {
            QTranslator translator;
            QVERIFY(translator.load(QStringLiteral(ORVANE_TEST_BIN_DIR "/translation/%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
            rig.lights->retranslate();
            QCoreApplication::removeTranslator(&translator);
            rig.lights->resize(1100, 300);
            rig.lights->layout()->activate();
            for (const char* name : {"label_24", "label_25", "label_26"}) {
                auto* label = rig.child<QLabel>(name);
                QVERIFY2(label->text().endsWith(QLatin1Char(':')), qPrintable(label->text()));
                QCOMPARE(label->font().pointSize(), 12);
                // The stepper beside the name starts after it.
                QWidget* stepper = label->parentWidget()->findChild<sliderCustomWidget*>();
                if (stepper)
                    QVERIFY(stepper->mapTo(rig.lights, QPoint(0, 0)).x()
                            >= label->mapTo(rig.lights, QPoint(label->width(), 0)).x());
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(QStringLiteral("%1 %2 %3 %4")
                                        .arg(language, label->text())
                                        .arg(label->fontMetrics().horizontalAdvance(label->text()))
                                        .arg(label->width())));
            }
            auto* heading = rig.child<QLabel>("label_23");
            QCOMPARE(heading->font().pointSize(), rig.child<QLabel>("label")->font().pointSize());
        }
        rig.lights->retranslate();
    }

    // Hovering an effect button shows its name above it in one bubble,
    // reused for every hover.
    // The page says what its less obvious controls do: where each direction
    // runs, how a custom scheme is painted, what a row's box does; Enter
    // keeps a scheme's new name.
    void pageTellsWhatItDoes()
    {
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        QStringList tips;
        for (const QString& name : Rig::kDirectionButtons)
            tips << rig.child<QPushButton>(qPrintable(name))->toolTip();
        QCOMPARE(tips, (QStringList{"To the right", "To the left", "Upwards", "Downwards", "Outwards from the center",
                                    "Inwards to the center", "Clockwise", "Counterclockwise"}));

        rig.child<QToolButton>("toolButton_CustomLed")->click();
        auto* hint = rig.child<QLabel>("label_CustomHint");
        QVERIFY(hint->isVisibleTo(rig.lights));
        QCOMPARE(hint->text(), QStringLiteral("Select keys on the picture, then pick a color."));
        QTRY_VERIFY(!CustomSchemeRows::rows(*rig.lights).isEmpty());
        DCustomLightListItem* row = CustomSchemeRows::rows(*rig.lights).first();
        QCOMPARE(row->findChild<QCheckBox*>(QStringLiteral("checkBox"))->toolTip(),
                 QStringLiteral("Use this scheme on the keyboard"));

        QSignalSpy renamed(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess);
        QTest::mouseDClick(row, Qt::LeftButton);
        auto* edit = row->findChild<QLineEdit*>(QStringLiteral("lineEdit_CustomItemName"));
        QVERIFY(edit->isVisibleTo(row));
        edit->setText(QStringLiteral("Evening"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(CustomSchemeRows::name(*row), QStringLiteral("Evening"));
        QVERIFY(!edit->isVisibleTo(row));
        // The first row stands for the first stored scheme.
        std::list<customLightNodeInfo> nodes;
        COrvaneXML_SelectProFileCustomLightAllNodes(rig.page->profilePath(), rig.index(), &nodes);
        QVERIFY(!nodes.empty());
        QCOMPARE(QString::fromUtf8(nodes.front().name), QStringLiteral("Evening"));
    }

    // The disc marks the colour being edited: the loaded top colour, a typed
    // one, the bottom colour when that is chosen.
    void discMarksTheEditedColour()
    {
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        auto* disc = rig.child<QFrame>("frame_Color")->findChild<SVColorArea*>();
        // The disc draws the mark of a colour when marking that colour anew
        // changes nothing on it.
        const auto marks = [disc](const QColor& colour) {
            const QImage shown = disc->grab().toImage();
            disc->setMarkedColor(colour);
            return disc->grab().toImage() == shown;
        };
        const colorInfoData stored = rig.stored(0, 2);
        const QColor top(stored.topRed, stored.topGreen, stored.topBlue);
        const QColor typed(stored.topRed, stored.topGreen, 200);
        const QColor bottom(stored.bottomRed, stored.bottomGreen, stored.bottomBlue);
        // Far enough apart on the disc for their marks to differ.
        QVERIFY(QLineF(SVColorArea::markerPoint(top), SVColorArea::markerPoint(typed)).length() > 3);
        QVERIFY(QLineF(SVColorArea::markerPoint(typed), SVColorArea::markerPoint(bottom)).length() > 3);
        QVERIFY(marks(top));
        typeInto(rig.child<QLineEdit>("lineEdit_B"), QStringLiteral("200"));
        QVERIFY(marks(typed));
        rig.child<QPushButton>("pushButton_BottomColor")->click();
        QVERIFY(marks(bottom));
        QVERIFY(!marks(QColor()));
    }

    void hoverTips()
    {
        Rig rig;
        QVERIFY(rig.page);
        QVERIFY(rig.open(2));
        auto* cross = rig.child<QToolButton>("toolButton_Cross");
        auto* switchButton = rig.child<QToolButton>("toolButton_LightSelectTypeChanged");
        const auto hover = [](QWidget* widget, QEvent::Type type) {
            QEvent event(type);
            QApplication::sendEvent(widget, &event);
        };
        const auto bubbles = [] {
            QList<ArrowWidget*> list;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* bubble = qobject_cast<ArrowWidget*>(top))
                    list << bubble;
            }
            return list;
        };
        const auto bubbleText = [&bubbles] {
            for (ArrowWidget* bubble : bubbles()) {
                if (bubble->isVisible()) {
                    for (QLabel* label : bubble->findChildren<QLabel*>())
                        return label->text();
                }
            }
            return QString();
        };
        const int before = bubbles().size();
        QVERIFY(waitUntilLightsPageWatches(*rig.lights));
        centreOnScreen(cross);
        hover(cross, QEvent::Enter);
        QCOMPARE(bubbleText(), QStringLiteral("Cross"));
        ArrowWidget* shown = nullptr;
        for (ArrowWidget* bubble : bubbles())
            shown = bubble->isVisible() ? bubble : shown;
        QVERIFY(shown);
        const QPoint crossCentre = cross->mapToGlobal(cross->rect().center());
        QVERIFY(shown->geometry().top() < cross->mapToGlobal(QPoint(0, 0)).y());
        QVERIFY(shown->geometry().left() < crossCentre.x() && crossCentre.x() < shown->geometry().right());
        hover(cross, QEvent::Leave);
        QVERIFY(!shown->isVisible());
        hover(switchButton, QEvent::Enter);
        QCOMPARE(bubbleText(), QStringLiteral("Keyboard/Ambient"));
        hover(switchButton, QEvent::Leave);

        const int objects = rig.lights->findChildren<QObject*>().size();
        for (int i = 0; i < 1000; ++i) {
            hover(cross, QEvent::Enter);
            hover(cross, QEvent::Leave);
        }
        QCoreApplication::processEvents();
        QCOMPARE(bubbles().size(), before + 1);
        QCOMPARE(rig.lights->findChildren<QObject*>().size(), objects);
    }
};

ORVANE_TEST_MAIN(tst_DLightsConfigPage)
#include "tst_DLightsConfigPage.moc"
