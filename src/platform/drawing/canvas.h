#pragma once
#include <string>

#include "platform/drawing/geometry.h"

namespace murk {

enum class Align { LEFT, CENTER, RIGHT };

// Nine-slice drawing: corners `margin` picture pixels wide keep their shape, shown `scale`
// screen pixels per picture pixel; edges and middle stretch. A margin of 0 stretches the
// whole picture.
struct NineSlice {
  double margin = 0.0;
  double scale = 1.0;
  friend bool operator==(NineSlice a, NineSlice b) = default;
};

struct TextStyle {
  double size = 32.0;  // logical pixels, before the element's scale
  bool bold = false;
  Align align = Align::LEFT;
  bool shadow = true;  // a soft dark drop behind light text, for reading over art
  friend bool operator==(const TextStyle& a, const TextStyle& b) = default;
};

// The screen that the scene draws on, in logical pixels; backends scale it to their output.
inline constexpr Vec2 LOGICAL_SCREEN{1920.0, 1080.0};

// What the scene asks of a backend to put pixels on the screen. Coordinates are logical
// screen pixels (1920x1080) after every transform; the backend scales to the window.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // Draws the picture at `path` (relative to the asset root) into `dst`.
  virtual void draw_image(const std::string& path, Rect dst, Color tint, NineSlice slice) = 0;
  // Draws text lines (split at '\n') from the top of `box`, aligned within its width;
  // `scale` is the element's global scale, applied to the font size.
  virtual void draw_text(const std::string& text, const TextStyle& style, Rect box, double scale,
                         Color tint) = 0;
  virtual void fill_rect(Rect dst, Color color) = 0;
  virtual void push_clip(Rect area) = 0;
  virtual void pop_clip() = 0;
};

// A canvas that draws nothing, for the headless build.
class NullCanvas final : public Canvas {
 public:
  void draw_image(const std::string&, Rect, Color, NineSlice) override {}
  void draw_text(const std::string&, const TextStyle&, Rect, double, Color) override {}
  void fill_rect(Rect, Color) override {}
  void push_clip(Rect) override {}
  void pop_clip() override {}
};

}  // namespace murk
