/*
 * Turns SDL game-controller events into named button presses. `handle` takes one event at a time
 * and opens, closes or looks up the pad it belongs to, while `advance` is fed the passing time and
 * adds the repeats. Both append to the caller's list and leave what is already in it. A pad holds
 * one direction at most, in `held`, shared by its d-pad and its stick: the one that pressed last
 * owns it, and only that one's release ends it.
 */
#include "platform/sdl/pad_events.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace murk {

namespace {

// A type not listed here, an unknown controller included, is labelled as an Xbox one.
ControllerFamily family_of(SDL_GameController* controller) {
  switch (SDL_GameControllerGetType(controller)) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return ControllerFamily::PLAYSTATION;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return ControllerFamily::NINTENDO;
    default: return ControllerFamily::XBOX;
  }
}

bool is_dpad(Uint8 button) {
  return button == SDL_CONTROLLER_BUTTON_DPAD_UP || button == SDL_CONTROLLER_BUTTON_DPAD_DOWN ||
         button == SDL_CONTROLLER_BUTTON_DPAD_LEFT || button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
}

// The d-pad button that a stick leaning to (x, y) stands for past `reach`, or null: its
// stronger axis decides.
const char* stick_direction(double x, double y, double reach) {
  // SDL's y grows downwards, so with a reach of 0.5 a stick at (0.3, -0.6) gives "dpup". A tie
  // goes to the horizontal: (0.6, 0.6) gives "dpright".
  if (std::max(std::abs(x), std::abs(y)) < reach) return nullptr;
  if (std::abs(x) >= std::abs(y)) return x < 0 ? "dpleft" : "dpright";
  return y < 0 ? "dpup" : "dpdown";
}

}  // namespace

PadEvents::~PadEvents() {
  for (const Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
}

PadEvents::Pad* PadEvents::pad_of(SDL_JoystickID id) {
  for (Pad& pad : pads_) {
    if (pad.id == id) return &pad;
  }
  return nullptr;
}

void PadEvents::open(int device_index) {
  // A second report of a controller already open is ignored, so that it gets neither a second
  // `Pad` nor a second handle to close.
  if (pad_of(SDL_JoystickGetDeviceInstanceID(device_index))) return;
  SDL_GameController* controller = SDL_GameControllerOpen(device_index);
  if (!controller) return;  // a joystick SDL knows no mapping for stays unused
  // The device index serves only to open the controller; later events name it by its instance id,
  // which is therefore what `pad_of` searches for.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  pads_.push_back({id, controller, family_of(controller), 0.0, 0.0, Held{}});
}

void PadEvents::close(SDL_JoystickID id) {
  const auto gone = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
  if (gone == pads_.end()) return;
  SDL_GameControllerClose(gone->controller);
  // The held direction goes with the pad, so one pulled out while held stops repeating.
  pads_.erase(gone);
}

void PadEvents::hold(Pad& pad, const char* name, bool by_stick, std::vector<PadPress>& presses) {
  // A new hold starts its time afresh with the longer first delay, even when it takes over from a
  // direction that was already repeating.
  pad.held = {name, by_stick, 0.0, false};
  if (name) presses.push_back({name, pad.family});
}

void PadEvents::follow_stick(Pad& pad, std::vector<PadPress>& presses) {
  // Leaning is judged by DEAD_ZONE and letting go by RELEASE: a stick pushed to 0.55 presses,
  // keeps its hold on falling to 0.4, and loses it at 0.3.
  const char* leaning = stick_direction(pad.stick_x, pad.stick_y, DEAD_ZONE);
  if (!pad.held.name || !pad.held.by_stick) {
    if (leaning) hold(pad, leaning, true, presses);
    return;
  }
  if (leaning && std::strcmp(leaning, pad.held.name) != 0) {
    hold(pad, leaning, true, presses);
  } else if (!stick_direction(pad.stick_x, pad.stick_y, RELEASE)) {
    pad.held = {};
  }
}

void PadEvents::handle(const SDL_Event& event, std::vector<PadPress>& presses) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: open(event.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED: close(event.cdevice.which); return;
    case SDL_CONTROLLERBUTTONDOWN: {
      Pad* pad = pad_of(event.cbutton.which);
      const char* name =
          SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
      if (!pad || !name) return;
      if (is_dpad(event.cbutton.button)) {
        hold(*pad, name, false, presses);
      } else {
        presses.push_back({name, pad->family});
      }
      return;
    }
    case SDL_CONTROLLERBUTTONUP: {
      Pad* pad = pad_of(event.cbutton.which);
      const char* name =
          SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
      // Only the button that owns the hold ends it: with up held, pressing right and then letting
      // go of up leaves right repeating.
      if (pad && name && pad->held.name && !pad->held.by_stick && std::strcmp(pad->held.name, name) == 0) {
        pad->held = {};
      }
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      Pad* pad = pad_of(event.caxis.which);
      if (!pad) return;
      // SDL's axis runs from -32768 to 32767, so the far negative end would come out just below -1
      // without the clamp.
      const double value = std::clamp(event.caxis.value / 32767.0, -1.0, 1.0);
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        pad->stick_x = value;
      } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        pad->stick_y = value;
      } else {
        return;
      }
      follow_stick(*pad, presses);
      return;
    }
    default: return;
  }
}

void PadEvents::advance(double seconds, std::vector<PadPress>& presses) {
  for (Pad& pad : pads_) {
    Held& held = pad.held;
    if (!held.name) continue;
    held.seconds += seconds;
    // Time beyond the due moment is dropped, not carried over: in steps of 0.05 s the 0.12 s
    // interval comes out as 0.15 s.
    const double due = held.repeating ? REPEAT_INTERVAL : REPEAT_DELAY;
    if (held.seconds < due) continue;
    // One repeat a frame at most: a stalled frame does not send the focus flying.
    held.seconds = 0.0;
    held.repeating = true;
    presses.push_back({held.name, pad.family});
  }
}

}  // namespace murk
