// The desktop pointer: mice and fingers become one pointer in logical pixels, a tap is one
// press, and the letterbox mapping is applied exactly once.
#include "platform/sdl/pointer_events.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace murk {
namespace {

// Checks PointerEvents in two ways: with hand-made SDL events given straight to translate, and
// with events that pass through SDL's queue while a renderer with a logical size is alive.
// translate keeps state between calls, namely which finger holds the pointer, so each sequence and
// each window gets a fresh PointerEvents. Finger positions come in as fractions and go out scaled
// to 1920 x 1080, while mouse positions go out as they came.
constexpr SDL_TouchID SCREEN = 7;
// A second touch device, to show that a finger is matched by its device as well as its id: finger
// 1 on this screen must not move the pointer held by finger 1 on the other.
constexpr SDL_TouchID OTHER_SCREEN = 8;

// The last parameter is the mouse's id: 0 plays a real mouse, SDL_TOUCH_MOUSEID the one SDL makes
// up from a touch.
SDL_Event motion(int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.which = which;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

SDL_Event button(Uint32 type, int x, int y, Uint8 which_button = SDL_BUTTON_LEFT,
                 Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.which = which;
  event.button.button = which_button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = SCREEN) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = touch;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// These three leave out the kind, so a mouse event is expected to carry the default one.
PointerEvent move(double x, double y) { return {PointerAction::MOVE, {x, y}}; }
PointerEvent down(double x, double y) { return {PointerAction::DOWN, {x, y}}; }
PointerEvent up(double x, double y) { return {PointerAction::UP, {x, y}}; }
PointerEvent touch_move(double x, double y) { return {PointerAction::MOVE, {x, y}, PointerKind::TOUCH}; }
PointerEvent touch_down(double x, double y) { return {PointerAction::DOWN, {x, y}, PointerKind::TOUCH}; }
PointerEvent touch_up(double x, double y) { return {PointerAction::UP, {x, y}, PointerKind::TOUCH}; }

// An event expected to give nullopt must be swallowed, though it may still change what translate
// remembers.
struct Step {
  SDL_Event event;
  std::optional<PointerEvent> expected;
};

struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

TEST(PointerEventsTest, TranslatesMiceAndFingersIntoOnePointer) {
  // Fractions scale by the logical size: 0.5 * 1920 = 960 and 0.25 * 1080 = 270. In the last
  // sequence lifting finger 2 must not free the pointer, as finger 1 holds it; once finger 1 is
  // up, finger 2 can press, at 0.25 * 1920 = 480.
  const std::vector<Sequence> sequences = {
      {"a click",
       {{motion(100, 200), move(100, 200)},
        {button(SDL_MOUSEBUTTONDOWN, 100, 200), down(100, 200)},
        {button(SDL_MOUSEBUTTONUP, 101, 202), up(101, 202)}}},
      {"other buttons press nothing",
       {{button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), std::nullopt},
        {button(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_MIDDLE), std::nullopt}}},
      {"the mouse that SDL makes up from a touch is not a second press",
       {{motion(960, 270, SDL_TOUCH_MOUSEID), std::nullopt},
        {button(SDL_MOUSEBUTTONDOWN, 960, 270, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), std::nullopt},
        {button(SDL_MOUSEBUTTONUP, 960, 270, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), std::nullopt}}},
      {"the touch that SDL makes up from a mouse is not a second press",
       {{finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), std::nullopt},
        {finger(SDL_FINGERUP, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), std::nullopt}}},
      {"a tap and a drag, in logical pixels",
       {{finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f), touch_down(960, 270)},
        {finger(SDL_FINGERMOTION, 1, 0.75f, 0.5f), touch_move(1440, 540)},
        {finger(SDL_FINGERUP, 1, 1.0f, 1.0f), touch_up(1920, 1080)}}},
      {"a second finger is ignored until the first is lifted",
       {{finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), touch_down(960, 540)},
        {finger(SDL_FINGERDOWN, 2, 0.25f, 0.5f), std::nullopt},
        {finger(SDL_FINGERMOTION, 2, 0.25f, 0.25f), std::nullopt},
        {finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f, OTHER_SCREEN), std::nullopt},
        {finger(SDL_FINGERUP, 2, 0.25f, 0.25f), std::nullopt},
        {finger(SDL_FINGERUP, 1, 0.5f, 0.25f), touch_up(960, 270)},
        {finger(SDL_FINGERDOWN, 2, 0.25f, 0.5f), touch_down(480, 540)}}},
  };
  for (const Sequence& sequence : sequences) {
    PointerEvents pointer;
    for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
      EXPECT_EQ(pointer.translate(sequence.steps[i].event), sequence.steps[i].expected)
          << sequence.name << ", event " << i;
    }
  }
}

