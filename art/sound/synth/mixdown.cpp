/*
 * Renders every event to its own mono voice, then pans and adds the voices into a stereo mix while
 * building a shared mono send. The reverb and the echo each read that send separately and are
 * added on top. A loop is folded to its period last, so that the tails of both effects wrap round
 * to the start too.
 */
#include "mixdown.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "loop.h"

namespace murk::synth {
namespace {

// Long enough for the room to fall about 60 dB at its largest.
constexpr double kReverbTail = 4.0;

double echo_tail(const EchoSettings& echo) {
  if (echo.level <= 0.0) return 0.0;
  // Counts the repeats needed to fall 60 dB: a feedback of 0.35 takes about 6.6, or 2.5 s at 0.375
  // s each. The clamp keeps the logarithm finite and away from zero, which a feedback of 1 would
  // otherwise divide by.
  const double repeats = std::log(0.001) / std::log(std::clamp(echo.feedback, 0.01, 0.95));
  return echo.time * repeats;
}

void add_into(Mono& into, const Mono& from) {
  // `into` must be at least as long as `from`.
  for (std::size_t i = 0; i < from.size(); ++i) into[i] += from[i];
}

}  // namespace

Stereo mix_down(const Score& score) {
  std::vector<Mono> voices;
  voices.reserve(score.events.size());
  double end = score.length;
  for (const Event& event : score.events) {
    voices.push_back(render_voice(event.patch, event.seed));
    end = std::max(end, event.start + static_cast<double>(voices.back().size()) / kSampleRate);
  }
  const bool roomy = score.reverb.level > 0.0 || score.echo.level > 0.0;
  // The effects run side by side, not one into the other, so the longer tail is enough.
  if (roomy) end += std::max(score.reverb.level > 0.0 ? kReverbTail : 0.0, echo_tail(score.echo));
  const auto length = static_cast<std::size_t>(std::ceil(seconds_to_samples(end)));

  Stereo mix{Mono(length, 0.0F), Mono(length, 0.0F)};
  Mono send(length, 0.0F);
  for (std::size_t v = 0; v < voices.size(); ++v) {
    const Patch& patch = score.events[v].patch;
    const auto start = static_cast<std::size_t>(std::lround(seconds_to_samples(score.events[v].start)));
    // An equal-power pan that leaves a centred voice at its own level on both sides.
    const double angle = (std::clamp(patch.pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    // A centred voice gets a factor of 1 on both sides; one panned hard left gets about 1.41 and
    // 0.
    const auto left = static_cast<float>(std::sqrt(2.0) * std::cos(angle));
    const auto right = static_cast<float>(std::sqrt(2.0) * std::sin(angle));
    const auto wet = static_cast<float>(patch.send);
    const Mono& voice = voices[v];
    for (std::size_t i = 0; i < voice.size() && start + i < length; ++i) {
      mix.left[start + i] += left * voice[i];
      mix.right[start + i] += right * voice[i];
      send[start + i] += wet * voice[i];
    }
  }
  if (score.reverb.level > 0.0) {
    const Stereo room = reverberate(send, score.reverb, length);
    add_into(mix.left, room.left);
    add_into(mix.right, room.right);
  }
  if (score.echo.level > 0.0) {
    const Stereo repeats = echo(send, score.echo, length);
    add_into(mix.left, repeats.left);
    add_into(mix.right, repeats.right);
  }
  if (score.loop) {
    // The mix is never shorter than this, because its length is rounded up from an end no earlier
    // than `score.length`. A period that rounds to 0 makes `close_loop` throw.
    const auto period = static_cast<std::size_t>(std::lround(seconds_to_samples(score.length)));
    close_loop(mix.left, period);
    close_loop(mix.right, period);
  }
  return mix;
}

}  // namespace murk::synth
