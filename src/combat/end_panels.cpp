/*
 * Builds the two panels that can close a fight; both start hidden. The constructors lay out their
 * elements once, from the shared rectangles above the class code. The victory panel starts in the
 * small layout and moves to the larger one when the run's summary is asked for, while the death
 * panel is built in the larger one from the start.
 */
#include "combat/end_panels.h"

#include "core/ui_kit.h"

namespace murk {

namespace layout {
constexpr Rect PANEL{560, 260, 800, 460};
constexpr Rect TITLE{600, 300, 720, 80};
constexpr Rect TEXT{600, 400, 720, 180};
constexpr Rect CONTINUE{800, 600, 320, 96};
// A panel with the run's summary: as wide, higher by the summary, the same texts over it.
constexpr double SUMMARY_TOP = 90;
// The top rises by 90 and the height grows by 150, so the panel runs from 260 - 90 = 170 to 170 +
// 610 = 780, where the small one ends at 720.
constexpr Rect SUMMARY_PANEL{PANEL.x, PANEL.y - SUMMARY_TOP, PANEL.w, PANEL.h + RunSummary::HEIGHT};
constexpr double SUMMARY_TEXT_H = 110;  // the two lines of a message, about
constexpr Rect SUMMARY_TITLE{TITLE.x, TITLE.y - SUMMARY_TOP, TITLE.w, TITLE.h};
constexpr Rect SUMMARY_TEXT{TEXT.x, TEXT.y - SUMMARY_TOP, TEXT.w, SUMMARY_TEXT_H};
constexpr Vec2 SUMMARY_AT{TEXT.x, SUMMARY_TEXT.y + SUMMARY_TEXT_H};
// The button follows the figures: they start at 310 + 110 = 420, and 420 + 150 + 14 puts the
// button at 584.
constexpr Vec2 SUMMARY_CONTINUE{CONTINUE.x, SUMMARY_AT.y + RunSummary::HEIGHT + 14};
}  // namespace layout

namespace {
void place(Element& element, Rect area) {
  element.position = {area.x, area.y};
  element.size = {area.w, area.h};
}
}  // namespace

VictoryPanel::VictoryPanel() : Element("Victory") {
  pass_through = false;
  ui::dim(*this, "Dim").set_opacity(0.5);
  panel_ = ui::front_panel(*this, "Panel", layout::PANEL);
  title_ = &ui::label(*this, "Title", "Victory!", layout::TITLE, ui::BANNER * 0.8, Align::CENTER,
                      ui::GOLD, true);
  loot_xp_ = &ui::label(*this, "LootXP", "", layout::TEXT, ui::BODY, Align::CENTER);
  continue_ = &ui::text_button(*this, "Continue", "Continue", layout::CONTINUE);
  // Quit has the same rectangle as Continue, so only one of the two should be visible at a time.
  quit_ = &ui::text_button(*this, "Quit", "Quit", layout::CONTINUE);
  quit_->hide();
  summary_ = &add<RunSummary>(layout::SUMMARY_AT, layout::TEXT.w);
  summary_->hide();
  hide();
}

void VictoryPanel::show_run_summary(const RunTally& tally) {
  panel_.place(layout::SUMMARY_PANEL);
  place(*title_, layout::SUMMARY_TITLE);
  place(*loot_xp_, layout::SUMMARY_TEXT);
  // Only Quit moves with the layout; which of the two buttons is visible is left to the caller.
  quit_->position = layout::SUMMARY_CONTINUE;
  summary_->show_tally(tally);
  summary_->show();
}

DeathPanel::DeathPanel() : Element("Death") {
  ui::dim(*this, "Dim");
  ui::front_panel(*this, "Panel", layout::SUMMARY_PANEL);
  ui::label(*this, "Title", "You Died", layout::SUMMARY_TITLE, ui::BANNER * 0.8, Align::CENTER,
            ui::BLOOD, true);
  message_ = &ui::label(*this, "Message", "", layout::SUMMARY_TEXT, ui::BODY, Align::CENTER);
  summary_ = &add<RunSummary>(layout::SUMMARY_AT, layout::TEXT.w);
  continue_ = &ui::text_button(*this, "Continue", "Start Over",
                               {layout::SUMMARY_CONTINUE.x, layout::SUMMARY_CONTINUE.y,
                                layout::CONTINUE.w, layout::CONTINUE.h});
  hide();
}

}  // namespace murk
