// The plain rules behind the device page's state, zoom, light, drag and
// macro slots: battery view, zoom limits, key-press effects, the band of
// the selection overlay, and the refresh of a profile's bound-macro copy.
#include "support/LockedFolder.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include "core/DLightEffects.h"
#include "profiles/DBoundMacroRefresh.h"
#include "profiles/DProfileFileSet.h"
#include "profiles/DStaleMacroCopies.h"
#include "profiles/DStoreRecoveryNotice.h"
#include "ui/mainwidget/devicePage/DChargingDisplay.h"
#include "ui/mainwidget/devicePage/DDragRectangle.h"
#include "ui/mainwidget/devicePage/DPictureZoom.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using namespace StoreTestSupport;

// Each slot is either a data-driven case or a direct check on the static helpers behind the device
// page, so every rule is tried without building a widget.
class tst_devicePageSlotRules : public QObject
{
    Q_OBJECT

private slots:
    // The overlay's band as the rectangle the picture selects in.
    void dragRectangle_data()
    {
        // Each drag row lists x1, y1, x2, y2, start corner first; band is the expected "left top
        // right bottom", or "none" when the helper reports no selection.
        QTest::addColumn<QList<int>>("drag");
        QTest::addColumn<QString>("band");
        QTest::newRow("top left to bottom right") << QList<int>{10, 20, 110, 90} << "10 20 110 90";
        // The four orientation rows all expect 10 20 110 90, so fromDrag orders the corners and
        // left and top always come out as the smaller values.
        QTest::newRow("bottom right to top left") << QList<int>{110, 90, 10, 20} << "10 20 110 90";
        QTest::newRow("bottom left to top right") << QList<int>{10, 90, 110, 20} << "10 20 110 90";
        QTest::newRow("top right to bottom left") << QList<int>{110, 20, 10, 90} << "10 20 110 90";
        // A drag with zero width or zero height still selects, but its band is all zeros rather
        // than the dragged coordinates.
        QTest::newRow("no width") << QList<int>{50, 20, 50, 90} << "0 0 0 0";
        QTest::newRow("no height") << QList<int>{10, 40, 110, 40} << "0 0 0 0";
        // Start equal to end at x 50 gives no selection at all. The same click at x 0 gives a zero
        // band, so the expected results depend on position, not only on the distance dragged.
        QTest::newRow("click without a drag") << QList<int>{50, 40, 50, 40} << "none";
        QTest::newRow("click on the left edge") << QList<int>{0, 40, 0, 40} << "0 0 0 0";
        // The right-button case is stood in for by an all-zero drag, which expects the zero band.
        QTest::newRow("right button") << QList<int>{0, 0, 0, 0} << "0 0 0 0";
    }
    void dragRectangle()
    {
        QFETCH(QList<int>, drag);
        QFETCH(QString, band);
        const DDragRectangle::Band b = DDragRectangle::fromDrag(drag[0], drag[1], drag[2], drag[3]);
        // Turning the band into text lets one QString column carry both the coordinates and the
        // no-selection case.
        QCOMPARE(b.select ? QStringLiteral("%1 %2 %3 %4").arg(b.left).arg(b.top).arg(b.right).arg(b.bottom)
                          : QStringLiteral("none"),
                 band);
    }

    void reportConcernsSelected_data()
    {
        // Going by the row names, mode 0 is the cable and 1 the receiver. receiverFlag changes the
        // result only in receiver mode.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("receiverFlag");
        QTest::addColumn<QString>("sn");
        QTest::addColumn<bool>("concerns");
        QTest::newRow("cable, selected") << 0 << 0 << "SN-A" << true;
        // With the cable, flag 1 is ignored. Through the receiver, the same flag means the report
        // does not concern the selected keyboard.
        QTest::newRow("cable, flag ignored") << 0 << 1 << "SN-A" << true;
        QTest::newRow("receiver, connected") << 1 << 0 << "SN-A" << true;
        QTest::newRow("receiver, keyboard away") << 1 << 1 << "SN-A" << false;
        QTest::newRow("another keyboard") << 0 << 0 << "SN-B" << false;
        // An empty serial in the report never matches, even when a keyboard is selected.
        QTest::newRow("no serial number") << 0 << 0 << "" << false;
    }
    void reportConcernsSelected()
    {
        QFETCH(int, mode);
        QFETCH(int, receiverFlag);
        QFETCH(QString, sn);
        QFETCH(bool, concerns);
        // The selected serial is always SN-A here, so only reports carrying SN-A can concern it.
        QCOMPARE(DChargingDisplay::concernsSelected(mode, receiverFlag, sn, QStringLiteral("SN-A")), concerns);
        // With an empty selected serial, no row's report concerns the selection.
        QVERIFY(!DChargingDisplay::concernsSelected(mode, receiverFlag, sn, QString()));
    }

