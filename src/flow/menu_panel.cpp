/*
 * Builds a hidden panel with three ways on at the left and the settings at the right, and ties
 * each setting's buttons to the shared `Settings`. The constructor makes each control once and
 * ends with a first `redraw`. A press then follows one path: its handler changes the setting, and
 * `redraw` reads all the settings back and rewrites captions, colours and enabled states. The
 * panel keeps no copy of a setting that could drift from the real one. The buttons on the left get
 * no handler here; the owner reaches them through the accessors.
 */
#include "flow/menu_panel.h"

#include <string>

#include "effects/transitions.h"
#include "platform/scene/image.h"

namespace murk {

namespace layout {
constexpr Rect PANEL{420, 200, 1080, 656};
constexpr Rect TITLE{440, 230, 1040, 64};
// The way on, down the left.
constexpr double ENTRY_X = 500;
// An entry's top is 348 + index * 108, so the three start at 348, 456 and 564; being 96 tall, they
// stand 12 apart.
constexpr double FIRST_ENTRY = 348;
constexpr double ENTRY_STEP = 108;
constexpr Vec2 ENTRY{320, 96};
constexpr Rect DIVIDER{880, 344, 1.5, 460};
// The settings, on the right.
constexpr double SETTINGS_X = 940;
constexpr double SETTINGS_W = 480;
constexpr Rect SPEED_CAPTION{SETTINGS_X, 362, 220, 44};
constexpr double SPEED_Y = 348;
constexpr Vec2 SPEED{90, 64};
constexpr double SPEED_GAP = 6;
constexpr double MUSIC_Y = 440;
constexpr double EFFECTS_Y = 536;
constexpr double ROW_H = 76;
// Within a volume row: its caption on the middle line of its buttons, and the mark of mute.
constexpr double CAPTION_H = 42;
// Measured from the row's own corner, not the screen's: the top is (76 - 32) / 2 + 4 = 26.
constexpr Rect MUTED{118, (ROW_H - 32) / 2 + 4, 110, 32};
constexpr double MOTION_Y = 640;
constexpr Rect MOTION_CAPTION{SETTINGS_X, 658, 220, 44};
constexpr double TOGGLES_Y = 736;
// Two of these fill the settings' width with 12 between them: `Mute` spans 940 to 1174 and
// `Fullscreen` 1186 to 1420.
constexpr Vec2 TOGGLE{234, 80};
}  // namespace layout

namespace {
// The cast drops any fraction: 2.0 gives "2x", but 1.5 would read "1x". The result also names the
// button, so the speeds need to be whole numbers to stay distinct.
std::string speed_name(double speed) { return std::to_string(static_cast<int>(speed)) + "x"; }
}  // namespace

MenuPanel::MenuPanel(Settings& settings, Audio& audio)
    : Element("MenuPanel"), settings_(settings), audio_(audio) {
  ui::dim(*this, "Dim");
  ui::front_panel(*this, "Panel", layout::PANEL);
  ui::label(*this, "Title", "Murkholm", layout::TITLE, ui::HEADING * 1.2, Align::CENTER, ui::GOLD,
            true);
  auto entry = [this](const char* name, const char* caption, int index) {
    return &ui::text_button(*this, name, caption,
                            {layout::ENTRY_X, layout::FIRST_ENTRY + index * layout::ENTRY_STEP,
                             layout::ENTRY.x, layout::ENTRY.y});
  };
  continue_ = entry("Continue", "Continue", 0);
  start_over_ = entry("StartOver", "Start Over", 1);
  quit_ = entry("Quit", "Quit", 2);
  add<Fill>("Divider", Vec2{layout::DIVIDER.w, layout::DIVIDER.h}, ui::GOLD * Color{1, 1, 1, 0.22})
      .position = {layout::DIVIDER.x, layout::DIVIDER.y};

  build_speeds();
  volumes_ = {build_volume(SoundChannel::MUSIC, "Music", "Music", layout::MUSIC_Y),
              build_volume(SoundChannel::EFFECTS, "Effects", "Effects", layout::EFFECTS_Y)};
  build_motion();
  mute_ = &ui::text_button(*this, "Mute", "", {layout::SETTINGS_X, layout::TOGGLES_Y,
                                               layout::TOGGLE.x, layout::TOGGLE.y});
  mute_->pressed.connect([this] {
    settings_.set_muted(!settings_.muted());
    redraw();
  });
  fullscreen_ = &ui::text_button(
      *this, "Fullscreen", "",
      {layout::SETTINGS_X + layout::SETTINGS_W - layout::TOGGLE.x, layout::TOGGLES_Y,
       layout::TOGGLE.x, layout::TOGGLE.y});
  fullscreen_->pressed.connect([this] {
    settings_.set_fullscreen(!settings_.fullscreen());
    redraw();
  });
  // Must come after all the controls are made, as it follows the pointers to each of them. It also
  // gives `Mute` and `Fullscreen` their captions, which are empty until now.
  redraw();
  hide();
}

void MenuPanel::build_speeds() {
  Element& row = add<Element>("GameSpeed");
  ui::label(row, "Name", "Game Speed", layout::SPEED_CAPTION, ui::BODY * 1.1, Align::LEFT,
            ui::GOLD, true);
  // Works back from the right edge at 1420 so that the last button ends there. The final gap is
  // added back because nothing follows the last button: three speeds, for example, would start at
  // 1420 - 3 * 96 + 6 = 1138.
  const double first_x = layout::SETTINGS_X + layout::SETTINGS_W -
                         static_cast<double>(speeds_.size()) * (layout::SPEED.x + layout::SPEED_GAP) +
                         layout::SPEED_GAP;
  for (std::size_t i = 0; i < speeds_.size(); ++i) {
    const double speed = Settings::GAME_SPEEDS[i];
    speeds_[i] = &ui::tab_button(
        row, speed_name(speed), speed_name(speed),
        {first_x + static_cast<double>(i) * (layout::SPEED.x + layout::SPEED_GAP), layout::SPEED_Y,
         layout::SPEED.x, layout::SPEED.y});
    // The speed is captured by value, since the loop's variable is gone by the time of a press.
    speeds_[i]->pressed.connect([this, speed] {
      settings_.set_game_speed(speed);
      redraw();
    });
  }
}

void MenuPanel::build_motion() {
  ui::label(*this, "MotionCaption", "Motion", layout::MOTION_CAPTION, ui::BODY * 1.1, Align::LEFT,
            ui::GOLD, true);
  reduce_motion_ = &ui::toggle_button(
      *this, "ReduceMotion",
      {layout::SETTINGS_X + layout::SETTINGS_W - layout::TOGGLE.x, layout::MOTION_Y,
       layout::TOGGLE.x, layout::TOGGLE.y});
  // The next state comes from the settings, not from the button's `on`, which `redraw` only writes
  // to match.
  reduce_motion_->pressed.connect([this] {
    const bool reduced = settings_.motion() == Motion::REDUCED;
    settings_.set_motion(reduced ? Motion::FULL : Motion::REDUCED);
    redraw();
  });
}

MenuPanel::VolumeRow MenuPanel::build_volume(SoundChannel channel, const char* name,
                                             const char* title, double y) {
  VolumeRow made{channel,
                 ui::point_row(*this, name, title,
                               {layout::SETTINGS_X, y, layout::SETTINGS_W, layout::ROW_H}),
                 nullptr};
  // Centres the caption in the row: (76 - 42) / 2 = 17 from its top.
  made.row.name->position.y = (layout::ROW_H - layout::CAPTION_H) / 2;
  // Added to the element that holds the row's caption, so that `MUTED` counts from the row and one
  // rectangle serves both channels.
  made.muted = &ui::label(*made.row.name->parent(), "Muted", "muted", layout::MUTED, ui::SMALL,
                          Align::LEFT, ui::BLOOD, true);
  // The handlers capture the channel and not `made`, which is a local returned by value.
  made.row.increase->pressed.connect([this, channel] { change_volume(channel, 1); });
  made.row.decrease->pressed.connect([this, channel] { change_volume(channel, -1); });
  return made;
}

// `steps` is signed: 1 raises the volume by one `VOLUME_STEP` and -1 lowers it by one. The limits
// are not checked here; `redraw` disables the button that would go past 0 or `FULL_VOLUME`.
void MenuPanel::change_volume(SoundChannel channel, int steps) {
  settings_.set_volume(channel, settings_.volume(channel) + steps * Settings::VOLUME_STEP);
  redraw();
  // A click at the new loudness, so that the player hears what the effects now sound like.
  if (channel == SoundChannel::EFFECTS) play_audio(audio_, "button_click.ogg");
}

void MenuPanel::redraw() {
  for (std::size_t i = 0; i < speeds_.size(); ++i) {
    // An exact comparison of doubles holds here because the buttons set the very values of
    // `GAME_SPEEDS`. A speed from outside that table would show no tab as chosen.
    const bool chosen = settings_.game_speed() == Settings::GAME_SPEEDS[i];
    ui::show_tab_open(*speeds_[i], chosen);
  }
  const bool muted = settings_.muted();
  for (const VolumeRow& volume : volumes_) {
    const int percent = settings_.volume(volume.channel);
    volume.row.value->text = std::to_string(percent) + "%";
    // The volume waits, kept, while mute silences it.
    volume.row.value->text_color = muted ? ui::DIM_BONE : ui::BONE;
    volume.muted->shown = muted;
    volume.row.decrease->enabled = percent > 0;
    volume.row.increase->enabled = percent < Settings::FULL_VOLUME;
  }
  const bool reduced = settings_.motion() == Motion::REDUCED;
  reduce_motion_->on = reduced;
  // This caption names the present state, while those of `Mute` and `Fullscreen` below name what a
  // press will do: "Unmute" while muted, "Windowed" while fullscreen.
  reduce_motion_->text = reduced ? "Reduced" : "Full";
  mute_->text = muted ? "Unmute" : "Mute";
  ui::show_switched_on(*mute_, muted);
  fullscreen_->text = settings_.fullscreen() ? "Windowed" : "Fullscreen";
}

}  // namespace murk
