#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "bots/played_game.h"
#include "platform/headless/queued_random.h"
#include "platform/headless/recording_audio.h"
#include "platform/screen_host.h"

namespace murk {

class Button;
class Main;

// The real game on the headless backend, moved by hand: game time passes only in the frames
// it is given, and a press goes down and up on its button as a pointer's would. The bots
// play it; the script driver runs it one command a line.
class HeadlessGame : public PlayedGame {
 public:
  // Starts the game: process-start values, then the main screen's start-up, at time 0.
  HeadlessGame();
  ~HeadlessGame() override;

  void restart(std::uint64_t seed) override;
  Outcome run_frame(double dt) override;
  // `seconds` of game time in frames of 1/60 s, the last one shorter.
  Outcome advance(double seconds);
  Outcome press_button(Button& button) override;
  // The pitches set meanwhile are forgotten too.
  std::span<const std::string> take_started() override {
    audio_.forget_pitches();
    return audio_.take_started();
  }

  const std::string& error() const override { return error_; }
  Main& main() override;
  ScreenHost& host() override { return *host_; }
  QueuedRandom& random() { return random_; }
  RecordingAudio& audio() { return audio_; }
  double time() const override { return time_; }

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
