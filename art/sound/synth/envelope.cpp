/*
 * Computes a note's level at a given time by formula, with no state carried between calls, so
 * times may be asked for in any order. The constructor corrects the shape once, and the other
 * methods rely on that.
 */
#include "envelope.h"

#include <algorithm>
#include <cmath>

#include "audio.h"

namespace murk::synth {
namespace {

constexpr double kMinimumTime = 0.001;
// ln(1000): the number of time constants an exponential takes to fall 60 dB.
constexpr double kSixtyDecibels = 6.907755;

}  // namespace

Envelope::Envelope(EnvelopeShape shape, double gate) : shape_(shape), gate_(gate) {
  // Without these floors, a zero decay or release would divide 0 by 0 at the moment that stage
  // begins.
  shape_.attack = std::max(shape_.attack, kMinimumTime);
  shape_.decay = std::max(shape_.decay, kMinimumTime);
  shape_.release = std::max(shape_.release, kMinimumTime);
  shape_.sustain = std::clamp(shape_.sustain, 0.0, 1.0);
}

double Envelope::held(double seconds) const {
  if (seconds < shape_.attack) return 0.5 - 0.5 * std::cos(kPi * seconds / shape_.attack);
  const double fall = std::exp(-(seconds - shape_.attack) / shape_.decay);
  return shape_.sustain + (1.0 - shape_.sustain) * fall;
}

double Envelope::at(double seconds) const {
  if (seconds < 0.0) return 0.0;
  if (seconds < gate_) return held(seconds);
  // The release starts from the level reached at the gate, so a note let go in mid-attack falls
  // from there without a jump.
  return held(gate_) * std::exp(-(seconds - gate_) / shape_.release);
}

double Envelope::duration() const {
  const double release_end = gate_ + shape_.release * kSixtyDecibels;
  if (shape_.sustain > 0.0) return release_end;
  // With no sustain the decay may end the sound first: attack 0.005 and decay 0.2 give about 1.39
  // s, even under a gate of 5 s.
  return std::min(release_end, shape_.attack + shape_.decay * kSixtyDecibels);
}

}  // namespace murk::synth
