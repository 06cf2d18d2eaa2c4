#include "support/LiveObjects.h"

#include <QObject>

#include <atomic>

// Qt's hook table (a private header, not installed here): the slots for
// "object made" and "object destroyed" and their callback type.
extern quintptr qtHookData[];

namespace {

enum HookSlot { kAddObject = 3, kRemoveObject = 4 };
using ObjectHook = void (*)(QObject*);

// Objects are made and destroyed on the I/O threads too.
std::atomic<qint64> g_alive{0};
ObjectHook g_chainedAdd = nullptr;
ObjectHook g_chainedRemove = nullptr;

void added(QObject* object)
{
    ++g_alive;
    if (g_chainedAdd)
        g_chainedAdd(object);
}

void removed(QObject* object)
{
    --g_alive;
    if (g_chainedRemove)
        g_chainedRemove(object);
}

} // namespace

LiveObjects::LiveObjects()
{
    g_alive = 0;
    g_chainedAdd = reinterpret_cast<ObjectHook>(qtHookData[kAddObject]);
    g_chainedRemove = reinterpret_cast<ObjectHook>(qtHookData[kRemoveObject]);
    qtHookData[kAddObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[kRemoveObject] = reinterpret_cast<quintptr>(&removed);
}

LiveObjects::~LiveObjects()
{
    qtHookData[kAddObject] = reinterpret_cast<quintptr>(g_chainedAdd);
    qtHookData[kRemoveObject] = reinterpret_cast<quintptr>(g_chainedRemove);
}

qint64 LiveObjects::count() const
{
    return g_alive.load();
}

