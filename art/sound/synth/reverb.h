#pragma once
#include "audio.h"

namespace murk::synth {

// A room in the manner of Schroeder and Moorer: eight damped combs in parallel, then four
// all-passes, each channel on slightly different delays so that the room spreads in stereo.
struct ReverbSettings {
  double room = 0.5;   // 0..1, how long the tail rings
  double damp = 0.5;   // 0..1, how fast its highs die
  double width = 1.0;  // 0 mono to 1 wide
  double level = 0.0;  // wet gain; 0 turns the room off
};

// The room's answer to `send`, `length` samples long so that the tail can outlast the input.
Stereo reverberate(const Mono& send, const ReverbSettings& settings, std::size_t length);

}  // namespace murk::synth
