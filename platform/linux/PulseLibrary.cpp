#include "platform/linux/PulseLibrary.h"

#include <QStringList>

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <type_traits>

namespace {

// The libraries opened so far, by file name. Looking one up never waits for
// an open, which can take a good part of a second on a loaded machine.
struct OpenedLibraries
{
    std::mutex mutex;
    std::map<QString, std::shared_ptr<const PulseLibrary>> byName;
};

// Never destroyed: a library may still be loading on a thread of its own
// while the program exits.
OpenedLibraries& openedLibraries()
{
    static auto* libraries = new OpenedLibraries;
    return *libraries;
}

} // namespace

std::shared_ptr<const PulseLibrary> PulseLibrary::open(const QString& fileName)
{
    // One open at a time, so two callers never load the same file twice.
    static std::mutex opening;
    std::lock_guard<std::mutex> lock(opening);
    if (std::shared_ptr<const PulseLibrary> library = opened(fileName))
        return library;
    std::shared_ptr<const PulseLibrary> library(new PulseLibrary(fileName));
    OpenedLibraries& libraries = openedLibraries();
    std::lock_guard<std::mutex> tableLock(libraries.mutex);
    libraries.byName[fileName] = library;
    return library;
}

std::shared_ptr<const PulseLibrary> PulseLibrary::opened(const QString& fileName)
{
    OpenedLibraries& libraries = openedLibraries();
    std::lock_guard<std::mutex> lock(libraries.mutex);
    const auto found = libraries.byName.find(fileName);
    return found == libraries.byName.end() ? nullptr : found->second;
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
