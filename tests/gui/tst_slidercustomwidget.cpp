/*
 * Checks the step slider through its public calls: where ticks and the track end fall for a given
 * width, margin and step count, how a press or a held-button drag moves the handle and when
 * sigBackCurrentPositionNum fires, that setCurrentIndex moves the handle without a signal, and
 * which colours land on track, tick and handle pixels. Tick positions are read back through
 * SliderPicture rather than from the slider's own state. Most cases start from the five-step,
 * 130-pixel setup, whose ticks lie at 10, 32, 54, 76, 98 and 120, with the handle at 54.
 */
#include "support/SliderPicture.h"
#include "support/TestMain.h"

#include "ui/widgets/sliderCustomWidget.h"

#include <QMouseEvent>
#include <QSignalSpy>

Q_DECLARE_METATYPE(QList<int>)

class tst_sliderCustomWidget : public QObject
{
    Q_OBJECT

private:
    // The lighting page's slider: 130 pixels, margin 10, five steps, handle
    // on the middle-left position.
    static void setUpFiveSteps(sliderCustomWidget& slider)
    {
        slider.setSliderSize(130, 30);
        slider.setMargin(10);
        slider.setStepCount(5);
        slider.setCurrentIndex(2);
    }

    // Only a move event is sent, with no press before it, so the slider can tell a drag only from
    // the buttons held in the event. y 15 is the middle of the 30-pixel height.
    static void dragTo(sliderCustomWidget& slider, int x, Qt::MouseButtons buttons)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 15), Qt::NoButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &move);
    }

