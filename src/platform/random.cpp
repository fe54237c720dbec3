#include "platform/random.h"

#include <chrono>
#include <random>

namespace murk {

std::uint64_t ClockSeededRandom::fresh_seed() {
  const auto ticks = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  // SplitMix64 scrambles clock and counter so that neighbouring seeds give unrelated draws.
  std::uint64_t z = ticks + 0x9e3779b97f4a7c15ULL * ++counter_;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

int ClockSeededRandom::randi_range(int lo, int hi) {
  std::mt19937_64 generator(fresh_seed());
  return std::uniform_int_distribution<int>(lo, hi)(generator);
}

double ClockSeededRandom::randf_range(double lo, double hi) {
  std::mt19937_64 generator(fresh_seed());
  // Closed range: the upper end itself can be drawn.
  const double unit = static_cast<double>(generator() >> 11) / static_cast<double>((1ULL << 53) - 1);
  return lo + (hi - lo) * unit;
}

}  // namespace murk
