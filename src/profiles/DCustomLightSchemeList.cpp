/*
 * Keeps a profile's custom light schemes, the selected row and which scheme holds which slot.
 * rebuild fills the list from the store's nodes, while select and markUsing change it and report
 * what changed. The caller's usingSlot is updated through a reference along the way. store writes
 * a markUsing hand-over in one batch, and rename writes and checks a new name.
 */
#include "profiles/DCustomLightSchemeList.h"

#include "core/DFixedText.h"
#include "sdk/include/StoreWriteBatch.h"

std::optional<DCustomLightSchemeList::Selection>
DCustomLightSchemeList::rebuild(const std::list<customLightNodeInfo>& nodes, int& usingSlot)
{
    m_schemes.clear();
    m_selectedRow = -1;
    for (const customLightNodeInfo& node : nodes) {
        Scheme scheme{DFixedText::utf8(node.index), DFixedText::utf8(node.name), DFixedText::utf8(node.status),
                      node.slot};
        // Selects the first scheme in use on the caller's slot; with no match nothing is selected
        // and nullopt is returned.
        if (m_selectedRow < 0 && scheme.isUsing() && scheme.slot == usingSlot) {
            m_selectedRow = m_schemes.size();
            usingSlot = scheme.slot;
        }
        m_schemes.append(scheme);
    }
    if (const Scheme* selected = selectedScheme())
        return Selection{selected->slot, selected->index, selected->name};
    return std::nullopt;
}

std::optional<DCustomLightSchemeList::Selection> DCustomLightSchemeList::select(int row, int& usingSlot)
{
    if (!validRow(row))
        return std::nullopt;
    const Scheme& scheme = m_schemes[row];
    // The caller's slot follows the clicked row even when the row is already selected, which then
    // returns nullopt.
    usingSlot = scheme.isUsing() ? scheme.slot : kNoSlot;
    if (row == m_selectedRow)
        return std::nullopt;
    m_selectedRow = row;
    return Selection{scheme.slot, scheme.index, scheme.name};
}

std::optional<DCustomLightSchemeList::SlotHandOver> DCustomLightSchemeList::markUsing(int row, bool isUsing,
                                                                                      int& usingSlot)
{
    if (!validRow(row))
        return std::nullopt;
    m_selectedRow = row;
    // Marking a row not in use only moves the selection; no status changes.
    if (!isUsing)
        return std::nullopt;
    if (usingSlot == kNoSlot)
        usingSlot = 0;
    // Example: row 0 uses slot 0 and row 2 is marked while no slot is set. Slot 0 is taken, row 0
    // is released to no slot, and the result is released {0}, taken row 2, slot 0.
    SlotHandOver handOver{{}, row, usingSlot};
    for (int other = 0; other < m_schemes.size(); ++other) {
        Scheme& scheme = m_schemes[other];
        if (other != row && scheme.isUsing() && scheme.slot == usingSlot) {
            scheme.status = QLatin1String(kUnusingStatus);
            scheme.slot = kNoSlot;
            handOver.releasedRows << other;
        }
    }
    m_schemes[row].status = QLatin1String(kUsingStatus);
    m_schemes[row].slot = usingSlot;
    return handOver;
}

QString DCustomLightSchemeList::fitName(const QString& name)
{
    constexpr int kNameBytes = int(sizeof(customLightNodeInfo::name)) - 1;
    int bytes = 0;
    int end = 0;
    while (end < name.size()) {
        // A surrogate pair is measured and kept as one, so the name is never cut between its
        // halves.
        const bool pair = name.at(end).isHighSurrogate() && end + 1 < name.size() && name.at(end + 1).isLowSurrogate();
        const int units = pair ? 2 : 1;
        const int size = name.mid(end, units).toUtf8().size();
        // The first character whose UTF-8 bytes would pass the field's size less one ends the
        // name.
        if (bytes + size > kNameBytes)
            break;
        bytes += size;
        end += units;
    }
    return name.left(end);
}

bool DCustomLightSchemeList::rename(const char* profilePath, int profileIndex, const QString& schemeIndex,
                                    const QString& name)
{
    // A name that would be cut is refused rather than stored shortened.
    if (name.isEmpty() || fitName(name) != name)
        return false;
    const QByteArray profile = QByteArray::number(profileIndex);
    // Told as done once it is on disk; a name the store did not take as
    // given is not written at all.
    return StoreWriteBatch::onDisk([&] {
        COrvaneXML_ModifyProFileCustomLightNodeName(profilePath, profile.constData(),
                                                    schemeIndex.toLatin1().constData(), name.toUtf8().constData());
        // The store's answer alone does not say the name survived its field.
        std::list<customLightNodeInfo> nodes;
        COrvaneXML_SelectProFileCustomLightAllNodes(profilePath, profile.constData(), &nodes);
        for (const customLightNodeInfo& node : nodes) {
            // Reads the name back and counts the rename only if the stored text equals the given
            // name.
            if (DFixedText::utf8(node.index) == schemeIndex)
                return DFixedText::utf8(node.name) == name;
        }
        return false;
    });
}

bool DCustomLightSchemeList::store(const char* profilePath, int profileIndex, const SlotHandOver& handOver) const
{
    const QByteArray profile = QByteArray::number(profileIndex);
    const auto write = [&](int row) {
        const Scheme& scheme = m_schemes.at(row);
        return COrvaneXML_ModifyProFileCustomLightNodeUsingStatus(profilePath, profile.constData(),
                                                                  scheme.index.toUtf8().constData(),
                                                                  scheme.status.toUtf8().constData(), scheme.slot);
    };
    StoreWriteBatch batch;
    // An invalid row or a failed write abandons the batch and returns false; released rows are
    // written before the taken one.
    bool stored = validRow(handOver.takenRow);
    for (int released : handOver.releasedRows)
        stored = stored && validRow(released) && write(released);
    stored = stored && write(handOver.takenRow);
    if (!stored) {
        batch.abandon();
        return false;
    }
    return batch.commit();
}

// Takes the selection unchecked; selectedScheme treats an invalid row as none.
void DCustomLightSchemeList::restore(const QVector<Scheme>& schemes, int selectedRow)
{
    m_schemes = schemes;
    m_selectedRow = selectedRow;
}

const DCustomLightSchemeList::Scheme* DCustomLightSchemeList::selectedScheme() const
{
    return validRow(m_selectedRow) ? &m_schemes[m_selectedRow] : nullptr;
}

int DCustomLightSchemeList::usingRowWithSlot(int slot) const
{
    for (int row = 0; row < m_schemes.size(); ++row) {
        if (m_schemes[row].isUsing() && m_schemes[row].slot == slot)
            return row;
    }
    return -1;
}
