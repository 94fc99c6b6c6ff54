#include "platform/sequence/frame_pool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define FB_POISON(address, bytes) __asan_poison_memory_region((address), (bytes))
#define FB_UNPOISON(address, bytes) __asan_unpoison_memory_region((address), (bytes))
#else
#define FB_POISON(address, bytes) ((void)(address), (void)(bytes))
#define FB_UNPOISON(address, bytes) ((void)(address), (void)(bytes))
#endif

namespace fb::detail {
namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 64;
// A burst of sequences leaves at most this much per size class cached once it is over.
constexpr std::size_t kMostCachedBytesPerClass = std::size_t{8} << 20;

struct FreeBlock {
  FreeBlock* next;
};

struct FreeList {
  FreeBlock* head;
  std::size_t count;
};

// Trivially constructible and destructible, so reaching it costs no initialisation guard and
// nothing depends on the order in which thread-local objects end.
thread_local FreeList freeLists[kClasses];

std::size_t classOf(std::size_t bytes) {
  return (bytes + kGranule - 1) / kGranule - 1;
}
std::size_t classBytes(std::size_t sizeClass) {
  return (sizeClass + 1) * kGranule;
}

FreeBlock* pop(FreeList& list, std::size_t blockBytes) {
  FreeBlock* block = list.head;
  FB_UNPOISON(block + 1, blockBytes - sizeof(FreeBlock));
  list.head = block->next;
  --list.count;
  return block;
}

}  // namespace

void* FramePool::allocate(std::size_t bytes) {
  std::size_t sizeClass = classOf(bytes);
  if (bytes == 0 || sizeClass >= kClasses) {
    return ::operator new(bytes);
  }
  FreeList& list = freeLists[sizeClass];
  if (list.head == nullptr) {
    return ::operator new(classBytes(sizeClass));
  }
  return pop(list, classBytes(sizeClass));
}

void FramePool::deallocate(void* frame, std::size_t bytes) noexcept {
  std::size_t sizeClass = classOf(bytes);
  if (bytes == 0 || sizeClass >= kClasses) {
    ::operator delete(frame);
    return;
  }
  std::size_t blockBytes = classBytes(sizeClass);
  FreeList& list = freeLists[sizeClass];
  if (list.count * blockBytes >= kMostCachedBytesPerClass) {
    ::operator delete(frame);
    return;
  }
  auto* block = static_cast<FreeBlock*>(frame);
  block->next = list.head;
  list.head = block;
  ++list.count;
  // A use of a cached frame after it was freed shows up under AddressSanitizer. The link stays
  // readable so the leak checker can follow the list to every cached block.
  FB_POISON(block + 1, blockBytes - sizeof(FreeBlock));
}

void FramePool::releaseCached() noexcept {
  for (std::size_t sizeClass = 0; sizeClass < kClasses; ++sizeClass) {
    FreeList& list = freeLists[sizeClass];
    while (list.head != nullptr) {
      ::operator delete(pop(list, classBytes(sizeClass)));
    }
  }
}

std::size_t FramePool::cachedBlocks() noexcept {
  std::size_t total = 0;
  for (const FreeList& list : freeLists) {
    total += list.count;
  }
  return total;
}

}  // namespace fb::detail
