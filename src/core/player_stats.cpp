/*
 * Builds the stats panel once and afterwards redraws it from the global Player record. `init`
 * first recomputes the derived statistics, then hands the numbers to the bars and to the Figure
 * objects, which rewrite a label only when its numbers differ from the last ones shown.
 * `show_chances` may put a blow's chances in the Hit and Crit texts; the next `init` brings back
 * the character's own, because the remembered numbers then differ.
 */
#include "core/player_stats.h"

#include <string>

#include "core/derived_stats.h"
#include "core/records.h"
#include "core/ui_kit.h"
#include "platform/text/text_parts.h"

namespace murk {

namespace layout {
constexpr Rect COLUMN{16, 100, 328, 675};
constexpr double LEFT = 40;
constexpr double VALUE_X = 196;
constexpr double VALUE_W = 128;
constexpr double ROW = 36;
constexpr Rect LEVEL{40, 116, 280, 48};
constexpr Rect XP_BAR{40, 170, 284, 30};
constexpr double FIRST_ROW = 216;
constexpr double CAPTION_LEFT = 40;
constexpr double CAPTION_WIDTH = 130;
constexpr double BAR_LEFT = 180;
constexpr double BAR_HEIGHT = 44;
constexpr double HP_Y = 934;
constexpr double STAMINA_Y = 996;
// The flashes rest on their rows just off the column, over the edge of the stage: they swell
// toward the fight, away from the figures beside which they are read.
constexpr Rect HIT_FLASH{372, 0, 128, 40};
// The y of both flashes is not used: `beside` takes it from the row of the figure.
constexpr Rect CRIT_FLASH{372, 0, 128, 40};
}  // namespace layout

PlayerStats::PlayerStats() : Element("PlayerStats") {
  build_column();
  build_bars();
}

// Makes a caption and a value label on one line and returns only the value, since the caption
// never changes afterwards.
Label& PlayerStats::stat_row(const char* name, const char* caption, double y) {
  ui::label(*this, joined_text({name, "Caption"}), caption, {layout::LEFT, y, 150, layout::ROW},
            ui::BODY * 0.9, Align::LEFT, ui::DIM_BONE);
  return ui::label(*this, name, "", {layout::VALUE_X, y, layout::VALUE_W, layout::ROW},
                   ui::BODY * 0.9, Align::RIGHT, ui::BONE, true);
}

// Rows take their height from a running y, so the order of the calls is the order on the screen.
// The Hit and Crit rows have to exist before their flashes, which are placed by them.
void PlayerStats::build_column() {
  ui::panel(*this, "Panel", layout::COLUMN);
  level_ = Figure(
      ui::label(*this, "Level", "", layout::LEVEL, ui::HEADING, Align::LEFT, ui::GOLD, true),
      "Level: ");
  xp_bar_ = &ui::bar(*this, "XpBar", "bar-xp", layout::XP_BAR);

  double y = layout::FIRST_ROW;
  // Returns the current y and then moves it down by `rows` rows. The first call returns 216 and
  // leaves 252; `next(1.3)` leaves a gap of 0.3 of a row, 10.8, after its row.
  auto next = [&y](double rows = 1.0) {
    const double here = y;
    y += layout::ROW * rows;
    return here;
  };
  strength_ = Figure(stat_row("Strength", "Strength", next()));
  dexterity_ = Figure(stat_row("Dexterity", "Dexterity", next()));
  vitality_ = Figure(stat_row("Vitality", "Vitality", next()));
  endurance_ = Figure(stat_row("Endurance", "Endurance", next(1.3)));

  // The caption advances only 0.8 of a row, which draws the name up under it; one piece of
  // equipment takes 1.8 * 36 = 64.8 in all.
  auto equipment = [this, &next](const char* name, const char* caption) {
    ui::label(*this, joined_text({name, "Caption"}), caption,
              {layout::LEFT, next(0.8), 280, layout::ROW}, ui::SMALL, Align::LEFT, ui::DIM_BONE);
    return Figure(ui::label(*this, name, "", {layout::LEFT, next(), 284, layout::ROW},
                            ui::BODY * 0.9, Align::LEFT, ui::GOLD, true));
  };
  weapon_ = equipment("Weapon", "Weapon");
  armor_ = equipment("Armor", "Armor");
  // The result is dropped on purpose: the call only adds a gap before the combat figures.
  next(0.3);

  attack_ = Figure(stat_row("Attack", "Attack", next()));
  defense_ = Figure(stat_row("Defense", "Defense", next()));
  damage_ = Figure(stat_row("Damage", "Damage", next()));
  hit_ = Figure(stat_row("Hit", "Hit", next()), "", "%");
  crit_ = Figure(stat_row("Crit", "Crit", next()), "", "%");

  auto beside = [](const Figure& figure, Rect flash) {
    return Rect{flash.x, figure.label().position.y, flash.w, flash.h};
  };
  hit_label_ =
      &ui::flash_label(*this, "HitLabel", "Hit!", beside(hit_, layout::HIT_FLASH), ui::BONE);
  crit_label_ =
      &ui::flash_label(*this, "CritLabel", "Crit!", beside(crit_, layout::CRIT_FLASH), ui::GOLD);

  level_effect_ = &add<ParticleEmitter>(
      "LevelEffect", ParticleLook{"assets/particles/sparkle.webp", {40, 110, 280, 60}, 0, 1.2,
                                  {-60, -140}, {60, -40}, {0, 60}, 28, 8, ui::GOLD, 0.1, 40});
}

void PlayerStats::build_bars() {
  // Makes a caption, a bar and a heal effect that belongs to the bar. It returns pointers so that
  // `std::tie` can assign both to members at once.
  auto make = [this](const char* name, const char* caption, const char* fill, double y) {
    ui::label(*this, joined_text({name, "Caption"}), caption,
              {layout::CAPTION_LEFT, y + 4, layout::CAPTION_WIDTH, layout::BAR_HEIGHT}, ui::BODY,
              Align::LEFT, ui::DIM_BONE);
    ProgressBar& made = ui::bar(*this, name, fill, {layout::BAR_LEFT, y, 60, layout::BAR_HEIGHT});
    ParticleEmitter& heal = made.add<ParticleEmitter>(
        "HealEffect", ParticleLook{"assets/particles/sparkle.webp", {0, 0, 60, layout::BAR_HEIGHT},
                                   0, 0.9, {-20, -90}, {20, -30}, {0, 0}, 22, 6,
                                   Color{0.7, 1.0, 0.75, 1.0}, 0.1, 24});
    return std::pair{&made, &heal};
  };
  std::tie(hp_bar_, hp_heal_effect_) = make("HpBar", "HP", "bar-hp", layout::HP_Y);
  ui::add_blow_clips(*hp_bar_);
  hp_hit_effect_ = &hp_bar_->add<ParticleEmitter>(
      "HitEffect", ParticleLook{"assets/particles/blood.webp", {0, 0, 60, layout::BAR_HEIGHT}, 0,
                                0.7, {-80, -120}, {80, 20}, {0, 300}, 18, 6, WHITE, 0.05, 20});
  std::tie(stamina_bar_, stamina_heal_effect_) =
      make("StaminaBar", "Stamina", "bar-stamina", layout::STAMINA_Y);
}

void PlayerStats::init() {
  // Has to come first: the maxima, defense, damage and chances shown below are read from the
  // record after this call writes them. The damage is the one against the current enemy.
  refresh_derived_stats(Player, EnemyTable::defense[Enemy.current]);

  level_.show(Player.level);

  // The refresh above does not compute `xp_to_next_level`; it is taken as the record holds it.
  xp_bar_->max = Player.xp_to_next_level;
  ui::show_points(*xp_bar_, Player.xp, Player.xp_to_next_level);

  ui::redraw_points_bar(*hp_bar_, Player.hp_current, Player.hp_max);
  ui::redraw_points_bar(*stamina_bar_, Player.stamina_current, Player.stamina_max);

  strength_.show(Player.strength);
  dexterity_.show(Player.dexterity);
  vitality_.show(Player.vitality);
  endurance_.show(Player.endurance);

  // The ore and item kinds decide whether the text is rewritten; the names are only what gets
  // written.
  weapon_.show_item(Player.current_weapon_ore, Player.current_weapon,
                    OreTable::ore_name[Player.current_weapon_ore],
                    WeaponTable::weapon_name[Player.current_weapon]);
  armor_.show_item(Player.current_armor_ore, Player.current_armor,
                   OreTable::ore_name[Player.current_armor_ore],
                   ArmorTable::armor_name[Player.current_armor]);

  // Computed on the spot, because the record has no field for it.
  attack_.show(attack_figure(Player));
  defense_.show(Player.defense);
  damage_.show(Player.damage);
  show_chances(Player.hit_chance, Player.crit_chance);
}

void PlayerStats::show_chances(int hit_chance, int crit_chance) {
  show_hit_chance(hit_chance);
  show_crit_chance(crit_chance);
}

void PlayerStats::show_hit_chance(int chance) { hit_.show(chance); }

void PlayerStats::show_crit_chance(int chance) { crit_.show(chance); }

// `shown_` starts empty, so the first `show` writes even a 0. The words are kept as views, not
// copies.
PlayerStats::Figure::Figure(Label& label, std::string_view before, std::string_view after)
    : label_(&label), before_(before), after_(after) {}

// Reached through `show`, which has already recorded the number; a direct call would leave
// `shown_` out of step with the text. With "%" after it, 75 becomes "75%".
void PlayerStats::Figure::write(int number) { write_text(label_->text, {before_, number, after_}); }

void PlayerStats::Figure::write_item(std::string_view ore_name, std::string_view item_name) {
  write_text(label_->text, {ore_name, " ", item_name});
}

}  // namespace murk
