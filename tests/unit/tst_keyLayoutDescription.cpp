/*
 * Checks the reader of the per-model key layout descriptions, JSON texts with a header object and
 * rows named EveryKeyInfo_Row00 to Row07. The first tests parse each catalogue model's real
 * description from the resources and compare it with the catalogue, with other models of the same
 * layout, and with the keyboard pictures next to the test binary. The remaining tests feed small
 * texts built with the helpers below, covering labels, malformed input, row bounds, empty slots
 * and extreme numbers. Every parse call names a first and last row to read, and the calls whose
 * header is checked also pass true. keyGrid turns rows 1 to 6 into a fixed 6 x 22 grid, Row01 at
 * index 0.
 */
#include "support/TestMain.h"

#include "devices/DKeyLayoutDescription.h"
#include "sdk/models/ModelCatalogue.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSet>

#include <algorithm>

namespace {

// Builds one key object at PosY 5 with a 30 x 30 cap and qtDec 1, at the given PosX and usage
// (Dec). The label defaults to "K".
QByteArray keyEntryJson(int x, int dec, const char* label = "K")
{
    return QByteArray("{\"PosX\":") + QByteArray::number(x) + ",\"PosY\":5,\"Width\":30,\"Height\":30,\"Dec\":"
           + QByteArray::number(dec) + ",\"qtDec\":1,\"Character\":\"" + label + "\"}";
}

// Places count keys 35 px apart, 30 wide with a 5 px gap, with usages counting up from firstDec.
// Keys in one row therefore never overlap or share a usage.
QByteArray rowJson(int count, int firstDec)
{
    QByteArray row = "[";
    for (int i = 0; i < count; ++i) {
        if (i)
            row += ",";
        row += keyEntryJson(i * 35, firstDec + i);
    }
    return row + "]";
}

QByteArray layoutFor(const ModelInfo& model)
{
    return DKeyLayoutDescription::readResource(QStringLiteral("KeyInfo_%1.config").arg(model.code), "missing layout");
}

// Real key count of a layout number; the ISO variants carry one key more
// (the ISO Enter frees the backslash place for two keys beside it).
int expectedKeys(int layoutNumber, bool iso)
{
    // For example, layout number 104 with the ISO Enter expects 105 real keys.
    return layoutNumber + (iso ? 1 : 0);
}

} // namespace

