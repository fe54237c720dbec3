#include "combat/enemy_stats.h"

#include "core/ui_kit.h"
#include "platform/text/text_parts.h"

namespace murk {

namespace layout {
constexpr Rect NAME{660, 112, 600, 48};
constexpr double HP_BAR_CENTRE = 960;
constexpr double HP_BAR_Y = 164;
constexpr double HP_BAR_HEIGHT = 36;
constexpr Rect COLUMN{1576, 100, 328, 336};
constexpr Rect TITLE{1600, 118, 280, 44};
constexpr double LEFT = 1604;
constexpr double VALUE_X = 1748;
constexpr double FIRST_ROW = 170;
constexpr double ROW = 44;
// The flashes rest on their rows just off the panel, over the edge of the stage: they swell
// toward the fight, away from the figures beside which they are read.
constexpr double FLASH_X = 1420;
}  // namespace layout

EnemyStats::EnemyStats() : Element("EnemyStats") {
  name_ = &ui::label(*this, "EnemyName", "", layout::NAME, ui::HEADING, Align::CENTER, ui::GOLD,
                     true);
  // The bar sits in a place of its own that centres it, so that its shakes keep their rest.
  hp_bar_place_ = &add<Element>("HpBarPlace");
  hp_bar_place_->pass_through = true;
  hp_bar_ = &ui::bar(*hp_bar_place_, "HpBar", "bar-enemy-hp", {0, 0, 60, layout::HP_BAR_HEIGHT});
  ui::add_blow_clips(*hp_bar_);
  hp_hit_effect_ = &hp_bar_->add<ParticleEmitter>(
      "HitEffect", ParticleLook{.picture = "assets/particles/blood.webp",
                                .area = {0, 0, 60, layout::HP_BAR_HEIGHT}, .lifetime = 0.7,
                                .velocity_min = {-80, -120}, .velocity_max = {80, 20},
                                .gravity = {0, 300}, .size_start = 18, .size_end = 6,
                                .fade_in = 0.05, .burst = 20});
  ui::panel(*this, "Panel", layout::COLUMN);
  ui::label(*this, "Title", "Enemy", layout::TITLE, ui::HEADING * 0.8, Align::CENTER, ui::GOLD,
            true);
  double y = layout::FIRST_ROW;
  int index = 0;
  for (const char* name : {"Attack", "Defense", "Damage", "Hit", "Crit"}) {
    ui::label(*this, joined_text({name, "Caption"}), name, {layout::LEFT, y, 150, 36},
              ui::BODY * 0.9, Align::LEFT, ui::DIM_BONE);
    figures_[index++] = &ui::label(*this, name, "", {layout::VALUE_X, y, 128, 36},
                                   ui::BODY * 0.9, Align::RIGHT, ui::BONE, true);
    y += layout::ROW;
  }
  auto beside = [](const Label& figure) {
    return Rect{layout::FLASH_X, figure.position.y, 128, 40};
  };
  hit_label_ = &ui::flash_label(*this, "HitLabel", "Hit!", beside(hit()), ui::BLOOD);
  crit_label_ = &ui::flash_label(*this, "CritLabel", "Crit!", beside(crit()), ui::GOLD);
  size_hp_bar(4);
  hide();
}

void EnemyStats::size_hp_bar(int hp_max) {
  ui::redraw_points_bar(*hp_bar_, hp_max, hp_max);
  hp_bar_place_->position = {layout::HP_BAR_CENTRE - hp_bar_->width() / 2, layout::HP_BAR_Y};
}

}  // namespace murk
