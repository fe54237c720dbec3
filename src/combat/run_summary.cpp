/*
 * Shows the figures of a run as a grid of captions and values under a thin rule. The constructor
 * creates the labels with zeros and keeps the value labels, and showing a tally later rewrites
 * only their texts, so it can be repeated at will. The order of the captions and that of the
 * tally's figures have to agree.
 */
#include "combat/run_summary.h"

#include "core/ui_kit.h"
#include "platform/scene/image.h"
#include "platform/text/text_parts.h"

namespace murk {

namespace layout {
constexpr int COLUMNS = 3;
// A caption of 30 and a value of 42 fill the cell exactly. Two rows and the 6 above them give 6 +
// 2 * 72 = 150, the height of the whole element.
constexpr double CELL_H = 72;
constexpr double CAPTION_H = 30;
constexpr double VALUE_H = 42;
constexpr double RULE_INSET = 40;
}  // namespace layout

namespace {
struct Line {
  const char* name;
  const char* caption;
};
// Entry i names the figure at index i of the array in `show_tally`, so both have to be reordered
// together.
constexpr Line LINES[] = {{"Rooms", "Rooms entered"},       {"EnemiesSlain", "Enemies slain"},
                          {"BossesBeaten", "Bosses beaten"}, {"DamageDealt", "Damage dealt"},
                          {"DamageTaken", "Damage taken"},   {"BestBlow", "Best blow"}};
}  // namespace

RunSummary::RunSummary(Vec2 at, double width) : Element("RunSummary") {
  position = at;
  size = {width, HEIGHT};
  add<Fill>("Rule", Vec2{width - 2 * layout::RULE_INSET, 1.5}, ui::GOLD * Color{1, 1, 1, 0.22})
      .position = {layout::RULE_INSET, 0};
  const double cell_w = width / layout::COLUMNS;
  for (int i = 0; i < FIGURES; ++i) {
    // The remainder gives the column and the quotient the row. At a width of 720 the cells are 240
    // wide, so index 4 lands in column 1 of row 1, at x 240 and y 78.
    const double x = (i % layout::COLUMNS) * cell_w;
    const double y = 6 + (i / layout::COLUMNS) * layout::CELL_H;
    ui::label(*this, joined_text({LINES[i].name, "Caption"}), LINES[i].caption,
              {x, y, cell_w, layout::CAPTION_H}, ui::SMALL, Align::CENTER, ui::DIM_BONE);
    values_[i] = &ui::label(*this, LINES[i].name, "0",
                            {x, y + layout::CAPTION_H, cell_w, layout::VALUE_H}, ui::HEADING * 0.85,
                            Align::CENTER, ui::GOLD, true);
  }
}

void RunSummary::show_tally(const RunTally& tally) {
  const int figures[FIGURES] = {tally.rooms,        tally.enemies_slain, tally.bosses_beaten,
                                tally.damage_dealt, tally.damage_taken,  tally.best_blow};
  for (int i = 0; i < FIGURES; ++i) write_text(values_[i]->text, {figures[i]});
}

}  // namespace murk
