#pragma once
#include <functional>

#include "combat/combat_options.h"
#include "combat/end_panels.h"
#include "combat/enemy_stats.h"
#include "core/player_stats.h"
#include "effects/screen_shake.h"
#include "platform/scene/label.h"
#include "platform/time/task.h"
#include "platform/world.h"
#include "screens/room_stage.h"

namespace murk {

// A fight with the enemy of a room: its set-up, the player's blows with the multi-strike
// counters, the enemy's turn, and its two ends, the victory with its experience and the
// death. It plays on the main screen's elements and in the main screen's world, so its
// flows die with that screen.
class Fight {
 public:
  // The parts of the main screen that a fight shows and moves; they outlive the fight.
  struct Scene {
    RoomStage& stage;
    PlayerStats& player_stats;
    EnemyStats& enemy_stats;
    CombatOptions& options;
    VictoryPanel& victory;
    DeathPanel& death;
    ScreenShake& screen_shake;
    Label& alert;
  };
  // What a fight asks of the run around it: the refresh of the main screen after
  // experience, Regenerator's heal, and the descent after a stalemate.
  struct Run {
    std::function<void()> refresh;
    std::function<void(int)> heal;
    std::function<void()> descend;
  };

  // The enemy's turn: its wind-up, the pause after its blow, and Deadly Aura's strike a
  // second later, with its own pause.
  static constexpr double WIND_UP = 0.1;
  static constexpr double AFTER_BLOW = 0.2;
  static constexpr double BEFORE_AURA = 1.0;
  static constexpr double AFTER_AURA = 0.5;

  // Records the resting positions of the flash labels, which must be at rest.
  Fight(Services& services, World& world, Scene scene, Run run);

  // The enemy's panel, its full HP, the options, and the enemy coming in; ends when the
  // enemy sprite has settled.
  Task set_up();
  // The player's blow with a skill; runs on by itself.
  void attack(int skill);
  // The chances of a blow with a skill, also written into the player panel's texts.
  int get_player_hit_chance(int skill);
  int get_player_crit_chance(int skill);
  // The enemy's reply; runs on by itself.
  void enemy_attack();
  // The ends of a fight: a kill, and the character's death. Both run on by themselves.
  void victory();
  void death();
  // Awards experience in 1.25 s steps, a level at a time; runs on by itself.
  void gain_xp(int xp_gained);
  // How much the presentation moves, as the player set it.
  Motion motion() const;
  // The flash of a stats label from its resting position, and the rising damage number.
  void scale_label(Label& label, Vec2 rest);
  void show_damage_number(int damage);

  // Resting positions of the flash labels.
  Vec2 player_hit_label_position;
  Vec2 player_crit_label_position;
  Vec2 enemy_hit_label_position;
  Vec2 enemy_crit_label_position;
  // Multi-strike counters; -1 while no sequence runs.
  int double_strike_attacks_left = -1;
  int whirlwind_attacks_left = -1;

 private:
  // Waits until the enemy sprite rests in "idle" or in no animation, following whatever
  // fight steps play on it meanwhile.
  Task enemy_sprite_settled();
  Task attack_flow(int skill);
  void charge_stamina(int skill);
  void strike_enemy(int damage);
  void give_options_back();
  Task enemy_dies();
  Task enemy_attack_flow();
  bool is_stalemate() const;
  Task stalemate();
  Task deadly_aura_strike();
  Task death_flow();
  Task gain_xp_flow(int xp_gained);

  Services& services_;
  World& world_;
  Run run_;
  RoomStage* room_stage_;
  PlayerStats* player_stats_;
  EnemyStats* enemy_stats_;
  CombatOptions* combat_options_;
  VictoryPanel* victory_;
  DeathPanel* death_;
  ScreenShake* screen_shake_;
  Label* alert_;
};

}  // namespace murk
