#include "app/largeBuffers.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

// The pictures of the keyboards, their lit caps and the pop-ups' backing
// stores are buffers of a hundred kilobytes to a megabyte, made and freed
// all the time. glibc raises its mmap threshold to the largest such buffer
// freed, after which they come from the heap between small long-lived
// blocks, and what they leave free is not given back: in a few minutes of
// use the program kept megabytes more than it held. A fixed threshold keeps
// every large buffer in a mapping of its own.
void returnLargeBuffersWhole()
{
#ifdef __GLIBC__
    constexpr int kLargeBufferBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBufferBytes);
#endif
}
