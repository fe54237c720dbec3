#pragma once
#include "random.h"

namespace murk::synth {

enum class NoiseColour { white, pink, brown };

// Seeded noise in about [-1, 1]; pink falls 3 dB an octave, brown 6 dB.
class Noise {
 public:
  Noise(NoiseColour colour, std::uint64_t seed) : colour_(colour), random_(seed) {}
  double next();

 private:
  NoiseColour colour_;
  Random random_;
  double pink_[7] = {};
  double brown_ = 0.0;
};

}  // namespace murk::synth
