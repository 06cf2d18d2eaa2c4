/*
 * Unit tests for ModelCatalogue: what the built-in catalogue holds, its lookups by code, USB id
 * and upgrade id, how the parser takes every field and turns away broken input, and the udev rule
 * file made from a catalogue. minimalCatalogue builds a valid one-model JSON document, and data
 * rows change it one field at a time to reach each accept or reject case. readGrants turns a rule
 * file into "vid:pid:interface" strings and checks the form of each line. expectedGrants builds
 * the same strings from a parsed catalogue, so the two sets can be compared. The rule tests read
 * the packaged file from the build tree, and they also run the cmake generator script on temporary
 * catalogues.
 */
#include "support/TestMain.h"

#include "sdk/models/ModelCatalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

class tst_ModelCatalogue : public QObject
{
    Q_OBJECT

private:
    // A valid one-model catalogue with some fields of the model replaced.
    static QByteArray minimalCatalogue(const QJsonObject& overrides = {})
    {
        // Every field is set to a value the parser accepts. The key area of rows 1..5 and columns
        // 0..13 lies inside the grid, since the data rows below show that row 6 is rejected.
        QJsonObject model{{"code", "A1"},
                          {"productName", "P"},
                          {"likeName", "L"},
                          {"deviceType", "keyboard"},
                          {"values", QJsonArray{0, 0, 0, 0}},
                          {"layoutNumber", 61},
                          {"layoutDeviceType", 2},
                          {"sideLightCount", 0},
                          {"vendorId", "1209"},
                          {"productId", "0001"},
                          {"receiverProductId", ""},
                          {"interfaceNumber", 1},
                          {"usagePage", "ff60"},
                          {"keyArea", QJsonObject{{"rows", QJsonArray{1, 5}}, {"columns", QJsonArray{0, 13}}}}};
        // Overrides replace keys or add new ones. A default QJsonValue is null, so the "no key
        // area" row stores a null keyArea and does not drop the key.
        for (auto it = overrides.begin(); it != overrides.end(); ++it)
            model.insert(it.key(), it.value());
        // Four firmwareId parts, the same count that builtInCatalogueCoversTheFamily expects of
        // the built-in catalogue. The bootloader list is left empty.
        const QJsonObject top{{"firmwareId", QJsonArray{"NUC", "01", "KB", "X"}},
                              {"bootloaders", QJsonArray{}},
                              {"models", QJsonArray{model}}};
        return QJsonDocument(top).toJson();
    }

private slots:
    void builtInCatalogueCoversTheFamily()
    {
        const ModelCatalogue& c = ModelCatalogue::instance();
        // Without this floor an empty catalogue would pass every loop below, because each loop
        // checks nothing when there are no models.
        QVERIFY2(c.models().size() >= 10, "the built-in catalogue did not load or is too small");

        QSet<int> layouts, deviceTypes, sideCounts;
        // Each counter adds a bool, which counts as 0 or 1, so each total is the number of models
        // with that property.
        int magnetic = 0, magneticWithSide = 0, receivers = 0, keyboardModes = 0, prohibitSleep = 0, rgbFirst = 0;
        QSet<QPair<int, int>> boxes;
        for (const ModelInfo& m : c.models()) {
            layouts << m.layoutNumber;
            deviceTypes << m.layoutDeviceType;
            sideCounts << m.sideLightCount;
            magnetic += m.isMagnetic();
            magneticWithSide += m.isMagnetic() && m.hasSideLight();
            receivers += m.hasReceiver();
            keyboardModes += m.keyboardModes;
            prohibitSleep += m.prohibitSleep;
            rgbFirst += m.paletteRgbFirst;
            // Only models with a box of their own add a width-height pair, so an empty set means
            // none of them has one.
            if (m.hasOwnPictureBox())
                boxes << qMakePair(m.pictureBoxWidth, m.pictureBoxHeight);
            QCOMPARE(m.deviceType, QStringLiteral("keyboard"));
            QVERIFY(!m.productName.isEmpty() && !m.likeName.isEmpty());
            // Every built-in model shares vendor 0x1209, and lookups() also checks that
            // vendorIds() returns just that one id.
            QCOMPARE(m.vendorId, uint16_t(0x1209));
        }
        for (int layout : {61, 68, 82, 84, 98, 104})
            QVERIFY2(layouts.contains(layout), qPrintable(QString::number(layout)));
        QVERIFY(magnetic >= 3);
        QVERIFY(magneticWithSide >= 1);
        // Either of the two device types passes here, and likewise either 50 or 51 passes for side
        // lights below.
        QVERIFY(deviceTypes.contains(2) || deviceTypes.contains(3));
        QVERIFY(deviceTypes.contains(5));
        QVERIFY(sideCounts.contains(0) && sideCounts.contains(33) && sideCounts.contains(45));
        QVERIFY(sideCounts.contains(50) || sideCounts.contains(51));
        QVERIFY(receivers >= 2);
        // Exactly one model in the whole catalogue carries each of these three flags.
        QCOMPARE(keyboardModes, 1);
        QCOMPARE(prohibitSleep, 1);
        QCOMPARE(rgbFirst, 1);
        // Every keyboard's picture is drawn as a wide keyboard: a box of its
        // own would show it smaller than the others in the device list.
        QVERIFY(boxes.isEmpty());
        // The udev rule test relies on this: with placeholder ids, the rule file built with the
        // program must grant nothing.
        QVERIFY(c.usbIdsArePlaceholders());
        QCOMPARE(c.firmwareId().size(), 4);
    }

