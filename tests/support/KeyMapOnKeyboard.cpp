/*
 * Helpers for tests that change key mappings through the device page and read the outcome from a
 * simulated keyboard. They wait until the page's selected keyboard is ready with a profile folder,
 * find a key's place in the data manager's cap list, cut that place's four bytes out of a layer's
 * key map, and drive the function pages and the on-screen keyboard by clicks.
 */
#include "support/KeyMapOnKeyboard.h"

#include "support/DevicePageProbe.h"

#include "app/DDataManager.h"
#include "hid/DDeviceKeyboardLink.h"
#include "sim/SimulatedKeyboard.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace KeyMapOnKeyboard {

bool keyboardReady(const DDevicePage& page)
{
    // Waits up to 30 s; a fresh probe each poll, since the page's children are rebuilt.
    return QTest::qWaitFor(
        [&page] {
            DevicePageProbe probe(page);
            return probe.selectedLink() && probe.selectedLink()->isReady() && !probe.profileFolder().isEmpty();
        },
        30000);
}

int placeOf(int usage)
{
    // The place is an index in the data manager's cap list: null entries are skipped, the first
    // cap with the usage wins, and -1 means none has it.
    const QList<keyboardButCustom*> caps = DDataManager::getInstance()->keyButtonList();
    for (int at = 0; at < caps.size(); ++at) {
        if (caps.at(at) && caps.at(at)->keyCode() == usage)
            return at;
    }
    return -1;
}

QByteArray keyMapBytes(const SimulatedKeyboard& keyboard, int layer)
{
    const std::vector<uint8_t> bytes = keyboard.keyMap(layer);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

QByteArray keyEntry(const SimulatedKeyboard& keyboard, int layer, int usage)
{
    const int place = placeOf(usage);
    // Four bytes per key: a key at place 3 gives bytes 12 to 15. Empty when the key has no place;
    // shorter when the map ends first.
    return place < 0 ? QByteArray() : keyMapBytes(keyboard, layer).mid(place * 4, 4);
}

QWidget* openFunctionPage(DCustomKeysPage* keys, int usage, const char* function, const char* stackPage)
{
    // The current key is set before the click, so the page that opens works on it.
    DDataManager::getInstance()->setCurrentKey(usage, QStringLiteral("K"));
    // The tool button must exist: its lookup is used unchecked.
    keys->findChild<QToolButton*>(QLatin1String(function))->click();
    return keys->findChild<QWidget*>(QLatin1String(stackPage));
}

bool pickOnScreen(QWidget* holder, const char* field, const QList<int>& usages)
{
    auto* edit = holder ? holder->findChild<QLineEdit*>(QLatin1String(field)) : nullptr;
    if (!edit)
        return false;
    // The field gets a focus-in as a mouse press would give it, sent straight to it, before any
    // key is clicked.
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(edit, &focus);
    for (int usage : usages) {
        SoftKeyboardButCustom* key = nullptr;
        // Should several on-screen keys share the usage, the last found is clicked.
        for (SoftKeyboardButCustom* onScreen : holder->findChildren<SoftKeyboardButCustom*>()) {
            if (onScreen->keyDec() == usage)
                key = onScreen;
        }
        // Stops at the first usage with no key; the clicks made before it stay made.
        if (!key)
            return false;
        QTest::mouseClick(key, Qt::LeftButton);
    }
    return true;
}

} // namespace KeyMapOnKeyboard
