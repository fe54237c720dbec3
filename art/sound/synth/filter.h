#pragma once

namespace murk::synth {

// A one-pole low-pass: the smoothing of wandering pitch and the darkening of the echo.
class OnePole {
 public:
  explicit OnePole(double cutoff) { set_cutoff(cutoff); }
  void set_cutoff(double cutoff);
  double lowpass(double x) { return state_ += coefficient_ * (x - state_); }

 private:
  double coefficient_ = 1.0;
  double state_ = 0.0;
};

enum class FilterMode { none, lowpass, highpass, bandpass };

// A state-variable filter in its trapezoidal form, which stays stable and smooth while its
// cutoff sweeps every sample.
class StateVariableFilter {
 public:
  void set(double cutoff, double q);
  double process(double x, FilterMode mode);

 private:
  double g_ = 0.0;
  double k_ = 1.4142;
  double ic1_ = 0.0;
  double ic2_ = 0.0;
  double last_cutoff_ = -1.0;
  double last_q_ = -1.0;
};

// A peaking equaliser band (a biquad): lifts or cuts around one frequency, such as the
// vowel of a growl.
class PeakingFilter {
 public:
  PeakingFilter(double frequency, double q, double gain_db);
  double process(double x);

 private:
  double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
  double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

}  // namespace murk::synth
