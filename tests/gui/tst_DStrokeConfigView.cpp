// The trigger-point pop-up on a real advanced-key file: what it shows for a
// record, what a handle release stores, what it leaves alone, a store that
// refuses, and its closing.
#include "support/ApplicationSetUp.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "ui/seniorKeys/DStrokeConfigView.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/MySlider.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QWindow>

#include <cstring>
#include <list>

using namespace StoreTestSupport;

namespace {

// Builds a type-1 record zeroed first, with fixed keys, actions, hold duration and points 30 and
// 33 in the middle. firstPoint goes into both point[0] and point[3], the pair the releases test
// expects a drag to rewrite together.
seniorKeyInfoStu dksRecord(int index, int firstPoint)
{
    seniorKeyInfoStu info;
    // The tests compare records byte for byte, so padding bytes must start out equal as well as
    // fields.
    std::memset(&info, 0, sizeof info);
    info.index = index;
    info.type = 1;
    setText(info.name, "DKS" + QByteArray::number(index));
    setText(info.key[0], "4");
    setText(info.key[2], "3,41");
    info.action[0] = 2;
    info.action[1] = 2;
    info.action[2] = 1;
    info.point[0] = firstPoint;
    info.point[1] = 30;
    info.point[2] = 33;
    info.point[3] = firstPoint;
    info.holdDuration = 10;
    return info;
}

QByteArray bytesOf(const seniorKeyInfoStu& record)
{
    // A record's raw bytes, so that one QCOMPARE checks every field at once.
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof record));
}

