// How long the desktop loop leaves between the starts of two ticks.
// Implements: the display's own interval, measured between presents that waited for it, with
// the refresh rate that the display reports (or 60 Hz) until enough have been measured.
#pragma once
#include <array>
#include <cstddef>

namespace murk {

// The game runs one frame a tick whether or not the tick presents, so its frame rate is one
// over this period. A tick that presents is paced by the display itself; a tick that has
// nothing new to show waits out the period.
class TickPeriod {
 public:
  // `refresh_rate` is the display's in hertz, or 0 when it does not say.
  explicit TickPeriod(int refresh_rate);

  // Two ticks in a row presented, `seconds` apart. Intervals far from the display's rate
  // measure something else (a present that did not wait, a frame that missed the display)
  // and are ignored.
  void presents_apart(double seconds);
  double seconds() const { return period_; }

  static constexpr double UNKNOWN_REFRESH_RATE = 60.0;

 private:
  static constexpr std::size_t KEPT = 15;   // the median of the last ones counts
  static constexpr std::size_t NEEDED = 5;  // before that, the display's word counts

  double reported_;
  double period_;
  std::array<double, KEPT> intervals_{};
  std::size_t measured_ = 0;
};

}  // namespace murk
