#pragma once
#include "platform/scene/label.h"
#include "platform/scene/particles.h"
#include "platform/scene/progress_bar.h"

namespace murk {

// The enemy's panel during a fight: its name and HP bar over the stage, its combat figures
// beside it, and the enemy hit and crit flash labels.
class EnemyStats : public Element {
 public:
  EnemyStats();

  Label& enemy_name() { return *name_; }
  ProgressBar& hp_bar() { return *hp_bar_; }
  ParticleEmitter& hp_hit_effect() { return *hp_hit_effect_; }
  Label& attack() { return *figures_[0]; }
  Label& defense() { return *figures_[1]; }
  Label& damage() { return *figures_[2]; }
  Label& hit() { return *figures_[3]; }
  Label& crit() { return *figures_[4]; }
  Label& hit_label() { return *hit_label_; }
  Label& crit_label() { return *crit_label_; }

  // Makes the HP bar 15 pixels wide per point of `hp_max`, centred under the name.
  void size_hp_bar(int hp_max);

 private:
  Label* name_ = nullptr;
  Element* hp_bar_place_ = nullptr;
  ProgressBar* hp_bar_ = nullptr;
  ParticleEmitter* hp_hit_effect_ = nullptr;
  Label* figures_[5] = {};
  Label* hit_label_ = nullptr;
  Label* crit_label_ = nullptr;
};

}  // namespace murk
