// Named animations: the value of a track between, on and beyond its keys, and the name of the
// clip played last.
#include <gtest/gtest.h>

#include <memory>

#include "platform/scene/element.h"
#include "platform/time/clip_player.h"

namespace murk {
namespace {

struct KeyCase {
  double time;
  double expected_x;
  const char* where;
};

TEST(ClipPlayer, TrackValuesHoldOutsideTheKeysAndMeetLinearlyBetween) {
  const KeyCase cases[] = {
      {0.0, 10, "before the first key"},  {0.2, 10, "on the first key"},
      {0.4, 20, "half-way to the second"}, {0.6, 50, "on two keys of one time: the later"},
      {0.8, 60, "half-way to the last"},  {1.1, 70, "after the last key"},
  };
  // The two keys at 0.6 make a jump from 30 to 50. At 0.4 the value is 10 + 20 * 0.5 = 20, and at
  // 0.8 it starts from the later key: 50 + 20 * 0.5 = 60.
  const auto sway = std::make_shared<const Clip>(
      Clip{1.2, false, {{Property::X, {{0.2, 10}, {0.6, 30}, {0.6, 50}, {1.0, 70}}}}});
  for (const KeyCase& c : cases) {
    Element sprite("Sprite");
    sprite.clips().add("sway", sway);
    sprite.clips().play("sway");
    // For time 0 there is no tick at all, so playing the clip must by itself put x at 10.
    if (c.time > 0.0) sprite.tick(c.time);
    EXPECT_DOUBLE_EQ(sprite.position.x, c.expected_x) << c.where;
  }
}

TEST(ClipPlayer, TheLastPlayedKeepsItsNameWhileMoreClipsAreAdded) {
  Element sprite("Sprite");
  EXPECT_EQ(sprite.clips().last_played(), "");
  for (const char* name : {"show", "idle"}) sprite.clips().add(name, Clip{});
  sprite.clips().play("idle");
  // The name has to survive the set of clips growing after the play, and adding a clip must not
  // count as playing it.
  for (const char* name : {"attack", "death", "hurt", "RESET"}) sprite.clips().add(name, Clip{});
  EXPECT_EQ(sprite.clips().last_played(), "idle");
}

}  // namespace
}  // namespace murk
