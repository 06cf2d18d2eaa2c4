/*
 * Checks the size and placement rules of a frameless main window using fixed rectangles and
 * points. These cover which edge or corner a cursor position grips, the resize cursor for each
 * grip, and how dragging a grip changes the window rectangle without shrinking it to or below a
 * minimum size. They also cover which minimum size applies to a given available screen area, and
 * how far a pop-up must move sideways to lie on the screen. Every expected value can be traced by
 * hand from the numbers in the rows.
 */
#include "support/TestMain.h"

#include "app/DScreenFit.h"
#include "ui/mainwidget/DFrameGeometry.h"

using namespace DFrameGeometry;

class tst_FrameGeometry : public QObject
{
    Q_OBJECT

    // A 1280 x 715 window at (100, 200): right() is 1379, bottom() is 914.
    const QRect window{QPoint(100, 200), QSize(1280, 715)};

private slots:
    void hitTest_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<int>("code");
        QTest::newRow("top-left corner pixel") << QPoint(100, 200) << int(TopLeft);
        QTest::newRow("4 px inside top-left") << QPoint(104, 204) << int(TopLeft);
        // The grip band is 5 px deep. Offsets 0 to 4 from the edge grip and 5 does not, counted
        // from left and top and back from right() 1379 and bottom() 914.
        QTest::newRow("5 px inside top-left") << QPoint(105, 205) << int(None);
        // A corner needs both coordinates in the band. With only x inside, the point falls back to
        // the single edge.
        QTest::newRow("4 px in x, 5 px in y: left") << QPoint(104, 205) << int(Left);
        QTest::newRow("5 px in x, 4 px in y: top") << QPoint(105, 204) << int(Top);
        QTest::newRow("bottom-right corner pixel") << QPoint(1379, 914) << int(BottomRight);
        QTest::newRow("4 px inside bottom-right") << QPoint(1375, 910) << int(BottomRight);
        // 1374 is 1379 minus 5 and 909 is 914 minus 5, so this point is just past both bands.
        QTest::newRow("5 px inside bottom-right") << QPoint(1374, 909) << int(None);
        QTest::newRow("bottom-left") << QPoint(102, 912) << int(BottomLeft);
        QTest::newRow("top-right") << QPoint(1377, 202) << int(TopRight);
        QTest::newRow("left edge") << QPoint(101, 500) << int(Left);
        QTest::newRow("right edge") << QPoint(1378, 500) << int(Right);
        QTest::newRow("top edge") << QPoint(700, 203) << int(Top);
        QTest::newRow("bottom edge") << QPoint(700, 911) << int(Bottom);
        QTest::newRow("middle") << QPoint(700, 500) << int(None);
        // A point one pixel outside the rectangle grips nothing.
        QTest::newRow("just outside left") << QPoint(99, 500) << int(None);
        QTest::newRow("just outside bottom") << QPoint(700, 915) << int(None);
        // Single edges test one coordinate only.
        QTest::newRow("left band far above") << QPoint(102, 10) << int(Left);
        QTest::newRow("top band far right") << QPoint(3000, 201) << int(Top);
    }
    void hitTest()
    {
        QFETCH(QPoint, cursor);
        QFETCH(int, code);
        QCOMPARE(DFrameGeometry::hitTest(window, cursor), code);
    }

    void cursorFor_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shape");
        // Each edge pair shares a cursor. Top-left and bottom-right share SizeFDiag, and
        // bottom-left and top-right share SizeBDiag.
        QTest::newRow("top") << int(Top) << int(Qt::SizeVerCursor);
        QTest::newRow("bottom") << int(Bottom) << int(Qt::SizeVerCursor);
        QTest::newRow("left") << int(Left) << int(Qt::SizeHorCursor);
        QTest::newRow("right") << int(Right) << int(Qt::SizeHorCursor);
        QTest::newRow("top-left") << int(TopLeft) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-left") << int(BottomLeft) << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-right") << int(BottomRight) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right") << int(TopRight) << int(Qt::SizeBDiagCursor);
        QTest::newRow("none") << int(None) << int(Qt::ArrowCursor);
        // Codes outside the grip values, 9 and -1, fall back to the arrow.
        QTest::newRow("out of range") << 9 << int(Qt::ArrowCursor);
        QTest::newRow("negative") << -1 << int(Qt::ArrowCursor);
    }
    void cursorFor()
    {
        QFETCH(int, code);
        QFETCH(int, shape);
        QCOMPARE(int(DFrameGeometry::cursorFor(code)), shape);
    }

    void resized_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QRect>("expected");
        // The window is 1400 x 800 at (100, 200): right 1499, bottom 999.
        QTest::newRow("bottom grows") << int(Bottom) << QPoint(700, 1100) << QRect(100, 200, 1400, 900);
        QTest::newRow("right grows") << int(Right) << QPoint(1600, 500) << QRect(100, 200, 1500, 800);
        // Top and left moves put the edge on the cursor itself, and the opposite edge stays at
        // 1499 or 999.
        QTest::newRow("top up") << int(Top) << QPoint(700, 150) << QRect(QPoint(100, 150), QPoint(1499, 999));
        QTest::newRow("top down within minimum")
            << int(Top) << QPoint(700, 250) << QRect(QPoint(100, 250), QPoint(1499, 999));
        // A move is refused unless the new span exceeds the minimum. At y 284, 999 - 284 = 715
        // does not exceed 715, so the whole rectangle is kept. At 283, 716 does, and the top
        // moves.
        QTest::newRow("top stops at minimum")
            << int(Top) << QPoint(700, 284) << QRect(QPoint(100, 200), QPoint(1499, 999));
        QTest::newRow("top just above minimum")
            << int(Top) << QPoint(700, 283) << QRect(QPoint(100, 283), QPoint(1499, 999));
        QTest::newRow("left out") << int(Left) << QPoint(50, 500) << QRect(QPoint(50, 200), QPoint(1499, 999));
        // The same holds across: 1499 - 219 = 1280 does not exceed the 1280 minimum, so left stays
        // 100.
        QTest::newRow("left stops at minimum")
            << int(Left) << QPoint(219, 500) << QRect(QPoint(100, 200), QPoint(1499, 999));
        QTest::newRow("top-left") << int(TopLeft) << QPoint(90, 190) << QRect(QPoint(90, 190), QPoint(1499, 999));
        // Corners combine both edge rules. Left goes to the cursor at 80, and bottom becomes 1050
        // - 1 = 1049.
        QTest::newRow("bottom-left") << int(BottomLeft) << QPoint(80, 1050)
                                     << QRect(QPoint(80, 200), QPoint(1499, 1049));
        QTest::newRow("bottom-right") << int(BottomRight) << QPoint(1600, 1050)
                                      << QRect(QPoint(100, 200), QPoint(1599, 1049));
        QTest::newRow("top-right") << int(TopRight) << QPoint(1600, 180) << QRect(QPoint(100, 180), QPoint(1599, 999));
        // No grip leaves the rectangle as it was, however far the cursor is.
        QTest::newRow("none") << int(None) << QPoint(5000, 5000) << QRect(100, 200, 1400, 800);
    }
    void resized()
    {
        QFETCH(int, code);
        QFETCH(QPoint, cursor);
        QFETCH(QRect, expected);
        const QRect start(100, 200, 1400, 800);
        // The minimum passed in is 1280 x 715, the smaller of the two sizes minimumWindowSize
        // gives.
        QCOMPARE(DFrameGeometry::resized(start, code, cursor, QSize(1280, 715)), expected);
    }

    void minimumWindowSize_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("minimum");
        QTest::newRow("full HD") << QSize(1920, 1080) << QSize(1280, 715);
        // Up to 1920 x 1080 available the minimum stays 1280 x 715. One pixel more in either
        // direction switches it to 1450 x 810.
        QTest::newRow("one wider") << QSize(1921, 1080) << QSize(1450, 810);
        QTest::newRow("one taller") << QSize(1920, 1081) << QSize(1450, 810);
        QTest::newRow("laptop") << QSize(1366, 728) << QSize(1280, 715);
        QTest::newRow("4K") << QSize(3840, 2100) << QSize(1450, 810);
    }
    void minimumWindowSize()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, minimum);
        QCOMPARE(DFrameGeometry::minimumWindowSize(available), minimum);
    }

    // A pop-up 300 wide on a screen area from x 100 to 1379.
    void popupShiftOntoScreen_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("shift");
        QTest::newRow("inside") << 500 << 300 << 0;
        QTest::newRow("at the left edge") << 100 << 300 << 0;
        // At left 1080 the pop-up's right edge, 1080 + 300 - 1 = 1379, is exactly the area's
        // right, so no shift is needed.
        QTest::newRow("at the right edge") << 1080 << 300 << 0;
        QTest::newRow("1 px over the left edge") << 99 << 300 << 1;
        // The shift brings the left edge onto 100: 100 - (-250) = 350.
        QTest::newRow("over the left edge") << -250 << 300 << 350;
        QTest::newRow("1 px over the right edge") << 1081 << 300 << -1;
        // The shift brings the right edge back: 1379 - (1500 + 300 - 1) = -420.
        QTest::newRow("past the right edge") << 1500 << 300 << -420;
        QTest::newRow("as wide as the area") << 0 << 1280 << 100;
        // A pop-up wider than the area is not moved at all, while one exactly as wide is shifted
        // to x 100.
        QTest::newRow("wider than the area stays") << 0 << 1281 << 0;
    }
    void popupShiftOntoScreen()
    {
        QFETCH(int, left);
        QFETCH(int, width);
        QFETCH(int, shift);
        const QRect area(100, 0, 1280, 1000);
        QCOMPARE(DScreenFit::horizontalShift(QRect(left, 400, width, 200), area), shift);
    }
};

ORVANE_TEST_MAIN(tst_FrameGeometry)
#include "tst_framegeometry.moc"
