// Drawing a screen's frames on the window only when the picture changes.
// Implements: the recording of each frame's canvas calls, the comparison with the last
// picture drawn, and the clear and replay into the SDL canvas when they differ.
#pragma once
#include <SDL.h>

#include "platform/recording_canvas.h"
#include "platform/screen_host.h"
#include "platform/sdl/sdl_canvas.h"

namespace murk {

// Under a software rasteriser nearly all of a frame's processor time is the filling of its
// pixels, and most frames of a turn-based game show what the last one showed. The same
// canvas calls with the same arguments make the same picture, so a frame whose calls equal
// the last drawn one is not drawn again; the game's own frame runs all the same.
class FramePainter {
 public:
  // Draws on `renderer` through `canvas`, which draws on the same renderer; both must
  // outlive the painter.
  FramePainter(SDL_Renderer* renderer, SdlCanvas& canvas);

  // Records what `host` draws. When it differs from the last picture drawn, or the picture
  // was spoilt since, clears the renderer and draws it; then it returns true, and the caller
  // presents.
  bool paint(const ScreenHost& host);
  // The window no longer shows the last picture (exposed, resized, restored, its render
  // targets or device reset): the next paint draws.
  void spoil() { spoilt_ = true; }

 private:
  SDL_Renderer* renderer_;
  SdlCanvas& canvas_;
  RecordingCanvas painted_;
  RecordingCanvas recording_;
  bool spoilt_ = true;
};

}  // namespace murk
