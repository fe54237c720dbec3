// When the next thing is due: timed waits, the animations and named animations that a flow
// waits for, frames that end at those moments, which resume every flow when frames of
// 1/60 s would, and what a frame starts, which moves from the next frame on.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/headless/recording_audio.h"
#include "platform/scene/sound_player.h"
#include "platform/time/animator.h"
#include "platform/time/clip_player.h"
#include "platform/time/notice.h"
#include "platform/world.h"

namespace murk {
namespace {

// Checks the moments that the clock, the animator and the element tree each report as next due,
// and what moves in the frame that ends there. Small coroutines turn an animation, a notice or a
// number of seconds into a flow, since an end counts as due only while a flow waits for it. Later
// tests run whole frames through frame(), which advances the clock, then the animator, then the
// tree, and next_due() takes the earliest of their three answers as the length of a frame. A flow
// resumed in any of the three may start something new, so the order of these calls decides what
// moves when.
Task wait_for(Animation animation) { co_await animation; }
Task wait_for(Notice& notice) { co_await notice; }
Task wait_seconds(Clock& clock, double seconds) { co_await clock.seconds(seconds); }

TEST(Due, TheEarliestTimedWait) {
  Clock clock;
  Flows flows;
  // With no wait pending the answer is empty rather than zero, which a caller could mistake for
  // something due now.
  EXPECT_EQ(clock.next_due(), std::nullopt);
  flows.start(wait_seconds(clock, 0.5));
  flows.start(wait_seconds(clock, 0.25));
  // The wait started second is due first, so the answer goes by time left and not by the order of
  // starting.
  EXPECT_DOUBLE_EQ(clock.next_due().value(), 0.25);
  clock.advance(0.1);
  // The value is the time left from now, not a moment on the clock: 0.25 - 0.1 = 0.15.
  EXPECT_DOUBLE_EQ(clock.next_due().value(), 0.15);
  // Brings the clock to 0.25, which ends the shorter wait; the other then has 0.5 - 0.25 = 0.25
  // left.
  clock.advance(0.15);
  EXPECT_DOUBLE_EQ(clock.next_due().value(), 0.25);
  clock.advance(0.25);
  EXPECT_EQ(clock.next_due(), std::nullopt);
}

TEST(Due, AnimationsCountOnlyWhileAFlowWaitsForThem) {
  Animator animator;
  Element element("Element");
  Flows flows;
  // The returned animation is not awaited, so it runs for its effect alone.
  animator.start(Step::to(element, Property::X, 10, 0.3));
  EXPECT_EQ(animator.next_end(), std::nullopt) << "nothing waits for an effect's end";

  // A sequence ends when its last step does; parallel steps when the longest does.
  flows.start(wait_for(animator.start(Step::sequence(
      {Step::to(element, Property::Y, 5, 0.5), Step::to(element, Property::Y, 0, 1.0)}))));
  EXPECT_DOUBLE_EQ(animator.next_end().value(), 1.5);
  // Lands inside the second step, 0.1 s past the first; what counts is still the end of the whole
  // sequence, 1.5 - 0.6 = 0.9.
  animator.advance(0.6);
  EXPECT_DOUBLE_EQ(animator.next_end().value(), 0.9);
  flows.start(wait_for(animator.start(Step::parallel(
      {Step::wait(0.2), Step::to(element, Property::OPACITY, 0, 0.7)}))));
  // The parallel steps take max(0.2, 0.7) = 0.7 s, which comes before the 0.9 s left of the
  // sequence.
  EXPECT_DOUBLE_EQ(animator.next_end().value(), 0.7);
  // Ends the sequence exactly and the parallel steps 0.2 s late; the unawaited move of X was over
  // during the advance before.
  animator.advance(0.9);
  EXPECT_EQ(animator.next_end(), std::nullopt);
  EXPECT_EQ(animator.running(), 0u);
}

TEST(Due, NamedAnimationsThatAFlowAwaitsAnywhereInTheTree) {
  Element root("Root");
  Element& sprite = root.add<Element>("Layer").add<Element>("Sprite");
  Element& card = root.add<Element>("Card");
  // A clip is given its length in seconds, whether it loops, and for each property its keys as
  // pairs of time and value.
  sprite.clips().add("show", Clip{0.8, false, {{Property::OPACITY, {{0, 0}, {0.8, 1}}}}});
  sprite.clips().add("idle", Clip{2.4, true, {{Property::Y, {{0, 0}, {2.4, 0}}}}});
  card.clips().add("fade_out", Clip{0.6, false, {{Property::OPACITY, {{0, 1}, {0.6, 0}}}}});
  Flows flows;

  card.clips().play("fade_out");
  EXPECT_EQ(root.next_clip_end(), std::nullopt) << "nobody waits for the card";
  sprite.clips().play("show");
  // Waiting for a change of clip also makes the end of the running clip count, though no flow
  // names "show" itself.
  flows.start(wait_for(sprite.clips().changed));
  root.tick(0.3);
  EXPECT_DOUBLE_EQ(root.next_clip_end().value(), 0.5);
  // The flow joins when the clip has already run for 0.3 s, so 0.6 - 0.3 = 0.3 s remain, less than
  // the 0.5 s of "show".
  flows.start(wait_for(card.clips().ended("fade_out")));
  EXPECT_DOUBLE_EQ(root.next_clip_end().value(), 0.3);
  // Takes "show" to its end at 0.3 + 0.5 = 0.8 s and "fade_out" past its 0.6 s, so neither is left
  // to count.
  root.tick(0.5);
  sprite.clips().play("idle");
  flows.start(wait_for(sprite.clips().changed));
  EXPECT_EQ(root.next_clip_end(), std::nullopt) << "a looping clip never ends";
}

// A screen that builds its elements, and starts one moving, before it joins the tree.
struct Panel : Element {
  Panel() : Element("Panel") {
    Element& card = add<Element>("Group").add<Element>("Card");
    card.clips().add("show", Clip{1.0, false, {{Property::X, {{0, 0}, {1, 100}}}}});
    // Played while the panel has no parent yet, so the tree has to learn of the moving card when
    // the panel is added.
    card.clips().play("show");
  }
};

TEST(Due, WhatMovesInAScreenBuiltApartMovesOnceTheScreenJoinsTheTree) {
  Element root("Root");
  root.add<Element>("Still").add<Element>("Label");
  Panel& panel = root.add<Panel>();
  // Half of the one-second clip takes X from 0 to 50; were the card not picked up on joining, it
  // would still be at 0.
  root.tick(0.5);
  EXPECT_EQ(panel.at("Group/Card").position.x, 50);
}

// An element that counts the frames it moved in.
struct Ticker : Element {
  explicit Ticker(int& frames_moved) : Element("Ticker"), moved(frames_moved) {
    moves_by_itself();
  }
  // Ignores the time passed, so the count is of frames and not of seconds.
  void move_by_itself(double) override { ++moved; }
  // Refers to the test's own counter, which has to stay alive for as long as the ticker is ticked.
  int& moved;
};

Task add_tickers(Notice& ended, Element& before, Element& after, int& early, int& late) {
  // Resumes inside the tick that ends the card's clip, so both tickers join the tree while its
  // walk is under way.
  co_await ended;
  before.add<Ticker>(early);
  after.add<Ticker>(late);
}

TEST(Due, WhatAFlowAddsInAFrameMovesInItOnlyWhereTheFrameHasStillToPass) {
  Element root("Root");
  Element& before = root.add<Element>("Before");
  Element& card = root.add<Element>("Card");
  Element& after = root.add<Element>("After");
  card.clips().add("show", Clip{0.5, false, {{Property::X, {{0, 0}, {0.5, 10}}}}});
  card.clips().play("show");
  int early = 0;
  int late = 0;
  Flows flows;
  flows.start(add_tickers(card.clips().ended("show"), before, after, early, late));
  // The walk goes Before, Card, After. The clip ends at Card, where the flow adds both tickers:
  // Before is already behind, After still ahead. The tick is called alone here, without the
  // begin_frame calls that frame() makes.
  root.tick(0.5);
  EXPECT_EQ(early, 0) << "the frame had passed the place where it was added";
  EXPECT_EQ(late, 1) << "the frame came to it after the card, as a walk down the tree does";
  root.tick(0.5);
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 2);
}

// A chain of waits of the game's kinds, each logging the moment it resumed.
Task chain(World& world, Element& element, std::vector<double>& resumed) {
  // The waits last 15, 60, 27 and 6 frames of 1/60 s, all whole numbers, so small steps can meet
  // each moment too: 0.25, 1.25, 1.7 and 1.8 s.
  co_await world.clock.seconds(0.25);
  resumed.push_back(world.clock.now());
  co_await world.animator.start(Step::to(element, Property::X, 10, 1.0));
  resumed.push_back(world.clock.now());
  // No suspension lies between playing and awaiting, so the clip cannot end before the flow waits
  // for it.
  element.clips().play("show");
  co_await element.clips().ended("show");
  resumed.push_back(world.clock.now());
  co_await world.clock.seconds(0.1);
  resumed.push_back(world.clock.now());
}

// One frame as the screen host runs it.
void frame(World& world, Element& root, double dt) {
  // Both hear of the new frame before any time passes. The clock may resume a flow that starts an
  // animation or a clip, and that must not be moved by the whole dt of a frame at whose end it
  // began.
  world.animator.begin_frame();
  root.begin_frame();
  world.clock.advance(dt);
  world.animator.advance(dt);
  root.tick(dt);
}

std::optional<double> next_due(const World& world, const Element& root) {
  std::optional<double> due = world.clock.next_due();
  for (std::optional<double> other : {world.animator.next_end(), root.next_clip_end()}) {
    // An empty answer is passed over, and the first one present is taken whatever its size, as
    // there is nothing yet to compare it with.
    if (other && (!due || *other < *due)) due = other;
  }
  return due;
}

TEST(Due, FramesThatEndWhereSomethingIsDueResumeFlowsWhenFramesOfASixtiethWould) {
  std::vector<double> stepped;
  std::vector<double> jumped;
  for (bool jumps : {false, true}) {
    World world;
    Element root("Root");
    Element& element = root.add<Element>("Sprite");
    element.clips().add("show", Clip{0.45, false, {{Property::Y, {{0, 0}, {0.45, 9}}}}});
    std::vector<double>& resumed = jumps ? jumped : stepped;
    world.start(chain(world, element, resumed));
    int frames = 0;
    // The flow waits from its start on, so the first jump already has something due. Should
    // nothing be due while it still runs, value() throws instead of letting the loop spin.
    while (world.flows.running() > 0) {
      frame(world, root, jumps ? next_due(world, root).value() : 1.0 / 60.0);
      ++frames;
    }
    if (jumps) {
      EXPECT_EQ(frames, 4) << "one frame for each wait";
    }
  }
  ASSERT_EQ(stepped.size(), 4u);
  // The tolerance allows for rounding, since over a hundred additions of 1/60 need not give the
  // same double as four larger ones.
  for (std::size_t i = 0; i < stepped.size(); ++i) EXPECT_NEAR(jumped[i], stepped[i], 1e-9) << i;
  EXPECT_NEAR(jumped.back(), 1.8, 1e-9);
}

// Plays "slide" on each of `elements` and starts `sound` once `ended` comes.
Task start_on(Notice& ended, std::vector<Element*> elements, SoundPlayer& sound) {
  co_await ended;
  // The list was passed by value and so lives in the coroutine's frame; the braced list at the
  // call is gone by the time the flow resumes.
  for (Element* element : elements) element->clips().play("slide");
  sound.play();
}

Task start_after(Clock& clock, double seconds, Element& element) {
  // Resumed by the clock, which frame() advances before the tree, so the clip is started before
  // the walk begins at all.
  co_await clock.seconds(seconds);
  element.clips().play("slide");
}

TEST(Due, WhatStartsInAFrameBeforeItsWalkComesThereFirstMovesInTheNext) {
  World world;
  RecordingAudio audio;
  Element root("Root");
  // The order of adding is the order of the walk: this one is passed before the card's clip ends,
  // while Ahead and the sound come after it.
  Element& passed = root.add<Element>("Passed");
  Element& card = root.add<Element>("Card");
  Element& ahead = root.add<Element>("Ahead");
  SoundPlayer& sound = root.add<SoundPlayer>("Sound", audio, "hum.ogg");
  Element& timed = root.add<Element>("Timed");
  Element& between = root.add<Element>("Between");
  for (Element* element : {&passed, &ahead, &timed, &between}) {
    element->clips().add("slide", Clip{1.0, false, {{Property::X, {{0, 0}, {1, 100}}}}});
  }
  card.clips().add("show", Clip{0.5, false, {{Property::Y, {{0, 0}, {0.5, 10}}}}});
  card.clips().play("show");
  world.start(start_on(card.clips().ended("show"), {&passed, &ahead}, sound));
  world.start(start_after(world.clock, 0.5, timed));
  // One frame ends both the card's clip and the timed wait, so slides begin before the walk and in
  // the middle of it.
  frame(world, root, 0.5);
  // Played between two frames, by no flow, and expected to keep step with those started inside the
  // frame.
  between.clips().play("slide");
  for (const Element* element : {&passed, &ahead, &timed, &between}) {
    EXPECT_EQ(element->position.x, 0) << element->name();
  }
  EXPECT_EQ(sound.position(), 0);
  frame(world, root, 0.25);
  for (const Element* element : {&passed, &ahead, &timed, &between}) {
    // All four have now moved for this frame alone: 0.25 of 1 s on the way from 0 to 100 gives 25.
    EXPECT_DOUBLE_EQ(element->position.x, 25) << element->name() << ": a quarter of the slide";
  }
  EXPECT_DOUBLE_EQ(sound.position(), 0.25);
}

}  // namespace
}  // namespace murk
