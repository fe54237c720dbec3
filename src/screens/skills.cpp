#include "screens/skills.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/records.h"
#include "effects/transitions.h"
#include "platform/text/text_parts.h"

namespace murk {

namespace layout {
constexpr Rect PANEL{335, 40, 1250, 1000};
constexpr Rect TITLE{375, 66, 1170, 64};
constexpr Rect ACTIVE_TAB{400, 150, 300, 80};
constexpr Rect PASSIVE_TAB{712, 150, 300, 80};
constexpr Rect POINTS{1110, 136, 410, 96};
constexpr Rect PAGE{380, 230, 1160, 650};
constexpr Color PAGE_SHADE{0.0, 0.0, 0.0, 0.28};
constexpr double ROW_X = 400;
constexpr double FIRST_ROW = 252;
constexpr double ROW_STEP = 124;
constexpr double ROW_WIDTH = 1120;
constexpr double ROW_HEIGHT = 102;
constexpr Rect CONTINUE{800, 912, 320, 96};
}  // namespace layout

namespace {
constexpr int NO_PREDECESSOR = -1;

struct SkillRow {
  const char* path;  // the row's element name
  int predecessor;   // the skill before it in its tab, which must be learned first
};

// By `SkillTable::TYPE`. Quick Strike stands apart from the chain of the active tab.
constexpr SkillRow SKILL_ROWS[SkillTable::COUNT] = {
    {"QuickStrike", NO_PREDECESSOR},
    {"Bash", NO_PREDECESSOR},
    {"DoubleStrike", SkillTable::BASH},
    {"CriticalStrike", SkillTable::DOUBLE_STRIKE},
    {"Whirlwind", SkillTable::CRITICAL_STRIKE},
    {"Focus", NO_PREDECESSOR},
    {"CriticalEye", SkillTable::FOCUS},
    {"IronSkin", SkillTable::CRITICAL_EYE},
    {"DeadlyAura", SkillTable::IRON_SKIN},
    {"Regenerator", SkillTable::DEADLY_AURA},
};

bool is_active(int skill) { return skill < SkillTable::ACTIVE_COUNT; }

// A skill's level as its row shows it, written into `text` in place.
void write_level(std::string& text, int level) {
  if (level == SkillTable::MAX) {
    write_text(text, {"MAX"});
  } else {
    write_text(text, {level});
  }
}

// The text of the skill's current level, written into `text` in place; an active
// skill adds what it costs.
void write_description(std::string& text, int skill, int level) {
  const SkillTable::LevelTexts& texts = *SkillTable::level_descriptions[skill];
  const std::string_view about = texts[std::clamp(level, 0, static_cast<int>(SkillTable::MAX))];
  if (is_active(skill)) {
    write_text(text, {about, "\nStamina Cost: ", SkillTable::stamina_cost[skill]});
  } else {
    write_text(text, {about});
  }
}
}  // namespace

Skills::Skills(Audio& audio, std::function<void()> refresh_main)
    : Element("Skills"), audio_(audio), refresh_main_(std::move(refresh_main)) {
  Element& dialog = ui::screen_dialog(*this, "Skills", layout::PANEL, layout::TITLE);
  active_tab_ = &ui::tab_button(dialog, "ActiveTab", "Active", layout::ACTIVE_TAB);
  passive_tab_ = &ui::tab_button(dialog, "PassiveTab", "Passive", layout::PASSIVE_TAB);
  points_ = &ui::point_counter(dialog, "Points", "Skill points", layout::POINTS);
  dialog.add<Fill>("Page", Vec2{layout::PAGE.w, layout::PAGE.h}, layout::PAGE_SHADE).position = {
      layout::PAGE.x, layout::PAGE.y};
  tabs_ = &dialog.add<TabPanel>("Tabs", *active_tab_, *passive_tab_);

  for (int skill = 0; skill < SkillTable::COUNT; ++skill) {
    const int place = skill % SkillTable::ACTIVE_COUNT;
    ui::PointRow& row = rows_[skill];
    row = ui::point_row(tabs_->page(is_active(skill) ? 0 : 1), SKILL_ROWS[skill].path,
                        SkillTable::skill_name[skill],
                        {layout::ROW_X, layout::FIRST_ROW + place * layout::ROW_STEP,
                         layout::ROW_WIDTH, layout::ROW_HEIGHT});
    row.increase->pressed.connect([this, skill] { increase_skill(skill); });
    row.decrease->pressed.connect([this, skill] { decrease_skill(skill); });
  }
  continue_ = &ui::text_button(dialog, "Continue", "Continue", layout::CONTINUE);
  tabs_->tab_changed.connect([this] {
    show_open_tab();
    init();
  });
  show_open_tab();
  // The view-skills button can show the screen before its first opening: it then shows the
  // record as it stands, against baselines of 0.
  init();
  hide();
}

int& Skills::baseline(int skill) {
  switch (skill) {
    case SkillTable::QUICK_STRIKE: return current_level_quick_strike;
    case SkillTable::BASH: return current_level_bash;
    case SkillTable::DOUBLE_STRIKE: return current_level_double_strike;
    case SkillTable::CRITICAL_STRIKE: return current_level_critical_strike;
    case SkillTable::WHIRLWIND: return current_level_whirlwind;
    case SkillTable::FOCUS: return current_level_focus;
    case SkillTable::CRITICAL_EYE: return current_level_critical_eye;
    case SkillTable::IRON_SKIN: return current_level_iron_skin;
    case SkillTable::DEADLY_AURA: return current_level_deadly_aura;
    default: return current_level_regenerator;
  }
}

bool Skills::available(int skill) {
  const int predecessor = SKILL_ROWS[skill].predecessor;
  return predecessor == NO_PREDECESSOR || Player.skill_level(predecessor) > 0;
}

void Skills::show_open_tab() {
  ui::show_tab_open(*active_tab_, tabs_->current() == 0);
  ui::show_tab_open(*passive_tab_, tabs_->current() == 1);
}

void Skills::set_stat_baselines() {
  for (int skill = 0; skill < SkillTable::COUNT; ++skill) {
    baseline(skill) = Player.skill_level(skill);
  }
}

void Skills::init() {
  for (int skill = 0; skill < SkillTable::COUNT; ++skill) {
    const ui::PointRow& row = rows_[skill];
    const int level = Player.skill_level(skill);
    const bool open = available(skill);
    row.name->text_color = open ? ui::GOLD : ui::DIM_BONE;
    row.value->shown = open;
    row.increase->shown = open && level < SkillTable::MAX;
    row.decrease->shown = open && baseline(skill) < SkillTable::MAX;
    row.increase->enabled = false;
    row.decrease->enabled = false;
  }
  reset_after_stat_changed();
}

// The view-skills button shows the screen in whatever state it was last left, which may no
// longer fit the record (a drained skill, points spent elsewhere). So a press is refused
// unless it keeps every rule: a point to spend, levels within 0 to 3 and not below their
// baseline, and no skill learned before the one it follows.
void Skills::increase_skill(int skill) {
  int& level = Player.skill_level(skill);
  if (Global.skill_points <= 0 || level >= SkillTable::MAX || !available(skill)) return;
  play_audio(audio_, "button_click.ogg");
  Global.skill_points -= 1;
  level += 1;
  init();
  refresh_main_();
  rows_[skill].decrease->enabled = true;
  reset_after_stat_changed();
}

void Skills::decrease_skill(int skill) {
  int& level = Player.skill_level(skill);
  if (level <= baseline(skill)) return;
  play_audio(audio_, "button_click.ogg");
  Global.skill_points += 1;
  level -= 1;
  init();
  refresh_main_();
  rows_[skill].decrease->enabled = level > baseline(skill);
  reset_after_stat_changed();
}

void Skills::reset_after_stat_changed() {
  const bool points_left = Global.skill_points > 0;
  for (int skill = 0; skill < SkillTable::COUNT; ++skill) {
    const ui::PointRow& row = rows_[skill];
    const int level = Player.skill_level(skill);
    show_level(skill, level);
    row.value->text_color = level == SkillTable::MAX ? ui::GOLD : ui::BONE;
    row.increase->enabled = points_left;
  }
  write_text(points_->text, {Global.skill_points});
}

void Skills::show_level(int skill, int level) {
  std::optional<int>& shown_level = shown_levels_[skill];
  if (shown_level == level) return;
  shown_level = level;
  const ui::PointRow& row = rows_[skill];
  write_level(row.value->text, level);
  write_description(row.description->text, skill, level);
}

}  // namespace murk
