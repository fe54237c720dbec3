/*
 * Links waiters into a ring through `head_`, so that adding and removing need no case for an empty
 * list or its ends.
 */
#include "platform/time/wait_list.h"

namespace murk {

void Waiter::unlink() {
  if (!linked()) return;
  prev_->next_ = next_;
  next_->prev_ = prev_;
  prev_ = next_ = nullptr;
}

WaitList::WaitList() { head_.prev_ = head_.next_ = &head_; }

WaitList::~WaitList() {
  while (!empty()) pop_front();
  head_.prev_ = head_.next_ = nullptr;
}

void WaitList::push_back(Waiter& waiter) {
  // A waiter stands in one list at a time, so this also moves it out of another.
  waiter.unlink();
  waiter.prev_ = head_.prev_;
  waiter.next_ = &head_;
  head_.prev_->next_ = &waiter;
  head_.prev_ = &waiter;
}

// The list must not be empty, or the head itself would be unlinked.
Waiter* WaitList::pop_front() {
  Waiter* first = head_.next_;
  first->unlink();
  return first;
}

void WaitList::take_all_from(WaitList& other) {
  while (!other.empty()) push_back(*other.head_.next_);
}

void WaitList::wake_all() {
  // Most occurrences find nobody waiting.
  if (empty()) return;
  // Once the waiters have moved here, this list is not touched again, whatever the resumed flows
  // do to it.
  WaitList waking;
  waking.take_all_from(*this);
  while (!waking.empty()) waking.pop_front()->flow.resume();
}

}  // namespace murk
