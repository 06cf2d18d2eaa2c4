#pragma once

#include "sdk/include/StoreFileChecks.h"

#include <QByteArray>
#include <QString>

// Reads the bytes of store files, backups and import sources, the one way
// the store reads a file by path.
class StoreFileBytes
{
public:
    // Store files and import sources above this size are neither read nor
    // written: no keyboard's profiles come near it, and reading and
    // rewriting a file of that size on every change would hold the program
    // up.
    static constexpr long long kMaxFileBytes = kStoreMaxFileMegabytes * 1024LL * 1024;

    // At most kMaxFileBytes of a regular file; a larger file is refused as a
    // whole (tooLarge then says so). Nothing but a regular file is opened:
    // a FIFO, socket or device would hold the read (or the open itself) up
    // or never end it.
    static bool read(const QString& path, QByteArray* bytes, bool* tooLarge = nullptr);
};
