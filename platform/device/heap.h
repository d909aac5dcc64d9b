// Keeps the C library's heap from growing with the hours.
#pragma once

namespace platform {

// Before any thread starts.
void shareOneHeap();

} // namespace platform
