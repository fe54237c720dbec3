#pragma once
#include "audio.h"
#include "score.h"

namespace murk::synth {

// Plays every voice of the score into the room and returns the whole performance, with the
// tails of the room and the echo; a loop comes back exactly one period long.
Stereo mix_down(const Score& score);

}  // namespace murk::synth
