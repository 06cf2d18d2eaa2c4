/*
 * Drives one simulated magnetic keyboard and a loaded device page for trigger-page tests. `start`
 * resets shared settings, plugs the keyboard, shows the page and waits until the link's start-up
 * answers arrive. Tests then work the drag overlay with synthetic mouse events and read what the
 * keyboard received. `m_mark` splits the keyboard's log into what was already checked and the new
 * requests. `newRequests` turns each new request into a short text through `describe`, and
 * `markSent`, `expectSent` and `requestsSent` move the mark forward.
 */
#include "support/TriggerPageSession.h"

#include "app/DDataManager.h"
#include "support/DevicePageProbe.h"
#include "support/LoadedDevicePage.h"
#include "support/SimulatorHarness.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/triggerSetting/DTriggerSettingPage.h"
#include "ui/widgets/CbNotice.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

// The keys of a request's bitmap (bytes 7 to 28) in column order; the
// two high bits show as rows 6 and 7.
QString bitmapKeys(const SimulatedKeyboard::Report& r)
{
    // Example: if byte 9 (column 2) holds 0x05, bits 0 and 2 are set, so the keys are "0/2,2/2".
    QStringList keys;
    for (int column = 0; column < 22; ++column) {
        for (int row = 0; row < 8; ++row) {
            if (r[size_t(7 + column)] >> row & 1)
                keys << TriggerPageSession::keyName(row, column);
        }
    }
    // A bitmap with no bit set reads "none", so an empty selection still gives a word to compare.
    return keys.isEmpty() ? QStringLiteral("none") : keys.join(',');
}

} // namespace

bool TriggerPageSession::start(const char* modelCode, bool viaReceiver, const KeyboardSetUp& beforeLoad)
{
    // The manager is a singleton shared by every session. These values are zeroed so that a
    // session run earlier cannot already satisfy the start-up wait below.
    DDataManager* data = DDataManager::getInstance();
    data->setKeyTravelMaxLevel(0);
    data->setRateOfReturn(0);
    data->setKeyAntiShake(0);
    data->setCalibrating(false);
    m_sim = std::make_unique<SimulatorHarness>();
    // With `viaReceiver` the keyboard sits behind a receiver. A null result means the model could
    // not be plugged.
    m_keyboard = m_sim->plug(modelCode, viaReceiver);
    if (!m_keyboard)
        return false;
    // Every calibration answer is due at once.
    m_keyboard->editMagnetic([](SimulatedMagnetic& m) { m.setCalibrationStepMs(0); });
    // Runs after plugging but before the page loads, so the program's first look at the keyboard
    // already sees these changes.
    if (beforeLoad)
        beforeLoad(m_keyboard);
    m_page = loadedDevicePage(kLoadTimeoutMs);
    if (!m_page)
        return false;
    m_page->resize(1400, 860);
    m_page->show();
    if (!QTest::qWaitForWindowExposed(m_page.get()))
        return false;
    // Behind the receiver a keyboard counts once the receiver reports it.
    if (viaReceiver) {
        m_keyboard->sendStateReport();
        // The page has no selected interface until the receiver's state report has been handled.
        if (!QTest::qWaitFor([this] { return probe().selectedInterface() != nullptr; }, kLoadTimeoutMs))
            return false;
    }
    // The link's start-up queries have been answered.
    if (!QTest::qWaitFor([data] { return data->keyTravelMaxLevel() == 40 && data->rateOfReturn() == 1; },
                         kLoadTimeoutMs))
        return false;
    // The mark is set only after the trigger page is shown, so start-up traffic and whatever
    // showing the page sends are not counted as new requests.
    showPage("toolButton_TriggerSetting");
    markSent();
    // Start succeeds only if the page's checked main page reads 4 after the click.
    return probe().checkedMainPage() == 4;
}

TriggerPageSession::TriggerPageSession() = default;

TriggerPageSession::~TriggerPageSession()
{
    // Teardown runs in reverse order of creation: the page goes before the keyboard and the
    // harness it talked to. Calibrating is cleared on the singleton so the next session starts
    // from false.
    m_page.reset();
    m_keyboard.reset();
    m_sim.reset();
    DDataManager::getInstance()->setCalibrating(false);
}

DevicePageProbe TriggerPageSession::probe() const
{
    return DevicePageProbe(*m_page);
}

