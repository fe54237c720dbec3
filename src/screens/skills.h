#pragma once
#include <array>
#include <functional>
#include <optional>

#include "core/tables.h"
#include "core/ui_kit.h"
#include "platform/audio.h"
#include "platform/scene/tab_panel.h"

namespace murk {

// The skill screen: the active and the passive skills on two tabs, a row for each skill, the
// unspent points, and `Continue`, which the main screen wires. Within a tab the skills form a
// chain: a skill shows its level and buttons only once the one before it has been learned.
// Only the skill changed last can be lowered, down to its level when the screen opened, and
// only until the next change of tab.
class Skills : public Element {
 public:
  // `refresh_main` is the main screen's `init`, run after every Increase and Decrease.
  Skills(Audio& audio, std::function<void()> refresh_main);

  // Records the skill levels as they stand: a Decrease goes no lower than these.
  void set_stat_baselines();
  // Redraws the whole screen (availability, enabling, descriptions, values, `Points`); every
  // opening and every change of tab runs it. Afterwards no Decrease is enabled.
  void init();
  // The handlers of a row's buttons, by `SkillTable::TYPE`.
  void increase_skill(int skill);
  void decrease_skill(int skill);
  // Redraws the values and descriptions, the enabling of the Increase buttons and `Points`.
  void reset_after_stat_changed();
  // Writes on each row why its skill cannot be had or used, if so: what unlocks it, or the
  // stamina it needs beyond the character's most. `init` runs it; so does a look at the
  // screen from the fight, as the character may have changed since it was last drawn.
  void show_notes();

  Button& continue_button() { return *continue_; }
  TabPanel& tabs() { return *tabs_; }

  int current_level_quick_strike = 0;
  int current_level_bash = 0;
  int current_level_double_strike = 0;
  int current_level_critical_strike = 0;
  int current_level_whirlwind = 0;
  int current_level_focus = 0;
  int current_level_critical_eye = 0;
  int current_level_iron_skin = 0;
  int current_level_deadly_aura = 0;
  int current_level_regenerator = 0;

 private:
  int& baseline(int skill);
  // Whether the skill before this one in its tab, if any, has been learned.
  static bool available(int skill);
  void show_open_tab();
  // Writes the row's value and description for `level`, unless they show it already.
  void show_level(int skill, int level);
  void show_note(int skill);

  Audio& audio_;
  std::function<void()> refresh_main_;
  std::array<ui::PointRow, SkillTable::COUNT> rows_{};
  std::array<Label*, SkillTable::COUNT> notes_{};
  // The level each row's value and description show: the screen is redrawn at every change
  // of a point, and a row's texts change only with its own skill's level. Only `show_level`
  // writes them.
  std::array<std::optional<int>, SkillTable::COUNT> shown_levels_{};
  Label* points_ = nullptr;
  Button* active_tab_ = nullptr;
  Button* passive_tab_ = nullptr;
  Button* continue_ = nullptr;
  TabPanel* tabs_ = nullptr;
};

}  // namespace murk
