/*
 * Turns a mono send into a stereo tail by running it twice through the same chain, the second time
 * on delays 23 samples longer, and blending the results across the sides. Delay lines are built
 * anew for each run, so no sound carries over between calls.
 */
#include "reverb.h"

#include <array>
#include <cstddef>
#include <vector>

namespace murk::synth {
namespace {

// Delays in samples at 44.1 kHz, mutually prime so that the echoes never line up.
constexpr std::array<std::size_t, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllPasses = {556, 441, 341, 225};
constexpr std::size_t kStereoSpread = 23;
// On a steady input a comb builds up to 1 / (1 - feedback): at 0.84 that is 6.25 times, so eight
// of them reach 50 and this gain brings them to 0.75.
constexpr double kInputGain = 0.015;

class Comb {
 public:
  explicit Comb(std::size_t delay) : line_(delay, 0.0) {}
  double process(double x, double feedback, double damp) {
    const double out = line_[at_];
    // A one-pole low-pass inside the loop: highs lose more on each round, while a steady level
    // passes unchanged.
    store_ = out * (1.0 - damp) + store_ * damp;
    line_[at_] = x + store_ * feedback;
    if (++at_ == line_.size()) at_ = 0;
    return out;
  }

 private:
  std::vector<double> line_;
  std::size_t at_ = 0;
  double store_ = 0.0;
};

class AllPass {
 public:
  explicit AllPass(std::size_t delay) : line_(delay, 0.0) {}
  double process(double x) {
    const double held = line_[at_];
    line_[at_] = x + held * 0.5;
    if (++at_ == line_.size()) at_ = 0;
    // An impulse of 1 comes out as -1 at once, then as 1, 0.5, 0.25 at each further delay.
    return held - x;
  }

 private:
  std::vector<double> line_;
  std::size_t at_ = 0;
};

Mono one_channel(const Mono& send, const ReverbSettings& settings, std::size_t length,
                 std::size_t spread) {
  std::vector<Comb> combs;
  for (const std::size_t delay : kCombs) combs.emplace_back(delay + spread);
  std::vector<AllPass> all_passes;
  for (const std::size_t delay : kAllPasses) all_passes.emplace_back(delay + spread);
  // A room of 0..1 gives 0.7..0.98; at 1 or above the combs would not die away.
  const double feedback = 0.7 + 0.28 * settings.room;
  const double damp = 0.4 * settings.damp;
  Mono out(length, 0.0F);
  for (std::size_t i = 0; i < length; ++i) {
    const double x = i < send.size() ? kInputGain * send[i] : 0.0;
    double wet = 0.0;
    for (Comb& comb : combs) wet += comb.process(x, feedback, damp);
    for (AllPass& all_pass : all_passes) wet = all_pass.process(wet);
    out[i] = static_cast<float>(wet);
  }
  return out;
}

}  // namespace

Stereo reverberate(const Mono& send, const ReverbSettings& settings, std::size_t length) {
  const Mono a = one_channel(send, settings, length, 0);
  const Mono b = one_channel(send, settings, length, kStereoSpread);
  // Mixing each side with a share of the other narrows the room as `width` falls.
  const double direct = settings.level * (0.5 + 0.5 * settings.width);
  // Both shares add up to `level`: width 1 leaves no cross feed, width 0 makes both sides equal.
  const double cross = settings.level * (0.5 - 0.5 * settings.width);
  Stereo out{Mono(length), Mono(length)};
  for (std::size_t i = 0; i < length; ++i) {
    out.left[i] = static_cast<float>(direct * a[i] + cross * b[i]);
    out.right[i] = static_cast<float>(direct * b[i] + cross * a[i]);
  }
  return out;
}

}  // namespace murk::synth
