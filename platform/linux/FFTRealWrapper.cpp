/*
 * Computes the spectrum of a block of kPoints real samples with FFTW's single-precision library,
 * loaded at run time. Each wrapper plans one transform over buffers it owns. A caller fills
 * input(), runs transform() and reads bins(), or does all three through calculateFFT. Making and
 * destroying plans take one shared mutex, while running a plan does not. Without the library or
 * any of its six functions, the wrapper keeps zero-filled buffers, so every call still works and
 * every bin reads zero.
 */
#include "platform/include/FFTRealWrapper.h"

#include "platform/linux/PlatformLogCategories.h"

#include <fftw3.h>

#include <QDebug>

#include <algorithm>
#include <dlfcn.h>
#include <mutex>
#include <type_traits>
#include <vector>

namespace {
// FFTW's planner keeps global state; only its execute calls may run in
// parallel.
std::mutex& plannerMutex()
{
    static std::mutex mutex;
    return mutex;
}

// A real-to-complex transform gives only the non-negative frequencies, which is kPoints / 2 + 1
// complex bins.
constexpr int kBins = FFTRealWrapper::kPoints / 2 + 1;

// The library is opened with the first transform, not with the program:
// loading it costs every start its relocations, and most runs never show
// the music effect. Once opened it stays.
struct Fftw
{
    decltype(&::fftwf_alloc_real) allocReal = nullptr;
    decltype(&::fftwf_alloc_complex) allocComplex = nullptr;
    decltype(&::fftwf_plan_dft_r2c_1d) planRealToComplex = nullptr;
    decltype(&::fftwf_execute) execute = nullptr;
    decltype(&::fftwf_destroy_plan) destroyPlan = nullptr;
    decltype(&::fftwf_free) free = nullptr;
};

const Fftw* fftw()
{
    static const Fftw* const loaded = []() -> const Fftw* {
        void* handle = dlopen("libfftw3f.so.3", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            qCWarning(platformLcMusic) << "No Fourier transform, the music effect stays still:" << dlerror();
            return nullptr;
        }
        // Static, so the pointer handed out stays valid for the whole run; the handle is never
        // closed.
        static Fftw functions;
        bool complete = true;
        // A symbol that resolves to null leaves complete false, and then none of the functions are
        // handed out.
        const auto resolve = [handle, &complete](auto& pointer, const char* name) {
            pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(dlsym(handle, name));
            complete = complete && pointer;
        };
        resolve(functions.allocReal, "fftwf_alloc_real");
        resolve(functions.allocComplex, "fftwf_alloc_complex");
        resolve(functions.planRealToComplex, "fftwf_plan_dft_r2c_1d");
        resolve(functions.execute, "fftwf_execute");
        resolve(functions.destroyPlan, "fftwf_destroy_plan");
        resolve(functions.free, "fftwf_free");
        if (!complete) {
            qCWarning(platformLcMusic) << "No Fourier transform, the music effect stays still: libfftw3f.so.3 lacks"
                                          " a function it needs";
            return nullptr;
        }
        return &functions;
    }();
    return loaded;
}
} // namespace

struct FFTRealWrapper::Plan
{
    const Fftw* library = nullptr;
    float* in = nullptr;
    fftwf_complex* out = nullptr;
    fftwf_plan plan = nullptr;
    // Without the library: samples go nowhere and every bin stays zero.
    std::vector<float> silentIn;
    std::vector<float> silentOut;
};

FFTRealWrapper::FFTRealWrapper()
    : m_plan(std::make_unique<Plan>())
{
    std::lock_guard<std::mutex> lock(plannerMutex());
    m_plan->library = fftw();
    if (!m_plan->library) {
        m_plan->silentIn.assign(kPoints, 0.0f);
        m_plan->silentOut.assign(2 * kBins, 0.0f);
        return;
    }
    m_plan->in = m_plan->library->allocReal(kPoints);
    m_plan->out = m_plan->library->allocComplex(kBins);
    // FFTW_ESTIMATE chooses a plan without timing trial runs, so a constructor stays cheap and
    // leaves the input buffer alone.
    m_plan->plan = m_plan->library->planRealToComplex(kPoints, m_plan->in, m_plan->out, FFTW_ESTIMATE);
}

FFTRealWrapper::~FFTRealWrapper()
{
    // Without the library nothing was allocated or planned, and the vectors free themselves.
    if (!m_plan->library)
        return;
    std::lock_guard<std::mutex> lock(plannerMutex());
    m_plan->library->destroyPlan(m_plan->plan);
    m_plan->library->free(m_plan->out);
    m_plan->library->free(m_plan->in);
}

float* FFTRealWrapper::input()
{
    return m_plan->library ? m_plan->in : m_plan->silentIn.data();
}

void FFTRealWrapper::transform()
{
    if (m_plan->library)
        m_plan->library->execute(m_plan->plan);
}

const float* FFTRealWrapper::bins() const
{
    // fftwf_complex is a pair of floats, so the bins read as real, imaginary, real, imaginary; the
    // silent buffer keeps that same 2 * kBins layout.
    return m_plan->library ? &m_plan->out[0][0] : m_plan->silentOut.data();
}

void FFTRealWrapper::calculateFFT(float out[], const float in[])
{
    std::copy(in, in + kPoints, input());
    transform();
    const float* bin = bins();
    // Packs the spectrum into kPoints floats: the real parts of bins 0 to half, then the imaginary
    // parts of bins 1 to half - 1. For kPoints 8, out[0..4] take the real parts of bins 0..4 and
    // out[5..7] the imaginary parts of bins 1..3. For real input, bins 0 and 4 have no imaginary
    // part, so they are left out.
    constexpr int half = kPoints / 2;
    for (int i = 0; i <= half; ++i)
        out[i] = bin[2 * i];
    for (int i = 1; i < half; ++i)
        out[half + i] = bin[2 * i + 1];
}
