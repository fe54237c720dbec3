// The keyboard: which button each key presses in each state of the game, the key as the
// very press of that button, the key captions while the keyboard is in use, the menu on
// Escape and fullscreen on F11.
#include <string>
#include <vector>

#include "flow/game_states.h"
#include "harness/game_test.h"

namespace murk {
namespace {
using namespace states;

class Keys : public GameTest {
 protected:
  // Every button of the main screen adds itself to `presses` when it is pressed.
  void record_presses(Element& element) {
    if (Button* button = element.as_button()) {
      button->pressed.connect([this, button] { presses.push_back(button); });
    }
    for (const auto& child : element.children()) record_presses(*child);
  }
  // The button at `path`, which the layout must have.
  Button& button(const std::string& path) { return static_cast<Button&>(game().root().at(path)); }
  std::vector<const Button*> presses;
};

struct KeyCase {
  const char* state;
  const std::string& script;
  const char* key;
  const char* pressed;  // the button's path, or "" for no press at all
};

TEST_F(Keys, EachKeyPressesTheButtonItNamesInThePanelInFront) {
  const KeyCase cases[] = {
      {"offers", OFFERS, "1", "RoomChoice/Room1"},
      {"offers", OFFERS, "3", "RoomChoice/Room3"},
      {"offers", OFFERS, "4", ""},
      {"offers", OFFERS, "Return", ""},
      {"offers", OFFERS, "Escape", "MenuButton"},
      {"offers", OFFERS, "F5", ""},
      {"a boss offer, alone in the middle", BOSS_OFFER, "1", ""},
      {"a boss offer, alone in the middle", BOSS_OFFER, "2", "RoomChoice/Room2"},
      {"a fight", FIGHT, "1", "CombatOptions/QuickStrike"},
      {"a fight", FIGHT, "2", ""},
      {"a fight", FIGHT, "Space", ""},
      {"two skills learned", FIGHT_WITH_TWO_SKILLS, "2", "CombatOptions/Bash"},
      {"two skills learned, one short of stamina", FIGHT_WITH_TWO_SKILLS, "3", ""},
      {"two skills learned", FIGHT_WITH_TWO_SKILLS, "4", ""},
      {"a blow running", BLOW_RUNNING, "1", ""},
      {"the menu", MENU, "Return", "MenuPanel/Continue"},
      {"the menu", MENU, "Space", "MenuPanel/Continue"},
      {"the menu", MENU, "Escape", "MenuPanel/Continue"},
      {"the menu over the offers", MENU, "1", ""},
      {"the menu in a fight", MENU_IN_A_FIGHT, "1", ""},
      {"victory", VICTORY, "Return", "Victory/Continue"},
      {"victory", VICTORY, "1", ""},
      {"the final message", FINAL_MESSAGE, "Return", ""},
      {"the final message", FINAL_MESSAGE, "Space", ""},
      {"the final message", FINAL_MESSAGE, "Escape", "MenuButton"},
      {"death", DEATH, "Return", "Death/Continue"},
      {"death", DEATH, "Escape", "MenuButton"},
      {"the attributes", LEVEL_UP, "Space", "LevelUp/Continue"},
      {"the attributes", LEVEL_UP, "1", ""},
      {"the skills, viewed over the offers", VIEWED_SKILLS, "Return", "Skills/Continue"},
      {"the skills, viewed over the offers", VIEWED_SKILLS, "2", ""},
      {"the loot", LOOT, "1", "LootSelection/Current/Keep"},
      {"the loot", LOOT, "2", "LootSelection/New/Take"},
      {"the loot", LOOT, "Return", ""},
      {"the anvil", ANVIL, "1", "Upgrade/Weapon/Upgrade"},
      {"the anvil", ANVIL, "2", "Upgrade/Armor/Upgrade"},
      {"the anvil", ANVIL, "Return", "Upgrade/Skip"},
  };
  for (const KeyCase& c : cases) {
    run(c.script);
    const std::string label = std::string(c.state) + ", key " + c.key;
    std::vector<const Button*> expected;
    if (*c.pressed != '\0') expected.push_back(&button(c.pressed));
    presses.clear();
    record_presses(game().root());
    EXPECT_EQ(run(std::string("key ") + c.key), "") << label;
    EXPECT_EQ(presses, expected) << label;
    restart();
  }
}

// The same game played with clicks and with keys: the rules see the same presses.
TEST_F(Keys, AKeyPlaysTheGameAsTheClickOnItsButtonDoes) {
  const std::string script =
      "seed 7\ndraw 100 100 100 100 100  100 100 100 100 100  100 100 100 100 100\n"
      "advance 3.5\n{RoomChoice/Room1|1}\nadvance 2\ndraw 0 100 100\n"
      "{CombatOptions/QuickStrike|1}\nadvance 0.1\nget Enemy.hp_current\nadvance 3\n"
      "set Player.strength 200\ncall PlayerStats.init\ndraw 0 100\n"
      "{CombatOptions/QuickStrike|1}\nadvance 1\n{Victory/Continue|Return}\nadvance 4\n"
      "{MenuButton|Escape}\n{MenuPanel/Continue|Escape}\nadvance 0.5\n"
      "sounds\nstate\ntime\nvisible RoomChoice\ntext Alert\n";
  auto played_by = [&script](bool keys) {
    std::string played;
    for (std::size_t at = 0; at < script.size();) {
      const std::size_t open = script.find('{', at);
      if (open == std::string::npos) {
        played += script.substr(at);
        break;
      }
      const std::size_t bar = script.find('|', open);
      const std::size_t close = script.find('}', bar);
      played += script.substr(at, open - at);
      played += keys ? "key " + script.substr(bar + 1, close - bar - 1)
                     : "press " + script.substr(open + 1, bar - open - 1);
      at = close + 1;
    }
    return played;
  };
  const std::string clicked = run(played_by(false));
  restart();
  EXPECT_EQ(run(played_by(true)), clicked);
  EXPECT_NE(clicked.find("\"current_level\":2"), std::string::npos) << clicked;
}

TEST_F(Keys, EscapeOpensAndClosesTheMenu) {
  pass_opening();
  EXPECT_EQ(run("key Escape\nvisible MenuPanel\nvisible MenuButton\n"
                "key Escape\nvisible MenuPanel\nvisible MenuButton"),
            "true\nfalse\nfalse\ntrue\n");
}

struct Caption {
  const char* path;
  const char* caption;
};

TEST_F(Keys, ButtonsShowTheirKeysWhileTheKeyboardIsInUse) {
  const std::vector<Caption> at_the_offers = {{"RoomChoice/Room1", "1"},
                                              {"RoomChoice/Room2", "2"},
                                              {"RoomChoice/Room3", "3"},
                                              {"MenuButton", "Esc"},
                                              {"FogToggle", ""}};
  auto expect_captions = [this](const std::vector<Caption>& captions, bool shown,
                                const char* when) {
    for (const Caption& c : captions) {
      EXPECT_EQ(button(c.path).key_caption, shown ? c.caption : "") << when << ": " << c.path;
    }
  };
  pass_opening();
  run("frame 0.01");
  expect_captions(at_the_offers, false, "before any key");
  run("key F5\nframe 0.01");  // a key that presses nothing still shows the keys
  expect_captions(at_the_offers, true, "after a key");

  // The menu's Continue is named by Escape and by Enter; its caption is the key that closes.
  run("key Escape\nframe 0.01");
  expect_captions({{"MenuPanel/Continue", "Esc"}, {"RoomChoice/Room1", ""}}, true, "menu open");

  // A click puts the keys away, and the next key brings them back.
  run("key Escape\nframe 0.01");
  driver().host().pointer_down({5, 1075});
  driver().host().pointer_up({5, 1075});
  run("frame 0.01");
  expect_captions(at_the_offers, false, "after a click");
  run("key F5\nframe 0.01");
  expect_captions(at_the_offers, true, "after the next key");

  // A skill that cannot be pressed keeps its place and its key, dimmed with it.
  restart();
  run(FIGHT_WITH_TWO_SKILLS + "\nkey F5\nframe 0.01");
  expect_captions({{"CombatOptions/QuickStrike", "1"},
                   {"CombatOptions/Bash", "2"},
                   {"CombatOptions/Whirlwind", "3"},
                   {"CombatOptions/DoubleStrike", ""}},
                  true, "in a fight");
}

TEST_F(Keys, F11SwitchesFullscreenFromAnywhereAndTheMenuEntryFollows) {
  std::vector<bool> switched;
  driver().host().settings().connect_window([&switched](bool on) { switched.push_back(on); });
  pass_opening();
  EXPECT_EQ(run("key F11\npress MenuButton\ntext MenuPanel/Fullscreen"), "Windowed\n");
  EXPECT_EQ(run("press MenuPanel/Fullscreen\ntext MenuPanel/Fullscreen\nvisible MenuPanel\n"
                "key F11\nframe 0.01\ntext MenuPanel/Fullscreen"),
            "Fullscreen\ntrue\nWindowed\n");
  EXPECT_EQ(switched, (std::vector<bool>{true, false, true}));
  // Fullscreen is the window's, not the run's: a new run keeps it.
  run("press MenuPanel/StartOver\npress MenuButton");
  EXPECT_EQ(text("MenuPanel/Fullscreen"), "Windowed\n");
  EXPECT_TRUE(driver().host().settings().fullscreen());
}

}  // namespace
}  // namespace murk
