/*
 * Builds a hidden panel of labels once, then refills it and places it over a button on demand. The
 * constructor leaves the changing labels empty and keeps pointers to them. `show_for` writes the
 * figures it is handed into those labels, but judges the stamina warning from the global Player
 * record. It settles the height before the position, because the panel is placed by its bottom
 * edge.
 */
#include "combat/skill_figures.h"

#include <algorithm>
#include <string>

#include "core/records.h"
#include "core/tables.h"
#include "core/ui_kit.h"
#include "platform/text/text_parts.h"

namespace murk {

namespace layout {
constexpr Vec2 SIZE{300, 282};
constexpr double WARNING_HEIGHT = 70;
// Starts below the fifth row, which ends at 64 + 5 * 37 = 249, and reaches 320, so it fits only in
// the panel grown to 282 + 70 = 352.
constexpr Rect WARNING{26, 256, 248, 64};
constexpr Rect NAME{26, 20, 248, 40};
constexpr double FIRST_ROW = 64;
constexpr double ROW = 37;
constexpr double CAPTION_X = 26;
constexpr double CAPTION_W = 150;
constexpr double VALUE_X = 150;
constexpr double VALUE_W = 124;
constexpr double ABOVE_BUTTON = 10;
constexpr double SCREEN_MARGIN = 8;
}  // namespace layout

namespace {
struct Line {
  const char* name;
  const char* caption;
};
// Kept in the order of the Figure enumerators: the constructor fills `values_` by index and
// `show_for` reads it by enumerator.
constexpr Line LINES[] = {{"Stamina", "Stamina"},
                          {"Hit", "Hit"},
                          {"Crit", "Crit"},
                          {"Damage", "Damage"},
                          {"CriticalDamage", "Critical damage"}};
}  // namespace

SkillFigures::SkillFigures() : Element("SkillFigures") {
  size = layout::SIZE;
  panel_ = ui::front_panel(*this, "Panel", {0, 0, layout::SIZE.x, layout::SIZE.y});
  name_ = &ui::label(*this, "Name", "", layout::NAME, ui::BODY, Align::LEFT, ui::GOLD, true);
  double y = layout::FIRST_ROW;
  for (std::size_t i = 0; i < values_.size(); ++i, y += layout::ROW) {
    ui::label(*this, joined_text({LINES[i].name, "Caption"}), LINES[i].caption,
              {layout::CAPTION_X, y + 3, layout::CAPTION_W, layout::ROW}, ui::SMALL, Align::LEFT,
              ui::DIM_BONE);
    values_[i] = &ui::label(*this, LINES[i].name, "", {layout::VALUE_X, y, layout::VALUE_W, layout::ROW},
                            ui::BODY * 0.9, Align::RIGHT, ui::BONE, true);
  }
  warning_ = &ui::label(*this, "Warning", "", layout::WARNING, ui::SMALL, Align::LEFT, ui::BLOOD,
                       true);
  hide();
}

void SkillFigures::show_for(const Button& button, int skill, const BlowFigures& figures) {
  name_->text = SkillTable::skill_name[skill];
  values_[STAMINA]->text = std::to_string(figures.stamina_cost);
  values_[HIT]->text = std::to_string(figures.hit_chance) + "%";
  values_[CRIT]->text = std::to_string(figures.crit_chance) + "%";
  values_[DAMAGE]->text = std::to_string(figures.damage);
  values_[CRITICAL_DAMAGE]->text = std::to_string(figures.critical_damage);
  const bool beyond = costs_beyond_stamina(Player, skill);
  if (beyond) write_stamina_shortfall(warning_->text, skill, Player);
  warning_->shown = beyond;
  // Computed from the base height each time, so the room for an earlier skill's warning does not
  // linger.
  size.y = layout::SIZE.y + (beyond ? layout::WARNING_HEIGHT : 0.0);
  panel_.resize(size);

  const Rect over = button.global_transform().apply(Rect{0, 0, button.size.x, button.size.y});
  const double x = over.x + (over.w - size.x) / 2;
  // A button 100 wide at x 0 gives a centred x of -100, which the clamp moves to 8. The clamp
  // needs a screen at least 316 wide, or its bounds would cross.
  position = {std::clamp(x, layout::SCREEN_MARGIN, LOGICAL_SCREEN.x - size.x - layout::SCREEN_MARGIN),
              std::max(layout::SCREEN_MARGIN, over.y - size.y - layout::ABOVE_BUTTON)};
  if (!shown) show();
}

}  // namespace murk
