#include "noise.h"

namespace murk::synth {

double Noise::next() {
  const double white = random_.between(-1.0, 1.0);
  switch (colour_) {
    case NoiseColour::white:
      return white;
    case NoiseColour::pink: {
      // Paul Kellet's sum of one-pole filters, flat to within half a decibel.
      double* b = pink_;
      b[0] = 0.99886 * b[0] + white * 0.0555179;
      b[1] = 0.99332 * b[1] + white * 0.0750759;
      b[2] = 0.96900 * b[2] + white * 0.1538520;
      b[3] = 0.86650 * b[3] + white * 0.3104856;
      b[4] = 0.55000 * b[4] + white * 0.5329522;
      b[5] = -0.7616 * b[5] - white * 0.0168980;
      const double pink = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + white * 0.5362;
      b[6] = white * 0.115926;
      return pink * 0.2;
    }
    case NoiseColour::brown:
      // A leaky integrator, so that the walk cannot drift away from zero.
      brown_ = 0.995 * brown_ + 0.06 * white;
      return brown_ * 1.5;
  }
  return white;
}

}  // namespace murk::synth
