/*
 * Measures loudness by filtering each channel, adding the squares of all channels into one running
 * sum, and taking the mean power of overlapping blocks from it. Two passes of averaging over those
 * blocks then apply the absolute and the relative gate. Channels are read up to the length of the
 * first, so none may be shorter.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "filter.h"

namespace murk::synth {
namespace {

constexpr double kBlock = 0.4;
constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;
constexpr double kOffset = -0.691;

// The two stages of the K-weighting, derived for the sample rate from their analogue
// prototypes (the standard gives the coefficients at 48 kHz; these reproduce them there).
Biquad head_shelf() {
  const double f0 = 1681.974450955533;
  const double gain_db = 3.999843853973347;
  const double q = 0.7071752369554196;
  const double k = std::tan(kPi * f0 / kSampleRate);
  const double vh = std::pow(10.0, gain_db / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
          (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad low_cut() {
  const double f0 = 38.13547087602444;
  const double q = 0.5003270373238773;
  const double k = std::tan(kPi * f0 / kSampleRate);
  const double a0 = 1.0 + k / q + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The floor keeps the logarithm finite: zero power reads as -200.691, which is also the result for
// empty input.
double lufs_of_power(double power) { return kOffset + 10.0 * std::log10(std::max(power, 1e-20)); }

}  // namespace

double integrated_loudness(const std::vector<Mono>& channels) {
  if (channels.empty() || channels[0].empty()) return lufs_of_power(0.0);
  const std::size_t length = channels[0].size();
  // The K-weighted squares summed across channels, then summed as we go for block sums.
  std::vector<double> running(length + 1, 0.0);
  for (const Mono& channel : channels) {
    // Each channel gets fresh filters, so that nothing rings over from the one before.
    Biquad shelf = head_shelf();
    Biquad cut = low_cut();
    for (std::size_t i = 0; i < length; ++i) {
      const double weighted = cut.process(shelf.process(static_cast<double>(channel[i])));
      running[i + 1] += weighted * weighted;
    }
  }
  // From here `running[n]` is the sum of the first n squares, so any block's sum is one
  // subtraction.
  for (std::size_t i = 0; i < length; ++i) running[i + 1] += running[i];

  const auto block_length = static_cast<std::size_t>(std::lround(seconds_to_samples(kBlock)));
  const std::size_t block = std::min(length, block_length);
  // At 44.1 kHz a full block is 17640 samples and the hop 4410. A sound of 20000 samples yields
  // one block, as a second would need 22050.
  const std::size_t hop = std::max<std::size_t>(1, block / 4);
  std::vector<double> powers;
  for (std::size_t start = 0; start + block <= length; start += hop) {
    powers.push_back((running[start + block] - running[start]) / static_cast<double>(block));
  }
  // Averages powers rather than decibels, and gives 0 when no block passes the gate.
  const auto mean_above = [&powers](double gate) {
    double sum = 0.0;
    std::size_t count = 0;
    for (const double power : powers) {
      if (lufs_of_power(power) > gate) {
        sum += power;
        ++count;
      }
    }
    return count == 0 ? 0.0 : sum / static_cast<double>(count);
  };
  const double ungated = mean_above(kAbsoluteGate);
  // With half the blocks at -20 LUFS and half at -40, the first average is about -23, the gate
  // falls at about -33, and the result is -20. The maximum keeps the relative gate from dropping
  // below the absolute one.
  return lufs_of_power(mean_above(std::max(kAbsoluteGate, lufs_of_power(ungated) + kRelativeGate)));
}

}  // namespace murk::synth
