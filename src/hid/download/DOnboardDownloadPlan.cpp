/*
 * Turns the two layer profile files into the ordered reports of one download attempt, without
 * sending anything. build() plans the default layer, then the Fn layer, key by key. A key bound to
 * a macro or advanced key takes the next slot, and its reports are added before the key-map report
 * holding its entry; entries are packed into key-map reports of kMaxPacketBytes. Afterwards a plan
 * whose macro or advanced-key count exceeds the keyboard's slots is refused. Otherwise a pause and
 * empty reports for every unused macro slot follow, and for a magnetic keyboard another pause and
 * the empty advanced-key slots.
 */
#include "hid/download/DOnboardDownloadPlan.h"

#include "app/DKeyFunctionRange.h"
#include "app/logCategories.h"
#include "core/DFixedText.h"
#include "core/DKeyFunctionType.h"
#include "hid/reports/DKeyEntryEncoder.h"
#include "hid/reports/DKeyMapReport.h"
#include "hid/reports/DMacroReportEncoder.h"
#include "hid/reports/DSeniorKeyReportEncoder.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QObject>
#include <cstring>
#include <list>

// Slot numbers are given in this order, so default-layer macros take the lower slots and the Fn
// layer's continue after them.
const DOnboardDownloadPlan::Layer DOnboardDownloadPlan::kLayers[2] = {
    {"/appProfile_Default.xml", DKeyMapReport::kDefaultLayer},
    {"/appProfile_FN.xml", DKeyMapReport::kFnLayer},
};

namespace {

// A key-map report is flushed when its payload reaches this many bytes; the last report of a layer
// may be shorter.
constexpr int kMaxPacketBytes = DKeyMapReport::kEntrySize * DKeyMapReport::kEntriesPerReport;

// Names a key in a refusal: its stored label, or its usage number when the label is blank.
QString keyLabel(const keyOperateInfo& record, int usage)
{
    const QByteArray name = DFixedText::bytes(record.keyName).trimmed();
    if (name.isEmpty())
        return QString::number(usage);
    const QString utf8 = QString::fromUtf8(name);
    // Older labels are Latin-1.
    return utf8.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(name) : utf8;
}

} // namespace

DOnboardDownloadPlan::DOnboardDownloadPlan(const QString& profileFolder, const QVector<int>& usages, bool magnetic,
                                           const QMap<int, seniorKeyInfoStu>& seniorKeys)
    : m_profileFolder(profileFolder)
    , m_usages(usages)
    , m_seniorKeyRecords(seniorKeys)
{
    // Any status but Ready empties the steps, so a refused or unreadable plan hands no partial
    // sequence to the sender.
    build(magnetic);
    if (m_status != Status::Ready)
        m_steps.clear();
}

void DOnboardDownloadPlan::build(bool magnetic)
{
    for (const Layer& layer : kLayers) {
        if (!planLayer(layer))
            return;
    }
    // The counters keep rising past the slot limits while planning, so the refusal names the true
    // number of keys; addMacro() and addSeniorKey() add nothing for slots beyond the limit.
    if (m_macroKeys > DMacroReportEncoder::kSlotCount) {
        m_status = Status::Refused;
        m_refusal = QObject::tr("%n keys are bound to macros, but the keyboard holds %1. Nothing was sent.", nullptr,
                                m_macroKeys)
                        .arg(DMacroReportEncoder::kSlotCount);
        return;
    }
    if (m_seniorKeyCount > DSeniorKeyReportEncoder::kStoreSlotCount) {
        m_status = Status::Refused;
        m_refusal = QObject::tr("%n keys are bound to advanced keys, but the keyboard holds %1. Nothing was sent.",
                                nullptr, m_seniorKeyCount)
                        .arg(DSeniorKeyReportEncoder::kStoreSlotCount);
        return;
    }
    // For example, with 3 macro keys, every slot from 3 up to kSlotCount gets empty reports after
    // the pause, which clears it.
    addPause();
    for (int slot = m_macroKeys; slot < DMacroReportEncoder::kSlotCount; ++slot) {
        for (const DReportFrame& r : DMacroReportEncoder::emptySlotReports(slot))
            add(Step::Macro, r);
    }
    if (magnetic) {
        addPause();
        // Advanced-key slots are cleared only for a magnetic keyboard, from the first index that
        // no key used.
        for (int index = m_seniorKeyCount; index < DSeniorKeyReportEncoder::kStoreSlotCount; ++index)
            add(Step::SeniorKey, DSeniorKeyReportEncoder::emptyReport(index));
    }
}

