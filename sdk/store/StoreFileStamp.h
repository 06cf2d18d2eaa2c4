#pragma once

#include <QString>

#include <optional>

// What a stat tells of a store file: enough to see that it changed since the
// store last read or wrote it.
struct StoreFileStamp
{
    unsigned long long device = 0, inode = 0;
    long long size = -1, seconds = 0, nanoseconds = 0;
    bool operator==(const StoreFileStamp& other) const;

    // Of the regular file at path (a link followed); none for anything else
    // or nothing there.
    static std::optional<StoreFileStamp> of(const QString& path);
    // Something other than a regular file stands at path itself (a link,
    // folder, FIFO or device).
    static bool irregularAt(const QString& path);
};
