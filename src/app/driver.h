#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/played_game.h"
#include "platform/headless/queued_random.h"
#include "platform/headless/recording_audio.h"
#include "platform/screen_host.h"

namespace murk {

class Button;
class Main;

// The script driver: the real game on the headless backend, run by one command a line.
// Time moves only when a command moves it. Tests use it directly from C++ as well.
class Driver final : public PlayedGame {
 public:
  // Starts the game: process-start values, then the main screen's start-up, at time 0.
  Driver();
  ~Driver() override;

  // Runs one script line, printing answers to `out`. On FAILED, `error()` says why.
  Outcome run_line(std::string_view line, std::ostream& out);
  // Runs a whole script; prints "error: line N: ..." to `err` on a failure. Returns the
  // process exit status: 0, or 1 after a failure.
  int run_script(std::istream& script, std::ostream& out, std::ostream& err);

  // The game as the bots play it (PlayedGame), on the headless backend.
  void restart(std::uint64_t seed) override;
  Outcome run_frame(double dt) override;
  Outcome press_button(Button& button) override;
  // The pitches set meanwhile are forgotten too.
  std::span<const std::string> take_started() override {
    audio_.forget_pitches();
    return audio_.take_started();
  }
  const std::string& error() const override { return error_; }
  Main& main() override;
  ScreenHost& host() override { return *host_; }
  double time() const override { return time_; }

  QueuedRandom& random() { return random_; }
  RecordingAudio& audio() { return audio_; }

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
