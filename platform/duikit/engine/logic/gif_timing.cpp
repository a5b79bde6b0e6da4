#include "platform/duikit/engine/logic/gif_timing.h"

namespace dui {

std::vector<int> FrameIntervals(const std::vector<int32_t>& delaysHundredths, int frameCount, bool raiseShort) {
  std::vector<int> intervals;
  for (int i = 0; i < frameCount; ++i) {
    int32_t delay = i < int(delaysHundredths.size()) ? delaysHundredths[i] : 0;
    if (delay < 0) delay = 0;
    if (raiseShort && delay < 10) delay = 10;
    // Keeps the product in range for absurd delays; a day is longer than any animation needs.
    if (delay > 8640000) delay = 8640000;
    intervals.push_back(delay * 10);
  }
  return intervals;
}

int NextFrame(int current, int frameCount) {
  if (frameCount <= 1) return 0;
  return (current + 1) % frameCount;
}

}  // namespace dui
