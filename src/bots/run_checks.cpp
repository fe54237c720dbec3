#include "bots/run_checks.h"

#include <algorithm>
#include <string_view>

#include "bots/played_game.h"
#include "core/records.h"
#include "flow/main_screen.h"
#include "platform/scene/label.h"
#include "platform/text/number_text.h"

namespace murk {

namespace {

// How long the falling banner of a descent lasts; the region changes as it ends.
constexpr double DESCENT_BANNER_SECONDS = 3.0;
// Game time is a sum of frames: a moment computed apart may differ from it by rounding.
constexpr double SLACK = 1e-6;
constexpr std::string_view FOOTSTEPS = "assets/audio/descending_footsteps.ogg";
constexpr std::string_view FINAL_VICTORY = "assets/audio/boss_defeated.ogg";

// The buttons that move a run on: the offers, the skills of a fight, and the way out of every
// screen and panel. The menu and the view-skills button are ways around, not on; but while
// the menu is open its backdrop covers everything else, and its Continue is the way back.
constexpr const char* WAYS_ON[] = {
    "RoomChoice/Room1",         "RoomChoice/Room2",        "RoomChoice/Room3",
    "CombatOptions/QuickStrike", "CombatOptions/Bash",     "CombatOptions/DoubleStrike",
    "CombatOptions/CriticalStrike", "CombatOptions/Whirlwind", "LevelUp/Continue",
    "Skills/Continue",          "LootSelection/Current/Keep", "LootSelection/New/Take",
    "Upgrade/Weapon/Upgrade",   "Upgrade/Armor/Upgrade",   "Upgrade/Skip",
    "Victory/Continue",         "Death/Continue",          "MenuPanel/Continue"};

// A way on once seen is taken to stay for this long, rather than looked for after every
// frame; a run is stuck only when none has been seen for longer than that as well.
constexpr double SIGHTINGS_APART = 1.0;

int region_of(int level) { return (level - 1) / GlobalState::LEVELS_PER_REGION + 1; }

std::string levels(int from, int to) {
  return "from " + std::to_string(from) + " to " + std::to_string(to);
}

// What broke, made apart from the checks, which pass at nearly every step.
[[gnu::cold]] std::string went_with_descents(std::string_view what, int from, int to, int started) {
  return "the " + std::string(what) + " went " + levels(from, to) + " with " +
         std::to_string(started) + " descents begun";
}
[[gnu::cold]] std::string no_way_on() {
  return "no button has moved the run on for " + number_text(RunChecks::STUCK_SECONDS) +
         " s of game time";
}

}  // namespace

const std::vector<Button*>& ReachableButtons::list() {
  if (known_) return buttons_;
  Element& root = game_.main().root();
  if (build_ != game_.host().builds()) {
    build_ = game_.host().builds();
    left_out_ = {root.at("Victory/Quit").as_button(), root.at("MenuPanel/Quit").as_button(),
                 root.at("MenuPanel/ReduceMotion").as_button()};
  }
  search_.run(root, buttons_);
  std::erase_if(buttons_, [this](const Button* b) {
    return std::find(left_out_.begin(), left_out_.end(), b) != left_out_.end();
  });
  known_ = true;
  return buttons_;
}

RunChecks::RunChecks(PlayedGame& game) : game_(game), last_way_on_(game.time()) { take_build(); }

void RunChecks::take_build() {
  Element& root = game_.main().root();
  ways_on_.clear();
  panels_.clear();
  for (const std::string_view path : WAYS_ON) {
    const std::string_view panel = path.substr(0, path.find('/'));
    if (panels_.empty() || panels_.back().panel->name() != panel) {
      panels_.push_back({&root.at(panel), ways_on_.size(), ways_on_.size()});
    }
    Panel& within = panels_.back();
    ways_on_.push_back(within.panel->at(path.substr(panel.size() + 1)).as_button());
    within.end = ways_on_.size();
  }
  Element& victory = root.at("Victory");
  victory_quit_ = victory.at("Quit").as_button();
  victory_title_ = dynamic_cast<const Label*>(&victory.at("Title"));
  level_ = Global.current_level;
  turns_ = Global.total_turns;
  deaths_ = Player.deaths;
  descents_.clear();
}

bool RunChecks::won() const { return victory_quit_->visible() && victory_title_->text == "You Won!"; }

std::optional<std::string> RunChecks::after(const PlayStep& step, ReachableButtons& reachable) {
  if (step.rebuilt) {
    if (auto broken = check_new_run(step)) return broken;
  }
  if (Player.deaths != deaths_ + (step.rebuilt ? 1 : 0)) {
    return "the deaths went " + levels(deaths_, Player.deaths) +
           (step.rebuilt ? " at a start over" : " with no start over");
  }
  if (step.rebuilt) {
    take_build();
    last_way_on_ = step.now;
  } else if (auto broken = check_descents(step)) {
    return broken;
  }
  if (auto broken = check_records()) return broken;
  if (auto broken = check_region(step.now)) return broken;
  return check_way_on(step.now, reachable);
}

std::optional<std::string> RunChecks::check_new_run(const PlayStep& step) const {
  if (!step.pressed) return "the main screen was rebuilt in a frame, with no press";
  if (step.pressed_path != "Death/Continue" && step.pressed_path != "MenuPanel/StartOver") {
    return "a press of " + std::string(step.pressed_path) + " started a new run";
  }
  const World& world = game_.main().world();
  if (Global.current_level != 1 || Global.current_region != 1 || Player.level != 1 ||
      Player.xp != 0) {
    return "a new run did not start on level 1 of region 1 at character level 1";
  }
  // The start-up alone: its flow, waiting on its quarter-second pause, nothing animating.
  if (world.flows.running() != 1 || Task::frames_alive() != 1 || world.clock.pending() != 1 ||
      world.animator.running() != 0) {
    return "the new run's screen holds " + std::to_string(world.flows.running()) + " flows, " +
           std::to_string(Task::frames_alive()) + " coroutine frames, " +
           std::to_string(world.clock.pending()) + " timed waits and " +
           std::to_string(world.animator.running()) +
           " animations, where its start-up holds 1, 1, 1 and 0";
  }
  return std::nullopt;
}

std::optional<std::string> RunChecks::check_records() const {
  if (Global.current_level < 1 || Global.current_level > GlobalState::LAST_LEVEL) {
    return "the level is " + std::to_string(Global.current_level);
  }
  if (Global.level_up_points < 0 || Global.skill_points < 0) {
    return "the points stand at " + std::to_string(Global.level_up_points) + " attribute and " +
           std::to_string(Global.skill_points) + " skill points";
  }
  if (Enemy.hp_current < 0) return "the enemy's HP is " + std::to_string(Enemy.hp_current);
  if (Player.hp_current < 0) return "the character's HP is " + std::to_string(Player.hp_current);
  return std::nullopt;
}

std::optional<std::string> RunChecks::check_descents(const PlayStep& step) {
  const auto count = [&step](std::string_view sound) {
    return static_cast<int>(std::count(step.sounds.begin(), step.sounds.end(), sound));
  };
  const int started = count(FOOTSTEPS);
  const int level = Global.current_level;
  if (level - level_ != started) return went_with_descents("level", level_, level, started);
  const int turns = Global.total_turns;
  if (turns - turns_ != started + count(FINAL_VICTORY)) {
    return went_with_descents("turns", turns_, turns, started);
  }
  for (int reached = level_ + 1; reached <= level; ++reached) descents_.push_back({reached, step.now});
  level_ = level;
  turns_ = turns;
  return std::nullopt;
}

std::optional<std::string> RunChecks::check_region(double now) {
  if (!descents_.empty()) {
    std::erase_if(descents_, [now](const Descent& descent) {
      return now > descent.began + DESCENT_BANNER_SECONDS + SLACK;
    });
  }
  const int expected = region_of(Global.current_level);
  if (Global.current_region == expected) return std::nullopt;
  return check_region_entry(expected);
}

std::optional<std::string> RunChecks::check_region_entry(int expected) const {
  const int region = Global.current_region;
  const int first_level = (expected - 1) * GlobalState::LEVELS_PER_REGION + 1;
  const bool entering = std::any_of(descents_.begin(), descents_.end(), [first_level](const Descent& d) {
    return d.reached == first_level;
  });
  if (entering && region == expected - 1) return std::nullopt;
  return "level " + std::to_string(Global.current_level) + " lies in region " +
         std::to_string(region) + " instead of " + std::to_string(expected);
}

std::optional<std::string> RunChecks::check_way_on(double now, ReachableButtons& reachable) {
  if (now - last_way_on_ <= SIGHTINGS_APART && !reachable.known()) return std::nullopt;
  if (way_on_reachable(reachable) || won()) {
    last_way_on_ = now;
    return std::nullopt;
  }
  if (now - last_way_on_ <= STUCK_SECONDS + SIGHTINGS_APART) return std::nullopt;
  return no_way_on();
}

template <class Test>
bool RunChecks::any_way_on(Test test) const {
  for (const Panel& panel : panels_) {
    if (!panel.panel->visible()) continue;
    for (std::size_t i = panel.begin; i < panel.end; ++i) {
      if (test(ways_on_[i])) return true;
    }
  }
  return false;
}

bool RunChecks::way_on_reachable(ReachableButtons& reachable) {
  // A way on that cannot be pressed at all is not reachable either: the search for the
  // reachable buttons is needed only when one of them could be.
  const auto pressable = [](const Button* way_on) { return way_on->pressable(); };
  if (!reachable.known() && !any_way_on(pressable)) return false;
  const std::vector<Button*>& found = reachable.list();
  // What the search finds can be pressed, so it lies in a visible panel.
  return any_way_on([&found](const Button* way_on) {
    return std::find(found.begin(), found.end(), way_on) != found.end();
  });
}

}  // namespace murk
