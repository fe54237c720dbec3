// Flows: where a coroutine suspends and resumes, the order of waiters, and that destroying a
// screen's world leaves no flow, wait or coroutine frame behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/time/animator.h"
#include "platform/time/clip_player.h"
#include "platform/time/notice.h"
#include "platform/world.h"

namespace murk {
namespace {

// Counts coroutine frames alive: each flow under test holds one.
struct Frame {
  // One counter for the whole program, as the guards sit inside coroutine frames where a test
  // cannot reach them.
  static inline int alive = 0;
  Frame() { ++alive; }
  // A copy made by default would lower the count when destroyed without ever having raised it.
  Frame(const Frame&) = delete;
  ~Frame() { --alive; }
};

struct FlowsTest : ::testing::Test {
  // Starts each test from zero, so a frame left over by one test does not upset the counts of the
  // next.
  void SetUp() override { Frame::alive = 0; }
  std::vector<std::string> log;
};

Task wait_on(Notice& notice, std::vector<std::string>& log, std::string name) {
  // Lives in the coroutine's own frame, so it goes when the body returns or when the flow is
  // destroyed while suspended.
  Frame frame;
  log.push_back(name + " waits");
  co_await notice;
  log.push_back(name + " resumed");
}

TEST_F(FlowsTest, StartingRunsAtOnceUpToTheFirstWait) {
  Notice notice;
  Flows flows;
  flows.start(wait_on(notice, log, "a"));
  // The line is there before any emit, so start() itself ran the body as far as its co_await.
  EXPECT_EQ(log, (std::vector<std::string>{"a waits"}));
  EXPECT_EQ(flows.running(), 1u);
  // The flow resumes and finishes within this call, so the checks that follow need no further
  // step.
  notice.emit();
  EXPECT_EQ(log.back(), "a resumed");
  EXPECT_EQ(flows.running(), 0u) << "a finished flow is dropped at once";
  EXPECT_EQ(Frame::alive, 0);
}

TEST_F(FlowsTest, WaitersResumeInTheOrderTheyBeganToWait) {
  Notice notice;
  Flows flows;
  for (const char* name : {"first", "second", "third"}) flows.start(wait_on(notice, log, name));
  // Connected after all three flows began to wait, yet it runs before them: handlers come first,
  // then waiters.
  notice.connect([this] { log.push_back("handler"); });
  notice.emit();
  EXPECT_EQ(log, (std::vector<std::string>{"first waits", "second waits", "third waits", "handler",
                                           "first resumed", "second resumed", "third resumed"}));
}

TEST_F(FlowsTest, HandlersRunInTheOrderTheyWereWiredWithThoseWiredByAHandler) {
  Notice notice;
  bool wired_late = false;
  notice.connect([&] {
    log.push_back("first");
    // Exchange gives back the old value, so the first run goes on to wire the extra handler and
    // later runs stop here. Without it the second emit would wire yet another and the last check
    // would fail.
    if (std::exchange(wired_late, true)) return;
    notice.connect([this] { log.push_back("wired by first"); });
  });
  notice.connect([this] { log.push_back("second"); });
  notice.connect([this] { log.push_back("third"); });
  notice.emit();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third", "wired by first"}))
      << "a handler wired during an occurrence runs in it, after those wired before";
  log.clear();
  notice.emit();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third", "wired by first"}));
}

Task wait_seconds(Clock& clock, double seconds, std::vector<std::string>& log, std::string name) {
  Frame frame;
  co_await clock.seconds(seconds);
  log.push_back(name);
}

TEST_F(FlowsTest, TimedWaitsResumeByDueTimeThenByOrder) {
  Clock clock;
  Flows flows;
  // The longest wait is started first, so a clock that resumed in order of starting would fail
  // here.
  flows.start(wait_seconds(clock, 0.5, log, "late"));
  flows.start(wait_seconds(clock, 0.25, log, "early a"));
  flows.start(wait_seconds(clock, 0.25, log, "early b"));
  // Binary fractions cannot hold 1/60 exactly, so the sum may land a hair off 0.25; the waits have
  // to end on the fifteenth frame all the same.
  for (int frame = 0; frame < 15; ++frame) clock.advance(1.0 / 60.0);
  EXPECT_EQ(log, (std::vector<std::string>{"early a", "early b"})) << "0.25 s is exactly 15 frames";
  clock.advance(0.25);
  EXPECT_EQ(log.back(), "late");
}

Task inner(Clock& clock, std::vector<std::string>& log) {
  Frame frame;
  co_await clock.seconds(1.0);
  log.push_back("inner done");
}

Task outer(Clock& clock, std::vector<std::string>& log) {
  Frame frame;
  // Awaiting a task runs it at once up to its own wait, which is why two frames are alive before
  // the clock has moved.
  co_await inner(clock, log);
  log.push_back("outer done");
}

TEST_F(FlowsTest, AwaitingAFlowResumesWhenItReturns) {
  Clock clock;
  Flows flows;
  flows.start(outer(clock, log));
  EXPECT_EQ(Frame::alive, 2);
  // A single advance finishes both: inner returns, and that resumes outer within the same call.
  clock.advance(1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"inner done", "outer done"}));
  EXPECT_EQ(Frame::alive, 0);
}

