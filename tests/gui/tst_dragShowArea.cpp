/*
 * Checks how dragShowArea turns synthetic mouse input into its three signals. Each test builds a
 * widget, enables it as needed and attaches spies, then drives it with QTest clicks and with
 * moveTo. moveTo is used for moves because it can mark a button as held. Signal arguments are
 * flattened to ints and compared with expected lists. The last test grabs the widget as an image
 * to check the painted rubber band pixel by pixel.
 */
#include "support/TestMain.h"

#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"

class tst_dragShowArea : public QObject
{
    Q_OBJECT

private:
    // Spies record only what is emitted after they are built, so setup calls made earlier on the
    // widget are not counted.
    struct Spies
    {
        explicit Spies(dragShowArea* area)
            : rect(area, &dragShowArea::sigDragArea)
            , move(area, &dragShowArea::sigDragShowAreaMouseMovePoint)
            , press(area, &dragShowArea::sigDragAreaMousePressOrRelease)
        {
        }
        QSignalSpy rect;
        QSignalSpy move;
        QSignalSpy press;
    };

    // Builds the move event by hand so that the held-buttons state can be set. The event's own
    // button stays NoButton, as for any real move.
    static void moveTo(QWidget* w, QPoint p, Qt::MouseButtons held = Qt::NoButton)
    {
        QMouseEvent event(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }

    // Each spy entry is one emission's argument list; converting it to ints lets it compare
    // directly against QList<int> literals.
    static QList<int> ints(const QList<QVariant>& args)
    {
        QList<int> out;
        for (const QVariant& v : args)
            out << v.toInt();
        return out;
    }

private slots:
    void dragReportsCornersAsDragged_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QList<int>>("reported");
        QTest::newRow("bottom-right to top-left, not reordered")
            << QPoint(300, 200) << QPoint(100, 50) << QList<int>{300, 200, 100, 50};
        // In a 400x300 widget, a release at (900,-40) is reported as (400,0): x is clamped to the
        // width itself, not width-1, and y to 0, while the start point is kept as pressed.
        QTest::newRow("release outside is clamped, start is not")
            << QPoint(10, 10) << QPoint(900, -40) << QList<int>{10, 10, 400, 0};
        QTest::newRow("a plain click reports equal corners")
            << QPoint(50, 60) << QPoint(50, 60) << QList<int>{50, 60, 50, 60};
    }
    void dragReportsCornersAsDragged()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QList<int>, reported);
        dragShowArea area;
        area.resize(400, 300);
        area.setDragEnabled(true);
        Spies spies(&area);
        QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, from);
        // The press itself is reported where it is, for the view to say
        // whether a key lies under it.
        QCOMPARE(spies.move.count(), 1);
        // takeFirst empties the spy, so the zero count after the move proves the move emitted
        // nothing new.
        QCOMPARE(ints(spies.move.takeFirst()), (QList<int>{from.x(), from.y()}));
        // A band is being dragged: the pointer is no longer reported.
        moveTo(&area, (from + to) / 2, Qt::LeftButton);
        QCOMPARE(spies.move.count(), 0);
        QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, to);
        QCOMPARE(spies.rect.count(), 1);
        QCOMPARE(ints(spies.rect.first()), reported);
        // A plain move after release is reported again, showing that the drag state ended with the
        // release.
        moveTo(&area, QPoint(5, 6));
        QCOMPARE(spies.move.count(), 1);
        QCOMPARE(ints(spies.move.first()), (QList<int>{5, 6}));
    }

    // A right click emits an all-zero rectangle both in normal mode and in one-key mode, and never
    // a press-or-release signal.
    void rightClickClearsInAnyState()
    {
        dragShowArea area;
        area.resize(400, 300);
        area.setDragEnabled(true);
        Spies spies(&area);
        QTest::mouseClick(&area, Qt::RightButton, Qt::NoModifier, QPoint(30, 30));
        area.setOneKeyMode(true);
        QTest::mouseClick(&area, Qt::RightButton, Qt::NoModifier, QPoint(30, 30));
        QCOMPARE(spies.rect.count(), 2);
        for (const auto& args : qAsConst(spies.rect))
            QCOMPARE(ints(args), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(spies.press.count(), 0);
    }

    void oneKeyModeReportsPressAndRelease()
    {
        dragShowArea area;
        area.resize(400, 300);
        area.setDragEnabled(true);
        area.setOneKeyMode(true);
        Spies spies(&area);
        QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(40, 41));
        // No band starts: the pointer is still reported while the button is down.
        moveTo(&area, QPoint(41, 42), Qt::LeftButton);
        QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(42, 43));
        QCOMPARE(spies.press.count(), 2);
        QCOMPARE(spies.press.at(0).at(0).toBool(), true);
        QCOMPARE(spies.press.at(1).at(0).toBool(), false);
        // Press, move and release each add one pointer report, so there are three, in event order.
        QCOMPARE(spies.move.count(), 3);
        QCOMPARE(ints(spies.move.at(0)), (QList<int>{40, 41}));
        QCOMPARE(ints(spies.move.at(1)), (QList<int>{41, 42}));
        QCOMPARE(ints(spies.move.at(2)), (QList<int>{42, 43}));
        QCOMPARE(spies.rect.count(), 0);
    }

    // setDragEnabled is never called here, so every kind of input, including a right click, must
    // leave all three spies empty.
    void disabledIgnoresEverything()
    {
        dragShowArea area;
        area.resize(400, 300);
        Spies spies(&area);
        QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        moveTo(&area, QPoint(50, 50), Qt::LeftButton);
        QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QTest::mouseClick(&area, Qt::RightButton);
        QCOMPARE(spies.rect.count() + spies.move.count() + spies.press.count(), 0);
    }

    // The band stays two pixels short of the pointer: 10 px drawn as 8, and
    // a 1 px drag as a band of -1 that covers the start pixel only.
    void rubberBandDrawing_data()
    {
        QTest::addColumn<int>("drag");
        QTest::addColumn<int>("lastFilled");
        QTest::newRow("10 px draws 8") << 10 << 8;
        QTest::newRow("30 px draws 28") << 30 << 28;
    }
    void rubberBandDrawing()
    {
        QFETCH(int, drag);
        QFETCH(int, lastFilled);
        dragShowArea area;
        area.resize(100, 100);
        area.setDragEnabled(true);
        area.setRectColor(0, 255, 0);
        QPalette palette = area.palette();
        palette.setColor(QPalette::Window, Qt::black);
        area.setPalette(palette);
        const QPoint start(20, 20);
        QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, start);
        moveTo(&area, start + QPoint(drag, drag), Qt::LeftButton);
        const QImage image = area.grab().toImage();
        // Only a lower bound on green and zero red is required at the band's middle, so a blended
        // fill over black also passes.
        const QColor inside = image.pixelColor(start + QPoint(lastFilled / 2, lastFilled / 2));
        QVERIFY2(inside.green() > 60 && inside.red() == 0, qPrintable(inside.name()));
        // The column at lastFilled is the band's edge and must be brighter green than the inside
        // threshold.
        QVERIFY(image.pixelColor(start + QPoint(lastFilled, lastFilled / 2)).green() > 100);
        // lastFilled+2 equals the drag distance, so the pixel under the pointer itself is still
        // untouched background.
        QCOMPARE(image.pixelColor(start + QPoint(lastFilled + 2, lastFilled / 2)), QColor(Qt::black));
        QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, start + QPoint(drag, drag));
        // After release the band is no longer painted, and its middle is back to the black window
        // colour.
        QCOMPARE(area.grab().toImage().pixelColor(start + QPoint(lastFilled / 2, lastFilled / 2)), QColor(Qt::black));
    }
};

ORVANE_TEST_MAIN(tst_dragShowArea)
#include "tst_dragShowArea.moc"
