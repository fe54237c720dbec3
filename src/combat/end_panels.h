#pragma once
#include "platform/scene/button.h"
#include "platform/scene/label.h"

namespace murk {

// The panel after a won fight, which also carries the final victory message of the game.
class VictoryPanel : public Element {
 public:
  VictoryPanel();
  Label& title() { return *title_; }
  Label& loot_xp() { return *loot_xp_; }
  Button& continue_button() { return *continue_; }
  Button& quit_button() { return *quit_; }

 private:
  Label* title_;
  Label* loot_xp_;
  Button* continue_;
  Button* quit_;
};

// The panel of the character's death, which leads to a new run.
class DeathPanel : public Element {
 public:
  DeathPanel();
  Label& message() { return *message_; }
  Button& continue_button() { return *continue_; }

 private:
  Label* message_;
  Button* continue_;
};

}  // namespace murk
