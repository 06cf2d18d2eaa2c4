#pragma once

#include <pulse/pulseaudio.h>

#include <QString>

#include <memory>

// Every function of the PulseAudio client library the loopback calls.
#define ORVANE_PULSE_FUNCTIONS(X)                                                                                      \
    X(pa_context_connect)                                                                                              \
    X(pa_context_disconnect)                                                                                           \
    X(pa_context_get_server_info)                                                                                      \
    X(pa_context_get_state)                                                                                            \
    X(pa_context_new)                                                                                                  \
    X(pa_context_set_state_callback)                                                                                   \
    X(pa_context_set_subscribe_callback)                                                                               \
    X(pa_context_subscribe)                                                                                            \
    X(pa_context_unref)                                                                                                \
    X(pa_operation_unref)                                                                                              \
    X(pa_stream_connect_record)                                                                                        \
    X(pa_stream_disconnect)                                                                                            \
    X(pa_stream_drop)                                                                                                  \
    X(pa_stream_get_state)                                                                                             \
    X(pa_stream_new)                                                                                                   \
    X(pa_stream_peek)                                                                                                  \
    X(pa_stream_readable_size)                                                                                         \
    X(pa_stream_set_read_callback)                                                                                     \
    X(pa_stream_set_state_callback)                                                                                    \
    X(pa_stream_unref)                                                                                                 \
    X(pa_threaded_mainloop_free)                                                                                       \
    X(pa_threaded_mainloop_get_api)                                                                                    \
    X(pa_threaded_mainloop_lock)                                                                                       \
    X(pa_threaded_mainloop_new)                                                                                        \
    X(pa_threaded_mainloop_start)                                                                                      \
    X(pa_threaded_mainloop_stop)                                                                                       \
    X(pa_threaded_mainloop_unlock)

// The PulseAudio client library, opened when a recording first needs it
// instead of with the program: the library and what it pulls in (codecs,
// systemd, crypto) add milliseconds to every start, and most runs never
// record. The headers still give the types; the functions come from one
// table. A library once opened stays for the rest of the run, because a
// stalled server's clean-up may still be running in it on a thread of its
// own after its recording was given up.
class PulseLibrary
{
public:
    // The client library of the system.
    static constexpr const char* kSystemFileName = "libpulse.so.0";

    struct Functions
    {
#define ORVANE_PULSE_POINTER(name) decltype(&::name) name = nullptr;
        ORVANE_PULSE_FUNCTIONS(ORVANE_PULSE_POINTER)
#undef ORVANE_PULSE_POINTER
    };

    // The library in `fileName`, opened and resolved on the first call for
    // that name; later calls give the same one, usable or not. Thread-safe.
    static std::shared_ptr<const PulseLibrary> open(const QString& fileName);
    // The library in `fileName` once a call to open() has finished with it;
    // null before. Never waits for an open under way.
    static std::shared_ptr<const PulseLibrary> opened(const QString& fileName);

    // Null when the library is missing or lacks one of the functions.
    const Functions* functions() const
    {
        return m_loaded ? &m_functions : nullptr;
    }
    // Why functions() is null.
    QString error() const
    {
        return m_error;
    }

private:
    explicit PulseLibrary(const QString& fileName);

    Functions m_functions;
    bool m_loaded = false;
    QString m_error;
};
