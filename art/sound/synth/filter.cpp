/*
 * Works out filter coefficients from cutoffs in hertz and runs the state-variable filter one
 * sample at a time. Each filter object carries its own memory between samples, so every signal
 * needs its own object, fed in order. The state-variable filter must be given its cutoff before it
 * processes, as its initial `g_` of 0 lets nothing into its state.
 */
#include "filter.h"

#include <algorithm>
#include <cmath>

#include "audio.h"

namespace murk::synth {
namespace {

// Cutoffs are kept below Nyquist, where the prewarped filters would turn over.
double safe_cutoff(double cutoff) { return std::clamp(cutoff, 10.0, 0.45 * kSampleRate); }

}  // namespace

void OnePole::set_cutoff(double cutoff) {
  coefficient_ = 1.0 - std::exp(-2.0 * kPi * safe_cutoff(cutoff) / kSampleRate);
}

void StateVariableFilter::set(double cutoff, double q) {
  // Skips the tangent when nothing has changed, which makes it cheap to call for every sample.
  if (cutoff == last_cutoff_ && q == last_q_) return;
  last_cutoff_ = cutoff;
  last_q_ = q;
  g_ = std::tan(kPi * safe_cutoff(cutoff) / kSampleRate);
  k_ = 1.0 / std::max(q, 0.1);
}

double StateVariableFilter::process(double x, FilterMode mode) {
  if (mode == FilterMode::none) return x;
  const double a1 = 1.0 / (1.0 + g_ * (g_ + k_));
  const double a2 = g_ * a1;
  const double a3 = g_ * a2;
  const double v3 = x - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  // The states step to twice the new output less the old state, which is the trapezoidal rule;
  // both outputs must be computed from the old states first.
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  switch (mode) {
    case FilterMode::lowpass:
      return v2;
    case FilterMode::highpass:
      return x - k_ * v1 - v2;
    case FilterMode::bandpass:
      // Scaled so that the peak of the band passes at unit gain whatever the Q.
      return k_ * v1;
    case FilterMode::none:
      break;
  }
  return x;
}

Biquad peaking_filter(double frequency, double q, double gain_db) {
  // This is the square root of the band's gain, because the numerator and denominator each
  // contribute it once at the centre: 6 dB gives about 1.41, and 1.41 squared is about 2.
  const double a = std::pow(10.0, gain_db / 40.0);
  const double w = 2.0 * kPi * safe_cutoff(frequency) / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * std::max(q, 0.1));
  const double a0 = 1.0 + alpha / a;
  const double b1 = -2.0 * std::cos(w) / a0;
  return {(1.0 + alpha * a) / a0, b1, (1.0 - alpha * a) / a0, b1, (1.0 - alpha / a) / a0};
}

}  // namespace murk::synth
