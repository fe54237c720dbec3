#include "platform/time/frame_pool.h"

#include <new>

// Under AddressSanitizer a kept frame is poisoned, so that a flow touching a frame after it
// ended is still reported, as it would be with the general allocator.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define MURK_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define MURK_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define MURK_POISON(address, size) ((void)(address), (void)(size))
#define MURK_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace murk {

namespace {
// Constant-initialised: alive before any flow can start, and destroyed after every object
// that could still hold one.
constinit FramePool pool;
}  // namespace

FramePool& flow_frames() { return pool; }

FramePool::~FramePool() {
  for (std::size_t size_class = 1; size_class <= CLASSES; ++size_class) {
    while (Kept* frame = kept_[size_class]) {
      MURK_UNPOISON(frame, size_class * GRAIN);
      kept_[size_class] = frame->next;
      ::operator delete(frame, size_class * GRAIN);
    }
  }
}

void* FramePool::take(std::size_t size) {
  const std::size_t size_class = class_of(size);
  if (size_class > CLASSES) return ::operator new(size);
  Kept* frame = kept_[size_class];
  if (!frame) return ::operator new(size_class * GRAIN);
  MURK_UNPOISON(frame, size_class * GRAIN);
  kept_[size_class] = frame->next;
  return frame;
}

void FramePool::give_back(void* frame, std::size_t size) noexcept {
  const std::size_t size_class = class_of(size);
  if (size_class > CLASSES) {
    ::operator delete(frame, size);
    return;
  }
  Kept* kept = ::new (frame) Kept{kept_[size_class]};
  kept_[size_class] = kept;
  MURK_POISON(frame, size_class * GRAIN);
}

}  // namespace murk
