/*
 * Checks the keyboard picture widget, keySelectFrame, built either from every catalogue model or
 * from a small hand-written JSON description. The tests cover the caps, the side light segments
 * and what the frame registers in the DDataManager singleton. They also cover clicks, hover tips,
 * display modes, cleanup and reloading. The key() and led() helpers build the small board once, as
 * a static. The singleton keeps calibration mode and the current key between slots, so init resets
 * them before each slot. A frame must be parsed or loaded before its caps are queried, and shown
 * and exposed before mouse or hover events reach them.
 */
#include "support/CapPicture.h"
#include "support/CentredOnScreen.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "sdk/include/orvanesdk_records.h"
#include "sdk/include/orvanesdk_xml.h"
#include "sdk/models/ModelCatalogue.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/DCustomEventTipExplain.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <QRegion>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The bubble over a hovered cap: the shown window that holds the key tip.
QWidget* shownKeyTip()
{
    // Looks at the top-level windows rather than at any reference held by the cap, so the tip is
    // found wherever it was created, and the first visible one that holds a DCustomEventTipExplain
    // counts.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->findChild<DCustomEventTipExplain*>())
            return window;
    }
    // A null result means no tip is on screen; the tests use it to prove that a tip went away.
    return nullptr;
}

// Where a cap's outline leaves out its lower left corner: the first column
// it covers in its bottom row, and the first row it leaves out at its left.
QPoint notchCorner(const QRegion& outline, int height)
{
    // Walks the bottom row (y = height - 1) from the left to the first covered pixel, stopping at
    // the bounding right edge if none is covered. For example, an outline that starts at x = 7 in
    // its bottom row gives column 7.
    int column = 0;
    while (column < outline.boundingRect().right() && !outline.contains(QPoint(column, height - 1)))
        ++column;
    int row = 0;
    // Walks down column 0 while it is covered; the result is the first uncovered row, or height
    // when the whole left edge is covered.
    while (row < height && outline.contains(QPoint(0, row)))
        ++row;
    return QPoint(column, row);
}

// The record is value-initialised, so copying at most size - 1 bytes leaves the last byte zero and
// a code that is too long is cut but still terminated.
hidInfoStu recordFor(const char* model)
{
    hidInfoStu info{};
    std::strncpy(info.model, model, sizeof(info.model) - 1);
    return info;
}

// Dec becomes the cap's keyCode, so it is the usage that the tests look caps up by; Height is
// always 30. The label is spliced in raw, so a quote in it must come escaped, as the quote key's
// label does.
QByteArray key(int x, int y, int dec, const char* label, int w = 30)
{
    return QByteArray("{\"PosX\":") + QByteArray::number(x) + ",\"PosY\":" + QByteArray::number(y)
           + ",\"Width\":" + QByteArray::number(w) + ",\"Height\":30,\"Dec\":" + QByteArray::number(dec)
           + ",\"qtDec\":0,\"Character\":\"" + label + "\"}";
}

// A segment sits at x = -10 and y = index * 20, and is 10 by 18. For example, index 3 gives y 60,
// which the frame's 10-pixel offset turns into the geometry (0, 70, 10, 18) checked later.
QByteArray led(int index, int valid, int side)
{
    return QByteArray("{\"PosX\":-10,\"PosY\":") + QByteArray::number(index * 20)
           + ",\"Width\":10,\"Height\":18,\"Index\":" + QByteArray::number(index)
           + ",\"validStatus\":" + QByteArray::number(valid) + ",\"SidePosition\":" + QByteArray::number(side) + "}";
}

// A small board: Esc, A, Fn, the quote key and a non-remappable candidate.
const QByteArray kSmallBoard = "{\"Keyboard\":{\"sideLightHave\":1,\"specialEnterKey\":0,\"hidDeviceType\":3},"
                               "\"EveryKeyInfo_Row00\":["
                               + led(1, 1, 1) + "," + led(2, 0, 0) + "," + led(3, 1, 1)
                               + "],"
                                 "\"EveryKeyInfo_Row01\":["
                               + key(0, 0, 41, "Esc") + "," + key(40, 0, 4, "A") + "," + key(80, 0, -10, "Fn") + ","
                               + key(120, 0, 52, "\\\"")
                               + "],"
                                 "\"EveryKeyInfo_Row03\":["
                               + key(0, 80, 0, "-") + "," + key(40, 80, 5, "B") + "]}";

} // namespace

