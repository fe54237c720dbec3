#include "bots/random_bot.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "flow/main_screen.h"

namespace murk {

namespace {
constexpr double SHORTEST_FRAME = 0.001;
constexpr double LONGEST_FRAME = 0.5;
constexpr double PRESS_CHANCE = 0.5;
constexpr double CUT_SHORT_CHANCE = 0.5;
// The menu button against any other button.
constexpr double MENU_WEIGHT = 0.005;
}  // namespace

RandomBot::RandomBot(std::uint64_t seed) : random_(seed) {}

void RandomBot::new_run(Main& main) { menu_button_ = main.root().at("MenuButton").as_button(); }

bool RandomBot::chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p; }

Button* RandomBot::choose(ReachableButtons& reachable_buttons, std::optional<double>) {
  if (!chance(PRESS_CHANCE)) return nullptr;
  const std::vector<Button*>& reachable = reachable_buttons.list();
  if (reachable.empty()) return nullptr;
  weights_.clear();
  for (const Button* button : reachable) weights_.push_back(button == menu_button_ ? MENU_WEIGHT : 1.0);
  return reachable[pick(reachable.size())];
}

std::size_t RandomBot::pick(std::size_t count) {
  // The standard library's discrete distribution, step for step, so that a seed plays the
  // same runs, with no allocation: the weights reuse their capacity from press to press.
  if (count < 2) return 0;
  const double sum = std::accumulate(weights_.begin(), weights_.end(), 0.0);
  cumulative_.clear();
  double share = 0.0;
  for (const double weight : weights_) {
    share = share + weight / sum;
    cumulative_.push_back(share);
  }
  cumulative_.back() = 1.0;
  const double at = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
  return static_cast<std::size_t>(std::lower_bound(cumulative_.begin(), cumulative_.end(), at) -
                                  cumulative_.begin());
}

double RandomBot::frame_length(std::optional<double> due) {
  // Spread evenly over the orders of magnitude, so that short frames come as often as long.
  const double exponent = std::uniform_real_distribution<double>(
      std::log(SHORTEST_FRAME), std::log(LONGEST_FRAME))(random_);
  const double length = std::exp(exponent);
  if (due && chance(CUT_SHORT_CHANCE)) return std::min(length, std::max(*due, SHORTEST_FRAME));
  return length;
}

}  // namespace murk
