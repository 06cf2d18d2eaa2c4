// The on-board download through the real I/O thread against the simulated
// keyboard: what the keyboard stores afterwards equals what the profile
// holds, acknowledgements lost once or for good, write failures, refusals
// and a keyboard that is not there.
#include "support/GuiGapProbe.h"
#include "support/OnboardDownloadRun.h"
#include "support/ReportBytes.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include "app/DEventWait.h"
#include "hid/DDeviceKeyboardLink.h"
#include "hid/MainHidInterFace.h"
#include "hid/download/DOnboardDownload.h"
#include "hid/reports/DLightStreamReport.h"
#include "profiles/DProfileLightDefaults.h"
#include "profiles/DProfileOperations.h"
#include "sdk/models/ModelCatalogue.h"
#include "support/SimulatorHarness.h"

#include <QColor>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

using namespace ReportBytes;
using namespace StoreTestSupport;
using Outcome = DOnboardDownload::Outcome;

namespace {

// How long the release build may hold the window's thread at a time.
constexpr qint64 kLongestHoldMs = 100;

// Keys 4.. with no function of their own, as far as the list goes, after
// the given first entries: plain keys but for the three media keys.
QByteArray keyMap(const QByteArray& first, int keys)
{
    QByteArray out = first;
    for (int i = first.size() / 4; i < keys; ++i) {
        const int usage = 4 + i;
        if (usage == 127)
            out += hex("07 12 00 00");
        else if (usage == 128)
            out += hex("07 10 00 00");
        else if (usage == 129)
            out += hex("07 11 00 00");
        else
            out += hex("00") + char(usage) + hex("00 00");
    }
    return out;
}

QByteArray fileBytes(const QByteArray& path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QVector<int> usagesFrom4(int keys)
{
    QVector<int> usages;
    for (int i = 0; i < keys; ++i)
        usages << 4 + i;
    return usages;
}

} // namespace

class tst_DOnboardDownload : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimulatorHarness> m_sim;
    std::shared_ptr<SimulatedKeyboard> m_keyboard;
    std::unique_ptr<DDeviceKeyboardLink> m_link;
    MainHidInterFace* m_hid = nullptr; // the link's
    std::unique_ptr<DOnboardDownload> m_download;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    QByteArray m_seniorPath;
    bool m_magnetic = false;

    QByteArray layerPath(int layer) const
    {
        return QFile::encodeName(m_folder + QLatin1String(DOnboardDownloadPlan::kLayers[layer].fileName));
    }

    // The keyboard as the device page opens it: through its link, whose
    // dispatcher turns the keyboard's 0x19 reports into acknowledgements.
    void openKeyboard(const char* model, bool magnetic)
    {
        m_magnetic = magnetic;
        m_keyboard = m_sim->plug(model);
        QVERIFY(m_keyboard);
        const hidStructInfoAll info = m_sim->deviceRecord(m_keyboard);
        m_link = std::make_unique<DDeviceKeyboardLink>();
        connect(m_link.get(), &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, m_download.get(),
                &DOnboardDownload::onRuningOnboard0x19Cmd);
        m_link->openDevice(0, info);
        m_hid = m_link->hidInterface();
        QVERIFY(m_hid && m_hid->isOpen());
        m_download->setHidInterface(m_hid);
        QTRY_VERIFY_WITH_TIMEOUT(m_link->isReady(), 5000);
        m_keyboard->clearLog();
    }

    void bind(int layer, int usage, const char* type, const char* paramA, const char* paramB, const char* value,
              const char* name = "")
    {
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(layerPath(layer).constData(), "1",
                                                          QByteArray::number(usage).constData(), name, type, paramA,
                                                          paramB, value));
    }

    void bindMacro(int layer, const char* index, const QByteArray& usage)
    {
        QVERIFY(COrvaneXML_AddProFileBindMacroItem(layerPath(layer).constData(), "1", keyPress("1", usage, "K"), index,
                                                   "Macro"));
    }

    void addSeniorKey(int index, int type, const QByteArray& key0, const QByteArray& key1, int hold)
    {
        seniorKeyInfoStu r;
        std::memset(&r, 0, sizeof r);
        r.index = index;
        r.type = type;
        setText(r.name, "Adv" + QByteArray::number(index));
        setText(r.key[0], key0);
        setText(r.key[1], key1);
        const int points[4] = {15, 36, 36, 15};
        std::memcpy(r.point, points, sizeof points);
        r.action[0] = 1;
        r.action[3] = 2;
        r.holdDuration = hold;
        QVERIFY(COrvaneXML_SeniorKey_AddInfoItem(m_seniorPath.constData(), type, r));
    }

    Outcome download(int keys = 16)
    {
        return OnboardDownloadRun::toEnd(*m_download, m_folder, usagesFrom4(keys), m_magnetic, m_seniorPath);
    }

    QList<QByteArray> received(uint8_t command) const
    {
        return receivedBytesWhere(*m_keyboard, [command](const auto& r) { return r[1] == command; });
    }

    void verifyMacroSlotsCleared(int from)
    {
        for (int slot = from; slot < 10; ++slot)
            QCOMPARE(bytesOf(m_keyboard->macroSlot(slot)), QByteArray(256, '\0'));
    }

    void verifySeniorSlotsCleared(int from)
    {
        for (int slot = from; slot < 40; ++slot)
            QCOMPARE(bytesOf(m_keyboard->advancedKeySlot(slot)), QByteArray(50, '\0'));
    }

