/*
 * Tests the device list row widget, DDeviceListItem, through its record, its labels and what it
 * actually paints. The helpers build a device record and sample rendered colours. Rows parented to
 * a shown list widget show or hide with their online state, while standalone rows are shown by
 * hand. Pictures load asynchronously through DDevicePictureCache, so those checks poll with QTRY_*
 * until the row updates. Label checks run only after a row is shown, because a hidden row has not
 * made its child widgets yet.
 */
#include "support/ApplicationSetUp.h"
#include "support/ContrastRatio.h"
#include "support/RenderedLook.h"
#include "support/TestMain.h"
#include "support/ThemeUnderTest.h"

#include "app/DDataManager.h"
#include "sdk/models/ModelCatalogue.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePictureCache.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>

#include <cstring>

namespace {

// Builds a record that fills only the named fields, copying at most one byte less than each
// buffer. hidPath is always "sim:0001", which lets pressEmitsRecord check that the path survives
// the signal.
hidStructInfoAll record(const char* model, const char* product, const char* like, int online, int is24G)
{
    hidStructInfoAll info;
    std::strncpy(info.modelName, model, sizeof(info.modelName) - 1);
    std::strncpy(info.productName, product, sizeof(info.productName) - 1);
    std::strncpy(info.likeName, like, sizeof(info.likeName) - 1);
    std::strncpy(info.hidPath, "sim:0001", sizeof(info.hidPath) - 1);
    info.isOnline = online;
    info.is24G = is24G;
    return info;
}

// The colour the picture's frame is outlined in, as drawn.
QColor borderOf(DDeviceListItem& row)
{
    // Samples the left edge at half the frame's height, where the outline is drawn, rather than
    // the inside, which shows the picture background.
    auto* frame = row.findChild<QFrame*>(QStringLiteral("frame_DeviceImageBg"));
    return RenderedLook::pixel(frame, QPoint(0, frame->height() / 2));
}

QColor accent()
{
    // Reads the accent from the theme roles in effect, so the comparison still holds whichever
    // theme is active.
    return DDataManager::getInstance()->themeRoles().color(DThemeRoles::AccentText);
}

QLabel* label(DDeviceListItem& row, const char* name)
{
    return row.findChild<QLabel*>(QLatin1String(name));
}

} // namespace

