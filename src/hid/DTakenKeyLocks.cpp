/*
 * Keeps the Win Lock flags a keyboard reported, per device path and profile index, in the profile
 * store's field form, and answers lookups from them before falling back to the profile file, so a
 * profile file that failed to save them does not hide what the keyboard holds.
 */
#include "hid/DTakenKeyLocks.h"

#include <cstring>

namespace {

// Clears all eight bytes first, so the field holds a terminated one-character string, "1" or "0",
// and nothing left over from before.
void setFlag(char (&field)[8], bool on)
{
    std::memset(field, 0, sizeof field);
    field[0] = on ? '1' : '0';
}

} // namespace

void DTakenKeyLocks::keep(const QByteArray& path, int profileIndex, int winKey, int shiftTab, int altTab, int altF4)
{
    functionLockInfo locks;
    setFlag(locks.altTab, altTab != 0);
    setFlag(locks.altF4, altF4 != 0);
    setFlag(locks.shiftTab, shiftTab != 0);
    setFlag(locks.windowsKey, winKey != 0);
    // A later report for the same path and profile replaces the earlier one.
    m_taken[std::make_pair(path, profileIndex)] = locks;
}

functionLockInfo DTakenKeyLocks::held(const QByteArray& path, int profileIndex) const
{
    const auto taken = m_taken.find(std::make_pair(path, profileIndex));
    return taken != m_taken.end() ? taken->second : stored(path, profileIndex);
}

functionLockInfo DTakenKeyLocks::stored(const QByteArray& path, int profileIndex)
{
    // Preset to "0", so a field the store call does not fill reads as "0".
    functionLockInfo locks;
    setFlag(locks.altTab, false);
    setFlag(locks.altF4, false);
    setFlag(locks.shiftTab, false);
    setFlag(locks.windowsKey, false);
    COrvaneXML_GetProFileFunctionInfo(path.constData(), QByteArray::number(profileIndex).constData(), &locks);
    return locks;
}
