#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "bots/played_game.h"
#include "bots/run_checks.h"
#include "core/tables.h"

namespace murk {

class Button;
class Main;

// A way of playing: what a bot presses, and how long it lets time run between presses. Its
// own choices come from a generator of its own, so they never take a draw of the game's
// rules.
class Bot {
 public:
  virtual ~Bot() = default;
  // A new build of the main screen, at the start of a run.
  virtual void new_run(Main& /*main*/) {}
  // The button to press next, one of those a pointer can press now, or nothing to let time
  // run for a frame. `due` is how soon something falls due, in seconds (`jump_length`).
  virtual Button* choose(ReachableButtons& reachable, std::optional<double> due) = 0;
  // How long that frame lasts.
  virtual double frame_length(std::optional<double> due) = 0;
};

// What whole runs of autoplay came to.
struct AutoplayTally {
  int runs = 0;
  int wins = 0;
  int start_overs = 0;
  std::array<int, GlobalState::LAST_LEVEL + 1> deaths_by_level{};  // by level 1 to 50
  std::int64_t presses = 0;
  std::int64_t frames = 0;
  double game_seconds = 0.0;
  double wall_seconds = 0.0;
  // Of the won runs alone, each from the end of the run before it (its death screen, the
  // start over and the start-up included) to its victory: what a whole 50-level run costs.
  double won_wall_seconds = 0.0;
  int turns = 0;                // descents, over all runs
  std::vector<int> won_turns;  // "Won in N turns" of each win, counted from the win before
};

// Bots that play whole runs of the real game, on the headless backend or a real one, pressing
// only what a pointer could press, with time that jumps to the next moment something falls
// due, and with the run's rules checked after every press and every frame.
class Autoplay {
 public:
  enum class Policy { RANDOM, PLAYER, HASTY };
  static std::optional<Policy> policy_named(std::string_view name);

  Autoplay(PlayedGame& game, std::uint64_t seed, Policy policy);
  ~Autoplay();

  // Starts a fresh game seeded with `seed` and plays until `runs` runs have ended, each by
  // the final victory message, a death or a start over. Returns false when a rule broke;
  // `error()` then says what, with the seed and the last steps.
  bool play(int runs);
  // The same one step at a time, for a backend whose frames come from outside (a browser's
  // animation frames): `start`, then `play_step` until it returns false, when the play is
  // over, with `error()` empty or saying what broke.
  void start(int runs);
  // One press or one frame, and the checks after it.
  bool play_step();
  const std::string& error() const { return error_; }
  const AutoplayTally& tally() const { return tally_; }
  // The tally as one line of JSON.
  void report(std::ostream& out) const;

 private:
  void take_build();
  std::optional<std::string> step(PlayStep& done);
  void count_run_ends(const PlayStep& step, int level_before, bool dead_before);
  void end_run();
  // The path by which the driver names a button of the current build.
  std::string_view path_of(const Button& button);
  // A press, or a run of frames, as the report of a broken rule tells it.
  struct Remembered {
    double time;
    int frames = 0;
    double seconds = 0.0;    // of the frames
    std::string_view press;  // the button's path, for a press
  };
  // The newest step remembered, or one older by `age` steps.
  Remembered& remembered(std::size_t age);
  void remember(double time, int frames, double seconds, std::string_view press);
  bool fail(const std::string& what);
  std::string_view policy_name() const;

  PlayedGame& game_;
  std::uint64_t seed_;
  Policy policy_;
  std::unique_ptr<Bot> bot_;
  std::optional<RunChecks> checks_;
  ReachableButtons reachable_;
  AutoplayTally tally_;
  bool run_over_ = false;
  int turns_before_win_ = 0;
  double run_began_ = 0.0;  // game time
  std::chrono::steady_clock::time_point started_;
  std::chrono::steady_clock::time_point last_run_ended_;  // or the start of play
  int runs_ = 0;  // to play
  // One step's record, rewritten in place at every step: it reuses its capacity.
  PlayStep done_;
  // The last steps, a ring buffer: once full, each is rewritten in place in turn, `newest_`
  // the place of the newest.
  std::vector<Remembered> last_steps_;
  std::size_t newest_ = 0;
  // A path is made at a button's first press in a build (its buttons live as long as it), and
  // every path pressed is kept for as long as the play, for the steps remembered. A build's
  // buttons pressed are a few dozen at most: a linear search, in a vector that reuses its
  // capacity from build to build.
  struct PressedPath {
    const Button* button;
    std::string_view path;
  };
  std::vector<PressedPath> paths_;  // of the current build
  std::unordered_set<std::string> pressed_paths_;
  std::string path_made_;  // reuses its capacity from path to path
  std::string error_;
  const Element* death_panel_ = nullptr;  // of the current build
};

}  // namespace murk
