#include "screens/upgrade.h"

#include "core/ui_kit.h"

namespace murk {

namespace layout {
constexpr Rect PANEL{460, 220, 1000, 640};
constexpr Rect TITLE{500, 250, 920, 64};
constexpr double FIRST_ROW = 360;
constexpr double ROW = 140;
constexpr Rect SKIP{800, 700, 320, 96};
}  // namespace layout

Upgrade::Upgrade() : Element("Upgrade") {
  Element& dialog = ui::screen_dialog(*this, "Anvil", layout::PANEL, layout::TITLE);
  double y = layout::FIRST_ROW;
  for (const char* item : {"Weapon", "Armor"}) {
    Element& row = dialog.add<Element>(item);
    ui::label(row, "Text", "", {520, y + 20, 520, 56}, ui::BODY, Align::LEFT);
    ui::text_button(row, "Upgrade", "Upgrade", {1080, y, 320, 96});
    y += layout::ROW;
  }
  ui::text_button(dialog, "Skip", "Skip", layout::SKIP);
  hide();
}

}  // namespace murk
