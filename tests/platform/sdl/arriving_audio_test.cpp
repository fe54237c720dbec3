// The sound of a game whose files arrive while it runs: nothing is played, or reported, for a
// file still on its way, and a voice asked to play one starts from where it was asked once the
// file is there.
#include "platform/sdl/arriving_audio.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/headless/recording_audio.h"

namespace murk {
namespace {

// Wraps a RecordingAudio in an ArrivingAudio that asks a predicate whether a path is still on its
// way. The tests stand in for the download by erasing a path from the set behind that predicate.
// Erasing alone starts nothing for a waiting voice: look_again is the call at which it finds its
// file and begins. The recording underneath tells which one-shots were really passed on.
constexpr const char* MUSIC = "assets/audio/cellar.ogg";
constexpr const char* CLICK = "assets/audio/button_click.ogg";

struct ArrivingAudioTest : ::testing::Test {
  // Reading the list also uses it up, so a second call shows only what started in between.
  std::vector<std::string> started() {
    const auto taken = recording.take_started();
    return {taken.begin(), taken.end()};
  }
  // The order of these members matters: audio is built from a reference to recording and a
  // predicate that reads arriving, so both must exist before it and outlive it.
  RecordingAudio recording;
  std::set<std::string> arriving{MUSIC, CLICK};
  ArrivingAudio audio{recording,
                      [this](const std::string& path) { return arriving.count(path) > 0; }};
};

TEST_F(ArrivingAudioTest, AOneShotStillOnItsWayIsNotPlayed) {
  audio.play_one_shot_in("assets/audio/", "button_click.ogg");
  EXPECT_TRUE(started().empty());
  arriving.erase(CLICK);
  audio.look_again();
  EXPECT_TRUE(started().empty()) << "its moment has gone";
  audio.play_one_shot_in("assets/audio/", "button_click.ogg");
  EXPECT_EQ(started(), std::vector<std::string>{CLICK});
}

TEST_F(ArrivingAudioTest, AVoiceStartsItsSoundFromWhereItWasAskedOnceItArrives) {
  const auto music = audio.open_voice(SoundChannel::MUSIC);
  music->load(MUSIC);
  music->play(12.5);
  // Time passing does not move a voice that waits: it stays at 12.5, the place it was asked to
  // play from.
  music->advance(1.0);
  EXPECT_FALSE(music->playing());
  EXPECT_EQ(music->position(), 12.5);
  audio.look_again();
  EXPECT_FALSE(music->playing()) << "nothing has arrived yet";

  arriving.erase(MUSIC);
  audio.look_again();
  EXPECT_TRUE(music->playing());
  EXPECT_EQ(music->position(), 12.5);
  music->advance(1.0);
  EXPECT_EQ(music->position(), 13.5);
}

TEST_F(ArrivingAudioTest, AVoiceStoppedWhileItWaitedStaysSilentWhenItsSoundArrives) {
  const auto music = audio.open_voice(SoundChannel::MUSIC);
  music->load(MUSIC);
  music->play(3.0);
  // Stopping drops the pending start, and the seek after it moves the place without asking for
  // sound again. Only a new play makes the voice sound.
  music->stop();
  music->seek(7.0);
  arriving.erase(MUSIC);
  audio.look_again();
  EXPECT_FALSE(music->playing());
  music->play(music->position());
  EXPECT_TRUE(music->playing());
}

TEST_F(ArrivingAudioTest, ASoundThatIsHerePlaysAtOnce) {
  // With nothing on its way, both the voice and the one-shot go straight through, with no
  // look_again needed.
  arriving.clear();
  const auto voice = audio.open_voice();
  voice->load(MUSIC);
  voice->play(2.0);
  EXPECT_TRUE(voice->playing());
  EXPECT_EQ(voice->position(), 2.0);
  audio.play_one_shot(CLICK);
  EXPECT_EQ(started(), std::vector<std::string>{CLICK});
}

}  // namespace
}  // namespace murk
