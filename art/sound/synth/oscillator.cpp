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

// sin(2 pi t) for t in [0, 1): folded onto the quarter wave around zero and summed as its
// Taylor series, within 1e-7 of the library sine and several times quicker. Voices run
// hundreds of sines at once in the music, so this is where the synthesiser spends its time.
double sine_of_phase(double t) {
  double x = t < 0.5 ? t : t - 1.0;
  if (x > 0.25) {
    x = 0.5 - x;
  } else if (x < -0.25) {
    x = -0.5 - x;
  }
  const double a = 2.0 * kPi * x;
  const double a2 = a * a;
  return a * (1.0 - a2 / 6.0 * (1.0 - a2 / 20.0 * (1.0 - a2 / 42.0 * (1.0 - a2 / 72.0 *
                                                                     (1.0 - a2 / 110.0)))));
}

}  // namespace

double Oscillator::next(double frequency, double phase_offset) {
  const double dt = std::fmin(frequency / kSampleRate, 0.5);
  const double t = phase_offset == 0.0 ? phase_ : wrap(phase_ + phase_offset);
  double value = 0.0;
  switch (wave_) {
    case Wave::sine:
      value = sine_of_phase(t);
      break;
    case Wave::saw:
      value = 2.0 * t - 1.0 - blep(t, dt);
      break;
    case Wave::square:
      value = (t < 0.5 ? 1.0 : -1.0) + blep(t, dt) - blep(t < 0.5 ? t + 0.5 : t - 0.5, dt);
      break;
    case Wave::triangle:
      // Its harmonics fall at 12 dB an octave, so what folds back lies far below hearing.
      value = 4.0 * std::fabs(t - 0.5) - 1.0;
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return value;
}

}  // namespace murk::synth
