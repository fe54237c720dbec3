// The draws of the game's rules: queued values first, a repeatable generator after, and a
// queued value outside the range the game asks for reported rather than used as is.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "platform/headless/queued_random.h"
#include "platform/random.h"

namespace murk {
namespace {

TEST(QueuedRandom, ServesQueuedValuesInOrderThenTheSeededGenerator) {
  QueuedRandom random;
  random.queue_int(100);
  random.queue_int(0);
  random.queue_real(42.5);
  EXPECT_EQ(random.randi_range(0, 100), 100);
  EXPECT_EQ(random.randf_range(0, 60), 42.5);
  EXPECT_EQ(random.randi_range(0, 100), 0);
  EXPECT_TRUE(random.take_error().empty());

  random.seed(7);
  const int first = random.randi_range(0, 1000000);
  random.seed(7);
  EXPECT_EQ(random.randi_range(0, 1000000), first) << "the same seed repeats the run";
}

// The browser test's seeded run and its desktop reference must draw alike: these are the
// numbers that the seeded generator gives with any standard library (emscripten's libc++ and
// g++'s libstdc++ map std::uniform_int_distribution differently).
TEST(QueuedRandom, ASeededRunDrawsTheSameNumbersWithEveryStandardLibrary) {
  QueuedRandom random;
  random.seed(7);
  std::vector<int> drawn;
  for (int i = 0; i < 6; ++i) drawn.push_back(random.randi_range(0, 100));
  EXPECT_EQ(drawn, (std::vector<int>{55, 3, 100, 16, 2, 64}));
}

TEST(WholeInRange, MapsBitsOntoTheClosedRange) {
  constexpr std::uint64_t ALL = ~std::uint64_t{0};
  struct Case {
    std::uint64_t bits;
    int lo;
    int hi;
    int expected;
  };
  const Case cases[] = {
      {0, 0, 100, 0},
      {100, 0, 100, 100},
      {101, 0, 100, 0},
      {ALL, 0, 100, static_cast<int>(ALL % 101)},
      {ALL, -5, -5, -5},
      {ALL, 3, 1, 3},  // hi below lo
      {0, INT_MIN, INT_MAX, INT_MIN},
      {ALL, INT_MIN, INT_MAX, INT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(whole_in_range(c.bits, c.lo, c.hi), c.expected)
        << c.bits << " in " << c.lo << " to " << c.hi;
  }
}

TEST(QueuedRandom, RejectsAQueuedDrawOutsideTheRequestedRange) {
  QueuedRandom random;
  random.queue_int(101);
  random.queue_real(-1.0);
  EXPECT_EQ(random.randi_range(0, 100), 100) << "the game still gets a value in its range";
  EXPECT_EQ(random.take_error(),
            "queued draw 101 is outside the range 0 to 100 that the game asked for");
  EXPECT_EQ(random.randf_range(-0.5, 0.5), -0.5);
  EXPECT_EQ(random.take_error(),
            "queued draw -1 is outside the range -0.5 to 0.5 that the game asked for");
}

TEST(ClockSeededRandom, StaysInItsClosedRangesAndVaries) {
  ClockSeededRandom random;
  bool saw_low = false;
  bool saw_high = false;
  int previous = random.randi_range(0, 1 << 30);
  bool varied = false;
  for (int i = 0; i < 2000; ++i) {
    const int die = random.randi_range(1, 6);
    ASSERT_GE(die, 1);
    ASSERT_LE(die, 6);
    saw_low |= die == 1;
    saw_high |= die == 6;
    const double real = random.randf_range(-1.0, 1.0);
    ASSERT_GE(real, -1.0);
    ASSERT_LE(real, 1.0);
    const int wide = random.randi_range(0, 1 << 30);
    varied |= wide != previous;
    previous = wide;
  }
  EXPECT_TRUE(saw_low && saw_high) << "both ends of a closed range can be drawn";
  EXPECT_TRUE(varied) << "draws in one clock tick still differ";
}

}  // namespace
}  // namespace murk
