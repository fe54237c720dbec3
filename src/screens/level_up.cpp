/*
 * Moves points between one shared pool, `Global.level_up_points`, and the four attributes of
 * `Player`. The constructor builds a row for each attribute and wires its two buttons to handlers
 * that change pool and record at once, run the main screen's refresh and redraw the numbers.
 * init() reads the record but does not set the baselines, so an opening also needs
 * set_stat_baselines() for the floor of Decrease to match the values shown. The preview panel is
 * filled on demand, from copies of the record that are one point apart.
 */
#include "screens/level_up.h"

#include <array>
#include <string>

#include "core/derived_stats.h"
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
// The rows start at 350, 468, 586 and 704, and the last ends at 704 + 96 = 800, which leaves 36
// above `CONTINUE` at 836. A step over 130 would push the last row into the button.
constexpr double ROW_STEP = 118;
constexpr double ROW_WIDTH = 1120;
constexpr double ROW_HEIGHT = 96;
constexpr Rect CONTINUE{800, 836, 320, 96};
// The preview of a point, beside the Increase of its row, its middle level with the button's.
constexpr Vec2 PREVIEW{360, 170};
constexpr double PREVIEW_BESIDE = 12;
constexpr double PREVIEW_PADDING = 32;
constexpr Rect PREVIEW_TITLE{PREVIEW_PADDING, 24, PREVIEW.x - 2 * PREVIEW_PADDING, 40};
constexpr double PREVIEW_FIRST_LINE = 66;
constexpr double PREVIEW_LINE = 38;
constexpr double PREVIEW_CAPTION_W = 140;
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

// `audio` is kept by reference and has to outlive the screen.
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
    // The lambda copies `attribute`, so each button keeps its own index once the loop has moved
    // on.
    row.increase->pressed.connect([this, attribute] { increase_attribute(attribute); });
    row.increase->has_details = true;
    row.decrease->pressed.connect([this, attribute] { decrease_attribute(attribute); });
  }
  continue_ = &ui::text_button(dialog, "Continue", "Continue", layout::CONTINUE);
  build_preview(dialog);
  // Until its first opening the screen shows the record as it stands, nothing to lower.
  init();
  hide();
}

// Returns a reference so that set_stat_baselines() can write through the same mapping the handlers
// read. Endurance is the default case, so an index outside the four attributes would land on its
// field.
int& LevelUp::baseline(int attribute) {
  switch (attribute) {
    case PlayerRecord::STRENGTH: return current_level_strength;
    case PlayerRecord::DEXTERITY: return current_level_dexterity;
    case PlayerRecord::VITALITY: return current_level_vitality;
    default: return current_level_endurance;
  }
}

// Belongs before the first press of an opening. Called again after an Increase, it would make the
// raised value the new floor, and that point could no longer be taken back.
void LevelUp::set_stat_baselines() {
  for (int attribute = 0; attribute < ATTRIBUTES; ++attribute) {
    baseline(attribute) = Player.attribute(attribute);
  }
}

