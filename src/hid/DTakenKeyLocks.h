#pragma once

#include "sdk/include/orvanesdk_xml.h"

#include <QByteArray>

#include <map>
#include <utility>

// The keys a keyboard's Win Lock disables, as the keyboard holds them for a
// profile. Those it took are kept here, for its profile file is written
// later and may fail to keep them; the keyboard holds them all the same.
// For a profile it took none for since the program started, the profile's
// stored ones stand.
class DTakenKeyLocks
{
public:
    // Flags on (nonzero) or off, in the order the keyboard's report has them.
    void keep(const QByteArray& path, int profileIndex, int winKey, int shiftTab, int altTab, int altF4);
    // The locks in the profile store's form: taken ones as "1" and "0",
    // else stored().
    functionLockInfo held(const QByteArray& path, int profileIndex) const;
    // As the profile holds them, "0" for any it does not hold.
    static functionLockInfo stored(const QByteArray& path, int profileIndex);

private:
    std::map<std::pair<QByteArray, int>, functionLockInfo> m_taken;
};
