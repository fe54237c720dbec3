#pragma once
#include <array>
#include <functional>

#include "core/ui_kit.h"
#include "platform/audio.h"

namespace murk {

// The attribute screen: one row for each of the four attributes, the unspent points, and
// `Continue`, which the main screen wires. Every change goes straight into the record and is
// followed by the main screen's refresh; a raised attribute can be lowered again, down to its
// value when the screen opened, for as long as the screen stays open.
class LevelUp : public Element {
 public:
  // `refresh_main` is the main screen's `init`, run after every Increase and Decrease.
  LevelUp(Audio& audio, std::function<void()> refresh_main);

  // Records the attributes as they stand: a Decrease goes no lower than these.
  void set_stat_baselines();
  // Redraws the screen for a fresh opening: values shown, every Decrease disabled.
  void init();
  // The handlers of a row's buttons, by `PlayerRecord::ATTRIBUTE`.
  void increase_attribute(int attribute);
  void decrease_attribute(int attribute);
  // Redraws the values, the enabling of the Increase buttons and `Points`.
  void reset_after_stat_changed();
  // Beside a row's Increase while it is `inspected`, what one more point of the attribute
  // would change, from before to after; hidden for anything else.
  void show_preview(const Button* inspected);

  Button& continue_button() { return *continue_; }

  int current_level_strength = 0;
  int current_level_dexterity = 0;
  int current_level_vitality = 0;
  int current_level_endurance = 0;

 private:
  static constexpr int ATTRIBUTES = 4;
  static constexpr int PREVIEW_LINES = 2;
  int& baseline(int attribute);
  void build_preview(Element& dialog);
  void write_preview(int attribute);

  Audio& audio_;
  std::function<void()> refresh_main_;
  std::array<ui::PointRow, ATTRIBUTES> rows_{};
  Label* points_ = nullptr;
  Button* continue_ = nullptr;
  Element* preview_ = nullptr;
  Label* preview_title_ = nullptr;
  std::array<Label*, PREVIEW_LINES> preview_captions_{};
  std::array<Label*, PREVIEW_LINES> preview_values_{};
};

}  // namespace murk
