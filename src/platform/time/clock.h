#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/time/wait_list.h"

namespace murk {

// Game time of one screen, and the timed waits of its flows. Time moves only when the frame
// loop (or a test) advances it; a wait that falls due resumes its flow during that advance,
// waits due at the same moment in the order in which they began.
class Clock {
 public:
  // Durations that land on a frame boundary must not slip a frame through rounding.
  static constexpr double EPSILON = 1e-9;

  class Wait {
   public:
    Wait(Clock& clock, double seconds) : clock_(clock), seconds_(seconds) {}
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    ~Wait();
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> flow);
    void await_resume() const {}

   private:
    friend class Clock;
    Clock& clock_;
    double seconds_;
    double due_at_ = 0.0;
    std::coroutine_handle<> flow_;
    bool scheduled_ = false;
  };

  Clock() = default;
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  // `co_await clock.seconds(0.25)`.
  Wait seconds(double duration) { return Wait(*this, duration); }

  double now() const { return now_; }
  void advance(double dt);
  std::size_t pending() const { return due_.size(); }
  // Seconds until the earliest wait falls due, or nothing while no flow waits.
  std::optional<double> next_due() const;

 private:
  double now_ = 0.0;
  // The waits in the order they fall due, those due at one moment in the order they began:
  // a few at a time, kept in a list that needs no allocation of its own for each wait.
  std::vector<Wait*> due_;
};

}  // namespace murk
