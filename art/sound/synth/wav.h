#pragma once
#include <string>
#include <vector>

#include "audio.h"

namespace murk::synth {

// Writes the channels as a 16-bit PCM WAV file, the encoder's input. Throws when it cannot.
void write_wav(const std::string& path, const std::vector<Mono>& channels);

}  // namespace murk::synth
