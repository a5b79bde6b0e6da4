// The opening effect: on the engine's thread, waiting for the UI thread's loop, ten frames 20 ms
// apart; and the plain and synchronous shows.
#include <gtest/gtest.h>

#include <vector>

#include "kit_support.h"

namespace {

using namespace kit_test;

class KitEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    hwnd = MakeWindow(&log);
    ASSERT_TRUE(BindLikeTheProgram(&window, hwnd));
  }
  void TearDown() override {
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
  }
  WindowLog log;
  DuiWindow window;
  HWND hwnd = nullptr;
};

TEST_F(KitEffects, OpeningFadeWaitsForTheLoopThenRunsTenFrames) {
  DuiWindowShow(&window, 1, {}, {}, {}, DuiGiven(3), {}, {}, {}, {});
  // The show returned at once; until the UI thread handles messages nothing happens.
  Sleep(150);
  DuiEffectLogInfo info{};
  EXPECT_TRUE(EffectLog(hwnd, &info).empty());
  EXPECT_FALSE(IsWindowVisible(hwnd));
  EXPECT_EQ(WindowInfo(hwnd).effectRunning, 1);

  ASSERT_TRUE(PumpUntil([&] {
    EffectLog(hwnd, &info);
    return info.finished == 1;
  }));
  std::vector<DuiEffectFrameRecord> frames = EffectLog(hwnd, &info);
  EXPECT_EQ(info.type, 1);
  EXPECT_EQ(info.opening, 1);
  EXPECT_EQ(info.stepMs, 20);
  EXPECT_EQ(info.frameCount, 10);
  EXPECT_EQ(info.shownBeforeFirstFrame, 1);
  const int opacities[] = {25, 51, 76, 102, 127, 153, 178, 204, 229, 255};
  ASSERT_EQ(frames.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(frames[i].index, i + 1);
    EXPECT_EQ(frames[i].opacity, opacities[i]);
    EXPECT_EQ(frames[i].dest.left, 0);
    EXPECT_EQ(frames[i].dest.right, 778);
  }
  EXPECT_NEAR(frames[5].eased, 108.4, 0.5);  // curve 3 at t = 0.6, through the binding's timeline
  EXPECT_NEAR(frames[9].eased, 100.0, 1e-9);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(WindowInfo(hwnd).effectRunning, 0);
}

TEST_F(KitEffects, EffectZeroShowsPlainly) {
  DuiWindowShow(&window, 0, {}, {}, {}, {}, {}, {}, {}, {});
  EXPECT_TRUE(IsWindowVisible(hwnd));
  DuiEffectLogInfo info{};
  EXPECT_TRUE(EffectLog(hwnd, &info).empty());
}

TEST_F(KitEffects, SynchronousOpeningReturnsWhenItIsOver) {
  DuiWindowShow(&window, 1, {}, DuiGiven(100), DuiGiven(5), {}, {}, {}, {}, DuiGiven(0));
  DuiEffectLogInfo info{};
  std::vector<DuiEffectFrameRecord> frames = EffectLog(hwnd, &info);
  EXPECT_EQ(info.finished, 1);
  EXPECT_EQ(info.stepMs, 20);
  ASSERT_EQ(frames.size(), 5u);
  EXPECT_EQ(frames[0].opacity, 51);
  EXPECT_EQ(frames[4].opacity, 255);
  EXPECT_TRUE(IsWindowVisible(hwnd));
}

TEST_F(KitEffects, WindowDestroyedDuringTheFadeEndsItQuietly) {
  DuiWindowShow(&window, 1, {}, {}, {}, DuiGiven(3), {}, {}, {}, {});
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(hwnd) != FALSE; }));  // the fade's first step
  DuiEffectLogInfo info{};
  EffectLog(hwnd, &info);
  ASSERT_EQ(info.finished, 0);
  DestroyWindow(hwnd);
  Pump(300);  // the engine's thread finds the window gone and ends
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(KitEffects, ACloseDuringTheFadeTakesOverFromIt) {
  log.destroyOnClose = false;
  DuiWindowSetCloseEffect(&window, 3, {}, {}, {}, DuiGiven(3), {}, {}, {});
  DuiWindowShow(&window, 1, {}, {}, {}, DuiGiven(3), {}, {}, {}, {});
  // The fade is under way once its first frame is drawn; its next step waits for this thread.
  DuiEffectLogInfo info{};
  ASSERT_TRUE(PumpUntil([&] {
    EffectLog(hwnd, &info);
    return info.framesDrawn >= 1;
  }));
  ASSERT_EQ(info.finished, 0);
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  std::vector<DuiEffectFrameRecord> frames = EffectLog(hwnd, &info);
  EXPECT_EQ(info.type, 3);
  EXPECT_EQ(frames.size(), 15u);
  EXPECT_EQ(log.closes, 1);
  EXPECT_EQ(WindowInfo(hwnd).effectRunning, 0);
  Pump(100);  // no stale opening frame comes after
  EXPECT_EQ(WindowInfo(hwnd).effectRunning, 0);
}

}  // namespace
