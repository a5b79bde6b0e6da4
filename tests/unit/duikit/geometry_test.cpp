// Rectangles, nine-grid slices, caption layout and the aero rule.
#include <gtest/gtest.h>

#include "platform/duikit/engine/logic/geometry.h"

namespace {

using namespace dui;

// RECT has no equality operator, so its four fields are compared one by one.
bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(Deflate, ShrinksAndNeverInverts) {
  // Insets are given as left, top, right, bottom. Deflating 0..3 by 2 on each side would give left
  // 2 and right 1, so the result collapses to the empty rectangle at 1, 1 instead.
  struct Case {
    RECT r, by, want;
  } cases[] = {
      {{0, 0, 100, 50}, {2, 2, 2, 2}, {2, 2, 98, 48}},
      {{10, 10, 165, 66}, {16, 8, 16, 9}, {26, 18, 149, 57}},
      {{0, 0, 3, 3}, {2, 2, 2, 2}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) EXPECT_TRUE(Same(Deflate(c.r, c.by), c.want));
}

TEST(WidenedToFit, GrowsAboutTheCentreUpToTheBoundsAndNeverShrinks) {
  const RECT button{331, 208, 486, 264};
  const RECT margins{347, 216, 470, 255};  // the question theme's button margins
  // The margins are 470 - 347 = 123 wide. Growing to 127 adds 2 on each side, and 128 adds 5,
  // split as 3 on the left and 2 on the right. The top and bottom never change, and the button's
  // left and right edges cap the growth.
  struct Case {
    int width;
    RECT want;
  } cases[] = {
      {40, margins},                // fits: unchanged
      {123, margins},               // exactly
      {127, {345, 216, 472, 255}},  // two more on each side
      {128, {344, 216, 472, 255}},  // an odd growth goes left
      {400, {331, 216, 486, 255}},  // never past the button
  };
  for (const Case& c : cases) EXPECT_TRUE(Same(WidenedToFit(margins, c.width, button), c.want)) << c.width;
}

TEST(NineGrid, CornersKeepTheirSizeEdgesAndMiddleStretch) {
  // The question theme's button: 64x56 with insets 28,27,28,27 over a 155x56 button.
  auto slices = NineGridSlices(64, 56, RECT{28, 27, 28, 27}, RECT{100, 200, 255, 256});
  ASSERT_EQ(slices.size(), 9u);
  EXPECT_TRUE(Same(slices[0].source, RECT{0, 0, 28, 27}));
  EXPECT_TRUE(Same(slices[0].dest, RECT{100, 200, 128, 227}));
  EXPECT_TRUE(Same(slices[1].source, RECT{28, 0, 36, 27}));
  EXPECT_TRUE(Same(slices[1].dest, RECT{128, 200, 227, 227}));
  EXPECT_TRUE(Same(slices[8].source, RECT{36, 29, 64, 56}));
  EXPECT_TRUE(Same(slices[8].dest, RECT{227, 229, 255, 256}));
}

TEST(NineGrid, ZeroGridIsOneStretchedPiece) {
  auto slices = NineGridSlices(10, 20, RECT{0, 0, 0, 0}, RECT{0, 0, 100, 100});
  ASSERT_EQ(slices.size(), 1u);
  EXPECT_TRUE(Same(slices[0].source, RECT{0, 0, 10, 20}));
  EXPECT_TRUE(Same(slices[0].dest, RECT{0, 0, 100, 100}));
}

TEST(NineGrid, InsetsLargerThanTheDestinationAreScaledDown) {
  // Insets of 28 + 28 exceed the 40-pixel width and 27 + 27 exceed the 20-pixel height, yet the
  // slices stay inside the destination and their areas add up to exactly 40 * 20.
  auto slices = NineGridSlices(64, 56, RECT{28, 27, 28, 27}, RECT{0, 0, 40, 20});
  int covered = 0;
  for (const Slice& s : slices) {
    EXPECT_GE(s.dest.left, 0);
    EXPECT_LE(s.dest.right, 40);
    EXPECT_LE(s.dest.bottom, 20);
    covered += (s.dest.right - s.dest.left) * (s.dest.bottom - s.dest.top);
  }
  EXPECT_EQ(covered, 40 * 20);
}

TEST(NineGrid, EmptyInputsGiveNothing) {
  // A source with zero width, or a destination with zero width, yields no slices.
  EXPECT_TRUE(NineGridSlices(0, 10, RECT{}, RECT{0, 0, 10, 10}).empty());
  EXPECT_TRUE(NineGridSlices(10, 10, RECT{}, RECT{0, 0, 0, 10}).empty());
}

TEST(CaptionButtons, TakenFromTheStyleFor1024) {
  // Request 1024 reads the buttons from the style: close in every case shown, and minimise or
  // maximise only where the style has that box. An explicit set is kept even for WS_POPUP, and 0
  // stays 0.
  struct Case {
    int request;
    DWORD style;
    int want;
  } cases[] = {
      {1024, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, kCaptionClose | kCaptionMinimise},
      {1024, WS_OVERLAPPEDWINDOW, kCaptionClose | kCaptionMinimise | kCaptionMaximise},
      {1024, WS_POPUP | WS_CAPTION | WS_SYSMENU, kCaptionClose},
      {0, WS_OVERLAPPEDWINDOW, 0},
      {kCaptionClose | kCaptionMaximise, WS_POPUP, kCaptionClose | kCaptionMaximise},
  };
  for (const Case& c : cases) EXPECT_EQ(CaptionButtonsFor(c.request, c.style), c.want) << c.request;
}

TEST(CaptionButtons, LaidFromTheRightEdgeLeftwardsCloseFirst) {
  // The arguments are the window width, the row's top and the button height. The row ends as far
  // from the right edge as its top, so width 320 with top 1 ends at 319. The widths are read as
  // close, maximise, minimise, so minimise is 28 wide even when there is no maximise button.
  const int widths[3] = {32, 30, 28};
  auto places = LayoutCaptionButtons(778, 0, 30, kCaptionClose | kCaptionMinimise, widths);
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[0].kind, kCaptionClose);
  EXPECT_TRUE(Same(places[0].rect, RECT{746, 0, 778, 30}));
  EXPECT_EQ(places[1].kind, kCaptionMinimise);
  EXPECT_TRUE(Same(places[1].rect, RECT{718, 0, 746, 30}));
  auto all = LayoutCaptionButtons(320, 1, 26, kCaptionClose | kCaptionMaximise | kCaptionMinimise, widths);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_TRUE(Same(all[0].rect, RECT{287, 1, 319, 27}));
  EXPECT_TRUE(Same(all[1].rect, RECT{257, 1, 287, 27}));
  EXPECT_TRUE(Same(all[2].rect, RECT{229, 1, 257, 27}));
}

TEST(CaptionIcon, SixteenSquareAsFarFromTheLeftAsFromTheTop) {
  // The top is the row's top plus half the spare height: 0 + (30 - 16) / 2 = 7, and 1 + (26 - 16)
  // / 2 = 6.
  EXPECT_TRUE(Same(CaptionIconRect(0, 30), RECT{7, 7, 23, 23}));
  EXPECT_TRUE(Same(CaptionIconRect(1, 26), RECT{6, 6, 22, 22}));
}

TEST(Aero, KeptOnVistaAlwaysOnSevenOnlyWithAnAlphaAtBinding) {
  // Aero is kept only when requested and the version is 6.0, or 6.1 with an alpha given at
  // binding; 6.2 and 10.0 drop it even when an alpha is given.
  struct Case {
    bool requested;
    unsigned major, minor;
    bool alphaGiven, want;
  } cases[] = {
      {true, 6, 0, false, true}, {true, 6, 1, false, false}, {true, 6, 1, true, true},
      {true, 6, 2, true, false}, {true, 10, 0, true, false}, {false, 6, 0, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AeroKept(c.requested, c.major, c.minor, c.alphaGiven), c.want) << c.major << "." << c.minor;
}

}  // namespace
