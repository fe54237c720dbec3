#include "platform/sdl/frame_painter.h"

#include <utility>

#include "platform/sdl/window.h"

namespace murk {

FramePainter::FramePainter(SDL_Renderer* renderer, SdlCanvas& canvas)
    : renderer_(renderer), canvas_(canvas) {}

bool FramePainter::paint(const ScreenHost& host) {
  recording_.clear();
  host.draw(recording_);
  if (!spoilt_ && recording_ == painted_) return false;
  spoilt_ = false;
  clear_to_background(renderer_);
  recording_.replay(canvas_);
  std::swap(painted_, recording_);
  return true;
}

}  // namespace murk
