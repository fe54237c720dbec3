/*
 * Ties each coroutine's frame to one Task, and at its end resumes the flow awaiting it or has the
 * owning Flows erase it.
 */
#include "platform/task.h"

namespace murk {

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Task::~Task() {
  if (handle_) handle_.destroy();
}

void Task::Finish::await_suspend(Handle finished) noexcept {
  promise_type& promise = finished.promise();
  // Set before the calls below: either may destroy the finished flow's frame, and the promise with
  // it.
  promise.done = true;
  if (promise.awaiting) {
    promise.awaiting.resume();
  } else if (promise.owner) {
    promise.owner->finished(finished);
  }
}

Flows::~Flows() {
  // Newest first, so that a flow never outlives one it may still refer to.
  while (!running_.empty()) running_.pop_back();
}

void Flows::start(Task flow) {
  if (flow.done()) return;
  running_.push_back(std::move(flow));
  auto place = std::prev(running_.end());
  Task::promise_type& promise = place->handle_.promise();
  // The owner and list position let `finished` erase this flow without a search.
  promise.owner = this;
  promise.place = place;
}

void Flows::finished(Task::Handle flow) { running_.erase(flow.promise().place); }

}  // namespace murk
