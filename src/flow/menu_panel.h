#pragma once
#include <array>
#include <functional>

#include "core/ui_kit.h"
#include "platform/audio.h"
#include "platform/settings.h"

namespace murk {

// The menu: `Continue`, `Start Over` and `Quit` down the left, and the player's settings on
// the right: the game speed, the music and effects volumes, reduced motion, mute and
// fullscreen. The settings belong to the application, so the menu only shows and changes
// them. A press redraws it at once; its owner redraws it on every frame while it is shown,
// as a key may switch fullscreen meanwhile.
class MenuPanel : public Element {
 public:
  MenuPanel(Settings& settings, Audio& audio);

  Button& continue_button() { return *continue_; }
  Button& start_over_button() { return *start_over_; }
  Button& quit_button() { return *quit_; }

  // Shows the settings as they stand.
  void redraw();

 private:
  struct VolumeRow {
    SoundChannel channel;
    ui::PointRow row;
    Label* muted;  // beside the caption while mute silences the channel
  };
  void build_speeds();
  void build_motion();
  VolumeRow build_volume(SoundChannel channel, const char* name, const char* title, double y);
  void change_volume(SoundChannel channel, int steps);

  Settings& settings_;
  Audio& audio_;
  Button* continue_ = nullptr;
  Button* start_over_ = nullptr;
  Button* quit_ = nullptr;
  std::array<Button*, Settings::GAME_SPEEDS.size()> speeds_{};
  std::array<VolumeRow, 2> volumes_{};
  ToggleButton* reduce_motion_ = nullptr;
  Button* mute_ = nullptr;
  Button* fullscreen_ = nullptr;
};

}  // namespace murk
