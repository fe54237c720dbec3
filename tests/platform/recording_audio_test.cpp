// What the headless audio remembers of the effects started: each take lists exactly those
// started since the one before, however the lists before it ran, and holds while more start.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "platform/headless/recording_audio.h"

namespace murk {
namespace {

// Plays effects into a RecordingAudio, then compares what take_started hands back with the full
// paths expected, in order. A take is read through a span, and listed copies it into a vector, so
// that it compares by value with a literal list and prints when they differ. Because each take
// starts a new list, a test that takes twice sees only the later effects in the second.
std::vector<std::string> listed(std::span<const std::string> taken) {
  return {taken.begin(), taken.end()};
}

TEST(RecordingAudio, EachTakeListsTheEffectsStartedSinceTheOneBefore) {
  struct Take {
    std::vector<std::string> names;  // played as one-shots of the audio folder
    const char* what;
  };
  // The lists run 3, 1, 0, 4 and 2 names long, so a take shrinks, empties and grows again. A name
  // or a piece of text left over from an earlier take would show in the next comparison.
  const Take takes[] = {
      {{"miss.ogg", "descending_footsteps.ogg", "anvil.ogg"}, "three"},
      {{"hit.ogg"}, "fewer than the take before"},
      {{}, "none"},
      {{"corruption_chord.ogg", "level_up.ogg", "boss_defeated.ogg", "no_damage.ogg"}, "more"},
      {{"a.ogg", "b.ogg"}, "shorter names over longer ones"},
  };
  // One audio serves all the takes, since only what it carries from one to the next is in question
  // here.
  RecordingAudio audio;
  for (const Take& take : takes) {
    std::vector<std::string> paths;
    for (const std::string& name : take.names) {
      audio.play_one_shot_in("assets/audio/", name);
      paths.push_back("assets/audio/" + name);
    }
    EXPECT_EQ(listed(audio.take_started()), paths) << take.what;
  }
}

TEST(RecordingAudio, OneShotsAndNotedEffectsShareOneListInTheOrderStarted) {
  RecordingAudio audio;
  audio.play_one_shot("assets/audio/miss.ogg");
  audio.note_effect("assets/audio/level_up_progress.ogg");
  audio.play_one_shot_in("assets/audio/", "level_up.ogg");
  EXPECT_EQ(listed(audio.take_started()),
            (std::vector<std::string>{"assets/audio/miss.ogg", "assets/audio/level_up_progress.ogg",
                                      "assets/audio/level_up.ogg"}));
}

TEST(RecordingAudio, ATakeHoldsWhileTheNextEffectsStart) {
  RecordingAudio audio;
  audio.play_one_shot("assets/audio/miss.ogg");
  // Kept as it was handed over, not copied through listed: the copy is made only after two more
  // effects have started.
  const auto taken = audio.take_started();
  audio.play_one_shot("assets/audio/critical_hit.ogg");
  audio.play_one_shot("assets/audio/deadly_aura.ogg");
  EXPECT_EQ(listed(taken), std::vector<std::string>{"assets/audio/miss.ogg"});
  EXPECT_EQ(
      listed(audio.take_started()),
      (std::vector<std::string>{"assets/audio/critical_hit.ogg", "assets/audio/deadly_aura.ogg"}));
}

}  // namespace
}  // namespace murk
