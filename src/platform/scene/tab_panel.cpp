/*
 * Each tab's press runs select, which switches the pages' visibility before it emits, so listeners
 * already see the new page.
 */
#include "platform/scene/tab_panel.h"

namespace murk {

TabPanel::TabPanel(std::string_view name, Button& first_tab, Button& second_tab)
    : Element(name), tabs_{&first_tab, &second_tab} {
  pass_through = true;
  for (int i = 0; i < 2; ++i) {
    pages_[i] = &add<Element>(i == 0 ? "FirstPage" : "SecondPage");
    pages_[i]->pass_through = true;
    tabs_[i]->pressed.connect([this, i] { select(i); });
  }
  // Hidden here to match current_ starting at 0, as select(0) would return early and hide nothing.
  pages_[1]->hide();
}

void TabPanel::select(int index) {
  if (index == current_) return;
  current_ = index;
  for (int i = 0; i < 2; ++i) pages_[i]->shown = i == index;
  tab_changed.emit();
}

}  // namespace murk
