#pragma once
#include <functional>
#include <vector>

#include "platform/time/wait_list.h"

namespace murk {

// Something that happens, again and again: a button press, the end of an animation. Flows
// `co_await` it to wait for its next occurrence; handlers wired with `connect` run on every
// occurrence, in the order they were wired, before the waiting flows resume.
class Notice {
 public:
  class Awaiter {
   public:
    explicit Awaiter(Notice& notice) : notice_(notice) {}
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> flow) {
      waiter_.flow = flow;
      notice_.waiting_.push_back(waiter_);
    }
    void await_resume() const {}

   private:
    Notice& notice_;
    Waiter waiter_;
  };

  Awaiter operator co_await() { return Awaiter(*this); }
  void connect(std::function<void()> handler);
  void emit();
  // Whether a flow waits for the next occurrence or a handler is wired to it: otherwise it
  // passes unnoticed.
  bool watched() const { return !waiting_.empty() || first_handler_; }

 private:
  // Nearly every notice that has handlers has one (a button's press): it is kept in place,
  // and only the handlers wired after it take a list.
  std::function<void()> first_handler_;
  std::vector<std::function<void()>> later_handlers_;
  WaitList waiting_;
};

}  // namespace murk
