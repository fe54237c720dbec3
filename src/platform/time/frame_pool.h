#pragma once
#include <array>
#include <cstddef>

namespace murk {

// Memory for the coroutine frames of flows. Flows begin and end many times a level (a fade, a
// banner, a blow), each in a frame of its own, and the frames come in a few sizes only: a
// frame given back is kept for the next flow of its size class, so that a run allocates a
// frame only where more of one size are alive at once than ever before. Frames larger than
// the largest class go straight to the general allocator. Flows run on the game's one
// thread; the pool is not shared between threads.
class FramePool {
 public:
  constexpr FramePool() = default;
  FramePool(const FramePool&) = delete;
  FramePool& operator=(const FramePool&) = delete;
  // Hands the kept frames back to the general allocator.
  ~FramePool();

  void* take(std::size_t size);
  // `size` is the one the frame was taken with.
  void give_back(void* frame, std::size_t size) noexcept;

 private:
  static constexpr std::size_t GRAIN = 64;
  static constexpr std::size_t CLASSES = 32;

  // A kept frame's first bytes link it to the next one of its class.
  struct Kept {
    Kept* next;
  };
  static std::size_t class_of(std::size_t size) { return (size + GRAIN - 1) / GRAIN; }

  std::array<Kept*, CLASSES + 1> kept_{};
};

// The pool of every flow's frame.
FramePool& flow_frames();

}  // namespace murk
