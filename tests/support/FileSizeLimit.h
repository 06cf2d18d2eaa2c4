#pragma once

#include <sys/resource.h>

// While it lives, no file of this process grows beyond `bytes`: a write past
// that point is refused as "File too large", as a full disk refuses it,
// only at once and for this process alone. The signal the system sends
// for such a write is ignored meanwhile.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool set() const { return m_set; }

private:
    rlimit m_before{};
    void (*m_handler)(int) = nullptr;
    bool m_set = false;
};
