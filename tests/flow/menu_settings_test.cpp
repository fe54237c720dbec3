// The menu's settings: the game speed that scales every flow's time, the volumes and mute
// that reach the audio service, and their lasting through a new run.
#include <string>

#include "harness/game_test.h"

namespace murk {
namespace {

class MenuSettings : public GameTest {
 protected:
  // Opens the menu, presses `entry` in it and closes it again.
  void choose(const std::string& entry) {
    run("press MenuButton\npress MenuPanel/" + entry + "\npress MenuPanel/Continue");
  }
  double volume(SoundChannel channel) { return driver().audio().volume(channel); }
};

struct SpeedCase {
  const char* entry;
  double banner_shown;  // real seconds from start-up: the 0.25 s pause, sped up
  double offers_shown;  // and the 3 s banner after it
};

TEST_F(MenuSettings, TheGameSpeedScalesTheBannerAndEveryWaitOfTheStartUp) {
  const SpeedCase cases[] = {
      {"GameSpeed/1x", 0.25, 3.25},
      {"GameSpeed/2x", 0.125, 1.625},  // the banner's 3 s take 1.5 s
      {"GameSpeed/4x", 0.0625, 0.8125},
  };
  for (const SpeedCase& c : cases) {
    choose(c.entry);
    const double before_banner = c.banner_shown - 0.01;
    const double before_offers = c.offers_shown - 0.01;
    EXPECT_EQ(run("advance " + std::to_string(before_banner) + "\nvisible Alert\nadvance 0.01\n" +
                  "visible Alert\nadvance " + std::to_string(before_offers - c.banner_shown) +
                  "\nvisible RoomChoice\nvisible Alert\nadvance 0.01\nvisible RoomChoice\n" +
                  "visible Alert"),
              "false\ntrue\nfalse\ntrue\ntrue\nfalse\n")
        << c.entry;
    restart();
  }
}

TEST_F(MenuSettings, TheSpeedOutlivesAStartOverAndTheMenuShowsIt) {
  choose("GameSpeed/2x");
  EXPECT_EQ(run("advance 1.7\nvisible RoomChoice\npress MenuButton\npress MenuPanel/StartOver\n"
                "visible RoomChoice\nadvance 1.6\nvisible RoomChoice\nadvance 0.05\n"
                "visible RoomChoice\nget Player.deaths"),
            "true\nfalse\nfalse\ntrue\n1\n");
  EXPECT_EQ(driver().host().settings().game_speed(), 2.0);
  auto open_look = [this](const std::string& tab) {
    return game().root().at("MenuPanel/GameSpeed/" + tab).as_button()->looks->normal;
  };
  EXPECT_EQ(open_look("2x"), "assets/ui/tab-open.webp");
  EXPECT_EQ(open_look("1x"), "assets/ui/tab.webp");
  // At 1x again, the driver's seconds are the game's seconds.
  choose("GameSpeed/1x");
  EXPECT_EQ(run("call Main.descend\nadvance 2.99\nvisible Alert\nadvance 0.02\nvisible Alert"),
            "true\nfalse\n");
}

TEST_F(MenuSettings, AVolumeOfZeroReachesTheAudioService) {
  pass_opening();
  EXPECT_EQ(volume(SoundChannel::MUSIC), 1.0);
  EXPECT_EQ(run("press MenuButton\ntext MenuPanel/Music/CurrentValue\n"
                "enabled MenuPanel/Music/Increase\npress MenuPanel/Music/Decrease\nframe 0.01\n"
                "text MenuPanel/Music/CurrentValue"),
            "100%\nfalse\n90%\n");
  EXPECT_DOUBLE_EQ(volume(SoundChannel::MUSIC), 0.9);
  for (int step = 0; step < 9; ++step) run("press MenuPanel/Music/Decrease");
  EXPECT_EQ(run("frame 0.01\ntext MenuPanel/Music/CurrentValue\nenabled MenuPanel/Music/Decrease"),
            "0%\nfalse\n");
  EXPECT_EQ(volume(SoundChannel::MUSIC), 0.0);
  EXPECT_EQ(volume(SoundChannel::EFFECTS), 1.0) << "the effects keep their own volume";

  // The effects' click plays at their new volume, so the player hears it.
  EXPECT_EQ(run("sounds\npress MenuPanel/Effects/Decrease\nsounds"),
            "end\nassets/audio/button_click.ogg\nend\n");
  EXPECT_DOUBLE_EQ(volume(SoundChannel::EFFECTS), 0.9);
}

TEST_F(MenuSettings, MuteSilencesBothChannelsAndUnmuteGivesBackTheirVolumes) {
  pass_opening();
  run("press MenuButton\npress MenuPanel/Music/Decrease\npress MenuPanel/Music/Decrease");
  EXPECT_EQ(run("text MenuPanel/Mute\npress MenuPanel/Mute\nframe 0.01\ntext MenuPanel/Mute\n"
                "text MenuPanel/Music/CurrentValue"),
            "Mute\nUnmute\n80%\n");
  EXPECT_EQ(volume(SoundChannel::MUSIC), 0.0);
  EXPECT_EQ(volume(SoundChannel::EFFECTS), 0.0);
  // A volume changed while muted is kept for later, and stays silent meanwhile.
  run("press MenuPanel/Effects/Decrease");
  EXPECT_EQ(volume(SoundChannel::EFFECTS), 0.0);
  run("press MenuPanel/Mute");
  EXPECT_DOUBLE_EQ(volume(SoundChannel::MUSIC), 0.8);
  EXPECT_DOUBLE_EQ(volume(SoundChannel::EFFECTS), 0.9);
  // Mute belongs to the application: a new run keeps it.
  run("press MenuPanel/Mute\npress MenuPanel/StartOver\nframe 0.01");
  EXPECT_EQ(text("MenuPanel/Mute"), "Unmute\n");
  EXPECT_EQ(volume(SoundChannel::MUSIC), 0.0);
}

}  // namespace
}  // namespace murk