class tst_DDeviceListItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplicationTest(); }

    // The suffix is " (2.4 GHz)" or " (USB)" only when online is exactly 1, and " (offline)"
    // otherwise. Visibility uses online != 0, so the row with online 2 is both visible and
    // labelled offline.
    void names_data()
    {
        QTest::addColumn<QByteArray>("product");
        QTest::addColumn<int>("online");
        QTest::addColumn<int>("is24G");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("productShown");
        QTest::newRow("cable") << QByteArray("Orvane Swift 68 HE") << 1 << 0 << "Swift 68 HE (USB)" << true;
        QTest::newRow("receiver, online") << QByteArray("Orvane Swift 68 HE") << 1 << 1 << "Swift 68 HE (2.4 GHz)" << true;
        QTest::newRow("receiver, offline")
            << QByteArray("Orvane Swift 68 HE") << 0 << 1 << "Swift 68 HE (offline)" << true;
        QTest::newRow("offline record") << QByteArray("Orvane Swift 68 HE") << 0 << 0 << "Swift 68 HE (offline)" << true;
        QTest::newRow("online value other than 1")
            << QByteArray("Orvane Swift 68 HE") << 2 << 0 << "Swift 68 HE (offline)" << true;
        // A null QByteArray's constData() points to an empty string, so the record gets an empty
        // product name and the product label must stay hidden.
        QTest::newRow("no product name") << QByteArray() << 1 << 0 << "Swift 68 HE (USB)" << false;
    }
    void names()
    {
        QFETCH(QByteArray, product);
        QFETCH(int, online);
        QFETCH(int, is24G);
        QFETCH(QString, shown);
        QFETCH(bool, productShown);
        QWidget list;
        auto* row = new DDeviceListItem(&list);
        list.show();
        // The shown name comes from the likeName argument, "Swift 68 HE", and not from the model
        // code or the product name.
        row->setDeviceInfo(record("OV68M", product.constData(), "Swift 68 HE", online, is24G));
        QCOMPARE(row->onlineState(), online);
        QCOMPARE(row->deviceInfo().isOnline, online);
        // The list shows only keyboards that are online.
        QCOMPARE(row->isVisible(), online != 0);
        QCOMPARE(row->size(), QSize(190, 140));

        // Shown explicitly because an offline row stays hidden inside the shown list, and its
        // labels exist only once it is shown.
        row->show();
        QCOMPARE(label(*row, "label_DeviceName")->text(), shown);
        // isVisibleTo(row) judges the label relative to the row, so the result does not depend on
        // whether the row's own parent is on screen.
        QCOMPARE(label(*row, "label_ProductName")->isVisibleTo(row), productShown);
        if (productShown)
            QCOMPARE(label(*row, "label_ProductName")->text(), QString::fromUtf8(product));
        QCOMPARE(row->size(), QSize(190, 140));
    }

    // A name too long for the row gives way to its connection, which the
    // row always shows; the whole name is in the tip.
    void longNameKeepsItsConnection_data()
    {
        QTest::addColumn<int>("is24G");
        QTest::addColumn<QString>("connection");
        QTest::newRow("receiver") << 1 << " (2.4 GHz)";
        QTest::newRow("cable") << 0 << " (USB)";
    }
    void longNameKeepsItsConnection()
    {
        QFETCH(int, is24G);
        QFETCH(QString, connection);
        QWidget list;
        auto* row = new DDeviceListItem(&list);
        list.show();
        // "Pulse 84 Wireless Pro Edition" is too wide for the row, so the name is elided with
        // U+2026 in the middle and the connection suffix is kept.
        row->setDeviceInfo(record("OV84W", "Orvane Pulse 84 Wireless", "Pulse 84 Wireless Pro Edition", 1, is24G));
        QLabel* name = label(*row, "label_DeviceName");
        QVERIFY(name->text().endsWith(connection));
        QVERIFY(name->text().startsWith(QStringLiteral("Pulse")));
        QVERIFY(name->text().contains(QChar(0x2026)));
        // The elided text, suffix included, must fit the label's contents rect in the label's own
        // font.
        QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= name->contentsRect().width());
        QCOMPARE(name->toolTip(), QStringLiteral("Pulse 84 Wireless Pro Edition") + connection);

        // A name that fits is shown whole, without a tip.
        row->setDeviceInfo(record("OV84W", "Orvane Pulse 84 Wireless", "Pulse 84", 1, is24G));
        // The same row is reused, so this also checks that a later, shorter name clears the tip
        // set by the long one.
        QCOMPARE(name->text(), QStringLiteral("Pulse 84") + connection);
        QVERIFY(name->toolTip().isEmpty());
    }

    void productNameIsUtf8()
    {
        DDeviceListItem row;
        // The product bytes must be decoded as UTF-8; reading them as Latin-1 would show two
        // characters instead of ü.
        row.setDeviceInfo(record("OV68M", "Orvane Tastatur \xc3\xbc", "Swift", 1, 0));
        row.show();
        QCOMPARE(label(row, "label_ProductName")->text(), QStringLiteral("Orvane Tastatur ü"));
    }

    void picture_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QSize>("box");
        // Every model gets the same box, unknown codes included: 186 by 136, which is 4 pixels
        // less each way than the 190 by 140 row.
        QTest::newRow("default box") << "OV68M" << QSize(186, 136);
        QTest::newRow("a smaller keyboard") << "OV61" << QSize(186, 136);
        QTest::newRow("unknown model") << "NOPE" << QSize(186, 136);
    }
    void picture()
    {
        QFETCH(QString, model);
        QFETCH(QSize, box);
        QCOMPARE(DDeviceListItem::pictureBox(model), box);
        // The path is built from the application directory and the code alone, whether or not such
        // a file exists.
        QCOMPARE(DDeviceListItem::pictureFile(model),
                 QCoreApplication::applicationDirPath() + "/images/hidImages/Keyboard_" + model + ".png");
    }

    // A picture beside the program is scaled into the box keeping its
    // proportions; none leaves the picture empty and the names as usual.
    // Pictures are decoded away from the window's thread, and only for a row
    // that is shown (the list starts folded), so the row shows its picture a
    // moment after it is shown; a second row of the same model shows it at
    // once.
    void pictureFileBesideProgram()
    {
        // The test stops here unless linkProgramPictures succeeds, since every read below needs
        // the pictures beside the program.
        QVERIFY(linkProgramPictures());
        const QImage drawn(DDeviceListItem::pictureFile(QStringLiteral("OV68M")));
        QVERIFY(!drawn.isNull());
        // For example, an 800 by 400 picture scales by min(186/800, 136/400) = 0.2325 and becomes
        // 186 by 93.
        const QSize expected = drawn.size().scaled(QSize(186, 136), Qt::KeepAspectRatio);
        const auto shownSize
            = [](DDeviceListItem& row) { return label(row, "label_DeviceImage")->pixmap(Qt::ReturnByValue).size(); };

        DDeviceListItem withPicture;
        withPicture.setDeviceInfo(record("OV68M", "P", "L", 1, 0));
        QCOMPARE(label(withPicture, "label_DeviceName")->text(), QStringLiteral("L (USB)"));
        // Before the row is shown, the names are already set but no picture has been decoded.
        QVERIFY(label(withPicture, "label_DeviceImage")->pixmap(Qt::ReturnByValue).isNull());
        withPicture.show();
        // Polls the event loop until the decoded picture arrives from the worker thread.
        QTRY_COMPARE(shownSize(withPicture), expected);

        // Shown already, a row takes the picture of the keyboard it is given.
        DDeviceListItem sameModel;
        sameModel.show();
        sameModel.setDeviceInfo(record("OV68M", "P", "L", 1, 0));
        // A plain compare with no waiting, because the cache already holds OV68M from the row
        // above.
        QCOMPARE(shownSize(sameModel), expected);

        DDeviceListItem without;
        without.setDeviceInfo(record("NOPICTURE", "P", "L", 1, 0));
        // The spy is made before show() so that the pictureReady emission cannot be missed.
        QSignalSpy decoded(&DDevicePictureCache::instance(), &DDevicePictureCache::pictureReady);
        without.show();
        // pictureReady is emitted with the model code even when no file exists, which marks the
        // decode as finished.
        QTRY_VERIFY(decoded.contains(QVariantList{QStringLiteral("NOPICTURE")}));
        QVERIFY(label(without, "label_DeviceImage")->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(label(without, "label_DeviceName")->text(), QStringLiteral("L (USB)"));
    }

    // The device list shows every keyboard's picture as large as its row
    // allows, so none stands out smaller than the others.
    void everyModelsPictureFillsTheRow_data()
    {
        QTest::addColumn<QString>("model");
        // One data row per catalogue model, each named by its code, so models added to the
        // catalogue are checked without editing the test.
        for (const ModelInfo& model : ModelCatalogue::instance().models())
            QTest::newRow(qPrintable(model.code)) << model.code;
    }
    void everyModelsPictureFillsTheRow()
    {
        QFETCH(QString, model);
        QVERIFY(linkProgramPictures());
        const QImage drawn(DDeviceListItem::pictureFile(model));
        QVERIFY(!drawn.isNull());
        DDeviceListItem row;
        // The Latin-1 bytes are kept in a local so the pointer passed to record stays valid during
        // the call.
        const QByteArray code = model.toLatin1();
        row.setDeviceInfo(record(code.constData(), "P", "L", 1, 0));
        row.show();
        QTRY_COMPARE(label(row, "label_DeviceImage")->pixmap(Qt::ReturnByValue).size(),
                     drawn.size().scaled(QSize(186, 136), Qt::KeepAspectRatio));
    }

    void selectionBorder()
    {
        DDeviceListItem row;
        row.setDeviceInfo(record("OV68M", "P", "L", 1, 0));
        row.show();
        // Unselected, the frame outline must differ from the accent colour.
        QVERIFY(borderOf(row) != accent());
        row.setSelected(true);
        QVERIFY(row.isSelected());
        QCOMPARE(borderOf(row), accent());

        // Going offline while selected drops the border but not the selection,
        // so coming back shows it again.
        row.setOnline(0);
        QVERIFY(row.isSelected());
        QVERIFY(borderOf(row) != accent());
        row.setOnline(1);
        // Reapplying the kept selection after going back online brings the accent border back.
        row.setSelected(row.isSelected());
        QCOMPARE(borderOf(row), accent());

        row.setSelected(false);
        QVERIFY(!row.isSelected());
        QVERIFY(borderOf(row) != accent());
    }

    void offlineOverlay()
    {
        QWidget list;
        auto* row = new DDeviceListItem(&list);
        list.show();
        row->setDeviceInfo(record("OV68M", "P", "L", 1, 0));
        // The overlay's object name is "widget", and it may not exist at all until the row first
        // goes offline.
        auto* overlay = row->findChild<QWidget*>(QStringLiteral("widget"));
        QVERIFY(!overlay || !overlay->isVisible());
        QVERIFY(row->isVisible());

        row->setOnline(0);
        overlay = row->findChild<QWidget*>(QStringLiteral("widget"));
        QVERIFY(overlay);
        QVERIFY(overlay->isVisibleTo(row));
        // The overlay covers the whole 190 by 140 row.
        QCOMPARE(overlay->size(), QSize(190, 140));

        // Going offline hides the row inside the shown list, as in names().
        QVERIFY(!row->isVisible());
        QCOMPARE(row->deviceInfo().isOnline, 0);
        // Where an offline row shows, the veil darkens it.
        row->show();
        const QColor veiled = RenderedLook::pixel(row, QPoint(2, 2));
        overlay->hide();
        const QColor bright = RenderedLook::pixel(row, QPoint(2, 2));
        overlay->show();
        row->hide();
        QVERIFY2(qGray(veiled.rgb()) < qGray(bright.rgb()), qPrintable(veiled.name() + " " + bright.name()));

        // Coming back online hides the overlay and shows the row again, without recreating either.
        row->setOnline(1);
        QVERIFY(!overlay->isVisibleTo(row));
        QVERIFY(row->isVisible());
        QCOMPARE(row->onlineState(), 1);
    }

    // The list keeps a hidden row for every model with no keyboard; such a
    // row makes its widgets only once it is shown, with the state it was
    // given meanwhile.
    void hiddenRowMakesWidgetsWhenShown()
    {
        QWidget list;
        auto* offline = new DDeviceListItem(&list);
        auto* selected = new DDeviceListItem(&list);
        offline->setDeviceInfo(record("OV68M", "Orvane Swift 68 HE", "Swift 68 HE", 0, 0));
        selected->setDeviceInfo(record("OV68M", "Orvane Swift 68 HE", "Swift 68 HE", 1, 0));
        selected->setSelected(true);
        // Applying the theme to a hidden row must not create its widgets either.
        offline->setTheme();
        list.show();
        QVERIFY(!offline->isVisible());
        // An empty child list proves that the offline row has made nothing while hidden.
        QVERIFY(offline->findChildren<QWidget*>().isEmpty());
        QVERIFY(selected->isVisible());
        QCOMPARE(borderOf(*selected), accent());
        QCOMPARE(label(*selected, "label_DeviceName")->text(), QStringLiteral("Swift 68 HE (USB)"));

        offline->show();
        QCOMPARE(label(*offline, "label_DeviceName")->text(), QStringLiteral("Swift 68 HE (offline)"));
        // The font given by setTheme while the row was hidden is applied when the widgets are
        // made.
        QCOMPARE(label(*offline, "label_DeviceName")->font().pointSize(), 12);
        QVERIFY(offline->findChild<QWidget*>(QStringLiteral("widget"))->isVisibleTo(offline));
        // Laid out before its first paint.
        QCOMPARE(offline->findChild<QFrame*>(QStringLiteral("frame"))->geometry(), QRect(0, 0, 190, 140));
    }

    void pressEmitsRecord_data()
    {
        // The button is stored as an int and cast back to Qt::MouseButton in the test.
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }
    void pressEmitsRecord()
    {
        QFETCH(int, button);
        DDeviceListItem row;
        row.setDeviceInfo(record("OV84W", "Orvane Pulse 84 Wireless", "Pulse 84 Wireless", 1, 1));
        QSignalSpy spy(&row, &DDeviceListItem::sigHidItemMouseClicked);
        // No show() is needed: a press on the unshown row at (20,20) still emits exactly once.
        QTest::mousePress(&row, Qt::MouseButton(button), {}, QPoint(20, 20));
        QCOMPARE(spy.count(), 1);
        // The signal's first argument carries the whole record, so the model, path and link type
        // can be compared field by field.
        const auto sent = spy.at(0).at(0).value<hidStructInfoAll>();
        QCOMPARE(QByteArray(sent.modelName), QByteArray("OV84W"));
        QCOMPARE(QByteArray(sent.hidPath), QByteArray("sim:0001"));
        QCOMPARE(sent.is24G, 1);
    }

    void themeBeforeRecord()
    {
        // With no record set, the row defaults to online state 0 and not selected, and the theme
        // still sets fonts 11 and 12.
        DDeviceListItem row;
        row.setTheme();
        row.show();
        QCOMPARE(label(row, "label_ProductName")->font().pointSize(), 11);
        QCOMPARE(label(row, "label_DeviceName")->font().pointSize(), 12);
        QCOMPARE(row.onlineState(), 0);
        QVERIFY(!row.isSelected());
    }

    // Names readable on the row in every theme.
    void namesReadable_data() { ThemeUnderTest::addEveryThemeRow(); }
    // Uses a model with no picture so that the panel colour is sampled without a picture over it.
    void namesReadable()
    {
        QFETCH(int, theme);
        const ThemeUnderTest::Scope inUse(theme);
        QWidget list;
        auto* row = new DDeviceListItem(&list);
        row->setDeviceInfo(record("NOPICTURE", "Orvane Product", "Keyboard name", 1, 0));
        // The list is sized to the row and exposed before sampling, so the rendered colours
        // reflect a real paint.
        list.resize(row->size());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QColor panel = RenderedLook::background(row->findChild<QFrame*>(QStringLiteral("frame")));
        const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
        // The product name is drawn in AccentText and the device name in Text. Both must reach
        // ContrastRatio::kText against the panel in every theme.
        QCOMPARE(RenderedLook::text(label(*row, "label_ProductName")), roles.color(DThemeRoles::AccentText));
        QCOMPARE(RenderedLook::text(label(*row, "label_DeviceName")), roles.color(DThemeRoles::Text));
        for (const char* name : {"label_ProductName", "label_DeviceName"}) {
            const double ratio = ContrastRatio::contrast(RenderedLook::text(label(*row, name)), panel);
            QVERIFY2(ratio >= ContrastRatio::kText, qPrintable(QStringLiteral("%1: %2").arg(name).arg(ratio)));
        }
    }
};

ORVANE_TEST_MAIN(tst_DDeviceListItem)
#include "tst_DDeviceListItem.moc"
