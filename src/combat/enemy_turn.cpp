// The enemy's reply: its hit and crit draws against the character's defense, the stalemate
// of a fight that neither side can win, Deadly Aura's strike and Regenerator's heal.
#include <algorithm>
#include <string>

#include "core/derived_stats.h"
#include "core/records.h"
#include "core/saturated.h"
#include "core/ui_kit.h"
#include "effects/combat_feedback.h"
#include "effects/transitions.h"
#include "combat/fight.h"
#include "platform/time/animator.h"
#include "platform/time/clip_player.h"

namespace murk {

namespace {
// The fade of the damage number is not waited for, so it is still running after the much shorter
// pause that follows the blow.
constexpr double PLAYER_DAMAGE_SECONDS = 2.0;
}  // namespace

void Fight::enemy_attack() { world_.start(enemy_attack_flow()); }

Task Fight::enemy_attack_flow() {
  // The player's last blow wrote the chances of its skill into the panel; this puts the
  // character's own figures back.
  player_stats_->show_chances(Player.hit_chance, Player.crit_chance);
  bool stalemate_declared = false;
  ClipPlayer& sprite = room_stage_->enemy_sprite().clips();
  sprite.play("attack");
  co_await world_.clock.seconds(WIND_UP);

  const int enemy = Enemy.current;
  const int attack = EnemyTable::attack[enemy];
  Random& random = services_.random;
  // A draw equal to the chance still hits, so a chance of 100 cannot miss. The crit draw below
  // works the same way and is made only for a blow that hits.
  if (random.randi_range(0, 100) <= EnemyTable::hit_chance[enemy]) {
    int damage = std::max(0, attack - Player.defense);
    ProgressBar& hp_bar = player_stats_->hp_bar();
    if (random.randi_range(0, 100) <= EnemyTable::crit_chance[enemy]) {
      // The modifier multiplies the attack before the defense is taken off, so a crit can get
      // through where a plain blow cannot: attack 10 against defense 12 does 0, but with a
      // modifier of 2 it does 20 - 12 = 8.
      damage = std::max(0, attack * Global.crit_modifier - Player.defense);
      if (damage > 0) play_audio(services_.audio, "critical_hit.ogg");
      ui::play_blow_clip(hp_bar, "crit", motion());
      scale_label(enemy_stats_->crit_label(), enemy_crit_label_position);
    } else {
      ui::play_blow_clip(hp_bar, "shake", motion());
    }
    if (damage > 0) {
      play_audio(services_.audio, EnemyTable::attack_audio[enemy]);
      room_stage_->blood().set_emitting(true);
    } else {
      play_audio(services_.audio, "no_damage.ogg");
      // The stalemate is looked for only after a blow that landed without harm. The flow goes on
      // afterwards, and the flag keeps it from handing the options back once the run has moved on.
      if (is_stalemate()) {
        stalemate_declared = true;
        co_await stalemate();
      }
    }
    Label& player_damage = room_stage_->player_damage();
    player_damage.text = std::to_string(damage);
    player_damage.set_opacity(1.0);
    player_damage.show();
    world_.animator.start(
        Step::to(player_damage, Property::OPACITY, 0.0, PLAYER_DAMAGE_SECONDS, Ease::QUINTIC));
    scale_label(enemy_stats_->hit_label(), enemy_hit_label_position);
    // The subtraction is done in the wide type and brought back into range before the floor of 0,
    // so HP never goes below zero here.
    Player.hp_current = std::max(0, saturated(wide(Player.hp_current) - damage));
    ui::show_points(hp_bar, Player.hp_current, Player.hp_max);
    player_stats_->hp_hit_effect().set_emitting(true);
  } else {
    play_audio(services_.audio, "miss.ogg");
  }
  co_await world_.clock.seconds(AFTER_BLOW);

  const bool alive = Player.hp_current > 0;
  // The death runs as a flow of its own. Neither branch below applies to a dead character, so the
  // options stay away and Deadly Aura does not strike.
  if (!alive) death();
  if (!stalemate_declared && Player.deadly_aura == 0 && alive) {
    give_options_back();
    sprite.play("idle");
  } else if (Player.deadly_aura >= 1 && alive) {
    co_await deadly_aura_strike();
  }
}

// True when even a crit from either side would do nothing and no Deadly Aura can wear the enemy
// down. With half strength 3, weapon 4 and modifier 2, the character reaches 14, which is hopeless
// against a defense of 14 or more.
bool Fight::is_stalemate() const {
  const int enemy = Enemy.current;
  // The character's side leaves out the base attack: a hopeless fight is declared a little
  // before the last blow that could still land.
  const int weapon = ItemTable::value(Player.current_weapon_ore, Player.current_weapon);
  const std::int64_t player_best =
      wide(half_strength(Player) + weapon) * Global.crit_modifier - EnemyTable::defense[enemy];
  const int enemy_best = EnemyTable::attack[enemy] * Global.crit_modifier - Player.defense;
  return player_best <= 0 && enemy_best <= 0 && Player.deadly_aura == 0;
}

Task Fight::stalemate() {
  enemy_stats_->hide();
  combat_options_->hide();
  room_stage_->fog().hide();
  // The stage has faded out before the sprite is reset and the message plays, and the descent
  // waits for the message to end.
  co_await fade_out(world_, *room_stage_);
  room_stage_->enemy_sprite().clips().play("RESET");
  alert_->text = "After exchanging many blows\nyou declare a stalemate.";
  co_await animate_label(world_, *alert_, GlobalState::DOWN);
  run_.descend();
}

// Takes the place of the plain return of the options when the character has the skill: it strikes
// without a hit draw, and hands the options back itself.
Task Fight::deadly_aura_strike() {
  co_await world_.clock.seconds(BEFORE_AURA);
  play_audio(services_.audio, "deadly_aura.ogg");
  scale_label(player_stats_->hit_label(), player_hit_label_position);
  show_damage(world_, room_stage_->enemy_sprite(), motion());
  const int aura = SkillTable::deadly_aura_damage[Player.deadly_aura];
  show_damage_number(aura);
  strike_enemy(aura);
  co_await world_.clock.seconds(AFTER_AURA);
  give_options_back();
  room_stage_->enemy_sprite().clips().play("idle");
  if (Player.regenerator >= 1 && Player.hp_current < Player.hp_max) {
    run_.heal(Player.regenerator);
  }
  // The options were already given back above, so a strike that kills has to hide them again
  // before the death animation.
  if (Enemy.hp_current <= 0) {
    combat_options_->hide();
    co_await enemy_dies();
  }
}

}  // namespace murk
