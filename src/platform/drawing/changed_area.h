#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/drawing/output_pixels.h"
#include "platform/drawing/recording_canvas.h"

namespace murk {

// One drawing call of a recording, placed on the output's pixels.
struct PlacedDraw {
  std::size_t call = 0;  // its index in the recording
  Rect scissor;          // the output pixels that its clip lets through; all when unclipped
  Rect reach;            // the output pixels it can write; empty when it draws nothing
};

// Where a text or picture call can change pixels, in logical pixels, which only the canvas
// knows: a text's lines with their shadows, a picture within its fully transparent margins.
using ShownArea = std::function<Rect(const RecordingCanvas::Call&)>;

// The drawing calls of `recording` (its clip calls only shape the others' clips) on the
// output's pixels.
std::vector<PlacedDraw> place_draws(const RecordingCanvas& recording, const OutputPixels& pixels,
                                    const ShownArea& shown_area);

// Where the pictures of two frames can differ, in tiles `tile` output pixels square: the
// draws of both are matched in order, equal call under equal scissor, and every tile that an
// unmatched draw of either frame can reach has changed. Outside the changed tiles both frames
// make the same draws, in the same order, over every pixel, and so the same pixels.
class ChangedArea {
 public:
  // For an output `size` whole pixels wide and high.
  ChangedArea(Vec2 size, double tile);

  void compare(const RecordingCanvas& before, const std::vector<PlacedDraw>& placed_before,
               const RecordingCanvas& after, const std::vector<PlacedDraw>& placed_after);

  bool empty() const { return changed_tiles_ == 0; }
  // The share of the screen's tiles that changed, from 0 to 1.
  double share() const {
    return static_cast<double>(changed_tiles_) / static_cast<double>(changed_.size());
  }
  // Whether every tile that `area` overlaps has changed.
  bool all_changed(Rect area) const;
  // The changed tiles as few rectangles that do not overlap, within the output: each row's
  // runs of changed tiles, joined with the same runs of the rows below.
  std::vector<Rect> rectangles() const;

 private:
  struct Span {
    int first, last;  // tiles, past the last
  };
  Span columns_of(Rect area) const;
  Span rows_of(Rect area) const;
  void mark(Rect reach);

  Vec2 size_;
  double tile_;
  int columns_;
  int rows_;
  std::vector<bool> changed_;
  std::size_t changed_tiles_ = 0;
};

}  // namespace murk
