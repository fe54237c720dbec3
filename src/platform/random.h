#pragma once
#include <cstdint>
#include <random>

namespace murk {

// The random draws of the game's rules: uniform whole and real numbers in closed ranges.
// Presentation effects never use it, so they cannot change or consume a rule's draw.
class Random {
 public:
  virtual ~Random() = default;
  virtual int randi_range(int lo, int hi) = 0;
  virtual double randf_range(double lo, double hi) = 0;
};

// A uniform real number from 0 to 1, both ends included, made from 64 random bits.
double closed_unit(std::uint64_t bits);
// A uniform whole number from `lo` to `hi`, both included, from `generator`: the numbers that
// g++'s std::uniform_int_distribution draws (Lemire's nearly divisionless method), but the
// same with every standard library, so that a seeded run draws alike natively and in the
// browser, whose libc++ maps the bits otherwise. A range whose `hi` is below `lo` gives `lo`
// and draws nothing.
int whole_in_range(std::mt19937_64& generator, int lo, int hi);

// The game's draws: each from a generator freshly seeded from the clock, with a process-wide
// counter mixed in, so that two draws within one clock tick still differ.
class ClockSeededRandom final : public Random {
 public:
  int randi_range(int lo, int hi) override;
  double randf_range(double lo, double hi) override;

 private:
  std::uint64_t fresh_seed();
  std::uint64_t counter_ = 0;
};

}  // namespace murk
