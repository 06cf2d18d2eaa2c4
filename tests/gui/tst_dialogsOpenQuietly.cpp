// Every window of the program with a title strip of its own (a caption and a
// close cross instead of the system's frame), as it has just opened: an
// Enter or a Space before the user chose any control closes nothing, opens
// nothing and changes nothing.
#include "support/ApplicationSetUp.h"
#include "support/MacroEditorProbe.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"
#include "support/UpgradeableKeyboards.h"

#include "app/DDataManager.h"
#include "sdk/include/orvanesdk_xml.h"
#include "ui/firmware/DFirwareInfoShow.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/macro/DMacroPage.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/seniorKeys/DStrokeConfigView.h"
#include "ui/settings/DSettingsDia.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

#include <cstring>
#include <functional>
#include <utility>

namespace {

using Opener = std::function<QWidget*(QWidget* host)>;

// What a user could see change in `window`: every control's state and every
// child's visibility, in the order of the children.
QStringList stateOf(QWidget* window)
{
    QStringList state;
    // findChildren is recursive, so every descendant widget adds a line, in the order findChildren
    // gives. Two snapshots of the same window therefore compare widget by widget.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // isVisibleTo(window) judges visibility against the window itself, so the snapshot does
        // not depend on whether the window is shown.
        QString line = QStringLiteral("%1 %2 shown=%3 enabled=%4")
                           .arg(QLatin1String(widget->metaObject()->className()), widget->objectName())
                           .arg(widget->isVisibleTo(window))
                           .arg(widget->isEnabled());
        // Each cast that matches appends its part, so a button adds its check state and text while
        // a combo box adds its index.
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            line += QStringLiteral(" checked=%1 text=%2").arg(button->isChecked()).arg(button->text());
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            line += QStringLiteral(" text=") + edit->text();
        if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
            line += QStringLiteral(" value=%1").arg(slider->value());
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            line += QStringLiteral(" index=%1").arg(combo->currentIndex());
        if (auto* stack = qobject_cast<QStackedWidget*>(widget))
            line += QStringLiteral(" page=%1").arg(stack->currentIndex());
        state << line;
    }
    return state;
}

// The list is sorted, so two calls compare equal whatever order topLevelWidgets returns.
QStringList shownWindows()
{
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            names << QLatin1String(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
    }
    names.sort();
    return names;
}

QByteArray macroFileWithOneMacro()
{
    // The path is converted to bytes because the XML functions take a byte path.
    const QByteArray path = QFile::encodeName(DDataManager::getInstance()->userConfigDir() + "/macros.xml");
    // Any file left by an earlier row is removed, so each opening starts from exactly one macro.
    QFile::remove(QFile::decodeName(path));
    // On any failure an empty array is returned, which makes the opener return null and the row
    // fail at QVERIFY(window).
    if (!COrvaneXML_CreateXMLFile(path) || !COrvaneXML_CreateMacroXmlParentNode(path, "1", "Macro1"))
        return {};
    const bool written = COrvaneXML_AddKeyOrMouseEventItem(path, StoreTestSupport::keyPress("1", "4", "A"), "1");
    return written ? path : QByteArray();
}

} // namespace

// Declaring the std::function type lets it be a QTest data column read back with QFETCH.
Q_DECLARE_METATYPE(Opener)

