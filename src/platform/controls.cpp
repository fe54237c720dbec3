/*
 * Turns SDL key names and d-pad button names into directions through one shared table; a name that
 * matches no row exactly, case included, gives nothing.
 */
#include "platform/controls.h"

namespace murk {

namespace {

struct Named {
  std::string_view key;
  std::string_view pad;
  Direction direction;
};
// Each row holds both names of a direction, and each lookup compares its own column.
constexpr Named DIRECTIONS[] = {{"Up", "dpup", Direction::UP},
                                {"Down", "dpdown", Direction::DOWN},
                                {"Left", "dpleft", Direction::LEFT},
                                {"Right", "dpright", Direction::RIGHT}};

}  // namespace

std::optional<Direction> arrow_direction(std::string_view key) {
  for (const Named& named : DIRECTIONS) {
    if (key == named.key) return named.direction;
  }
  return std::nullopt;
}

std::optional<Direction> dpad_direction(std::string_view button) {
  for (const Named& named : DIRECTIONS) {
    if (button == named.pad) return named.direction;
  }
  return std::nullopt;
}

}  // namespace murk
