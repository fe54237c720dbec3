#include "platform/headless/queued_random.h"

#include <algorithm>

#include "platform/number_text.h"

namespace murk {

int QueuedRandom::randi_range(int lo, int hi) {
  if (ints_.empty()) return whole_in_range(generator_, lo, hi);
  const int value = ints_.front();
  ints_.pop_front();
  if ((value < lo || value > hi) && error_.empty()) {
    error_ = "queued draw " + std::to_string(value) + " is outside the range " +
             std::to_string(lo) + " to " + std::to_string(hi) + " that the game asked for";
  }
  return std::clamp(value, lo, hi);
}

double QueuedRandom::randf_range(double lo, double hi) {
  if (reals_.empty()) return lo + (hi - lo) * closed_unit(generator_());
  const double value = reals_.front();
  reals_.pop_front();
  if ((value < lo || value > hi) && error_.empty()) {
    error_ = "queued draw " + number_text(value) + " is outside the range " + number_text(lo) +
             " to " + number_text(hi) + " that the game asked for";
  }
  return std::clamp(value, lo, hi);
}

std::string QueuedRandom::take_error() {
  std::string error;
  error.swap(error_);
  return error;
}

}  // namespace murk
