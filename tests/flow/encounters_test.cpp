// The nine rooms without an enemy: each one's effect on the character with its edge cases,
// its prop and sound, its banner, and the screen it opens or the descent it starts.
#include <string>

#include "harness/game_test.h"

namespace murk {
namespace {

// The helpers are meant to be called in order, each counting from where the last one stopped:
// enter at 0 s, at_the_effect at 2.1 s, after_the_banner at 5.15 s. A test that advances 0.1 and
// then 2 itself reaches the same moment as at_the_effect, with a look at the room on the way.
class Encounter : public GameTest {
 protected:
  // Stages a room past the opening; its own steps begin 0.1 s later.
  void enter(const std::string& kind, const std::string& setup = "") {
    // The setup runs after the opening and before the room, so the room finds the values in place.
    // The closing sounds command empties the list, and later answers hold only what the room plays
    // from there on.
    pass_opening();
    run(setup + "\ncall Main.show_room " + kind + "\nsounds");
  }
  // The effect comes 2 s into the room; the banner plays from then on for 3 s.
  std::string at_the_effect(const std::string& script) { return run("advance 2.1\n" + script); }
  // The extra 0.05 s steps just past the banner's end, into the screen or the descent that follows
  // it.
  std::string after_the_banner(const std::string& script) { return run("advance 3.05\n" + script); }
};

// A bar that is already full gains one point beyond its maximum, so HP goes from 4 to 5 and shows
// as 5/4. The second visit starts above the maximum and still adds one, to 6.
TEST_F(Encounter, AFountainAtFullStrengthOverchargesBoth) {
  enter("FOUNTAIN");
  EXPECT_EQ(run("advance 0.1\nvisible RoomStage/Fountain\nprop RoomStage/Fountain/FlowingWater playing"),
            "true\ntrue\n");
  EXPECT_EQ(run("advance 2\nget Player.hp_current\nget Player.stamina_current\n"
                          "text PlayerStats/HpBar/Text\nprop PlayerStats/HpBar value\n"
                          "prop PlayerStats/HpBar/HealEffect emitting\n"
                          "prop PlayerStats/StaminaBar/HealEffect emitting\ntext Alert"),
            "5\n3\n5/4\n5\ntrue\ntrue\nYou drink from the Fountain.\\nHP Overcharged!\\n"
            "Stamina Overcharged!\n");
  EXPECT_EQ(run("advance 1\nvisible RoomStage\nprop RoomStage/Fountain/FlowingWater playing"),
            "false\ntrue\n")
      << "the water runs on through the banner";
  // The footsteps are the only sound since the room was entered: the fountain's effect adds none
  // of its own to the list.
  EXPECT_EQ(after_the_banner("prop RoomStage/Fountain/FlowingWater playing\nsounds\ntext Alert"),
            "false\nassets/audio/descending_footsteps.ogg\nend\nDescending to\\nLevel II\n");
  run("advance 3\ncall Main.show_room FOUNTAIN\nadvance 2.1");
  EXPECT_EQ(run("get Player.hp_current\nget Player.stamina_current"), "6\n4\n")
      << "a second fountain overcharges again";
}

// Each bar is judged by itself. HP 1 of 4 is filled to 4 and gets no extra point, while the full
// stamina gains one in the same visit.
TEST_F(Encounter, AFountainRestoresWhatIsMissingAndOverchargesWhatIsFull) {
  enter("FOUNTAIN", "set Player.hp_current 1");
  EXPECT_EQ(at_the_effect("get Player.hp_current\nget Player.stamina_current\ntext Alert"),
            "4\n3\nYou drink from the Fountain.\\nHP Restored!\\nStamina Overcharged!\n");
}

// There is no field for the stamina afterwards, because it is 0 whatever it was before, even from
// an overcharged 6.
struct DrainCase {
  int hp;
  int stamina;
  int hp_after;
};

TEST_F(Encounter, ACorruptedFountainDrainsHalfTheMaximumButLeavesOneHP) {
  // Half of 8 is 4, so 8 becomes 4, 5 becomes exactly 1, and 4 would become 0 but is held at 1.
  const DrainCase cases[] = {{8, 3, 4}, {5, 6, 1}, {4, 0, 1}};  // hp_max 8
  for (const DrainCase& c : cases) {
    enter("FOUNTAIN_CORRUPTED", "set Player.vitality 3\ncall PlayerStats.init\nset Player.hp_current " +
                                    std::to_string(c.hp) + "\nset Player.stamina_current " +
                                    std::to_string(c.stamina));
    EXPECT_EQ(at_the_effect("get Player.hp_current\nget Player.stamina_current\n"
                            "text PlayerStats/HpBar/Text\nprop PlayerStats/HpBar/HealEffect emitting\n"
                            "text Alert"),
              std::to_string(c.hp_after) + "\n0\n" + std::to_string(c.hp_after) +
                  "/8\nfalse\nThe Fountain has\\nbeen Corrupted.\\nYour HP and stamina\\n"
                  "have been drained.\n")
        << "HP " << c.hp;
    // Each case needs a fresh game, since enter begins by passing the opening again.
    restart();
  }
}

TEST_F(Encounter, CorruptedRoomsSoundTheirChord) {
  // The corrupted treasure is left out on purpose: the mimic's test expects an empty sound list up
  // to its attack.
  for (const char* kind : {"FOUNTAIN_CORRUPTED", "SHRINE_CORRUPTED", "RUNE_CORRUPTED"}) {
    pass_opening();
    run("sounds");
    EXPECT_EQ(run(std::string("call Main.show_room ") + kind + "\nadvance 0.1\nsounds"),
              "assets/audio/corruption_chord.ogg\nend\n")
        << kind;
    restart();
  }
}

TEST_F(Encounter, AMimicBitesForTwentyButLeavesOneHP) {
  // HP 25 leaves 5 and 21 leaves exactly 1; 20 would reach 0 and 3 would fall below it, so both
  // are held at 1. The first three lie far above the maximum of 4, which the bite does not mind.
  for (int hp : {25, 21, 20, 3}) {
    enter("TREASURE_CORRUPTED", "set Player.hp_current " + std::to_string(hp));
    // At this moment the attack animation has started but the bite has not landed: HP is untouched
    // and nothing has sounded. Both change within the next 0.6 s.
    EXPECT_EQ(at_the_effect("prop RoomStage/Mimic animation\nget Player.hp_current\nsounds"),
              "attack\n" + std::to_string(hp) + "\nend\n");
    EXPECT_EQ(run("advance 0.6\nget Player.hp_current\ntext PlayerStats/HpBar/Text\nsounds\n"
                  "prop RoomStage/Blood emitting"),
              std::to_string(hp == 25 ? 5 : 1) + "\n" + std::to_string(hp == 25 ? 5 : 1) +
                  "/4\nassets/audio/critical_hit.ogg\nend\ntrue\n")
        << "HP " << hp;
    // The mimic's banner comes after the bite, later than the banners of the other rooms, so this
    // wait is added before after_the_banner.
    EXPECT_EQ(run("advance 1\ntext Alert\nvisible RoomStage/Mimic"),
              "A mimic attacks!\\nAnd then scurries off\\ninto the darkness...\ntrue\n");
    EXPECT_EQ(after_the_banner("prop RoomStage/Mimic animation\nprop RoomStage/Mimic opacity\ntext Alert"),
              "RESET\n0\nDescending to\\nLevel II\n")
        << "the mimic is never faded out: its RESET puts it out of view";
    restart();
  }
}

struct AttributeDrain {
  int strength, dexterity, vitality, endurance;
  const char* name;
  int after;  // the drained attribute
};

TEST_F(Encounter, ACorruptedShrineDrainsTheHighestAttributeFirstInOrder) {
  // On a tie the earlier of strength, dexterity, vitality and endurance is drained: {2, 3, 3, 1}
  // takes dexterity, {1, 2, 4, 4} takes vitality. The last case goes from 0 to -1, so there is no
  // floor at zero.
  const AttributeDrain cases[] = {
      {1, 1, 1, 1, "Strength", 0},  {2, 3, 3, 1, "Dexterity", 2},
      {1, 2, 4, 4, "Vitality", 3},  {0, -1, -1, -1, "Strength", -1},
  };
  for (const AttributeDrain& c : cases) {
    enter("SHRINE_CORRUPTED",
          "set Player.strength " + std::to_string(c.strength) + "\nset Player.dexterity " +
              std::to_string(c.dexterity) + "\nset Player.vitality " + std::to_string(c.vitality) +
              "\nset Player.endurance " + std::to_string(c.endurance));
    // Any name other than the first two falls through to vitality, so a case that drains endurance
    // would need a branch of its own here.
    const std::string field = std::string(c.name) == "Strength"    ? "strength"
                              : std::string(c.name) == "Dexterity" ? "dexterity"
                                                                   : "vitality";
    EXPECT_EQ(at_the_effect("get Player." + field + "\ntext Alert"),
              std::to_string(c.after) + "\nThe Shrine has\\nbeen Corrupted.\\nYour " + c.name +
                  "\\nhas been drained.\n");
    restart();
  }
  // Vitality 3 gives a maximum of 8, and the drained 2 gives 6, so the full HP of 8 now stands
  // above the maximum.
  enter("SHRINE_CORRUPTED", "set Player.vitality 3\ncall PlayerStats.init\nset Player.hp_current 8");
  EXPECT_EQ(at_the_effect("text PlayerStats/HpBar/Text\nget Player.hp_current"), "8/6\n8\n")
      << "the refresh lowers the maximum and leaves the HP as it was";
}

// The setup makes the skills, name is what the banner prints, and check is the player's field to
// read, with after as its expected level.
struct SkillDrain {
  const char* setup;
  const char* name;
  const char* check;
  const char* after;
};

TEST_F(Encounter, ACorruptedRuneDrainsThePassiveSkillsFirstFromTheEndOfTheirChain) {
  // The choice goes by kind and place, not by level: Regenerator 1 is drained although Quick
  // Strike stands at 3. One level is lost, as Focus 2 becomes 1. With no skill left, nothing
  // changes and the banner's name line stays empty.
  const SkillDrain cases[] = {
      {"set Player.regenerator 1\nset Player.quick_strike 3", "Regenerator", "regenerator", "0"},
      {"set Player.focus 2\nset Player.whirlwind 1", "Focus", "focus", "1"},
      {"set Player.bash 1", "Bash", "bash", "0"},
      {"", "Quick Strike", "quick_strike", "0"},
      {"set Player.quick_strike 0", "", "quick_strike", "0"},
  };
  for (const SkillDrain& c : cases) {
    enter("RUNE_CORRUPTED", c.setup);
    EXPECT_EQ(at_the_effect(std::string("get Player.") + c.check + "\ntext Alert"),
              std::string(c.after) + "\nThe Rune has\\nbeen Corrupted.\\n" + c.name +
                  "\\nhas been drained.\n")
        << c.setup;
    restart();
  }
  // One level of Focus is worth ten points of hit chance here. PlayerStats.init puts the 89% on
  // the panel before the room; without that call the panel would have no raised figure to keep.
  enter("RUNE_CORRUPTED", "set Player.focus 1\ncall PlayerStats.init");
  EXPECT_EQ(at_the_effect("get Player.focus\ntext PlayerStats/Hit"), "0\n89%\n")
      << "the panel keeps its figures until the descent redraws it";
  EXPECT_EQ(after_the_banner("advance 3\ntext PlayerStats/Hit"), "79%\n");
}

TEST_F(Encounter, AShrineGivesAPointAndOpensTheAttributes) {
  // The skill point is there for the last step: with it, the attribute screen's Continue leads to
  // the skills instead of straight to the descent.
  enter("SHRINE", "set Global.skill_points 1");
  EXPECT_EQ(run("advance 0.1\nprop RoomStage/Shrine/Shimmering playing"), "true\n");
  // The point is granted with the effect, but the screen to spend it waits until the banner has
  // ended.
  EXPECT_EQ(run("advance 2\nget Global.level_up_points\nsounds\ntext Alert\nvisible LevelUp"),
            "1\nassets/audio/level_up.ogg\nend\nYou touch the Shrine\\nand are filled with power...\n"
            "false\n");
  EXPECT_EQ(after_the_banner("visible LevelUp\ntext LevelUp/Points\nenabled LevelUp/Strength/Increase\n"
                             "prop RoomStage/Shrine/Shimmering playing\nvisible RoomStage"),
            "true\n1\ntrue\nfalse\nfalse\n");
  EXPECT_EQ(run("press LevelUp/Continue\nvisible Skills\ntext Skills/Points"), "true\n1\n")
      << "unspent skill points bring the skill screen after it";
}

TEST_F(Encounter, ARuneGivesASkillPointAndOpensTheSkills) {
  enter("RUNE");
  EXPECT_EQ(at_the_effect("get Global.skill_points\nsounds"), "1\nassets/audio/level_up.ogg\nend\n");
  EXPECT_EQ(after_the_banner("visible Skills\ntext Skills/Points\nprop RoomStage/Rune/Shimmering playing"),
            "true\n1\nfalse\n");
  // The point is still unspent when Continue is pressed, and the descent starts all the same.
  EXPECT_EQ(run("press Skills/Continue\nadvance 0.1\ntext Alert"), "Descending to\\nLevel II\n");
}

TEST_F(Encounter, AChestOffersItsLoot) {
  enter("TREASURE");
  EXPECT_EQ(at_the_effect("text Alert\nvisible LootSelection\nprop RoomStage/Treasure/Shimmering playing"),
            "You come across\\na treasure chest...\nfalse\ntrue\n");
  // The draws are queued only now because the loot is rolled after this moment. A match with the
  // dagger at hand raises the offer by one ore, from Bronze to Iron, so the ore read after taking
  // it is 1.
  run("draw 0 100 100");  // a weapon: tier 0 and kind 0 match the Bronze Dagger
  EXPECT_EQ(after_the_banner("visible LootSelection\ntext LootSelection/New/Name\n"
                             "prop RoomStage/Treasure/Shimmering playing"),
            "true\nIron Dagger\nfalse\n");
  EXPECT_EQ(run("press LootSelection/New/Take\nget Player.current_weapon_ore\nvisible LootSelection\n"
                "text PlayerStats/Weapon\nadvance 0.1\ntext Alert"),
            "1\nfalse\nIron Dagger\nDescending to\\nLevel II\n");
}

TEST_F(Encounter, AnAnvilOffersItsUpgrades) {
  enter("ANVIL");
  EXPECT_EQ(run("advance 0.1\nprop RoomStage/Anvil/Shimmering playing"), "true\n");
  EXPECT_EQ(run("advance 2\ntext Alert"), "You come across\\na magic anvil...\n");
  EXPECT_EQ(after_the_banner("visible Upgrade\ntext Upgrade/Weapon/Text\n"
                             "prop RoomStage/Anvil/Shimmering playing"),
            "true\nBronze Dagger: 0 Attack -> Iron Dagger: 1 Attack\nfalse\n");
  // The weapon's text was read above, but the armor is upgraded here, so both offers are covered.
  // No time passes between the press and the sounds: the descent starts at once.
  EXPECT_EQ(run("press Upgrade/Armor/Upgrade\nsounds\nget Player.current_armor_ore\nvisible Upgrade"),
            "assets/audio/anvil.ogg\nassets/audio/descending_footsteps.ogg\nend\n1\nfalse\n");
}

TEST_F(Encounter, NoEncounterTouchesTheEnemy) {
  for (const char* kind : {"FOUNTAIN", "FOUNTAIN_CORRUPTED", "SHRINE", "SHRINE_CORRUPTED", "TREASURE",
                           "TREASURE_CORRUPTED", "RUNE", "RUNE_CORRUPTED", "ANVIL"}) {
    // The enemy is set by name and read back as its number, 12. Both values differ from what a
    // room that staged an enemy of its own would be likely to leave behind.
    enter(kind, "set Enemy.current KRAKEN\nset Enemy.hp_current 7");
    EXPECT_EQ(after_the_banner("advance 2.1\nget Enemy.current\nget Enemy.hp_current"), "12\n7\n")
        << kind;
    restart();
  }
}

}  // namespace
}  // namespace murk
