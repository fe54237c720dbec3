#include "screens/level_up.h"

#include "core/ui_kit.h"

namespace murk {

namespace layout {
constexpr Rect PANEL{510, 150, 900, 780};
constexpr Rect TITLE{550, 180, 820, 64};
constexpr Rect POINTS{550, 250, 820, 40};
constexpr double ROW_X = 570;
constexpr double FIRST_ROW = 320;
constexpr double ROW = 110;
constexpr double ROW_WIDTH = 780;
constexpr Rect CONTINUE{800, 800, 320, 96};
}  // namespace layout

LevelUp::LevelUp() : Element("LevelUp") {
  Element& dialog = ui::screen_dialog(*this, "Level Up", layout::PANEL, layout::TITLE);
  ui::label(dialog, "Points", "", layout::POINTS, ui::BODY, Align::CENTER);
  double y = layout::FIRST_ROW;
  for (const char* attribute : {"Strength", "Dexterity", "Vitality", "Endurance"}) {
    ui::point_row(dialog, attribute, attribute, layout::ROW_X, y, layout::ROW_WIDTH);
    y += layout::ROW;
  }
  continue_ = &ui::text_button(dialog, "Continue", "Continue", layout::CONTINUE);
  hide();
}

}  // namespace murk