class tst_keyLayoutDescription : public QObject
{
    Q_OBJECT

private slots:
    void everyCatalogueModelHasAConsistentDescription_data()
    {
        QTest::addColumn<QString>("code");
        // One data row per catalogue model, named by its code.
        for (const ModelInfo& model : ModelCatalogue::instance().models())
            QTest::newRow(qPrintable(model.code)) << model.code;
        // Fails when the catalogue is empty, which would otherwise leave the test with no rows to
        // check.
        QVERIFY(!ModelCatalogue::instance().models().empty());
    }
    void everyCatalogueModelHasAConsistentDescription()
    {
        QFETCH(QString, code);
        const ModelInfo* model = ModelCatalogue::instance().find(code);
        QVERIFY(model);
        const QByteArray text = layoutFor(*model);
        QVERIFY2(!text.isNull(), "no KeyInfo_<model>.config in the resources");
        // The resources must keep CR LF line ends with tab indents, found here as the byte run CR
        // LF tab.
        QVERIFY2(text.contains("\r\n\t"), "descriptions keep CR LF lines and tab indents");

        DKeyLayoutDescription layout;
        // Rows 0 to 7 are read, so the side-light row and row 7 are filled as well as the grid
        // rows.
        QVERIFY(layout.parse(text, 0, 7, true));
        const auto& header = layout.header();
        QVERIFY(header.present);
        QCOMPARE(header.hidDeviceType, model->layoutDeviceType);
        QCOMPARE(header.sideLightHave, model->hasSideLight() ? 1 : 0);
        QCOMPARE(header.sideLightNum, model->sideLightCount);
        // The introduction is the layout number followed by "Key", for example "104Key".
        QCOMPARE(header.introduction, QStringLiteral("%1Key").arg(model->layoutNumber));
        QVERIFY(header.pictureWidth >= 146 && header.pictureWidth <= 750);
        QVERIFY(header.pictureHeight >= 200 && header.pictureHeight <= 260);
        const QRect picture(0, 0, header.pictureWidth, header.pictureHeight);

        // The grid: six rows of exactly 22 entries.
        QSet<int> usages;
        QList<QRegion> keyShapes;
        int keys = 0;
        bool hasFn = false;
        // Every grid row must hold exactly 22 entries, empty slots included.
        for (int r = 1; r <= 6; ++r) {
            QCOMPARE(layout.row(r).size(), 22);
            for (const DKeyLayoutEntry& key : layout.row(r)) {
                // An empty slot must have no size and takes no part in the key checks that follow.
                if (DKeyLayoutDescription::isEmptySlot(key)) {
                    QCOMPARE(key.width, 0);
                    QCOMPARE(key.height, 0);
                    continue;
                }
                ++keys;
                // Usage -10 marks the Fn key, and each description needs at least one.
                hasFn = hasFn || key.dec == -10;
                // Usages must be unique across all six rows, not only within one row.
                QVERIFY2(!usages.contains(key.dec), qPrintable(QStringLiteral("usage %1 twice").arg(key.dec)));
                usages.insert(key.dec);
                QVERIFY(!key.label.isEmpty());
                const QRect rect(key.posX, key.posY, key.width, key.height);
                // A key's rectangle must lie inside the picture and be at least 20 px on each
                // side.
                QVERIFY2(picture.contains(rect), qPrintable(key.label));
                QVERIFY(key.width >= 20 && key.height >= 20);
                // The notched Enter covers its upper row fully and the row
                // below only right of the notch, where the ISO key sits.
                QRegion shape(rect);
                // For the notched Enter (usage 40 with specialEnterKey 1) the shape is the full
                // width for its upper notchY pixels, plus a strip starting 10 px in over the full
                // height. For a 60 px cap, notchY is (60 - 4) / 2 = 28.
                if (key.dec == 40 && header.specialEnterKey == 1) {
                    const int notchY = (key.height - 4) / 2;
                    shape = QRegion(key.posX, key.posY, key.width, notchY)
                            + QRegion(key.posX + 10, key.posY, key.width - 10, key.height);
                }
                // Each shape is tested against every shape before it, so any two overlapping keys
                // fail.
                for (const QRegion& other : qAsConst(keyShapes))
                    QVERIFY2(!other.intersects(shape), qPrintable(QStringLiteral("%1 overlaps a key").arg(key.label)));
                keyShapes.append(shape);
            }
        }
        QVERIFY(hasFn);
        QCOMPARE(keys, expectedKeys(model->layoutNumber, header.specialEnterKey == 1));
        // Row 7 must hold 9 entries, though it is not part of the grid.
        QCOMPARE(layout.row(7).size(), 9);

        // Side LEDs: numbered from 1 without gaps, each a bar along one edge.
        if (model->hasSideLight()) {
            QCOMPARE(layout.row(0).size(), model->sideLightCount);
            for (int i = 0; i < layout.row(0).size(); ++i) {
                const DKeyLayoutEntry& led = layout.row(0).at(i);
                QCOMPARE(led.index, i + 1);
                QCOMPARE(led.validStatus, 1);
                QVERIFY(led.sidePosition >= 1 && led.sidePosition <= 4);
                // Positions 1 and 2 must be bars taller than wide, and 3 and 4 bars wider than
                // tall.
                const bool vertical = led.sidePosition <= 2;
                QVERIFY(vertical ? led.height > led.width : led.width > led.height);
            }
        } else {
            QVERIFY(layout.row(0).isEmpty());
        }
    }

