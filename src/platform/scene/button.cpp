#include "platform/scene/button.h"

#include <algorithm>
#include <initializer_list>

namespace murk {

namespace {
// What a disabled button does to its face, its caption and what it carries.
constexpr Color DISABLED_DIMMING{0.55, 0.55, 0.55, 0.8};
// The key caption: a dark plaque with a thin gold rim on the top left corner, with the key's
// name on it. It keeps its size on the screen whatever the button's scale, to stay legible
// on a card that shrinks away.
constexpr double KEY_INSET = -6.0;  // over the corner, so that it hides little of the button
constexpr double KEY_HEIGHT = 34.0;
constexpr double KEY_PADDING = 9.0;
constexpr double KEY_LETTER = 13.0;  // the plaque's width for each letter of the name
constexpr double KEY_RIM = 1.5;
constexpr TextStyle KEY_TEXT{24.0, true, Align::CENTER, false};
constexpr Color KEY_PLAQUE{0.05, 0.02, 0.07, 0.9};
constexpr Color KEY_GOLD{1.0, 0.88, 0.54, 1.0};
constexpr Color KEY_RIM_GOLD{1.0, 0.88, 0.54, 0.6};
// The focus ring: a gold line just outside the button with heavier corners, in a soft warm
// glow, each laid on a dark edge so that it reads over light art and dark alike. Like the
// caption, it keeps its size on the screen whatever the button's scale.
constexpr double RING_GAP = 6.0;  // between the button and the line
constexpr double RING_LINE = 3.0;
constexpr double RING_CORNER = 6.0;  // the corners' thickness
constexpr double RING_CORNER_ARM = 34.0;
constexpr double RING_SHADE = 2.0;  // the dark edge around every part
constexpr double RING_GLOW = 10.0;  // how far the glow reaches beyond the line
constexpr Color RING_GOLD{1.0, 0.93, 0.66, 1.0};
constexpr Color RING_LINE_GOLD{1.0, 0.88, 0.54, 0.9};
constexpr Color RING_GLOW_GOLD{1.0, 0.78, 0.36, 0.12};
constexpr Color RING_DARK{0.05, 0.02, 0.07, 0.8};

// A frame of `thickness` just inside `area`, as four bars.
void fill_frame(Canvas& canvas, Rect area, double thickness, Color color) {
  canvas.fill_rect({area.x, area.y, area.w, thickness}, color);
  canvas.fill_rect({area.x, area.y + area.h - thickness, area.w, thickness}, color);
  canvas.fill_rect({area.x, area.y + thickness, thickness, area.h - 2 * thickness}, color);
  canvas.fill_rect({area.x + area.w - thickness, area.y + thickness, thickness,
                    area.h - 2 * thickness},
                   color);
}

Rect grown(Rect area, double by) { return {area.x - by, area.y - by, area.w + 2 * by, area.h + 2 * by}; }

// The four corners of a frame around `area`: two bars each, `arm` long and `thickness` thick.
void fill_corners(Canvas& canvas, Rect area, double arm, double thickness, Color color) {
  const double right = area.x + area.w;
  const double bottom = area.y + area.h;
  for (const double x : {area.x, right - arm}) {
    canvas.fill_rect({x, area.y, arm, thickness}, color);
    canvas.fill_rect({x, bottom - thickness, arm, thickness}, color);
  }
  for (const double y : {area.y + thickness, bottom - arm}) {
    const double h = arm - thickness;
    canvas.fill_rect({area.x, y, thickness, h}, color);
    canvas.fill_rect({right - thickness, y, thickness, h}, color);
  }
}

void draw_focus_ring(Canvas& canvas, Rect button, Color shade) {
  const Color opacity{1, 1, 1, shade.a};
  const Rect line = grown(button, RING_GAP + RING_LINE);
  // The glow in three bands, fainter outward.
  for (int band = 3; band >= 1; --band) {
    const double reach = RING_GLOW * band / 3;
    fill_frame(canvas, grown(line, reach), reach, RING_GLOW_GOLD * opacity);
  }
  fill_frame(canvas, grown(line, RING_SHADE), RING_SHADE, RING_DARK * opacity);
  fill_frame(canvas, line, RING_LINE, RING_LINE_GOLD * shade);
  const Rect corners = grown(button, RING_GAP + RING_CORNER);
  const double arm = std::min(RING_CORNER_ARM, std::min(corners.w, corners.h) / 2);
  fill_corners(canvas, grown(corners, RING_SHADE), arm + RING_SHADE, RING_CORNER + 2 * RING_SHADE,
               RING_DARK * opacity);
  fill_corners(canvas, corners, arm, RING_CORNER, RING_GOLD * shade);
}
}  // namespace

Button::Button(std::string_view name, std::shared_ptr<const ButtonLooks> button_looks,
               Vec2 button_size)
    : Element(name), looks(std::move(button_looks)) {
  size = button_size;
  add_pointer_targets(1);
}

Button::Button(std::string_view name, ButtonLooks button_looks, Vec2 button_size)
    : Button(name, std::make_shared<const ButtonLooks>(std::move(button_looks)), button_size) {}

bool Button::press() {
  if (!pressable()) return false;
  pressed.emit();
  return true;
}

void Button::list_pictures(std::vector<std::string>& paths) const {
  for (const std::string* look :
       {&looks->normal, &looks->hover, &looks->pressed, &looks->disabled, &face}) {
    if (!look->empty()) paths.push_back(*look);
  }
}

const std::string& Button::current_look() const {
  auto or_normal = [this](const std::string& look) -> const std::string& {
    return look.empty() ? looks->normal : look;
  };
  if (!enabled) return or_normal(looks->disabled);
  if (held_ && hovered_) return or_normal(looks->pressed);
  if (hovered_) return or_normal(looks->hover);
  return looks->normal;
}

void Button::draw(Canvas& canvas, const Transform& global, Color tint) const {
  const std::string& look = current_look();
  if (!look.empty()) {
    canvas.draw_image(look, global.apply(Rect{0, 0, size.x, size.y}), tint,
                      NineSlice{looks->slice_margin, global.sy});
  }
  const Color content = child_tint(tint);
  if (!face.empty()) canvas.draw_image(face, global.apply(face_area), content, NineSlice{});
  if (!text.empty()) {
    // Text sits on the optical middle: a line is about 1.25 times the font size high.
    const double top = (size.y - text_style.size * 1.25) / 2.0;
    canvas.draw_text(text, text_style, global.apply(Rect{0, top, size.x, size.y - top}),
                     global.sy, text_color * content);
  }
}

void Button::draw_over_children(Canvas& canvas, const Transform& global, Color tint) const {
  const Color shade = child_tint(tint);  // dimmed with a disabled button
  if (focus_ring) draw_focus_ring(canvas, global.apply(Rect{0, 0, size.x, size.y}), shade);
  if (key_caption.empty()) return;
  const Vec2 corner = global.apply(Vec2{0, 0});
  const double width = 2 * KEY_PADDING + KEY_LETTER * static_cast<double>(key_caption.size());
  const Rect plaque{corner.x + KEY_INSET, corner.y + KEY_INSET, width, KEY_HEIGHT};
  const Color opacity{1, 1, 1, shade.a};
  canvas.fill_rect(plaque, KEY_RIM_GOLD * opacity);
  canvas.fill_rect({plaque.x + KEY_RIM, plaque.y + KEY_RIM, plaque.w - 2 * KEY_RIM,
                    plaque.h - 2 * KEY_RIM},
                   KEY_PLAQUE * opacity);
  const double top = plaque.y + (KEY_HEIGHT - KEY_TEXT.size * 1.25) / 2.0;
  canvas.draw_text(key_caption, KEY_TEXT, {plaque.x, top, width, KEY_TEXT.size * 1.25}, 1.0,
                   KEY_GOLD * shade);
}

Color Button::child_tint(Color own) const { return enabled ? own : own * DISABLED_DIMMING; }

}  // namespace murk
