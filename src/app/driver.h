#pragma once
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "bots/headless_game.h"

namespace murk {

class Element;

// The script driver: the real game on the headless backend, run by one command a line.
// Time moves only when a command moves it. Tests use it directly from C++ as well.
class Driver : public HeadlessGame {
 public:
  // Runs one script line, printing answers to `out`. On FAILED, `error()` says why.
  Outcome run_line(std::string_view line, std::ostream& out);
  // Runs a whole script; prints "error: line N: ..." to `err` on a failure. Returns the
  // process exit status: 0, or 1 after a failure.
  int run_script(std::istream& script, std::ostream& out, std::ostream& err);

  // The ranges of a script's numbers beyond the record fields' own (app/record_fields.h);
  // a number outside its range is refused. They keep every loop of the game short and every
  // sum of game time exact to far below a frame.
  static constexpr double LONGEST_ADVANCE = 86400.0;  // seconds of one `advance`: a day
  static constexpr double LONGEST_FRAME = 60.0;       // seconds of one `frame`
  static constexpr double LONGEST_SHAKE = 3600.0;     // seconds of a shake
  static constexpr double FASTEST_SHAKE = 1000.0;     // shake steps a second
  static constexpr double STRONGEST_SHAKE = 1e6;      // pixels, either way
  static constexpr int MOST_RUNS = 10'000'000;        // of one autoplay

 private:
  // Every command takes the words of its line, the command first.
  using Words = std::vector<std::string>;
  Outcome dispatch(const Words& words, std::ostream& out);
  Outcome move_time(const Words& words, std::ostream& out);
  Outcome queue_draws(const Words& words, std::ostream& out);
  Outcome seed(const Words& words, std::ostream& out);
  Outcome press(const Words& words, std::ostream& out);
  Outcome key(const Words& words, std::ostream& out);
  Outcome hover(const Words& words, std::ostream& out);
  Outcome pad(const Words& words, std::ostream& out);
  Outcome focused(const Words& words, std::ostream& out);
  Outcome call(const Words& words, std::ostream& out);
  Outcome shake(const Words& words);
  Outcome get(const Words& words, std::ostream& out);
  Outcome set(const Words& words, std::ostream& out);
  Outcome prop(const Words& words, std::ostream& out);
  Outcome query(const Words& words, std::ostream& out);
  Outcome sounds(const Words& words, std::ostream& out);
  Outcome print_time(const Words& words, std::ostream& out);
  Outcome state(const Words& words, std::ostream& out);
  Outcome autoplay(const Words& words, std::ostream& out);
  Element* element(const std::string& path);
};

}  // namespace murk
