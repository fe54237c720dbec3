#include "platform/sdl/frame_painter.h"

#include <utility>

#include "platform/sdl/window.h"

namespace murk {

namespace {
constexpr Vec2 SCREEN{LOGICAL_WIDTH, LOGICAL_HEIGHT};

bool overlap(Rect a, Rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool contains(Rect outer, Rect inner) {
  return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}
}  // namespace

FramePainter::FramePainter(SDL_Renderer* renderer, SdlCanvas& canvas, bool in_parts)
    : renderer_(renderer), canvas_(canvas), in_parts_(in_parts), changed_(SCREEN, TILE) {}

bool FramePainter::paint(const ScreenHost& host) {
  recording_.clear();
  host.draw(recording_);
  if (!in_parts_) {
    if (!spoilt_ && recording_ == painted_) return false;
    draw_whole();
  } else {
    placed_recording_ = place_draws(recording_, SCREEN, [this](const RecordingCanvas::Call& call) {
      return canvas_.text_extent(call.words, call.style, call.area, call.scale);
    });
    if (spoilt_) {
      draw_whole();
    } else {
      changed_.compare(painted_, placed_painted_, recording_, placed_recording_);
      if (changed_.empty()) return false;
      if (changed_.share() > MOST_TO_REDRAW_IN_PARTS) {
        draw_whole();
      } else {
        draw_parts(changed_.rectangles());
      }
    }
    std::swap(placed_painted_, placed_recording_);
  }
  spoilt_ = false;
  std::swap(painted_, recording_);
  return true;
}

void FramePainter::draw_whole() {
  clear_to_background(renderer_);
  recording_.replay(canvas_);
}

void FramePainter::draw_parts(const std::vector<Rect>& parts) {
  using Kind = RecordingCanvas::Kind;
  const auto& calls = recording_.calls();
  // A window pixel that the clip of a part takes in lies within two pixels of it.
  float scale_x = 1.0f;
  float scale_y = 1.0f;
  SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
  const double reach_x = 2.0 / scale_x;
  const double reach_y = 2.0 / scale_y;
  for (const Rect& part : parts) {
    const Rect reached{part.x - reach_x, part.y - reach_y, part.w + 2 * reach_x,
                       part.h + 2 * reach_y};
    // The last opaque picture over all of the part hides the background and every draw
    // before it.
    const PlacedDraw* cover = nullptr;
    for (auto placed = placed_recording_.rbegin(); placed != placed_recording_.rend(); ++placed) {
      const RecordingCanvas::Call& call = calls[placed->call];
      if (call.kind == Kind::IMAGE && contains(placed->touched, reached) &&
          canvas_.draws_opaque(call.words, call.color, call.slice)) {
        cover = &*placed;
        break;
      }
    }
    canvas_.push_clip(part);
    if (!cover) fill_with_background(renderer_, part);
    std::size_t next_draw = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      // Clips shape what follows, so every one is made; a draw only where it can show.
      if (calls[i].kind != Kind::PUSH_CLIP && calls[i].kind != Kind::POP_CLIP) {
        const PlacedDraw& placed = placed_recording_[next_draw++];
        if ((cover && i < cover->call) || !overlap(placed.touched, part)) continue;
      }
      RecordingCanvas::replay(calls[i], canvas_);
    }
    canvas_.pop_clip();
  }
}

}  // namespace murk