    void batteryView_data()
    {
        // Per the row names, status 1 is charging, 2 full, 0 discharging, and any other value, 7
        // here, is shown like discharging.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("electricity");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<bool>("text");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("animating");
        QTest::newRow("charging") << 1 << 40 << true << false << 40 << true;
        // Full forces the level to 100 whatever was reported, 37 here, and shows both the mark and
        // the text.
        QTest::newRow("full") << 2 << 37 << true << true << 100 << false;
        QTest::newRow("discharging") << 0 << 23 << false << true << 23 << false;
        QTest::newRow("unknown status") << 7 << 55 << false << true << 55 << false;
    }
    void batteryView()
    {
        QFETCH(int, status);
        QFETCH(int, electricity);
        QFETCH(bool, mark);
        QFETCH(bool, text);
        QFETCH(int, level);
        QFETCH(bool, animating);
        const DChargingDisplay::View view = DChargingDisplay::viewOf(status, electricity);
        QCOMPARE(view.chargingMarkShown, mark);
        QCOMPARE(view.levelTextShown, text);
        QCOMPARE(view.animating, animating);
        // The level is compared only when not animating, because the charging row's level comes
        // from the animation step, not from electricity.
        if (!animating)
            QCOMPARE(view.level, level);
    }

    void modeText()
    {
        // Mode 0 reads "USB", and every other mode tried, 1 and 3, reads "2.4 GHz".
        QCOMPARE(DChargingDisplay::modeText(0), QStringLiteral("USB"));
        QCOMPARE(DChargingDisplay::modeText(1), QStringLiteral("2.4 GHz"));
        QCOMPARE(DChargingDisplay::modeText(3), QStringLiteral("2.4 GHz"));
    }

    // 100 steps of 50 ms: empty to full in five seconds, then round again.
    void animationSteps()
    {
        QList<int> levels;
        int step = 0;
        // Collects 102 steps: indexes 0 to 99 hold 0 to 99, index 100 has wrapped to 0, and index
        // 101 shows the count climbing again from 1.
        for (int i = 0; i < 102; ++i) {
            levels << step;
            step = DChargingDisplay::nextAnimationStep(step);
        }
        QCOMPARE(levels.at(99), 99);
        QCOMPARE(levels.at(100), 0);
        QCOMPARE(levels.at(101), 1);
        // 100 steps making 5000 ms pins kAnimationIntervalMs at 50.
        QCOMPARE(100 * DChargingDisplay::kAnimationIntervalMs, 5000);
    }

    void zoomLimits()
    {
        float scale = 1.0f;
        // labelText writes one decimal, so a scale of 1.0f reads "1.0".
        QString label = DPictureZoom::labelText(scale);
        QCOMPARE(label, QStringLiteral("1.0"));
        // At the lower limit zooming out is refused and returns false.
        QVERIFY(!DPictureZoom::zoom(&scale, label, false));
        for (int i = 0; i < 10; ++i) {
            // Ten accepted zoom-ins take the label from "1.0" to "2.0". Each call is given the
            // label text of the step before.
            QVERIFY(DPictureZoom::zoom(&scale, label, true));
            label = DPictureZoom::labelText(scale);
        }
        QCOMPARE(label, QStringLiteral("2.0"));
        const float top = scale;
        // At the upper limit another zoom-in returns false and leaves scale exactly at the saved
        // top value.
        QVERIFY(!DPictureZoom::zoom(&scale, label, true));
        QCOMPARE(scale, top);
        for (int i = 0; i < 10; ++i) {
            QVERIFY(DPictureZoom::zoom(&scale, label, false));
            label = DPictureZoom::labelText(scale);
        }
        QCOMPARE(label, QStringLiteral("1.0"));
        QVERIFY(!DPictureZoom::zoom(&scale, label, false));
        // A label that lost its text still cannot take the picture past the limits.
        float high = 2.0f;
        // An empty label with the scale at 2.0 is still refused, so the limit cannot rest on the
        // label text alone.
        QVERIFY(!DPictureZoom::zoom(&high, QString(), true));
        QCOMPARE(high, 2.0f);
    }

