#pragma once
#include <cstdint>
#include <vector>

#include "echo.h"
#include "reverb.h"
#include "voice.h"

namespace murk::synth {

// Effects ship mono at their own loudness; music ships stereo, quieter, under the effects.
enum class Kind { effect, music };

struct Event {
  double start = 0.0;
  Patch patch;
  std::uint64_t seed = 0;
};

// A sound as the synthesiser renders it: every voice at its time, and the room they play in.
struct Score {
  Kind kind = Kind::effect;
  // The period of a loop; for a one-shot sound 0 lets it run until its last voice ends.
  double length = 0.0;
  bool loop = false;
  ReverbSettings reverb;
  EchoSettings echo;
  std::vector<Event> events;
};

}  // namespace murk::synth
