// The desktop keyboard: fresh presses by SDL key name (and the repeats of a held arrow), the
// keypad as the main keys, and Alt+Enter as the fullscreen key.
#include "platform/sdl/key_events.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace murk {
namespace {

// Feeds key_name hand-made keyboard events through one table, so no window or event queue is
// needed. Each row pairs an event with the name it must give, or with nullopt where it must not
// count as a press. The defaults describe a fresh key-down without modifiers, so a row spells out
// only what sets it apart: a modifier, a release or a repeat.
SDL_Event key(SDL_Keycode code, Uint16 modifiers = KMOD_NONE, Uint32 type = SDL_KEYDOWN,
              Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = code;
  event.key.keysym.mod = modifiers;
  event.key.repeat = repeat;
  return event;
}

TEST(KeyEventsTest, PressesAreNamedAsTheScreenHostTakesThem) {
  struct Case {
    const char* name;
    SDL_Event event;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"a digit", key(SDLK_1), "1"},
      {"the last skill's digit", key(SDLK_5), "5"},
      {"the keypad's digit", key(SDLK_KP_3), "3"},
      {"Enter", key(SDLK_RETURN), "Return"},
      {"the keypad's Enter", key(SDLK_KP_ENTER), "Return"},
      {"Space", key(SDLK_SPACE), "Space"},
      {"Escape", key(SDLK_ESCAPE), "Escape"},
      {"F11", key(SDLK_F11), "F11"},
      {"Alt+Enter is fullscreen, not Enter", key(SDLK_RETURN, KMOD_LALT), "F11"},
      {"Alt+Enter on the keypad", key(SDLK_KP_ENTER, KMOD_RALT), "F11"},
      {"Shift+Enter is still Enter", key(SDLK_RETURN, KMOD_LSHIFT), "Return"},
      {"a held key repeats nothing", key(SDLK_RETURN, KMOD_NONE, SDL_KEYDOWN, 1), std::nullopt},
      {"an arrow", key(SDLK_LEFT), "Left"},
      {"a held arrow repeats, to move the focus on", key(SDLK_DOWN, KMOD_NONE, SDL_KEYDOWN, 1),
       "Down"},
      {"a release is no press", key(SDLK_1, KMOD_NONE, SDL_KEYUP), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(key_name(c.event), c.expected) << c.name;
  // A mouse event fills another member of the SDL_Event union, so key_name has to go by the type
  // before it trusts the key fields.
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  EXPECT_EQ(key_name(click), std::nullopt);
}

}  // namespace
}  // namespace murk
