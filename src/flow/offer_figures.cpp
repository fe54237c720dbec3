/*
 * Fills a small panel beside a room's card with what that room would mean for the character as it
 * now stands. `show_for` picks one of two layouts: rows of combat figures for an enemy, or a
 * wrapped sentence for any other room. Both write into labels made once in the constructor, hide
 * the other layout's parts and set the panel's height. Only then is the panel placed, because its
 * position depends on that height. The figures and sentences are worked out from the global
 * `Player` and `Global` records at each call, so they are as current as the last call.
 */
#include "flow/offer_figures.h"

#include <algorithm>
#include <string>

#include "core/derived_stats.h"
#include "core/drains.h"
#include "core/records.h"
#include "core/ui_kit.h"
#include "platform/text/text_parts.h"

namespace murk {

namespace layout {
constexpr double WIDTH = 400;
constexpr double PADDING = 26;
constexpr Rect NAME{PADDING, 20, WIDTH - 2 * PADDING, 44};
constexpr Rect BOSS{PADDING, 62, WIDTH - 2 * PADDING, 32};
constexpr double FIRST_ROW = 68;
// With a boss the first row starts at 68 + 34 = 102 instead of 68.
constexpr double BOSS_ROW = 34;  // the rows move down under the boss line
constexpr double ROW = 36;
constexpr double SECTION_GAP = 14;  // between the enemy's figures and the blows
constexpr double CAPTION_W = 220;
constexpr double VALUE_X = 220;
// 400 - 220 - 26 = 154, so values end at 374. The caption's box reaches to 246 and overlaps this
// one, which works because captions are aligned left and values right.
constexpr double VALUE_W = WIDTH - VALUE_X - PADDING;
constexpr double BOTTOM = 34;
constexpr Rect EFFECT{PADDING, 68, WIDTH - 2 * PADDING, 150};
constexpr double ROOM_HEIGHT = 230;  // as built, before any room is shown
constexpr double EFFECT_LINE = 30;
constexpr double EFFECT_BOTTOM = 34;
// Letters of the effect's small type on a line of the panel's width, about.
constexpr std::size_t EFFECT_LETTERS = 30;
constexpr double BESIDE_CARD = 12;
constexpr double SCREEN_MARGIN = 8;
}  // namespace layout

namespace {
// `name` is the element's name in the tree, `caption` the words the player reads.
struct Line {
  const char* name;
  const char* caption;
};
// By `OfferFigures::Figure`; the first six are the enemy's own, the rest its blows and ours.
constexpr int OWN_FIGURES = 6;
// The order must match `Figure` and the `numbers` array in `show_enemy`, since one index serves
// all three; a line out of place would put a caption beside another figure's value.
constexpr Line LINES[] = {{"HP", "HP"},
                          {"Attack", "Attack"},
                          {"Defense", "Defense"},
                          {"Hit", "Hit"},
                          {"Crit", "Crit"},
                          {"XP", "XP"},
                          {"Damage", "Your blow"},
                          {"CriticalDamage", "Your critical blow"},
                          {"ItsDamage", "Its blow"},
                          {"ItsCriticalDamage", "Its critical blow"}};

// What a fountain does to one of the two pools: fills it, or overcharges a full one.
void write_pool(std::string& text, const char* pool, int current, int maximum, int overcharge) {
  // At 40 of 100 HP this reads "restores HP to 100"; at 100 or above it tells the overcharge
  // instead.
  if (current < maximum) {
    write_text(text, {"restores ", pool, " to ", maximum});
  } else {
    write_text(text, {"overcharges ", pool, " by ", overcharge});
  }
}

// Breaks `text` into lines of at most `width` letters, in place, at its spaces.
void wrap_words(std::string& text, std::size_t width) {
  // Both marks are indexes into `text`. A space is swapped for a line break, so the length stays
  // the same and the indexes stay valid.
  std::size_t line_start = 0;
  std::size_t last_space = std::string::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') last_space = i;
    // No break is made until the line is over-full and has a space to break at, so a word longer
    // than `width` stays whole and the break falls at the space after it. At width 30, "Touching
    // it grants 1 attribute point." breaks at index 30, leaving a first line of exactly 30
    // letters.
    if (i - line_start < width || last_space == std::string::npos || last_space < line_start) {
      continue;
    }
    text[last_space] = '\n';
    line_start = last_space + 1;
  }
}

// One line on what a room without an enemy does to the character as it stands, written over
// `text` in the room it has.
void write_effect(std::string& text, int room_kind) {
  // There is no default case: a kind without one leaves the previous text standing, so a new kind
  // of room needs its own sentence here. `show_for` sends enemy rooms elsewhere.
  switch (room_kind) {
    case RoomTable::FOUNTAIN: {
      // The two pools are judged apart, so one sentence may restore HP and overcharge stamina.
      std::string hp;
      std::string stamina;
      write_pool(hp, "HP", Player.hp_current, Player.hp_max, Player.vitality);
      write_pool(stamina, "stamina", Player.stamina_current, Player.stamina_max, Player.endurance);
      write_text(text, {"Its water ", hp, " and ", stamina, "."});
      return;
    }
    case RoomTable::TREASURE:
      write_text(text, {"A chest of loot: a weapon or an armour to take in place of yours, or "
                        "to leave."});
      return;
    case RoomTable::SHRINE: write_text(text, {"Touching it grants 1 attribute point."}); return;
    case RoomTable::RUNE: write_text(text, {"Touching it grants 1 skill point."}); return;
    case RoomTable::ANVIL:
      write_text(text, {"Raises the ore of your weapon or of your armour by one tier."});
      return;
    case RoomTable::FOUNTAIN_CORRUPTED:
      // Half of the maximum, not of the current HP, and rounded down: a maximum of 75 gives 37.
      write_text(text, {"Its foul water drains ", Player.hp_max / 2,
                        " HP, leaving at least 1, and all your stamina."});
      return;
    case RoomTable::TREASURE_CORRUPTED:
      write_text(text, {"A mimic lies in wait: its bite takes ", RoomTable::mimic_bite,
                        " HP, leaving at least 1."});
      return;
    case RoomTable::SHRINE_CORRUPTED:
      write_text(text, {"Drains 1 point of your highest attribute, ",
                        PlayerRecord::attribute_name[attribute_to_drain(Player)], "."});
      return;
    case RoomTable::RUNE_CORRUPTED:
      // `NO_SKILL` has to be ruled out before the result is used as an index into `skill_name`.
      if (const int skill = skill_to_drain(Player); skill != NO_SKILL) {
        write_text(text, {"Drains 1 level of ", SkillTable::skill_name[skill], "."});
      } else {
        write_text(text, {"Would drain a skill level, but you have none to lose."});
      }
      return;
  }
}

}  // namespace

