/*
 * Drives the main screen from its world clock, before each frame. After START it stages the fight
 * once, then strikes every BLOW_INTERVAL seconds and overwrites visibility, position, scale and
 * opacity on each call. These depend only on the time since the last blow, so the motion is the
 * same at any frame rate.
 */
#include "busy_fight.h"

#include "core/tables.h"
#include "flow/main_screen.h"
#include "platform/scene/label.h"
#include "platform/scene/particles.h"

namespace murk {

namespace {

constexpr double START = 3.5;  // the start-up's banner has gone and the offers are up
constexpr double BLOW_INTERVAL = 0.6;

constexpr const char* SHOWN[] = {"RoomStage",        "RoomStage/EnemySprite",
                                 "EnemyStats",       "CombatOptions",
                                 "RoomStage/Damage", "RoomStage/PlayerDamage"};
constexpr const char* BURSTS[] = {"RoomStage/Blood", "RoomStage/EnemyEffect0", "RoomStage/HitEffect",
                                  "PlayerStats/HpBar/HealEffect",
                                  "PlayerStats/StaminaBar/HealEffect", "PlayerStats/LevelEffect"};
constexpr const char* FLASH_LABELS[] = {"PlayerStats/HitLabel", "PlayerStats/CritLabel",
                                        "EnemyStats/HitLabel", "EnemyStats/CritLabel"};
constexpr const char* SWELLING[] = {"RoomStage/CritIndicator", "RoomStage/StunIndicator"};

// The cast is unchecked: the path must name a Label.
Label& label(Main& main, const char* path) { return static_cast<Label&>(main.root().at(path)); }

}  // namespace

void BusyFight::operator()(ScreenHost& host) {
  // Also unchecked, so the host must be showing a Main.
  auto& main = static_cast<Main&>(host.screen());
  const double now = main.world().clock.now();
  if (now < START) return;
  if (!staged_) {
    set_up(main);
    staged_ = true;
    // Dates the last blow one interval back so that the first strike is due at once.
    last_blow_ = now - BLOW_INTERVAL;
  }
  if (now - last_blow_ >= BLOW_INTERVAL) {
    last_blow_ = now;
    strike(main);
  }
  animate(main, now - last_blow_);
  // Waits until the Alert is hidden, so a banner still on show is not started over.
  if (!main.root().at("Alert").shown) fall_banner(main);
}

void BusyFight::fall_banner(Main& main) {
  label(main, "Alert").text = "Descending to\nLevel II";
  main.world().start(main.animate_label(GlobalState::DOWN));
}

void BusyFight::set_up(Main& main) {
  // As an offer's press would: the offers go, and the fight is set up as the game sets it up.
  main.root().at("RoomChoice").hide();
  main.show_room(RoomTable::ENEMY);
  label(main, "RoomStage/Damage").text = "12";
  label(main, "RoomStage/PlayerDamage").text = "-3";
}

void BusyFight::strike(Main& main) {
  // Each of these paths must name a ParticleEmitter, as the cast is unchecked.
  for (const char* path : BURSTS) {
    static_cast<ParticleEmitter&>(main.root().at(path)).set_emitting(true);
  }
}

void BusyFight::animate(Main& main, double since_blow) {
  // Shown every frame: the fight's own flows hide what they showed once they are done.
  for (const char* path : SHOWN) main.root().at(path).show();
  for (const char* path : SWELLING) main.root().at(path).show();
  for (const char* path : FLASH_LABELS) main.root().at(path).show();
  // Runs from 0 at a blow to almost 1 before the next. At 0.3 seconds it is 0.5: the indicators
  // are at scale 1.25, the damage numbers at heights 88 and 390, and the flash labels at half
  // opacity.
  const double part = since_blow / BLOW_INTERVAL;
  for (const char* path : SWELLING)
    main.root().at(path).scale = {1.0 + 0.5 * part, 1.0 + 0.5 * part};
  main.root().at("RoomStage/Damage").position.y = 128 - 80 * part;
  main.root().at("RoomStage/PlayerDamage").position.y = 420 - 60 * part;
  for (const char* path : FLASH_LABELS) main.root().at(path).set_opacity(1.0 - part);
}

}  // namespace murk
