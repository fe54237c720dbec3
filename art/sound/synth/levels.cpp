#include "levels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace murk::synth {

Levels measure(const std::vector<Mono>& channels) {
  Levels levels;
  if (channels.empty() || channels[0].empty()) return levels;
  const std::size_t length = channels[0].size();
  // The mean square across channels at each sample, summed as we go for window sums.
  std::vector<double> running(length + 1, 0.0);
  double peak = 0.0;
  for (std::size_t i = 0; i < length; ++i) {
    double square = 0.0;
    for (const Mono& channel : channels) {
      square += static_cast<double>(channel[i]) * channel[i];
      peak = std::max(peak, static_cast<double>(std::fabs(channel[i])));
    }
    running[i + 1] = running[i] + square / static_cast<double>(channels.size());
  }
  const auto window = std::min(length, static_cast<std::size_t>(seconds_to_samples(kLoudnessWindow)));
  double loudest = 0.0;
  const std::size_t hop = std::max<std::size_t>(1, window / 8);
  for (std::size_t start = 0; start + window <= length; start += hop) {
    loudest = std::max(loudest, running[start + window] - running[start]);
  }
  loudest = std::max(loudest, running[length] - running[length - window]);
  levels.seconds = static_cast<double>(length) / kSampleRate;
  levels.peak = db_of_gain(peak);
  levels.rms = db_of_gain(std::sqrt(running[length] / static_cast<double>(length)));
  levels.loudness = db_of_gain(std::sqrt(loudest / static_cast<double>(window)));
  return levels;
}

}  // namespace murk::synth
