// Arbitrary input reports, one per 64-byte slice of the input, go through
// the dispatcher of an opened keyboard link the way its I/O thread hands
// them over (serial-number reports to their own slot), over the profile
// store and a profile that gives every key some computer action; the paste
// and open-program layers are fakes. Nothing may crash, read outside
// a report or grow without bound, and a serial number the link generated
// must never change.
#include "hid/DDeviceKeyboardLink.h"
#include "hid/DInputReportReader.h"
#include "hid/MainHidInterFace.h"
#include "sdk/include/StoreWriteBatch.h"
#include "support/FakeProgramOpener.h"
#include "support/FakeTextPaster.h"
#include "support/FuzzFixture.h"
#include "support/StoreTestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kMaxReportsPerInput = 16;
constexpr int kReportSize = MainHidInterFace::kReportSize;

// The profile the link reads and writes: a layer file in the target's own
// configuration folder. Every key has a computer action (types 5 to 9 by
// usage; values a text, a profile number or a path), so every branch of the
// key handler has work; the two profiles differ in whether the Windows key
// is locked, and the reports alternate between them.
QByteArray makeLayerFile(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/layer.xml"));
    StoreWriteBatch batch;
    if (!StoreTestSupport::createLayerFile(path, 2, 1))
        return QByteArray();
    for (const char* profile : {"1", "2"}) {
        for (int usage = 0; usage < 256; ++usage) {
            const QByteArray value = usage % 2 ? QByteArray::number(usage) : "/fuzz/key-" + QByteArray::number(usage);
            if (!COrvaneXML_AddProFileMacroWithKeyInfoItem(path, profile, QByteArray::number(usage), "Key",
                                                           QByteArray::number(5 + usage % 5), "0", "0", value))
                return QByteArray();
        }
    }
    if (!COrvaneXML_AddProFileFunctionInfo(path, "1", "1", "1", "1", "1")
        || !COrvaneXML_AddProFileFunctionInfo(path, "2", "1", "1", "1", "0"))
        return QByteArray();
    return batch.commit() ? path : QByteArray();
}

class KeyboardLinkFixture : public FuzzFixture
{
public:
    std::shared_ptr<FakeTextPaster> paster = std::make_shared<FakeTextPaster>();
    std::shared_ptr<FakeProgramOpener> opener = std::make_shared<FakeProgramOpener>();
    QByteArray layer;
    // Magnetic switches, keyboard modes and a side light: every handler has work.
    std::shared_ptr<SimulatedKeyboard> keyboard = simulator().plug("OV98M");
    DDeviceKeyboardLink* link = nullptr;

    KeyboardLinkFixture()
        : FuzzFixture("fuzz_keyboardlink", Application::Gui)
    {
        TextPaster::install(paster);
        ProgramOpener::install(opener);
        const hidStructInfoAll info = simulator().deviceRecord(keyboard);
        layer = makeLayerFile(environment().configHome());
        if (layer.isEmpty())
            fail("the profile could not be made");
        link = new DDeviceKeyboardLink;
        link->setProfilePath(layer);
        link->setDongleStatusEnabled(true);
        link->openDevice(1, info);
        if (!waitUntil([this] { return link->isReady(); }))
            fail("the link never became ready");
        link->inquireLightConfig();
    }

    ~KeyboardLinkFixture() override
    {
        delete link;
        TextPaster::install(nullptr);
        ProgramOpener::install(nullptr);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    KeyboardLinkFixture& f = FuzzFixture::instance<KeyboardLinkFixture>();

    for (size_t offset = 0, n = 0; offset < size && n < kMaxReportsPerInput; offset += kReportSize, ++n) {
        f.link->setProfileIndex(1 + int(n % 2));
        // The I/O thread always hands over 64 bytes, whatever the read returned.
        auto* report = new unsigned char[kReportSize]();
        const int length = int(std::min<size_t>(kReportSize, size - offset));
        std::memcpy(report, data + offset, size_t(length));
        if (report[1] == 0x15) {
            const QString before = f.link->currentSN();
            const bool usable = DInputReportReader::isUsableSerialNumber(DInputReportReader::readSerialNumber(report));
            f.link->onHidSNDataArrived(report, QStringLiteral("OV98M"));
            if (!usable && !before.isEmpty() && f.link->currentSN() != before)
                f.fail("an unusable serial number replaced the known one");
            if (!DInputReportReader::isUsableSerialNumber(f.link->currentSN()))
                f.fail("the link keeps an unusable serial number");
        } else {
            f.link->onHidDataArrived(report, length, 1);
        }
    }
    // The keyboard's answers to what the reports made the link send.
    QCoreApplication::processEvents();

    if (f.link->customizableKeys().size() > DKeyGrid::kKeyCount
        || f.link->allKeysCalibrationMap().size() > DKeyGrid::kColumns
        || f.link->keyboardModes().lightTypeList.size() > kReportSize - 6
        || f.link->sideModes().lightTypeList.size() > kReportSize - 6)
        f.fail("a kept list outgrew its report");
    f.paster->pasted.clear();
    f.opener->opened.clear();
    return 0;
}
