/*
 * Reduces a sound to its length, peak, RMS and integrated loudness in one call, taking the length
 * from the first channel.
 */
#include "levels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "loudness.h"

namespace murk::synth {

Levels measure(const std::vector<Mono>& channels) {
  Levels levels;
  // An empty sound keeps the defaults of -200, and the division by the sample count below is never
  // reached.
  if (channels.empty() || channels[0].empty()) return levels;
  const std::size_t length = channels[0].size();
  double peak = 0.0;
  double sum = 0.0;
  for (const Mono& channel : channels) {
    for (const float sample : channel) {
      sum += static_cast<double>(sample) * sample;
      peak = std::max(peak, static_cast<double>(std::fabs(sample)));
    }
  }
  levels.seconds = static_cast<double>(length) / kSampleRate;
  levels.peak = db_of_gain(peak);
  // The mean is over all channels, so the same signal on two sides reads the same RMS as in mono,
  // though its loudness reads 3 LU higher.
  levels.rms = db_of_gain(std::sqrt(sum / static_cast<double>(length * channels.size())));
  levels.loudness = integrated_loudness(channels);
  return levels;
}

}  // namespace murk::synth
