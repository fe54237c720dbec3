/*
 * Resumes waiting coroutines as time passes, in order of due time and, for equal times, in the
 * order they began to wait.
 */
#include "platform/clock.h"

#include <algorithm>

namespace murk {

Clock::Wait::~Wait() {
  if (scheduled_) clock_.due_.erase(place_);
}

void Clock::Wait::await_suspend(std::coroutine_handle<> flow) {
  flow_ = flow;
  place_ = clock_.due_.emplace(std::make_pair(clock_.now_ + seconds_, clock_.next_order_++), this);
  scheduled_ = true;
}

std::optional<double> Clock::next_due() const {
  if (due_.empty()) return std::nullopt;
  return std::max(0.0, due_.begin()->first.first - now_);
}

void Clock::advance(double dt) {
  now_ += dt;
  while (!due_.empty() && due_.begin()->first.first <= now_ + EPSILON) {
    Wait* wait = due_.begin()->second;
    due_.erase(due_.begin());
    // Cleared before the flow resumes, since the flow may destroy this wait, whose destructor
    // would then erase `place_` a second time.
    wait->scheduled_ = false;
    wait->flow_.resume();
  }
}

}  // namespace murk
