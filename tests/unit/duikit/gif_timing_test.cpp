// How long each frame of an animated picture stays, and the cycle.
#include <gtest/gtest.h>

#include <vector>

#include "platform/duikit/engine/logic/gif_timing.h"

namespace {

TEST(FrameIntervals, HundredthsToMillisecondsWithShortDelaysRaised) {
  struct Case {
    std::vector<int32_t> delays;
    int frames;
    bool raise;
    std::vector<int> want;
  } cases[] = {
      {{20, 20, 20, 20}, 4, true, {200, 200, 200, 200}},  // the kitten: 200 ms each, 800 ms a cycle
      {{5, 0, 9, 10, 11}, 5, true, {100, 100, 100, 100, 110}},
      {{5, 0, 9}, 3, false, {50, 0, 90}},
      {{20}, 3, true, {200, 100, 100}},  // frames without a delay count as 0, raised
      {{-4, 30}, 2, true, {100, 300}},
      {{}, 0, true, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(dui::FrameIntervals(c.delays, c.frames, c.raise), c.want);
}

TEST(NextFrame, CyclesForever) {
  int frame = 0;
  std::vector<int> seen;
  for (int i = 0; i < 9; ++i) seen.push_back(frame = dui::NextFrame(frame, 4));
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
  EXPECT_EQ(dui::NextFrame(0, 1), 0);
  EXPECT_EQ(dui::NextFrame(0, 0), 0);
}

}  // namespace
