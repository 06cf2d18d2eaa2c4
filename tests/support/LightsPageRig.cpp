/*
 * Plugs a simulated keyboard into the harness, loads a device page for it and opens the page's
 * lighting tab on a freshly stored effect, then lets tests read stored records and the effect
 * reports the keyboard logged. The members are set up in the header's order: the harness first,
 * then the keyboard it plugs, then the page, so the page loads with the keyboard already present.
 * The lights pointer stays null until open() finds the tab, so child() and shown() are only usable
 * after a successful open().
 */
#include "support/LightsPageRig.h"

#include "support/DevicePageProbe.h"
#include "support/LoadedDevicePage.h"
#include "support/SliderPicture.h"

#include "profiles/DDefaultLightRecord.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"
#include "ui/widgets/sliderCustomWidget.h"

#include <QTest>
#include <QToolButton>

namespace {

// The effect list is set before the page loads, because the rig builds the keyboard first. A null
// keyboard is passed through unchanged.
std::shared_ptr<SimulatedKeyboard> listing(std::shared_ptr<SimulatedKeyboard> keyboard,
                                           const std::vector<uint8_t>& effects)
{
    if (keyboard)
        keyboard->setKeyboardEffectListRaw(effects);
    return keyboard;
}

} // namespace

// A button's place in the list is its direction id: 0 is right, 6 is clockwise.
const QStringList LightsPageRig::kDirectionButtons{
    QStringLiteral("pushButton_Right"),      QStringLiteral("pushButton_Left"),   QStringLiteral("pushButton_Up"),
    QStringLiteral("pushButton_Down"),       QStringLiteral("pushButton_Dispersion"),
    QStringLiteral("pushButton_Gather"),     QStringLiteral("pushButton_CW"),     QStringLiteral("pushButton_UnCW")};

LightsPageRig::LightsPageRig(const char* model)
    : keyboard(sim.plug(model))
    , page(loadedDevicePage(kTimeoutMs))
{
}

LightsPageRig::LightsPageRig(const char* model, const std::vector<uint8_t>& keyboardEffects)
    : keyboard(listing(sim.plug(model), keyboardEffects))
    , page(loadedDevicePage(kTimeoutMs))
{
}

LightsPageRig::~LightsPageRig() = default;

bool LightsPageRig::open(int effect)
{
    // A page that failed to load leaves open() false without showing anything.
    if (!page)
        return false;
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return false;
    lights = DevicePageProbe(*page).lightsConfigPage();
    // The setting starts as a new one would, whatever the keyboard had.
    const colorInfoData fresh = DDefaultLightRecord::make(0, effect);
    // A record already there is overwritten and a missing one is added, so either way the effect's
    // record reads as a new one.
    if (COrvaneXML_IsProFileAlreadyHaveLightInfo(page->profilePath(), index(), 0, effect))
        COrvaneXML_ModifyProFileLightInfoItem(page->profilePath(), index(), 0, effect, fresh);
    else
        COrvaneXML_AddProFileLightInfoItem(page->profilePath(), index(), fresh);
    // This marks the effect as the one in use on part 0, which is what the tab sends when it is
    // shown.
    COrvaneXML_ModifyProFileMouseLightUsingIndex(page->profilePath(), index(), 0, effect);
    // The log size is taken before the click, so the wait below only looks at reports that came
    // after it.
    const int logged = keyboard->receivedReports().size();
    page->findChild<QToolButton*>(QStringLiteral("toolButton_LightConfig"))->click();
    // Showing the tab sends the stored effect. The log is emptied once it has
    // come, or on a busy machine it could come after and stand for the report
    // a test waits for.
    const bool sent = QTest::qWaitFor(
        [&] {
            const auto reports = keyboard->receivedReports();
            for (int i = logged; i < int(reports.size()); ++i) {
                const Report& bytes = reports[i].bytes;
                // Byte 1 is the command (0x06 for keyboard effects), byte 2 the sub-command (0,
                // set) and byte 6 the effect.
                if (bytes[1] == 0x06 && bytes[2] == 0 && bytes[6] == effect)
                    return true;
            }
            return false;
        },
        kTimeoutMs);
    // The log is cleared whether or not the report came.
    keyboard->clearLog();
    // The key page builds its function pages over the event-loop turns after
    // it, each with its own pop-ups: a test counting windows or objects
    // starts once they are all there.
    const bool settled = QTest::qWaitFor([&] { return DevicePageProbe(*page).allFunctionPagesBuilt(); }, kTimeoutMs);
    // Both waits always run; a timeout in either makes open() false.
    return sent && settled;
}

QByteArray LightsPageRig::index() const
{
    // The profile index as decimal text, for example 3 becomes "3", which is the form the profile
    // store calls take.
    return QByteArray::number(page->profileIndex());
}

bool LightsPageRig::shown(const char* name) const
{
    // Visibility is judged relative to the lighting page, so a hidden top-level window does not
    // change the answer.
    return child<QWidget>(name)->isVisibleTo(lights);
}

colorInfoData LightsPageRig::stored(int part, int effect) const
{
    colorInfoData record{};
    // The preset -1 is what remains when the profile has no such record; the result of the select
    // is not checked.
    record.ledType = -1;
    COrvaneXML_SelectProfileColorDataInfo(page->profilePath(), index(), part, effect, &record);
    return record;
}

QList<LightsPageRig::Report> LightsPageRig::keyboardReports() const
{
    return effectReports(*keyboard, 0x06);
}

bool LightsPageRig::waitForReports(uint8_t command, int count) const
{
    // This counts over the whole log, which open() emptied, so a count of 2 means two matching
    // reports since then.
    return QTest::qWaitFor([&] { return effectReports(*keyboard, command).size() >= count; }, kTimeoutMs);
}

QWidget* LightsPageRig::lightsWidget() const
{
    return lights;
}

QList<SimulatedKeyboard::Report> effectReports(const SimulatedKeyboard& keyboard, uint8_t command)
{
    QList<SimulatedKeyboard::Report> list;
    for (const SimulatedKeyboard::LoggedReport& logged : keyboard.receivedReports()) {
        // Only the set sub-command (byte 2 equal to 0) of the given command is kept, in logged
        // order.
        if (logged.bytes[1] == command && logged.bytes[2] == 0)
            list << logged.bytes;
    }
    return list;
}

void clickStepper(sliderCustomWidget* stepper, int position)
{
    // The position indexes the ticks SliderPicture reads from the stepper, so 0 is the first tick;
    // the click lands at the widget's vertical middle.
    QTest::mouseClick(stepper, Qt::LeftButton, {},
                      QPoint(SliderPicture(*stepper).ticks.at(position), stepper->height() / 2));
}
