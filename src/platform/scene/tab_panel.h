#pragma once
#include <functional>

#include "platform/scene/button.h"
#include "platform/scene/element.h"

namespace murk {

// Two pages and the two tab buttons that switch between them; only the current page is
// shown. Paths look through the pages, so a row is named from the panel's owner.
class TabPanel : public Element {
 public:
  TabPanel(std::string_view name, Button& first_tab, Button& second_tab);

  Element& page(int index) { return *pages_[index]; }
  int current() const { return current_; }
  // Shows page `index`; a change emits `tab_changed`.
  void select(int index);
  Notice tab_changed;

 private:
  Element* pages_[2];
  Button* tabs_[2];
  int current_ = 0;
};

}  // namespace murk
