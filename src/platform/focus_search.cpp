/*
 * Chooses a button to go to: the nearest one in a direction, or the first in reading order. Both
 * compare areas after the global transform, so buttons under different parents can be weighed
 * together. Neither looks at whether a candidate is shown or enabled; the caller's list decides
 * that.
 */
#include "platform/focus_search.h"

#include <cmath>

namespace murk {

namespace {

Rect screen_area(const Button& button) {
  return button.global_transform().apply(Rect{0, 0, button.size.x, button.size.y});
}

Vec2 middle(const Rect& area) { return {area.x + area.w / 2, area.y + area.h / 2}; }

// The y axis grows downwards, so up is -1.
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
// Going right, a button 100 ahead in line scores 100, while one 40 ahead and 40 to the side scores
// 40 + 2 * 40 = 120 and loses, though it is closer in a straight line.
constexpr double SIDEWAYS_WEIGHT = 2.0;

}  // namespace

Button* nearest_in_direction(const Button& from, Direction direction,
                             const std::vector<Button*>& candidates) {
  const Vec2 start = middle(screen_area(from));
  const Vec2 way = unit(direction);
  Button* nearest = nullptr;
  double nearest_distance = 0.0;
  for (Button* candidate : candidates) {
    if (candidate == &from) continue;
    const Vec2 offset = middle(screen_area(*candidate)) - start;
    const double ahead = offset.x * way.x + offset.y * way.y;
    if (ahead < LEAST_AHEAD) continue;
    const double sideways = std::abs(offset.x * way.y - offset.y * way.x);
    const double distance = ahead + SIDEWAYS_WEIGHT * sideways;
    // On a tie the earlier candidate stays.
    if (!nearest || distance < nearest_distance) {
      nearest = candidate;
      nearest_distance = distance;
    }
  }
  return nearest;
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
