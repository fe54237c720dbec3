#include "platform/sdl/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/sdl/key_events.h"

namespace murk {

namespace {

// A stall (a dragged window, a slow disk) must not move the game on by its whole length.
constexpr double LONGEST_STEP = 0.1;
// A present that waited for the display took most of a period. One that returned at once
// (a driver that ignores vsync) still leaves this much of a period between two ticks, so
// that the loop never spins.
constexpr double SHORTEST_PRESENTING_TICK = 0.25;
// Half the 44 points that touch screens' guidelines ask of a target: a finger meets every button
// at least that size, where the buttons around it leave room.
constexpr double FINGER_REACH_POINTS = 22.0;

}  // namespace

FrameLoop::FrameLoop(DesktopWindow& window, SdlCanvas& canvas, ScreenHost& host, FrameMeter& meter,
                     bool in_parts, double fixed_step, Staging before_frame)
    : window_(window),
      canvas_(canvas),
      host_(host),
      meter_(meter),
      fixed_step_(fixed_step),
      before_frame_(std::move(before_frame)),
      painter_(window.renderer(), canvas, in_parts),
      period_(window.refresh_rate()),
      vsync_(window.vsync()),
      counter_rate_(static_cast<double>(SDL_GetPerformanceFrequency())),
      last_frame_(SDL_GetPerformanceCounter()) {}

double FrameLoop::seconds_since(Uint64 counter) const {
  return static_cast<double>(SDL_GetPerformanceCounter() - counter) / counter_rate_;
}

bool FrameLoop::tick(std::optional<double> step) {
  tick_started_ = SDL_GetPerformanceCounter();
  meter_.begin_frame();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (!handle(event)) return false;
  }
  if (!step) {
    step = fixed_step_ > 0.0 ? fixed_step_ : std::min(seconds_since(last_frame_), LONGEST_STEP);
  }
  last_frame_ = SDL_GetPerformanceCounter();
  pads_.advance(*step, pad_presses_);
  press_pads();
  if (before_frame_) before_frame_(host_);
  host_.frame(*step);
  if (host_.quit_requested()) return false;

  const bool presenting = !hidden_ && !may_wait_to_present(*step) && painter_.paint(host_);
  if (presenting) {
    since_present_ = 0.0;
    window_.present();
    if (presented_) period_.presents_apart(seconds_since(last_present_));
    last_present_ = SDL_GetPerformanceCounter();
  }
  presented_ = presenting;
  meter_.end_frame(presenting);
  return true;
}

bool FrameLoop::may_wait_to_present(double step) {
  const bool ambient = host_.moves_only_ambiently();
  since_present_ += step;
  // Only a frame that follows another ambient one may wait: the first shows where the last
  // flow or animation left everything. Half a step of slack rounds the rate to whole ticks,
  // so that at 60 ticks a second every other one presents.
  const bool may_wait = ambient && ambient_ && !answer_now_ &&
                        since_present_ + step / 2 < 1.0 / AMBIENT_PRESENTS;
  ambient_ = ambient;
  answer_now_ = false;
  return may_wait;
}

bool FrameLoop::wait_for_next_tick() {
  if (fixed_step_ > 0.0) return true;
  const double due = period_.seconds() * (presented_ && vsync_ ? SHORTEST_PRESENTING_TICK : 1.0);
  for (;;) {
    const double left = due - seconds_since(tick_started_);
    if (left <= 0.0) return true;
    const int whole_milliseconds = static_cast<int>(left * 1000.0);
    if (whole_milliseconds == 0) {
      // SDL waits in whole milliseconds; the rest is slept, so ticks keep the period.
      std::this_thread::sleep_for(std::chrono::duration<double>(left));
      return true;
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, whole_milliseconds) && !handle(event)) return false;
  }
}

bool FrameLoop::handle(const SDL_Event& event) {
  answer_now_ = true;
  switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT: handle_window(event.window); return true;
    case SDL_RENDER_DEVICE_RESET:
      // Every texture went with the device; the canvas makes them again as they are drawn.
      canvas_.drop_textures();
      painter_.spoil();
      return true;
    case SDL_RENDER_TARGETS_RESET: painter_.spoil(); return true;
    default: break;
  }
  if (const auto key = key_name(event)) host_.key(*key);
  pads_.handle(event, pad_presses_);
  press_pads();
  if (event.type == SDL_CONTROLLERDEVICEREMOVED && pads_.connected() == 0) host_.controllers_gone();
  if (const auto pointer = pointer_.translate(event)) {
    switch (pointer->action) {
      case PointerAction::MOVE: host_.pointer_move(pointer->at); break;
      case PointerAction::DOWN:
        if (pointer->kind == PointerKind::TOUCH) {
          host_.set_touch_reach(FINGER_REACH_POINTS * window_.logical_pixels_per_point());
        }
        host_.pointer_down(pointer->at, pointer->kind);
        break;
      case PointerAction::UP: host_.pointer_up(pointer->at); break;
    }
  }
  return true;
}

void FrameLoop::press_pads() {
  if (!pad_presses_.empty()) answer_now_ = true;
  for (const PadPress& press : pad_presses_) host_.pad(press.name, press.family);
  pad_presses_.clear();
}

void FrameLoop::handle_window(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: hidden_ = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      hidden_ = false;
      painter_.spoil();
      break;
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: painter_.spoil(); break;
    default: break;
  }
}

}  // namespace murk
