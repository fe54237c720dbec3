// The rooms without an enemy: each shows its prop, waits, acts on the character, fades the
// stage out under a banner, and opens its screen or goes down a level.
#include <algorithm>
#include <string>

#include "core/records.h"
#include "flow/main_screen.h"
#include "flow/transitions.h"
#include "platform/clip_player.h"

namespace murk {

namespace {
constexpr double LINGER = 2.0;
constexpr int MIMIC_BITE = 20;
constexpr double AFTER_BITE = 1.0;
constexpr int LEAST_HP = 1;

constexpr const char* ATTRIBUTE_NAMES[] = {"Strength", "Dexterity", "Vitality", "Endurance"};

// The order in which a corrupted rune looks for a skill to drain: the passive skills from the
// last of their chain back to the first, then the active skills likewise.
constexpr int DRAIN_ORDER[] = {SkillTable::REGENERATOR,     SkillTable::DEADLY_AURA,
                               SkillTable::IRON_SKIN,       SkillTable::CRITICAL_EYE,
                               SkillTable::FOCUS,           SkillTable::WHIRLWIND,
                               SkillTable::CRITICAL_STRIKE, SkillTable::DOUBLE_STRIKE,
                               SkillTable::BASH,            SkillTable::QUICK_STRIKE};

// Lowers the first skill of the drain order that is learned; returns its name, or nothing.
std::string drain_a_skill() {
  for (int skill : DRAIN_ORDER) {
    int& level = Player.skill_level(skill);
    if (level <= 0) continue;
    level -= 1;
    return std::string(SkillTable::skill_name[skill]);
  }
  return "";
}

// Lowers the highest attribute, the first in order on a tie, with no lower bound.
std::string drain_an_attribute() {
  int highest = PlayerRecord::STRENGTH;
  for (int kind = PlayerRecord::DEXTERITY; kind <= PlayerRecord::ENDURANCE; ++kind) {
    if (Player.attribute(kind) > Player.attribute(highest)) highest = kind;
  }
  Player.attribute(highest) -= 1;
  return ATTRIBUTE_NAMES[highest];
}
}  // namespace

Task Main::encounter(int room_kind) {
  switch (room_kind) {
    case RoomTable::FOUNTAIN: return fountain();
    case RoomTable::FOUNTAIN_CORRUPTED: return corrupted_fountain();
    case RoomTable::SHRINE: return shrine();
    case RoomTable::SHRINE_CORRUPTED: return corrupted_shrine();
    case RoomTable::TREASURE: return treasure();
    case RoomTable::TREASURE_CORRUPTED: return mimic();
    case RoomTable::RUNE: return rune();
    case RoomTable::RUNE_CORRUPTED: return corrupted_rune();
    default: return anvil();
  }
}

void Main::fade_out_prop_and_stage(Element& prop) {
  world_.start(fade_out(world_, prop));
  world_.start(fade_out(world_, *room_stage_));
}

Task Main::banner(std::string text) {
  alert_->text = std::move(text);
  co_await animate_label(GlobalState::UP);
}

Task Main::fountain() {
  Image& prop = room_stage_->prop(RoomTable::FOUNTAIN);
  SoundPlayer& water = room_stage_->prop_sound(RoomTable::FOUNTAIN);
  fade_in(world_, prop);
  water.play();
  co_await world_.clock.seconds(LINGER);

  const bool hp_below = Player.hp_current < Player.hp_max;
  const std::string hp_message = hp_below ? "HP Restored!\n" : "HP Overcharged!\n";
  heal(hp_below ? Player.hp_max - Player.hp_current : Player.vitality);
  const bool stamina_below = Player.stamina_current < Player.stamina_max;
  const std::string stamina_message = stamina_below ? "Stamina Restored!" : "Stamina Overcharged!";
  replenish_stamina(stamina_below ? Player.stamina_max - Player.stamina_current : Player.endurance);

  fade_out_prop_and_stage(prop);
  co_await banner("You drink from the Fountain.\n" + hp_message + stamina_message);
  water.stop();
  descend();
}

Task Main::corrupted_fountain() {
  Image& prop = room_stage_->prop(RoomTable::FOUNTAIN_CORRUPTED);
  fade_in(world_, prop);
  play_audio(services_.audio, "corruption_chord.ogg");
  co_await world_.clock.seconds(LINGER);

  const int drain = Player.hp_max / 2;
  Player.hp_current = std::max(LEAST_HP, Player.hp_current - drain);
  Player.stamina_current = 0;
  player_stats_->init();

  fade_out_prop_and_stage(prop);
  co_await banner(
      "The Fountain has\nbeen Corrupted.\nYour HP and stamina\nhave been drained.");
  descend();
}

Task Main::shrine() {
  Image& prop = room_stage_->prop(RoomTable::SHRINE);
  SoundPlayer& shimmering = room_stage_->prop_sound(RoomTable::SHRINE);
  fade_in(world_, prop);
  shimmering.play();
  co_await world_.clock.seconds(LINGER);

  Global.level_up_points += 1;
  play_audio(services_.audio, "level_up.ogg");

  fade_out_prop_and_stage(prop);
  co_await banner("You touch the Shrine\nand are filled with power...");
  open_level_up();
  shimmering.stop();
}

Task Main::corrupted_shrine() {
  Image& prop = room_stage_->prop(RoomTable::SHRINE_CORRUPTED);
  fade_in(world_, prop);
  play_audio(services_.audio, "corruption_chord.ogg");
  co_await world_.clock.seconds(LINGER);

  const std::string drained = drain_an_attribute();
  player_stats_->init();

  fade_out_prop_and_stage(prop);
  co_await banner("The Shrine has\nbeen Corrupted.\nYour " + drained + "\nhas been drained.");
  descend();
}

Task Main::treasure() {
  Image& prop = room_stage_->prop(RoomTable::TREASURE);
  SoundPlayer& shimmering = room_stage_->prop_sound(RoomTable::TREASURE);
  shimmering.play();
  fade_in(world_, prop);
  co_await world_.clock.seconds(LINGER);

  fade_out_prop_and_stage(prop);
  co_await banner("You come across\na treasure chest...");
  fade_in(world_, *loot_selection_);
  loot_selection_->init();
  shimmering.stop();
}

Task Main::mimic() {
  Image& prop = room_stage_->prop(RoomTable::TREASURE_CORRUPTED);
  fade_in(world_, prop);
  co_await world_.clock.seconds(LINGER);

  ClipPlayer& clips = prop.clips();
  clips.play("attack");
  co_await clips.ended("attack");
  play_audio(services_.audio, "critical_hit.ogg");
  room_stage_->blood().set_emitting(true);
  Player.hp_current = std::max(LEAST_HP, Player.hp_current - MIMIC_BITE);
  init_player_stats();
  co_await world_.clock.seconds(AFTER_BITE);

  world_.start(fade_out(world_, *room_stage_));
  co_await banner("A mimic attacks!\nAnd then scurries off\ninto the darkness...");
  clips.play("RESET");
  descend();
}

Task Main::rune() {
  Image& prop = room_stage_->prop(RoomTable::RUNE);
  SoundPlayer& shimmering = room_stage_->prop_sound(RoomTable::RUNE);
  shimmering.play();
  fade_in(world_, prop);
  co_await world_.clock.seconds(LINGER);

  Global.skill_points += 1;
  play_audio(services_.audio, "level_up.ogg");

  fade_out_prop_and_stage(prop);
  co_await banner("You touch the Rune\nand skill flows through you...");
  open_skills();
  shimmering.stop();
}

Task Main::corrupted_rune() {
  Image& prop = room_stage_->prop(RoomTable::RUNE_CORRUPTED);
  fade_in(world_, prop);
  play_audio(services_.audio, "corruption_chord.ogg");
  co_await world_.clock.seconds(LINGER);

  // No stats refresh: the panel keeps its figures until the descent redraws it.
  const std::string drained = drain_a_skill();

  fade_out_prop_and_stage(prop);
  co_await banner("The Rune has\nbeen Corrupted.\n" + drained + "\nhas been drained.");
  descend();
}

Task Main::anvil() {
  Image& prop = room_stage_->prop(RoomTable::ANVIL);
  SoundPlayer& shimmering = room_stage_->prop_sound(RoomTable::ANVIL);
  shimmering.play();
  fade_in(world_, prop);
  co_await world_.clock.seconds(LINGER);

  fade_out_prop_and_stage(prop);
  co_await banner("You come across\na magic anvil...");
  fade_in(world_, *upgrade_);
  upgrade_->init();
  shimmering.stop();
}

}  // namespace murk