void LevelUp::init() {
  for (int attribute = 0; attribute < ATTRIBUTES; ++attribute) {
    const ui::PointRow& row = rows_[attribute];
    write_text(row.value->text, {Player.attribute(attribute)});
    // Off only for the moment: reset_after_stat_changed() below turns Increase on again if points
    // are left. Decrease stays off, because that method does not touch it.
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
  // Runs once both the pool and the record have changed, so the main screen never sees a point in
  // both places or in neither.
  refresh_main_();
  // The value has just gone up by one, so there is a point to take back and no comparison is
  // needed.
  rows_[attribute].decrease->enabled = true;
  reset_after_stat_changed();
}

void LevelUp::decrease_attribute(int attribute) {
  // With a baseline of 5 and a value of 7, two calls pass: 7 to 6 leaves the button on, 6 to 5
  // turns it off. A third returns here with no sound and no change.
  if (Player.attribute(attribute) <= baseline(attribute)) return;
  play_audio(audio_, "button_click.ogg");
  Global.level_up_points += 1;
  Player.attribute(attribute) -= 1;
  refresh_main_();
  // Equality is enough, since the guard above let only values over the baseline through and the
  // step is one.
  if (Player.attribute(attribute) == baseline(attribute)) {
    rows_[attribute].decrease->enabled = false;
  }
  reset_after_stat_changed();
}

// Goes over all rows after any press because they share the pool: spending the last point turns
// off Increase on each row, and taking one back turns it on everywhere. Decrease depends on a
// row's own baseline, so it is left to init() and the two handlers.
void LevelUp::reset_after_stat_changed() {
  const bool points_left = Global.level_up_points > 0;
  for (int attribute = 0; attribute < ATTRIBUTES; ++attribute) {
    const ui::PointRow& row = rows_[attribute];
    write_text(row.value->text, {Player.attribute(attribute)});
    row.increase->enabled = points_left;
  }
  write_text(points_->text, {Global.level_up_points});
}

namespace {
// A figure that one more point changes, before and after it.
struct Change {
  const char* caption;
  int before;
  int after;
  const char* unit;
};

// What one more point of `attribute` changes, by the stats refresh against the current
// enemy; an attribute that changes one figure leaves the second line's caption empty.
std::array<Change, 2> changes_of(int attribute) {
  const int enemy_defense = EnemyTable::defense[Enemy.current];
  PlayerRecord before = Player;
  // The unraised copy is refreshed too, and with the same enemy defense. The difference between
  // the copies then comes from the added point alone, not from figures that were out of date in
  // `Player`.
  refresh_derived_stats(before, enemy_defense);
  PlayerRecord after = before;
  after.attribute(attribute) += 1;
  refresh_derived_stats(after, enemy_defense);
  switch (attribute) {
    case PlayerRecord::STRENGTH:
      return {{{"Attack", attack_figure(before), attack_figure(after), ""},
               {"Damage", before.damage, after.damage, ""}}};
    case PlayerRecord::DEXTERITY:
      return {{{"Hit", before.hit_chance, after.hit_chance, "%"},
               {"Crit", before.crit_chance, after.crit_chance, "%"}}};
    case PlayerRecord::VITALITY: return {{{"HP", before.hp_max, after.hp_max, ""}, {"", 0, 0, ""}}};
    default: return {{{"Stamina", before.stamina_max, after.stamina_max, ""}, {"", 0, 0, ""}}};
  }
}
}  // namespace

void LevelUp::build_preview(Element& dialog) {
  preview_ = &dialog.add<Element>("Preview");
  preview_->size = layout::PREVIEW;
  ui::front_panel(*preview_, "Panel", {0, 0, layout::PREVIEW.x, layout::PREVIEW.y});
  preview_title_ = &ui::label(*preview_, "Title", "", layout::PREVIEW_TITLE, ui::BODY,
                              Align::LEFT, ui::GOLD, true);
  for (int line = 0; line < PREVIEW_LINES; ++line) {
    const double y = layout::PREVIEW_FIRST_LINE + line * layout::PREVIEW_LINE;
    const std::string number = std::to_string(line + 1);
    preview_captions_[line] = &ui::label(
        *preview_, "Caption" + number, "",
        {layout::PREVIEW_PADDING, y + 3, layout::PREVIEW_CAPTION_W, layout::PREVIEW_LINE},
        ui::SMALL, Align::LEFT, ui::DIM_BONE);
    // The values get what the captions leave of the usable width: 360 - 2 * 32 - 140 = 156, set
    // against the right padding.
    preview_values_[line] = &ui::label(
        *preview_, "Change" + number, "",
        {layout::PREVIEW_PADDING + layout::PREVIEW_CAPTION_W, y,
         layout::PREVIEW.x - 2 * layout::PREVIEW_PADDING - layout::PREVIEW_CAPTION_W,
         layout::PREVIEW_LINE},
        ui::BODY * 0.9, Align::RIGHT, ui::BETTER, true);
  }
  preview_->hide();
}

// Rows are matched by the button's address. A null pointer never enters the loop, and a button
// that is no Increase, or an Increase that is not visible, matches nothing; these cases all reach
// the hide() at the end.
void LevelUp::show_preview(const Button* inspected) {
  for (int attribute = 0; inspected && attribute < ATTRIBUTES; ++attribute) {
    const Button& increase = *rows_[attribute].increase;
    if (&increase != inspected || !increase.visible()) continue;
    write_preview(attribute);
    const Rect over = increase.global_transform().apply(Rect{0, 0, increase.size.x, increase.size.y});
    // Half the difference in height lines up the middles: a button 60 high at y 100 puts the panel
    // at 100 + (60 - 170) / 2 = 45, and both are centred on 130.
    preview_->position = {over.x + over.w + layout::PREVIEW_BESIDE,
                          over.y + (over.h - layout::PREVIEW.y) / 2};
    preview_->show();
    return;
  }
  preview_->hide();
}

void LevelUp::write_preview(int attribute) {
  const int value = Player.attribute(attribute);
  write_text(preview_title_->text,
             {PlayerRecord::attribute_name[attribute], " ", value, " \u00bb ", value + 1});
  const std::array<Change, 2> changes = changes_of(attribute);
  for (int line = 0; line < PREVIEW_LINES; ++line) {
    const Change& change = changes[line];
    // Looks at the first character, so an unused line needs an empty caption and not a null one.
    const bool used = change.caption[0] != '\0';
    write_text(preview_captions_[line]->text, {change.caption});
    if (used) {
      write_text(preview_values_[line]->text,
                 {change.before, change.unit, " \u00bb ", change.after, change.unit});
    } else {
      // The labels are reused for each attribute, so the figures of an earlier two-line preview
      // have to be wiped when the new one fills a single line.
      preview_values_[line]->text.clear();
    }
  }
}

}  // namespace murk
