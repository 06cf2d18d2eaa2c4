/*
 * Checks the keyboard view widget hidDeviceJoinFrame in a running GUI: loading a model's picture
 * and caps, the zoom rounding rule and layout, rectangle, hover and press selection, colour-show
 * mode, and clearing the data manager's references on teardown. ViewFixture builds a sized, shown
 * view for a model and can swap in a small JSON board. It records where the picture space sits and
 * gives helpers that turn picture pixels into view points and look up caps, grid cells and key
 * positions. Each slot builds its own fixture, so state carries between slots only through the
 * DDataManager singleton. Tests drive the view through its public slots and read the results from
 * its signals and from grabbed cap pixels.
 */
#include "support/ApplicationSetUp.h"
#include "support/CapPicture.h"
#include "support/PaintCounter.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "core/hidStructInfoAll.h"
#include "devices/DKeyLayoutDescription.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImageFrameItem.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"

#include <QFrame>
#include <QImage>
#include <QSignalSpy>
#include <QStackedLayout>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Builds a record with only a model name and a fixed path set. Each strncpy copies at most the
// field size minus one, so the copy never writes the last byte of a field and a longer model name
// is cut short.
hidStructInfoAll recordFor(const char* model)
{
    hidStructInfoAll record;
    std::strncpy(record.modelName, model, sizeof(record.modelName) - 1);
    std::strncpy(record.hidPath, "sim:vid_1209&pid_0002&mi_01", sizeof(record.hidPath) - 1);
    return record;
}

// Writes one key entry as layout JSON, with Dec as the code that cap() and place() later look up.
// For example key(0, 0, 40, 40, 41) is a 40 by 40 key at the picture's top-left corner with code
// 41.
QByteArray key(int x, int y, int w, int h, int dec)
{
    return QByteArray("{\"PosX\":") + QByteArray::number(x) + ",\"PosY\":" + QByteArray::number(y)
           + ",\"Width\":" + QByteArray::number(w) + ",\"Height\":" + QByteArray::number(h)
           + ",\"Dec\":" + QByteArray::number(dec) + ",\"qtDec\":0,\"Character\":\"k\"}";
}

// An empty grid slot with position (-1, -1) and zero size; rectangleSelection expects it never to
// be selected, even by a rectangle that covers the whole board.
const QByteArray kEmpty
    = "{\"PosX\":-1,\"PosY\":-1,\"Width\":0,\"Height\":0,\"Dec\":0,\"qtDec\":0,\"Character\":\"-\"}";

// Grid row 0: two keys. Grid row 1 starts with an empty slot.
const QByteArray kBoard = "{\"Keyboard\":{\"sideLightHave\":0,\"hidDeviceType\":4},"
                          "\"EveryKeyInfo_Row01\":["
                          + key(0, 0, 40, 40, 41) + "," + key(50, 0, 40, 40, 58)
                          + "],"
                            "\"EveryKeyInfo_Row02\":["
                          + kEmpty + "," + key(20, 50, 40, 40, 30) + "," + key(70, 50, 7, 40, 31) + "]}";

// Owns one shown view per test; the helpers read its children by type or object name, so they
// assume a single key frame and picture layer.
class ViewFixture
{
public:
    // The layout is parsed after loadKeyboard, so tests that pass kBoard see only that board's
    // four caps (41, 58, 30, 31). The view is resized and shown before origin is mapped, so origin
    // reflects the final centred layout.
    explicit ViewFixture(const char* model, const QByteArray& layout = QByteArray())
    {
        view.resize(1104, 477);
        view.loadKeyboard(recordFor(model));
        if (!layout.isEmpty())
            keyFrame()->parseKeyboardInfo(layout.constData());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The top-left of the picture space in view coordinates; the picture and the caps sit 10
        // px inside it, which at() adds.
        origin = space()->mapTo(&view, QPoint(0, 0));
    }

    // The view's layers, as it shows them.
    keySelectFrame* keyFrame() const { return view.findChild<keySelectFrame*>(); }
    keyboardImageFrameItem* pictureLayer() const { return view.findChild<keyboardImageFrameItem*>(); }
    // Found by object name; its size is the picture size plus a 10 px margin on every side, as the
    // first test checks.
    QWidget* space() const { return view.findChild<QWidget*>(QStringLiteral("frame_hidSpace")); }

