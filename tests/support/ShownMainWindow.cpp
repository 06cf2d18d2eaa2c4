#include "support/ShownMainWindow.h"

#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// The load waits 200 ms; this only keeps a load that never ends from
// holding the test.
constexpr int kListLoadTimeoutMs = 20000;
} // namespace

ShownMainWindow::ShownMainWindow(const QPoint& topLeft, const QSize& overMinimum)
{
    QSignalSpy listLoaded(window.devicePage(), &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
    window.setGeometry(QRect(topLeft, window.minimumSize() + overMinimum));
    window.show();
    m_loaded = QTest::qWaitForWindowExposed(&window) && (listLoaded.count() > 0 || listLoaded.wait(kListLoadTimeoutMs));
}
