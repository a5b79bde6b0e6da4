/*
 * Tests PlanTransition, which turns an effect code, a show or hide mode and a window size into a
 * list of frames. Each frame is either a turn, an angle from which TurnColumns builds one strip
 * per column, or a flat frame with a destination rectangle, a source rectangle and an opacity. The
 * tables pin exact values for a 307 × 227 window. Other tests check reversal between modes, end
 * states, unknown codes, tiny windows, the random pick and ClipFrame.
 */
#include "platform/skinkit/transition_frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/skinkit/skinkit.h"

namespace skinkit {
namespace {

constexpr int kW = 307, kH = 227;  // the second answer window

// One expected row: the angle, the number of turned columns, the x of the first column, and the
// heights of the first and last columns.
struct TurnRow {
  int angle, turned, leftEdge, leftHeight, rightHeight;
};

void ExpectTurnTable(int effect, TransitionMode mode, const std::vector<TurnRow>& table) {
  auto plan = PlanTransition(effect, mode, kW, kH);
  ASSERT_TRUE(plan);
  ASSERT_EQ(plan->frames.size(), table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    const TurnRow& row = table[i];
    SCOPED_TRACE(testing::Message() << "angle " << row.angle);
    const Frame& frame = plan->frames[i];
    ASSERT_TRUE(frame.isTurn);
    EXPECT_EQ(frame.turn.angle, row.angle);
    EXPECT_EQ(TurnWidth(kW, frame.turn.angle), row.turned);
    // TurnColumns must produce exactly as many columns as TurnWidth reports for the same angle.
    auto columns = TurnColumns(kW, kH, frame.turn);
    ASSERT_EQ(static_cast<int>(columns.size()), row.turned);
    EXPECT_EQ(columns.front().x, row.leftEdge);
    EXPECT_EQ(columns.front().height, row.leftHeight);
    EXPECT_EQ(columns.back().height, row.rightHeight);
  }
}

// In this table the turned width is 307 × cos(angle) with the fraction dropped, and the columns
// are centred. At 55°, 307 × 0.5736 = 176.1 gives 176 columns starting at (307 − 176) / 2 = 65.
// The right edge stays at the full 227.
TEST(TransitionFrames, TurnInMatchesTheTableFor307By227) {
  ExpectTurnTable(kEffectTurnIn, TransitionMode::kShow,
                  {{70, 105, 101, 171, 227},
                   {55, 176, 65, 177, 227},
                   {40, 235, 36, 189, 227},
                   {25, 278, 14, 203, 227},
                   {10, 302, 2, 217, 227},
                   {0, 307, 0, 227, 227}});
}

TEST(TransitionFrames, TurnAwayMatchesTheTableFor307By227) {
  ExpectTurnTable(kEffectTurnAway, TransitionMode::kHide,
                  {{15, 296, 5, 227, 213},
                   {30, 265, 21, 227, 197},
                   {45, 217, 45, 227, 185},
                   {60, 153, 77, 227, 175},
                   {75, 79, 114, 227, 169},
                   {85, 26, 140, 227, 171}});
}

TEST(TransitionFrames, TurnColumnsAreContiguousAndCentredVertically) {
  for (const TurnFrame frame : {TurnFrame{70, true}, TurnFrame{40, false}, TurnFrame{85, false}, TurnFrame{0, true}}) {
    SCOPED_TRACE(frame.angle);
    auto columns = TurnColumns(kW, kH, frame);
    for (size_t i = 0; i < columns.size(); ++i) {
      // Column i samples source column i and sits one pixel right of its neighbour, so the strips
      // leave no gaps.
      EXPECT_EQ(columns[i].sourceX, static_cast<int>(i));
      EXPECT_EQ(columns[i].x, columns[0].x + static_cast<int>(i));
      // Each column is centred vertically. Because 227 is odd, this also requires every column
      // height to be odd.
      EXPECT_EQ(columns[i].y * 2 + columns[i].height, kH);
    }
    // The near edge stands at full height, heights shrink monotonically towards the far edge.
    auto heights = std::vector<int>();
    for (auto& c : columns) heights.push_back(c.height);
    if (frame.leftEdgeFar) std::reverse(heights.begin(), heights.end());
    // With the near edge moved to the front, is_sorted over the reversed range checks that heights
    // never grow towards the far edge.
    EXPECT_TRUE(std::is_sorted(heights.rbegin(), heights.rend()));
    EXPECT_EQ(heights.front(), kH);
  }
}

std::vector<int> Opacities(const TransitionPlan& plan) {
  std::vector<int> out;
  for (const Frame& f : plan.frames) out.push_back(f.flat.opacity);
  return out;
}

TEST(TransitionFrames, FadeRunsUpInShowModeAndDownInHideMode) {
  auto show = PlanTransition(kEffectFade, TransitionMode::kShow, kW, kH);
  auto hide = PlanTransition(kEffectFade, TransitionMode::kHide, kW, kH);
  ASSERT_TRUE(show && hide);
  // Show steps up by 42 from 42 to 252. Hide starts at 255 and falls by 42 to 3, which takes one
  // frame more.
  EXPECT_EQ(Opacities(*show), (std::vector<int>{42, 84, 126, 168, 210, 252}));
  EXPECT_EQ(Opacities(*hide), (std::vector<int>{255, 213, 171, 129, 87, 45, 3}));
  for (const auto* plan : {&*show, &*hide}) {
    for (const Frame& f : plan->frames) {
      EXPECT_FALSE(f.isTurn);
      EXPECT_EQ(f.flat.dest, (Rect{0, 0, kW, kH}));
      EXPECT_EQ(f.flat.source, (Rect{0, 0, kW, kH}));
    }
  }
  EXPECT_EQ(show->showMoment, ShowMoment::kAfterFirstFrame);
}

TEST(TransitionFrames, ZoomInMatchesTheTableFor307By227) {
  struct Row {
    int opacity, inset, width, height;
  };
  // Each dest is {inset, inset, 307 − 2·inset, 227 − 2·inset} and the opacity is 151 − inset.
  // Inset 126 gives width 55 and height −25, which is why the first frame draws nothing.
  const std::vector<Row> table = {{25, 126, 55, -25},  {50, 101, 105, 25},  {75, 76, 155, 75},
                                  {100, 51, 205, 125}, {125, 26, 255, 175}, {150, 1, 305, 225}};
  auto plan = PlanTransition(kEffectZoomIn, TransitionMode::kShow, kW, kH);
  ASSERT_TRUE(plan);
  ASSERT_EQ(plan->frames.size(), table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    const FlatFrame& f = plan->frames[i].flat;
    EXPECT_EQ(f.opacity, table[i].opacity);
    EXPECT_EQ(f.dest, (Rect{table[i].inset, table[i].inset, table[i].width, table[i].height}));
    EXPECT_EQ(f.source, (Rect{0, 0, kW, kH}));
  }
  EXPECT_FALSE(plan->frames[0].flat.dest.Drawable());  // the first frame draws nothing
  EXPECT_EQ(plan->showMoment, ShowMoment::kAfterFirstFrame);
  EXPECT_TRUE(plan->dispatchAfterSleep);
}

TEST(TransitionFrames, SqueezeOutMatchesTheValuesFor307By227) {
  auto plan = PlanTransition(kEffectSqueezeOut, TransitionMode::kHide, kW, kH);
  ASSERT_TRUE(plan);
  // Each frame's dest starts at y = 151 − p and is 227 − 2·(151 − p) high. So p = 26 gives a
  // height of −23, and the last two frames draw nothing.
  const std::vector<int> p = {151, 126, 101, 76, 51, 26, 1};
  const std::vector<int> heights = {227, 177, 127, 77, 27, -23, -73};
  ASSERT_EQ(plan->frames.size(), p.size());
  for (size_t i = 0; i < p.size(); ++i) {
    const FlatFrame& f = plan->frames[i].flat;
    EXPECT_EQ(f.opacity, p[i]);
    EXPECT_EQ(f.dest, (Rect{0, 151 - p[i], kW, heights[i]}));
  }
  EXPECT_FALSE(plan->frames[5].flat.dest.Drawable());
  EXPECT_FALSE(plan->frames[6].flat.dest.Drawable());
}

// The other mode of a one-way effect plays the same frames backwards.
TEST(TransitionFrames, OtherModeReversesTheFrames) {
  // Effect codes run from −14 to −1. Fade is skipped because its hide run is one frame longer than
  // its show run, as checked above.
  for (int effect = -14; effect <= -1; ++effect) {
    if (effect == kEffectFade) continue;
    SCOPED_TRACE(effect);
    auto show = PlanTransition(effect, TransitionMode::kShow, kW, kH);
    auto hide = PlanTransition(effect, TransitionMode::kHide, kW, kH);
    ASSERT_TRUE(show && hide);
    ASSERT_EQ(show->frames.size(), hide->frames.size());
    for (size_t i = 0; i < show->frames.size(); ++i) {
      const Frame& a = show->frames[i];
      const Frame& b = hide->frames[hide->frames.size() - 1 - i];
      EXPECT_EQ(a.isTurn, b.isTurn);
      EXPECT_EQ(a.turn.angle, b.turn.angle);
      EXPECT_EQ(a.flat.dest, b.flat.dest);
      EXPECT_EQ(a.flat.opacity, b.flat.opacity);
    }
  }
}

// Appearing effects end on the whole window in show mode; disappearing ones end on (almost)
// nothing in hide mode.
TEST(TransitionFrames, EffectsEndWhereTheirModeLeadsTheWindow) {
  const Rect whole{0, 0, kW, kH};
  struct Case {
    int effect;
    TransitionMode mode;
    bool endsWhole;
  };
  // Odd codes are run in show mode and must end on the whole window at full opacity. Even codes
  // are run in hide mode and must end with nothing drawable: zero opacity, no area, or a rectangle
  // entirely above the top edge.
  const Case cases[] = {
      {-3, TransitionMode::kShow, true},  {-5, TransitionMode::kShow, true},  {-7, TransitionMode::kShow, true},
      {-9, TransitionMode::kShow, true},  {-11, TransitionMode::kShow, true}, {-4, TransitionMode::kHide, false},
      {-6, TransitionMode::kHide, false}, {-8, TransitionMode::kHide, false}, {-10, TransitionMode::kHide, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    auto plan = PlanTransition(c.effect, c.mode, kW, kH);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->frames.size(), 6u);
    const FlatFrame& last = plan->frames.back().flat;
    if (c.endsWhole) {
      EXPECT_EQ(last.dest, whole);
      EXPECT_EQ(last.opacity, 255);
    } else {
      EXPECT_TRUE(!last.dest.Drawable() || last.opacity == 0 || last.dest.top + last.dest.height <= 0);
    }
  }
  auto turn = PlanTransition(kEffectTurnIn, TransitionMode::kShow, kW, kH);
  // A turn-in ends flat, at angle 0.
  EXPECT_EQ(turn->frames.back().turn.angle, 0);
}

TEST(TransitionFrames, UnknownEffectCodesHaveNoPlan) {
  // Codes outside the known range, kEffectRandom among them, give no plan in either mode.
  for (int effect : {0, 1, -15, -98, kEffectRandom, 0x00401000, -100000}) {
    EXPECT_FALSE(PlanTransition(effect, TransitionMode::kShow, kW, kH)) << effect;
    EXPECT_FALSE(PlanTransition(effect, TransitionMode::kHide, kW, kH)) << effect;
  }
}

// A step of trunc(E / 6) is 0 below nine pixels; the counting effects must still end.
TEST(TransitionFrames, TinyWindowsStillEnd) {
  // The sizes cover single pixels, small squares and long thin windows in both orientations. Any
  // plan above 256 frames fails the check.
  const std::pair<int, int> sizes[] = {{1, 1}, {2, 3}, {8, 8}, {300, 5}, {5, 300}};
  for (auto [w, h] : sizes) {
    for (int effect = -14; effect <= -1; ++effect) {
      for (auto mode : {TransitionMode::kShow, TransitionMode::kHide}) {
        auto plan = PlanTransition(effect, mode, w, h);
        ASSERT_TRUE(plan);
        EXPECT_LE(plan->frames.size(), 256u) << w << "x" << h << " effect " << effect;
      }
    }
  }
  auto zoom = PlanTransition(kEffectZoomIn, TransitionMode::kShow, 8, 8);  // E = 5, step 1
  EXPECT_EQ(Opacities(*zoom), (std::vector<int>{1, 2, 3, 4}));
  // At 8 × 4 the squeeze counts down from E = 2 in steps of 1.
  auto squeeze = PlanTransition(kEffectSqueezeOut, TransitionMode::kHide, 8, 4);  // E = 2, step 1
  EXPECT_EQ(Opacities(*squeeze), (std::vector<int>{2, 1}));
  // One pixel high: E = 0, nothing to squeeze, no frame at all.
  EXPECT_TRUE(PlanTransition(kEffectSqueezeOut, TransitionMode::kHide, 8, 1)->frames.empty());
}

TEST(TransitionFrames, RandomPickCoversMinusOneToMinusTwelveOnly) {
  std::set<int> seen;
  // Seeds are spread by multiplying by 7919, wrapping in uint32_t. All twelve codes must turn up,
  // and the same seed must always give the same code.
  for (uint32_t seed = 0; seed < 5000; ++seed) {
    int effect = PickRandomEffect(seed * 7919u);
    ASSERT_GE(effect, -12);
    ASSERT_LE(effect, -1);
    seen.insert(effect);
  }
  EXPECT_EQ(seen.size(), 12u);
  EXPECT_EQ(PickRandomEffect(12345), PickRandomEffect(12345));
}

TEST(TransitionFrames, ClipFrameKeepsTheVisiblePart) {
  struct Case {
    FlatFrame in;
    Rect dest, source;
  };
  const Rect whole{0, 0, 100, 50};
  // Rect fields are left, top, width, height. In the scaled case, a dest 100 wide shows a 50-wide
  // source, so keeping the dest's visible 50 columns keeps 25 source columns.
  const Case cases[] = {
      {{whole, whole, 255}, whole, whole},
      // Slid up by 20: the top 20 source rows fall off.
      {{{0, -20, 100, 50}, whole, 255}, {0, 0, 100, 30}, {0, 20, 100, 30}},
      // Half outside on the right, scaled by two: source cut in proportion.
      {{{50, 0, 100, 50}, {0, 0, 50, 25}, 255}, {50, 0, 50, 50}, {0, 0, 25, 25}},
      // Wholly outside, and empty.
      {{{0, -50, 100, 50}, whole, 255}, {}, whole},
      {{{10, 10, 0, 5}, whole, 255}, {}, whole},
      {{{10, 10, 5, -5}, whole, 255}, {}, whole},
  };
  for (const Case& c : cases) {
    FlatFrame out = ClipFrame(c.in, 100, 50);
    EXPECT_EQ(out.dest, c.dest);
    // When nothing is drawable the clipped source is not compared. The opacity must pass through
    // unchanged in every case.
    if (c.dest.Drawable()) {
      EXPECT_EQ(out.source, c.source);
    }
    EXPECT_EQ(out.opacity, c.in.opacity);
  }
}

}  // namespace
}  // namespace skinkit
