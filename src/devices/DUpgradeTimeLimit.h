#pragma once

#include <QString>

// How long a firmware upgrade may take from Update to its outcome. A
// keyboard that is still being written then (a bootloader that answers, only
// slowly) is given up: the upgrade ends with a failure and can be started
// again. The upgrade window tells the user the limit.
class DUpgradeTimeLimit
{
public:
    static constexpr int kMinutes = 3;

    static int milliseconds() { return kMinutes * 60 * 1000; }
    // The sentence the upgrade window shows.
    static QString statement();
};
