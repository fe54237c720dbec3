#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "bots/autoplay.h"

namespace murk {

// Presses any button a pointer can press, at random moments: between presses, frames of
// random length from 1 ms to 0.5 s, half of them cut short where something falls due, so
// that presses land both anywhere in a step of the game and right as one ends. The menu
// button is pressed far less often than the rest, so that runs get some way before a start
// over comes at a random moment.
class RandomBot final : public Bot {
 public:
  explicit RandomBot(std::uint64_t seed);

  void new_run(Main& main) override;
  Button* choose(ReachableButtons& reachable, std::optional<double> due) override;
  double frame_length(std::optional<double> due) override;

 private:
  bool chance(double p);
  // The index of one of `count` buttons, each as likely as its weight; one button takes no
  // draw.
  std::size_t pick(std::size_t count);

  std::mt19937_64 random_;
  const Button* menu_button_ = nullptr;
  std::vector<double> weights_;     // of the reachable buttons, in their order
  std::vector<double> cumulative_;  // their shares summed up to each, the last one 1
};

}  // namespace murk
