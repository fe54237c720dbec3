/*
 * Keeps suspended flows in a list sorted by due time and resumes them from its front as `advance`
 * moves the time on.
 */
#include "platform/time/clock.h"

#include <algorithm>

namespace murk {

Clock::Wait::~Wait() {
  if (scheduled_) clock_.due_.erase(std::find(clock_.due_.begin(), clock_.due_.end(), this));
}

void Clock::Wait::await_suspend(std::coroutine_handle<> flow) {
  flow_ = flow;
  due_at_ = clock_.now_ + seconds_;
  // After every wait due no later: those due at the same moment began before it.
  const auto place = std::upper_bound(clock_.due_.begin(), clock_.due_.end(), due_at_,
                                      [](double at, const Wait* wait) { return at < wait->due_at_; });
  clock_.due_.insert(place, this);
  scheduled_ = true;
}

std::optional<double> Clock::next_due() const {
  if (due_.empty()) return std::nullopt;
  return std::max(0.0, due_.front()->due_at_ - now_);
}

void Clock::advance(double dt) {
  now_ += dt;
  // The front is read afresh each round, since a resumed flow may add or destroy waits.
  while (!due_.empty() && due_.front()->due_at_ <= now_ + EPSILON) {
    Wait* wait = due_.front();
    due_.erase(due_.begin());
    // Cleared before the resume, which may destroy the Wait: its destructor would otherwise erase
    // an entry that is already gone.
    wait->scheduled_ = false;
    wait->flow_.resume();
  }
}

}  // namespace murk
