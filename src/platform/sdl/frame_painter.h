// Drawing a screen's frames on the window only where the picture changes.
// Implements: the recording of each frame's canvas calls, the comparison with the last
// picture drawn, and the drawing of the changed tiles only, or of the whole picture, through
// the SDL canvas.
#pragma once
#include <SDL.h>

#include <vector>

#include "platform/changed_area.h"
#include "platform/recording_canvas.h"
#include "platform/screen_host.h"
#include "platform/sdl/sdl_canvas.h"

namespace murk {

// Under a software rasteriser nearly all of a frame's processor time is the filling of its
// pixels, and most frames of a turn-based game show much of what the last one showed. The
// same canvas calls with the same arguments make the same picture, so a frame whose calls
// equal the last drawn one is not drawn at all; where the target keeps its picture from one
// present to the next and clips exactly, a frame that differs is drawn again only in the tiles
// where it can differ (ChangedArea): each is cleared and gets every draw that touches it, clipped
// to it, so its pixels are the very ones a whole drawing would make.
class FramePainter {
 public:
  // Draws on `renderer` through `canvas`, which draws on the same renderer; both must
  // outlive the painter. `in_parts`: the target still holds the last picture drawn when
  // the next frame begins, and its clips cut exactly (DesktopWindow::present_blank).
  FramePainter(SDL_Renderer* renderer, SdlCanvas& canvas, bool in_parts);

  // Records what `host` draws and draws what changed since the last picture, or all of it
  // after a spoil; then it returns true, and the caller presents. False when nothing changed.
  bool paint(const ScreenHost& host);
  // The window no longer shows the last picture (exposed, resized, restored, its render
  // targets or device reset): the next paint draws all of it.
  void spoil() { spoilt_ = true; }

  // A frame that changes more than this share of the screen is drawn whole, in one pass.
  static constexpr double MOST_TO_REDRAW_IN_PARTS = 0.5;
  static constexpr double TILE = 32.0;  // logical pixels

 private:
  void draw_whole();
  void draw_parts(const std::vector<Rect>& parts);

  SDL_Renderer* renderer_;
  SdlCanvas& canvas_;
  bool in_parts_;
  bool spoilt_ = true;
  RecordingCanvas painted_;
  RecordingCanvas recording_;
  std::vector<PlacedDraw> placed_painted_;
  std::vector<PlacedDraw> placed_recording_;
  ChangedArea changed_;
};

}  // namespace murk
