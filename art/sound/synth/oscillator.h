#pragma once

namespace murk::synth {

enum class Wave { sine, saw, square, triangle };

// A periodic oscillator whose frequency may change every sample. Saw and square are
// band-limited (polyBLEP): their steps would otherwise fold back as a buzz above the note.
class Oscillator {
 public:
  Oscillator(Wave wave, double phase) : wave_(wave), phase_(phase) {}

  // The next sample in [-1, 1] at `frequency` Hz, plus `phase_offset` cycles of phase
  // modulation (zero for a plain tone).
  double next(double frequency, double phase_offset = 0.0);

 private:
  Wave wave_;
  double phase_;
};

}  // namespace murk::synth
