/*
 * Renders one voice of a patch into a mono buffer. render_voice builds the sound sources, then
 * walks the output in blocks of kControlStep samples: Conductor works out the slow controls at the
 * block edges, and the inner loop mixes, shapes and filters each sample between them. Oscillators,
 * noise and filters carry state from sample to sample, so blocks must run in order. A single
 * Random made from the seed supplies start phases and the seeds of the noise sources, so the order
 * of its draws is part of the sound.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "oscillator.h"
#include "random.h"

namespace murk::synth {
namespace {

// Seconds added after the envelope's own duration; Conductor::at takes the level down to zero over
// this tail.
constexpr double kEndFade = 0.005;

// Noise maps to sine only so that a bank can still be built: render_voice does not run the bank
// for a noise source.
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
  // When neither span is above 0 the move counts as finished from the start, which also avoids
  // dividing by zero.
  const double over = span > 0.0 ? span : fallback;
  return over > 0.0 ? std::min(seconds / over, 1.0) : 1.0;
}

// Frequency factor for an interval in cents: 1200 gives 2, and -1200 gives 0.5.
double cents(double amount) { return std::exp2(amount / 1200.0); }

// Smoothed noise with unit spread, for wandering pitch. It steps once per call: built for a
// rate `kControlStep` times higher, it wanders at the intended rate at the control rate.
class Wander {
 public:
  Wander(double rate, std::uint64_t seed) : noise_(NoiseColour::white, seed), smooth_(rate) {
    // A one-pole low-pass with coefficient a passes a / (2 - a) of the variance of white noise,
    // and noise uniform over -1 to 1 has variance 1/3. The scale is the inverse root of their
    // product, so the spread stays the same whatever the rate. The rate must be above 0, since a
    // is a divisor.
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
      // Keeping the remainder carries the overshoot into the next cycle. The stretch changes only
      // here, so the speed holds within a cycle: at 40 Hz, cycles run at 28 to 52 Hz.
      phase_ -= 1.0;
      stretch_ = random_.between(0.7, 1.3);
    }
    const double pulse = 0.5 + 0.5 * std::cos(2.0 * kPi * phase_);
    // Squaring narrows the peak and widens the trough while the range stays 0 to 1.
    return pulse * pulse;
  }

 private:
  double rate_;
  Random random_;
  double phase_ = 0.0;
  double stretch_ = 1.0;
};

// The ratio already includes the copy's detune, and the gain is scaled for the whole bank.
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
    // A tilt of -6 puts a partial at ratio 4, two octaves up, 12 dB down. Ratios must be above 0
    // for the logarithm.
    const double gain = gain_of_db(patch.tilt * std::log2(ratio));
    for (int copy = 0; copy < copies; ++copy) {
      // Three copies get -1, 0 and 1; a lone copy stays at 0, as the division would be by zero.
      const double spread = copies > 1 ? 2.0 * copy / (copies - 1) - 1.0 : 0.0;
      // Random phases keep the copies from starting in step. A lone copy draws nothing, so the
      // unison count also shifts the later seeds.
      const double phase = copies > 1 ? random.unit() : 0.0;
      bank.push_back({Oscillator(wave_of(patch.source), phase), Oscillator(Wave::sine, 0.0),
                      ratio * cents(spread * patch.detune), gain});
      power += gain * gain;
    }
  }
  // Makes the squared gains sum to 1, so adding partials or copies does not raise the power: four
  // equal partials get 0.5 each.
  const double normal = 1.0 / std::sqrt(power);
  for (Partial& partial : bank) partial.gain *= normal;
  return bank;
}

// What moves slowly (pitch, loudness, cutoff, modulation depth, the fading of partials) is
// worked out every `kControlStep` samples and drawn in straight lines between.
constexpr std::size_t kControlStep = 16;
constexpr double kControlRate = kSampleRate / static_cast<double>(kControlStep);

// The slow values at one instant. Pitch is in Hz before a partial's ratio, level is a linear
// factor, and fades runs parallel to the bank, one entry per partial.
struct Controls {
  double pitch = 0.0;
  double index = 0.0;
  double cutoff = 0.0;
  double level = 0.0;
  std::vector<double> fades;
};

// Keeps a reference to the patch, which must outlive it.
class Conductor {
 public:
  Conductor(const Patch& patch, std::size_t partials, double duration, Random& random)
      : patch_(patch),
        envelope_(patch.envelope, patch.length),
        duration_(duration),
        partials_(partials),
        wander_(patch.jitter_rate * static_cast<double>(kControlStep), random.next()) {}

  // The controls at `t`; called at evenly spaced times, since the wobbles run on by one step.
  Controls at(double t, const std::vector<Partial>& bank) {
    Controls c;
    const double bend = patch_.bend * progress(t, patch_.glide, patch_.length);
    // The oscillator advances one sample per call but is called once per control step, so the rate
    // is raised by kControlStep: 5 Hz is passed as 80 Hz.
    const double wobble = patch_.vibrato * vibrato_.next(patch_.vibrato_rate / kControlRate *
                                                         kSampleRate) +
                          patch_.jitter * wander_.next();
    c.pitch = patch_.frequency * std::exp2(bend / 12.0 + wobble / 1200.0);
    c.index = patch_.fm_index * (patch_.fm_decay > 0.0 ? std::exp(-t / patch_.fm_decay) : 1.0);
    const double toward = patch_.cutoff_to > 0.0 ? patch_.cutoff_to : patch_.cutoff;
    // The sweep moves by equal ratios, not equal steps: from 500 to 2000 Hz it is at 1000 Hz
    // halfway. The starting cutoff must be above 0.
    c.cutoff =
        patch_.cutoff * std::pow(toward / patch_.cutoff, progress(t, patch_.sweep, patch_.length));
    c.level = envelope_.at(t) * gain_of_db(patch_.gain);
    if (patch_.tremolo > 0.0) {
      const double swing = tremolo_.next(patch_.tremolo_rate / kControlRate * kSampleRate);
      // Tremolo only lowers the level: at depth 0.5 the factor moves between 0.5 and 1.
      c.level *= 1.0 - patch_.tremolo * (0.5 + 0.5 * swing);
    }
    const double to_end = duration_ - t;
    // The last block edge can lie past the end, where the time left is negative; the maximum holds
    // the level at 0 there.
    if (to_end < kEndFade) c.level *= std::max(to_end, 0.0) / kEndFade;
    c.fades.reserve(partials_);
    for (const Partial& partial : bank) {
      // Ratio 1 does not fade. With damping 2, ratio 3 is at exp(-2), about 0.14, after half a
      // second.
      c.fades.push_back(std::exp(-patch_.damping * (partial.ratio - 1.0) * t));
    }
    return c;
  }

 private:
  const Patch& patch_;
  Envelope envelope_;
  double duration_;
  std::size_t partials_;
  Oscillator vibrato_{Wave::sine, 0.0};
  Oscillator tremolo_{Wave::sine, 0.25};
  Wander wander_;
};

double lerp(double a, double b, double share) { return a + (b - a) * share; }

}  // namespace

Mono render_voice(const Patch& patch, std::uint64_t seed) {
  Random random(seed);
  const double duration = Envelope(patch.envelope, patch.length).duration() + kEndFade;
  const auto samples = static_cast<std::size_t>(seconds_to_samples(duration));

  // The draws run bank, noise, rasp, then the conductor's wander; reordering them changes the
  // sound of a given seed. Noise and rasp take their seeds even when the patch uses neither, so
  // turning them on leaves the wander as it was.
  std::vector<Partial> bank = partials_of(patch, random);
  Noise noise(patch.colour, random.next());
  Rasp rasp(patch.rasp_rate, random.next());
  Conductor conductor(patch, bank.size(), duration, random);
  StateVariableFilter filter;
  std::optional<Biquad> formant;
  if (patch.formant > 0.0) {
    formant = peaking_filter(patch.formant, patch.formant_q, patch.formant_gain);
  }
  const double nyquist_guard = 0.45 * kSampleRate;
  const double drive = 1.0 + patch.drive;

  Mono out(samples);
  Controls from = conductor.at(0.0, bank);
  for (std::size_t block = 0; block < samples; block += kControlStep) {
    const Controls to =
        conductor.at(static_cast<double>(block + kControlStep) / kSampleRate, bank);
    // The cutoff is not interpolated: the filter holds the value from the block's start for the
    // whole block.
    filter.set(from.cutoff, patch.q);
    const std::size_t end = std::min(samples, block + kControlStep);
    for (std::size_t i = block; i < end; ++i) {
      // Divides by the full step even in a shortened last block, since the controls in `to` belong
      // to the full step's end.
      const double share = static_cast<double>(i - block) / static_cast<double>(kControlStep);
      double x = 0.0;
      if (patch.source == Source::noise) {
        x = noise.next();
      } else {
        const double pitch = lerp(from.pitch, to.pitch, share);
        const double index = lerp(from.index, to.index, share);
        for (std::size_t p = 0; p < bank.size(); ++p) {
          Partial& partial = bank[p];
          const double f = pitch * partial.ratio;
          // The index is in radians, and dividing by 2 pi turns it into cycles: an index of pi
          // shifts the phase by up to half a cycle.
          const double offset =
              index > 0.0 ? index * partial.modulator.next(f * patch.fm_ratio) / (2.0 * kPi) : 0.0;
          const double tone = partial.oscillator.next(f, offset);
          // A partial above Nyquist would fold back; it still runs to keep its phase.
          if (f < nyquist_guard) x += partial.gain * lerp(from.fades[p], to.fades[p], share) * tone;
        }
        if (patch.breath > 0.0) x += patch.breath * noise.next();
      }
      // Depth 0.5 swings the factor between 0.5 and 1.5.
      if (patch.rasp > 0.0) x *= 1.0 - patch.rasp + patch.rasp * 2.0 * rasp.next();
      // Dividing by tanh(drive) keeps an input of 1 at 1, so more drive bends the curve without
      // lifting that peak.
      if (patch.drive > 0.0) x = std::tanh(drive * x) / std::tanh(drive);
      if (formant) x = formant->process(x);
      x = filter.process(x, patch.filter);
      // The level comes after the filters, so the envelope and end fade also silence their
      // ringing.
      out[i] = static_cast<float>(x * lerp(from.level, to.level, share));
    }
    // Reusing the edge means the conductor is called once per step, as its wobbles require.
    from = to;
  }
  return out;
}

}  // namespace murk::synth
