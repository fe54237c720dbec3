// The pointer of the desktop: SDL's mouse and touch events as the screen's pointer events.
// Implements: mouse motion and the left button, one finger at a time as the pointer, each
// event marked as the mouse's or a finger's, and the dropping of the mouse events that SDL
// makes up from touches (and touches from mice), so that one tap is one press.
#pragma once
#include <SDL.h>

#include <optional>
#include <utility>

#include "platform/drawing/geometry.h"
#include "platform/scene/pointer_input.h"

namespace murk {

enum class PointerAction { MOVE, DOWN, UP };

struct PointerEvent {
  PointerAction action = PointerAction::MOVE;
  Vec2 at;  // logical screen pixels
  PointerKind kind = PointerKind::MOUSE;
  friend bool operator==(const PointerEvent&, const PointerEvent&) = default;
};

// Translates events of a window whose renderer has the 1920x1080 logical size set. While
// one finger is down, other fingers are ignored.
class PointerEvents {
 public:
  // The pointer event that `event` is, if it is one.
  std::optional<PointerEvent> translate(const SDL_Event& event);

 private:
  bool holds(const SDL_TouchFingerEvent& finger) const;

  // The touch device and finger that act as the pointer while they are down.
  std::optional<std::pair<SDL_TouchID, SDL_FingerID>> finger_;
};

}  // namespace murk
