#include "hid/DLightWriteTrail.h"

bool DLightWriteTrail::startsPart(int part, const Place& place) const
{
    const auto found = m_parts.find(part);
    return found == m_parts.end() || !(found->second.place == place);
}

void DLightWriteTrail::sent(quint64 write, const colorInfoData& sent, const std::optional<colorInfoData>& held,
                            const Place& place)
{
    if (startsPart(sent.lightPart, place)) {
        // A profile switched to meanwhile starts again from what it holds:
        // answers to reports sent for the one before no longer say what
        // this one shows.
        PartTrail& trail = m_parts[sent.lightPart];
        trail.held = held;
        trail.heldSince = write;
        trail.place = place;
    }
    PartTrail& trail = m_parts[sent.lightPart];
    trail.last = write;
    trail.lastRefused = false;
    m_onTheirWay[write] = sent;
}

std::optional<QVector<DLightWriteTrail::PutBack>> DLightWriteTrail::answered(quint64 write, bool taken)
{
    const auto found = m_onTheirWay.find(write);
    if (found == m_onTheirWay.end())
        return std::nullopt;
    const colorInfoData record = found->second;
    m_onTheirWay.erase(found);
    PartTrail& trail = m_parts[record.lightPart];
    // An answer that comes late to an earlier report does not undo a later
    // one the keyboard took.
    if (taken && write >= trail.heldSince) {
        trail.held = record;
        trail.heldSince = write;
    }
    if (write == trail.last)
        trail.lastRefused = !taken;
    if (!m_onTheirWay.empty())
        return std::nullopt;
    QVector<PutBack> putBacks;
    for (const auto& [part, ended] : m_parts) {
        if (ended.lastRefused)
            putBacks.append({part, ended.held, ended.place});
    }
    m_parts.clear();
    return putBacks;
}
