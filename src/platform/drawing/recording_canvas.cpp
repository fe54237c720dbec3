/*
 * Turns drawing calls into a list of records and plays such records back onto another canvas. Each
 * drawing method goes through record, which appends an entry for it to fill in, and replay walks
 * the entries in order, making each call again. Replaying leaves the list as it was, so it can
 * still be compared or replayed once more.
 */
#include "platform/drawing/recording_canvas.h"

namespace murk {

RecordingCanvas::Call& RecordingCanvas::record(Kind kind) {
  // The entry starts from Call's defaults, so fields that its kind leaves unset are equal in two
  // entries of that kind and cannot upset a comparison. The reference holds only until the next
  // entry, which may move the vector.
  Call& call = calls_.emplace_back();
  call.kind = kind;
  return call;
}

void RecordingCanvas::draw_image(const std::string& path, Rect dst, Color tint, NineSlice slice) {
  Call& call = record(Kind::IMAGE);
  call.words = path;
  call.area = dst;
  call.color = tint;
  call.slice = slice;
}

void RecordingCanvas::draw_text(const std::string& text, const TextStyle& style, Rect box,
                                double scale, Color tint) {
  Call& call = record(Kind::TEXT);
  call.words = text;
  call.area = box;
  call.color = tint;
  call.style = style;
  call.scale = scale;
}

void RecordingCanvas::fill_rect(Rect dst, Color color) {
  Call& call = record(Kind::FILL);
  call.area = dst;
  call.color = color;
}

void RecordingCanvas::push_clip(Rect area) { record(Kind::PUSH_CLIP).area = area; }

void RecordingCanvas::pop_clip() { record(Kind::POP_CLIP); }

void RecordingCanvas::replay(Canvas& canvas) const {
  for (const Call& call : calls_) replay(call, canvas);
}

void RecordingCanvas::replay(const Call& call, Canvas& canvas) {
  switch (call.kind) {
    case Kind::IMAGE: canvas.draw_image(call.words, call.area, call.color, call.slice); break;
    case Kind::TEXT:
      canvas.draw_text(call.words, call.style, call.area, call.scale, call.color);
      break;
    case Kind::FILL: canvas.fill_rect(call.area, call.color); break;
    case Kind::PUSH_CLIP: canvas.push_clip(call.area); break;
    case Kind::POP_CLIP: canvas.pop_clip(); break;
  }
}

}  // namespace murk