Task animate_then_log(World& world, Element& element, std::vector<std::string>& log) {
  Frame frame;
  co_await world.animator.start(Step::to(element, Property::X, 10, 1.0));
  log.push_back("animation ended");
  co_await element.clips().ended("show");
  log.push_back("clip ended");
  // The wait that is pending when the world goes; the line after it must not be reached.
  co_await world.clock.seconds(5.0);
  log.push_back("never");
}

TEST_F(FlowsTest, DestroyingTheWorldDropsEveryFlowAndFrame) {
  // Declared outside the block, so the element and its notices outlive the world whose flow waited
  // on them.
  Element element("Sprite");
  element.clips().add("show", Clip{0.5, false, {{Property::OPACITY, {{0, 0}, {0.5, 1}}}}});
  {
    World world;
    world.start(animate_then_log(world, element, log));
    world.start(outer(world.clock, log));
    // One frame for the flow that animates, and two for outer with the inner it awaits.
    EXPECT_EQ(Frame::alive, 3);
    EXPECT_EQ(Task::frames_alive(), 3u) << "the flows' own count of their frames";
    // Moves the animator and leaves the clock alone, so outer and inner stay suspended until the
    // world is destroyed.
    world.animator.advance(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"animation ended"}));
    element.clips().play("show");
    // Ends the clip and takes the flow on to its five-second wait, so it is the clock that holds
    // it when the world goes.
    element.tick(0.5);
    EXPECT_EQ(log.back(), "clip ended");
  }
  EXPECT_EQ(Frame::alive, 0) << "no coroutine frame outlives its world";
  EXPECT_EQ(Task::frames_alive(), 0u);
  element.clips().play("show");
  element.tick(0.5);  // the notice has no waiters left to resume
  EXPECT_EQ(log.back(), "clip ended");
}

TEST_F(FlowsTest, ReplacedClipDoesNotEnd) {
  Element element("Sprite");
  element.clips().add("attack", Clip{1.0, false, {{Property::X, {{0, 0}, {1, 100}}}}});
  element.clips().add("idle", Clip{2.0, true, {{Property::Y, {{0, 0}, {1, 4}, {2, 0}}}}});
  Flows flows;
  // Waits before the clip is played at all; the notice is reached by name, whether or not the clip
  // is running.
  flows.start(wait_on(element.clips().ended("attack"), log, "flow"));
  element.clips().play("attack");
  element.tick(0.5);
  EXPECT_EQ(element.position.x, 50);
  element.clips().play("idle");
  // Long enough for the 0.5 s that "attack" had left and for more than two rounds of the
  // two-second "idle", so a late end of either would show in the log.
  element.tick(5.5);
  EXPECT_EQ(log.back(), "flow waits") << "a replaced clip never reaches its end";
  EXPECT_EQ(element.clips().last_played(), "idle");
  EXPECT_TRUE(element.clips().playing()) << "a looping clip never ends";
}

TEST_F(FlowsTest, ASharedClipPlaysOnEachElementOnItsOwn) {
  // Both elements hold the same immutable clip, so how far each has played must be kept with the
  // element and not in the clip.
  const auto slide =
      std::make_shared<const Clip>(Clip{1.0, false, {{Property::X, {{0, 0}, {1, 100}}}}});
  Element root("Root");
  Element& early = root.add<Element>("Early");
  Element& late = root.add<Element>("Late");
  early.clips().add("slide", slide);
  late.clips().add("slide", slide);
  early.clips().play("slide");
  root.tick(0.5);
  late.clips().play("slide");
  root.tick(0.25);
  // Early has played for 0.5 + 0.25 = 0.75 s and Late for 0.25 s, out of one second from 0 to 100.
  EXPECT_EQ(early.position.x, 75);
  EXPECT_EQ(late.position.x, 25);
}

TEST_F(FlowsTest, AClipAddedAgainUnderItsNameLeavesTheRunningOneToEnd) {
  Element element("Sprite");
  element.clips().add("slide", Clip{1.0, false, {{Property::X, {{0, 0}, {1, 100}}}}});
  element.clips().play("slide");
  element.tick(0.5);
  // Replaces the entry under the name while the old clip is halfway. The running play keeps its
  // old clip, or X would stop at 50 and the clip would still be playing after one second.
  element.clips().add("slide", Clip{2.0, false, {{Property::Y, {{0, 0}, {2, 10}}}}});
  element.tick(0.5);
  EXPECT_EQ(element.position.x, 100);
  EXPECT_FALSE(element.clips().playing());
  element.clips().play("slide");
  element.tick(1.0);
  // One second of two on the way from 0 to 10 gives 5.
  EXPECT_EQ(element.position.y, 5) << "the next play takes the new clip";
}

}  // namespace
}  // namespace murk
