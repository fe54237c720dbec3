#include "combat/enemy_stats.h"

#include "core/ui_kit.h"
#include "platform/particles.h"

namespace murk {

namespace layout {
constexpr Rect NAME{660, 112, 600, 48};
constexpr Rect HP_BAR{660, 164, 600, 36};
constexpr Rect COLUMN{1576, 100, 328, 300};
constexpr double LEFT = 1600;
constexpr double VALUE_X = 1756;
constexpr double FIRST_ROW = 124;
constexpr double ROW = 44;
}  // namespace layout

EnemyStats::EnemyStats() : Element("EnemyStats") {
  ui::label(*this, "EnemyName", "", layout::NAME, ui::HEADING, Align::CENTER, ui::GOLD, true);
  ProgressBar& hp = ui::bar(*this, "HpBar", "bar-enemy-hp", layout::HP_BAR);
  hp.add<ParticleEmitter>("HitEffect",
                          ParticleLook{.picture = "assets/particles/blood.webp",
                                       .area = {0, 0, layout::HP_BAR.w, layout::HP_BAR.h},
                                       .lifetime = 0.7, .velocity_min = {-80, -120},
                                       .velocity_max = {80, 20}, .gravity = {0, 300},
                                       .size_start = 18, .size_end = 6, .fade_in = 0.05,
                                       .burst = 20});
  ui::panel(*this, "Panel", layout::COLUMN);
  double y = layout::FIRST_ROW;
  Label* figures[5] = {};
  int index = 0;
  for (const char* name : {"Attack", "Defense", "Damage", "Hit", "Crit"}) {
    ui::label(*this, std::string(name) + "Caption", name, {layout::LEFT, y, 150, 36},
              ui::BODY * 0.9, Align::LEFT, ui::DIM_BONE);
    figures[index++] = &ui::label(*this, name, "", {layout::VALUE_X, y, 128, 36}, ui::BODY * 0.9,
                                  Align::RIGHT, ui::BONE, true);
    y += layout::ROW;
  }
  auto beside = [](const Label& figure) {
    return Rect{layout::VALUE_X, figure.position.y, 128, 40};
  };
  hit_label_ = &ui::flash_label(*this, "HitLabel", "Hit!", beside(*figures[3]), ui::BLOOD);
  crit_label_ = &ui::flash_label(*this, "CritLabel", "Crit!", beside(*figures[4]), ui::GOLD);
  hide();
}

}  // namespace murk
