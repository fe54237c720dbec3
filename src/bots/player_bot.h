#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bots/autoplay.h"
#include "core/tables.h"

namespace murk {

class Element;

// A sensible player. It lets every step of the game come to rest before it presses, takes
// the offer it reckons best and survivable, fights with the strongest skill it can afford,
// spends its points on a plan, takes loot and anvil upgrades that make its fights easier,
// and after the final victory starts over through the menu.
class PlayerBot final : public Bot {
 public:
  explicit PlayerBot(PlayedGame& game);

  void new_run(Main& main) override;
  Button* choose(ReachableButtons& reachable, std::optional<double> due) override;
  double frame_length(std::optional<double> due) override;

 private:
  // The buttons and screens of the current build.
  struct Screen {
    std::array<Button*, 3> offers{};
    std::array<Button*, SkillTable::ACTIVE_COUNT> blows{};
    Button* victory_continue = nullptr;
    const Button* victory_quit = nullptr;
    Button* death_continue = nullptr;
    Button* menu = nullptr;
    Button* start_over = nullptr;
    Button* level_up_continue = nullptr;
    std::array<Button*, 4> attribute_increase{};
    Button* skills_continue = nullptr;
    std::array<Button*, 2> tabs{};  // active, passive
    std::array<Button*, SkillTable::COUNT> skill_increase{};
    std::array<const Element*, SkillTable::COUNT> skill_name{};
    Button* keep = nullptr;
    Button* take = nullptr;
    Button* upgrade_weapon = nullptr;
    Button* upgrade_armor = nullptr;
    Button* skip = nullptr;
  };

  bool can(const Button* button) const;
  bool can_any(const Button* const* first, std::size_t count) const;
  Button* offer_choice();
  double offer_worth(const Button& offer) const;
  Button* blow_choice();
  Button* attribute_choice();
  Button* skill_choice();
  Button* loot_choice();
  Button* anvil_choice();

  PlayedGame& game_;
  // The pictures of the enemies' offers, by enemy kind, to read an offer's enemy by.
  std::array<std::string, EnemyTable::COUNT> enemy_faces_;
  Screen screen_;
  const std::vector<Button*>* reachable_ = nullptr;
};

}  // namespace murk
