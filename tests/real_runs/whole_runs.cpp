#include "whole_runs.h"

#include <algorithm>
#include <sstream>

#include "core/tables.h"
#include "flow/main_screen.h"
#include "platform/scene/sound_player.h"
#include "screens/room_stage.h"

namespace murk {

namespace {

struct Play {
  Autoplay::Policy policy;
  const char* policy_name;
  std::uint64_t seed;
  int runs;
};

// Seeds whose runs go everywhere in few steps: the sensible player dies on the last level,
// starts over, wins, and dies in the third region, entering every kind of room on the way;
// the hasty one dies on the first levels; the random presser opens the menu, changes the
// settings (the effects volume, mute and the game speed among them) and starts over.
constexpr Play PLAYS[] = {
    {Autoplay::Policy::PLAYER, "player", 16, 3},
    {Autoplay::Policy::HASTY, "hasty", 100, 1},
    {Autoplay::Policy::RANDOM, "random", 48, 2},
};

// The music of a room starts at a drawn moment of its first minute; one that starts within
// its first second again and again does not start from its draw.
constexpr std::size_t FEWEST_MUSIC_STARTS = 5;
constexpr double EARLY_MUSIC_SECONDS = 1.0;

constexpr const char* ROOM_NAMES[RoomTable::COUNT] = {
    "fountain", "treasure", "enemy", "shrine", "rune", "anvil",
    "corrupted fountain", "corrupted treasure", "corrupted shrine", "corrupted rune"};

}  // namespace

bool WholeRuns::next_play() {
  if (play_ == std::size(PLAYS)) return false;
  const Play& play = PLAYS[play_++];
  playing_.emplace(game_, play.seed, play.policy);
  playing_->start(play.runs);
  return true;
}

void WholeRuns::note_music() {
  const SoundPlayer& music = game_.main().room_stage().music();
  const bool playing = music.playing();
  if (playing && !music_playing_) music_starts_.push_back(music.position());
  music_playing_ = playing;
}

std::size_t WholeRuns::early_music_starts() const {
  const auto early = [](double at) { return at < EARLY_MUSIC_SECONDS; };
  return static_cast<std::size_t>(std::count_if(music_starts_.begin(), music_starts_.end(), early));
}

bool WholeRuns::step() {
  if (!error_.empty()) return false;
  if (!playing_ && !next_play()) return false;
  const bool going_on = playing_->play_step();
  note_music();
  if (going_on) return true;
  const Play& play = PLAYS[play_ - 1];
  if (!playing_->error().empty()) {
    error_ = playing_->error();
    return false;
  }
  const AutoplayTally& tally = playing_->tally();
  wins_ += tally.wins;
  // Every death but one that ends the play was followed by its start over, and the run
  // checks saw that start a new run.
  int deaths = 0;
  for (int level = 1; level <= GlobalState::LAST_LEVEL; ++level) {
    deaths += tally.deaths_by_level[level];
  }
  if (game_.main().root().at("Death").visible()) --deaths;
  deaths_started_over_ += deaths;
  std::ostringstream line;
  line << play.policy_name << " seed " << play.seed << ": ";
  playing_->report(line);
  report_ += line.str();
  playing_.reset();
  if (next_play()) return true;
  report_ += "the region music started " + std::to_string(music_starts_.size()) + " times, " +
             std::to_string(early_music_starts()) + " of them within its first second\n";
  return false;
}

std::string WholeRuns::failure() const {
  if (!error_.empty()) return error_;
  if (playing_ || play_ < std::size(PLAYS)) return "the plays were not over";
  std::string missing;
  if (wins_ == 0) missing += " a won run;";
  if (deaths_started_over_ == 0) missing += " a death with its start over;";
  for (int region = 1; region <= 5; ++region) {
    if (!game_.regions_reached()[region]) missing += " region " + std::to_string(region) + ";";
  }
  for (int kind = 0; kind < RoomTable::COUNT; ++kind) {
    if (!game_.rooms_entered()[kind]) missing += std::string(" a ") + ROOM_NAMES[kind] + " room;";
  }
  const std::size_t early = early_music_starts();
  // A draw falls in the first second once in sixty; here more than once in five is a fault.
  if (music_starts_.size() < FEWEST_MUSIC_STARTS || 5 * early > music_starts_.size()) {
    missing += " music started from its draw (" + std::to_string(early) + " of " +
               std::to_string(music_starts_.size()) + " starts within its first second);";
  }
  if (missing.empty()) return {};
  missing.pop_back();
  return "the runs went without" + missing;
}

}  // namespace murk
