// The player's blow: stamina and the multi-strike counters, the hit and crit draws, the
// damage with its feedback, and what follows it.
#include <string>

#include "core/derived_stats.h"
#include "core/records.h"
#include "core/saturated.h"
#include "core/ui_kit.h"
#include "effects/combat_feedback.h"
#include "effects/transitions.h"
#include "combat/fight.h"
#include "platform/time/clip_player.h"

namespace murk {

namespace {
constexpr double BEFORE_ENEMY_TURN = 0.75;
constexpr double STUN_SECONDS = 0.75;
constexpr double BETWEEN_BLOWS = 1.0;
constexpr int NO_SEQUENCE = -1;

// One blow of a sequence that one payment buys: the first blow sets the counter to the
// sequence's length and pays; each later one counts down, and the one that reaches 1 ends it.
bool continue_sequence(int& attacks_left, int length) {
  // The length must be at least 2, since the end is recognised only when the count comes down to
  // 1. With 3, the blows leave the counter at 3, 2 and then -1, and only the first returns true.
  if (attacks_left == NO_SEQUENCE) {
    attacks_left = length;
    return true;
  }
  attacks_left -= 1;
  if (attacks_left == 1) attacks_left = NO_SEQUENCE;
  return false;
}

// Shared by the hit, crit and stun draws; a draw equal to the chance succeeds in all three.
int roll(Random& random) { return random.randi_range(0, 100); }
}  // namespace

void Fight::attack(int skill) { world_.start(attack_flow(skill)); }

// Besides returning the chance, this changes the panel's text, which keeps the skill's figure
// until the enemy's turn or the victory restores the character's own.
int Fight::get_player_hit_chance(int skill) {
  const int chance = blow_hit_chance(Player, skill);
  player_stats_->show_hit_chance(chance);
  return chance;
}

int Fight::get_player_crit_chance(int skill) {
  const int chance = blow_crit_chance(Player, skill);
  player_stats_->show_crit_chance(chance);
  return chance;
}

// Quick Strike is free, Bash and Critical Strike pay at each blow, and the two sequences pay only
// at their first. The stamina must already cover the cost, as the result is not held at zero.
void Fight::charge_stamina(int skill) {
  bool pays = false;
  switch (skill) {
    case SkillTable::QUICK_STRIKE: break;
    case SkillTable::BASH:
    case SkillTable::CRITICAL_STRIKE: pays = true; break;
    case SkillTable::DOUBLE_STRIKE:
      pays = continue_sequence(double_strike_attacks_left, 2);
      break;
    case SkillTable::WHIRLWIND:
      pays = continue_sequence(whirlwind_attacks_left,
                               SkillTable::whirlwind_attacks[Player.whirlwind]);
      break;
  }
  if (!pays) return;
  Player.stamina_current =
      saturated(wide(Player.stamina_current) - SkillTable::stamina_cost[skill]);
  // Brings the panel in line with the stamina just spent; a blow that pays nothing skips this.
  player_stats_->init();
}

Task Fight::attack_flow(int skill) {
  // The charge comes before the hit draw, so a miss costs as much as a hit. It also moves the
  // sequence counter, which the end of this flow reads.
  charge_stamina(skill);
  combat_options_->hide();
  if (roll(services_.random) > get_player_hit_chance(skill)) {
    play_audio(services_.audio, "miss.ogg");
    ClipPlayer& miss = room_stage_->miss_indicator().clips();
    miss.play("show");
    co_await miss.ended("show");
    // A miss gives the turn to the enemy whatever the skill. The sequence counters are not touched
    // here.
    enemy_attack();
    co_return;
  }

  room_stage_->hit_effect().set_emitting(true);
  const int enemy = Enemy.current;
  // The plain damage is taken as it stands; the enemy's defense enters here only through the
  // critical damage.
  int damage = Player.damage;
  if (roll(services_.random) <= get_player_crit_chance(skill)) {
    damage = critical_damage(Player, EnemyTable::defense[enemy], Global.crit_modifier);
    if (damage > 0) play_audio(services_.audio, "critical_hit.ogg");
    room_stage_->crit_indicator().clips().play("show");
    ui::play_blow_clip(enemy_stats_->hp_bar(), "crit", motion());
    scale_label(player_stats_->crit_label(), player_crit_label_position);
  } else {
    ui::play_blow_clip(enemy_stats_->hp_bar(), "shake", motion());
  }
  play_audio(services_.audio,
             damage > 0 ? WeaponTable::attack_audio[Player.current_weapon] : "no_damage.ogg");
  scale_label(player_stats_->hit_label(), player_hit_label_position);
  show_damage(world_, room_stage_->enemy_sprite(), motion());
  show_damage_number(damage);
  // The HP must be lowered before the check below, which ends the flow on a kill so that neither
  // the enemy's turn nor the options follow.
  strike_enemy(damage);
  if (Enemy.hp_current <= 0) {
    co_await enemy_dies();
    co_return;
  }

  switch (skill) {
    case SkillTable::BASH:
      if (roll(services_.random) <= SkillTable::bash_stun_chance[Player.bash]) {
        room_stage_->stun_indicator().clips().play("show");
        co_await world_.clock.seconds(STUN_SECONDS);
      }
      give_options_back();
      break;
    case SkillTable::DOUBLE_STRIKE:
    case SkillTable::WHIRLWIND: {
      // The counter was already moved for this blow. Double Strike leaves 2 after its first blow,
      // so a second follows by itself; that one leaves -1, and the options come back.
      const int attacks_left = skill == SkillTable::DOUBLE_STRIKE ? double_strike_attacks_left
                                                                  : whirlwind_attacks_left;
      if (attacks_left > 0) {
        co_await world_.clock.seconds(BETWEEN_BLOWS);
        // Starts a new flow for the next blow, with its own hit and crit draws, and lets this one
        // end.
        attack(skill);
      } else {
        give_options_back();
      }
      break;
    }
    default:
      co_await world_.clock.seconds(BEFORE_ENEMY_TURN);
      enemy_attack();
  }
}

// Shared by the player's blows and Deadly Aura. HP stops at 0, so 8 damage to an enemy with 5 HP
// leaves 0; finding out whether the enemy died is left to the caller.
void Fight::strike_enemy(int damage) {
  Enemy.hp_current = std::max(0, saturated(wide(Enemy.hp_current) - damage));
  ui::show_points(enemy_stats_->hp_bar(), Enemy.hp_current, EnemyTable::hp_max[Enemy.current]);
  enemy_stats_->hp_hit_effect().set_emitting(true);
}

void Fight::give_options_back() {
  // Each call also brings the stamina point of a return, so this should run once per return and
  // not between the blows of a sequence.
  combat_options_->init();
  combat_options_->show();
}

Task Fight::enemy_dies() {
  // The sound is chosen while the enemy is still the current one; the victory at the end of this
  // flow replaces it.
  play_audio(services_.audio, EnemyTable::death_audio[Enemy.current]);
  ClipPlayer& sprite = room_stage_->enemy_sprite().clips();
  sprite.play("death");
  co_await sprite.ended("death");
  sprite.play("RESET");
  victory();
}

}  // namespace murk