    void bootloaderIdentities()
    {
        const auto& ids = ModelCatalogue::instance().bootloaderIds();
        // Catalogue order counts. The id texts keep the case they were written in ("3f00" against
        // "1FC9"), so these compares are case-sensitive.
        QCOMPARE(int(ids.size()), 3);
        QCOMPARE(ids[0].vendorIdText, QStringLiteral("0416"));
        QCOMPARE(ids[0].productIdText, QStringLiteral("3f00"));
        QCOMPARE(ids[1].vendorIdText, QStringLiteral("1FC9"));
        QCOMPARE(ids[1].productIdText, QStringLiteral("F7DF"));
        QCOMPARE(ids[2].vendorIdText, QStringLiteral("0416"));
        QCOMPARE(ids[2].productIdText, QStringLiteral("3f01"));
    }

    // Three image families, each with a model that also comes behind its
    // receiver, and every upgrade-mode id one of ours.
    void firmwareFamilies()
    {
        const ModelCatalogue& c = ModelCatalogue::instance();
        QMap<ModelInfo::FirmwareFamily, int> count;
        QSet<int> withReceiver;
        for (const ModelInfo& m : c.models()) {
            // A model that cannot be upgraded must carry zero as its upgrade id. It is then left
            // out of the family counts.
            if (!m.isUpgradeable()) {
                QCOMPARE(m.upgradeProductId, uint16_t(0));
                continue;
            }
            ++count[m.firmwareFamily];
            if (m.hasReceiver())
                withReceiver << int(m.firmwareFamily);
            QVERIFY(!m.firmwareVersion.isEmpty());
            // Vendor-family versions are four characters at most. The parser enforces the same
            // limit with its "4 of version" error.
            if (m.firmwareFamily == ModelInfo::FirmwareFamily::Vendor)
                QVERIFY2(m.firmwareVersion.size() <= 4, qPrintable(m.code));
            // The lookup must return a pointer to this very element of models(), not to an equal
            // copy.
            QCOMPARE(c.findByUpgradeId(m.vendorId, m.upgradeProductId), &m);
            // An upgrade-mode id must never also resolve as a normal cable or receiver id.
            QVERIFY(!c.findByUsbId(m.vendorId, m.upgradeProductId).model);
            // It must not collide with any bootloader product id either. The comparison ignores
            // case, because bootloader texts mix upper and lower case.
            for (const auto& b : c.bootloaderIds())
                QVERIFY(ModelCatalogue::idText(m.upgradeProductId).compare(b.productIdText, Qt::CaseInsensitive) != 0);
        }
        QCOMPARE(count.value(ModelInfo::FirmwareFamily::Vendor), 3);
        QCOMPARE(count.value(ModelInfo::FirmwareFamily::Bin512), 1);
        QCOMPARE(count.value(ModelInfo::FirmwareFamily::Bin256), 1);
        // The receiver models fall into three distinct families, so each of the three families has
        // one.
        QCOMPARE(withReceiver.size(), 3);
        // The first model's normal product id is no upgrade id. This shows that the two lookups
        // are kept apart.
        QVERIFY(!c.findByUpgradeId(0x1209, c.models().front().productId));
    }

