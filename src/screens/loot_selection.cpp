/*
 * Offers one piece of equipment beside the one worn and puts it on if the player takes it. init()
 * has to run before each showing: it draws the type, then the ore and kind of the new item, stores
 * them in the public fields and fills both cards. slot() hands out references to the fields of the
 * drawn type, so init() and change_item() treat weapons and armour alike. Both buttons end in the
 * same continuation; after the constructor's hide(), showing and hiding the screen is left to the
 * caller.
 */
#include "screens/loot_selection.h"

#include <array>
#include <string>
#include <string_view>

#include "core/records.h"
#include "core/ui_kit.h"

namespace murk {

namespace layout {
constexpr Rect PANEL{330, 200, 1260, 660};
constexpr Rect TITLE{370, 230, 1180, 64};
constexpr double CARD_Y = 326;
constexpr double CARD_W = 540;
constexpr double CARD_H = 480;
// The cards span 390 to 930 and 990 to 1530, which leaves 60 between them and 60 to either edge of
// the panel, 330 to 1590.
constexpr double CURRENT_X = 390;
constexpr double NEW_X = 990;
constexpr Rect HEADING{0, 36, CARD_W, 40};
constexpr Rect NAME{20, 86, CARD_W - 40, 56};
// The item's picture on the left, its figures beside it.
constexpr Rect PICTURE{34, 146, 190, 190};
constexpr double FIGURES_X = 236;
// A weapon's lines start at 176, 232 and 288. The last, 48 high, ends at 336, level with the
// picture's lower edge and 8 above the button at 344.
constexpr double FIRST_FIGURE = 176;
constexpr double FIGURE_STEP = 56;
// The picture takes the hue of its ore.
constexpr std::array<Color, OreTable::COUNT> ORE_TINT{{{1.0, 0.74, 0.48, 1.0},
                                                       {0.78, 0.78, 0.8, 1.0},
                                                       {0.9, 0.94, 1.0, 1.0},
                                                       {1.0, 1.0, 1.0, 1.0},
                                                       {0.72, 0.96, 1.0, 1.0},
                                                       {0.86, 0.74, 1.0, 1.0}}};
constexpr Rect BUTTON{(CARD_W - 320) / 2, CARD_H - 136, 320, 96};
}  // namespace layout

namespace {
constexpr int TOP_TIER = ItemTable::TIERS - 1;
// The values are also the indexes into FIGURE_NAMES, the array from figures_of() and
// `Card::figures`, and the loops run from DAMAGE to DEFENSE. A new figure has to be added in all
// of these places, in the same order.
enum FIGURE { DAMAGE, HIT, CRIT, DEFENSE };
constexpr const char* FIGURE_NAMES[] = {"Damage", "Hit", "Crit", "Defense"};

// True when both tests agree: armour with DEFENSE, or a weapon with one of the others. For a
// weapon and HIT both tests are false, and false == false shows the line.
bool shows_figure(int item_type, int figure) {
  return (item_type == LootSelection::ARMOR) == (figure == DEFENSE);
}

// The figures of an item by FIGURE: the damage is the two item modifiers alone.
std::array<int, 4> figures_of(int item_type, int ore, int kind) {
  const int value = ItemTable::value(ore, kind);
  // Figures the type lacks are 0 for either item, so they compare as a tie.
  if (item_type == LootSelection::ARMOR) return {0, 0, 0, value};
  // Hit and crit follow from the kind alone; a better ore raises only what `ItemTable::value`
  // gives.
  return {value, WeaponTable::hit_chance[kind], WeaponTable::crit_chance[kind], 0};
}

std::string figure_text(int figure, int value) {
  switch (figure) {
    case DAMAGE: return "Damage: " + std::to_string(value);
    case HIT: return "Hit chance: " + std::to_string(value) + "%";
    case CRIT: return "Crit chance: " + std::to_string(value) + "%";
    default: return "Defense: " + std::to_string(value);
  }
}

std::string item_name(int item_type, int ore, int kind) {
  const std::string_view kind_name = item_type == LootSelection::ARMOR
                                         ? ArmorTable::armor_name[kind]
                                         : WeaponTable::weapon_name[kind];
  return std::string(OreTable::ore_name[ore]) + " " + std::string(kind_name);
}

// The side that comes out ahead on a figure is lit, the side that falls behind reddened.
Color comparison_color(int mine, int theirs) {
  // init() calls this once for each side with the arguments swapped: damage 12 against 9 lights
  // one card and reddens the other, and a tie leaves both in the plain colour.
  if (mine == theirs) return ui::BONE;
  return mine > theirs ? ui::BETTER : ui::WORSE;
}
}  // namespace

LootSelection::LootSelection(Random& random, std::function<void()> continue_after_treasure_room)
    : Element("LootSelection"),
      random_(random),
      continue_after_treasure_room_(std::move(continue_after_treasure_room)) {
  Element& dialog = ui::screen_dialog(*this, "Treasure", layout::PANEL, layout::TITLE);
  current_ = build_card(dialog, "Current", "Equipped", layout::CURRENT_X);
  new_ = build_card(dialog, "New", "Found in the chest", layout::NEW_X);
  // The cards are found by the names passed to build_card() above, so they have to be built first
  // and the names have to match.
  ui::text_button(dialog.at("Current"), "Keep", "KEEP", layout::BUTTON)
      .pressed.connect([this] { keep_current_item(); });
  take_ = &ui::text_button(dialog.at("New"), "Take", "TAKE", layout::BUTTON);
  take_->pressed.connect([this] { change_item(); });
  hide();
}

// Makes all four figure labels whatever the item, because the type is not known until init() draws
// it; show_item() then picks the lines that fit. The returned Card only points at elements that
// live in the dialog.
LootSelection::Card LootSelection::build_card(Element& dialog, const char* name,
                                              const char* heading, double x) {
  Element& card = dialog.add<Element>(name);
  card.position = {x, layout::CARD_Y};
  ui::panel(card, "Panel", {0, 0, layout::CARD_W, layout::CARD_H});
  ui::label(card, "Heading", heading, layout::HEADING, ui::BODY, Align::CENTER, ui::DIM_BONE);
  Card made;
  made.picture = &card.add<Image>("Picture", "", Vec2{layout::PICTURE.w, layout::PICTURE.h});
  made.picture->position = {layout::PICTURE.x, layout::PICTURE.y};
  made.name =
      &ui::label(card, "Name", "", layout::NAME, ui::HEADING, Align::CENTER, ui::GOLD, true);
  for (int figure = DAMAGE; figure <= DEFENSE; ++figure) {
    // An armour has one figure and a weapon three: each starts on the first line.
    const int line = figure == DEFENSE ? 0 : figure;
    made.figures[figure] =
        &ui::label(card, FIGURE_NAMES[figure], "",
                   {layout::FIGURES_X, layout::FIRST_FIGURE + line * layout::FIGURE_STEP,
                    layout::CARD_W - layout::FIGURES_X - 20, 48},
                   ui::BODY * 1.1, Align::LEFT);
  }
  return made;
}

// Writing through the result changes the real fields: the offered pair is this screen's `new_...`
// members, the equipped pair belongs to `Player`. The choice follows `item_type` at the moment of
// the call, so that has to be set first.
LootSelection::Slot LootSelection::slot() {
  if (item_type == ARMOR) {
    return {Player.current_armor_ore, Player.current_armor, new_armor_ore_type, new_armor_type};
  }
  return {Player.current_weapon_ore, Player.current_weapon, new_weapon_ore_type, new_weapon_type};
}

void LootSelection::init() {
  Player.inventory_type = random_.randi_range(PlayerRecord::WEAPON, PlayerRecord::ARMOR);
  // Translates the record's constant into this class's own enum, without relying on the two having
  // equal values.
  item_type = Player.inventory_type == PlayerRecord::ARMOR ? ARMOR : WEAPON;
  // The const covers the references and not the fields they name, so the assignments below still
  // reach the `new_...` members.
  const Slot offer = slot();
  offer.offered_ore = get_item_rarity();
  offer.offered_kind = get_item_rarity();
  // The chest never offers the very item already worn: it comes one tier better, or one
  // worse when no better tier exists.
  if (offer.offered_kind == offer.equipped_kind && offer.offered_ore == offer.equipped_ore) {
    // Only the ore moves: a worn ore of 2 becomes an offer of 3, and a worn ore of TOP_TIER an
    // offer one below it. Either way the tier stays within the tables.
    offer.offered_ore += offer.equipped_ore < TOP_TIER ? 1 : -1;
  }
  show_item(current_, offer.equipped_ore, offer.equipped_kind);
  show_item(new_, offer.offered_ore, offer.offered_kind);
  const auto equipped = figures_of(item_type, offer.equipped_ore, offer.equipped_kind);
  const auto offered = figures_of(item_type, offer.offered_ore, offer.offered_kind);
  for (int figure = DAMAGE; figure <= DEFENSE; ++figure) {
    current_.figures[figure]->text_color = comparison_color(equipped[figure], offered[figure]);
    new_.figures[figure]->text_color = comparison_color(offered[figure], equipped[figure]);
  }
  take_->text = "TAKE";
}

void LootSelection::show_item(const Card& card, int ore, int kind) const {
  card.name->text = item_name(item_type, ore, kind);
  card.picture->picture =
      std::string(item_type == ARMOR ? ArmorTable::picture[kind] : WeaponTable::picture[kind]);
  card.picture->color = layout::ORE_TINT[ore];
  const auto values = figures_of(item_type, ore, kind);
  for (int figure = DAMAGE; figure <= DEFENSE; ++figure) {
    Label& line = *card.figures[figure];
    line.shown = shows_figure(item_type, figure);
    // A hidden line keeps its old text, which does no harm because it is written anew whenever it
    // is shown.
    if (line.shown) line.text = figure_text(figure, values[figure]);
  }
}

// Adds up the rates from the top tier down and stops at the first tier whose sum passes the draw.
// If the two highest rates were 10 and 20, a draw of 15 would pass over the first sum, 10, and
// stop at the second, 30. Tier 0 takes what is left, so its own rate is not read.
int LootSelection::get_item_rarity() {
  const int draw = random_.randi_range(1, 100);
  const auto& rates = ItemTable::region_rarity_rate[Global.current_region];
  int running_sum = 0;
  for (int tier = TOP_TIER; tier >= 1; --tier) {
    running_sum += rates[tier];
    if (running_sum > draw) return tier;
  }
  return 0;
}

// The refused offer stays in the `new_...` fields until an init() that draws the same type
// overwrites it.
void LootSelection::keep_current_item() { continue_after_treasure_room_(); }

// Relies on the last init() for both `item_type` and the offer; before one has run, it would put
// on a weapon of ore 0 and kind 0. The record changes before the continuation runs, so that
// already finds the new item equipped. The old item is overwritten and not kept.
void LootSelection::change_item() {
  const Slot offer = slot();
  offer.equipped_ore = offer.offered_ore;
  offer.equipped_kind = offer.offered_kind;
  continue_after_treasure_room_();
}

}  // namespace murk
