/*
 * Builds the widgets that screens are assembled from: a builder adds an element to a parent, sizes
 * and places it by a Rect, and returns a reference so that the caller can go on adjusting it.
 * Larger pieces are made of smaller ones, such as dialogs from `dim` and `panel`, or point rows
 * from labels and text buttons. Button looks are built on first use and shared, so opening or
 * closing a tab only swaps a pointer and a colour. The rest fills and sizes the points bars and
 * gives a bar its blow clips, which have to be added before `play_blow_clip` is called on it.
 */
#include "core/ui_kit.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/particles.h"
#include "platform/text/text_parts.h"

namespace murk::ui {

namespace {
constexpr double PANEL_MARGIN = 40.0;
constexpr double BUTTON_MARGIN = 28.0;
constexpr double BAR_MARGIN = 12.0;

// Only the corner of `area` is used here; its width and height go to the element's constructor at
// the call. Returning `T&` keeps the concrete type, so callers need no cast.
template <class T>
T& place(T& element, Rect area) {
  element.position = {area.x, area.y};
  return element;
}
}  // namespace

namespace {
// The blow clips by name, and their still twins for reduced motion.
struct BlowClip {
  const char* full;
  const char* still;
};
// `add_blow_clips` registers these by index, entry 0 as the shake and entry 1 as the crit, so the
// order of the entries matters as much as their names.
constexpr BlowClip BLOW_CLIPS[] = {{"shake", "still shake"}, {"crit", "still crit"}};
}  // namespace

Image& panel(Element& parent, std::string_view name, Rect area) {
  return place(parent.add<Image>(name, "assets/ui/panel.webp", Vec2{area.w, area.h}, PANEL_MARGIN),
               area);
}

Image& dim(Element& parent, std::string_view name) {
  // The size is fixed and no position is set, so the layer covers the screen only under a parent
  // that sits at the screen's origin.
  Image& made = parent.add<Image>(name, "assets/ui/dim.webp", Vec2{1920, 1080});
  made.blocks_pointer = true;
  return made;
}

Label& label(Element& parent, std::string_view name, std::string_view text, Rect area, double size,
             Align align, Color color, bool bold) {
  Label& made =
      place(parent.add<Label>(name, text, TextStyle{size, bold, align, true}, Vec2{area.w, area.h}),
            area);
  made.text_color = color;
  return made;
}

namespace {
// The interface picture of a look in one of its states ("" for the normal one, "-hover").
std::string picture(std::string_view look, std::string_view state) {
  return joined_text({"assets/ui/", look, state, ".webp"});
}

// A kind of button drawn from the interface pictures `<look>`, `<look>-hover`,
// `<look>-pressed` and, where it can be disabled, `<look>-disabled`.
struct PictureLook {
  // The stem of the picture names: "button" gives "assets/ui/button.webp", and
  // "assets/ui/button-hover.webp" for the hover state.
  std::string_view look;
  double margin;
  bool can_be_disabled;
};
constexpr PictureLook TEXT_BUTTON{"button", BUTTON_MARGIN, true};
constexpr PictureLook ROUND_BUTTON{"round-button", 0.0, false};
constexpr PictureLook CARD{"card", PANEL_MARGIN, true};
constexpr PictureLook TAB{"tab", BUTTON_MARGIN, false};

// The looks of a kind of button, made once: every button of the kind shares them.
template <const PictureLook& KIND>
const std::shared_ptr<const ButtonLooks>& picture_looks() {
  // Each KIND instantiates its own function and so its own static, built on the first call and
  // kept from then on. A kind that cannot be disabled gets an empty string in place of the fourth
  // path.
  static const std::shared_ptr<const ButtonLooks> looks = std::make_shared<const ButtonLooks>(
      ButtonLooks{picture(KIND.look, ""), picture(KIND.look, "-hover"),
                  picture(KIND.look, "-pressed"),
                  KIND.can_be_disabled ? picture(KIND.look, "-disabled") : std::string(),
                  KIND.margin});
  return looks;
}

// The open tab keeps its lit look under the pointer too: pressing it changes nothing.
const std::shared_ptr<const ButtonLooks>& open_tab_looks() {
  // The margin is that of TAB, so swapping between open and closed looks changes the picture but
  // not the margin.
  static const std::shared_ptr<const ButtonLooks> looks = [] {
    const std::string lit = picture("tab-open", "");
    return std::make_shared<const ButtonLooks>(ButtonLooks{lit, lit, lit, "", TAB.margin});
  }();
  return looks;
}

// `B` lets a Button subclass wear the same looks, as `text_button` and `toggle_button` do; its
// constructor must accept a name, the shared looks and a size.
template <const PictureLook& KIND, class B = Button>
B& picture_button(Element& parent, std::string_view name, Rect area) {
  return place(parent.add<B>(name, picture_looks<KIND>(), Vec2{area.w, area.h}), area);
}

// A text button that fades as a whole, caption and all, while it cannot be pressed: the
// disabled picture alone would leave a bright caption on it.
class TextButton final : public Button {
 public:
  using Button::Button;

