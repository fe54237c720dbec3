#pragma once
#include <array>

#include "core/tables.h"
#include "platform/button.h"

namespace murk {

// The five skill buttons of a fight, in skill order.
class CombatOptions : public Element {
 public:
  CombatOptions();
  Button& skill_button(int skill) { return *buttons_[skill]; }

 private:
  std::array<Button*, SkillTable::ACTIVE_COUNT> buttons_{};
};

}  // namespace murk
