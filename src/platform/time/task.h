#pragma once
#include <cstddef>
#include <exception>
#include <utility>

#include "platform/time/coroutine.h"
#include "platform/time/frame_pool.h"

namespace murk {

class Flows;

// A flow: a coroutine that runs at once when called, up to its first wait, and then goes on
// whenever what it waits for happens. A Task has exactly one owner: the flow that awaits it,
// or the `Flows` of a screen that started it. Destroying the Task destroys the coroutine
// frame, and with it every wait the flow was in.
class Task {
 public:
  struct promise_type {
    promise_type() { ++frames_alive_; }
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;
    ~promise_type() { --frames_alive_; }
    static void* operator new(std::size_t size) { return flow_frames().take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      flow_frames().give_back(frame, size);
    }
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept { return Finish{}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    std::coroutine_handle<> awaiting;
    Flows* owner = nullptr;
    // The flows its owner started before and after it, while the owner keeps it.
    promise_type* older = nullptr;
    promise_type* newer = nullptr;
    bool done = false;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept;
  ~Task();

  bool done() const { return !handle_ || handle_.promise().done; }
  // Coroutine frames of flows that exist now, in the whole process: what a rebuild of a
  // screen must bring back down to the new screen's own.
  static std::size_t frames_alive() { return frames_alive_; }

  // Awaiting a flow resumes the awaiting flow when the awaited one returns.
  bool await_ready() const { return done(); }
  void await_suspend(std::coroutine_handle<> awaiting) { handle_.promise().awaiting = awaiting; }
  void await_resume() const {}

 private:
  friend class Flows;
  explicit Task(Handle handle) : handle_(handle) {}

  // Resuming the awaiting flow from inside the final suspension (rather than by symmetric
  // transfer) keeps the flows portable to toolchains without guaranteed tail calls. The
  // awaiting flow may destroy this frame while it runs; nothing here touches it afterwards.
  struct Finish {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  Handle handle_;
  static inline std::size_t frames_alive_ = 0;
};

// The flows that a screen started and nobody awaits. They live until they return or until
// the screen, and with it this object, is destroyed. Each is linked to the ones started
// before and after it through its own frame, so that keeping it costs no allocation.
class Flows {
 public:
  Flows() = default;
  Flows(const Flows&) = delete;
  Flows& operator=(const Flows&) = delete;
  ~Flows();

  // Takes over a flow that has already run up to its first wait; a finished one is dropped.
  void start(Task flow);
  std::size_t running() const { return running_; }

 private:
  friend class Task;
  void finished(Task::Handle flow);
  // Unlinks the flow and destroys its frame.
  void drop(Task::promise_type& flow);

  Task::promise_type* newest_ = nullptr;
  std::size_t running_ = 0;
};

}  // namespace murk
