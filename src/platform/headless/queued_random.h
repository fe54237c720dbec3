#pragma once
#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "platform/random.h"

namespace murk {

// Draws for tests and the script driver: queued values first, in order, then a generator
// with a settable seed, so that every run repeats exactly. A queued value outside the range
// that the game asks for is an error of the script; it is reported through `error()` and
// the value is clamped into the range so that the game stays consistent.
class QueuedRandom final : public Random {
 public:
  QueuedRandom() : generator_(0) {}

  void queue_int(int value) { ints_.push_back(value); }
  void queue_real(double value) { reals_.push_back(value); }
  void seed(std::uint64_t seed) { generator_.seed(seed); }
  std::size_t queued_ints() const { return ints_.size(); }
  std::size_t queued_reals() const { return reals_.size(); }
  void clear() {
    ints_.clear();
    reals_.clear();
  }

  int randi_range(int lo, int hi) override;
  double randf_range(double lo, double hi) override;

  // Whether the game misused a queued draw since the last `take_error`.
  bool has_error() const { return !error_.empty(); }
  // The first misuse since the last `take_error`, or empty.
  std::string take_error();

 private:
  // The next value of `queue`, clamped into the range, noting the first misuse.
  template <typename Number>
  Number take_queued(std::deque<Number>& queue, Number lo, Number hi);

  std::deque<int> ints_;
  std::deque<double> reals_;
  std::mt19937_64 generator_;
  std::string error_;
};

}  // namespace murk
