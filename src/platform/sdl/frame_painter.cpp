/*
 * Records a frame's canvas calls, compares them with the last ones drawn, and chooses how to bring
 * the target up to date. `paint` fills `recording_`; when drawing in parts, `paint_changes` then
 * places those calls in output pixels and hands them to one of three drawing methods, all of which
 * go through `draw`. There `painted_` and `placed_painted_` describe the same frame, and both move
 * on only when something was drawn, so an unchanged frame leaves the next comparison as it was.
 */
#include "platform/sdl/frame_painter.h"

#include <algorithm>
#include <utility>

#include "platform/sdl/window.h"

namespace murk {

namespace {

// How many first calls the two recordings make alike.
std::size_t same_first_calls(const RecordingCanvas& a, const RecordingCanvas& b) {
  const auto& x = a.calls();
  const auto& y = b.calls();
  // Bounds the walk by the shorter recording, since `mismatch` would run past the end of `y`.
  // Calls A B C against A B D E give 2.
  const std::size_t shorter = std::min(x.size(), y.size());
  return static_cast<std::size_t>(std::mismatch(x.begin(), x.begin() + shorter, y.begin()).first -
                                  x.begin());
}

// Without the check, two negative sides would multiply to a positive area.
double pixel_count(Rect pixels) { return has_area(pixels) ? pixels.w * pixels.h : 0.0; }

}  // namespace

FramePainter::FramePainter(SDL_Renderer* renderer, SdlCanvas& canvas, bool in_parts)
    : renderer_(renderer),
      canvas_(canvas),
      in_parts_(in_parts),
      changed_(pixels_.size, TILE),
      still_(renderer) {}

bool FramePainter::paint(const ScreenHost& host) {
  recording_.clear();
  host.draw(recording_);
  if (!in_parts_) {
    if (!spoilt_ && recording_ == painted_) return false;
    clear_to_background(renderer_);
    recording_.replay(canvas_);
  } else if (!paint_changes()) {
    return false;
  }
  spoilt_ = false;
  std::swap(painted_, recording_);
  return true;
}

bool FramePainter::paint_changes() {
  const OutputPixels pixels = output_pixels(renderer_);
  // Tiles and placements made for another output cannot be compared with the new ones, so a change
  // here forces a spoilt frame.
  if (!(pixels == pixels_)) {
    pixels_ = pixels;
    changed_ = ChangedArea(pixels_.size, TILE);
    spoilt_ = true;
  }
  placed_recording_ = place_draws(recording_, pixels_, [this](const RecordingCanvas::Call& call) {
    return call.kind == RecordingCanvas::Kind::TEXT
               ? canvas_.text_extent(call.words, call.style, call.area, call.scale)
               : canvas_.shown_area(call.words, call.area, call.slice);
  });
  if (spoilt_) {
    still_.drop();
  } else {
    changed_.compare(painted_, placed_painted_, recording_, placed_recording_);
    if (changed_.empty()) return false;
  }
  // Needs the previous frame's calls, so it runs before `paint` swaps the recordings.
  still_.follow(same_first_calls(painted_, recording_));
  if (const std::size_t settled = still_.settled(); settled > still_.calls()) {
    draw_keeping_still_layers(settled);
  } else if (spoilt_ || changed_.share() > MOST_TO_REDRAW_IN_PARTS) {
    draw_whole();
  } else {
    draw_parts(changed_.rectangles());
  }
  // Each `draw` leaves its scissor set; lifting it keeps it from cutting whatever is drawn next.
  canvas_.limit_to_pixels(std::nullopt);
  std::swap(placed_painted_, placed_recording_);
  return true;
}

std::size_t FramePainter::first_over_still_layers() const {
  // The binary search relies on placed draws being in call order. With draws of calls 0, 0, 1, 3
  // and two still calls, it returns 3.
  return static_cast<std::size_t>(
      std::partition_point(placed_recording_.begin(), placed_recording_.end(),
                           [this](const PlacedDraw& placed) { return placed.call < still_.calls(); }) -
      placed_recording_.begin());
}

void FramePainter::draw(std::size_t placed, std::optional<Rect> within) {
  const PlacedDraw& draw = placed_recording_[placed];
  const RecordingCanvas::Call& call = recording_.calls()[draw.call];
  Rect scissor = within ? intersection(draw.scissor, *within) : draw.scissor;
  if (call.kind == RecordingCanvas::Kind::IMAGE) {
    // Cut to the picture's visible part where its transparent margins would cost more to fill
    // than a scissor of its own.
    const Rect visible = intersection(scissor, draw.reach);
    // With 20000 pixels reached and 15000 visible, the 5000 saved exceed 4096 and the scissor
    // shrinks; with 16000 visible it stays as it was.
    if (pixel_count(intersection(scissor, pixels_.reached(call.area))) - pixel_count(visible) >
        MARGIN_WORTH_A_SCISSOR) {
      scissor = visible;
    }
  }
  canvas_.limit_to_pixels(scissor);
  RecordingCanvas::replay(call, canvas_);
}

void FramePainter::draw_whole() {
  over_still_ = still_.calls();
  if (over_still_ > 0) {
    still_.restore(pixels_.whole());
  } else {
    clear_to_background(renderer_);
  }
  for (std::size_t i = first_over_still_layers(); i < placed_recording_.size(); ++i) {
    if (has_area(placed_recording_[i].reach)) draw(i, std::nullopt);
  }
}

void FramePainter::draw_keeping_still_layers(std::size_t calls) {
  // This frame passes through every call, even those about to be kept.
  over_still_ = 0;
  clear_to_background(renderer_);
  std::size_t i = 0;
  for (; i < placed_recording_.size() && placed_recording_[i].call < calls; ++i) {
    if (has_area(placed_recording_[i].reach)) draw(i, std::nullopt);
  }
  canvas_.limit_to_pixels(std::nullopt);
  // The target holds just the first `calls` calls at this point, with no scissor; any later draw
  // made sooner would end up in the kept layers.
  still_.keep(calls, pixels_);
  for (; i < placed_recording_.size(); ++i) {
    if (has_area(placed_recording_[i].reach)) draw(i, std::nullopt);
  }
}

std::optional<std::size_t> FramePainter::cover_of(Rect part) {
  // Walking from the top down makes the first hit the last cover drawn; the decrement inside the
  // test lets the unsigned index stop at 0.
  for (std::size_t i = placed_recording_.size(); i-- > 0;) {
    const PlacedDraw& placed = placed_recording_[i];
    const RecordingCanvas::Call& call = recording_.calls()[placed.call];
    if (call.kind == RecordingCanvas::Kind::IMAGE &&
        contains(intersection(pixels_.covered(call.area), placed.scissor), part) &&
        canvas_.draws_opaque(call.words, call.color, call.slice)) {
      return i;
    }
  }
  return std::nullopt;
}

void FramePainter::draw_parts(const std::vector<Rect>& rectangles) {
  over_still_ = still_.calls();
  const std::size_t over_still = first_over_still_layers();
  // Each part starts from the still layers, from the background, or from the last opaque
  // picture over all of it, which hides what lies beneath.
  std::vector<Part> parts;
  std::size_t first = placed_recording_.size();
  // All the bases are laid before any draw, because a draw may span several parts and a base laid
  // later would wipe it out.
  for (const Rect& pixels : rectangles) {
    Part part{pixels, over_still};
    // A cover beneath the still layers gains nothing, as restoring them already includes it.
    if (const auto cover = cover_of(pixels); cover && *cover >= over_still) {
      part.first_draw = *cover;
    } else if (over_still_ > 0) {
      still_.restore(pixels);
    } else {
      fill_with_background(renderer_, pixels);
    }
    first = std::min(first, part.first_draw);
    parts.push_back(part);
  }
  // Every pixel that a draw reaches in a changed tile is drawn again, so a draw within
  // changed tiles alone is made once, as a whole drawing makes it; where it lies beneath a
  // part's opaque picture, that picture covers it again. Any other draw is made part by part.
  std::vector<const Part*> reached;
  // Suppose part A starts at draw 3 and part B at 7, and draw 5 reaches both. If its whole reach
  // changed, it is drawn once and draw 7 hides it in B; otherwise it is drawn within A alone.
  for (std::size_t i = first; i < placed_recording_.size(); ++i) {
    const Rect reach = placed_recording_[i].reach;
    reached.clear();
    for (const Part& part : parts) {
      if (part.first_draw <= i && overlap(part.pixels, reach)) reached.push_back(&part);
    }
    if (reached.empty()) continue;
    if (changed_.all_changed(reach)) {
      draw(i, std::nullopt);
      continue;
    }
    for (const Part* part : reached) draw(i, part->pixels);
  }
}

}  // namespace murk
