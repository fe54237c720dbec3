#pragma once
#include "platform/label.h"
#include "platform/particles.h"
#include "platform/progress_bar.h"

namespace murk {

// The player stats panel: level and experience, the HP and stamina bars, the attributes, the
// equipment and the combat figures. `init` is the stats refresh: the one place that computes
// the character's derived statistics, and it redraws the panel from them.
class PlayerStats : public Element {
 public:
  PlayerStats();

  // The stats refresh.
  void init();
  // The `Hit` and `Crit` texts: the character's chances, or a blow's with its skill bonus.
  void show_chances(int hit_chance, int crit_chance);
  void show_hit_chance(int chance);
  void show_crit_chance(int chance);

  ProgressBar& xp_bar() { return *xp_bar_; }
  ProgressBar& hp_bar() { return *hp_bar_; }
  ParticleEmitter& hp_hit_effect() { return *hp_hit_effect_; }
  ParticleEmitter& level_effect() { return *level_effect_; }
  ProgressBar& stamina_bar() { return *stamina_bar_; }
  ParticleEmitter& hp_heal_effect() { return *hp_heal_effect_; }
  ParticleEmitter& stamina_heal_effect() { return *stamina_heal_effect_; }
  Label& hit_label() { return *hit_label_; }
  Label& crit_label() { return *crit_label_; }

 private:
  void build_column();
  void build_bars();
  Label& stat_row(const char* name, const char* caption, double y);

  Label* level_ = nullptr;
  ProgressBar* xp_bar_ = nullptr;
  ProgressBar* hp_bar_ = nullptr;
  ProgressBar* stamina_bar_ = nullptr;
  ParticleEmitter* hp_heal_effect_ = nullptr;
  ParticleEmitter* stamina_heal_effect_ = nullptr;
  ParticleEmitter* hp_hit_effect_ = nullptr;
  ParticleEmitter* level_effect_ = nullptr;
  Label* strength_ = nullptr;
  Label* dexterity_ = nullptr;
  Label* vitality_ = nullptr;
  Label* endurance_ = nullptr;
  Label* weapon_ = nullptr;
  Label* armor_ = nullptr;
  Label* attack_ = nullptr;
  Label* defense_ = nullptr;
  Label* damage_ = nullptr;
  Label* hit_ = nullptr;
  Label* crit_ = nullptr;
  Label* hit_label_ = nullptr;
  Label* crit_label_ = nullptr;
};

}  // namespace murk
