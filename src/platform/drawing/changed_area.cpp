/*
 * Finds which tiles of the output differ between two recorded frames. `place_draws` first turns
 * each recording into a list of draws with their scissor and the pixels they can reach. `compare`
 * matches the two lists in order and marks the tiles reached by draws left without a partner, and
 * `rectangles` then joins the marked tiles into larger areas. The placed lists hold indices into
 * their recordings, so each list must be passed with the recording it came from, unchanged.
 */
#include "platform/drawing/changed_area.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>
#include <unordered_map>

namespace murk {

namespace {

// The whole pixels that cover `r`, as a canvas clips to them.
Rect covering(Rect r) {
  const double left = std::floor(r.x);
  const double top = std::floor(r.y);
  // The size is taken from the floored corner: x = 10.4 with w = 5.2 ends at 15.6, so the result
  // runs from 10 to 16 and is 6 wide.
  return {left, top, std::ceil(r.x + r.w) - left, std::ceil(r.y + r.h) - top};
}

void mix(std::size_t& seed, std::size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

void mix(std::size_t& seed, double value) { mix(seed, std::hash<double>{}(value)); }

void mix(std::size_t& seed, Rect r) {
  for (const double v : {r.x, r.y, r.w, r.h}) mix(seed, v);
}

// The hash is only a first sieve: `compare` looks for partners under the old draw's hash alone, so
// equal draws must hash alike, while unequal ones that collide are told apart by `same`.
std::size_t hash_of(const RecordingCanvas::Call& call, Rect scissor) {
  std::size_t seed = static_cast<std::size_t>(call.kind);
  mix(seed, std::hash<std::string>{}(call.words));
  mix(seed, call.area);
  mix(seed, scissor);
  for (const double v : {call.color.r, call.color.g, call.color.b, call.color.a, call.slice.margin,
                         call.slice.scale, call.style.size, call.scale}) {
    mix(seed, v);
  }
  return seed;
}

}  // namespace

std::vector<PlacedDraw> place_draws(const RecordingCanvas& recording, const OutputPixels& pixels,
                                    const ShownArea& shown_area) {
  using Kind = RecordingCanvas::Kind;
  // Clips are cut in logical pixels, whole ones, as the canvas cuts them, and only then
  // turned into output pixels.
  struct Clip {
    Rect logical;
    Rect scissor;
  };
  // The bottom entry stands for no clip at all. It is never popped in a balanced recording, so
  // `clips.back()` is valid for every draw.
  std::vector<Clip> clips{{{0, 0, LOGICAL_SCREEN.x, LOGICAL_SCREEN.y}, pixels.whole()}};
  std::vector<PlacedDraw> placed;
  const auto& calls = recording.calls();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const RecordingCanvas::Call& call = calls[i];
    switch (call.kind) {
      case Kind::PUSH_CLIP: {
        // Cutting with the enclosing clip means that a nested clip can only shrink what is let
        // through.
        const Rect logical = intersection(clips.back().logical, covering(call.area));
        clips.push_back({logical, intersection(pixels.clip(logical), pixels.whole())});
        break;
      }
      case Kind::POP_CLIP:
        assert(clips.size() > 1 && "a recording pops a clip it never pushed");
        clips.pop_back();
        break;
      case Kind::IMAGE:
      case Kind::FILL:
      case Kind::TEXT: {
        const Clip& clip = clips.back();
        Rect reach;
        // A fully transparent draw keeps an empty reach. It is still listed and matched, but marks
        // no tile if it finds no partner.
        if (call.color.a > 0.0) {
          reach = intersection(
              pixels.reached(call.kind == Kind::FILL ? call.area : shown_area(call)),
              clip.scissor);
        }
        placed.push_back({i, clip.scissor, reach});
        break;
      }
    }
  }
  return placed;
}

// Rounding up gives a partial tile at the right and bottom edges a place of its own: 1920 by 1080
// pixels in tiles of 64 make 30 columns and 17 rows, though 1080 / 64 is 16.875. `tile` must be
// above zero.
ChangedArea::ChangedArea(Vec2 size, double tile)
    : size_(size),
      tile_(tile),
      columns_(static_cast<int>(std::ceil(size.x / tile))),
      rows_(static_cast<int>(std::ceil(size.y / tile))),
      changed_(static_cast<std::size_t>(columns_ * rows_)) {}

// The span is half open. With tiles of 64, an area from x = 100 to 128 gives first 1 and last 2,
// so column 1 alone. Clamping keeps the indices within the grid, and an area wholly outside it
// gives an empty span.
ChangedArea::Span ChangedArea::columns_of(Rect area) const {
  return {std::clamp(static_cast<int>(std::floor(area.x / tile_)), 0, columns_),
          std::clamp(static_cast<int>(std::ceil((area.x + area.w) / tile_)), 0, columns_)};
}

ChangedArea::Span ChangedArea::rows_of(Rect area) const {
  return {std::clamp(static_cast<int>(std::floor(area.y / tile_)), 0, rows_),
          std::clamp(static_cast<int>(std::ceil((area.y + area.h) / tile_)), 0, rows_)};
}

// An area that spans no tile gives true, since the loops find nothing unchanged.
bool ChangedArea::all_changed(Rect area) const {
  const Span columns = columns_of(area);
  const Span rows = rows_of(area);
  for (int row = rows.first; row < rows.last; ++row) {
    for (int column = columns.first; column < columns.last; ++column) {
      if (!changed_[static_cast<std::size_t>(row * columns_ + column)]) return false;
    }
  }
  return true;
}

void ChangedArea::mark(Rect reach) {
  // Without this, a rectangle of no width at x = 100 would still round out to a whole tile of 64.
  if (!has_area(reach)) return;
  const Span columns = columns_of(reach);
  const Span rows = rows_of(reach);
  for (int row = rows.first; row < rows.last; ++row) {
    for (int column = columns.first; column < columns.last; ++column) {
      const auto at = static_cast<std::size_t>(row * columns_ + column);
      // Counted only on the first mark, since draws overlap and `share` must not pass 1.
      if (!changed_[at]) ++changed_tiles_;
      changed_[at] = true;
    }
  }
}

void ChangedArea::compare(const RecordingCanvas& before,
                          const std::vector<PlacedDraw>& placed_before,
                          const RecordingCanvas& after,
                          const std::vector<PlacedDraw>& placed_after) {
  std::fill(changed_.begin(), changed_.end(), false);
  changed_tiles_ = 0;
  // Where each draw of the new frame stands, by hash, in order; a cursor per hash skips
  // the places already passed. Matching each old draw with the first equal new one after
  // the last match keeps the order; a missed match only marks more tiles than needed.
  struct Places {
    std::vector<std::size_t> at;
    std::size_t next = 0;
  };
  std::unordered_map<std::size_t, Places> places;
  for (std::size_t j = 0; j < placed_after.size(); ++j) {
    places[hash_of(after.calls()[placed_after[j].call], placed_after[j].scissor)].at.push_back(j);
  }
  const auto same = [&](const PlacedDraw& old_draw, const PlacedDraw& new_draw) {
    return old_draw.scissor == new_draw.scissor &&
           before.calls()[old_draw.call] == after.calls()[new_draw.call];
  };
  // The first new draw not yet matched or marked; it only grows. For old draws A, B, C and new
  // ones A, C, D, A pairs with A, B finds no partner and is marked, C pairs with C, and D is
  // marked by the last loop.
  std::size_t next_new = 0;
  for (const PlacedDraw& old_draw : placed_before) {
    const auto found = places.find(hash_of(before.calls()[old_draw.call], old_draw.scissor));
    std::size_t match = placed_after.size();
    if (found != places.end()) {
      Places& candidates = found->second;
      while (candidates.next < candidates.at.size() && candidates.at[candidates.next] < next_new) {
        ++candidates.next;
      }
      // The search moves its own index and leaves the cursor alone, because a candidate refused
      // here through a hash collision may still suit a later old draw.
      for (std::size_t k = candidates.next; k < candidates.at.size(); ++k) {
        if (same(old_draw, placed_after[candidates.at[k]])) {
          match = candidates.at[k];
          break;
        }
      }
    }
    if (match == placed_after.size()) {
      mark(old_draw.reach);
      continue;
    }
    // New draws passed over by this match can no longer find a partner without breaking the order,
    // so they count as changed.
    for (; next_new < match; ++next_new) mark(placed_after[next_new].reach);
    next_new = match + 1;
  }
  for (; next_new < placed_after.size(); ++next_new) mark(placed_after[next_new].reach);
}

std::vector<Rect> ChangedArea::rectangles() const {
  struct Open {
    int left, right, top, bottom;  // in tiles; bottom is the last row it covers
  };
  std::vector<Open> done;
  std::vector<Open> open;
  for (int row = 0; row < rows_; ++row) {
    std::vector<Open> still_open;
    for (int column = 0; column < columns_;) {
      if (!changed_[static_cast<std::size_t>(row * columns_ + column)]) {
        ++column;
        continue;
      }
      int end = column;
      while (end < columns_ && changed_[static_cast<std::size_t>(row * columns_ + end)]) ++end;
      // A run continues a rectangle from the row above only when both ends agree; a wider or
      // narrower run starts a new one.
      const auto above = std::find_if(open.begin(), open.end(), [&](const Open& o) {
        return o.left == column && o.right == end;
      });
      if (above != open.end()) {
        still_open.push_back({column, end, above->top, row});
        open.erase(above);
      } else {
        still_open.push_back({column, end, row, row});
      }
      column = end;
    }
    // Continued rectangles were erased from `open`, so those left ended in the row above and are
    // complete.
    done.insert(done.end(), open.begin(), open.end());
    open = std::move(still_open);
  }
  done.insert(done.end(), open.begin(), open.end());
  std::vector<Rect> rectangles;
  for (const Open& o : done) {
    const double left = o.left * tile_;
    const double top = o.top * tile_;
    // The last row or column of tiles may stick out of the output: 17 rows of 64 reach 1088, cut
    // here to a height of 1080.
    rectangles.push_back({left, top, std::min(o.right * tile_, size_.x) - left,
                          std::min((o.bottom + 1) * tile_, size_.y) - top});
  }
  return rectangles;
}

}  // namespace murk
