/*
 * Ends flows and frees their frames, whether a Task or a `Flows` owns them.
 */
#include "platform/time/task.h"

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
  promise.done = true;
  // Nothing may touch the promise after either branch, as both can destroy its frame. With neither
  // set, the frame stays until its Task dies.
  if (promise.awaiting) {
    promise.awaiting.resume();
  } else if (promise.owner) {
    promise.owner->finished(finished);
  }
}

Flows::~Flows() {
  // Newest first, so that a flow never outlives one it may still refer to.
  while (newest_) drop(*newest_);
}

void Flows::start(Task flow) {
  if (flow.done()) return;
  // Emptying the Task's handle passes on ownership; otherwise the parameter's destructor would
  // destroy the frame on return.
  Task::promise_type& promise = std::exchange(flow.handle_, {}).promise();
  promise.owner = this;
  promise.older = newest_;
  if (newest_) newest_->newer = &promise;
  newest_ = &promise;
  ++running_;
}

void Flows::finished(Task::Handle flow) { drop(flow.promise()); }

void Flows::drop(Task::promise_type& flow) {
  if (flow.newer) {
    flow.newer->older = flow.older;
  } else {
    newest_ = flow.older;
  }
  if (flow.older) flow.older->newer = flow.newer;
  --running_;
  // Comes last, because the links read above live inside this frame.
  Task::Handle::from_promise(flow).destroy();
}

}  // namespace murk
