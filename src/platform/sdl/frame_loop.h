// The desktop's frame loop, one tick at a time.
// Implements: the events of a tick (keys, game controllers, pointer, quit, the window events
// that spoil its
// picture or hide it), the game's frame at the real time step, drawing and presenting only a picture
// that changed, and the wait for the next tick with the events that arrive meanwhile.
#pragma once
#include <SDL.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/screen_host.h"
#include "platform/sdl/frame_meter.h"
#include "platform/sdl/frame_painter.h"
#include "platform/sdl/pad_events.h"
#include "platform/sdl/pointer_events.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/tick_period.h"
#include "platform/sdl/window.h"

namespace murk {

// Runs a screen host in a window. The game runs one frame each tick, at the real time
// step, whether or not the tick presents: a tick whose picture equals the last one presented
// draws nothing and waits out the tick period (TickPeriod), so the frame rate stays the
// display's and a press is seen on the next tick. While nothing but ambient motion runs (an
// enemy breathing, motes drifting: ScreenHost::moves_only_ambiently), a picture is presented
// at most AMBIENT_PRESENTS times a second; the game's frames still run every tick, so its
// state and sounds are the same, and what any event or flow changes is presented at once.
// `tick` is one whole step, so that any loop can drive it; `wait_for_next_tick` is the
// desktop's pacing between two.
class FrameLoop {
 public:
  using Staging = std::function<void(ScreenHost&)>;

  // Everything must outlive the loop. `in_parts` is what the window's `present_blank` said.
  // With a `fixed_step` above 0 every frame advances the game by that much and no tick
  // waits, so tests run quickly and repeat exactly. A `before_frame` runs before each frame,
  // after the tick's events.
  FrameLoop(DesktopWindow& window, SdlCanvas& canvas, ScreenHost& host, FrameMeter& meter,
            bool in_parts, double fixed_step = 0.0, Staging before_frame = {});

  // The waiting events, the game's frame, and the picture, presented when it changed. False
  // once the window is closed or the screen asked to quit. A `step` given is this frame's
  // time step, in place of the loop's own (the bots' tests choose each frame's length).
  bool tick(std::optional<double> step = std::nullopt);
  // Returns when the next tick is due, handing over the events that arrive before. False
  // once the window is closed.
  bool wait_for_next_tick();
  // The same drawing no longer makes the same picture (a picture it draws has arrived since):
  // the next tick draws the whole picture anew.
  void redraw() {
    painter_.spoil();
    answer_now_ = true;
  }
  // The next tick presents its picture if it changed, even with nothing but ambient motion:
  // a loop that is about to stop ticking for a while keeps showing its last frame.
  void present_next() { answer_now_ = true; }

  // Under a software rasteriser (most browsers without a GPU, SwiftShader) a fight at rest
  // costs nearly all its processor time filling the breathing enemy's tiles and presenting
  // them. Slow, looping motion reads as smooth at 30 pictures a second, and halves that.
  static constexpr double AMBIENT_PRESENTS = 30.0;

 private:
  bool handle(const SDL_Event& event);
  // Whether this tick, after a frame of `step` seconds, may leave its picture to a later one.
  bool may_wait_to_present(double step);
  void handle_window(const SDL_WindowEvent& event);
  // Hands the controllers' presses gathered in `pad_presses_` to the host.
  void press_pads();
  double seconds_since(Uint64 counter) const;

  DesktopWindow& window_;
  SdlCanvas& canvas_;
  ScreenHost& host_;
  FrameMeter& meter_;
  double fixed_step_;
  Staging before_frame_;
  FramePainter painter_;
  PointerEvents pointer_;
  PadEvents pads_;
  std::vector<PadPress> pad_presses_;
  TickPeriod period_;
  bool vsync_;
  bool hidden_ = false;  // minimised or hidden: nothing to draw on

  double counter_rate_;
  Uint64 last_frame_;
  Uint64 tick_started_ = 0;
  Uint64 last_present_ = 0;
  bool presented_ = false;  // the last tick presented
  // An event arrived, a controller pressed or the picture was spoilt since the last tick:
  // its picture is presented whatever moves.
  bool answer_now_ = true;
  bool ambient_ = false;         // the last tick's frame moved only ambiently
  double since_present_ = 0.0;  // the time steps run since the last picture presented
};

}  // namespace murk