OfferFigures::OfferFigures() : Element("OfferFigures") {
  // Set before the panel is made, which takes its first measures from it. The width stays at 400,
  // while each showing sets the height anew.
  size = {layout::WIDTH, layout::ROOM_HEIGHT};
  panel_ = ui::front_panel(*this, "Panel", {0, 0, size.x, size.y});
  name_ = &ui::label(*this, "Name", "", layout::NAME, ui::BODY * 1.05, Align::LEFT, ui::GOLD, true);
  boss_ = &ui::label(*this, "Boss", "", layout::BOSS, ui::SMALL, Align::LEFT, ui::BLOOD, true);
  enemy_rows_ = &add<Element>("Rows");
  enemy_rows_->pass_through = true;
  for (std::size_t i = 0; i < values_.size(); ++i) {
    // Rows are 36 apart, and from the seventh on they move down by another 14: the sixth is at
    // 180, the seventh at 216 + 14 = 230.
    const double y = static_cast<double>(i) * layout::ROW +
                     (static_cast<int>(i) >= OWN_FIGURES ? layout::SECTION_GAP : 0.0);
    // The suffix keeps the two labels of a row apart by name: "HPCaption" beside the value's "HP".
    ui::label(*enemy_rows_, joined_text({LINES[i].name, "Caption"}), LINES[i].caption,
              {layout::PADDING, y + 3, layout::CAPTION_W, layout::ROW}, ui::SMALL, Align::LEFT,
              ui::DIM_BONE);
    values_[i] = &ui::label(*enemy_rows_, LINES[i].name, "",
                            {layout::VALUE_X, y, layout::VALUE_W, layout::ROW}, ui::BODY * 0.9,
                            Align::RIGHT, ui::BONE, true);
  }
  effect_ = &ui::label(*this, "Effect", "", layout::EFFECT, ui::SMALL, Align::LEFT, ui::BONE);
  hide();
}

