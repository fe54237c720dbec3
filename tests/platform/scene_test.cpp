// The scene: paths through layout containers, visibility through ancestors, transforms with
// pivots and cameras, bars, grids and tabs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/grid.h"
#include "platform/scene/label.h"
#include "platform/scene/progress_bar.h"
#include "platform/scene/tab_panel.h"
#include "platform/scene/viewport.h"

namespace murk {
namespace {

// Builds small element trees in memory and checks what they answer about lookup, visibility,
// placement and drawing order, with no canvas involved. Parents own the children that add creates
// and returns by reference, so each tree lives as long as its root on the test's stack. State is
// changed through the elements themselves, by pressing a button or setting a position, and read
// back at once. The grid is the exception: its cells are placed when arrange is called.
TEST(Scene, PathsLookThroughLayoutContainersOnly) {
  Element root("Main");
  Element& screen = root.add<Element>("Skills");
  Button& first = screen.add<Button>("ActiveTab", ButtonLooks{}, Vec2{10, 10});
  Button& second = screen.add<Button>("PassiveTab", ButtonLooks{}, Vec2{10, 10});
  TabPanel& tabs = screen.add<TabPanel>("Tabs", first, second);
  Element& row = tabs.page(1).add<Element>("Focus");
  row.add<Element>("Name");
  Element& group = screen.add<Element>("Group");
  group.add<Element>("Hidden");

  // The row sits in Skills, then Tabs, then the second page, yet the path names neither the panel
  // nor the page.
  EXPECT_EQ(root.find("Skills/Focus/Name"), row.children().front().get());
  EXPECT_EQ(root.find("Skills/Focus"), &row);
  EXPECT_EQ(root.find("Skills/Hidden"), nullptr) << "an ordinary element is no layout container";
  EXPECT_EQ(root.find("Skills/Nothing"), nullptr);
  // Name has no children, so a path that goes on past it gives null rather than the last element
  // matched.
  EXPECT_EQ(root.find("Skills/Focus/Name/Deeper"), nullptr);
}

TEST(Scene, TabsShowOnePageAndTellOfAChange) {
  Element screen("Skills");
  Button& first = screen.add<Button>("ActiveTab", ButtonLooks{}, Vec2{10, 10});
  Button& second = screen.add<Button>("PassiveTab", ButtonLooks{}, Vec2{10, 10});
  TabPanel& tabs = screen.add<TabPanel>("Tabs", first, second);
  Element& bash = tabs.page(0).add<Element>("Bash");
  Element& focus = tabs.page(1).add<Element>("Focus");
  int changes = 0;
  tabs.tab_changed.connect([&changes] { ++changes; });

  EXPECT_TRUE(bash.visible());
  EXPECT_FALSE(focus.visible()) << "rows of the tab not shown are not visible";
  // The row's own flag stays true while its page is not the current one: visible() also depends on
  // the ancestors, shown does not.
  EXPECT_TRUE(focus.shown);
  second.press();
  EXPECT_FALSE(bash.visible());
  EXPECT_TRUE(focus.visible());
  // The second press finds its tab already current, so tab_changed is not sent again and the count
  // stays at 1.
  second.press();
  EXPECT_EQ(changes, 1) << "pressing the current tab changes nothing";
  EXPECT_EQ(tabs.current(), 1);
}

TEST(Scene, ScaleTurnsAboutThePivotAndCamerasShiftTheirViewport) {
  Viewport stage("RoomStage", {1200, 675});
  stage.position = {360, 100};
  Element& sprite = stage.add<Element>("EnemySprite");
  sprite.position = {300, 75};
  sprite.size = {600, 600};
  sprite.pivot = {300, 600};
  sprite.scale = {2, 2};
  const Transform placed = sprite.global_transform();
  // A point p lands at stage position + sprite position + pivot + scale * (p - pivot). At the
  // pivot the last term is 0, which leaves 360 + 300 + 300 = 960 across and 100 + 75 + 600 = 775
  // down.
  EXPECT_EQ(placed.apply(Vec2{300, 600}).x, 360 + 300 + 300.0) << "the pivot stays put";
  EXPECT_EQ(placed.apply(Vec2{300, 600}).y, 100 + 75 + 600.0);
  // The left edge is 300 before the pivot, doubled to 600 by the scale: 960 - 600 = 360.
  EXPECT_EQ(placed.apply(Vec2{0, 0}).x, 360 + 300 + 300 - 600.0);

  // The camera's offset is subtracted from what its viewport holds: 960 - 5 = 955 across and 775 +
  // 3 = 778 down.
  stage.camera().offset = {5, -3};
  const Vec2 corner = sprite.global_transform().apply(Vec2{300, 600});
  EXPECT_EQ(corner.x, 960 - 5.0);
  EXPECT_EQ(corner.y, 775 + 3.0);
}

TEST(Scene, BarsShowFullWhenTheValueExceedsTheMaximum) {
  ProgressBar bar("HpBar", "", "", 60, 40, 12);
  // With a maximum of 4, a value of 2 fills half. A value of 6 would give 1.5 and is held at 1,
  // and -1 is held at 0.
  const std::pair<double, double> cases[] = {{0, 0}, {2, 0.5}, {4, 1}, {6, 1}, {-1, 0}};
  bar.max = 4;
  for (const auto& [value, filled] : cases) {
    bar.value = value;
    EXPECT_EQ(bar.filled_fraction(), filled) << value;
  }
}

// The figures are written only when they change: each step must still read as written.
TEST(Scene, BarFiguresFollowEveryChange) {
  ProgressBar bar("HpBar", "", "", 60, 40, 12);
  // The label is a child of the bar, which owns it, so the plain pointer stays good as long as the
  // bar does.
  bar.figures = &bar.add<Label>("Text", "", TextStyle{}, Vec2{60, 40});
  // The repeated 3/8 is the step that changes nothing, and 4/9 changes only the maximum. The
  // figures -2/10 are written as given, where the filled fraction would stop at 0.
  const std::pair<std::pair<int, int>, const char*> steps[] = {
      {{3, 8}, "3/8"}, {{3, 8}, "3/8"}, {{4, 8}, "4/8"}, {{4, 9}, "4/9"}, {{0, 0}, "0/0"},
      {{-2, 10}, "-2/10"}};
  for (const auto& [figures, text] : steps) {
    bar.show_figures(figures.first, figures.second);
    EXPECT_EQ(bar.figures->text, text);
  }
}

TEST(Scene, GridPlacesShownChildrenInRows) {
  Grid grid("Grid", 2, {100, 50});
  Element* cells[4];
  for (int i = 0; i < 4; ++i) cells[i] = &grid.add<Element>("Cell" + std::to_string(i));
  cells[1]->hide();
  // Two columns, with steps of 100 across and 50 down. Cells 0, 2 and 3 are shown and take places
  // 0, 1 and 2, so cell 3 begins the second row.
  grid.arrange();
  EXPECT_EQ(cells[0]->position, (Vec2{0, 0}));
  EXPECT_EQ(cells[2]->position, (Vec2{100, 0})) << "a hidden cell leaves no gap";
  EXPECT_EQ(cells[3]->position, (Vec2{0, 50}));
}

TEST(Scene, ChildrenComeInZOrderThenInTheOrderTheyWereAdded) {
  struct Case {
    std::vector<int> z;  // of the children, in the order they were added
    std::string drawn;   // their names (their places in that order), in drawing order
  };
  // In the last case children 1 and 4 have z -1, child 3 has 0, and children 0 and 2 have 3, which
  // gives "14302". Equal z keeps the order of adding.
  const Case cases[] = {
      {{}, ""},
      {{0, 0, 0}, "012"},
      {{0, 1, 2}, "012"},
      {{2, 1, 0}, "210"},
      {{1, 0, 1, 0}, "1302"},
      {{3, -1, 3, 0, -1}, "14302"},
  };
  for (const Case& c : cases) {
    Element parent("Parent");
    for (std::size_t i = 0; i < c.z.size(); ++i) parent.add<Element>(std::to_string(i)).set_z(c.z[i]);
    std::string drawn;
    std::as_const(parent).each_child_in_drawing_order(
        [&drawn](const Element& child) { drawn += child.name(); });
    EXPECT_EQ(drawn, c.drawn) << ::testing::PrintToString(c.z);
  }
}

TEST(Scene, AChildsNewZChangesTheDrawingOrderAtOnce) {
  Element parent("Parent");
  for (const char* name : {"0", "1", "2"}) parent.add<Element>(name);
  const auto drawn = [&parent] {
    std::string names;
    std::as_const(parent).each_child_in_drawing_order(
        [&names](const Element& child) { names += child.name(); });
    return names;
  };
  // Child 0 moves behind 1 and 2 in the order and so is drawn last. Set back to 0, it must return
  // to the front, so the order of adding has to survive the change.
  parent.at("0").set_z(1);
  EXPECT_EQ(drawn(), "120");
  parent.at("0").set_z(0);
  EXPECT_EQ(drawn(), "012") << "back in the order they were added";
}

}  // namespace
}  // namespace murk
