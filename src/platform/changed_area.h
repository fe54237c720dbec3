#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/recording_canvas.h"

namespace murk {

// One drawing call of a recording, placed on the screen: the clip it draws under and the
// part of the screen that it can touch, within that clip.
struct PlacedDraw {
  std::size_t call = 0;  // its index in the recording
  Rect clip;             // the whole screen when nothing clips it
  Rect touched;          // empty when it draws nothing
};

// Where a text call puts pixels, which only the canvas that lays out its lines knows.
using TextExtent = std::function<Rect(const RecordingCanvas::Call&)>;

// The drawing calls of `recording` (its clip calls only shape the others' clips) on a
// screen of size `screen`.
std::vector<PlacedDraw> place_draws(const RecordingCanvas& recording, Vec2 screen,
                                    const TextExtent& text_extent);

// Where the pictures of two frames can differ, in tiles `tile` pixels square: the draws
// of both are matched in order, equal call under equal clip, and every tile that an
// unmatched draw of either frame touches has changed. Outside the changed tiles both frames
// make the same draws, in the same order, over every pixel, and so the same pixels.
class ChangedArea {
 public:
  ChangedArea(Vec2 screen, double tile);

  void compare(const RecordingCanvas& before, const std::vector<PlacedDraw>& placed_before,
               const RecordingCanvas& after, const std::vector<PlacedDraw>& placed_after);

  bool empty() const { return changed_tiles_ == 0; }
  // The share of the screen's tiles that changed, from 0 to 1.
  double share() const {
    return static_cast<double>(changed_tiles_) / static_cast<double>(changed_.size());
  }
  // The changed tiles as few rectangles: each row's runs of changed tiles, joined with
  // the same runs of the rows below.
  std::vector<Rect> rectangles() const;

 private:
  void mark(Rect touched);

  Vec2 screen_;
  double tile_;
  int columns_;
  int rows_;
  std::vector<bool> changed_;
  std::size_t changed_tiles_ = 0;
};

}  // namespace murk
