#pragma once
#include <functional>
#include <string_view>

#include "platform/audio.h"
#include "platform/scene/button.h"
#include "platform/scene/label.h"

namespace murk {

// The anvil: raise the ore tier of the weapon or of the armour by one, keeping its kind, or
// skip. Each row shows the item before and after; one press ends the visit.
class Upgrade : public Element {
 public:
  // Every button ends with `continue_after_anvil`.
  Upgrade(Audio& audio, std::function<void()> continue_after_anvil);

  // Fills both rows from the equipment; a row at the top tier cannot be upgraded.
  void init();
  void upgrade_weapon();
  void upgrade_armor();
  void skip();

 private:
  struct Row {
    Label* text = nullptr;
    Button* upgrade = nullptr;
  };
  Row build_row(Element& dialog, const char* name, const char* caption, double y);
  static void fill(const Row& row, int ore, std::string_view kind_name, int kind,
                   std::string_view unit);
  void raise(int& ore);

  Audio& audio_;
  std::function<void()> continue_after_anvil_;
  Row weapon_;
  Row armor_;
};

}  // namespace murk
