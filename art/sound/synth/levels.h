#pragma once
#include <vector>

#include "audio.h"

namespace murk::synth {

// How loud a sound is, over all its channels, in dBFS.
struct Levels {
  double seconds = 0.0;
  double peak = -200.0;
  double rms = -200.0;  // over the whole sound
  // The loudest stretch of `kLoudnessWindow` (or the whole, if shorter): what the ear takes
  // for a short effect's loudness, however long its quiet tail.
  double loudness = -200.0;
};

inline constexpr double kLoudnessWindow = 0.4;

Levels measure(const std::vector<Mono>& channels);

}  // namespace murk::synth
