#include "screens/loot_selection.h"

#include "core/ui_kit.h"

namespace murk {

namespace layout {
constexpr Rect LOOT_PANEL{360, 180, 1200, 720};
constexpr Rect LOOT_TITLE{400, 210, 1120, 64};
constexpr double CARD_Y = 300;
constexpr double CARD_W = 500;
constexpr double CURRENT_X = 420;
constexpr double NEW_X = 1000;
constexpr double LINE = 52;
}  // namespace layout

namespace {

void item_card(Element& parent, const char* name, const char* heading, const char* button,
               const char* caption, double x) {
  Element& card = parent.add<Element>(name);
  ui::label(card, "Heading", heading, {x, layout::CARD_Y, layout::CARD_W, 44}, ui::BODY,
            Align::CENTER, ui::DIM_BONE);
  ui::label(card, "Name", "", {x, layout::CARD_Y + layout::LINE, layout::CARD_W, 48},
            ui::HEADING, Align::CENTER, ui::GOLD, true);
  double y = layout::CARD_Y + 2.3 * layout::LINE;
  for (const char* figure : {"Damage", "Hit", "Crit", "Defense"}) {
    ui::label(card, figure, "", {x, y, layout::CARD_W, 44}, ui::BODY, Align::CENTER);
    y += layout::LINE;
  }
  ui::text_button(card, button, caption, {x + (layout::CARD_W - 320) / 2, y + 20, 320, 96});
}

}  // namespace

LootSelection::LootSelection() : Element("LootSelection") {
  Element& dialog = ui::screen_dialog(*this, "Treasure", layout::LOOT_PANEL, layout::LOOT_TITLE);
  item_card(dialog, "Current", "Equipped", "Keep", "Keep", layout::CURRENT_X);
  item_card(dialog, "New", "Found", "Take", "Take", layout::NEW_X);
  hide();
}

}  // namespace murk
