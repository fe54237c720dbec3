/*
 * Builds the anvil dialog with its weapon row and armour row, and raises an ore tier in the player
 * record when one is pressed. The constructor leaves the row texts empty and the screen hidden, so
 * `init` has to run before each showing. A press goes through `raise`, which changes the record
 * and then hands control to the callback. The rows are not refilled at that point; the next `init`
 * reads the new tier.
 */
#include "screens/upgrade.h"

#include <algorithm>
#include <string>

#include "core/records.h"
#include "core/ui_kit.h"
#include "effects/transitions.h"

namespace murk {

namespace layout {
constexpr Rect PANEL{260, 250, 1400, 580};
constexpr Rect TITLE{300, 280, 1320, 64};
constexpr double ROW_X = 310;
constexpr double FIRST_ROW = 370;
constexpr double ROW_STEP = 160;
constexpr double ROW_W = 1300;
constexpr double ROW_H = 140;
// This and the next two are measured from the corner of their row, unlike the rects above, so both
// rows share them.
constexpr Rect CAPTION{48, 22, 400, 34};
constexpr Rect TEXT{48, 62, 900, 50};
constexpr Rect UPGRADE{956, 22, 300, 96};
// Sits where a third row would begin: 370 + 2 * 160 = 690.
constexpr Rect SKIP{800, FIRST_ROW + 2 * ROW_STEP, 320, 96};
}  // namespace layout

namespace {
constexpr int TOP_TIER = ItemTable::TIERS - 1;

// `unit` brings its own leading space, as in " Attack", since none is added after the value.
std::string item_line(int ore, std::string_view kind_name, int kind, std::string_view unit) {
  return std::string(OreTable::ore_name[ore]) + " " + std::string(kind_name) + ": " +
         std::to_string(ItemTable::value(ore, kind)) + std::string(unit);
}
}  // namespace

Upgrade::Upgrade(Audio& audio, std::function<void()> continue_after_anvil)
    : Element("Upgrade"), audio_(audio), continue_after_anvil_(std::move(continue_after_anvil)) {
  Element& dialog = ui::screen_dialog(*this, "Anvil", layout::PANEL, layout::TITLE);
  weapon_ = build_row(dialog, "Weapon", "Weapon", layout::FIRST_ROW);
  armor_ = build_row(dialog, "Armor", "Armor", layout::FIRST_ROW + layout::ROW_STEP);
  weapon_.upgrade->pressed.connect([this] { upgrade_weapon(); });
  armor_.upgrade->pressed.connect([this] { upgrade_armor(); });
  ui::text_button(dialog, "Skip", "Skip", layout::SKIP).pressed.connect([this] { skip(); });
  hide();
}

Upgrade::Row Upgrade::build_row(Element& dialog, const char* name, const char* caption, double y) {
  Element& row = dialog.add<Element>(name);
  row.position = {layout::ROW_X, y};
  ui::panel(row, "Panel", {0, 0, layout::ROW_W, layout::ROW_H});
  ui::label(row, "Caption", caption, layout::CAPTION, ui::SMALL, Align::LEFT, ui::DIM_BONE);
  Row made;
  made.text = &ui::label(row, "Text", "", layout::TEXT, ui::BODY * 1.1, Align::LEFT);
  made.upgrade = &ui::text_button(row, "Upgrade", "Upgrade", layout::UPGRADE);
  return made;
}

void Upgrade::init() {
  fill(weapon_, Player.current_weapon_ore, WeaponTable::weapon_name[Player.current_weapon],
       Player.current_weapon, " Attack");
  fill(armor_, Player.current_armor_ore, ArmorTable::armor_name[Player.current_armor],
       Player.current_armor, " Defense");
}

// At the top tier both sides of the arrow show the same item, and the row cannot be pressed.
void Upgrade::fill(const Row& row, int ore, std::string_view kind_name, int kind,
                   std::string_view unit) {
  const bool at_top = ore >= TOP_TIER;
  // Stays at the top tier there, because `ore + 1` would index past the last ore name.
  const int next = at_top ? TOP_TIER : ore + 1;
  row.text->text = item_line(ore, kind_name, kind, unit) + " -> " +
                   item_line(next, kind_name, kind, unit);
  row.upgrade->enabled = !at_top;
}

// `ore` refers to the record's own field, so the new tier is in place before the callback runs.
// The cap matters because the upgrade methods are public and can be called without the button that
// `fill` disables.
void Upgrade::raise(int& ore) {
  play_audio(audio_, "anvil.ogg");
  ore = std::min(ore + 1, TOP_TIER);
  continue_after_anvil_();
}

void Upgrade::upgrade_weapon() { raise(Player.current_weapon_ore); }

void Upgrade::upgrade_armor() { raise(Player.current_armor_ore); }

void Upgrade::skip() { continue_after_anvil_(); }

}  // namespace murk
