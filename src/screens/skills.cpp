#include "screens/skills.h"

#include "core/tables.h"
#include "core/ui_kit.h"

namespace murk {

namespace layout {
constexpr Rect PANEL{460, 110, 1000, 860};
constexpr Rect TITLE{500, 136, 920, 64};
constexpr Rect POINTS{500, 204, 920, 40};
constexpr Rect ACTIVE_TAB{640, 256, 300, 80};
constexpr Rect PASSIVE_TAB{980, 256, 300, 80};
constexpr double ROW_X = 520;
constexpr double FIRST_ROW = 360;
constexpr double ROW = 92;
constexpr double ROW_WIDTH = 880;
constexpr Rect CONTINUE{800, 850, 320, 96};
}  // namespace layout

Skills::Skills() : Element("Skills") {
  Element& dialog = ui::screen_dialog(*this, "Skills", layout::PANEL, layout::TITLE);
  ui::label(dialog, "Points", "", layout::POINTS, ui::BODY, Align::CENTER);
  Button& active = ui::text_button(dialog, "ActiveTab", "Active", layout::ACTIVE_TAB);
  Button& passive = ui::text_button(dialog, "PassiveTab", "Passive", layout::PASSIVE_TAB);
  tabs_ = &dialog.add<TabPanel>("Tabs", active, passive);

  constexpr const char* ROWS[SkillTable::COUNT] = {
      "QuickStrike", "Bash",        "DoubleStrike", "CriticalStrike", "Whirlwind",
      "Focus",       "CriticalEye", "IronSkin",     "DeadlyAura",     "Regenerator"};
  for (int skill = 0; skill < SkillTable::COUNT; ++skill) {
    const int place = skill % SkillTable::ACTIVE_COUNT;
    ui::point_row(tabs_->page(skill < SkillTable::ACTIVE_COUNT ? 0 : 1), ROWS[skill],
                  std::string(SkillTable::skill_name[skill]), layout::ROW_X,
                  layout::FIRST_ROW + place * layout::ROW, layout::ROW_WIDTH);
  }
  continue_ = &ui::text_button(dialog, "Continue", "Continue", layout::CONTINUE);
  hide();
}

}  // namespace murk
