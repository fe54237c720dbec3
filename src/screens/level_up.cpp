#include "screens/level_up.h"

#include "core/records.h"
#include "effects/transitions.h"
#include "platform/text/text_parts.h"

namespace murk {

namespace layout {
constexpr Rect PANEL{335, 110, 1250, 860};
constexpr Rect TITLE{375, 140, 1170, 64};
constexpr Rect POINTS{710, 218, 500, 100};
constexpr double ROW_X = 400;
constexpr double FIRST_ROW = 350;
constexpr double ROW_STEP = 118;
constexpr double ROW_WIDTH = 1120;
constexpr double ROW_HEIGHT = 96;
constexpr Rect CONTINUE{800, 836, 320, 96};
}  // namespace layout

namespace {
// A row is named after its attribute, in the element path as on the screen.
struct AttributeText {
  const char* name;
  const char* description;
};

// By `PlayerRecord::ATTRIBUTE`.
constexpr AttributeText ATTRIBUTE_TEXT[] = {
    {"Strength",
     "You gain 1 attack power for every 2 strength, which is added to weapon damage."},
    {"Dexterity", "Determines your crit %, and to a lesser degree hit %."},
    {"Vitality",
     "Determines health, restoration every descent, and HP Overcharged by Fountains."},
    {"Endurance",
     "Determines stamina, restoration every descent, and stamina Overcharged by Fountains."},
};
}  // namespace

LevelUp::LevelUp(Audio& audio, std::function<void()> refresh_main)
    : Element("LevelUp"), audio_(audio), refresh_main_(std::move(refresh_main)) {
  Element& dialog = ui::screen_dialog(*this, "Level Up", layout::PANEL, layout::TITLE);
  points_ = &ui::point_counter(dialog, "Points", "Attribute points", layout::POINTS);
  for (int attribute = 0; attribute < ATTRIBUTES; ++attribute) {
    const AttributeText& text = ATTRIBUTE_TEXT[attribute];
    ui::PointRow& row = rows_[attribute];
    row = ui::point_row(dialog, text.name, text.name,
                        {layout::ROW_X, layout::FIRST_ROW + attribute * layout::ROW_STEP,
                         layout::ROW_WIDTH, layout::ROW_HEIGHT});
    row.description->text = text.description;
    row.increase->pressed.connect([this, attribute] { increase_attribute(attribute); });
    row.decrease->pressed.connect([this, attribute] { decrease_attribute(attribute); });
  }
  continue_ = &ui::text_button(dialog, "Continue", "Continue", layout::CONTINUE);
  // Until its first opening the screen shows the record as it stands, nothing to lower.
  init();
  hide();
}

int& LevelUp::baseline(int attribute) {
  switch (attribute) {
    case PlayerRecord::STRENGTH: return current_level_strength;
    case PlayerRecord::DEXTERITY: return current_level_dexterity;
    case PlayerRecord::VITALITY: return current_level_vitality;
    default: return current_level_endurance;
  }
}

void LevelUp::set_stat_baselines() {
  for (int attribute = 0; attribute < ATTRIBUTES; ++attribute) {
    baseline(attribute) = Player.attribute(attribute);
  }
}

void LevelUp::init() {
  for (int attribute = 0; attribute < ATTRIBUTES; ++attribute) {
    const ui::PointRow& row = rows_[attribute];
    write_text(row.value->text, {Player.attribute(attribute)});
    row.increase->enabled = false;
    row.decrease->enabled = false;
  }
  reset_after_stat_changed();
}

// The buttons keep these presses out of reach; the checks only make sure that a press
// arriving any other way cannot spend a point that is not there or go below the baseline.
void LevelUp::increase_attribute(int attribute) {
  if (Global.level_up_points <= 0) return;
  play_audio(audio_, "button_click.ogg");
  Global.level_up_points -= 1;
  Player.attribute(attribute) += 1;
  refresh_main_();
  rows_[attribute].decrease->enabled = true;
  reset_after_stat_changed();
}

void LevelUp::decrease_attribute(int attribute) {
  if (Player.attribute(attribute) <= baseline(attribute)) return;
  play_audio(audio_, "button_click.ogg");
  Global.level_up_points += 1;
  Player.attribute(attribute) -= 1;
  refresh_main_();
  if (Player.attribute(attribute) == baseline(attribute)) {
    rows_[attribute].decrease->enabled = false;
  }
  reset_after_stat_changed();
}

void LevelUp::reset_after_stat_changed() {
  const bool points_left = Global.level_up_points > 0;
  for (int attribute = 0; attribute < ATTRIBUTES; ++attribute) {
    const ui::PointRow& row = rows_[attribute];
    write_text(row.value->text, {Player.attribute(attribute)});
    row.increase->enabled = points_left;
  }
  write_text(points_->text, {Global.level_up_points});
}

}  // namespace murk
