#include "combat/end_panels.h"

#include "core/ui_kit.h"

namespace murk {

namespace layout {
constexpr Rect PANEL{560, 260, 800, 460};
constexpr Rect TITLE{600, 300, 720, 80};
constexpr Rect TEXT{600, 400, 720, 180};
constexpr Rect CONTINUE{800, 600, 320, 96};
}  // namespace layout

VictoryPanel::VictoryPanel() : Element("Victory") {
  pass_through = false;
  ui::dim(*this, "Dim").set_opacity(0.5);
  ui::panel(*this, "Panel", layout::PANEL);
  title_ = &ui::label(*this, "Title", "Victory!", layout::TITLE, ui::BANNER * 0.8, Align::CENTER,
                      ui::GOLD, true);
  loot_xp_ = &ui::label(*this, "LootXP", "", layout::TEXT, ui::BODY, Align::CENTER);
  continue_ = &ui::text_button(*this, "Continue", "Continue", layout::CONTINUE);
  quit_ = &ui::text_button(*this, "Quit", "Quit", layout::CONTINUE);
  quit_->hide();
  hide();
}

DeathPanel::DeathPanel() : Element("Death") {
  ui::dim(*this, "Dim");
  ui::panel(*this, "Panel", layout::PANEL);
  ui::label(*this, "Title", "You Died", layout::TITLE, ui::BANNER * 0.8, Align::CENTER, ui::BLOOD,
            true);
  message_ = &ui::label(*this, "Message", "", layout::TEXT, ui::BODY, Align::CENTER);
  continue_ = &ui::text_button(*this, "Continue", "Start Over", layout::CONTINUE);
  hide();
}

}  // namespace murk
