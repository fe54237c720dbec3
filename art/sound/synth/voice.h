#pragma once
#include <cstdint>
#include <vector>

#include "audio.h"
#include "envelope.h"
#include "filter.h"
#include "noise.h"

namespace murk::synth {

enum class Source { sine, saw, square, triangle, noise };

// Everything that makes one voice: a source (a tone, a bank of partials, a detuned cluster or
// noise), how its pitch moves, what colours it, and how loud it is over time. Times are in
// seconds, pitches in Hz, bends in semitones, wobbles in cents, gains in dB.
struct Patch {
  Source source = Source::sine;
  NoiseColour colour = NoiseColour::white;

  double frequency = 440.0;
  double bend = 0.0;
  double glide = 0.0;  // how long the bend takes; 0 spreads it over the held note
  double vibrato = 0.0;
  double vibrato_rate = 5.0;
  double jitter = 0.0;  // random wander of the pitch, the roughness of a throat
  double jitter_rate = 12.0;

  int unison = 1;  // copies spread evenly over +-detune
  double detune = 0.0;
  std::vector<double> partials;  // frequency ratios of a bank of sines (bells, metal)
  double tilt = 0.0;             // dB per octave of ratio across the partials
  double damping = 0.0;          // how much faster a partial dies per unit of ratio above 1

  double fm_ratio = 1.0;  // phase modulation of a sine by a sine at this ratio
  double fm_index = 0.0;
  double fm_decay = 0.0;  // time constant of the index; 0 keeps it steady

  double breath = 0.0;  // noise mixed into a tone, the air of a flute or a reed

  double rasp = 0.0;  // depth of the irregular pulsing that makes a growl
  double rasp_rate = 40.0;
  double drive = 0.0;  // soft saturation

  FilterMode filter = FilterMode::none;
  double cutoff = 2000.0;
  double cutoff_to = 0.0;  // 0 keeps the cutoff still
  double sweep = 0.0;      // how long the cutoff takes; 0 spreads it over the held note
  double q = 0.707;
  double formant = 0.0;  // centre of a peaking band; 0 for none
  double formant_gain = 9.0;
  double formant_q = 4.0;

  double tremolo = 0.0;  // depth 0..1
  double tremolo_rate = 5.0;

  EnvelopeShape envelope;
  double length = 0.5;  // how long the note is held

  double gain = 0.0;
  double pan = 0.0;   // -1 left to 1 right, in the music
  double send = 0.0;  // share sent to the reverb and echo
};

// The voice from its first sample to its last, which is faded to zero.
Mono render_voice(const Patch& patch, std::uint64_t seed);

}  // namespace murk::synth
