/*
 * PlanEffect fills in defaults and derives the step length and frame count. EffectFrames then
 * walks frames 1 to frameCount with t = i * stepMs / duration. For 200 ms in 15 steps, stepMs is
 * 13 and there are 15 frames, the last at t = 0.975. For 200 ms in 10 steps, frame 10 reaches t =
 * 1.
 */
#include "platform/duikit/engine/logic/effect_frames.h"

#include <cmath>

namespace dui {

namespace {
constexpr double kTolerance = 1e-7;
}

EffectTiming PlanEffect(int type, int duration, int steps, int easing) {
  EffectTiming t{};
  bool zoom = type == kEffectZoomFade;
  t.duration = duration > 0 ? duration : 200;
  t.steps = steps > 0 ? steps : (zoom ? 15 : 10);
  t.easing = easing > 0 ? easing : (zoom ? 14 : 1);
  t.stepMs = t.duration / t.steps;
  // A step shorter than a millisecond would divide by zero; one millisecond is the finest wait.
  if (t.stepMs < 1) t.stepMs = 1;
  t.frameCount = t.duration / t.stepMs;
  return t;
}

std::vector<EffectFrame> EffectFrames(int type, bool opening, const EffectTiming& timing, int width, int height) {
  std::vector<EffectFrame> frames;
  int d = 0;
  for (int i = 1; i <= timing.frameCount; ++i) {
    EffectFrame f{};
    f.index = i;
    f.t = double(i) * timing.stepMs / timing.duration;
    // Opacity is truncated, so an opening at t = 0.5 gives 127.
    double shown = opening ? 255.0 * f.t : 255.0 - 255.0 * f.t;
    f.opacity = int(shown);
    if (f.opacity < 0) f.opacity = 0;
    if (f.opacity > 255) f.opacity = 255;
    if (type == kEffectZoomFade) {
      // With 15 frames only i = 1 and 2 are below 0.2, so d runs 4, 8, then down by 2. It ends at
      // -18, a rectangle 18 pixels larger than the window.
      if (double(i) / timing.frameCount < 0.2 - kTolerance)
        d += 4;
      else
        d -= 2;
    }
    f.dest = RECT{d / 2, d / 2, d / 2 + width - d, d / 2 + height - d};
    frames.push_back(f);
    // Ends early once t reaches 1 within the tolerance.
    if (std::fabs(1.0 - f.t) < kTolerance) break;
  }
  return frames;
}

}  // namespace dui
