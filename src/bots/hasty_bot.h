#pragma once
#include <cstdint>
#include <random>

#include "bots/player_bot.h"
#include "bots/random_bot.h"

namespace murk {

// The sensible player in a hurry, to soak the later levels that random presses seldom reach:
// it makes the player's choices, but at random moments, without waiting for anything to
// settle, and now and then presses any other button that can be pressed instead.
class HastyBot final : public Bot {
 public:
  HastyBot(PlayedGame& game, std::uint64_t seed);

  void new_run(Main& main) override;
  Button* choose(ReachableButtons& reachable, std::optional<double> due) override;
  double frame_length(std::optional<double> due) override;

 private:
  PlayerBot player_;
  RandomBot random_;
  std::mt19937_64 whim_;
};

}  // namespace murk
