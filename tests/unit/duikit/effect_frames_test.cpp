// Frame tables of the window effects: timing defaults, opacities and the zoom rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "platform/duikit/engine/logic/effect_frames.h"

namespace {

using dui::EffectFrames;
using dui::PlanEffect;

TEST(EffectTiming, ZeroTakesTheEffectsDefaults) {
  // A zero duration or zero steps takes the effect's defaults: 200 ms in 10 steps for type 1 and
  // in 15 for type 3. Easing 0 becomes 1 for type 1 and 14 for type 3, and other easings are kept.
  // stepMs is duration / steps truncated but at least 1, and frameCount is duration / stepMs, so 5
  // ms in 10 steps gives a 1 ms step and 5 frames.
  struct Case {
    int type, duration, steps, easing;
    int wantDuration, wantSteps, wantEasing, wantStep, wantFrames;
  } cases[] = {
      {1, 0, 0, 0, 200, 10, 1, 20, 10},   // opening fade
      {1, 0, 0, 3, 200, 10, 3, 20, 10},   // the program's easing is kept
      {3, 0, 0, 0, 200, 15, 14, 13, 15},  // closing zoom: trunc(200/15)=13, trunc(200/13)=15
      {3, 0, 0, 3, 200, 15, 3, 13, 15},  {1, 300, 7, 0, 300, 7, 1, 42, 7},
      {3, 100, 3, 0, 100, 3, 14, 33, 3}, {1, 5, 10, 0, 5, 10, 1, 1, 5},  // steps finer than a millisecond become 1 ms
  };
  for (const Case& c : cases) {
    dui::EffectTiming t = PlanEffect(c.type, c.duration, c.steps, c.easing);
    EXPECT_EQ(t.duration, c.wantDuration);
    EXPECT_EQ(t.steps, c.wantSteps);
    EXPECT_EQ(t.easing, c.wantEasing);
    EXPECT_EQ(t.stepMs, c.wantStep) << c.type << " " << c.duration << " " << c.steps;
    EXPECT_EQ(t.frameCount, c.wantFrames) << c.type << " " << c.duration << " " << c.steps;
  }
}

TEST(OpeningFade, TenFramesFrom25To255OverTheWholeWindow) {
  // The opacity is 255 * t truncated, so frame 3 at t 0.3 gives 76.5 and then 76. The easing 3
  // passed in does not bend these values.
  auto frames = EffectFrames(1, true, PlanEffect(1, 0, 0, 3), 778, 336);
  const int opacities[] = {25, 51, 76, 102, 127, 153, 178, 204, 229, 255};
  ASSERT_EQ(frames.size(), 10u);
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i].index, int(i) + 1);
    EXPECT_DOUBLE_EQ(frames[i].t, (i + 1) * 20 / 200.0);
    EXPECT_EQ(frames[i].opacity, opacities[i]) << "frame " << i + 1;
    EXPECT_EQ(frames[i].dest.left, 0);
    EXPECT_EQ(frames[i].dest.top, 0);
    EXPECT_EQ(frames[i].dest.right, 778);
    EXPECT_EQ(frames[i].dest.bottom, 336);
  }
}

TEST(ClosingZoom, FifteenFramesFadingFrom238To6) {
  auto frames = EffectFrames(3, false, PlanEffect(3, 0, 0, 3), 778, 336);
  // The opacity is 255 * (1 - t) truncated, so frame 1 at t 0.065 gives 238. The last frame sits
  // at 15 * 13 / 200 = 0.975, not 1, so the opacity ends at 6 rather than 0.
  const int opacities[] = {238, 221, 205, 188, 172, 155, 138, 122, 105, 89, 72, 56, 39, 22, 6};
  ASSERT_EQ(frames.size(), 15u);
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_DOUBLE_EQ(frames[i].t, 13.0 * (i + 1) / 200.0);
    EXPECT_EQ(frames[i].opacity, opacities[i]) << "frame " << i + 1;
  }
  EXPECT_DOUBLE_EQ(frames.back().t, 0.975);
}

TEST(ClosingZoom, ShrinksByEightThenGrowsToEighteenLarger) {
  auto frames = EffectFrames(3, false, PlanEffect(3, 0, 0, 3), 778, 336);
  // d is how many pixels a frame is narrower and shorter than the window, and negative d means
  // larger; left and top are d / 2, which keeps the image centred.
  const int d[] = {4, 8, 6, 4, 2, 0, -2, -4, -6, -8, -10, -12, -14, -16, -18};
  ASSERT_EQ(frames.size(), 15u);
  for (size_t i = 0; i < frames.size(); ++i) {
    const RECT& r = frames[i].dest;
    EXPECT_EQ(r.right - r.left, 778 - d[i]) << "frame " << i + 1;
    EXPECT_EQ(r.bottom - r.top, 336 - d[i]) << "frame " << i + 1;
    EXPECT_EQ(r.left, d[i] / 2) << "frame " << i + 1;  // truncated toward zero
    EXPECT_EQ(r.top, d[i] / 2) << "frame " << i + 1;
  }
  // Odd halves truncate toward zero: d = -2 puts the image one pixel beyond the left edge.
  EXPECT_EQ(frames[6].dest.left, -1);
}

TEST(ClosingFade, Effect1InClosingModeFadesWithoutScaling) {
  // Here 10 steps of 20 ms reach t = 1 exactly, so the closing fade ends at 0, unlike the zoom's
  // 6.
  auto frames = EffectFrames(1, false, PlanEffect(1, 0, 0, 0), 100, 50);
  ASSERT_EQ(frames.size(), 10u);
  EXPECT_EQ(frames[0].opacity, 229);
  EXPECT_EQ(frames.back().opacity, 0);
  for (const auto& f : frames) EXPECT_EQ(f.dest.right - f.dest.left, 100);
}

TEST(EffectFrames, EndWhenProgressReachesOne) {
  // 100 ms in 4 steps: 25 ms each, the fourth frame has t = 1 and is the last.
  auto frames = EffectFrames(1, true, PlanEffect(1, 100, 4, 0), 10, 10);
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_DOUBLE_EQ(frames.back().t, 1.0);
  EXPECT_EQ(frames.back().opacity, 255);
}

}  // namespace