void send(QWidget* widget, QEvent::Type type, QPoint pos)
{
    // The button that changed is always the left. The held-buttons mask is empty on a release and
    // holds the left button on a press or move, as for a real drag.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class tst_DStrokeConfigView : public QObject
{
    Q_OBJECT

private:
    // Holds every store file the tests make; it is removed with the test object.
    QTemporaryDir m_dir;
    QByteArray m_path;
    // Numbers the files so each storeHolding call starts a new one: the second call writes
    // SeniorKeyConfig2.xml.
    int m_files = 0;

    // A fresh advanced-key file holding the record, made the program's.
    bool storeHolding(const seniorKeyInfoStu& record)
    {
        m_path = pathIn(m_dir, QStringLiteral("SeniorKeyConfig%1.xml").arg(++m_files));
        // The && chain stops at the first step that fails and returns false. The last step points
        // the data manager at this file, so the view's stores go here.
        return COrvaneXML_SeniorKey_CreateXMLFile(m_path) && COrvaneXML_SeniorKey_CreateProFileXmlParentNode(m_path)
               && COrvaneXML_SeniorKey_AddInfoItem(m_path, record.type, record)
               && DDataManager::getInstance()->setSeniorKeyFilePath(m_path);
    }

    QList<QByteArray> fileRecords() const
    {
        std::list<seniorKeyInfoStu> list;
        // The read's result is ignored. A failed read leaves the list empty, which then fails the
        // comparisons that use it.
        COrvaneXML_SeniorKey_SelectAllInfoItem(m_path, &list);
        QList<QByteArray> bytes;
        for (const seniorKeyInfoStu& record : list)
            bytes << bytesOf(record);
        return bytes;
    }

    static MySlider* sliderOf(DStrokeConfigView& view)
    {
        // Found by object name. A view without that child gives null.
        return view.findChild<MySlider*>("horizontalSlider_StrokeView");
    }
    static QString readout(DStrokeConfigView& view) { return view.findChild<QLabel*>("label_StrokeView")->text(); }

    // A point on the handle as the style draws it that the slider's own
    // press zone also accepts: where a user grabs it.
    static QPoint handlePoint(MySlider* slider)
    {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = Qt::Horizontal;
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = option.sliderValue = slider->value();
        option.subControls = QStyle::SC_All;
        const QRect handle
            = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        // The press zone is taken as 10 pixels before to 4 after (width / maximum) * value. With
        // integer division, width 360, maximum 36 and value 15 give 150, so 140..154, clipped to
        // the drawn handle.
        const int zone = (slider->width() / slider->maximum()) * slider->value();
        const int left = qMax(handle.left(), zone - 10);
        const int right = qMin(handle.right(), zone + 4);
        // The middle of that overlap at the handle's vertical centre. (-1,-1) marks no overlap,
        // which dragTo reports as failure.
        return left <= right ? QPoint((left + right) / 2, handle.center().y()) : QPoint(-1, -1);
    }

    // Grabs the handle, drags it until the slider reads `target` and lets go.
    static bool dragTo(MySlider* slider, int target)
    {
        const QPoint grab = handlePoint(slider);
        if (grab.x() < 0)
            return false;
        send(slider, QEvent::MouseButtonPress, grab);
        // A press the slider did not take as a grab would move nothing, so the drag stops here.
        if (!slider->isSliderDown())
            return false;
        QPoint at = grab;
        // Moves one pixel at a time toward the target. The width bounds the loop, so it ends even
        // when the value never reaches the target.
        const int step = target < slider->value() ? -1 : 1;
        for (int i = 0; i < slider->width() && slider->value() != target; ++i) {
            at.rx() += step;
            send(slider, QEvent::MouseMove, at);
        }
        // The release is what makes the view store the new point. A target already equal to the
        // value leaves the loop unrun, and press and release land on the same spot.
        send(slider, QEvent::MouseButtonRelease, at);
        return slider->value() == target;
    }

private slots:
    void initTestCase()
    {
        prepareApplicationTest();
        QVERIFY(m_dir.isValid());
    }

    void opening_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("handle");
        QTest::addColumn<QString>("shown");
        QTest::newRow("default first point") << 15 << 15 << "1.5 mm";
        QTest::newRow("lowest") << 1 << 1 << "0.1 mm";
        QTest::newRow("highest") << 36 << 36 << "3.6 mm";
        // The handle stops at the slider's maximum 36, while the readout still shows the record's
        // 40 as 4.0 mm.
        QTest::newRow("beyond the slider") << 40 << 36 << "4.0 mm";
        // The handle rests at the minimum 1, yet the readout shows the record's 0 as 0.0 mm.
        QTest::newRow("below the slider") << 0 << 1 << "0.0 mm";
    }

    void opening()
    {
        QFETCH(int, point);
        QFETCH(int, handle);
        QFETCH(QString, shown);
        DStrokeConfigView view;
        // The readout before any record is set.
        QCOMPARE(readout(view), QStringLiteral("1.0 mm"));
        view.setSeniorKeyInfo(dksRecord(3, point));
        QCOMPARE(sliderOf(view)->value(), handle);
        QCOMPARE(readout(view), shown);
        QCOMPARE(view.findChild<QLabel*>("label")->text(), QStringLiteral("Trigger points for DKS actions"));
        QCOMPARE(view.size(), QSize(460, 150));
    }

    void releases_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("target");
        QTest::newRow("released at 22") << 15 << 22;
        // The handle already sits at 36, so press and release at one spot still store 36 in place
        // of 40.
        QTest::newRow("beyond the slider, released unmoved") << 40 << 36;
        QTest::newRow("released at the lowest") << 4 << 1;
    }

    void releases()
    {
        QFETCH(int, point);
        QFETCH(int, target);
        const seniorKeyInfoStu given = dksRecord(5, point);
        // The file holds record 5 at 15 whatever the view is given. After the drag the file must
        // hold just the view's record with the dragged points.
        QVERIFY(storeHolding(dksRecord(5, 15)));

        // Not deleted here. The closing test shows a closed view destroys itself.
        auto* view = new DStrokeConfigView;
        view->setSeniorKeyInfo(given);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QSignalSpy changed(view, &DStrokeConfigView::sigTheDKSStrokeStuChanged);
        QVERIFY(dragTo(sliderOf(*view), target));

        seniorKeyInfoStu expected = given;
        expected.point[0] = target;
        expected.point[3] = target;
        QCOMPARE(changed.count(), 1);
        QCOMPARE(fileRecords(), QList<QByteArray>{bytesOf(expected)});
        QCOMPARE(bytesOf(view->seniorKeyInfo()), bytesOf(expected));
        // The point is shown in tenths of a millimetre: 22 reads "2.2 mm".
        QCOMPARE(readout(*view), QString::number(target / 10.0, 'f', 1) + " mm");
        // The notice stays hidden when the store succeeds.
        QVERIFY(!view->findChild<CbNotice*>()->isVisible());
        view->close();
    }

    // A press beside the handle and the wheel store nothing; keys store
    // what they moved once let go (the advanced-key editor's test).
    void noRelease()
    {
        QVERIFY(storeHolding(dksRecord(2, 15)));
        const QList<QByteArray> before = fileRecords();
        auto* view = new DStrokeConfigView;
        view->setSeniorKeyInfo(dksRecord(2, 15));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        MySlider* slider = sliderOf(*view);
        QSignalSpy changed(view, &DStrokeConfigView::sigTheDKSStrokeStuChanged);

        // Pressed near the right end, away from the handle at 15, so no drag begins.
        send(slider, QEvent::MouseButtonPress, QPoint(slider->width() - 5, slider->height() / 2));
        send(slider, QEvent::MouseButtonRelease, QPoint(slider->width() - 5, slider->height() / 2));
        // One wheel notch (120 eighths of a degree) upward. The value must still stay 15.
        QWheelEvent wheel(QPointF(30, 5), QPointF(slider->mapToGlobal(QPoint(30, 5))), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
        QCOMPARE(slider->value(), 15);
        QCOMPARE(readout(*view), QStringLiteral("1.5 mm"));

        QCOMPARE(changed.count(), 0);
        QCOMPARE(fileRecords(), before);
        // The view's own record keeps its point as well as the file.
        QCOMPARE(view->seniorKeyInfo().point[0], 15);
        view->close();
    }

    // A store that refuses: the user is told, and the pop-up goes back to
    // the points the file holds.
    void storeRefuses()
    {
        QVERIFY(storeHolding(dksRecord(1, 15)));
        const QList<QByteArray> before = fileRecords();
        auto* view = new DStrokeConfigView;
        view->setSeniorKeyInfo(dksRecord(8, 15)); // a record the file lacks
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QSignalSpy changed(view, &DStrokeConfigView::sigTheDKSStrokeStuChanged);

        // The view's record, index 8, is not in the file, so its store fails.
        QVERIFY(!dragTo(sliderOf(*view), 25)); // back at 15 after the release
        QCOMPARE(sliderOf(*view)->value(), 15);
        QCOMPARE(readout(*view), QStringLiteral("1.5 mm"));
        QCOMPARE(view->seniorKeyInfo().point[0], 15);
        QCOMPARE(view->seniorKeyInfo().point[3], 15);
        // No change signal when the store fails.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(fileRecords(), before);
        auto* notice = view->findChild<CbNotice*>();
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("The advanced-key file could not be saved"));
        view->close();
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close button") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("closed by the window system") << "system";
    }

    void closing()
    {
        QFETCH(QString, how);
        // QPointer turns null when the view destroys itself, which a raw pointer could not show.
        QPointer<DStrokeConfigView> view = new DStrokeConfigView;
        view->setSeniorKeyInfo(dksRecord(3, 15));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QSignalSpy closed(view.data(), &DStrokeConfigView::sigTheStrokeConfigViewClose);
        bool visibleWhenSignalled = false;
        // Records visibility at the moment of the signal, proving it fires before the window is
        // hidden.
        connect(view.data(), &DStrokeConfigView::sigTheStrokeConfigViewClose, this,
                [&] { visibleWhenSignalled = view && view->isVisible(); });

        if (how == QLatin1String("button")) {
            QTest::mouseClick(view->findChild<QPushButton*>("pushButton_Close"), Qt::LeftButton);
        } else if (how == QLatin1String("escape")) {
            // Wherever the focus is: the cross takes none, so the keyboard
            // has only Escape to close the window with.
            view->activateWindow();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : view.data(), Qt::Key_Escape);
        } else {
            // Asks the platform window to close, as the window system would.
            view->windowHandle()->close();
        }
        QCOMPARE(closed.count(), 1);
        QVERIFY(visibleWhenSignalled);
        // Polls, since the view need not be destroyed by the time close returns.
        QTRY_VERIFY(view.isNull());
    }
};

ORVANE_TEST_MAIN(tst_DStrokeConfigView)
#include "tst_DStrokeConfigView.moc"