QString TriggerPageSession::pathOf(const std::shared_ptr<SimulatedKeyboard>& keyboard) const
{
    return QString::fromStdString(m_sim->pathOf(keyboard));
}

std::shared_ptr<SimulatedKeyboard> TriggerPageSession::plugAnother(const char* modelCode)
{
    std::shared_ptr<SimulatedKeyboard> other = m_sim->plug(modelCode);
    if (!other)
        return nullptr;
    const QString path = pathOf(other);
    // The refresh ends once the new keyboard's link has answered.
    QSignalSpy listChanged(m_page.get(), &DDevicePage::sigDeviceListChanged);
    m_page->onHidDeviceChanged(11, QString());
    if (listChanged.isEmpty() && !listChanged.wait(kLoadTimeoutMs))
        return nullptr;
    // Being listed is not enough: the keyboard's path must also have a row and a non-null link in
    // the page's link map.
    if (!QTest::qWaitFor([&] { return probe().rowOf(path) && m_page->deviceLinkMap().value(path); }, kLoadTimeoutMs))
        return nullptr;
    return other;
}

QString TriggerPageSession::toast() const
{
    return probe().toast()->text();
}

void TriggerPageSession::showPage(const char* toolButton)
{
    // The button is not null-checked; an unknown object name crashes here.
    m_page->findChild<QToolButton*>(QLatin1String(toolButton))->click();
}

QString TriggerPageSession::keyName(int row, int column)
{
    return QStringLiteral("%1/%2").arg(row).arg(column);
}

QString TriggerPageSession::describe(const SimulatedKeyboard::Report& r)
{
    QString text;
    // Byte 6 selects the request kind. Any other value falls through to "sub N", so an unexpected
    // kind still shows up in a comparison.
    switch (r[6]) {
    case 0x00:
    case 0x01:
    case 0x0C:
    case 0x0D:
        // Example: kind 0x0C, keys 2/4 and 4/7, and bytes 29–32 of 20, 20, 10, 10 read "apply 12
        // 2/4,4/7 20 20 10 10".
        text = QStringLiteral("apply %1 %2 %3 %4 %5 %6")
                   .arg(r[6])
                   .arg(bitmapKeys(r))
                   .arg(r[29])
                   .arg(r[30])
                   .arg(r[31])
                   .arg(r[32]);
        break;
    case 0x02:
        text = QStringLiteral("select ") + bitmapKeys(r);
        break;
    case 0x03:
        text = QStringLiteral("leave");
        break;
    case 0x05:
        // For a query and a calibration, bytes 7 and 8 hold one key's row and column instead of a
        // bitmap.
        text = QStringLiteral("query ") + keyName(r[7], r[8]);
        break;
    case 0x06:
        text = QStringLiteral("defaults");
        break;
    case 0x07:
        text = QStringLiteral("calibrate ") + keyName(r[7], r[8]);
        break;
    case 0x08:
        text = r[7] == 0 ? QStringLiteral("all keys start") : QStringLiteral("all keys stop");
        break;
    case 0x09:
        text = QStringLiteral("rate %1 %2").arg(r[7]).arg(r[8]);
        break;
    case 0x0A:
        text = QStringLiteral("shake %1 %2").arg(r[7]).arg(r[8]);
        break;
    default:
        text = QStringLiteral("sub %1").arg(r[6]);
        break;
    }
    // Only a request whose byte 5 is not 0x18 gets its length appended, so a different length
    // makes the text differ from the expected one.
    return r[5] == 0x18 ? text : text + QStringLiteral(" (length %1)").arg(r[5]);
}

QStringList TriggerPageSession::newRequests() const
{
    QStringList requests;
    // The whole log is copied on every call. Entries before `m_mark` are skipped, and only reports
    // beginning 0x01, 0x29 are counted as requests.
    const std::vector<SimulatedKeyboard::LoggedReport> log = m_keyboard->receivedReports();
    for (size_t i = m_mark; i < log.size(); ++i) {
        if (log[i].bytes[0] == 0x01 && log[i].bytes[1] == 0x29)
            requests << describe(log[i].bytes);
    }
    return requests;
}