private slots:
    void init();
    void cleanup();
    void keyboardHoldsWhatTheProfileHolds();
    void fullKeyListOnAKeyboardWithoutMagneticSwitches();
    void acknowledgementFaults_data();
    void acknowledgementFaults();
    void writeFailures_data();
    void writeFailures();
    void refusedBeforeAnythingIsSent_data();
    void refusedBeforeAnythingIsSent();
    void noCurrentProfileFailsAfterTwoAttempts();
    void noKeyboard();
    void keyboardPulledMidDownload();
    void advancedKeySlotsClearedWhenNoneIsBound();
    void functionsBeyondTheKeyboardsReach_data();
    void functionsBeyondTheKeyboardsReach();
    void macroBindingBeyondItsLimits();
    void bindingsToWhatIsNotThere();
    void advancedKeyBeyondItsLimits_data();
    void advancedKeyBeyondItsLimits();
    void macroEventsBeyondTheirLimits_data();
    void macroEventsBeyondTheirLimits();
    void importedProfileBeyondReach();
    void secondStartWhileRunningDoesNothing();
    void lightFrameRepairsWaitForTheDownload_data();
    void lightFrameRepairsWaitForTheDownload();
    void theWindowsThreadIsNeverHeld();
};

void tst_DOnboardDownload::init()
{
    m_sim = std::make_unique<SimulatorHarness>();
    m_download = std::make_unique<DOnboardDownload>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->path();
    for (int layer = 0; layer < 2; ++layer) {
        const QByteArray path = layerPath(layer);
        QVERIFY(createLayerFile(path, 1, 1));
    }
    m_seniorPath = QFile::encodeName(m_dir->filePath(QStringLiteral("SeniorKeyConfig.xml")));
    QVERIFY(COrvaneXML_SeniorKey_CreateXMLFile(m_seniorPath.constData()));
    QVERIFY(COrvaneXML_SeniorKey_CreateProFileXmlParentNode(m_seniorPath.constData()));
}

void tst_DOnboardDownload::cleanup()
{
    m_link.reset();
    m_hid = nullptr;
    QCoreApplication::sendPostedEvents();
    m_download.reset();
    m_keyboard.reset();
    m_sim.reset();
    m_dir.reset();
}

void tst_DOnboardDownload::keyboardHoldsWhatTheProfileHolds()
{
    openKeyboard("OV68M", true);
    bind(0, 4, "0", "0", "0", "5");
    bind(0, 5, "1", "3", "2", "1");
    bind(0, 6, "1", "1", "4", "2");
    bind(0, 7, "40", "0", "0", "1");
    bind(0, 8, "2", "0", "0", "3,4");
    bind(0, 9, "3", "0", "0", "0");
    bind(1, 4, "1", "1", "1", "1");
    bind(1, 5, "40", "0", "0", "2");
    bind(1, 6, "19", "0", "11", "0,2");
    bindMacro(0, "1", "4");
    bindMacro(0, "2", "5");
    bindMacro(1, "1", "6"); // the FN layer's own copy of macro 1
    addSeniorKey(1, 1, "4", "", 10);
    addSeniorKey(2, 2, "4", "5", 200);

    QCOMPARE(download(), Outcome::Successful);
    QCOMPARE(m_download->message(), QStringLiteral("Download config successful"));
    QCOMPARE(m_download->attemptsMade(), 1);

    QCOMPARE(bytesOf(m_keyboard->keyMap(0)).toHex(' '),
             keyMap(hex("00 05 00 00 10 05 00 00 10 06 01 00 17 00 00 00 13 E0 E1 04 07 10 00 00"), 16).toHex(' '));
    QCOMPARE(bytesOf(m_keyboard->keyMap(2)).toHex(' '),
             keyMap(hex("10 04 02 00 17 01 00 00 11 0B 00 02"), 16).toHex(' '));

    // Three macro keys fill slots 0 to 2 (header, then the stream); the
    // rest are cleared.
    QCOMPARE(bytesOf(m_keyboard->macroSlot(0)).toHex(' '),
             padded(hex("00 01 00 08 00 03 00 00 04 10 00 19 04 00 00 00"), 256).toHex(' '));
    QCOMPARE(bytesOf(m_keyboard->macroSlot(1)).toHex(' '),
             padded(hex("00 03 00 08 00 01 00 00 05 10 00 19 05 00 00 00"), 256).toHex(' '));
    QCOMPARE(bytesOf(m_keyboard->macroSlot(2)).toHex(' '),
             padded(hex("00 00 00 08 00 01 00 00 06 10 00 19 06 00 00 00"), 256).toHex(' '));
    verifyMacroSlotsCleared(3);

    QCOMPARE(bytesOf(m_keyboard->advancedKeySlot(0)).toHex(' '),
             padded(hex("01 0F 24 24 0F 00 04 00 00 01 00 00 02"), 50).toHex(' '));
    QCOMPARE(bytesOf(m_keyboard->advancedKeySlot(1)).toHex(' '),
             padded(hex("02 00 04 00 00 00 05 00 00 14"), 50).toHex(' '));
    verifySeniorSlotsCleared(2);

    // Every report once: nothing was resent.
    QCOMPARE(received(0x17).size(), 4);
    QCOMPARE(received(0x18).size(), 50);
    QCOMPARE(received(0x2A).size(), 40);
}

