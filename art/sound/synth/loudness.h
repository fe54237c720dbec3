#pragma once
#include <vector>

#include "audio.h"

namespace murk::synth {

// The integrated loudness of ITU-R BS.1770-4 (EBU R 128), in LUFS: the channels are
// K-weighted (a high shelf for the head, a high-pass for the ear's deafness to the lowest
// notes), their mean squares summed over 400 ms blocks that overlap by three quarters, and
// the blocks averaged after two gates drop the silences (under -70 LUFS) and the quiet
// stretches (10 LU under the average of the rest). Every channel counts once, so a mono sound
// reads 3 LU under the same sound on both sides of a stereo file.
//
// A sound shorter than one block is measured as one block of its own length, so that every
// sound has a loudness.
double integrated_loudness(const std::vector<Mono>& channels);

}  // namespace murk::synth