    // A point of the picture at zoom 1.0, in view coordinates.
    QPoint at(int x, int y) const { return origin + QPoint(x + 10, y + 10); }
    // cellOf treats a null result as no cap with that code.
    keyboardButCustom* cap(int usage) const { return keyFrame()->keyButtonMap().value(usage); }
    // Whether the picture layer shows that file, pixel for pixel at its own size.
    bool shows(const QString& file) const
    {
        // Both sides are converted to premultiplied ARGB so that images with different stored
        // formats compare pixel by pixel. A missing file gives a null image and false, instead of
        // a comparison against an empty grab.
        const QImage expected = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return !expected.isNull()
               && pictureLayer()->shownPicture(expected.size()).toImage().convertToFormat(
                      QImage::Format_ARGB32_Premultiplied)
                      == expected;
    }
    // Row goes in x and column in y. (-1, -1) when no cap has the code, the same value clickedCell
    // returns when nothing toggles.
    QPoint cellOf(int usage) const
    {
        const keyboardButCustom* c = cap(usage);
        return c ? QPoint(c->getRowIndex(), c->getColumnIndex()) : QPoint(-1, -1);
    }
    // The grid cell of the key a click toggles now, as the view reports the
    // click; a second click toggles it back. (-1, -1) when a click toggles
    // nothing.
    QPoint clickedCell()
    {
        // The spy only records signals sent after it is made. Arguments 2 and 3 of the signal
        // carry the row and column. For F1 in kBoard, the second key of the first row, the press
        // sends (1, 1, 0, 1), so this returns (0, 1).
        QSignalSpy changed(&view, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);
        view.setMousePressed(true);
        view.setMousePressed(false);
        // Returns before a second click, so a click that toggled nothing is not repeated.
        if (changed.isEmpty())
            return QPoint(-1, -1);
        // The second click undoes the first, so the selection is left as it was found.
        view.setMousePressed(true);
        view.setMousePressed(false);
        return QPoint(changed.first().at(2).toInt(), changed.first().at(3).toInt());
    }
    // Linear search of the layout. Returns a default-constructed entry when no code matches, which
    // is why the first test checks width > 0 before using the entry.
    keyPositionInfo place(int usage) const
    {
        for (const keyPositionInfo& p : keyFrame()->keyPositionList())
            if (p.code == usage)
                return p;
        return keyPositionInfo();
    }

    // Held by value, so the view and the key frame it registers with DDataManager go away with the
    // fixture.
    hidDeviceJoinFrame view;
    // Set only in the constructor and not updated by later setScale calls.
    QPoint origin;
};

} // namespace

// Qt Test runs each private slot as a test, in the order they are declared. A slot ending in _data
// supplies the rows for the slot of the same name.
class tst_hidDeviceJoinFrame : public QObject
{
    Q_OBJECT

private slots:
    // The caps draw from the keyboards' pictures beside the test programs.
    void initTestCase() { QVERIFY(linkProgramPictures()); }

    void loadsThePictureAndSizesTheFrame()
    {
        ViewFixture f("OV68M");
        const QSize picture = hidDeviceJoinFrame::pictureSize(QStringLiteral("OV68M"));
        QVERIFY(picture.width() > 0);
        // Picture size plus 10 px of margin on each side.
        QCOMPARE(f.space()->size(), picture + QSize(20, 20));
        QVERIFY(f.shows(DDataManager::applicationDirPath() + QStringLiteral("/images/hidImages/Keyboard_OV68M.png")));
        // The view registers its key frame with the singleton; deletingTheViewLeavesNoDanglingCaps
        // checks that this is cleared.
        QCOMPARE(DDataManager::getInstance()->keySelectFrame(), f.keyFrame());
        // Caps line up with the picture: both sit 10 px inside the frame.
        const QPoint escPicture = f.pictureLayer()
                                      ->findChild<QFrame*>(QStringLiteral("frame"))
                                      ->mapTo(f.space(), QPoint(0, 0));
        QCOMPARE(escPicture, QPoint(10, 10));
        const keyPositionInfo esc = f.place(41);
        QVERIFY(esc.width > 0);
        // At zoom 1 a cap sits at its layout position plus the same 10 px margin as the picture,
        // so caps line up with the picture.
        QCOMPARE(f.cap(41)->mapTo(f.space(), QPoint(0, 0)), QPoint(esc.posX + 10, esc.posY + 10));
        // The keyboard sits centred in the view.
        const QRect space(f.origin, f.space()->size());
        // Only the horizontal centre is checked, within 12 px.
        QVERIFY(std::abs(space.center().x() - f.view.width() / 2) <= 12);
    }