    // The lighting effects centre on the catalogue's key area, so it must
    // be exactly the rows and columns where the description has keys.
    void keyAreaIsWhereTheKeysAre_data() { everyCatalogueModelHasAConsistentDescription_data(); }
    void keyAreaIsWhereTheKeysAre()
    {
        QFETCH(QString, code);
        const ModelInfo* model = ModelCatalogue::instance().find(code);
        QVERIFY(model);
        DKeyLayoutDescription layout;
        QVERIFY(layout.parse(layoutFor(*model), 1, 6));
        const DKeyLayoutDescription::Grid grid = layout.keyGrid();
        // The bounds start past the opposite ends, so the first real key sets all four.
        int top = DKeyGrid::kRows, bottom = -1, left = DKeyGrid::kColumns, right = -1;
        for (int r = 0; r < DKeyGrid::kRows; ++r) {
            for (int c = 0; c < DKeyGrid::kColumns; ++c) {
                if (DKeyLayoutDescription::isEmptySlot(grid[r][c]))
                    continue;
                top = std::min(top, r);
                bottom = std::max(bottom, r);
                left = std::min(left, c);
                right = std::max(right, c);
            }
        }
        // The catalogue's key area is inclusive grid indexes: row 0 to 5 and column 0 to 21.
        QCOMPARE((QVector<int>{model->keyAreaTop, model->keyAreaBottom, model->keyAreaLeft, model->keyAreaRight}),
                 (QVector<int>{top, bottom, left, right}));
    }

    // Lighting, the magnetic-switch masks and the key map address keys by grid
    // place, so models of one layout must agree on every place.
    void modelsOfOneLayoutShareTheGrid()
    {
        // Keyed by layout kind, the layout number plus " ISO" when specialEnterKey is 1, for
        // example "104 ISO". The first model of each kind becomes the reference for the others.
        QMap<QString, QPair<QString, DKeyLayoutDescription::Grid>> firstOfLayout;
        int compared = 0;
        for (const ModelInfo& model : ModelCatalogue::instance().models()) {
            DKeyLayoutDescription layout;
            QVERIFY(layout.parse(layoutFor(model), 1, 6));
            const QString kind = QStringLiteral("%1%2")
                                     .arg(model.layoutNumber)
                                     .arg(layout.header().specialEnterKey == 1 ? QStringLiteral(" ISO") : QString());
            const DKeyLayoutDescription::Grid grid = layout.keyGrid();
            if (!firstOfLayout.contains(kind)) {
                firstOfLayout.insert(kind, qMakePair(model.code, grid));
                continue;
            }
            const auto& reference = firstOfLayout.value(kind);
            for (int r = 0; r < 6; ++r) {
                for (int c = 0; c < 22; ++c) {
                    // Only usages are compared, so models of one kind may differ in positions and
                    // labels.
                    QVERIFY2(grid[r][c].dec == reference.second[r][c].dec,
                             qPrintable(QStringLiteral("%1 and %2 differ at (%3, %4)")
                                            .arg(model.code, reference.first)
                                            .arg(r)
                                            .arg(c)));
                }
            }
            ++compared;
        }
        // At least one model must share its kind with another, or nothing would have been
        // compared.
        QVERIFY(compared > 0);
    }

    void labelsFollowTheReadersRule_data()
    {
        QTest::addColumn<QByteArray>("character");
        QTest::addColumn<int>("usage");
        QTest::addColumn<QString>("label");
        // Each row gives the raw JSON of Character, the key's usage, and the label the reader must
        // produce.
        QTest::newRow("plain") << QByteArray("\"Tab\"") << 43 << QStringLiteral("Tab");
        // The JSON string decodes to a double quote then a bar, yet for usage 49 the label must be
        // backslash and bar.
        QTest::newRow("backslash key stored as quote-bar") << QByteArray("\"\\\"|\"") << 49 << QStringLiteral("\\|");
        // A lone double quote on usage 52 is relabelled as apostrophe, space, double quote.
        QTest::newRow("quote key relabelled") << QByteArray("\"\\\"\"") << 52 << QStringLiteral("' \"");
        // A decoded backslash is written back escaped, so a\b becomes the label a\\b.
        QTest::newRow("embedded backslash stays escaped") << QByteArray("\"a\\\\b\"") << 4 << QStringLiteral("a\\\\b");
        QTest::newRow("utf-8 stays as written") << QByteArray("\"\xe2\x86\x91\"") << 82 << QStringLiteral("\u2191");
        // A decoded tab comes out as backslash and t, not as the tab itself.
        QTest::newRow("control characters print escaped") << QByteArray("\"a\\tb\"") << 5 << QStringLiteral("a\\tb");
    }
    void labelsFollowTheReadersRule()
    {
        QFETCH(QByteArray, character);
        QFETCH(int, usage);
        QFETCH(QString, label);
        // Wraps the Character into a one-key Row01, and the usage decides which relabel rule
        // applies.
        const QByteArray text = "{\"EveryKeyInfo_Row01\":[{\"PosX\":1,\"PosY\":1,\"Width\":9,\"Height\":9,\"Dec\":"
                                + QByteArray::number(usage) + ",\"qtDec\":0,\"Character\":" + character + "}]}";
        DKeyLayoutDescription layout;
        QVERIFY(layout.parse(text, 1, 6));
        QCOMPARE(layout.row(1).size(), 1);
        QCOMPARE(layout.row(1).first().label, label);
    }

