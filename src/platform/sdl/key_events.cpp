#include "platform/sdl/key_events.h"

#include "platform/screen_host.h"

namespace murk {

namespace {

// The keypad stands in for the keys that the game names.
SDL_Keycode main_key(SDL_Keycode key) {
  if (key == SDLK_KP_ENTER) return SDLK_RETURN;
  if (key == SDLK_KP_0) return SDLK_0;
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return SDLK_1 + (key - SDLK_KP_1);
  return key;
}

// A held arrow key moves the focus on, as a held d-pad does.
bool repeats(SDL_Keycode key) {
  return key == SDLK_UP || key == SDLK_DOWN || key == SDLK_LEFT || key == SDLK_RIGHT;
}

}  // namespace

std::optional<std::string> key_name(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN) return std::nullopt;
  const SDL_Keycode key = main_key(event.key.keysym.sym);
  if (event.key.repeat != 0 && !repeats(key)) return std::nullopt;
  if (key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0) {
    return std::string(ScreenHost::FULLSCREEN_KEY);
  }
  const char* name = SDL_GetKeyName(key);
  if (name == nullptr || *name == '\0') return std::nullopt;
  return std::string(name);
}

}  // namespace murk