void tst_DOnboardDownload::fullKeyListOnAKeyboardWithoutMagneticSwitches()
{
    openKeyboard("OV68", false);
    QCOMPARE(download(132), Outcome::Successful);
    // A keyboard without magnetic switches has no advanced-key slots to
    // clear, so none of their reports (nor the pause before them) is sent.
    QCOMPARE(received(0x2A).size(), 0);
    const QList<QByteArray> packets = received(0x17);
    QCOMPARE(packets.size(), 20);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(int(uint8_t(packets[i][2])), i < 10 ? 0 : 2);
        QCOMPARE(int(uint8_t(packets[i][4])), i % 10);
        QCOMPARE(int(uint8_t(packets[i][5])), i % 10 == 9 ? 24 : 56);
    }
    QCOMPARE(bytesOf(m_keyboard->keyMap(0)).toHex(' '), keyMap({}, 132).toHex(' '));
    QCOMPARE(bytesOf(m_keyboard->keyMap(2)).toHex(' '), keyMap({}, 132).toHex(' '));
    QCOMPARE(received(0x2A).size(), 0);
    verifyMacroSlotsCleared(0);
}

void tst_DOnboardDownload::acknowledgementFaults_data()
{
    QTest::addColumn<int>("dropFrom"); // the n-th acknowledgement from the start
    QTest::addColumn<int>("dropCount"); // and how many in a row; -1: none at all
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("macroReports");

    QTest::newRow("every report acknowledged") << 0 << 0 << Outcome::Successful << 1 << 50;
    QTest::newRow("one lost acknowledgement is resent") << 7 << 1 << Outcome::Successful << 1 << 51;
    QTest::newRow("seventh report never acknowledged, second attempt")
        << 7 << 4 << Outcome::Successful << 2 << 6 + 4 + 50;
    QTest::newRow("last report never acknowledged, second attempt")
        << 50 << 4 << Outcome::Successful << 2 << 49 + 4 + 50;
    QTest::newRow("no acknowledgement at all") << 1 << -1 << Outcome::Failed << 2 << 8;
}

void tst_DOnboardDownload::acknowledgementFaults()
{
    QFETCH(int, dropFrom);
    QFETCH(int, dropCount);
    QFETCH(Outcome, outcome);
    QFETCH(int, attempts);
    QFETCH(int, macroReports);

    openKeyboard("OV68M", true);
    if (dropCount < 0)
        m_keyboard->setSilentCommand(0x18, true);
    else
        m_keyboard->dropAcknowledgements(dropFrom, dropCount);

    QCOMPARE(download(), outcome);
    QCOMPARE(m_download->attemptsMade(), attempts);
    QCOMPARE(m_download->message(), outcome == Outcome::Successful
                                        ? QStringLiteral("Download config successful")
                                        : QStringLiteral("Download config failed, Please try again"));
    const QList<QByteArray> macros = received(0x18);
    QCOMPARE(macros.size(), macroReports);
    // Each attempt starts again from the Default layer's first packet.
    QCOMPARE(received(0x17).size(), 4 * attempts);
    QCOMPARE(received(0x2A).size(), 40 * attempts);
    if (dropCount > 0) {
        // The report whose acknowledgement went missing is what is resent,
        // at most three times.
        for (int i = dropFrom; i < dropFrom + std::min(dropCount, 3); ++i)
            QCOMPARE(macros[i], macros[dropFrom - 1]);
    }
    if (outcome == Outcome::Successful) {
        QCOMPARE(bytesOf(m_keyboard->keyMap(0)), keyMap({}, 16));
        verifyMacroSlotsCleared(0);
        verifySeniorSlotsCleared(0);
    } else {
        // Only the first macro report went out, four times per attempt.
        for (const QByteArray& r : macros)
            QCOMPARE(r, macros.front());
    }
}

void tst_DOnboardDownload::writeFailures_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("count"); // -1: every write of that command fails
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("attempts");

    // The keyboard acknowledges every macro report it got; the key maps it
    // never got still make the download fail.
    QTest::newRow("every key-map write fails") << 0x17 << -1 << Outcome::Failed << 2;
    QTest::newRow("every advanced-key write fails") << 0x2A << -1 << Outcome::Failed << 2;
    QTest::newRow("one key-map write fails") << 0x17 << 1 << Outcome::Successful << 2;
    QTest::newRow("one advanced-key write fails") << 0x2A << 1 << Outcome::Successful << 2;
    QTest::newRow("one macro write fails") << 0x18 << 1 << Outcome::Successful << 2;
    QTest::newRow("every macro write fails") << 0x18 << -1 << Outcome::Failed << 2;
}

void tst_DOnboardDownload::writeFailures()
{
    QFETCH(int, command);
    QFETCH(int, count);
    QFETCH(Outcome, outcome);
    QFETCH(int, attempts);

    openKeyboard("OV68M", true);
    m_keyboard->failCommandWrites(uint8_t(command), count);
    const int failuresBefore = m_hid->writeFailureCount();
    QCOMPARE(download(), outcome);
    QCOMPARE(m_download->attemptsMade(), attempts);
    QVERIFY(m_hid->writeFailureCount() > failuresBefore);
    if (outcome == Outcome::Successful) {
        // The second attempt wrote everything.
        QCOMPARE(bytesOf(m_keyboard->keyMap(0)), keyMap({}, 16));
        QCOMPARE(bytesOf(m_keyboard->keyMap(2)), keyMap({}, 16));
        verifyMacroSlotsCleared(0);
        verifySeniorSlotsCleared(0);
    }
}

void tst_DOnboardDownload::refusedBeforeAnythingIsSent_data()
{
    QTest::addColumn<int>("macroKeys");
    QTest::addColumn<int>("seniorKeys");
    QTest::addColumn<QString>("combination");
    QTest::addColumn<QString>("message");

    QTest::newRow("eleven macro keys") << 11 << 0 << ""
                                       << "11 keys are bound to macros, but the keyboard holds 10. Nothing was sent.";
    QTest::newRow("41 advanced keys")
        << 0 << 41 << ""
        << "41 keys are bound to advanced keys, but the keyboard holds 40. Nothing was sent.";
    QTest::newRow("three modifiers")
        << 0 << 0 << "7,4"
        << "The key combination on key Tab holds more than two modifier keys, which the keyboard cannot store. "
           "Nothing was sent.";
}

