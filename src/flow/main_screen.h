#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "combat/combat_options.h"
#include "combat/end_panels.h"
#include "combat/enemy_stats.h"
#include "combat/fight.h"
#include "combat/skill_figures.h"
#include "core/player_stats.h"
#include "core/run_tally.h"
#include "effects/screen_shake.h"
#include "flow/focus.h"
#include "flow/key_map.h"
#include "flow/menu_panel.h"
#include "flow/offer_figures.h"
#include "flow/room_choice.h"
#include "platform/screen_host.h"
#include "screens/level_up.h"
#include "screens/loot_selection.h"
#include "screens/room_stage.h"
#include "screens/skills.h"
#include "screens/upgrade.h"

namespace murk {

// The main screen and the spine of a run: it starts the run, keeps the level label, offers
// the rooms of each level, descends from level to level with the region changes and the
// descent healing, shows the final victory message and starts a new run. It owns the room
// stage, the fight, the banner, the menu and every child screen; destroying it drops every
// flow, timer and animation it started.
class Main final : public Screen {
 public:
  explicit Main(Services& services);
  ~Main() override;

  Element& root() override { return root_; }
  World& world() override { return world_; }
  Button* button_for_key(std::string_view name) override { return key_map_.button_for(name); }
  void show_details() override;
  Button* focused_button() override { return focus_.button(); }
  void move_focus(Direction direction) override { focus_.move(direction); }
  Button* button_for_pad(std::string_view name) override { return key_map_.button_for_pad(name); }
  bool steps_at_rest() const override;

  // The refresh of the main screen: level label, experience requirement, stats refresh and
  // the background's zoom back to 1.
  void init();
  void init_player_stats();
  void show_room_choice();
  // Stages the chosen room and plays it out; returns once the stage set-up reaches its first
  // pause, and the room goes on by itself.
  void show_room(int room_kind);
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
  // The pictures and sounds that only `region` (1 to 5) draws and plays: its background, and
  // each enemy it can offer with its blow and its death.
  static RegionAssets::Region assets_of_region(int region);

  // The banner in the `Alert` label; the caller sets the text first.
  Task animate_label(int direction);

  // How much the presentation moves, as the player set it.
  Motion motion() const;
  Fight& fight() { return *fight_; }
  PlayerStats& player_stats() { return *player_stats_; }
  RoomStage& room_stage() { return *room_stage_; }
  EnemyStats& enemy_stats() { return *enemy_stats_; }
  ScreenShake& screen_shake() { return *screen_shake_; }
  CombatOptions& combat_options() { return *combat_options_; }
  RoomChoice& room_choice() { return *room_choice_; }
  LevelUp& level_up() { return *level_up_; }
  Skills& skills() { return *skills_; }
  LootSelection& loot_selection() { return *loot_selection_; }
  Upgrade& upgrade() { return *upgrade_; }

 private:
  // The descent and the screen's own buttons (main_screen.cpp).
  void build();
  void build_top_strip();
  void build_menu();
  void build_button_name();
  void wire_buttons();
  // The details of what the player inspects, each shown while that is `inspected`: a skill's
  // figures, an offer's figures, the name of a round button.
  void show_skill_figures(const Button* inspected);
  void show_offer_figures(const Button* inspected);
  void show_button_name(const Button* inspected);
  // The focus ring and the key hints, as the player's last input asks.
  void show_input_hints();
  Task start_up();
  Task descend_flow();
  // Tells the backend the pictures and sounds of the region the run has entered, its pictures
  // to be loaded ahead or as they are first drawn.
  void tell_region_assets(bool load_ahead) const;
  void show_final_victory();
  void update_level_label();
  // The point screens' openings: faded in, baselines recorded, redrawn.
  void open_level_up();
  void open_skills();

  // A room's staging (room_staging.cpp) and the rooms without an enemy (encounters.cpp).
  Task show_room_flow(int room_kind);
  Task encounter(int room_kind);
  Task fountain();
  Task corrupted_fountain();
  Task shrine();
  Task corrupted_shrine();
  Task treasure();
  Task mimic();
  Task rune();
  Task corrupted_rune();
  Task anvil();
  // The first steps of every encounter: its prop fades in with its sound, and the room
  // lingers for 2 s.
  Task present_prop(int room_kind);
  // The prop and the stage fade out together while the upward banner tells `text`.
  Task leave_room(int room_kind, std::string text);
  // Tells in the upward banner what the encounter did, and, when the game runs faster than
  // 1x, keeps it on the line under the stage until the next room is chosen: at 2x and 4x the
  // banner goes by before it can be read.
  Task tell_outcome();

  Services& services_;
  // What the run has done, counted by the fight too, which it outlives.
  RunTally tally_;
  // The fight outlives the world, whose flows run in it.
  std::unique_ptr<Fight> fight_;
  // The elements outlive the world: its flows and animations refer to them while they die.
  Element root_;
  World world_;
  KeyMap key_map_{root_};
  Focus focus_{root_, key_map_};

  RoomStage* room_stage_ = nullptr;
  PlayerStats* player_stats_ = nullptr;
  EnemyStats* enemy_stats_ = nullptr;
  CombatOptions* combat_options_ = nullptr;
  SkillFigures* skill_figures_ = nullptr;
  OfferFigures* offer_figures_ = nullptr;
  Element* button_name_ = nullptr;
  Label* button_name_text_ = nullptr;
  RoomChoice* room_choice_ = nullptr;
  LevelUp* level_up_ = nullptr;
  Skills* skills_ = nullptr;
  LootSelection* loot_selection_ = nullptr;
  Upgrade* upgrade_ = nullptr;
  VictoryPanel* victory_ = nullptr;
  DeathPanel* death_ = nullptr;
  std::unique_ptr<ScreenShake> screen_shake_;
  Label* alert_ = nullptr;
  Label* last_outcome_ = nullptr;
  Label* level_label_ = nullptr;
  std::optional<std::pair<int, int>> level_label_shows_;  // the region and level it shows
  Label* fps_label_ = nullptr;
  double rate_seen_ = 0.0;  // the measured rate at the last frame
  int fps_shown_ = 0;       // the rate its text shows, "FPS: 0" as built
  Button* menu_button_ = nullptr;
  MenuPanel* menu_panel_ = nullptr;
  Button* view_skills_ = nullptr;
  Button* fog_toggle_ = nullptr;
};

}  // namespace murk
