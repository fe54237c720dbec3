#pragma once
#include <array>

#include "core/ui_kit.h"
#include "platform/scene/button.h"
#include "platform/scene/label.h"

namespace murk {

// What an offer card holds, in a panel beside the card while the player hovers or focuses it
// or holds a finger on it: for an enemy its figures, the character's ordinary and critical
// blow against it and its blows against the character; for any other room one line on what
// the room does. A boss's card says that it guards the region. It holds no button, so it
// never stands in the way of a press.
class OfferFigures : public Element {
 public:
  OfferFigures();

  // Shows beside `card` what it offers: the room `room_kind`, fought by `enemy` in an enemy
  // room; `boss` for the region's boss.
  void show_for(const Button& card, int room_kind, int enemy, bool boss);

 private:
  enum Figure {
    HP, ATTACK, DEFENSE, HIT, CRIT, XP, DAMAGE, CRITICAL_DAMAGE, ITS_DAMAGE, ITS_CRITICAL_DAMAGE,
    FIGURES
  };
  void show_enemy(int enemy, bool boss);
  void show_room(int room_kind);
  void place_beside(const Button& card);

  ui::FrontPanel panel_;
  Label* name_ = nullptr;
  Label* boss_ = nullptr;
  Element* enemy_rows_ = nullptr;
  std::array<Label*, FIGURES> values_{};
  Label* effect_ = nullptr;
};

}  // namespace murk