void tst_DOnboardDownload::refusedBeforeAnythingIsSent()
{
    QFETCH(int, macroKeys);
    QFETCH(int, seniorKeys);
    QFETCH(QString, combination);
    QFETCH(QString, message);

    openKeyboard("OV68M", true);
    for (int i = 0; i < macroKeys; ++i)
        bind(i % 2, 4 + i / 2, "1", "1", "1", "1");
    bindMacro(0, "1", "4");
    bindMacro(1, "1", "4");
    addSeniorKey(1, 3, "4", "", 10);
    for (int i = 0; i < seniorKeys; ++i)
        bind(i % 2, 10 + i / 2, "40", "0", "0", "1");
    if (!combination.isEmpty())
        bind(1, 43, "2", "0", "0", qPrintable(combination), "Tab");

    QCOMPARE(OnboardDownloadRun::toEnd(*m_download, m_folder, usagesFrom4(40), true, m_seniorPath), Outcome::Refused);
    QCOMPARE(m_download->message(), message);
    QCOMPARE(m_download->attemptsMade(), 1);
    QCOMPARE(received(0x17).size() + received(0x18).size() + received(0x2A).size(), 0);
}

void tst_DOnboardDownload::noCurrentProfileFailsAfterTwoAttempts()
{
    openKeyboard("OV68M", true);
    QVERIFY(COrvaneXML_ModifyXMLFileProfileIndex(layerPath(1).constData(), -1));
    QCOMPARE(download(), Outcome::Failed);
    QCOMPARE(m_download->attemptsMade(), 2);
    QCOMPARE(m_download->message(), QStringLiteral("Download config failed, Please try again"));
    QCOMPARE(received(0x17).size() + received(0x18).size() + received(0x2A).size(), 0);
}

void tst_DOnboardDownload::noKeyboard()
{
    QCOMPARE(download(), Outcome::Failed);
    QCOMPARE(m_download->attemptsMade(), 2);

    // An interface that was closed refuses every report.
    openKeyboard("OV68M", true);
    m_hid->closeDevice();
    QCOMPARE(download(), Outcome::Failed);
    QCOMPARE(received(0x17).size() + received(0x18).size() + received(0x2A).size(), 0);
}

void tst_DOnboardDownload::keyboardPulledMidDownload()
{
    openKeyboard("OV68M", true);
    bind(0, 4, "1", "1", "1", "1");
    bindMacro(0, "1", "4");
    m_keyboard->unplugAfterWrites(3);
    QCOMPARE(download(), Outcome::Failed);
    QCOMPARE(m_download->message(), QStringLiteral("Download config failed, Please try again"));
}

void tst_DOnboardDownload::advancedKeySlotsClearedWhenNoneIsBound()
{
    openKeyboard("OV68M", true);
    addSeniorKey(1, 3, "4", "", 10);
    bind(0, 4, "40", "0", "0", "1");
    QCOMPARE(download(), Outcome::Successful);
    QCOMPARE(bytesOf(m_keyboard->advancedKeySlot(0)).toHex(' '), padded(hex("03 00 04 00 00"), 50).toHex(' '));

    QVERIFY(COrvaneXML_DeleteProFileMacroWithKeyInfoItem(layerPath(0).constData(), "1", "4", ""));
    m_keyboard->clearLog();
    QCOMPARE(download(), Outcome::Successful);
    const QList<QByteArray> seniorKeys = received(0x2A);
    QCOMPARE(seniorKeys.size(), 40);
    for (int i = 0; i < 40; ++i)
        QCOMPARE(int(uint8_t(seniorKeys[i][2])), i);
    verifySeniorSlotsCleared(0);
}

// A profile brought from another keyboard or edited by hand may hold a
// function with a choice the keyboard does not number: the key then keeps
// its own function (usage 5 here) instead of reaching the keyboard as a
// wrapped-round byte; what is within reach goes out as it is. The file
// keeps what it holds.
void tst_DOnboardDownload::functionsBeyondTheKeyboardsReach_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("paramB");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("entry");

    const QByteArray own = hex("00 05 00 00");
    const auto row
        = [](const char* name, const char* type, const char* paramB, const char* value, const QByteArray& entry) {
              QTest::newRow(name) << QByteArray(type) << QByteArray(paramB) << QByteArray(value) << entry;
          };
    row("remap at the top", "0", "1", "255", hex("00 FF 00 00"));
    row("remap past the top", "0", "1", "256", own);
    row("remap negative", "0", "1", "-1", own);
    row("remap huge", "0", "1", "2147483647", own);
    row("multimedia at the top", "3", "1", "15", hex("07 21 00 00"));
    row("multimedia past the top", "3", "1", "16", own);
    row("mouse past the top", "4", "1", "8", own);
    row("mouse negative", "4", "1", "-1", own);
    row("shortcut past the top", "9", "1", "12", own);
    row("combination at the limits", "2", "1", "128,255", hex("13 E7 FF 00"));
    row("combination key past the top", "2", "1", "1,256", own);
    row("effect list at the top", "20", "1", "3", hex("02 03 00 00"));
    row("effect list past the top", "20", "1", "4", own);
    row("light direction past the top", "23", "1", "3", own);
    row("light direction negative", "23", "1", "-1", own);
    row("light direction huge", "23", "1", "2147483647", own);
    row("side colour past the top", "33", "1", "3", own);
    row("light off within", "26", "0", "1", hex("11 04 01 00"));
    row("light off past the top", "26", "0", "5", own);
    row("side light off past the top", "34", "0", "3", own);
    row("Windows-key lock at the top", "19", "2", "2", hex("11 02 02 00"));
    row("Windows-key lock past the top", "19", "2", "3", own);
    row("layer switch past the top", "19", "8", "300", own);
    row("connection past the table", "19", "11", "3,0", own);
    row("connection negative", "19", "11", "-1,0", own);
}

