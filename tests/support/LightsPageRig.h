#pragma once

#include "support/SimulatorHarness.h"

#include "sdk/include/orvanesdk_xml.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class DDevicePage;
class DLightsConfigPage;
class sliderCustomWidget;

// A simulated keyboard behind the real I/O thread and a device page loaded
// for it, opened on its lighting tab with a known stored effect.
struct LightsPageRig
{
    static constexpr int kTimeoutMs = 20000;
    using Report = SimulatedKeyboard::Report;

    // The eight direction buttons, by direction id.
    static const QStringList kDirectionButtons;

    explicit LightsPageRig(const char* model = "OV68M");
    // A keyboard that lists only these keyboard effects (the list's raw
    // bytes, as it answers the inquiry).
    LightsPageRig(const char* model, const std::vector<uint8_t>& keyboardEffects);
    ~LightsPageRig();

    // Shows the device page on its lighting tab with `effect` as the stored
    // keyboard effect, and empties the keyboard's log.
    bool open(int effect);
    QByteArray index() const;
    template<typename T>
    T* child(const char* name) const
    {
        T* found = lightsWidget()->findChild<T*>(QLatin1String(name));
        if (!found)
            qWarning("no child %s", name);
        return found;
    }
    bool shown(const char* name) const;
    // The profile's record of `effect` on `part`; ledType -1 when it has none.
    colorInfoData stored(int part, int effect) const;
    // The keyboard effect reports the keyboard got.
    QList<Report> keyboardReports() const;
    bool waitForReports(uint8_t command, int count) const;

    SimulatorHarness sim;
    std::shared_ptr<SimulatedKeyboard> keyboard;
    std::unique_ptr<DDevicePage> page;
    DLightsConfigPage* lights = nullptr;

private:
    QWidget* lightsWidget() const;
};

// Set-effect reports (sub-command 0) of one command the keyboard got.
QList<SimulatedKeyboard::Report> effectReports(const SimulatedKeyboard& keyboard, uint8_t command);

// Clicks the stepper at tick `position`.
void clickStepper(sliderCustomWidget* stepper, int position);
