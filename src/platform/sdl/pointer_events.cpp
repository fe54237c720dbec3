/*
 * Turns one SDL event into one pointer event or none. Mouse events carry no state, while finger
 * events depend on `finger_`, which the first finger down claims and its own lift frees. Moves and
 * lifts of a finger that has not claimed it are dropped.
 */
#include "platform/sdl/pointer_events.h"

#include "platform/sdl/window.h"

namespace murk {

namespace {

Vec2 mouse_at(Sint32 x, Sint32 y) { return {static_cast<double>(x), static_cast<double>(y)}; }

// SDL's renderer has already mapped the finger through the letterbox: with a logical size
// set, 0..1 spans the logical screen, not the window.
Vec2 finger_at(const SDL_TouchFingerEvent& finger) {
  return {static_cast<double>(finger.x) * LOGICAL_WIDTH,
          static_cast<double>(finger.y) * LOGICAL_HEIGHT};
}

}  // namespace

bool PointerEvents::holds(const SDL_TouchFingerEvent& finger) const {
  // The device is compared as well, since finger ids of two touch devices may coincide.
  return finger_ && finger_->first == finger.touchId && finger_->second == finger.fingerId;
}

std::optional<PointerEvent> PointerEvents::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return PointerEvent{PointerAction::MOVE, mouse_at(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
        return std::nullopt;
      }
      return PointerEvent{
          event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::DOWN : PointerAction::UP,
          mouse_at(event.button.x, event.button.y)};
    case SDL_FINGERDOWN:
      // A finger refused here stays ignored until it is put down again: even after the first one
      // lifts, its moves and its lift fail `holds`.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_) return std::nullopt;
      finger_.emplace(event.tfinger.touchId, event.tfinger.fingerId);
      return PointerEvent{PointerAction::DOWN, finger_at(event.tfinger), PointerKind::TOUCH};
    case SDL_FINGERMOTION:
      if (!holds(event.tfinger)) return std::nullopt;
      return PointerEvent{PointerAction::MOVE, finger_at(event.tfinger), PointerKind::TOUCH};
    case SDL_FINGERUP:
      if (!holds(event.tfinger)) return std::nullopt;
      // The lift itself is still reported, from the event's own position; the next finger down may
      // then become the pointer.
      finger_.reset();
      return PointerEvent{PointerAction::UP, finger_at(event.tfinger), PointerKind::TOUCH};
    default: return std::nullopt;
  }
}

}  // namespace murk