void tst_DOnboardDownload::functionsBeyondTheKeyboardsReach()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, paramB);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, entry);

    openKeyboard("OV68", false);
    bind(0, 4, "0", "1", "1", "6");
    bind(0, 5, type.constData(), "1", paramB.constData(), value.constData());
    const QByteArray stored = fileBytes(layerPath(0));
    QVERIFY(!stored.isEmpty());
    QCOMPARE(download(3), Outcome::Successful);
    QCOMPARE(bytesOf(m_keyboard->keyMap(0)).left(12).toHex(' '),
             (hex("00 06 00 00") + entry + hex("00 06 00 00")).toHex(' '));
    QCOMPARE(fileBytes(layerPath(0)), stored);
}

// The play mode and repeat count of a macro key go out as one byte each: a
// mode the keyboard does not have plays the macro once, a count past the
// limits is the nearest the keyboard takes.
void tst_DOnboardDownload::macroBindingBeyondItsLimits()
{
    openKeyboard("OV68", false);
    bind(0, 4, "1", "300", "9", "1");
    bind(0, 5, "1", "-3", "0", "1");
    bind(0, 6, "1", "255", "2", "1");
    bindMacro(0, "1", "4");
    QCOMPARE(download(3), Outcome::Successful);
    QCOMPARE(bytesOf(m_keyboard->keyMap(0)).left(12).toHex(' '), hex("10 04 00 00 10 05 01 00 10 06 02 00").toHex(' '));
    // Header bytes: mode - 1, then the count.
    QCOMPARE(bytesOf(m_keyboard->macroSlot(0)).left(6).toHex(' '), hex("00 00 00 08 00 FF").toHex(' '));
    QCOMPARE(bytesOf(m_keyboard->macroSlot(1)).left(6).toHex(' '), hex("00 00 00 08 00 01").toHex(' '));
    QCOMPARE(bytesOf(m_keyboard->macroSlot(2)).left(6).toHex(' '), hex("00 01 00 08 00 FF").toHex(' '));
}

// A key bound to a macro the profile no longer keeps, or to an advanced key
// the advanced-key file no longer holds, keeps its slot and the slot goes
// out empty: the key plays nothing, never another key's macro or record.
void tst_DOnboardDownload::bindingsToWhatIsNotThere()
{
    openKeyboard("OV68M", true);
    addSeniorKey(2, 3, "7", "", 10);
    bind(0, 4, "1", "1", "1", "9");
    bind(0, 5, "40", "0", "0", "5");
    bind(0, 6, "1", "1", "1", "1");
    bind(0, 7, "40", "0", "0", "2");
    bind(0, 8, "40", "0", "0", "x");
    bindMacro(0, "1", "4");
    QCOMPARE(download(5), Outcome::Successful);
    QCOMPARE(bytesOf(m_keyboard->keyMap(0)).left(20).toHex(' '),
             hex("10 04 00 00 17 00 00 00 10 06 01 00 17 01 00 00 17 02 00 00").toHex(' '));
    QCOMPARE(bytesOf(m_keyboard->macroSlot(0)), QByteArray(256, '\0'));
    QCOMPARE(bytesOf(m_keyboard->macroSlot(1)).left(10).toHex(' '), hex("00 00 00 08 00 01 00 00 04 10").toHex(' '));
    verifyMacroSlotsCleared(2);
    QCOMPARE(bytesOf(m_keyboard->advancedKeySlot(0)), QByteArray(50, '\0'));
    QCOMPARE(bytesOf(m_keyboard->advancedKeySlot(1)).left(3).toHex(' '), hex("03 00 07").toHex(' '));
    QCOMPARE(bytesOf(m_keyboard->advancedKeySlot(2)), QByteArray(50, '\0'));
    verifySeniorSlotsCleared(3);
}