class tst_dialogsOpenQuietly : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareApplicationTest();
        // If emptySeniorKeyFile() gives an empty result, initTestCase fails and every row is
        // skipped.
        QVERIFY(!emptySeniorKeyFile().isEmpty());
    }

    void enterAndSpaceAsItOpens_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<int>("key");
        const QList<QPair<const char*, Opener>> windows{
            {"settings", [](QWidget* host) { return new DSettingsDia(host); }},
            {"macro editor",
             [](QWidget* host) {
                 const QByteArray path = macroFileWithOneMacro();
                 if (path.isEmpty())
                     return static_cast<QWidget*>(nullptr);
                 auto* editor = new DMacroPage(host);
                 editor->setMacroFilePath(path.constData());
                 return static_cast<QWidget*>(editor);
             }},
            {"advanced-key editor", [](QWidget* host) { return new DSeniorKeysPage(host); }},
            {"DKS trigger points",
             [](QWidget* host) {
                 auto* points = new DStrokeConfigView(host);
                 seniorKeyInfoStu info;
                 // The whole record is zeroed before the index is set, so no field is left
                 // undefined.
                 std::memset(&info, 0, sizeof info);
                 info.index = 1;
                 points->setSeniorKeyInfo(info);
                 return points;
             }},
            {"firmware upgrade",
             [](QWidget* host) {
                 auto* upgrade = new DUpdateFirmwareDia(host);
                 upgrade->setDeviceList(upgradeableKeyboards(), {});
                 return upgrade;
             }},
            {"firmware info", [](QWidget* host) { return new DFirwareInfoShow(host); }},
        };
        // Each of the six windows gets three rows. Return and Enter are separate key codes, the
        // second coming from the keypad.
        for (const auto& [name, open] : windows) {
            QTest::addRow("%s, Return", name) << open << int(Qt::Key_Return);
            QTest::addRow("%s, Enter", name) << open << int(Qt::Key_Enter);
            QTest::addRow("%s, Space", name) << open << int(Qt::Key_Space);
        }
    }
    void enterAndSpaceAsItOpens()
    {
        QFETCH(Opener, open);
        QFETCH(int, key);
        QWidget host;
        host.resize(1000, 760);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // A QPointer becomes null if the key deletes the window, so the later checks fail instead
        // of touching freed memory.
        QPointer<QWidget> window = open(&host);
        QVERIFY(window);
        // With delete-on-close off, a close caused by the key only hides the window, and the
        // visibility check can see it.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // As the window is modal itself, the closer skips it by comparing it with
        // activeModalWidget().
        window->setWindowModality(Qt::WindowModal);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The window must be active, or the key would not reach its focus widget.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // What the window reads as it opens (lists, rows) is in before the
        // key: its state holds still over a quarter second.
        QStringList before = stateOf(window);
        // Each poll waits 250 ms, swaps in a new snapshot and succeeds when it equals the one
        // before. A list that fills at 300 ms fails the first poll and passes at about 500 ms;
        // after 10 s the test fails.
        QVERIFY(QTest::qWaitFor(
            [&] {
                QTest::qWait(250);
                const QStringList now = stateOf(window);
                return std::exchange(before, now) == now;
            },
            10000));
        const QStringList windowsBefore = shownWindows();

        // Whatever the key opened modally is closed again, and told.
        QStringList opened;
        // A key that opens a dialog with exec() would not return until that dialog closed. The
        // timer fires in exec()'s own loop every 20 ms, records the dialog's class and closes it,
        // so the test goes on.
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != window) {
                opened << QLatin1String(modal->metaObject()->className());
                modal->close();
            }
        });
        closer.start(20);

        // The key goes where Qt would send it: the focus widget, or the window when nothing has
        // focus.
        QWidget* target = window->focusWidget() ? window->focusWidget() : window.data();
        const QString focused
            = QLatin1String(target->metaObject()->className()) + QLatin1Char(' ') + target->objectName();
        QTest::keyClick(target, Qt::Key(key));
        // 100 ms lets queued reactions to the key run while the closer still watches for dialogs.
        QTest::qWait(100);
        closer.stop();

        QVERIFY2(window && window->isVisible(), qPrintable(focused));
        QVERIFY2(opened.isEmpty(), qPrintable(focused + QStringLiteral(": ") + opened.join(QLatin1Char(' '))));
        QCOMPARE(shownWindows(), windowsBefore);
        QCOMPARE(stateOf(window), before);
        delete window.data();
    }
};

ORVANE_TEST_MAIN(tst_dialogsOpenQuietly)
#include "tst_dialogsOpenQuietly.moc"
