#include "bots/player_bot.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "bots/fight_odds.h"
#include "core/derived_stats.h"
#include "core/records.h"
#include "flow/main_screen.h"

namespace murk {

namespace {

constexpr const char* ATTRIBUTE_ROWS[] = {"Strength", "Dexterity", "Vitality", "Endurance"};
constexpr const char* SKILL_ROWS[SkillTable::COUNT] = {
    "QuickStrike", "Bash",        "DoubleStrike", "CriticalStrike", "Whirlwind",
    "Focus",       "CriticalEye", "IronSkin",     "DeadlyAura",     "Regenerator"};

// The skills in the order they are learned, each up to a level: first the chain to
// Whirlwind (several blows for one payment, and no enemy turn after them), then the passive
// chain to Deadly Aura and Regenerator, then the rest.
struct SkillGoal {
  int skill;
  int level;
};
constexpr SkillGoal SKILL_PLAN[] = {
    {SkillTable::BASH, 1},         {SkillTable::DOUBLE_STRIKE, 1}, {SkillTable::CRITICAL_STRIKE, 1},
    {SkillTable::WHIRLWIND, 1},    {SkillTable::FOCUS, 1},         {SkillTable::CRITICAL_EYE, 1},
    {SkillTable::WHIRLWIND, 3},    {SkillTable::CRITICAL_EYE, 3},  {SkillTable::IRON_SKIN, 1},
    {SkillTable::DEADLY_AURA, 1},  {SkillTable::IRON_SKIN, 3},     {SkillTable::DEADLY_AURA, 3},
    {SkillTable::REGENERATOR, 3},  {SkillTable::FOCUS, 3},         {SkillTable::QUICK_STRIKE, 3},
    {SkillTable::DOUBLE_STRIKE, 3}, {SkillTable::CRITICAL_STRIKE, 3}, {SkillTable::BASH, 3},
};
// The blows in the order they are preferred when stamina allows.
constexpr int BLOW_PREFERENCE[] = {SkillTable::WHIRLWIND, SkillTable::DOUBLE_STRIKE,
                                   SkillTable::BASH, SkillTable::QUICK_STRIKE};

// What a point on a screen, a room that gives one and an upgrade are worth to the player,
// against a fight's experience counted in the points its levels bring.
constexpr double POINT_WORTH = 1.0;
constexpr double LOOT_WORTH = 0.6;
constexpr double UPGRADE_WORTH = 1.0;
constexpr double HEALING_WORTH = 2.0;  // for healing all of the character's HP
constexpr double LOST_POINT_WORTH = -1.5;
constexpr double HOPELESS_FIGHT = -10.0;
constexpr double STALEMATE_WORTH = 0.1;
constexpr int MIMIC_BITE = 20;

bool available(int skill) {
  switch (skill) {
    case SkillTable::QUICK_STRIKE:
    case SkillTable::BASH:
    case SkillTable::FOCUS: return true;
    default: return Player.skill_level(skill - 1) > 0;
  }
}

// The room kind an offer's picture shows, and for an enemy offer the enemy.
struct Offer {
  int room;
  int enemy;
};
Offer offer_shown(const Button& card, const std::array<std::string, EnemyTable::COUNT>& enemy_faces) {
  for (int enemy = 0; enemy < EnemyTable::COUNT; ++enemy) {
    if (card.face == enemy_faces[enemy]) return {RoomTable::ENEMY, enemy};
  }
  for (int room = 0; room < RoomTable::COUNT; ++room) {
    if (card.face == RoomTable::image[room]) return {room, 0};
  }
  return {RoomTable::ENEMY, Enemy.current};
}

// The boss of the region the character is in: the fight that equipment must be good for.
int region_boss() { return EnemyTable::region_boss[Global.current_region]; }

PlayerRecord refreshed(PlayerRecord character) {
  refresh_derived_stats(character, EnemyTable::defense[Enemy.current]);
  return character;
}

// How well the character would come out of the fight with its region's boss: the HP it
// would have left, on average and after one bad blow.
double boss_margin(PlayerRecord character) {
  const FightOdds odds = fight_odds(character, region_boss());
  refresh_derived_stats(character, 0);
  return character.hp_max - (odds.expected_cost() + odds.risky_cost()) / 2;
}

// Endurance buys the stamina of the blows learned: Bash 2, Double Strike 3, Whirlwind 5.
int endurance_goal() {
  if (Player.whirlwind > 0) return 4;
  if (Player.double_strike > 0) return 2;
  return 1;
}

// The attribute that the next point goes to: the stamina for the blows learned first, then
// whichever of Strength, Dexterity and Vitality helps most against the region's boss.
// Strength adds to the attack only every second point, so it is judged by two.
int planned_attribute() {
  if (Player.endurance < endurance_goal()) return PlayerRecord::ENDURANCE;
  const double now = boss_margin(Player);
  int best = PlayerRecord::VITALITY;
  double best_gain = -1e18;
  for (int attribute : {PlayerRecord::VITALITY, PlayerRecord::STRENGTH, PlayerRecord::DEXTERITY}) {
    PlayerRecord raised = Player;
    const int points = attribute == PlayerRecord::STRENGTH ? 2 : 1;
    raised.attribute(attribute) += points;
    const double gain = (boss_margin(raised) - now) / points;
    if (gain > best_gain) {
      best = attribute;
      best_gain = gain;
    }
  }
  return best;
}

}  // namespace

PlayerBot::PlayerBot(PlayedGame& game) : game_(game) {
  for (int enemy = 0; enemy < EnemyTable::COUNT; ++enemy) enemy_faces_[enemy] = EnemyTable::button_image(enemy);
}

void PlayerBot::new_run(Main& main) {
  Element& root = main.root();
  // Taken from the screens that the main screen hands over, and the rest looked up within
  // the screen or panel they lie in: a search from the root passes by every panel before
  // the one it wants.
  auto button_in = [](Element& within, std::string_view path) { return within.at(path).as_button(); };
  for (int i = 0; i < RoomChoice::OFFERS; ++i) screen_.offers[i] = &main.room_choice().offer(i);
  for (int i = 0; i < SkillTable::ACTIVE_COUNT; ++i) {
    screen_.blows[i] = &main.combat_options().skill_button(i);
  }
  Element& victory = root.at("Victory");
  screen_.victory_continue = button_in(victory, "Continue");
  screen_.victory_quit = button_in(victory, "Quit");
  screen_.death_continue = button_in(root, "Death/Continue");
  screen_.menu = button_in(root, "MenuButton");
  screen_.start_over = button_in(root, "MenuPanel/StartOver");
  LevelUp& level_up = main.level_up();
  screen_.level_up_continue = &level_up.continue_button();
  for (int i = 0; i < 4; ++i) {
    screen_.attribute_increase[i] = button_in(level_up.at(ATTRIBUTE_ROWS[i]), "Increase");
  }
  Skills& skills = main.skills();
  screen_.skills_continue = &skills.continue_button();
  screen_.tabs = {button_in(skills, "ActiveTab"), button_in(skills, "PassiveTab")};
  for (int i = 0; i < SkillTable::COUNT; ++i) {
    // The active skills' rows lie on the first tab's page, the passive ones' on the second.
    Element& row = skills.tabs().page(i < SkillTable::ACTIVE_COUNT ? 0 : 1).at(SKILL_ROWS[i]);
    screen_.skill_increase[i] = button_in(row, "Increase");
    screen_.skill_name[i] = &row.at("Name");
  }
  LootSelection& loot = main.loot_selection();
  screen_.keep = button_in(loot, "Current/Keep");
  screen_.take = button_in(loot, "New/Take");
  Upgrade& upgrade = main.upgrade();
  screen_.upgrade_weapon = button_in(upgrade, "Weapon/Upgrade");
  screen_.upgrade_armor = button_in(upgrade, "Armor/Upgrade");
  screen_.skip = button_in(upgrade, "Skip");
}

bool PlayerBot::can(const Button* button) const {
  // The reachable buttons are a handful, asked about several times a press: a linear search
  // of so few is quicker than a hash set or a sorted search.
  for (const Button* reachable : *reachable_) {
    if (reachable == button) return true;
  }
  return false;
}

bool PlayerBot::can_any(const Button* const* first, std::size_t count) const {
  return std::any_of(first, first + count, [this](const Button* b) { return can(b); });
}

double PlayerBot::frame_length(std::optional<double> due) {
  return due.value_or(RunChecks::STUCK_SECONDS + 1.0);
}

Button* PlayerBot::choose(ReachableButtons& reachable, std::optional<double> due) {
  // A player waits for what moves to settle: the award of experience, a banner, a blow.
  if (due) return nullptr;
  reachable_ = &reachable.list();
  if (screen_.victory_quit->visible()) return can(screen_.start_over) ? screen_.start_over : screen_.menu;
  if (can(screen_.death_continue)) return screen_.death_continue;
  if (can(screen_.victory_continue)) return screen_.victory_continue;
  if (can(screen_.level_up_continue)) return attribute_choice();
  if (can(screen_.skills_continue)) return skill_choice();
  if (can(screen_.keep)) return loot_choice();
  if (can(screen_.skip)) return anvil_choice();
  if (can_any(screen_.blows.data(), screen_.blows.size())) return blow_choice();
  if (can_any(screen_.offers.data(), screen_.offers.size())) return offer_choice();
  return nullptr;
}

Button* PlayerBot::offer_choice() {
  Button* best = nullptr;
  double best_worth = 0.0;
  for (Button* offer : screen_.offers) {
    if (!can(offer)) continue;
    const double worth = offer_worth(*offer);
    if (!best || worth > best_worth) {
      best = offer;
      best_worth = worth;
    }
  }
  return best;
}

double PlayerBot::offer_worth(const Button& card) const {
  const Offer offer = offer_shown(card, enemy_faces_);
  const double hp_max = std::max(1, Player.hp_max);
  const double missing = std::max(0, Player.hp_max - Player.hp_current);
  switch (offer.room) {
    case RoomTable::ENEMY: {
      const FightOdds odds = fight_odds(Player, offer.enemy);
      if (odds.stalemate) return STALEMATE_WORTH;
      if (odds.risky_cost() >= Player.hp_current) return HOPELESS_FIGHT - odds.risky_cost() / hp_max;
      // Experience counted in the points of the levels it brings, less the HP it costs.
      const double levels = static_cast<double>(EnemyTable::xp[offer.enemy]) /
                            std::max(1, Player.xp_to_next_level);
      return 2 * POINT_WORTH * levels - HEALING_WORTH * odds.expected_cost() / hp_max;
    }
    case RoomTable::FOUNTAIN: return HEALING_WORTH * missing / hp_max + STALEMATE_WORTH;
    case RoomTable::SHRINE:
    case RoomTable::RUNE: return POINT_WORTH;
    case RoomTable::TREASURE: return LOOT_WORTH;
    case RoomTable::ANVIL:
      return Player.current_weapon_ore < OreTable::TITANITE ||
                     Player.current_armor_ore < OreTable::TITANITE
                 ? UPGRADE_WORTH
                 : 0.0;
    case RoomTable::FOUNTAIN_CORRUPTED:
      return HEALING_WORTH * -std::min<double>(Player.hp_max / 2, Player.hp_current - 1) / hp_max -
             STALEMATE_WORTH;
    case RoomTable::TREASURE_CORRUPTED:
      return HEALING_WORTH * -std::min(MIMIC_BITE, Player.hp_current - 1) / hp_max - STALEMATE_WORTH;
    default: return LOST_POINT_WORTH;
  }
}

Button* PlayerBot::blow_choice() {
  const PlayerRecord me = refreshed(Player);
  // Without an ordinary hit that hurts, only criticals do: Critical Strike makes them likely.
  if (me.damage == 0 && can(screen_.blows[SkillTable::CRITICAL_STRIKE])) {
    return screen_.blows[SkillTable::CRITICAL_STRIKE];
  }
  for (int skill : BLOW_PREFERENCE) {
    if (Player.skill_level(skill) > 0 && can(screen_.blows[skill])) return screen_.blows[skill];
  }
  return screen_.blows[SkillTable::QUICK_STRIKE];
}

Button* PlayerBot::attribute_choice() {
  if (Global.level_up_points <= 0) return screen_.level_up_continue;
  Button* increase = screen_.attribute_increase[planned_attribute()];
  return can(increase) ? increase : screen_.level_up_continue;
}

Button* PlayerBot::skill_choice() {
  if (Global.skill_points <= 0) return screen_.skills_continue;
  for (const SkillGoal& goal : SKILL_PLAN) {
    const int level = Player.skill_level(goal.skill);
    if (level >= goal.level || level >= SkillTable::MAX || !available(goal.skill)) continue;
    if (can(screen_.skill_increase[goal.skill])) return screen_.skill_increase[goal.skill];
    // Its row is on the other tab.
    if (!screen_.skill_name[goal.skill]->visible()) {
      Button* tab = screen_.tabs[goal.skill < SkillTable::ACTIVE_COUNT ? 0 : 1];
      if (can(tab)) return tab;
    }
  }
  return screen_.skills_continue;
}

Button* PlayerBot::loot_choice() {
  const LootSelection& loot = game_.main().loot_selection();
  PlayerRecord offered = Player;
  const int boss = region_boss();
  const FightOdds now = fight_odds(Player, boss);
  if (loot.item_type == LootSelection::WEAPON) {
    offered.current_weapon = loot.new_weapon_type;
    offered.current_weapon_ore = loot.new_weapon_ore_type;
    return fight_odds(offered, boss).blow > now.blow ? screen_.take : screen_.keep;
  }
  offered.current_armor = loot.new_armor_type;
  offered.current_armor_ore = loot.new_armor_ore_type;
  return fight_odds(offered, boss).enemy_turn < now.enemy_turn ? screen_.take : screen_.keep;
}

Button* PlayerBot::anvil_choice() {
  const int boss = region_boss();
  double weapon_cost = 1e18;
  double armor_cost = 1e18;
  if (can(screen_.upgrade_weapon)) {
    PlayerRecord sharper = Player;
    sharper.current_weapon_ore += 1;
    weapon_cost = fight_odds(sharper, boss).expected_cost();
  }
  if (can(screen_.upgrade_armor)) {
    PlayerRecord tougher = Player;
    tougher.current_armor_ore += 1;
    armor_cost = fight_odds(tougher, boss).expected_cost();
  }
  if (weapon_cost == 1e18 && armor_cost == 1e18) return screen_.skip;
  return weapon_cost <= armor_cost ? screen_.upgrade_weapon : screen_.upgrade_armor;
}

}  // namespace murk
