// The rooms without an enemy: each shows its prop, waits, acts on the character, fades the
// stage out under a banner, and opens its screen or goes down a level.
#include <algorithm>
#include <string>

#include "core/drains.h"
#include "core/records.h"
#include "core/saturated.h"
#include "effects/transitions.h"
#include "flow/main_screen.h"
#include "platform/settings.h"
#include "platform/time/clip_player.h"

namespace murk {

namespace {
constexpr double LINGER = 2.0;
constexpr double AFTER_BITE = 1.0;
// The corrupted fountain and the mimic's bite stop at this, so neither can kill.
constexpr int LEAST_HP = 1;

// Lowers the skill that a corrupted rune drains; returns its name, or nothing.
std::string drain_a_skill() {
  const int skill = skill_to_drain(Player);
  // Checked before skill is used as an index into the levels and the names.
  if (skill == NO_SKILL) return "";
  Player.skill_level(skill) -= 1;
  return std::string(SkillTable::skill_name[skill]);
}

// The corrupted treasure room is left out: its prop appears without the chord, and the mimic shows
// itself only by its attack.
bool plays_corruption_chord(int room_kind) {
  return room_kind == RoomTable::FOUNTAIN_CORRUPTED || room_kind == RoomTable::SHRINE_CORRUPTED ||
         room_kind == RoomTable::RUNE_CORRUPTED;
}

// Lowers the attribute that a corrupted shrine drains, with no lower bound; returns its name.
std::string drain_an_attribute() {
  const int highest = attribute_to_drain(Player);
  Player.attribute(highest) -= 1;
  return std::string(PlayerRecord::attribute_name[highest]);
}
}  // namespace

// Not a coroutine itself: it hands the chosen flow's task to the caller. A kind without a case of
// its own, ANVIL among them, gets the anvil.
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

// The first part of every flow here. The prop's fade-in takes 1 s of the LINGER, so it has stood
// fully visible for a second before the flow touches the character.
Task Main::present_prop(int room_kind) {
  fade_in(world_, room_stage_->prop(room_kind));
  // A kind may have no sound. The flows that stop their sound at the end use the pointer
  // unchecked, so their kinds must have one.
  if (SoundPlayer* sound = room_stage_->prop_sound(room_kind)) sound->play();
  if (plays_corruption_chord(room_kind)) play_audio(services_.audio, "corruption_chord.ogg");
  co_await world_.clock.seconds(LINGER);
}

// Both fades run beside the banner, not before it: they last 1 s and the banner 3 s, so they are
// over when this returns and the next screen can open. The text is taken by value, so the flow
// owns it.
Task Main::leave_room(int room_kind, std::string text) {
  world_.start(fade_out(world_, room_stage_->prop(room_kind)));
  world_.start(fade_out(world_, *room_stage_));
  alert_->text = std::move(text);
  co_await tell_outcome();
}

Task Main::tell_outcome() {
  co_await animate_label(GlobalState::UP);
  // Above the lowest game speed the outcome also stays on as a line of text after the banner; at
  // the lowest, the banner is all there is.
  if (services_.host.settings().game_speed() <= Settings::GAME_SPEEDS[0]) co_return;
  std::string& line = last_outcome_->text;
  line = alert_->text;
  // The banner's line breaks become spaces, since this label is a single line high.
  std::replace(line.begin(), line.end(), '\n', ' ');
  last_outcome_->show();
}

Task Main::fountain() {
  co_await present_prop(RoomTable::FOUNTAIN);
  // Decided before heal() changes the HP, because both the message and the amount hang on it.
  const bool hp_below = Player.hp_current < Player.hp_max;
  const std::string hp_message = hp_below ? "HP Restored!\n" : "HP Overcharged!\n";
  // At 30 of 100 HP this heals 70. At 100 or more it adds the vitality on top, so the HP goes
  // above the maximum.
  heal(hp_below ? saturated(wide(Player.hp_max) - Player.hp_current) : Player.vitality);
  const bool stamina_below = Player.stamina_current < Player.stamina_max;
  const std::string stamina_message = stamina_below ? "Stamina Restored!" : "Stamina Overcharged!";
  replenish_stamina(stamina_below ? saturated(wide(Player.stamina_max) - Player.stamina_current)
                                  : Player.endurance);
  co_await leave_room(RoomTable::FOUNTAIN,
                      "You drink from the Fountain.\n" + hp_message + stamina_message);
  room_stage_->prop_sound(RoomTable::FOUNTAIN)->stop();
  descend();
}

Task Main::corrupted_fountain() {
  co_await present_prop(RoomTable::FOUNTAIN_CORRUPTED);
  const int drain = Player.hp_max / 2;
  // The drain is half of the maximum, not of what is left: with a maximum of 100, 80 HP become 30,
  // and 30 HP would become -20 and are held at 1.
  Player.hp_current = std::max(LEAST_HP, saturated(wide(Player.hp_current) - drain));
  Player.stamina_current = 0;
  player_stats_->init();
  co_await leave_room(RoomTable::FOUNTAIN_CORRUPTED,
                      "The Fountain has\nbeen Corrupted.\nYour HP and stamina\nhave been drained.");
  descend();
}

Task Main::shrine() {
  co_await present_prop(RoomTable::SHRINE);
  Global.level_up_points += 1;
  play_audio(services_.audio, "level_up.ogg");
  co_await leave_room(RoomTable::SHRINE, "You touch the Shrine\nand are filled with power...");
  // No descent here: the level-up screen's Continue goes on, by way of the skills if there are
  // skill points to spend.
  open_level_up();
  room_stage_->prop_sound(RoomTable::SHRINE)->stop();
}

Task Main::corrupted_shrine() {
  co_await present_prop(RoomTable::SHRINE_CORRUPTED);
  const std::string drained = drain_an_attribute();
  player_stats_->init();
  co_await leave_room(RoomTable::SHRINE_CORRUPTED,
                      "The Shrine has\nbeen Corrupted.\nYour " + drained + "\nhas been drained.");
  descend();
}

Task Main::treasure() {
  co_await present_prop(RoomTable::TREASURE);
  co_await leave_room(RoomTable::TREASURE, "You come across\na treasure chest...");
  // The flow ends with the loot screen open; its callback, continue_after_treasure_room, does the
  // descent.
  fade_in(world_, *loot_selection_);
  loot_selection_->init();
  room_stage_->prop_sound(RoomTable::TREASURE)->stop();
}

Task Main::mimic() {
  co_await present_prop(RoomTable::TREASURE_CORRUPTED);
  ClipPlayer& clips = room_stage_->prop(RoomTable::TREASURE_CORRUPTED).clips();
  clips.play("attack");
  // The bite waits for the clip's end, so that sound, blood and the loss of HP come with the blow
  // and not before it.
  co_await clips.ended("attack");
  play_audio(services_.audio, "critical_hit.ogg");
  room_stage_->blood().set_emitting(true);
  const int hp_before = Player.hp_current;
  Player.hp_current =
      std::max(LEAST_HP, saturated(wide(Player.hp_current) - RoomTable::mimic_bite));
  // The tally gets the HP from before and after the floor of LEAST_HP was applied, not the size of
  // the bite.
  tally_.damage_taken = add_hp_lost(tally_.damage_taken, hp_before, Player.hp_current);
  init_player_stats();
  co_await world_.clock.seconds(AFTER_BITE);

  // The mimic is not faded out with the stage: it scurries off through its own "RESET".
  world_.start(fade_out(world_, *room_stage_));
  alert_->text = "A mimic attacks!\nAnd then scurries off\ninto the darkness...";
  co_await tell_outcome();
  clips.play("RESET");
  descend();
}

Task Main::rune() {
  co_await present_prop(RoomTable::RUNE);
  Global.skill_points += 1;
  play_audio(services_.audio, "level_up.ogg");
  co_await leave_room(RoomTable::RUNE, "You touch the Rune\nand skill flows through you...");
  // Goes straight to the skills, without the level-up screen; their Continue descends.
  open_skills();
  room_stage_->prop_sound(RoomTable::RUNE)->stop();
}

Task Main::corrupted_rune() {
  co_await present_prop(RoomTable::RUNE_CORRUPTED);
  // No stats refresh: the panel keeps its figures until the descent redraws it.
  const std::string drained = drain_a_skill();
  co_await leave_room(RoomTable::RUNE_CORRUPTED,
                      "The Rune has\nbeen Corrupted.\n" + drained + "\nhas been drained.");
  descend();
}

Task Main::anvil() {
  co_await present_prop(RoomTable::ANVIL);
  co_await leave_room(RoomTable::ANVIL, "You come across\na magic anvil...");
  // As with the treasure, the way down is the screen's own callback, continue_after_anvil.
  fade_in(world_, *upgrade_);
  upgrade_->init();
  room_stage_->prop_sound(RoomTable::ANVIL)->stop();
}

}  // namespace murk
