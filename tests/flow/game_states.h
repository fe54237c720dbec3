#pragma once
// The states of the game that the keyboard and focus tests start from, as driver scripts.
#include <string>

namespace murk::states {

inline const std::string OFFERS = "advance 3.5";
// Three enemies on offer; the first one chosen and come in. The offers stay on the screen
// under the fight, their cards faded out and disabled.
inline const std::string ENEMY_OFFERS =
    "draw 100 100 100 100 100  100 100 100 100 100  100 100 100 100 100\nadvance 3.5";
inline const std::string FIGHT = ENEMY_OFFERS + "\npress RoomChoice/Room1\nadvance 2";
inline const std::string BOSS_OFFER =
    OFFERS + "\nset Global.current_level 10\ncall Main.show_room_choice";
// Bash (cost 2) and Whirlwind (cost 5) learned, with 2 stamina: Double Strike and Critical
// Strike take no place in the grid, and Whirlwind cannot be pressed.
inline const std::string FIGHT_WITH_TWO_SKILLS =
    ENEMY_OFFERS + "\nset Player.bash 1\nset Player.whirlwind 1\npress RoomChoice/Room1\nadvance 2";
inline const std::string BLOW_RUNNING = FIGHT + "\ndraw 100\npress CombatOptions/QuickStrike";
inline const std::string MENU = OFFERS + "\npress MenuButton";
inline const std::string MENU_IN_A_FIGHT = FIGHT + "\npress MenuButton";
inline const std::string VICTORY =
    FIGHT + "\nset Player.strength 200\ncall PlayerStats.init\ndraw 0 100\n"
            "press CombatOptions/QuickStrike\nadvance 0.8";
inline const std::string FINAL_MESSAGE =
    OFFERS + "\nset Global.current_level 50\nset Global.current_region 5\ncall Main.descend\n"
             "advance 0.5";
inline const std::string DEATH =
    OFFERS + "\nset Enemy.current KRAKEN\ncall Main.show_room ENEMY\nadvance 1\n"
             "draw 100 0 100\npress CombatOptions/QuickStrike\nadvance 3.3";
inline const std::string LEVEL_UP =
    OFFERS + "\nset Global.level_up_points 1\ncall Main.show_level_up";
inline const std::string VIEWED_SKILLS = OFFERS + "\npress ViewSkills";
inline const std::string LOOT = OFFERS + "\ncall Main.show_room TREASURE\nadvance 6";
inline const std::string ANVIL = OFFERS + "\ncall Main.show_room ANVIL\nadvance 6";

}  // namespace murk::states
