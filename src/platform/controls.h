#pragma once
#include <optional>
#include <string_view>

namespace murk {

// The four ways the focus moves, by the arrow keys, a controller's d-pad or its left stick.
enum class Direction { UP, DOWN, LEFT, RIGHT };

// What the player last pressed with: the hints in the buttons' corners follow it.
enum class InputDevice { POINTER, KEYBOARD, CONTROLLER };

// How a controller labels its face buttons. SDL names its buttons by place ("a" is the lower
// face button, or the one labelled A on a Nintendo pad); the hints use the labels the player
// sees on it.
enum class ControllerFamily { XBOX, PLAYSTATION, NINTENDO };

// The direction that an arrow key stands for, by its SDL key name ("Up", "Down", "Left",
// "Right").
std::optional<Direction> arrow_direction(std::string_view key);
// The direction that a d-pad button stands for, by its SDL game-controller name ("dpup",
// "dpdown", "dpleft", "dpright").
std::optional<Direction> dpad_direction(std::string_view button);

}  // namespace murk