// An advanced-key file from another installation or edited by hand may hold
// values the keyboard's record has no room for: they go out as the nearest
// it takes (trigger points 0.1 to 3.6 mm, hold 10 to 1000 ms), an unknown
// action as none, an unreadable key as no key; a record of a kind the
// keyboard does not have goes out empty.
void tst_DOnboardDownload::advancedKeyBeyondItsLimits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("hold");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("slot"); // the start of the keyboard's record
    QTest::addColumn<QByteArray>("entry"); // the key's key-map entry

    const QByteArray bound = hex("17 00 00 00");
    QTest::newRow("DKS within") << 1 << 36 << 3 << 10 << QByteArray("255") << hex("01 24 24 24 24 00 FF 00 00 03")
                                << bound;
    QTest::newRow("DKS at the bottom") << 1 << 1 << 0 << 10 << QByteArray("1") << hex("01 01 24 24 01 00 01 00 00 00")
                                       << bound;
    QTest::newRow("trigger point past the top")
        << 1 << 37 << 1 << 10 << QByteArray("4") << hex("01 24 24 24 24 00 04 00 00 01") << bound;
    QTest::newRow("trigger point zero") << 1 << 0 << 1 << 10 << QByteArray("4") << hex("01 01 24 24 01 00 04 00 00 01")
                                        << bound;
    QTest::newRow("trigger point negative")
        << 1 << -5 << 1 << 10 << QByteArray("4") << hex("01 01 24 24 01 00 04 00 00 01") << bound;
    QTest::newRow("trigger point huge") << 1 << 2147483647 << 1 << 10 << QByteArray("4")
                                        << hex("01 24 24 24 24 00 04 00 00 01") << bound;
    QTest::newRow("action past the top") << 1 << 15 << 4 << 10 << QByteArray("4")
                                         << hex("01 0F 24 24 0F 00 04 00 00 00") << bound;
    QTest::newRow("action negative") << 1 << 15 << -1 << 10 << QByteArray("4") << hex("01 0F 24 24 0F 00 04 00 00 00")
                                     << bound;
    QTest::newRow("key past the top") << 1 << 15 << 1 << 10 << QByteArray("300") << hex("01 0F 24 24 0F 00 00 00 00 01")
                                      << bound;
    QTest::newRow("key combination of a modifier")
        << 1 << 15 << 1 << 10 << QByteArray("1,224") << hex("01 0F 24 24 0F 00 00 00 00 01") << bound;
    QTest::newRow("hold at the top") << 2 << 15 << 0 << 1000 << QByteArray("4") << hex("02 00 04 00 00 00 00 00 00 64")
                                     << bound;
    QTest::newRow("hold past the top") << 2 << 15 << 0 << 2000 << QByteArray("4")
                                       << hex("02 00 04 00 00 00 00 00 00 64") << bound;
    QTest::newRow("hold below the bottom")
        << 2 << 15 << 0 << 5 << QByteArray("4") << hex("02 00 04 00 00 00 00 00 00 01") << bound;
    QTest::newRow("hold negative") << 2 << 15 << 0 << -10 << QByteArray("4") << hex("02 00 04 00 00 00 00 00 00 01")
                                   << bound;
    QTest::newRow("kind the keyboard does not have")
        << 4 << 15 << 0 << 10 << QByteArray("4") << QByteArray(10, '\0') << bound;
}

void tst_DOnboardDownload::advancedKeyBeyondItsLimits()
{
    QFETCH(int, type);
    QFETCH(int, point);
    QFETCH(int, action);
    QFETCH(int, hold);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, entry);

    openKeyboard("OV68M", true);
    seniorKeyInfoStu r;
    std::memset(&r, 0, sizeof r);
    r.index = 1;
    r.type = type;
    setText(r.key[0], key);
    const int points[4] = {point, 36, 36, point};
    std::memcpy(r.point, points, sizeof points);
    r.action[0] = action;
    r.holdDuration = hold;
    QVERIFY(COrvaneXML_SeniorKey_AddInfoItem(m_seniorPath.constData(), type, r));
    bind(0, 4, "40", "0", "0", "1");
    const QByteArray stored = fileBytes(m_seniorPath);
    QCOMPARE(download(1), Outcome::Successful);
    QCOMPARE(bytesOf(m_keyboard->advancedKeySlot(0)).left(10).toHex(' '), slot.toHex(' '));
    QCOMPARE(bytesOf(m_keyboard->keyMap(0)).left(4).toHex(' '), entry.toHex(' '));
    QCOMPARE(fileBytes(m_seniorPath), stored);
}

// A macro's events as the profile keeps them, edited by hand: a key past
// the usages presses nothing rather than another key, a pause past what
// the keyboard counts is its longest; both keep the macro's other events.
void tst_DOnboardDownload::macroEventsBeyondTheirLimits_data()
{
    QTest::addColumn<QByteArray>("usage");
    QTest::addColumn<QByteArray>("pause");
    QTest::addColumn<QByteArray>("stream");

    QTest::newRow("at the limits") << QByteArray("255") << QByteArray("65535") << hex("FF 10 FF FF FF 00 00 00");
    QTest::newRow("key past the top") << QByteArray("300") << QByteArray("80") << hex("00 10 00 50 00 00 00 00");
    QTest::newRow("key huge") << QByteArray("2147483647") << QByteArray("80") << hex("00 10 00 50 00 00 00 00");
    QTest::newRow("key negative") << QByteArray("-4") << QByteArray("80") << hex("00 10 00 50 00 00 00 00");
    QTest::newRow("pause past the top") << QByteArray("4") << QByteArray("65536") << hex("04 10 FF FF 04 00 00 00");
    QTest::newRow("pause negative") << QByteArray("4") << QByteArray("-80") << hex("04 10 00 00 04 00 00 00");
}

void tst_DOnboardDownload::macroEventsBeyondTheirLimits()
{
    QFETCH(QByteArray, usage);
    QFETCH(QByteArray, pause);
    QFETCH(QByteArray, stream);

    openKeyboard("OV68", false);
    bind(0, 4, "1", "1", "1", "1");
    QVERIFY(COrvaneXML_AddProFileBindMacroItem(
        layerPath(0).constData(), "1",
        {macroEvent("1", "0", "key", usage, "K", "down"), macroEvent("1", pause, "key", usage, "K", "up")}, "1",
        "Macro"));
    QCOMPARE(download(1), Outcome::Successful);
    QCOMPARE(bytesOf(m_keyboard->macroSlot(0)).mid(8, 8).toHex(' '), stream.toHex(' '));
    QCOMPARE(int(m_keyboard->macroSlot(0)[3]), 8);
}