    void streamBatchFollowsSideLight_data()
    {
        QTest::addColumn<int>("sideLights");
        QTest::addColumn<int>("sidePackets");
        QTest::addColumn<int>("batch");
        // From the table below, the batch is 8 plus the number of 18-LED side packets, and no side
        // light counts as 33. For 37 LEDs: (37+17)/18 = 3 packets, so the batch is 11.
        QTest::newRow("no side light sends the default 33") << 0 << 2 << 10;
        QTest::newRow("33") << 33 << 2 << 10;
        QTest::newRow("36 fills two packets") << 36 << 2 << 10;
        QTest::newRow("37 needs a third") << 37 << 3 << 11;
        QTest::newRow("45") << 45 << 3 << 11;
        QTest::newRow("50") << 50 << 3 << 11;
        QTest::newRow("51") << 51 << 3 << 11;
    }
    void streamBatchFollowsSideLight()
    {
        QFETCH(int, sideLights);
        QFETCH(int, sidePackets);
        QFETCH(int, batch);
        ModelInfo m;
        m.sideLightCount = sideLights;
        QCOMPARE(m.streamSidePackets(), sidePackets);
        QCOMPARE(m.streamBatchSize(), batch);
    }

    void everyBuiltInBatchCarriesWholeFrames()
    {
        for (const ModelInfo& m : ModelCatalogue::instance().models()) {
            // Models without side light are taken as 33 LEDs. For example, 33 gives (33+17)/18 = 2
            // and a batch of 10, while 45 gives 62/18 = 3 and a batch of 11.
            const int leds = m.hasSideLight() ? m.sideLightCount : 33;
            QCOMPARE(m.streamBatchSize(), 8 + (leds + 17) / 18);
        }
    }

    void lookups()
    {
        const ModelCatalogue& c = ModelCatalogue::instance();
        for (const ModelInfo& m : c.models()) {
            QCOMPARE(c.find(m.code), &m);
            // Lookup by code is case-sensitive. A lowered code finds a model only when the code
            // was lowercase already.
            QVERIFY(!c.find(m.code.toLower()) || m.code == m.code.toLower());
            const auto cable = c.findByUsbId(m.vendorId, m.productId);
            QCOMPARE(cable.model, &m);
            // A hit on the cable id is marked as not coming through the receiver, and a hit on the
            // receiver id is marked as coming through it.
            QVERIFY(!cable.viaReceiver);
            if (m.hasReceiver()) {
                const auto dongle = c.findByUsbId(m.vendorId, m.receiverProductId);
                QCOMPARE(dongle.model, &m);
                QVERIFY(dongle.viaReceiver);
            }
            // The vendor text is four zero-padded uppercase hex digits, so 0x1209 gives "1209".
            QCOMPARE(m.vendorIdText(), QStringLiteral("%1").arg(m.vendorId, 4, 16, QLatin1Char('0')).toUpper());
        }
        QVERIFY(!c.find(QStringLiteral("NOPE")));
        QVERIFY(!c.findByUsbId(0x1209, 0xFFFF).model);
        // The right product id under another vendor finds nothing, so the lookup keys on both ids.
        QVERIFY(!c.findByUsbId(0x046D, c.models().front().productId).model);
        QVERIFY(c.hasVendorId(0x1209));
        QCOMPARE(c.vendorIds(), std::vector<uint16_t>{0x1209});
    }

