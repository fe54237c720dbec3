// The frames of flows: a frame given back serves the next flow of its size class, every frame
// has room for the size asked, and the largest frames go to the general allocator.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/time/frame_pool.h"

namespace murk {
namespace {

TEST(FramePool, AFrameGivenBackServesTheNextFrameOfItsSizeClassOnly) {
  struct Case {
    std::size_t first;
    std::size_t next;
    bool same_frame;
  };
  for (const Case& c : {Case{100, 100, true}, Case{100, 128, true}, Case{65, 90, true},
                        Case{64, 65, false}, Case{100, 200, false}, Case{200, 100, false}}) {
    FramePool pool;
    void* first = pool.take(c.first);
    pool.give_back(first, c.first);
    void* next = pool.take(c.next);
    EXPECT_EQ(next == first, c.same_frame) << c.first << " then " << c.next << " bytes";
    pool.give_back(next, c.next);
  }
}

TEST(FramePool, EveryFrameHasRoomForTheSizeAsked) {
  FramePool pool;
  for (std::size_t size : {1u, 64u, 65u, 700u, 2048u, 2049u, 10000u}) {
    auto* frame = static_cast<unsigned char*>(pool.take(size));
    std::memset(frame, 0xab, size);
    EXPECT_EQ(frame[size - 1], 0xab) << size << " bytes";
    pool.give_back(frame, size);
  }
}

}  // namespace
}  // namespace murk
