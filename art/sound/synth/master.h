#pragma once
#include <vector>

#include "audio.h"

namespace murk::synth {

struct MasterSettings {
  double target = -16.0;   // dBFS of loudness (or of the whole RMS, with `whole`)
  bool whole = false;      // music is judged over its whole length
  double ceiling = -4.5;   // dBFS no sample may pass, with room for the encoder's overshoot
  // A loop's ends meet each other: they are not faded, and the limiter hears the end run on
  // into the start.
  bool loop = false;
};

// Brings the channels to their loudness and holds their peaks under the ceiling with a
// look-ahead limiter, whose gain moves smoothly enough not to be heard as a click. Returns the
// gain the limiter took away at its deepest, summed over its rounds, in dB.
double master(std::vector<Mono>& channels, const MasterSettings& settings);

}  // namespace murk::synth
