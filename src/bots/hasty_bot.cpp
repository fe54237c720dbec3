#include "bots/hasty_bot.h"

namespace murk {

namespace {
constexpr double PRESS_CHANCE = 0.5;
constexpr double WHIM_CHANCE = 0.15;  // of a press: any button rather than the player's
constexpr std::uint64_t WHIM_SEED_MIX = 0xd1b54a32d192ed03ULL;
}  // namespace

HastyBot::HastyBot(PlayedGame& game, std::uint64_t seed)
    : player_(game), random_(seed), whim_(seed ^ WHIM_SEED_MIX) {}

void HastyBot::new_run(Main& main) {
  player_.new_run(main);
  random_.new_run(main);
}

Button* HastyBot::choose(ReachableButtons& reachable, std::optional<double>) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  if (unit(whim_) >= PRESS_CHANCE) return nullptr;
  if (unit(whim_) < WHIM_CHANCE) return random_.choose(reachable, std::nullopt);
  // The player's choice as things stand, whatever is still moving.
  return player_.choose(reachable, std::nullopt);
}

double HastyBot::frame_length(std::optional<double> due) { return random_.frame_length(due); }

}  // namespace murk
