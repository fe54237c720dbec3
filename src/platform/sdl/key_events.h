// The keyboard of the desktop: SDL's key presses as the key names the screen host takes.
// Implements: a pressed key by its SDL key name ("1", "Return", "Space", "Escape", "F11"),
// the keypad's digits and Enter as the main ones, Alt+Enter as the fullscreen key, and no
// name for the repeats of a held key but an arrow key's, which moves the focus on.
#pragma once
#include <SDL.h>

#include <optional>
#include <string>

namespace murk {

// The name of the key that `event` presses, if it is a fresh key press.
std::optional<std::string> key_name(const SDL_Event& event);

}  // namespace murk
