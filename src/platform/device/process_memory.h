#pragma once

#include <optional>

namespace fb {

// The memory of this process now in RAM (VmRSS of /proc/self/status), in KiB; none where the
// system does not say.
std::optional<long> residentMemoryKb();

// What the C library's allocator has handed out and not had back, in KiB: unlike the resident
// size it does not keep pages the allocator holds on to for later.
std::optional<long> heapInUseKb();

}  // namespace fb
