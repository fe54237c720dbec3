#include "core/ui_kit.h"

#include <initializer_list>
#include <string>

#include "platform/clip_player.h"
#include "platform/particles.h"

namespace murk::ui {

namespace {
constexpr double PANEL_MARGIN = 40.0;
constexpr double BUTTON_MARGIN = 28.0;
constexpr double BAR_MARGIN = 12.0;

template <class T>
T& place(T& element, Rect area) {
  element.position = {area.x, area.y};
  return element;
}
}  // namespace

Image& panel(Element& parent, std::string name, Rect area) {
  return place(parent.add<Image>(std::move(name), "assets/ui/panel.webp", Vec2{area.w, area.h},
                                 PANEL_MARGIN),
               area);
}

Image& dim(Element& parent, std::string name) {
  return parent.add<Image>(std::move(name), "assets/ui/dim.webp", Vec2{1920, 1080});
}

Label& label(Element& parent, std::string name, std::string text, Rect area, double size,
             Align align, Color color, bool bold) {
  Label& made = place(parent.add<Label>(std::move(name), std::move(text),
                                        TextStyle{size, bold, align, true}, Vec2{area.w, area.h}),
                      area);
  made.text_color = color;
  return made;
}

// A button drawn from the interface pictures `<look>`, `<look>-hover`, `<look>-pressed` and,
// where it can be disabled, `<look>-disabled`.
Button& picture_button(Element& parent, std::string name, const std::string& look, Rect area,
                       double margin, bool can_be_disabled) {
  const std::string base = "assets/ui/" + look;
  return place(parent.add<Button>(std::move(name),
                                  ButtonLooks{base + ".webp", base + "-hover.webp",
                                              base + "-pressed.webp",
                                              can_be_disabled ? base + "-disabled.webp" : "",
                                              margin},
                                  Vec2{area.w, area.h}),
               area);
}

Button& text_button(Element& parent, std::string name, std::string caption, Rect area) {
  Button& button = picture_button(parent, std::move(name), "button", area, BUTTON_MARGIN, true);
  button.text = std::move(caption);
  button.text_color = GOLD;
  return button;
}

Button& round_button(Element& parent, std::string name, std::string glyph, Rect area) {
  Button& button = picture_button(parent, std::move(name), "round-button", area, 0.0, false);
  const double inset = area.w * 0.2;
  button.add<Image>("Glyph", "assets/ui/" + glyph + ".webp",
                    Vec2{area.w - 2 * inset, area.h - 2 * inset})
      .position = {inset, inset};
  return button;
}

Button& card(Element& parent, std::string name, Rect area) {
  return picture_button(parent, std::move(name), "card", area, PANEL_MARGIN, true);
}

Element& dialog(Element& parent, std::string name, Rect area) {
  Element& made = parent.add<Element>(std::move(name));
  dim(made, "Dim");
  panel(made, "Panel", area);
  return made;
}

Element& screen_dialog(Element& screen, std::string title, Rect panel, Rect title_area) {
  Element& made = dialog(screen, "Dialog", panel);
  made.pass_through = true;
  label(made, "Title", std::move(title), title_area, HEADING * 1.3, Align::CENTER, GOLD, true);
  return made;
}

Label& flash_label(Element& parent, std::string name, std::string text, Rect area, Color color) {
  Label& made = label(parent, std::move(name), std::move(text), area, BODY, Align::CENTER, color,
                      true);
  made.pivot = {area.w / 2, area.h / 2};
  made.hide();
  return made;
}

Element& point_row(Element& parent, std::string name, std::string title, double x, double y,
                   double width) {
  Element& row = parent.add<Element>(std::move(name));
  row.position = {x, y};
  constexpr double HEIGHT = 64;
  constexpr double BUTTON = 56;
  label(row, "Name", std::move(title), {0, 0, 260, 36}, BODY, Align::LEFT, GOLD, true);
  label(row, "Description", "", {0, 36, width - 300, 28}, SMALL, Align::LEFT, DIM_BONE);
  constexpr double VALUE = 72;
  constexpr double GAP = 8;
  const double increase_x = width - BUTTON;
  const double value_x = increase_x - GAP - VALUE;
  text_button(row, "Decrease", "-", {value_x - GAP - BUTTON, 4, BUTTON, BUTTON});
  label(row, "CurrentValue", "", {value_x, 8, VALUE, 48}, HEADING, Align::CENTER, BONE, true);
  text_button(row, "Increase", "+", {increase_x, 4, BUTTON, BUTTON});
  row.size = {width, HEIGHT};
  return row;
}

ProgressBar& bar(Element& parent, std::string name, std::string fill, Rect area) {
  ProgressBar& made = place(parent.add<ProgressBar>(std::move(name), "assets/ui/bar-back.webp",
                                                    "assets/ui/" + fill + ".webp", area.w, area.h,
                                                    BAR_MARGIN),
                            area);
  made.add<Label>("Text", "", TextStyle{area.h * 0.72, true, Align::CENTER, true},
                  Vec2{area.w, area.h})
      .text_color = BONE;
  return made;
}

Label& bar_text(ProgressBar& bar) { return static_cast<Label&>(bar.at("Text")); }

std::string fraction_text(int current, int maximum) {
  return std::to_string(current) + "/" + std::to_string(maximum);
}

void show_points(ProgressBar& bar, int current, int maximum) {
  bar.value = current;
  bar_text(bar).text = fraction_text(current, maximum);
}

void redraw_points_bar(ProgressBar& bar, int current, int maximum) {
  const double width = BAR_PIXELS_PER_POINT * maximum;
  bar.set_width(width);
  bar_text(bar).size.x = width;
  bar.max = maximum;
  show_points(bar, current, maximum);
  for (const auto& child : bar.children()) {
    if (auto* effect = dynamic_cast<ParticleEmitter*>(child.get())) effect->look.area.w = width;
  }
}

void add_blow_clips(ProgressBar& bar) {
  const double x = bar.position.x;
  auto jitter = [x](std::initializer_list<double> offsets, double step) {
    Clip::Track track{Property::X, {}};
    double time = 0.0;
    for (double offset : offsets) {
      track.keys.push_back({time, x + offset});
      time += step;
    }
    return track;
  };
  constexpr double SHAKE_STEP = 0.04;
  Clip::Track shake = jitter({0, 7, -6, 5, -3, 2, 0}, SHAKE_STEP);
  bar.clips().add("shake", {6 * SHAKE_STEP, false, {shake}});
  constexpr double CRIT_STEP = 0.05;
  constexpr double CRIT_SECONDS = 0.6;
  Clip::Track hard_shake = jitter({0, 14, -12, 10, -8, 5, -3, 0}, CRIT_STEP);
  const Clip::Track red_green{Property::GREEN, {{0.0, 1.0}, {0.05, 0.25}, {0.3, 0.25}, {CRIT_SECONDS, 1.0}}};
  const Clip::Track red_blue{Property::BLUE, {{0.0, 1.0}, {0.05, 0.25}, {0.3, 0.25}, {CRIT_SECONDS, 1.0}}};
  bar.clips().add("crit", {CRIT_SECONDS, false, {hard_shake, red_green, red_blue}});
}

}  // namespace murk::ui
