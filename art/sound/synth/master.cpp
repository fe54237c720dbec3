#include "master.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>

#include "levels.h"
#include "loudness.h"

namespace murk::synth {
namespace {

constexpr double kLookAhead = 0.003;
constexpr double kRelease = 0.08;
constexpr double kEdgeFade = 0.003;

// The gain each sample needs to stay under the ceiling, then its minimum over the look-ahead,
// released slowly and averaged over the look-ahead, so that it has reached each peak's gain by
// the time the peak arrives.
std::vector<double> limiter_gain(const std::vector<Mono>& channels, double ceiling) {
  const std::size_t length = channels[0].size();
  std::vector<double> needed(length, 1.0);
  for (std::size_t i = 0; i < length; ++i) {
    double peak = 0.0;
    for (const Mono& channel : channels) peak = std::max(peak, static_cast<double>(std::fabs(channel[i])));
    if (peak > ceiling) needed[i] = ceiling / peak;
  }
  const auto ahead = static_cast<std::size_t>(seconds_to_samples(kLookAhead));
  std::vector<double> lowest(length, 1.0);
  std::deque<std::size_t> window;  // indices of rising needed gains: the front is the minimum
  for (std::size_t j = length; j-- > 0;) {
    while (!window.empty() && needed[window.back()] >= needed[j]) window.pop_back();
    window.push_back(j);
    while (window.front() > j + ahead) window.pop_front();
    lowest[j] = needed[window.front()];
  }
  const double recover = 1.0 - std::exp(-1.0 / seconds_to_samples(kRelease));
  double held = 1.0;
  for (std::size_t i = 0; i < length; ++i) {
    held = std::min(lowest[i], held + recover * (1.0 - held));
    lowest[i] = held;
  }
  std::vector<double> gain(length, 1.0);
  double sum = 0.0;
  for (std::size_t i = 0; i < length; ++i) {
    sum += lowest[i] - (i > ahead ? lowest[i - ahead - 1] : 1.0);
    gain[i] = (sum + static_cast<double>(ahead + 1)) / static_cast<double>(ahead + 1);
  }
  return gain;
}

// The limiter's gain over a loop played three times round, middle round kept: so its gain at
// the end leads into its gain at the start, and the loop stays seamless.
std::vector<double> loop_gain(const std::vector<Mono>& channels, double ceiling) {
  std::vector<Mono> thrice;
  for (const Mono& channel : channels) {
    Mono& round = thrice.emplace_back();
    for (int copy = 0; copy < 3; ++copy) round.insert(round.end(), channel.begin(), channel.end());
  }
  const std::vector<double> gain = limiter_gain(thrice, ceiling);
  const auto length = static_cast<std::ptrdiff_t>(channels[0].size());
  return {gain.begin() + length, gain.begin() + 2 * length};
}

// Lifting, then limiting, takes some of the lift back; a few rounds settle at the target, or
// at the most limiting allowed.
constexpr int kRounds = 8;
constexpr double kSettled = 0.2;

void scale(std::vector<Mono>& channels, double factor) {
  for (Mono& channel : channels) {
    for (float& sample : channel) sample = static_cast<float>(sample * factor);
  }
}

// A one-shot sound fades in and out over a few milliseconds, so that it never starts or stops
// mid-wave; before it is levelled, so that no peak the fade takes away holds the level down.
void fade_edges(std::vector<Mono>& channels) {
  const auto fade = static_cast<std::size_t>(seconds_to_samples(kEdgeFade));
  for (Mono& channel : channels) {
    const std::size_t n = std::min(fade, channel.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
      const auto ramp = static_cast<float>(static_cast<double>(i) / static_cast<double>(n));
      channel[i] *= ramp;
      channel[channel.size() - 1 - i] *= ramp;
    }
  }
}

void limit(std::vector<Mono>& channels, const MasterSettings& settings) {
  const double ceiling = gain_of_db(settings.ceiling);
  const std::vector<double> gain = settings.loop ? loop_gain(channels, ceiling)
                                                 : limiter_gain(channels, ceiling);
  for (Mono& channel : channels) {
    for (std::size_t i = 0; i < channel.size(); ++i) {
      channel[i] = static_cast<float>(channel[i] * gain[i]);
    }
  }
  // The averaged gain can fall a hair short of a peak; a last trim settles it.
  const double peak = gain_of_db(measure(channels).peak);
  if (peak > ceiling) scale(channels, ceiling / peak);
}

}  // namespace

double master(std::vector<Mono>& channels, const MasterSettings& settings) {
  if (!settings.loop) fade_edges(channels);
  const std::vector<Mono> source = channels;
  const double source_peak = measure(source).peak;
  double lift = settings.target - integrated_loudness(source);
  double limited = 0.0;
  for (int round = 0; round < kRounds; ++round) {
    channels = source;
    scale(channels, gain_of_db(lift));
    limit(channels, settings);
    limited = source_peak + lift - measure(channels).peak;
    const double short_of_target = settings.target - integrated_loudness(channels);
    const double limiting_to_spare = settings.most_limiting - limited;
    if (limiting_to_spare < -kSettled) {
      lift += limiting_to_spare;
    } else if (short_of_target > kSettled && limiting_to_spare > kSettled) {
      lift += std::min(short_of_target, limiting_to_spare);
    } else if (short_of_target < -kSettled) {
      lift += short_of_target;
    } else {
      break;
    }
  }
  return limited;
}

}  // namespace murk::synth
