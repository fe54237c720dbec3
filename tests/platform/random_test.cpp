// The draws of the game's rules: queued values first, a repeatable generator after, and a
// queued value outside the range the game asks for reported rather than used as is.
#include <gtest/gtest.h>

#include <climits>
#include <random>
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
// numbers that the seeded generator gives with any standard library (emscripten's libc++ maps
// std::uniform_int_distribution otherwise than g++'s libstdc++).
TEST(QueuedRandom, ASeededRunDrawsTheSameNumbersWithEveryStandardLibrary) {
  QueuedRandom random;
  random.seed(7);
  std::vector<int> drawn;
  for (int i = 0; i < 6; ++i) drawn.push_back(random.randi_range(0, 100));
  EXPECT_EQ(drawn, (std::vector<int>{76, 95, 11, 90, 14, 5}));
}

// Natively the draws stay those of g++'s own distribution, draw for draw, so that seeded runs
// and their tests kept their numbers when the draw became our own.
TEST(WholeInRange, DrawsWhatTheNativeStandardLibraryDraws) {
  const int ranges[][2] = {{0, 100}, {1, 6}, {0, 0}, {-5, 5}, {0, 1}, {INT_MIN, INT_MAX},
                           {INT_MIN, -1}, {0, 1000000}};
  for (const auto& range : ranges) {
    for (unsigned seed = 0; seed < 20; ++seed) {
      std::mt19937_64 standard(seed);
      std::mt19937_64 ours(seed);
      for (int draw = 0; draw < 500; ++draw) {
        ASSERT_EQ(whole_in_range(ours, range[0], range[1]),
                  std::uniform_int_distribution<int>(range[0], range[1])(standard))
            << range[0] << " to " << range[1] << ", seed " << seed << ", draw " << draw;
      }
    }
  }
}

TEST(WholeInRange, ARangeEndingBelowItsStartGivesItsStartAndDrawsNothing) {
  std::mt19937_64 generator(3);
  std::mt19937_64 untouched(3);
  EXPECT_EQ(whole_in_range(generator, 3, 1), 3);
  EXPECT_EQ(generator(), untouched());
}

TEST(QueuedRandom, RejectsAQueuedDrawOutsideTheRequestedRange) {
  QueuedRandom random;
  random.queue_int(101);
  random.queue_real(-1.0);
  EXPECT_FALSE(random.has_error());
  EXPECT_EQ(random.randi_range(0, 100), 100) << "the game still gets a value in its range";
  EXPECT_TRUE(random.has_error());
  EXPECT_EQ(random.take_error(),
            "queued draw 101 is outside the range 0 to 100 that the game asked for");
  EXPECT_FALSE(random.has_error()) << "taken, the error is gone";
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
