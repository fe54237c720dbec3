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

double closed_unit(std::uint64_t bits) {
  // 53 bits fill a double's mantissa; dividing by its largest value lets 1 itself come up.
  return static_cast<double>(bits >> 11) / static_cast<double>((1ULL << 53) - 1);
}

namespace {

// Both compilers of the game (g++ natively, emscripten's clang for the browser) have 128-bit
// integers, and make their product in one instruction or a short call.
__extension__ typedef unsigned __int128 Wide;

// The high and low 64 bits of the 128-bit product of `a` and `b`.
struct Product {
  std::uint64_t high;
  std::uint64_t low;
};

Product multiply(std::uint64_t a, std::uint64_t b) {
  const Wide product = Wide{a} * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

}  // namespace

int whole_in_range(std::mt19937_64& generator, int lo, int hi) {
  if (hi < lo) return lo;
  const auto values = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1);
  Product product = multiply(generator(), values);
  if (product.low < values) {
    // Products whose low half falls below this would make some values likelier than others.
    const std::uint64_t threshold = (0 - values) % values;
    while (product.low < threshold) product = multiply(generator(), values);
  }
  return static_cast<int>(lo + static_cast<std::int64_t>(product.high));
}

int ClockSeededRandom::randi_range(int lo, int hi) {
  std::mt19937_64 generator(fresh_seed());
  return whole_in_range(generator, lo, hi);
}

double ClockSeededRandom::randf_range(double lo, double hi) {
  std::mt19937_64 generator(fresh_seed());
  return lo + (hi - lo) * closed_unit(generator());
}

}  // namespace murk
