#pragma once

#include <malloc.h>

namespace platform {

/// Every change of scene frees tens of megabytes of pixels and asks for as many again. Left to itself the allocator
/// hands them back to the system in between, and faulting them in anew takes as long as decoding them.
inline void keepFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

}  // namespace platform
