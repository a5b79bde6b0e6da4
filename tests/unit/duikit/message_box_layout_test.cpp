// The message box's size and where its parts go.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/duikit/engine/logic/message_box_layout.h"

namespace {

using namespace dui;

// Shared metrics with no requested width and a 1440 px cap; the 320 px width the first test
// expects comes from the layout, not from these fields.
MessageBoxMetrics Metrics() {
  MessageBoxMetrics m{};
  m.requestedWidth = 0;
  m.minHeight = 150;
  m.captionHeight = 26;
  m.inset = 1;
  // Left and right margins of 20 plus an inset of 1 on each side give the 42 px the tests add to a
  // text width: 30 characters measure 450, so the window is 492.
  m.margin = RECT{20, 16, 20, 46};
  m.button = SIZE{70, 26};
  m.buttonGap = 10;
  m.maxWidth = 1440;
  return m;
}

// A fake measurer: 15 px per character on one line, wrapping at `width`.
SIZE Measure(int chars, int width) {
  int perLine = std::max(1, width / 15);
  // Lines round up: 200 characters at 358 px fit 23 per line, giving 9 lines and a height of 180.
  int lines = (chars + perLine - 1) / perLine;
  return SIZE{LONG(std::min(chars, perLine) * 15), LONG(lines * 20)};
}

TEST(MessageBoxLayout, ShortMessageKeepsThe320By150Minimum) {
  MessageBoxLayout l = LayoutMessageBox(Metrics(), [](int w) { return Measure(10, w); });
  EXPECT_EQ(l.window.cx, 320);
  EXPECT_EQ(l.window.cy, 150);
  // 70 by 26 at the bottom right.
  EXPECT_EQ(l.button.right, 320 - 1 - 10);
  EXPECT_EQ(l.button.bottom, 150 - 1 - 10);
  EXPECT_EQ(l.button.right - l.button.left, 70);
  EXPECT_EQ(l.button.bottom - l.button.top, 26);
  EXPECT_EQ(l.text.left, 21);
  // Text starts below inset, caption and top margin: 1 + 26 + 16 = 43.
  EXPECT_EQ(l.text.top, 1 + 26 + 16);
  EXPECT_LE(l.text.bottom, l.button.top);
}

TEST(MessageBoxLayout, GrowsWiderForALongLineThenTallerWhenItMustWrap) {
  MessageBoxLayout wide = LayoutMessageBox(Metrics(), [](int w) { return Measure(30, w); });
  EXPECT_EQ(wide.window.cx, 30 * 15 + 42);
  EXPECT_EQ(wide.window.cy, 150);
  MessageBoxMetrics narrow = Metrics();
  narrow.maxWidth = 400;
  MessageBoxLayout tall = LayoutMessageBox(narrow, [](int w) { return Measure(200, w); });
  EXPECT_EQ(tall.window.cx, 400);
  EXPECT_GT(tall.window.cy, 150);
  EXPECT_EQ(tall.text.bottom - tall.text.top, Measure(200, 400 - 42).cy);
}

TEST(MessageBoxLayout, AGivenWidthIsTheMinimum) {
  MessageBoxMetrics m = Metrics();
  m.requestedWidth = 500;
  EXPECT_EQ(LayoutMessageBox(m, [](int w) { return Measure(3, w); }).window.cx, 500);
}

TEST(CentreBox, CentredOnTheOwnerAndKeptOnTheScreen) {
  RECT work{0, 0, 1920, 1040};
  // The owner is 778 by 336, so the box lands at 571 + 229 = 800 and 372 + 93 = 465.
  POINT p = CentreBox(SIZE{320, 150}, RECT{571, 372, 1349, 708}, work);
  EXPECT_EQ(p.x, 571 + (778 - 320) / 2);
  EXPECT_EQ(p.y, 372 + (336 - 150) / 2);
  // Centring on this owner would put the box at negative coordinates, so it is pushed back to the
  // work area's origin.
  POINT edge = CentreBox(SIZE{320, 150}, RECT{-300, -100, 0, 0}, work);
  EXPECT_EQ(edge.x, 0);
  EXPECT_EQ(edge.y, 0);
}

}  // namespace
