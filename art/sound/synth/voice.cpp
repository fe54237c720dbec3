#include "voice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "oscillator.h"
#include "random.h"

namespace murk::synth {
namespace {

constexpr double kEndFade = 0.005;

Wave wave_of(Source source) {
  switch (source) {
    case Source::saw:
      return Wave::saw;
    case Source::square:
      return Wave::square;
    case Source::triangle:
      return Wave::triangle;
    case Source::sine:
    case Source::noise:
      break;
  }
  return Wave::sine;
}

// Progress from 0 to 1 over `span` seconds, or over `fallback` when the span is not given.
double progress(double seconds, double span, double fallback) {
  const double over = span > 0.0 ? span : fallback;
  return over > 0.0 ? std::min(seconds / over, 1.0) : 1.0;
}

double cents(double amount) { return std::pow(2.0, amount / 1200.0); }

// Smoothed noise with unit spread, for wandering pitch.
class Wander {
 public:
  Wander(double rate, std::uint64_t seed) : noise_(NoiseColour::white, seed), smooth_(rate) {
    const double a = 1.0 - std::exp(-2.0 * kPi * rate / kSampleRate);
    scale_ = std::sqrt(3.0 * (2.0 - a) / a);
  }
  double next() { return scale_ * smooth_.lowpass(noise_.next()); }

 private:
  Noise noise_;
  OnePole smooth_;
  double scale_ = 1.0;
};

// Irregular pulses at about `rate` Hz: each cycle runs a little long or short.
class Rasp {
 public:
  Rasp(double rate, std::uint64_t seed) : rate_(rate), random_(seed) {}
  double next() {
    phase_ += rate_ * stretch_ / kSampleRate;
    if (phase_ >= 1.0) {
      phase_ -= 1.0;
      stretch_ = random_.between(0.7, 1.3);
    }
    const double pulse = 0.5 + 0.5 * std::cos(2.0 * kPi * phase_);
    return pulse * pulse;
  }

 private:
  double rate_;
  Random random_;
  double phase_ = 0.0;
  double stretch_ = 1.0;
};

struct Partial {
  Oscillator oscillator;
  Oscillator modulator;
  double ratio;
  double gain;
};

// The bank of oscillators for a tonal source: every partial in every unison copy.
std::vector<Partial> partials_of(const Patch& patch, Random& random) {
  const std::vector<double> ratios =
      patch.partials.empty() ? std::vector<double>{1.0} : patch.partials;
  const int copies = std::max(patch.unison, 1);
  std::vector<Partial> bank;
  double power = 0.0;
  for (const double ratio : ratios) {
    const double gain = gain_of_db(patch.tilt * std::log2(ratio));
    for (int copy = 0; copy < copies; ++copy) {
      const double spread = copies > 1 ? 2.0 * copy / (copies - 1) - 1.0 : 0.0;
      const double phase = copies > 1 ? random.unit() : 0.0;
      bank.push_back({Oscillator(wave_of(patch.source), phase), Oscillator(Wave::sine, 0.0),
                      ratio * cents(spread * patch.detune), gain});
      power += gain * gain;
    }
  }
  const double normal = 1.0 / std::sqrt(power);
  for (Partial& partial : bank) partial.gain *= normal;
  return bank;
}

}  // namespace

Mono render_voice(const Patch& patch, std::uint64_t seed) {
  Random random(seed);
  const Envelope envelope(patch.envelope, patch.length);
  const double duration = envelope.duration() + kEndFade;
  const auto samples = static_cast<std::size_t>(seconds_to_samples(duration));

  std::vector<Partial> bank = partials_of(patch, random);
  Noise noise(patch.colour, random.next());
  Wander wander(patch.jitter_rate, random.next());
  Rasp rasp(patch.rasp_rate, random.next());
  Oscillator vibrato(Wave::sine, 0.0);
  Oscillator tremolo(Wave::sine, 0.25);
  StateVariableFilter filter;
  std::optional<PeakingFilter> formant;
  if (patch.formant > 0.0) formant.emplace(patch.formant, patch.formant_q, patch.formant_gain);
  const double nyquist_guard = 0.45 * kSampleRate;
  const double drive = 1.0 + patch.drive;
  const double gain = gain_of_db(patch.gain);

  Mono out(samples);
  for (std::size_t i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double bend = patch.bend * progress(t, patch.glide, patch.length);
    const double wobble =
        patch.vibrato * vibrato.next(patch.vibrato_rate) + patch.jitter * wander.next();
    const double pitch = patch.frequency * std::pow(2.0, bend / 12.0) * cents(wobble);

    double x = 0.0;
    if (patch.source == Source::noise) {
      x = noise.next();
    } else {
      const double index =
          patch.fm_index * (patch.fm_decay > 0.0 ? std::exp(-t / patch.fm_decay) : 1.0);
      for (Partial& partial : bank) {
        const double f = pitch * partial.ratio;
        const double fade = std::exp(-patch.damping * (partial.ratio - 1.0) * t);
        const double offset =
            index > 0.0 ? index * partial.modulator.next(f * patch.fm_ratio) / (2.0 * kPi) : 0.0;
        const double tone = partial.oscillator.next(f, offset);
        // A partial above Nyquist would fold back; it still runs to keep its phase.
        if (f < nyquist_guard) x += partial.gain * fade * tone;
      }
    }
    if (patch.rasp > 0.0) x *= 1.0 - patch.rasp + patch.rasp * 2.0 * rasp.next();
    if (patch.drive > 0.0) x = std::tanh(drive * x) / std::tanh(drive);
    if (formant) x = formant->process(x);
    if (patch.filter != FilterMode::none) {
      const double toward = patch.cutoff_to > 0.0 ? patch.cutoff_to : patch.cutoff;
      const double cutoff =
          patch.cutoff * std::pow(toward / patch.cutoff, progress(t, patch.sweep, patch.length));
      filter.set(cutoff, patch.q);
      x = filter.process(x, patch.filter);
    }
    double level = envelope.at(t) * gain;
    if (patch.tremolo > 0.0) {
      level *= 1.0 - patch.tremolo * (0.5 + 0.5 * tremolo.next(patch.tremolo_rate));
    }
    const double to_end = duration - t;
    if (to_end < kEndFade) level *= to_end / kEndFade;
    out[i] = static_cast<float>(x * level);
  }
  return out;
}

}  // namespace murk::synth
