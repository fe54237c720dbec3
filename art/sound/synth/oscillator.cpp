#include "oscillator.h"

#include <cmath>

#include "audio.h"

namespace murk::synth {
namespace {

// The polynomial correction of a unit step at phase `t` for a phase increment `dt`.
double blep(double t, double dt) {
  if (t < dt) {
    const double x = t / dt;
    return x + x - x * x - 1.0;
  }
  if (t > 1.0 - dt) {
    const double x = (t - 1.0) / dt;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

double wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

double Oscillator::next(double frequency, double phase_offset) {
  const double dt = std::fmin(frequency / kSampleRate, 0.5);
  const double t = wrap(phase_ + phase_offset);
  double value = 0.0;
  switch (wave_) {
    case Wave::sine:
      value = std::sin(2.0 * kPi * t);
      break;
    case Wave::saw:
      value = 2.0 * t - 1.0 - blep(t, dt);
      break;
    case Wave::square:
      value = (t < 0.5 ? 1.0 : -1.0) + blep(t, dt) - blep(wrap(t + 0.5), dt);
      break;
    case Wave::triangle:
      // Its harmonics fall at 12 dB an octave, so what folds back lies far below hearing.
      value = 4.0 * std::fabs(t - 0.5) - 1.0;
      break;
  }
  phase_ = wrap(phase_ + dt);
  return value;
}

}  // namespace murk::synth
