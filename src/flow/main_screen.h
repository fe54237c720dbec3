#pragma once
#include "combat/combat_options.h"
#include "combat/end_panels.h"
#include "combat/enemy_stats.h"
#include "core/player_stats.h"
#include "flow/room_choice.h"
#include "flow/room_stage.h"
#include "platform/screen_host.h"
#include "screens/level_up.h"
#include "screens/loot_selection.h"
#include "screens/skills.h"
#include "screens/upgrade.h"

namespace murk {

// The main screen and the spine of a run: it starts the run, keeps the level label, offers
// the rooms of each level, descends from level to level with the region changes and the
// descent healing, shows the final victory message and starts a new run. It owns the room
// stage, the banner, the menu and every child screen; destroying it drops every flow,
// timer and animation it started.
class Main final : public Screen {
 public:
  explicit Main(Services& services);
  ~Main() override;

  Element& root() override { return root_; }
  World& world() override { return world_; }

  // The refresh of the main screen: level label, experience requirement, stats refresh and
  // the background's zoom back to 1.
  void init();
  void init_player_stats();
  void show_room_choice();
  // Goes down one level (or ends the game after level 50); runs on by itself.
  void descend();
  void heal(int amount);
  void replenish_stamina(int amount);
  void show_level_up();
  void continue_after_level_up();
  void continue_after_skills();
  void continue_after_treasure_room();
  void continue_after_anvil();
  // Writes the new-run values and has the main screen rebuilt once the current press ends.
  void start_over();

  // The banner in the `Alert` label; the caller sets the text first.
  Task animate_label(int direction);

  // Resting positions of the flash labels, recorded at start-up.
  Vec2 player_hit_label_position;
  Vec2 player_crit_label_position;
  Vec2 enemy_hit_label_position;
  Vec2 enemy_crit_label_position;
  // Multi-strike counters; -1 while no sequence runs.
  int double_strike_attacks_left = -1;
  int whirlwind_attacks_left = -1;

  PlayerStats& player_stats() { return *player_stats_; }
  RoomStage& room_stage() { return *room_stage_; }

 private:
  void build();
  void build_top_strip();
  void build_menu();
  void wire_buttons();
  Task start_up();
  Task descend_flow();
  void show_final_victory();
  void update_level_label();

  Services& services_;
  // The elements outlive the world: its flows and animations refer to them while they die.
  Element root_;
  World world_;

  RoomStage* room_stage_ = nullptr;
  PlayerStats* player_stats_ = nullptr;
  EnemyStats* enemy_stats_ = nullptr;
  RoomChoice* room_choice_ = nullptr;
  LevelUp* level_up_ = nullptr;
  Skills* skills_ = nullptr;
  LootSelection* loot_selection_ = nullptr;
  Upgrade* upgrade_ = nullptr;
  VictoryPanel* victory_ = nullptr;
  Label* alert_ = nullptr;
  Label* level_label_ = nullptr;
  Label* fps_label_ = nullptr;
  Button* menu_button_ = nullptr;
  Element* menu_panel_ = nullptr;
  Button* view_skills_ = nullptr;
};

}  // namespace murk
