#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/screen_host.h"

namespace murk {

class Button;
class Main;

// A game that the bots play, whatever draws it and sounds it: game time passes only in the
// frames it is given, a press goes down and up on its button as a pointer's would, and the
// effects it starts are told, for the run checks.
class PlayedGame {
 public:
  enum class Outcome { GOING_ON, QUIT, FAILED };

  virtual ~PlayedGame() = default;

  // Starts the game afresh, as at process start: the records' process-start values, a new
  // main screen at its start-up, no queued draws, the generator seeded with `seed`.
  virtual void restart(std::uint64_t seed) = 0;
  // One frame of `dt` seconds of game time.
  virtual Outcome run_frame(double dt) = 0;
  // Presses a button as a pointer would, down and up on it; the caller has made sure that
  // it can be pressed.
  virtual Outcome press_button(Button& button) = 0;
  // The effects started since the last call, in order; the view holds until the next call.
  virtual std::span<const std::string> take_started() = 0;

  // Why the last FAILED outcome failed.
  virtual const std::string& error() const = 0;
  virtual Main& main() = 0;
  virtual ScreenHost& host() = 0;
  virtual double time() const = 0;
};

}  // namespace murk
