#pragma once

#include <cstddef>

namespace fb::detail {

// Recycles coroutine frames so that starting a sequence costs a free-list pop, not a heap
// allocation. Frames are sorted into size classes of 16 bytes up to 1 KiB; larger ones go to the
// heap directly.
//
// The free lists are per thread: a promise's operator new receives only the frame size (the
// coroutine's parameters belong to the component), so the pool cannot be reached through the
// scheduler. Every block is its own heap allocation, so a frame freed on another thread than the
// one that made it simply joins that thread's lists.
class FramePool {
 public:
  static void* allocate(std::size_t bytes);
  static void deallocate(void* frame, std::size_t bytes) noexcept;

  // Hands this thread's cached blocks back to the heap (the scheduler does so when it ends).
  static void releaseCached() noexcept;

  // Blocks of this thread waiting for reuse, over every size class.
  static std::size_t cachedBlocks() noexcept;
};

}  // namespace fb::detail