// A profile file picked for import, written elsewhere or by hand: it is
// imported whole (nothing of the user's is lost), and what the keyboard
// cannot take reaches it as the key's own function, a macro the profile
// does not keep as an empty one, once the profile is switched to and sent.
void tst_DOnboardDownload::importedProfileBeyondReach()
{
    openKeyboard("OV68", false);
    const QString chosen = m_dir->filePath(QStringLiteral("brought.xml"));
    QFile file(chosen);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<orvaneStore version=\"1\">\n"
               " <profiles current=\"1\">\n"
               "  <profile index=\"1\" name=\"Brought\" fixed=\"0\">\n"
               "   <key keyCode=\"4\" keyName=\"A\" type=\"23\" paramA=\"1\" paramB=\"1\" value=\"7\"/>\n"
               "   <key keyCode=\"5\" keyName=\"B\" type=\"0\" paramA=\"1\" paramB=\"1\" value=\"999\"/>\n"
               "   <key keyCode=\"6\" keyName=\"C\" type=\"3\" paramA=\"1\" paramB=\"1\" value=\"-3\"/>\n"
               "   <key keyCode=\"7\" keyName=\"D\" type=\"1\" paramA=\"1\" paramB=\"1\" value=\"3\"/>\n"
               "   <key keyCode=\"8\" keyName=\"E\" type=\"0\" paramA=\"1\" paramB=\"1\" value=\"9\"/>\n"
               "  </profile>\n"
               " </profiles>\n"
               "</orvaneStore>\n");
    file.close();
    const DProfileLightDefaults defaults(68, QStringLiteral("OV68"), false);
    DProfileOperations operations(layerPath(0).constData(), defaults);
    int imported = -1;
    QCOMPARE(operations.importFrom(chosen, &imported), DProfileOperations::Result::Imported);
    QCOMPARE(operations.switchTo(imported), DProfileOperations::Result::Switched);
    const QByteArray stored = fileBytes(layerPath(0));
    QVERIFY(stored.contains("value=\"999\""));

    QCOMPARE(download(5), Outcome::Successful);
    QCOMPARE(bytesOf(m_keyboard->keyMap(0)).left(20).toHex(' '),
             hex("00 04 00 00 00 05 00 00 00 06 00 00 10 07 00 00 00 09 00 00").toHex(' '));
    QCOMPARE(bytesOf(m_keyboard->macroSlot(0)), QByteArray(256, '\0'));
    QCOMPARE(fileBytes(layerPath(0)), stored);
}

void tst_DOnboardDownload::secondStartWhileRunningDoesNothing()
{
    openKeyboard("OV68M", true);
    bool innerStarted = true;
    // Comes while the first download waits for an acknowledgement.
    QTimer::singleShot(0, m_download.get(),
                       [&] { innerStarted = m_download->start(m_folder, usagesFrom4(16), true, m_seniorPath); });
    QCOMPARE(download(), Outcome::Successful);
    QVERIFY(!innerStarted);
    QCOMPARE(m_download->attemptsMade(), 1);
    // The macro reports of one download: a second would start over from the
    // first slot's first report. An acknowledgement that a busy machine
    // delivers after the wait for it has the report resent, right after
    // itself, which is the download's own doing and not a second one.
    QList<QByteArray> sequence;
    for (const QByteArray& report : received(0x18)) {
        if (sequence.isEmpty() || sequence.back() != report)
            sequence << report;
    }
    QCOMPARE(sequence.size(), 50);
    QVERIFY(!m_download->isRunning());
}

void tst_DOnboardDownload::lightFrameRepairsWaitForTheDownload_data()
{
    QTest::addColumn<bool>("newFrame"); // else the keep-alive repair falls due
    QTest::addColumn<int>("streamedMeanwhile"); // light reports among the download's
    QTest::newRow("the keep-alive's repair") << false << 0;
    QTest::newRow("a new frame cut by a failed write") << true << 2;
}

// A still light frame streamed, then a download in whose middle the
// keep-alive's repair of the frame falls due, or a new frame is cut by a
// failed write: no frame sent again comes between the download's reports
// and the keyboard's answers, every macro report is acknowledged in the
// first attempt, and the frame goes again, whole, once the download is over.
void tst_DOnboardDownload::lightFrameRepairsWaitForTheDownload()
{
    QFETCH(bool, newFrame);
    QFETCH(int, streamedMeanwhile);
    openKeyboard("OV68M", true);
    m_hid->setStreamEnabled(true);
    const ModelInfo* model = ModelCatalogue::instance().find(QStringLiteral("OV68M"));
    QVERIFY(model);
    const auto streamFrame = [this, model](const QColor& colour) {
        const QVector<QColor> keys(132, colour);
        const QVector<QColor> side(model->streamSideLedCount(), colour);
        for (int part : {DLightStreamReport::kKeyPart, DLightStreamReport::kSidePart}) {
            const QVector<QByteArray> packets
                = DLightStreamReport::packetPayloads(part == DLightStreamReport::kKeyPart ? keys : side);
            for (int packet = 0; packet < packets.size(); ++packet)
                m_hid->queueStreamReport(DLightStreamReport::streamPacket(part, packet, packets[packet]));
        }
    };
    const auto keysIn = [](const QColor& colour) {
        std::vector<uint8_t> keys;
        for (int key = 0; key < 132; ++key)
            keys.insert(keys.end(), {uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue())});
        return keys;
    };
    const QColor first(200, 10, 90);
    const QColor second(5, 120, 240);
    streamFrame(first);
    QTRY_COMPARE(m_keyboard->lighting().wholeFrames(), 1);
    QCOMPARE(m_keyboard->lighting().lastFrameKeys(), keysIn(first));
    m_keyboard->clearLog();

    QSignalSpy finished(m_download.get(), &DOnboardDownload::finished);
    QVERIFY(m_download->start(m_folder, usagesFrom4(16), true, m_seniorPath));
    QTRY_VERIFY(!received(0x18).isEmpty());
    QVERIFY(m_download->isRunning());
    if (newFrame) {
        m_keyboard->failCommandWrites(0x0E, 1, streamedMeanwhile);
        streamFrame(second);
    } else {
        m_hid->repeatStreamFrame();
    }
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.front().front().value<Outcome>(), Outcome::Successful);
    QCOMPARE(m_download->attemptsMade(), 1);

    QTRY_COMPARE(m_keyboard->lighting().wholeFrames(), 2);
    QCOMPARE(m_keyboard->lighting().lastFrameKeys(), keysIn(newFrame ? second : first));
    QCOMPARE(m_keyboard->lighting().cutFrames(), newFrame ? 1 : 0);
    const QList<SimulatedKeyboard::Report> log = receivedWhere(*m_keyboard, [](const auto& r) {
        return r[1] == 0x0E || r[1] == 0x17 || r[1] == 0x18 || r[1] == 0x2A;
    });
    int lastDownloadReport = -1;
    for (int i = 0; i < log.size(); ++i) {
        if (log[i][1] != 0x0E)
            lastDownloadReport = i;
    }
    int lightReportsMeanwhile = 0;
    for (int i = 0; i < lastDownloadReport; ++i)
        lightReportsMeanwhile += log[i][1] == 0x0E ? 1 : 0;
    QCOMPARE(lightReportsMeanwhile, streamedMeanwhile);
    QCOMPARE(int(log.size()) - lastDownloadReport - 1, model->streamBatchSize());
}

