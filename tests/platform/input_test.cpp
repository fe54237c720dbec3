// Pointer input: only the topmost visible, enabled button takes part, and a press is a
// release over the button that was pushed.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/button.h"
#include "platform/scene/pointer_input.h"

namespace murk {
namespace {

// Drives pointer events and the search for reachable buttons over a small tree of two overlapping
// buttons, and counts the presses each one reports. Front sits in a layer added after Back, so it
// is drawn over it, and it takes its place from the layer's position. Tests send down, move, up
// and advance to one PointerInput, which carries the pushed button and the time held from one call
// to the next. The search and its result list are kept across runs too, so each new answer has to
// replace whatever the last one left.
struct InputTest : ::testing::Test {
  InputTest() {
    back = &root.add<Button>("Back", ButtonLooks{}, Vec2{200, 100});
    Element& layer = root.add<Element>("Layer");
    layer.position = {50, 0};
    front = &layer.add<Button>("Front", ButtonLooks{}, Vec2{100, 100});
    back->pressed.connect([this] { ++back_presses; });
    front->pressed.connect([this] { ++front_presses; });
  }
  void click(Vec2 down_at, Vec2 up_at) {
    // No move is sent between the two, so the release has to find for itself which button lies
    // under it.
    input.down(root, down_at);
    input.up(root, up_at);
  }
  // The reachable buttons, written in place into the lists of the search before, as autoplay
  // keeps them.
  std::vector<Button*> reachable() {
    // Refills the same list on each call, so buttons of an earlier run must not linger; callers
    // get a copy that later runs leave alone.
    search.run(root, found);
    return found;
  }
  Element root{"Root"};
  ReachableSearch search;
  std::vector<Button*> found;
  Button* back;
  Button* front;
  PointerInput input;
  int back_presses = 0;
  int front_presses = 0;
};

TEST_F(InputTest, TopmostButtonTakesThePress) {
  // Both buttons hold x 75, as Front spans 50 to 150 and Back 0 to 200, so what is drawn on top
  // decides.
  click({75, 50}, {75, 50});
  EXPECT_EQ(front_presses, 1);
  EXPECT_EQ(back_presses, 0);
  click({10, 50}, {10, 50});
  EXPECT_EQ(back_presses, 1);
}

TEST_F(InputTest, HiddenOrDisabledButtonsLetThePressThrough) {
  front->enabled = false;
  click({75, 50}, {75, 50});
  EXPECT_EQ(back_presses, 1);
  // Enabled again, so that the next click tests hiding alone.
  front->enabled = true;
  // Hides the layer and not the button, as a hidden ancestor takes its buttons out of play as
  // well.
  front->parent()->hide();
  click({75, 50}, {75, 50});
  EXPECT_EQ(back_presses, 2);
  EXPECT_EQ(front_presses, 0);
}

TEST_F(InputTest, AModalLayerKeepsThePointerFromWhatLiesUnderIt) {
  Element& dialog = root.add<Element>("Dialog");
  Element& veil = dialog.add<Element>("Veil");
  veil.size = {1000, 1000};
  // The veil is no button, yet it stops the pointer for what is drawn before it. It has a size of
  // its own, which covers both buttons.
  veil.blocks_pointer = true;
  // Added after the veil and so drawn over it; the other way round, the veil would cover it too.
  Button& ok = dialog.add<Button>("Ok", ButtonLooks{}, Vec2{40, 40});
  int ok_presses = 0;
  ok.pressed.connect([&ok_presses] { ++ok_presses; });
  click({75, 50}, {75, 50});
  click({10, 50}, {10, 50});
  EXPECT_EQ(front_presses + back_presses, 0);
  // Lies within Ok's 40 by 40 and over Back as well, so this press shows which of the two takes
  // it.
  click({20, 20}, {20, 20});
  EXPECT_EQ(ok_presses, 1) << "the dialog's own buttons lie over its veil";
  // The veil itself still has its flag set; being inside a hidden dialog is enough to end its
  // hold.
  dialog.hide();
  click({75, 50}, {75, 50});
  EXPECT_EQ(front_presses, 1);
}

TEST_F(InputTest, ReleaseElsewhereIsNoPress) {
  // Pushed on Front and let go on Back, then the reverse, then let go over nothing: none of the
  // three counts for either button.
  click({75, 50}, {10, 50});
  click({10, 50}, {75, 50});
  click({75, 50}, {500, 500});
  EXPECT_EQ(front_presses + back_presses, 0);
}

TEST_F(InputTest, HoverAndHeldFollowThePointer) {
  input.move(root, {75, 50});
  EXPECT_TRUE(front->hovered());
  EXPECT_FALSE(back->hovered());
  input.down(root, {75, 50});
  EXPECT_TRUE(front->held());
  // Crosses to Back with the pointer still down: hovering moves along, though the push began on
  // Front.
  input.move(root, {10, 50});
  EXPECT_FALSE(front->hovered());
  EXPECT_TRUE(back->hovered());
  // The release ends the hold on Front even though it comes over another button.
  input.up(root, {10, 50});
  EXPECT_FALSE(front->held());
  EXPECT_EQ(front_presses + back_presses, 0);
}

TEST_F(InputTest, AFingerHeldOnAButtonWithDetailsAsksForThemAndPressesNothing) {
  front->has_details = true;
  input.down(root, {75, 50}, PointerKind::TOUCH);
  input.advance(PointerInput::LONG_PRESS - 0.1);
  EXPECT_EQ(input.inspected(), nullptr) << "not yet a long press";
  // The two advances add up to LONG_PRESS itself, so the time held is summed over calls and
  // reaching the limit is enough.
  input.advance(0.1);
  EXPECT_EQ(input.inspected(), front);
  // Lifted over the button it was pushed on, which would be a press had the details not been
  // shown.
  input.up(root, {75, 50});
  EXPECT_EQ(front_presses, 0) << "the finger read the details";
  EXPECT_FALSE(front->hovered()) << "a lifted finger hovers nothing";
  EXPECT_EQ(input.inspected(), nullptr);

  // A quick tap on the same button is an ordinary press.
  input.down(root, {75, 50}, PointerKind::TOUCH);
  // Timed afresh from this touch; were the time of the long press before still counted, the tap
  // would read the details instead of pressing.
  input.advance(0.2);
  input.up(root, {75, 50});
  EXPECT_EQ(front_presses, 1);

  // A button without details takes a long press as any press.
  input.down(root, {10, 50}, PointerKind::TOUCH);
  input.advance(2.0);
  EXPECT_EQ(input.inspected(), nullptr);
  input.up(root, {10, 50});
  EXPECT_EQ(back_presses, 1);
}

// Back spans 0..200 x 0..100 with Front over its middle, 50..150.
TEST_F(InputTest, AFingerBesideTheButtonsMeetsTheNearestWithinReach) {
  input.set_touch_reach(30);
  struct Case {
    Vec2 at;
    PointerKind kind;
    int back;
    int front;
  };
  // The reach is 30. At (75, 120) both buttons are 20 away and the upper one wins. At (10, 125)
  // Back is 25 away, while Front is 40 across and 25 down, about 47. At (229, 50) Back is 29 away,
  // and at (75, 140) both are 40 away.
  const Case cases[] = {
      {{75, 120}, PointerKind::TOUCH, 0, 1},   // below Front, where Back lies under it
      {{10, 125}, PointerKind::TOUCH, 1, 0},   // below Back's own part
      {{229, 50}, PointerKind::TOUCH, 1, 0},   // just within the reach, right of Back
      {{75, 140}, PointerKind::TOUCH, 0, 0},   // beyond the reach
      {{75, 120}, PointerKind::MOUSE, 0, 0},   // a mouse points exactly
  };
  for (const Case& tap : cases) {
    // The rows share one fixture, so the counts start again for each.
    back_presses = front_presses = 0;
    input.down(root, tap.at, tap.kind);
    // The lift is at the same point, outside any button, so the release has to allow for the reach
    // just as the push did.
    input.up(root, tap.at);
    EXPECT_EQ(back_presses, tap.back) << tap.at.x << "," << tap.at.y;
    EXPECT_EQ(front_presses, tap.front) << tap.at.x << "," << tap.at.y;
  }

  // Past a modal layer a finger meets only what is drawn over it.
  Element& dialog = root.add<Element>("Dialog");
  Element& veil = dialog.add<Element>("Veil");
  veil.size = {1000, 1000};
  veil.blocks_pointer = true;
  Button& ok = dialog.add<Button>("Ok", ButtonLooks{}, Vec2{40, 40});
  // Ok now spans 300 to 340 across, so the first two taps below are far beyond its reach while the
  // third, at 345, is within it.
  ok.position = {300, 0};
  int ok_presses = 0;
  ok.pressed.connect([&ok_presses] { ++ok_presses; });
  back_presses = front_presses = 0;
  // The first two points pressed Front and Back before the dialog came. The veil now lies between,
  // and a finger's reach must not get round it.
  for (const Vec2 at : {Vec2{75, 120}, Vec2{229, 50}, Vec2{345, 20}}) {
    input.down(root, at, PointerKind::TOUCH);
    input.up(root, at);
  }
  EXPECT_EQ(back_presses + front_presses, 0);
  EXPECT_EQ(ok_presses, 1) << "5 pixels right of Ok";
}

TEST_F(InputTest, TheMouseShowsDetailsOnHoverAndAlwaysPresses) {
  front->has_details = true;
  input.move(root, {75, 50});
  // Hovering is enough for the mouse and no time has to pass, unlike with a finger.
  EXPECT_EQ(input.inspected(), front);
  input.down(root, {75, 50});
  // Held for as long as the plain long touch of the earlier test; for the mouse the release is a
  // press all the same.
  input.advance(2.0);
  input.up(root, {75, 50});
  EXPECT_EQ(front_presses, 1);
  EXPECT_EQ(input.inspected(), front) << "the mouse rests where it was";
  input.move(root, {500, 500});
  EXPECT_EQ(input.inspected(), nullptr);
}

TEST_F(InputTest, ReachableButtonsAreOnTopAtTheirMiddle) {
  using Buttons = std::vector<Button*>;
  EXPECT_EQ(reachable(), (Buttons{front}))
      << "the back button's middle, at x 100, lies under the front one";
  // Front now spans 50 to 90, which frees Back's middle at 100. The list has Back first, in the
  // order of drawing.
  front->size = {40, 100};
  EXPECT_EQ(reachable(), (Buttons{back, front}));
  front->size = {100, 100};
  front->enabled = false;
  EXPECT_EQ(reachable(), (Buttons{back})) << "a disabled one covers nothing";
  front->enabled = true;
  front->parent()->hide();
  EXPECT_EQ(reachable(), (Buttons{back}));
  // With the root hidden nothing is left, and the list has to come back empty rather than keep
  // Back from the run before.
  root.hide();
  EXPECT_EQ(reachable(), Buttons{});
}

TEST_F(InputTest, AModalLayerDeepInAGroupWithoutButtonsStillCoversWhatLiesUnderIt) {
  using Buttons = std::vector<Button*>;
  Element& overlay = root.add<Element>("Overlay");
  // Neither the overlay nor its frame holds a button, so a search that skipped such groups would
  // miss the veil.
  Element& veil = overlay.add<Element>("Frame").add<Element>("Veil");
  veil.size = {1000, 1000};
  EXPECT_EQ(reachable(), (Buttons{front})) << "not yet a modal layer";
  veil.blocks_pointer = true;
  EXPECT_EQ(reachable(), Buttons{});
  click({75, 50}, {75, 50});
  EXPECT_EQ(front_presses, 0);
  // The flag is changed in place and the tree keeps its shape, so a search that remembers the tree
  // still has to read the flag anew.
  veil.blocks_pointer = false;
  EXPECT_EQ(reachable(), (Buttons{front})) << "a layer no more";
  veil.blocks_pointer = true;
  // The flag is back on, so it is the hidden ancestor two levels up that lets Front through.
  overlay.hide();
  EXPECT_EQ(reachable(), (Buttons{front}));
}

TEST_F(InputTest, AButtonAddedLaterToAnEarlierGroupStaysUnderWhatIsDrawnOverIt) {
  using Buttons = std::vector<Button*>;
  Element scene("Scene");
  Element& under = scene.add<Element>("Under").add<Element>("Row");
  Button& over = scene.add<Button>("Over", ButtonLooks{}, Vec2{100, 100});
  // Made after Over, but its group comes before Over in the scene; the place in the tree decides
  // what covers what, not the time of adding.
  Button& later = under.add<Button>("Later", ButtonLooks{}, Vec2{100, 100});
  search.run(scene, found);
  EXPECT_EQ(found, (Buttons{&over})) << "drawn first, it lies under the other";
  // Later was left out just for being covered, so hiding Over brings it back in the next run.
  over.hide();
  search.run(scene, found);
  EXPECT_EQ(found, (Buttons{&later}));
}

}  // namespace
}  // namespace murk
