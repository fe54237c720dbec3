// The game controllers of the desktop and the browser: SDL's game-controller events as the
// button names the screen host takes.
// Implements: every controller opened as it is plugged in (SDL reports those plugged in at
// the start the same way) and closed as it is pulled out, any number at once, each one's
// presses given as they come; buttons by SDL's game-controller names ("a", "dpup"); the left
// stick as a d-pad past a dead zone; a held d-pad button or stick repeating after a delay;
// the family of the controller for the labels of its buttons.
// Missing: the right stick and the triggers press nothing.
#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/controls.h"

namespace murk {

struct PadPress {
  std::string name;  // SDL's game-controller name of the button
  ControllerFamily family;
};

class PadEvents {
 public:
  // The stick must lean this far (of its full reach) to stand for a direction, and stands for
  // it until it comes back within RELEASE, so that a stick resting at the edge does not flicker.
  static constexpr double DEAD_ZONE = 0.5;
  static constexpr double RELEASE = 0.35;
  // A held direction presses again after REPEAT_DELAY, then every REPEAT_INTERVAL (seconds).
  static constexpr double REPEAT_DELAY = 0.4;
  static constexpr double REPEAT_INTERVAL = 0.12;

  PadEvents() = default;
  PadEvents(const PadEvents&) = delete;
  PadEvents& operator=(const PadEvents&) = delete;
  ~PadEvents();

  // Adds the presses that `event` makes, if it is a controller's, to `presses`.
  void handle(const SDL_Event& event, std::vector<PadPress>& presses);
  // Real time passing: adds the repeats of the held directions to `presses`.
  void advance(double seconds, std::vector<PadPress>& presses);
  // How many controllers are open.
  std::size_t connected() const { return pads_.size(); }

 private:
  // A direction held on one controller, by its d-pad or its stick.
  struct Held {
    const char* name = nullptr;  // "dpup" ...; null when none is held
    bool by_stick = false;
    double seconds = 0.0;  // since the last press it made
    bool repeating = false;
  };
  struct Pad {
    SDL_JoystickID id;
    SDL_GameController* controller;
    ControllerFamily family;
    double stick_x = 0.0;  // -1 to 1
    double stick_y = 0.0;
    Held held;
  };
  void open(int device_index);
  void close(SDL_JoystickID id);
  Pad* pad_of(SDL_JoystickID id);
  void follow_stick(Pad& pad, std::vector<PadPress>& presses);
  static void hold(Pad& pad, const char* name, bool by_stick, std::vector<PadPress>& presses);

  std::vector<Pad> pads_;
};

}  // namespace murk
