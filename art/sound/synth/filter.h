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

// A biquad in direct form I, its coefficients normalised by a0.
class Biquad {
 public:
  Biquad(double b0, double b1, double b2, double a1, double a2)
      : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}
  double process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

// A peaking equaliser band: lifts or cuts around one frequency, such as the vowel of a growl.
Biquad peaking_filter(double frequency, double q, double gain_db);

}  // namespace murk::synth