 protected:
  void draw(Canvas& canvas, const Transform& global, Color tint) const override {
    constexpr Color FADED{0.6, 0.6, 0.6, 0.7};
    // A white tint becomes 0.6 grey at 0.7 opacity while disabled. Fading the tint instead of
    // `text_color` leaves the stored colour alone, so nothing has to be restored when the button
    // is enabled again.
    Button::draw(canvas, global, enabled ? tint : tint * FADED);
  }
};
}  // namespace

Button& text_button(Element& parent, std::string_view name, std::string_view caption, Rect area) {
  Button& button = picture_button<TEXT_BUTTON, TextButton>(parent, name, area);
  button.text = caption;
  button.text_color = GOLD;
  return button;
}

Button& round_button(Element& parent, std::string_view name, std::string_view glyph, Rect area) {
  Button& button = picture_button<ROUND_BUTTON>(parent, name, area);
  // The inset is taken from the width for both axes, which keeps the glyph centred in any shape: a
  // 100 by 80 area gives an inset of 20 and a glyph of 60 by 40.
  const double inset = area.w * 0.2;
  button.add<Image>("Glyph", joined_text({"assets/ui/", glyph, ".webp"}),
                    Vec2{area.w - 2 * inset, area.h - 2 * inset})
      .position = {inset, inset};
  return button;
}

Button& card(Element& parent, std::string_view name, Rect area) {
  return picture_button<CARD>(parent, name, area);
}

Element& dialog(Element& parent, std::string_view name, Rect area) {
  // The wrapper itself is given no position or size; `area` places only the panel. The dim layer
  // is added before the panel so that it lies beneath it.
  Element& made = parent.add<Element>(name);
  dim(made, "Dim");
  panel(made, "Panel", area);
  return made;
}

Element& screen_dialog(Element& screen, std::string_view title, Rect panel, Rect title_area) {
  Element& made = dialog(screen, "Dialog", panel);
  made.pass_through = true;
  label(made, "Title", title, title_area, HEADING * 1.3, Align::CENTER, GOLD, true);
  return made;
}

Label& flash_label(Element& parent, std::string_view name, std::string_view text, Rect area,
                   Color color) {
  Label& made = label(parent, name, text, area, BODY, Align::CENTER, color, true);
  // The pivot is in the label's own coordinates: a 200 by 40 label scales about (100, 20).
  made.pivot = {area.w / 2, area.h / 2};
  made.hide();
  return made;
}

PointRow point_row(Element& parent, std::string_view name, std::string_view title, Rect area) {
  Element& row = parent.add<Element>(name);
  row.position = {area.x, area.y};
  row.size = {area.w, area.h};
  constexpr double NAME_HEIGHT = 42;
  constexpr double BUTTON = 60;
  constexpr double VALUE = 110;
  constexpr double GAP = 10;
  // The controls are laid out from the right edge inwards and the texts get what is left. In a row
  // 900 wide this is 2 * 60 + 110 + 2 * 10 = 250, so `Increase` starts at 840, the value at 720
  // and `Decrease` at 650, just where the title's box ends.
  constexpr double CONTROLS = 2 * BUTTON + VALUE + 2 * GAP;
  const double controls_y = (area.h - BUTTON) / 2;
  const double increase_x = area.w - BUTTON;
  const double value_x = increase_x - GAP - VALUE;

  Label& title_label = label(row, "Name", title, {0, 0, area.w - CONTROLS, NAME_HEIGHT}, BODY * 1.1,
                             Align::LEFT, GOLD, true);
  Label& description = label(row, "Description", "",
                             {0, NAME_HEIGHT, area.w - CONTROLS - 2 * GAP, area.h - NAME_HEIGHT},
                             SMALL, Align::LEFT, BONE * Color{1, 1, 1, 0.85});
  Button& decrease =
      text_button(row, "Decrease", "-", {value_x - GAP - BUTTON, controls_y, BUTTON, BUTTON});
  Label& value = label(row, "CurrentValue", "", {value_x, controls_y + 4, VALUE, BUTTON},
                       HEADING, Align::CENTER, BONE, true);
  Button& increase = text_button(row, "Increase", "+", {increase_x, controls_y, BUTTON, BUTTON});
  for (Button* sign : {&decrease, &increase}) sign->text_style.size = HEADING;
  // The rule lies below the row's own height, from 6 to 7.5 pixels under it, so stacked rows need
  // a larger gap than that.
  row.add<Fill>("Rule", Vec2{area.w, 1.5}, GOLD * Color{1, 1, 1, 0.22}).position = {0, area.h + 6};
  // These pointers own nothing: they refer to children of the row and must not be used once it is
  // gone.
  return {&title_label, &description, &value, &increase, &decrease};
}

Label& point_counter(Element& parent, std::string_view name, std::string_view caption, Rect area) {
  constexpr double INSET = 44;
  const double caption_width = area.w * 0.62;
  // The plaque, caption and number are siblings in `parent`, with no wrapper around them, so each
  // is offset by the corner of `area`. Their names are derived from `name`, which must therefore
  // be distinct within the parent.
  panel(parent, joined_text({name, "Plaque"}), area);
  label(parent, joined_text({name, "Caption"}), caption,
        {area.x + INSET, area.y + (area.h - BODY * 1.25) / 2, caption_width - INSET, BODY * 1.25},
        BODY, Align::LEFT, DIM_BONE);
  constexpr double NUMBER = BANNER * 0.85;
  // The number takes the width that the caption leaves: in an area 500 wide the caption ends at
  // 310 and the number's box is 500 - 310 - 44 = 146 wide, right-aligned against the inset.
  return label(parent, name, "",
               {area.x + caption_width, area.y + (area.h - NUMBER * 1.25) / 2,
                area.w - caption_width - INSET, NUMBER * 1.25},
               NUMBER, Align::RIGHT, GOLD, true);
}

Button& tab_button(Element& parent, std::string_view name, std::string_view caption, Rect area) {
  Button& tab = picture_button<TAB>(parent, name, area);
  tab.text = caption;
  // The closed looks are already in place from `picture_button`; this call is needed for the
  // caption colour.
  show_tab_open(tab, false);
  return tab;
}

void show_tab_open(Button& tab, bool open) {
  tab.looks = open ? open_tab_looks() : picture_looks<TAB>();
  tab.text_color = open ? GOLD : DIM_BONE;
}

ToggleButton& toggle_button(Element& parent, std::string_view name, Rect area) {
  ToggleButton& toggle = picture_button<TEXT_BUTTON, ToggleButton>(parent, name, area);
  toggle.text_color = GOLD;
  return toggle;
}

ProgressBar& bar(Element& parent, std::string_view name, std::string_view fill, Rect area) {
  ProgressBar& made = place(parent.add<ProgressBar>(name, "assets/ui/bar-back.webp",
                                                    joined_text({"assets/ui/", fill, ".webp"}),
                                                    area.w, area.h, BAR_MARGIN),
                            area);
  // `bar_text` dereferences this pointer without a check, so it must stay set and the label must
  // stay a child of the bar. The type size follows the height: a bar 30 high gets 21.6.
  made.figures = &made.add<Label>("Text", "", TextStyle{area.h * 0.72, true, Align::CENTER, true},
                                  Vec2{area.w, area.h});
  made.figures->text_color = BONE;
  return made;
}

Label& bar_text(ProgressBar& bar) { return *bar.figures; }

void show_points(ProgressBar& bar, int current, int maximum) {
  bar.value = current;
  bar.show_figures(current, maximum);
}

void redraw_points_bar(ProgressBar& bar, int current, int maximum) {
  bar.max = maximum;
  show_points(bar, current, maximum);
  // The stats refresh redraws the bars many times a level, and their maximum seldom changes:
  // only this sizes them, so a bar as wide as before has its text and effects as wide too.
  const double width = BAR_PIXELS_PER_POINT * maximum;
  // The value and text are already updated at this point, because they can change while the width
  // does not: going from 3/8 to 5/8 keeps the bar at 120 pixels. The product of 15 and an int is
  // exact in a double, so equal maxima give equal widths.
  if (bar.width() == width) return;
  bar.set_width(width);
  bar_text(bar).size.x = width;
  for (const auto& child : bar.children()) {
    // Children that are not emitters, such as the text label, yield null and are skipped.
    if (ParticleEmitter* effect = child->as_emitter()) effect->look.area.w = width;
  }
}

Clip clip(double length, bool loops, std::initializer_list<TrackKeys> tracks) {
  Clip made{length, loops, {}};
  made.tracks.reserve(tracks.size());
  // The keys are copied here because a braced list's backing array lives only until the end of the
  // caller's expression, while the clip outlives it.
  for (const TrackKeys& track : tracks) made.tracks.push_back({track.property, track.keys});
  return made;
}

std::shared_ptr<const Clip> shared_clip(double length, bool loops,
                                        std::initializer_list<TrackKeys> tracks) {
  return std::make_shared<const Clip>(clip(length, loops, tracks));
}

void add_blow_clips(ProgressBar& bar) {
  // The keys hold absolute X values built on this one, so a bar moved afterwards would be pulled
  // back to its old place by the clips.
  const double x = bar.position.x;
  auto jitter = [x](std::initializer_list<double> offsets, double step) {
    Clip::Track track{Property::X, {}};
    track.keys.reserve(offsets.size());
    double time = 0.0;
    // With the bar at 100 and a step of 0.04, offsets 0, 7 and -6 become keys (0, 100), (0.04,
    // 107) and (0.08, 94).
    for (double offset : offsets) {
      track.keys.push_back({time, x + offset});
      time += step;
    }
    return track;
  };
  constexpr double SHAKE_STEP = 0.04;
  // Seven offsets span six steps, 0.24 seconds in all; changing the number of offsets means
  // changing this factor too.
  constexpr double SHAKE_SECONDS = 6 * SHAKE_STEP;
  Clip shake{SHAKE_SECONDS, false, {}};
  shake.tracks.push_back(jitter({0, 7, -6, 5, -3, 2, 0}, SHAKE_STEP));
  bar.clips().add(BLOW_CLIPS[0].full, std::move(shake));
  bar.clips().add(BLOW_CLIPS[0].still, Clip{SHAKE_SECONDS, false, {}});
  constexpr double CRIT_STEP = 0.05;
  constexpr double CRIT_SECONDS = 0.6;
  // Green and blue dip together, and the bar flashes red.
  Clip flash{CRIT_SECONDS, false, {}};
  for (Property channel : {Property::GREEN, Property::BLUE}) {
    flash.tracks.push_back({channel, {{0.0, 1.0}, {0.05, 0.25}, {0.3, 0.25}, {CRIT_SECONDS, 1.0}}});
  }
  Clip crit = flash;
  // The eight offsets end at 7 * 0.05 = 0.35 seconds, so the bar is back at rest while the red
  // fades until 0.6. The jitter goes into the copy only, which leaves `flash` free of movement for
  // the still twin.
  crit.tracks.insert(crit.tracks.begin(), jitter({0, 14, -12, 10, -8, 5, -3, 0}, CRIT_STEP));
  bar.clips().add(BLOW_CLIPS[1].full, std::move(crit));
  bar.clips().add(BLOW_CLIPS[1].still, std::move(flash));
}

void play_blow_clip(ProgressBar& bar, std::string_view name, Motion motion) {
  for (const BlowClip& clip : BLOW_CLIPS) {
    // The comparison is by content, since `name` is a string_view; a name that is not in the table
    // plays nothing.
    if (clip.full == name) bar.clips().play(motion == Motion::REDUCED ? clip.still : clip.full);
  }
}

}  // namespace murk::ui
