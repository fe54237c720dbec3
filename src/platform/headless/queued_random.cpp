#include "platform/headless/queued_random.h"

#include <algorithm>

#include "platform/text/number_text.h"

namespace murk {

namespace {

std::string written(int value) { return std::to_string(value); }
std::string written(double value) { return number_text(value); }

// Cold, so that it stays out of the draws: a script seldom misuses its queue, and the room for
// the message's strings would otherwise be set up at every draw of the generator.
template <typename Number>
[[gnu::cold]] std::string outside_range(Number value, Number lo, Number hi) {
  return "queued draw " + written(value) + " is outside the range " + written(lo) + " to " +
         written(hi) + " that the game asked for";
}

}  // namespace

template <typename Number>
Number QueuedRandom::take_queued(std::deque<Number>& queue, Number lo, Number hi) {
  const Number value = queue.front();
  queue.pop_front();
  if ((value < lo || value > hi) && error_.empty()) error_ = outside_range(value, lo, hi);
  return std::clamp(value, lo, hi);
}

int QueuedRandom::randi_range(int lo, int hi) {
  if (ints_.empty()) return whole_in_range(generator_, lo, hi);
  return take_queued(ints_, lo, hi);
}

double QueuedRandom::randf_range(double lo, double hi) {
  if (reals_.empty()) return lo + (hi - lo) * closed_unit(generator_());
  return take_queued(reals_, lo, hi);
}

std::string QueuedRandom::take_error() {
  std::string error;
  error.swap(error_);
  return error;
}

}  // namespace murk
