/*
 * Keeps one keyboard's outgoing reports in order. Commands are always appended, an inquiry already
 * waiting is not queued again, and inquiries and echoes together are capped by dropping the
 * oldest, with m_unasked counting them.
 */
#include "hid/DCommandQueue.h"

#include "app/logCategories.h"

#include <QDebug>

#include <algorithm>

void DCommandQueue::append(const DReportFrame& report, Kind kind, quint64 ticket)
{
    if (kind == Kind::Command) {
        m_entries.push_back({report, kind, ticket});
        return;
    }
    if (kind == Kind::Inquiry && std::any_of(m_entries.begin(), m_entries.end(), [&report](const Entry& e) {
            return e.kind == Kind::Inquiry && e.report == report;
        }))
        return;
    // At the limit, the earliest non-command entry is dropped; m_unasked counts only those
    // entries, so one exists whenever it reaches 64.
    if (m_unasked >= kUnaskedLimit) {
        const auto oldest
            = std::find_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.kind != Kind::Command; });
        qCWarning(lcLink)
            << "The keyboard provokes reports faster than it takes them; an unsent one is dropped, command"
            << int(oldest->report.command());
        m_entries.erase(oldest);
        --m_unasked;
    }
    m_entries.push_back({report, kind, 0});
    ++m_unasked;
}

DReportFrame DCommandQueue::takeFirst(quint64* ticket)
{
    // The caller must check isEmpty() first, since front() on an empty deque is undefined.
    const Entry first = m_entries.front();
    m_entries.pop_front();
    if (first.kind != Kind::Command)
        --m_unasked;
    if (ticket)
        *ticket = first.ticket;
    return first.report;
}
