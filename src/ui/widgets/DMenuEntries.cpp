#include "ui/widgets/DMenuEntries.h"

#include <QEvent>

DMenuEntries::DMenuEntries(QObject* parent)
    : QObject(parent)
{
}

void DMenuEntries::add(QObject* entry, std::function<void()> action)
{
    m_entries.append({entry, std::move(action)});
    entry->installEventFilter(this);
}

bool DMenuEntries::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (const Entry& entry : qAsConst(m_entries)) {
            if (entry.object == watched) {
                // An action may close the menu for good, and this filter with
                // it: the copy outlives that.
                const std::function<void()> action = entry.action;
                emit sigCloseMenu();
                action();
                return false;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
