#pragma once
#include "platform/label.h"
#include "platform/progress_bar.h"

namespace murk {

// The enemy's panel during a fight: its name and HP bar over the stage, its combat figures
// beside it, and the enemy hit and crit flash labels.
class EnemyStats : public Element {
 public:
  EnemyStats();
  Label& hit_label() { return *hit_label_; }
  Label& crit_label() { return *crit_label_; }

 private:
  Label* hit_label_ = nullptr;
  Label* crit_label_ = nullptr;
};

}  // namespace murk
