#pragma once
#include <array>

#include "core/derived_stats.h"
#include "core/ui_kit.h"
#include "platform/scene/button.h"
#include "platform/scene/label.h"

namespace murk {

// The figures of a skill's next blow against the current enemy, in a small panel above its
// button while the player hovers the button or holds a finger on it: the stamina it costs,
// its hit and crit chances with the skill's bonus, and its ordinary and critical damage;
// under them, for a skill that costs more stamina than the character ever has, a warning.
// It holds no button, so it never stands in the way of a press.
class SkillFigures : public Element {
 public:
  SkillFigures();

  // Shows the `figures` of `skill` just above `button`, kept within the screen.
  void show_for(const Button& button, int skill, const BlowFigures& figures);

 private:
  enum Figure { STAMINA, HIT, CRIT, DAMAGE, CRITICAL_DAMAGE, FIGURES };
  Label* name_ = nullptr;
  std::array<Label*, FIGURES> values_{};
  Label* warning_ = nullptr;
  ui::FrontPanel panel_;
};

}  // namespace murk
