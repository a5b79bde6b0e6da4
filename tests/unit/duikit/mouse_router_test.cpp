// Mouse routing without a window: hit-testing, enter/leave order, press, release and click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/duikit/engine/logic/mouse_router.h"

namespace {

using dui::HitItem;
using dui::MouseRouter;
using dui::Route;
using dui::RouteKind;

// A label (no left button), then two buttons; the second button overlaps the label.
std::vector<HitItem> Items() {
  // Each item is a rectangle and three flags; the third is false only for the label, the item
  // without a left button, and index order is creation order.
  return {
      {{0, 0, 200, 50}, true, true, false},     // 0 label
      {{10, 100, 110, 140}, true, true, true},  // 1 button
      {{150, 20, 250, 60}, true, true, true},   // 2 button over the label's right part
  };
}

std::string Describe(const std::vector<Route>& routes) {
  // Indexed by int(RouteKind), so this order must follow the enum's; an element of -1 prints as,
  // for example, background-1.
  static const char* const names[] = {"leave", "enter",      "move",     "press", "release",
                                      "click", "background", "dblclick", "rdown", "rup"};
  std::string s;
  for (const Route& r : routes) {
    if (!s.empty()) s += " ";
    s += names[int(r.kind)];
    s += std::to_string(r.element);
  }
  return s;
}

TEST(HitTest, TakesTheLastCreatedVisibleEnabledElementUnderThePoint) {
  std::vector<HitItem> items = Items();
  struct Case {
    POINT p;
    int want;
  } cases[] = {
      {{5, 5}, 0},    {{160, 30}, 2},  {{199, 49}, 2},   {{200, 50}, 2},   {{250, 60}, -1},
      {{10, 100}, 1}, {{109, 139}, 1}, {{110, 100}, -1}, {{300, 300}, -1}, {{-1, 0}, -1},
  };
  // Left and top edges count as inside, right and bottom do not: (200, 50) misses the label but
  // lies in button 2, while (250, 60) and (110, 100) miss everything.
  for (const Case& c : cases) EXPECT_EQ(dui::HitTest(items, c.p), c.want) << c.p.x << "," << c.p.y;
  items[2].visible = false;
  // With button 2 hidden the point falls through to the label beneath it; once the label is
  // disabled too, nothing is hit.
  EXPECT_EQ(dui::HitTest(items, POINT{160, 30}), 0);
  items[0].enabled = false;
  EXPECT_EQ(dui::HitTest(items, POINT{160, 30}), -1);
}

TEST(MouseRouter, LeaveComesBeforeEnterAndEveryMoveIsDelivered) {
  std::vector<HitItem> items = Items();
  MouseRouter router;
  struct Step {
    POINT p;
    const char* want;
  } steps[] = {
      {{300, 300}, ""},       {{20, 110}, "enter1 move1"},     {{21, 111}, "move1"},
      {{22, 112}, "move1"},   {{5, 5}, "leave1 enter0 move0"}, {{160, 30}, "leave0 enter2 move2"},
      {{300, 300}, "leave2"},
  };
  // One router serves all steps, so each expectation depends on the hover left by the step before;
  // a switch sends leave to the old element, enter to the new, then the move.
  for (const Step& s : steps) EXPECT_EQ(Describe(router.Move(items, s.p)), s.want) << s.p.x << "," << s.p.y;
}

TEST(MouseRouter, MovesCarryElementRelativePositions) {
  std::vector<HitItem> items = Items();
  MouseRouter router;
  auto routes = router.Move(items, POINT{25, 117});
  ASSERT_EQ(routes.size(), 2u);
  // routes[0] is the enter; the move carries the point minus button 1's corner: 25 - 10 = 15 and
  // 117 - 100 = 17.
  EXPECT_EQ(routes[1].local.x, 15);
  EXPECT_EQ(routes[1].local.y, 17);
}

TEST(MouseRouter, ClickOnlyOnReleaseOverThePressedElement) {
  std::vector<HitItem> items = Items();
  struct Case {
    POINT down, up;
    const char* wantDown;
    const char* wantUp;
  } cases[] = {
      // press and release on the button: one click, at the release
      {{20, 110}, {30, 120}, "enter1 press1", "release1 click1"},
      // press on the button, release elsewhere: leave, no click
      {{20, 110}, {300, 300}, "enter1 press1", "release1 leave1"},
      // press on the button, release on another button: leave, enter, no click
      {{20, 110}, {160, 30}, "enter1 press1", "release1 leave1 enter2"},
      // press outside, release on the button: nothing pressed, so nothing happens at the release
      {{300, 300}, {20, 110}, "background-1", ""},
      // a label does not take the press: it is a press on the background
      {{5, 5}, {5, 5}, "enter0 background-1", ""},
  };
  for (const Case& c : cases) {
    // A fresh router per case keeps hover from leaking between cases. A release away from the
    // pressed element still goes to it, then the hover catches up with leave and enter but no
    // move, and a press on the label, which takes no left button, is reported as a background
    // press.
    MouseRouter router;
    EXPECT_EQ(Describe(router.LeftDown(items, c.down, false)), c.wantDown);
    EXPECT_EQ(Describe(router.LeftUp(items, c.up)), c.wantUp);
    EXPECT_EQ(router.pressed(), -1);
  }
}

TEST(MouseRouter, MovesGoToThePressedElementWhileItHoldsTheCapture) {
  std::vector<HitItem> items = Items();
  MouseRouter router;
  router.LeftDown(items, POINT{20, 110}, false);
  auto routes = router.Move(items, POINT{160, 30});
  EXPECT_EQ(Describe(routes), "move1");
  // Under capture the move stays with button 1 even over button 2, so local coordinates run
  // outside it: 160 - 10 = 150, 30 - 100 = -70, and hot stays 1.
  EXPECT_EQ(routes[0].local.x, 150);
  EXPECT_EQ(routes[0].local.y, -70);
  EXPECT_EQ(router.hot(), 1);
}

TEST(MouseRouter, PressHitTestsAfreshWhenAnElementMovedUnderARestingCursor) {
  std::vector<HitItem> items = Items();
  MouseRouter router;
  router.Move(items, POINT{300, 30});  // over nothing
  items[1].rect = RECT{280, 10, 380, 50};
  // The cursor rested over nothing, then button 1 moved under it; the press hit-tests again and
  // enters before pressing.
  EXPECT_EQ(Describe(router.LeftDown(items, POINT{300, 30}, false)), "enter1 press1");
  EXPECT_EQ(Describe(router.LeftUp(items, POINT{300, 30})), "release1 click1");
}

TEST(MouseRouter, LaterElementOverAnEarlierOneGetsTheMouse) {
  std::vector<HitItem> items = Items();
  items[2].rect = RECT{10, 100, 110, 140};  // button 2 moved exactly over button 1
  MouseRouter router;
  EXPECT_EQ(Describe(router.Move(items, POINT{50, 120})), "enter2 move2");
  EXPECT_EQ(Describe(router.LeftDown(items, POINT{50, 120}, false)), "press2");
  EXPECT_EQ(Describe(router.LeftUp(items, POINT{50, 120})), "release2 click2");
}

TEST(MouseRouter, LeavingTheWindowAndLosingTheCapture) {
  std::vector<HitItem> items = Items();
  MouseRouter router;
  router.Move(items, POINT{20, 110});
  EXPECT_EQ(Describe(router.LeftWindow()), "leave1");
  // Nothing is hot after the first leave, so a second one reports nothing.
  EXPECT_EQ(Describe(router.LeftWindow()), "");
  router.LeftDown(items, POINT{20, 110}, false);
  EXPECT_EQ(Describe(router.LeftWindow()), "");  // the capture holds it
  // Losing the capture ends the press with a release and a leave but no click; the later LeftUp
  // finds nothing pressed and the next Move enters afresh.
  EXPECT_EQ(Describe(router.CaptureLost()), "release1 leave1");
  EXPECT_EQ(Describe(router.LeftUp(items, POINT{20, 110})), "");
  EXPECT_EQ(Describe(router.Move(items, POINT{20, 110})), "enter1 move1");
}

TEST(MouseRouter, DoubleClickAndRightButtons) {
  std::vector<HitItem> items = Items();
  MouseRouter router;
  EXPECT_EQ(Describe(router.LeftDown(items, POINT{20, 110}, true)), "enter1 press1 dblclick1");
  router.LeftUp(items, POINT{20, 110});
  EXPECT_EQ(Describe(router.RightDown(items, POINT{20, 110})), "rdown1");
  // The right release goes to the element under its own point, not to the one that got rdown,
  // after the hover moves to the label.
  EXPECT_EQ(Describe(router.RightUp(items, POINT{5, 5})), "leave1 enter0 rup0");
}

TEST(MouseRouter, SettlingFollowsElementsThatMovedUnderAStillPointer) {
  struct Case {
    const char* what;
    POINT pointer;
    // A capture-less lambda, so each case's change converts to this function pointer.
    void (*change)(std::vector<HitItem>& items);
    const char* want;
  } cases[] = {
      {"nothing moved", {20, 110}, [](std::vector<HitItem>&) {}, ""},
      {"the hovered button went away",
       {20, 110},
       [](std::vector<HitItem>& i) {
         i[1].rect = {10, 200, 110, 240};
       },
       "leave1"},
      {"it was hidden", {20, 110}, [](std::vector<HitItem>& i) { i[1].visible = false; }, "leave1"},
      {"another came over it",
       {20, 110},
       [](std::vector<HitItem>& i) {
         i[2].rect = {0, 90, 100, 130};
       },
       "leave1 enter2"},
      {"one appeared over it",
       {20, 110},
       [](std::vector<HitItem>& i) {
         // The pushed item is index 3, the last created, so it wins over button 1.
         i.push_back({{0, 100, 50, 150}, true, true, true});
       },
       "leave1 enter3"},
      {"one came under a pointer over nothing",
       {300, 300},
       [](std::vector<HitItem>& i) {
         i[1].rect = {250, 250, 350, 350};
       },
       "enter1"},
  };
  for (const Case& c : cases) {
    std::vector<HitItem> items = Items();
    MouseRouter router;
    router.Move(items, c.pointer);
    c.change(items);
    EXPECT_EQ(Describe(router.Settle(items, c.pointer)), c.want) << c.what;
    // Settling again with nothing changed must report nothing, so the first call has to record the
    // new hover.
    EXPECT_EQ(Describe(router.Settle(items, c.pointer)), "") << c.what << ", settled once";
  }
}

TEST(MouseRouter, APressedElementKeepsTheMouseWhileOthersMove) {
  std::vector<HitItem> items = Items();
  MouseRouter router;
  router.LeftDown(items, POINT{20, 110}, false);
  items[1].rect = {10, 200, 110, 240};
  // The pressed button keeps the hover though it moved away; only the release lets the hover
  // follow, with a leave and no click.
  EXPECT_EQ(Describe(router.Settle(items, POINT{20, 110})), "");
  EXPECT_EQ(Describe(router.LeftUp(items, POINT{20, 110})), "release1 leave1");
}

}  // namespace
