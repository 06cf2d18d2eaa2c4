#include "support/ApplicationSetUp.h"
#include "support/DevicePageProbe.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "support/SimulatorHarness.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/triggerSetting/DTriggerSettingPage.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>

namespace {

// Where the widget lies in the window.
QRect rectIn(const QWidget* widget, const QWidget* window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// Whether all of the widget lies inside every widget it sits in, up to the
// window: nothing of it is cut off or scrolled away.
bool wholeInView(const QWidget* widget, const QWidget* window)
{
    const QRect own = rectIn(widget, window);
    QRect view = own;
    for (const QWidget* outer = widget->parentWidget(); outer && outer != window; outer = outer->parentWidget())
        view &= QRect(outer->mapTo(window, QPoint(0, 0)), outer->size());
    view &= window->rect();
    return view == own;
}

} // namespace

// The main window hosts the device page: the names of the selected keyboard
// in the title, the device-list toggle, and the device page filling the
// window's device page.
class tst_devicePageInWindow : public QObject
{
    Q_OBJECT

private slots:
    void hostsTheDevicePage()
    {
        SimulatorHarness sim;
        sim.plug("OV98M");
        DMainWidget window(sim.newDeviceChangeSource());
        window.show();
        DDevicePage* page = window.devicePage();
        QVERIFY(page);
        QCOMPARE(page->parentWidget()->objectName(), QStringLiteral("page_Device"));

        QSignalSpy loaded(page, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
        QVERIFY(loaded.wait(20000));
        // The catalogue's product name holds the display name: the title
        // says the keyboard's name once.
        auto* product = window.findChild<QLabel*>(QStringLiteral("label_ProductName"));
        auto* like = window.findChild<QLabel*>(QStringLiteral("label_DeviceName"));
        QCOMPARE(product->text(), QStringLiteral("Orvane Swift 98 HE"));
        QVERIFY(product->isVisible());
        QVERIFY(like->text().isEmpty());
        QVERIFY(like->isHidden());

        // The defaults file keeps the maker's link frame hidden.
        QVERIFY(page->findChild<QFrame*>(QStringLiteral("frame_Url"))->isHidden());

        // A keyboard is shown, so the list is; the toggle hides and shows it.
        auto* list = page->findChild<QFrame*>(QStringLiteral("frame_left"));
        QVERIFY(DevicePageProbe(*window.devicePage()).deviceListShown());
        QVERIFY(list->isVisible());
        auto* toggle = window.findChild<QPushButton*>(QStringLiteral("m_listToggleButton"));
        toggle->click();
        QVERIFY(!DevicePageProbe(*window.devicePage()).deviceListShown());
        QVERIFY(!list->isVisible());
        toggle->click();
        QVERIFY(list->isVisible());
    }

    void triggerPageShowsEveryControlAtTheDefaultSize_data() { addEveryLanguageRow(); }
    void triggerPageShowsEveryControlAtTheDefaultSize()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(installTranslation(translator, language));
        SimulatorHarness sim;
        sim.plug("OV68M");
        DMainWidget window(sim.newDeviceChangeSource());
        window.show();
        DDevicePage* page = window.devicePage();
        QSignalSpy loaded(page, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
        QVERIFY(loaded.wait(20000));
        QVERIFY(DevicePageProbe(*window.devicePage()).deviceListShown());
        page->findChild<QToolButton*>(QStringLiteral("toolButton_TriggerSetting"))->click();
        auto* trigger = page->findChild<DTriggerSettingPage*>();
        QTRY_VERIFY(trigger->isVisible());

        // Quick trigger with one travel for press and release, then the
        // tallest form, with separate ones.
        auto* quick = trigger->findChild<QCheckBox*>(QStringLiteral("checkBox_QuickTrigger"));
        auto* separate = trigger->findChild<QCheckBox*>(QStringLiteral("checkBox_SecondarySensitivity"));
        if (!quick->isChecked())
            quick->click();
        QVERIFY(quick->isChecked());
        for (bool separately : {false, true}) {
            if (separate->isChecked() != separately)
                separate->click();
            QCOMPARE(separate->isChecked(), separately);
            QApplication::processEvents();
            const QString form = separately ? QStringLiteral("separate travels") : QStringLiteral("one travel");

            // The page's columns side by side: the form, the apply and
            // calibration column, the sensitivity column. None runs into
            // another, and no control reaches into another's.
            QList<QWidget*> columns;
            for (const char* name : {"frame_AAA", "frame_BBB", "frame_CCC"}) {
                auto* column = trigger->findChild<QWidget*>(QLatin1String(name));
                QVERIFY2(column, name);
                if (column->isVisible())
                    columns << column;
            }
            QVERIFY(columns.size() >= 2);
            for (int i = 0; i < columns.size(); ++i) {
                for (int j = i + 1; j < columns.size(); ++j)
                    QVERIFY2(!rectIn(columns.at(i), &window).intersects(rectIn(columns.at(j), &window)),
                             qPrintable(form + QLatin1Char(' ') + columns.at(i)->objectName() + QLatin1Char('/')
                                        + columns.at(j)->objectName()));
            }

            int controls = 0;
            for (QWidget* widget : trigger->findChildren<QWidget*>()) {
                const bool control
                    = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractSlider*>(widget)
                      || (qobject_cast<QLabel*>(widget) && !qobject_cast<QLabel*>(widget)->text().isEmpty());
                if (!control || !widget->isVisible() || widget->width() <= 0 || widget->height() <= 0)
                    continue;
                ++controls;
                const QString name = form + QLatin1Char(' ') + widget->objectName();
                QVERIFY2(wholeInView(widget, &window), qPrintable(name));
                for (QWidget* column : qAsConst(columns)) {
                    if (!column->isAncestorOf(widget))
                        QVERIFY2(!rectIn(widget, &window).intersects(rectIn(column, &window)), qPrintable(name));
                }
            }
            QVERIFY(controls > 10);
        }
        for (const char* name : {"horizontalSlider_PressJourney", "horizontalSlider_ReleaseJourney"})
            QVERIFY2(trigger->findChild<QWidget*>(QLatin1String(name))->isVisible(), name);
    }

    void noKeyboardHidesTheList()
    {
        SimulatorHarness sim;
        DMainWidget window(sim.newDeviceChangeSource());
        window.show();
        QSignalSpy loaded(window.devicePage(), &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
        QVERIFY(loaded.wait(20000));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("label_ProductName"))->text(), QStringLiteral("HID"));
        QVERIFY(!DevicePageProbe(*window.devicePage()).deviceListShown());
        QVERIFY(!window.devicePage()->findChild<QFrame*>(QStringLiteral("frame_left"))->isVisible());
    }
};

ORVANE_TEST_MAIN(tst_devicePageInWindow)
#include "tst_devicePageInWindow.moc"
