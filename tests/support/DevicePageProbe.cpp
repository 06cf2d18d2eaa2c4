/*
 * Looks into a device page from outside. It finds children by type or object name, builds the
 * hosted pages on demand, sends pointer moves to the drag overlay, and reads rows, selection,
 * links, the lighting engine and the profile list. The probe holds only a reference, so it must
 * not outlive the page. Each accessor returning a hosted page first calls buildHostedPages, so
 * using it can create those pages on a page without a keyboard.
 */
#include "support/DevicePageProbe.h"

#include "app/DDataManager.h"
#include "core/DKeyGrid.h"
#include "hid/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/triggerSetting/DTriggerSettingPage.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/CbNotice.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

void movePointer(dragShowArea& overlay, QPoint at)
{
    // A move with no button held, sent with sendEvent so the overlay handles it, and emits any
    // signal, before this returns.
    QMouseEvent move(QEvent::MouseMove, at, overlay.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&overlay, &move);
}

} // namespace

DevicePageProbe::DevicePageProbe(const DDevicePage& page)
    : m_page(page)
{
}

// The page builds them with the first keyboard; a test looks at them
// with or without one.
void DevicePageProbe::buildHostedPages() const
{
    // Called by name through the meta-object; const_cast because the probe holds a const
    // reference.
    QMetaObject::invokeMethod(const_cast<DDevicePage*>(&m_page), "buildHostedPages");
}

QWidget* DevicePageProbe::showKeyboardHalf() const
{
    auto* stack = m_page.findChild<QStackedWidget*>(QStringLiteral("stackedWidget_3"));
    // The shown page is returned so the caller can restore it.
    QWidget* before = stack->currentWidget();
    stack->setCurrentWidget(m_page.findChild<QWidget*>(QStringLiteral("page_HaveDevice")));
    return before;
}

DCustomKeysPage* DevicePageProbe::customKeysPage() const
{
    buildHostedPages();
    return m_page.findChild<DCustomKeysPage*>();
}

int DevicePageProbe::builtFunctionPages(const DCustomKeysPage& page)
{
    int built = 0;
    auto* stack = page.findChild<QStackedWidget*>(QStringLiteral("stackedWidget_Customize"));
    // A holder counts as built once it has any direct child widget: five holders, three with
    // children, give 3.
    for (QWidget* holder : stack->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        built += holder->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty() ? 0 : 1;
    return built;
}

bool DevicePageProbe::allFunctionPagesBuilt() const
{
    const DCustomKeysPage* keys = customKeysPage();
    auto* stack = keys->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_Customize"));
    // Equal to the stack's count only when every holder has its page.
    return builtFunctionPages(*keys) == stack->count();
}

DLightsConfigPage* DevicePageProbe::lightsConfigPage() const
{
    buildHostedPages();
    return m_page.findChild<DLightsConfigPage*>();
}

DPerformancePage* DevicePageProbe::performancePage() const
{
    buildHostedPages();
    return m_page.findChild<DPerformancePage*>();
}

DTriggerSettingPage* DevicePageProbe::triggerSettingPage() const
{
    buildHostedPages();
    return m_page.findChild<DTriggerSettingPage*>();
}

hidDeviceJoinFrame* DevicePageProbe::picture() const
{
    return m_page.findChild<hidDeviceJoinFrame*>();
}

QWidget* DevicePageProbe::pictureContainer() const
{
    return m_page.findChild<QWidget*>(QStringLiteral("pictureContainer"));
}

dragShowArea* DevicePageProbe::dragOverlay() const
{
    return m_page.findChild<dragShowArea*>();
}

bool DevicePageProbe::overlayTakesTheMouse() const
{
    QWidget* container = pictureContainer();
    const hidDeviceJoinFrame* shown = picture();
    dragShowArea* overlay = dragOverlay();
    if (!container || !shown || !overlay)
        return false;
    // The picture's centre, in its parent's coordinates, is looked up in the container; the
    // overlay must be the topmost child there to receive presses.
    return container->childAt(shown->geometry().center()) == overlay;
}

bool DevicePageProbe::overlayFollowsTheMouse() const
{
    dragShowArea* overlay = dragOverlay();
    if (!overlay)
        return false;
    QSignalSpy moved(overlay, &dragShowArea::sigDragShowAreaMouseMovePoint);
    movePointer(*overlay, QPoint(0, 0));
    // The spy is connected before the move, and the event is sent directly, so any emission is
    // already recorded.
    return !moved.isEmpty();
}

void DevicePageProbe::pointAt(keyboardButCustom& cap) const
{
    if (dragShowArea* overlay = dragOverlay())
        movePointer(*overlay, overlay->mapFromGlobal(cap.mapToGlobal(cap.rect().center())));
}

CbNotice* DevicePageProbe::toast() const
{
    // The page's own notice; the hosted pages may keep notices of theirs.
    return m_page.findChild<CbNotice*>(QString(), Qt::FindDirectChildrenOnly);
}

ArrowWidget* DevicePageProbe::toolTipBubble() const
{
    ArrowWidget* found = nullptr;
    // Every top-level window is checked. Bubbles holding a keyboard tool are ignored, and a second
    // remaining bubble makes the answer null, as no single one is shown.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* bubble = qobject_cast<ArrowWidget*>(window);
        // The remap and key-combination pages keep their keyboard pop-ups.
        if (!bubble || bubble->findChild<DVirtualKeyboardTool*>())
            continue;
        if (found)
            return nullptr;
        found = bubble;
    }
    return found;
}

