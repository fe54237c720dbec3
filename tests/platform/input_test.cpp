// Pointer input: only the topmost visible, enabled button takes part, and a press is a
// release over the button that was pushed.
#include <gtest/gtest.h>

#include <vector>

#include "platform/button.h"
#include "platform/pointer_input.h"

namespace murk {
namespace {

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
    input.down(root, down_at);
    input.up(root, up_at);
  }
  Element root{"Root"};
  Button* back;
  Button* front;
  PointerInput input;
  int back_presses = 0;
  int front_presses = 0;
};

TEST_F(InputTest, TopmostButtonTakesThePress) {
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
  front->enabled = true;
  front->parent()->hide();
  click({75, 50}, {75, 50});
  EXPECT_EQ(back_presses, 2);
  EXPECT_EQ(front_presses, 0);
}

TEST_F(InputTest, ReleaseElsewhereIsNoPress) {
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
  input.move(root, {10, 50});
  EXPECT_FALSE(front->hovered());
  EXPECT_TRUE(back->hovered());
  input.up(root, {10, 50});
  EXPECT_FALSE(front->held());
  EXPECT_EQ(front_presses + back_presses, 0);
}

TEST_F(InputTest, ReachableButtonsAreOnTopAtTheirMiddle) {
  using Buttons = std::vector<Button*>;
  EXPECT_EQ(PointerInput::reachable_buttons(root), (Buttons{front}))
      << "the back button's middle, at x 100, lies under the front one";
  front->size = {40, 100};
  EXPECT_EQ(PointerInput::reachable_buttons(root), (Buttons{back, front}));
  front->size = {100, 100};
  front->enabled = false;
  EXPECT_EQ(PointerInput::reachable_buttons(root), (Buttons{back})) << "a disabled one covers nothing";
  front->enabled = true;
  front->parent()->hide();
  EXPECT_EQ(PointerInput::reachable_buttons(root), (Buttons{back}));
  root.hide();
  EXPECT_EQ(PointerInput::reachable_buttons(root), Buttons{});
}

}  // namespace
}  // namespace murk
