#pragma once

// Keeps every buffer of 128 KiB or more in a memory mapping of its own, so
// that it goes back to the system whole when freed. Call first thing in a
// process, before the buffers it is about are made.
void returnLargeBuffersWhole();
