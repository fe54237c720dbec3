#include "platform/scene/focus_search.h"

#include <cmath>

namespace murk {

namespace {

Rect screen_area(const Button& button) {
  return button.global_transform().apply(Rect{0, 0, button.size.x, button.size.y});
}

Vec2 middle(const Rect& area) { return {area.x + area.w / 2, area.y + area.h / 2}; }

Vec2 unit(Direction direction) {
  switch (direction) {
    case Direction::UP: return {0, -1};
    case Direction::DOWN: return {0, 1};
    case Direction::LEFT: return {-1, 0};
    case Direction::RIGHT: return {1, 0};
  }
  return {};
}

// Less than a pixel ahead is beside, not ahead: buttons in one row share their middle's height.
constexpr double LEAST_AHEAD = 1.0;
constexpr double SIDEWAYS_WEIGHT = 2.0;
// How far aside a button may lie for each pixel ahead to count as straight that way: about
// 37 degrees, so that the far corner of the screen is not the next button in a row.
constexpr double CONE = 0.75;

}  // namespace

namespace {

// The nearest as nearest_in_direction measures it, among the buttons ahead, and only those
// within the CONE when `within_the_cone`.
Button* nearest_ahead(const Button& from, Vec2 way, const std::vector<Button*>& candidates,
                      bool within_the_cone) {
  const Vec2 start = middle(screen_area(from));
  Button* nearest = nullptr;
  double nearest_distance = 0.0;
  for (Button* candidate : candidates) {
    if (candidate == &from) continue;
    const Vec2 offset = middle(screen_area(*candidate)) - start;
    const double ahead = offset.x * way.x + offset.y * way.y;
    const double sideways = std::abs(offset.x * way.y - offset.y * way.x);
    if (ahead < LEAST_AHEAD || (within_the_cone && sideways > CONE * ahead)) continue;
    const double distance = ahead + SIDEWAYS_WEIGHT * sideways;
    if (!nearest || distance < nearest_distance) {
      nearest = candidate;
      nearest_distance = distance;
    }
  }
  return nearest;
}

}  // namespace

Button* nearest_in_direction(const Button& from, Direction direction,
                             const std::vector<Button*>& candidates) {
  // Rows end where they end, but up and down always lead on: from the last `+` of a point
  // screen down to its Continue, from an offer up to the round buttons.
  const bool along_a_row = direction == Direction::LEFT || direction == Direction::RIGHT;
  return nearest_ahead(from, unit(direction), candidates, along_a_row);
}

Button* first_in_reading_order(const std::vector<Button*>& candidates) {
  Button* first = nullptr;
  Rect first_area;
  for (Button* candidate : candidates) {
    const Rect area = screen_area(*candidate);
    if (!first || area.y < first_area.y || (area.y == first_area.y && area.x < first_area.x)) {
      first = candidate;
      first_area = area;
    }
  }
  return first;
}

}  // namespace murk