    void parsesAllFields()
    {
        // A fresh catalogue is used here, not the shared instance, so parsing cannot disturb the
        // other tests.
        ModelCatalogue c;
        QString error;
        // These overrides cover the optional fields that minimalCatalogue leaves out.
        QVERIFY2(
            ModelCatalogue::parse(minimalCatalogue({{"keyboardModes", true},
                                                    {"cableOnly", true},
                                                    {"pictureBox", QJsonArray{51, 91}},
                                                    {"musicColumns68", 17},
                                                    {"receiverProductId", "00AB"},
                                                    {"fnLayerKeys", QJsonArray{QJsonArray{5, 1}, QJsonArray{4, 21}}}}),
                                  &c, &error),
            qPrintable(error));
        QCOMPARE(int(c.models().size()), 1);
        const ModelInfo& m = c.models().front();
        QCOMPARE(m.code, QStringLiteral("A1"));
        QCOMPARE(m.usagePage, uint16_t(0xFF60));
        // "00AB" is read as hex into 0xAB, and the text form pads it back to four uppercase
        // digits.
        QCOMPARE(m.receiverProductId, uint16_t(0xAB));
        QCOMPARE(m.receiverProductIdText(), QStringLiteral("00AB"));
        QVERIFY(m.keyboardModes);
        QVERIFY(m.cableOnly);
        QVERIFY(!m.prohibitSleep);
        QCOMPARE(m.musicColumns68, 17);
        QCOMPARE(m.pictureBoxWidth, 51);
        // keyArea rows [1,5] become top 1 and bottom 5. Columns [0,13] become left 0 and right 13.
        QCOMPARE((QVector<int>{m.keyAreaTop, m.keyAreaBottom, m.keyAreaLeft, m.keyAreaRight}),
                 (QVector<int>{1, 5, 0, 13}));
        // FN-layer keys come back as pairs in the order they were written.
        QCOMPARE(m.fnLayerKeys, (std::vector<std::pair<int, int>>{{5, 1}, {4, 21}}));
    }

