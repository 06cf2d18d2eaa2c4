/*
 * Turns each named keyboard request into a report built by DLinkReports or DMagneticReports and
 * passes it to the interface's queue through one private send. Questions to the keyboard and the
 * serial-number write go as inquiries, key echoes as echoes, and reset and sleep-time setting as
 * commands, which the queue never drops. A report that cannot be queued, or any call made before
 * an interface is set, only logs a fixed line.
 */
#include "hid/DDeviceHidCmdSend.h"

#include "app/logCategories.h"
#include "hid/MainHidInterFace.h"
#include "hid/reports/DLinkReports.h"
#include "hid/reports/DMagneticReports.h"

#include <QDebug>
#include <QUuid>

namespace {

constexpr char kKeyFailure[] = "USB serial port [Write Key] Failed ...";
constexpr char kSensitivityFailure[] = "USB serial port [Query Keyboard Sensitivity] Failed ...";

} // namespace

DDeviceHidCmdSend::DDeviceHidCmdSend(QObject* parent)
    : QObject(parent)
{
}

void DDeviceHidCmdSend::setHidInterface(MainHidInterFace* hidInterface)
{
    m_hidInterface = hidInterface;
}

// Yields -1 when no interface is set, otherwise whatever queueCmdReport returns; any negative
// result logs the caller's line, and every public method here ignores the value.
int DDeviceHidCmdSend::send(const DReportFrame& report, const char* failureLine, DCommandQueue::Kind kind)
{
    const int result = m_hidInterface ? m_hidInterface->queueCmdReport(report, kind) : -1;
    if (result < 0)
        qCDebug(lcLink, "%s", failureLine);
    return result;
}

QString DDeviceHidCmdSend::writeSerialNumber(QString sn)
{
    // An empty serial number is replaced by a fresh random UUID written as 32 lowercase
    // hexadecimal digits, with no braces or dashes; the number sent is returned so the caller can
    // pass it back next time.
    if (sn.isEmpty())
        sn = QUuid::createUuid().toString(QUuid::WithoutBraces).remove(QLatin1Char('-')).toLower();
    // As an inquiry, an identical serial-number report still waiting is not queued twice, and it
    // may be dropped unsent when unasked reports pile up.
    send(DLinkReports::serialNumber(sn.toLocal8Bit()), "USB serial port [Write SN] Failed ...",
         DCommandQueue::Kind::Inquiry);
    return sn;
}

void DDeviceHidCmdSend::writeKeyboardReport(const uchar* keys)
{
    // Each echo is queued in order rather than merged with an earlier one, but it may still be
    // dropped once 64 unasked reports wait.
    send(DLinkReports::keyEcho(keys), kKeyFailure, DCommandQueue::Kind::Echo);
}

void DDeviceHidCmdSend::writeFullKeyReport(const uchar* inputReport)
{
    send(DLinkReports::fullKeyEcho(inputReport), kKeyFailure, DCommandQueue::Kind::Echo);
}

void DDeviceHidCmdSend::inquireSideLightModeList()
{
    send(DLinkReports::sideEffectListInquiry(), "---------- *** Inquire [Side Light Mode] Failed *** ----------",
         DCommandQueue::Kind::Inquiry);
}

void DDeviceHidCmdSend::inquireKeyboardLightConfig()
{
    send(DLinkReports::keyboardLightConfigInquiry(),
         "---------- *** Inquire [Keyboard Light Config] Failed *** ----------", DCommandQueue::Kind::Inquiry);
}

void DDeviceHidCmdSend::inquireSideLightConfig()
{
    send(DLinkReports::sideLightConfigInquiry(), "---------- *** Inquire [Side Light Config] Failed *** ----------",
         DCommandQueue::Kind::Inquiry);
}

void DDeviceHidCmdSend::inquireLightModeList()
{
    send(DLinkReports::keyboardEffectListInquiry(), "---------- *** Inquire [Light Mode] Failed *** ----------",
         DCommandQueue::Kind::Inquiry);
}

void DDeviceHidCmdSend::checkLayoutSupportCustom()
{
    send(DLinkReports::customizableKeysInquiry(),
         "USB serial port [Check keyboard layout is support custom] Failed ...", DCommandQueue::Kind::Inquiry);
}

void DDeviceHidCmdSend::resetKeyboard()
{
    send(DLinkReports::reset(), "---------- *** [Reset] Failed *** ----------");
}

void DDeviceHidCmdSend::setSleepTime(int lightSleep, int keyboardSleep, int prohibitSleep)
{
    send(DLinkReports::sleepTimes(lightSleep, keyboardSleep, prohibitSleep),
         "---------- *** [Set Sleep time] Failed *** ----------");
}

void DDeviceHidCmdSend::checkSleepTime()
{
    send(DLinkReports::sleepTimesInquiry(), "---------- *** [Check Sleep time] Failed *** ----------",
         DCommandQueue::Kind::Inquiry);
}

void DDeviceHidCmdSend::querySensitivity()
{
    // The three magnetic queries share one failure line and differ only in the setting number they
    // request.
    send(DMagneticReports::request(DReportNumbers::kTravelLevels), kSensitivityFailure, DCommandQueue::Kind::Inquiry);
}

void DDeviceHidCmdSend::queryAntiShake()
{
    send(DMagneticReports::request(DReportNumbers::kAntiShake), kSensitivityFailure, DCommandQueue::Kind::Inquiry);
}

void DDeviceHidCmdSend::queryRateOfReturn()
{
    send(DMagneticReports::request(DReportNumbers::kRateOfReturn), kSensitivityFailure, DCommandQueue::Kind::Inquiry);
}
