/*
 * Adds each sample past the period onto its index modulo the period: with a period of 4, sample 9
 * lands on sample 1.
 */
#include "loop.h"

#include <stdexcept>

namespace murk::synth {

void close_loop(Mono& samples, std::size_t period) {
  if (period == 0) throw std::runtime_error("a loop needs its length");
  if (samples.size() < period) samples.resize(period, 0.0F);
  for (std::size_t i = period; i < samples.size(); ++i) samples[i % period] += samples[i];
  samples.resize(period);
}

}  // namespace murk::synth
