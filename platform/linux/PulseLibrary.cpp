#include "platform/linux/PulseLibrary.h"

#include <QStringList>

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <type_traits>

std::shared_ptr<const PulseLibrary> PulseLibrary::open(const QString& fileName)
{
    static std::mutex mutex;
    static std::map<QString, std::shared_ptr<const PulseLibrary>> opened;
    std::lock_guard<std::mutex> lock(mutex);
    std::shared_ptr<const PulseLibrary>& library = opened[fileName];
    if (!library)
        library.reset(new PulseLibrary(fileName));
    return library;
}

PulseLibrary::PulseLibrary(const QString& fileName)
{
    void* handle = dlopen(fileName.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        m_error = QString::fromLocal8Bit(dlerror());
        return;
    }
    QStringList missing;
    const auto resolve = [handle, &missing](auto& pointer, const char* name) {
        pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(dlsym(handle, name));
        if (!pointer)
            missing << QString::fromLatin1(name);
    };
#define ORVANE_PULSE_RESOLVE(name) resolve(m_functions.name, #name);
    ORVANE_PULSE_FUNCTIONS(ORVANE_PULSE_RESOLVE)
#undef ORVANE_PULSE_RESOLVE
    if (!missing.isEmpty()) {
        m_error = QStringLiteral("%1 lacks %2").arg(fileName, missing.join(QStringLiteral(", ")));
        m_functions = Functions();
        return;
    }
    m_loaded = true;
}