bool DOnboardDownloadPlan::planLayer(const Layer& layer)
{
    const QByteArray path = QFile::encodeName(m_profileFolder + QLatin1String(layer.fileName));
    // The path is passed to the XML store as a C string; one over kMaxPathBytes makes the plan
    // unreadable instead of being cut.
    if (path.size() > kMaxPathBytes) {
        qCDebug(lcDownload) << "Onboard download: layer file path too long:" << path;
        m_status = Status::Unreadable;
        return false;
    }
    // -1 means the file names no current profile; otherwise the index is passed as text to every
    // later look-up.
    const int profile = COrvaneXML_GetCreateXMLFileProfileIndex(path.constData());
    if (profile == -1) {
        qCDebug(lcDownload) << "Onboard download: no current profile in" << path;
        m_status = Status::Unreadable;
        return false;
    }
    const QByteArray profileText = QByteArray::number(profile);

    std::vector<uint8_t> entries;
    int packet = 0;
    auto flush = [&] {
        // Packet numbers start at 0 for each layer and rise by one per report.
        add(Step::KeyMap, DKeyMapReport::build(entries, layer.layerCode, packet++));
        entries.clear();
    };
    // The layer's records in one read: the store looks at the file on disk
    // again for every look-up, and a look-up per key of a full keyboard
    // kept the window's thread from its events for a noticeable time.
    std::list<keyOperateInfo> stored;
    COrvaneXML_ProFileKeyInfoSelectAll(path.constData(), profileText.constData(), &stored);
    QHash<int, const keyOperateInfo*> storedByUsage;
    for (const keyOperateInfo& each : stored) {
        bool ok = false;
        const int usage = DFixedText::number(each.keyCode, &ok);
        // The first record of a key is the one a look-up finds.
        if (ok && !storedByUsage.contains(usage))
            storedByUsage.insert(usage, &each);
    }
    keyOperateInfo record;
    // Every position in m_usages gives one entry, even an empty one, so the entries keep key-list
    // order.
    for (const int usage : m_usages) {
        DKeyEntryEncoder::Entry entry{};
        // A usage of 0 keeps the zeroed entry and takes no slot.
        if (usage != 0) {
            // A key with no stored record is planned as having no function.
            if (const keyOperateInfo* found = storedByUsage.value(usage)) {
                record = DKeyFunctionRange::checked(*found, path.constData());
            } else {
                // Nothing of the previous key may show through.
                std::memset(&record, 0, sizeof record);
                qstrncpy(record.type, QByteArray::number(DKeyFunctionType::kNoFunction).constData(),
                         sizeof record.type);
            }
            int slot = 0;
            // The counter is read before it rises, so the first macro key gets slot 0 and the next
            // slot 1, across both layers.
            switch (DKeyEntryEncoder::slotKindOf(record)) {
            case DKeyEntryEncoder::SlotKind::Macro:
                slot = m_macroKeys++;
                addMacro(path, profileText, record, slot);
                break;
            case DKeyEntryEncoder::SlotKind::AdvancedKey:
                slot = m_seniorKeyCount++;
                addSeniorKey(record, slot);
                break;
            case DKeyEntryEncoder::SlotKind::None:
                break;
            }
            const DKeyEntryEncoder::Result result = DKeyEntryEncoder::encode(record, usage, slot);
            // Too many modifiers refuses the whole plan; the check below then stops the layer
            // before the entry is packed.
            if (result.error == DKeyEntryEncoder::Error::TooManyModifiers)
                refuseCombination(record, usage);
            entry = result.entry;
        }
        // This also catches a refusal made inside addSeniorKey().
        if (m_status == Status::Refused)
            return false;
        entries.insert(entries.end(), entry.begin(), entry.end());
        if (int(entries.size()) == kMaxPacketBytes)
            flush();
    }
    if (!entries.empty())
        flush();
    return true;
}