    void unknownModelGivesAnEmptyFrame()
    {
        ViewFixture f("NO_SUCH_MODEL");
        // With no picture found, the space is just the 20 by 20 margin and no caps are built.
        QCOMPARE(f.space()->size(), QSize(20, 20));
        QVERIFY(f.keyFrame()->keyButtonList().isEmpty());
    }

    void keyboardModePictures_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("suffix");
        // Modes 0 to 2 pick the file with that numeric suffix; mode 7 falls back to the file with
        // no suffix.
        QTest::newRow("mode 0") << 0 << QStringLiteral("_0");
        QTest::newRow("mode 1") << 1 << QStringLiteral("_1");
        QTest::newRow("mode 2") << 2 << QStringLiteral("_2");
        QTest::newRow("mode 7 is the plain picture") << 7 << QString();
    }
    void keyboardModePictures()
    {
        QFETCH(int, mode);
        QFETCH(QString, suffix);
        ViewFixture f("OV98M");
        f.view.setKeyboardImageMode(mode);
        QVERIFY(f.shows(DDataManager::applicationDirPath() + QStringLiteral("/images/hidImages/Keyboard_OV98M") + suffix
                        + QStringLiteral(".png")));
        // Changing the mode leaves the layer's model name unchanged.
        QCOMPARE(f.pictureLayer()->modelName(), QStringLiteral("OV98M"));
    }

    void zoomRule_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("result");
        // The rows pin a rule decided by the first decimal digit: a 4 rounds up (3.4 to 4, 7.4375
        // to 8) and a 3 rounds down (3.39 to 3, 12.375 to 12), unlike ordinary rounding at 5.
        QTest::newRow("7.4375 becomes 8") << 7.4375f << 8;
        QTest::newRow("12.375 becomes 12") << 12.375f << 12;
        QTest::newRow("whole") << 40.0f << 40;
        QTest::newRow("first decimal 4") << 3.4f << 4;
        QTest::newRow("first decimal 3") << 3.39f << 3;
    }
    void zoomRule()
    {
        QFETCH(float, value);
        QFETCH(int, result);
        QCOMPARE(hidDeviceJoinFrame::scaled(value), result);
    }

    void zoomMovesCapsAndSideBars()
    {
        ViewFixture f("OV68M");
        // The picture size without the 20 px margin, which is what the zoom scales.
        const QSize base = f.space()->size() - QSize(20, 20);
        f.view.setScale(1.5f, true);
        // Width and height are each scaled and rounded on their own, and then the fixed margin is
        // added back unscaled.
        QCOMPARE(f.space()->size(), QSize(hidDeviceJoinFrame::scaled(base.width() * 1.5f) + 20,
                                                       hidDeviceJoinFrame::scaled(base.height() * 1.5f) + 20));
        const keyPositionInfo esc = f.place(41);
        // Each of x, y, width and height is rounded separately, so a cap's right edge is
        // scaled(posX) plus scaled(width), not scaled(posX plus width).
        QCOMPARE(f.cap(41)->geometry(),
                 QRect(hidDeviceJoinFrame::scaled(esc.posX * 1.5f) + 10,
                       hidDeviceJoinFrame::scaled(esc.posY * 1.5f) + 10, hidDeviceJoinFrame::scaled(esc.width * 1.5f),
                       hidDeviceJoinFrame::scaled(esc.height * 1.5f)));
        // Right-hand bars keep to the frame's right edge at every zoom.
        const int frameWidth = f.space()->width();
        // Bars on side 2 must start 10 px from the frame's right edge, and bars on side 1 at x 0,
        // at any zoom.
        for (const keyPositionInfo& led : f.keyFrame()->sideLightPositionList()) {
            sideLightButtonCustom* bar = f.keyFrame()->sideLightButtonMap().value(led.code);
            if (led.sidePosition == 2)
                QCOMPARE(bar->geometry().left(), frameWidth - 10);
            if (led.sidePosition == 1)
                QCOMPARE(bar->geometry().left(), 0);
        }
        // Out-of-range factors stay within the zoom buttons' range.
        auto spaceAt = [&base](float factor) {
            return QSize(hidDeviceJoinFrame::scaled(base.width() * factor) + 20,
                         hidDeviceJoinFrame::scaled(base.height() * factor) + 20);
        };
        // A factor of 9 gives the same layout as 2.0.
        f.view.setScale(9.0f, true);
        QCOMPARE(f.space()->size(), spaceAt(2.0f));
        QCOMPARE(f.cap(41)->geometry().topLeft(), QPoint(hidDeviceJoinFrame::scaled(esc.posX * 2.0f) + 10,
                                                         hidDeviceJoinFrame::scaled(esc.posY * 2.0f) + 10));
        // A factor of 0 gives the same layout as 1.0, rather than collapsing the view.
        f.view.setScale(0.0f, true);
        QCOMPARE(f.space()->size(), spaceAt(1.0f));
        QCOMPARE(f.cap(41)->geometry().topLeft(), QPoint(hidDeviceJoinFrame::scaled(esc.posX * 1.0f) + 10,
                                                         hidDeviceJoinFrame::scaled(esc.posY * 1.0f) + 10));
    }

    // A cap that changes colour repaints alone: it draws its own part of the
    // picture, so neither the picture nor anything beneath it is drawn
    // again. Unmarked, a cap shows exactly the picture it covers, at every
    // zoom.
    void capsRepaintAloneOverThePicture_data()
    {
        QTest::addColumn<float>("zoom");
        QTest::newRow("zoom 1.0") << 1.0f;
        QTest::newRow("zoom 1.5") << 1.5f;
    }
    void capsRepaintAloneOverThePicture()
    {
        QFETCH(float, zoom);
        ViewFixture f("OV68M");
        f.view.setScale(zoom, true);
        auto* frame = f.pictureLayer()->findChild<QFrame*>(QStringLiteral("frame"));
        QVERIFY(frame);
        // QTRY_COMPARE waits, since the picture frame may finish resizing only after further
        // events are processed.
        QTRY_COMPARE(frame->size(), f.space()->size() - QSize(20, 20));
        // Grabbed as RGB32 so alpha is dropped; each cap must match the picture under it pixel for
        // pixel.
        const QImage picture = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int usage : {4, 41, 44}) {
            keyboardButCustom* cap = f.cap(usage);
            QVERIFY(cap);
            const QImage drawn = cap->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The cap's geometry is in space coordinates; moving it by -10 gives the matching
            // rectangle in the picture frame.
            QCOMPARE(drawn, picture.copy(cap->geometry().translated(-10, -10)));
        }

        // Whatever the zoom left to be drawn is drawn before counting.
        f.view.repaint();
        // Pending paints from the zoom are flushed here, so the counters made next see only paints
        // caused by the colour change.
        QCoreApplication::processEvents();
        keyboardButCustom* lit = f.cap(4);
        PaintCounter pictureFrame(frame);
        PaintCounter view(&f.view);
        PaintCounter capPaints(lit);
        lit->setLightColorEnabled(true);
        lit->setColorShowMode(true);
        lit->setLightColor(QColor(40, 90, 250));
        // Waits until the cap has painted at least once.
        QTRY_VERIFY(capPaints.paints > 0);
        // One more pass lets any queued repaint of the picture frame or the view arrive and be
        // counted before the zero checks.
        QCoreApplication::processEvents();
        QCOMPARE(pictureFrame.paints, 0);
        QCOMPARE(view.paints, 0);
        const QColor centre = lit->grab().toImage().pixelColor(lit->width() / 2, lit->height() / 2);
        // With colour show on, the cap's centre is exactly the opaque light colour.
        QCOMPARE(centre.rgb(), QColor(40, 90, 250).rgb());
    }

    void zoomUsesTheRoundingRule()
    {
        ViewFixture f("OV68M", kBoard);
        f.view.setScale(1.0625f, true);
        // kBoard's key 31 is 7 px wide; 7 times 1.0625 is 7.4375, and the rounding rule makes it 8
        // where plain rounding would give 7.
        QCOMPARE(f.cap(31)->width(), 8);
    }

    void rectangleSelection_data()
    {
        QTest::addColumn<QRect>("corners"); // x1, y1 from topLeft, x2, y2 from bottomRight, in picture pixels
        QTest::addColumn<QList<int>>("selected");
        // A key is selected when its top-left corner lies in the rectangle. Keys are listed in
        // layout order, so a rectangle over the first row gives 41 then 58.
        QTest::newRow("top-left to bottom-right") << QRect(QPoint(-2, -2), QPoint(55, 5)) << QList<int>{41, 58};
        // A QRect built from reversed corners has left greater than right, so this row passes the
        // corners swapped and checks that the view orders them itself.
        QTest::newRow("bottom-right to top-left") << QRect(QPoint(55, 5), QPoint(-2, -2)) << QList<int>{41, 58};
        QTest::newRow("a sliver with the corner selects") << QRect(QPoint(45, -5), QPoint(52, 2)) << QList<int>{58};
        // Covers most of key 41 but not its corner at (0, 0), and key 58's corner at (50, 0) lies
        // outside too.
        QTest::newRow("most of a key without its corner does not")
            << QRect(QPoint(2, 2), QPoint(45, 45)) << QList<int>{};
        QTest::newRow("empty slots are never selected")
            << QRect(QPoint(-20, -20), QPoint(100, 100)) << QList<int>{41, 58, 30, 31};
    }
    void rectangleSelection()
    {
        QFETCH(QRect, corners);
        QFETCH(QList<int>, selected);
        ViewFixture f("OV68M", kBoard);
        QSignalSpy changed(&f.view, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);
        // Corners are picture pixels at zoom 1, converted to view coordinates as the overlay would
        // send them.
        const QPoint a = f.at(corners.left(), corners.top());
        const QPoint b = f.at(corners.right(), corners.bottom());
        f.view.selectKeysInRect(a.x(), a.y(), b.x(), b.y());
        QList<int> got;
        for (keyboardButCustom* cap : f.view.selectedKeys()) {
            got << cap->keyCode();
            QVERIFY(cap->isSelected());
        }
        QCOMPARE(got, selected);
        QCOMPARE(changed.count(), 1);
        // A rectangle selection sends one signal, whose first argument is 0 and second is -1,
        // unlike a single-key toggle, which sends 1 and then plus or minus 1.
        QCOMPARE(changed.first().at(0).toInt(), 0);
        QCOMPARE(changed.first().at(1).toInt(), -1);

        // A zero-size rectangle selects nothing, and since the new result replaces the old
        // selection, every key is released.
        f.view.selectKeysInRect(0, 0, 0, 0);
        QVERIFY(f.view.selectedKeys().isEmpty());
        QVERIFY(!f.cap(41)->isSelected());
    }

    void hoverAndPressToggle()
    {
        ViewFixture f("OV68M", kBoard);
        QSignalSpy onKey(&f.view, &hidDeviceJoinFrame::sigDragAreaMoveOneKey);
        QSignalSpy changed(&f.view, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);

        f.view.setMousePressed(true);
        f.view.setMousePressed(false);
        // No key has been hovered yet, so a press toggles nothing and sends no signal.
        QCOMPARE(changed.count(), 0); // no hovered key, nothing to toggle

        // The key under the pointer is marked: how the two keys look without.
        const QColor escUnmarked = CapPicture::middle(*f.cap(41));
        const QColor f1Unmarked = CapPicture::middle(*f.cap(58));
        const QPoint esc = f.at(20, 20);
        // (20, 20) is the centre of the 40 by 40 key 41.
        f.view.onMouseMovePoint(esc.x(), esc.y(), 4);
        QCOMPARE(f.clickedCell(), f.cellOf(41));
        QVERIFY(CapPicture::middle(*f.cap(41)) != escUnmarked);
        // The signal reports true while the pointer is over a key.
        QCOMPARE(onKey.last().at(0).toBool(), true);

        const QPoint f1 = f.at(70, 20);
        f.view.onMouseMovePoint(f1.x(), f1.y(), 4);
        QCOMPARE(f.clickedCell(), f.cellOf(58));
        // Moving to another key takes the mark off the key left behind.
        QCOMPARE(CapPicture::middle(*f.cap(41)), escUnmarked);
        QCOMPARE(onKey.last().at(0).toBool(), true);

        changed.clear();
        f.view.setMousePressed(true);
        // The toggle is sent on press, not on release.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last(), (QList<QVariant>{1, 1, 0, 1}));
        // While the press is held, moves are ignored.
        const int reports = onKey.count();
        f.view.onMouseMovePoint(esc.x(), esc.y(), 4);
        // Moves during a held press are dropped, so the hovered key stays the one under the press.
        QCOMPARE(onKey.count(), reports);
        f.view.setMousePressed(false);

        // F1 stayed the key under the pointer: the next click takes it off again.
        f.view.setMousePressed(true);
        // A second press on the same key sends -1 in place of 1, which releases the key.
        QCOMPARE(changed.last(), (QList<QVariant>{1, -1, 0, 1}));
        f.view.setMousePressed(false);
        QVERIFY(f.view.selectedKeys().isEmpty());

        // x 45 lies between key 41 (0 to 40) and key 58 (50 to 90).
        const QPoint gap = f.at(45, 20); // between the two caps
        f.view.onMouseMovePoint(gap.x(), gap.y(), 4);
        QCOMPARE(onKey.last().at(0).toBool(), false);
        QCOMPARE(f.clickedCell(), QPoint(-1, -1));
        QCOMPARE(CapPicture::middle(*f.cap(58)), f1Unmarked);
    }

    void rowStartingWithAnEmptySlotStillHovers()
    {
        ViewFixture f("OV68M", kBoard);
        // (40, 70) lies inside key 30 (x 20 to 60, y 50 to 90), in the row that opens with an
        // empty slot.
        const QPoint one = f.at(40, 70);
        f.view.onMouseMovePoint(one.x(), one.y(), 1);
        QCOMPARE(f.clickedCell(), f.cellOf(30));
        f.view.setMousePressed(true);
        f.view.setMousePressed(false);
        QCOMPARE(f.view.selectedKeys(), (QList<keyboardButCustom*>{f.cap(30)}));
    }

    void realLayoutHoverFindsEveryKey()
    {
        ViewFixture f("OV84");
        int found = 0;
        for (const keyPositionInfo& place : f.keyFrame()->keyPositionList()) {
            if (place.code == 0)
                continue;
            // Probes a point 8 px in from each key's top-right corner and skips entries with code
            // 0. Every probed key must be found by hover, 85 in all.
            const QPoint centre = f.at(place.posX + place.width - 8, place.posY + 8);
            f.view.onMouseMovePoint(centre.x(), centre.y(), 1);
            QCOMPARE(f.clickedCell(), f.cellOf(place.code));
            ++found;
        }
        QCOMPARE(found, 85);
    }

    void colourModeDropsTheSelection()
    {
        ViewFixture f("OV68M", kBoard);
        const QPoint a = f.at(-5, -5);
        const QPoint b = f.at(100, 100);
        // (-5, -5) to (100, 100) covers the corners of all four kBoard keys.
        f.view.selectKeysInRect(a.x(), a.y(), b.x(), b.y());
        QCOMPARE(f.view.selectedKeys().size(), 4);
        f.view.exitColorShowMode();
        // Leaving colour mode when not in it keeps the selection.
        QCOMPARE(f.view.selectedKeys().size(), 4);
        // Lit, so that the colour view shows on it.
        const QColor light(40, 90, 250);
        f.cap(41)->setLightColorEnabled(true);
        f.cap(41)->setLightColor(light);
        // The light does not show until colour mode is on.
        QVERIFY(CapPicture::middle(*f.cap(41)) != light);
        f.view.setColorShowMode(true);
        // Entering colour mode clears the selection.
        QVERIFY(f.view.selectedKeys().isEmpty());
        QCOMPARE(CapPicture::middle(*f.cap(41)), light);
        QVERIFY(!f.cap(41)->isSelected());
        f.view.exitColorShowMode();
        // Leaving colour mode hides the light again.
        QVERIFY(CapPicture::middle(*f.cap(41)) != light);
    }

    // The lighting shows the keys' light and its own selection only: the
    // key chosen on the key page, Esc, looks as Tab does once the picture
    // shows the light, with no light on either (a key-press effect before a
    // key is pressed) and with the same light on both.
    void lightingShowsNoKeyOfTheKeyPage_data()
    {
        QTest::addColumn<QColor>("light");
        // Rows with a fully transparent light and with a part-transparent light.
        QTest::newRow("unlit") << QColor(0, 0, 0, 0);
        QTest::newRow("lit") << QColor(40, 90, 250, 180);
    }
    void lightingShowsNoKeyOfTheKeyPage()
    {
        QFETCH(QColor, light);
        for (const char* model : {"OV68M", "OV68"}) {
            ViewFixture f(model);
            keyboardButCustom* esc = f.cap(41);
            keyboardButCustom* tab = f.cap(43);
            QVERIFY(esc && tab);
            QCOMPARE(esc->height(), tab->height());
            // Clicking a cap picks it on the key page, which must change how it looks before the
            // lighting view is entered.
            esc->click();
            QVERIFY(esc->grab().toImage() != tab->grab().toImage().copy(QRect(QPoint(0, 0), esc->size())));
            f.view.setColorShowMode(true);
            // Key selection is turned off so only the light decides what each cap shows.
            f.keyFrame()->setKeysSelectEnabled(false);
            for (keyboardButCustom* cap : {esc, tab}) {
                cap->setLightColorEnabled(true);
                cap->setLightColor(light);
            }
            // Below the legends, the same place of each cap.
            const QImage escShown = esc->grab().toImage();
            const QImage tabShown = tab->grab().toImage();
            // Sampled 8 px from the right edge of the narrower cap and 9 px above the bottom, so
            // the point lies on both caps.
            const QPoint inCap(std::min(esc->width(), tab->width()) - 8, esc->height() - 9);
            const QColor escColour = escShown.pixelColor(inCap);
            const QColor tabColour = tabShown.pixelColor(inCap);
            // Each colour channel may differ by at most 2 between the two caps.
            QVERIFY2(qAbs(escColour.red() - tabColour.red()) <= 2 && qAbs(escColour.green() - tabColour.green()) <= 2
                         && qAbs(escColour.blue() - tabColour.blue()) <= 2,
                     qPrintable(QStringLiteral("%1: Esc %2, Tab %3").arg(model, escColour.name(), tabColour.name())));
        }
    }

    // A press on a selected key lets it go, and the key shows it at once
    // with the pointer still on it: a selected key carries a mark the key
    // under the pointer does not.
    void pressOnASelectedKeyLetsItGo()
    {
        ViewFixture f("OV68M");
        f.view.setColorShowMode(true);
        keyboardButCustom* u = f.cap(24);
        QVERIFY(u);
        const keyPositionInfo place = f.place(24);
        const QPoint onU = f.at(place.posX + place.width / 2, place.posY + place.height / 2);
        // 3 px in from the cap's top-right corner, where the selected mark shows.
        const QPoint corner(u->width() - 3, 3);
        const QColor unmarked = u->grab().toImage().pixelColor(corner);
        QSignalSpy changed(&f.view, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);
        f.view.onMouseMovePoint(onU.x(), onU.y(), 2);
        // The look of a hovered but unselected cap, used as the reference for the second round.
        const QImage hovered = u->grab().toImage();
        for (int round = 0; round < 2; ++round) {
            f.view.setMousePressed(true);
            f.view.setMousePressed(false);
            // The pointer is moved again in place, so the key stays hovered while the result is
            // checked.
            f.view.onMouseMovePoint(onU.x(), onU.y(), 2);
            QCOMPARE(f.view.selectedKeys().contains(u), round == 0);
            QCOMPARE(u->isSelected(), round == 0);
            const QImage shown = u->grab().toImage();
            if (round == 0) {
                // Selected, the cap differs both from its hovered look and at the corner mark.
                QVERIFY(shown != hovered);
                QVERIFY(shown.pixelColor(corner) != unmarked);
            } else {
                // Released, the cap looks exactly as it did when only hovered.
                QCOMPARE(shown, hovered);
            }
        }
        QCOMPARE(changed.size(), 2);
        // Signal argument 1 is plus 1 when the key is taken and -1 when it is let go.
        QCOMPARE(changed.at(0).at(1).toInt(), 1);
        QCOMPARE(changed.at(1).at(1).toInt(), -1);
    }

    // The overlay and the view wired as the device page wires them on the
    // trigger page: a drag selects a rectangle, a press over a key toggles it.
    void overlayDrivesTheView()
    {
        QWidget holder;
        holder.resize(1104, 477);
        auto* stack = new QStackedLayout(&holder);
        // StackAll keeps both widgets shown; the overlay is raised so that it receives the mouse.
        stack->setStackingMode(QStackedLayout::StackAll);
        auto* view = new hidDeviceJoinFrame(&holder);
        auto* overlay = new dragShowArea(&holder);
        stack->addWidget(view);
        stack->addWidget(overlay);
        view->loadKeyboard(recordFor("OV82M"));
        overlay->raise();
        overlay->setDragEnabled(true);
        connect(overlay, &dragShowArea::sigDragArea, view, &hidDeviceJoinFrame::selectKeysInRect);
        connect(overlay, &dragShowArea::sigDragShowAreaMouseMovePoint, view,
                [view](int x, int y) { view->onMouseMovePoint(x, y, 4); });
        connect(overlay, &dragShowArea::sigDragAreaMousePressOrRelease, view, &hidDeviceJoinFrame::setMousePressed);
        connect(view, &hidDeviceJoinFrame::sigDragAreaMoveOneKey, overlay, &dragShowArea::setOneKeyMode);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));

        // Mapping (10, 10) includes the margin, so origin plus a key's posX and posY lands on that
        // key's picture pixel.
        const QPoint origin = view->findChild<QWidget*>(QStringLiteral("frame_hidSpace"))->mapTo(&holder, QPoint(10, 10));
        auto placeOf = [view](int usage) {
            for (const keyPositionInfo& p : view->findChild<keySelectFrame*>()->keyPositionList())
                if (p.code == usage)
                    return p;
            return keyPositionInfo();
        };
        // Builds a mouse event at a point in the overlay, with the matching global position, and
        // delivers it directly.
        auto send = [overlay](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, at, overlay->mapToGlobal(at), button, held, Qt::NoModifier);
            QApplication::sendEvent(overlay, &event);
        };

        // Drag from just above-left of Q to just below-right of E's corner:
        // the corners of Q, W and E lie inside.
        const keyPositionInfo q = placeOf(20);
        const keyPositionInfo e = placeOf(8);
        const QPoint from = origin + QPoint(q.posX - 3, q.posY - 3);
        const QPoint to = origin + QPoint(e.posX + 3, e.posY + 3);
        // Off the keys the overlay drags bands: the press starts one.
        send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        QList<int> selected;
        for (keyboardButCustom* cap : view->selectedKeys())
            selected << cap->keyCode();
        // Layout order of the three caps, not drag order.
        QCOMPARE(selected, (QList<int>{20, 26, 8}));

        // Over a key the overlay switches to one-key mode and a click toggles
        // it (a band that small would hold no corner of it).
        const QPoint onA = origin + QPoint(placeOf(4).posX + 12, placeOf(4).posY + 12);
        send(QEvent::MouseMove, onA, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, onA, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, onA, Qt::LeftButton, Qt::NoButton);
        // The click adds A to the three caps already selected and appends it last.
        QCOMPARE(view->selectedKeys().size(), 4);
        QCOMPARE(view->selectedKeys().last()->keyCode(), 4);

        // Leaving the picture leaves no key looking as under the pointer.
        keyboardButCustom* s = view->findChild<keySelectFrame*>()->keyButtonMap().value(22);
        const QColor restingOutline = CapPicture::outline(*s);
        const QPoint onS = origin + QPoint(placeOf(22).posX + 12, placeOf(22).posY + 12);
        send(QEvent::MouseMove, onS, Qt::NoButton, Qt::NoButton);
        // Hovering S changes its outline.
        QVERIFY(CapPicture::outline(*s) != restingOutline);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(overlay, &leave);
        // A Leave event on the overlay must restore the resting outline.
        QCOMPARE(CapPicture::outline(*s), restingOutline);

        // Back onto the picture with a press and no move before it: the key
        // under the press toggles all the same, and a second press lets it go.
        for (bool selected : {true, false}) {
            // No move comes first, so the press alone must find the key under it.
            send(QEvent::MouseButtonPress, onS, Qt::LeftButton, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, onS, Qt::LeftButton, Qt::NoButton);
            QCOMPARE(view->selectedKeys().contains(s), selected);
            // Leaves after each round so that the next press again arrives with nothing hovered.
            QApplication::sendEvent(overlay, &leave);
        }

        // A right click clears.
        send(QEvent::MouseButtonPress, onA, Qt::RightButton, Qt::RightButton);
        // A right press clears the whole selection, with no release needed.
        QVERIFY(view->selectedKeys().isEmpty());
    }

    void deletingTheViewLeavesNoDanglingCaps()
    {
        auto view = std::make_unique<hidDeviceJoinFrame>();
        view->loadKeyboard(recordFor("OV82M"));
        // While the view exists, the singleton lists 132 caps for this model.
        QCOMPARE(DDataManager::getInstance()->keyButtonList().size(), 132);
        view.reset();
        // Destroying the view empties the singleton's list, its map and its key frame pointer, so
        // no cap pointer is left behind.
        QVERIFY(DDataManager::getInstance()->keyButtonList().isEmpty());
        QVERIFY(DDataManager::getInstance()->keyButtonMap().isEmpty());
        QVERIFY(!DDataManager::getInstance()->keySelectFrame());
    }
};

ORVANE_TEST_MAIN(tst_hidDeviceJoinFrame)
#include "tst_hidDeviceJoinFrame.moc"
