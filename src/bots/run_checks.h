#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/pointer_input.h"

namespace murk {

class PlayedGame;
class Label;

// The buttons that a pointer can press now, worked out when first asked for after each step.
// Left out are the two Quits (quitting ends the game, not a run) and the reduced-motion
// toggle: it changes no rule, draw or wait, and without it each seed plays the runs it
// played before the toggle came.
class ReachableButtons {
 public:
  explicit ReachableButtons(PlayedGame& game) : game_(game) {}
  const std::vector<Button*>& list();
  // Asked for since the last step.
  bool known() const { return known_; }
  void step_taken() { known_ = false; }

 private:
  PlayedGame& game_;
  ReachableSearch search_;
  std::vector<Button*> buttons_;
  bool known_ = false;
  std::uint64_t build_ = 0;  // of the main screen the buttons left out belong to
  std::array<const Button*, 3> left_out_{};
};

// What one step of play did: a press or a frame, and what came of it.
struct PlayStep {
  const Button* pressed = nullptr;  // nothing for a frame
  std::string_view pressed_path;    // for as long as the play, or the test, goes on
  bool rebuilt = false;             // the press started a new run
  // Started during the step, as the audio recorded them; they hold until it is asked again.
  std::span<const std::string> sounds;
  double now = 0.0;                 // game time after it
};

// The rules that hold at every moment of every run, checked after each step of play: the
// level and its region, points and HP never below 0, levels gained only by descents and deaths
// counted only by start overs, one at a time, always
// a button that moves the run on, runs that end only in a victory, a death or a start over,
// and a new run that starts with nothing of the old one left running.
class RunChecks {
 public:
  // A run stuck this long, with no button that moves it on, is soft-locked.
  static constexpr double STUCK_SECONDS = 30.0;

  explicit RunChecks(PlayedGame& game);

  // Returns what broke in the step, or nothing.
  std::optional<std::string> after(const PlayStep& step, ReachableButtons& reachable);
  // The run stands at the final victory message.
  bool won() const;

 private:
  struct Descent {
    int reached;    // the level it went down to
    double began;
  };
  void take_build();
  std::optional<std::string> check_new_run(const PlayStep& step) const;
  std::optional<std::string> check_records() const;
  std::optional<std::string> check_descents(const PlayStep& step);
  std::optional<std::string> check_region(double now);
  // The records hold another region than the level's: right only while the banner of the
  // descent into the level's region falls.
  std::optional<std::string> check_region_entry(int expected) const;
  std::optional<std::string> check_way_on(double now, ReachableButtons& reachable);
  bool way_on_reachable(ReachableButtons& reachable);
  // Whether `test` holds for a way on in a visible panel.
  template <class Test>
  bool any_way_on(Test test) const;

  PlayedGame& game_;
  int level_ = 1;
  int turns_ = 1;
  int deaths_ = 0;
  std::vector<Descent> descents_;  // still in their banner
  double last_way_on_ = 0.0;  // when a button that moves the run on was last seen
  // The ways on of the current build, by the screen or panel each lies in: while that is
  // hidden, none of its ways on can be pressed. Rewritten in place at each build, reusing
  // its capacity.
  struct Panel {
    Element* panel;
    std::size_t begin;  // its ways on, in `ways_on_`
    std::size_t end;
  };
  std::vector<Panel> panels_;
  std::vector<const Button*> ways_on_;
  const Button* victory_quit_ = nullptr;
  const Label* victory_title_ = nullptr;
};

}  // namespace murk
