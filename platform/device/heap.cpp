#include "platform/device/heap.h"

#include <malloc.h>

namespace platform {

// Otherwise glibc gives each decoding thread a heap of its own, and each in time swells to the worst picture's needs.
void shareOneHeap() {
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace platform
