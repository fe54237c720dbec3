// Which output pixels a drawing of logical pixels can write, and which a clip lets through,
// on an output scaled as a window of 1600x900 scales the 1920x1080 screen.
#include "platform/drawing/output_pixels.h"

#include <gtest/gtest.h>

namespace murk {
namespace {

// The scale that SDL works out for a 1600x900 window, in single precision as it keeps it.
const double FIVE_SIXTHS = static_cast<double>(1600.0f / 1920.0f);
const OutputPixels WINDOW{{FIVE_SIXTHS, FIVE_SIXTHS}, {1600, 900}};

// Any rectangle without pixels as the one empty rectangle.
Rect pixels(Rect r) { return has_area(r) ? r : Rect{}; }

TEST(OutputPixels, DrawingsWriteThePixelsWhoseCentresTheyHold) {
  struct Case {
    const char* name;
    Rect logical;
    Rect reached;
    Rect covered;
  };
  const Case cases[] = {
      // Pixel 26's centre lies at 31.8, pixel 52's at 63.0 and pixel 53's at 64.2.
      {"a tile of 32", {32, 0, 32, 12}, {27, 0, 26, 10}, {27, 0, 26, 10}},
      // Pixel 0's centre lies at 0.6 exactly, where a rasteriser may go either way.
      {"an edge on a pixel's centre", {0.6, 0, 12.6, 12}, {0, 0, 11, 10}, {1, 0, 10, 10}},
      {"between two centres", {1, 1, 0.5, 0.5}, {}, {}},
      {"past the edge of the output", {1900, 1000, 100, 100}, {1583, 833, 17, 67},
       {1583, 833, 17, 67}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pixels(WINDOW.reached(c.logical)), c.reached) << c.name;
    EXPECT_EQ(pixels(WINDOW.covered(c.logical)), c.covered) << c.name;
  }
}

TEST(OutputPixels, ClipsRoundTheirCornerAndSizeDown) {
  struct Case {
    Rect logical;
    Rect scissor;
  };
  // 32 logical pixels are 26.67 output pixels; 96 are 79.99998 in single precision.
  const Case cases[] = {
      {{0, 0, 32, 32}, {0, 0, 26, 26}},
      {{32, 32, 32, 32}, {26, 26, 26, 26}},
      {{96, 0, 96, 96}, {79, 0, 79, 79}},
      {{0, 0, 1920, 1080}, {0, 0, 1599, 899}},
  };
  for (const Case& c : cases) EXPECT_EQ(WINDOW.clip(c.logical), c.scissor);
}

}  // namespace
}  // namespace murk
