// Where two frames' pictures can differ: the draws of both matched in order, and the tiles
// that an unmatched draw of either touches, joined into few rectangles.
#include "platform/drawing/changed_area.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

namespace murk {
namespace {

// A screen of 320x160 pixels, drawn at a scale of 1.
constexpr OutputPixels PIXELS{{1, 1}, {320, 160}};
// The screen of 320x160 pixels makes 10 columns and 5 rows, 50 tiles in all.
constexpr double TILE = 32;

// Text is taken to fill its box, for these tests.
Rect box_of(const RecordingCanvas::Call& call) { return call.area; }

using Frame = std::function<void(Canvas&)>;

// The changed tiles between two frames, as {column, row} pairs.
std::set<std::pair<int, int>> changed_tiles(const Frame& before, const Frame& after) {
  RecordingCanvas a;
  RecordingCanvas b;
  before(a);
  after(b);
  // The area works in the same pixels and tiles as the loops below, which turn its rectangles back
  // into tiles.
  ChangedArea area(PIXELS.size, TILE);
  area.compare(a, place_draws(a, PIXELS, box_of), b, place_draws(b, PIXELS, box_of));
  std::set<std::pair<int, int>> tiles;
  for (const Rect& r : area.rectangles()) {
    // The far edges are exclusive: a rectangle from 32 to 96 covers tiles 1 and 2, and the loop
    // stops at 3 because 3 * 32 is not below 96.
    for (int row = static_cast<int>(r.y / TILE); row * TILE < r.y + r.h; ++row) {
      for (int column = static_cast<int>(r.x / TILE); column * TILE < r.x + r.w; ++column) {
        // The insertion fails for a tile that an earlier rectangle already gave, so this also
        // checks that no tile is covered twice.
        EXPECT_TRUE(tiles.emplace(column, row).second) << "rectangles overlap";
      }
    }
  }
  EXPECT_EQ(area.empty(), tiles.empty());
  return tiles;
}

// It covers the whole screen, so if it ever went unmatched all 50 tiles would count as changed.
void backdrop(Canvas& c) { c.draw_image("backdrop", {0, 0, 320, 160}, WHITE, {}); }
void square_at(Canvas& c, double x, double y) { c.draw_image("square", {x, y, 20, 20}, WHITE, {}); }
// Both squares lie in the same place, so only the order of the draws tells one frame from the
// other.
void two_squares(Canvas& c, const char* first, const char* second) {
  c.draw_image(first, {0, 0, 20, 20}, WHITE, {});
  c.draw_image(second, {0, 0, 20, 20}, WHITE, {});
}

TEST(ChangedArea, OnlyTheTilesOfWhatChanged) {
  using Tiles = std::set<std::pair<int, int>>;
  struct Case {
    const char* name;
    Frame before;
    Frame after;
    Tiles changed;
  };
  // A tile is the position divided by 32, rounded down. The moved square spans x 40 to 60 before
  // and 72 to 92 after, so columns 1 and 2 in row 1 change. The one taken away spans 120 to 140
  // and crosses the edge at 128, so it touches columns 3 and 4. Squares that are hidden, fully
  // transparent or off the screen touch no tile, even when their draws differ.
  const Case cases[] = {
      {"the same frame", [](Canvas& c) { backdrop(c); square_at(c, 40, 40); },
       [](Canvas& c) { backdrop(c); square_at(c, 40, 40); }, {}},
      {"a square moved one tile on",
       [](Canvas& c) { backdrop(c); square_at(c, 40, 40); square_at(c, 200, 100); },
       [](Canvas& c) { backdrop(c); square_at(c, 72, 40); square_at(c, 200, 100); },
       {{1, 1}, {2, 1}}},
      {"a square drawn between others, which stay matched",
       [](Canvas& c) { backdrop(c); square_at(c, 200, 100); },
       [](Canvas& c) { backdrop(c); square_at(c, 5, 5); square_at(c, 200, 100); }, {{0, 0}}},
      {"a square taken away", [](Canvas& c) { backdrop(c); square_at(c, 120, 5); },
       [](Canvas& c) { backdrop(c); }, {{3, 0}, {4, 0}}},
      {"two overlapping squares swapped", [](Canvas& c) { two_squares(c, "a", "b"); },
       [](Canvas& c) { two_squares(c, "b", "a"); }, {{0, 0}}},
      {"the same square under another clip",
       [](Canvas& c) { c.push_clip({0, 0, 320, 160}); square_at(c, 40, 40); c.pop_clip(); },
       [](Canvas& c) { c.push_clip({0, 0, 50, 160}); square_at(c, 40, 40); c.pop_clip(); },
       {{1, 1}}},
      {"a square that the clip hides",
       [](Canvas& c) { c.push_clip({0, 0, 32, 32}); c.pop_clip(); },
       [](Canvas& c) { c.push_clip({0, 0, 32, 32}); square_at(c, 200, 100); c.pop_clip(); }, {}},
      {"a square faded out before and after",
       [](Canvas& c) { c.draw_image("square", {40, 40, 20, 20}, {1, 1, 1, 0}, {}); },
       [](Canvas& c) { c.draw_image("square", {100, 40, 20, 20}, {1, 1, 1, 0}, {}); }, {}},
      {"a text that reads otherwise",
       [](Canvas& c) { c.draw_text("FPS: 60", {}, {0, 130, 60, 20}, 1.0, WHITE); },
       [](Canvas& c) { c.draw_text("FPS: 61", {}, {0, 130, 60, 20}, 1.0, WHITE); },
       {{0, 4}, {1, 4}}},
      {"off the screen", [](Canvas& c) { square_at(c, -100, 40); },
       [](Canvas& c) { square_at(c, -100, 41); }, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(changed_tiles(c.before, c.after), c.changed) << c.name;
  }
}

TEST(ChangedArea, RunsOfTilesJoinWithTheSameRunsBelow) {
  // This frame stays empty, so every draw of the other one is unmatched and marks all its tiles.
  RecordingCanvas before;
  RecordingCanvas after;
  // A block two tiles wide and two high, and one tile beside its lower row.
  after.draw_image("block", {32, 32, 64, 64}, WHITE, {});
  // Column 3 stays unchanged between the two, so the lower row holds two separate runs. Only the
  // run of columns 1 and 2 has the same run above it to join.
  after.draw_image("tile", {128, 64, 32, 32}, WHITE, {});
  ChangedArea area(PIXELS.size, TILE);
  area.compare(before, place_draws(before, PIXELS, box_of), after,
               place_draws(after, PIXELS, box_of));
  std::vector<std::tuple<double, double, double, double>> rects;
  for (const Rect& r : area.rectangles()) rects.emplace_back(r.x, r.y, r.w, r.h);
  // The order of the rectangles is not part of what is tested, so they are sorted before the
  // comparison.
  std::sort(rects.begin(), rects.end());
  const std::vector<std::tuple<double, double, double, double>> expected{
      {32, 32, 64, 64}, {128, 64, 32, 32}};
  EXPECT_EQ(rects, expected);
  // Four tiles of the block and the single one make 5 of 50.
  EXPECT_DOUBLE_EQ(area.share(), 5.0 / 50.0);
}

}  // namespace
}  // namespace murk
