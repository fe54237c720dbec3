#pragma once
#include "platform/drawing/geometry.h"

namespace murk {

// How the logical screen falls on the output's pixels: `scale` output pixels to a logical
// pixel, within a viewport `size` whole pixels wide and high, whose top left pixel is (0, 0).
// Everything a frame draws lies within the viewport, and a rasteriser writes a pixel where
// its centre lies within a shape, so these say exactly which pixels a drawing can write:
// the frame painter draws parts of a frame to the pixel with them.
struct OutputPixels {
  Vec2 scale{1.0, 1.0};
  Vec2 size{1.0, 1.0};

  Rect whole() const { return {0.0, 0.0, size.x, size.y}; }
  // The scissor of a clip of whole logical pixels: its corner and its size, each in output
  // pixels rounded down, as SDL 2 makes it.
  Rect clip(Rect logical) const;
  // The pixels whose centres may lie within `logical`, and those whose centres surely do,
  // allowing for the rasteriser snapping corners to a fraction of a pixel.
  Rect reached(Rect logical) const;
  Rect covered(Rect logical) const;

  friend bool operator==(const OutputPixels& a, const OutputPixels& b) = default;
};

}  // namespace murk
