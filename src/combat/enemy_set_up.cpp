// The set-up of a fight: the enemy's panel and full HP, the options, and the enemy coming in.
#include <algorithm>
#include <string>

#include "core/records.h"
#include "core/ui_kit.h"
#include "combat/fight.h"
#include "platform/text/text_parts.h"
#include "platform/time/clip_player.h"

namespace murk {

namespace {
void write_percent(std::string& text, int chance) { write_text(text, {chance, "%"}); }
}  // namespace

Task Fight::set_up() {
  const int kind = Enemy.current;
  player_stats_->init();
  combat_options_->init();
  // The texts are written in place, reusing their capacity: a fight is set up at most levels.
  write_text(enemy_stats_->enemy_name().text, {EnemyTable::enemy_name[kind]});
  for (int k = 0; k < RoomStage::ENEMY_EFFECTS; ++k) room_stage_->enemy_effect(k).shown = k == kind;
  Enemy.hp_current = EnemyTable::hp_max[kind];
  enemy_stats_->size_hp_bar(EnemyTable::hp_max[kind]);
  write_text(enemy_stats_->attack().text, {EnemyTable::attack[kind]});
  write_text(enemy_stats_->defense().text, {EnemyTable::defense[kind]});
  write_text(enemy_stats_->damage().text, {std::max(0, EnemyTable::attack[kind] - Player.defense)});
  write_percent(enemy_stats_->hit().text, EnemyTable::hit_chance[kind]);
  write_percent(enemy_stats_->crit().text, EnemyTable::crit_chance[kind]);
  enemy_stats_->show();
  combat_options_->show();

  Image& sprite = room_stage_->enemy_sprite();
  EnemyTable::write_image(sprite.picture, kind);
  sprite.clips().play("show");
  co_await enemy_sprite_settled();
  if (!sprite.clips().looping()) sprite.clips().play("idle");
}

Task Fight::enemy_sprite_settled() {
  // A blow may start "attack" or "death" before "show" has ended; then the set-up follows
  // that animation instead, and comes to rest just before the flow that waits on its end.
  ClipPlayer& clips = room_stage_->enemy_sprite().clips();
  while (clips.playing() && !clips.looping()) co_await clips.changed;
}

}  // namespace murk
