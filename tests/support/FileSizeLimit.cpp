/*
 * Lowers the soft RLIMIT_FSIZE and ignores SIGXFSZ for the object's life, and restores both when
 * destroyed.
 */
#include "support/FileSizeLimit.h"

#include <csignal>

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    // When the limit cannot be read nothing is changed and set() stays false.
    if (::getrlimit(RLIMIT_FSIZE, &m_before) != 0)
        return;
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_before;
    // Only the soft limit moves; the hard limit is kept.
    limit.rlim_cur = bytes;
    m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (m_set)
        ::setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_handler == SIG_ERR ? SIG_DFL : m_handler);
}