private slots:
    void ticks_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<int>("trackEnd");
        // Ticks start at the margin and are spaced by (width − 2 × margin) / steps. Here 110 / 5 =
        // 22 gives 10, 32 … 120.
        QTest::newRow("130, 5 steps") << 130 << 10 << 5 << QList<int>{10, 32, 54, 76, 98, 120} << 120;
        // 110 / 7 truncates to 15, so the last tick and the track end stop at 115, five pixels
        // short of 120.
        QTest::newRow("130, 7 steps leaves a remainder")
            << 130 << 10 << 7 << QList<int>{10, 25, 40, 55, 70, 85, 100, 115} << 115;
        QTest::newRow("200, margin 20, 4 steps") << 200 << 20 << 4 << QList<int>{20, 60, 100, 140, 180} << 180;
        QTest::newRow("one step") << 130 << 10 << 1 << QList<int>{10, 120} << 120;
    }
    void ticks()
    {
        QFETCH(int, width);
        QFETCH(int, margin);
        QFETCH(int, steps);
        QFETCH(QList<int>, ticks);
        QFETCH(int, trackEnd);
        sliderCustomWidget slider;
        QCOMPARE(slider.size(), QSize(130, 30));
        // A new slider is 130 by 30 and has no ticks until a step count is set.
        QVERIFY(SliderPicture(slider).ticks.isEmpty());
        slider.setSliderSize(width, 30);
        slider.setMargin(margin);
        slider.setStepCount(steps);
        const SliderPicture picture(slider);
        QCOMPARE(picture.ticks, ticks);
        QCOMPARE(picture.trackEnd, trackEnd);
    }

    void stepCountWithoutStepsIsIgnored_data()
    {
        QTest::addColumn<int>("steps");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -3;
    }
    void stepCountWithoutStepsIsIgnored()
    {
        QFETCH(int, steps);
        sliderCustomWidget slider;
        slider.setStepCount(5);
        slider.setStepCount(steps);
        // A zero or negative count keeps the earlier five steps, on the default 130-pixel width
        // with margin 10.
        QCOMPARE(SliderPicture(slider).ticks, (QList<int>{10, 32, 54, 76, 98, 120}));
        slider.setCurrentIndex(1);
        QCOMPARE(slider.handleX(), 32);
    }

    void press_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("handleX");
        QTest::addColumn<int>("index");
        // A press within 4 pixels of a tick jumps straight to that tick. Further off, the handle
        // moves one step toward the press, however far away it is. Every press emits once, even
        // when the index stays 2.
        QTest::newRow("4 px right of the handle's tick") << 58 << 54 << 2;
        QTest::newRow("4 px right of a tick on the left") << 36 << 32 << 1;
        QTest::newRow("4 px right of the first tick") << 14 << 10 << 0;
        QTest::newRow("4 px left of the last tick") << 116 << 120 << 5;
        QTest::newRow("5 px left of a tick, left of the handle: one step left") << 27 << 32 << 1;
        QTest::newRow("5 px right of the handle: one step right") << 59 << 76 << 3;
        QTest::newRow("5 px left of the last tick: only one step right") << 115 << 76 << 3;
        QTest::newRow("far left: only one step left") << 0 << 32 << 1;
    }
    void press()
    {
        QFETCH(int, x);
        QFETCH(int, handleX);
        QFETCH(int, index);
        sliderCustomWidget slider;
        setUpFiveSteps(slider);
        QCOMPARE(slider.handleX(), 54);
        QSignalSpy moved(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, 15));
        QCOMPARE(slider.handleX(), handleX);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).toInt(), index);
    }

    void pressOnAHandleAwayFromTicksChangesNothing()
    {
        sliderCustomWidget slider;
        slider.setStepCount(5);
        // Widened after the ticks were laid out: the handle lands between ticks.
        slider.setSliderSize(200, 30);
        slider.setCurrentIndex(4);
        // 154 is 10 plus four steps of 36, the step of a 200-pixel track with margin 10 and five
        // steps.
        QCOMPARE(slider.handleX(), 154);
        QSignalSpy moved(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(154, 15));
        QCOMPARE(slider.handleX(), 154);
        QCOMPARE(moved.count(), 0);
        // A press further right, off every tick, neither moves the handle nor emits.
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(180, 15));
        QCOMPARE(moved.count(), 0);
    }

    void setCurrentIndexNeverEmits()
    {
        sliderCustomWidget slider;
        slider.setStepCount(5);
        const QList<int> ticks = SliderPicture(slider).ticks;
        QCOMPARE(ticks.size(), 6);
        QSignalSpy moved(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
        for (int i = 0; i <= 5; ++i) {
            slider.setCurrentIndex(i);
            // Each index puts the handle exactly on its own tick.
            QCOMPARE(slider.handleX(), ticks.at(i));
        }
        QCOMPARE(moved.count(), 0);
    }

    void dragSnapsOnlyNearTicks()
    {
        sliderCustomWidget slider;
        setUpFiveSteps(slider);
        QSignalSpy moved(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);

        // One pixel from 32, the drag snaps there and emits. A second drag near the same tick
        // emits again.
        dragTo(slider, 33, Qt::LeftButton);
        QCOMPARE(slider.handleX(), 32);
        dragTo(slider, 30, Qt::LeftButton);
        QCOMPARE(moved.count(), 2);
        QCOMPARE(moved.at(1).at(0).toInt(), 1);

        // 43 lies 11 pixels from both 32 and 54, too far from either tick to snap.
        dragTo(slider, 43, Qt::LeftButton);
        QCOMPARE(slider.handleX(), 32);
        QCOMPARE(moved.count(), 2);

        // Without a held button, a move is not a drag.
        dragTo(slider, 99, Qt::NoButton);
        QCOMPARE(slider.handleX(), 32);
        QCOMPARE(moved.count(), 2);
    }

    void paintsTrackTicksAndHandle()
    {
        sliderCustomWidget slider;
        setUpFiveSteps(slider);
        slider.setTrackColor(QColor(0, 0, 255));
        slider.setTickColor(QColor(0, 255, 0));
        slider.setHandleColor(QColor(255, 0, 0));
        const QImage image = slider.grab().toImage();
        // x 43 lies on the track between the ticks at 32 and 54, x 76 is the index-3 tick, and x
        // 54 is the handle.
        QCOMPARE(QColor(image.pixel(43, 15)).rgb(), QColor(0, 0, 255).rgb());
        QCOMPARE(QColor(image.pixel(76, 13)).rgb(), QColor(0, 255, 0).rgb());
        const QColor handleCentre(image.pixel(54, 14));
        QVERIFY(handleCentre.red() > 200);
        QVERIFY(handleCentre.green() < 60);
    }
};

ORVANE_TEST_MAIN(tst_sliderCustomWidget)
#include "tst_slidercustomwidget.moc"
