#pragma once
#include <cstddef>

#include "audio.h"

namespace murk::synth {

// Cuts `samples` to one `period` that plays on into itself: whatever rings past the end (the
// tails of notes, of the room) is laid over the start, as the next time round would hear it.
// Since every voice of a loop starts within the period, the result is exactly periodic.
void close_loop(Mono& samples, std::size_t period);

}  // namespace murk::synth
