#pragma once

#include "sdk/include/orvanesdk_xml.h"

#include <QByteArray>
#include <QVector>

#include <map>
#include <optional>

// The light reports of one keyboard on their way, followed to the keyboard's
// answer. A report carries the whole setting of its part (the keys or the
// side light), so a part shows the last of its reports the keyboard took,
// and a refused one matters only when no later one of its part was taken.
// Nothing is decided while reports are on their way: a slider drag sends
// many, and only where they end counts.
class DLightWriteTrail
{
public:
    // Where a part's setting is kept: the profile file and its index.
    struct Place
    {
        QByteArray path;
        int index = 0;
        bool operator==(const Place& other) const { return index == other.index && path == other.path; }
    };
    // A part whose last report the keyboard did not take: the setting it
    // still shows (none when not known) and where that is kept.
    struct PutBack
    {
        int part = 0;
        std::optional<colorInfoData> held;
        Place place;
    };

    // Whether a report of `part` kept at `place` starts the part's trail, and
    // so needs what the part showed before it.
    bool startsPart(int part, const Place& place) const;
    // Report `write` (numbers rising) carrying `sent` is on its way; `held`
    // is what its part showed before, taken when the report starts the
    // part's trail.
    void sent(quint64 write, const colorInfoData& sent, const std::optional<colorInfoData>& held, const Place& place);
    // The keyboard's answer to report `write`. Once none is on its way any
    // more: the parts to put back, which may be none. Before: nothing.
    std::optional<QVector<PutBack>> answered(quint64 write, bool taken);

private:
    struct PartTrail
    {
        std::optional<colorInfoData> held;
        // The report `held` came with; the one that started the trail for
        // what the part showed before it.
        quint64 heldSince = 0;
        quint64 last = 0;
        bool lastRefused = false;
        Place place;
    };

    std::map<quint64, colorInfoData> m_onTheirWay;
    std::map<int, PartTrail> m_parts;
};