void DOnboardDownloadPlan::addMacro(const QByteArray& path, const QByteArray& profileText, const keyOperateInfo& record,
                                    int slot)
{
    // Past the keyboard's slots only the count matters: the plan is refused.
    if (slot >= DMacroReportEncoder::kSlotCount)
        return;
    // record.value holds the macro's index text; paramB and paramA are passed on to slotReports().
    const QByteArray macroIndex = DFixedText::bytes(record.value).trimmed();
    std::list<macroEventItem> events;
    QVector<DReportFrame> reports;
    if (COrvaneXML_ProFileMacroWithKeyInfoSelectAll(path.constData(), profileText.constData(), macroIndex.constData(),
                                                    "", &events)) {
        reports = DMacroReportEncoder::slotReports(slot, events, DFixedText::number(record.paramB),
                                                   DFixedText::number(record.paramA));
    } else {
        qCDebug(lcDownload) << "Onboard download: key" << DFixedText::bytes(record.keyCode) << "is bound to macro"
                            << macroIndex << "which the profile no longer holds; slot" << slot << "sent empty";
        // A macro missing from the profile still fills its slot with empty reports, so the slot
        // numbers of later keys stay as counted.
        reports = DMacroReportEncoder::emptySlotReports(slot);
    }
    for (const DReportFrame& r : reports)
        add(Step::Macro, r);
}

void DOnboardDownloadPlan::addSeniorKey(const keyOperateInfo& record, int storeIndex)
{
    // Beyond the store's slots nothing is added; build() refuses the plan.
    if (storeIndex >= DSeniorKeyReportEncoder::kStoreSlotCount)
        return;
    const int recordIndex = DFixedText::number(record.value);
    const auto found = m_seniorKeyRecords.constFind(recordIndex);
    if (found == m_seniorKeyRecords.constEnd()) {
        qCDebug(lcDownload) << "Onboard download: key" << DFixedText::bytes(record.keyCode)
                            << "is bound to advanced key" << recordIndex << "which no longer exists; store slot"
                            << storeIndex << "sent empty";
        add(Step::SeniorKey, DSeniorKeyReportEncoder::emptyReport(storeIndex));
        return;
    }
    const DSeniorKeyReportEncoder::Result result = DSeniorKeyReportEncoder::encode(*found, storeIndex);
    if (result.tooManyModifiers) {
        // The refusal names the key by the usage read from its keyCode.
        refuseCombination(record, DFixedText::number(record.keyCode));
        return;
    }
    add(Step::SeniorKey, result.report);
}

void DOnboardDownloadPlan::refuseCombination(const keyOperateInfo& record, int usage)
{
    m_status = Status::Refused;
    // planLayer() stops right after the key that caused this, so no later key's text replaces it.
    m_refusal = QObject::tr("The key combination on key %1 holds more than two modifier keys, which the keyboard "
                            "cannot store. Nothing was sent.")
                    .arg(keyLabel(record, usage));
}

void DOnboardDownloadPlan::add(Step::Kind kind, const DReportFrame& report)
{
    Step step;
    step.kind = kind;
    step.report = report;
    m_steps << step;
}

void DOnboardDownloadPlan::addPause()
{
    Step step;
    step.kind = Step::Pause;
    // Every pause lasts kStorePause, 400 ms.
    step.pauseMs = kStorePause;
    m_steps << step;
}
