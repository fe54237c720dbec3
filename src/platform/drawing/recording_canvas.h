#pragma once
#include <string>
#include <vector>

#include "platform/drawing/canvas.h"

namespace murk {

// A canvas that keeps every call made on it, with its arguments, so that a frame's drawing
// can be compared with another frame's and replayed into the canvas that puts it on the
// screen. Two recordings that compare equal draw the same picture.
class RecordingCanvas final : public Canvas {
 public:
  void draw_image(const std::string& path, Rect dst, Color tint, NineSlice slice) override;
  void draw_text(const std::string& text, const TextStyle& style, Rect box, double scale,
                 Color tint) override;
  void fill_rect(Rect dst, Color color) override;
  void push_clip(Rect area) override;
  void pop_clip() override;

  enum class Kind { IMAGE, TEXT, FILL, PUSH_CLIP, POP_CLIP };
  // One call; only the fields of its kind are set.
  struct Call {
    Kind kind = Kind::POP_CLIP;
    std::string words;  // the picture's path, or the text
    Rect area;          // where it draws, or the clip
    Color color;
    NineSlice slice;
    TextStyle style;
    double scale = 1.0;
    friend bool operator==(const Call& a, const Call& b) = default;
  };

  // Forgets every call, for the next frame.
  void clear() { calls_.clear(); }
  const std::vector<Call>& calls() const { return calls_; }
  std::size_t size() const { return calls_.size(); }
  // Makes the recorded calls on `canvas`, in the order they were made.
  void replay(Canvas& canvas) const;
  static void replay(const Call& call, Canvas& canvas);

  friend bool operator==(const RecordingCanvas& a, const RecordingCanvas& b) {
    return a.calls_ == b.calls_;
  }

 private:
  Call& record(Kind kind);

  std::vector<Call> calls_;
};

}  // namespace murk
