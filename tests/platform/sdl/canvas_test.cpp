// The SDL canvas on a software renderer: nine-slice parts, pictures and their placeholder,
// tint and opacity, clips, text, and one message for each file that is missing.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/sdl_canvas.h"

namespace murk {
namespace {

namespace fs = std::filesystem;

// Every part of a nine-slice must tile both the picture and the screen rectangle exactly.
void expect_tiles(const std::array<SlicePart, 9>& parts, Vec2 picture, Rect dest) {
  // Summed areas show up gaps and overlaps together: for the wide panel below the parts must add
  // up to 64 x 64 = 4096 in the picture and 300 x 100 = 30000 on the screen.
  double source_area = 0.0;
  double dest_area = 0.0;
  for (const SlicePart& part : parts) {
    source_area += part.source.w * part.source.h;
    dest_area += part.dest.w * part.dest.h;
  }
  EXPECT_DOUBLE_EQ(source_area, picture.x * picture.y);
  EXPECT_DOUBLE_EQ(dest_area, dest.w * dest.h);
  // The first part must start at the top left and the last end at the bottom right; without this,
  // nine parts of the right total area could lie anywhere.
  EXPECT_DOUBLE_EQ(parts[0].dest.x, dest.x);
  EXPECT_DOUBLE_EQ(parts[0].dest.y, dest.y);
  EXPECT_DOUBLE_EQ(parts[8].dest.x + parts[8].dest.w, dest.x + dest.w);
  EXPECT_DOUBLE_EQ(parts[8].dest.y + parts[8].dest.h, dest.y + dest.h);
  EXPECT_DOUBLE_EQ(parts[8].source.x + parts[8].source.w, picture.x);
  EXPECT_DOUBLE_EQ(parts[8].source.y + parts[8].source.h, picture.y);
}

TEST(NineSliceTest, CornersKeepTheirSizeAndNeverOverlap) {
  // Source corners are counted in picture pixels and destination corners in screen units, so the
  // two can differ for the same slice.
  struct Case {
    const char* name;
    Vec2 picture;
    Rect dest;
    NineSlice slice;
    Vec2 source_corner;
    Vec2 dest_corner;
  };
  // The slice's first number is the corner size, its second a factor for the screen side only: 16
  // at 2 gives 16 from the picture and 32 on screen. Each side gives way on its own when two
  // corners don't fit: a bar 20 high has 10 for each, a picture of 20 x 12 yields 10 x 6. A margin
  // of 12.4 takes 12 whole pixels but stays 12.4 on screen.
  const Case cases[] = {
      {"a panel stretched wide", {64, 64}, {10, 20, 300, 100}, {16, 1}, {16, 16}, {16, 16}},
      {"a bar lower than its corners", {64, 32}, {0, 0, 200, 20}, {16, 1}, {16, 16}, {16, 10}},
      {"a picture smaller than its corners", {20, 12}, {0, 0, 100, 100}, {16, 1}, {10, 6}, {16, 16}},
      {"a fractional margin", {64, 64}, {0.5, 0, 90, 90}, {12.4, 1}, {12, 12}, {12.4, 12.4}},
      {"an element at twice its size", {64, 64}, {0, 0, 400, 400}, {16, 2}, {16, 16}, {32, 32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto parts = nine_slice(c.picture, c.dest, c.slice);
    EXPECT_DOUBLE_EQ(parts[0].source.w, c.source_corner.x);
    EXPECT_DOUBLE_EQ(parts[0].source.h, c.source_corner.y);
    EXPECT_DOUBLE_EQ(parts[8].source.w, c.source_corner.x);
    EXPECT_DOUBLE_EQ(parts[0].dest.w, c.dest_corner.x);
    EXPECT_DOUBLE_EQ(parts[0].dest.h, c.dest_corner.y);
    EXPECT_DOUBLE_EQ(parts[8].dest.h, c.dest_corner.y);
    // Where corners were cut to half, the parts between them have no area left, and the totals
    // must still come out exact.
    expect_tiles(parts, c.picture, c.dest);
  }
}

// A canvas on a software renderer that draws into a surface, over a temporary asset root.
class CanvasTest : public testing::Test {
 protected:
  static constexpr int WIDTH = 320;
  static constexpr int HEIGHT = 120;

  // The process id and the test's name keep tests that run at the same time out of each other's
  // directories.
  CanvasTest()
      : root_(fs::temp_directory_path() /
              ("murkholm-canvas-" + std::to_string(getpid()) + "-" + test_name())) {
    // Saving a PNG creates no directories, so the one the pictures go into has to exist first.
    fs::create_directories(root_ / "assets" / "ui");
    target_ = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
  }
  // The canvas draws through the renderer and the renderer into the surface, so they go in that
  // order. Left to the member's own destructor, the canvas would outlive its renderer, because
  // members are destroyed after this body.
  ~CanvasTest() override {
    canvas_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    fs::remove_all(root_);
  }

  static std::string test_name() {
    return testing::UnitTest::GetInstance()->current_test_info()->name();
  }

  // Built on first use, so a test can put its files in place beforehand; after a reset of canvas_
  // the next call builds a fresh one. The root ends in a slash because asset paths are relative to
  // it.
  SdlCanvas& canvas() {
    if (!canvas_) canvas_ = std::make_unique<SdlCanvas>(renderer_, root_.string() + "/");
    return *canvas_;
  }

  // Copies both weights under the names the canvas loads. copy_file throws if the target exists,
  // so a second call in one test must remove the fonts directory first.
  void install_fonts() {
    fs::create_directories(root_ / "assets" / "fonts");
    for (const char* weight : {"Regular", "Bold"}) {
      fs::copy_file(
          fs::path(MURKHOLM_TEST_FONT_DIR) / ("EBGaramond12-" + std::string(weight) + ".otf"),
          root_ / "assets" / "fonts" / ("EBGaramond-" + std::string(weight) + ".otf"));
    }
  }

  // An opaque picture (no alpha channel) whose pixels `colour_at` gives.
  template <class ColourAt>
  void write_picture(const std::string& path, int w, int h, ColourAt colour_at) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const SDL_Color c = colour_at(x, y);
        // Rows are stepped by pitch, not by 3 * w, since SDL may pad them: a row 9 pixels wide
        // holds 27 bytes of colour but takes 28.
        auto* pixel = static_cast<Uint8*>(picture->pixels) + y * picture->pitch + x * 3;
        pixel[0] = c.r;
        pixel[1] = c.g;
        pixel[2] = c.b;
      }
    }
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_EQ(IMG_SavePNG(picture, (root_ / path).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(picture);
  }

  void clear(Uint8 grey = 0) {
    SDL_SetRenderDrawColor(renderer_, grey, grey, grey, 255);
    SDL_RenderClear(renderer_);
  }

  SDL_Color pixel(int x, int y) {
    // SDL may hold draw calls back in a batch; without the flush the surface could still show the
    // picture from before them.
    SDL_RenderFlush(renderer_);
    // The pitch is in bytes and the pointer steps by four, hence the division.
    const auto* row = static_cast<const Uint32*>(target_->pixels) + y * (target_->pitch / 4);
    SDL_Color c;
    SDL_GetRGBA(row[x], target_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  // Columns and rows holding pixels brighter than the background, as {left, top, right, bottom}.
  std::array<int, 4> ink(Uint8 background = 0) {
    // The box starts inside out, so a screen with no ink returns {320, 120, -1, -1}. Tests look at
    // the right edge: -1 means nothing was drawn.
    std::array<int, 4> box{WIDTH, HEIGHT, -1, -1};
    for (int y = 0; y < HEIGHT; ++y) {
      for (int x = 0; x < WIDTH; ++x) {
        // Only red is compared, which is enough for white text on grey or black. The margin of 40
        // leaves out the faintest edge pixels, and the sum is an int, so it can't wrap.
        if (pixel(x, y).r > background + 40) {
          box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x),
                 std::max(box[3], y)};
        }
      }
    }
    return box;
  }

  // A pixel counts only when it is more than 10 below the grey: for 128, a red of 117 or less.
  int pixels_darker_than(Uint8 grey) {
    int count = 0;
    for (int y = 0; y < HEIGHT; ++y) {
      for (int x = 0; x < WIDTH; ++x) count += pixel(x, y).r + 10 < grey ? 1 : 0;
    }
    return count;
  }

  fs::path root_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
};

// Allows 3 either way for rounding in blending and scaling. Alpha is not compared.
void expect_colour(SDL_Color got, int r, int g, int b, const char* what) {
  EXPECT_NEAR(got.r, r, 3) << what;
  EXPECT_NEAR(got.g, g, 3) << what;
  EXPECT_NEAR(got.b, b, 3) << what;
}

// Counts line ends, so a last line without one would be missed.
int lines_in(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(CanvasTest, MissingPictureIsNamedOnceAndDrawnAsAChecker) {
  clear();
  testing::internal::CaptureStderr();
  canvas().draw_image("assets/ui/nowhere.webp", {0, 0, 80, 80}, WHITE, NineSlice{});
  // A different slice on the same path must not bring a second message: the failure is remembered
  // for the file, not for the way it is drawn.
  canvas().draw_image("assets/ui/nowhere.webp", {0, 0, 80, 80}, WHITE, NineSlice{12.0});
  const std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lines_in(messages), 1) << messages;
  // rfind from position 0 can only match at the very start, so this checks the prefix.
  EXPECT_EQ(messages.rfind("murkholm: cannot load assets/ui/nowhere.webp: ", 0), 0u) << messages;
  // Eight cells across, so ten pixels each.
  expect_colour(pixel(5, 5), 255, 0, 255, "first cell");
  expect_colour(pixel(15, 5), 0, 0, 0, "second cell");
  expect_colour(pixel(15, 15), 255, 0, 255, "cell below the second");
  expect_colour(pixel(100, 5), 0, 0, 0, "outside");
}

TEST_F(CanvasTest, PictureTakesTintAndOpacity) {
  write_picture("assets/ui/plain.png", 4, 4, [](int, int) { return SDL_Color{200, 100, 40, 255}; });
  struct Case {
    const char* name;
    Color tint;
    int r, g, b;
  };
  // The tint multiplies each channel, so 100 at 0.5 gives 50 and 40 at 0.0 gives 0; its alpha then
  // blends with the black behind, halving 200, 100, 40 to 100, 50, 20.
  const Case cases[] = {
      {"untinted", WHITE, 200, 100, 40},
      {"tinted", {1.0, 0.5, 0.0, 1.0}, 200, 50, 0},
      {"half faded over black", {1.0, 1.0, 1.0, 0.5}, 100, 50, 20},
      {"faded out", {1.0, 1.0, 1.0, 0.0}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Faded cases let the background through, so what the previous case drew must be gone.
    clear();
    canvas().draw_image("assets/ui/plain.png", {10, 10, 40, 40}, c.tint, NineSlice{});
    expect_colour(pixel(30, 30), c.r, c.g, c.b, c.name);
    expect_colour(pixel(60, 30), 0, 0, 0, c.name);
  }
}

TEST_F(CanvasTest, NineSlicedPictureKeepsItsCornersAtAnySize) {
  // Red 3x3 corners, green edges, a blue middle.
  write_picture("assets/ui/framed.png", 9, 9, [](int x, int y) {
    const bool edge_x = x < 3 || x >= 6;
    const bool edge_y = y < 3 || y >= 6;
    if (edge_x && edge_y) return SDL_Color{255, 0, 0, 255};
    if (edge_x || edge_y) return SDL_Color{0, 255, 0, 255};
    return SDL_Color{0, 0, 255, 255};
  });
  clear();
  canvas().draw_image("assets/ui/framed.png", {0, 0, 300, 90}, WHITE, NineSlice{3.0});
  expect_colour(pixel(1, 1), 255, 0, 0, "top left corner");
  expect_colour(pixel(298, 88), 255, 0, 0, "bottom right corner");
  // Plain stretching would make the red corner 100 wide and 30 high, so both this point and (20,
  // 20) would be red. They tell slicing from scaling.
  expect_colour(pixel(40, 1), 0, 255, 0, "top edge, next to the corner");
  expect_colour(pixel(1, 40), 0, 255, 0, "left edge");
  expect_colour(pixel(20, 20), 0, 0, 255, "middle, near the corner");
  expect_colour(pixel(150, 45), 0, 0, 255, "middle");
}

TEST_F(CanvasTest, ClipsIntersectAndAnEmptyClipHidesEverything) {
  clear();
  // The two clips share only the square from 25 to 50.
  canvas().push_clip({0, 0, 50, 50});
  canvas().push_clip({25, 25, 50, 50});
  canvas().fill_rect({0, 0, WIDTH, HEIGHT}, WHITE);
  canvas().pop_clip();
  canvas().pop_clip();
  expect_colour(pixel(30, 30), 255, 255, 255, "inside both clips");
  expect_colour(pixel(10, 10), 0, 0, 0, "inside the outer clip only");
  expect_colour(pixel(60, 60), 0, 0, 0, "inside the inner clip only");

  // These clips have nothing in common. The point at (150, 110) is outside both, so it would light
  // up if an empty intersection were taken for no clip at all.
  canvas().push_clip({0, 0, 20, 20});
  canvas().push_clip({100, 100, 20, 20});
  canvas().fill_rect({0, 0, WIDTH, HEIGHT}, WHITE);
  canvas().draw_image("assets/ui/nowhere.webp", {0, 0, WIDTH, HEIGHT}, WHITE, NineSlice{});
  canvas().pop_clip();
  expect_colour(pixel(150, 110), 0, 0, 0, "under disjoint clips");
  // One pop brings back the outer clip alone, so this same fill now reaches (10, 10) but not (150,
  // 110).
  canvas().fill_rect({0, 0, WIDTH, HEIGHT}, WHITE);
  canvas().pop_clip();
  expect_colour(pixel(10, 10), 255, 255, 255, "inside the outer clip again");
  expect_colour(pixel(150, 110), 0, 0, 0, "outside the outer clip again");
  canvas().fill_rect({200, 0, 20, 20}, {1.0, 0.0, 0.0, 1.0});
  expect_colour(pixel(210, 10), 255, 0, 0, "with every clip popped");
}

TEST_F(CanvasTest, TextIsAlignedInItsBoxAndSplitIntoLines) {
  install_fonts();
  struct Case {
    const char* name;
    std::string text;
    Align align;
    double scale;
  };
  const Case cases[] = {
      {"left", "Murkholm", Align::LEFT, 1.0},
      {"centred", "Murkholm", Align::CENTER, 1.0},
      {"right", "Murkholm", Align::RIGHT, 1.0},
      {"centred, scaled down", "Murkholm", Align::CENTER, 0.5},
      {"two lines, centred", "Murk\nholm", Align::CENTER, 1.0},
  };
  // The checks after the loop pick results by position in the cases, so a case added anywhere but
  // at the end shifts them.
  std::vector<std::array<int, 4>> inks;
  for (const Case& c : cases) {
    clear();
    canvas().draw_text(c.text, TextStyle{.size = 40, .align = c.align, .shadow = false},
                       {10, 0, 300, 120}, c.scale, WHITE);
    inks.push_back(ink());
    EXPECT_GE(inks.back()[2], inks.back()[0]) << c.name << ": no ink";
  }
  // The box runs from 10 to 310 with its middle at 160; the few units of slack leave room for the
  // blank space at the sides of the letters.
  EXPECT_LT(inks[0][0], 14) << "left text starts at the box";
  EXPECT_NEAR((inks[1][0] + inks[1][2]) / 2.0, 160.0, 4.0) << "centred text sits mid-box";
  EXPECT_GT(inks[2][2], 304) << "right text ends at the box";
  EXPECT_NEAR((inks[3][2] - inks[3][0]) * 2.0, inks[1][2] - inks[1][0], 4.0)
      << "half the scale, half the width";
  EXPECT_GT(inks[4][3] - inks[4][1], 1.5 * (inks[1][3] - inks[1][1])) << "the second line";
}

// On an output with more pixels than the logical screen (a large window, a HiDPI display)
// text is rendered for the output's pixels: the very picture of text rendered at that size.
TEST_F(CanvasTest, TextIsRenderedAtTheOutputsScaleNotStretched) {
  install_fonts();
  auto pixels = [this] {
    std::vector<Uint32> all;
    for (int y = 0; y < HEIGHT; ++y) {
      for (int x = 0; x < WIDTH; ++x) {
        const SDL_Color c = pixel(x, y);
        all.push_back(static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b);
      }
    }
    return all;
  };
  // Half the size in a box of half the numbers: under an output scale of 2 it covers the same
  // pixels as size 40 in {10, 20, 300, 100}.
  const TextStyle style{.size = 20, .bold = true, .shadow = false};
  clear();
  canvas().draw_text("Murkholm", TextStyle{.size = 40, .bold = true, .shadow = false},
                     {10, 20, 300, 100}, 1.0, WHITE);
  const std::vector<Uint32> native = pixels();
  // Without this, two blank pictures would pass as equal.
  ASSERT_GE(ink()[2], 0);

  SDL_RenderSetScale(renderer_, 2.0f, 2.0f);
  clear();
  canvas().draw_text("Murkholm", style, {5, 10, 150, 50}, 1.0, WHITE);
  EXPECT_EQ(pixels(), native);
  EXPECT_EQ(canvas().cached_lines(), 1u) << "the lines of the old scale are let go";
}

TEST_F(CanvasTest, TextShadowDarkensWhatIsBehind) {
  install_fonts();
  for (const bool shadow : {false, true}) {
    // On black a dark shadow could not be seen. Over mid-grey, white text only brightens, so
    // darker pixels must come from the shadow.
    clear(128);
    canvas().draw_text("Murkholm", TextStyle{.size = 40, .shadow = shadow}, {10, 10, 300, 100}, 1.0,
                       WHITE);
    EXPECT_EQ(pixels_darker_than(128) > 50, shadow) << (shadow ? "with" : "without");
  }
}

TEST_F(CanvasTest, MissingFontIsNamedOnceAndDrawsNothing) {
  clear();
  testing::internal::CaptureStderr();
  // The second size asks for the same missing files again and must add no messages: two in all,
  // one for each weight tried.
  for (const double size : {20.0, 30.0}) {
    canvas().draw_text("Murkholm", TextStyle{.size = size}, {0, 0, 300, 100}, 1.0, WHITE);
  }
  const std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lines_in(messages), 2) << messages;
  EXPECT_EQ(messages.rfind("murkholm: cannot load assets/fonts/EBGaramond-Regular.otf: ", 0), 0u)
      << messages;
  EXPECT_NE(messages.find("murkholm: cannot load assets/fonts/EBGaramond-Bold.otf: "),
            std::string::npos)
      << "the bold face was asked to stand in: " << messages;
  EXPECT_EQ(ink()[2], -1);
}

TEST_F(CanvasTest, EachWeightStandsInForAMissingOrBrokenOther) {
  struct Case {
    const char* name;
    const char* weight;
    bool missing;  // or else broken
    bool bold;     // the text drawn
  };
  const Case cases[] = {
      {"bold missing", "Bold", true, true},
      {"regular broken", "Regular", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new canvas carries over neither the fonts nor the failures of the case before.
    canvas_.reset();
    fs::remove_all(root_ / "assets" / "fonts");
    install_fonts();
    const fs::path face =
        root_ / "assets" / "fonts" / ("EBGaramond-" + std::string(c.weight) + ".otf");
    if (c.missing) {
      fs::remove(face);
    } else {
      // The temporary stream closes at the end of the statement, so the text is on disk before the
      // canvas opens the file.
      std::ofstream(face, std::ios::trunc) << "not a font";
    }
    clear();
    testing::internal::CaptureStderr();
    canvas().draw_text("Murkholm", TextStyle{.size = 40, .bold = c.bold, .shadow = false},
                       {10, 0, 300, 120}, 1.0, WHITE);
    const std::string messages = testing::internal::GetCapturedStderr();
    // A single message also shows that the other weight loaded without complaint.
    EXPECT_EQ(lines_in(messages), 1) << messages;
    EXPECT_NE(messages.find(face.filename().string()), std::string::npos) << messages;
    EXPECT_GE(ink()[2], 0) << "the other weight drew the text";
  }
}

TEST_F(CanvasTest, ChangingTextKeepsTheLineCacheBounded) {
  install_fonts();
  // Every frame brings a new string. There must be more frames than LINE_CACHE_SIZE, or the exact
  // count below is never reached; clearing each time leaves only the last frame's ink to be
  // measured.
  for (int frame = 0; frame < 700; ++frame) {
    clear();
    canvas().draw_text("FPS: " + std::to_string(frame), TextStyle{.size = 20}, {0, 0, 300, 40}, 1.0,
                       WHITE);
  }
  EXPECT_EQ(canvas().cached_lines(), SdlCanvas::LINE_CACHE_SIZE);
  EXPECT_GE(ink()[2], 0) << "the newest line still draws";
}

}  // namespace
}  // namespace murk