    void keyPressEffects()
    {
        // Effects 6, 7, 8, 11, 12 and 16 are the only key-press driven ones. The loop from -1 to
        // 20 also requires every other id, the negative one included, to be false.
        const QList<int> driven{6, 7, 8, 11, 12, 16};
        for (int id = -1; id <= 20; ++id)
            QCOMPARE(DLightEffects::isKeyPressDriven(id), driven.contains(id));
    }

    void boundMacroRefresh()
    {
        QTemporaryDir dir;
        const QByteArray layer = pathIn(dir, QStringLiteral("layer.xml"));
        const QByteArray macros = pathIn(dir, QStringLiteral("macro.xml"));
        // Profile 2 never gets a binding, so it serves below as the profile with nothing to
        // refresh.
        QVERIFY(createLayerFile(layer, 2));
        QVERIFY(COrvaneXML_CreateXMLFile(macros));
        QVERIFY(COrvaneXML_CreateMacroXmlParentNode(macros, "3", "Three"));
        QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(macros, keyPress("1", "4", "A"), "3"));

        // Profile 1 binds key B to macro 3 with the macro's first version.
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(layer, "1", "5", "B", "1", "1", "1", "3"));
        // Profile 1 keeps its own copy of macro 3's events, tagged Macro3 and taken while the
        // macro held one key press.
        QVERIFY(COrvaneXML_AddProFileBindMacroItem(layer, "1", keyPress("1", "4", "A"), "3", "Macro3"));
        // The editor changes the macro.
        QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(macros, keyPress("2", "6", "C"), "3"));
        std::list<macroEventItem> edited;
        QVERIFY(COrvaneXML_SelectAllKeyOrMouseEvent(macros, "3", &edited));
        // After the second keyPress the macro holds four events, so profile 1's copy is now out of
        // date.
        QCOMPARE(edited.size(), std::size_t(4));

        // Profile 2 does not bind macro 3, so refresh returns false and writes no copy there.
        QVERIFY(!DBoundMacroRefresh::refresh(layer, 2, macros, "3"));
        std::list<macroEventItem> copy2;
        COrvaneXML_ProFileMacroWithKeyInfoSelectAll(layer, "2", "3", "", &copy2);
        QVERIFY(copy2.empty());

        // A macro id the profile does not bind, 4, is likewise a false, do-nothing refresh.
        QVERIFY(!DBoundMacroRefresh::refresh(layer, 1, macros, "4"));
        // Profile 1 binds macro 3, so refresh returns true and its copy then matches the edited
        // macro event for event.
        QVERIFY(DBoundMacroRefresh::refresh(layer, 1, macros, "3"));
        std::list<macroEventItem> copy1;
        QVERIFY(COrvaneXML_ProFileMacroWithKeyInfoSelectAll(layer, "1", "3", "", &copy1));
        QCOMPARE(describe(copy1), describe(edited));

        // A macro the macro file no longer has leaves the profile's copy.
        QVERIFY(COrvaneXML_DeleteMacroNode(macros, "3"));
        // Once the macro is gone from the macro file, refresh returns false and the profile keeps
        // the last copy instead of losing it.
        QVERIFY(!DBoundMacroRefresh::refresh(layer, 1, macros, "3"));
        std::list<macroEventItem> kept;
        QVERIFY(COrvaneXML_ProFileMacroWithKeyInfoSelectAll(layer, "1", "3", "", &kept));
        QCOMPARE(describe(kept), describe(edited));
        // tagOf puts "Macro" before the id, the same form as the "Macro3" tag used above.
        QCOMPARE(DBoundMacroRefresh::tagOf("12"), QByteArray("Macro12"));
    }

    // An edited macro bound in the profiles of two keyboards, one of which
    // cannot take the new copy (its folder refuses the write): the other is
    // renewed, the refused file keeps its earlier copy and is named, and
    // the macro file keeps the edit. Tried again once the folder takes
    // writes, the copy is renewed and nothing is left to tell.
    void boundMacroRefreshNamesTheFilesLeftOld()
    {
        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("UserConfig"));
        const QString layerName = DProfileFileSet::layerFileName(DProfileFileSet::DefaultLayer);
        // Profile folders sit under UserConfig as model/serial, and each layer file is that folder
        // path with the default layer file name appended.
        const QString written = config + QStringLiteral("/OV68M/SERIAL1");
        const QString refused = config + QStringLiteral("/OV84W/SERIAL2");
        const QByteArray writtenLayer = QFile::encodeName(written + layerName);
        const QByteArray refusedLayer = QFile::encodeName(refused + layerName);
        const QByteArray macros = pathIn(dir, QStringLiteral("macro.xml"));
        QVERIFY(COrvaneXML_CreateXMLFile(macros));
        QVERIFY(COrvaneXML_CreateMacroXmlParentNode(macros, "3", "Three"));
        QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(macros, keyPress("1", "4", "A"), "3"));
        for (const QByteArray& layer : {writtenLayer, refusedLayer}) {
            QVERIFY(QDir().mkpath(QFileInfo(QFile::decodeName(layer)).absolutePath()));
            QVERIFY(createLayerFile(layer, 1));
            QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(layer, "1", "5", "B", "1", "1", "1", "3"));
            QVERIFY(COrvaneXML_AddProFileBindMacroItem(layer, "1", keyPress("1", "4", "A"), "3", "Macro3"));
        }
        // The first version's events are described before the edit, so the refused file can be
        // shown to still hold them.
        const QStringList earlier = describe(keyPress("1", "4", "A"));
        QVERIFY(COrvaneXML_AddKeyOrMouseEventItem(macros, keyPress("2", "6", "C"), "3"));
        std::list<macroEventItem> edited;
        QVERIFY(COrvaneXML_SelectAllKeyOrMouseEvent(macros, "3", &edited));
        const auto copyIn = [](const QByteArray& layer) {
            std::list<macroEventItem> copy;
            COrvaneXML_ProFileMacroWithKeyInfoSelectAll(layer, "1", "3", "", &copy);
            return describe(copy);
        };

        DStaleMacroCopies stale;
        // The lock is held through a unique_ptr so reset() can end it partway through the test.
        // While it lives, the refused folder rejects writes.
        auto lock = std::make_unique<LockedFolder>(refused);
        if (!lock->locked())
            QSKIP("The file system here cannot refuse writes");
        QList<QByteArray> left;
        // refreshEverywhere walks the profile folders under config. It returns false when a copy
        // could not be written and lists each such layer file in left.
        QVERIFY(!DBoundMacroRefresh::refreshEverywhere(config, macros, "3", &left));
        QCOMPARE(left, QList<QByteArray>{refusedLayer});
        QCOMPARE(copyIn(writtenLayer), describe(edited));
        QCOMPARE(copyIn(refusedLayer), earlier);
        // The notice carries the macro's name and the refused file's native path. The next line
        // checks that the path text is in it.
        const QString told = DStoreRecoveryNotice::macroCopyNotRenewed(
            QStringLiteral("Three"), QDir::toNativeSeparators(QFile::decodeName(refusedLayer)));
        QVERIFY(told.contains(QDir::toNativeSeparators(QFile::decodeName(refusedLayer))));
        // stale is the same object in every call that follows, so the later renewIn results depend
        // on what this call found left.
        QCOMPARE(stale.renewEverywhere(config, macros, "3", QStringLiteral("Three")), QStringList{told});
        // A write to the other keyboard tries nothing here; this one's
        // tries again and tells again while the folder refuses.
        QCOMPARE(stale.renewIn(written, macros), QStringList());
        QCOMPARE(stale.renewIn(refused, macros), QStringList{told});
        QCOMPARE(copyIn(refusedLayer), earlier);

        lock.reset();
        // With the lock gone the copy is written and no notice comes back. A third call also
        // returns none, so a renewed file is no longer retried.
        QCOMPARE(stale.renewIn(refused, macros), QStringList());
        QCOMPARE(copyIn(refusedLayer), describe(edited));
        QCOMPARE(stale.renewIn(refused, macros), QStringList());
        std::list<macroEventItem> kept;
        QVERIFY(COrvaneXML_SelectAllKeyOrMouseEvent(macros, "3", &kept));
        QCOMPARE(describe(kept), describe(edited));
        // A leftover entry in left checks that refreshEverywhere empties the list before filling
        // it. It returns true once every copy is current.
        left << "not cleared";
        QVERIFY(DBoundMacroRefresh::refreshEverywhere(config, macros, "3", &left));
        QVERIFY(left.isEmpty());
    }
};

ORVANE_TEST_MAIN(tst_devicePageSlotRules)
#include "tst_devicePageSlotRules.moc"
