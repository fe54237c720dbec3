/*
 * Turns a mono send into stereo repeats, without the dry sound, through two delay lines of equal
 * length that feed each other. The input enters only the left line, so the first repeat comes out
 * on the left and the next on the right.
 */
#include "echo.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "filter.h"

namespace murk::synth {

Stereo echo(const Mono& send, const EchoSettings& settings, std::size_t length) {
  const auto delay =
      std::max<std::size_t>(1, static_cast<std::size_t>(seconds_to_samples(settings.time)));
  std::vector<double> left(delay, 0.0);
  std::vector<double> right(delay, 0.0);
  OnePole darken_left(3500.0);
  OnePole darken_right(3500.0);
  Stereo out{Mono(length), Mono(length)};
  std::size_t at = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const double x = i < send.size() ? send[i] : 0.0;
    // Both cells are read before either is overwritten, since they hold what was stored `delay`
    // samples ago.
    const double from_left = left[at];
    const double from_right = right[at];
    left[at] = darken_left.lowpass(x + settings.feedback * from_right);
    right[at] = darken_right.lowpass(settings.feedback * from_left);
    if (++at == delay) at = 0;
    out.left[i] = static_cast<float>(settings.level * from_left);
    out.right[i] = static_cast<float>(settings.level * from_right);
  }
  return out;
}

}  // namespace murk::synth