keyboardButCustom* DevicePageProbe::keyCapAt(int row, int column) const
{
    // The loaded picture lists its caps row by row.
    return DDataManager::getInstance()->keyButtonList().value(row * DKeyGrid::kColumns + column);
}

bool DevicePageProbe::deviceListShown() const
{
    // isHidden tells whether the frame itself was hidden, whatever its ancestors show.
    return !m_page.findChild<QFrame*>(QStringLiteral("frame_left"))->isHidden();
}

QList<DDeviceListItem*> DevicePageProbe::rows() const
{
    return m_page.findChildren<DDeviceListItem*>();
}

QString DevicePageProbe::rowKey(const DDeviceListItem& row)
{
    const hidStructInfoAll info = row.deviceInfo();
    const QString path = QString::fromLatin1(info.hidPath);
    // The key is the HID path, or the model name for a row without one.
    return path.isEmpty() ? QString::fromLatin1(info.modelName) : path;
}

DDeviceListItem* DevicePageProbe::rowOf(const QString& key) const
{
    // A row that gave way to another stays a child until the event loop
    // deletes it, but it has left the list's layout.
    const auto* layout = m_page.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_17"));
    DDeviceListItem* found = nullptr;
    for (DDeviceListItem* row : rows()) {
        // The first match is taken; a later one replaces it only if the layout holds it. A live
        // row thus wins over a stale one in either order.
        if (rowKey(*row) == key && (!found || layout->indexOf(row) >= 0))
            found = row;
    }
    return found;
}

DDeviceListItem* DevicePageProbe::selectedRow() const
{
    // A hidden row shows its selection to nobody.
    DDeviceListItem* selected = nullptr;
    for (DDeviceListItem* row : rows()) {
        if (!row->isSelected() || row->isHidden())
            continue;
        // A second visible selected row makes the answer null.
        if (selected)
            return nullptr;
        selected = row;
    }
    return selected;
}

MainHidInterFace* DevicePageProbe::selectedInterface() const
{
    // The selected keyboard is the one whose interface the lighting page holds.
    return lightsConfigPage()->hidInterface();
}

DDeviceKeyboardLink* DevicePageProbe::selectedLink() const
{
    MainHidInterFace* selected = selectedInterface();
    if (!selected)
        return nullptr;
    // The link sharing that interface; none gives null.
    for (DDeviceKeyboardLink* link : m_page.deviceLinkMap()) {
        if (link->hidInterface() == selected)
            return link;
    }
    return nullptr;
}

lightDealMain* DevicePageProbe::lightingEngine() const
{
    return m_page.findChild<lightDealMain*>();
}

int DevicePageProbe::checkedMainPage() const
{
    // checkedId of the first button group found; -1 when no button is checked.
    return m_page.findChild<QButtonGroup*>()->checkedId();
}

bool DevicePageProbe::nextEffectKeepsSelection() const
{
    // A rectangle far larger than the picture selects every key; with nothing selected, the check
    // fails at once.
    picture()->selectKeysInRect(-10000, -10000, 10000, 10000);
    if (picture()->selectedKeys().isEmpty())
        return false;
    colorInfoData staticLight{};
    // Emits the switch to effect index 0 with empty colour data, then reports whether the
    // selection survived it.
    emit lightsConfigPage()->sigSelectCurrentLightTypeIndex_KB(0, staticLight);
    return !picture()->selectedKeys().isEmpty();
}

QString DevicePageProbe::profileFolder() const
{
    const QString file = QFile::decodeName(m_page.profilePath());
    // The folder of the profile file; no profile path gives an empty string.
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

QStringList DevicePageProbe::profileListEntries() const
{
    auto* combo = m_page.findChild<QComboBox*>(QStringLiteral("comboBox_profileList"));
    QStringList names;
    for (int i = 0; i < combo->count(); ++i)
        names << QStringLiteral("%1:%2").arg(combo->itemData(i).toInt()).arg(combo->itemText(i));
    return names << QStringLiteral("current ") + combo->currentText();
}
