#pragma once
#include <vector>

#include "audio.h"

namespace murk::synth {

// How loud a sound is, over all its channels.
struct Levels {
  double seconds = 0.0;
  double peak = -200.0;      // dBFS
  double rms = -200.0;       // dBFS, over the whole sound
  double loudness = -200.0;  // LUFS, integrated (see loudness.h)
};

Levels measure(const std::vector<Mono>& channels);

}  // namespace murk::synth
