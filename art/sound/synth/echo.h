#pragma once
#include "audio.h"

namespace murk::synth {

// A ping-pong delay: each repeat crosses to the other side, a little darker than the last.
struct EchoSettings {
  double time = 0.375;  // seconds between repeats
  double feedback = 0.35;
  double level = 0.0;  // 0 turns the echo off
};

Stereo echo(const Mono& send, const EchoSettings& settings, std::size_t length);

}  // namespace murk::synth
