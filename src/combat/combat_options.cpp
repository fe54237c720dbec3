#include "combat/combat_options.h"

#include <string>

#include "core/ui_kit.h"
#include "platform/image.h"

namespace murk {

namespace layout {
constexpr double TOP = 812;
constexpr double WIDTH = 216;
constexpr double HEIGHT = 96;
constexpr double GAP = 12;
constexpr double LEFT = 960 - (5 * WIDTH + 4 * GAP) / 2;
constexpr double ICON = 64;
}  // namespace layout

CombatOptions::CombatOptions() : Element("CombatOptions") {
  struct Option {
    const char* name;
    const char* icon;
  };
  constexpr Option OPTIONS[SkillTable::ACTIVE_COUNT] = {
      {"QuickStrike", "skill-quick-strike"}, {"Bash", "skill-bash"},
      {"DoubleStrike", "skill-double-strike"}, {"CriticalStrike", "skill-critical-strike"},
      {"Whirlwind", "skill-whirlwind"}};
  for (int skill = 0; skill < SkillTable::ACTIVE_COUNT; ++skill) {
    const Rect area{layout::LEFT + skill * (layout::WIDTH + layout::GAP), layout::TOP,
                    layout::WIDTH, layout::HEIGHT};
    Button& button = ui::text_button(*this, OPTIONS[skill].name, "", area);
    button.add<Image>("Icon", std::string("assets/ui/") + OPTIONS[skill].icon + ".webp",
                      Vec2{layout::ICON, layout::ICON})
        .position = {14, (layout::HEIGHT - layout::ICON) / 2};
    ui::label(button, "Caption", std::string(SkillTable::skill_name[skill]),
              {80, 14, layout::WIDTH - 88, 36}, ui::SMALL, Align::LEFT, ui::GOLD, true);
    ui::label(button, "Cost", "Stamina " + std::to_string(SkillTable::stamina_cost[skill]),
              {80, 50, layout::WIDTH - 88, 30}, ui::SMALL * 0.85, Align::LEFT, ui::DIM_BONE);
    buttons_[skill] = &button;
  }
  hide();
}

}  // namespace murk
