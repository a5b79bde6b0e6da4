// The window effects' frame tables: timing from duration and steps, and for each frame its
// linear progress, opacity and the rectangle the window's image is drawn into.
#pragma once

#include <vector>
#include <windows.h>

namespace dui {

enum EffectType { kEffectNone = 0, kEffectFade = 1, kEffectZoomFade = 3 };

struct EffectTiming {
  int duration;  // milliseconds
  int steps;
  int easing;
  int stepMs;      // duration / steps, truncated
  int frameCount;  // duration / stepMs, truncated
};

// Fills the defaults that 0 asks for: effect 1 is 200 ms in 10 steps on curve 1, effect 3 is
// 200 ms in 15 steps on curve 14; other effects take effect 1's.
EffectTiming PlanEffect(int type, int duration, int steps, int easing);

struct EffectFrame {
  int index;    // 1-based
  double t;     // linear progress
  int opacity;  // 0..255
  RECT dest;    // where the window's image goes, in window coordinates
};

// The frames of an effect on a window of the given size. Opening frames fade in from 0, closing
// frames fade out to 0; effect 3 also scales: d grows by 4 while i / frames is below 0.2, falls by
// 2 after, and the image goes into the window's rectangle d pixels narrower and lower, centred.
// Frames end early when t comes within 1e-7 of 1.
std::vector<EffectFrame> EffectFrames(int type, bool opening, const EffectTiming& timing, int width, int height);

}  // namespace dui
