#include "platform/sdl/tick_period.h"

#include <algorithm>

namespace murk {

namespace {
// Displays that do not report their rate still run between half and one and a quarter times
// the assumed one; a present outside that did not measure the display.
constexpr double SHORTEST = 0.5;
constexpr double LONGEST = 1.25;
}  // namespace

TickPeriod::TickPeriod(int refresh_rate)
    : reported_(1.0 / (refresh_rate > 0 ? refresh_rate : UNKNOWN_REFRESH_RATE)),
      period_(reported_) {}

void TickPeriod::presents_apart(double seconds) {
  if (seconds < SHORTEST * reported_ || seconds > LONGEST * reported_) return;
  intervals_[measured_ % KEPT] = seconds;
  ++measured_;
  if (measured_ < NEEDED) return;
  std::array<double, KEPT> sorted = intervals_;
  const auto count = static_cast<long>(std::min(measured_, KEPT));
  std::nth_element(sorted.begin(), sorted.begin() + count / 2, sorted.begin() + count);
  period_ = sorted[static_cast<std::size_t>(count / 2)];
}

}  // namespace murk
