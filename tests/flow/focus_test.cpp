// The keyboard and controller focus: where it starts as each panel opens, where it goes when
// a panel closes, how the arrows and the d-pad move it, what Enter and a controller's buttons
// press, the ring and the hints that show it, and the figures that follow it as they follow
// the hover.
#include <string>
#include <vector>

#include "flow/game_states.h"
#include "harness/game_test.h"

namespace murk {
namespace {
using namespace states;

class Focus : public GameTest {
 protected:
  std::string focused() { return run("focused"); }
  Button& button(const std::string& path) { return static_cast<Button&>(game().root().at(path)); }
  // Every button of the main screen adds itself to `presses` when it is pressed.
  void record_presses(Element& element, std::vector<const Button*>& presses) {
    if (Button* b = element.as_button()) b->pressed.connect([&presses, b] { presses.push_back(b); });
    for (const auto& child : element.children()) record_presses(*child, presses);
  }
  // The path of every button that shows the focus ring now.
  std::vector<std::string> ringed() {
    std::vector<std::string> paths;
    collect_ringed(game().root(), "", paths);
    return paths;
  }

 private:
  void collect_ringed(Element& element, const std::string& path, std::vector<std::string>& paths) {
    if (Button* b = element.as_button(); b && b->focus_ring) paths.push_back(path);
    for (const auto& child : element.children()) {
      collect_ringed(*child, path.empty() ? child->name() : path + "/" + child->name(), paths);
    }
  }
};

struct Opening {
  const char* panel;
  const std::string& script;
  const char* focused;
};

TEST_F(Focus, APanelThatOpensTakesTheFocusOnItsFirstChoice) {
  const Opening openings[] = {
      {"the start, before the offers", "advance 0.1", "none"},
      {"the offers", OFFERS, "RoomChoice/Room1"},
      {"a boss offer, alone in the middle", BOSS_OFFER, "RoomChoice/Room2"},
      {"a fight", FIGHT, "CombatOptions/QuickStrike"},
      {"a blow running, the options away", BLOW_RUNNING, "none"},
      {"the menu", MENU, "MenuPanel/Continue"},
      {"victory", VICTORY, "Victory/Continue"},
      {"the final message, whose only button quits", FINAL_MESSAGE, "none"},
      {"death", DEATH, "Death/Continue"},
      {"the attributes: the first +", LEVEL_UP, "LevelUp/Strength/Increase"},
      {"the skills, only viewed: nothing to spend", VIEWED_SKILLS, "Skills/Continue"},
      {"the skills after the attributes, with a point to spend",
       LEVEL_UP + "\nset Global.skill_points 1\npress LevelUp/Continue",
       "Skills/QuickStrike/Increase"},
      {"the loot", LOOT, "LootSelection/Current/Keep"},
      {"the anvil", ANVIL, "Upgrade/Weapon/Upgrade"},
  };
  for (const Opening& opening : openings) {
    run(opening.script);
    EXPECT_EQ(focused(), std::string(opening.focused) + "\n") << opening.panel;
    restart();
  }
}

TEST_F(Focus, AClosingPanelHandsTheFocusBackToThePanelBehind) {
  run(FIGHT_WITH_TWO_SKILLS);
  run("key Right");
  EXPECT_EQ(focused(), "CombatOptions/Bash\n");
  run("pad start");
  EXPECT_EQ(focused(), "MenuPanel/Continue\n");
  run("pad b");
  EXPECT_EQ(focused(), "CombatOptions/Bash\n") << "the menu closed over the fight";

  // A panel shown anew starts afresh: the options come back after the blow on Quick Strike.
  run("draw 100 100 100\npad a\nadvance 4");
  EXPECT_EQ(run("visible CombatOptions"), "true\n");
  EXPECT_EQ(focused(), "CombatOptions/QuickStrike\n");
}

struct Move {
  const char* key;
  const char* focused;
};

TEST_F(Focus, TheArrowsAndTheDpadMoveToTheNearestButtonThatWay) {
  // The menu: the way on down the left, the settings on the right.
  run(MENU);
  const Move moves[] = {
      {"Left", "MenuPanel/Continue"},  // nothing that way: the focus stays
      {"Down", "MenuPanel/StartOver"},
      {"dpdown", "MenuPanel/Quit"},
      {"Down", "MenuPanel/Mute"},  // down goes on aside when nothing lies straight below
      {"Right", "MenuPanel/Fullscreen"},
      {"dpright", "MenuPanel/Fullscreen"},  // but a row ends where it ends
      {"Up", "MenuPanel/ReduceMotion"},
      {"Up", "MenuPanel/Effects/Decrease"},  // at full volume the + cannot be pressed
      {"dpup", "MenuPanel/Music/Decrease"},
      {"Right", "MenuPanel/GameSpeed/4x"},
      {"Left", "MenuPanel/GameSpeed/2x"},
      {"dpleft", "MenuPanel/GameSpeed/1x"},
      {"Left", "MenuPanel/Continue"},
  };
  for (const Move& move : moves) {
    const bool on_pad = std::string(move.key).rfind("dp", 0) == 0;
    run(std::string(on_pad ? "pad " : "key ") + move.key);
    EXPECT_EQ(focused(), std::string(move.focused) + "\n") << "after " << move.key;
  }

  // The offers: the last card's right leads nowhere, up leads to the round buttons.
  restart();
  run(OFFERS + "\nkey Right\nkey Right\nkey Right");
  EXPECT_EQ(focused(), "RoomChoice/Room3\n");
  run("key Up");
  EXPECT_EQ(focused(), "ViewSkills\n");
  run("key Down");
  EXPECT_EQ(focused(), "RoomChoice/Room3\n");

  // The final message has no first choice, but an arrow reaches its Quit.
  restart();
  run(FINAL_MESSAGE + "\npad dpdown");
  EXPECT_EQ(focused(), "Victory/Quit\n");
}

TEST_F(Focus, EnterPressesTheFocusedButtonOnlyOnceTheArrowsAreInUse) {
  // Enter keeps its meaning: the attribute screen's Continue, whatever has the focus.
  run(LEVEL_UP);
  run("key Return");
  EXPECT_EQ(run("visible LevelUp"), "false\n");

  // After an arrow, Enter and Space press the focused +.
  restart();
  run(LEVEL_UP + "\nset Global.level_up_points 2\nkey Down\nkey Return\nkey Up\nkey Space");
  EXPECT_EQ(get("Player.dexterity"), "2\n");
  EXPECT_EQ(get("Player.strength"), "2\n");
  EXPECT_EQ(run("visible LevelUp"), "true\n");

  // A press of the pointer puts the focus away: Enter is the way on again.
  driver().host().pointer_down({5, 1075});
  driver().host().pointer_up({5, 1075});
  run("key Return");
  EXPECT_EQ(run("visible LevelUp"), "false\n");

  // The digits keep their meaning with the focus elsewhere.
  restart();
  run(OFFERS + "\nkey Right\nkey 3");
  EXPECT_EQ(run("enabled RoomChoice/Room1"), "false\n") << "the offer of the digit taken";
  EXPECT_EQ(get("Room.type"), get("Room.room_3_type"));
}

struct PadCase {
  const char* state;
  const std::string& script;
  const char* button;
  const char* pressed;  // "" for no press
};

TEST_F(Focus, EachControllerButtonPressesWhatItStandsFor) {
  const PadCase cases[] = {
      {"the offers", OFFERS, "a", "RoomChoice/Room1"},
      {"the offers", OFFERS, "b", ""},
      {"the offers", OFFERS, "start", "MenuButton"},
      {"the offers", OFFERS, "x", ""},
      {"the offers", OFFERS, "leftshoulder", ""},
      {"the menu", MENU, "b", "MenuPanel/Continue"},
      {"the menu", MENU, "start", "MenuPanel/Continue"},
      {"victory", VICTORY, "b", "Victory/Continue"},
      {"the final message", FINAL_MESSAGE, "a", ""},
      {"the final message", FINAL_MESSAGE, "b", ""},
      {"death", DEATH, "b", "Death/Continue"},
      {"the attributes", LEVEL_UP, "a", "LevelUp/Strength/Increase"},
      {"the attributes", LEVEL_UP, "b", "LevelUp/Continue"},
      {"the skills", VIEWED_SKILLS, "rightshoulder", "Skills/PassiveTab"},
      {"the skills", VIEWED_SKILLS, "leftshoulder", "Skills/ActiveTab"},
      {"the loot", LOOT, "b", ""},
      {"the anvil", ANVIL, "b", "Upgrade/Skip"},
      {"a fight", FIGHT, "a", "CombatOptions/QuickStrike"},
      {"a blow running", BLOW_RUNNING, "a", ""},
  };
  for (const PadCase& c : cases) {
    run(c.script);
    std::vector<const Button*> presses;
    record_presses(game().root(), presses);
    std::vector<const Button*> expected;  // before a press that may rebuild the screen
    if (*c.pressed != '\0') expected.push_back(&button(c.pressed));
    run(std::string("pad ") + c.button);
    EXPECT_EQ(presses, expected) << c.state << ", " << c.button;
    restart();
  }
  EXPECT_EQ(failure("pad z"), "error: line 1: no controller button z\n");
}

struct Hint {
  const char* path;
  const char* caption;
};

TEST_F(Focus, TheRingAndTheHintsFollowWhatThePlayerLastPressedWith) {
  auto expect_hints = [this](const std::vector<Hint>& hints, const char* when) {
    for (const Hint& hint : hints) {
      EXPECT_EQ(button(hint.path).key_caption, hint.caption) << when << ": " << hint.path;
    }
  };
  run(OFFERS + "\nkey 5\nframe 0.01");
  EXPECT_EQ(ringed(), std::vector<std::string>{}) << "a key that moves no focus shows no ring";
  expect_hints({{"RoomChoice/Room1", "1"}, {"MenuButton", "Esc"}}, "the keys");

  run("key Right\nframe 0.01");
  EXPECT_EQ(ringed(), std::vector<std::string>{"RoomChoice/Room2"});
  expect_hints({{"RoomChoice/Room2", "2"}, {"MenuButton", "Esc"}}, "the arrows");

  run("pad dpright\nframe 0.01");
  EXPECT_EQ(ringed(), std::vector<std::string>{"RoomChoice/Room3"});
  expect_hints({{"RoomChoice/Room1", ""}, {"RoomChoice/Room3", "A"}, {"MenuButton", "Start"}},
               "a controller");
  driver().host().pad("start", ControllerFamily::PLAYSTATION);
  run("frame 0.01");
  expect_hints({{"MenuPanel/Continue", "Cross"}}, "a PlayStation controller, the menu open");
  driver().host().pad("dpdown", ControllerFamily::NINTENDO);
  run("frame 0.01");
  expect_hints({{"MenuPanel/Continue", "B"}, {"MenuPanel/StartOver", "A"}}, "a Nintendo one");

  // Pulling out the last controller leaves the keys' hints, and the ring where it is.
  driver().host().controllers_gone();
  run("frame 0.01");
  expect_hints({{"MenuPanel/Continue", "Esc"}, {"MenuPanel/StartOver", "Enter"}}, "pulled out");
  EXPECT_EQ(ringed(), std::vector<std::string>{"MenuPanel/StartOver"});

  // The mouse onto a button puts the ring away, but not the hints: only a press does.
  driver().host().pointer_move({660, 396});  // the menu's Continue
  run("frame 0.01");
  EXPECT_EQ(ringed(), std::vector<std::string>{});
  expect_hints({{"MenuPanel/Continue", "Esc"}}, "the mouse moved onto a button");
  run("key Down\nframe 0.01");
  EXPECT_EQ(ringed(), std::vector<std::string>{"MenuPanel/Quit"}) << "an arrow brings it back";

  // A press of the pointer puts the ring and the hints away.
  driver().host().pointer_down({5, 1075});
  driver().host().pointer_up({5, 1075});
  run("frame 0.01");
  EXPECT_EQ(ringed(), std::vector<std::string>{});
  expect_hints({{"MenuPanel/StartOver", ""}, {"MenuPanel/Continue", ""}}, "the pointer");

  // On the skill screen the shoulders are hinted on its tabs.
  restart();
  run(VIEWED_SKILLS + "\npad x\nframe 0.01");
  expect_hints({{"Skills/ActiveTab", "LB"}, {"Skills/PassiveTab", "RB"}, {"Skills/Continue", "A"}},
               "the skills, whose way on has the focus");
}

TEST_F(Focus, TheFiguresThatFollowTheHoverFollowTheFocus) {
  run(FIGHT_WITH_TWO_SKILLS + "\nframe 0.01");
  EXPECT_EQ(run("visible SkillFigures"), "false\n");
  run("pad dpright\nframe 0.01");
  EXPECT_EQ(driver().host().inspected_button(), &button("CombatOptions/Bash"));
  EXPECT_EQ(run("visible SkillFigures\ntext SkillFigures/Name"), "true\nBash\n");
  driver().host().pointer_down({5, 1075});
  driver().host().pointer_up({5, 1075});
  run("frame 0.01");
  EXPECT_EQ(run("visible SkillFigures"), "false\n") << "the pointer over nothing";
}

}  // namespace
}  // namespace murk
