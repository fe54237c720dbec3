/*
 * Plays whole runs of the game through a bot, one press or one frame at a time, and tallies how
 * they end. `start` resets the game, bot, checks and tally. `play_step` then has the bot act in
 * `step`, runs the rule checks on the record left in `done_`, and stops at the first broken rule
 * or once enough runs have ended. A rebuild of the screen leads through `count_run_ends` to
 * `take_build`, which drops the button paths and death panel of the old build. A short history of
 * steps is kept for `fail` to print.
 */
#include "bots/autoplay.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <sstream>

#include "bots/hasty_bot.h"
#include "bots/player_bot.h"
#include "bots/random_bot.h"
#include "bots/time_jumps.h"
#include "core/records.h"
#include "flow/main_screen.h"
#include "platform/text/number_text.h"

namespace murk {

namespace {

// A run that takes longer than this has lost its way; no run of the game comes near it.
constexpr double LONGEST_RUN_SECONDS = 36000.0;
constexpr std::size_t STEPS_REMEMBERED = 400;
// The bots' generator is seeded apart from the game's, from the same number.
constexpr std::uint64_t BOT_SEED_MIX = 0x9e3779b97f4a7c15ULL;

// Adds the path by which the driver names an element to `path`: its ancestors' names below
// the main screen, layout containers left out.
void append_path(const Element& element, std::string& path) {
  // The root has no parent and adds nothing, so a button Continue inside Death below it gives
  // "Death/Continue". The recursion comes before the `pass_through` test, so a layout container
  // drops its own name but keeps its ancestors'.
  if (!element.parent()) return;
  append_path(*element.parent(), path);
  if (element.pass_through) return;
  if (!path.empty()) path += '/';
  path += element.name();
}

template <class Numbers>
void json_list(std::ostream& out, const char* key, const Numbers& numbers) {
  // The comma comes first, so a list must follow an earlier member of the object.
  out << ",\"" << key << "\":[";
  for (std::size_t i = 0; i < numbers.size(); ++i) out << (i ? "," : "") << numbers[i];
  out << ']';
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, because sorting reorders it. An even count averages the middle two: 3, 5, 8, 10
// gives 6.5. No values give 0.
double median(std::vector<int> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2.0;
}

}  // namespace

namespace {
struct PolicyName {
  Autoplay::Policy policy;
  std::string_view name;
};
constexpr PolicyName POLICY_NAMES[] = {{Autoplay::Policy::RANDOM, "random"},
                                       {Autoplay::Policy::PLAYER, "player"},
                                       {Autoplay::Policy::HASTY, "hasty"}};

// `PlayerBot` takes no seed, so the seed matters to the other two policies only.
std::unique_ptr<Bot> make_bot(Autoplay::Policy policy, PlayedGame& game, std::uint64_t seed) {
  switch (policy) {
    case Autoplay::Policy::RANDOM: return std::make_unique<RandomBot>(seed);
    case Autoplay::Policy::PLAYER: return std::make_unique<PlayerBot>(game);
    case Autoplay::Policy::HASTY: return std::make_unique<HastyBot>(game, seed);
  }
  return nullptr;
}
}  // namespace

std::optional<Autoplay::Policy> Autoplay::policy_named(std::string_view name) {
  for (const PolicyName& known : POLICY_NAMES) {
    if (known.name == name) return known.policy;
  }
  return std::nullopt;
}

Autoplay::Autoplay(PlayedGame& game, std::uint64_t seed, Policy policy)
    : game_(game), seed_(seed), policy_(policy), reachable_(game) {}

Autoplay::~Autoplay() = default;

// Must run after every rebuild, and after `bot_` is made. Button addresses of the old build mean
// nothing in the new one, where a new button could sit at an old address and be given its path.
void Autoplay::take_build() {
  paths_.clear();
  death_panel_ = &game_.main().root().at("Death");
  bot_->new_run(game_.main());
  run_began_ = game_.time();
}

bool Autoplay::play(int runs) {
  start(runs);
  while (play_step()) {
  }
  return error_.empty();
}

void Autoplay::start(int runs) {
  runs_ = runs;
  // The restart comes before the checks and `take_build`, which work on the new main screen.
  // `last_steps_` is emptied along with `pressed_paths_`, since its views point into those
  // strings.
  game_.restart(seed_);
  bot_ = make_bot(policy_, game_, seed_ ^ BOT_SEED_MIX);
  tally_ = {};
  run_over_ = false;
  turns_before_win_ = 0;
  last_steps_.clear();
  newest_ = 0;
  pressed_paths_.clear();
  error_.clear();
  checks_.emplace(game_);
  take_build();
  started_ = std::chrono::steady_clock::now();
  last_run_ended_ = started_;
}

bool Autoplay::play_step() {
  // Once the play is over or has failed, further calls change nothing.
  if (tally_.runs >= runs_ || !error_.empty()) return false;
  if (auto broken = step(done_)) return fail(*broken);
  if (auto broken = checks_->after(done_, reachable_)) return fail(*broken);
  if (game_.time() - run_began_ > LONGEST_RUN_SECONDS) {
    return fail("the run has gone on for " + number_text(LONGEST_RUN_SECONDS) +
                " s of game time without an end");
  }
  if (tally_.runs < runs_) return true;
  // Filled in only when the last run ends, so a play that fails leaves both at 0.
  tally_.turns = Global.total_turns - 1;
  tally_.wall_seconds = seconds_since(started_);
  return false;
}

std::optional<std::string> Autoplay::step(PlayStep& done) {
  const std::uint64_t builds = game_.host().builds();
  // Level and HP are read before the step, because a rebuild may already have put a new run's
  // values in the records when the end is counted.
  const int level_before = Global.current_level;
  const bool dead_before = Player.hp_current <= 0;
  const double before = game_.time();
  const std::optional<double> due = jump_length(game_);
  PlayedGame::Outcome outcome;
  Button* choice = bot_->choose(reachable_, due);
  reachable_.step_taken();
  done.pressed = choice;
  // The path is taken before the press, which can rebuild the screen and destroy the button.
  done.pressed_path = choice ? path_of(*choice) : std::string_view();
  if (choice) {
    // Remembered before it is carried out, so that a step that fails is the last one in the
    // report.
    remember(before, 0, 0.0, done.pressed_path);
    ++tally_.presses;
    outcome = game_.press_button(*choice);
  } else {
    const double dt = bot_->frame_length(due);
    remember(before, 1, dt, {});
    ++tally_.frames;
    outcome = game_.run_frame(dt);
    tally_.game_seconds += dt;
  }
  if (outcome == PlayedGame::Outcome::FAILED) return game_.error();
  if (outcome == PlayedGame::Outcome::QUIT) return std::string("the game quit");
  done.rebuilt = game_.host().builds() != builds;
  // This view lasts until the next `take_started`, which is long enough for the checks that follow
  // this step.
  done.sounds = game_.take_started();
  done.now = game_.time();
  count_run_ends(done, level_before, dead_before);
  return std::nullopt;
}

// Counts each run once: `run_over_` stays set from a win or death until the rebuild that begins
// the next run, so the start over after a death screen adds nothing.
void Autoplay::count_run_ends(const PlayStep& step, int level_before, bool dead_before) {
  if (step.rebuilt) {
    if (!run_over_) {
      // A start over while the character was dying is the death's end of the run.
      if (dead_before) {
        ++tally_.deaths_by_level[level_before];
      } else {
        ++tally_.start_overs;
      }
      end_run();
    }
    run_over_ = false;
    take_build();
    return;
  }
  if (run_over_) return;
  if (checks_->won()) {
    ++tally_.wins;
    // Added before `end_run` moves `last_run_ended_` to now.
    tally_.won_wall_seconds += seconds_since(last_run_ended_);
    tally_.won_turns.push_back(Global.total_turns - turns_before_win_);
    // One less than the current total, so the next count includes the current turn: wins at totals
    // 61 and 121 both count 61 turns.
    turns_before_win_ = Global.total_turns - 1;
    end_run();
  } else if (death_panel_->visible()) {
    ++tally_.deaths_by_level[Global.current_level];
    end_run();
  }
}

void Autoplay::end_run() {
  run_over_ = true;
  last_run_ended_ = std::chrono::steady_clock::now();
  ++tally_.runs;
}

std::string_view Autoplay::path_of(const Button& button) {
  for (const PressedPath& known : paths_) {
    if (known.button == &button) return known.path;
  }
  path_made_.clear();
  append_path(button, path_made_);
  auto pressed = pressed_paths_.find(path_made_);
  // Elements of an `unordered_set` stay in place when it grows, so views of them hold until the
  // set is cleared.
  if (pressed == pressed_paths_.end()) pressed = pressed_paths_.insert(path_made_).first;
  paths_.push_back({&button, *pressed});
  return paths_.back().path;
}

Autoplay::Remembered& Autoplay::remembered(std::size_t age) {
  // Adding the size before subtracting keeps the unsigned sum from going below zero: with 400
  // steps, `newest_` 3 and `age` 5 give place 398. `age` must be below the size, and the buffer
  // not empty.
  return last_steps_[(newest_ + last_steps_.size() - age) % last_steps_.size()];
}

void Autoplay::remember(double time, int frames, double seconds, std::string_view press) {
  // Consecutive frames merge into one entry that keeps the time of the first, so long waits don't
  // push the presses out of the buffer.
  if (frames > 0 && !last_steps_.empty() && last_steps_[newest_].frames > 0) {
    last_steps_[newest_].frames += 1;
    last_steps_[newest_].seconds += seconds;
    return;
  }
  if (last_steps_.size() < STEPS_REMEMBERED) {
    last_steps_.emplace_back();
    newest_ = last_steps_.size() - 1;
  } else {
    // The newest step takes the place of the oldest.
    newest_ = (newest_ + 1) % last_steps_.size();
  }
  last_steps_[newest_] = {time, frames, seconds, press};
}

std::string_view Autoplay::policy_name() const {
  for (const PolicyName& known : POLICY_NAMES) {
    if (known.policy == policy_) return known.name;
  }
  return {};
}

// Always returns false, so `play_step` can return its result directly. The run named is the one
// after those already ended.
bool Autoplay::fail(const std::string& what) {
  std::ostringstream error;
  error << "autoplay: " << what << "\n  in run " << tally_.runs + 1 << ", seed " << seed_
        << ", policy " << policy_name() << ", level " << Global.current_level << ", game time "
        << number_text(game_.time()) << "\n  last steps (game time, what):";
  // Goes from oldest to newest. The test precedes the decrement, so age 0 is printed and an empty
  // history prints nothing.
  for (std::size_t age = last_steps_.size(); age-- > 0;) {
    const Remembered& step = remembered(age);
    error << "\n    " << number_text(step.time);
    if (step.frames == 0) {
      error << " press " << step.press;
    } else {
      error << " " << step.frames << " frames, " << number_text(step.seconds) << " s";
    }
  }
  error_ = error.str();
  return false;
}

void Autoplay::report(std::ostream& out) const {
  const AutoplayTally& t = tally_;
  std::array<int, 5> by_region{};
  for (int level = 1; level <= GlobalState::LAST_LEVEL; ++level) {
    // Levels count from 1; subtracting 1 keeps a region's last level out of the next region.
    by_region[(level - 1) / GlobalState::LEVELS_PER_REGION] += t.deaths_by_level[level];
  }
  // At least 1, so that a report before any run has ended doesn't divide by zero.
  const double runs = std::max(1, t.runs);
  out << "{\"runs\":" << t.runs << ",\"wins\":" << t.wins;
  json_list(out, "deaths_by_region", by_region);
  // Place 0 stands for no level and is left out.
  json_list(out, "deaths_by_level",
            std::vector<int>(t.deaths_by_level.begin() + 1, t.deaths_by_level.end()));
  out << ",\"turns_per_run\":" << number_text(t.turns / runs)
      << ",\"presses_per_run\":" << number_text(static_cast<double>(t.presses) / runs)
      << ",\"start_overs\":" << t.start_overs << ",\"game_seconds\":" << number_text(t.game_seconds)
      << ",\"wall_seconds\":" << number_text(t.wall_seconds)
      << ",\"won_wall_seconds\":" << number_text(t.won_wall_seconds) << ",\"presses\":" << t.presses
      << ",\"frames\":" << t.frames << ",\"won_turns_median\":" << number_text(median(t.won_turns))
      << "}\n";
}

}  // namespace murk
