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

  ProgressBar& hp_bar() { return *hp_bar_; }
  ProgressBar& stamina_bar() { return *stamina_bar_; }
  ParticleEmitter& hp_heal_effect() { return *hp_heal_effect_; }
  ParticleEmitter& stamina_heal_effect() { return *stamina_heal_effect_; }
  Label& hit_label() { return *hit_label_; }
  Label& crit_label() { return *crit_label_; }
  Label& hit_text() { return *hit_; }
  Label& crit_text() { return *crit_; }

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

// "3/8": a current value over its maximum or requirement.
std::string fraction_text(int current, int maximum);

}  // namespace murk
