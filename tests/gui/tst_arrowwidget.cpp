/*
 * Tests ArrowWidget, a frameless bubble with an optional arrow. Some tests need no window: the
 * outline its static bubblePath draws for each side, its window flags, shadow and theme colour,
 * and the margins it gives its content. Others show it and read its picture back with grab(). They
 * check that the arrow moves only at a repaint and that a bubble placed over a screen edge is
 * pulled onto the screen with its arrow kept on the control. They also check that deactivation
 * hides it, that Escape closes stacked bubbles newest first, and that enter and leave are
 * reported. Repaints are counted by a PaintCounter event filter, and signals by QSignalSpy.
 */
#include "support/PaintCounter.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/DNoDefaultButton.h"

#include <QDialog>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>

#include <memory>

class tst_ArrowWidget : public QObject
{
    Q_OBJECT

private slots:
    // Side 0 puts the arrow on top and 1 at the bottom; any other value, 2 here, gives none. a is
    // the arrow's left x, and the tip lies at about a + 7: for a = 50 the point (57, 15.8) is
    // inside and (57, 14.5) is past it. In the arrow rows, besideArrowOffBody lies in the arrow's
    // band but away from the arrow, so it is outside the path.
    void outline_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("arrowX");
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<QPointF>("justInsideTip");
        QTest::addColumn<QPointF>("beyondTip");
        QTest::addColumn<QPointF>("besideArrowOffBody");
        // A 300 x 200 bubble.
        QTest::newRow("top, a = 50") << 0 << 50 << QRectF(15, 15, 270, 170) << QPointF(57, 15.8) << QPointF(57, 14.5)
                                     << QPointF(100, 24.5);
        QTest::newRow("top, a = 120") << 0 << 120 << QRectF(15, 15, 270, 170) << QPointF(127, 15.8)
                                      << QPointF(127, 14.5) << QPointF(50, 24.5);
        // With the arrow at the bottom, the body ends at y = 185 and the arrow reaches 200, the
        // bubble's full height, so the bounds are 185 high instead of 170.
        QTest::newRow("bottom, a = 50") << 1 << 50 << QRectF(15, 15, 270, 185) << QPointF(57, 199.2)
                                        << QPointF(57, 200.5) << QPointF(100, 185.5);
        QTest::newRow("bottom, a = 200") << 1 << 200 << QRectF(15, 15, 270, 185) << QPointF(207, 199.2)
                                         << QPointF(207, 200.5) << QPointF(100, 185.5);
        // Without an arrow the body itself runs from y = 15 to 185, so the point just inside the
        // tip of the top rows now lies on the body's top edge.
        QTest::newRow("no arrow: the body's own top edge")
            << 2 << 50 << QRectF(15, 15, 270, 170) << QPointF(57, 15.8) << QPointF(57, 14.5) << QPointF(100, 14.5);
    }
    void outline()
    {
        QFETCH(int, side);
        QFETCH(int, arrowX);
        QFETCH(QRectF, bounds);
        QFETCH(QPointF, justInsideTip);
        QFETCH(QPointF, beyondTip);
        QFETCH(QPointF, besideArrowOffBody);
        // The outline is computed for a 300 x 200 bubble without making any widget, so these rows
        // need no window or screen.
        const QPainterPath path = ArrowWidget::bubblePath(side, 300, 200, arrowX);
        QCOMPARE(path.boundingRect(), bounds);
        QVERIFY(path.contains(justInsideTip));
        QVERIFY(!path.contains(beyondTip));
        QVERIFY(!path.contains(besideArrowOffBody));
        // The body itself always spans the middle.
        QVERIFY(path.contains(QPointF(150, 100)));
    }

    // With the arrow on top, the body starts 10 below the 15-pixel margin, at y = 25, and ends at
    // 185, 15 above the bottom. The arrow fills the band from 15 to 25.
    void topBodyStartsBelowTheArrow()
    {
        const QPainterPath path = ArrowWidget::bubblePath(0, 300, 200, 50);
        QVERIFY(!path.contains(QPointF(150, 24.5)));
        QVERIFY(path.contains(QPointF(150, 25.5)));
        QVERIFY(path.contains(QPointF(150, 184.5)));
        QVERIFY(!path.contains(QPointF(150, 185.5)));
        // The arrow's base sits on the body between a and a + 15.
        QVERIFY(path.contains(QPointF(51, 24.8)));
        QVERIFY(path.contains(QPointF(64, 24.8)));
    }

    // Expected window: a frameless, always-on-top tool tip with a translucent background, drawn at
    // 0.9 opacity (within 0.01) under a grey shadow of blur 15 and no offset.
    void windowAndThemeColour()
    {
        ArrowWidget bubble(0);
        const Qt::WindowFlags flags = bubble.windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::ToolTip);
        QVERIFY(bubble.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(qAbs(bubble.windowOpacity() - 0.9) < 0.01);
        auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(bubble.graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->blurRadius(), 15.0);
        QCOMPARE(shadow->offset(), QPointF(0, 0));
        QCOMPARE(shadow->color(), QColor(Qt::gray));

        // The theme's bubble colour, until the owner gives one.
        QCOMPARE(bubble.backgroundColor(), DDataManager::getInstance()->themeRoles().color(DThemeRoles::Bubble));
        bubble.setBackgroundColor(1, 2, 3);
        // The three channels given become an opaque colour, alpha 255.
        QCOMPARE(bubble.backgroundColor(), QColor(1, 2, 3, 255));
    }

    // The top margin grows by the arrow's 10 pixels only for side 0. A bottom arrow, or an unknown
    // side such as 7, leaves every margin at 15.
    void contentMargins_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("top");
        QTest::newRow("arrow on top") << 0 << 25;
        QTest::newRow("arrow at the bottom") << 1 << 15;
        QTest::newRow("no arrow") << 7 << 15;
    }
    void contentMargins()
    {
        QFETCH(int, side);
        QFETCH(int, top);
        ArrowWidget bubble(side);
        auto* content = new QWidget;
        // The content ends up with the bubble as its parent (checked below), so under Qt's
        // ownership the bubble deletes it.
        bubble.setContentWidget(content);
        auto* box = qobject_cast<QHBoxLayout*>(bubble.layout());
        QVERIFY(box);
        QCOMPARE(box->contentsMargins(), QMargins(15, top, 15, 15));
        QCOMPARE(box->spacing(), 0);
        QCOMPARE(content->parentWidget(), &bubble);
    }

    // No setArrowX here, yet the pixel at (57, 20) in the arrow band is filled, as the tip of the
    // a = 50 outline would be. The point (100, 18), in the same band, is left clear.
    void paintsTheBubble()
    {
        ArrowWidget bubble(0);
        bubble.setPopupSize(300, 200);
        QCOMPARE(bubble.size(), QSize(300, 200));
        bubble.setBackgroundColor(10, 200, 30);
        const QImage image = bubble.grab().toImage();
        QCOMPARE(QColor(image.pixel(150, 100)).rgb(), QColor(10, 200, 30).rgb());
        QCOMPARE(QColor(image.pixel(57, 20)).rgb(), QColor(10, 200, 30).rgb());
        QVERIFY(QColor(image.pixel(100, 18)).rgb() != QColor(10, 200, 30).rgb());
    }

    // setArrowX schedules no paint: 100 ms after it the count is still 0. setBackgroundColor does
    // bring a paint, and only then does the arrow show at x = 157 (150 + 7).
    void arrowMovesOnlyAtTheNextPaint()
    {
        ArrowWidget bubble(0);
        bubble.setPopupSize(300, 200);
        PaintCounter counter;
        bubble.installEventFilter(&counter);
        bubble.show();
        QTRY_VERIFY(counter.paints > 0);
        // Let the paints of showing the window settle first.
        int settled;
        // Showing a window brings several paints. The loop waits until 100 ms pass with none, so
        // the count after the reset sees only what the test causes.
        do {
            settled = counter.paints;
            QTest::qWait(100);
        } while (settled != counter.paints);
        counter.paints = 0;
        bubble.setArrowX(150);
        QTest::qWait(100);
        QCOMPARE(counter.paints, 0);
        bubble.setBackgroundColor(10, 200, 30);
        QTRY_VERIFY(counter.paints > 0);
        const QImage image = bubble.grab().toImage();
        QCOMPARE(QColor(image.pixel(157, 20)).rgb(), QColor(10, 200, 30).rgb());
    }

    // A bubble placed partly off its screen (its control near the screen's
    // edge) moves onto it, and its arrow still points at the control.
    void staysOnItsScreen_data()
    {
        QTest::addColumn<int>("placed"); // left edge asked for, from the screen's left
        QTest::addColumn<int>("shown"); // left edge shown; the screen is at least 600 wide
        QTest::newRow("on the screen") << 100 << 100;
        QTest::newRow("over the left edge") << -80 << 0;
        QTest::newRow("over the right edge") << -1 << -1;
    }
    void staysOnItsScreen()
    {
        QFETCH(int, placed);
        QFETCH(int, shown);
        ArrowWidget bubble(ArrowWidget::ArrowTop);
        bubble.setPopupSize(300, 200);
        bubble.setArrowX(143);
        bubble.setBackgroundColor(10, 200, 30);
        const QRect area = bubble.screen()->availableGeometry();
        // -1 marks the right-edge row, whose numbers depend on the screen. Placed at width - 200,
        // the 300-wide bubble hangs 100 past the right edge, and it is expected at width - 300.
        if (placed == -1) {
            placed = area.width() - 200;
            shown = area.width() - 300;
        }
        // The arrow at 143 puts its tip at 150 inside the bubble, so the control is at placed +
        // 150. In the left-edge row that is x = 70; the bubble is shown at 0, so the tip is sought
        // at x = 70 of the picture.
        const int tip = area.left() + placed + 150;
        bubble.move(area.left() + placed, area.top() + 100);
        bubble.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        QCOMPARE(bubble.x(), area.left() + shown);
        const QImage image = bubble.grab().toImage();
        QCOMPARE(QColor(image.pixel(tip - bubble.x(), 20)).rgb(), QColor(10, 200, 30).rgb());
        // When the bubble was moved, the place of its own tip, x = 150, is now clear, so the arrow
        // was shifted to keep pointing at the control.
        if (shown != placed)
            QVERIFY(QColor(image.pixel(150, 20)).rgb() != QColor(10, 200, 30).rgb());

        // Placed again where it fits, it shows its own arrow there.
        bubble.move(area.left() + 100, area.top() + 100);
        // QTRY because the move may reach the window later. Once the bubble fits, its arrow is
        // back at its own tip, 150.
        QTRY_COMPARE(bubble.x(), area.left() + 100);
        QCOMPARE(QColor(bubble.grab().toImage().pixel(150, 20)).rgb(), QColor(10, 200, 30).rgb());
    }

    // Activation alone leaves the bubble up; deactivation hides it and emits sigArrowWidgetHide
    // exactly once.
    void hidesOnDeactivation()
    {
        ArrowWidget bubble(1);
        QSignalSpy hidden(&bubble, &ArrowWidget::sigArrowWidgetHide);
        bubble.show();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&bubble, &activate);
        QVERIFY(bubble.isVisible());
        QCOMPARE(hidden.count(), 0);
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&bubble, &deactivate);
        QVERIFY(bubble.isHidden());
        QCOMPARE(hidden.count(), 1);
    }

    // Menus that leave the keyboard with their window: Escape closes the
    // one opened last and nothing else, whatever the window makes of Escape
    // (a dialog closes, a window of our frame presses its cross, a
    // shortcut acts); with no menu open the window has its Escape again. A
    // bubble that listens for keys leaves Escape to the window.
    void escapeClosesTheLastMenuOnly_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("dialog") << QStringLiteral("dialog");
        QTest::newRow("window closed by its cross") << QStringLiteral("cross");
        QTest::newRow("window with an Escape shortcut") << QStringLiteral("shortcut");
    }
    void escapeClosesTheLastMenuOnly()
    {
        QFETCH(QString, window);
        // Counts each way the window can act on Escape: a rejected dialog, a clicked cross or a
        // fired shortcut. A zero therefore means a bubble took the key.
        int windowEscapes = 0;
        const auto count = [&windowEscapes] { ++windowEscapes; };
        // host is declared before the bubbles, so on return the bubbles are destroyed first and
        // leave their parent before host deletes its remaining children.
        std::unique_ptr<QWidget> host;
        if (window == QLatin1String("dialog")) {
            auto* dialog = new QDialog;
            connect(dialog, &QDialog::rejected, this, count);
            host.reset(dialog);
        } else {
            host = std::make_unique<QWidget>();
        }
        auto* field = new QLineEdit(host.get());
        auto* cross = new QPushButton(host.get());
        connect(cross, &QPushButton::clicked, this, count);
        if (window == QLatin1String("cross"))
            DNoDefaultButton::apply(host.get(), cross);
        if (window == QLatin1String("shortcut"))
            connect(new QShortcut(QKeySequence(Qt::Key_Escape), host.get()), &QShortcut::activated, this, count);
        host->resize(300, 200);
        host->show();
        host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host.get()));
        field->setFocus();

        ArrowWidget listening(0, host.get());
        ArrowWidget first(0, host.get());
        ArrowWidget last(0, host.get());
        // All three close on a click outside and are shown in this order, so last is the newest
        // and listening the oldest.
        for (ArrowWidget* bubble : {&listening, &first, &last}) {
            bubble->setClosesOnClickOutside(true);
            bubble->setPopupSize(160, 130);
            bubble->show();
        }
        // listening leaves Escape to others, so it stays up through all three presses.
        listening.setClosesOnEscape(false);
        QSignalSpy lastHidden(&last, &ArrowWidget::sigArrowWidgetHide);

        // First Escape: only the newest bubble hides and the window sees nothing.
        QTest::keyClick(host->windowHandle(), Qt::Key_Escape);
        QVERIFY(!last.isVisible());
        QCOMPARE(lastHidden.count(), 1);
        QVERIFY(first.isVisible());
        QVERIFY(listening.isVisible());
        QCOMPARE(windowEscapes, 0);
        QVERIFY(host->isVisible());

        // Second Escape: the next newest that closes on Escape, first, hides; listening is
        // skipped.
        QTest::keyClick(host->windowHandle(), Qt::Key_Escape);
        QVERIFY(!first.isVisible());
        QVERIFY(listening.isVisible());
        QCOMPARE(windowEscapes, 0);

        // With no bubble left that closes on Escape, the third press reaches the window, which
        // acts on it once.
        QTest::keyClick(host->windowHandle(), Qt::Key_Escape);
        QVERIFY(listening.isVisible());
        QCOMPARE(windowEscapes, 1);
        QVERIFY(field->text().isEmpty());
    }

    // Each event emits only its own signal; enter is never counted as leave, nor the other way
    // round.
    void reportsMouseEnterAndLeave()
    {
        ArrowWidget bubble(0);
        QSignalSpy entered(&bubble, &ArrowWidget::sigArrowWidgetMouseEnter);
        QSignalSpy left(&bubble, &ArrowWidget::sigArrowWidgetMouseLeave);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&bubble, &enter);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 0);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&bubble, &leave);
        QCOMPARE(left.count(), 1);
        QCOMPARE(entered.count(), 1);
    }
};

ORVANE_TEST_MAIN(tst_ArrowWidget)
#include "tst_arrowwidget.moc"
