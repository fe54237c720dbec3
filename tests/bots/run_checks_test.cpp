// The rules that autoplay checks after every step, each shown to hold in play and to catch
// the state that breaks it.
#include <optional>
#include <string>

#include "bots/run_checks.h"
#include "harness/game_test.h"

namespace murk {
namespace {

class Checks : public GameTest {
 protected:
  void SetUp() override { checks_.emplace(driver()); }
  // A frame, or the press at `path`, and what the checks make of it.
  std::optional<std::string> frame(double dt) {
    EXPECT_EQ(driver().run_frame(dt), Driver::Outcome::GOING_ON);
    return checked(PlayStep{});
  }
  std::optional<std::string> press(const std::string& path) {
    PlayStep step;
    step.pressed = game().root().at(path).as_button();
    step.pressed_path = path;
    const auto builds = driver().host().builds();
    EXPECT_EQ(driver().press_button(*game().root().at(path).as_button()), Driver::Outcome::GOING_ON);
    step.rebuilt = driver().host().builds() != builds;
    return checked(std::move(step));
  }
  std::optional<std::string> checked(PlayStep step) {
    step.sounds = driver().audio().take_started();
    step.now = driver().time();
    // Looked for afresh at each step, in the game as it stands after a restart too.
    ReachableButtons reachable(driver());
    if (bot_looks_first_) reachable.list();
    return checks_->after(step, reachable);
  }
  // Frames of `dt` until `seconds` have passed; the first broken rule, if any.
  std::optional<std::string> frames(double seconds, double dt = 0.1) {
    for (double left = seconds; left > 1e-9; left -= dt) {
      if (auto broken = frame(dt)) return broken;
    }
    return std::nullopt;
  }
  std::optional<RunChecks> checks_;
  // A bot that asks for the reachable buttons before the checks run, as a player bot does.
  bool bot_looks_first_ = false;
};

TEST_F(Checks, HoldThroughTheOpeningAndADescentIntoANewRegion) {
  EXPECT_EQ(frames(3.5), std::nullopt);
  run("set Global.current_level 10");
  checks_.emplace(driver());
  game().descend();
  EXPECT_EQ(checked(PlayStep{}), std::nullopt) << "a descent's level comes with its footsteps";
  EXPECT_EQ(frames(2.0), std::nullopt) << "level 11 is still in the Cellar while the banner falls";
  EXPECT_EQ(frames(5.0), std::nullopt);
  EXPECT_EQ(run("get Global.current_region"), "2\n");
}

struct Broken {
  const char* script;
  const char* says;
};

TEST_F(Checks, CatchWhatBreaksARule) {
  const Broken cases[] = {
      {"set Global.level_up_points -1", "the points stand at -1 attribute and 0 skill points"},
      {"set Global.skill_points -2", "the points stand at 0 attribute and -2 skill points"},
      {"set Enemy.hp_current -1", "the enemy's HP is -1"},
      {"set Player.hp_current -3", "the character's HP is -3"},
      {"set Global.current_level 2", "the level went from 1 to 2 with 0 descents begun"},
      {"set Global.total_turns 5", "the turns went from 1 to 5 with 0 descents begun"},
      {"set Player.deaths 1", "the deaths went from 0 to 1 with no start over"},
  };
  for (const Broken& c : cases) {
    restart();
    checks_.emplace(driver());
    run(c.script);
    EXPECT_EQ(frame(0.1).value_or("nothing"), c.says) << c.script;
  }
}

TEST_F(Checks, CatchALevelOutOfItsRegionOrRange) {
  run("set Global.current_level 12");
  checks_.emplace(driver());
  EXPECT_EQ(frame(0.1).value_or("nothing"), "level 12 lies in region 1 instead of 2");
  restart();
  // Past the last level: only a fault in the game could bring the run there, and the driver
  // refuses to write it.
  Global.current_level = 51;
  Global.current_region = 6;
  checks_.emplace(driver());
  EXPECT_EQ(frame(0.1).value_or("nothing"), "the level is 51");
}

TEST_F(Checks, CatchARunWithNoWayOn) {
  for (const bool looks_first : {false, true}) {
    restart();
    checks_.emplace(driver());
    bot_looks_first_ = looks_first;
    EXPECT_EQ(frames(3.5), std::nullopt);
    game().room_choice().hide();
    EXPECT_EQ(frames(RunChecks::STUCK_SECONDS - 0.5), std::nullopt) << looks_first;
    EXPECT_EQ(frames(2.0).value_or("nothing"), "no button has moved the run on for 30 s of game time")
        << looks_first;
  }
}

TEST_F(Checks, NoWayOnIsNeededOnceTheGameIsWon) {
  run("advance 3.5\nset Global.current_level 50\nset Global.current_region 5");
  checks_.emplace(driver());
  game().descend();
  EXPECT_EQ(frames(40.0), std::nullopt);
  EXPECT_TRUE(checks_->won());
}

TEST_F(Checks, ANewRunComesOnlyFromAStartOverAndLeavesNothingOfTheOldOneRunning) {
  EXPECT_EQ(frames(5.0), std::nullopt);
  EXPECT_EQ(press("MenuButton"), std::nullopt);
  EXPECT_EQ(press("MenuPanel/StartOver"), std::nullopt);
  EXPECT_EQ(frames(5.0), std::nullopt);

  PlayStep wrong;
  wrong.pressed = game().root().at("FogToggle").as_button();
  wrong.pressed_path = "FogToggle";
  wrong.rebuilt = true;
  EXPECT_EQ(checked(wrong).value_or("nothing"), "a press of FogToggle started a new run");

  press("MenuButton");
  PlayStep start_over;
  Button& button = *game().root().at("MenuPanel/StartOver").as_button();
  start_over.pressed = &button;
  start_over.pressed_path = "MenuPanel/StartOver";
  driver().press_button(button);
  game().world().animator.start(Step::wait(1.0));
  start_over.rebuilt = true;
  EXPECT_EQ(checked(start_over).value_or("nothing"),
            "the new run's screen holds 1 flows, 1 coroutine frames, 1 timed waits and 1 "
            "animations, where its start-up holds 1, 1, 1 and 0");
}

}  // namespace
}  // namespace murk