// Each slot builds its own frame on the stack; the frame registers itself and its caps with the
// shared DDataManager, which later slots read again.
class tst_keySelectFrame : public QObject
{
    Q_OBJECT

private slots:
    // Without this reset, a slot that turns calibration on or makes a key current would change
    // what the next slot's clicks and tips produce.
    void init()
    {
        DDataManager* data = DDataManager::getInstance();
        data->setCalibrating(false);
        data->clearCurrentKey();
    }

    // One data row per catalogue model, named by its code, so a failure names the model.
    void buildsEveryModelOfTheCatalogue_data()
    {
        QTest::addColumn<QString>("code");
        for (const ModelInfo& model : ModelCatalogue::instance().models())
            QTest::newRow(qPrintable(model.code)) << model.code;
    }
    void buildsEveryModelOfTheCatalogue()
    {
        QFETCH(QString, code);
        // The code comes from the catalogue itself, so the lookup is expected to succeed; the
        // model then gives the device type, the side light count and the notch depth.
        const ModelInfo* model = ModelCatalogue::instance().find(code);
        keySelectFrame frame;
        QSignalSpy loaded(&frame, &keySelectFrame::sigKeyboardAlreadyLoad);
        // The frame finds its description through the model code in the record, and on success it
        // emits the load signal exactly once.
        frame.loadKeyboard(recordFor(qPrintable(code)));
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(frame.modelName(), code);

        const QList<keyboardButCustom*> caps = frame.keyButtonList();
        // Every catalogue layout comes out as a full 6 by 22 grid of 132 caps in row-major order,
        // empty slots included, so the cap at row r and column c sits at index r * 22 + c.
        QCOMPARE(caps.size(), 132);
        QCOMPARE(frame.keyPositionList().size(), 132);
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 22; ++c) {
                keyboardButCustom* cap = caps.at(r * 22 + c);
                QCOMPARE(cap->getRowIndex(), r);
                QCOMPARE(cap->getColumnIndex(), c);
                const keyPositionInfo& place = frame.keyPositionList().at(r * 22 + c);
                QCOMPARE(cap->keyCode(), place.code);
                // Slots with code 0 are placeholders, so their geometry and their place in the
                // usage map are not checked.
                if (place.code != 0) {
                    // Every real cap is placed 10 pixels right of and below its described
                    // position.
                    QCOMPARE(cap->geometry(), QRect(place.posX + 10, place.posY + 10, place.width, place.height));
                    QCOMPARE(frame.keyButtonMap().value(place.code), cap);
                }
            }
        }
        QCOMPARE(frame.hidDeviceType(), model->layoutDeviceType);
        QCOMPARE(frame.hasSideLight(), model->hasSideLight());
        QCOMPARE(frame.sideLightButtons().size(), model->sideLightCount);

        // The frame hands its frame pointer, caps, map and header values to the singleton, and
        // other parts of the program read them from there.
        DDataManager* data = DDataManager::getInstance();
        QCOMPARE(data->keySelectFrame(), &frame);
        QCOMPARE(data->keyButtonList(), caps);
        QCOMPARE(data->keyButtonMap(), frame.keyButtonMap());
        QCOMPARE(data->hidDeviceType(), model->layoutDeviceType);
        QCOMPARE(data->hasSpecialEnterKey(), frame.hasSpecialEnterKey());

        // Usage 40 is Enter in the HID usage tables; every model is expected to have it.
        keyboardButCustom* enter = frame.keyButtonMap().value(40);
        QVERIFY(enter);
        // Drawn with a marking, only the notched enter cap cuts its outline
        // out of the picture.
        enter->setHoverStatus(true);
        // Grabbing paints the cap while it is marked as hovered; the mask is read after that
        // paint.
        enter->grab();
        QCOMPARE(!enter->mask().isEmpty(), frame.hasSpecialEnterKey());
        if (frame.hasSpecialEnterKey()) {
            // Its outline keeps a 3-pixel border inside the notch.
            const QPoint notch(10, model->deepEnterNotch ? 35 : 30);
            // For example, a shallow notch at (10, 30) expects the corner at (7, 33), three pixels
            // inside the notch on both sides.
            QCOMPARE(notchCorner(enter->mask(), enter->height()), notch + QPoint(-3, 3));
        }
    }

    // Rows the description leaves out get no caps, and a row ends where its
    // array ends: the small board has four caps in row 1 and two in row 3.
    void capsOnlyForTheEntriesOfTheDescription()
    {
        keySelectFrame frame;
        // Row01 becomes row 0 and Row03 becomes row 2, so a row's index is its number in the
        // description minus one; Row00 holds only side lights and yields no caps.
        frame.parseKeyboardInfo(kSmallBoard.constData());
        const QList<keyboardButCustom*> caps = frame.keyButtonList();
        QCOMPARE(caps.size(), 6);
        QCOMPARE(frame.keyPositionList().size(), 6);
        // Counting the children as well makes sure that no caps exist beyond those in the list.
        QCOMPARE(frame.findChildren<keyboardButCustom*>().size(), 6);
        const QVector<QPair<int, int>> places{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {2, 0}, {2, 1}};
        // Usages are kept as written, including -10 for Fn and 0 for the candidate that cannot be
        // remapped.
        const QVector<int> usages{41, 4, -10, 52, 0, 5};
        for (int i = 0; i < caps.size(); ++i) {
            QCOMPARE(caps.at(i)->getRowIndex(), places.at(i).first);
            QCOMPARE(caps.at(i)->getColumnIndex(), places.at(i).second);
            QCOMPARE(caps.at(i)->keyCode(), usages.at(i));
        }
        QCOMPARE(DDataManager::getInstance()->keyButtonList(), caps);
    }

    void missingDescriptionBuildsNothing()
    {
        keySelectFrame frame;
        // 77 is set beforehand so that the check below proves a failed load leaves the device type
        // alone.
        DDataManager::getInstance()->setHidDeviceType(77);
        QSignalSpy loaded(&frame, &keySelectFrame::sigKeyboardAlreadyLoad);
        frame.loadKeyboard(recordFor("NO_SUCH_MODEL"));
        QCOMPARE(loaded.count(), 0);
        QVERIFY(frame.keyButtonList().isEmpty());
        QCOMPARE(DDataManager::getInstance()->hidDeviceType(), 77);
        // Malformed JSON neither emits the load signal nor creates any cap.
        frame.parseKeyboardInfo("{ not json");
        QCOMPARE(loaded.count(), 0);
        QVERIFY(frame.findChildren<keyboardButCustom*>().isEmpty());
    }

    void sideLightsFollowTheHeader()
    {
        keySelectFrame frame;
        QByteArray withoutFlag = kSmallBoard;
        // Only the header flag changes; the three LED entries stay in the description.
        withoutFlag.replace("\"sideLightHave\":1", "\"sideLightHave\":0");
        frame.parseKeyboardInfo(withoutFlag.constData());
        QVERIFY(!frame.hasSideLight());
        QVERIFY(frame.sideLightButtons().isEmpty());
        // Asking for side lights on a board whose header says it has none creates no segment
        // widgets at all.
        frame.setSideLightVisible(true);
        QVERIFY(frame.findChildren<sideLightButtonCustom*>().isEmpty());

        keySelectFrame lit;
        lit.parseKeyboardInfo(kSmallBoard.constData());
        QVERIFY(lit.hasSideLight());
        QCOMPARE(lit.sideLightButtons().size(), 3);
        // Segments are keyed by their Index field.
        QCOMPARE(lit.sideLightButtonMap().value(3)->geometry(), QRect(0, 70, 10, 18));
        // Segments start hidden; only setSideLightVisible shows them.
        for (sideLightButtonCustom* segment : lit.sideLightButtons())
            QVERIFY(segment->isHidden());
        lit.setSideLightVisible(true);
        QVERIFY(!lit.sideLightButtonMap().value(1)->isHidden());
        // Segment 2, whose validStatus and SidePosition are both 0, stays hidden while the other
        // two show.
        QVERIFY(lit.sideLightButtonMap().value(2)->isHidden());
        QVERIFY(!lit.sideLightButtonMap().value(3)->isHidden());
        lit.setSideLightVisible(false);
        QVERIFY(lit.sideLightButtonMap().value(1)->isHidden());
    }

    // Each row gives the calibration mode, the usage clicked, whether it may be remapped, whether
    // the click makes it current, and the character expected in the selection signal.
    void clicks_data()
    {
        QTest::addColumn<bool>("calibrating");
        QTest::addColumn<int>("usage");
        QTest::addColumn<bool>("remappable");
        QTest::addColumn<bool>("becomesCurrent");
        QTest::addColumn<QString>("label");
        QTest::newRow("plain key") << false << 4 << true << true << QStringLiteral("A");
        // The quote key is reported with the label "' \"" rather than the character in its
        // description.
        QTest::newRow("quote key gets its label") << false << 52 << true << true << QStringLiteral("' \"");
        QTest::newRow("Fn is ignored") << false << -10 << true << false << QString();
        QTest::newRow("non-remappable is ignored") << false << 4 << false << false << QString();
        // In calibration mode, keys that a normal click ignores are taken too.
        QTest::newRow("calibration takes Fn") << true << -10 << true << true << QString();
        QTest::newRow("calibration takes non-remappable") << true << 5 << false << true << QString();
    }
    void clicks()
    {
        QFETCH(bool, calibrating);
        QFETCH(int, usage);
        QFETCH(bool, remappable);
        QFETCH(bool, becomesCurrent);
        QFETCH(QString, label);

        DDataManager* data = DDataManager::getInstance();
        keySelectFrame frame;
        frame.parseKeyboardInfo(kSmallBoard.constData());
        frame.resize(300, 200);
        frame.show();
        // Mouse clicks reach the caps only once the frame is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&frame));

        // The current key wears its own marking: how Esc looks without it
        // and with it.
        keyboardButCustom* esc = frame.keyButtonMap().value(41);
        const QColor notCurrent = CapPicture::middle(*esc);
        // Esc is made current first, so later steps can see whether the current marking moves or
        // stays.
        QTest::mouseClick(esc, Qt::LeftButton);
        const QColor current = CapPicture::middle(*esc);
        QVERIFY(current != notCurrent);

        QSignalSpy selected(data, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
        QSignalSpy calibration(data, &DDataManager::sigTheMagneticKeyboardCalibrationPoint);
        // Calibration is switched on only after Esc is already current through a normal click.
        data->setCalibrating(calibrating);
        keyboardButCustom* cap = frame.keyButtonMap().value(usage);
        QVERIFY(cap);
        // Overrides remapping for just this cap.
        cap->setRemapEnabled(remappable);
        const QColor before = CapPicture::middle(*cap);
        QTest::mouseClick(cap, Qt::LeftButton);

        // An ignored click leaves Esc marked and the clicked cap unchanged, and emits neither
        // signal.
        if (!becomesCurrent) {
            QCOMPARE(CapPicture::middle(*esc), current);
            QCOMPARE(CapPicture::middle(*cap), before);
            QCOMPARE(selected.count(), 0);
            QCOMPARE(calibration.count(), 0);
            return;
        }
        // The marking moves from Esc to the clicked cap.
        QCOMPARE(CapPicture::middle(*cap), current);
        QCOMPARE(CapPicture::middle(*esc), notCurrent);
        if (calibrating) {
            QCOMPARE(selected.count(), 0);
            QCOMPARE(calibration.count(), 1);
            // Calibration reports the cap's row and column, not its usage.
            QCOMPARE(calibration.first().at(0).toInt(), cap->getRowIndex());
            QCOMPARE(calibration.first().at(1).toInt(), cap->getColumnIndex());
        } else {
            QCOMPARE(selected.count(), 1);
            QCOMPARE(selected.first().at(0).toInt(), usage);
            QCOMPARE(selected.first().at(1).toString(), label);
            // The singleton also records the newly chosen usage.
            QCOMPARE(data->currentKeyCode(), usage);
        }
        // The current key again: nothing repeats.
        QTest::mouseClick(cap, Qt::LeftButton);
        // The counts stay where the first click left them.
        QCOMPARE(selected.count(), calibrating ? 0 : 1);
        QCOMPARE(calibration.count(), calibrating ? 1 : 0);
    }

    // The third text is either the key's current function or "Cannot remapped" for a key that
    // cannot be remapped.
    void hoverTip_data()
    {
        QTest::addColumn<int>("usage");
        QTest::addColumn<bool>("remappable");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("plain key shows its name")
            << 4 << true << QStringList{QStringLiteral("A"), QStringLiteral("Default"), QStringLiteral("A")};
        QTest::newRow("Fn cannot be remapped")
            << -10 << true
            << QStringList{QStringLiteral("Fn"), QStringLiteral("Default"), QStringLiteral("Cannot remapped")};
        QTest::newRow("locked key cannot be remapped")
            << 41 << false
            << QStringList{QStringLiteral("Esc"), QStringLiteral("Default"), QStringLiteral("Cannot remapped")};
    }
    void hoverTip()
    {
        QFETCH(int, usage);
        QFETCH(bool, remappable);
        QFETCH(QStringList, texts);
        keySelectFrame frame;
        frame.parseKeyboardInfo(kSmallBoard.constData());
        frame.resize(300, 200);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        keyboardButCustom* cap = frame.keyButtonMap().value(usage);
        cap->setRemapEnabled(remappable);
        // The cap is centred on the screen so the bubble has room and its position follows the
        // formula below.
        centreOnScreen(cap);

        // A synthesised Enter event shows the tip without moving the real pointer.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(cap, &enter);
        QPointer<QWidget> popup = shownKeyTip();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->width(), 260);
        const QPoint anchor = cap->mapToGlobal(QPoint(cap->width() / 2, cap->height()));
        // The bubble is centred over the cap's bottom middle, with its bottom edge on the cap's
        // top. For example, a 30-pixel cap with its anchor at y = 500 and a 100-pixel bubble gives
        // a bubble top of 370 and a bottom of 470, the cap's top.
        QCOMPARE(popup->pos(), anchor - QPoint(130, cap->height() + popup->height()));
        QStringList shown;
        for (QLabel* label : popup->findChildren<QLabel*>()) {
            shown << label->text();
            // Every line lies whole in the bubble's body, above the band of
            // its shadow and arrow.
            const QRect at(label->mapTo(popup, QPoint(0, 0)), label->size());
            // 15 pixels at the top and at the bottom are left to the shadow and arrow band.
            QVERIFY2(at.top() >= 15 && at.bottom() < popup->height() - 15,
                     qPrintable(QStringLiteral("%1 at %2..%3 of %4")
                                    .arg(label->objectName())
                                    .arg(at.top())
                                    .arg(at.bottom())
                                    .arg(popup->height())));
        }
        // The labels come in child order: key name, category, function.
        QCOMPARE(shown, texts);

        // Entering another cap without leaving replaces the tip.
        QApplication::sendEvent(frame.keyButtonMap().value(5), &enter);
        QVERIFY(shownKeyTip());
        const QWidgetList windows = QApplication::topLevelWidgets();
        // Only one ArrowWidget is visible after the second Enter, so the first bubble was replaced
        // rather than stacked.
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [](QWidget* w) { return w->isVisible() && w->inherits("ArrowWidget"); }),
                 1);
        QEvent leave(QEvent::Leave);
        // A QPointer becomes null when its widget is deleted, which is what the check after Leave
        // relies on.
        QPointer<QWidget> last = shownKeyTip();
        QVERIFY(last);
        QApplication::sendEvent(frame.keyButtonMap().value(5), &leave);
        // Leaving the cap takes the bubble and its tip away, not only out of sight.
        QVERIFY(!shownKeyTip());
        QVERIFY(last.isNull());
    }

    // The window changes while the pointer rests on a cap. Qt enters no
    // cap again that it knew under the pointer before, so the tip comes
    // back by itself over the cap still under the pointer, at its new
    // place; a cap the change took away from the pointer shows none.
    void hoverTipAfterTheWindowChanges_data()
    {
        QTest::addColumn<QSize>("grow");
        QTest::addColumn<QPoint>("shift");
        QTest::addColumn<bool>("underPointer");
        QTest::newRow("resized, cap under the pointer") << QSize(140, 90) << QPoint() << true;
        QTest::newRow("moved, cap under the pointer") << QSize() << QPoint(60, 0) << true;
        QTest::newRow("moved, cap away from the pointer") << QSize() << QPoint(60, 0) << false;
    }
    void hoverTipAfterTheWindowChanges()
    {
        QFETCH(QSize, grow);
        QFETCH(QPoint, shift);
        QFETCH(bool, underPointer);
        keySelectFrame frame;
        frame.parseKeyboardInfo(kSmallBoard.constData());
        frame.resize(300, 200);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        keyboardButCustom* cap = frame.keyButtonMap().value(4);
        centreOnScreen(cap);
        // Mapped again at each call, because the cap's global place changes with the window.
        const auto centre = [cap] { return cap->mapToGlobal(cap->rect().center()); };
        // The pointer comes to rest on the cap.
        QCursor::setPos(centre() + QPoint(0, -2));
        QCursor::setPos(centre());
        QTRY_VERIFY(shownKeyTip());
        QPointer<QWidget> before = shownKeyTip();

        // An invalid size in the data row selects the move case.
        if (grow.isValid())
            frame.resize(frame.size() + grow);
        else
            frame.move(frame.pos() + shift);
        // The pointer, resting, is on the cap where it is now, or still
        // where the cap was; Qt does not enter the cap again either way.
        if (underPointer)
            QCursor::setPos(centre());
        // Checks the setup itself: the pointer is over the cap exactly when the data row says so.
        QVERIFY(cap->rect().contains(cap->mapFromGlobal(QCursor::pos())) == underPointer);
        // The tip shown before the change must go away, either hidden or deleted.
        QTRY_VERIFY(!before || !before->isVisible());
        if (!underPointer) {
            // Nothing comes back while the pointer rests off the cap, once
            // what the change set off has run.
            for (int i = 0; i < 3; ++i) {
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents();
            }
            QVERIFY(!shownKeyTip());
            return;
        }
        QTRY_VERIFY(shownKeyTip());
        QWidget* popup = shownKeyTip();
        const QPoint anchor = cap->mapToGlobal(QPoint(cap->width() / 2, cap->height()));
        // The tip comes back by the same anchor rule as hoverTip, at the cap's new place.
        QCOMPARE(popup->pos(), anchor - QPoint(popup->width() / 2, cap->height() + popup->height()));
    }

    void hoverTipShowsTheStoredFunction()
    {
        QTemporaryDir dir;
        const QByteArray profile = QFile::encodeName(dir.filePath(QStringLiteral("appProfile_Default.xml")));
        // Builds a profile file for the stored-function lookup in a temporary directory, which is
        // deleted when the slot ends.
        QVERIFY(StoreTestSupport::createLayerFile(profile, 1));
        // Stores an entry for usage 4, which the tip is then expected to show as Shortcuts and
        // Lock computer.
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(profile.constData(), "1", "4", "A", "9", "0", "0", "4"));
        DDataManager* data = DDataManager::getInstance();
        QVERIFY(data->setCurrentProfilePath(profile.constData()));
        data->setCurrentProfileIndex(1);

        keySelectFrame frame;
        frame.parseKeyboardInfo(kSmallBoard.constData());
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // Sends Enter to the cap with the given usage and returns the labels of the tip it shows,
        // or an empty list if none is shown.
        auto shownFor = [&frame](int usage) {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(frame.keyButtonMap().value(usage), &enter);
            QStringList shown;
            QWidget* popup = shownKeyTip();
            if (!popup)
                return shown;
            for (QLabel* label : popup->findChildren<QLabel*>())
                shown << label->text();
            return shown;
        };
        QCOMPARE(shownFor(4),
                 (QStringList{QStringLiteral("A"), QStringLiteral("Shortcuts"), QStringLiteral("Lock computer")}));
        // B has no stored entry, so it shows its default.
        QCOMPARE(shownFor(5), (QStringList{QStringLiteral("B"), QStringLiteral("Default"), QStringLiteral("B")}));

        // While calibrating nothing is looked up.
        data->setCalibrating(true);
        QCOMPARE(shownFor(4), (QStringList{QStringLiteral("A"), QStringLiteral("Default"), QStringLiteral("A")}));
        data->setCalibrating(false);
        // Clears the profile path so later slots do not read a file that is deleted with the
        // directory.
        QVERIFY(data->setCurrentProfilePath(""));
    }

    void displayModesReachEveryCap()
    {
        keySelectFrame frame;
        frame.parseKeyboardInfo(kSmallBoard.constData());
        keyboardButCustom* a = frame.keyButtonMap().value(4);
        a->setSelectedStatus(true);
        // These states are set before showing the frame, so the modes below must clear them.
        a->setClickedStatus(true, false);
        // Lit, so that the colour view shows on it.
        const QColor light(40, 90, 250);
        a->setLightColorEnabled(true);
        a->setLightColor(light);
        frame.show();
        QTest::mouseClick(a, Qt::LeftButton);
        const QColor current = CapPicture::middle(*a);
        // Once clicked, the current marking covers the cap's light colour.
        QVERIFY(current != light);
        // The colour view shows each cap's light colour and drops both the selected state and the
        // current marking.
        frame.setKeysColorShowMode(true);
        QCOMPARE(CapPicture::middle(*a), light);
        QVERIFY(!a->isSelected());
        // The colour view keeps no current key: a click on the one before
        // makes it the current key anew.
        DDataManager* data = DDataManager::getInstance();
        data->setCalibrating(false);
        QSignalSpy chosen(data, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
        // The click counts as a new choice and emits again, because the colour view kept no
        // current key.
        QTest::mouseClick(a, Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        // Leaving the colour view hides the light colour again.
        frame.setKeysState(false, false);
        QVERIFY(CapPicture::middle(*a) != light);
        // Nor is a key left current out of it.
        for (keyboardButCustom* cap : frame.keyButtonList())
            QVERIFY(CapPicture::middle(*cap) != current);
        // Without selection the key under the pointer is not marked.
        const QColor unmarked = CapPicture::middle(*a);
        a->setHoverStatus(true);
        QCOMPARE(CapPicture::middle(*a), unmarked);
        frame.setKeysSelectEnabled(true);
        // Enabling selection brings back the hover marking on a cap that is already hovered.
        QVERIFY(CapPicture::middle(*a) != unmarked);
    }

    void theDataManagerForgetsCapsOfADeletedFrame()
    {
        DDataManager* data = DDataManager::getInstance();
        auto first = std::make_unique<keySelectFrame>();
        first->parseKeyboardInfo(kSmallBoard.constData());
        auto second = std::make_unique<keySelectFrame>();
        second->parseKeyboardInfo(kSmallBoard.constData());
        // The frame that parsed most recently is the one registered.
        QCOMPARE(data->keySelectFrame(), second.get());

        // An older frame going away leaves the newer picture's caps alone.
        first.reset();
        QCOMPARE(data->keySelectFrame(), second.get());
        QCOMPARE(data->keyButtonList().size(), 6);

        // Deleting the registered frame clears the frame pointer, the list and the map, so no caps
        // are left dangling.
        second.reset();
        QVERIFY(!data->keySelectFrame());
        QVERIFY(data->keyButtonList().isEmpty());
        QVERIFY(data->keyButtonMap().isEmpty());
    }

    void reloadingReplacesTheCaps()
    {
        keySelectFrame frame;
        frame.parseKeyboardInfo(kSmallBoard.constData());
        // A second parse replaces the caps and segments of the first, leaving no duplicates among
        // the children.
        frame.parseKeyboardInfo(kSmallBoard.constData());
        QCOMPARE(frame.findChildren<keyboardButCustom*>().size(), 6);
        QCOMPARE(frame.findChildren<sideLightButtonCustom*>().size(), 3);
        QCOMPARE(DDataManager::getInstance()->keyButtonList(), frame.keyButtonList());
    }
};

ORVANE_TEST_MAIN(tst_keySelectFrame)
#include "tst_keySelectFrame.moc"
