#pragma once
#include "platform/time/coroutine.h"

namespace murk {

// A suspended flow waiting on something. Waiters live inside the waiting coroutine's frame,
// so destroying that frame (a rebuild of the screen) unlinks them and nothing stale is ever
// resumed.
class Waiter {
 public:
  Waiter() = default;
  Waiter(const Waiter&) = delete;
  Waiter& operator=(const Waiter&) = delete;
  ~Waiter() { unlink(); }

  bool linked() const { return next_ != nullptr; }
  void unlink();

  std::coroutine_handle<> flow;

 private:
  friend class WaitList;
  Waiter* prev_ = nullptr;
  Waiter* next_ = nullptr;
};

// Waiters in the order in which they began to wait.
class WaitList {
 public:
  WaitList();
  WaitList(const WaitList&) = delete;
  WaitList& operator=(const WaitList&) = delete;
  ~WaitList();

  bool empty() const { return head_.next_ == &head_; }
  void push_back(Waiter& waiter);

  // Resumes everyone who is waiting now, oldest first. Flows that begin to wait while the
  // others resume wait for the next wake-up; waiters destroyed meanwhile are skipped.
  void wake_all();

 private:
  Waiter* pop_front();
  void take_all_from(WaitList& other);

  Waiter head_;
};

}  // namespace murk
