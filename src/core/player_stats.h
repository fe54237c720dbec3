#pragma once
#include <optional>
#include <string_view>
#include <utility>

#include "platform/scene/label.h"
#include "platform/scene/particles.h"
#include "platform/scene/progress_bar.h"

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
  // A text of the panel and the figures it was last written from. The stats refresh runs
  // many times a level and most runs change few figures: it rewrites only the texts whose
  // figures changed. Only this panel writes these texts.
  class Figure {
   public:
    Figure() = default;
    // `before` and `after` are the words around the number, and outlive the panel.
    explicit Figure(Label& label, std::string_view before = {}, std::string_view after = {});
    Label& label() const { return *label_; }
    // Writes `number` between the words, unless the text shows it already.
    void show(int number) {
      if (changes_to({number, 0})) write(number);
    }
    // Writes an ore's name and an item's, unless the text shows them already: `ore` and
    // `item` are the kinds the names belong to.
    void show_item(int ore, int item, std::string_view ore_name, std::string_view item_name) {
      if (changes_to({ore, item})) write_item(ore_name, item_name);
    }

   private:
    // Kept in the header with the checks above: most calls end at the check.
    bool changes_to(std::pair<int, int> figures) {
      if (shown_ == figures) return false;
      shown_ = figures;
      return true;
    }
    void write(int number);
    void write_item(std::string_view ore_name, std::string_view item_name);
    Label* label_ = nullptr;
    std::string_view before_;
    std::string_view after_;
    std::optional<std::pair<int, int>> shown_;
  };

  void build_column();
  void build_bars();
  Label& stat_row(const char* name, const char* caption, double y);

  Figure level_;
  ProgressBar* xp_bar_ = nullptr;
  ProgressBar* hp_bar_ = nullptr;
  ProgressBar* stamina_bar_ = nullptr;
  ParticleEmitter* hp_heal_effect_ = nullptr;
  ParticleEmitter* stamina_heal_effect_ = nullptr;
  ParticleEmitter* hp_hit_effect_ = nullptr;
  ParticleEmitter* level_effect_ = nullptr;
  Figure strength_;
  Figure dexterity_;
  Figure vitality_;
  Figure endurance_;
  Figure weapon_;
  Figure armor_;
  Figure attack_;
  Figure defense_;
  Figure damage_;
  Figure hit_;
  Figure crit_;
  Label* hit_label_ = nullptr;
  Label* crit_label_ = nullptr;
};

}  // namespace murk