    void rejectsBrokenCatalogues_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("errorPart");
        // errorPart needs only to appear somewhere in the error text, so each row names the field
        // or phrase the parser reports.
        QTest::newRow("not JSON") << QByteArray("{ \"models\": [") << "not JSON";
        QTest::newRow("array at top") << QByteArray("[]") << "top level";
        QTest::newRow("no models") << QByteArray("{ \"firmwareId\": [\"a\",\"b\",\"c\",\"d\"] }") << "\"models\"";
        QTest::newRow("bad vendor id") << minimalCatalogue({{"vendorId", "12G9"}}) << "\"vendorId\"";
        QTest::newRow("short product id") << minimalCatalogue({{"productId", "1"}}) << "\"productId\"";
        QTest::newRow("layout as text") << minimalCatalogue({{"layoutNumber", "61"}}) << "\"layoutNumber\"";
        QTest::newRow("fractional side light") << minimalCatalogue({{"sideLightCount", 3.5}}) << "\"sideLightCount\"";
        QTest::newRow("negative side light") << minimalCatalogue({{"sideLightCount", -1}}) << "\"sideLightCount\"";
        QTest::newRow("flag as number") << minimalCatalogue({{"prohibitSleep", 1}}) << "\"prohibitSleep\"";
        QTest::newRow("three values") << minimalCatalogue({{"values", QJsonArray{0, 0, 0}}}) << "\"values\"";
        QTest::newRow("code with a slash") << minimalCatalogue({{"code", "../A"}}) << "\"code\"";
        QTest::newRow("empty code") << minimalCatalogue({{"code", ""}}) << "\"code\"";
        QTest::newRow("no key area") << minimalCatalogue({{"keyArea", QJsonValue()}}) << "\"keyArea\"";
        QTest::newRow("key area beyond the grid")
            << minimalCatalogue({{"keyArea", QJsonObject{{"rows", QJsonArray{0, 6}}, {"columns", QJsonArray{0, 13}}}}})
            << "\"keyArea\"";
        QTest::newRow("key area first after last")
            << minimalCatalogue({{"keyArea", QJsonObject{{"rows", QJsonArray{0, 5}}, {"columns", QJsonArray{9, 3}}}}})
            << "\"keyArea\"";
        QTest::newRow("FN-layer key beyond the grid")
            << minimalCatalogue({{"fnLayerKeys", QJsonArray{QJsonArray{6, 0}}}}) << "\"fnLayerKeys\"";
        QTest::newRow("FN-layer key without its column")
            << minimalCatalogue({{"fnLayerKeys", QJsonArray{QJsonArray{5}}}}) << "\"fnLayerKeys\"";
        QTest::newRow("bad picture box") << minimalCatalogue({{"pictureBox", QJsonArray{0, 9}}}) << "\"pictureBox\"";
        // The receiver id is the same as the cable product id "0001", so the same id appears twice
        // in one model.
        QTest::newRow("receiver id of the cable") << minimalCatalogue({{"receiverProductId", "0001"}}) << "used twice";
        // Builds a firmware object from its family, version and upgrade product id.
        const auto firmware = [](const char* family, const char* version, const char* upgradeId) {
            return QJsonObject{{"family", family}, {"version", version}, {"upgradeProductId", upgradeId}};
        };
        QTest::newRow("unknown firmware family")
            << minimalCatalogue({{"firmware", firmware("hex", "V1.0", "0002")}}) << "family";
        QTest::newRow("vendor version over 4")
            << minimalCatalogue({{"firmware", firmware("vendor", "V1.0.1", "0002")}}) << "4 of version";
        QTest::newRow("version with a comma")
            << minimalCatalogue({{"firmware", firmware("bin256", "V1,0", "0002")}}) << "\"version\"";
        // The upgrade id equals the cable product id, which the parser also reports as used twice.
        QTest::newRow("upgrade id of the cable")
            << minimalCatalogue({{"firmware", firmware("bin512", "V1.0", "0001")}}) << "used twice";
        // The second model is a copy of the first with only its productId changed. That leaves the
        // repeated code as the only fault.
        QJsonObject twice = QJsonDocument::fromJson(minimalCatalogue()).object();
        QJsonArray models = twice.value("models").toArray();
        QJsonObject second = models.at(0).toObject();
        second.insert("productId", "0002");
        models.append(second);
        twice.insert("models", models);
        QTest::newRow("code twice") << QJsonDocument(twice).toJson() << "code used twice";
    }
    void rejectsBrokenCatalogues()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, errorPart);
        ModelCatalogue c;
        // The target first holds a valid one-model catalogue. This lets the last check show that a
        // failed parse leaves it unchanged.
        QVERIFY(ModelCatalogue::parse(minimalCatalogue(), &c, nullptr));
        QString error;
        QVERIFY(!ModelCatalogue::parse(json, &c, &error));
        QVERIFY2(error.contains(errorPart), qPrintable(error));
        QCOMPARE(int(c.models().size()), 1); // the target is left as it was
    }

    // The ids a rule file grants as "vid:pid:interface" (two hex digits, or
    // "any" for a keyboard in upgrade mode), each line checked for its form.
    static void readGrants(const QByteArray& rules, QSet<QString>* found)
    {
        // Empty lines are dropped by the split itself, and lines starting with '#' are skipped
        // below as comments.
        const QStringList lines = QString::fromUtf8(rules).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Shared prefix: a hidraw rule with lowercase four-digit vendor and product ids, captured
        // as groups 1 and 2.
        const QString device = QStringLiteral("^KERNEL==\"hidraw\\*\", SUBSYSTEM==\"hidraw\", "
                                              "ATTRS\\{idVendor\\}==\"([0-9a-f]{4})\", "
                                              "ATTRS\\{idProduct\\}==\"([0-9a-f]{4})\", ");
        // A line importing the usb_id builtin for a device. It makes the interface number
        // available to later lines for that device.
        const QRegularExpression import(device + QStringLiteral("IMPORT\\{builtin\\}=\"usb_id\"$"));
        // A grant line, with an optional two-digit interface match in group 3. Without one, the
        // whole device is granted.
        const QRegularExpression grant(
            device + QStringLiteral("(?:ENV\\{ID_USB_INTERFACE_NUM\\}==\"([0-9a-f]{2})\", )?TAG\\+=\"uaccess\"$"));
        QSet<QString> imported;
        for (const QString& line : lines) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            // No rule may jump elsewhere or set a permission mode. Access comes only from the
            // uaccess tag.
            QVERIFY2(!line.contains(QLatin1String("GOTO")) && !line.contains(QLatin1String("MODE")), qPrintable(line));
            const auto importMatch = import.match(line);
            if (importMatch.hasMatch()) {
                imported << importMatch.captured(1) + QLatin1Char(':') + importMatch.captured(2);
                continue;
            }
            const auto match = grant.match(line);
            // Each non-comment line must be either an import or a grant. Any other form fails the
            // test.
            QVERIFY2(match.hasMatch(), qPrintable(line));
            const QString usbId = match.captured(1) + QLatin1Char(':') + match.captured(2);
            const QString interface = match.captured(3);
            // The number matched must have been imported by an earlier line.
            QVERIFY2(interface.isEmpty() || imported.contains(usbId), qPrintable(line));
            // For example, "1209:0001:01" grants one interface, and "1209:00f3:any" grants a whole
            // device in upgrade mode.
            const QString id = usbId + QLatin1Char(':') + (interface.isEmpty() ? QStringLiteral("any") : interface);
            // Granting the same id twice fails, so the found set holds each grant once.
            QVERIFY2(!found->contains(id), qPrintable(id));
            *found << id;
        }
    }

    // What a rule generated from the catalogue must grant: the configuration
    // interface on the cable and the receiver, and upgrade mode as a whole,
    // of the models whose ids are the maker's own, and nothing else.
    static QSet<QString> expectedGrants(const ModelCatalogue& c)
    {
        // Two-digit lowercase hex, so interface 1 gives "01", matching the rule file's pattern.
        const auto hex2 = [](int n) { return QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0')); };
        QSet<QString> expected;
        for (const ModelInfo& m : c.models()) {
            // Models not marked as having real USB ids get no grant at all.
            if (!m.realUsbIds)
                continue;
            // The string is lowercased to match readGrants, whose patterns accept lowercase hex
            // only.
            expected << (m.vendorIdText() + QLatin1Char(':') + m.productIdText() + QLatin1Char(':')
                         + hex2(m.interfaceNumber))
                            .toLower();
            if (m.hasReceiver())
                expected << (m.vendorIdText() + QLatin1Char(':') + m.receiverProductIdText() + QLatin1Char(':')
                             + hex2(m.interfaceNumber))
                                .toLower();
            // An upgradeable model is granted in upgrade mode as a whole, with "any" in place of
            // an interface.
            if (m.isUpgradeable())
                expected << (m.vendorIdText() + QLatin1Char(':') + ModelCatalogue::idText(m.upgradeProductId)
                             + QStringLiteral(":any"))
                                .toLower();
        }
        return expected;
    }

    // A keyboard's typing interface is never opened to the user: only the
    // model's configuration interface is, and the keyboard in upgrade mode
    // (which does not type) as a whole. The built-in catalogue holds
    // placeholder ids only, so the rule built with the program grants none.
    void udevRuleGrantsTheConfigurationInterfaceOnly()
    {
        // The packaged rule file is looked for relative to the test binary's directory.
        QFile file(QStringLiteral(ORVANE_TEST_BIN_DIR "/../packaging/60-orvane-keyboard.rules"));
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
        QSet<QString> found;
        readGrants(file.readAll(), &found);
        // A failing QVERIFY inside readGrants returns only from that helper, so the test has to
        // stop here on its own.
        if (QTest::currentTestFailed())
            return;
        const ModelCatalogue& c = ModelCatalogue::instance();
        QCOMPARE(found, expectedGrants(c));
        // With placeholder ids no model is marked real, so the expected set is empty as well.
        if (c.usbIdsArePlaceholders())
            QVERIFY(found.isEmpty());
        // Other makers' bootloaders are recognised, never opened.
        for (const auto& b : c.bootloaderIds())
            QVERIFY(!found.contains((b.vendorIdText + QLatin1Char(':') + b.productIdText).toLower()));
    }

    // The generator run on catalogues whose models are marked in each way:
    // only ids marked as the maker's own get a line.
    void udevRuleListsOnlyRealIds_data()
    {
        // "first" holds overrides for the base model, and "second" holds overrides for a copy of
        // it added as the second model.
        QTest::addColumn<QJsonObject>("first");
        QTest::addColumn<QJsonObject>("second");
        QTest::addColumn<int>("grants");
        const QJsonObject firmware{{"family", "bin512"}, {"version", "V1.0"}, {"upgradeProductId", "00f3"}};
        const QJsonObject plain{{"code", "B2"}, {"productId", "0011"}};
        QJsonObject withReceiver = plain;
        withReceiver.insert("receiverProductId", "0012");
        withReceiver.insert("firmware", firmware);
        QJsonObject marked = withReceiver;
        marked.insert("realUsbIds", true);
        QJsonObject markedFalse = withReceiver;
        markedFalse.insert("realUsbIds", false);
        QTest::newRow("none marked") << QJsonObject() << withReceiver << 0;
        // An explicit false counts the same as leaving the mark out, so nothing is granted.
        QTest::newRow("marked false") << QJsonObject{{"realUsbIds", false}} << markedFalse << 0;
        // Only the second model is marked: its cable, receiver and upgrade mode give three grants.
        QTest::newRow("one of two marked") << QJsonObject() << marked << 3;
        // The first model adds one cable grant, since it has no receiver and no firmware, for four
        // in all.
        QTest::newRow("both marked") << QJsonObject{{"realUsbIds", true}} << marked << 4;
    }
    void udevRuleListsOnlyRealIds()
    {
        QFETCH(QJsonObject, first);
        QFETCH(QJsonObject, second);
        QFETCH(int, grants);
        // The second model starts as a copy of the first, with the first's overrides applied. Its
        // code B2 and productId 0011 keep it distinct.
        QJsonObject top = QJsonDocument::fromJson(minimalCatalogue(first)).object();
        QJsonArray models = top.value("models").toArray();
        QJsonObject other = models.at(0).toObject();
        for (auto it = second.begin(); it != second.end(); ++it)
            other.insert(it.key(), it.value());
        models.append(other);
        top.insert("models", models);
        const QByteArray json = QJsonDocument(top).toJson();
        ModelCatalogue catalogue;
        QString error;
        // The catalogue must parse, because expectedGrants works from the same parsed models the
        // generator reads.
        QVERIFY2(ModelCatalogue::parse(json, &catalogue, &error), qPrintable(error));

        QTemporaryDir dir;
        QFile input(dir.filePath(QStringLiteral("models.json")));
        QVERIFY(input.open(QIODevice::WriteOnly) && input.write(json) == json.size());
        input.close();
        const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
        QVERIFY2(!cmake.isEmpty(), "the build needs cmake, so the test does too");
        const QString output = dir.filePath(QStringLiteral("60-orvane-keyboard.rules"));
        QProcess generator;
        // The generator's output goes to the test's own output, so a failing script can be seen
        // there.
        generator.setProcessChannelMode(QProcess::ForwardedChannels);
        // cmake runs the rule script in script mode (-P), with the catalogue file as INPUT and the
        // rule file as OUTPUT.
        generator.start(cmake, {QStringLiteral("-DINPUT=") + input.fileName(), QStringLiteral("-DOUTPUT=") + output,
                                QStringLiteral("-P"), QStringLiteral(ORVANE_SOURCE_DIR "/tools/udev-rules.cmake")});
        QVERIFY(generator.waitForFinished(60000));
        QCOMPARE(generator.exitCode(), 0);
        QFile rules(output);
        QVERIFY(rules.open(QIODevice::ReadOnly));
        QSet<QString> found;
        readGrants(rules.readAll(), &found);
        if (QTest::currentTestFailed())
            return;
        // Matching sets prove which ids are granted. The count check then ties each row to the
        // number it expects.
        QCOMPARE(found, expectedGrants(catalogue));
        QCOMPARE(found.size(), grants);
    }
};

ORVANE_TEST_MAIN(tst_ModelCatalogue)
#include "tst_ModelCatalogue.moc"