void TriggerPageSession::expectSent(const QStringList& expected)
{
    // The comparison is retried until the lists match or the time runs out. A failed comparison
    // returns from this function, so the mark only moves on a match.
    QTRY_COMPARE_WITH_TIMEOUT(newRequests(), expected, kAnswerTimeoutMs);
    markSent();
}

QWidget* TriggerPageSession::triggerPage() const
{
    return probe().triggerSettingPage();
}

void TriggerPageSession::markSent()
{
    m_mark = m_keyboard->receivedReports().size();
}

QStringList TriggerPageSession::requestsSent()
{
    // The page sends its own query for key 0/0. Everything before that query in the log was sent
    // earlier, so its arrival marks the end of the requests to collect.
    m_page->onQueryDynamicDisplaySensitivityNum(0, 0);
    const bool closed = QTest::qWaitFor([this] { return newRequests().endsWith("query 0/0"); }, kAnswerTimeoutMs);
    QStringList requests = newRequests();
    markSent();
    if (!closed) {
        QTest::qFail("the closing query did not reach the keyboard", __FILE__, __LINE__);
        return {};
    }
    // Drops the closing query itself. Because the wait checked `endsWith`, the last entry is that
    // query.
    requests.removeLast();
    return requests;
}

QPoint TriggerPageSession::overlayPointOf(int row, int column, QPoint ofCap) const
{
    keyboardButCustom* cap = probe().keyCapAt(row, column);
    if (!cap)
        return QPoint(-1, -1);
    // `isNull` is true for (0,0), so asking for the cap's own point 0,0 gives the centre instead.
    const QPoint at = ofCap.isNull() ? cap->rect().center() : ofCap;
    // Maps through global coordinates because the cap and the overlay are separate widgets.
    return probe().dragOverlay()->mapFromGlobal(cap->mapToGlobal(at));
}

QRect TriggerPageSession::keysArea() const
{
    QRect area;
    dragShowArea* overlay = probe().dragOverlay();
    for (keyboardButCustom* cap : DDataManager::getInstance()->keyButtonList()) {
        // Caps whose `getKeyDec` is 0 or whose size is empty add nothing to the union.
        if (cap->getKeyDec() != 0 && cap->width() > 0 && cap->height() > 0)
            area |= QRect(overlay->mapFromGlobal(cap->mapToGlobal(QPoint(0, 0))), cap->size());
    }
    return area;
}

QPoint TriggerPageSession::besideTheKeys(int row) const
{
    // 3 pixels left of the keys, at the height of the row's column-0 key centre. If that cap is
    // missing, y is -1.
    return QPoint(keysArea().left() - 3, overlayPointOf(row, 0).y());
}

QStringList TriggerPageSession::keysWithCornerIn(QPoint a, QPoint b) const
{
    // Normalised, so a band dragged right-to-left or bottom-to-top covers the same keys.
    const QRect band = QRect(a, b).normalized();
    QStringList keys;
    dragShowArea* overlay = probe().dragOverlay();
    for (keyboardButCustom* cap : DDataManager::getInstance()->keyButtonList()) {
        if (cap->getKeyDec() != 0 && band.contains(overlay->mapFromGlobal(cap->mapToGlobal(QPoint(0, 0)))))
            keys << keyName(cap->getRowIndex(), cap->getColumnIndex());
    }
    // The sort is textual, so "1/10" comes before "1/2". Selections compared against this must be
    // sorted the same way.
    std::sort(keys.begin(), keys.end());
    return keys;
}

void TriggerPageSession::mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) const
{
    dragShowArea* overlay = probe().dragOverlay();
    // The event goes straight to the overlay with both local and global positions, without passing
    // through the window system.
    QMouseEvent event(type, at, overlay->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(overlay, &event);
}

void TriggerPageSession::click(QPoint at) const
{
    mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void TriggerPageSession::clickKey(int row, int column) const
{
    click(overlayPointOf(row, column));
}

void TriggerPageSession::drag(QPoint from, QPoint to) const
{
    mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Only one move is sent while the button is held, so the overlay sees a jump from `from` to
    // `to` with no points in between.
    mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

QStringList TriggerPageSession::selectedOnPicture() const
{
    QStringList keys;
    for (const keyboardButCustom* cap : probe().picture()->selectedKeys())
        keys << keyName(cap->getRowIndex(), cap->getColumnIndex());
    std::sort(keys.begin(), keys.end());
    return keys;
}
