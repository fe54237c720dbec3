// Drawing a screen's frames on the window only where the picture changes.
// Implements: the recording of each frame's canvas calls, the comparison with the last
// picture drawn, and the drawing of the changed tiles only, over the kept still layers where
// there are some, or of the whole picture, through the SDL canvas.
#pragma once
#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/drawing/changed_area.h"
#include "platform/drawing/output_pixels.h"
#include "platform/drawing/recording_canvas.h"
#include "platform/screen_host.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/still_layers.h"

namespace murk {

// Under a software rasteriser nearly all of a frame's processor time is the filling of its
// pixels, and most frames of a turn-based game show much of what the last one showed. The
// same canvas calls with the same arguments make the same picture, so a frame whose calls
// equal the last drawn one is not drawn at all. Where the target keeps its picture from one
// present to the next and clips exactly, a frame that differs is drawn again only in the tiles
// of output pixels where it can differ (ChangedArea): each gets the picture beneath the
// frame's first changing calls, copied from the still layers (StillLayers) once they have
// stood still for a while, or cleared, and then every later draw that reaches it, so that
// its pixels are the very ones a whole drawing would make.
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
  // targets or device reset): the next paint draws all of it, and keeps no still layers
  // from before.
  void spoil() { spoilt_ = true; }

  // How many of the last picture's first calls were drawn from the still layers; 0 when
  // it was drawn through all of them.
  std::size_t drawn_over_still_layers() const { return over_still_; }

  // A frame that changes more than this share of the screen is drawn whole, in one pass.
  static constexpr double MOST_TO_REDRAW_IN_PARTS = 0.5;
  static constexpr double TILE = 16.0;  // output pixels
  // Under a software rasteriser a change of scissor costs about what filling a few thousand
  // pixels does.
  static constexpr double MARGIN_WORTH_A_SCISSOR = 4096.0;

 private:
  struct Part {
    Rect pixels;
    std::size_t first_draw;  // the first of the placed draws that shows there
  };

  bool paint_changes();
  void draw_whole();
  void draw_keeping_still_layers(std::size_t calls);
  void draw_parts(const std::vector<Rect>& parts);
  // The first placed draw that the still layers do not show.
  std::size_t first_over_still_layers() const;
  // The last placed draw that writes every pixel of `part` whatever was there, if any.
  std::optional<std::size_t> cover_of(Rect part);
  void draw(std::size_t placed, std::optional<Rect> within);

  SDL_Renderer* renderer_;
  SdlCanvas& canvas_;
  bool in_parts_;
  bool spoilt_ = true;
  RecordingCanvas painted_;
  RecordingCanvas recording_;
  OutputPixels pixels_;
  std::vector<PlacedDraw> placed_painted_;
  std::vector<PlacedDraw> placed_recording_;
  ChangedArea changed_;
  StillLayers still_;
  std::size_t over_still_ = 0;
};

}  // namespace murk