// SDL's renderer maps mouse and finger positions through the letterbox before they reach us;
// this proves that it does, and that nothing maps them a second time.
TEST(PointerEventsTest, MapsWindowPositionsThroughTheLetterbox) {
  // In the 1000 x 1000 window the picture is 562.5 pixels high with bars of 218.75, so its top
  // lies at 0.21875. Three quarters down it is 0.21875 + 0.75 * 0.5625 = 0.640625, which is 810 in
  // logical pixels. In the 2000 x 1000 window the picture is about 1777.8 wide with bars of 111.1,
  // so its left edge lies near 0.0556.
  struct Case {
    const char* name;
    int width;
    int height;
    float window_x;  // fractions of the window
    float window_y;
    Vec2 logical;
  };
  // A square window has bars above and below; a wide one has them left and right.
  const Case cases[] = {
      {"square, centre", 1000, 1000, 0.5f, 0.5f, {960, 540}},
      {"square, top of the picture", 1000, 1000, 0.5f, 0.21875f, {960, 0}},
      {"square, three quarters down the picture", 1000, 1000, 0.25f, 0.640625f, {480, 810}},
      {"wide, left edge of the picture", 2000, 1000, 0.0555555f, 0.5f, {0, 540}},
      {"exact fit", 1920, 1080, 0.25f, 0.75f, {480, 810}},
  };
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
  for (const Case& c : cases) {
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, c.width, c.height, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_RenderSetLogicalSize(renderer, 1920, 1080);
    // Opening a window queues events of its own. They are gathered and dropped here, so that the
    // count of two below covers just the touch and the click.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    SDL_Event touch = finger(SDL_FINGERDOWN, 1, c.window_x, c.window_y);
    touch.tfinger.windowID = SDL_GetWindowID(window);
    // Pushing runs SDL's event watches, the renderer's among them, so the position is mapped
    // before the event is polled. Calling translate directly would skip that step.
    SDL_PushEvent(&touch);
    // A finger takes the window fractions as they are, but a mouse needs whole pixels: 0.21875 *
    // 1000 = 218.75 becomes 218.
    SDL_Event click =
        button(SDL_MOUSEBUTTONDOWN, static_cast<int>(static_cast<double>(c.window_x) * c.width),
               static_cast<int>(static_cast<double>(c.window_y) * c.height));
    // The renderer maps a mouse event only when its window id names the renderer's own window;
    // without it the click would arrive in window pixels.
    click.button.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&click);

    PointerEvents pointer;
    std::vector<PointerEvent> seen;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (const auto translated = pointer.translate(event)) seen.push_back(*translated);
    }
    // The touch and the click aim at the same spot, so both must come through, once each, and land
    // on the same logical point.
    ASSERT_EQ(seen.size(), 2u) << c.name;
    for (const PointerEvent& pressed : seen) {
      EXPECT_EQ(pressed.action, PointerAction::DOWN) << c.name;
      // Mouse positions arrive in whole window pixels, scaled up by as much as 1.92.
      EXPECT_NEAR(pressed.at.x, c.logical.x, 2.0) << c.name;
      EXPECT_NEAR(pressed.at.y, c.logical.y, 2.0) << c.name;
    }
    // The renderer goes before the window it draws to, and both go in each round because the next
    // case needs another size.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
  }
  SDL_Quit();
}

}  // namespace
}  // namespace murk
