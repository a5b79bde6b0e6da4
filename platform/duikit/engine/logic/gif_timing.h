// An animated picture's timing: how long each frame stays, from the delays the picture carries.
#pragma once

#include <cstdint>
#include <vector>

namespace dui {

// Milliseconds per frame from delays in hundredths of a second. A delay below 10 becomes 10 when
// `raiseShort` is set (no frame shorter than 100 ms); a frame without a delay counts as 0.
std::vector<int> FrameIntervals(const std::vector<int32_t>& delaysHundredths, int frameCount, bool raiseShort);

// The frame after `current`; after the last comes the first, forever.
int NextFrame(int current, int frameCount);

}  // namespace dui
