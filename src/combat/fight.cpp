/*
 * Ties a fight to the elements of the main screen and passes two label effects on to the free
 * functions that play them, adding the fight's world. The turns of both sides flash their labels
 * through here, from the resting positions stored at construction.
 */
#include "combat/fight.h"

#include <utility>

#include "effects/combat_feedback.h"
#include "platform/screen_host.h"

namespace murk {

// The positions are read once, so a label caught in mid-flash would give every later flash a
// displaced rest. `scene` holds references, so the pointers lead to the elements themselves and
// not to this parameter.
Fight::Fight(Services& services, World& world, Scene scene, Run run)
    : player_hit_label_position(scene.player_stats.hit_label().position),
      player_crit_label_position(scene.player_stats.crit_label().position),
      enemy_hit_label_position(scene.enemy_stats.hit_label().position),
      enemy_crit_label_position(scene.enemy_stats.crit_label().position),
      services_(services),
      world_(world),
      run_(std::move(run)),
      room_stage_(&scene.stage),
      player_stats_(&scene.player_stats),
      enemy_stats_(&scene.enemy_stats),
      combat_options_(&scene.options),
      victory_(&scene.victory),
      death_(&scene.death),
      screen_shake_(&scene.screen_shake),
      alert_(&scene.alert) {}

Motion Fight::motion() const { return services_.host.settings().motion(); }

void Fight::scale_label(Label& label, Vec2 rest) {
  // The qualifier is needed: the member of the same name hides the free function.
  murk::scale_label(world_, label, rest, motion());
}

void Fight::show_damage_number(int damage) {
  murk::show_damage_number(world_, room_stage_->damage_number(), damage);
}

}  // namespace murk