// `enemy` and `boss` count only for an enemy room. The contents come first because they set the
// height that `place_beside` reads.
void OfferFigures::show_for(const Button& card, int room_kind, int enemy, bool boss) {
  if (room_kind == RoomTable::ENEMY) {
    show_enemy(enemy, boss);
  } else {
    show_room(room_kind);
  }
  place_beside(card);
  // While the panel is already up, a further call only refreshes and moves it.
  if (!shown) show();
}

void OfferFigures::show_enemy(int enemy, bool boss) {
  write_text(name_->text, {EnemyTable::enemy_name[enemy]});
  boss_->shown = boss;
  // Written only for a boss; otherwise the label is hidden and its old text does not matter.
  if (boss) write_text(boss_->text, {"Boss of ", GlobalState::region_name[Global.current_region]});
  const EnemyFigures figures = enemy_figures(Player, enemy, Global.crit_modifier);
  // Listed in the order of `Figure`, as the loop below pairs each number with the value label of
  // the same index.
  const int numbers[FIGURES] = {figures.hp,         figures.attack,      figures.defense,
                                figures.hit_chance, figures.crit_chance, figures.xp,
                                figures.damage,     figures.critical_damage,
                                figures.its_damage, figures.its_critical_damage};
  for (int i = 0; i < FIGURES; ++i) {
    const bool percent = i == HIT || i == CRIT;
    write_text(values_[i]->text, {numbers[i], percent ? "%" : ""});
  }
  const double rows_top = layout::FIRST_ROW + (boss ? layout::BOSS_ROW : 0.0);
  enemy_rows_->position = {0, rows_top};
  enemy_rows_->show();
  effect_->hide();
  // For ten figures this is 68 + 360 + 14 + 34 = 476, or 510 with the boss line. `SECTION_GAP` is
  // counted because the lower rows were moved down by it.
  size.y = rows_top + static_cast<double>(FIGURES) * layout::ROW + layout::SECTION_GAP + layout::BOTTOM;
  panel_.resize(size);
}

void OfferFigures::show_room(int room_kind) {
  write_text(name_->text, {RoomTable::caption[room_kind]});
  write_effect(effect_->text, room_kind);
  // Must follow `write_effect` and precede the count below, which takes the number of lines from
  // the breaks put in here.
  wrap_words(effect_->text, layout::EFFECT_LETTERS);
  boss_->hide();
  enemy_rows_->hide();
  effect_->show();
  // One more than the breaks, as the last line has none after it. Two lines give a height of 68 +
  // 60 + 34 = 162.
  const auto lines = std::count(effect_->text.begin(), effect_->text.end(), '\n') + 1;
  size.y = layout::EFFECT.y + static_cast<double>(lines) * layout::EFFECT_LINE + layout::EFFECT_BOTTOM;
  panel_.resize(size);
}

void OfferFigures::place_beside(const Button& card) {
  // On the card's right where there is room, else on its left, level with its top.
  const Rect over = card.global_transform().apply(Rect{0, 0, card.size.x, card.size.y});
  // Uses the card's rectangle after its transforms, so a moved or scaled card is followed where it
  // is drawn.
  const double right = over.x + over.w + layout::BESIDE_CARD;
  const bool fits_right = right + size.x <= LOGICAL_SCREEN.x - layout::SCREEN_MARGIN;
  // On the left the panel's own width is taken off too: a card at x 1400 puts it at 1400 - 12 -
  // 400 = 988.
  const double x = fits_right ? right : over.x - layout::BESIDE_CARD - size.x;
  // Keeps the panel 8 from the left, top and bottom edges. `std::clamp` needs its lower bound not
  // to exceed the upper, so the panel must be at least 16 shorter than the screen.
  position = {std::max(layout::SCREEN_MARGIN, x),
              std::clamp(over.y, layout::SCREEN_MARGIN,
                         LOGICAL_SCREEN.y - size.y - layout::SCREEN_MARGIN)};
}

}  // namespace murk
