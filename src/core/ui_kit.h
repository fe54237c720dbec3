#pragma once
// The game's look, shared by every screen: colours, type sizes, and the panels, buttons and
// bars built from the interface pictures.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/label.h"
#include "platform/scene/progress_bar.h"
#include "platform/settings.h"
#include "platform/time/clip_player.h"

namespace murk::ui {

constexpr Color BONE{0.98, 0.95, 0.84, 1.0};
constexpr Color GOLD{1.0, 0.88, 0.54, 1.0};
constexpr Color DIM_BONE{0.72, 0.66, 0.55, 1.0};
constexpr Color BLOOD{1.0, 0.45, 0.40, 1.0};
constexpr Color VIOLET_BLACK{0.027, 0.012, 0.039, 1.0};
// The side of a comparison that comes out ahead, and the side that falls behind.
constexpr Color BETTER{0.55, 0.95, 0.55, 1.0};
constexpr Color WORSE{1.0, 0.55, 0.50, 1.0};

constexpr double SMALL = 24.0;
constexpr double BODY = 30.0;
constexpr double HEADING = 40.0;
constexpr double BANNER = 72.0;

constexpr double BAR_PIXELS_PER_POINT = 15.0;

Image& panel(Element& parent, std::string_view name, Rect area);
// A translucent black layer over the whole screen, behind dialogs; the pointer cannot reach
// what lies under it.
Image& dim(Element& parent, std::string_view name);
Label& label(Element& parent, std::string_view name, std::string_view text, Rect area, double size,
             Align align = Align::LEFT, Color color = BONE, bool bold = false);
Button& text_button(Element& parent, std::string_view name, std::string_view caption, Rect area);
Button& round_button(Element& parent, std::string_view name, std::string_view glyph, Rect area);
Button& card(Element& parent, std::string_view name, Rect area);
// A screen shown over the others: a dimmed backdrop and a centred panel of `panel` size.
// Children are placed in screen coordinates.
Element& dialog(Element& parent, std::string_view name, Rect panel);
// The dialog of a screen of its own (points, loot, anvil): looked through by paths, so its
// children are named from the screen, and headed by its `Title`.
Element& screen_dialog(Element& screen, std::string_view title, Rect panel, Rect title_area);
// A flash label: it swells about its centre when flashed, and waits hidden until then.
Label& flash_label(Element& parent, std::string_view name, std::string_view text, Rect area,
                   Color color);
// A row of a point screen in `area`: `Name` and `Description` on the left, and at the right
// `Decrease`, `CurrentValue` and `Increase`, with a rule under the row.
struct PointRow {
  Label* name = nullptr;
  Label* description = nullptr;
  Label* value = nullptr;
  Button* increase = nullptr;
  Button* decrease = nullptr;
};
PointRow point_row(Element& parent, std::string_view name, std::string_view title, Rect area);
// The unspent points of a point screen: a plaque with `caption` and, large beside it, the
// number label `name`, which is returned.
Label& point_counter(Element& parent, std::string_view name, std::string_view caption, Rect area);
// A tab of a two-tab panel; `show_tab_open` gives it the look of the open tab or of a closed
// one that can be pressed.
Button& tab_button(Element& parent, std::string_view name, std::string_view caption, Rect area);
void show_tab_open(Button& tab, bool open);
// A toggle drawn as a text button, which is never disabled; its caption says how it stands.
ToggleButton& toggle_button(Element& parent, std::string_view name, Rect area);
// A bar and its `Text` label laid over it, as wide as the bar.
ProgressBar& bar(Element& parent, std::string_view name, std::string_view fill, Rect area);
Label& bar_text(ProgressBar& bar);
// Redraws an HP or stamina bar: 15 pixels wide per point of `maximum`, its text as wide,
// filled to `current`, and the effects it carries spread over its new width.
void redraw_points_bar(ProgressBar& bar, int current, int maximum);
// The bar's value and its text ("3/8").
void show_points(ProgressBar& bar, int current, int maximum);
// The keys of one track of a named animation, as a table.
struct TrackKeys {
  Property property;
  std::initializer_list<Clip::Key> keys;
};
// A named animation whose tracks are made from tables of keys, each copied once into it: a
// braced list of tracks would copy every track a second time.
Clip clip(double length, bool loops, std::initializer_list<TrackKeys> tracks);
// The same, made once for every element that plays it alike, each build of a screen included.
std::shared_ptr<const Clip> shared_clip(double length, bool loops,
                                        std::initializer_list<TrackKeys> tracks);
// A shared clip and the name that elements play it by, for tables of them.
struct SharedClip {
  const char* name;
  std::shared_ptr<const Clip> clip;
};
// The named animations of an HP bar that takes a blow: "shake", and "crit", which shakes it
// harder and flashes it red, with their twins for reduced motion: "still shake", which holds
// the bar still as long, and "still crit", the red flash alone. The bar's present position is
// its resting place.
void add_blow_clips(ProgressBar& bar);
// Plays "shake" or "crit" on a bar of add_blow_clips, or its still twin with reduced motion.
void play_blow_clip(ProgressBar& bar, std::string_view name, Motion motion);

}  // namespace murk::ui
