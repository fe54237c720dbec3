// The ends of a fight: the victory with its award of experience and levels, and the death
// with the camera shake.
#include <memory>
#include <string>

#include "core/records.h"
#include "core/saturated.h"
#include "core/ui_kit.h"
#include "effects/transitions.h"
#include "combat/fight.h"
#include "platform/text/text_parts.h"
#include "platform/time/animator.h"

namespace murk {

namespace {
constexpr double DEATH_SHAKE_SECONDS = 1.0;
constexpr double DEATH_SHAKE_FREQUENCY = 20;
constexpr double DEATH_SHAKE_AMPLITUDE = 10;
constexpr double XP_SECONDS = 1.25;
// The progress sound hums far below its own pitch while the bar fills.
constexpr double PROGRESS_PITCH_FROM = 0.04;
constexpr double PROGRESS_PITCH_TO = 0.05;
constexpr const char* PROGRESS_SOUND = "assets/audio/level_up_progress.ogg";

void update_xp_label(int updated_xp, ProgressBar& bar) {
  bar.show_figures(updated_xp, Player.xp_to_next_level);
}

void update_audio_pitch(double pitch, Voice& sound) { sound.set_pitch(pitch); }
}  // namespace

// Runs once the enemy's death animation has ended. The fade of the panel is not waited for, so the
// text is written and the experience starts to count while it comes in.
void Fight::victory() {
  player_stats_->show_chances(Player.hit_chance, Player.crit_chance);
  enemy_stats_->hide();
  combat_options_->hide();
  room_stage_->hide();
  fade_in(world_, *victory_);
  const int enemy = Enemy.current;
  write_text(victory_->loot_xp().text,
             {EnemyTable::enemy_name[enemy], " defeated: ", EnemyTable::xp[enemy], " XP gained!"});
  run_.tally.enemies_slain += 1;
  // The level divided by the region's length, in whole numbers, picks the boss entry. Another
  // enemy met on a boss level does not count as a boss.
  if (EnemyTable::is_boss_level(Global.current_level) &&
      enemy == EnemyTable::region_boss[Global.current_level / GlobalState::LEVELS_PER_REGION]) {
    run_.tally.bosses_beaten += 1;
  }
  gain_xp(EnemyTable::xp[enemy]);
  // This has to come last: the text, the boss check and the experience above all read the enemy
  // that was just beaten.
  Enemy.current = EnemyTable::GIANT_RAT;
}

void Fight::death() { world_.start(death_flow()); }

Task Fight::death_flow() {
  room_stage_->music().stop();
  room_stage_->enemy_sprite().hide();
  enemy_stats_->hide();
  combat_options_->hide();
  screen_shake_->shake(DEATH_SHAKE_SECONDS, DEATH_SHAKE_FREQUENCY, DEATH_SHAKE_AMPLITUDE);
  // Waits exactly as long as the shake lasts, so the stage is hidden and the panel comes in only
  // when the shaking is over.
  co_await world_.clock.seconds(DEATH_SHAKE_SECONDS);
  combat_options_->hide();
  room_stage_->hide();
  fade_in(world_, *death_);
  death_->show_run_summary(run_.tally);
  write_text(death_->message().text,
             {"Killed by ", EnemyTable::enemy_name[Enemy.current], "...\n...on level ",
              GlobalState::roman_numeral[Global.current_level], "."});
}

void Fight::gain_xp(int xp_gained) { world_.start(gain_xp_flow(xp_gained)); }

// Awards at most what fills the current level, then starts itself again with the rest. With 80 of
// 100 XP and 50 gained, 20 fill the level and 30 are left over for the next flow. A gain of
// exactly 20 leaves nothing over but still raises the level.
Task Fight::gain_xp_flow(int xp_gained) {
  const int starting_xp = Player.xp;
  const int needed = saturated(wide(Player.xp_to_next_level) - Player.xp);
  int leftover = 0;
  if (xp_gained > needed) {
    leftover = xp_gained - needed;
    // The stored XP takes its new value before the animation, so the bar and its figures only
    // catch up with it.
    Player.xp += needed;
  } else {
    Player.xp += xp_gained;
  }

  // The flow owns this voice because it has to change the pitch while the sound plays and stop it
  // at the end. The animation holds a reference to it, so the voice may be released only after the
  // wait below.
  std::unique_ptr<Voice> progress = services_.audio.open_voice();
  progress->load(PROGRESS_SOUND);
  services_.audio.note_effect(PROGRESS_SOUND);
  progress->set_pitch(PROGRESS_PITCH_FROM);
  progress->play(0.0);
  ProgressBar& bar = player_stats_->xp_bar();
  Voice& sound = *progress;
  // The bar fills while the sound rises.
  co_await world_.animator.start(Step::parallel(
      Step::to(bar, Property::VALUE, Player.xp, XP_SECONDS, Ease::QUADRATIC),
      Step::track([&bar](double xp) { update_xp_label(static_cast<int>(xp), bar); }, starting_xp,
                  Player.xp, XP_SECONDS, Ease::QUADRATIC),
      Step::track([&sound](double pitch) { update_audio_pitch(pitch, sound); },
                  PROGRESS_PITCH_FROM, PROGRESS_PITCH_TO, XP_SECONDS, Ease::QUADRATIC)));
  progress->stop();
  progress.reset();

  // Equality is enough, since the split above never lets the XP pass the threshold.
  if (Player.xp == Player.xp_to_next_level) {
    play_audio(services_.audio, "level_up.ogg");
    player_stats_->level_effect().set_emitting(true);
    Player.level += 1;
    Global.level_up_points += 1;
    Global.skill_points += 1;
    bar.value = 0;
    Player.xp = 0;
  }
  // The refresh comes before the leftover is awarded, so the next flow reads the level's threshold
  // as it stands after it.
  run_.refresh();
  // A leftover means that the level was just filled, so the next award starts from an empty bar.
  if (leftover > 0) {
    bar.value = 0;
    Player.xp = 0;
    gain_xp(leftover);
  }
}

}  // namespace murk
