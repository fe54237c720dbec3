#pragma once
#include <array>
#include <functional>

#include "platform/random.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/label.h"

namespace murk {

// The chest's offer: the equipped item beside a new one of the same type, drawn by the
// region's rarity rates. Keeping changes nothing; taking puts the new item on, ore tier and
// kind together. Either press hands on to the treasure room's continuation.
class LootSelection : public Element {
 public:
  enum ITEM_TYPE { WEAPON, ARMOR };

  // `random` serves the offer's draws; both buttons end with `continue_after_treasure_room`.
  LootSelection(Random& random, std::function<void()> continue_after_treasure_room);

  // Draws whether the chest holds a weapon or an armour, draws the new item and shows it
  // beside the equipped one.
  void init();
  // A tier from 0 to 5, drawn by the current region's rarity rates.
  int get_item_rarity();
  void keep_current_item();
  void change_item();

  int new_weapon_type = 0;
  int new_weapon_ore_type = 0;
  int new_armor_type = 0;
  int new_armor_ore_type = 0;
  int item_type = WEAPON;

 private:
  // The lines of one side of the comparison: `Name`, then `Damage`, `Hit` and `Crit` for a
  // weapon, `Defense` for an armour.
  struct Card {
    Label* name = nullptr;
    Image* picture = nullptr;
    std::array<Label*, 4> figures{};
  };
  // The equipment fields of the type on offer and the new item's fields of that type.
  struct Slot {
    int& equipped_ore;
    int& equipped_kind;
    int& offered_ore;
    int& offered_kind;
  };

  Card build_card(Element& dialog, const char* name, const char* heading, double x);
  Slot slot();
  void show_item(const Card& card, int ore, int kind) const;

  Random& random_;
  std::function<void()> continue_after_treasure_room_;
  Card current_;
  Card new_;
  Button* take_ = nullptr;
};

}  // namespace murk