    void authoredBackslashAndQuoteKeys()
    {
        // This model's real description must show the same relabels for usages 49, 52 and 82.
        const ModelInfo* model = ModelCatalogue::instance().find(QStringLiteral("OV104"));
        QVERIFY(model);
        DKeyLayoutDescription layout;
        QVERIFY(layout.parse(layoutFor(*model), 1, 6));
        QMap<int, QString> labels;
        for (int r = 1; r <= 6; ++r)
            for (const DKeyLayoutEntry& key : layout.row(r))
                labels.insert(key.dec, key.label);
        QCOMPARE(labels.value(49), QStringLiteral("\\|"));
        QCOMPARE(labels.value(52), QStringLiteral("' \""));
        QCOMPARE(labels.value(82), QStringLiteral("\u2191"));
    }

    void malformedTextBuildsNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("not json") << QByteArray("KeyInfo");
        QTest::newRow("cut short") << QByteArray("{\"EveryKeyInfo_Row01\":[{\"PosX\":1,");
        QTest::newRow("array at top") << QByteArray("[{\"PosX\":1}]");
        QTest::newRow("number at top") << QByteArray("42");
        QTest::newRow("string at top") << QByteArray("\"Keyboard\"");
    }
    void malformedTextBuildsNothing()
    {
        QFETCH(QByteArray, text);
        DKeyLayoutDescription layout;
        // On malformed text parse returns false, the header stays absent and rows 0 to 7 stay
        // empty, so no partial layout is left.
        QVERIFY(!layout.parse(text, 0, 7, true));
        QVERIFY(!layout.header().present);
        for (int r = 0; r <= 7; ++r)
            QVERIFY(layout.row(r).isEmpty());
    }

    void gridStaysSixByTwentyTwo_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("filled");
        // Row02 lands at grid index 1 and keeps only its first 22 keys.
        QTest::newRow("a row of 30 keeps its first 22")
            << QByteArray("{\"EveryKeyInfo_Row02\":" + rowJson(30, 100) + "}") << 1 << 22;
        QTest::newRow("a row of 5 is padded with empty slots")
            << QByteArray("{\"EveryKeyInfo_Row03\":" + rowJson(5, 100) + "}") << 2 << 5;
        // Rows 07 and 08 are outside the 1 to 6 range read, so no grid row gets a key. Index 0
        // with 0 filled checks that.
        QTest::newRow("rows past 06 are not grid rows") << QByteArray(
            "{\"EveryKeyInfo_Row07\":" + rowJson(22, 100) + ",\"EveryKeyInfo_Row08\":" + rowJson(22, 200) + "}")
                                                        << 0 << 0;
        // An object where a row array belongs leaves the row empty, and parse still succeeds.
        QTest::newRow("a row that is an object is skipped")
            << QByteArray("{\"EveryKeyInfo_Row01\":{\"PosX\":1}}") << 0 << 0;
        // The elements 1, "x" and null each become empty slots, leaving only the real key object
        // counted.
        QTest::newRow("elements that are not objects are empty slots")
            << QByteArray("{\"EveryKeyInfo_Row04\":[1,\"x\",null," + keyEntryJson(0, 7) + "]}") << 3 << 1;
    }
    void gridStaysSixByTwentyTwo()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, row);
        QFETCH(int, filled);
        DKeyLayoutDescription layout;
        QVERIFY(layout.parse(text, 1, 6));
        const DKeyLayoutDescription::Grid grid = layout.keyGrid();
        QCOMPARE(int(grid.size()), 6);
        int keys = 0;
        for (int r = 0; r < 6; ++r) {
            // Every grid row is 22 long whatever the input held.
            QCOMPARE(int(grid[r].size()), 22);
            for (const DKeyLayoutEntry& entry : grid[r])
                keys += DKeyLayoutDescription::isEmptySlot(entry) ? 0 : 1;
        }
        QCOMPARE(keys, filled);
        int inRow = 0;
        for (const DKeyLayoutEntry& entry : grid[row])
            inRow += DKeyLayoutDescription::isEmptySlot(entry) ? 0 : 1;
        QCOMPARE(inRow, filled);
    }

    void emptySlotsKeepTheirColumns()
    {
        // The middle entry is the descriptions' own empty-slot form (PosX -1, size 0, Dec 0). It
        // must keep column 1, so the next key stays in column 2 with PosX 70.
        const QByteArray text = "{\"EveryKeyInfo_Row01\":[" + keyEntryJson(0, 41)
                                + ",{\"PosX\":-1,\"PosY\":-1,\"Width\":0,\"Height\":0,\"Dec\":0,\"qtDec\":0,"
                                  "\"Character\":\"-\"},"
                                + keyEntryJson(70, 58) + "]}";
        DKeyLayoutDescription layout;
        QVERIFY(layout.parse(text, 1, 6));
        const auto grid = layout.keyGrid();
        QCOMPARE(grid[0][0].dec, 41);
        QCOMPARE(grid[0][1].dec, 0);
        QCOMPARE(grid[0][2].dec, 58);
        QCOMPARE(grid[0][2].posX, 70);
    }

    void row07AndKeyFlagsChangeNothing()
    {
        const QByteArray base = "{\"EveryKeyInfo_Row01\":[" + keyEntryJson(0, 41) + "]";
        const QByteArray withExtras = "{\"EveryKeyInfo_Row01\":[{\"PosX\":0,\"PosY\":5,\"Width\":30,\"Height\":30,"
                                      "\"Dec\":41,\"qtDec\":1,\"keyFlags\":2,\"Character\":\"K\"}],"
                                      "\"EveryKeyInfo_Row07\":"
                                      + rowJson(9, 130) + "}";
        DKeyLayoutDescription a;
        DKeyLayoutDescription b;
        QVERIFY(a.parse(base + "}", 1, 6));
        QVERIFY(b.parse(withExtras, 1, 6));
        // Row 07 is outside the range read, so it stays empty. The extra keyFlags field must leave
        // usage, position and label in the grid exactly as in the plain text.
        QVERIFY(b.row(7).isEmpty());
        const auto ga = a.keyGrid();
        const auto gb = b.keyGrid();
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 22; ++c) {
                QCOMPARE(gb[r][c].dec, ga[r][c].dec);
                QCOMPARE(gb[r][c].posX, ga[r][c].posX);
                QCOMPARE(gb[r][c].label, ga[r][c].label);
            }
        }
    }

    void hostileNumbersStayBounded_data()
    {
        QTest::addColumn<QByteArray>("number");
        QTest::newRow("huge") << QByteArray("1e300");
        QTest::newRow("huge negative") << QByteArray("-1e300");
        QTest::newRow("past int") << QByteArray("4294967296");
        QTest::newRow("leading zeros") << QByteArray("0007");
        QTest::newRow("fraction") << QByteArray("12.9");
    }
    void hostileNumbersStayBounded()
    {
        QFETCH(QByteArray, number);
        // Every position and size gets the same extreme number, while Dec 4 keeps the entry a real
        // key.
        const QByteArray text = "{\"EveryKeyInfo_Row01\":[{\"PosX\":" + number + ",\"PosY\":" + number
                                + ",\"Width\":" + number + ",\"Height\":" + number + ",\"Dec\":4}]}";
        DKeyLayoutDescription layout;
        QVERIFY(layout.parse(text, 1, 6));
        const DKeyLayoutEntry& key = layout.row(1).first();
        // Positions must end within -8192 to 8192 and sizes within 0 to 8192, so 1e300 or
        // 4294967296 cannot overflow an int.
        for (int value : {key.posX, key.posY})
            QVERIFY(value >= -8192 && value <= 8192);
        for (int value : {key.width, key.height})
            QVERIFY(value >= 0 && value <= 8192);
    }

    void headerWithoutSideLightsStillReadsRow00OnlyOnRequest()
    {
        // The header says sideLightHave 0, yet row 00 is still read because the requested range
        // starts at 0. The other header fields come through as written.
        const QByteArray text = "{\"Keyboard\":{\"sideLightHave\":0,\"specialEnterKey\":1,\"hidDeviceType\":4},"
                                "\"EveryKeyInfo_Row00\":[{\"PosX\":-10,\"PosY\":0,\"Width\":10,\"Height\":40,"
                                "\"Index\":1,\"validStatus\":1,\"SidePosition\":1,\"Mark\":\"0x01\"}]}";
        DKeyLayoutDescription layout;
        QVERIFY(layout.parse(text, 0, 6, true));
        QCOMPARE(layout.header().sideLightHave, 0);
        QCOMPARE(layout.header().specialEnterKey, 1);
        QCOMPARE(layout.header().hidDeviceType, 4);
        QCOMPARE(layout.row(0).first().index, 1);
        QCOMPARE(layout.row(0).first().sidePosition, 1);
    }

    void picturesBesideTheProgramMatchTheirDescriptions_data()
    {
        QTest::addColumn<QString>("code");
        for (const ModelInfo& model : ModelCatalogue::instance().models())
            QTest::newRow(qPrintable(model.code)) << model.code;
    }
    void picturesBesideTheProgramMatchTheirDescriptions()
    {
        QFETCH(QString, code);
        const ModelInfo* model = ModelCatalogue::instance().find(code);
        DKeyLayoutDescription layout;
        QVERIFY(layout.parse(layoutFor(*model), 0, 6, true));
        const QString dir = QStringLiteral(ORVANE_TEST_BIN_DIR "/images/hidImages/");
        QStringList names{QStringLiteral("Keyboard_%1.png").arg(code)};
        // Models with keyboardModes also ship one picture per mode, 0 to 2, beside the base
        // picture.
        if (model->keyboardModes) {
            for (int mode = 0; mode < 3; ++mode)
                names << QStringLiteral("Keyboard_%1_%2.png").arg(code).arg(mode);
        }
        for (const QString& name : names) {
            QImage picture(dir + name);
            QVERIFY2(!picture.isNull(), qPrintable(name));
            // Each picture must be exactly the size the header states.
            QCOMPARE(picture.size(), QSize(layout.header().pictureWidth, layout.header().pictureHeight));
            // A clean case: transparent outside its rounded corners, opaque
            // in the middle of every key.
            QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
            for (const DKeyLayoutEntry& key : layout.row(2)) {
                if (!DKeyLayoutDescription::isEmptySlot(key))
                    QCOMPARE(qAlpha(picture.pixel(key.posX + key.width / 2, key.posY + key.height / 2)), 255);
            }
            // No cap stands out by its colour, Esc included: on the picture
            // a coloured cap reads as a selected or lit key. Esc is drawn as
            // Tab is, at the same place in its cap (below its legend).
            const auto capAt = [&](int usage) {
                // Returns the rectangle of the first real key with the given usage in rows 1 to 6,
                // or an invalid QRect when there is none.
                for (int row = 1; row <= 6; ++row) {
                    for (const DKeyLayoutEntry& key : layout.row(row)) {
                        if (key.dec == usage && !DKeyLayoutDescription::isEmptySlot(key))
                            return QRect(key.posX, key.posY, key.width, key.height);
                    }
                }
                return QRect();
            };
            const QRect esc = capAt(41);
            const QRect tab = capAt(43);
            // Esc (41) and Tab (43) are compared only when both exist and are equally tall, so the
            // same offset falls inside both caps.
            if (esc.isValid() && tab.isValid() && esc.height() == tab.height()) {
                // The sample point is 6 px in from the right side of the narrower cap and 7 px up
                // from the bottom, below the legend in both caps.
                const QPoint inCap(std::min(esc.width(), tab.width()) - 6, esc.height() - 7);
                const QColor escFill = picture.pixelColor(esc.topLeft() + inCap);
                const QColor tabFill = picture.pixelColor(tab.topLeft() + inCap);
                QVERIFY2(escFill == tabFill, qPrintable(name + ": Esc " + escFill.name() + ", Tab " + tabFill.name()));
            }
        }
    }
};

ORVANE_TEST_MAIN(tst_keyLayoutDescription)
#include "tst_keyLayoutDescription.moc"