// The window's thread is never held by a download: a probe timer on it
// ticks all through one with macros, pauses and advanced keys, and never
// from inside a wait of the download's own; the keyboard meanwhile gets
// every report of the plan once, in the plan's order, with its pauses.
void tst_DOnboardDownload::theWindowsThreadIsNeverHeld()
{
    openKeyboard("OV68M", true);
    bind(0, 4, "1", "3", "2", "1");
    bind(1, 5, "1", "1", "4", "2");
    bind(0, 7, "40", "0", "0", "1");
    bindMacro(0, "1", "4");
    bindMacro(1, "2", "5");
    addSeniorKey(1, 1, "4", "", 10);
    constexpr int kKeys = 132;

    // From the start to the end of the download: what the probe sees after
    // finished() is the test's, not the download's.
    GuiGapProbe probe;
    connect(m_download.get(), &DOnboardDownload::finished, &probe, [&probe] { probe.stop(); });
    // A wait of the program's that ran the events itself would run this
    // timer from inside it.
    int ticksInsideWaits = 0;
    QTimer waitWatch;
    connect(&waitWatch, &QTimer::timeout, [&ticksInsideWaits] {
        if (DEventWait::isWaiting())
            ++ticksInsideWaits;
    });
    waitWatch.start(5);
    probe.start();
    const Outcome outcome = download(kKeys);
    waitWatch.stop();
    QCOMPARE(outcome, Outcome::Successful);
    QCOMPARE(ticksInsideWaits, 0);
    // Other processes on a loaded machine keep the thread from a CPU now
    // and then; that part of a gap is not the download's. The 100 ms are
    // the release build's, as for the other holds of the window's thread:
    // the download's own turns on it (the plan read from the profile at the
    // start the longest) take at most some 25 ms in this build on a busy
    // core, and what a sanitized process on a busy machine adds to them,
    // blocked rather than waiting for a CPU, is no work of the download's.
    QVERIFY2(probe.longestHeldMs() < GuiGapProbe::allowedHoldMs(kLongestHoldMs), qPrintable(probe.summary()));

    std::map<int, seniorKeyInfoStu> records;
    QVERIFY(COrvaneXML_SeniorKey_SelectAllInfoItem(m_seniorPath.constData(), &records));
    QMap<int, seniorKeyInfoStu> seniorKeys;
    for (const auto& [index, record] : records)
        seniorKeys.insert(index, record);
    const DOnboardDownloadPlan plan(m_folder, usagesFrom4(kKeys), true, seniorKeys);
    QCOMPARE(plan.status(), DOnboardDownloadPlan::Status::Ready);
    QList<QByteArray> expected;
    QList<QPair<int, int>> pauses; // before which report, how long
    for (const DOnboardDownloadPlan::Step& step : plan.steps()) {
        if (step.kind == DOnboardDownloadPlan::Step::Pause)
            pauses << qMakePair(int(expected.size()), step.pauseMs);
        else
            expected << bytesOf(step.report);
    }
    QCOMPARE(pauses.size(), 2);
    QList<QByteArray> got;
    QList<int64_t> gotAtNs;
    for (const SimulatedKeyboard::LoggedReport& r : m_keyboard->receivedReports()) {
        if (r.bytes[1] == 0x17 || r.bytes[1] == 0x18 || r.bytes[1] == 0x2A) {
            got << bytesOf(r.bytes);
            gotAtNs << r.timeNs;
        }
    }
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(got[i] == expected[i],
                 qPrintable(QStringLiteral("report %1: %2").arg(i).arg(QString(got[i].toHex(' ')))));
    // What the keyboard got before a pause went out within a few writes of
    // its start; a missing pause would leave a gap of one write.
    for (const auto& [before, pauseMs] : pauses)
        QVERIFY2(gotAtNs[before] - gotAtNs[before - 1] >= int64_t(pauseMs) * 1000000 / 2,
                 qPrintable(QStringLiteral("%1 ms before report %2")
                                .arg((gotAtNs[before] - gotAtNs[before - 1]) / 1000000)
                                .arg(before)));
}

ORVANE_TEST_MAIN(tst_DOnboardDownload)
#include "tst_DOnboardDownload.moc"
