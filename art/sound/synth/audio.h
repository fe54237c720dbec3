#pragma once
#include <vector>

namespace murk::synth {

// Every sound of the game is made and shipped at this rate.
inline constexpr double kSampleRate = 44100.0;
inline constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;

struct Stereo {
  Mono left;
  Mono right;
};

inline double seconds_to_samples(double seconds) { return seconds * kSampleRate; }

// Decibels to a gain factor and back.
double gain_of_db(double db);
double db_of_gain(double gain);

}  // namespace murk::synth
