#pragma once
#include <vector>

#include "audio.h"

namespace murk::synth {

struct MasterSettings {
  double target = -16.0;   // LUFS of integrated loudness
  double ceiling = -5.0;   // dBFS no sample may pass, with room for the encoder's overshoot
  // dB the limiter may take off the loudest peak: more would flatten a blow's attack, so a
  // sound with sharper peaks than this allows stays under its target.
  double most_limiting = 9.0;
  // A loop's ends meet each other: they are not faded, and the limiter hears the end run on
  // into the start.
  bool loop = false;
};

// Brings the channels to their loudness and holds their peaks under the ceiling with a
// look-ahead limiter, whose gain moves smoothly enough not to be heard as a click. Returns the
// gain the limiter took away at its deepest, in dB.
double master(std::vector<Mono>& channels, const MasterSettings& settings);

}  // namespace murk::synth
