#pragma once
#include "platform/button.h"
#include "platform/tab_panel.h"

namespace murk {

// The skill screen: the active and the passive skills on two tabs, a row for each skill, the
// unspent points, and `Continue`, which the main screen wires.
class Skills : public Element {
 public:
  Skills();
  Button& continue_button() { return *continue_; }
  TabPanel& tabs() { return *tabs_; }

 private:
  Button* continue_;
  TabPanel* tabs_;
};

}  // namespace murk
