#include "combat/combat_options.h"

#include "core/records.h"
#include "core/ui_kit.h"
#include "platform/scene/image.h"
#include "platform/text/text_parts.h"

namespace murk {

namespace layout {
// The options fill the lower right of the screen, beside the player's growing bars.
constexpr Rect AREA{1100, 796, 804, 272};
constexpr Vec2 CELL{268, 136};
constexpr Vec2 BUTTON{256, 124};
constexpr double ICON = 76;
constexpr Rect CAPTION{100, 22, 148, 40};
constexpr Rect COST{100, 66, 148, 32};
}  // namespace layout

namespace {
constexpr const char* BUTTON_NAMES[SkillTable::ACTIVE_COUNT] = {
    "QuickStrike", "Bash", "DoubleStrike", "CriticalStrike", "Whirlwind"};
constexpr const char* ICONS[SkillTable::ACTIVE_COUNT] = {
    "skill-quick-strike", "skill-bash", "skill-double-strike", "skill-critical-strike",
    "skill-whirlwind"};

// Skills that must be learned before their button appears, in the order the grid shows them.
constexpr int LEARNED_SKILLS[] = {SkillTable::BASH, SkillTable::DOUBLE_STRIKE,
                                  SkillTable::CRITICAL_STRIKE, SkillTable::WHIRLWIND};

int columns_for(int skills) {
  if (skills <= 2) return 1;
  if (skills <= 4) return 2;
  return 3;
}
}  // namespace

CombatOptions::CombatOptions(std::function<void()> init_player_stats)
    : Grid("CombatOptions", 1, layout::CELL), init_player_stats_(std::move(init_player_stats)) {
  for (int skill = 0; skill < SkillTable::ACTIVE_COUNT; ++skill) {
    Button& button = ui::text_button(*this, BUTTON_NAMES[skill], "",
                                     {0, 0, layout::BUTTON.x, layout::BUTTON.y});
    button.face = joined_text({"assets/ui/", ICONS[skill], ".webp"});
    button.face_area = {14, (layout::BUTTON.y - layout::ICON) / 2, layout::ICON, layout::ICON};
    ui::label(button, "Caption", SkillTable::skill_name[skill], layout::CAPTION, ui::SMALL,
              Align::LEFT, ui::GOLD, true);
    ui::label(button, "Cost", joined_text({"Stamina ", SkillTable::stamina_cost[skill]}),
              layout::COST, ui::SMALL * 0.85, Align::LEFT, ui::DIM_BONE);
    if (skill != SkillTable::QUICK_STRIKE) button.hide();
    buttons_[skill] = &button;
  }
  place_grid();
  hide();
}

void CombatOptions::init() {
  if (Player.stamina_current < Player.stamina_max) {
    Player.stamina_current += 1;
    init_player_stats_();
  }
  int available = 1;
  for (int skill : LEARNED_SKILLS) {
    if (Player.skill_level(skill) < 1) continue;
    ++available;
    Button& button = *buttons_[skill];
    button.enabled = Player.stamina_current >= SkillTable::stamina_cost[skill];
    button.show();
  }
  columns = columns_for(available);
  place_grid();
}

void CombatOptions::place_grid() {
  // The grid is centred in its area: as wide as its columns, as high as its rows of shown
  // buttons (a button whose skill was drained away stays shown, though it no longer counts).
  int shown_buttons = 0;
  for (const Button* button : buttons_) shown_buttons += button->shown ? 1 : 0;
  const int rows = (shown_buttons + columns - 1) / columns;
  position = {layout::AREA.x + (layout::AREA.w - columns * cell.x) / 2,
              layout::AREA.y + (layout::AREA.h - rows * cell.y) / 2};
  arrange();
}

}  // namespace murk
