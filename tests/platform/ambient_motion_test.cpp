// Ambient motion: what loops on its own (a breathing sprite, a steady stream of motes, a sound
// keeping time) and nothing else, which the window may present at a lower rate; anything a
// flow, an animation or a held press moves is not.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/headless/queued_random.h"
#include "platform/headless/recording_audio.h"
#include "platform/scene/button.h"
#include "platform/scene/particles.h"
#include "platform/scene/sound_player.h"
#include "platform/screen_host.h"
#include "platform/time/clip_player.h"

namespace murk {
namespace {

constexpr double STEP = 1.0 / 60.0;

// With a burst of 0 the emitter is the steady stream, and with 20 it is the single burst. A mote
// lives 0.5 s in both, which sets how long the cases below have to wait.
ParticleLook motes(int burst) {
  return {.picture = "mote.webp", .area = {0, 0, 100, 50}, .rate = 10, .lifetime = 0.5,
          .velocity_min = {-10, -20}, .velocity_max = {10, -10}, .burst = burst};
}

// The coroutine holds the clock by reference while it is suspended, so the clock must outlive the
// task. The table passes the clock of the very world that runs the task.
Task wait_seconds(Clock& clock, double seconds) { co_await clock.seconds(seconds); }

// A stage with one of each kind of motion, all at rest at first.
class StageScreen final : public Screen {
 public:
  // The elements belong to root_. The raw pointers kept here stay good for as long as the screen
  // lives.
  explicit StageScreen(Audio& audio) : root_("Main") {
    sprite = &root_.add<Element>("Sprite");
    // This clip loops, and its first and last keys are both 1.0, so it repeats without a jump.
    sprite->clips().add("breathe", std::make_shared<const Clip>(Clip{
        2.4, true, {{Property::SCALE_Y, {{0.0, 1.0}, {1.2, 1.025}, {2.4, 1.0}}}}}));
    // This one does not loop, so it counts as a motion with an end, at 0.45 s.
    sprite->clips().add("lunge", std::make_shared<const Clip>(Clip{
        0.45, false, {{Property::Y, {{0.0, 0.0}, {0.25, 24.0}, {0.45, 0.0}}}}}));
    air = &root_.add<ParticleEmitter>("Air", motes(0));
    blood = &root_.add<ParticleEmitter>("Blood", motes(20));
    music = &root_.add<SoundPlayer>("Music", audio, "music.ogg");
    music->set_looping(true);
    button = &root_.add<Button>("Button", ButtonLooks{}, Vec2{200, 100});
  }
  Element& root() override { return root_; }
  World& world() override { return world_; }
  // The screen reports here on motion that is neither in its elements nor in its world. The flag
  // lets a case claim such motion while nothing else moves.
  bool steps_at_rest() const override { return !shaking; }

  Element* sprite;
  ParticleEmitter* air;
  ParticleEmitter* blood;
  SoundPlayer* music;
  Button* button;
  bool shaking = false;

 private:
  Element root_;
  World world_;
};

struct AmbientCase {
  const char* what;
  std::function<void(StageScreen&, ScreenHost&)> start;
  // The host's answer straight after the start, before any frame has run.
  bool ambient_at_once;
  double seconds_until_ambient;  // of frames after the start; below 0: never within 3 s
};

TEST(AmbientMotion, OnlyWhatLoopsOnItsOwnIsAmbient) {
  const AmbientCase cases[] = {
      {"nothing moves", [](StageScreen&, ScreenHost&) {}, true, 0.0},
      {"a sprite breathing", [](StageScreen& s, ScreenHost&) { s.sprite->clips().play("breathe"); },
       true, 0.0},
      {"a lunge, until it ends", [](StageScreen& s, ScreenHost&) { s.sprite->clips().play("lunge"); },
       false, 0.45},
      {"a steady stream of motes", [](StageScreen& s, ScreenHost&) { s.air->set_emitting(true); },
       false, STEP},
      {"a burst, until it has faded",
       [](StageScreen& s, ScreenHost&) { s.blood->set_emitting(true); }, false, 0.55},
      {"a sound keeping time", [](StageScreen& s, ScreenHost&) { s.music->play(); }, true, 0.0},
      {"a flow's timed wait, until it falls due",
       [](StageScreen& s, ScreenHost&) { s.world().start(wait_seconds(s.world().clock, 1.0)); },
       false, 1.0},
      {"a property animation, until it ends",
       [](StageScreen& s, ScreenHost&) {
         // This goes through the world's animator and not through a clip of the sprite, so the
         // host has to look at both.
         s.world().animator.start(Step::to(*s.sprite, Property::X, 40, 0.5));
       },
       false, 0.5},
      {"the screen's own steps", [](StageScreen& s, ScreenHost&) { s.shaking = true; }, false, -1},
      {"a button held down", [](StageScreen&, ScreenHost& host) { host.pointer_down({100, 50}); },
       false, -1},
  };
  for (const AmbientCase& c : cases) {
    // Each case gets its own host and screen, so that no motion is left over from the case before.
    RecordingAudio audio;
    QueuedRandom random;
    // The host owns the screen. The factory leaves a plain pointer here, which is good only while
    // the host lives, and the start below needs it as soon as the host is built.
    StageScreen* screen = nullptr;
    ScreenHost host(audio, random, [&](Services& services) {
      auto made = std::make_unique<StageScreen>(services.audio);
      screen = made.get();
      return made;
    });
    c.start(*screen, host);
    EXPECT_EQ(host.moves_only_ambiently(), c.ambient_at_once) << c.what;
    double seconds = 0.0;
    // The loop stops at the first ambient frame, so the time is the motion's length rounded up to
    // whole frames. The bound of 3 s ends the cases that never settle.
    while (!host.moves_only_ambiently() && seconds < 3.0) {
      host.frame(STEP);
      seconds += STEP;
    }
    if (c.seconds_until_ambient < 0.0) {
      EXPECT_FALSE(host.moves_only_ambiently()) << c.what;
    } else {
      // One frame of tolerance is needed because the summed steps are not exact: 0.45 s is 27
      // frames, but rounding can make it 28.
      EXPECT_NEAR(seconds, c.seconds_until_ambient, STEP + 1e-9) << c.what;
    }
  }
}

// A stream switched off moves its last motes on until they fade: they are not ambient.
TEST(AmbientMotion, AStreamSwitchedOffIsNotAmbientWhileItsMotesFade) {
  RecordingAudio audio;
  QueuedRandom random;
  StageScreen* screen = nullptr;
  ScreenHost host(audio, random, [&](Services& services) {
    auto made = std::make_unique<StageScreen>(services.audio);
    screen = made.get();
    return made;
  });
  screen->air->set_emitting(true);
  // One second is twice a mote's lifetime, so by now old motes fade while new ones appear.
  for (int frame = 0; frame < 60; ++frame) host.frame(STEP);
  ASSERT_TRUE(host.moves_only_ambiently());
  screen->air->set_emitting(false);
  host.frame(STEP);
  EXPECT_FALSE(host.moves_only_ambiently());
  // These 30 frames are 0.5 s, and with the one above they outlast a mote born just before the
  // switch.
  for (int frame = 0; frame < 30; ++frame) host.frame(STEP);
  EXPECT_TRUE(host.moves_only_ambiently()) << "the last motes have faded after their lifetime";
}

}  // namespace
}  // namespace murk
