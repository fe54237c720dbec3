#pragma once
#include <array>
#include <functional>

#include "core/tables.h"
#include "platform/scene/button.h"
#include "platform/scene/grid.h"

namespace murk {

// The skill buttons of a fight, a grid whose column count follows the number of skills the
// character can use. Its `init` is also the fight's one source of stamina: a point at the
// start of the fight and at every return of the options.
class CombatOptions : public Grid {
 public:
  // `init_player_stats` is the main screen's stats refresh, run when a point is gained.
  explicit CombatOptions(std::function<void()> init_player_stats);

  void init();
  Button& skill_button(int skill) { return *buttons_[skill]; }

 private:
  void place_grid();

  std::function<void()> init_player_stats_;
  std::array<Button*, SkillTable::ACTIVE_COUNT> buttons_{};
};

}  // namespace murk
