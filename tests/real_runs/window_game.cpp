/*
 * Runs the game in a real SDL window for the bots and checks it after every step. The constructor
 * opens the window; `restart` then builds a new screen host and frame loop over the same window,
 * canvas and audio, and must come before a press, a frame or `main()`. `press_button` and
 * `run_frame` both end in `tick`, which runs the loop once and turns a bad draw or a leftover
 * picture into a failure. Rooms entered and regions reached add up over restarts, while the clock
 * starts again.
 */
#include "window_game.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/records.h"
#include "flow/main_screen.h"
#include "platform/scene/button.h"
#ifdef __EMSCRIPTEN__
#include "platform/sdl/web_page.h"
#endif

namespace murk {

namespace {

// The offers' cards, left to right; Room's room_1_type to room_3_type are the kinds offered.
constexpr const char* OFFER_CARDS[] = {"RoomChoice/Room1", "RoomChoice/Room2", "RoomChoice/Room3"};

// Motion and button events are different members of SDL's event union, so the type decides which
// one is filled in. SDL copies the event into its queue, so a local one will do.
void push_mouse(SDL_Window* window, Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.windowID = SDL_GetWindowID(window);
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.windowID = SDL_GetWindowID(window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
  }
  SDL_PushEvent(&event);
}

}  // namespace

// Members are made in the order the class declares them: the window comes first, since `in_parts_`
// and the canvas both ask it for something.
WindowGame::WindowGame(const std::string& asset_root)
    : asset_root_(asset_root),
#ifdef __EMSCRIPTEN__
      // As the players' page draws it.
      in_parts_(window_.is_open() && page_canvas_keeps_picture()),
#else
      in_parts_(window_.is_open() && window_.present_blank()),
#endif
      canvas_(window_.renderer(), asset_root),
      sound_(asset_root) {
}

void WindowGame::restart(std::uint64_t seed) {
  // The old screen goes before the records are reset, so that nothing of it sees the new run.
  loop_.reset();
  // The loop was built on this host, so it has to go before it.
  host_.reset();
  reset_records();
  random_.clear();
  random_.seed(seed);
  // Drops the effects of the run before. It stands between the old host and the new one, so that
  // sounds made while the new screen is built still count for this run.
  audio_.take_started();
  host_ = std::make_unique<ScreenHost>(audio_, random_, [](Services& services) {
    return std::make_unique<Main>(services);
  });
#ifndef __EMSCRIPTEN__
  host_->settings().connect_window([this](bool on) { window_.set_fullscreen(on); });
  follow_regions(*host_, region_, sound_);
#endif
  loop_ = std::make_unique<FrameLoop>(window_, canvas_, *host_, meter_, in_parts_);
  time_ = 0.0;
  // Counts the region a run starts in, before any tick. The set has bits 0 to 5, and `set` throws
  // beyond them.
  regions_reached_.set(static_cast<std::size_t>(Global.current_region));
}

#ifndef __EMSCRIPTEN__
// Tries every region's pictures against the canvas and gives the first one held but not in the
// list last told. A picture that two regions share is thus no fault while the current one lists
// it.
std::string WindowGame::picture_of_a_region_left() const {
  const std::vector<std::string>& told = region_.region();
  const auto held_and_left = [&](const std::string& path) {
    return canvas_.holds(path) && std::find(told.begin(), told.end(), path) == told.end();
  };
  for (int region = GlobalState::CELLAR; region <= GlobalState::ENDLESS_SEA; ++region) {
    for (const std::string& picture : Main::assets_of_region(region).pictures) {
      if (held_and_left(picture)) return picture;
    }
  }
  return {};
}
#endif

// The cast holds because the factory given to the host in `restart` makes a `Main`.
Main& WindowGame::main() { return static_cast<Main&>(host_->screen()); }

// A failed check wins over the loop's own answer, so a run that quits on a bad draw is still
// reported as failed.
PlayedGame::Outcome WindowGame::tick(double step) {
  const bool going_on = loop_->tick(step);
  if (random_.has_error()) {
    error_ = random_.take_error();
    return Outcome::FAILED;
  }
#ifndef __EMSCRIPTEN__
  region_.adopt_decoded();
  if (const std::string kept = picture_of_a_region_left(); !kept.empty()) {
    error_ = "the canvas still holds " + kept + ", of a region the run has left";
    return Outcome::FAILED;
  }
#endif
  regions_reached_.set(static_cast<std::size_t>(Global.current_region));
  return going_on ? Outcome::GOING_ON : Outcome::QUIT;
}

PlayedGame::Outcome WindowGame::run_frame(double dt) {
  time_ += dt;
  return tick(dt);
}

// The room is noted first, since the tick may already replace the offers. A button at 100, 40 of
// size 60 by 20 is pressed at 130, 50 of the logical picture, which is then converted to window
// coordinates, as SDL's mouse events carry them.
PlayedGame::Outcome WindowGame::press_button(Button& button) {
  note_room_entered(button);
  const Rect area = button.global_transform().apply(Rect{0, 0, button.size.x, button.size.y});
  int x = 0;
  int y = 0;
  SDL_RenderLogicalToWindow(window_.renderer(), static_cast<float>(area.x + area.w / 2),
                            static_cast<float>(area.y + area.h / 2), &x, &y);
  push_mouse(window_.window(), SDL_MOUSEMOTION, x, y);
  push_mouse(window_.window(), SDL_MOUSEBUTTONDOWN, x, y);
  push_mouse(window_.window(), SDL_MOUSEBUTTONUP, x, y);
  return tick(0.0);
}

// Tells a card by its address, and `kinds` must keep the order of `OFFER_CARDS`: a press on Room2
// while `room_2_type` is 4 sets bit 4. Other buttons set nothing.
void WindowGame::note_room_entered(const Button& button) {
  const int kinds[] = {Room.room_1_type, Room.room_2_type, Room.room_3_type};
  for (std::size_t i = 0; i < std::size(OFFER_CARDS); ++i) {
    if (&main().root().at(OFFER_CARDS[i]) == &button) {
      rooms_entered_.set(static_cast<std::size_t>(kinds[i]));
    }
  }
}

}  // namespace murk
