#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/queued_random.h"
#include "platform/headless/recording_audio.h"
#include "platform/screen_host.h"

namespace murk {

class Button;
class Main;

// The script driver: the real game on the headless backend, run by one command a line.
// Time moves only when a command moves it. Tests use it directly from C++ as well.
class Driver {
 public:
  enum class Outcome { GOING_ON, QUIT, FAILED };

  // Starts the game: process-start values, then the main screen's start-up, at time 0.
  Driver();
  ~Driver();

  // Runs one script line, printing answers to `out`. On FAILED, `error()` says why.
  Outcome run_line(std::string_view line, std::ostream& out);
  // Runs a whole script; prints "error: line N: ..." to `err` on a failure. Returns the
  // process exit status: 0, or 1 after a failure.
  int run_script(std::istream& script, std::ostream& out, std::ostream& err);

  // Starts the game afresh, as at process start: the records' process-start values, a new
  // main screen at its start-up, no queued draws, the generator seeded with `seed`.
  void restart(std::uint64_t seed);
  // One frame of `dt` seconds of game time.
  Outcome run_frame(double dt);
  // Presses a button as a pointer would, down and up on it; the caller has made sure that
  // it can be pressed.
  Outcome press_button(Button& button);

  const std::string& error() const { return error_; }
  Main& main();
  ScreenHost& host() { return *host_; }
  QueuedRandom& random() { return random_; }
  RecordingAudio& audio() { return audio_; }
  double time() const { return time_; }

 private:
  Outcome fail(std::string message);
  Outcome advance(double seconds);
  Outcome check_draws();
  // Every command takes the words of its line, the command first.
  using Words = std::vector<std::string>;
  Outcome dispatch(const Words& words, std::ostream& out);
  Outcome move_time(const Words& words, std::ostream& out);
  Outcome queue_draws(const Words& words, std::ostream& out);
  Outcome seed(const Words& words, std::ostream& out);
  Outcome press(const Words& words, std::ostream& out);
  Outcome key(const Words& words, std::ostream& out);
  Outcome hover(const Words& words, std::ostream& out);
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

  QueuedRandom random_;
  RecordingAudio audio_;
  std::unique_ptr<ScreenHost> host_;
  double time_ = 0.0;
  std::string error_;
};

}  // namespace murk
