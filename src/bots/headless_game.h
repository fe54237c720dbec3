#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/headless/queued_random.h"
#include "platform/headless/recording_audio.h"
#include "platform/screen_host.h"

namespace murk {

class Button;
class Main;

// The real game on the headless backend, moved by hand: game time passes only in the frames
// it is given, and a press goes down and up on its button as a pointer's would. The bots
// play it; the script driver runs it one command a line.
class HeadlessGame {
 public:
  enum class Outcome { GOING_ON, QUIT, FAILED };

  // Starts the game: process-start values, then the main screen's start-up, at time 0.
  HeadlessGame();
  ~HeadlessGame();

  // Starts the game afresh, as at process start: the records' process-start values, a new
  // main screen at its start-up, no queued draws, the generator seeded with `seed`.
  void restart(std::uint64_t seed);
  // One frame of `dt` seconds of game time.
  Outcome run_frame(double dt);
  // `seconds` of game time in frames of 1/60 s, the last one shorter.
  Outcome advance(double seconds);
  // Presses a button as a pointer would, down and up on it; the caller has made sure that
  // it can be pressed.
  Outcome press_button(Button& button);

  // Why the last FAILED outcome failed.
  const std::string& error() const { return error_; }
  Main& main();
  ScreenHost& host() { return *host_; }
  QueuedRandom& random() { return random_; }
  RecordingAudio& audio() { return audio_; }
  double time() const { return time_; }

 protected:
  // Keeps `message` as the error and gives FAILED.
  Outcome fail(std::string message);
  // FAILED on a bad queued draw, QUIT once the game asked to quit, else GOING_ON.
  Outcome check_draws();

 private:
  QueuedRandom random_;
  RecordingAudio audio_;
  std::unique_ptr<ScreenHost> host_;
  double time_ = 0.0;
  std::string error_;
};

}  // namespace murk
